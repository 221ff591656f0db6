// The answer of the last look-up by code. The curves, tables and searches call
// the routines by code once per point or per quantile, always with one code,
// and a search in a table of some 300 codes costs more than many laws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Constant-initialised and trivially destroyed, so that a thread_local one
// needs no guard at each call; T is a plain value (a pair of pointers).
template <class T>
class DerniereRecherche {
 public:
  // The answer of cherche(code), found again without searching while the code
  // and the table's version stay the same. A code longer than the kept text
  // is searched every time.
  template <class Cherche>
  T operator()(std::string_view code, uint64_t version, Cherche&& cherche) {
    if (taille_ == 0 || version != version_ || !Meme(code)) {
      valeur_ = cherche(code);
      taille_ = code.size() < sizeof code_ ? static_cast<uint8_t>(code.size() + 1) : 0;
      for (size_t i = 0; taille_ != 0 && i < code.size(); ++i) code_[i] = code[i];
      version_ = version;
    }
    return valeur_;
  }

 private:
  // A code of a few letters, compared in place rather than by a library call.
  bool Meme(std::string_view code) const {
    if (code.size() + 1 != taille_) return false;
    for (size_t i = 0; i < code.size(); ++i)
      if (code[i] != code_[i]) return false;
    return true;
  }

  uint8_t taille_ = 0;  // the code's length + 1; 0 while nothing is kept
  char code_[23] = {};
  uint64_t version_ = 0;
  T valeur_{};
};
