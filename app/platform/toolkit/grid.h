// The grid: rows and columns of text cells, the first FixedRows and FixedCols
// of them fixed (headings that stay in place while the rest scrolls by whole
// rows and columns). Cells are reached by row and column from 0; the current
// cell (Row, Col) carries the cell properties (CellBackColor ...); equal
// neighbouring texts merge into one cell where merging is allowed.
#pragma once

#include <string>
#include <vector>

#include "app/platform/toolkit/control.h"

namespace tarvo::tk {

class GridView;

// Cell and column alignments: left, centre or right, each at the top, centre
// or bottom; 9 general (texts on the left, numbers on the right).
enum GridAlignment {
  flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
  flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
  flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8,
  flexAlignGeneral = 9
};
enum GridMerge { flexMergeNever = 0, flexMergeFree = 1 };
enum GridSort { flexSortNone = 0, flexSortGenericAscending = 1 };

// Texts that a grid reads where they already lie instead of holding a string
// per cell: asked only for the cells shown or read, so a table of millions
// of cells costs the grid nothing per cell.
class GridCellSource {
 public:
  virtual ~GridCellSource() = default;
  // The text of the grid's cell at row r, column c.
  virtual std::string CellText(int r, int c) const = 0;
};

class Grid : public Control {
 public:
  using Control::Control;

  // Counts; shrinking drops the last rows or columns, growing adds empty ones.
  int Rows() const;
  int Cols() const;
  void SetRows(int n);
  void SetCols(int n);
  int FixedRows() const;
  int FixedCols() const;
  void SetFixedRows(int n);
  void SetFixedCols(int n);

  // The current cell; setting it runs LeaveCell and EnterCell when it moves,
  // and makes the selection the current cell alone.
  int Row() const;
  int Col() const;
  void SetRow(int r);
  void SetCol(int c);
  // The other corner of the selection (the rows that Sort orders).
  int RowSel() const;
  int ColSel() const;
  void SetRowSel(int r);
  void SetColSel(int c);

  std::string TextMatrix(int r, int c) const;
  void SetTextMatrix(int r, int c, const std::string& text);
  // The text of the current cell.
  std::string Text() const;
  void SetText(const std::string& text);

  // Twips; a width of 0 hides the column.
  int ColWidth(int c) const;
  void SetColWidth(int c, int twips);
  int RowHeight(int r) const;
  void SetRowHeight(int r, int twips);
  int ColAlignment(int c) const;
  void SetColAlignment(int c, int alignment);
  // Alignment of the column's fixed cells (the column's own when not set).
  int FixedAlignment(int c) const;
  void SetFixedAlignment(int c, int alignment);

  // Properties of the current cell; 0 for a colour means the grid's own.
  int CellAlignment() const;
  void SetCellAlignment(int alignment);
  Colour CellBackColor() const;
  Colour CellForeColor() const;
  void SetCellBackColor(Colour c);
  void SetCellForeColor(Colour c);
  Colour BackColorFixed() const;
  Colour ForeColorFixed() const;
  void SetBackColorFixed(Colour c);
  void SetForeColorFixed(Colour c);

  // flexMergeNever or flexMergeFree; then a row merges its equal neighbours
  // across where MergeRow is on, a column down where MergeCol is on.
  int MergeCells() const;
  void SetMergeCells(int mode);
  bool MergeRow(int r) const;
  void SetMergeRow(int r, bool on);
  bool MergeCol(int c) const;
  void SetMergeCol(int c, bool on);

  // "col0|col1|...;row0|row1|..." : headings of row 0 (a leading "<", "^" or
  // ">" aligns the column left, centre or right) and of column 0.
  std::string FormatString() const;
  void SetFormatString(const std::string& format);

  // A row of tab-separated texts at index (at the end for -1).
  void AddItem(const std::string& item, int index = -1);
  void RemoveItem(int index);
  // Empties every cell, texts and cell properties, and lets a cell source
  // go; counts and widths stay.
  void Clear();

  // With a source, a cell shows the source's text until a text is set on the
  // grid; only the cells given a text or a property cost memory. The source
  // must outlive its use (nullptr lets it go; either empties the grid's own
  // cells as Clear does). The rows are then the source's: AddItem, RemoveItem
  // and Sort raise error 5.
  void SetCellSource(const GridCellSource* source);

  // Orders rows Row..RowSel (every row below the fixed ones when they are the
  // same) by the current column: numbers by value before texts.
  void SetSort(int mode);

  // The cell under the mouse at its last move or press.
  int MouseRow() const;
  int MouseCol() const;
  // Place of the current cell within the grid, in twips; reading them brings
  // the cell into view.
  int CellLeft() const;
  int CellTop() const;
  int CellWidth() const;
  int CellHeight() const;

  // Off, the grid is not told of each text set, so that a large table fills
  // at the cost of its texts; set on again, it shows them all at once.
  bool Redraw() const;
  void SetRedraw(bool on);

  // The first row and column shown below and right of the fixed ones.
  int TopRow() const;
  int LeftCol() const;
  void SetTopRow(int r);
  void SetLeftCol(int c);

  Event<> Click;
  Event<> EnterCell;
  Event<> LeaveCell;

  // Used by the view.
  struct Cell {
    std::string text;
    Colour back = 0, fore = 0;
    int alignment = -1;
    bool textSet = false;  // with a source: the text is the grid's own
  };
  struct State;

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void connectWidget() override;
  void mouseClicked() override { Click(); }

 private:
  friend class GridView;
  GridView* view() const;
  State& state() const;
  void checkRow(int r) const;
  void checkCol(int c) const;
  void moveTo(int r, int c);
  void changed();
};

}  // namespace tarvo::tk
