// The captions and tool tips of the coverage window, French and English.
#include "app/coverage/windows/faustel.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace {

// One text in both languages. Langue 1 selects the English one; any other value gives the French.
struct Bilingue {
  const char *fr, *en;
  const char* Choisi() const { return Langue == 1 ? en : fr; }
};

}  // namespace

// Rewrites the captions set by Design in the current language; a Langue other than 0 or 1 leaves
// them as they are. Each control has its own guarded step, so one that fails does not keep the
// rest from being translated.
void TextesFaustel(Faustel& F) {
  if (Langue != 0 && Langue != 1) return;
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  const Bilingue modeles[] = {{"&Binomial", "&Binomial"},
                           {"binomial &Négatif", "&Negative binomial"},
                           {"&Poisson", "&Poisson"},
                           {"&Hypergéométrique", "&Hypergeometric"}};
  // The buttons count from 1 and the table from 0: OptionModele(3) takes modeles[2], Poisson.
  for (int i = 1; i <= 4; ++i) E([&] { F.OptionModele(i).SetCaption(modeles[i - 1].Choisi()); });
  const Bilingue plans[] = {{"&Un groupe", "&One group"}, {"&Rapport", "&Ratio"},
                         {"rapport avec &Strates", "ratio with &Strates"}};
  for (int i = 0; i <= 2; ++i) E([&] { F.OptionInf(i).SetCaption(plans[i].Choisi()); });
  E([&] { F.CadreOptionParam.SetCaption(Bilingue{" p&Aramètre ", " p&Arameter "}.Choisi()); });
  // RefuseIllisible uses this caption to name the box in its message, so a change here shows there
  // too.
  E([&] { F.CadreOptionPhi.SetCaption(Bilingue{" l'intervalle &Contient ", " the interval &Contains "}.Choisi()); });
  E([&] { F.CadreCTaux.SetCaption(Bilingue{"&Taux", " &Probability "}.Choisi()); });
  const Bilingue taux[] = {{"erreur", "error"}, {"couverture", "coverage"}, {"écart", "deviation"}};
  // TraceCourbe copies the chosen caption for the mouse read-out, which therefore keeps the old
  // language until the next redraw.
  for (int i = 0; i <= 2; ++i) E([&] { F.OptioncCouverture(i).SetCaption(taux[i].Choisi()); });
  E([&] { F.CadreLim.SetCaption(Bilingue{"&Limite", " &Limit "}.Choisi()); });
  const Bilingue limites[] = {{"inférieure", "lower"}, {"supérieure", "upper"}, {"bilatéral", "two tailed"}};
  for (int i = 1; i <= 3; ++i) E([&] { F.OptionLim(i).SetCaption(limites[i - 1].Choisi()); });
  E([&] { F.CadreConfiance.SetCaption(Bilingue{"& &Unilatéral", " &one &Tailed "}.Choisi()); });
  E([&] { F.BoutonCouverture.SetCaption(Bilingue{"&Calculer", "&Compute"}.Choisi()); });
  // The letter after & is the access key, and it can differ between the languages: F in French, E
  // in English.
  E([&] { F.BoutonAnnuler.SetCaption(Bilingue{"&Fermer", "clos&E"}.Choisi()); });
  E([&] { F.BoutonPressePapier.SetToolTipText(Bilingue{"copier dans le presse-papier", "copy to clipboard"}.Choisi()); });
  E([&] { F.BoutonBitmap.SetToolTipText(Bilingue{"enregistrer dans un fichier bitmap", "save to a bitmap file"}.Choisi()); });
  E([&] { F.BoutonTexte.SetToolTipText(Bilingue{"créer un fichier texte", "create a text file"}.Choisi()); });
}
