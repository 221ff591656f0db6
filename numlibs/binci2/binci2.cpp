// Entry of the Casella interval library: the refined interval of one count,
// and the intervals of every count written to the interval file.
#include <cstdint>
#include <new>
#include <string>

#include "app/platform/runtime/number_text.h"
#include "engine/runtime/io_error.h"
#include "engine/runtime/units.h"
#include "numlibs/binci2/casella_intervals.h"

namespace {

// The path without its trailing blanks (the caller's buffer is blank-padded).
std::string TrimmedPath(const char* file, std::int32_t length) {
  if (file == nullptr || length <= 0) return {};
  std::string path(file, static_cast<size_t>(length));
  const size_t end = path.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

// printf's "%.16E", its decimal point "." in any locale.
std::string Exponent16(double x) {
  std::string text = vb::ScientificDigits(x, 16);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

// One record per count, two numbers each preceded by blanks, with the 17
// significant digits that carry a double; CR LF as every text file we write.
// The file goes through the engine's units, whose opener never follows a link
// planted in its place.
bool WriteIntervalFile(const std::string& path, const tarvo::BinomialIntervals& limits) {
  tarvo::fio::Units units;
  try {
    tarvo::fio::Unit& file = units.open(1, path, tarvo::fio::OpenStatus::Replace);
    for (size_t k = 0; k < limits.lower.size(); ++k) {
      file.write("(A)", {"  " + Exponent16(limits.lower[k]) + "  " + Exponent16(limits.upper[k])});
    }
    units.closeAll();
  } catch (const tarvo::fio::IoError&) {
    return false;
  }
  return true;
}

// The follower that binci2_follower gave, for every later call.
tarvo::SuiviIntervalles suiviCalculs;

}  // namespace

// The follower of the calls to come, until another is given; a null routine
// leaves them unfollowed. A stop from it ends the call with ierr 4 and no file.
extern "C" __attribute__((visibility("default"))) void binci2_follower(tarvo::FollowerRoutine* follower,
                                                                       void* context) {
  suiviCalculs = {follower, context};
}

// ierr 3: the intervals were computed but the interval file could not be
// written; callers read that file after a 0, so a stale one must not pass.
extern "C" __attribute__((visibility("default"))) int binci2(
    const std::int32_t* n, const std::int32_t* x, const double* level, const double* param,
    double* lower, double* upper, std::int32_t* ierr, const char* file,
    std::int32_t fileLength) {
  *ierr = 1;
  *lower = 0;
  *upper = 0;
  if (*n <= 0 || !(*level > 0 && *level < 1) || !(*param >= 0 && *param < 1)) return 0;

  try {
    tarvo::BinomialIntervals limits;
    const std::int32_t status = tarvo::RaffineCasella(*n, *level, *param, limits, suiviCalculs);
    if (status != 0) {
      *ierr = status;
      return 0;
    }
    const std::string path = TrimmedPath(file, fileLength);
    if (!path.empty() && !WriteIntervalFile(path, limits)) {
      *ierr = 3;
      return 0;
    }
    *ierr = 0;
    if (*x >= 0 && *x <= *n) {
      *lower = limits.lower[*x];
      *upper = limits.upper[*x];
    }
  } catch (const std::bad_alloc&) {
    *ierr = 1;  // no room for the working arrays
  }
  return 0;
}
