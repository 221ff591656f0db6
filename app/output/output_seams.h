// What the output windows call of work that other subsystems own. Each owner
// fills its seam when it starts; a seam left empty is skipped, so the output
// window works without it, short of that service.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct SeamsSorties {
  // The main window's printing: the print-options dialog for a file of the kind.
  std::function<void(int16_t genre, const std::string& fichier)> LanceImpression;
  // The find dialog's last searched word, empty when none was searched.
  std::function<std::string()> MotCherche;
};
extern SeamsSorties ServicesSorties;
