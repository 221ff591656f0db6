// The computing side of the usual significance test panel: its title, the p
// value of the statistic and the significance mark.
#pragma once

#include <cstdint>
#include <string>

// The title in the interface language and, in suffixe, the interpretation
// suffix (the correspondence suffix for modes 4 and 6). A test of a correlation
// against no effect drops the word "usual".
std::string TitreTestSignification(int16_t Mode, double Effet, int16_t TypeTest, std::string& suffixe);

// The p value: TypeTest 0 from the F statistic with Dl1 and Dl2 degrees of
// freedom; 3 from the F that r = Effet gives with Dl3 (written into F); 1 and 2
// one-sided from the sample correlation r = Effet against ValeurTestee. erreur
// is -1 when the distribution function cannot be had; a degenerate r raises
// the run-time error of the division.
double ProbabiliteSignification(int16_t TypeTest, double Effet, double& F, double ValeurTestee, double Dl1,
                                double Dl2, double Dl3, double precision, int16_t& erreur);

// "***", "**", "*", "QS" (almost significant), "NS", or "" outside [0, 1].
std::string MarqueSignification(double p);
