// The body of the exported routine of both builds: paths given as 8-bit
// buffers with their lengths (trailing blanks trimmed), no exception out.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/language/engine_run.h"
#include "engine/language/run_follower.h"

namespace tarvo {

inline std::string_view ExportedPath(const char* text, std::int32_t length) {
  if (!text || length <= 0) return {};
  std::string_view path(text, static_cast<std::size_t>(length));
  const auto end = path.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : path.substr(0, end + 1);
}

inline int ExportedRun(EngineLanguage language, AnalysisStage& stage, const char* commands, const char* listing,
                       const char* log, std::int32_t* status, std::int32_t commandsLength,
                       std::int32_t listingLength, std::int32_t logLength) {
  std::int32_t result = 1;
  try {
    RunEngine(language, ExportedPath(commands, commandsLength), ExportedPath(listing, listingLength),
              ExportedPath(log, logLength), result, &stage);
  } catch (...) {
    // An exported routine lets nothing cross into its caller: any failure of
    // the run is its status 1, and the caller's process goes on.
    result = 1;
  }
  if (status) *status = result;
  return 0;
}

}  // namespace tarvo
