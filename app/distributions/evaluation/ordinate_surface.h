// What the ordinate routine reads of windows: the width of the picture it
// draws for, the printer's width, and two members of the plot window; and
// what it asks the window to tell. The window layer implements it over the
// toolkit; computing code and its tests pass fixed values.
#pragma once

#include <string>

#include "app/support/computation_notices.h"

class SurfaceOrdonnees {
 public:
  virtual ~SurfaceOrdonnees() = default;
  // The messages of the calls made for this surface, in their order, added to
  // by each call: the window shows them (MontreAvis) once a call returns.
  AvisCalcul avis;
  // The picture set to pixel units, then its ScaleWidth.
  virtual double LargeurImagePixels() = 0;
  // The printer's width in centimetres, then in pixels; the printer is left in
  // user units (scale mode 0).
  virtual double LargeurImprimanteCentimetres() = 0;
  virtual double LargeurImprimantePixels() = 0;
  // The plot window's Dimension(2) text (the printed width in centimetres) and
  // the Tag of its MenuDensFichier item (the path of the text table); empty
  // until the plot window is there.
  virtual std::string TexteLargeurTrace() = 0;
  virtual std::string CheminTableTexte() = 0;
};

// For single-point ordinates, which read nothing of windows.
class SurfaceSansFenetre : public SurfaceOrdonnees {
 public:
  double LargeurImagePixels() override { return 0; }
  double LargeurImprimanteCentimetres() override { return 0; }
  double LargeurImprimantePixels() override { return 0; }
  std::string TexteLargeurTrace() override { return {}; }
  std::string CheminTableTexte() override { return {}; }
};
