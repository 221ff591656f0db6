/*
 * Writes the eight button captions of the guide bar; Charge calls it at each load, and SautLigne
 * splits three of them over two lines.
 */
#include "app/mainwindow/manual_windows.h"
#include "app/texts/interface_words.h"

void TextesInternet(FenetreInternet& f) {
  f.BoutonAvantPropos.SetCaption("&Avant-propos");
  f.BoutonGuideExpress.SetCaption("&Guide" + SautLigne + "Zadovud");
  f.BoutonGuide.SetCaption("&Guide" + SautLigne + "commandes");
  f.BoutonProcedures.SetCaption("&Procédures");
  f.BoutonFormules.SetCaption("for&Mules");
  f.BoutonCommandes.SetCaption("&Commandes");
  f.BoutonBibliographie.SetCaption("références" + SautLigne + "bibliographiques");
  f.BoutonFermer.SetCaption("&Fermer");
}
