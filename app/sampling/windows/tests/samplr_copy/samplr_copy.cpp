// A stand-in for the simulator library, loaded as the real one is: it copies
// the parameter file it is given to the listing, and a coordinates file
// written by the test ("!ESSAI.COO" beside the parameter file), when there
// is one, to the coordinates.
#include <cstdint>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

extern "C" __attribute__((visibility("default"))) void samplr(const char* parameterFile, const char* listingFile,
                                                              const char* coordinatesFile, int32_t* status,
                                                              int32_t parameterLength, int32_t listingLength,
                                                              int32_t coordinatesLength) {
  const fs::path parametres(std::string(parameterFile, size_t(parameterLength)));
  const fs::path listing(std::string(listingFile, size_t(listingLength)));
  const fs::path coordonnees(std::string(coordinatesFile, size_t(coordinatesLength)));
  std::error_code ec;
  fs::copy_file(parametres, listing, fs::copy_options::overwrite_existing, ec);
  const fs::path essai = parametres.parent_path() / "!ESSAI.COO";
  if (fs::exists(essai)) fs::copy_file(essai, coordonnees, fs::copy_options::overwrite_existing, ec);
  *status = ec ? 1 : 0;
}
