// The final distribution of the true effect from the summary of a comparison
// of means: the checks of the observations and of the initial distribution,
// their conjugate combination, the predictive widening, and the descriptors,
// symbols and titles of the five curves. No widgets: the window reads its
// boxes into CalculFinal, writes back the corrections these steps record, and
// shows what DistributionsEffet holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Distributions receive at most this many degrees of freedom; from it up the
// window shows the infinity word.
inline constexpr double kDegresLiberteMax = 1e10;
// b, b0, q and q0 above this are taken as it when both columns are combined.
inline constexpr double kPlafond = 1e100;

// One component of a distribution: the weight and P1 to P7 (P[0] unused).
struct Descripteur {
  double Poids = 1;
  std::array<double, 8> P{};
};

// What a run leaves for the window, the statements and the plotter. Arrays by
// curve: 1 the effect, 2 the standard deviation, 3 the standardized effect,
// 4 and 5 the deviations of 1 and 3 (element 0 unused).
struct DistributionsEffet {
  double DlComparaison = 0, NombreVariables = 0, DimensionEffet = 0;
  double LocalisationFinale = 0;
  double RapportFinal = -1;
  std::array<double, 6> CentresCourbes{};
  // These three keep their texts from run to run.
  std::array<std::string, 4> CodesFinales;
  std::array<std::string, 6> TitresCourbes, SymbolesCourbes;
  std::array<std::string, 4> CodesInitiales, CodesObservations;
  Descripteur Finale1, Finale2, Finale3, Initiale1, Initiale2, Initiale3;
  std::array<Descripteur, 4> ParametresObservations;
  std::array<double, 4> DecalagesFinales{}, FacteursFinales{}, DecalagesCourbes{}, FacteursCourbes{};
  std::array<bool, 4> CourbesAffichees{};

  Descripteur& Finale(int k) { return k == 1 ? Finale1 : k == 2 ? Finale2 : Finale3; }
  Descripteur& Initiale(int k) { return k == 1 ? Initiale1 : k == 2 ? Initiale2 : Initiale3; }
  // The names under which the curve plotter reads the same state.
  Descripteur& DistributionsFinales(int j) { return Finale(j); }
  double& PositionsFinales(int j) { return DecalagesFinales[j]; }
  double& EchellesFinales(int j) { return FacteursFinales[j]; }
  Descripteur& DistributionsInitiales(int j) { return Initiale(j); }
  std::string& CodesFiducio(int j) { return CodesObservations[j]; }
  Descripteur& DistributionsFiducio(int j) { return ParametresObservations[j]; }
  std::string& LegendesCourbes(int k) { return TitresCourbes[k]; }
  std::string& SymbolesEffet(int k) { return SymbolesCourbes[k]; }
  double& ValeurCentrale(int k) { return CentresCourbes[k]; }
  // Fresh descriptors at the start of a run: parameters 0, weights and
  // factors 1, the initial and observations-alone codes empty.
  void Renouvelle();
};

// The words of the titles that the window sets in the interface language.
struct MotsCourbes {
  std::string EffetMoyennes, Par, Ecart, EcartType, Variance;
  // A blank and the caption of the future-data label.
  std::string SuffixeFutur;
};

// A refused input: the message number and the box to give the focus.
struct Echec {
  enum Boite : int16_t { Aucune, Don1, Don2, Don3, Don4, Init2, Init4 };
  int16_t Message = -1;
  Boite Cible = Aucune;
  bool operator()() const { return Message >= 0; }
};

// One run, from the values read in the window to the descriptors.
struct CalculFinal {
  // The switches and options as the window shows them.
  int16_t ModeEntree = 0;
  bool Observations = true;
  bool Initiale = false;
  bool VarianceConnue = false;
  bool Predictive = false;
  bool Circularite = true;
  bool EgaliteSupposee = true;   // OptionEgalite(1)
  bool EgaliteRefusee = false;   // OptionEgalite(2)
  bool EcartTypeChoisi = true;   // OptionSigma(1): curve 2 is s, else s²
  int16_t ChoixPrediction = 0;
  bool Anglais = false;

  // The observations (q already infinite with a known variance) and the design.
  double d = 0, s = 0, q = 0, b = 0, v = 0, w = 0, R = 0;
  // The initial distribution; b0Saisi: Init(4) holds a text.
  double d0 = 0, s0 = 0, q0 = 0, b0 = 0;
  bool b0Saisi = false, s0Saisi = false;
  // The future data and the limit: its probability, its list text and the
  // last three letters of the chosen option's caption.
  double bf = 1, qf = 0, p = 0;
  std::string TexteProba, FinOption;

  // Derived.
  double e = 0, e0 = 0;
  double dF = 0, bF = 0, sF = 0, qF = 0, eF = 0;  // d′, b′, s′, q′, e′
  double Q = 0, M = 0;
  bool EffetIndefini = false;
  std::array<bool, 4> Supprimee{};
  std::string Suffixe;

  // Corrections for the window to write back, in this order.
  bool qCorrige = false;
  std::array<bool, 3> PlanCorrige{};  // v, w, R taken as 1
  bool dCorrige = false;
  bool EcartNul = false;               // s = 0: the observations-alone curve is unticked
  bool q0Releve = false, s0Annule = false;
  bool b0Plafonne = false, bPlafonne = false, q0Plafonne = false, qPlafonne = false;
  bool PrepVide = false;                // e′ = 0: no replication probability
};

// Steps on the observations: q made positive, a design number of 0 taken as
// 1, the design numbers, then the checks (the last failing one wins).
Echec VerifieObservations(CalculFinal& c, DistributionsEffet& r);
// Checks of the initial distribution, q0 raised to −DlComparaison at least,
// e0. The window has read s0 (1 in mode 6 with a known variance, Don(2)'s
// for an empty Init(2) with observations) and q0 (infinite with a known
// variance); s0Saisi tells whether Init(2) held a text before.
Echec VerifieInitiale(CalculFinal& c, DistributionsEffet& r);
// A future q below 1 leaves curves 2 and 3 undrawn.
void VerifieFutur(CalculFinal& c);
// The final parameters from the columns in use; false when neither is.
bool Combine(CalculFinal& c, DistributionsEffet& r);
// The scales widened by the future b, then q′ capped.
void ElargitEtPlafonne(CalculFinal& c);
// The tags of Fin(1) to Fin(4) (element 0 unused); the undefined effect
// suppresses curves 1 and 3. Sets the centres of curves 1 and 2.
std::array<std::string, 5> TagsFinals(CalculFinal& c, DistributionsEffet& r, const std::string& MotInfini);
// Curve 1 and its deviation curve 4, after the circularity product of q′.
// Returns true in the scalar case with e′ ≠ 0, t then holds d′/e′.
bool DecritCourbe1(CalculFinal& c, DistributionsEffet& r, const MotsCourbes& mots, double& t);
// Curves 2, 3 and 5, then which curves are drawn among those offered.
void DecritCourbes235(CalculFinal& c, DistributionsEffet& r, const MotsCourbes& mots,
                      const std::array<bool, 4>& CourbesDisponibles);
// The final distribution of a correlation r of n pairs (n ≥ 3, |r| < 1).
void DecritCorrelation(double n, double r, const std::string& Titre, DistributionsEffet& d,
                       const std::array<bool, 4>& CourbesDisponibles);
