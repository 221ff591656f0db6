// The cells of a sheet: kept in the order they come, sorted once when asked.
#include "app/data/workbook/workbook.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "app/data/workbook/large_memory.h"

namespace tarvo::data {

namespace {

// A strict order: two cells at the same place are neither before the other, which the code below
// uses as its test of equality.
bool Before(const WorkbookCell& a, const WorkbookCell& b) {
  return a.record != b.record ? a.record < b.record : a.field < b.field;
}

}  // namespace

// Though const, the first call after a cell came out of order rewrites the mutable cells_, so
// threads sharing a sheet need that call made beforehand.
const std::vector<WorkbookCell>& WorkbookSheet::Cells() const {
  if (!ordered_) {
    // Stable, so that of a cell set twice the later value comes last and stays.
    std::stable_sort(cells_.begin(), cells_.end(), Before);
    size_t kept = 0;
    for (size_t k = 0; k < cells_.size(); ++k) {
      // Of neighbours at one place only the last is kept. Sorted as (3,1) Real, (3,1) Other, (5,0)
      // Text, the first is skipped, the others move to slots 0 and 1, and kept ends at 2.
      if (k + 1 < cells_.size() && !Before(cells_[k], cells_[k + 1])) continue;
      cells_[kept++] = cells_[k];
    }
    cells_.resize(kept);
    ordered_ = true;
  }
  return cells_;
}

std::string_view WorkbookSheet::Text(const WorkbookCell& cell) const {
  if (cell.kind != WorkbookValue::Text) return {};
  // A text starts where the one before it ends. For "ab", "" and "c" the ends are 2, 2 and 3, so
  // index 2 gives one byte from offset 2. The view points into texts_, which a later AddText may
  // move.
  const uint64_t begin = cell.text_ ? textEnds_[cell.text_ - 1] : 0;
  return std::string_view(texts_).substr(begin, textEnds_[cell.text_] - begin);
}

WorkbookValue WorkbookSheet::ValueOf(const WorkbookCell& cell) const {
  return {cell.kind, cell.Number(), std::string(Text(cell))};
}

WorkbookValue WorkbookSheet::Value(int32_t record, int32_t field) const {
  const std::vector<WorkbookCell>& cells = Cells();
  WorkbookCell key;
  key.record = record;
  // Checked before the narrowing below, where 65536 would become field 0.
  if (field < 0 || field >= kMaxFields) return {};
  key.field = uint16_t(field);
  auto it = std::lower_bound(cells.begin(), cells.end(), key, Before);
  // lower_bound gives the first cell not before the key, which is the one sought only if the key
  // is not before it either.
  return it == cells.end() || Before(key, *it) ? WorkbookValue{} : ValueOf(*it);
}

void WorkbookSheet::Reserve(size_t cells) {
  if (cells <= cells_.capacity()) return;
  cells_.reserve(cells);
  // Done after each reserve, since the cells then lie in a new block.
  AdviseLargePages(cells_.data(), cells_.capacity() * sizeof(WorkbookCell));
}

uint64_t WorkbookSheet::AddText(std::string_view text) {
  texts_.append(text);
  textEnds_.push_back(texts_.size());
  return textEnds_.size() - 1;
}

void WorkbookSheet::Add(int32_t record, int32_t field, WorkbookValue::Kind kind, uint64_t payload) {
  if (field < 0 || field >= kMaxFields || record < 0)
    throw std::out_of_range("cell out of a sheet: " + std::to_string(record) + ", " + std::to_string(field));
  WorkbookCell cell;
  cell.record = record;
  cell.field = uint16_t(field);
  cell.kind = kind;
  // A real's payload is the bit pattern of its double, which Number() reads back through the
  // union.
  cell.text_ = payload;
  // Sheets come row by row, left to right: only a cell out of that order
  // asks for the cells to be sorted again.
  if (ordered_ && !cells_.empty() && !Before(cells_.back(), cell)) {
    // The cell just added can be replaced in place. Any other repeat is appended and left for
    // Cells() to settle.
    if (cells_.back().record == record && cells_.back().field == field) {
      cells_.back() = cell;
      return;
    }
    ordered_ = false;
  }
  // Doubling from 64 goes through Reserve rather than push_back, so each new block gets the same
  // advice.
  if (cells_.size() == cells_.capacity()) Reserve(std::max<size_t>(64, 2 * cells_.size()));
  cells_.push_back(cell);
  records_ = std::max(records_, record + 1);
  fields_ = std::max(fields_, field + 1);
}

void WorkbookSheet::SetNumber(int32_t record, int32_t field, double number) {
  uint64_t bits;
  // Copies the bits unchanged; a conversion would turn 3.5 into 3.
  std::memcpy(&bits, &number, sizeof bits);
  Add(record, field, WorkbookValue::Real, bits);
}

void WorkbookSheet::SetText(int32_t record, int32_t field, std::string_view text) {
  SetTextIndex(record, field, AddText(text));
}

// The index must come from AddText of this same sheet; it is not checked here.
void WorkbookSheet::SetTextIndex(int32_t record, int32_t field, uint64_t index) {
  Add(record, field, WorkbookValue::Text, index);
}

void WorkbookSheet::SetOther(int32_t record, int32_t field) { Add(record, field, WorkbookValue::Other, 0); }

void WorkbookSheet::Set(int32_t record, int32_t field, const WorkbookValue& v) {
  switch (v.kind) {
    // A null does not erase: a value set earlier at this place stays.
    case WorkbookValue::Null: return;
    case WorkbookValue::Real: return SetNumber(record, field, v.number);
    case WorkbookValue::Text: return SetText(record, field, v.text);
    case WorkbookValue::Other: return SetOther(record, field);
  }
}

}  // namespace tarvo::data
