// The buttons of the compute strip that open companion views of the data.
#include "app/mainwindow/help_contexts.h"
#include "app/proportions/observed_rates.h"
#include "app/proportions/windows/dosterk.h"
#include "app/proportions/windows/dosterk_stats.h"
#include "app/proportions/windows/predi.h"
#include "app/proportions/windows/rphi.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

// Answers three buttons that lead from the entered data to another view. The statistics button
// either fills ListeStats and shows it enlarged or hands the window to a separate one, depending
// on design and model. The prediction button recomputes first and goes on only if a limit is
// given. The last one prepares the limits window from this one and brings it to the front.
void Dosterk::RemplitListeStats() {
  EtapeSansErreur([this] { ListeStats.Clear(); });
  std::array<double, 4> D{};
  // Each count is read in a step of its own, so a box that raises an error leaves its 0 in D and
  // the others are still read. Box 1 goes to D[0], box 4 to D[3].
  for (int k = 0; k < 4; ++k) EtapeSansErreur([&, k] { D[size_t(k)] = LitNombre(valeurD(k + 1)); });
  bool deuxGroupes = false;
  EtapeSansErreur([&] { deuxGroupes = OptionPlan(2).Value(); });
  for (const std::string& ligne : LignesStatistiquesObservees(ModeleCourant, deuxGroupes, D, DecimalesDistribution))
    EtapeSansErreur([&] { ListeStats.AddItem(ligne); });
}

void Dosterk::BoutonStats_Click() {
  // A run-time error ends the click without a message.
  EtapeSansErreur([this] {
    if (PlanCourant == 1 || ModeleCourant == 2) {
      RemplitListeStats();
      int16_t choisi = 0;
      AfficheListeAgrandie(ListeStats, FormateLibelle(BoutonStats.Caption(), 0), "o", choisi, kAideDosterkStatistiques);
      return;
    }
    FenetreStatistiques().Initialise(*this, PlanCourant);
  });
}

void Dosterk::BoutonPredi_Click() {
  // The tag is the signal between calcul and this click: text found in it afterwards ends the
  // click. It is emptied first so that an earlier mark cannot block this one.
  BoutonPredi.SetTag("");
  std::string enonce;
  calcul(enonce);
  if (!BoutonPredi.Tag().empty()) return;
  const bool vide1 = Trim(Limite(1).Text()).empty();
  // Exists comes first because Limite(2) may be addressed only once that element is loaded.
  const bool deuxLimites = Limite.Exists(2) && Limite(2).Visible();
  // With two limits showing, one is enough: a blank first box and 0.7 in the second go on. With
  // one showing, a blank first box is refused.
  if (deuxLimites ? vide1 && Trim(Limite(2).Text()).empty() : vide1) {
    AfficheMessageNumero(11, 2);
    DonneFocus(Limite(1));
    return;
  }
  FenetrePrediction().initialisePredi(*this, enonce);
}

void Dosterk::BoutonFigurer_Click() {
  Rphi& r = FenetreLimites();
  // Three separate steps, so the window is still shown and raised when its initialisation stops on
  // an error.
  EtapeSansErreur([&] { r.initialiseRphi(*this); });
  EtapeSansErreur([&] { r.Show(); });
  EtapeSansErreur([&] { r.ZOrder(0); });
}
