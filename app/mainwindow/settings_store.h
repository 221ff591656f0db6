// The main window's share of the settings store (sections "Options" and
// "Fichiers"): read by the main initialisation, written when the program ends.
#pragma once

#include <cstdint>
#include <string>

// The section of the options in the settings store.
inline constexpr const char* kSectionOptions = "Options";

void LitOptions();
void SauveOptions();
// The main window's state and normal placement ("WS", "WT", "WL", "WW", "WH").
void LitPlacement();

// A stored whole number into var: the default when the key is missing, var
// unchanged when the stored text does not convert.
void LitEntierOption(const std::string& section, const std::string& key, int defaultValue, int16_t& var);
