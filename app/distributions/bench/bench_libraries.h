// The libraries and the code table that the distribution benchmarks evaluate
// through, set up once per benchmark binary, and the drawing surface of their
// widest curves.
#pragma once

#include "app/distributions/distribution_codes.h"
#include "app/distributions/elemfn_library.h"
#include "app/distributions/ordinates_by_code.h"
#include "app/distributions/sfcore_library.h"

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
