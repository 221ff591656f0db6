#include "app/platform/toolkit/shown_state.h"

#include <gtest/gtest.h>

#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/text_box.h"

namespace tarvo::tk {
namespace {

class ResultForm : public Form {
 public:
  ResultForm() : Form("FResultat") {
    Typed.Change = [this] { ++changes; };
    Result.Change = [this] { ++changes; };
    Intervals.Click = [this] { ++changes; };
    Table.Change = [this] { ++changes; };
    Table.Click = [this] { ++changes; };
  }
  Label Value{this, "Value"};
  Frame Box{this, "Box"};
  PictureBox Curve{this, "Curve"};
  TextBox Typed{this, "Typed"};
  TextBox Result{this, "Result"};
  ListBox Intervals{this, "Intervals"};
  ComboBox Table{this, "Table"};
  int changes = 0;

 protected:
  void Design() override {
    Curve.Move(0, 0, 1500, 900);
    Curve.SetAutoRedraw(true);
  }
};

// A computation that writes everything and then fails is undone whole, with
// no event run, while what the user typed stays.
TEST(ShownState, PutsBackWhatTheFormShowedWithoutEvents) {
  ResultForm f;
  f.Load();
  f.SetCaption("N(0,1)");
  f.Value.SetCaption("1.500");
  f.Value.SetTag("1.5");
  f.Result.SetText("0.025");
  f.Intervals.AddItem("0.1 0.5");
  f.Intervals.AddItem("0.2 0.4");
  f.Intervals.SetListIndex(1);
  f.Table.AddItem("n=10 0.1");
  f.Table.AddItem("n=11 0.2");
  f.Table.SetText("n -> P");
  f.Curve.Scale(0, 1, 1, 0);
  f.Curve.Line(0, 0, 1, 1, RGB(0, 0, 255));
  const QImage drawn = f.Curve.Image();
  f.changes = 0;

  const QObjectList order = f.Value.widget()->parentWidget()->children();
  const ShownState kept(f, {&f.Result});
  f.SetCaption("N(1E308,1)");
  f.Value.SetCaption("1E308");
  f.Value.SetTag("1E308");
  const Colour fore = f.Value.ForeColor(), back = f.Value.BackColor();
  f.Value.SetForeColor(RGB(255, 0, 0));
  f.Value.SetBackColor(RGB(0, 255, 0));
  f.Box.SetVisible(false);
  f.Box.Move(300, 300);
  f.Result.SetText("0.159");
  f.Typed.SetText("1e308");
  f.Intervals.Clear();
  f.Intervals.AddItem("0 1");
  f.Table.Clear();
  f.Table.AddItem("n=10 0.1");
  f.Table.SetText("");
  f.Curve.Cls();
  f.Curve.ResetScale();
  f.Curve.Move(0, 0, 3000, 900);
  f.Value.ZOrder(0);
  f.Curve.ZOrder(1);
  ASSERT_NE(f.Value.widget()->parentWidget()->children(), order);
  f.changes = 0;

  kept.Restore();
  EXPECT_EQ(f.Caption(), "N(0,1)");
  EXPECT_EQ(f.Value.Caption(), "1.500");
  EXPECT_EQ(f.Value.Tag(), "1.5");
  EXPECT_EQ(f.Value.ForeColor(), fore);
  EXPECT_EQ(f.Value.BackColor(), back);
  EXPECT_TRUE(f.Box.Visible());
  EXPECT_EQ(f.Box.Left(), 0);
  EXPECT_EQ(f.Result.Text(), "0.025");
  EXPECT_EQ(f.Typed.Text(), "1e308");
  EXPECT_EQ(f.Curve.Width(), 1500);
  EXPECT_EQ(f.Curve.Image(), drawn);
  EXPECT_EQ(f.Curve.ScaleHeight(), -1);
  ASSERT_EQ(f.Intervals.ListCount(), 2);
  EXPECT_EQ(f.Intervals.List(1), "0.2 0.4");
  EXPECT_EQ(f.Intervals.ListIndex(), 1);
  ASSERT_EQ(f.Table.ListCount(), 2);
  EXPECT_EQ(f.Table.List(1), "n=11 0.2");
  EXPECT_EQ(f.Table.Text(), "n -> P");
  EXPECT_EQ(f.Value.widget()->parentWidget()->children(), order);
  EXPECT_EQ(f.changes, 0);
  // The box put back answers a later change as before.
  f.Result.SetText("0.5");
  EXPECT_EQ(f.changes, 1);
}

}  // namespace
}  // namespace tarvo::tk
