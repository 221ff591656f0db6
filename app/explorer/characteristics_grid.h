// The characteristics grid of the distribution window as rows of
// tab-separated texts, with the words of both languages.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct MotsCaracteristiques {
  const char* moyenne;
  const char* ecartType;
  const char* symetrie;
  const char* aplatissement;
  const char* momentsAbsolus;
  const char* momentsCentres;
  const char* rang;
  const char* mediane;
  const char* inflexion;
  const char* precision;
};
const MotsCaracteristiques& MotsCaracteristiquesLangue(int langue);

// The texts of the moments, as the closed forms or the summation left them
// (index 1 to 4; the raw moment 1 is the mean text, central moment 1 unused).
struct TextesMoments {
  std::string moyenne, ecartType, asymetrie, aplatissement;
  std::string brut[5], centre[5], cumulant[5];
  std::string mode1, mode2, inflexion1, inflexion2;
};

// A value of the grid at its decimals. One below their precision reads 0, as
// an exact 0 does: the residue of a computed median or moment (8E-12 for a
// symmetric law) would otherwise show in the exponent form.
std::string TexteValeurGrille(double x, int decimales);

// The skewness of a summed third moment and variance: "/" when the variance is
// 0 or overflows, and 0 for a magnitude below 1E-12.
std::string TexteAsymetrieSommee(double mu3, double variance, int decimales);

// The kurtosis mu4 / variance² of a summed fourth moment and variance, by the
// same rules: "/" when the variance is 0 or its square overflows.
std::string TexteAplatissementSomme(double mu4, double variance, int decimales);

// The decimals of a value whose absolute error is at most erreur: decimales,
// or fewer where the error reaches them (0 at least).
int16_t DecimalesSomme(double erreur, int16_t decimales);

// Bounds on the absolute errors of moments summed over points values: each
// probability's rounding, and the mass summed away from 1 (the probabilities'
// own error, which weighs x^k in the k-th moment; at a Poisson of 20000 it
// takes the variance's fourth decimal).
struct ErreursMomentsSommes {
  double moyenne = 0, variance = 0, brut2 = 0, troisieme = 0, quatrieme = 0;
  double Asymetrie(double mu3, double variance) const;
  double Aplatissement(double mu4, double variance) const;
};
ErreursMomentsSommes ErreursSommes(double moyenne, double variance, double masse, int32_t points);

// The integers over which the moments of an integer-valued law on [inf, sup]
// are summed: the whole support when it has at most maxPoints values, else the
// values outside which each tail holds at most queue of the mass. F is the
// law's distribution function, nothing where it fails. Nothing when F fails or
// the mass needs more than maxPoints values.
struct PlageEntiere {
  double bas = 0, haut = 0;
};
using FonctionRepartitionEntiere = std::function<std::optional<double>(double)>;
std::optional<PlageEntiere> PlageMomentsDiscrets(double inf, double sup, const FonctionRepartitionEntiere& F,
                                                 double queue, int maxPoints);

// The two quartile lines: the header and the values.
struct LignesQuartiles {
  std::string entete, valeurs;
};
LignesQuartiles QuartilesGrille(bool q1Connu, double q1, const std::string& mediane, bool q3Connu, double q3,
                                int decimalesLimite, int langue);

enum class StyleLigneGrille { Entete, Valeurs, Defaut };
struct LigneGrille {
  std::string texte;
  StyleLigneGrille style;
};
// Row 0 (fixed) and the rows below it; quartiles only when the median was found.
// Unbounded ends take MotInfini, which the calculation sets from Langue.
std::vector<LigneGrille> LignesGrille(const TextesMoments& t, double inf, double sup, int decimalesDistribution,
                                      const LignesQuartiles* quartiles, int langue);

// Columns 1 to 4 share the grid's width beyond the first column.
int LargeurColonneGrille(int largeurGrille);
