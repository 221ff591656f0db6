#include "app/express/windows/tests/fixture.h"

#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "app/platform/toolkit/form.h"

namespace tk = tarvo::tk;

namespace {

// Geometry reads back in whole pixels of 15 twips.
constexpr int kPixel = 15;

int Bas(tk::Control& c) { return c.Top() + c.Height(); }

TEST_F(ExpressTest, TheMinimumSize) {
  FExpress& w = Nouvelle();
  w.SetWidth(11000);
  QApplication::processEvents();
  EXPECT_NEAR(w.Width(), 12050, kPixel);
  w.SetHeight(5000);
  QApplication::processEvents();
  EXPECT_NEAR(w.Height(), 7200, kPixel);

  // A resize that comes before the full size (a window manager's first step)
  // finds the window at its least width, which reads back in whole pixels,
  // 12045: it stays maximised.
  w.SetWindowState(tk::vbMaximized);
  w.Resize();
  EXPECT_EQ(w.WindowState(), tk::vbMaximized);
  // The display answers when it will: offscreen at once, a window manager a
  // moment later (or by refusing), a display without one never. Whatever it
  // gives, the window is never narrower than its least width; on a screen
  // narrower than that (the offscreen one is 800 pixels, 12000 twips, wide)
  // the maximised window is too narrow and goes back to normal.
  (void)QTest::qWaitFor([&] { return w.WindowState() != tk::vbMaximized || std::abs(w.Width() - 12050) > kPixel; }, 2000);
  EXPECT_GE(w.Width(), 12050 - kPixel);
  if (w.outer()->screen()->availableGeometry().width() * kPixel < 12050) {
    EXPECT_EQ(w.WindowState(), tk::vbNormal);
    EXPECT_NEAR(w.Width(), 12050, kPixel);
  }

  w.SetWindowState(tk::vbMinimized);
  QApplication::processEvents();
  w.CFenetre.SetWidth(3000);
  w.InitTailleExpress();
  EXPECT_EQ(w.CFenetre.Width(), 3000);
}

TEST_F(ExpressTest, DictionaryGrids) {
  FExpress& w = Nouvelle();
  w.InitTailleExpress();
  const int h = w.GrandCadre(3).Height(), d = w.CadreDefauts.Height();
  EXPECT_FALSE(w.Grille(2).Visible());
  EXPECT_NEAR(Bas(w.Grille(1)), h - d - 100, kPixel);
  EXPECT_NEAR(w.CadreDefauts.Top(), h - d - 50, kPixel);
  EXPECT_NEAR(w.CadreDefauts.Left() + w.CadreDefauts.Width(), w.GrandCadre(3).Width() - 50, kPixel);

  w.TxtObjets(2).SetText("2");
  w.InitTailleExpress();
  EXPECT_TRUE(w.Grille(2).Visible());
  EXPECT_NEAR(w.Grille(1).Height(), h - 3500, kPixel);
  const int fin = w.Grille(1).Height() + w.Grille(2).Top() > h ? 250 : 100;
  EXPECT_NEAR(Bas(w.Grille(2)), h - d - fin, kPixel);
  EXPECT_NEAR(w.EtiGrille(2).Top(), Bas(w.Grille(1)) + 50, kPixel);
}

TEST_F(ExpressTest, ListFramesFollowTheHeightTheirListTook) {
  FExpress& w = Nouvelle();
  w.InitTailleExpress();
  EXPECT_NEAR(w.CadreListeSauvegarde.Height(), w.ListeSauve.Height() + 40, kPixel);
  EXPECT_NEAR(w.CadreListe(0).Height(), w.ListeG.Height() + 40, kPixel);
  EXPECT_NEAR(w.CadreListe(2).Height(), w.ListeO.Height() + 40, kPixel);
  EXPECT_NEAR(w.CadreListe(3).Height(), w.ListeC(1).Height() + 40, kPixel);
}

// The frames stop 50 twips above the page's foot, where their border would
// merge with the window's edge.
TEST_F(ExpressTest, FactorFramesReachTheBottomFromTheSecondPass) {
  FExpress& w = Nouvelle();
  w.CadreGFacteurs.SetTop(100);
  w.Cadre.SetTop(1250);
  w.InitTailleExpress();
  const int h6 = w.GrandCadre(6).Height(), h7 = w.GrandCadre(7).Height();
  EXPECT_NEAR(Bas(w.CadreGFacteurs), h6 - 100 - 50, kPixel);
  EXPECT_NEAR(Bas(w.Cadre), h7 + 25 - 50, kPixel);
  w.InitTailleExpress();
  EXPECT_NEAR(Bas(w.CadreGFacteurs), h6 - 50, kPixel);
  EXPECT_NEAR(Bas(w.Cadre), h7 - 50, kPixel);
  EXPECT_NEAR(Bas(w.CadreNombreObjets), w.GrandCadre(1).Height() - 50, kPixel);
}

TEST_F(ExpressTest, WideningStretchesTheGroupFactorBlock) {
  FExpress& w = Nouvelle();
  w.InitTailleExpress();
  const int bloc = w.CadreObjets(1).Width(), codes = w.TxtCodesG(3).Width(), labels = w.TxtLabelsG(3).Width(),
            liste = w.CadreListe(0).Left();
  w.SetWidth(w.Width() + 1000);
  // A window manager gives the new width a moment later.
  (void)QTest::qWaitFor([&] { return std::abs(w.CadreObjets(1).Width() - (bloc + 1000)) <= kPixel; }, 2000);
  EXPECT_NEAR(w.CadreObjets(1).Width(), bloc + 1000, kPixel);
  EXPECT_NEAR(w.TxtCodesG(3).Width(), codes + 500, kPixel);
  EXPECT_NEAR(w.TxtLabelsG(3).Width(), labels + 500, kPixel);
  EXPECT_NEAR(w.CadreListe(0).Left(), liste + 1000, kPixel);
  EXPECT_NEAR(w.TxtLabelsG(5).Left(), w.TxtCodesG(1).Left() + w.TxtCodesG(1).Width(), kPixel);
}

TEST_F(ExpressTest, OccasionNamesColumnAndFormulaLists) {
  FExpress& w = Nouvelle();
  w.CaseONoms.SetValue(tk::vbChecked);
  w.InitTailleExpress();
  for (int i = 1; i <= 8; ++i)
    EXPECT_NEAR(w.TxtOStructure(i).Left() + w.TxtOStructure(i).Width(), w.TxtNomsOccasions(i).Left(), kPixel) << i;
  w.CaseONoms.SetValue(tk::vbGrayed);
  w.InitTailleExpress();
  EXPECT_NEAR(w.TxtOStructure(2).Left() + w.TxtOStructure(2).Width(), w.EtiOF(2).Width(), kPixel);

  w.CadreListe(4).SetVisible(true);
  w.CadreListe(3).SetVisible(false);
  w.InitTailleExpress();
  EXPECT_FALSE(w.CadreListe(4).Visible());
  EXPECT_TRUE(w.CadreListe(3).Visible());
  EXPECT_NEAR(w.TxtFormules.Width(), w.CadreListe(3).Left(), kPixel);
  EXPECT_NEAR(w.CadreListe(3).Left() + w.CadreListe(3).Width(), w.CadreSorties.Left(), kPixel);
}

TEST_F(ExpressTest, AnEditedBoxGrowsForALongText) {
  FExpress& w = Nouvelle();
  w.ChangeGrandCadre(6);
  tk::TextBox& box = w.TxtLabelsG(2);
  const int hauteur = box.Height();
  box.SetText(std::string("un    deux,,trois  ") + std::string(200, 'x') + "  , ");
  box.SetSelStart(8);  // after "un    de"
  w.AgranditZoneTexte(box);
  EXPECT_EQ(box.Height(), 1500);
  EXPECT_EQ(box.BackColor(), 0xE8FFFD);
  EXPECT_EQ(box.Text(), "un deux,trois " + std::string(200, 'x'));
  EXPECT_EQ(box.Tag(), "5");
  EXPECT_EQ(box.SelStart(), 5);  // still after "de"

  tk::TextBox& court = w.TxtLabelsG(3);
  court.SetText("a  b,, ");
  const tk::Colour fond = court.BackColor();
  w.AgranditZoneTexte(court);
  EXPECT_EQ(court.Height(), hauteur);
  EXPECT_EQ(court.BackColor(), fond);
  EXPECT_EQ(court.Text(), "a  b,, ");
  EXPECT_EQ(court.SelStart(), 4);
  EXPECT_EQ(court.Tag(), "4");

  tk::TextBox& codes = w.TexteGrilleCodes(1);
  const tk::Colour propre = codes.BackColor();
  codes.SetText(std::string(300, 'c'));
  w.AgranditZoneTexte(codes);
  EXPECT_EQ(codes.Height(), 1500);
  EXPECT_EQ(codes.BackColor(), propre);
}

}  // namespace
