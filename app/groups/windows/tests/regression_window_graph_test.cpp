// The regression window's graphs, read-out and exports, driven from a means
// window and its group window. REG example: 4 groups of 8 at abscissae 1 to
// 4, means 2.75, 3.5, 6.25, 9; fitted by weighted least squares on the means
// (worked by hand): linear 2.15z, proportional 2.15z (64.5 / 30).
#include <algorithm>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/groups/regression_graph.h"
#include "app/groups/windows/group_window.h"
#include "app/groups/windows/regression_window.h"
#include "app/groups/windows/tests/group_window_fixture.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/dialogs.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

class RegressionGraphWindow : public GroupWindowFixture<Quilvar> {
 protected:
  void InstalleMoyennes() override { FenetresMoyennes.Fabrique = [] { return std::make_unique<Quilvar>(); }; }

  // The regression window of a new means window's group window, on the REG
  // example or other means, computed with the model x; `act` runs while it is shown.
  void Regresse(int x, const std::function<void(Reg&)>& act,
                std::vector<std::string> moyennes = {"2.75", "3.5", "6.25", "9"}) {
    Quilvar& w = Ouvre();
    bool vu = false;
    QTimer::singleShot(0, [&] {
      kgroupes& g = Groupes(w);
      g.NombredeGroupes(4).SetValue(true);
      for (int i = 1; i <= 4; ++i) {
        g.fg(i).SetText("8");
        g.yg(i).SetText(moyennes[i - 1]);
        g.sg(i).SetText("1");
      }
      QTimer::singleShot(0, [&] {
        Reg& r = FenetreRegression();
        vu = r.Visible();
        // The one window of the run remembers an earlier test's abscissae.
        r.DefautAbscisses(0).Click();
        r.Decimales.SetText("2");
        r.OptionDeg(x).SetValue(true);
        r.BoutonCalcule.Click();
        act(r);
        if (r.Loaded() && r.Visible()) r.BoutonAbandon.Click();
      });
      g.BoutonRegression.Click();
      if (g.Loaded() && g.Visible()) g.BoutonAbandon.Click();
    });
    w.Entree_Click(2);
    EXPECT_TRUE(vu) << "the regression window was not shown";
  }

  // Pixels drawn on the white picture.
  static int PointsDessines(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) != QColor(Qt::white);
    return n;
  }

  static std::string Lit(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  std::string Chemin(const char* nom) const { return QDir(dossier_.path()).filePath(nom).toStdString(); }

  QTemporaryDir dossier_;
};

TEST_F(RegressionGraphWindow, SmallGraphMagnifierAndReadOut) {
  Francais();
  Regresse(1, [](Reg& r) {
    EXPECT_TRUE(r.ImageCadreGraphe(1).Visible());
    EXPECT_TRUE(r.BoutonLoupe.Visible());
    EXPECT_GT(PointsDessines(r.Graphe(1).Image()), 0);
    const CourbeRegression petit = PetitGrapheRegression(r.Ajustement);
    ASSERT_EQ(petit.ordonnees.size(), 101u);
    EXPECT_NEAR(petit.ordonnees[50], 2.15 * 2.5, 1e-12);
    // No large graph yet: nothing to read, nothing to export.
    EXPECT_TRUE(r.OrdonneesGraphe.empty());
    r.Graphe_MouseMove(1, 2);
    EXPECT_EQ(r.Graphe(1).ToolTipText(), "");
    EXPECT_FALSE(r.BoutonTexte.Visible());

    // A click on the small graph opens the large one, the magnifier too (below).
    r.Graphe(1).Click();
    EXPECT_TRUE(r.ImageCadreGraphe(2).Visible());
    EXPECT_FALSE(r.ImageCadreGraphe(0).Visible());
    EXPECT_TRUE(r.ImageCadreGraphe(1).Visible());
    ASSERT_EQ(r.OrdonneesGraphe.size(), 421u);
    EXPECT_GT(PointsDessines(r.Graphe(2).Image()), 0);
    for (tk::PictureBox* b : {&r.BoutonPressePapier, &r.BoutonBitmap, &r.BoutonTexte}) EXPECT_TRUE(b->Visible());
    // Left of the first point and right of the last.
    r.Graphe_MouseMove(2, -3);
    EXPECT_EQ(r.Message.Caption(), "1.000->2.150");
    EXPECT_TRUE(r.Message.Visible());
    EXPECT_EQ(r.Graphe(2).ToolTipText(), "1.000->2.150");
    r.Graphe_MouseMove(1, 40);
    EXPECT_EQ(r.Graphe(1).ToolTipText(), "4.000->8.600");
    EXPECT_EQ(r.Message.Caption(), "1.000->2.150") << "only the large graph writes the label";
    r.Graphe_MouseMove(2, 2.5);
    EXPECT_EQ(r.Message.Caption(), "2.507->5.390");
    QDir().mkpath(DossierImages());
    r.client()->grab().toImage().save(QString(DossierImages()) + "/Reg_grand_graphe.png");

    // A click on the large graph brings the rows back.
    r.Graphe(2).Click();
    EXPECT_TRUE(r.ImageCadreGraphe(0).Visible());
    EXPECT_FALSE(r.ImageCadreGraphe(2).Visible());
    // Equal abscissae with the large graph shown: the rows come back once.
    r.BoutonLoupe.Click();
    ASSERT_TRUE(r.ImageCadreGraphe(2).Visible());
    r.zg(2).SetText("1");
    tk::testing::Clear();
    r.BoutonCalcule.Click();
    EXPECT_EQ(tk::testing::Shown().size(), 1u);
    EXPECT_TRUE(r.ImageCadreGraphe(0).Visible());
    EXPECT_FALSE(r.ImageCadreGraphe(2).Visible());
    // Once enlarged, the graph stays visible in its hidden panel: the rows
    // must not be lost to a second message.
    tk::testing::Clear();
    r.BoutonCalcule.Click();
    EXPECT_EQ(tk::testing::Shown().size(), 1u);
    EXPECT_TRUE(r.ImageCadreGraphe(0).Visible());
  });
}

TEST_F(RegressionGraphWindow, InterceptModelDrawsNothing) {
  Regresse(1, [](Reg& r) {
    r.BoutonLoupe.Click();
    ASSERT_TRUE(r.BoutonTexte.Visible());
    r.OptionDeg(8).SetValue(true);
    r.BoutonCalcule.Click();
    EXPECT_FALSE(r.ImageCadreGraphe(1).Visible());
    EXPECT_FALSE(r.BoutonLoupe.Visible());
    for (tk::PictureBox* b : {&r.BoutonPressePapier, &r.BoutonBitmap, &r.BoutonTexte}) EXPECT_FALSE(b->Visible());
    EXPECT_EQ(PointsDessines(r.Graphe(1).Image()), 0);
    EXPECT_EQ(PointsDessines(r.Graphe(2).Image()), 0);
  });
}

// All means 0: the ordinate bounds stay 0 and 0, the plotter draws no curve,
// and the large graph offers no export.
TEST_F(RegressionGraphWindow, FlatZeroCurveOffersNoExport) {
  Regresse(
      1,
      [](Reg& r) {
        r.BoutonLoupe.Click();
        ASSERT_TRUE(r.ImageCadreGraphe(2).Visible());
        ASSERT_EQ(r.OrdonneesGraphe.size(), 421u);
        for (tk::PictureBox* b : {&r.BoutonPressePapier, &r.BoutonBitmap, &r.BoutonTexte}) EXPECT_FALSE(b->Visible());
        EXPECT_EQ(PointsDessines(r.Graphe(2).Image()), 0);
      },
      {"0", "0", "0", "0"});
}

TEST_F(RegressionGraphWindow, TextTableAndItsTick) {
  const std::string table = Chemin("courbe.txt"), annule = Chemin("annule.txt");
  Regresse(9, [&](Reg& r) {
    r.BoutonLoupe.Click();
    tk::testing::QueueFileAnswer({true, annule, 1});
    r.BoutonTexte.Click();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(annule)));
    EXPECT_FALSE(r.BoutonOK.Visible());

    tk::testing::QueueFileAnswer({false, table, 1});
    r.BoutonTexte.Click();
    const std::string t = Lit(table);
    std::vector<std::string> lignes;
    for (size_t debut = 0, fin; (fin = t.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
      lignes.push_back(t.substr(debut, fin - debut));
    // The proportional model's table runs from 0 to the largest abscissa.
    ASSERT_EQ(lignes.size(), 421u);
    EXPECT_EQ(lignes[0], "0 0");
    EXPECT_EQ(lignes[105], "1.000 2.150000");
    EXPECT_EQ(lignes[420], "4.000 8.600000");
    EXPECT_EQ(t.size(), t.rfind("\r\n") + 2);

    EXPECT_TRUE(r.BoutonOK.Visible());
    EXPECT_EQ(r.BoutonOK.Top(), r.BoutonTexte.Top());
    EXPECT_TRUE(r.Chrono.Enabled());
    EXPECT_EQ(r.Chrono.Interval(), 2000);
    r.Chrono.TimerEvent();
    EXPECT_FALSE(r.BoutonOK.Visible());
    EXPECT_FALSE(r.Chrono.Enabled());
  });
}

TEST_F(RegressionGraphWindow, BitmapAndClipboard) {
  const std::string bitmap = Chemin("courbe.bmp"), annule = Chemin("annule.bmp");
  Regresse(1, [&](Reg& r) {
    r.BoutonLoupe.Click();
    tk::testing::QueueFileAnswer({true, annule, 1});
    r.BoutonBitmap.Click();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(annule)));
    EXPECT_FALSE(r.BoutonOK.Visible());
    // A file that cannot be written is told, once each, and gets no mark.
    tk::testing::Clear();
    tk::testing::QueueFileAnswer({false, Chemin("absent/courbe.bmp"), 1});
    r.BoutonBitmap.Click();
    tk::testing::QueueFileAnswer({false, Chemin("absent/courbe.txt"), 1});
    r.BoutonTexte.Click();
    EXPECT_FALSE(r.BoutonOK.Visible());
    EXPECT_EQ(std::count_if(tk::testing::Shown().begin(), tk::testing::Shown().end(),
                            [](const tk::testing::ShownBox& b) { return b.kind == "message"; }),
              2);

    tk::testing::QueueFileAnswer({false, bitmap, 1});
    r.BoutonBitmap.Click();
    const QImage lue(QString::fromStdString(bitmap));
    ASSERT_FALSE(lue.isNull());
    EXPECT_EQ(lue.convertToFormat(QImage::Format_RGB32), r.Graphe(2).Image().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(r.BoutonOK.Top(), r.BoutonBitmap.Top());
    r.Chrono.TimerEvent();

    tk::Clipboard::Clear();
    r.BoutonPressePapier.Click();
    EXPECT_EQ(tk::Clipboard::GetData().convertToFormat(QImage::Format_RGB32),
              r.Graphe(2).Image().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(r.BoutonOK.Visible());
    EXPECT_EQ(r.BoutonOK.Top(), r.BoutonPressePapier.Top());
  });
}

}  // namespace
