#include "app/support/label_markup.h"

#include <algorithm>

#include "app/support/text_helpers.h"

namespace {

struct Replacement {
  const char* sought;
  const char* replacement;
};

// In this order: "#@'" first so that a prime after a style mark stays a prime.
constexpr Replacement kReplacements[] = {
    {"#@'", "'"},         {"¤L", "Lambda"},  {"¤S", "Sigma"},  {"¤Y", "psi"},     {"¤¹", "<>"},
    {"¤a", "alpha"},      {"¤b", "beta"},    {"¤c", "khi"},    {"¤d", "delta"},   {"¤e", "epsilon"},
    {"¤f", "phi"},        {"¤g", "gamma"},   {"¤h", "eta"},    {"¤i", "iota"},    {"¤j", "phi"},
    {"¤k", "kappa"},      {"¤l", "lambda"},  {"¤m", "mu"},     {"¤n", "nu"},      {"¤o", "omega"},
    {"¤p", "pi"},         {"¤q", "theta"},   {"¤r", "rho"},    {"¤s", "sigma"},   {"¤t", "tau"},
    {"¤u", "upsilon"},    {"¤v", ""},        {"¤w", "omega"},  {"¤x", "ksi"},     {"¤y", "psi"},
    {"¤z", "dzeta"},      {"@", "^"},        {"#", ""},        {"{", "_"},        {"}", "^"},
    {"\\", ""},
};

}  // namespace

std::string ConvertitBalisesEnTexte(std::string_view label) {
  std::string text(label);
  for (const Replacement& r : kReplacements) text = RemplaceTexte(text, r.sought, r.replacement);
  return text;
}

std::vector<std::string> CaracteresLibelle(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    n = std::min(n, text.size() - i);
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}
