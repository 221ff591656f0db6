/*
 * Has NotationDistribution draw the caption of a truncated, transformed law on a small form, then
 * checks both of its outputs: the plain text it returns and the marks it leaves on the picture,
 * which is also saved to a folder for viewing.
 */
#include "app/plotting/sample_plot/distribution_caption.h"

#include <QDir>
#include <gtest/gtest.h>

#include "app/platform/toolkit/form.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

class CaptionForm : public tk::Form {
 public:
  CaptionForm() : Form("FNotation") {}
  tk::PictureBox Image{this, "Image"};

 protected:
  void Design() override {
    Move(0, 0, 9000, 3000);
    Image.Move(0, 0, 6000, 900);
    Image.SetAutoRedraw(true);
    Image.SetBackColor(tk::RGB(255, 255, 255));
  }
};

// Counts the pixels whose grey level is under 128; the form's white background is 255, so it adds
// nothing.
int DarkPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
  return n;
}

TEST(NotationDistribution, DrawsTheCaptionAndReturnsItsPlainText) {
  CaptionForm form;
  form.Show();
  Langue = 0;
  const std::string plain = NotationDistribution(1, form.Image,
                                                 {.Tdis = "ki2nc",
                                                  .Transfo = "X=|V|^r",
                                                  .ValTransPuissance = 2,
                                                  .CTronc = 1,
                                                  .a1 = 4,
                                                  .a5 = 1.5,
                                                  .decimals = 2})
                                .texte;
  // The caption is already built, so Langue can go back to 1 without changing the French text
  // compared next.
  Langue = 1;
  EXPECT_EQ(plain, "x=|V|^2   /   V ~ khi^2_4(1.50) [tronquée]");
  EXPECT_GT(DarkPixels(form.Image.Image()), 50);
  QDir().mkpath(DossierImages());
  form.Image.Image().save(QString(DossierImages()) + "/notation.png");
  form.Unload();
}

}  // namespace
