/*
 * Evaluates one law by presenting it to the general mixture routines as a mixture with a single
 * component. Each parameter becomes a two-element list whose slot 0 is filler and whose slot 1
 * holds the value, and results and error flags pass straight back.
 */
#include "app/distributions/one_component_evaluation.h"

#include <vector>

#include "app/distributions/cumulative_by_code.h"
#include "app/distributions/discrete_quantile.h"
#include "app/distributions/quantile_by_code.h"

double RepartitionDistribution(const std::string& Tdis, int16_t ModeIntervalle, double D, double E, double x,
                               double P1, double P2, double P3, double P4, double P5, double P6, double P7,
                               double Precision, int16_t& Erreur) {
  // The general routine needs this argument, but its final value is dropped.
  int32_t pas = 0;
  return CalculeRepartition(pas, Tdis, "", 1, 0, 0, 0, D, E, x, ModeIntervalle, {0, 1}, {0, P1}, {0, P2}, {0, P3},
                            {0, P4}, {0, P5}, {0, P6}, {0, P7}, 0, 1, Precision, Erreur);
}

double QuantileDistribution(int32_t NombrePas, const std::string& Tdis, int16_t ModeIntervalle, double D, double E,
                            double p, double P1, double P2, double P3, double P4, double P5, double P6, double P7,
                            double Precision, int16_t& Erreur) {
  return CalculeQuantile(NombrePas, Tdis, ModeIntervalle, "", 1, 0, 0, 0, D, E, p, {0, 1}, {0, P1}, {0, P2}, {0, P3},
                         {0, P4}, {0, P5}, {0, P6}, {0, P7}, 0, 1, Precision, Erreur);
}

double QuantileDiscretDistribution(double p, double& ProbaInf, double& ProbaSup, const std::string& Tdis,
                                   double MinEntier, double MaxEntier, double P1, double P2, double P3, double P4,
                                   double P5, double Precision, int16_t& Erreur) {
  // These two outputs are also dropped; callers receive the return value, ProbaInf, ProbaSup and
  // Erreur.
  double k1 = 0, k2 = 0;
  // The integer bounds are passed twice, and the last two parameters are fixed at 0 and 1.
  return CalculeQuantileDiscret(p, k1, k2, ProbaInf, ProbaSup, Tdis, 0, 0, 0, MinEntier, MaxEntier, MinEntier,
                                MaxEntier, {0, 1}, {0, P1}, {0, P2}, {0, P3}, {0, P4}, {0, P5}, {0, 0}, {0, 1}, 0, 1,
                                Precision, Erreur);
}
