/*
 * Puts English captions and tool tips on the program's one plot window, which FeuilleDensite
 * creates if it does not exist yet. An ampersand marks the access key of the letter after it, so a
 * reworded caption needs a letter still free beside its neighbours. Some message titles are built
 * from these menu captions and change with them.
 */
#include "app/plotting/windows/plot_window.h"

void TextesDensite() {
  Densite& f = FeuilleDensite();
  f.Fermer.SetCaption("&Close");
  f.Imprime.SetCaption("&Print");
  f.Dessine.SetCaption("&Draw");
  f.CadreOptions(2).SetCaption("horizontal axis");
  f.EtiMin.SetCaption("&From");
  f.EtiMax.SetCaption("&To");
  f.CadreOptions(3).SetCaption("vertical a&Xis");
  f.CaseAutoMode.SetCaption("&Automatic");
  f.M_Valeurs.SetCaption("&Values/limits");
  f.M_Distributions.SetCaption("c&Urves");
  f.M_ChoisirDistribution.SetCaption("&Select a curve");
  f.M_Enregistre.SetCaption("sav&E a curve");
  f.M_PressePapier(1).SetCaption("co&Py to clipboard");
  f.M_PressePapier(2).SetCaption("create a &Bitmap file");
  f.MenuDensFichier.SetCaption("create a &Text file");
  f.M_Lire.SetCaption("select from a &File");
  f.M_Sauve.SetCaption("save &All to a file");
  f.M_Supprime(1).SetCaption("delete the added &Curve");
  f.M_VideMemoire.SetCaption("delete all curves in &Memory");
  f.BoutonPressePapier.SetToolTipText("copy to clipboard");
  f.BoutonBitmap.SetToolTipText("save to a bitmap file");
  f.BoutonTexte.SetToolTipText("create a text file");
}
