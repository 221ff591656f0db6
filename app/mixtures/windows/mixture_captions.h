// The captions of the mixture windows and of the sampling standard-deviation
// dialog in the interface language, as two-language tables.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/toolkit/control.h"

// A window whose controls the caption routines reach by name.
class FenetreTextesMelange {
 public:
  virtual ~FenetreTextesMelange() = default;
  // The control of that name and array index (-1 alone); null when the window has none.
  virtual tarvo::tk::Control* Controle(const std::string& nom, int index) = 0;
};

// Kind 0 the tutor window, 1 the proportion mixture window. Every setting
// that fails is skipped; last, the Tag of OptionFinale(1) takes its caption.
void TextesMelange(FenetreTextesMelange& F, int16_t genre);
void TextesMelangeMoyenne(FenetreTextesMelange& F);

// The caption of a label, button, check box, option button or frame; "" for another control.
std::string LibelleControle(const tarvo::tk::Control& c);
void FixeLibelle(tarvo::tk::Control& c, const std::string& texte);
// The caption, or the tool tip, of the control of that name; a control that
// the window lacks, or a failing setting, is skipped.
void FixeTexteControle(FenetreTextesMelange& F, const std::string& nom, int index, bool astuce,
                       const std::string& texte);
