// The histogram window's table of texts, shared by its design (French
// captions), its load (French tool tips) and TextesEchantillonsDensite.
#pragma once

class EchantillonsDensite;

enum class TextesPoses { Legendes, Bulles, Tout };

void PoseTextesEchantillons(EchantillonsDensite& f, bool anglais, TextesPoses quoi);
