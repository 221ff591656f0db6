// The distribution function, the quantile and the integer quantile of one plain component given by
// its code and seven parameter values: no transformation, no truncation.
#pragma once

#include <cstdint>
#include <string>

#include "app/distributions/codes/law_result.h"
#include "app/distributions/evaluation/law_components.h"
#include "app/platform/runtime/progress.h"

struct LoiParCode;  // cumulative_by_code.h

// CalculeRepartition's result.
ResultatLoi RepartitionDistribution(const std::string& Tdis, int16_t ModeIntervalle, double D, double E, double x,
                                    double P1, double P2, double P3, double P4, double P5, double P6, double P7,
                                    double Precision);
// The same with the code already looked up (loi is TrouveLoi(Tdis)), for a
// caller that asks for one code again and again.
ResultatLoi RepartitionDistribution(const LoiParCode& loi, const std::string& Tdis, int16_t ModeIntervalle, double D,
                                    double E, double x, double P1, double P2, double P3, double P4, double P5,
                                    double P6, double P7, double Precision);

// CalculeQuantile's result for the one component; a search (no closed form)
// stops as its does.
ResultatLoi QuantileDistribution(int32_t NombrePas, const LoiUnComposant& loi, int16_t ModeIntervalle, double p,
                                 double Precision, const Avancement& avancement = {});

// k2, the smallest integer of MinEntier … MaxEntier with F(k2) >= p, for the
// first five parameters of an integer-valued code.
ResultatLoi QuantileDiscretDistribution(double p, double& ProbaInf, double& ProbaSup, const std::string& Tdis,
                                        double MinEntier, double MaxEntier, double P1, double P2, double P3, double P4,
                                        double P5, double Precision);
