/*
 * Puts the interface language into the captions and tooltips of the mixture windows and of the
 * standard-deviation dialog. Each entry point hands its table to one loop, which keeps the rows
 * meant for the calling window, picks the French or English text by Langue and sets it on the
 * control found by name and index. The windows are reached through FenetreTextesMelange alone, so
 * the tables hold no pointers to controls.
 */
#include "app/mixtures/windows/mixture_captions.h"

#include "app/platform/toolkit/controls.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

enum Propriete { Libelle, Astuce };
// The kinds a row applies to: 0 the tutor, 1 the proportion window, 2 both.
constexpr int16_t kDeux = 2;

// An index of -1 marks a control that stands alone; 0 and above pick an element of a control
// array.
struct Texte {
  const char* controle;
  int index;
  Propriete propriete;
  int16_t genre;
  const char* fr;  // null: the design's text stays
  const char* en;
};

// The rows with a null French text rely on the design having written that text already, such as
// "&Poids" for EtiqPoids.
const Texte kTextesMelange[] = {
    {"BoutonGo", -1, Libelle, 0, "fe&Rmer", "c&Lose"},
    {"CaseMelange", 1, Libelle, 0, "mé&Lange de densités ", "mi&Xture of "},
    {"EtiDeci", -1, Libelle, 0, "deci&Males", "deci&Mals"},
    {"Abandon", -1, Libelle, 1, "&Annuler", "cance&L"},
    {"BoutonCalcule", -1, Libelle, kDeux, "&Calculer", "&Compute"},
    {"OptionFinale", 0, Libelle, kDeux, "initiale/&Finale", "prior/&Posterior"},
    {"OptionFinale", 1, Libelle, kDeux, "prédicti&Ve", "predicti&Ve"},
    {"Etiqmoments", 1, Libelle, kDeux, "moyenne", "mean"},
    {"Etiqmoments", 2, Libelle, kDeux, "écart-type", "standard deviation"},
    {"MessageInitiale", -1, Libelle, kDeux, "initiale", "prior"},
    {"MessageImpropre", -1, Libelle, kDeux, "initiale impropre", "improper prior"},
    {"MessageCourbe", -1, Libelle, kDeux, "courbe non disponible", "non available curve"},
    {"BoutonPoids", -1, Libelle, kDeux, "&Normaliser poids", "&Normalize weights"},
    {"CaseInitiale", -1, Libelle, kDeux, "tracer &Initiale", "plot pr&Ior"},
    {"BoutonPressePapier", -1, Astuce, kDeux, "copier dans le presse-papier", "copy to clipboard"},
    {"BoutonBitmap", -1, Astuce, kDeux, "enregistrer dans un fichier bitmap", "save to a bitmap file"},
    {"BoutonTexte", -1, Astuce, kDeux, "créer un fichier texte", "create a text file"},
    {"CaseDonnees", -1, Libelle, kDeux, "&Données", "&Data"},
    {"BoutonDonnees", -1, Libelle, kDeux, "défi&Nir", "defi&Ne"},
    {"BoutonDonnees", -1, Astuce, kDeux, "définir écart-type\\variance", "define standard deviation\\variance"},
    {"CaseMelange", 0, Libelle, kDeux, nullptr, "      &Single distribution"},
    {"EtiqPoids", -1, Libelle, kDeux, nullptr, "&Weights"},
};

const Texte kTextesMelangeMoyenne[] = {
    {"BoutonAbandonner", -1, Libelle, kDeux, "&Annuler", "&Cancel"},
    {"BoutonEfface", -1, Libelle, kDeux, "&Effacer", "&Delete"},
    {"OptionEty", 0, Libelle, kDeux, "écart-type/variance de la &Population", "&Population standard deviation/variance"},
    {"OptionEty", 1, Libelle, kDeux, "écart-type/variance de la &Distribution d'échantillonnage",
     "&Sampling distribution standard deviation/variance"},
};

template <size_t N>
void Applique(FenetreTextesMelange& F, const Texte (&table)[N], int16_t genre) {
  // With another language number, each text stays as it was.
  if (Langue != 0 && Langue != 1) return;
  for (const Texte& t : table) {
    // For genre 0, the "BoutonGo" row (0) and the "CaseDonnees" row (2) pass, while "Abandon" (1)
    // is skipped.
    if (t.genre != kDeux && t.genre != genre) continue;
    const char* texte = Langue == 0 ? t.fr : t.en;
    if (!texte) continue;
    FixeTexteControle(F, t.controle, t.index, t.propriete == Astuce, texte);
  }
}

}  // namespace

void TextesMelange(FenetreTextesMelange& F, int16_t genre) {
  Applique(F, kTextesMelange, genre);
  // Must follow Applique, so that the Tag takes the caption in the current language; a window
  // without this control is passed over.
  EtapeSansErreur([&] {
    if (tk::Control* c = F.Controle("OptionFinale", 1)) c->SetTag(LibelleControle(*c));
  });
}

void TextesMelangeMoyenne(FenetreTextesMelange& F) { Applique(F, kTextesMelangeMoyenne, kDeux); }
