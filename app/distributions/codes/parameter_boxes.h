// The explorer's boxes of a law's parameters as the law's reading sees them
// (Famille::lecture), and the corrections that several laws share.
#pragma once

#include <array>
#include <string>

#include "app/support/number_display.h"

// The values v[1] … v[5] read from the boxes so far, and the texts of
// Param(1 … 7) and NonCentre(1, 2), which the law mends where it corrects a
// value.
struct BoitesLoi {
  std::array<double, 6>& v;
  std::array<std::string, 8>& Param;
  std::array<std::string, 3>& NonCentre;
  std::string& nomVariable;  // "X", or the variable the law names
};

// A probability held between 0 and 1, its box showing the bound it met.
inline void BorneBoite01(double& v, std::string& box) {
  if (v < 0) {
    v = 0;
    box = "0";
  } else if (v > 1) {
    v = 1;
    box = "1";
  }
}

// The doubly noncentral laws: the second noncentrality is the fourth value.
inline int LectureSecondNonCentre(BoitesLoi& b) {
  b.v[4] = LitNombre(b.NonCentre[2]);
  return 0;
}
