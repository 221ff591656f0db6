#include "engine/analyses/listing_pages.h"

#include <string>
#include <vector>

namespace tarvo {

using std::int32_t;

void PagedListing::ask(int32_t n) const {
  if (paginate_ != 0) NEWPAG(n, 0);
}

void PagedListing::newPage() const { NEWPAG(0, 1); }

void PagedListing::write(const fio::Format& format, std::span<const fio::Value> values) const {
  const std::vector<std::string> records = fio::FormatRecords(format, values);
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

}  // namespace tarvo
