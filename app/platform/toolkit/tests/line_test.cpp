#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/line.h"
#include "app/platform/toolkit/picture_box.h"

namespace tarvo::tk {
namespace {

class LineForm : public Form {
 public:
  LineForm() : Form("FLigne") {}
  PictureBox Cadre{this, "Cadre"};
  LineControl Barre{this, "Barre"};

 protected:
  void Design() override {
    Move(0, 0, 6000, 4500);
    Cadre.Move(300, 300, 4500, 3000);
    Cadre.SetBorderStyle(0);
    Cadre.SetBackColor(RGB(255, 255, 255));
    Barre.SetContainer(Cadre);
    Barre.SetBorderWidth(3);
    Barre.SetBorderColor(RGB(255, 0, 0));
  }
};

// The line is drawn in its container's twips, over what lies below it.
TEST(LineControl, DrawsBetweenItsEndsInTheContainer) {
  LineForm f;
  f.Show();
  f.Barre.SetEnds(300, 300, 3900, 2400);
  EXPECT_EQ(f.Barre.X1(), 300);
  EXPECT_EQ(f.Barre.Y2(), 2400);
  f.Barre.ZOrder(0);
  const QImage img = f.Cadre.widget()->grab().toImage();
  // Ends at (20, 20) and (260, 160) pixels: the middle is red, a corner not.
  EXPECT_EQ(FromQColor(img.pixelColor(140, 90)), RGB(255, 0, 0));
  EXPECT_EQ(FromQColor(img.pixelColor(260, 20)), RGB(255, 255, 255));

  f.Barre.SetX2(600);
  f.Barre.SetY2(300);
  EXPECT_EQ(f.Barre.Width(), 300 + 2 * 4 * 15);
  f.Barre.SetVisible(false);
  const QImage hidden = f.Cadre.widget()->grab().toImage();
  EXPECT_EQ(FromQColor(hidden.pixelColor(30, 20)), RGB(255, 255, 255));
  f.Unload();
}

}  // namespace
}  // namespace tarvo::tk
