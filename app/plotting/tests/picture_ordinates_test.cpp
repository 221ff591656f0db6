/*
 * Checks the surface that wraps a sheet picture for the plotting code. Building it over a bitmap
 * switches that bitmap from centimetres to pixels, and its printer measures must agree with the
 * printer's own scale. Its two texts come from the plot window registered at the moment of the
 * call. The stub window gives real answers for those two texts alone. It is registered by pointer,
 * so the test withdraws it before the stub goes out of scope.
 */
#include "app/plotting/picture_ordinates.h"

#include <gtest/gtest.h>

#include "app/platform/toolkit/printer.h"
#include "app/plotting/plot_windows.h"

namespace tk = tarvo::tk;

namespace {

class Fenetre : public FenetreDensite {
 public:
  std::string TagEtiquette(int) override { return {}; }
  PlaceControle Etiquette(int) override { return {}; }
  void DeplaceEtiquette(int, double, double) override {}
  PlaceControle Graphique() override { return {}; }
  std::string TagDessine() override { return {}; }
  PlaceControle CadreOptions3() override { return {}; }
  PlaceControle CadreHaut() override { return {}; }
  PlaceControle EtatLegende() override { return {}; }
  double Hauteur() override { return 0; }
  double HauteurInterne() override { return 0; }
  std::string TexteLargeurTrace() override { return "12.5"; }
  std::string CheminTableTexte() override { return "/tmp/courbe.txt"; }
  void Decharge() override {}
};

TEST(SurfaceFeuille, ThePictureThePrinterAndThePlotWindowsTwoTexts) {
  tk::Bitmap image(416, 257);
  image.SetScaleMode(tk::vbCentimeters);
  SurfaceFeuille surface(image);
  EXPECT_EQ(surface.LargeurImagePixels(), 416);
  EXPECT_EQ(image.ScaleMode(), tk::vbPixels);
  const double cm = surface.LargeurImprimanteCentimetres(), px = surface.LargeurImprimantePixels();
  tk::PrinterSurface& printer = tk::Printer();
  EXPECT_EQ(printer.ScaleMode(), tk::vbUser);
  // Both sides are pixels per centimetre, so the check holds whatever the paper or the resolution
  // of the printer.
  EXPECT_NEAR(px / cm, printer.pixelSize().width() / printer.ScaleX(printer.pixelSize().width(), tk::vbPixels,
                                                                       tk::vbCentimeters), 1e-9);
  // No window is registered yet, so both texts come back empty; a window left registered by an
  // earlier test would break this.
  EXPECT_EQ(surface.TexteLargeurTrace(), "");
  EXPECT_EQ(surface.CheminTableTexte(), "");
  Fenetre fenetre;
  DefinitFenetreDensite(&fenetre);
  EXPECT_EQ(surface.TexteLargeurTrace(), "12.5");
  EXPECT_EQ(surface.CheminTableTexte(), "/tmp/courbe.txt");
  DefinitFenetreDensite(nullptr);
}

}  // namespace
