/*
 * Checks how AfficheIntituleDis draws a curve's title into a picture box. The fixture gives the
 * box a width of 1, so the width reported by DessineTexteEnrichi can be compared directly with the
 * position where drawing ends. One test covers a title that fits, the other titles that are too
 * wide and lose their blanks and their size.
 */
#include "app/means/windows/curve_title.h"

#include <QDir>
#include <gtest/gtest.h>

#include "app/platform/toolkit/form.h"
#include "app/support/windows/typeset_label.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

class CurveForm : public tk::Form {
 public:
  CurveForm() : Form("FCourbe") {}
  tk::PictureBox Courbe{this, "Courbe"};

 protected:
  void Design() override {
    Move(0, 0, 5000, 3000);
    Courbe.Move(0, 0, 3750, 1900);
    // Keeps the drawing in the box's image, which BluePixels reads.
    Courbe.SetAutoRedraw(true);
    Courbe.SetBackColor(tk::RGB(255, 255, 255));
  }
};

class CurveTitle : public ::testing::Test {
 protected:
  // x runs from 0 to 1 and y from 1.1 at the top down to -0.1, so heights come out negative.
  void SetUp() override { form.Courbe.Scale(0, 1.1, 1, -0.1); }
  void TearDown() override { form.Unload(); }
  float Measure(const std::string& title, float size) {
    // The starting value -1 lets a test tell a width that was not filled in from a real one.
    float width = -1;
    form.Courbe.SetCurrentX(0);
    DessineTexteEnrichi(0, 0, width, size, 6, title, form.Courbe);
    return width;
  }
  // Pixels drawn in the title's dark blue (blended edges count when clearly blue).
  int BluePixels() const {
    const QImage& image = form.Courbe.Image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y);
        // Adds 1 for each pixel that passes. White fails, since blue does not exceed red by 60; a
        // blended edge of (100, 100, 180) counts.
        n += qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 60;
      }
    return n;
  }
  CurveForm form;
};

TEST_F(CurveTitle, AShortTitleIsCentredAtItsSizeInDarkBlue) {
  // Red differs from the title's colour, so the later checks show both that the title has its own
  // blue and that the box's colour is put back.
  form.Courbe.SetForeColor(tk::RGB(255, 0, 0));
  std::string title = "¤d# ~ t#{12#(1.50,0.25}2#)";
  const float w = Measure(title, 8.25f);
  ASSERT_GT(w, 0);
  ASSERT_LT(w, 1.01);
  AfficheIntituleDis(form.Courbe, title);
  EXPECT_EQ(title, "¤d# ~ t#{12#(1.50,0.25}2#)");
  // Drawn from (1 - w)/2, the title ends where its measured width takes it.
  EXPECT_NEAR(form.Courbe.CurrentX(), (1 - w) / 2 + w, 1e-6);
  // The signed height: the scale grows upwards, so the title starts above 1.02.
  EXPECT_LT(form.Courbe.TextHeight("P"), 0);
  // 8.25 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(form.Courbe.FontSize(), 8.25);
  EXPECT_EQ(form.Courbe.ForeColor(), tk::RGB(255, 0, 0));
  EXPECT_GT(BluePixels(), 30);
  // Saves the picture at double size for viewing; a failed save fails the test.
  QDir().mkpath(DossierImages());
  const QImage& image = form.Courbe.Image();
  ASSERT_TRUE(image.scaled(image.size() * 2).save(QString(DossierImages()) + "/curve_title.png"));
}

TEST_F(CurveTitle, AWideTitleShrinksOnceWithoutItsBlanks) {
  std::string title = "L{0.90## ~ 1.50 - K#@'{12,20#(0.15,0.25}2#) et encore un long commentaire";
  // Makes sure the title really is too wide at the normal size, without which the shrinking would
  // not be tested.
  ASSERT_GT(Measure(title, 8.25f), 1.01);
  AfficheIntituleDis(form.Courbe, title);
  // The title is passed as a variable because the call removes the blanks in the caller's own
  // string.
  EXPECT_EQ(title, "L{0.90##~1.50-K#@'{12,20#(0.15,0.25}2#)etencoreunlongcommentaire");
  EXPECT_EQ(form.Courbe.FontSize(), 6);
  EXPECT_GT(BluePixels(), 0);

  // Still too wide at 6 points: drawn anyway, overflowing, and no second shrink.
  std::string longer(200, 'x');
  // The single blank makes its removal visible in the result.
  longer += " y";
  // Estimates 200 letters as 100 pairs, enough to show that they overflow even at size 6.
  ASSERT_GT(Measure("xx", 6) * 100, 1.01);
  AfficheIntituleDis(form.Courbe, longer);
  EXPECT_EQ(longer, std::string(200, 'x') + "y");
  EXPECT_EQ(form.Courbe.FontSize(), 6);
  const float w = Measure(longer, 6);
  EXPECT_GT(w, 1.01);
  form.Courbe.Cls();
  AfficheIntituleDis(form.Courbe, longer);
  // With a width of 1.5, for example, drawing would start at -0.25 and end at 1.25.
  EXPECT_NEAR(form.Courbe.CurrentX(), (1 - w) / 2 + w, 1e-6);  // begins left of the picture
}

}  // namespace
