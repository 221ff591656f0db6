// The display options of the data boxes, the given-value switch of the
// effect-and-scale modes, the upper-bound box and the events of the data boxes.
#include "app/means/windows/means_window.h"
#include "app/platform/toolkit/colors.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/platform/runtime/number_text.h"

namespace tk = tarvo::tk;

namespace {

// The typed box and the derived one of the given-value switch.
void Saisie(tk::TextBox& box, bool tapee) {
  // Code can still write the disabled box; only typing into it is blocked, and the button-face
  // ground shows which of the two values is derived.
  box.SetEnabled(tapee);
  box.SetBackColor(tapee ? tk::kWindowBackground : tk::kButtonFace);
}

}  // namespace

// The design selects the first form of each group without running its handler.
void Quilvar::LieEvenementsDonnees() {
  OptionAfficheb.On(&tk::OptionButton::Click, [this](int i) { if (!dessin_) OptionAfficheb_Click(i); });
  OptionAfficheEchelle.On(&tk::OptionButton::Click, [this](int i) { if (!dessin_) OptionAfficheEchelle_Click(i); });
  OptionAfficheEty.On(&tk::OptionButton::Click, [this](int i) { if (!dessin_) OptionAfficheEty_Click(i); });
  OptionAfficheTest.On(&tk::OptionButton::Click, [this](int i) { if (!dessin_) OptionAfficheTest_Click(i); });
  ImageEty.On(&tk::PictureBox::Click, [this](int i) { ImageEty_Click(i); });
  Caseb.Click = [this] { Caseb_Click(); };
  CaseEchelle.Click = [this] { CaseEchelle_Click(); };
  CaseTest.Click = [this] { CaseTest_Click(); };
  CaseMajorant.Click = [this] { CaseMajorant_Click(); };
  // Unlike the option handlers above, this one has no dessin_ test; Don_Change is held off by
  // ChangementAffichage alone.
  Don.On(&tk::TextBox::Change, [this](int i) { Don_Change(i); });
  Don.On(&tk::Control::DragDrop, [this](int i, tk::Control& source, double, double) { Don_DragDrop(i, source); });
  Don.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneTout(Don(i)); });
  Don.On(&tk::TextBox::LostFocus, [this](int i) { Don_LostFocus(i); });
  Init.On(&tk::TextBox::Change, [this](int i) { Init_Change(i); });
  Init.On(&tk::TextBox::LostFocus, [this](int i) { Init_LostFocus(i); });
  Init.On(&tk::TextBox::GotFocus, [this](int i) { Init_GotFocus(i); });
  Init.On(&tk::Control::KeyPress, [this](int i, int& key) { Init_KeyPress(i, key); });
  Init.On(&tk::Control::DragDrop, [this](int i, tk::Control& source, double, double) { Init_DragDrop(i, source); });
  CaseOptionVariance.Click = [this] { CaseOptionVariance_Click(); };
  CaseInitiale.Click = [this] { if (!dessin_) CaseInitiale_Click(); };
  CaseDonnees.Click = [this] { if (!dessin_) CaseDonnees_Click(); };
  BoutonFinaleInitiale.Click = [this] { BoutonFinaleInitiale_Click(); };
}

void Quilvar::OptionAfficheb_Click(int Index) {
  if (OptionAfficheb(Index).Value()) {
    // Ticking Caseb runs Caseb_Click, which unticks CaseTest, opens Don(4) and greys Don(0), so
    // this must come before the value is shown in its new form.
    if (!Caseb.Checked()) Caseb.SetValue(tk::vbChecked);
    // While this is nonzero Don_Change returns at once, so a text rewritten in another form is not
    // taken for a new entry and the results stay.
    ChangementAffichage = -1;
    // The new form is passed as the argument while FormeEchelle still holds the former one; it is
    // changed only after the call.
    MiseAJourEchelle(int16_t(Index));
    FormeEchelle = int16_t(Index);
    if (ModeEntree == 6) {
      Don(2).SetBackColor(tk::kButtonFace);
      Don(4).SetBackColor(tk::kWindowBackground);
    }
  }
  // Reset outside the test, so the flag ends at 0 even when the option was not selected.
  ChangementAffichage = 0;
}

void Quilvar::OptionAfficheEchelle_Click(int Index) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  if (OptionAfficheEchelle(Index).Value()) {
    E([this] {
      if (!CaseEchelle.Checked()) CaseEchelle.SetValue(tk::vbChecked);
    });
    ChangementAffichage = -1;
    E([this, Index] { MiseAJourEchelle(int16_t(Index)); });
    FormeEchelle = int16_t(Index);
    E([this] {
      Don(2).SetBackColor(tk::kButtonFace);
      Don(4).SetBackColor(tk::kWindowBackground);
    });
  }
  ChangementAffichage = 0;
}

void Quilvar::OptionAfficheTest_Click(int Index) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  if (OptionAfficheTest(Index).Value()) {
    E([this] {
      if (!CaseTest.Checked()) CaseTest.SetValue(tk::vbChecked);
    });
    ChangementAffichage = -1;
    // Set before MiseAJourTest, whereas the scale handlers store their form after the update.
    // Don_LostFocus also reads it to decide whether the box must hold a value between 0 and 1.
    AffichageTest = int16_t(Index);
    E([this, Index] { MiseAJourTest(int16_t(Index)); });
    E([this] { DonneFocus(Don(0)); });
  }
  ChangementAffichage = 0;
}

// Shows the standard deviation as s (Index 0) or s² (Index 1) in the observed, initial and final
// places. Each figure is rebuilt from the tag, which keeps s itself, so switching forms loses
// nothing: a tag of 1.5 gives 2.25, then 1.5 again.
void Quilvar::OptionAfficheEty_Click(int Index) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  if (!OptionAfficheEty(Index).Value()) return;
  ChangementAffichage = -1;
  const bool carre = Index == 1;
  E([this, carre] {
    const double s = LitNombre(Don(2).Tag());
    Don(2).SetText(carre ? FormateNombre(s * s, -20) : FormateNombreLibre(s));
  });
  E([this, carre] {
    // An empty tag leaves the box empty instead of showing 0, because ExecuteCalcul treats an
    // empty Init(2) as a value not given.
    const std::string tag = Init(2).Tag();
    if (Trim(tag).empty()) {
      Init(2).SetText("");
    } else if (carre) {
      const double y = LitNombre(tag);
      Init(2).SetText(FormateNombre(y * y, -20));
    } else {
      Init(2).SetText(FormateNombreLibre(vb::Val(tag)));
    }
  });
  E([this, carre] {
    // With no final result on show there is nothing to convert, and the choice must not make a
    // figure appear.
    if (Fin(2).Caption().empty()) return;
    const double z = carre ? LitNombre(Fin(2).Tag()) : vb::Val(Fin(2).Tag());
    Fin(2).SetCaption(FormateNombre(carre ? z * z : z, NombreDecimales));
  });
  ChangementAffichage = 0;
}

void Quilvar::ImageEty_Click(int Index) {
  OptionAfficheEty(Index).SetValue(true);
  // Called directly so that the texts are rebuilt even if the option was already selected; a
  // second run is harmless, since it starts again from the tags.
  OptionAfficheEty_Click(Index);
}

// Each assignment runs the other box's Click, so that one side stays ticked.
void Quilvar::Caseb_Click() {
  if (Caseb.Value() == tk::vbChecked) {
    // CaseTest_Click answers by ticking CaseEchelle and Caseb, and CaseEchelle_Click unticks
    // CaseTest again. The chain ends only if assigning a value already held raises no Click.
    CaseTest.SetValue(tk::vbUnchecked);
    Saisie(Don(4), true);
    Saisie(Don(0), false);
    DonneFocus(Don(4));
  } else {
    // The boxes are not touched here: CaseTest_Click swaps them and moves the focus.
    CaseTest.SetValue(tk::vbChecked);
  }
}

void Quilvar::CaseEchelle_Click() {
  if (CaseEchelle.Value() != 0) {
    CaseTest.SetValue(tk::vbUnchecked);
    Saisie(Don(4), true);
    Saisie(Don(0), false);
    DonneFocus(Don(4));
  } else {
    CaseTest.SetValue(tk::vbChecked);
  }
}

void Quilvar::CaseTest_Click() {
  if (CaseTest.Value() == tk::vbChecked) {
    Caseb.SetValue(tk::vbUnchecked);
    CaseEchelle.SetValue(tk::vbUnchecked);
    Saisie(Don(4), false);
    Saisie(Don(0), true);
    DonneFocus(Don(0));
  } else {
    CaseEchelle.SetValue(tk::vbChecked);
    Caseb.SetValue(tk::vbChecked);
  }
}

void Quilvar::CaseMajorant_Click() {
  const bool majorant = CaseMajorant.Value() == tk::vbChecked;
  SigneEchelle = majorant ? "<" : "=";
  // Taking the inverse of a positive quantity turns the inequality round: x < 2 gives 1/x > 0.5.
  SigneEchelleInverse = majorant ? ">" : "=";
  CaseMajorant.SetForeColor(majorant ? tk::RGB(0, 0, 128) : tk::kWindowText);
}

void Quilvar::Don_Change(int Index) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  if (ChangementAffichage != 0) return;
  const auto i = int16_t(Index);
  E([this] {
    SaisieModifiee = -1;
    VideResultats();
  });
  const auto replique = [this] { return CaseReplique.Visible() && CaseReplique.Checked(); };
  E([this, replique] {
    // The replication takes its scale and degrees of freedom from the observed boxes, tags
    // included, so both are copied before CalculeFinale reads them below.
    if (!replique()) return;
    Futurb.SetText(Don(4).Text());
    Futurb.SetTag(Don(4).Tag());
    FuturQ.SetText(Don(3).Text());
    FuturQ.SetTag(Don(3).Tag());
  });
  if (ModeEntree == 6 || ModeEntree == 7) {
    E([this, i] { MiseAJourDon(i); });
    E([this] { MiseAJourDonTest(); });
    return;
  }
  E([this, i] { MiseAJourDon(i); });
  E([this, replique] {
    // The nonzero second argument asks for the replication probability only: nothing is drawn, and
    // a half-typed value that fails raises no message.
    if (replique()) CalculeFinale(0, -1);
  });
}

void Quilvar::Don_DragDrop(int Index, tk::Control& Source) {
  Source.Drag(0);
  AppliqueOperation(Don(Index), -1);
  // AppliqueOperation writes into the box; the frames are refreshed only if the input is now
  // marked as changed.
  if (SaisieModifiee == -1) AfficheCadres();
}

void Quilvar::Don_LostFocus(int Index) {
  const auto i = int16_t(Index);
  if (i == 0 && AffichageTest == 2) {
    const double p = LitNombre(Don(0));
    // Form 2 of the test box accepts only 0 < p <= 1, so 0 or 1.2 becomes 0.50. Writing it raises
    // Don_Change, which does the updates, hence the return.
    if (!(0 < p && p <= 1)) {
      Don(0).SetText("0.50");
      return;
    }
  }
  // Leaving a box that was not changed must keep the results, which VideResultats below would
  // clear.
  if (SaisieModifiee == 0) return;
  MiseAJourDon(i);
  if (ModeEntree == 6 || ModeEntree == 7) MiseAJourDonTest();
  VideResultats();
}
