// The paragraph text buffer that every command reader works on, and the small
// routines that tidy and search it.
//
// Positions are 1-based as the readers count them: partxt[1] .. partxt[parlen].
// parmrk[k] is 1 when character k stood inside apostrophes in the command
// file, so every edit moves text and marks together.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tarvo {

inline constexpr std::int32_t kParagraphCapacity = 24000;
// Readers look a keyword's length past the last stored character; those
// positions stay blank.
inline constexpr std::int32_t kParagraphSlack = 64;

extern std::array<char, kParagraphCapacity + 1 + kParagraphSlack> partxt;
extern std::array<std::int32_t, kParagraphCapacity + 1 + kParagraphSlack> parmrk;
extern std::int32_t parlen;

// The stored characters first .. last (clamped to the buffer) as one text.
std::string_view ParagraphSpan(std::int32_t first, std::int32_t last);
// Blanks first .. last (the marks stay).
void BlankParagraph(std::int32_t first, std::int32_t last);

// Removes the quoted characters of first .. last and squeezes its runs of
// blanks and terminators to one terminator; a range that held only those
// disappears. The caller's new last is last - (old parlen - new parlen).
void DELMRK(std::int32_t first, std::int32_t last);

// Positions of the first character of each occurrence of pattern in
// first .. last (not overlapping), at most maxhits; occurrences that begin
// inside a quoted text count only when quoted is set.
void FNDDLM(std::string_view pattern, std::int32_t first, std::int32_t last, std::int32_t quoted,
            std::int32_t maxhits, std::int32_t& hits, std::span<std::int32_t> positions);

// Names compared without regard to the case of a to z; texts of different
// declared lengths never agree.
bool SAMETX(std::string_view a, std::string_view b);

// n in decimal, left-justified and blank-padded in text; length its trimmed length.
void ITOTXT(std::int32_t n, std::span<char> text, std::int32_t& length);

}  // namespace tarvo
