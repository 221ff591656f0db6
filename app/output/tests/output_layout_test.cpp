// The output window's layout and its size guard.
#include "app/output/output_window.h"
#include "app/output/tests/output_fixture.h"

using namespace sortie_test;
namespace tk = tarvo::tk;

namespace {

// Geometry is in whole pixels: a twip value reads back within one pixel.
constexpr int kPixel = tk::kTwipsPerPixel;

// Starts each test from a shown window in the normal state, with a log and a Bayes file beside the
// listing.
class Layout : public OutputWindowTest {
 protected:
  Sortie& Fenetre() {
    Sortie& w = Ouvre(Sorties(Listing(), "log\r\n", Bayes()));
    w.Show();
    w.SetWindowState(tk::vbNormal);
    return w;
  }
  // Sets the client width by adding the border to the outer width: with a border of 200, asking
  // for 12000 sets 12200. The height is an outer one, well above the 3000 minimum.
  static void LargeurInterieure(Sortie& w, int width) {
    w.SetWidth(width + (w.Width() - w.ScaleWidth()));
    w.SetHeight(7000);
  }
};


TEST_F(Layout, TheNavigationBandSplitsTheClientWidth) {
  Sortie& w = Fenetre();
  LargeurInterieure(w, 12000);
  // The expected positions below all derive from this width, so the test stops here if it is not
  // reached.
  ASSERT_NEAR(w.ScaleWidth(), 12000, kPixel);
  EXPECT_NEAR(w.CadreVaDistribution.Left(), 50, kPixel);
  EXPECT_NEAR(w.CadreVaDistribution.Left() + w.CadreVaDistribution.Width(), 6000, kPixel);
  // Both frames take the same place. They start 50 past the middle, 6000, and are 6000 wide, so
  // they end 50 beyond the client edge.
  for (tk::Control* c : {static_cast<tk::Control*>(&w.CadrePages), static_cast<tk::Control*>(&w.CadreM)}) {
    EXPECT_NEAR(c->Left(), 6050, kPixel) << c->Name();
    EXPECT_NEAR(c->Left() + c->Width(), 12050, 2 * kPixel) << c->Name();
  }
  EXPECT_NEAR(w.CadreVaPage.Left(), 6050, kPixel);
  EXPECT_NEAR(w.CadreVaPage.Left() + w.CadreVaPage.Width(), 12000, 2 * kPixel);
  // The button's position is relative to CadrePages, hence the comparison with that frame's width
  // and not with the window's. Adding two rounded values can cost two pixels.
  EXPECT_NEAR(w.BoutonFermer.Left() + w.BoutonFermer.Width(), w.CadrePages.Width() - 100, 2 * kPixel);
  EXPECT_NEAR(w.Go.Left() + w.Go.Width(), w.CadreVaDistribution.Width(), kPixel);
  EXPECT_EQ(w.Grilles.Left(), w.Grille.Left());
  EXPECT_EQ(w.Grilles.Top(), w.Grille.Top());
  EXPECT_EQ(w.Grilles.Width(), w.Grille.Width());
  EXPECT_EQ(w.Grilles.Height(), w.Grille.Height());
  EXPECT_NEAR(w.Grille.Height(), w.CadreGrille.Height() - 1575, kPixel);
  EXPECT_NEAR(w.CadreGarantie.Top(), w.Grille.Height() + 100 + 945 + 50, 2 * kPixel);

  // A narrower window: the left part keeps 4500 at least, the right 1500.
  LargeurInterieure(w, 9300);
  // Half of 9300 is 4650, less the left margin of 50: at 4600 the even split still holds, just
  // above the 4500 minimum.
  EXPECT_NEAR(w.CadreVaDistribution.Width(), 4650 - 50, 2 * kPixel);
  EXPECT_GE(w.CadrePages.Width(), 1500 - kPixel);
}

TEST_F(Layout, TooSmallAWindowSnapsBackAndAMinimisedOneMovesNothing) {
  Sortie& w = Fenetre();
  w.SetWidth(5000);
  EXPECT_NEAR(w.Width(), 9200, kPixel);
  w.SetHeight(1000);
  EXPECT_NEAR(w.Height(), 3000, kPixel);

  LargeurInterieure(w, 12000);
  const int left = w.CadrePages.Left();
  w.SetWindowState(tk::vbMinimized);
  EXPECT_EQ(w.CadrePages.Left(), left);
  // The number is kept and set again after the unload, so that the listing reopens under the same
  // one. The window is then fetched anew from the array instead of through w.
  const int16_t n = NumeroSortie;
  w.Unload();
  // A number last seen minimised reopens maximised.
  NumeroSortie = n;
  auto& again = static_cast<Sortie&>(FenetresSorties(n));
  again.OuvreFichierVisualiser(Chemin("r.out"), "r.out", "V", "x", false);
  EXPECT_EQ(again.WindowState(), tk::vbMaximized);
}

TEST_F(Layout, ANumberReopensWhereItWasClosed) {
  Sortie& w = Fenetre();
  // Both sizes exceed the 9200 by 3000 minimum, so the size guard leaves them alone.
  w.Move(300, 450, 10500, 5100);
  const int16_t n = NumeroSortie;
  w.Unload();
  NumeroSortie = n;
  auto& again = static_cast<Sortie&>(FenetresSorties(n));
  again.OuvreFichierVisualiser(Chemin("r.out"), "r.out", "V", "x", false);
  EXPECT_EQ(again.WindowState(), tk::vbNormal);
  EXPECT_NEAR(again.Width(), 10500, kPixel);
  EXPECT_NEAR(again.Height(), 5100, kPixel);
  // The latest close decides: the maximised state replaces the normal one remembered before.
  again.SetWindowState(tk::vbMaximized);
  again.Unload();
  NumeroSortie = n;
  auto& third = static_cast<Sortie&>(FenetresSorties(n));
  third.OuvreFichierVisualiser(Chemin("r.out"), "r.out", "V", "x", false);
  EXPECT_EQ(third.WindowState(), tk::vbMaximized);
}

TEST_F(Layout, AMaximisedWindowInANarrowMainWindowReturnsToNormal) {
  tk::Form frame("Cadre", tk::FormKind::MdiFrame);
  frame.Show();
  // At 8000 the main window is narrower than the 9200 minimum, so a maximised window inside it
  // would be too small.
  frame.Move(0, 0, 8000, 6000);
  Sortie& w = Ouvre(Sorties(Listing()));
  w.Show();
  w.SetWindowState(tk::vbMaximized);
  // Lets pending events run before the state is read.
  QApplication::processEvents();
  EXPECT_EQ(w.WindowState(), tk::vbNormal);
  EXPECT_NEAR(w.Width(), 9200, kPixel);
  w.SortiesEnregistrees = true;
  // The frame is local to this test and is gone before TearDown, so the window inside it is
  // unloaded here first.
  w.Unload();
  frame.Unload();
}

}  // namespace
