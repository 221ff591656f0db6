// The captions of the mixture windows and of the sampling standard-deviation
// dialog in the interface language, as two-language tables.
#pragma once

#include <cstdint>

#include "app/support/windows/control_captions.h"

// Kind 0 the tutor window, 1 the proportion mixture window. Every setting
// that fails is skipped; last, the Tag of OptionFinale(1) takes its caption.
void TextesMelange(FenetreTextesMelange& F, int16_t genre);
void TextesMelangeMoyenne(FenetreTextesMelange& F);
