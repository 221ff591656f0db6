#include "app/distributions/family_registry.h"

#include <string>
#include <unordered_map>

#include "app/distributions/beta_binomial_distributions.h"
#include "app/distributions/beta_combinations.h"
#include "app/distributions/beta_distribution.h"
#include "app/distributions/beta_mbinomial.h"
#include "app/distributions/beta_transform_distributions.h"
#include "app/distributions/burr_kappa_distributions.h"
#include "app/distributions/closed_form_distributions.h"
#include "app/distributions/complementary_beta.h"
#include "app/distributions/continuous_fiducial_distributions.h"
#include "app/distributions/correlation_distributions.h"
#include "app/distributions/counting_distributions.h"
#include "app/distributions/derived_densities.h"
#include "app/distributions/distribution_codes.h"
#include "app/distributions/elementary_distributions.h"
#include "app/distributions/family_rows.h"
#include "app/distributions/last_lookup.h"
#include "app/distributions/finite_sum_distributions.h"
#include "app/distributions/implication_distribution.h"
#include "app/distributions/library_distributions.h"
#include "app/distributions/moment_approximation.h"
#include "app/distributions/noncentral_distributions.h"
#include "app/distributions/normal_transforms.h"
#include "app/distributions/notation_values.h"
#include "app/distributions/pvalue_distributions.h"
#include "app/distributions/special_beta_densities.h"

namespace {

// The fiducial binomial laws, after their name and number.
std::string NotationFidBin(const ValeursNotation& v, const char* tete) { return tete + v.s[1] + "," + v.s[2] + ")"; }

// "S", "F1" ... "F5" and "Spe" name no law here: the distribution function
// fails, the density fails or stays at 0.
std::span<const Famille> FamillesSansLoi() {
  static const Famille kFamilles[] = {
      {.code = CodeS,
       .densite = DensiteEchec,
       .borneInf = BorneInfFixeeZero,
       .borneSup = BorneSupFixeeUn,
       .notation = [](const ValeursNotation&) { return std::string("S"); },
       .noms = {"Simulation - simulation", "Simulation - simulation"}},
      {.code = CodeF1,
       .densite = DensiteZero,
       .borneInf = BorneInfFixeeZero,
       .borneSup = BorneSupFixeeUn,
       .notation = [](const ValeursNotation& v) { return NotationFidBin(v, "Fid-Bin1("); },
       .noms = {"Fid-Bin - 1/2", "Fid-Bin - 1/2"}},
      {.code = CodeF2,
       .densite = DensiteZero,
       .borneInf = BorneInfFixeeZero,
       .borneSup = BorneSupFixeeUn,
       .notation = [](const ValeursNotation& v) { return NotationFidBin(v, "Fid-Bin2("); },
       .noms = {"Fid-Bin - U[0,1]", "Fid-Bin - U[0,1]"}},
      {.code = CodeF3,
       .densite = DensiteZero,
       .borneInf = BorneInfFixeeZero,
       .borneSup = BorneSupFixeeUn,
       .notation = [](const ValeursNotation& v) { return NotationFidBin(v, "Fid-Bin3("); },
       .noms = {"Fid-Bin - U{0,1}", "Fid-Bin - U{0,1}"}},
      {.code = CodeF4,
       .densite = DensiteZero,
       .borneInf = BorneInfFixeeZero,
       .borneSup = BorneSupFixeeUn,
       .notation = [](const ValeursNotation& v) { return NotationFidBin(v, "Fid-Bin4("); },
       .noms = {"Fid-Bin - Bêta(1/2,1/2)", "Fid-Bin - Beta(1/2,1/2)"}},
      {.code = CodeF5,
       .densite = DensiteZero,
       .borneInf = BorneInfFixeeZero,
       .borneSup = BorneSupFixeeUn,
       .notation = [](const ValeursNotation& v) { return NotationFidBin(v, "Fid-Bin5("); },
       .noms = {"Fid-Bin - ?", "Fid-Bin - ?"}},
      {.code = CodeSpe,
       .densite = DensiteZero,
       .borneInf = BorneInfFixeeZero,
       .borneSup = [](const ComposanteBorne& r) { r.fixe(4); },
       .noms = {.anglais = "Special", .commun = "Speciale"}},
  };
  return kFamilles;
}

struct Registre {
  std::unordered_map<std::string_view, const Famille*> parCode;
  const Famille* burr[13] = {};
};

const Registre& LeRegistre() {
  static const Registre registre = [] {
    Registre r;
    for (auto familles : {
             FamillesSansLoi(),
             FamillesBetaBinomiales(),
             FamillesCombinaisonsBetas(),
             FamillesBeta(),
             FamillesBetaMBinomiales(),
             FamillesBetaTransformees(),
             FamillesBurrKappa(),
             FamillesFormeExplicite(),
             FamillesBetaComplementaire(),
             FamillesContinuesFiduciaires(),
             FamillesCorrelation(),
             FamillesComptage(),
             FamillesDerivees(),
             FamillesElementaires(),
             FamillesSommesFinies(),
             FamillesImplication(),
             FamillesBibliotheque(),
             FamillesBessel(),
             FamillesNonCentrees(),
             FamillesNormalesTransformees(),
             FamillesPValeurs(),
             FamillesBetaSpeciales(),
         }) {
      for (const Famille& f : familles) {
        if (f.typeBurr != 0)
          r.burr[f.typeBurr] = &f;
        else
          r.parCode.emplace(f.code, &f);
      }
    }
    return r;
  }();
  return registre;
}

}  // namespace

const Famille* TrouveFamille(std::string_view code) {
  const Famille* famille = TrouveEnregistrement(code);
  return famille && !famille->sansEvaluation ? famille : nullptr;
}

const Famille* TrouveEnregistrement(std::string_view code) {
  const Registre& r = LeRegistre();
  // The codes other than the Burr types never change once the registry is filled.
  thread_local DerniereRecherche<const Famille*> derniere;
  const Famille* famille = derniere(code, 0, [&r](std::string_view c) -> const Famille* {
    const auto it = r.parCode.find(c);
    return it == r.parCode.end() ? nullptr : it->second;
  });
  if (famille) return famille;
  // The Burr codes are filled at start-up and again after a change of language.
  for (int i = 1; i <= 12; ++i)
    if (!CodesBurr[i].empty() && code == CodesBurr[i]) return r.burr[i];
  return nullptr;
}

const Famille* TrouveFamilleNommee(std::string_view code) {
  if (const Famille* famille = TrouveEnregistrement(code)) return famille;
  for (int i = 1; i <= 12; ++i)
    if (code == CodeBurrUsuel(i)) return LeRegistre().burr[i];
  return nullptr;
}
