/*
 * Answers questions on widths and texts from the sheet, the printer and the active plot window;
 * the texts are empty when no window is active.
 */
#include "app/plotting/picture_ordinates.h"

#include "app/platform/toolkit/printer.h"
#include "app/plotting/plot_windows.h"

namespace tk = tarvo::tk;

double SurfaceFeuille::LargeurImagePixels() {
  feuille_.SetScaleMode(tk::vbPixels);
  return feuille_.ScaleWidth();
}

double SurfaceFeuille::LargeurImprimanteCentimetres() {
  tk::Printer().SetScaleMode(tk::vbCentimeters);
  return tk::Printer().ScaleWidth();
}

double SurfaceFeuille::LargeurImprimantePixels() {
  tk::PrinterSurface& printer = tk::Printer();
  printer.SetScaleMode(tk::vbPixels);
  const double width = printer.ScaleWidth();
  // The printer is left in user units here, whereas LargeurImprimanteCentimetres leaves it in
  // centimetres and LargeurImagePixels leaves the sheet in pixels.
  printer.SetScaleMode(tk::vbUser);
  return width;
}

std::string SurfaceFeuille::TexteLargeurTrace() {
  FenetreDensite* window = FenetreDensiteActive();
  return window ? window->TexteLargeurTrace() : std::string();
}

std::string SurfaceFeuille::CheminTableTexte() {
  FenetreDensite* window = FenetreDensiteActive();
  return window ? window->CheminTableTexte() : std::string();
}
