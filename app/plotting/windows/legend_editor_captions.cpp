/*
 * Gives the shared Etiquettes window its English captions by writing over the text of its
 * controls. Some captions are built from others read back out of the controls, so the names of the
 * values must be set before the limit choices that quote them.
 */
#include "app/plotting/windows/legend_editor.h"

void TextesEtiquettes() {
  Etiquettes& f = FeuilleEtiquettes();
  f.VoirLegende(0).SetCaption("&Show");
  f.VoirLegende(1).SetCaption(f.VoirLegende(0).Caption());
  f.Abandonner.SetCaption("c&Ancel");
  f.Supprimer.SetCaption("&Remove");
  f.OK(2).SetCaption("de&Fault");
  f.Cadre1.SetCaption("c&Haracters");
  f.Caractere(1).SetCaption("}   &Upper");
  f.Caractere(2).SetCaption("{   &Lower");
  f.Caractere(3).SetCaption("@ u&Pper/lower");
  f.Caractere(4).SetCaption("\\  &Italic");
  f.CadrePosition.SetCaption("align caption");
  f.CentrerTexte(3).SetCaption("&Free moving");
  f.CentrerTexte(2).SetCaption("centre - &Curve");
  f.CentrerTexte(1).SetCaption("centre - shee&T");
  f.Grecques.SetCaption("s&Ymbols");
  f.CadreV.SetCaption("printed &Values");
  f.Etiquette2(3).SetCaption("value");
  f.Etiquette2(2).SetCaption("printed text");
  f.OKValeur(0).SetCaption("zero");
  f.OKValeur(2).SetCaption("limit1");
  f.OKValeur(3).SetCaption("limit2");
  f.CadreLimites(0).SetCaption("li&Mits");
  f.CadreLimites(1).SetCaption("suplement&Ary limits");
  // With "limit1" and "limit2" already set above, these four choices read "<limit2", ">limit1",
  // "limit1><limit2" and "<limit1 or >limit2".
  f.ChoixLim(1).SetCaption("<" + f.OKValeur(3).Caption());
  f.ChoixLim(2).SetCaption(">" + f.OKValeur(2).Caption());
  f.ChoixLim(3).SetCaption(f.OKValeur(2).Caption() + "><" + f.OKValeur(3).Caption());
  f.ChoixLim(4).SetCaption("<" + f.OKValeur(2).Caption() + " or >" + f.OKValeur(3).Caption());
  // Boxes 4 and 5 get no caption in this function, so this choice quotes whatever they already
  // show.
  f.ChoixLim(9).SetCaption("<" + f.OKValeur(4).Caption() + " or >" + f.OKValeur(5).Caption());
  f.ChoixLim(0).SetCaption("none");
  f.EtiMarque(0).SetCaption("s&Tyle");
  f.EtiMarque(1).SetCaption("styl&E");
  f.ChoixInt(0).SetCaption("line");
  f.ChoixInt(1).SetCaption("filled");
}
