#include "app/sampling/samplr_library.h"

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/paths.h"

namespace {

using SamplrRoutine = void(const char* parameterFile, const char* listingFile, const char* coordinatesFile,
                           int32_t* ierr, int32_t parameterLength, int32_t listingLength, int32_t coordinatesLength);

std::unique_ptr<tarvo::Library>& Samplr() {
  static std::unique_ptr<tarvo::Library> library = std::make_unique<tarvo::Library>("libsamplr.so", "samplr");
  return library;
}

}  // namespace

// A library already loaded stays loaded: only later calls go to the new folder.
void SetSamplrFolder(const std::string& folder) {
  Samplr() = std::make_unique<tarvo::Library>("libsamplr.so", "samplr", folder);
}

std::string LanceSamplr(const std::string& parameterPath) {
  const std::string listing = vb::WorkingFile("!SAMPLR.OUT"), coordonnees = vb::WorkingFile("!SAMPLR.COO");
  std::error_code ec;
  std::filesystem::remove(listing, ec);
  std::filesystem::remove(coordonnees, ec);
  SamplrRoutine* routine = Samplr()->routine<SamplrRoutine>();
  int32_t status = 0;
  routine(parameterPath.data(), listing.data(), coordonnees.data(), &status, static_cast<int32_t>(parameterPath.size()),
          static_cast<int32_t>(listing.size()), static_cast<int32_t>(coordonnees.size()));
  return coordonnees;
}
