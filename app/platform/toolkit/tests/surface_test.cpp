#include <QApplication>
#include <algorithm>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/printer.h"
#include "app/platform/toolkit/surface.h"

namespace tarvo::tk {
namespace {

bool IsDrawn(const QImage& img, int x, int y, Colour c) { return FromQColor(img.pixelColor(x, y)) == c; }

class PlotForm : public Form {
 public:
  PlotForm() : Form("FPlot") {}
  PictureBox Graphique{this, "Graphique"};

 protected:
  void Design() override {
    Graphique.Move(0, 0, 3000, 2000);
    Graphique.SetBorderStyle(0);
    Graphique.SetAutoRedraw(true);
    Graphique.SetBackColor(RGB(255, 255, 255));
  }
};

TEST(Surface, UserScaleWithYUpwardsMapsCornersToCornerPixels) {
  PlotForm f;
  PictureBox& g = f.Graphique;
  g.Scale(0, 1, 10, 0);
  EXPECT_DOUBLE_EQ(g.ScaleHeight(), -1);
  g.Line(0, 0, 10, 1, RGB(255, 0, 0));
  const QImage& img = g.Image();
  ASSERT_EQ(img.size(), QSize(200, 133));
  EXPECT_TRUE(IsDrawn(img, 0, 132, RGB(255, 0, 0)));   // (0, 0): bottom-left
  EXPECT_TRUE(IsDrawn(img, 199, 0, RGB(255, 0, 0)));   // (10, 1): top-right
  int inMiddle = 0;
  for (int y = 64; y <= 67; ++y) inMiddle += IsDrawn(img, 100, y, RGB(255, 0, 0));
  EXPECT_EQ(inMiddle, 1);  // the middle, once
  EXPECT_TRUE(IsDrawn(img, 0, 0, RGB(255, 255, 255)));
  EXPECT_DOUBLE_EQ(g.CurrentX(), 10);
  EXPECT_DOUBLE_EQ(g.CurrentY(), 1);
  f.Unload();
}

TEST(Surface, ScaleModesGiveTheSizeInTheirUnits) {
  PlotForm f;
  PictureBox& g = f.Graphique;
  EXPECT_DOUBLE_EQ(g.ScaleWidth(), 3000);  // twips
  g.SetScaleMode(vbPixels);
  EXPECT_DOUBLE_EQ(g.ScaleWidth(), 200);
  g.SetScaleMode(vbCentimeters);
  EXPECT_NEAR(g.ScaleWidth(), 200 / 96.0 * 2.54, 1e-12);
  EXPECT_DOUBLE_EQ(g.ScaleLeft(), 0);
  EXPECT_NEAR(g.ScaleX(1, vbCentimeters, vbPixels), 96 / 2.54, 1e-9);
  // Setting one side of the scale turns it into a user scale from the current one.
  g.SetScaleHeight(-5);
  EXPECT_EQ(g.ScaleMode(), vbUser);
  EXPECT_NEAR(g.ScaleWidth(), 200 / 96.0 * 2.54, 1e-12);
  EXPECT_THROW(g.Scale(1, 0, 1, 1), vb::RuntimeError);
  f.Unload();
}

TEST(Surface, PrintMovesTheCurrentPosition) {
  PlotForm f;
  PictureBox& g = f.Graphique;
  g.Scale(0, 1, 10, 0);
  g.SetCurrentX(2);
  g.SetCurrentY(0.9);
  double h = g.TextHeight("Xy");
  EXPECT_LT(h, 0);  // y grows upwards: a line of text goes down
  g.Print("Xy");
  EXPECT_DOUBLE_EQ(g.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(g.CurrentY(), 0.9 + h);
  double w = g.TextWidth("ab");
  g.Print("ab", false);
  EXPECT_DOUBLE_EQ(g.CurrentX(), w);
  EXPECT_DOUBLE_EQ(g.TextHeight("a\r\nb"), 2 * h);
  f.Unload();
}

TEST(Surface, SymbolTextIsDrawnAsGreekLetters) {
  Bitmap symbol(120, 40), greek(120, 40), latin(120, 40);
  for (Bitmap* b : {&symbol, &greek, &latin}) {
    b->SetFontSize(14);
    b->Cls();
  }
  symbol.SetFontName("Symbol");
  symbol.Print("abg");
  greek.SetFontName("MS Sans Serif");
  greek.Print("\u03b1\u03b2\u03b3");
  latin.Print("abg");
  EXPECT_EQ(symbol.Image(), greek.Image());
  EXPECT_NE(symbol.Image(), latin.Image());
  EXPECT_EQ(symbol.TextWidth("abg"), greek.TextWidth("\u03b1\u03b2\u03b3"));
}

TEST(Surface, TextIsLaidOutOneGlyphPerCharacter) {
  // DejaVu Sans, which the set-up installs, has an "fi" ligature: the word must
  // look the same as its letters drawn one after the other.
  Bitmap word(200, 40), letters(200, 40);
  for (Bitmap* b : {&word, &letters}) {
    b->SetScaleMode(vbPixels);
    b->SetFontName("DejaVu Sans");
    b->SetFontSize(24);
    b->Cls();
  }
  word.Print("fi");
  letters.Print("f", false);
  letters.Print("i");
  EXPECT_EQ(word.Image(), letters.Image());
  EXPECT_DOUBLE_EQ(word.TextWidth("fi"), word.TextWidth("f") + word.TextWidth("i"));
}

TEST(Surface, BoxesFillAndAFilledBoxOfNoWidthShowsAStrip) {
  Bitmap b(50, 50);
  b.SetScaleMode(vbPixels);
  b.SetDrawStyle(5);
  b.Line(10, 5, 10, 40, RGB(0, 128, 0), LineKind::FilledBox);
  EXPECT_TRUE(IsDrawn(b.Image(), 10, 20, RGB(0, 128, 0)));
  EXPECT_TRUE(IsDrawn(b.Image(), 11, 20, RGB(255, 255, 255)));
  b.SetDrawStyle(0);
  b.SetFillStyle(0);
  b.SetFillColor(RGB(0, 0, 255));
  b.Line(20, 20, 30, 30, RGB(255, 0, 0), LineKind::Box);
  EXPECT_TRUE(IsDrawn(b.Image(), 20, 25, RGB(255, 0, 0)));  // outline
  EXPECT_TRUE(IsDrawn(b.Image(), 30, 25, RGB(255, 0, 0)));
  EXPECT_TRUE(IsDrawn(b.Image(), 25, 25, RGB(0, 0, 255)));  // inside
  EXPECT_EQ(b.Point(25, 25), RGB(0, 0, 255));
  b.Cls();
  EXPECT_EQ(b.Point(25, 25), RGB(255, 255, 255));
  EXPECT_EQ(b.CurrentX(), 0);
}

TEST(Surface, ClsWithoutAutoRedrawClearsOnlyTheLayer) {
  PlotForm f;
  PictureBox& g = f.Graphique;
  g.SetScaleMode(vbPixels);
  g.PSet(5, 5, RGB(255, 0, 0));  // persistent
  g.SetAutoRedraw(false);
  g.PSet(6, 6, RGB(0, 0, 255));  // on the layer
  EXPECT_TRUE(IsDrawn(g.Image(), 5, 5, RGB(255, 0, 0)));
  EXPECT_FALSE(IsDrawn(g.Image(), 6, 6, RGB(0, 0, 255)));
  f.Unload();
}

// Labels are drawn hidden, widened first and fitted to their text after.
TEST(Surface, ABoxWidenedWhileHiddenDrawsOverItsNewWidth) {
  PlotForm f;
  f.Show();
  PictureBox& g = f.Graphique;
  g.SetScaleMode(vbPixels);
  g.SetVisible(false);
  g.Cls();
  g.SetWidth(6000);
  g.PSet(390, 5, RGB(255, 0, 0));
  EXPECT_EQ(g.Image().width(), 400);
  EXPECT_TRUE(IsDrawn(g.Image(), 390, 5, RGB(255, 0, 0)));
  f.Unload();
}

TEST(Surface, MouseEventsComeInTheUserScale) {
  PlotForm f;
  PictureBox& g = f.Graphique;
  g.Scale(0, 1, 10, 0);
  double x = -1, y = -1;
  int button = 0;
  g.MouseDown = [&](int b, int, double px, double py) {
    button = b;
    x = px;
    y = py;
  };
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 133 / 2.0), QPointF(), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(g.widget(), &press);
  EXPECT_EQ(button, 1);
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 0.5);
  f.Unload();
}

TEST(Surface, MouseMovesWithoutAButtonReachTheControl) {
  PlotForm f;
  PictureBox& g = f.Graphique;
  g.Scale(0, 1, 10, 0);
  double x = -1;
  int button = -1;
  g.MouseMove = [&](int b, int, double px, double) {
    button = b;
    x = px;
  };
  QMouseEvent move(QEvent::MouseMove, QPointF(50, 10), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(g.widget(), &move);
  EXPECT_EQ(button, 0);
  EXPECT_DOUBLE_EQ(x, 2.5);
  f.Unload();
}

TEST(Surface, TheImageIsSavedAsABitmapAndCopied) {
  Bitmap b(40, 30);
  b.SetScaleMode(vbPixels);
  b.Line(0, 0, 39, 29, RGB(255, 0, 0));
  QTemporaryDir dir;
  std::string path = (dir.path() + "/courbe.bmp").toStdString();
  SavePicture(b.Image(), path);
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(2) == "BM");
  QImage back = LoadPicture(path);
  EXPECT_EQ(back.size(), QSize(40, 30));
  EXPECT_EQ(FromQColor(back.pixelColor(20, 15)), FromQColor(b.Image().pixelColor(20, 15)));
  EXPECT_THROW(SavePicture(b.Image(), "/nonexistent/folder/x.bmp"), vb::RuntimeError);
  EXPECT_THROW(LoadPicture((dir.path() + "/none.bmp").toStdString()), vb::RuntimeError);

  Clipboard::SetData(b.Image());
  EXPECT_EQ(Clipboard::GetData().size(), QSize(40, 30));
}

TEST(Printer, TheSameDrawingOnPaperGivesAOnePagePdfWithItsText) {
  QTemporaryDir dir;
  std::string pdf = (dir.path() + "/plot.pdf").toStdString();
  PrinterSurface& p = Printer();
  p.SetOutputFile(pdf);
  p.SetScaleMode(vbCentimeters);
  EXPECT_NEAR(p.ScaleWidth(), p.pixelSize().width() / 600.0 * 2.54, 1e-9);
  p.Scale(0, 1, 10, 0);
  p.Line(0, 0, 10, 1);
  p.SetCurrentX(1);
  p.SetCurrentY(0.8);
  // A face the set-up installs, one that has an "fi" ligature.
  p.SetFontName("DejaVu Sans");
  p.Print("Distribution finale");
  p.SetFontName("Symbol");
  p.Print("abg");
  p.EndDoc();
  p.SetOutputFile("");
  p.SetFontName("Arial");

  QProcess info;
  info.start("pdfinfo", {QString::fromStdString(pdf)});
  ASSERT_TRUE(info.waitForFinished(20000));
  EXPECT_TRUE(QString(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\b")));
  QProcess text;
  text.start("pdftotext", {QString::fromStdString(pdf), "-"});
  ASSERT_TRUE(text.waitForFinished(20000));
  QString words = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(words.contains("Distribution finale")) << words.toStdString();
  EXPECT_TRUE(words.contains("\u03b1\u03b2\u03b3")) << words.toStdString();
}

TEST(Printer, FontsListTheMappedFacesFirstAndReadBackAsResolved) {
  PrinterSurface& p = Printer();
  std::vector<std::string> fonts;
  for (int i = 0; i < p.FontCount(); ++i) fonts.push_back(p.Fonts(i));
  const auto place = [&](const char* face) { return std::find(fonts.begin(), fonts.end(), face) - fonts.begin(); };
  for (const char* face : {"MS Sans Serif", "Tahoma", "Courier New", "Courier", "Symbol", "Times New Roman"})
    EXPECT_LT(place(face), 6) << face;
  EXPECT_LT(place("Courier New"), place("Courier"));
  EXPECT_THROW(p.Fonts(p.FontCount()), vb::RuntimeError);
  // A face the printer has reads back as set; another as the face it prints with.
  p.SetFontName("Courier New");
  EXPECT_EQ(p.ResolvedFontName(), "Courier New");
  p.SetFontName("No Such Face At All");
  EXPECT_NE(p.ResolvedFontName(), "No Such Face At All");
  p.SetFontName("Times New Roman");
  for (int size : {6, 13, 40}) {
    p.SetFontSize(size);
    EXPECT_EQ(p.ResolvedFontSize(), size);
  }
  p.SetFontName("Arial");
  p.SetFontSize(10);
}

// The Qt printer comes from its library at the first printer surface made:
// without the library, making it is refused naming the file, and it is made
// once the library can be had. In a process of its own, whose printer is not
// made yet.
TEST(Printer, WithoutItsLibraryThePrinterIsRefusedNamingItThenMadeOnceItIsThere) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        QTemporaryDir empty;
        tarvo::SetLibraryFolder(empty.path().toStdString());
        try {
          Printer();
          std::_Exit(1);
        } catch (const tarvo::LibraryError& e) {
          std::fprintf(stderr, "%s\n", e.what());
        }
        tarvo::SetLibraryFolder(TARVO_BIN_DIR);
        std::_Exit(Printer().Width() > 0 ? 3 : 2);
      },
      ::testing::ExitedWithCode(3), "libtarvo_printing\\.so");
}

TEST(Printer, NewPageStartsASecondPage) {
  QTemporaryDir dir;
  std::string pdf = (dir.path() + "/pages.pdf").toStdString();
  PrinterSurface& p = Printer();
  p.SetOutputFile(pdf);
  p.SetScaleMode(vbMillimeters);
  p.Print("page un");
  EXPECT_EQ(p.Page(), 1);
  p.NewPage();
  EXPECT_EQ(p.Page(), 2);
  EXPECT_DOUBLE_EQ(p.CurrentY(), 0);
  p.Print("page deux");
  p.EndDoc();
  p.SetOutputFile("");
  QProcess info;
  info.start("pdfinfo", {QString::fromStdString(pdf)});
  ASSERT_TRUE(info.waitForFinished(20000));
  EXPECT_TRUE(QString(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2\\b")));
}

}  // namespace
}  // namespace tarvo::tk
