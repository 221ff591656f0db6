#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>

#include "app/platform/toolkit/caption_fit.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/layout_audit.h"
#include "app/platform/toolkit/line.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/menus.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

// Pixels across `text` takes in the labels' face at `points`.
int Advance(const QString& text, double points) {
  FontSpec spec;
  spec.size = points;
  return QFontMetrics(ToQFont(spec)).horizontalAdvance(text);
}

// A caption of "m"s wider than `pixels` even at the smallest size.
std::string TooLong(int pixels) {
  QString text = "m";
  while (Advance(text, kSmallestCaptionPoints) <= pixels) text += "m";
  return S(text);
}

// Captions measured in whatever face the machine has: one that fits, one that
// does not even at 7 points, and two that are drawn over each other.
class AuditedForm : public Form {
 public:
  AuditedForm() : Form("FAudit") {}
  Label Fits{this, "Fits"};
  Label Cut{this, "Cut"};
  Label First{this, "First"};
  CheckBox Second{this, "Second"};
  CommandButton Cover{this, "Cover"};

 protected:
  void Design() override {
    Move(0, 0, 9000, 4000);
    const int width = 80;
    Fits.Move(0, 0, width * kTwipsPerPixel, 300);
    Fits.SetCaption("ab");
    Cut.SetCaption(TooLong(width));
    Cut.Move(0, 600, width * kTwipsPerPixel, 300);
    // Wider than any check box's indicator: runs into the box's text.
    First.Move(0, 1200, 3000, 300);
    First.SetCaption(TooLong(60));
    Second.Move(0, 1200, 3000, 300);
    Second.SetCaption("&ab");
    Cover.Move(6000, 3000, 300, 300);
  }
};

TEST(LayoutAudit, ReportsCutCaptionsAndCaptionsDrawnOverEachOther) {
  AuditedForm f;
  f.Load();
  const auto faults = AuditLayout(f);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0].kind, LayoutFault::Clipped);
  EXPECT_EQ(faults[0].control, "Cut");
  EXPECT_GT(faults[0].needed, faults[0].room);
  EXPECT_EQ(faults[1].kind, LayoutFault::Overlapping);
  EXPECT_EQ(faults[1].control, "First");
  EXPECT_EQ(faults[1].other, "Second");
  const std::string expected = "overlapping First \"" + f.First.Caption() + "\" and Second \"&ab\" at (";
  EXPECT_EQ(DescribeFault(faults[1]).rfind(expected, 0), 0u);

  // Moved apart, the two captions no longer meet; a hidden caption is not looked at.
  f.Second.SetTop(2000);
  f.Cut.SetVisible(false);
  EXPECT_TRUE(AuditLayout(f).empty());

  // A button drawn over both captions hides them whole: they are not seen to overlap.
  f.Second.SetTop(1200);
  ASSERT_EQ(AuditLayout(f).size(), 1u);
  f.Cover.Move(0, 1100, 3200, 500);
  EXPECT_TRUE(AuditLayout(f).empty());
}

TEST(LayoutAudit, TextRectanglesFollowAlignmentNotTheWholeControl) {
  AuditedForm f;
  f.Load();
  f.Cut.SetVisible(false);
  // Two wide labels on one line, the first's text at its left, the second's at its right.
  f.First.Move(0, 1200, 6000, 300);
  f.Second.SetVisible(false);
  f.Fits.Move(0, 1200, 6000, 300);
  f.Fits.SetAlignment(vbRightJustify);
  EXPECT_TRUE(AuditLayout(f).empty());
  f.Fits.SetAlignment(vbLeftJustify);
  EXPECT_EQ(AuditLayout(f).size(), 1u);
}

// An option button labelled by a picture that prints its symbol, as the
// analysis windows label theirs.
class SymbolForm : public Form {
 public:
  SymbolForm() : Form("FSymbol") {}
  OptionButton Mark{this, "Mark"};
  PictureBox Symbol{this, "Symbol"};

 protected:
  void Design() override {
    Move(0, 0, 6000, 2000);
    Mark.Move(0, 0, 20 * kTwipsPerPixel, 300);
    Symbol.Move(30 * kTwipsPerPixel, 0, 2000, 300);
    Symbol.SetBorderStyle(0);
  }
};

TEST(LayoutAudit, PicturesPrintingTextAreMeasuredAgainstTheirBoxAndWhatTheyCover) {
  SymbolForm f;
  f.Load();
  f.Symbol.Print("mm", false);
  EXPECT_TRUE(AuditLayout(f).empty());

  // Two pieces of one label printed over each other (an exponent's tail in
  // the index under it) run into each other.
  f.Symbol.SetCurrentX(2 * kTwipsPerPixel);
  f.Symbol.Print("ww", false);
  auto over = AuditLayout(f);
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(over[0].kind, LayoutFault::Overlapping);
  EXPECT_EQ(over[0].control + " " + over[0].other, "Symbol Symbol");
  f.Symbol.Cls();
  f.Symbol.Print("mm", false);

  // Drawn over the option's mark, the picture hides it.
  f.Symbol.SetLeft(0);
  auto faults = AuditLayout(f);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].kind, LayoutFault::Overlapping);
  EXPECT_EQ(faults[0].control + " " + faults[0].other, "Mark Symbol");
  EXPECT_EQ(faults[0].otherCaption, "mm");

  // Narrower than its text, beside the mark again: the text is cut.
  f.Symbol.Move(30 * kTwipsPerPixel, 0, 4 * kTwipsPerPixel, 300);
  faults = AuditLayout(f);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].kind, LayoutFault::Clipped);
  EXPECT_EQ(faults[0].control, "Symbol");
  EXPECT_GT(faults[0].needed, faults[0].room);

  // Cleared, it prints nothing: over the mark it hides it, as any control drawn over another.
  f.Symbol.Cls();
  f.Symbol.SetLeft(0);
  EXPECT_TRUE(AuditLayout(f).empty());
}

// A number box with its spin arrows, a button beside them and a box for a
// chosen bound, as the analysis windows and dialogs place theirs.
class SpinForm : public Form {
 public:
  SpinForm() : Form("FSpin") {}
  HScrollBar Arrows{this, "Arrows"};
  CommandButton Beside{this, "Beside"};
  ComboBox Bound{this, "Bound"};
  Frame Holder{this, "Holder"};

 protected:
  void Design() override {
    Move(0, 0, 6000, 3000);
    Arrows.Move(1000, 0, 300, 285);
    Beside.Move(1400, 0, 1500, 400);
    Bound.Move(0, 1000, 1000, 315);
    Holder.Move(3000, 1000, 2000, 1000);
  }
};

TEST(LayoutAudit, ScrollBarsCoveredOrCutAndBoxesShowingTheEndOfTheirText) {
  SpinForm f;
  f.Load();
  EXPECT_TRUE(AuditLayout(f).empty());

  // A button drawn over the arrows, placed after them.
  f.Beside.SetLeft(1200);
  auto faults = AuditLayout(f);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].kind, LayoutFault::Overlapping);
  EXPECT_EQ(faults[0].control + " " + faults[0].other, "Arrows Beside");
  EXPECT_EQ(DescribeFault(faults[0]), "overlapping Arrows: covered by Beside");
  f.Beside.SetLeft(1400);

  // Held by a frame narrower than they are, the arrows are cut.
  f.Arrows.SetContainer(f.Holder);
  f.Arrows.Move(1800, 300, 300, 285);
  faults = AuditLayout(f);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].kind, LayoutFault::Clipped);
  EXPECT_EQ(faults[0].control, "Arrows");
  f.Arrows.SetLeft(100);

  // A long number set by code shows from its start; one whose end is in view is told.
  f.Bound.SetText("-3.0902323061678132");
  EXPECT_TRUE(AuditLayout(f).empty());
  f.Bound.SetSelStart(int(f.Bound.Text().size()));
  faults = AuditLayout(f);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].kind, LayoutFault::Clipped);
  EXPECT_EQ(DescribeFault(faults[0]), "clipped Bound: shows the end of \"-3.0902323061678132\"");
  // A short text shows whole wherever the caret stands.
  f.Bound.SetText("2");
  f.Bound.SetSelStart(1);
  EXPECT_TRUE(AuditLayout(f).empty());
}

// A list of probabilities, number arrows, a frame with its first option and a
// table's rule with a box under it, and a button near the window's corner.
class EdgesForm : public Form {
 public:
  EdgesForm() : Form("FEdges") {}
  ComboBox Proba{this, "Proba"};
  HScrollBar Arrows{this, "Arrows"};
  Frame Group{this, "Group"};
  OptionButton First{this, "First"};
  LineControl Rule{this, "Rule"};
  CheckBox Data{this, "Data"};
  CommandButton Corner{this, "Corner"};
  Frame Inner{this, "Inner"};

 protected:
  void Design() override {
    Move(0, 0, 9000, 5000);
    Proba.SetStyle(2);
    Proba.Move(0, 0, 1500, 315);
    for (const char* p : {"0.9", "0.95", "0.975"}) Proba.AddItem(p);
    Proba.SetListIndex(0);
    Arrows.Move(2000, 0, 600, 285);
    Group.Move(0, 600, 3000, 1200);
    Group.SetCaption("Statement");
    First.SetContainer(Group);
    First.Move(100, 400, 2000, 255);
    First.SetCaption("Pr(X<x)");
    Data.Move(4000, 600, 2000, 255);
    Data.SetCaption("Data");
    Rule.SetEnds(3500, 1200, 6000, 1200);
    Corner.Move(6000, 2000, 1200, 400);
    Inner.SetContainer(Group);
    Inner.Move(2500, 700, 400, 400);
  }
};

// Each kind of fault shown, then mended as the windows mend theirs.
TEST(LayoutAudit, NarrowListsSquashedArrowsCrossedBordersAndControlsCutByTheEdge) {
  EdgesForm f;
  f.Load();
  f.client()->resize(9000 / kTwipsPerPixel, 5000 / kTwipsPerPixel);
  EXPECT_TRUE(AuditLayout(f).empty());

  std::vector<std::string> told;
  auto faults = [&] {
    told.clear();
    for (const LayoutFault& fault : AuditLayout(f)) told.push_back(DescribeFault(fault));
    return told;
  };
  // A list narrower than its widest item, though its current "0.9" fits.
  f.Proba.SetWidth(Advance("0.9", 8.25) * kTwipsPerPixel + 400);
  ASSERT_EQ(faults().size(), 1u);
  EXPECT_EQ(told[0].rfind("clipped Proba \"0.9\": shows less than \"0.975\" (needs ", 0), 0u);
  f.Proba.SetWidth(1500);

  // Arrows squeezed by a bar shorter than the two of them.
  f.Arrows.SetWidth(8 * kTwipsPerPixel);
  ASSERT_EQ(faults().size(), 1u);
  EXPECT_EQ(told[0].rfind("clipped Arrows: its arrows are ", 0), 0u);
  f.Arrows.SetWidth(600);

  // The frame's option on its top border, right of its title; the box on the table's rule.
  f.First.Move(1500, 0, 1400, 255);
  f.Data.SetTop(1200 - 120);
  ASSERT_EQ(faults().size(), 2u);
  EXPECT_EQ(told[0], "overlapping First \"Pr(X<x)\": crosses the border or rule of Group");
  EXPECT_EQ(told[1], "overlapping Data \"Data\": crosses the border or rule of Rule");
  f.First.Move(100, 400, 2000, 255);
  f.Data.SetTop(1400);
  EXPECT_TRUE(faults().empty());

  // The window's bottom and right edges cut a button; a button parked wholly
  // outside is not told.
  f.client()->resize(9000 / kTwipsPerPixel, 2200 / kTwipsPerPixel);
  ASSERT_EQ(faults().size(), 1u);
  EXPECT_EQ(told[0].rfind("clipped Corner: cut by the window's bottom edge (reaches ", 0), 0u);
  f.client()->resize(6500 / kTwipsPerPixel, 5000 / kTwipsPerPixel);
  ASSERT_EQ(faults().size(), 1u);
  EXPECT_EQ(told[0].rfind("clipped Corner: cut by the window's right edge (reaches ", 0), 0u);
  f.Corner.SetLeft(20000);
  EXPECT_TRUE(faults().empty());

  // A frame whose container cuts its right border; a titled frame whose
  // border lies on the window's last row, where it merges with the edge.
  f.Inner.SetLeft(2800);
  ASSERT_EQ(faults().size(), 1u);
  EXPECT_EQ(told[0], "clipped Inner: its border is cut at the right");
  f.Inner.SetLeft(2500);
  f.Group.SetTop(5000 - 1200);
  ASSERT_EQ(faults().size(), 1u);
  EXPECT_EQ(told[0], "clipped Group: its border lies on the window's bottom edge");
  f.Group.SetTop(5000 - 1200 - 50);
  EXPECT_TRUE(faults().empty());
}

// The frame of child windows with its menu bar.
class AuditedFrame : public Form {
 public:
  AuditedFrame() : Form("FCadre", FormKind::MdiFrame) {}
  Menu Fichier{this, "Fichier"};

 protected:
  void Design() override {
    Move(0, 0, 9000, 6000);
    Fichier.SetCaption("&Fichier");
  }
};

TEST(LayoutAudit, WidgetsOverTheMenuBarAndChildrenOutOfTheWindowArea) {
  AuditedFrame frame;
  Form child("FFille", FormKind::MdiChild);
  frame.Show();
  child.Show();
  QMdiSubWindow* sub = frame.mdiArea()->subWindowList().front();
  sub->setGeometry(0, 0, 200, 150);
  EXPECT_TRUE(AuditLayout(frame).empty());

  // A button left on the frame's window, over the right end of its bar.
  auto* stray = new QPushButton("=", frame.window());
  const QMenuBar* menus = frame.window()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(menus, nullptr);
  const QRect bar(menus->mapTo(frame.window(), QPoint(0, 0)), menus->size());
  stray->setGeometry(bar.right() - 40, bar.top(), 30, bar.height());
  stray->show();
  auto faults = AuditLayout(frame);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].kind, LayoutFault::Overlapping);
  EXPECT_EQ(DescribeFault(faults[0]), "overlapping QPushButton \"=\": over the menu bar");
  delete stray;

  // A child wider than the window area: its right edge and close box are cut.
  const QRect area = frame.mdiArea()->viewport()->rect();
  sub->setGeometry(0, 0, area.width() + 50, 150);
  faults = AuditLayout(frame);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].kind, LayoutFault::Clipped);
  EXPECT_EQ(DescribeFault(faults[0]), "clipped FFille: stands out of the window area");
  // Maximised, it fills the area as it should.
  sub->showMaximized();
  EXPECT_TRUE(AuditLayout(frame).empty());
  child.Unload();
  frame.Unload();
}

class FittedForm : public Form {
 public:
  FittedForm() : Form("FFit") {}
  Label Caption{this, "Caption"};

 protected:
  void Design() override {
    Move(0, 0, 6000, 2000);
    Caption.Move(0, 0, 3000, 300);
  }
};

TEST(CaptionFitting, SmallerSizeThenElidedWithTheWholeTextAsTooltip) {
  FittedForm f;
  f.Load();
  const QString text = "observations of the sample";
  const int designed = Advance(text, f.Caption.FontSize()), smallest = Advance(text, kSmallestCaptionPoints);
  ASSERT_LT(smallest + 2, designed) << "the face does not scale";

  // Room between the two widths: drawn whole at a smaller size.
  f.Caption.SetWidth((smallest + designed) / 2 * kTwipsPerPixel);
  f.Caption.SetCaption(S(text));
  auto* label = static_cast<QLabel*>(f.Caption.widget());
  EXPECT_EQ(label->text(), text);
  EXPECT_LT(label->font().pointSizeF(), f.Caption.FontSize());
  EXPECT_GE(label->font().pointSizeF(), kSmallestCaptionPoints);
  EXPECT_TRUE(PlaceCaption(*label, label->font(), text).whole);
  EXPECT_TRUE(label->toolTip().isEmpty());
  EXPECT_EQ(f.Caption.Caption(), S(text));

  // Narrowed below the smallest size's width: elided, the whole text in the tooltip.
  f.Caption.SetWidth((smallest - 10) * kTwipsPerPixel);
  EXPECT_NE(label->text(), text);
  EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
  EXPECT_EQ(label->font().pointSizeF(), f.Caption.FontSize());
  EXPECT_EQ(label->toolTip(), text);
  EXPECT_EQ(f.Caption.Caption(), S(text));
  ASSERT_EQ(AuditLayout(f).size(), 1u);

  // A tooltip of the program's own stays; widened again, the caption is whole at its designed size.
  f.Caption.SetToolTipText("own");
  EXPECT_EQ(label->toolTip(), "own");
  f.Caption.SetToolTipText("");
  f.Caption.SetWidth((designed + 4) * kTwipsPerPixel);
  EXPECT_EQ(label->text(), text);
  EXPECT_EQ(label->font().pointSizeF(), f.Caption.FontSize());
  EXPECT_TRUE(label->toolTip().isEmpty());
  EXPECT_TRUE(AuditLayout(f).empty());
}

// A form whose Load event gives its label a caption, then the width it is
// drawn at, and may show the form or unload it before the event ends.
class LoadFittedForm : public Form {
 public:
  enum Then { Nothing, Shows, Unloads };
  LoadFittedForm(std::string text, int width, Then then) : Form("FLoadFit") {
    LoadEvent = [this, text, width, then] {
      Caption.SetCaption(text);
      Caption.SetWidth(width);
      if (then == Shows) {
        Show();
        shownPoints = static_cast<QLabel*>(Caption.widget())->font().pointSizeF();
      }
      if (then == Unloads) Unload();
    };
  }
  Label Caption{this, "Caption"};
  double shownPoints = 0;

 protected:
  void Design() override {
    Move(0, 0, 6000, 2000);
    Caption.Move(0, 0, 6000, 300);
  }
};

// Captions given while the form loads are fitted to what the form has once
// loaded, and before it is shown when the Load event shows it.
TEST(CaptionFitting, ACaptionGivenWhileTheFormLoadsFitsTheSizeItEndsWith) {
  const QString text = "observations of the sample";
  const double points = FontSpec().size;
  const int designed = Advance(text, points), smallest = Advance(text, kSmallestCaptionPoints);
  ASSERT_LT(smallest + 2, designed) << "the face does not scale";
  const int width = (smallest + designed) / 2 * kTwipsPerPixel;
  for (auto then : {LoadFittedForm::Nothing, LoadFittedForm::Shows}) {
    SCOPED_TRACE(then);
    LoadFittedForm f(S(text), width, then);
    f.Load();
    auto* label = static_cast<QLabel*>(f.Caption.widget());
    EXPECT_EQ(label->text(), text);
    EXPECT_LT(label->font().pointSizeF(), points);
    EXPECT_GE(label->font().pointSizeF(), kSmallestCaptionPoints);
    EXPECT_TRUE(PlaceCaption(*label, label->font(), text).whole);
    if (then == LoadFittedForm::Shows) {
      EXPECT_EQ(f.shownPoints, label->font().pointSizeF());
    }
    EXPECT_TRUE(AuditLayout(f).empty());
    f.Unload();
  }
  // Unloaded from its own Load event: nothing is left to fit.
  LoadFittedForm gone(S(text), width, LoadFittedForm::Unloads);
  gone.Load();
  EXPECT_FALSE(gone.Loaded());
}

// A hidden control's caption is fitted to the size the control has when it
// is shown, whatever it was given while hidden.
TEST(CaptionFitting, AHiddenControlsCaptionFitsTheSizeItIsShownAt) {
  FittedForm f;
  f.Show();
  const QString text = "observations of the sample";
  const int designed = Advance(text, f.Caption.FontSize()), smallest = Advance(text, kSmallestCaptionPoints);
  ASSERT_LT(smallest + 2, designed) << "the face does not scale";
  f.Caption.SetVisible(false);
  f.Caption.SetCaption(S(text));
  f.Caption.SetWidth((smallest - 10) * kTwipsPerPixel);
  f.Caption.SetWidth((smallest + designed) / 2 * kTwipsPerPixel);
  f.Caption.SetVisible(true);
  auto* label = static_cast<QLabel*>(f.Caption.widget());
  EXPECT_EQ(label->text(), text);
  EXPECT_LT(label->font().pointSizeF(), f.Caption.FontSize());
  EXPECT_TRUE(PlaceCaption(*label, label->font(), text).whole);
  EXPECT_TRUE(label->toolTip().isEmpty());
  EXPECT_TRUE(AuditLayout(f).empty());
  f.Unload();
}

// A path too long for its label keeps its start and its file's name in
// sight, cut in its middle, the whole path in the tooltip; the audit does not
// count it as cut, a path being of any length.
TEST(CaptionFitting, APathIsCutInItsMiddleAndKeepsItsFileName) {
  FittedForm f;
  f.Load();
  f.Caption.SetShowsPath(true);
  const QString path = "/home/user/" + QString(180, u'x') + " o'k/groupes.don";
  f.Caption.SetCaption(S(path));
  auto* label = static_cast<QLabel*>(f.Caption.widget());
  EXPECT_TRUE(label->text().startsWith("/home/")) << S(label->text());
  EXPECT_TRUE(label->text().endsWith("groupes.don")) << S(label->text());
  EXPECT_TRUE(label->text().contains(QChar(0x2026)));
  EXPECT_EQ(label->toolTip(), path);
  EXPECT_TRUE(AuditLayout(f).empty());
  // Another label's caption is still told when it is cut.
  f.Caption.SetShowsPath(false);
  EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
  EXPECT_EQ(AuditLayout(f).size(), 1u);
}


}  // namespace
}  // namespace tarvo::tk
