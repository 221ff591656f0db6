/*
 * Lists, for each possible number of successes in N future trials, the guarantee the statement
 * would then reach and the predictive probability of that number. CalculePrediction drives the
 * work: one loop calls ProbabiliteEnonce and ProbabilitePredictive per count, builds the text row,
 * and records the first, last and number of marked counts. EnsembleQualifie then turns those three
 * values into the set shown. The last functions apply the rules of the entry boxes, which belong
 * before a calculation.
 */
#include "app/proportions/predictive_listing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/special/special_functions.h"
#include "app/support/number_display.h"
#include "app/support/numeric_constants.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace {

// Odds of 3 give 0.75. Infinity is treated apart because infinity over infinity is NaN.
double PhiDeCote(double o) { return std::isinf(o) ? 1 : o / (o + 1); }

// At least one blank, and enough to reach the column's width.
std::string Blancs(size_t largeur, size_t longueur) {
  // Comparing longueur + 1 with largeur avoids an unsigned subtraction below zero: width 8 and
  // length 3 give 5 blanks, length 9 gives 1.
  return std::string(longueur + 1 < largeur ? largeur - longueur : 1, ' ');
}

std::string Intervalle(int a, int b) { return "[" + std::to_string(a) + "," + std::to_string(b) + "]"; }

// The counts that qualify: one run from the first to the last qualifying
// count, or, for a statement outside two limits, what lies on either side of
// the counts that fail.
std::string EnsembleQualifie(bool complement, int premier, int dernier, int nombre, int N) {
  // Under complement, premier, dernier and nombre describe the failing counts: with N = 10 and
  // failures from 3 to 7 the result is "[0,2] [8,10]". A side with no count left stays empty. The
  // other form needs at least one qualifying count, which the caller checks through
  // ensembleVisible.
  if (!complement) return premier == dernier ? std::to_string(premier) : Intervalle(premier, dernier);
  std::string bas, haut;
  if (nombre > 0) {
    if (premier == 1) bas = "0";
    else if (premier > 1) bas = Intervalle(0, premier - 1);
  }
  if (nombre == 0) haut = Intervalle(0, N);
  else if (dernier == N - 1) haut = std::to_string(N);
  else if (dernier < N - 1) haut = Intervalle(dernier + 1, N);
  if (!bas.empty() && !haut.empty()) return bas + " " + haut;
  return bas + haut;
}

}  // namespace

double ProbabiliteEnonce(int16_t Mode, double Limite1, double Limite2, double A, double B) {
  if (A == 0) A = 1e-25;
  if (B == 0) B = 1e-25;
  // The conversion is increasing, so the limits keep their order: odds 1 and infinity become 0.5
  // and 1.
  if (Mode == 1) {
    Limite1 = PhiDeCote(Limite1);
    Limite2 = PhiDeCote(Limite2);
  }
  int16_t err1 = 0, err2 = 0;
  const double haut = RepartitionBeta(Limite2, A, B, err2);
  const double bas = RepartitionBeta(Limite1, A, B, err1);
  if (err1 != 0 || err2 != 0) return -1;
  return haut - bas;
}

double ProbabilitePredictive(double X, double a1, double b1, double N) {
  // Summed as logarithms because the gamma values themselves overflow a double for arguments above
  // about 171. With a1 = b1 = 1 each count has probability 1 / (N + 1), so 0.1 for N = 9.
  const double lnp = LnGamma(X + a1) + LnGamma(N + b1 - X) + LnGamma(N + 1) + LnGamma(a1 + b1) - LnGamma(a1) -
                     LnGamma(X + 1) - LnGamma(N - X + 1) - LnGamma(b1) - LnGamma(N + a1 + b1);
  if (lnp < kBorneExpInf) return 0;
  return std::exp(lnp);
}

ResultatPrediction CalculePrediction(int16_t Mode, int16_t N, double L1, double L2, int16_t Complement, double G,
                                     double A, double B, double a1, double b1, int16_t decimales, bool anglais) {
  ResultatPrediction r;
  const bool complement = Complement != 0;
  std::string& t = r.listing;
  static const std::array<const char*, 4> kEnteteFrancais{
      "valeurs observées possibles pour les données futures et probabilités correspondantes:",
      "- effectifs [1\\0]", "- garantie associée à l'énoncé sur le paramètre",
      "- probabilité prédictive (et probabilité cumulée)"};
  static const std::array<const char*, 4> kEnteteAnglais{
      "possible observed values for future data and corresponding probabilities:", "- counts [1\\0]",
      "- guarantee associated with the statement about the parameter",
      "- predictive probability (and cumulative probability)"};
  for (const char* ligne : anglais ? kEnteteAnglais : kEnteteFrancais) t += std::string(ligne) + SautLigne;

  int premier = -1, dernier = -1, nombre = 0;
  double cumul = 0;
  for (int i = 0; i <= N; ++i) {
    // The i future successes and N - i failures are added to the base A, B, while the probability
    // of seeing them uses a1, b1; the two pairs may differ.
    double P = ProbabiliteEnonce(Mode, L1, L2, A + i, B + N - i);
    if (complement) P = 1 - P;
    // For an outside statement the failing counts are recorded instead, since they are the ones
    // expected to form a single run.
    const bool repere = complement ? P < G : P >= G;
    if (repere) {
      if (nombre == 0) premier = i;
      dernier = i;
      ++nombre;
    }
    const double p = ProbabilitePredictive(i, a1, b1, N);
    cumul += p;
    const bool qualifie = P >= G;
    if (qualifie) r.totalProbabilite += p;
    const std::string effectifs = std::to_string(i) + "\\" + std::to_string(N - i);
    const std::string garantie = FormateNombre(P, decimales);
    const std::string probabilite = FormateNombre(p, decimales);
    // The star and the two blanks have the same width, so the following columns stay aligned
    // whether or not the count qualifies.
    t += SautLigne + effectifs + Blancs(8, effectifs.size()) + garantie + (qualifie ? "* " : "  ") +
         Blancs(10, garantie.size()) + probabilite + Blancs(12, probabilite.size()) + FormateNombre(cumul, decimales);
  }

  // Under complement, nombre counts failures, so the set is empty only when all N + 1 counts fail.
  r.ensembleVisible = complement ? nombre < N + 1 : nombre > 0;
  r.ensemble = std::string(anglais ? "set of the values for future data" : "ensemble des valeurs pour les données futures") +
               SautLigne + (anglais ? "fulfilling the conditions: " : "remplissant les conditions: ");
  if (r.ensembleVisible) r.ensemble += EnsembleQualifie(complement, premier, dernier, nombre, N);
  r.total = std::string(anglais ? "predictive probability " : "probabilité prédictive") + " = " +
            FormateNombre(r.totalProbabilite, decimales);
  return r;
}

std::string RegleEffectifFutur(const std::string& texte) {
  const double n = LitNombre(texte);
  if (n <= 1) return "1";
  if (n > 5000) return "5000";
  return texte;
}

// The text should have passed RegleEffectifFutur, whose limit of 5000 keeps the value within
// int16_t. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int16_t EffectifFutur(const std::string& texte) { return static_cast<int16_t>(std::nearbyint(LitNombre(texte))); }

std::string RegleGarantie(const std::string& texte, int16_t decimales) {
  const double x = LitNombre(texte);
  // The sign is the first character once the blanks are trimmed, so " -0.9" becomes "0.9".
  if (x < 0) return Trim(texte).substr(1);
  // With 3 decimals the result is "0.999"; a negative number of decimals is raised to 0, as its
  // cast to size_t would be huge.
  if (x >= 1) return "0." + std::string(static_cast<size_t>(std::max<int16_t>(decimales, 0)), '9');
  return texte;
}
