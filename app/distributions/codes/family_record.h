// One record per distribution code: what the evaluations by code need of its
// law. Each family's file defines the records of its laws; the registry
// (family_registry.h) finds a record by its code.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/parameter_names.h"
#include "app/support/numeric_constants.h"

// What a distribution-function row sees of one component. The family
// routines get copies of the accuracy and of the parameters: caps they write
// back stay here.
struct ComposanteRepartition {
  double z = 0;  // (v - P6)/P7
  double v = 0;  // the point of the pass, before the component's location and scale
  double P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0, P6 = 0, P7 = 0;
  double acc = 0;
  double transEchelle = 1;
  const std::vector<double>* poids = nullptr;
  const std::vector<double>* param1 = nullptr;
  const std::vector<double>* param2 = nullptr;
  int32_t* nombrePas = nullptr;
};

// F of one component at c.z; err -1 (or a negative value) ends the pass.
using LigneRepartition = double (*)(ComposanteRepartition& c, int16_t& err);

// What a density row sees of one component.
struct ComposanteDensite {
  double P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0;
  double A1 = 0, A2 = 0, A3 = 0;                // location, scale and degrees of the approximation
  double var = 0;                               // the variance of the last preparation, for all components
  double pas = 0;                               // the grid step ("1Pt")
  const std::vector<double>* param1 = nullptr;  // the whole Param1 array ("EL", "1EL")
  // A 22 of a routine whose own flag the evaluation does not test.
  bool nonConvergence = false;
  // The point before the component's location and scale, and those two (P7
  // 0 where the caller does not give them): a row whose value hangs on the
  // distance to a bound recovers there what the scaled point lost.
  double x = 0, P6 = 0, P7 = 0;
};

// The shape of the laws whose one shape the explorer shows in the
// noncentrality's box (Weibull, lognormal, inverse Gaussian,
// Birnbaum-Saunders, the error law, the power function), read by its name.
template <class Composante>
constexpr double Forme(const Composante& c) {
  return c.P5;
}

// The noncentrality of the noncentral laws (their fifth parameter, named so
// in the explorer), read by its name.
template <class Composante>
constexpr double NonCentralite(const Composante& c) {
  return c.P5;
}

// The density (the probability for integer-valued codes) of one component at v.
using LigneDensite = double (*)(ComposanteDensite& c, double v, int16_t& err);

// The moment-matched approximation that a law's density row reads
// (ComposanteDensite's A1, A2, A3 and var), prepared once per curve for each
// component from its P1 … P5.
using LigneApproximation = void (*)(double P1, double P2, double P3, double P4, double P5, double& A1, double& A2,
                                    double& A3, double& var);

// The mass of a law's density row at P1 … P5 where it is not 1 (a density
// curve is divided by it); false where it is 1.
using LigneMasse = bool (*)(double P1, double P2, double P3, double P4, double P5, double& masse);

// The form of the moment-matched approximation (moment_approximation.h) where
// it is not a normal or a scaled chi-square.
struct FormeApproximation {
  // The parameter (2 or 3) that holds the second degrees of freedom of a
  // scaled F; 0: no F form.
  int8_t secondDegre = 0;
  // Without noncentrality the degrees of freedom stay as they were, not P1.
  bool degresGardes = false;
};

enum class AbsenceDensite {
  Aucune,       // the code has a row
  Silencieuse,  // "imp": the curve fails without a message
  Message       // the curve fails after message 10005
};

// The quantile q of the standard form at p, with a = P1, b = P2, c = P5; false
// when the law has no closed form at these parameters (the search answers).
// A run-time error inside means the same. pc is 1 - p, exact where it is the
// smaller of the two (a reversed p keeps its digits there).
using LigneQuantile = bool (*)(double p, double pc, double a, double b, double c, double& q, int16_t& err);

// A first guess at the quantile of the standard form at p (pc = 1 - p, exact
// where it is the smaller), a = P1, b = P2, c = P3, e = P4, d = P5, close
// enough that Newton steps on the density finish the search in a few
// evaluations; false where the law has none at these parameters (the search
// starts from the moments).
using LigneDepartQuantile = bool (*)(double p, double pc, double a, double b, double c, double e, double d,
                                     double& q);

// A counting law's mean, standard deviation and skewness at its first three
// parameters, where the quantile search starts; false where it has none.
using LigneDepartCompte = bool (*)(double a, double b, double c, double& moyenne, double& ecart, double& asymetrie);

// The sum of a counting law's probabilities from the bottom of its support,
// by the ratio of neighbours. The sum takes at most kTermesSomme terms, from
// a first one of at least kPlusPetitPremier.
inline constexpr int kTermesSomme = 1000;
inline constexpr double kPlusPetitPremier = 1e-290;
struct SommeCompte {
  // The support and its first probability at the first three parameters;
  // false where the sum is not taken.
  bool (*debut)(double a, double b, double c, double& bas, double& haut, double& premier) = nullptr;
  double (*rapport)(double a, double b, double c, double k) = nullptr;  // P(k + 1)/P(k)
};

// True when P1 … P5 are parameters of the law (a Weibull shape above 0, a
// sample no larger than its population).
using LigneArguments = bool (*)(double P1, double P2, double P3, double P4, double P5);

// The value in [0, 1) by which an integer-valued law's values stand off the
// integers at P1 … P5 (its values are that value plus whole numbers).
using LigneOrigine = double (*)(double P1, double P2, double P3, double P4, double P5);

// One component as the rules of the support see it, and the bound of the pass.
struct ComposanteBorne {
  double a, b, c, e, n, pos, s;  // P1 ... P4, the noncentrality, the location and the scale
  int16_t mode;
  const std::vector<double>* param1;
  const std::vector<double>* param2;
  bool inferieure;
  double* B;
  // x combined by min (lower pass) or max (upper pass).
  void v(double x) const { *B = inferieure ? std::min(*B, x) : std::max(*B, x); }
  void fixe(double x) const { *B = x; }
};

// Carries one component into the lower or the upper bound of the support.
using RegleBorne = void (*)(const ComposanteBorne& r);

// True when the law takes no negative value at the first two parameters of
// its first component.
using RegleNonNegative = bool (*)(double P1, double P2);

struct ValeursNotation;  // notation_values.h

// The notation of one component, before its location and scale; a law may
// rewrite the texts written around it (ValeursNotation::prefixe, D, repli).
using LigneNotation = std::string (*)(ValeursNotation& v);

// The entries of a law in the French, the English and the shared list of
// names; nullptr where that list has none.
struct NomsFamille {
  const char* francais = nullptr;
  const char* anglais = nullptr;
  const char* commun = nullptr;
};

struct ParametresMoments;
struct EtatMoments;
// The code whose moment row serves the law, with the parameters that row
// takes (moment_rows.h); the law's own code when no other row serves it.
using ReecritureMoments = std::string_view (*)(ParametresMoments& p, int16_t decimales, EtatMoments& L);
// The law's moments in the form it knows them; resultat becomes -1 for the
// rows that report a failure without stopping.
using LigneMoments = void (*)(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& donnees,
                              int16_t& resultat);
struct TirageFamille;
// One untransformed variate V of the law (draw_rows.h).
using LigneTirage = double (*)(TirageFamille& t);
// The code whose draw serves the law at these parameters (P[1] … P[7], which
// it rewrites for that code), the law's own where its draw serves.
using ReecritureTirage = std::string_view (*)(double* P);
struct BoitesLoi;  // parameter_boxes.h
// The law's own corrections and refusals of the values the explorer reads
// from its boxes: 0 where they stand, else the box to mend (1 … 7). A box
// that cannot be read raises the run-time error of its reading.
using LigneLecture = int (*)(BoitesLoi& b);

// One deviate of an integer-valued law from its first four parameters, into
// x: a whole number, or origine + k where the law has an origine; a law
// without a draw at these parameters leaves x and sets err to -2.
using LigneTirageEntier = void (*)(double& x, double par1, double par2, double par3, double par4, int32_t& seed,
                                   int16_t& err);

// The integration steps of a distribution function that is an integral.
inline constexpr int32_t kPasRepartition = 400;

// How a law's curves are drawn where the general rule does not serve.
struct ReglesCourbe {
  // A slow law's screen curves take the screen's points divided by these:
  // for its density, for its distribution functions.
  int16_t diviseurDensite = 1, diviseurRepartition = 1;
  int32_t pas = kPasRepartition;  // the integration steps of the distribution function at each point
  int32_t entiers = 0;  // the integers of its curves whatever the range (a point mass: 3); 0: the range's
  bool liste = false;   // its values are its list (Param1), taken in order from the first
  // The plotter's mode (curve_plotter.h) for the law's sample plot where lines,
  // or sticks for counts, do not serve; 0: those.
  int16_t modeEchantillon = 0;
};

// What a law's plotting range takes beyond the general rule (plotting_range.h).
struct ReglesEtendue {
  bool valeursDonnees = false;   // a list of values given (Param1, the data typed): the range is theirs
  std::string_view code = {};    // the law whose range serves; empty: the law's own
  bool autourDuPoint = false;    // one integer beyond each end of the values (a point mass)
  bool largeSelonP2 = false;     // only a P2 above 30 makes the range of integers wide (a count of trials)
  bool quantileIntegre = false;  // the quantiles search with 400 steps of the law's integral
  bool formeNulle = false;       // a first or second shape of 0: the component's own interval
  bool zeroSansNonCentre = false;  // without noncentrality (and transformation) the range starts at 0
  double queueTirage = 0.001;    // the tail of a sample that bounds a range its quantiles miss
};

struct Famille {
  std::string_view code = {};              // empty for the Burr types (whose codes are filled at start-up) and
                                           // for the heading of the logistic laws
  int16_t typeBurr = 0;                    // 1 … 12 for "Bu1" … "Bu12"
  // An integer-valued law (its code starts with "1"): its density is a
  // probability, its curves and draws are counts.
  bool entiere = false;
  // The integration steps of the distribution function where the caller
  // gives none.
  int32_t pasRepartition = kPasRepartition;
  ReglesCourbe courbe = {};
  // A distribution function that is an integral to the accuracy asked: the
  // quantile search keeps that accuracy (and refuses one of 1 or more), and
  // starts from the mean and spread its caller gives.
  bool rechercheALaPrecision = false;
  ReglesEtendue etendue = {};
  LigneRepartition repartition = nullptr;  // nullptr: the distribution function by code fails
  // P(V > z) computed directly, so that the upper tail keeps its digits;
  // nullptr: 1 - F.
  LigneRepartition complement = nullptr;
  // Its rows read the component arrays whole (ComposanteRepartition's poids,
  // param1, param2): a single value by code fills them for it alone.
  bool litTableaux = false;
  LigneDensite densite = nullptr;          // nullptr: the curve fails, as absence says
  AbsenceDensite absence = AbsenceDensite::Message;
  LigneApproximation approximation = nullptr;  // nullptr: the density row takes none
  FormeApproximation formeApproximation = {};
  LigneMasse masse = nullptr;                  // nullptr: the density row's mass is 1
  LigneQuantile quantile = nullptr;  // nullptr: the quantile is searched
  LigneDepartQuantile departQuantile = nullptr;  // nullptr: the search starts from the moments
  LigneDepartCompte departCompte = nullptr;  // nullptr: the integer search starts by halving
  SommeCompte sommeCompte = {};              // debut nullptr: no sum
  LigneOrigine origine = nullptr;            // nullptr: an integer-valued law's values are whole
  RegleBorne borneInf = nullptr;     // nullptr: the pass leaves its bound as it is
  RegleBorne borneSup = nullptr;
  // Not nullptr and true: a two-sided transformation of the law needs no pass
  // below 0 (the density curves).
  RegleNonNegative nonNegative = nullptr;
  LigneArguments arguments = nullptr;  // the law's domain; nullptr: the rows take every value
  LigneNotation notation = nullptr;    // nullptr: no notation of its own
  bool variableP = false;            // the notation names the variable p (the p-value laws)
  NomsFamille noms = {};
  NomsParametres parametres = {};  // its parameters' names, as the explorer shows them
  // A menu heading or a p-value method of the frequentist procedures: the
  // evaluations by code do not find it, the support and the names do.
  bool sansEvaluation = false;

  // Moments and draw.
  ReecritureMoments versMoments = nullptr;  // nullptr: the law's own row serves
  LigneMoments moments = nullptr;           // nullptr: the moments are refused
  ReecritureTirage versTirage = nullptr;    // nullptr: the law's own draw serves
  LigneTirage tirage = nullptr;             // nullptr: the law has no draw
  LigneTirageEntier tirageEntier = nullptr;  // the integer-valued laws; nullptr: no draw
  // Known only through its draws: the explorer always draws it.
  bool parTirages = false;

  LigneLecture lecture = nullptr;  // nullptr: the explorer takes the values as read
};

// A component a law can be evaluated or drawn at: no parameter is NaN, the
// scale is not 0 (a law of one point, which no row computes; an integer-valued
// law would otherwise take it for 1), and the law has these parameters (its
// domain, the record's arguments). The distribution function, the density, the
// quantile and the draw by code each ask it, so that a value the law does not
// have fails in all four alike.
inline bool ComposanteAdmise(const Famille& f, double P1, double P2, double P3, double P4, double P5, double P6,
                             double P7) {
  // A NaN among them makes their sum NaN: one test where none is (a sum of
  // opposite infinities is NaN too, and asks them one by one).
  const double somme = P1 + P2 + P3 + P4 + P5 + P6 + P7;
  if (somme != somme && (P1 != P1 || P2 != P2 || P3 != P3 || P4 != P4 || P5 != P5 || P6 != P6 || P7 != P7))
    return false;
  if (P7 == 0) return false;
  return !f.arguments || f.arguments(P1, P2, P3, P4, P5);
}

inline double OrigineValeurs(const Famille& f, double P1, double P2, double P3, double P4, double P5) {
  return f.origine ? f.origine(P1, P2, P3, P4, P5) : 0;
}

// A value origine + k of an integer-valued law, moved and scaled and back,
// comes a rounding off itself: within that it is the value.
inline double SurLesValeurs(double z, double origine) {
  const double k = std::round(z - origine);
  return std::fabs(z - origine - k) <= 1e-12 * (1 + std::fabs(z)) ? origine + k : z;
}

// The largest value of an integer-valued law below z (its values are
// origine + k), where P(V >= z) = P(V > that value).
inline double ValeurAvant(double z, double origine) {
  return origine == 0 ? std::ceil(z) - 1 : origine + std::ceil(z - origine) - 1;
}

// The largest value of an integer-valued law at or below z, where its
// distribution function stands (it steps only at its values): z itself on a
// value, within a rounding.
inline double ValeurAuPlus(double z, double origine) {
  const double k = std::round(z - origine);
  if (std::fabs(z - origine - k) <= 1e-12 * (1 + std::fabs(z))) return z;
  return origine == 0 ? std::floor(z) : origine + std::floor(z - origine);
}
