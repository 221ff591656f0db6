/*
 * Runs one simulation through the samplr routine of libsamplr.so and hands back the path of the
 * coordinates it wrote. Samplr() holds the two handles that runs share, so a change of folder must
 * come before the run it is meant for. LanceSamplr clears the old output, calls the routine while
 * a follower is alive, then turns the status into a path or an empty string.
 */
#include "app/sampling/samplr_library.h"

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/platform/runtime/library_follower.h"
#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/paths.h"
#include "numlibs/samplr/simulation_run.h"

namespace {

using SamplrRoutine = void(const char* parameterFile, const char* listingFile, const char* coordinatesFile,
                           int32_t* ierr, int32_t parameterLength, int32_t listingLength, int32_t coordinatesLength);

struct Bibliotheques {
  std::unique_ptr<tarvo::Library> samplr, suivi;
};

Bibliotheques& Samplr() {
  static Bibliotheques b{std::make_unique<tarvo::Library>("libsamplr.so", "samplr"),
                         std::make_unique<tarvo::Library>("libsamplr.so", "samplr_follower")};
  return b;
}

}  // namespace

// A library already loaded stays loaded: only later calls go to the new folder.
void SetSamplrFolder(const std::string& folder) {
  Samplr() = Bibliotheques{std::make_unique<tarvo::Library>("libsamplr.so", "samplr", folder),
                           std::make_unique<tarvo::Library>("libsamplr.so", "samplr_follower", folder)};
}

std::string LanceSamplr(const std::string& parameterPath, const Avancement& avancement) {
  const std::string listing = vb::WorkingFile("!SAMPLR.OUT"), coordonnees = vb::WorkingFile("!SAMPLR.COO");
  std::error_code ec;
  // Removed first, so that coordinates found after a failed run are not an earlier run's; the
  // error code keeps a failed removal from throwing.
  std::filesystem::remove(listing, ec);
  std::filesystem::remove(coordonnees, ec);
  SamplrRoutine* routine = Samplr().samplr->routine<SamplrRoutine>();
  int32_t status = 0;
  {
    const tarvo::LibraryFollower suivi(*Samplr().suivi, avancement);
    // The paths go as bare pointers, their lengths after the status and in the same order.
    routine(parameterPath.data(), listing.data(), coordonnees.data(), &status,
            static_cast<int32_t>(parameterPath.size()), static_cast<int32_t>(listing.size()),
            static_cast<int32_t>(coordonnees.size()));
    // Must stay inside the block, as suivi is destroyed at its end.
    suivi.RaiseCaught();
  }
  return status == tarvo::samplr::kStopped ? std::string() : coordonnees;
}
