// What the curve frames show (the effect or its distance to the observed one,
// s or s², the density or a distribution function, the distributions drawn
// beside the final one, a sample), and the links to the scale dialog and to
// a sample-size window.
#include "app/mainwindow/options.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/means/windows/scale_dialog.h"
#include "app/support/number_display.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

// Curves 1 and 4 are two views of one result, the effect and its distance to the observed one. The
// choice swaps the visible picture and its title without a new calculation, so both must have been
// drawn beforehand.
void Quilvar::OptionDelta_Click(int Index) {
  Courbe(1).SetVisible(Index == 1);
  Dis(1).SetVisible(Index == 1);
  Courbe(4).SetVisible(Index == 2);
  Dis(4).SetVisible(Index == 2);
}

// The same exchange for the third result, between pictures 3 and 5.
void Quilvar::OptionDeltaCal_Click(int Index) {
  Courbe(3).SetVisible(Index == 1);
  Dis(3).SetVisible(Index == 1);
  Courbe(5).SetVisible(Index == 2);
  Dis(5).SetVisible(Index == 2);
}

void Quilvar::OptionSigma_Click(int Index) {
  if (OptionSigma(Index).Value() && CadreCourbe(2).Visible()) CalculeFinale(2, 0);
}

void Quilvar::OptionRepartition_Click(int Index) {
  // Acts for the selected option alone, so a change of selection does not calculate twice.
  if (!OptionRepartition(Index).Value()) return;
  SaisieModifiee = -1;
  // TypeCourbe is also handed to the interpretation window by AffichePIF, so it has to be set even
  // when no curve is visible and nothing is recalculated.
  TypeCourbe = int16_t(Index);
  for (int k = 1; k <= 3; ++k) Message(k).SetTag(OptionRepartition(Index).Caption());
  if (CadreCourbe(1).Visible() || CadreCourbe(2).Visible() || CadreCourbe(3).Visible()) CalculeFinale(0, 0);
}

void Quilvar::CaseDistribution_Click(int) { VideResultats(); }

void Quilvar::CaseTirer_Click() {
  if (CaseTirer.Value() == tk::vbChecked) {
    SaisieModifiee = -1;
  } else {
    // Unchecking withdraws the sample as well as the mark of changed input, so a sample drawn
    // earlier no longer counts as available.
    SaisieModifiee = 0;
    TirageDisponible = 0;
  }
}

void Quilvar::BoutonOptions_Click() {
  EtapeSansErreur([this] { DialogueEchelle().InitialiseEchelle(*this, ModeEntree); });
  EtapeSansErreur([this] {
    // The dialog answers through the button's tag: "o" means accepted, anything else leaves the
    // window untouched. The tag is emptied at once so that the next opening cannot find an old
    // acceptance.
    if (BoutonOptions.Tag() != "o") return;
    BoutonOptions.SetTag("");
    SaisieModifiee = -1;
    // The four data boxes go through their exit handler before the results are emptied and
    // recalculated, so the calculation starts from entries already processed.
    for (int i = 1; i <= 4; ++i) Don_LostFocus(i);
    VideResultats();
    CalculeFinale(0, 0);
  });
  EtapeSansErreur([this] { DonneFocus(Don(1)); });
}

void Quilvar::BoutonVarnoud_Click() {
  // Prediction is switched off before the calculation because the values handed over below are
  // read from the result labels, which must not describe a predictive distribution. A return of 0
  // from the calculation ends the link.
  CasePredictive.SetValue(tk::vbUnchecked);
  if (CalculeFinale(0, 0) == 0) return;
  const int16_t n = ChercheNumeroLibre("F");
  if (n > MaxFenetresAnalyse) {
    AfficheMessageFichier(999, 21, FormateNombre(MaxFenetresAnalyse, -30), "'Varnoud'");
    return;
  }
  NumeroEffectifs = n;
  // The table has to reach number n before it is indexed with it below.
  FenetresEffectifs.Agrandit(int(PlusGrand(n, DernierNumeroFenetre("F"))));
  int16_t CVarianceConnue = CaseOptionVariance.Value() == tk::vbChecked ? -1 : 0;
  int16_t Cb = OptionAfficheb(1).Value() ? 1 : OptionAfficheb(2).Value() ? 2 : 0;
  int16_t CeTy = OptionAfficheEty(1).Value() ? 1 : 0;
  // A slash in the first result label stands for no value and is passed as an empty string. Labels
  // 2 and 4 hand over their tag beside the caption.
  std::string I1 = Fin(1).Caption() == "/" ? "" : Fin(1).Caption();
  std::string I2c = Fin(2).Caption(), I2 = Fin(2).Tag(), I3 = Fin(3).Caption();
  std::string I4c = Fin(4).Caption(), I4 = Fin(4).Tag();
  // While no sample-size window is plugged into the table (its subsystem
  // fills the factory), the link ends here without a word.
  try {
    Contrat<ContratEffectifs>(FenetresEffectifs(n)).InitialiseQuilvar(CVarianceConnue, Cb, CeTy, I1, I2c, I2, I3,
                                                                        I4c, I4);
  } catch (const vb::RuntimeError&) {
  }
}

void Quilvar::LieEvenementsOptions() {
  OptionDelta.On(&tk::OptionButton::Click, [this](int i) {
    // While dessin_ is set, clicks on the options are ignored, so that selections made by the
    // program do not start a calculation or swap pictures.
    if (!dessin_) OptionDelta_Click(i);
  });
  OptionDeltaCal.On(&tk::OptionButton::Click, [this](int i) {
    if (!dessin_) OptionDeltaCal_Click(i);
  });
  OptionSigma.On(&tk::OptionButton::Click, [this](int i) {
    if (!dessin_) OptionSigma_Click(i);
  });
  OptionRepartition.On(&tk::OptionButton::Click, [this](int i) {
    if (!dessin_) OptionRepartition_Click(i);
  });
  // A click on a symbol selects the option beside it.
  auto image = [](tk::ControlArray<tk::OptionButton>& options, auto handler) {
    // If the option is already selected, setting it again would change nothing, so the handler is
    // called directly. Otherwise setting the value is enough and the option's own click event does
    // the work.
    return [&options, handler](int i) {
      if (options(i).Value()) handler(i);
      else options(i).SetValue(true);
    };
  };
  ImageDelta.On(&tk::PictureBox::Click, image(OptionDelta, [this](int i) { OptionDelta_Click(i); }));
  ImageDeltaCal.On(&tk::PictureBox::Click, image(OptionDeltaCal, [this](int i) { OptionDeltaCal_Click(i); }));
  ImageSigma.On(&tk::PictureBox::Click, image(OptionSigma, [this](int i) { OptionSigma_Click(i); }));
  CaseDistribution.On(&tk::CheckBox::Click, [this](int i) {
    if (!dessin_) CaseDistribution_Click(i);
  });
  CaseTirer.Click = [this] {
    if (!dessin_) CaseTirer_Click();
  };
  ListeTirages.Change = [this] { SaisieModifiee = -1; };
  ListeTirages.Click = [this] { SaisieModifiee = -1; };
  BoutonOptions.Click = [this] { BoutonOptions_Click(); };
  BoutonVarnoud.Click = [this] { BoutonVarnoud_Click(); };
}
