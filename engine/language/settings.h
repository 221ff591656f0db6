// Run-wide settings of the engine: the settings record, the unit table, the
// special characters of the command language and the values of the run.
// All engine state is static: one run at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo {

// Texts and keywords: each build of the engine (French, English) sets its
// language once in its export; both texts stand side by side in the tables.
enum class EngineLanguage : std::int32_t { French = 0, English = 1 };
extern EngineLanguage engineLanguage;

struct Bilingual {
  std::string_view fr;
  std::string_view en;
};
std::string_view Tr(const Bilingual& text);

// Settings record.
struct Geometry {
  std::int32_t pageLines;
  std::int32_t pageColumns;
  std::int32_t terminalLines;
  std::int32_t terminalColumns;
  std::int32_t terminalWidth;  // terminal output width
  std::int32_t terminalReserve;
  std::int32_t initialCommandUnit;
  std::int32_t commandLineLength;
  std::int32_t consoleCommandUnit;  // a command file named by COMM without UNITE
  std::int32_t keepNameCase;        // file names read from commands keep their case
};
extern Geometry geomet;

// The command unit currently read and its line length.
struct CommandUnit {
  std::int32_t unit;
  std::int32_t lineLength;
};
extern CommandUnit cmdunt;

extern std::int32_t interm;  // interactive mode
extern std::int32_t lstunt;  // listing unit

// Unit table.
namespace unit_numbers {
constexpr std::int32_t kScratch[] = {1, 2, 3, 4};  // data-stage scratch units
constexpr std::int32_t kDefaultFile = 7;  // a file named without UNITE
constexpr std::int32_t kDefaultSave = 9;
constexpr std::int32_t kDefaultData = 10;
constexpr std::int32_t kBayesResults = 90;
constexpr std::int32_t kAnalysisScratch[] = {91, 92, 93};
constexpr std::int32_t kCommandFile = 95;
constexpr std::int32_t kListing = 96;
constexpr std::int32_t kLog = 97;
constexpr std::int32_t kClosedAtEnd = 99;
}  // namespace unit_numbers

// Special characters of the command language; the readers take them from here.
struct SpecialCharacters {
  char paragraph = '$';
  std::string endWord = "$/      ";  // 8 characters
  char comment = '#';
  char terminator = ';';
  char separator = ',';
  char openParen = '(';
  char closeParen = ')';
  char repetition = '*';
  std::string rangeWord = ">       ";
  std::string stepWord = ":       ";
  char openBrace = '{';  // log braces
  char closeBrace = '}';
  std::int32_t messageUnit = 97;  // unit of the readers' messages: the log
};
extern SpecialCharacters specials;

// Values of the run.
struct RunValues {
  double precision;     // relative precision
  double tiny;          // smallest normal
  double logTiny;
  double huge;          // largest
  double logHuge;
  double halfTiny;      // 1.1125369292536007E-308
  double twiceTiny;     // 4.450147717014403E-308
  std::int32_t factorialLimit;  // 171
  std::int32_t exponentLimit;   // 710
  double missingCode;           // 10^306, computed
  double missingCodeRead;       // the same value read from its text
  std::int32_t largestInteger;  // default maximum number of subjects
};
extern RunValues runValues;

// The subject's status, rank and missing-value code, 8 characters each.
std::array<std::string, 3> ReservedObjectNames();
// Version text of the engine's own data file (8 characters).
inline constexpr std::string_view kDataFileVersion = "PGMF2.0 ";

}  // namespace tarvo
