// The PROBLEME paragraph: where and how the data of a problem are read, and
// the problem record that the later steps of the data stage read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo {

// Problem record.
struct ProblemRecord {
  std::int32_t nsujet;  // largest number of subjects to read, then the number read
  std::int32_t ngarde;  // subjects kept by the data pass
  std::int32_t modlec;  // reading mode, below
  std::int32_t okdon;   // 1 while the content is data
  std::int32_t codsav;  // content code of the save
  std::int32_t nobsav;  // objects in the save list
};
extern ProblemRecord pbrec;

// Reading modes.
enum ReadingMode : std::int32_t {
  kFreeFormat = 1,
  kEditFormat = 2,
  kOwnDataFile = 3,
  kBinaryDouble = 4,
  kBinarySingle = 5,
};

// Settings of the paragraph (see the data stage for which are reset per problem).
extern std::int32_t probno;  // problem number
extern std::int32_t datunt;  // unit of the data file
extern std::string datfil;   // kFileNameLength characters
extern std::string datfmt;   // 640 characters
extern std::string pbtitl;   // 160 characters
extern std::string datcon;   // 16 characters
extern std::int32_t rewdat, bref, lisdon, pgmfil, memfil;
extern std::string datform;  // "FORMATTED" or "UNFORMATTED"

// Once per run (with the start-up settings) and at the start of every problem.
void ProblemStartValues();
void ProblemDefaults();

// Reads the paragraph in first .. last (last follows the text removed), sets
// the reading mode and connects the data file; err = 1 when it is rejected.
void GmpPro(std::int32_t first, std::int32_t& last, std::int32_t& err);

// Position in text of the last character of name(first+1 .. last) that agrees
// with text from offset + first on (1-based positions); offset + first - 1
// when none does.
std::int32_t PREFLN(std::string_view text, std::string_view name, std::int32_t last, std::int32_t first,
                    std::int32_t offset);

}  // namespace tarvo
