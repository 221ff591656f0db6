// The group window's route to the regression window: the global comparison
// first, for its checks and the occasions' covariances.
#include "app/groups/windows/group_window.h"
#include "app/groups/windows/regression_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/windows/window_helpers.h"

// Leads from the group window to the regression window: the input is stored, the global comparison
// checks it and fills the covariances, and a refusal stops there. The data and captions then go to
// InitialiseReg, and a regression handed over closes this window. RouvreRegression takes the same
// route for a saved window.
void kgroupes::OuvreRegression() {
  MemoriseSaisie();
  ResultatComparaison resultat;
  std::vector<double> covariances(1, 0.0);
  if (!CalculeComparaison(-1, resultat, covariances)) return;
  EffaceResultatsGroupes(0);
  int16_t dec = 0;
  EtapeSansErreur([&] { dec = vb::CInt(vb::Val(Decimales.Text())); });
  FenetreRegression().InitialiseReg(*this, *Feuille, Donnees.Structure, Donnees.NGrOccasions, covariances,
                                    EtiEty.Caption(), EtiH.Caption(), Egalite(1).Caption(), Egalite(2).Caption(),
                                    CaseSpecifique.Caption(), CadreConditions(1).Caption(),
                                    CadreConditions(2).Caption(), dec);
  // The "r" is set by BoutonGo_Click of the regression window; leaving through BoutonAbandon does
  // not set it, and this window stays open.
  if (BoutonRegression.Tag() == "r") {
    RegressionTransmise = true;
    DechargeFeuille(*this);
  }
}

void kgroupes::RouvreRegression() {
  EtapeSansErreur([this] {
    Reg& regression = FenetreRegression();
    regression.Load();
    // Must follow the load, which writes NumeroMoyennes into the tag. InitialiseReg then finds the
    // window loaded and does not load it again, so this tag selects the remembered choices.
    regression.SetTag(Tag());
  });
  EtapeSansErreur([this] { OuvreRegression(); });
}
