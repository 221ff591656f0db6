// The main window's share of the settings store (sections "Options" and
// "Fichiers"): read by the main initialisation, written when the program ends.
#pragma once

#include <cstdint>
#include <string>

namespace tarvo::tk {
class Form;
}

// The section of the options in the settings store.
inline constexpr const char* kSectionOptions = "Options";

// The main window is the frame whose placement they read and write.
void LitOptions(tarvo::tk::Form& cadre);
void SauveOptions(tarvo::tk::Form& cadre);
// The main window's state and normal placement ("WS", "WT", "WL", "WW", "WH").
void LitPlacement(tarvo::tk::Form& f);

// A stored whole number into var: the default when the key is missing, var
// unchanged when the stored text does not convert.
void LitEntierOption(const std::string& section, const std::string& key, int defaultValue, int16_t& var);
