/*
 * Drives the grid control through its public calls and checks the outcome both there and in the Qt
 * table view and model underneath, so that what a program reads back and what the user sees are
 * held against each other. Each test builds its own form and unloads it at the end. Colours,
 * alignment and sorting act on a current cell or range chosen beforehand by row and column. Tests
 * that send keys or measure the view show the form first, since layout and focus need a window.
 */
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/grid.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/text_box.h"
#include "testing/picture_folder.h"

namespace tarvo::tk {
namespace {

// The hidden text box is later laid over a cell as an editor would be; the button is one more
// control that could take the focus when Tab is pressed.
class GridForm : public Form {
 public:
  GridForm() : Form("FGrille") {}
  Grid Grille{this, "Grille"};
  TextBox Editeur{this, "Editeur"};
  CommandButton Autre{this, "Autre"};

 protected:
  // Fifteen of these units make a pixel in the width test below, so the grid is about 533 by 266
  // pixels, too low to show sixty rows at once.
  void Design() override {
    Move(0, 0, 9000, 6000);
    Grille.Move(0, 0, 8000, 4000);
    Editeur.Move(0, 4500, 1000, 300);
    Editeur.SetVisible(false);
    Autre.Move(0, 5000, 1000, 300);
  }
};

// The cast is unchecked and holds only while the grid's widget is a QTableView.
QTableView* ViewOf(Grid& g) { return static_cast<QTableView*>(g.widget()); }

std::vector<std::string> Column(Grid& g, int c) {
  std::vector<std::string> out;
  for (int r = 0; r < g.Rows(); ++r) out.push_back(g.TextMatrix(r, c));
  return out;
}

// A cell's place on screen, merged with its neighbours or not.
QRect ScreenRect(Grid& g, int r, int c) {
  QTableView* v = ViewOf(g);
  QRect cell = v->visualRect(v->model()->index(r, c));
  return QRect(v->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

// Press and release go straight to the viewport, the child widget in which a Qt item view receives
// the mouse. sendEvent delivers at once, so the handlers have run when this returns. The cell has
// to be in view, or its centre lies outside the viewport.
void Click(Grid& g, int r, int c) {
  QTableView* v = ViewOf(g);
  QPoint at = v->visualRect(v->model()->index(r, c)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, v->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(v->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, v->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(v->viewport(), &release);
}

// Redraw off, texts are stored and read back but the view is told nothing;
// on again, it is told once of the whole grid.
TEST(Grid, RedrawOffTellsTheViewOnceWhenItComesBackOn) {
  GridForm f;
  f.Show();
  f.Grille.SetRows(3);
  f.Grille.SetCols(3);
  // Attached after the sizing, so that only the texts written below are counted.
  QSignalSpy told(ViewOf(f.Grille)->model(), &QAbstractItemModel::dataChanged);
  f.Grille.SetRedraw(false);
  EXPECT_FALSE(f.Grille.Redraw());
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) f.Grille.SetTextMatrix(r, c, std::to_string(10 * r + c));
  EXPECT_EQ(f.Grille.TextMatrix(2, 1), "21");
  EXPECT_EQ(told.count(), 0);
  f.Grille.SetRedraw(true);
  ASSERT_EQ(told.count(), 1);
  EXPECT_EQ(told[0][0].value<QModelIndex>(), ViewOf(f.Grille)->model()->index(0, 0));
  EXPECT_EQ(told[0][1].value<QModelIndex>(), ViewOf(f.Grille)->model()->index(2, 2));
  EXPECT_EQ(ViewOf(f.Grille)->model()->data(ViewOf(f.Grille)->model()->index(2, 1)).toString(), "21");
  f.Grille.SetTextMatrix(0, 0, "x");
  EXPECT_EQ(told.count(), 2);
  f.Unload();
}

// Index 2 puts the new row before the old row 2, which becomes row 3; without an index the row
// goes to the end. Tabs spread the item over the columns from column 0.
TEST(Grid, AddItemInsertsATabSeparatedRowAndRemoveItemTakesItOut) {
  GridForm f;
  Grid& g = f.Grille;
  g.SetCols(3);
  g.SetRows(4);
  for (int r = 0; r < 4; ++r) g.SetTextMatrix(r, 0, std::to_string(r));
  g.AddItem("a\tb\tc", 2);
  EXPECT_EQ(g.Rows(), 5);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"0", "1", "a", "2", "3"}));
  EXPECT_EQ(g.TextMatrix(2, 1), "b");
  EXPECT_EQ(g.TextMatrix(2, 2), "c");
  g.AddItem("end");
  EXPECT_EQ(g.TextMatrix(5, 0), "end");
  g.RemoveItem(2);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"0", "1", "2", "3", "end"}));
  // Five rows are left, so row 4 is the last valid one, and an insertion at 7 would leave a gap.
  EXPECT_THROW(g.TextMatrix(5, 0), vb::RuntimeError);
  EXPECT_THROW(g.AddItem("x", 7), vb::RuntimeError);
  // Fewer rows keep the texts of the rows that stay.
  g.SetRows(2);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"0", "1"}));
  f.Unload();
}

// The part after the semicolon names the rows. Its four entries, parted by bars, raise the rows
// from 2 to 4, and the empty third entry still takes a row. Without a semicolon the entries run
// along row 0, so a|b|c gives three columns.
TEST(Grid, FormatStringFillsTheRowHeadingsFromRowZero) {
  GridForm f;
  Grid& g = f.Grille;
  g.SetRows(2);
  g.SetFormatString(";Objet|Type||§1");
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"Objet", "Type", "", "§1"}));
  EXPECT_EQ(g.FormatString(), ";Objet|Type||§1");
  g.SetFormatString("a|b|c");
  EXPECT_EQ(g.Cols(), 3);
  EXPECT_EQ(g.TextMatrix(0, 2), "c");
  f.Unload();
}

// Merging needs two permissions: the mode of the whole grid, and a flag on the row for runs across
// it or on the column for runs down it.
TEST(Grid, EqualNeighboursMergeOnlyWhereAllowed) {
  GridForm f;
  Grid& g = f.Grille;
  g.SetCols(6);
  g.SetRows(5);
  f.Show();
  for (int c = 1; c <= 4; ++c) g.SetTextMatrix(0, c, "Test effet nul");
  g.SetTextMatrix(0, 5, "autre");
  for (int r = 1; r <= 3; ++r) g.SetTextMatrix(r, 1, "G");
  g.SetMergeCells(flexMergeFree);
  DoEvents();
  QTableView* v = ViewOf(g);
  EXPECT_EQ(v->columnSpan(0, 1), 1) << "no row allows merging yet";
  g.SetMergeRow(0, true);
  g.SetMergeCol(1, true);
  DoEvents();
  EXPECT_EQ(v->columnSpan(0, 1), 4);
  EXPECT_EQ(v->columnSpan(0, 5), 1);
  EXPECT_EQ(v->rowSpan(1, 1), 3);
  // A change of text is merged again: the run is cut in two.
  g.SetTextMatrix(2, 1, "H");
  DoEvents();
  EXPECT_EQ(v->rowSpan(1, 1), 1);
  g.SetMergeRow(0, false);
  DoEvents();
  EXPECT_EQ(v->columnSpan(0, 1), 1);
  // Every cell keeps its own text under a merge.
  EXPECT_EQ(g.TextMatrix(0, 3), "Test effet nul");
  f.Unload();
}

// Moving the row away and back shows that the colours belong to cell 2,2 and not to the grid. A
// cell without a colour of its own reports 0. Clear keeps the number of rows.
TEST(Grid, CellColoursAndAlignmentReadBackAndClearTakesThemAway) {
  GridForm f;
  Grid& g = f.Grille;
  g.SetRows(3);
  g.SetCols(3);
  g.SetRow(2);
  g.SetCol(2);
  EXPECT_EQ(g.CellBackColor(), 0);
  g.SetCellBackColor(RGB(0, 0, 255));
  g.SetCellForeColor(QBColor(14));
  g.SetCellAlignment(flexAlignRightCenter);
  g.SetRow(1);
  EXPECT_EQ(g.CellBackColor(), 0);
  g.SetRow(2);
  EXPECT_EQ(g.CellBackColor(), RGB(0, 0, 255));
  EXPECT_EQ(g.CellForeColor(), QBColor(14));
  EXPECT_EQ(g.CellAlignment(), flexAlignRightCenter);
  QModelIndex i = ViewOf(g)->model()->index(2, 2);
  EXPECT_EQ(i.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 0, 255));
  // Fixed cells take the fixed colours.
  g.SetBackColorFixed(RGB(10, 20, 30));
  EXPECT_EQ(ViewOf(g)->model()->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(),
            QColor(10, 20, 30));
  g.SetText("x");
  g.Clear();
  EXPECT_EQ(g.Text(), "");
  EXPECT_EQ(g.CellBackColor(), 0);
  EXPECT_EQ(g.Rows(), 3);
  f.Unload();
}

// Widths convert at fifteen units to the pixel: 1500 / 15 = 100 and 900 / 15 = 60. Setting a width
// above zero brings the hidden column back.
TEST(Grid, AWidthOfZeroHidesTheColumn) {
  GridForm f;
  Grid& g = f.Grille;
  g.SetCols(4);
  f.Show();
  g.SetColWidth(2, 0);
  g.SetColWidth(3, 1500);
  DoEvents();
  QTableView* v = ViewOf(g);
  EXPECT_TRUE(v->isColumnHidden(2));
  EXPECT_EQ(v->columnWidth(3), 100);
  EXPECT_EQ(g.ColWidth(2), 0);
  g.SetColWidth(2, 900);
  DoEvents();
  EXPECT_FALSE(v->isColumnHidden(2));
  EXPECT_EQ(v->columnWidth(2), 60);
  f.Unload();
}

// Leaving is told while the current cell is still the old one, entering once it is the new one,
// and the mouse press after both, so a MouseDown handler already finds the clicked cell current.
TEST(Grid, AClickGivesTheCellUnderTheMouseAndABoxAtTheCellCoversIt) {
  GridForm f;
  Grid& g = f.Grille;
  g.SetRows(5);
  g.SetCols(4);
  f.Show();
  DoEvents();
  std::vector<std::string> events;
  g.MouseDown = [&](int button, int, double, double) {
    events.push_back("down " + std::to_string(button) + " " + std::to_string(g.MouseRow()) + "," +
                     std::to_string(g.MouseCol()) + " at " + std::to_string(g.Row()) + "," +
                     std::to_string(g.Col()));
  };
  g.LeaveCell = [&] { events.push_back("leave " + std::to_string(g.Row()) + "," + std::to_string(g.Col())); };
  g.EnterCell = [&] { events.push_back("enter " + std::to_string(g.Row()) + "," + std::to_string(g.Col())); };
  g.Click = [&] { events.push_back("click"); };
  Click(g, 3, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"leave 1,1", "enter 3,2", "down 1 3,2 at 3,2", "click"}));
  EXPECT_EQ(g.MouseRow(), 3);
  EXPECT_EQ(g.MouseCol(), 2);
  // A click on a heading tells where it was and leaves the current cell.
  events.clear();
  Click(g, 0, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"down 1 0,1 at 3,2", "click"}));

  // CellLeft and CellTop count from the grid's corner, so the grid's own place on the form is
  // added. Exact rectangles are compared: one pixel lost in converting units would fail.
  f.Editeur.Move(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), g.CellWidth(), g.CellHeight());
  f.Editeur.SetVisible(true);
  QWidget* box = f.Editeur.widget();
  QRect covered(box->mapToGlobal(QPoint(0, 0)), box->size());
  EXPECT_EQ(covered, ScreenRect(g, 3, 2));
  f.Unload();
}

// With its decimal comma 2,5 counts as a number, so the values run 2,5 then 9 then 10, where a
// comparison of texts would put 10 first. The heading in fixed row 0 takes no part.
TEST(Grid, GenericSortPutsNumbersByValueBeforeTexts) {
  GridForm f;
  Grid& g = f.Grille;
  g.SetCols(1);
  g.SetFixedCols(0);
  g.SetRows(5);
  const char* values[] = {"10", "9", "abc", "2,5"};
  for (int r = 1; r <= 4; ++r) g.SetTextMatrix(r, 0, values[r - 1]);
  g.SetTextMatrix(0, 0, "heading");
  g.SetCol(0);
  g.SetRow(1);
  g.SetSort(flexSortGenericAscending);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"heading", "2,5", "9", "10", "abc"}));
  // Row to RowSel alone when they differ.
  g.SetTextMatrix(1, 0, "z");
  g.SetRow(1);
  g.SetRowSel(2);
  g.SetSort(flexSortGenericAscending);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"heading", "9", "z", "10", "abc"}));
  f.Unload();
}

TEST(Grid, KeysReachTheHandlersAndTabKeepsTheFocus) {
  GridForm f;
  Grid& g = f.Grille;
  g.SetRows(4);
  g.SetCols(4);
  std::vector<int> downs, presses;
  g.KeyDown = [&](int& code, int) { downs.push_back(code); };
  g.KeyPress = [&](int& ascii) { presses.push_back(ascii); };
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
  g.SetFocus();
  DoEvents();
  ASSERT_TRUE(g.HasFocus());
  // Tab arrives as a key code and as character 9, and does not move the focus to another control.
  SendKeys("{Tab}");
  DoEvents();
  EXPECT_EQ(downs, std::vector<int>{vbKeyTab});
  EXPECT_EQ(presses, std::vector<int>{9});
  EXPECT_TRUE(g.HasFocus());
  SendKeys("{Down}{Right}{Right}x");
  DoEvents();
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 3);
  EXPECT_EQ(presses.back(), 'x');
  // Column 3 is already the last of four. Of the three steps up only the first moves, from row 2
  // to row 1.
  SendKeys("{Right}{Up}{Up}{Up}");
  DoEvents();
  EXPECT_EQ(g.Col(), 3) << "the last column stops the move";
  EXPECT_EQ(g.Row(), 1) << "the fixed row is never reached by the keys";
  EXPECT_TRUE(g.HasFocus());
  f.Unload();
}

TEST(Grid, ScrollingKeepsTheFixedRowsInPlace) {
  GridForm f;
  Grid& g = f.Grille;
  g.SetCols(2);
  g.SetRows(60);
  for (int r = 0; r < 60; ++r) g.SetTextMatrix(r, 0, std::to_string(r));
  f.Show();
  DoEvents();
  QTableView* v = ViewOf(g);
  g.SetTopRow(20);
  DoEvents();
  EXPECT_EQ(g.TopRow(), 20);
  EXPECT_EQ(v->rowAt(1), 0);
  EXPECT_EQ(v->rowAt(v->rowViewportPosition(0) + v->rowHeight(0) + 1), 20);
  // The top row is counted with the fixed row, the scroll bar without it: 20 - 1 = 19.
  EXPECT_EQ(v->verticalScrollBar()->value(), 19);
  // The keys bring the current cell into view.
  QApplication::setActiveWindow(f.window());
  g.SetFocus();
  g.SetRow(20);
  // Forty steps from row 20 would reach 60, but the last of sixty rows is 59 and stops them.
  for (int i = 0; i < 40; ++i) SendKeys("{Down}");
  DoEvents();
  EXPECT_EQ(g.Row(), 59);
  EXPECT_GT(g.TopRow(), 20);
  QRect last = v->visualRect(v->model()->index(59, 0));
  EXPECT_LE(last.bottom(), v->viewport()->height());
  // Reading the place of the current cell scrolls back to it.
  g.SetRow(5);
  // This check has to come before the one on TopRow, because reading CellTop is what scrolls back
  // to row 5.
  EXPECT_GT(g.CellTop(), 0);
  EXPECT_EQ(g.TopRow(), 5);
  f.Unload();
}

// The texts of a table that the grid reads where they lie, counting the cells asked for.
class CountingSource : public GridCellSource {
 public:
  // Each text spells its own position, so a mix-up of rows or columns shows in the result. The
  // counter is mutable because the method is const.
  std::string CellText(int r, int c) const override {
    ++asked;
    return std::to_string(r) + ":" + std::to_string(c);
  }
  mutable long asked = 0;
};

// A grid of a million cells over a source asks only for the cells it shows or
// is read for; texts and properties set on it win over the source's and go with it.
TEST(Grid, ACellSourceServesItsTextsUntilTheGridIsGivenItsOwn) {
  GridForm f;
  Grid& g = f.Grille;
  CountingSource source;
  g.SetCellSource(&source);
  g.SetRows(100000);
  g.SetCols(10);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  f.Show();
  // The grid asks for the cells it paints, once the display shows the window.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
  g.SetTopRow(50000);
  DoEvents();
  // Of 100000 * 10 = 1000000 cells some must have been asked for by painting, yet fewer than one
  // in a hundred, which rules out a walk through the whole table.
  EXPECT_GT(source.asked, 0);
  EXPECT_LT(source.asked, 10000);
  QTableView* v = ViewOf(g);
  EXPECT_EQ(v->model()->index(50001, 3).data().toString(), "50001:3");
  EXPECT_EQ(v->verticalScrollBar()->value(), 49999);
  EXPECT_EQ(g.TextMatrix(99999, 9), "99999:9");

  g.SetTextMatrix(2, 1, "own");
  // An empty text still counts as the grid's own and hides the source's 3:1.
  g.SetTextMatrix(3, 1, "");
  g.SetRow(4);
  g.SetCol(1);
  g.SetCellAlignment(flexAlignCenterCenter);
  g.SetCellBackColor(0xFF);
  EXPECT_EQ(Column(g, 1)[2], "own");
  EXPECT_EQ(Column(g, 1)[3], "");
  EXPECT_EQ(g.Text(), "4:1");  // a property alone leaves the source's text
  EXPECT_EQ(g.CellAlignment(), flexAlignCenterCenter);
  EXPECT_EQ(g.CellBackColor(), 0xFFu);
  // Rows that go take their own texts with them; grown again, they are the source's.
  g.SetRows(3);
  g.SetRows(5);
  EXPECT_EQ(g.TextMatrix(2, 1), "own");
  EXPECT_EQ(g.TextMatrix(3, 1), "3:1");
  // The source orders the rows.
  EXPECT_THROW(g.AddItem("x"), vb::RuntimeError);
  EXPECT_THROW(g.RemoveItem(2), vb::RuntimeError);
  EXPECT_THROW(g.SetSort(flexSortGenericAscending), vb::RuntimeError);
  // Cleared, the grid holds empty cells of its own again.
  g.Clear();
  EXPECT_EQ(g.TextMatrix(2, 1), "");
  EXPECT_EQ(g.TextMatrix(4, 3), "");
  g.AddItem("a\tb");
  EXPECT_EQ(g.TextMatrix(5, 1), "b");
  f.Unload();
}

// A grid with merged headings and coloured cells, saved for a person to look at.
TEST(Grid, PictureOfMergedAndColouredCells) {
  GridForm f;
  Grid& g = f.Grille;
  g.SetCols(6);
  g.SetRows(2);
  g.SetMergeCells(flexMergeFree);
  g.SetColWidth(0, 2200);
  for (int c = 1; c < 6; ++c) g.SetColAlignment(c, flexAlignCenterCenter);
  g.SetTextMatrix(0, 0, "Comparaison");
  for (int c = 3; c <= 5; ++c) g.SetTextMatrix(0, c, "Test effet nul");
  g.SetMergeRow(0, true);
  g.SetMergeCol(1, true);
  // Holds the index of the last row added. Each item goes in above the blank row that the starting
  // size leaves under the heading.
  int n = 0;
  auto add = [&](const std::string& item, bool title) {
    g.AddItem(item, ++n);
    if (!title) return;
    g.SetMergeRow(n, true);
    g.SetRow(n);
    for (int c = 0; c < 6; ++c) {
      g.SetCol(c);
      g.SetCellBackColor(RGB(0, 0, 255));
      g.SetCellForeColor(QBColor(15));
    }
  };
  add("groupe [A1]\tG\t\t\t\t", true);
  add("   Analyse descriptive\tG\tvaleur observée\td=1.25\tt=2.10\tp=0.0412", false);
  add("   inférence\tG\t\t[0.10 ; 2.40]\t\t", false);
  add("groupe [B1]\tH\t\t\t\t", true);
  add("   Analyse descriptive\tH\tvaleur observée\td=-0.50\tt=-0.80\tp=0.4300", false);
  // After five items n is 5 and the grid has seven rows; keeping six cuts off the blank row pushed
  // to the end.
  g.SetRows(n + 1);
  g.SetCol(2);
  for (int r = 0; r <= n; ++r) {
    g.SetRow(r);
    // Colours rows 2 and 5 only: rows 1 and 4 are blue titles, and in rows 0 and 3 this column is
    // empty.
    if (g.CellBackColor() != RGB(0, 0, 255) && !g.Text().empty()) g.SetCellBackColor(QBColor(11));
  }
  f.Show();
  DoEvents();
  const QString folder = QString(DossierImages()) + "/toolkit";
  QDir().mkpath(folder);
  EXPECT_TRUE(f.window()->grab().save(folder + "/grid.png"));
  f.Unload();
}

}  // namespace
}  // namespace tarvo::tk
