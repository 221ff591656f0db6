// The short mathematical notation of one distribution component with its
// parameter values, in the typeset markup of DessineTexteEnrichi, and its
// plain-text transliteration.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The caption in markup (steps up to the truncation mark). mode 3 (the normal
// law with its mean and variance) is turned into 2 in the caller's variable; a
// non-empty underlying name replaces every "V" of transfo, in the caller's
// variable too. A run-time error gives "".
std::string NotationEnrichie(int16_t& mode, int16_t indent, const std::string& variable,
                             const std::string& underlying, const std::string& Tdis, std::string& Transfo,
                             double ValTransPuissance, int16_t CTronc, double a1, double a2, double a3, double a4,
                             double a5, double c, double d, double cTrans, double dTrans, int16_t decimals);

// The markup written as plain text in the interface language.
std::string TexteSimpleNotation(std::string_view markup);
