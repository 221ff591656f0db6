// The listing and the log of an engine run: the listing control shared by
// every printing routine, page control, and the framing of messages.
//
// Both files have ASA carriage control: every record begins with a control
// character, a blank for an ordinary line, "1" for a line that starts a page.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/language/settings.h"

namespace tarvo {

struct ListingControl {
  std::int32_t logUnit;
  std::int32_t width;       // print width, control character included
  std::int32_t pageLength;  // lines per page
  std::int32_t linesUsed;   // on the current page
  std::int32_t page;        // page number, 0 before the first page
};
extern ListingControl lstctl;

extern std::string pagtit;     // run title, 15 characters: "ZEP", 4 blanks, date
extern std::string pageTitle;  // page header title, 132 characters

// Page control: newpage = 1 when a page was started for the n lines about to
// be written (always with force nonzero), else 0. The caller adds its lines
// to lstctl.linesUsed after writing them.
void NEWPAG(std::int32_t n, std::int32_t force, std::int32_t& newpage);
void NEWPAG(std::int32_t n, std::int32_t force);

// Beginnings of the lines of the engine's messages; a message starts with
// the record kMessageStart (an empty line after the carriage control).
inline constexpr std::string_view kMessageStart = "  ";
inline constexpr Bilingual kErrorLine{" *** ERREUR. ", " *** ERROR. "};
inline constexpr Bilingual kReaderErrorLine{" **** ERREUR. ", " **** ERROR. "};
inline constexpr Bilingual kWarningLine{" *** ATTENTION. ", " *** WARNING. "};
inline constexpr std::string_view kConsequenceLine = " ==> ";
inline constexpr std::string_view kTraceLine = " --- ";
inline constexpr Bilingual kRunStoppedLine{" *** ARRET suite aux erreurs ***",
                                           " *** STOPPED due to errors ***"};

// One record written as it stands (its first character is the control character).
void WriteRecord(std::int32_t unit, std::string_view record);

// A message on the listing: lines reserved with NEWPAG, written, counted.
void ListingMessage(std::initializer_list<std::string_view> lines);
// A message in the log between the error braces ("{" ... "}").
void LogError(std::initializer_list<std::string_view> lines);
// A message in the log between the warning braces ("{{" ... "}}").
void LogWarning(std::initializer_list<std::string_view> lines);
void LogError(std::span<const std::string> lines);
void LogWarning(std::span<const std::string> lines);

}  // namespace tarvo
