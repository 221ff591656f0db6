// Probabilities of replication from a Student test t with ν degrees of
// freedom (δ = |t|/√2): prep = F_ν(δ), psrep = 1 - K'(q_ν(1 - α)/√2; ν, ν, δ),
// preprep = 1 - K'(q_ν(γ); ν, ν, δ); and the conversions between t, F = t²,
// the two-tailed and the one-tailed p-values.
#pragma once

#include <array>
#include <cstdint>

// Erreur negative on failure (result 0).
double CalculePrep(double T, double Q, int16_t& Erreur);
// Alpha is the one-sided level.
double CalculePsrep(double Alpha, double T, double Q, int16_t& Erreur);
double CalculePreprep(double Gamma, double T, double Q, int16_t& Erreur);

// The four forms 1 t, 2 F, 3 two-tailed p, 4 one-tailed p from the value X
// typed in form Mode: each box is kept, emptied, or written with its value;
// the typed box itself is written only where a rule corrects it.
struct ConversionTest {
  enum Ecriture { Garde, Vide, Valeur };
  std::array<Ecriture, 5> ecriture{Garde, Garde, Garde, Garde, Garde};  // from 1
  std::array<double, 5> valeur{};
  double t = 0;  // the statistic the probabilities use
};
ConversionTest ConvertitTest(int16_t Mode, double X, double nu);
