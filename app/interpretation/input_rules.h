// What the interpretation window makes of the numbers typed into its boxes:
// the decimals boxes, the probability and the limits, and the unit written
// beside the limit boxes. No widgets: the window hands over the texts and
// shows what comes back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A decimals box changed. texte is what the box must show (a whole number in
// [minimum, maximum], the maximum for a number outside it, empty for a text
// that is no number); ascenseur the value its scroll bar takes, when any.
struct DecimalesNormalisees {
  std::string texte;
  std::optional<int> ascenseur;
};
DecimalesNormalisees NormaliseDecimales(const std::string& texte, int minimum, int maximum);

// The count a decimals box holds; 0 for an empty box.
int16_t ValeurDecimales(const std::string& texte);

// Leaving a decimals box that holds 0 or nothing: "2" for the probabilities'
// box (index 1), "0" for the limits' (index 2); any other text stays.
std::string DecimalesParDefaut(const std::string& texte, int index);

// The probability p with a decimals; one that would read 1 or more becomes
// 1 - 10^-a ("0.99" for 2).
std::string ProbabiliteArrondie(double p, int a);
// A limit box rewritten with a decimals (an empty box reads 0).
std::string LimiteArrondie(const std::string& texte, int a);

// The decimals a typed number asks for: the characters after its last ".",
// or all its characters when it has none ("12" counts 2, "1/2" counts 3).
int DecimalesTapees(const std::string& texte);

// Leaving a limit box: the count the limits' decimals must rise to, when the
// text asks for more than actuelles.
std::optional<int> DecimalesPourLimite(const std::string& texte, int actuelles);

// Leaving the probability box with d decimals of probabilities. texte is what
// the box shows afterwards; ajoute: it goes into the box's list (unless
// already there); decimales: the count the probabilities' decimals rise to.
struct ProbabiliteNormalisee {
  std::string texte;
  bool ajoute = false;
  std::optional<int> decimales;
};
ProbabiliteNormalisee NormaliseProbabilite(const std::string& texte, int d);

// The unit written beside the limit boxes, in the caption markup: "%" when
// pourcent, then "x" for fonction 1 or "s" with the square mark of the
// parameter for fonction 2 (0: neither option selected).
std::string TexteUnite(bool pourcent, int fonction, const std::string& etiquetteParametre);
