/*
 * Holds what the coverage studies share: the grid of sizes, the curve of error rates, the stopping
 * of a run and the table text. A stop travels as an ArretCouverture exception, thrown by
 * SuitCouverture between steps. Inside a step PasSuivi only remembers the refusal, so the step
 * lends Suivi() to its searches and must end with Fin(), which throws.
 */
#include "app/frequentist/coverage_common.h"

#include "app/distributions/families/poisson.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

double& CourbeCouverture::operator()(int k, int colonne) {
  if (k < 1 || k > Points() || colonne < 1 || colonne > 2) vb::Raise(vb::err::Subscript);
  return valeurs_[size_t(k - 1) * 2 + size_t(colonne - 1)];
}

void SuitCouverture(const Avancement& avancement, double share) {
  if (!Poursuivre(avancement, share)) throw ArretCouverture();
}

PasSuivi::PasSuivi(const Avancement& avancement, double share) {
  SuitCouverture(avancement, share);
  if (!avancement) return;
  // The lambda keeps this object's address and a reference to avancement, so a copied PasSuivi
  // would write to the original's flag, and avancement must outlive the step.
  suivi_ = [this, &avancement, share](double) {
    if (!arrete_) arrete_ = !avancement(share);
    return !arrete_;
  };
}

void PasSuivi::Fin() const {
  if (arrete_) throw ArretCouverture();
}

// FormateNombreOuZero(v, 4, 8): a zero rate stays as wide as the others.
static std::string TauxCouverture(double v) { return FormateNombreOuZero(v, 4, 8); }

std::string EnteteCouverture(double alpha, const std::string& separateur) {
  // α is counted per limit here: 0.025 gives 0.95.
  const std::string A = FormateNombre(1 - 2 * alpha, -8);
  if (Langue == 0)
    return "Erreur Intervalle bilatéral " + A + " | Limite inf - Limite sup" + separateur +
           "Couverture Intervalle bilatéral " + A + " | Limite inf - Limite sup" + SautLigne;
  return "Error Two-tailed interval " + A + " | Lower limit - Upper limit" + separateur +
         "Coverage Two-tailed interval " + A + " | Lower limit - Upper limit" + SautLigne;
}

std::string TauxLigne(double E, double Ei, double Es, const std::string& separateur) {
  return TauxCouverture(E) + " | " + TauxCouverture(Ei) + " - " + TauxCouverture(Es) + separateur +
         TauxCouverture(1 - E) + " | " + TauxCouverture(1 - Ei) + " - " + TauxCouverture(1 - Es);
}

void SignaleErreurCouverture(AvisCalcul& avis, const std::string& message) {
  if (!message.empty()) avis.push_back(Avis::Simple(message));
  avis.push_back(Avis::Simple("Erreur!"));
}

std::vector<int32_t> GrilleTailles(int32_t first, int32_t last, int32_t divisor, bool atLeastOneStep) {
  const double D = double(last) - double(first);
  // The step exceeds D / divisor, so last is reached within divisor steps: 10 to 110 with divisor
  // 50 gives step 3 and ends at 112. The difference is taken in double because it can exceed
  // int32_t.
  const int32_t step = D >= divisor ? int32_t(vb::Int(D / divisor)) + 1 : 1;
  std::vector<int32_t> sizes{first};
  int32_t v = first;
  if (atLeastOneStep) {
    do {
      v += step;
      sizes.push_back(v);
    } while (v < last);
  } else {
    while (v < last) {
      v += step;
      sizes.push_back(v);
    }
  }
  return sizes;
}

bool ProbabilitesPoissonCumulees(double mu, std::vector<double>& probas) {
  probas.clear();
  double somme = 0;
  for (int j = 0; j <= 10000; ++j) {
    int16_t err = 0;  // not read: a failed probability only ends the list later
    probas.push_back(DensitePoisson(j, mu, err));
    somme += probas.back();
    // An entry's index is its count. For μ = 1 the sum is still 0.9999898 at count 7 and passes at
    // 8, leaving nine entries.
    if (somme > 0.99999) return true;
  }
  return false;
}
