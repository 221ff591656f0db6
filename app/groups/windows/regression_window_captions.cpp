// The English captions of the regression window; in French it keeps its design.
#include "app/groups/windows/regression_window.h"

// Stops at the first caption that cannot be set; the load carries on.
void TextesReg(Reg& F) {
  F.SetCaption("polynomial regression");
  F.CadreAbscisse.SetCaption(" &X-axis values ");
  F.BoutonGo(1).SetCaption("&Go regression");
  F.BoutonGo(2).SetCaption("go &Residual");
  F.CadreComparaison.SetCaption(" com&Parison ");
  F.OptionDeg(0).SetCaption("mean");
  F.OptionDeg(1).SetCaption("linear");
  F.OptionDeg(2).SetCaption("quadratic");
  F.OptionDeg(3).SetCaption("cubic");
  F.OptionDeg(4).SetCaption("degree");
  F.OptionDeg(8).SetCaption("Y-axis/zero");
  F.OptionDeg(9).SetCaption("proportional");
  F.OptionDeg(22).SetCaption("use the list of components:");
  F.CadreMoy(0).SetCaption(" residuals ");
  F.CadreMoy(1).SetCaption(" adjusted means ");
  F.CadreMoy(2).SetCaption(" observed means ");
  F.CadreResultats(1).SetCaption(" regression ");
  F.CadreResultats(2).SetCaption(" residual ");
  F.BoutonPressePapier.SetToolTipText("copy to clipboard");
  F.BoutonBitmap.SetToolTipText("save to a bitmap file");
  F.BoutonTexte.SetToolTipText("create a text file");
}
