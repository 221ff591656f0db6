// What the coverage routines share: the curve array of a grid, the stop of a
// long study, the notices of a failure and the lines of their text tables.
// The window that calls them shows the busy pointer and the notices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/platform/runtime/progress.h"
#include "app/support/computation_notices.h"

// Error rates by grid point k = 1 .. Points() and column 1 (the lower limit
// lies above the value) or 2 (the upper limit lies below it). Error 9 outside.
class CourbeCouverture {
 public:
  void Redimensionne(int points) { valeurs_.assign(size_t(points > 0 ? points : 0) * 2, 0.0); }
  int Points() const { return int(valeurs_.size() / 2); }
  double& operator()(int k, int colonne);
  double operator()(int k, int colonne) const { return const_cast<CourbeCouverture&>(*this)(k, colonne); }

 private:
  std::vector<double> valeurs_;
};

// A study stopped by its follower: its routine returns an empty text with no
// message, its curve array untouched.
struct ArretCouverture {};
// Tells the follower the share done; throws ArretCouverture when it asks to stop.
void SuitCouverture(const Avancement& avancement, double share);

// One step of a study (a data pair) whose searches ask a follower: the step's
// share goes to avancement before the step and at each question of its
// searches; a stop heard inside makes the searches fail at once and Fin, once
// the step is done, throw ArretCouverture without asking again.
class PasSuivi {
 public:
  PasSuivi(const Avancement& avancement, double share);
  PasSuivi(const PasSuivi&) = delete;
  PasSuivi& operator=(const PasSuivi&) = delete;
  const Avancement& Suivi() const { return suivi_; }
  void Fin() const;

 private:
  bool arrete_ = false;
  Avancement suivi_;
};

// "Erreur Intervalle bilatéral A | Limite inf - Limite sup" & middle & "A | Limite inf - Limite sup" in the
// interface language; middle is " -> " or " === " before the coverage words.
std::string EnteteCouverture(double alpha, const std::string& separateur);

// The rates of one line: E | Ei - Es, separator, then the three coverages.
std::string TauxLigne(double E, double Ei, double Es, const std::string& separateur);

// The failure of a coverage routine: the message when there is one, then
// "Erreur!", both for the window to show; the routine returns an empty text.
void SignaleErreurCouverture(AvisCalcul& avis, const std::string& message);

// Sizes or exposures of a grid from first by step until the value reaches or
// passes last; atLeastOneStep counts one step even when first already does.
std::vector<int32_t> GrilleTailles(int32_t first, int32_t last, int32_t divisor, bool atLeastOneStep);

// Poisson probabilities of the counts 0, 1, ... up to the first at which their
// sum passes 0.99999, within the counts 0 .. 10000; false when it never does.
bool ProbabilitesPoissonCumulees(double mu, std::vector<double>& probas);
