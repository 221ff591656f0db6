// The captions and tool tips of the Poisson strata window, French and English.
#include "app/coverage/windows/poisson_strate.h"
#include "app/texts/interface_words.h"

namespace {

// Sets the window's fixed wording from one table, a row per control with its French and English
// text. The function at the end picks the column by Langue and passes each row on, as a caption
// or, where astuce is true, as a tool tip.
struct TexteControle {
  const char* controle;
  int index;
  bool astuce;
  const char *fr, *en;
};

// Index -1 marks a control outside any array; Etiqmoments rows carry their element's number.
const TexteControle kTextes[] = {
    {"BoutonAnnuler", -1, false, "&Annule", "&Cancel"},
    {"BoutonF", -1, false, "fe&Rmer", "c&Lose"},
    {"BoutonSimuler", -1, false, "&Calculer", "&Compute"},
    {"EtiDeci", -1, false, "deci&Males", "deci&Mals"},
    {"BoutonCalcule", -1, false, "&Calculer", "&Compute"},
    {"Etiqmoments", 1, false, "moyenne", "mean"},
    {"Etiqmoments", 2, false, "écart-type", "standard deviation"},
    {"MessageCourbe", -1, false, "courbe non disponible", "non available curve"},
    {"BoutonPressePapier", -1, true, "copier dans le presse-papier", "copy to clipboard"},
    {"BoutonBitmap", -1, true, "enregistrer dans un fichier bitmap", "save to a bitmap file"},
    {"BoutonTexte", -1, true, "créer un fichier texte", "create a text file"},
};

}  // namespace

// Langue 0 takes French, 1 English; other values leave the texts untouched.
void TextesPoissonStrate(FenetreTextesMelange& F) {
  if (Langue != 0 && Langue != 1) return;
  for (const TexteControle& t : kTextes) FixeTexteControle(F, t.controle, t.index, t.astuce, Langue == 0 ? t.fr : t.en);
}
