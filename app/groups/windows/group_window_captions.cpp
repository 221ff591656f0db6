// The English captions of the group window; in French the window keeps its design.
#include "app/groups/windows/group_window.h"

// A caption that cannot be set ends the routine; the window's load goes on.
void Texteskgroupes(kgroupes& F) {
  F.SetCaption("k groups");
  F.EtiH.SetCaption("Null &Hypothesis");
  F.BoutonRegression.SetCaption("&Regression");
  F.BoutonAbandon.SetCaption("clo&Se");
  F.BoutonEfface.SetCaption("de&Lete all");
  F.BoutonDonnees.SetCaption("&Data");
  const char* types[] = {"o&Verall comparison", "linear com&Bination", "&Unweighted mean", "&Weighted mean"};
  for (int t = 1; t <= 4; ++t) F.TypeComparaison(t).SetCaption(types[t - 1]);
  F.Cadreyg.SetCaption("mean");
  F.Cadrefg.SetCaption("coun&T");
  F.Cadresg.SetCaption("standard deviation");
  F.EtiEffet.SetCaption("effect");
  F.Cadredl.SetCaption("degrees of freedom &q");
  F.CadrePonderation.SetCaption("weig&Ht");
  F.CovCor(2).SetCaption("co&Rrelations");
  F.BoutonEffaceGdata.SetCaption("delete &All");
  F.BoutonOuvreGData.SetCaption("o&Pen");
  F.BoutonSauveGData(1).SetCaption("sa&Ve DLM");
  F.BoutonSauveGData(2).SetCaption("sa&Ve ZEP");
  F.EtigCadreGroupes(1).SetCaption("&Number of groups");
  F.EtigCadreGroupes(2).SetCaption("number of &Occasions");
}
