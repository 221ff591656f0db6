// The distribution of the maximum-spacing statistic from a simulated sample:
// its exact moments and approximations against the sample's, a table of nine
// quantiles, and the 1000-class histogram. Texts are French in both languages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct EchantillonHn {
  int32_t n = 0;                 // size of the samples the statistic was computed on
  std::vector<double> tirages;   // values of S = Hn/μ, elements 1 .. N
  int32_t N = 0;
  bool logarithmes = true;       // false: each value X is taken as G = exp(-μ X)
  double moyenneSimulee = 0;     // the given mean of the sample in its case
  double limite = 0;             // the histogram never reaches beyond it
};

struct DistributionHn {
  std::string texte;             // for the results window, from its first line break
  std::vector<double> classes;   // 0 .. 1000; class 0 holds what falls below class 1
  double haut = 0;               // upper end of the histogram
  double largeur = 0;            // class width
};

// ancienne: the older variant (no beta law, no exact quantile for n = 1, the
// short column heads, "????????????????" for an exact moment of 0). Throws on
// any run-time fault (no sample, a zero mean, a zero class width).
DistributionHn CalculeDistributionHn(const EchantillonHn& e, bool ancienne);

// The classes shown by curve option 1 (density), 2 (distribution function)
// or 3 (upper tail); any other option keeps the counts.
void FormeCourbeHn(std::vector<double>& classes, int option, int32_t N, double largeur);
