// Captions and tool tips set by control name, for the caption routines of the
// windows whose controls they reach through the window itself (the mixture
// windows, their standard-deviation dialog and the Poisson strata window).
#pragma once

#include <string>

#include "app/platform/toolkit/control.h"

// A window whose controls the caption routines reach by name.
class FenetreTextesMelange {
 public:
  virtual ~FenetreTextesMelange() = default;
  // The control of that name and array index (-1 alone); null when the window has none.
  virtual tarvo::tk::Control* Controle(const std::string& nom, int index) = 0;
};

// The caption of a label, button, check box, option button or frame; "" for another control.
std::string LibelleControle(const tarvo::tk::Control& c);
// That caption as a message names a field: as drawn (a Symbol caption's
// letters are Greek), without its access key or the blanks round it.
std::string NomDeChamp(const tarvo::tk::Control& c);
void FixeLibelle(tarvo::tk::Control& c, const std::string& texte);
// The caption, or the tool tip, of the control of that name; a control that
// the window lacks, or a failing setting, is skipped.
void FixeTexteControle(FenetreTextesMelange& F, const std::string& nom, int index, bool astuce,
                       const std::string& texte);
