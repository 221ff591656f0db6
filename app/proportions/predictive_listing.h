// The predictive inference of one binomial group with a beta prior: for each
// count of successes among N future trials, the guarantee of the statement
// about the parameter once those data are added, and its beta-binomial
// predictive probability; the listing, the set of counts reaching the
// required guarantee and its total probability.
#pragma once

#include <cstdint>
#include <string>

// Pr(L1 < parameter < L2) under Beta(A, B); Mode 1: the limits are odds, an
// infinite upper limit being the open top (phi = 1). A shape of 0 is taken as
// 1e-25. -1 when the beta distribution function fails.
double ProbabiliteEnonce(int16_t Mode, double Limite1, double Limite2, double A, double B);

// Beta-binomial probability of X successes among N under Beta(a1, b1); 0 when
// its logarithm is below that of the smallest positive double.
double ProbabilitePredictive(double X, double a1, double b1, double N);

struct ResultatPrediction {
  std::string listing;
  // The set label, with its set; shown only when some count qualifies.
  std::string ensemble;
  bool ensembleVisible = false;
  // The total label.
  std::string total;
  double totalProbabilite = 0;
};

// Complement 1: the statement lies outside [L1, L2], so the guarantee is
// 1 - Pr(L1 < parameter < L2). A, B: the base of the guarantee; a1, b1: the
// posterior after the observed data. Numbers with `decimales` decimals.
ResultatPrediction CalculePrediction(int16_t Mode, int16_t N, double L1, double L2, int16_t Complement, double G,
                                     double A, double B, double a1, double b1, int16_t decimales, bool anglais);

// The future size when its box is left: "1" for a value not above 1 (text
// that is not a number included), "5000" above 5000, else the text unchanged.
std::string RegleEffectifFutur(const std::string& texte);
// The future size read from a valid text, rounded halves to even.
int16_t EffectifFutur(const std::string& texte);
// The guarantee when its box is left: a negative value loses its sign, a
// value from 1 on becomes "0." with `decimales` nines.
std::string RegleGarantie(const std::string& texte, int16_t decimales);
