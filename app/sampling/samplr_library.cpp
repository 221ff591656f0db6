#include "app/sampling/samplr_library.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>

#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/paths.h"
#include "numlibs/samplr/simulation_run.h"

namespace {

using SamplrRoutine = void(const char* parameterFile, const char* listingFile, const char* coordinatesFile,
                           int32_t* ierr, int32_t parameterLength, int32_t listingLength, int32_t coordinatesLength);
using FollowerEntry = void(tarvo::samplr::FollowerRoutine* follower, void* context);

struct Bibliotheques {
  std::unique_ptr<tarvo::Library> samplr, suivi;
};

Bibliotheques& Samplr() {
  static Bibliotheques b{std::make_unique<tarvo::Library>("libsamplr.so", "samplr"),
                         std::make_unique<tarvo::Library>("libsamplr.so", "samplr_follower")};
  return b;
}

// The follower entry of a library already loaded; none in a library that
// predates it, whose runs then go unfollowed.
FollowerEntry* EntreeSuivi() {
  try {
    return Samplr().suivi->routine<FollowerEntry>();
  } catch (const tarvo::LibraryError&) {
    return nullptr;
  }
}

// What the library's follower carries back to the program's.
struct Suivi {
  const Avancement& avancement;
  std::exception_ptr erreur;
};

// No exception may cross the library: one raised while the events are let
// through stops the run and is raised again once the library has returned.
int32_t Demande(double share, void* context) {
  Suivi& suivi = *static_cast<Suivi*>(context);
  try {
    return Poursuivre(suivi.avancement, share) ? 0 : 1;
  } catch (...) {
    suivi.erreur = std::current_exception();
    return 1;
  }
}

// Hands the follower to the library for one run and takes it back after.
class SuiviConfie {
 public:
  SuiviConfie(FollowerEntry* entree, Suivi& suivi) : entree_(entree) {
    if (entree_) entree_(&Demande, &suivi);
  }
  ~SuiviConfie() {
    if (entree_) entree_(nullptr, nullptr);
  }
  SuiviConfie(const SuiviConfie&) = delete;
  SuiviConfie& operator=(const SuiviConfie&) = delete;

 private:
  FollowerEntry* entree_;
};

}  // namespace

// A library already loaded stays loaded: only later calls go to the new folder.
void SetSamplrFolder(const std::string& folder) {
  Samplr() = Bibliotheques{std::make_unique<tarvo::Library>("libsamplr.so", "samplr", folder),
                           std::make_unique<tarvo::Library>("libsamplr.so", "samplr_follower", folder)};
}

std::string LanceSamplr(const std::string& parameterPath, const Avancement& avancement) {
  const std::string listing = vb::WorkingFile("!SAMPLR.OUT"), coordonnees = vb::WorkingFile("!SAMPLR.COO");
  std::error_code ec;
  std::filesystem::remove(listing, ec);
  std::filesystem::remove(coordonnees, ec);
  SamplrRoutine* routine = Samplr().samplr->routine<SamplrRoutine>();
  Suivi suivi{avancement, nullptr};
  int32_t status = 0;
  {
    const SuiviConfie confie(avancement ? EntreeSuivi() : nullptr, suivi);
    routine(parameterPath.data(), listing.data(), coordonnees.data(), &status,
            static_cast<int32_t>(parameterPath.size()), static_cast<int32_t>(listing.size()),
            static_cast<int32_t>(coordonnees.size()));
  }
  if (suivi.erreur) std::rethrow_exception(suivi.erreur);
  return status == tarvo::samplr::kStopped ? std::string() : coordonnees;
}
