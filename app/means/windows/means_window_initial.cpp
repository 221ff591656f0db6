// The initial distribution's boxes, the known variance and the final
// distribution taken as the new initial one.
#include "app/means/windows/means_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/colors.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// The tag and then the text, so that the change handler finds the new tag.
void CopieTagPuisTexte(tk::TextBox& source, tk::TextBox& cible) {
  cible.SetTag(source.Tag());
  cible.SetText(source.Text());
}

}  // namespace

void Quilvar::Init_LostFocus(int Index) {
  if (SaisieModifiee == 0) return;
  const auto i = int16_t(Index);
  if (i == 2 || i == 4) GardeValeur(Init(i), i);
  // With a known variance the observed s is the initial one, copied back
  // here only while the scale row is shown.
  if (i == 4 && CaseOptionVariance.Checked() && EtiEchelle.Visible()) CopieTagPuisTexte(Init(2), Don(2));
  VideResultats();
}

void Quilvar::Init_Change(int Index) {
  SaisieModifiee = -1;
  if (CaseReplique.Checked()) {
    Init_LostFocus(Index);
    CalculeFinale(0, -1);
  }
}

void Quilvar::Init_GotFocus(int Index) {
  EtapeSansErreur([this, Index] {
    if (Init(Index).BackColor() == tk::kWindowBackground)
      SelectionneTout(Init(Index));
    else
      DonneFocus(Init(4));
  });
}

// The window's number filter has seen the key first; the fixed location keeps its 0.
void Quilvar::Init_KeyPress(int Index, int& KeyAscii) {
  if (Index == 1 && Init(1).BackColor() == tk::kButtonFace) KeyAscii = 0;
}

void Quilvar::Init_DragDrop(int Index, tk::Control& Source) {
  Source.Drag(0);
  AppliqueOperation(Init(Index), -1);
  if (SaisieModifiee == -1) AfficheCadres();
}

void Quilvar::CaseInitiale_Click() {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([this] { Don_Change(3); });
  bool P = false;
  E([&] { P = CaseInitiale.Checked(); });
  E([&] {
    const bool voir = CasePredictive.Visible() && CaseDonnees.Checked() && P;
    CaseDistribution(0).SetVisible(voir);
    CaseDistribution(1).SetVisible(voir);
  });
  E([this] { VideResultats(); });
  E([&] { CadreInitiale.SetVisible(P); });
  E([&] {
    if (!(CaseOptionVariance.Checked() && P)) return;
    if (Init(2).Text() != Don(2).Text()) CopieTagPuisTexte(Don(2), Init(2));
    if (EtiEchelle.Visible() && Init(4).Text() != Don(4).Text()) CopieTagPuisTexte(Don(4), Init(4));
  });
  E([&] {
    if (!CadreDonnees.Visible() && !P) {
      CaseDonnees.SetValue(tk::vbChecked);
      CaseDonnees_Click();
    }
  });
  E([this] { DonneFocus(Init(1).BackColor() == tk::kWindowBackground ? Init(1) : Init(4)); });
  // The layout's own rule, not a toggle at each click: the next layout run
  // would set the frames by that rule anyway.
  E([this] {
    CadreDelta.SetVisible(ChoixEffetOffert(7));
    CadreDeltaCal.SetVisible(ChoixEffetOffert(6));
  });
}

void Quilvar::CaseDonnees_Click() {
  bool O = CaseDonnees.Checked();
  // Where no initial distribution is offered the observations stay on.
  if (!CaseInitiale.Visible() && !O) {
    CaseDonnees.SetValue(tk::vbChecked);
    O = true;
  }
  if (CaseInitiale.Visible() && !O && !CaseInitiale.Checked()) {
    CaseInitiale.SetValue(tk::vbChecked);
    CaseInitiale_Click();
  }
  const bool initiale = CaseInitiale.Visible() && CaseInitiale.Checked();
  const bool voir = CasePredictive.Visible() && O && initiale;
  CaseDistribution(0).SetVisible(voir);
  CaseDistribution(1).SetVisible(voir);
  VideResultats();
  if (!O) {
    CadreDonnees.SetVisible(false);
    return;
  }
  CadreDonnees.SetVisible(true);
  if (CadreDonnees.Enabled()) DonneFocus(Don(1));
  if (initiale && CaseOptionVariance.Checked() && Init(2).Text() != Don(2).Text()) CopieEcartConnu();
}

void Quilvar::CaseOptionVariance_Click() {
  SaisieModifiee = -1;
  AfficheCadres();
  if (CaseInitiale.Visible() && CaseInitiale.Checked() && CaseDonnees.Checked() && CaseOptionVariance.Checked() &&
      Init(2).Text() != Don(2).Text())
    CopieEcartConnu();
  MiseAJourDonTest();
}

// A kept initial s wins.
void Quilvar::CopieEcartConnu() {
  if (!Trim(Init(2).Tag()).empty())
    CopieTagPuisTexte(Init(2), Don(2));
  else
    CopieTagPuisTexte(Don(2), Init(2));
}

void Quilvar::BoutonFinaleInitiale_Click() {
  // Plain values, whatever form the display options show.
  for (int i = 1; i <= 4; ++i) {
    Init(i).SetTag(Fin(i).Tag());
    Init(i).SetText(FormateNombreLibre(vb::Val(Init(i).Tag())));
  }
  CaseInitiale.SetValue(tk::vbChecked);
  CaseInitiale_Click();
}
