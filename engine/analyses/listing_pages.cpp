/*
 * Writes listing records and adds their number to lstctl.linesUsed, the shared count by which
 * chunked table bodies size themselves. A page check starts a page through NEWPAG and, when asked,
 * heads it with the comparison's title.
 */
#include "engine/analyses/listing_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/settings.h"

namespace tarvo {

using std::int32_t;

void PagedListing::ask(int32_t n) const {
  if (paginate_ != 0) NEWPAG(n, 0);
}

void PagedListing::newPage() const { NEWPAG(0, 1); }

void PagedListing::write(const fio::Format& format, std::span<const fio::Value> values) const {
  const std::vector<std::string> records = fio::FormatRecords(format, values);
  // One format can yield several records, so their number is counted, not the call.
  for (const std::string& r : records) WriteRecord(unit_, r);
  lstctl.linesUsed += static_cast<int32_t>(records.size());
}

void PagedListing::write(std::string_view format, std::initializer_list<fio::Value> values) const {
  write(fio::Format(format), std::span<const fio::Value>(values.begin(), values.size()));
}

void PagedListing::record(std::string_view text) const {
  WriteRecord(unit_, text);
  ++lstctl.linesUsed;
}

bool PageCheck(int32_t n, PageTitle mode) {
  int32_t fresh = 0;
  NEWPAG(n, 0, fresh);
  if (fresh == 0) return false;
  if (mode == PageTitle::None || (mode == PageTitle::NotInteractive && interm != 0)) return true;
  std::string_view title = popts.cmptit;
  // An all-blank title gives npos, and npos + 1 wraps to 0, leaving it empty.
  title = title.substr(0, title.find_last_not_of(' ') + 1);
  const int32_t length = std::max(0, std::min(static_cast<int32_t>(title.size()), lstctl.width - 1));
  // The leading blank takes the column that width - 1 held back.
  PagedListing(lstunt, 0).record(" " + std::string(title.substr(0, static_cast<std::size_t>(length))));
  return true;
}

}  // namespace tarvo
