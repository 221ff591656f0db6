// Words of the effect scale in the interface language, and the notation strings
// of the means windows ("¤" before a letter draws it in the Symbol font).
#pragma once

#include <cstdint>
#include <string>

#include "app/texts/interface_words.h"  // MotInfini, which ConstruitMotsEffet sets too

// Notations of the means windows: 0 the program's, 1 the user's; the effect
// scale, 0 calibrated and 1 standardized; letters by character code.
extern int16_t NotationsUtilisateur, EffetStandardise, LettreEffetObserve, LettreEffetVrai, LettreEcart;

extern std::string MotEffet, MotCalibre, MentionCohen, IntituleEffet, IntituleEffetAbrege,
    IntituleEcart;
extern std::string NotationObservee, NotationObserveeStandardisee, NotationVraie, NotationVraieStandardisee,
    NotationDifference;

// From Langue and EffetStandardise.
void ConstruitMotsEffet();
// From LettreEffetObserve and LettreEffetVrai.
void ConstruitNotations();
