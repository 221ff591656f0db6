/*
 * Runs the exchange between the scale dialog and the means window that opens it. InitialiseEchelle
 * loads the form if needed, which runs Charge, then copies the window's texts and mode into the
 * dialog, chooses the calculation option and shows the form. From there the events bound in
 * LieEvenements take over: option clicks show, hide or lock inputs, and edits empty the results.
 * Unloading runs Decharge, which keeps the chosen inputs under the window's number and drops the
 * pointer to the window.
 */
#include "app/mainwindow/help_contexts.h"
#include "app/means/windows/scale_dialog.h"

#include "app/mainwindow/help_access.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The kept values exist for the numbers 1 to MaxFenetresAnalyse only; a
// window above them (opened by the output window) keeps nothing.
bool Garde() { return EchelleModeEntree.Existe(NumeroMoyennes) && EchelleOption.Existe(NumeroMoyennes); }

// The chosen options of such a window, for the time the dialog is open.
int16_t modeHorsTable = 2, optionHorsTable = 0;

// Returns a reference, so an assignment to ModeGarde() lands in the table for a numbered window
// and in modeHorsTable for any other. Callers need no test of their own.
int16_t& ModeGarde() { return Garde() ? EchelleModeEntree(NumeroMoyennes) : modeHorsTable; }
int16_t& OptionGardee() { return Garde() ? EchelleOption(NumeroMoyennes) : optionHorsTable; }

std::string TexteGarde(Tableau<std::string>& t) { return t.Existe(NumeroMoyennes) ? t(NumeroMoyennes) : ""; }
// For a number without a slot the text is dropped, and TexteGarde gives an empty text back.
void GardeTexte(Tableau<std::string>& t, const std::string& texte) {
  if (t.Existe(NumeroMoyennes)) t(NumeroMoyennes) = texte;
}

}  // namespace

// The object is built at the first call and lives on between openings, so members such as
// ModeAppelant keep their last value until InitialiseEchelle sets them again.
PIFEchelle& DialogueEchelle() {
  static PIFEchelle dialogue;
  return dialogue;
}

PIFEchelle::PIFEchelle() : Form("PIFEchelle", tk::FormKind::Dialog) { LieEvenements(); }

void PIFEchelle::Choisit(tk::ControlArray<tk::OptionButton>& options, int Index) {
  // An option that is already on would not change by being set, so its click is raised by hand.
  // The bound handler ignores clicks of options that are off.
  if (options(Index).Value()) {
    options(Index).Click();
  } else {
    options(Index).SetValue(true);
  }
}

int PIFEchelle::EntreeChoisie() const { return ModeGarde(); }

// ---- Life cycle ----

void PIFEchelle::Charge() {
  EtapeSansErreur([this] { CentreFeuille(*this); });
  for (int i = 0; i <= 3; ++i)
    EtapeSansErreur([this, i] {
      if (!ExisteFenetreMdi()) return;
      const tk::ImageBox& image = FenetreMdi().operation(i);
      operation(i).SetPicture(image.Picture());
      operation(i).SetDragIcon(image.DragIcon());
    });
  EtapeSansErreur([this] { TextesPIFEchelle(*this); });
  // Windows without a slot share one pair of fallback variables. Resetting them here keeps the
  // choices of the previous such window from showing up in this one.
  if (!Garde()) {
    modeHorsTable = 0;
    optionHorsTable = 0;
  }
  EtapeSansErreur([] {
    // 0 means that nothing was chosen yet. It becomes 2, the F ratio, since the option array
    // starts at 2.
    if (ModeGarde() == 0) ModeGarde() = 2;
  });
  const int k = ModeGarde();
  EtapeSansErreur([this, k] { Choisit(OptionEntree, k); });
  EtapeSansErreur([this, k] { Don(k).SetText(TexteGarde(EchelleTexte1)); });
  EtapeSansErreur([this, k] {
    // The two inputs for sums of squares and mean squares need a second box, four places further:
    // 6 goes with 10, 7 with 11.
    if (k == 6 || k == 7) Don(k + 4).SetText(TexteGarde(EchelleTexte2));
  });
  EtapeSansErreur([this] { TexteEffectif.SetText(TexteGarde(EchelleEffectif)); });
  EtapeSansErreur([this] { TxtEntree(2).SetText(TexteGarde(EchelleTexteEntree)); });
  EtapeSansErreur([this] { ListeComparaisons.SetListIndex(1); });
}

void PIFEchelle::Decharge() {
  const int k = ModeGarde();
  EtapeSansErreur([this, k] { GardeTexte(EchelleTexte1, Don(k).Text()); });
  EtapeSansErreur([this, k] {
    // For k from 2 to 5 this box belongs to another input (2 gives 6), which does no harm because
    // Charge reads the second text back for 6 and 7 only. For 8 and 9 there is no box 12 or 13,
    // and the older text stays.
    if (Don.Exists(k + 4)) GardeTexte(EchelleTexte2, Don(k + 4).Text());
  });
  EtapeSansErreur([this] { GardeTexte(EchelleEffectif, TexteEffectif.Text()); });
  EtapeSansErreur([this] { GardeTexte(EchelleTexteEntree, TxtEntree(2).Text()); });
  // The calling window may close before the next opening.
  FenetreAppelante = nullptr;
}

void PIFEchelle::InitialiseEchelle(Quilvar& Feuille, int16_t Mode) {
  if (!Loaded()) Load();
  const bool anglais = Langue == 1;
  // The pointer and the mode must be set before the texts below are filled in: a new text in
  // Dl1(1) leads to Dl1_Change, which reads both.
  FenetreAppelante = &Feuille;
  EtapeSansErreur([this, &Feuille] { SetIcon(Feuille.Icon()); });
  ModeAppelant = Mode;
  EtapeSansErreur([this, &Feuille] { OptionCalcul(0).SetCaption(Feuille.EtiEff.Caption()); });
  EtapeSansErreur([this, Mode, anglais] {
    OptionCalcul(1).SetCaption(Mode == 6 ? (anglais ? "scale e=bs" : "échelle e=bs")
                                         : (anglais ? "constant b" : "constante b"));
  });
  EtapeSansErreur([this] { BoutonAide.SetCaption(FenetreMdi().M_Aide(1).Tag()); });
  EtapeSansErreur([this, &Feuille] { BoutonCalcule(0).SetCaption(Feuille.BoutonCalcule.Caption()); });
  // The designed caption starts with a space, so the text of the window's button can simply go in
  // front of it.
  EtapeSansErreur([this, &Feuille] { SetCaption(FormateLibelle(Feuille.BoutonOptions.Caption(), 1) + Caption()); });
  // The indices differ between the two forms: the window's Don(3) feeds the second degrees of
  // freedom here, and its Don(1) the effect.
  EtapeSansErreur([this, &Feuille] {
    Dl1(1).SetText(Feuille.Dl1(1).Text());
    Dl1(2).SetText(Feuille.Don(3).Text());
    TxtEntree(0).SetText(Feuille.Don(1).Text());
  });
  // A window that hides its own degrees of freedom fixes the first of them, so the box and its bar
  // are locked and the box turns grey.
  EtapeSansErreur([this, &Feuille] {
    if (Feuille.CadreDegres.Visible()) return;
    Dl1(1).SetEnabled(false);
    AscDl1(1).SetEnabled(false);
    Dl1(1).SetBackColor(tk::kButtonFace);
  });
  EtapeSansErreur([this, &Feuille] { TxtEntree(1).SetText(Feuille.Don(4).Tag()); });
  EtapeSansErreur([this, Mode, anglais] {
    // The endings are cut to fit the French stem "calcul de": "s constantes b et a" gives "calcul
    // des constantes b et a", and " la constante b" gives "calcul de la constante b".
    const std::string suite = Mode == 8 ? (anglais ? " constants b and a" : "s constantes b et a")
                                        : (anglais ? " constant b" : " la constante b");
    CadreConstanteb.SetCaption((anglais ? "basic balanced designs: compute" : "plans de base équilibrés: calcul de") +
                               suite);
  });
  EtapeSansErreur([this, Mode] { Cadreseta.SetVisible(Mode == 8); });
  EtapeSansErreur([this, Mode, anglais] {
    BoutonCalculerb.SetCaption(std::string(anglais ? "comp&Ute b" : "c&Alculer b") +
                               (Mode == 8 ? (anglais ? " and a" : " et a") : ""));
  });
  EtapeSansErreur([this] {
    // The number is copied first because the click run by Choisit writes the kept option itself.
    // Design leaves option 0 on without its click logic, so this call is also what first sets the
    // visible boxes.
    const int j = OptionGardee();
    Choisit(OptionCalcul, j);
    OptionGardee() = int16_t(j);
  });
  EtapeSansErreur([this] {
    // The constant a multiplies s in Calcule, so 1 is the neutral default. Mode 8 refuses a value
    // of 0 or less.
    if (Trim(TxtEntree(2).Text()).empty()) TxtEntree(2).SetText("1");
  });
  AfficheFeuille(*this, 1);
}

// ---- The options ----

void PIFEchelle::VideResultatsEchelle() {
  // Only the three result labels are emptied. The values written into the input boxes by an
  // earlier calculation stay.
  for (int i = 0; i <= 2; ++i) EtapeSansErreur([this, i] { CadreOptionCalcul(i).SetCaption(""); });
  EtapeSansErreur([this] { EtiInf.SetVisible(false); });
}

// Arranges the dialog for what is given: the effect (0) or the scale (1). In each row an input box
// and a result label share one place, so the given quantity shows its box and the other one its
// label.
void PIFEchelle::OptionCalcul_Click(int Index) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  const bool effetDonne = OptionCalcul(0).Value();
  const bool echelleDonnee = OptionCalcul(1).Value();
  E([&] {
    CadreOptionCalcul(0).SetVisible(!effetDonne);
    CadreOptionCalcul(1).SetVisible(!echelleDonnee);
    TxtEntree(0).SetVisible(effetDonne);
    TxtEntree(1).SetVisible(echelleDonnee);
  });
  E([&] { CadreConstanteb.SetVisible(ModeAppelant != 6 && echelleDonnee); });
  OptionGardee() = int16_t(Index);
  VideResultatsEchelle();
  // Mode 8 also needs the mean squares themselves, for s, and a test value or a level cannot
  // supply them. Only inputs 6 and 7 stay open there.
  E([&] {
    for (int k = 2; k <= 5; ++k) {
      OptionEntree(k).SetEnabled(ModeAppelant != 8);
      Don(k).SetEnabled(ModeAppelant != 8);
    }
  });
  // Upper bounds of p are offered only when the effect is given, and not in mode 8.
  E([&] {
    const bool majorants = ModeAppelant != 8 && effetDonne;
    for (int k = 8; k <= 9; ++k) {
      OptionEntree(k).SetVisible(majorants);
      Don(k).SetVisible(majorants);
    }
    EtiMajorant.SetVisible(majorants);
    Ligne1.SetVisible(majorants);
  });
  // A hidden upper-bound input is never the chosen one, in mode 6 as in mode 7.
  E([&] {
    if (ModeGarde() > 7 && ModeAppelant != 8 && echelleDonnee) Choisit(OptionEntree, 2);
  });
  // Moves mode 8 to the sums of squares when the kept choice is one of the inputs just locked.
  E([&] {
    if (ModeAppelant == 8 && !OptionEntree(6).Value() && !OptionEntree(7).Value()) OptionEntree(6).SetValue(true);
  });
  // Must follow the loop that enabled boxes 2 to 5: it locks 3 and 5 again when the first degrees
  // of freedom exceed 1.
  E([&] { Dl1_Change(1); });
  E([&] { DonneFocus(TxtEntree(Index)); });
}

void PIFEchelle::OptionEntree_Click(int Index) {
  EtapeSansErreur([Index] { ModeGarde() = int16_t(Index); });
  // The dark blue marks a bound as the chosen input. RenvoieDansFenetre later hands this colour to
  // the calling window.
  EtapeSansErreur([this, Index] { EtiMajorant.SetForeColor(Index > 7 ? tk::RGB(0, 0, 128) : tk::kWindowText); });
  EtapeSansErreur([this, Index] { DonneFocus(Don(Index)); });
}

// Adapts the inputs to the first degrees of freedom; a change of the second (Index 2) only empties
// the results.
void PIFEchelle::Dl1_Change(int Index) {
  VideResultatsEchelle();
  if (Index == 2) return;
  std::string suffixe;
  bool testT = ModeAppelant != 8;
  // Student's t and one-tailed levels exist only for a single numerator degree of freedom. With 3,
  // for example, a chosen t (3) or p/2 (5) falls back to F (2), and the bound of p/2 (9) to the
  // bound of p (8). The choice moves before the options are disabled below.
  if (LitNombre(Dl1(1)) > 1) {
    suffixe = MotGrandeur;
    if (OptionEntree(3).Value() || OptionEntree(5).Value()) Choisit(OptionEntree, 2);
    if (OptionEntree(9).Value()) Choisit(OptionEntree, 8);
    testT = false;
  }
  for (tk::Control* c : std::initializer_list<tk::Control*>{&Don(3), &OptionEntree(3), &Don(5), &OptionEntree(5),
                                                            &Don(9)})
    c->SetEnabled(testT);
  OptionEntree(9).SetEnabled(testT && OptionCalcul(0).Value());
  // While the form is loading there is no calling window yet, so its label cannot be read.
  if (!FenetreAppelante) return;
  const std::string c = FenetreAppelante->EtiEff.Caption();
  const std::string minuscule = FormateLibelle(c, 0);
  const size_t p = minuscule.find(':');
  std::string base;
  if (p != std::string::npos) {
    base = minuscule.substr(0, p);
  } else {
    base = c;
    // With several degrees of freedom the symbol at the end no longer fits. "effet d/s" loses its
    // last four characters and becomes "effet"; a label ending in a blank and NotationObservee
    // loses two.
    if (!suffixe.empty()) {
      if (base.size() >= 2 && base.ends_with("/s")) base.erase(base.size() >= 4 ? base.size() - 4 : 0);
      if (base.ends_with(" " + NotationObservee)) base.erase(base.size() - 2);
    }
  }
  OptionCalcul(0).SetCaption(base + suffixe);
}

void PIFEchelle::AscDl1_Change(int Index) {
  // Resetting the bar raises the event once more, with nothing to add.
  if (AscDl1(Index).Value() == 0) return;
  // The bar serves as a step button: its value, -1 or 1, is added and the bar goes back to 0. The
  // result is held at 1 or more, so a step down from 1 gives 0 and is written as "1".
  const double v = LitNombre(Dl1(Index)) + AscDl1(Index).Value();
  Dl1(Index).SetText(v <= 1 ? "1" : FormateNombreLibre(v));
  AscDl1(Index).SetValue(0);
}

// ---- Events ----

void PIFEchelle::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) { Decharge(); };
  KeyDown = [this](int& keyCode, int shift) {
    if (keyCode == tk::vbKeyF1) {
      SetHelpContextID(kAideEchelle);
      return;
    }
    GereToucheClavier(-1, keyCode, shift, -1);
  };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };

  // A click counts only outside Design and only for the option that is now on, not for the one
  // being switched off.
  OptionCalcul.On(&tk::OptionButton::Click, [this](int i) {
    if (!dessin_ && OptionCalcul(i).Value()) OptionCalcul_Click(i);
  });
  OptionEntree.On(&tk::OptionButton::Click, [this](int k) {
    if (!dessin_ && OptionEntree(k).Value()) OptionEntree_Click(k);
  });
  Dl1.On(&tk::TextBox::Change, [this](int j) {
    if (!dessin_) Dl1_Change(j);
  });
  AscDl1.On(&tk::RangeControl::Change, [this](int j) { AscDl1_Change(j); });
  Ascenseur.Change = [this] { IncrementeParAscenseur(Ascenseur, TexteEffectif, 0); };
  // Putting the bar back to the middle leaves it room for steps both ways after each change of the
  // count.
  TexteEffectif.Change = [this] {
    VideResultatsEchelle();
    Ascenseur.SetValue(0);
  };
  TexteEffectif.LostFocus = [this] {
    const double n = LitNombre(TexteEffectif);
    // A negative count loses its sign, -12 becoming 12. A 0 stays 0 and is refused when b is
    // computed.
    if (n <= 0) TexteEffectif.SetText(vb::Str(std::fabs(n)));
  };
  Don.On(&tk::TextBox::Change, [this](int) { VideResultatsEchelle(); });
  TxtEntree.On(&tk::TextBox::Change, [this](int) { VideResultatsEchelle(); });
  Dl1.On(&tk::TextBox::GotFocus, [this](int j) { SelectionneTout(Dl1(j)); });
  Don.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneTout(Don(i)); });
  TxtEntree.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneTout(TxtEntree(i)); });
  TexteEffectif.GotFocus = [this] { SelectionneTout(TexteEffectif); };
  // Typing in a value box chooses its option.
  Don.On(&tk::Control::KeyDown, [this](int i, int&, int) {
    // Boxes 10 and 11 have no option of their own; they are the second boxes of options 6 and 7.
    const int k = i == 10 ? 6 : i == 11 ? 7 : i;
    if (OptionEntree.Exists(k)) OptionEntree(k).SetValue(true);
  });

  // The number of the pressed picture is stored before the drag starts, because the drop handlers
  // pass AppliqueOperation only the target control and a code.
  operation.On(&tk::Control::MouseDown, [this](int i, int, int, double, double) {
    TypeOperation = int16_t(i);
    operation(i).Drag(1);
  });
  operation.On(&tk::Control::DragDrop, [this](int i, tk::Control& source, double, double) {
    if (i != 0) return;
    source.Drag(0);
    AppliqueOperation(BoutonCalcule(0), -9);
  });
  Don.On(&tk::Control::DragDrop, [this](int i, tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(Don(i), -1);
  });
  TxtEntree.On(&tk::Control::DragDrop, [this](int i, tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(TxtEntree(i), -1);
  });

  BoutonAide.Click = [] { AfficheAide(1, kAideEchelle); };
  BoutonFermer.Click = [this] { DechargeFeuille(*this); };
  BoutonCalcule.On(&tk::CommandButton::Click, [this](int i) { BoutonCalcule_Click(i); });
  BoutonCalculerb.Click = [this] { BoutonCalculerb_Click(); };
}
