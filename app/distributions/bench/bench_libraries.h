// The libraries and the code table that the distribution benchmarks evaluate
// through, set up once per benchmark binary, and the drawing surface of their
// widest curves.
#pragma once

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/evaluation/ordinates_by_code.h"
#include "app/distributions/special/sfcore_library.h"

inline void Bibliotheques() {
  static bool fait = false;
  if (fait) return;
  SetElemfnFolder(TARVO_BIN_DIR);
  SetSfcoreFolder(TARVO_BIN_DIR);
  InitialiseCodesDistributions();
  fait = true;
}

// 2750 pixels: 2500 points, the cap.
class SurfaceLarge : public SurfaceOrdonnees {
 public:
  double LargeurImagePixels() override { return 2750; }
  double LargeurImprimanteCentimetres() override { return 1; }
  double LargeurImprimantePixels() override { return 1; }
  std::string TexteLargeurTrace() override { return {}; }
  std::string CheminTableTexte() override { return {}; }
};
