// The one-character markup of typeset labels: "#" normal, "\" italic, "}"
// superscript, "{" subscript, "@" superscript with a subscript under it, "¤"
// the next character in the Symbol font. "« »" stands for an empty label.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view MarqueSymbole = "\u00A4";
inline constexpr std::string_view LibelleVide = "\u00AB \u00BB";

// The plain text of a label, for text exports: Greek letters by their names,
// "^" for exponents, "_" for indices, the style marks dropped.
std::string ConvertitBalisesEnTexte(std::string_view label);

// The characters of a UTF-8 label, one by one, as the markup reads them.
std::vector<std::string> CaracteresLibelle(const std::string& text);
