// The means window's curve pictures under the mouse and the magnifier: the
// read-out from small tables filled here, the magnifier on computed windows.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <string>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/means/windows/tests/means_window_fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/platform/toolkit/dialogs.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

class MeansCurveEvents : public MeansWindowTest {
 protected:
  Quilvar& Calcule() {
    Quilvar& w = Complet();
    w.BoutonCalcule.Click();
    return w;
  }
  // 101 points over [0, 2.5] for pictures 1 and 4, the ordinate 0.321 at 1.25.
  static void Table(Quilvar& w) {
    w.TableCourbes.assign(6, std::vector<double>(102, 0.1));
    w.TableCourbes[1][51] = 0.321;
    w.TableCourbes[1][52] = -1;
    for (int p : {1, 4}) {
      w.AbscisseMinTrace[p] = 0;
      w.AbscisseMaxTrace[p] = 2.5;
    }
    w.Message(1).SetTag("p(x)");
  }
  static std::string Lit(Quilvar& w, int picture, double X) {
    w.Courbe(picture).MouseMove(0, 0, X, 0.5);
    return w.Message(picture == 4 ? 1 : picture == 5 ? 3 : picture).Caption();
  }
};

TEST_F(MeansCurveEvents, ReadOutOfTheNearestPoint) {
  Quilvar& w = Ouvre();
  Table(w);
  struct Cas {
    double X;
    const char* attendu;
  };
  // u = X·100 + 1; 0.125 lies exactly halfway between points 13 and 14.
  const Cas cas[] = {{0.004, "x=0  p(x)=0.100"},   {0.006, "x=0.025  p(x)=0.100"}, {0.125, "x=0.3  p(x)=0.100"},
                     {-0.3, "x=0  p(x)=0.100"},    {1.7, "x=2.5  p(x)=0.100"},     {0.5, "x=1.25  p(x)=0.321"},
                     {0.51, "x=1.275  p(x)="}};
  for (const Cas& c : cas) EXPECT_EQ(Lit(w, 1, c.X), c.attendu) << c.X;
  EXPECT_EQ(Lit(w, 1, 0.5), "x=1.25  p(x)=0.321");
  EXPECT_EQ(w.Courbe(1).ToolTipText(), "x=1.25  p(x)=0.321");
  EXPECT_TRUE(w.Message(1).Visible());
  EXPECT_FALSE(w.Message(2).Visible());
  EXPECT_EQ(w.Courbe(1).Height(), w.CadreCourbe(1).Height() - w.Message(1).Height());
  // Picture 4 reads into frame 1's message.
  w.Message(1).SetCaption("");
  w.TableCourbes[4][51] = 0.5;
  EXPECT_EQ(Lit(w, 4, 0.5), "x=1.25  p(x)=0.500");
  // The legends show their frame's message.
  w.Dis(2).MouseMove(0, 0, 0, 0);
  EXPECT_TRUE(w.Message(2).Visible());
  EXPECT_FALSE(w.Message(1).Visible());
}

TEST_F(MeansCurveEvents, ReadOutOfTheEnlargedPictureAndMissingTables) {
  Quilvar& w = Ouvre();
  Table(w);
  w.Message(1).SetTag("Pr(X<x)");
  w.TableLoupe.assign(102, std::vector<double>{0, 0.2, 0.3});
  w.TableLoupe[51] = {0, 0.712, 0.69};
  w.Courbe(0).SetTag(" 1");
  EXPECT_EQ(Lit(w, 0, 0.5), "x=1.25  Pr(X<x)=0.712 | 0.690");
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(w.Message(k).Visible()) << k;
  // Without a table the steps that need it are skipped, quietly.
  w.TableCourbes.clear();
  EXPECT_NO_THROW(Lit(w, 1, 0.5));
  // An empty table, with the pointer at the right edge.
  w.TableCourbes.assign(6, std::vector<double>{});
  EXPECT_NO_THROW(Lit(w, 1, 1));
  EXPECT_EQ(w.Message(1).Caption().rfind("x=", 0), 0u);
  EXPECT_TRUE(tkt::Shown().empty());
}

TEST_F(MeansCurveEvents, PressedButtonForTheStatements) {
  Quilvar& w = Ouvre();
  w.Courbe(2).MouseDown(2, 0, 0.5, 0.5);
  EXPECT_EQ(w.AutoCalculeEnonce, -1);
  w.Courbe(2).MouseDown(1, 0, 0.5, 0.5);
  EXPECT_EQ(w.AutoCalculeEnonce, 0);
}

TEST_F(MeansCurveEvents, MagnifierOpensSwitchesAndCloses) {
  Quilvar& w = Calcule();
  w.BoutonLoupe(1).Click();
  EXPECT_TRUE(w.CadreCourbe(0).Visible());
  EXPECT_EQ(w.Courbe(0).Tag(), " 1");
  EXPECT_FALSE(w.CadreEcran.Enabled());
  EXPECT_FALSE(w.CadreBoutons.Enabled());
  // The pointer over the enlarged picture leaves it its whole height.
  const int hauteur = w.Courbe(0).Height();
  w.Courbe(0).MouseMove(0, 0, 0.5, 0.5);
  EXPECT_EQ(w.Courbe(0).Height(), hauteur);
  EXPECT_GT(hauteur, w.CadreCourbe(1).Height());
  // Another frame's magnifier redraws the view for its picture.
  w.BoutonLoupe(2).Click();
  EXPECT_TRUE(w.CadreCourbe(0).Visible());
  EXPECT_EQ(w.Courbe(0).Tag(), " 2");
  // The same one again closes it.
  w.BoutonLoupe(2).Click();
  EXPECT_FALSE(w.CadreCourbe(0).Visible());
  EXPECT_EQ(w.Courbe(0).Tag(), "");
  EXPECT_TRUE(w.CadreEcran.Enabled());
  EXPECT_TRUE(w.CadreBoutons.Enabled());
  // The deviation picture is the one on view in frame 1.
  w.OptionDelta(2).SetValue(true);
  w.BoutonLoupe(1).Click();
  EXPECT_EQ(w.Courbe(0).Tag(), " 4");
  w.BoutonLoupe(0).Click();
  EXPECT_FALSE(w.CadreCourbe(0).Visible());
  EXPECT_EQ(w.Courbe(0).Tag(), "");
}

TEST_F(MeansCurveEvents, MagnifierOfAnUndrawnCurveLeavesTheViewClosed) {
  Quilvar& w = Ouvre();
  w.Entree(11).Click();
  w.TexteEffectif.SetText("10");
  w.TexteCorrel.SetText("0.5");
  w.BoutonCalcule.Click();
  ASSERT_TRUE(w.CadreCourbe(3).Visible());
  w.BoutonLoupe(1).Click();
  EXPECT_FALSE(w.CadreCourbe(0).Visible());
  EXPECT_EQ(w.Courbe(0).Tag(), "");
  EXPECT_TRUE(w.CadreEcran.Enabled());
  EXPECT_TRUE(w.CadreBoutons.Enabled());
}

}  // namespace
