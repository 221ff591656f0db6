#include "app/support/windows/typeset_label.h"

#include <QDir>
#include <gtest/gtest.h>

#include "app/platform/toolkit/form.h"
#include "app/support/windows/window_helpers.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

class LabelForm : public tk::Form {
 public:
  LabelForm() : Form("FLibelle") {}
  tk::PictureBox Image{this, "Image"};

 protected:
  void Design() override {
    Move(0, 0, 9000, 3000);
    Image.Move(0, 0, 6000, 900);
    Image.SetAutoRedraw(true);
    Image.SetBackColor(tk::RGB(255, 255, 255));
  }
};

class TypesetLabel : public ::testing::Test {
 protected:
  void TearDown() override { form.Unload(); }
  // The width of a label, measured as the windows measure it.
  float Measure(const std::string& label) {
    float width = -1;
    form.Image.SetCurrentX(0);
    DessineTexteEnrichi(0, 0, width, 8.25f, 6, label, form.Image);
    return width;
  }
  static int DarkPixels(const QImage& image, int fromX = 0) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = fromX; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
    return n;
  }
  LabelForm form;
};

TEST_F(TypesetLabel, MeasuringDrawsNothingAndGivesTheRightEnd) {
  const float w = Measure("¤s}2#");
  EXPECT_GT(w, 0);
  EXPECT_EQ(DarkPixels(form.Image.Image()), 0);
  EXPECT_EQ(form.Image.Tag(), "¤s}2#");
  // A script character is narrower than the same one at the normal size.
  EXPECT_LT(Measure("x}2"), Measure("x2"));
  // Marks take no room.
  EXPECT_FLOAT_EQ(Measure("#a\\b#"), Measure("ab"));
  float zero = 0;
  DessineTexteEnrichi(0, 0, zero, 8.25f, 6, "abc", form.Image);
  EXPECT_EQ(zero, 0);
}

TEST_F(TypesetLabel, ASubscriptAfterAnAtSuperscriptStacksUnderIt) {
  const float x = Measure("X");
  const float a = Measure("X@a");
  // "b" starts back under "a", so the whole is as wide as X with the wider script.
  EXPECT_FLOAT_EQ(Measure("X@a{b"), Measure("X}b"));
  // "c" starts at the larger of the two right ends.
  EXPECT_FLOAT_EQ(Measure("X@a{bbb#c"), Measure("X}bbb#c"));
  EXPECT_FLOAT_EQ(Measure("X@aaa{b#c"), Measure("X}aaa#c"));
  // The pairing survives "#": the later "{" goes back under "a".
  EXPECT_FLOAT_EQ(Measure("X@a#b{cccccccccc"), Measure("X}cccccccccc"));
  EXPECT_GT(a, x);
}

// The sample-size window's "L" with the guarantee over "neg": the Greek
// letter, drawn at the normal size, reaches below the index's usual height;
// the index starts under it, below its ink.
TEST_F(TypesetLabel, AnIndexStackedUnderAGreekExponentStartsBelowItsInk) {
  float width = 20000;
  DessineTexteEnrichi(0, 2, width, 8.25f, 6, "L@¤g{neg# < x", form.Image);
  const tk::PictureBox::DrawnText* gamma = nullptr;
  const tk::PictureBox::DrawnText* n = nullptr;
  for (const auto& t : form.Image.DrawnTexts()) {
    if (t.text == QString::fromUtf8("γ")) gamma = &t;
    if (t.text == "n" && !n) n = &t;
  }
  ASSERT_NE(gamma, nullptr);
  ASSERT_NE(n, nullptr);
  EXPECT_FALSE(gamma->ink.intersects(n->ink));
  EXPECT_GT(n->ink.top(), gamma->ink.bottom());
  EXPECT_LT(n->ink.left(), gamma->ink.right());
}

TEST_F(TypesetLabel, FittingModeSizesTheSurfaceToTheLabel) {
  const std::string label = "¤b{M-Bin # = 0.975";
  const float w = Measure(label);
  float room = w + 500;
  DessineTexteEnrichi(0, 1, room, 8.25f, 6, label, form.Image);
  EXPECT_NEAR(form.Image.Width(), w + 20, 15);  // the right end and 20 more, in whole pixels
  EXPECT_TRUE(form.Image.Visible());
  float narrow = w / 2;
  DessineTexteEnrichi(0, 1, narrow, 8.25f, 6, label, form.Image);
  EXPECT_NEAR(form.Image.Width(), w / 2, 15);  // never wider than allowed
  EXPECT_GT(DarkPixels(form.Image.Image()), 0);
}

TEST_F(TypesetLabel, EmptyLabels) {
  float room = 5000;
  DessineTexteEnrichi(0, 1, room, 8.25f, 6, "", form.Image);
  EXPECT_TRUE(form.Image.Visible());
  EXPECT_GT(DarkPixels(form.Image.Image()), 0);  // the placeholder is drawn
  EXPECT_LT(form.Image.Width(), 1000);
  DessineTexteEnrichi(0, 2, room, 8.25f, 6, "  ", form.Image);
  EXPECT_FALSE(form.Image.Visible());
  EXPECT_EQ(DarkPixels(form.Image.Image()), 0);  // cleared and left hidden
  EXPECT_EQ(form.Image.Tag(), "  ");
  DessineTexteEnrichi(0, 0, room, 8.25f, 6, "« »", form.Image);
  EXPECT_EQ(form.Image.Tag(), "");  // the placeholder is no text
}

TEST_F(TypesetLabel, AGreekLabelWithAnExponentIsSavedForALook) {
  form.Image.SetFontBold(false);
  float room = 6000;
  const std::string label = "¤s}2# = ¤j@-1{ij# + \\x{'1# ¤£ ¤a";
  DessineTexteEnrichi(2, 2, room, 8.25f, 6, label, form.Image);
  const QImage& image = form.Image.Image();
  EXPECT_GT(DarkPixels(image), 50);
  EXPECT_TRUE(form.Image.FontBold());  // the Symbol face left bold on
  EXPECT_EQ(form.Image.FontName(), PoliceCadre);
  QDir().mkpath(DossierImages());
  const QString path = QString(DossierImages()) + "/typeset_label.png";
  ASSERT_TRUE(image.scaled(image.size() * 3).save(path));
}

TEST_F(TypesetLabel, AxisEndsAndValue) {
  form.Image.Scale(0, 0, 1, 1);
  EcritBornesAxe(form.Image, "¤m", "x", 0, 10, 20, 2);  // outside the axis: the ends only
  EXPECT_EQ(form.Image.Tag(), "x");
  EcritBornesAxe(form.Image, "¤m", "x", 0, 10, 5, 2);
  EXPECT_EQ(form.Image.Tag(), "5.00");
  // A centre at zero that comes back as rounding noise is 0; a small value is itself.
  EcritBornesAxe(form.Image, "¤m", "x", -3, 3, -4.2932E-16, 3);
  EXPECT_EQ(form.Image.Tag(), "0");
  EcritBornesAxe(form.Image, "¤m", "x", -3, 3, 4E-5, 3);
  EXPECT_EQ(form.Image.Tag(), "4.0000E-05");
  const QImage& image = form.Image.Image();
  EXPECT_GT(DarkPixels(image, image.width() / 3), 0);
}

}  // namespace
