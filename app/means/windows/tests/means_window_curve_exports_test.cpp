// The exports of the means window's curve pictures, from small fixtures.
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "app/platform/runtime/number_text.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/means/windows/tests/means_window_fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/tests/exported_text.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// R's dnorm(0) = 0.3989422804.
constexpr double kDnorm0 = 0.3989422804014327;

// No test here runs a computation: Loupe writes the enlarged view's tag, range and points straight
// into the window, and the file dialog's answer is queued before the click that opens it. Expected
// lines and sizes therefore depend only on what is filled here.
class MeansCurveExports : public MeansWindowTest {
 protected:
  // The enlarged picture 1: 101 points over [-2, 2], the standard normal
  // density and a constant 0.5.
  static void Loupe(Quilvar& w) {
    // The tag holds the number of the enlarged picture with a leading space, the form the
    // magnifier itself leaves there.
    w.Courbe(0).SetTag(" 1");
    w.AbscisseMinTrace[1] = -2;
    w.AbscisseMaxTrace[1] = 2;
    // Points count from 1, so 102 rows hold 101 points and row 0 is a filler. Column 0 is a filler
    // too, column 1 takes the density and column 2 keeps 0.5.
    w.TableLoupe.assign(102, std::vector<double>(3, 0.5));
    for (size_t i = 1; i <= 101; ++i) {
      // i = 1 gives -2, i = 51 gives 0, i = 52 gives 0.04 and i = 101 gives 2.
      const double x = -2 + 4 * double(i - 1) / 100;
      w.TableLoupe[i][1] = std::exp(-x * x / 2) / std::sqrt(2 * M_PI);
    }
  }
  // The message boxes shown since the last clear.
  static long Messages() {
    // Filtering by kind keeps any other recorded box out of the count.
    return std::count_if(tkt::Shown().begin(), tkt::Shown().end(),
                         [](const tkt::ShownBox& b) { return b.kind == "message"; });
  }
  std::string Chemin(const char* nom) const { return dossier_.filePath(nom).toStdString(); }
  QTemporaryDir dossier_;
};

TEST_F(MeansCurveExports, TextTableOfTheEnlargedView) {
  Quilvar& w = Ouvre();
  Loupe(w);
  const std::string chemin = Chemin("loupe.txt");
  tkt::QueueFileAnswer({false, chemin, 1});
  w.BoutonTexte.Click();
  const std::vector<std::string> lignes = LignesCRLF(LitFichier(chemin));
  // Row 0 is not written, so lignes[k] is point k + 1 and the middle line, 50, is x = 0.
  ASSERT_EQ(lignes.size(), 101u);
  EXPECT_EQ(lignes[0].substr(0, 3), "-2 ");
  EXPECT_EQ(lignes[50], "0 0.398942 0.500000");
  EXPECT_EQ(lignes[51].substr(0, 5), "0.04 ");
  // Skipping "0 " leaves the eight characters 0.398942, about 2.8e-7 from the exact density; 5e-7
  // is half a unit of the sixth decimal.
  EXPECT_NEAR(vb::StrtodC(lignes[50].substr(2, 8).c_str()), kDnorm0, 5e-7);
  for (const std::string& l : lignes) EXPECT_EQ(std::count(l.begin(), l.end(), ' '), 2) << l;
  EXPECT_TRUE(w.BoutonOK(0).Visible());
  EXPECT_EQ(w.BoutonOK(0).Left(), w.BoutonTexte.Left());
  EXPECT_EQ(w.Chrono.Tag(), " 0");
  EXPECT_TRUE(w.Chrono.Enabled());
  // Fired by hand, so the test does not wait for the interval.
  w.Chrono.TimerEvent();
  EXPECT_FALSE(w.BoutonOK(0).Visible());
  EXPECT_FALSE(w.Chrono.Enabled());
}

TEST_F(MeansCurveExports, CancelledOrUnwritableTextTable) {
  Quilvar& w = Ouvre();
  Loupe(w);
  tkt::QueueFileAnswer({true, "", 1});
  w.BoutonTexte.Click();
  EXPECT_FALSE(w.BoutonOK(0).Visible());
  // A target that cannot be replaced (a folder of that name) keeps what it
  // holds, no mark is shown and the failure is told once.
  const std::string chemin = Chemin("ancien.txt");
  QDir(QString::fromStdString(dossier_.path().toStdString())).mkdir("ancien.txt");
  const std::string dedans = chemin + "/ancien";
  { std::ofstream(dedans, std::ios::binary) << "ancien\r\n"; }
  // Empties the record, so that the count below covers this export alone.
  tkt::Clear();
  tkt::QueueFileAnswer({false, chemin, 1});
  w.BoutonTexte.Click();
  EXPECT_EQ(LitFichier(dedans), "ancien\r\n");
  EXPECT_FALSE(w.BoutonOK(0).Visible());
  EXPECT_EQ(Messages(), 1);
}

TEST_F(MeansCurveExports, UnwritablePictureIsTold) {
  Quilvar& w = Ouvre();
  Loupe(w);
  // The folder "absent" is not created, so the file cannot be opened for writing.
  const std::string chemin = Chemin("absent/loupe.bmp");
  tkt::Clear();
  tkt::QueueFileAnswer({false, chemin, 1});
  w.BoutonBitmap.Click();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(chemin)));
  EXPECT_FALSE(w.BoutonOK(0).Visible());
  EXPECT_EQ(Messages(), 1);
}

TEST_F(MeansCurveExports, BitmapAndClipboard) {
  Quilvar& w = Ouvre();
  Loupe(w);
  w.CourbeTempo.Line(0, 0, 500, 500, tk::RGB(255, 0, 0));
  const std::string chemin = Chemin("loupe.bmp");
  tkt::QueueFileAnswer({false, chemin, 1});
  w.BoutonBitmap.Click();
  QImage lue(QString::fromStdString(chemin), "BMP");
  ASSERT_FALSE(lue.isNull());
  EXPECT_EQ(lue.size(), w.CourbeTempo.Image().size());
  EXPECT_TRUE(w.BoutonOK(0).Visible());
  EXPECT_EQ(w.BoutonOK(0).Left(), w.BoutonBitmap.Left());

  w.Courbe(2).Line(0, 0, 500, 500, tk::RGB(0, 0, 255));
  w.BoutonPressePapier(2).Click();
  EXPECT_EQ(tk::Clipboard::GetData().size(), w.Courbe(2).Image().size());
  EXPECT_TRUE(w.BoutonOK(2).Visible());
  EXPECT_EQ(w.BoutonOK(2).Left(), w.BoutonPressePapier(2).Left());
  // The second export has moved the timer's tag from mark 0 to mark 2, which is why mark 0
  // outlives the tick below.
  EXPECT_EQ(w.Chrono.Tag(), " 2");
  // The timer hides only the mark its tag names.
  w.Chrono.TimerEvent();
  EXPECT_FALSE(w.BoutonOK(2).Visible());
  EXPECT_TRUE(w.BoutonOK(0).Visible());
}

}  // namespace
