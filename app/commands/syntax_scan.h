// The syntax checker's scan of a program: the spans to colour and the fault
// that stops it, on the editor's positions. It needs no widget; the command
// window applies the result to its editor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Colours of the 16-colour palette.
enum CouleurSyntaxe : int16_t { kNoir = 0, kBleu = 1, kCyan = 3, kRouge = 4, kMagenta = 5 };

// Positions count UTF-16 units from 0, as the editor's SelStart does.
struct ZoneSyntaxe {
  int32_t debut = 0;
  int32_t longueur = 0;
  int16_t couleur = kNoir;
  bool faute = false;  // a wrong name: bold, and underlined when interactive
};

enum class FauteSyntaxe { Aucune, Apostrophes, Parentheses, Paragraphe, Commande };

struct AnalyseSyntaxique {
  std::vector<ZoneSyntaxe> zones;  // in the order they were found
  // The program does not begin with the problem paragraph (the scan goes on).
  bool premierParagraphe = false;
  FauteSyntaxe faute = FauteSyntaxe::Aucune;
  std::string nomFautif;       // the wrong name, for the messages
  int32_t curseur = -1;        // where the caret goes after a fault
};

// text is the editor's text (UTF-8).
AnalyseSyntaxique AnalyseSyntaxe(std::string_view text);

// 0 when word is a command of paragraph 1 to 7, -1 otherwise.
int16_t EstCommandeValide(std::string_view word, int16_t paragraph);

// The checker's messages in the interface language.
std::string MessageSyntaxe(FauteSyntaxe fault);
std::string MessagePremierParagraphe();
