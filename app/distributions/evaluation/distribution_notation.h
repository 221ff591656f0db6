// The short mathematical notation of one distribution component with its
// parameter values, in the typeset markup of DessineTexteEnrichi, and its
// plain-text transliteration.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One component whose notation is asked: the caption's mode (3, the normal
// law with its mean and variance, is written as 2), the indent, the name of
// the variable and of the underlying one (a non-empty name replaces every "V"
// of the transformation), the code, the transformation with its power, the
// truncation flag, the five parameters, the location c and scale d, the
// transformation's own cTrans and dTrans, and the decimals shown.
struct DemandeNotation {
  int16_t mode = 0, indent = 0;
  std::string variable{}, underlying{}, Tdis{}, Transfo{};
  double ValTransPuissance = 1;
  int16_t CTronc = 0;
  double a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, c = 0, d = 1, cTrans = 0, dTrans = 1;
  int16_t decimals = 0;
};

// A notation: its text, and the mode and transformation as the caption was
// written with them.
struct NotationLoi {
  std::string texte{};
  int16_t mode = 0;
  std::string Transfo{};
};

// The caption in markup (steps up to the truncation mark); "" after a
// run-time error, with the mode and transformation as it left them.
NotationLoi NotationEnrichie(const DemandeNotation& demande);

// The markup written as plain text in the interface language.
std::string TexteSimpleNotation(std::string_view markup);
