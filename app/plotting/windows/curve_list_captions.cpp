#include "app/plotting/windows/curve_list.h"
#include "app/plotting/windows/plot_window.h"

void TextesListeDis() {
  ListeDis& f = FeuilleListeDis();
  // The title too: a French title over English captions read as a fault.
  f.SetCaption("Choose a curve");
  f.CadreOptions(2).SetCaption(FeuilleDensite().CadreOptions(2).Caption());
  f.Fermer.SetCaption("&Cancel");
  f.OK(2).SetCaption("&Add");
  f.EtiDim(1).SetCaption("height (cm)");
  f.EtiDim(2).SetCaption("width (cm)");
  f.Garde(1).SetCaption("&Keep present dimensions");
  f.Garde(2).SetCaption("keep present horizontal a&Xis");
}
