// The proportions window's texts in the interface language. The model
// buttons and the mixture controls have no design text of their own.
#include "app/proportions/windows/dosterk.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace {

// Gives a Dosterk window the captions and tooltips that go with the value of Langue. Values 0 and
// 1 have a set each; another value changes just the two model names. The set for 0 is short
// because Design already writes the other captions in French, while the set for 1 replaces those
// too. Design has to run first: it loads the indexed controls used here, and its own captions
// would overwrite the English ones if it came later.
template <class C>
void Astuce(C& control, const char* text) {
  EtapeSansErreur([&] { control.SetToolTipText(text); });
}

}  // namespace

void TextesDosterk(Dosterk& F) {
  // These two names read the same in French and English, so they are set ahead of the language
  // test.
  Legende(F.OptionModele(0), "binomial");
  Legende(F.OptionModele(2), "poisson");
  // The return at the end of this branch keeps the English texts below from replacing the French
  // ones.
  if (Langue == 0) {
    Legende(F.EtiqModele, " &Modèle");
    Legende(F.OptionModele(1), "binomial négatif");
    Astuce(F.BoutonPressePapier, "copier dans le presse-papier");
    Astuce(F.BoutonBitmap, "enregistrer dans un fichier bitmap");
    Astuce(F.BoutonTexte, "créer un fichier texte");
    Legende(F.EtiMelange(1), "cli&Quez pour entrer la distribution");
    Legende(F.CaseMelange, "mé&Lange de densités bêta");
    Legende(F.MessageSimule, "moyenne... échantillon");
    return;
  }
  if (Langue != 1) return;
  // The ampersand makes the letter after it the access key, which explains capitals inside words
  // such as mi&Xture.
  Legende(F.EtiqModele, " &Model");
  Legende(F.OptionModele(1), "negative binomial");
  Astuce(F.BoutonPressePapier, "copy to clipboard");
  Astuce(F.BoutonBitmap, "save to a bitmap file");
  Astuce(F.BoutonTexte, "create a text file");
  Legende(F.EtiMelange(1), "clic&K to enter the distribution");
  Legende(F.CaseMelange, "mi&Xture of beta densities");
  Legende(F.MessageSimule, "sample mean...");
  Legende(F.EtiqPrecision, "pre&Cision");
  Legende(F.CaseDonnees, "&Data");
  Legende(F.BoutonFermer, "cl&Ose");
  Legende(F.BoutonStats, "&Statistics");
  Legende(F.CadreEnonces, " s&Tatement");
  Legende(F.Etiqmoments(1), "mean");
  Legende(F.Etiqmoments(2), "standard deviation");
  Legende(F.EtiDec(0), "distribution");
  Legende(F.EtiDec(1), "limit");
  Legende(F.EtiDec(2), "probability");
  Legende(F.CadreDecimales, " decimals");
  Legende(F.BoutonCalcule, "&Compute");
  Legende(F.OptionLimite(1), "&Probability");
  Legende(F.OptionLimite(0), "&Limit");
  Legende(F.CadreVoirCourbe, " Cur&Ve");
  Legende(F.BoutonFinaleInitiale, "prior <-- posterior");
  Legende(F.BoutonPredi, "predictio&N");
  Legende(F.BoutonFigurer, "displa&Y limits g1/g2");
  Legende(F.CaseTirer, "gener&Ate a sample");
}
