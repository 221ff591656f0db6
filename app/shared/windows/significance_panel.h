// The usual significance test panel of the analysis windows: its title on the
// check box, the hypotheses, the test line with its p value and mark, and the
// Bayesian statement that the one-sided test corresponds to.
#pragma once

#include <cstdint>

#include "app/platform/toolkit/control.h"

// The five controls are passed as they come: a picture box is drawn into, a
// label or a check box takes the text as its caption, and drawing asked of a
// label draws nothing. Mode 9 is the compact form (the test result as the
// test control's caption). F = -1 means too few observations; TypeTest 3
// writes the F of the correlation into F. Returns p; 0 when the panel is not
// filled; -1 after a run-time error, the panel then partly filled.
double AfficheTestSignification(const int16_t& Mode, const int16_t& Affichage, tarvo::tk::Control& Etoiles,
                                tarvo::tk::Control& ZoneHypotheses, tarvo::tk::Control& ZoneTest,
                                tarvo::tk::Control& ZoneEnonce, tarvo::tk::Control& CaseTest, const double& Effet,
                                const double& EcartEffet, double& F, const int16_t& AvecTrace, const int16_t& TypeTest,
                                const double& ValeurTestee, const double& Dl1, const double& Dl2, const double& Dl3,
                                const int16_t& DecStatistique, const int16_t& DecDl, const int16_t& DecEffet,
                                const int16_t& DecProba);
