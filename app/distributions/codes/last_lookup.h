// The answer of the last look-up by code. The curves, tables and searches call
// the routines by code once per point or per quantile, always with one code,
// and a search in a table of some 300 codes costs more than many laws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

template <class T>
class DerniereRecherche {
 public:
  // The answer of cherche(code), found again without searching while the code
  // and the table's version stay the same.
  template <class Cherche>
  T operator()(std::string_view code, uint64_t version, Cherche&& cherche) {
    if (!valide_ || version != version_ || code != code_) {
      valeur_ = cherche(code);
      code_.assign(code);
      version_ = version;
      valide_ = true;
    }
    return valeur_;
  }

 private:
  bool valide_ = false;
  uint64_t version_ = 0;
  std::string code_;
  T valeur_{};
};
