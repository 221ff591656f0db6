// The usual significance test panel of the analysis windows: its title on the
// check box, the hypotheses, the test line with its p value and mark, and the
// Bayesian statement that the one-sided test corresponds to.
#pragma once

#include <cstdint>

#include "app/platform/toolkit/control.h"

// The five controls of the panel, passed as they come: a picture box is drawn
// into, a label or a check box takes the text as its caption, and drawing
// asked of a label draws nothing. The compact form passes one label five times.
struct ControlesTest {
  tarvo::tk::Control& Etoiles;
  tarvo::tk::Control& ZoneHypotheses;
  tarvo::tk::Control& ZoneTest;
  tarvo::tk::Control& ZoneEnonce;
  tarvo::tk::Control& CaseTest;

  static ControlesTest Seul(tarvo::tk::Control& c) { return {c, c, c, c, c}; }
};

// The test shown: the effect and its scale, the kind of test (0 the F test,
// 1 to 3 a correlation against ValeurTestee) and the degrees of freedom.
struct DonneesTest {
  double Effet, EcartEffet;
  int16_t TypeTest;
  double ValeurTestee, Dl1, Dl2, Dl3;
};

// The decimals of the statistic, the degrees of freedom, the effect and p.
struct DecimalesTest {
  int16_t Statistique, Dl, Effet, Proba;
};

// Mode 9 is the compact form (the test result as the test control's caption).
// F = -1 means too few observations; TypeTest 3 writes the F of the
// correlation into F. Returns p; 0 when the panel is not filled; -1 after a
// run-time error, the panel then partly filled.
double AfficheTestSignification(int16_t Mode, int16_t Affichage, const ControlesTest& controles,
                                const DonneesTest& test, double& F, int16_t AvecTrace, const DecimalesTest& decimales);
