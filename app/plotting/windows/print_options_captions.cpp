/*
 * Puts the English wording on the print options form, from the window title down to its buttons,
 * frames and option lists. The function works on the shared form by reference, so the captions
 * stay on it after the return, and calling it again just sets them anew.
 */
#include "app/plotting/windows/print_options.h"

void TextesImpression() {
  Impression& f = FeuilleImpression();
  f.OptionSauts(0).SetCaption("&Keep page breaks");
  f.OptionSauts(1).SetCaption("&Delete page breaks");
  f.SetCaption("Printing options");
  f.Imprime.SetCaption("&Print");
  f.Fermer.SetCaption("&Cancel");
  f.CadreIntervalle.SetCaption("credibility inter&Val");
  f.Cadre1(3).SetCaption("c&Urve and horizontal axis");
  f.Gras.SetCaption("&Bold");
  f.Eti.SetCaption("to");
  f.Etiquette2(0).SetCaption("&Font");
  f.CadreImprime(1).SetCaption("&Height");
  f.CadreImprime(2).SetCaption("&Width");
  f.OptionCentrer(1).SetCaption("centre");
  f.OptionCentrer(2).SetCaption("Height margin (cm)");
  f.OptionCentrer(3).SetCaption("centre");
  f.OptionCentrer(4).SetCaption("Left margin (cm)");
  f.cadreMarges.SetCaption("position of the curve on the sheet");
  f.CadreEpaisseur.SetCaption("line width");
  f.Cadre1(1).SetCaption("Text printing");
  f.CadreCorps(0).SetCaption("values");
  f.CadreCorps(1).SetCaption("captions");
  // The two size captions differ only in the place of the ampersand, which marks the access key: E
  // for this one, z for the next.
  f.Etiquette2(1).SetCaption("siz&E");
  f.Etiquette2(2).SetCaption("si&ze");
  f.OptionIntervalle(1).SetCaption("automatically determined");
  f.OptionIntervalle(2).SetCaption("use width");
  f.EpaisseurCourbeSup.SetCaption("second curve &Thiner");
  f.CadreOptions(1).SetCaption("layout");
  f.CadreOptions(0).SetCaption("print");
  f.OptionPages(1).SetCaption("&All");
  f.OptionPages(2).SetCaption("pag&Es");
}
