// The frequentist procedures beside the statements of the interpretation
// window. With typed limits: the test that the effect is negligible (or not)
// for the limit and the one-sided test that it is notable; with a chosen
// guarantee: the confidence interval of the absolute effect split into a
// negligible part [0 , L] and a non-negligible part [N , infinity[, and the
// one-sided limit of a notable effect. Effects and calibrated effects only:
// nothing is computed for a standard deviation. No widgets: the window draws
// the four texts into Freq(1) to Freq(4).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/distributions/evaluation/law_components.h"
#include "app/interpretation/statements.h"

// The three evaluations the procedures make; statut 0, -1 for a failure
// (result -1) or 22 for an approximate result.
class EvaluateurFrequentiste {
 public:
  virtual ~EvaluateurFrequentiste() = default;
  virtual double Repartition(const std::string& code, double x, const ParametresLoi& p, double precision,
                             int16_t& statut) = 0;
  virtual double Quantile(const std::string& code, double proba, double bas, double haut, const ParametresLoi& p,
                          double precision, int16_t& statut) = 0;
  // scale·√Ψ² (first degrees of freedom 1 and third 0: |T| for Student's T).
  virtual double QuantilePsi(double proba, double echelle, double dl1, double dl2, double tiers, double precision,
                             int16_t& statut) = 0;
};

// Through RepartitionDistribution, QuantileDistribution and QuantilePsi.
class EvaluateurFrequentisteParCode : public EvaluateurFrequentiste {
 public:
  double Repartition(const std::string& code, double x, const ParametresLoi& p, double precision,
                     int16_t& statut) override;
  double Quantile(const std::string& code, double proba, double bas, double haut, const ParametresLoi& p,
                  double precision, int16_t& statut) override;
  double QuantilePsi(double proba, double echelle, double dl1, double dl2, double tiers, double precision,
                     int16_t& statut) override;
};

// What the texts take from the window beyond the statements' inputs.
struct ContexteFrequentiste {
  int16_t Langue = 0;
  int16_t DecimalesDistribution = 2, DecimalesLimites = 3;
  // The captions of the negligible and notable options in lower case, "?"
  // included.
  std::string MotNegligeable, MotNotable;
  std::string SigneEchelle = "=", SigneEchelleInverse = "=";
  std::string CalculImpossible;
};

struct ResultatsFrequentistes {
  double EffetAbsoluObserve = 0, EcartReduit = 0, PValeurTest = 0;
  // 0 done, -1 an evaluation failed, 1 the procedure is not available.
  int16_t StatutTest = 0;
  std::string LibelleTest, SigneH0;
  double LimiteNegligeable = 0, LimiteNonNegligeable = 0;
  int16_t StatutNegligeable = 0, StatutNonNegligeable = 0;
  // Freq(1) to Freq(4) in the typeset markup (element 0 unused); an empty
  // text is not drawn.
  std::array<std::string, 5> Freq;
  // Freq(2) in dark blue: the test is significant at the level 1 - ProbaDonnee.
  bool Significatif = false;
  // Freq(4) in the colour of the notable option.
  bool CouleurNotable = false;
};

// After a run of CalculeEnonces on d (r its results); f starts afresh.
void CalculeFrequentistes(const DonneesEnonces& d, const ResultatsEnonces& r, const ContexteFrequentiste& c,
                          EvaluateurFrequentiste& ev, ResultatsFrequentistes& f);
