// Reading a group of paragraphs into the paragraph text, and the notices that
// the paragraph readers of both stages share.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tarvo {

// Reads command lines from the command unit into the paragraph text until
// the end word is complete (next: the column where it was, 0 when none).
// first: the line buffer already holds the first line to take. echo: each
// line goes to the log. eof = 1 at the end of the command file; err = 1 on
// too many characters or an open quoted text at the end of the file.
void RDPARA(char* line, std::int32_t first, std::int32_t echo, std::string_view endword,
            char parchar, std::int32_t& next, std::int32_t& nlines, std::int32_t& eof,
            std::int32_t& err);

// Puts q before every p outside quotes from start on, unless q or p precedes it.
void INSSEP(char p, char q, std::int32_t start);

// In interactive mode, names the keywords that were not analysed after an
// error of the paragraph parname (entries in their declared width).
void KWSKIP(std::string_view parname, std::int32_t inter, std::span<const std::string_view> keywords);

// Commands that no reader used in first+1 .. last (the text once squeezed):
// reported on the listing and as a warning in the log, then blanked.
void ReportUnrecognised(std::int32_t first, std::int32_t last);

// The end of a paragraph's reading: squeezes the marks out of first .. last,
// reports what is left as unrecognised and squeezes again; last follows the text.
void ReportLeftOverCommands(std::int32_t first, std::int32_t& last);

// The log line that names the paragraph a stage is about to read, by the
// prefix that found it.
void TraceParagraph(std::string_view prefix);

// The warning for paragraphs no step used, on the listing and in the log: one
// line per range first .. last of the paragraph buffer.
void ReportIgnoredParagraphs(std::span<const std::array<std::int32_t, 2>> shown);

}  // namespace tarvo
