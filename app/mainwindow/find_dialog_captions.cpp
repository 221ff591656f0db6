#include "app/mainwindow/find_dialog.h"
#include "app/mainwindow/main_window.h"
#include "app/texts/interface_words.h"

void TextesFCherche(FCherche& f) {
  // A caption that cannot be set leaves the rest as designed.
  f.BoutonAide.SetCaption(FenetreMdi().M_Aide(1).Tag());
  if (Langue != 0 && Langue != 1) return;
  const bool fr = Langue == 0;
  f.SetCaption(fr ? "rechercher" : "search");
  f.OK(0).SetCaption(fr ? "&Suivant" : "&Next");
  f.OK(1).SetCaption(fr ? "&Précédent" : "&Previous");
  f.Abandon.SetCaption(fr ? "&Fermer" : "&Close");
}
