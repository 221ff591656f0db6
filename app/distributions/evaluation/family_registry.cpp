/*
 * Finds the record of a distribution from its code. The registry is built on first use from the
 * tables that the family functions return, and is only read afterwards. A lookup compares the code
 * with the record this thread found last, then asks the hash map, and last the current Burr codes,
 * which stay out of the map because they change. TrouveFamille hides the records marked
 * sansEvaluation, while TrouveFamilleNommee widens the search to the usual Burr spellings. The
 * records of the simulation codes, which have no distribution function, are defined here too.
 */
#include "app/distributions/evaluation/family_registry.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/distributions/families/beta_binomial.h"
#include "app/distributions/families/binomial.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/beta_mbinomial.h"
#include "app/distributions/families/beta_transform_distributions.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/record_lists.h"
#include "app/distributions/families/hypergeometric.h"
#include "app/distributions/families/logarithmic_series.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/negative_binomial.h"
#include "app/distributions/families/birnbaum_saunders.h"
#include "app/distributions/families/burr.h"
#include "app/distributions/families/chi_square.h"
#include "app/distributions/families/continuous_logarithmic.h"
#include "app/distributions/families/error_law.h"
#include "app/distributions/families/extreme_value.h"
#include "app/distributions/families/gamma.h"
#include "app/distributions/families/generalized_lambda.h"
#include "app/distributions/families/gompertz.h"
#include "app/distributions/families/inverse_gaussian.h"
#include "app/distributions/families/kappa.h"
#include "app/distributions/families/laplace.h"
#include "app/distributions/families/jbeta.h"
#include "app/distributions/families/logistic.h"
#include "app/distributions/families/logit_normal.h"
#include "app/distributions/families/lognormal.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/families/paired_proportions_difference.h"
#include "app/distributions/families/pareto.h"
#include "app/distributions/families/phi_square.h"
#include "app/distributions/families/power_function.h"
#include "app/distributions/families/play_the_winner.h"
#include "app/distributions/families/student.h"
#include "app/distributions/families/triangular.h"
#include "app/distributions/families/uniform.h"
#include "app/distributions/families/weibull.h"
#include "app/distributions/families/wilks_u.h"
#include "app/distributions/families/zipf.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/point_mass.h"
#include "app/distributions/families/poisson.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/families/special_beta_densities.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/numeric_helpers.h"

namespace {

// The fiducial binomial laws, after their name and number.
std::string NotationFidBin(const ValeursNotation& v, const char* tete) { return tete + v.s[1] + "," + v.s[2] + ")"; }

// The mean of the two order statistics that the randomised fiducial draws mix.
void MomentsFidBin(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t& resultat) {
  // p1 is s and p2 is n, as in the records' boxes. The two laws are Beta(s+1, n-s) and Beta(s,
  // n-s+1), with means (s+1)/(n+1) and s/(n+1), so the result is (s+0.5)/(n+1). For s = 3 and n =
  // 10 that is (4/11 + 3/11)/2 = 3.5/11, about 0.318. Only order 1 is written to L.
  const double p1 = parametres.p1, p2 = parametres.p2;
  std::array<double, 5> E{}, F{};
  std::array<int16_t, 5> fE{}, fF{};
  MomentsBeta(p1 + 1, p2 - p1, 1, E, fE);
  MomentsBeta(p1, p2 - p1 + 1, 1, F, fF);
  L.Brut(1, (E[1] + F[1]) / 2);
  resultat = -1;
}

// The variant number is a template argument so that each instantiation has the one-argument form
// that the tirage field of a record takes.
template <int16_t type>
double TirageFidBin(TirageFamille& t) {
  return ValeurEtStatut(TireFidBin(type, t.P[1], t.P[2], t.seed), t.err);
}

// Sorts n values and returns the one of rank rang or its upper neighbour. P[1] is the rank and
// P[2] the count.
double TirageS(TirageFamille& t) {
  const int16_t n = vb::CInt(t.P[2]);
  const int32_t rang = vb::CLng(t.P[1]);
  // Slot 0 receives no draw, so that a rank is also its index. A negative n still gives one slot,
  // which keeps the size from wrapping round to a huge unsigned number.
  std::vector<double> A(static_cast<size_t>(n < 0 ? 0 : n) + 1);
  for (int16_t i = 1; i <= n; ++i) A[static_cast<size_t>(i)] = t.U();
  TrieCroissant(A);
  // Both rang and rang + 1 must be ranks of the sample: with n = 10 the last rank accepted is 9.
  // The test has to stand before the two reads below, which are not bounds-checked. It comes after
  // the loop, so a refused rank has already made its n calls of t.U().
  if (n < 1 || rang < 1 || rang + 1 > n) throw std::out_of_range("subscript out of range");
  const double bas = A[static_cast<size_t>(rang)], haut = A[static_cast<size_t>(rang) + 1];
  return t.B(0.5, 0.5) < 0.5 ? bas : haut;
}

// P[1] and P[2] are the n and k of the record's boxes, and both are turned into whole numbers
// before the draw.
double TirageSpe(TirageFamille& t) {
  return TireMoinsLogEspacement(vb::CLng(t.P[1]), vb::CLng(t.P[2]), 1, t.seed, t.err);
}

// "S", "F1" ... "F5" and "Spe" name no law here: the distribution function
// fails, the density fails or stays at 0. "F1" ... "F3" have a mean only.
std::span<const Famille> FamillesSansLoi() {
  // The table is a function-local static, so its records keep their addresses until the program
  // ends. The registry stores pointers to them and relies on this.
  static const Famille kFamilles[] = {
      {.code = CodeS,
       .densite = DensiteEchec,
       .borneInf = BorneInfFixeeZero,
       .borneSup = BorneSupFixeeUn,
       .notation = [](ValeursNotation&) { return std::string("S"); },
       .noms = {"Simulation - simulation", "Simulation - simulation"},
       .tirage = TirageS,
       .parTirages = true},
      {.code = CodeF1,
       .densite = DensiteZero,
       .borneInf = BorneInfFixeeZero,
       .borneSup = BorneSupFixeeUn,
       .notation = [](ValeursNotation& v) { return NotationFidBin(v, "Fid-Bin1("); },
       .noms = {"Fid-Bin - 1/2", "Fid-Bin - 1/2"},
       .parametres = {.boites = {{1, "s"}, {2, "n"}}},
       .moments = MomentsFidBin,
       .tirage = TirageFidBin<1>,
       .parTirages = true},
      {.code = CodeF2,
       .densite = DensiteZero,
       .borneInf = BorneInfFixeeZero,
       .borneSup = BorneSupFixeeUn,
       .notation = [](ValeursNotation& v) { return NotationFidBin(v, "Fid-Bin2("); },
       .noms = {"Fid-Bin - U[0,1]", "Fid-Bin - U[0,1]"},
       .parametres = {.boites = {{1, "s"}, {2, "n"}}},
       .moments = MomentsFidBin,
       .tirage = TirageFidBin<2>,
       .parTirages = true},
      {.code = CodeF3,
       .densite = DensiteZero,
       .borneInf = BorneInfFixeeZero,
       .borneSup = BorneSupFixeeUn,
       .notation = [](ValeursNotation& v) { return NotationFidBin(v, "Fid-Bin3("); },
       .noms = {"Fid-Bin - U{0,1}", "Fid-Bin - U{0,1}"},
       .parametres = {.boites = {{1, "s"}, {2, "n"}}},
       .moments = MomentsFidBin,
       .tirage = TirageFidBin<3>,
       .parTirages = true},
      {.code = CodeF4,
       .densite = DensiteZero,
       .borneInf = BorneInfFixeeZero,
       .borneSup = BorneSupFixeeUn,
       .notation = [](ValeursNotation& v) { return NotationFidBin(v, "Fid-Bin4("); },
       .noms = {"Fid-Bin - Bêta(1/2,1/2)", "Fid-Bin - Beta(1/2,1/2)"},
       .parametres = {.boites = {{1, "s"}, {2, "n"}}},
       .tirage = TirageFidBin<4>,
       .parTirages = true},
      {.code = CodeF5,
       .densite = DensiteZero,
       .borneInf = BorneInfFixeeZero,
       .borneSup = BorneSupFixeeUn,
       .notation = [](ValeursNotation& v) { return NotationFidBin(v, "Fid-Bin5("); },
       .noms = {"Fid-Bin - ?", "Fid-Bin - ?"},
       .parametres = {.boites = {{1, "s"}, {2, "n"}}},
       .tirage = TirageFidBin<5>,
       .parTirages = true},
      {.code = CodeSpe,
       .densite = DensiteZero,
       .borneInf = BorneInfFixeeZero,
       .borneSup = [](const ComposanteBorne& r) { r.fixe(4); },
       .notation =
           [](ValeursNotation& v) {
             v.repli.clear();  // a heading: not even its code is written
             return std::string();
           },
       .noms = {.anglais = "Special", .commun = "Speciale"},
       .parametres = {.boites = {{1, "n"}, {2, "k"}}},
       .moments = SansMoments,
       .tirage = TirageSpe},
  };
  return kFamilles;
}

// Three ways into the same records, none of which owns them. The keys of parCode are views, so the
// characters of a code must live as long as the map. burr is indexed by type number from 1 to 12,
// and slot 0 stays null.
struct Registre {
  std::unordered_map<std::string_view, const Famille*> parCode;
  const Famille* burr[13] = {};
  std::vector<const Famille*> lois;
};

// The static is initialised by the first caller, and the language makes other threads wait until
// that is done. After that the registry is only read, so lookups need no lock.
const Registre& LeRegistre() {
  static const Registre registre = [] {
    Registre r;
    // The order of this list matters in two ways: it is the order of LoisEnregistrees, and when
    // two records share a code the earlier one keeps it in the map.
    for (auto familles : {
             FamillesSansLoi(),
             FamillesBetaBinomiales(),
             FamillesHypergeometriques(),
             FamillesCombinaisonsBetas(),
             FamillesBeta(),
             FamillesBetaMBinomiales(),
             FamillesBetaTransformees(),
             FamillesJBeta(),
             FamillesKappa(),
             FamillesBurr(),
             FamillesFonctionPuissance(),
             FamillesLaplace(),
             FamillesLambdaGeneralisee(),
             FamillesPareto(),
             FamillesTriangulaire(),
             FamillesUniforme(),
             FamillesValeurExtreme(),
             FamillesBetaComplementaire(),
             FamillesContinuesFiduciaires(),
             FamillesCorrelation(),
             FamillesDifferenceAppariee(),
             FamillesGompertz(),
             FamillesLogarithmiqueContinue(),
             FamillesUWilks(),
             FamillesBinomiales(),
             FamillesBinomialesNegatives(),
             FamillesSerieLogarithmique(),
             FamillesPonctuelles(),
             FamillesPoisson(),
             FamillesCombinaisonsDirichlet(),
             FamillesRapportNormales(),
             FamillesEmpiriques(),
             FamillesZipf(),
             FamillesPlayTheWinner(),
             FamillesImplication(),
             FamillesBessel(),
             FamillesBetaNonCentrees(),
             FamillesKhiDeuxNonCentrees(),
             FamillesStudentNonCentrees(),
             FamillesBirnbaumSaunders(),
             FamillesErreur(),
             FamillesGamma(),
             FamillesInverseGaussiennes(),
             FamillesKhiDeux(),
             FamillesNormales(),
             FamillesLogistiques(),
             FamillesLogitNormales(),
             FamillesLognormales(),
             FamillesPhiDeux(),
             FamillesWeibull(),
             FamillesPValeurs(),
             FamillesStudent(),
             FamillesBetaSpeciales(),
         }) {
      for (const Famille& f : familles) {
        // A Burr type is filed by its number, since its code can change and a key in the map would
        // then be out of date.
        if (f.typeBurr != 0) {
          // typeBurr must lie between 1 and 12 to fit the array. If two records had the same
          // number, the later one would replace the earlier.
          r.burr[f.typeBurr] = &f;
        } else {
          // emplace leaves an existing key alone, so a later record with the same code does not
          // replace the first.
          r.parCode.emplace(f.code, &f);
          // A record with an empty code can be looked up but is left out of the list of laws.
          if (!f.code.empty()) r.lois.push_back(&f);
        }
      }
    }
    // Added after the laws, so a method whose code a law already holds would not displace that
    // law. The methods can be found by code but do not enter lois.
    for (const Famille& f : MethodesPValeurs()) r.parCode.emplace(f.code, &f);
    return r;
  }();
  return registre;
}

// A code of a few letters, compared in place rather than by a library call.
bool MemeCode(std::string_view a, std::string_view b) {
  // Equal lengths are required first, which also keeps b[i] within bounds in the loop. Two empty
  // codes count as equal.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// The curves, tables and searches ask again and again for one code, and the
// record found last holds its own code (the Burr types, whose codes change,
// are never kept).
thread_local const Famille* derniere = nullptr;

// Kept out of line so that finding the last record again costs a comparison.
[[gnu::noinline]] const Famille* Cherche(std::string_view code) {
  // The slow path of TrouveEnregistrement. A miss leaves derniere as it was, so the record
  // remembered before can still be matched next time.
  const Registre& r = LeRegistre();
  // The assignment inside the return remembers the hit for the next call. The Burr loop below
  // returns without it, because a remembered Burr record could answer for a code that has since
  // changed. That loop also skips codes not yet filled, so that an empty request cannot match one.
  if (const auto it = r.parCode.find(code); it != r.parCode.end()) return derniere = it->second;
  // The Burr codes are filled at start-up and again after a change of language.
  for (int i = 1; i <= 12; ++i)
    if (!CodesBurr[i].empty() && code == CodesBurr[i]) return r.burr[i];
  return nullptr;
}

}  // namespace

// A record marked sansEvaluation gives nullptr here, just as an unknown code does. Callers that
// must tell the two apart need TrouveEnregistrement.
const Famille* TrouveFamille(std::string_view code) {
  return FamilleEvaluee(TrouveEnregistrement(code));
}

const Famille* TrouveEnregistrement(std::string_view code) {
  // derniere is null until the thread's first hit in the map. Being thread_local, it can be read
  // and replaced without a lock.
  if (derniere && MemeCode(code, derniere->code)) return derniere;
  return Cherche(code);
}

// The current codes are tried first, so a usual Burr spelling counts only when no record answers
// to that text. The result can therefore be a Burr record even while CodesBurr is still empty.
const Famille* TrouveFamilleNommee(std::string_view code) {
  if (const Famille* famille = TrouveEnregistrement(code)) return famille;
  for (int i = 1; i <= 12; ++i)
    if (code == CodeBurrUsuel(i)) return LeRegistre().burr[i];
  return nullptr;
}

// Goes through TrouveEnregistrement, so a record hidden from the evaluations still answers with
// its own entiere field, whereas GenreLoi gives None for such a record.
bool LoiEntiere(std::string_view code) {
  const Famille* famille = TrouveEnregistrement(code);
  return famille && famille->entiere;
}

// The reference points into the static registry and stays valid until the program ends. The first
// call may be the one that builds the registry.
const std::vector<const Famille*>& LoisEnregistrees() { return LeRegistre().lois; }
