// Page control of the tables the analysis stage prints: pages asked for when
// the listing is paginated, every record counted, and table bodies written in
// chunks that fill the page before a new one starts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/language/listing.h"
#include "engine/runtime/format.h"

namespace tarvo {

class PagedListing {
 public:
  PagedListing(std::int32_t unit, std::int32_t paginate) : unit_(unit), paginate_(paginate) {}

  // Room for n lines: a new page when they do not fit (paginated only).
  void ask(std::int32_t n) const;
  void newPage() const;
  // One write: its records go to the unit and count as lines used.
  void write(const fio::Format& format, std::span<const fio::Value> values) const;
  void write(std::string_view format, std::initializer_list<fio::Value> values) const;
  void record(std::string_view text) const;

  // Rows 1 .. count by row(i), in chunks of whole steps (1, or 2 for rows
  // that go in pairs), a new page between chunks.
  template <class Row>
  void rows(std::int32_t count, std::int32_t step, Row&& row) const {
    std::int32_t done = 0;
    while (done < count) {
      std::int32_t chunk = std::min(count - done, std::max(pageLength() - lstctl.linesUsed, step));
      chunk -= chunk % step;
      for (std::int32_t i = done + 1; i <= done + chunk; ++i) row(i);
      done += chunk;
      if (done < count && paginate_ != 0) newPage();
    }
  }

 private:
  std::int32_t pageLength() const { return paginate_ != 0 ? lstctl.pageLength : 99999; }
  std::int32_t unit_, paginate_;
};

// Where the comparison's title goes when a page check starts a page.
enum class PageTitle { Always, NotInteractive, None };
// Room for n lines on the listing; on a new page the comparison's title
// first, cut to the print width less one. True when a page was started.
bool PageCheck(std::int32_t n, PageTitle title);

}  // namespace tarvo
