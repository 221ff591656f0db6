// The statement panel of the distribution window without the window: the labels
// of the statement kinds, and what leaving a limit, the probability or a
// decimals box makes of its text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The label of statement kind 0 to 6 or 9 in the caption markup ("¤£" is <=).
std::string LibelleEnonce(int kind, bool discrete, int langue);
// The labels of the second and third curve options, and the tag of the second.
std::string LibelleCourbeRepartition(bool discrete);
std::string EtiquetteCourbeRepartition(bool discrete);

// Leaving a limit box: the decimals that the limits need, when more than shown.
std::optional<int> DecimalesLimiteRequises(const std::string& text, int shown);

struct SortieProbabilite {
  std::string texte;                 // what the box shows afterwards
  std::optional<int> decimales;      // the probability decimals it needs, when more than shown
};
// Leaving the probability box, with the probability decimals in force and the
// number shown in their box.
SortieProbabilite QuitteProbabilite(const std::string& text, int decimalesProbabilite, int shown);

// The change of a decimals box k (0 distribution, 1 limit, 2 probability).
struct ChangeDecimales {
  bool lisible = false;  // false: nothing is recorded nor computed
  std::string texte;     // the box's text afterwards
  int valeur = 0;        // the scroll bar's value when in range (else -1)
};
ChangeDecimales RegleDecimales(const std::string& text, int k);
// Leaving a decimals box: "0" or "2" for an empty, unreadable or zero box.
std::optional<std::string> QuitteDecimales(const std::string& text, int k);
