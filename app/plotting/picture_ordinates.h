// The ordinate routine's view of the picture it computes for: the picture's
// width in pixels, the printer's width, and the plot window's printed width
// and text-table path when the plot window is registered.
#pragma once

#include "app/distributions/evaluation/ordinate_surface.h"
#include "app/platform/toolkit/surface.h"

class SurfaceFeuille : public SurfaceOrdonnees {
 public:
  explicit SurfaceFeuille(tarvo::tk::Surface& feuille) : feuille_(feuille) {}
  // These leave the picture in pixels and the printer in its user scale, as
  // the ordinate routine leaves them.
  double LargeurImagePixels() override;
  double LargeurImprimanteCentimetres() override;
  double LargeurImprimantePixels() override;
  std::string TexteLargeurTrace() override;
  std::string CheminTableTexte() override;

 private:
  tarvo::tk::Surface& feuille_;
};
