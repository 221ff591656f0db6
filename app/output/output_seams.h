// What the output windows call of work that other subsystems own and that
// lands later. Each owner fills its seam when it starts; a seam left empty is
// skipped, so the output window works without it, short of that service.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/text_box.h"

class Sortie;

// The means window's controls that an output window writes a run's
// distribution into (each write runs the means window's own handler).
struct ControlesQuilvarSortie {
  tarvo::tk::CheckBox& CaseDonnees;
  tarvo::tk::ControlArray<tarvo::tk::TextBox>& Dl1;
  tarvo::tk::ControlArray<tarvo::tk::TextBox>& Variables;
  tarvo::tk::ControlArray<tarvo::tk::OptionButton>& OptionCircularite;
  tarvo::tk::ControlArray<tarvo::tk::OptionButton>& OptionEgalite;
  tarvo::tk::ControlArray<tarvo::tk::TextBox>& Don;
  tarvo::tk::ControlArray<tarvo::tk::OptionButton>& OptionAfficheEty;
  tarvo::tk::ControlArray<tarvo::tk::OptionButton>& OptionAfficheb;
  tarvo::tk::Frame& CadreEcran;
};

// The means window as an output window fills it: its controls and its
// computation. The means window implements it on its form.
class QuilvarSortie {
 public:
  virtual ~QuilvarSortie() = default;
  virtual ControlesQuilvarSortie ControlesSortie() = 0;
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
