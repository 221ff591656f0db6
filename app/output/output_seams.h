// What the output windows call of work that other subsystems own and that
// lands later. Each owner fills its seam when it starts; a seam left empty is
// skipped, so the output window works without it, short of that service.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/text_box.h"

class Sortie;

// The means window as an output window fills it with a run's distribution:
// the controls it writes (each write runs the means window's own handler) and
// its computation. The means window implements it on its form.
class QuilvarSortie {
 public:
  virtual ~QuilvarSortie() = default;
  virtual tarvo::tk::CheckBox& CaseDonnees() = 0;
  virtual tarvo::tk::TextBox& Dl1(int index) = 0;
  virtual tarvo::tk::TextBox& Variables(int index) = 0;
  virtual tarvo::tk::OptionButton& OptionCircularite(int index) = 0;
  virtual tarvo::tk::OptionButton& OptionEgalite(int index) = 0;
  virtual tarvo::tk::TextBox& Don(int index) = 0;
  virtual tarvo::tk::OptionButton& OptionAfficheEty(int index) = 0;
  virtual tarvo::tk::OptionButton& OptionAfficheb(int index) = 0;
  virtual tarvo::tk::Frame& CadreEcran() = 0;
  // -1 when the curves were drawn, 0 otherwise.
  virtual int16_t CalculeFinale(int16_t CLaCourbe, int16_t cPrep) = 0;
};

struct SeamsSorties {
  // The main window's printing: the print-options dialog for a file of the kind.
  std::function<void(int16_t genre, const std::string& fichier)> LanceImpression;
  // The find dialog's last searched word, empty when none was searched.
  std::function<std::string()> MotCherche;
};
extern SeamsSorties ServicesSorties;
