// The frequentist results of the implications design: Fisher's exact test in
// both directions and six confidence intervals for the implication index,
// four of them carried over from limits of the table's odds ratio.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The implication index at the odds ratio psi with the margins pa and pc held
// fixed; 0, its limit, at psi = 1.
double ConvertitRapportEnEta(double psi, double pa, double pc);

struct ResultatsImplication {
  // The list's lines; empty when the margins cannot be used.
  std::vector<std::string> lignes;
  // The text that the probability box must show, empty to leave it.
  std::string Probabilite;
};

// P1 to P4 the counts (counterexample, same level of v, same level of w,
// opposite); Probabilite the probability box's text, superieur the "greater"
// statement, limiteDonnee the limit-given mode (level 0.95). Texts in the
// interface language.
ResultatsImplication ResultatsFrequentistesImplication(double P1, double P2, double P3, double P4,
                                                       const std::string& Probabilite, bool superieur,
                                                       bool limiteDonnee, int16_t DecimalesLimite,
                                                       int16_t DecimalesProba);
