// The replication-probability window's texts in the interface language; the
// other captions are the form's own.
#include "app/mainwindow/main_window.h"
#include "app/planning/windows/kaduni.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

// Writes the captions straight onto the controls of F, in French when Langue is 0 and in English
// otherwise. The option arrays must already be loaded, because they are indexed here, and Charge
// calls this at each load, so a language chosen since the last opening takes effect.
void TextesKaduni(Kaduni& F) {
  EtapeSansErreur([&] {
    // The caption is the Tag of a main window menu entry; with no main window the button keeps the
    // one it has.
    if (ExisteFenetreMdi()) F.BoutonAide.SetCaption(FenetreMdi().M_Aide(1).Tag());
  });
  if (Langue == 0) {
    Legende(F.BoutonQuitter, "&Quitter");
    Legende(F.BoutonOK, "&Copie prep dans le presse-papier");
    Legende(F.EtiRepliqued, "prep = probabilité de trouver un effet de même signe dans une réplique");
    Legende(F.CasePreprep,
            "ppreprep = probabilité de trouver un effet de même signe avec prep > gamma  dans une réplique");
    Legende(F.CasePsrep,
            "psrep = probabilité de trouver un effet de même signe et significatif au seuil alpha dans une "
            "réplique");
    Legende(F.OptionAlpha(0), "bilatéral");
    Legende(F.OptionAlpha(1), "unilatéral");
    // Options 1 and 2, t and F, read the same in both languages and keep the captions set in
    // Design.
    Legende(F.Optiont(3), "p bilatéral");
    Legende(F.Optiont(4), "p unilatéral");
    Legende(F.Etidf, "degrés de liberté");
    Legende(F.Etidonnees, "Données");
  } else {
    Legende(F.BoutonQuitter, "e&Xit");
    Legende(F.BoutonOK, "&Copy prep to clipboard");
    Legende(F.EtiRepliqued, "prep = probability of finding a same-sign effect in a replication");
    Legende(F.CasePreprep, "ppreprep = probability of finding a same-sign effect with prep > gamma in a replication");
    Legende(F.CasePsrep,
            "psrep = probability of finding a same-sign and significant at the alpha level effect in a replication");
    Legende(F.OptionAlpha(0), "two-tailed");
    Legende(F.OptionAlpha(1), "one-tailed");
    Legende(F.Optiont(3), "two-tailed p");
    Legende(F.Optiont(4), "one-tailed p");
    // A first text: Charge later calls ChangeDecimales, which puts in the stored number.
    Legende(F.EtiDecimales, "decimals 3");
    Legende(F.Etidf, "degrees of freedom");
    Legende(F.Etidonnees, "Data");
  }
}
