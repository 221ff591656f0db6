#pragma once
// A numerical library that reports its progress asks the program between its
// steps through a second entry, `<library>_follower(routine, context)`: the
// routine answers 0 to go on and 1 to stop.
#include <cstdint>
#include <exception>

#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/progress.h"

namespace tarvo {

// Hands a progress to a library for the calls made while it lives, and takes
// it back after. No exception may cross the library: one raised while the
// events are let through stops the call, and RaiseCaught raises it again once
// the library has returned. A library that predates the entry computes unfollowed.
class LibraryFollower {
 public:
  LibraryFollower(Library& entry, const Avancement& avancement) : avancement_(avancement) {
    if (!avancement_) return;
    try {
      entree_ = entry.routine<Entry>();
    } catch (const LibraryError&) {
      entree_ = nullptr;
    }
    if (entree_) entree_(&Ask, this);
  }
  ~LibraryFollower() {
    if (entree_) entree_(nullptr, nullptr);
  }
  LibraryFollower(const LibraryFollower&) = delete;
  LibraryFollower& operator=(const LibraryFollower&) = delete;

  void RaiseCaught() const {
    if (erreur_) std::rethrow_exception(erreur_);
  }

 private:
  using Routine = int32_t(double share, void* context);
  using Entry = void(Routine* follower, void* context);

  static int32_t Ask(double share, void* context) {
    auto& self = *static_cast<LibraryFollower*>(context);
    try {
      return Poursuivre(self.avancement_, share) ? 0 : 1;
    } catch (...) {
      // Nothing may unwind through the library's frames: kept for RaiseCaught.
      self.erreur_ = std::current_exception();
      return 1;
    }
  }

  const Avancement& avancement_;
  Entry* entree_ = nullptr;
  std::exception_ptr erreur_;
};

}  // namespace tarvo
