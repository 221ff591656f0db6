// What a computation asks the window that called it to tell the user, in the
// order it met them: computing code shows no box itself, the window shows
// these once the call returns (MontreAvis). A question the user must answer
// is asked by the window too, before the computation runs.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct Avis {
  // numero 0: a box of texte with the OK button only and the program's title,
  // a text the same in both languages; else the numbered warning box (message
  // numero, title titre, with the extra texts of AfficheMessageNumero).
  int16_t numero = 0, titre = 0;
  std::string texte, texte1, texte2;

  static Avis Simple(std::string texte) { return {0, 0, std::move(texte), {}, {}}; }
  static Avis Numero(int16_t message, int16_t titre, std::string texte1 = {}, std::string texte2 = {}) {
    return {message, titre, {}, std::move(texte1), std::move(texte2)};
  }
  bool operator==(const Avis&) const = default;
};

using AvisCalcul = std::vector<Avis>;

// The confirmation question of the analysis windows that a computation needs
// answered before it starts (DemandeConfirmation's question, title and
// buttons word, with no extra texts); it runs on Yes.
struct QuestionCalcul {
  int16_t question = 0, titre = 0, boutons = 0;
  bool operator==(const QuestionCalcul&) const = default;
};
