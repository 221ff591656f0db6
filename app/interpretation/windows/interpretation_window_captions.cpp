// The interpretation window's English captions; the design holds the French ones.
#include "app/interpretation/windows/interpretation_window.h"

// Replaces the captions that Design() gave with English ones and leaves the other controls as they
// stand. It must run after Design(), which loads the Lim and Etiq elements; each ampersand
// precedes the caption's access key.
void TextesPIF(PIF& F) {
  F.CaseLimites.SetCaption("t&Wo limits");
  F.EtiDeci.SetCaption("deci&Mals");
  F.Fermer.SetCaption("clos&E");
  F.Imprimer.SetCaption("pr&Int");
  F.CaseOptionIntervalle.SetCaption("inter&Val");
  F.CaseOptionNegligeable.SetCaption("ne&Gligible?");
  F.Lim(1).SetCaption("&Limit");
  F.Lim(2).SetCaption("guar&Antee");
  F.CaseFrequentistes.SetCaption("frequentist &Procedures: negligible/notable effect");
  F.CaseExprimer.SetCaption("s&Tate the limits as a function of");
  F.Etiq(1).SetCaption("probabilities");
  F.Etiq(2).SetCaption("limits");
}
