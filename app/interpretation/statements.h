// The three statements of the interpretation window on one distribution: the
// parameter negligible (between -x and x, or below x for an absolute one),
// notable (beyond x on the side of the observed effect) and inside an
// interval. In limit mode the typed limits give the guarantees; in guarantee
// mode the chosen guarantee gives the limits. No widgets: the window reads its
// boxes into DonneesEnonces and shows what ResultatsEnonces holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/evaluation/law_components.h"

// The distribution function and the quantile, with symmetry flag 0 or -1
// (then the probability of lying between -x and x); statut 0, -1 for a
// failure (result -1) or 22 for an approximate result.
class EvaluateurEnonces {
 public:
  virtual ~EvaluateurEnonces() = default;
  virtual double Repartition(const LoiMelange& loi, double x, int16_t symetrie, double precision,
                             int16_t& statut) = 0;
  virtual double Quantile(const LoiMelange& loi, double p, int16_t symetrie, double precision, int16_t& statut) = 0;
};

// The evaluation by code, location 0, scale 1, untransformed and untruncated.
class EvaluateurParCode : public EvaluateurEnonces {
 public:
  double Repartition(const LoiMelange& loi, double x, int16_t symetrie, double precision, int16_t& statut) override;
  double Quantile(const LoiMelange& loi, double p, int16_t symetrie, double precision, int16_t& statut) override;
};

struct DonneesEnonces {
  // The distribution handed over by the means window (arrays from 1).
  int16_t ModeDistribution = 1, ModeCorrelation = 0;
  bool AvecEcart = false;
  std::array<std::string, 3> CodesDistri;
  std::vector<double> MelangePoids, MelangeP, MelangeQ, MelangeR, MelangeS, MelangeA, MelangeD, MelangeE;
  std::array<double, 3> MelangeAEcart{}, MelangeQEcart{}, MinimaDistri{}, MaximaDistri{};
  std::string EtiquetteParametre;
  double EcartTypeS = 0, ParametreVR = 1;
  int16_t DecimalesProbabilites = 2;

  // The inputs as the boxes hold them.
  bool ModeLimite = false;  // Lim(1): limits given
  std::string Limite1, Limite2, Proba, FonctionX;
  bool DeuxLimites = false;  // CaseLimites
  bool Exprimer = false, Pourcent = false;
  int16_t Fonction = 0;  // the option selected in CadreExprimer, 0 none
};

struct ResultatsEnonces {
  // A factor of 0: message 50 under title 6, nothing computed.
  bool FacteurNul = false;
  double FacteurExpression = 1;
  std::string UniteExpression{};
  double ProbaDonnee = 0, Precision = 0;
  // By statement 1 to 3 (element 0 unused): limits, guarantee (-1 for a
  // failed evaluation) and status.
  std::array<double, 4> LimInf{}, LimSup{}, GarantieEnonce{};
  std::array<int16_t, 4> Statut{};
  // Statuses of the quantiles giving LimSup(1), LimSup(2), LimInf(3),
  // LimSup(3); in limit mode the second is that of LimInf(3)'s mirror quantile.
  int16_t StatutSup1 = 0, StatutSup2 = 0, StatutInf3 = 0, StatutSup3 = 0;
  // The summary box; the three probabilities start at -1 in limit mode.
  double LimiteBasse = 0, LimiteHaute = 0, ProbaSousLimite = 0, ProbaSurLimite = 0, ProbaEntreLimites = 0;
  double RepartitionLimite2 = 0;
  bool EnonceComplementaire = false;
  std::string SigneEnonce2 = ">";
  // Statements 1 and 2 are shown only for an effect of one degree of
  // freedom or a correlation.
  bool Enonces12 = false;
  // Written back: the limit and factor boxes with an absolute value, the
  // two-limits box cleared when the second limit is empty.
  std::string Limite1{}, Limite2{}, FonctionX{};
  bool DeuxLimites = false;
};

// One run from the inputs; r starts afresh.
void CalculeEnonces(const DonneesEnonces& d, EvaluateurEnonces& ev, ResultatsEnonces& r);
