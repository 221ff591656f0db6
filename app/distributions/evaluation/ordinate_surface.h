// What the ordinate routine reads of windows: the width of the picture it
// draws for, the printer's width, and two members of the plot window. The
// window layer implements it over the toolkit; computing code and its tests
// pass fixed values.
#pragma once

#include <string>

class SurfaceOrdonnees {
 public:
  virtual ~SurfaceOrdonnees() = default;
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
