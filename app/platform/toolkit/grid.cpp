/*
 * Shows a table of text cells on a Qt table view and scrolls it by whole rows and columns. Grid's
 * methods change the State inside GridView; GridModel reads that State whenever Qt asks for a
 * cell. A change of text or colour is announced through the model, while a change of layout marks
 * the view dirty, and one sync then hides the scrolled-off part, merges cells and sets the scroll
 * bars. That sync runs from a zero timer, or earlier for a paint, a mouse event or a read of the
 * current cell's place. Texts lie in the State itself or come from a cell source, with the grid's
 * own cells laid over it.
 */
#include "app/platform/toolkit/grid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {

// The vectors by row hold rows entries and those by column hold cols entries; without a source,
// cells is rows x cols. Code indexes them unchecked, so a change of either count must resize them
// all together.
struct Grid::State {
  int rows = 0, cols = 0, fixedRows = 0, fixedCols = 0;
  // The current cell and the far end of the selection. They stay 0 in an empty table, so test rows
  // and cols before using them as an index.
  int row = 0, col = 0, rowSel = 0, colSel = 0;
  // First row and column shown after the fixed ones. They may equal rows or cols when the whole
  // table is fixed.
  int topRow = 0, leftCol = 0;
  // The cell last under the mouse; -1 where the pointer was beyond the rows or columns.
  int mouseRow = 0, mouseCol = 0;
  int merge = flexMergeNever;
  std::vector<std::vector<Cell>> cells;  // by row, then column; none with a source
  // Held as a bare pointer that is read at every paint, so the source has to live until another
  // one is set or Clear is called.
  const GridCellSource* source = nullptr;
  std::unordered_map<uint64_t, Cell> held;  // with a source: the cells given a text or a property
  std::vector<int> heights;              // twips, -1 for the font's height
  std::vector<char> mergeRow;
  std::vector<int> widths;               // twips
  // A fixedAlignment of -1 means that the fixed cells follow colAlignment.
  std::vector<int> colAlignment, fixedAlignment;
  std::vector<char> mergeCol;
  Colour backFixed = kButtonFace, foreFixed = kButtonText;
  std::string format;
  // While false, SetTextMatrix stores its text without telling the view; SetRedraw(true) then
  // announces everything at once.
  bool redraw = true;

  // The row goes in the upper 32 bits and the column in the lower: (2, 3) gives 2 * 4294967296 + 3
  // = 8589934595. dropHeld takes the key apart the same way.
  static uint64_t key(int r, int c) { return uint64_t(uint32_t(r)) << 32 | uint32_t(c); }
  // The grid's own cell, or nullptr where a source has it all.
  const Cell* find(int r, int c) const {
    if (!source) return &cells[r][c];
    auto it = held.find(key(r, c));
    return it == held.end() ? nullptr : &it->second;
  }
  // With a source this makes the cell when it is missing, so call it to write and find to read.
  Cell& hold(int r, int c) { return source ? held[key(r, c)] : cells[r][c]; }
  std::string text(int r, int c) const {
    const Cell* cell = find(r, c);
    // textSet tells a cell that was given a text, even an empty one, from a cell held just for its
    // colour or alignment, which still shows the source's text. Without a source, find does not
    // return null.
    if (!source || (cell && cell->textSet)) return cell->text;
    return source->CellText(r, c);
  }
  // With a source, the held cells of the rows or columns that go.
  void dropHeld(bool rows, int from) {
    // For example, from = 5 with rows drops the cells of row 5 and below. Left in the map, they
    // would show again once the table grew back.
    std::erase_if(held, [&](const auto& entry) {
      return int(rows ? entry.first >> 32 : entry.first & 0xffffffffu) >= from;
    });
  }
};

namespace {

// In twips, 1440 to the inch: two thirds of an inch.
constexpr int kDefaultColWidth = 960;

// A text that reads as a number, "." or "," as the decimal mark.
bool ReadsAsNumber(const std::string& text, double& value) {
  size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
  if (b == std::string::npos) return false;
  std::string t = text.substr(b, e - b + 1);
  // Both marks become a point, so "1,5" reads as 1.5, while "1,234.5" turns into "1.234.5" and is
  // no number.
  std::replace(t.begin(), t.end(), ',', '.');
  // from_chars takes a leading minus but no plus, so the plus is stepped over.
  const char* first = t.data() + (t[0] == '+' ? 1 : 0);
  const char* last = t.data() + t.size();
  auto [end, ec] = std::from_chars(first, last, value);
  // The whole text has to be used up: "12 kg" stops after 12 and does not count as a number.
  return ec == std::errc() && end == last;
}

// Codes 0 to 8 are three across times three down: 7 gives 7 / 3 = 2, right, and 7 % 3 = 1, centre.
// Other codes let the text decide: numbers go right, the rest left.
Qt::Alignment ToQtAlignment(int a, const std::string& text) {
  if (a < 0 || a > 8) {
    double v;
    return Qt::AlignVCenter | (ReadsAsNumber(text, v) ? Qt::AlignRight : Qt::AlignLeft);
  }
  Qt::Alignment h = a / 3 == 0 ? Qt::AlignLeft : a / 3 == 1 ? Qt::AlignHCenter : Qt::AlignRight;
  Qt::Alignment v = a % 3 == 0 ? Qt::AlignTop : a % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
  return h | v;
}

}  // namespace

// Read-only for Qt. It stores nothing itself: GridView changes the State and calls the begin and
// end methods around each change of the counts, which is why they are made public here.
class GridModel : public QAbstractTableModel {
 public:
  explicit GridModel(Grid::State& s, QObject* parent) : QAbstractTableModel(parent), s_(s) {}
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : s_.rows; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : s_.cols; }
  QVariant data(const QModelIndex& i, int role) const override {
    if (!i.isValid() || i.row() >= s_.rows || i.column() >= s_.cols) return {};
    const Grid::Cell* cell = s_.find(i.row(), i.column());
    bool fixed = i.row() < s_.fixedRows || i.column() < s_.fixedCols;
    switch (role) {
      case Qt::DisplayRole: return Q(s_.text(i.row(), i.column()));
      case Qt::BackgroundRole:
        // A colour of 0 means that the cell has none of its own: a fixed cell then takes the
        // grid's fixed colour and another cell the view's.
        if (cell && cell->back) return QBrush(ToQColor(cell->back));
        if (fixed) return QBrush(ToQColor(s_.backFixed));
        return {};
      case Qt::ForegroundRole:
        if (cell && cell->fore) return QBrush(ToQColor(cell->fore));
        if (fixed) return QBrush(ToQColor(s_.foreFixed));
        return {};
      case Qt::TextAlignmentRole: {
        // The first alignment that is not negative wins: the cell's, then for a fixed cell
        // fixedAlignment, then the column's. CellAlignment follows the same order and must be kept
        // in step.
        int a = cell ? cell->alignment : -1;
        if (a < 0 && fixed) a = s_.fixedAlignment[i.column()];
        if (a < 0) a = s_.colAlignment[i.column()];
        return QVariant::fromValue(ToQtAlignment(a, s_.text(i.row(), i.column())));
      }
      default: return {};
    }
  }
  void cellChanged(int r, int c) { emit dataChanged(index(r, c), index(r, c)); }
  void allChanged() {
    // An empty table has no valid first or last index to announce.
    if (s_.rows && s_.cols) emit dataChanged(index(0, 0), index(s_.rows - 1, s_.cols - 1));
  }
  using QAbstractTableModel::beginInsertColumns;
  using QAbstractTableModel::beginInsertRows;
  using QAbstractTableModel::beginRemoveColumns;
  using QAbstractTableModel::beginRemoveRows;
  using QAbstractTableModel::endInsertColumns;
  using QAbstractTableModel::endInsertRows;
  using QAbstractTableModel::endRemoveColumns;
  using QAbstractTableModel::endRemoveRows;

 private:
  Grid::State& s_;
};

// The item view under the grid. It never scrolls by pixels: the rows between
// the fixed ones and TopRow (and the columns before LeftCol) are hidden, so the
// fixed rows and columns, which hold the headers, stay in place while the rest scrolls.
class GridView : public QTableView {
 public:
  GridView(Grid* grid, QWidget* parent) : QTableView(parent), grid_(grid) {
    model_ = new GridModel(s, this);
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Without this the style's minimum size would keep narrow columns and low rows from getting
    // the size asked for.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(Px(kDefaultColWidth));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With auto scroll on, Qt would scroll to the current cell each time current() sets it; here
    // keyPressEvent calls reveal itself.
    setAutoScroll(false);
    setTabKeyNavigation(false);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setFocusPolicy(Qt::StrongFocus);
    fontHeights();
    resize(2, 2);
  }

  Grid::State s;
  GridModel* model_;

  // The default section size is the height of rows that have -1 in heights: a font 16 pixels high
  // gives rows of 20.
  void fontHeights() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4); }

  int rowPx(int r) const {
    return s.heights[r] >= 0 ? Px(s.heights[r]) : verticalHeader()->defaultSectionSize();
  }
  int colPx(int c) const { return Px(s.widths[c]); }

  // Counts, with the view told of every row and column that comes or goes.
  void setRows(int n) {
    if (n > s.rows) {
      // Qt wants the range with both ends included and the State changed between begin and end:
      // going from 3 rows to 5 announces rows 3 to 4.
      model_->beginInsertRows({}, s.rows, n - 1);
      // With a source, cells stays empty, and the source is asked for the new rows too.
      if (!s.source) s.cells.resize(n, std::vector<Grid::Cell>(s.cols));
      s.heights.resize(n, -1);
      s.mergeRow.resize(n, 0);
      s.rows = n;
      model_->endInsertRows();
    } else if (n < s.rows) {
      model_->beginRemoveRows({}, n, s.rows - 1);
      if (s.source)
        s.dropHeld(true, n);
      else
        s.cells.resize(n);
      s.heights.resize(n);
      s.mergeRow.resize(n);
      s.rows = n;
      model_->endRemoveRows();
    }
    // The fixed count is cut before keepCellInside, which uses it as the lower bound of topRow.
    s.fixedRows = std::min(s.fixedRows, n);
    keepCellInside();
  }

  void setCols(int n) {
    if (n > s.cols) {
      model_->beginInsertColumns({}, s.cols, n - 1);
      // With a source there are no stored rows, so this loop does nothing.
      for (auto& r : s.cells) r.resize(n);
      s.widths.resize(n, kDefaultColWidth);
      s.colAlignment.resize(n, flexAlignGeneral);
      s.fixedAlignment.resize(n, -1);
      s.mergeCol.resize(n, 0);
      s.cols = n;
      model_->endInsertColumns();
    } else if (n < s.cols) {
      model_->beginRemoveColumns({}, n, s.cols - 1);
      if (s.source) s.dropHeld(false, n);
      for (auto& r : s.cells) r.resize(n);
      s.widths.resize(n);
      s.colAlignment.resize(n);
      s.fixedAlignment.resize(n);
      s.mergeCol.resize(n);
      s.cols = n;
      model_->endRemoveColumns();
    }
    s.fixedCols = std::min(s.fixedCols, n);
    keepCellInside();
  }

  // Only for a table without a source, with at from 0 to rows. The current row keeps its number,
  // not its content, and the caller has to run keepCellInside afterwards, which also books the
  // layout.
  void insertRow(int at) {
    model_->beginInsertRows({}, at, at);
    s.cells.insert(s.cells.begin() + at, std::vector<Grid::Cell>(s.cols));
    s.heights.insert(s.heights.begin() + at, -1);
    s.mergeRow.insert(s.mergeRow.begin() + at, 0);
    ++s.rows;
    model_->endInsertRows();
  }

  void removeRow(int at) {
    model_->beginRemoveRows({}, at, at);
    s.cells.erase(s.cells.begin() + at);
    s.heights.erase(s.heights.begin() + at);
    s.mergeRow.erase(s.mergeRow.begin() + at);
    --s.rows;
    model_->endRemoveRows();
    s.fixedRows = std::min(s.fixedRows, s.rows);
    keepCellInside();
  }

  // The inner max keeps each lower bound from passing the upper one, which std::clamp does not
  // allow. With 2 rows, both fixed, topRow is clamped between 2 and max(2, 1) = 2. LeaveCell and
  // EnterCell are not raised when the current cell is moved here.
  void keepCellInside() {
    s.row = std::clamp(s.row, 0, std::max(0, s.rows - 1));
    s.col = std::clamp(s.col, 0, std::max(0, s.cols - 1));
    s.rowSel = std::clamp(s.rowSel, 0, std::max(0, s.rows - 1));
    s.colSel = std::clamp(s.colSel, 0, std::max(0, s.cols - 1));
    s.topRow = std::clamp(s.topRow, s.fixedRows, std::max(s.fixedRows, s.rows - 1));
    s.leftCol = std::clamp(s.leftCol, s.fixedCols, std::max(s.fixedCols, s.cols - 1));
    later();
  }

  // Layout (hidden rows and columns, widths, merged cells) is brought up to
  // date once the changes of a handler are done, or before it is read.
  void later() {
    // One timer serves all the changes made before it fires. It has the view as its context, so it
    // does not fire once the view is gone.
    if (dirty_) return;
    dirty_ = true;
    QTimer::singleShot(0, this, [this] { sync(); });
  }

  void sync() {
    if (!dirty_) return;
    // Cleared before the work, so that a later() called during it books a new pass and a nested
    // sync() returns at once.
    dirty_ = false;
    // A header that updates works out the place of every section again at
    // each one hidden or resized: scrolling far down a table of 100,000 rows
    // took seconds.
    horizontalHeader()->setUpdatesEnabled(false);
    verticalHeader()->setUpdatesEnabled(false);
    for (int c = 0; c < s.cols; ++c) {
      // Hidden by zero width or scrolled past: with 1 fixed column and leftCol 4, columns 1 to 3
      // are hidden. shown() must keep the opposite condition.
      bool hidden = s.widths[c] == 0 || (c >= s.fixedCols && c < s.leftCol);
      if (!hidden) horizontalHeader()->resizeSection(c, colPx(c));
      setColumnHidden(c, hidden);
    }
    // Just the difference from the band hidden last time is touched. With 1 fixed row, going from
    // topRow 10 to 12 hides rows 10 and 11 and leaves 1 to 9 alone. The bound by rows skips
    // sections that have been removed since.
    int from = s.fixedRows, to = std::min(s.topRow, s.rows);
    for (int r = hiddenFrom_; r < std::min(hiddenTo_, s.rows); ++r)
      if (r < from || r >= to) {
        setRowHidden(r, false);
        // A height set while the row was hidden takes effect here, as SetRowHeight resizes visible
        // rows alone.
        verticalHeader()->resizeSection(r, rowPx(r));
      }
    for (int r = from; r < to; ++r)
      if (r < hiddenFrom_ || r >= hiddenTo_) setRowHidden(r, true);
    hiddenFrom_ = from;
    hiddenTo_ = to;
    horizontalHeader()->setUpdatesEnabled(true);
    verticalHeader()->setUpdatesEnabled(true);
    merge();
    current();
    ranges();
    viewport()->update();
  }

  bool shown(int c) const { return s.widths[c] != 0 && (c < s.fixedCols || c >= s.leftCol); }

  // Equal neighbouring texts merge: first across the rows that allow it, then
  // down the columns that allow it, never across the edge of the fixed cells.
  void merge() {
    // Old spans go first, so that turning merging off, or a changed text, leaves none behind.
    clearSpans();
    if (s.merge == flexMergeNever || !s.rows || !s.cols) return;
    // Marks the cells already merged across. The pass down the columns stops at them, so that no
    // two spans overlap.
    std::vector<std::vector<char>> across(s.rows, std::vector<char>(s.cols, 0));
    // Texts A, A, B from column 0 give one span of two columns, and B stays alone. A hidden column
    // ends a run, and equal empty texts merge like others.
    auto run = [&](int r, int from, int to) {
      int c = from;
      while (c < to) {
        if (!shown(c)) {
          ++c;
          continue;
        }
        int e = c + 1;
        while (e < to && shown(e) && s.text(r, e) == s.text(r, c)) ++e;
        if (e - c > 1) {
          setSpan(r, c, 1, e - c);
          for (int k = c; k < e; ++k) across[r][k] = 1;
        }
        c = e;
      }
    };
    for (int r = 0; r < s.rows; ++r) {
      // Rows hidden by scrolling need no spans.
      if (!s.mergeRow[r] || (r >= s.fixedRows && r < s.topRow)) continue;
      run(r, 0, s.fixedCols);
      run(r, s.leftCol, s.cols);
    }
    auto down = [&](int c, int from, int to) {
      int r = from;
      while (r < to) {
        if (across[r][c]) {
          ++r;
          continue;
        }
        int e = r + 1;
        while (e < to && !across[e][c] && s.text(e, c) == s.text(r, c)) ++e;
        if (e - r > 1) setSpan(r, c, e - r, 1);
        r = e;
      }
    };
    for (int c = 0; c < s.cols; ++c) {
      if (!s.mergeCol[c] || !shown(c)) continue;
      down(c, 0, s.fixedRows);
      // Starting at topRow rather than at the first scrolling row keeps a merged text in view when
      // the upper part of its run has scrolled off.
      down(c, s.topRow, s.rows);
    }
  }

  void current() {
    // Copies the grid's current cell to Qt. NoUpdate leaves Qt's own selection, which the grid
    // does not use, as it is.
    if (s.rows && s.cols)
      selectionModel()->setCurrentIndex(model_->index(s.row, s.col), QItemSelectionModel::NoUpdate);
  }

  // Pixels left for the scrolling part; negative when the fixed cells are larger than the view.
  int available(bool vertical) const {
    int fixed = 0;
    if (vertical) {
      for (int r = 0; r < s.fixedRows; ++r) fixed += rowPx(r);
      return viewport()->height() - fixed;
    }
    for (int c = 0; c < s.fixedCols; ++c) fixed += s.widths[c] ? colPx(c) : 0;
    return viewport()->width() - fixed;
  }

  // The last TopRow (LeftCol) that still fills the view: the rows from it down fit.
  int lastTop(bool vertical) const {
    // Counts back from the end until the room is full. With 10 rows of 20 pixels, 1 fixed, and
    // room for 100, rows 9 down to 5 use all of it and the result is 5.
    int first = vertical ? s.fixedRows : s.fixedCols, n = vertical ? s.rows : s.cols;
    int room = available(vertical), used = 0, top = n;
    while (top > first) {
      int size = vertical ? rowPx(top - 1) : (s.widths[top - 1] ? colPx(top - 1) : 0);
      // The last row or column is counted even when it is larger than the room, so that it can
      // still be scrolled to.
      if (used + size > room && top < n) break;
      used += size;
      --top;
    }
    return std::max(first, std::min(top, n - 1));
  }

  void ranges() {
    // Setting the bars makes Qt call scrollContentsBy; the flag keeps that from being taken for a
    // scroll by the user.
    ranging_ = true;
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, lastTop(true) - s.fixedRows));
    v->setSingleStep(1);
    v->setPageStep(std::max(1, v->maximum() / 4 + 1));
    // A bar counts from the first scrolling row: with 1 fixed row, topRow 5 is value 4.
    // scrollContentsBy adds the fixed count back.
    v->setValue(s.topRow - s.fixedRows);
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, lastTop(false) - s.fixedCols));
    h->setSingleStep(1);
    h->setPageStep(1);
    h->setValue(s.leftCol - s.fixedCols);
    ranging_ = false;
    // The view follows the bars by its own connections; it must stay at its origin.
    verticalHeader()->setOffset(0);
    horizontalHeader()->setOffset(0);
  }

  void setTop(int r, int c) {
    // Stops at the last full page, so the row reached may lie above the one asked for.
    r = std::clamp(r, s.fixedRows, std::max(s.fixedRows, lastTop(true)));
    c = std::clamp(c, s.fixedCols, std::max(s.fixedCols, lastTop(false)));
    if (r == s.topRow && c == s.leftCol) {
      // The bars are set again even when nothing moves, since a bar may stand at a value that was
      // clamped away.
      ranges();
      return;
    }
    s.topRow = r;
    s.leftCol = c;
    // later() marks the layout dirty and sync() does the work at once; the timer then finds
    // nothing to do.
    later();
    sync();
  }

  // Scrolls so that the cell shows whole, as far as the view allows.
  void reveal(int r, int c) {
    // Fixed cells are in view already and do not scroll. A cell before the first one shown becomes
    // the first; one beyond the end moves the start just far enough. With rows of 20 pixels, room
    // for 100 and top 1, showing row 8 gives top 4. A row larger than the room is shown from its
    // start.
    int top = s.topRow, left = s.leftCol;
    if (r >= s.fixedRows && r < s.rows) {
      if (r < top) top = r;
      int room = available(true);
      auto used = [&] {
        int u = 0;
        for (int k = top; k <= r; ++k) u += rowPx(k);
        return u;
      };
      while (top < r && used() > room) ++top;
    }
    if (c >= s.fixedCols && c < s.cols) {
      if (c < left) left = c;
      int room = available(false);
      auto used = [&] {
        int u = 0;
        for (int k = left; k <= c; ++k) u += s.widths[k] ? colPx(k) : 0;
        return u;
      };
      while (left < c && used() > room) ++left;
    }
    setTop(top, left);
  }

  // Qt's own requests to scroll take the same path, whatever the hint.
  void scrollTo(const QModelIndex& index, ScrollHint) override {
    if (index.isValid()) reveal(index.row(), index.column());
  }

 protected:
  void updateGeometries() override {
    // The base class gives the scroll bars ranges of its own here; ranges() then puts back those
    // counted in rows and columns.
    ranging_ = true;
    QTableView::updateGeometries();
    ranging_ = false;
    ranges();
  }

  // The base method is not called, as it would shift the contents by pixels. The new bar values
  // become topRow and leftCol instead.
  void scrollContentsBy(int, int) override {
    verticalHeader()->setOffset(0);
    horizontalHeader()->setOffset(0);
    if (ranging_) return;
    setTop(s.fixedRows + verticalScrollBar()->value(), s.fixedCols + horizontalScrollBar()->value());
  }

  void paintEvent(QPaintEvent* e) override {
    // A paint may come before the timer and must not show the old layout.
    sync();
    QTableView::paintEvent(e);
  }

  void resizeEvent(QResizeEvent* e) override {
    QTableView::resizeEvent(e);
    // A new size changes how many rows and columns fit, and so the ranges of the bars.
    later();
  }

  void changeEvent(QEvent* e) override {
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
      fontHeights();
      later();
    }
  }

  // Tab belongs to the grid's key handlers: the focus stays.
  bool focusNextPrevChild(bool) override { return false; }

  void keyPressEvent(QKeyEvent* e) override {
    int r = s.row, c = s.col;
    switch (e->key()) {
      // Up and Down stay within the scrolling rows, so from a fixed row Up goes to the first
      // scrolling one.
      case Qt::Key_Up: r = std::max(s.fixedRows, r - 1); break;
      case Qt::Key_Down: r = std::min(s.rows - 1, r + 1); break;
      case Qt::Key_Left:
        // Columns of zero width are stepped over: with column 3 hidden, Right goes from 2 to 4.
        // When no column is left on that side, the current one stays.
        do --c;
        while (c >= s.fixedCols && s.widths[c] == 0);
        if (c < s.fixedCols) c = s.col;
        break;
      case Qt::Key_Right:
        do ++c;
        while (c < s.cols && s.widths[c] == 0);
        if (c >= s.cols) c = s.col;
        break;
      case Qt::Key_Tab:
      case Qt::Key_Backtab: e->accept(); return;
      // Other keys are left to the parent widget.
      default: e->ignore(); return;
    }
    e->accept();
    // In a table with no rows, Down gives -1.
    if (r < 0 || c < 0) return;
    // LeaveCell and EnterCell run first and may change the table; reveal checks the cell against
    // the counts as they then are.
    grid_->moveTo(r, c);
    reveal(r, c);
  }

  // The grid's own filter on its viewport sees a press before the control's
  // MouseDown, so that handlers read the cell under the mouse and the new
  // current cell.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == viewport() && (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress ||
                                  e->type() == QEvent::MouseButtonDblClick)) {
      // rowAt and columnAt read the sections, which have to match the State first.
      sync();
      auto* m = static_cast<QMouseEvent*>(e);
      QPoint p = m->position().toPoint();
      s.mouseRow = rowAt(p.y());
      s.mouseCol = columnAt(p.x());
      // Moving the mouse just records the cell. A left press on a fixed cell records it too, but
      // leaves the current cell where it was; -1 fails the same test.
      if (e->type() != QEvent::MouseMove && m->button() == Qt::LeftButton && s.mouseRow >= s.fixedRows &&
          s.mouseCol >= s.fixedCols)
        grid_->moveTo(s.mouseRow, s.mouseCol);
    }
    return QTableView::eventFilter(watched, e);
  }

  // Qt's own mouse handling is left out here and below, since the filter has already moved the
  // current cell and the grid allows no dragging of a selection.
  void mousePressEvent(QMouseEvent*) override { setFocus(Qt::MouseFocusReason); }
  void mouseReleaseEvent(QMouseEvent*) override {}
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseDoubleClickEvent(QMouseEvent*) override {}

 public:
  void watchViewport() { viewport()->installEventFilter(this); }

 private:
  Grid* grid_;
  // A layout pass is owed, and a timer is booked for it.
  bool dirty_ = false;
  bool ranging_ = false;
  // The rows hidden by the last sync, the end not included.
  int hiddenFrom_ = 0, hiddenTo_ = 0;
};

QWidget* Grid::makeWidget(QWidget* parent) {
  auto* v = new GridView(this, parent);
  v->setCols(2);
  v->setRows(2);
  // The fixed counts are set after the table has its size, and topRow and leftCol may not be less
  // than them. Cell (1, 1), the one cell that scrolls, becomes current.
  v->s.fixedRows = v->s.fixedCols = 1;
  v->s.row = v->s.col = v->s.rowSel = v->s.colSel = v->s.topRow = v->s.leftCol = 1;
  v->later();
  return v;
}

// Installed after the control's own hooks, so it runs before them.
void Grid::connectWidget() { view()->watchViewport(); }

// The cast holds because makeWidget makes nothing but a GridView; a change there has to be
// followed here.
GridView* Grid::view() const { return static_cast<GridView*>(widget()); }
Grid::State& Grid::state() const { return view()->s; }

// Error 381 stands for an index outside the table, 380 for a value that a property does not take.
// Callers index the vectors right after this check, so RaiseError must not return.
void Grid::checkRow(int r) const {
  if (r < 0 || r >= state().rows) RaiseError(381);
}
void Grid::checkCol(int c) const {
  if (c < 0 || c >= state().cols) RaiseError(381);
}

void Grid::changed() { view()->later(); }

int Grid::Rows() const { return state().rows; }
int Grid::Cols() const { return state().cols; }
// New rows are empty and of the font's height; rows that go lose their texts, and growing again
// does not bring them back.
void Grid::SetRows(int n) {
  if (n < 0) RaiseError(380);
  view()->setRows(n);
}
void Grid::SetCols(int n) {
  if (n < 0) RaiseError(380);
  view()->setCols(n);
}
int Grid::FixedRows() const { return state().fixedRows; }
int Grid::FixedCols() const { return state().fixedCols; }
void Grid::SetFixedRows(int n) {
  State& s = state();
  // All rows may be fixed; none then scrolls.
  if (n < 0 || n > s.rows) RaiseError(380);
  s.fixedRows = n;
  view()->keepCellInside();
  view()->model_->allChanged();
}
void Grid::SetFixedCols(int n) {
  State& s = state();
  if (n < 0 || n > s.cols) RaiseError(380);
  s.fixedCols = n;
  view()->keepCellInside();
  view()->model_->allChanged();
}

void Grid::moveTo(int r, int c) {
  State& s = state();
  // The selection shrinks to the cell even when the cell is already current, and no event is
  // raised for that.
  s.rowSel = r;
  s.colSel = c;
  if (r == s.row && c == s.col) return;
  // LeaveCell handlers still read the old Row and Col, EnterCell handlers the new ones, so the
  // assignments stay between the two.
  LeaveCell();
  s.row = r;
  s.col = c;
  view()->current();
  EnterCell();
}

int Grid::Row() const { return state().row; }
int Grid::Col() const { return state().col; }
// Does not scroll to the cell. Set Row and Col before RowSel and ColSel, because moveTo puts the
// end of the selection back on the cell.
void Grid::SetRow(int r) {
  checkRow(r);
  moveTo(r, state().col);
}
void Grid::SetCol(int c) {
  checkCol(c);
  moveTo(state().row, c);
}
int Grid::RowSel() const { return state().rowSel; }
int Grid::ColSel() const { return state().colSel; }
void Grid::SetRowSel(int r) {
  checkRow(r);
  state().rowSel = r;
}
void Grid::SetColSel(int c) {
  checkCol(c);
  state().colSel = c;
}

std::string Grid::TextMatrix(int r, int c) const {
  checkRow(r);
  checkCol(c);
  return state().text(r, c);
}
void Grid::SetTextMatrix(int r, int c, const std::string& text) {
  checkRow(r);
  checkCol(c);
  State& s = state();
  Cell& cell = s.hold(r, c);
  cell.text = text;
  cell.textSet = true;
  if (!s.redraw) return;
  view()->model_->cellChanged(r, c);
  // A new text can start or end a merge, so the layout is booked as well as the repaint.
  changed();
}

bool Grid::Redraw() const { return state().redraw; }
// Holds back texts alone: colours, sizes and counts are passed on to the view even while it is
// off.
void Grid::SetRedraw(bool on) {
  State& s = state();
  if (s.redraw == on) return;
  s.redraw = on;
  if (!on) return;
  view()->model_->allChanged();
  changed();
}
// An empty table gives an empty text here, while SetText raises error 381 through SetTextMatrix.
std::string Grid::Text() const {
  const State& s = state();
  if (!s.rows || !s.cols) return {};
  return s.text(s.row, s.col);
}
void Grid::SetText(const std::string& text) {
  const State& s = state();
  SetTextMatrix(s.row, s.col, text);
}

int Grid::ColWidth(int c) const {
  checkCol(c);
  return state().widths[c];
}
// Width 0 hides the column; the new width reaches the view at the next sync.
void Grid::SetColWidth(int c, int twips) {
  checkCol(c);
  if (twips < 0) RaiseError(380);
  state().widths[c] = twips;
  changed();
}
// Gives the height in whole pixels turned back into twips, so it may differ a little from the
// value set.
int Grid::RowHeight(int r) const {
  checkRow(r);
  return view()->rowPx(r) * kTwipsPerPixel;
}
void Grid::SetRowHeight(int r, int twips) {
  checkRow(r);
  if (twips < 0) RaiseError(380);
  state().heights[r] = twips;
  // sync resizes just the rows that come back from hiding, so a visible row is resized here.
  if (!view()->isRowHidden(r)) view()->verticalHeader()->resizeSection(r, Px(twips));
  changed();
}

int Grid::ColAlignment(int c) const {
  checkCol(c);
  return state().colAlignment[c];
}
void Grid::SetColAlignment(int c, int alignment) {
  checkCol(c);
  // 0 to 8 are fixed places; 9 lies outside them, so ToQtAlignment lets each text decide.
  if (alignment < 0 || alignment > 9) RaiseError(380);
  state().colAlignment[c] = alignment;
  view()->model_->allChanged();
}
int Grid::FixedAlignment(int c) const {
  checkCol(c);
  int a = state().fixedAlignment[c];
  return a < 0 ? state().colAlignment[c] : a;
}
void Grid::SetFixedAlignment(int c, int alignment) {
  checkCol(c);
  if (alignment < 0 || alignment > 9) RaiseError(380);
  state().fixedAlignment[c] = alignment;
  view()->model_->allChanged();
}

int Grid::CellAlignment() const {
  const State& s = state();
  if (!s.rows || !s.cols) RaiseError(381);
  const Cell* cell = s.find(s.row, s.col);
  int a = cell ? cell->alignment : -1;
  if (a < 0 && (s.row < s.fixedRows || s.col < s.fixedCols)) return FixedAlignment(s.col);
  return a < 0 ? s.colAlignment[s.col] : a;
}
// Gives the current cell an alignment of its own. The range leaves out -1, so it can be changed
// here but not taken back; Clear drops it.
void Grid::SetCellAlignment(int alignment) {
  State& s = state();
  if (!s.rows || !s.cols) RaiseError(381);
  if (alignment < 0 || alignment > 9) RaiseError(380);
  s.hold(s.row, s.col).alignment = alignment;
  view()->model_->cellChanged(s.row, s.col);
}
Colour Grid::CellBackColor() const {
  const State& s = state();
  if (!s.rows || !s.cols) RaiseError(381);
  const Cell* cell = s.find(s.row, s.col);
  return cell ? cell->back : 0;
}
Colour Grid::CellForeColor() const {
  const State& s = state();
  if (!s.rows || !s.cols) RaiseError(381);
  const Cell* cell = s.find(s.row, s.col);
  return cell ? cell->fore : 0;
}
// Applies to the current cell alone, not to the selection. Setting 0 gives back the default
// colour.
void Grid::SetCellBackColor(Colour c) {
  State& s = state();
  if (!s.rows || !s.cols) RaiseError(381);
  s.hold(s.row, s.col).back = c;
  view()->model_->cellChanged(s.row, s.col);
}
void Grid::SetCellForeColor(Colour c) {
  State& s = state();
  if (!s.rows || !s.cols) RaiseError(381);
  s.hold(s.row, s.col).fore = c;
  view()->model_->cellChanged(s.row, s.col);
}
Colour Grid::BackColorFixed() const { return state().backFixed; }
Colour Grid::ForeColorFixed() const { return state().foreFixed; }
void Grid::SetBackColorFixed(Colour c) {
  state().backFixed = c;
  view()->model_->allChanged();
}
void Grid::SetForeColorFixed(Colour c) {
  state().foreFixed = c;
  view()->model_->allChanged();
}

int Grid::MergeCells() const { return state().merge; }
void Grid::SetMergeCells(int mode) {
  if (mode != flexMergeNever && mode != flexMergeFree) RaiseError(380);
  state().merge = mode;
  changed();
}
bool Grid::MergeRow(int r) const {
  checkRow(r);
  return state().mergeRow[r];
}
// Has no visible effect until MergeCells is flexMergeFree.
void Grid::SetMergeRow(int r, bool on) {
  checkRow(r);
  state().mergeRow[r] = on;
  changed();
}
bool Grid::MergeCol(int c) const {
  checkCol(c);
  return state().mergeCol[c];
}
void Grid::SetMergeCol(int c, bool on) {
  checkCol(c);
  state().mergeCol[c] = on;
  changed();
}

std::string Grid::FormatString() const { return state().format; }

// Column heads before the semicolon go to row 0, row heads after it to column 0. "Name|Qty;|North"
// sets (0, 0) to empty, (0, 1) to "Qty" and (1, 0) to "North": the row heads are written last, so
// their first one takes the corner.
void Grid::SetFormatString(const std::string& format) {
  auto split = [](const std::string& part) {
    std::vector<std::string> items;
    size_t start = 0;
    // Gives at least one item, even for an empty text, and keeps empty items between bars; an
    // empty column part is therefore tested for before the call.
    for (;;) {
      size_t bar = part.find('|', start);
      items.push_back(part.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
      if (bar == std::string::npos) return items;
      start = bar + 1;
    }
  };
  size_t semi = format.find(';');
  std::string colPart = format.substr(0, semi);
  std::vector<std::string> heads = colPart.empty() ? std::vector<std::string>{} : split(colPart);
  std::vector<std::string> rowHeads =
      semi == std::string::npos ? std::vector<std::string>{} : split(format.substr(semi + 1));
  // The table grows to hold the heads but does not shrink, and it gets a column or row for them
  // when it had none.
  int cols = std::max<int>(Cols(), int(heads.size()));
  if (!rowHeads.empty()) cols = std::max(cols, 1);
  if (cols > Cols()) SetCols(cols);
  int rows = std::max<int>(Rows(), int(rowHeads.size()));
  if (!heads.empty()) rows = std::max(rows, 1);
  if (rows > Rows()) SetRows(rows);
  for (size_t c = 0; c < heads.size(); ++c) SetTextMatrix(0, int(c), heads[c]);
  for (size_t r = 0; r < rowHeads.size(); ++r) SetTextMatrix(int(r), 0, rowHeads[r]);
  state().format = format;
}

void Grid::AddItem(const std::string& item, int index) {
  State& s = state();
  // With a source, rows are not stored here, so there is nothing to insert into.
  if (s.source) RaiseError(5);
  // -1 appends; an index equal to rows does the same.
  if (index == -1) index = s.rows;
  if (index < 0 || index > s.rows) RaiseError(381);
  view()->insertRow(index);
  size_t start = 0;
  // Tabs part the columns: "a\tb" in a table of three columns fills two and leaves the third
  // empty. Items beyond the last column are dropped.
  for (int c = 0; c < s.cols; ++c) {
    size_t tab = item.find('\t', start);
    s.cells[index][c].text = item.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  view()->model_->allChanged();
  view()->keepCellInside();
}

// The current row keeps its number, so it then shows the row that moved up, unless it was the last
// and is clamped.
void Grid::RemoveItem(int index) {
  if (state().source) RaiseError(5);
  checkRow(index);
  view()->removeRow(index);
}

// Texts, colours and alignments of single cells go, and so does a source; counts, sizes and column
// settings stay.
void Grid::Clear() { SetCellSource(nullptr); }

// The counts stay as they are, so the source must answer for all rows and columns of the table.
// Cells held over the former source go with it. With a source the stored cells are swapped away,
// which frees their memory; without one the table starts empty.
void Grid::SetCellSource(const GridCellSource* source) {
  State& s = state();
  s.held.clear();
  s.source = source;
  if (source)
    std::vector<std::vector<Cell>>().swap(s.cells);
  else
    s.cells.assign(size_t(s.rows), std::vector<Cell>(size_t(s.cols)));
  view()->model_->allChanged();
  changed();
}

void Grid::SetSort(int mode) {
  if (mode != flexSortNone && mode != flexSortGenericAscending) RaiseError(380);
  if (mode == flexSortNone) return;
  State& s = state();
  if (s.source) RaiseError(5);
  // Sorts the selected rows, in whichever direction they were selected; with a single row
  // selected, all rows below the fixed ones.
  int first = std::min(s.row, s.rowSel), last = std::max(s.row, s.rowSel);
  if (first == last) {
    first = s.fixedRows;
    last = s.rows - 1;
  }
  if (first >= last || !s.cols) return;
  int key = s.col;
  // Stable, so rows with equal keys keep their order: sort by the lesser column first, then by the
  // main one. Heights and merge settings stay with the row numbers.
  std::stable_sort(s.cells.begin() + first, s.cells.begin() + last + 1,
                   [key](const std::vector<Cell>& a, const std::vector<Cell>& b) {
                     double x, y;
                     bool nx = ReadsAsNumber(a[key].text, x), ny = ReadsAsNumber(b[key].text, y);
                     // Numbers come before texts and compare by value, so 9 stands before 10;
                     // texts compare by their bytes. An empty cell is a text and follows the
                     // numbers.
                     if (nx != ny) return nx;
                     if (nx) return x < y;
                     return a[key].text < b[key].text;
                   });
  view()->model_->allChanged();
  changed();
}

int Grid::MouseRow() const { return state().mouseRow; }
int Grid::MouseCol() const { return state().mouseCol; }

namespace {

// Reading the place of the current cell may scroll the grid, as the cell has to be in view to have
// one. The sync calls bring the sections up to date before they are measured.
QRect CellRect(GridView* v) {
  const Grid::State& s = v->s;
  if (!s.rows || !s.cols) RaiseError(381);
  v->sync();
  v->reveal(s.row, s.col);
  v->sync();
  QRect r = v->visualRect(v->model()->index(s.row, s.col));
  // visualRect counts from the viewport; the shift makes it count from the corner of the grid's
  // widget.
  return r.translated(v->viewport()->pos());
}

}  // namespace

int Grid::CellLeft() const { return CellRect(view()).x() * kTwipsPerPixel; }
int Grid::CellTop() const { return CellRect(view()).y() * kTwipsPerPixel; }
int Grid::CellWidth() const { return CellRect(view()).width() * kTwipsPerPixel; }
int Grid::CellHeight() const { return CellRect(view()).height() * kTwipsPerPixel; }

int Grid::TopRow() const { return state().topRow; }
int Grid::LeftCol() const { return state().leftCol; }
// TopRow may read back smaller than r, as setTop stops at the last full page.
void Grid::SetTopRow(int r) {
  checkRow(r);
  view()->setTop(r, state().leftCol);
}
void Grid::SetLeftCol(int c) {
  checkCol(c);
  view()->setTop(state().topRow, c);
}

}  // namespace tarvo::tk
