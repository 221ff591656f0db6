// Page control of the listing and framing of the engine's messages.
#include "engine/language/listing.h"

#include <string>

#include "engine/language/settings.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

ListingControl lstctl{unit_numbers::kLog, 80, 55, 0, 0};
std::string pagtit = "ZEP" + std::string(12, ' ');
std::string pageTitle(132, ' ');

namespace {

// Braces are list-directed records, so that the line reads "{" in the file.
template <typename Lines>
void writeBraced(int32_t times, const Lines& lines) {
  auto& log = fio::units()[lstctl.logUnit];
  const std::string open(times, specials.openBrace);
  const std::string close(times, specials.closeBrace);
  log.writeList({std::string_view(open)});
  for (std::string_view line : lines) log.write("(A)", {line});
  log.writeList({std::string_view(close)});
}

}  // namespace

void NEWPAG(int32_t n, int32_t force, int32_t& newpage) {
  newpage = 0;
  if (force == 0 && lstctl.linesUsed + n <= lstctl.pageLength) return;
  newpage = 1;
  ++lstctl.page;
  auto& listing = fio::units()[lstunt];
  if (interm == 0) {
    const int32_t titleLength = lstctl.width - 12 > 0 ? lstctl.width - 12 : 0;
    std::string title = pageTitle.substr(0, titleLength);
    title.resize(titleLength, ' ');
    listing.write("(A,I4,A,A)", {"1Page", lstctl.page, " - ", title});
    lstctl.linesUsed = 1;
    return;
  }
  listing.write("(A)", {" .../..."});
  // The pause waits for one line of the initial command unit; at its end
  // there is nothing left to wait for.
  auto& commands = fio::units()[geomet.initialCommandUnit];
  if (!commands.atEnd()) {
    std::string ignored;
    commands.read("(A)", {ignored});
  }
  lstctl.linesUsed = 0;
}

void NEWPAG(int32_t n, int32_t force) {
  int32_t newpage = 0;
  NEWPAG(n, force, newpage);
}

void WriteRecord(int32_t unit, std::string_view record) {
  fio::units()[unit].write("(A)", {record});
}

void ListingMessage(std::initializer_list<std::string_view> lines) {
  const auto count = static_cast<int32_t>(lines.size());
  NEWPAG(count, 0);
  for (std::string_view line : lines) WriteRecord(lstunt, line);
  lstctl.linesUsed += count;
}

void LogError(std::initializer_list<std::string_view> lines) {
  writeBraced(1, lines);
}

void LogWarning(std::initializer_list<std::string_view> lines) {
  writeBraced(2, lines);
}

void LogError(std::span<const std::string> lines) { writeBraced(1, lines); }

void LogWarning(std::span<const std::string> lines) { writeBraced(2, lines); }

}  // namespace tarvo
