// The effect of the tests without a display: δ = 1.2 + 0.5·T, T Student on
// 10 degrees of freedom, one component, arrays from 1.
#pragma once

#include <vector>

#include "app/interpretation/statements.h"

inline std::vector<double> Un(double v) { return {0, v}; }

inline DonneesEnonces Student() {
  DonneesEnonces d;
  d.ModeDistribution = 1;
  d.CodesDistri = {"", "tg", "tg"};
  d.MelangePoids = Un(1);
  d.MelangeP = Un(1);
  d.MelangeQ = Un(10);
  d.MelangeR = d.MelangeS = d.MelangeA = Un(0);
  d.MelangeD = Un(1.2);
  d.MelangeE = Un(0.5);
  d.MinimaDistri = {0, -1e300, -1e300};
  d.ParametreVR = 1;
  d.DecimalesProbabilites = 2;
  return d;
}
