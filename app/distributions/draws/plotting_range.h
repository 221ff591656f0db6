// The range of abscissas over which a distribution given by its code is
// plotted, and the median and quartiles printed beside the curve.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/evaluation/law_components.h"

// The sample that the range falls back on when the quantiles fail.
inline const std::string kNomTirageEtendue = "tempo";
// Its class counts, which nothing reads.
extern std::vector<double> EffectifsTirages;

// 0 when the range was found, -1 when it failed (lower and upper then keep
// what they held). O and P are the support bounds (±1e308 and beyond for
// infinity), the mean and variance with their flags come from the moments.
// Integer-valued codes mark the mean and give it as the median; continuous
// codes mark the median and give the quartiles with their flags.
int16_t CalculeBornesEtQuartiles(const std::string& Tdis, const std::string& Transfo, double ValTransPuissance,
                                 const ComposantesLoi& Composantes, double TransPosition, double TransEchelle,
                                 double& lower, double& upper, int16_t CTronc, double ProbaD, double ProbaDE, double D,
                                 double E, double O, double P, int16_t& meanFlag, int16_t varianceFlag, double mean,
                                 double variance, double Precision, double& marked, double& median, int16_t& medianFlag,
                                 double& q1, int16_t& q1Flag, double& q3, int16_t& q3Flag);
