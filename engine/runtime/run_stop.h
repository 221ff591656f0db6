// A stop of the engine run (a Fortran STOP with its code). The library never
// ends the process: the routine that stops throws, and the engine's entry
// routine catches it, ends both stages, closes the files and returns.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarvo {

class RunStop : public std::runtime_error {
 public:
  explicit RunStop(std::int32_t code)
      : std::runtime_error("engine run stopped with code " + std::to_string(code)), code_(code) {}
  std::int32_t code() const { return code_; }

 private:
  std::int32_t code_;
};

}  // namespace tarvo
