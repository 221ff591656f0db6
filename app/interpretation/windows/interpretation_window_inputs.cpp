// What the user types and chooses in the interpretation window: the decimals
// boxes and their scroll bars, the probability and the limits with their
// normalisation, the unit of the limits, the keys, the operation icon, and
// the mouse moves that hide the curve read-outs.
#include <QTimer>
#include <string>

#include "app/interpretation/input_rules.h"
#include "app/interpretation/windows/interpretation_window.h"
#include "app/mainwindow/help_contexts.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/list_helpers.h"
#include "app/support/number_display.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// Connects the window's input events to the rules that tidy what was typed, and starts a new
// computation when the decimals change or Return is pressed. Index 1 of the decimals boxes goes
// with the probability, index 2 with the two limits. Text typed in a decimals box, or written
// there by its scroll bar, passes through Decimales_Change, which stores the count and runs
// CalculeEnonces; leaving the box rounds the values that use it. Leaving a limit or the
// probability can in turn write a decimals box, so these rules re-enter one another, and
// changeDecimales_ tells when a change is still under way.
constexpr int kAlt = 4;

}  // namespace

void PIF::LieEvenementsSaisie() {
  KeyDown = [this](int& code, int shift) {
    if (code == tk::vbKeyF1)
      SetHelpContextID(kAideInterpretation);
    else if (code == tk::vbKeyF9)
      AppliqueOperation(operation, -9);
    else
      GereToucheClavier(-1, code, shift, -1);
  };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };

  // The design's own values raise these handlers too; its texts are no input.
  Decimales.On(&tk::TextBox::Change, [this](int i) {
    if (!loading()) Decimales_Change(i);
  });
  Decimales.On(&tk::Control::GotFocus, [this](int i) { SelectionneTout(Decimales(i)); });
  Decimales.On(&tk::Control::KeyPress, [this](int i, int& key) { FiltreChiffreUnique(Decimales(i), key); });
  // A decimals change ends by computing, which gives the focus to a limit or
  // the probability at once, inside the keystroke that emptied the box: its
  // lost-focus rule waits for the digit typed, as it would after the event.
  auto quitteDecimales = [this](int i) {
    if (changeDecimales_ > 0 && window()) {
      // The window given as the timer's context drops the call if it is destroyed first; Loaded()
      // covers a form unloaded before the timer fires.
      QTimer::singleShot(0, window(), [this, i] {
        if (Loaded()) Decimales_LostFocus(i);
      });
      return;
    }
    Decimales_LostFocus(i);
  };
  Decimales.On(&tk::Control::LostFocus, quitteDecimales);
  auto suitAscenseur = [this](int i) {
    // The bar just writes the text; the box's own Change rule then stores the count and computes.
    if (!loading()) Decimales(i).SetText(std::to_string(Ascens(i).Value()));
  };
  Ascens.On(&tk::RangeControl::Change, suitAscenseur);
  Ascens.On(&tk::RangeControl::Scroll, suitAscenseur);
  Ascens.On(&tk::Control::LostFocus, quitteDecimales);

  Limite.On(&tk::Control::GotFocus, [this](int i) { SelectionneTout(Limite(i)); });
  Limite.On(&tk::Control::KeyDown, [this](int i, int& code, int shift) {
    // Alt held with a key applies the leaving rule at once. The test is an equality, so Alt
    // together with another modifier does not count.
    if (shift == kAlt) Limite_LostFocus(i);
    Lim(1).SetValue(true);
    // Return tidies the limit before computing, so that the run reads the rounded text.
    if (code == tk::vbKeyReturn) {
      Limite_LostFocus(i);
      CalculeEnonces();
    }
  });
  Limite.On(&tk::Control::LostFocus, [this](int i) { Limite_LostFocus(i); });
  Limite.On(&tk::Control::DragDrop, [this](int i, tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(Limite(i), -1);
  });

  Proba.GotFocus = [this] {
    Proba.SetSelStart(0);
    Proba.SetSelLength(int(Proba.Text().size()));
  };
  Proba.Click = [this] { Lim(2).SetValue(true); };
  Proba.KeyDown = [this](int& code, int shift) {
    if (shift == kAlt) Proba_LostFocus();
    Lim(2).SetValue(true);
    if (code == tk::vbKeyReturn) {
      Proba_LostFocus();
      CalculeEnonces();
    }
  };
  Proba.LostFocus = [this] { Proba_LostFocus(); };
  Proba.DragDrop = [this](tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(Proba, -1);
  };

  CaseExprimer.Click = [this] { CaseExprimer_Click(); };
  Fonction.On(&tk::OptionButton::Click, [this](int i) { Fonction_Click(i); });
  EtiFonction.On(&tk::PictureBox::Click, [this](int) {
    // Whichever picture is clicked, the choice swaps between 1 and 2; with nothing chosen yet it
    // becomes 1.
    Fonction(Fonction(1).Value() ? 2 : 1).SetValue(true);
  });
  FonctionX.GotFocus = [this] { SelectionneTout(FonctionX); };
  FonctionX.DragDrop = [this](tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(FonctionX, -1);
  };
  CasePourcent.Click = [this] { AfficheUnites(); };

  LieIconeOperation(operation);

  auto cache = [this](int, int, double, double) { CacheMessages(); };
  // Events of control arrays carry the element's index first, hence a second handler with one more
  // argument.
  auto cacheElement = [this](int, int, int, double, double) { CacheMessages(); };
  for (tk::Control* c : std::initializer_list<tk::Control*>{&BoutonAide, &Imprimer, &Fermer, &CadreCalcul,
                                                            &CadreExprimer, &CadreFrequentistes,
                                                            &CaseOptionIntervalle, &CaseOptionNegligeable, &CaseTest})
    c->MouseMove = cache;
  MouseMove = cache;
  Distribution.On(&tk::Control::MouseMove, cacheElement);
  EtiDis.On(&tk::Control::MouseMove, cacheElement);
  IntEnonce.On(&tk::Control::MouseMove, cacheElement);
  test1.On(&tk::Control::MouseMove, cacheElement);
  BoutonTexte.On(&tk::Control::MouseMove, cacheElement);
  BoutonBitmap.On(&tk::Control::MouseMove, cacheElement);
  BoutonPressePapier.On(&tk::Control::MouseMove, cacheElement);
}

// ---- The decimals ----

void PIF::Decimales_Change(int Index) {
  // Counts the changes in progress, nested ones included, so that the lost-focus handler knows it
  // was called from inside one. The destructor lowers the count on every way out, an exception
  // included.
  struct Profondeur {
    int& n;
    explicit Profondeur(int& m) : n(++m) {}
    ~Profondeur() { --n; }
  } profondeur(changeDecimales_);
  // The test panel shows these decimals too; the flag must be up before CalculeEnonces runs below,
  // which redraws the panel and lowers it.
  RefaireTest = true;
  EtapeSansErreur([this, Index] {
    const DecimalesNormalisees r =
        NormaliseDecimales(Decimales(Index).Text(), Ascens(Index).Min(), Ascens(Index).Max());
    // A rewritten text runs this rule again at once.
    Decimales(Index).SetText(r.texte);
    if (r.ascenseur) Ascens(Index).SetValue(*r.ascenseur);
  });
  const int16_t n = ValeurDecimales(Decimales(Index).Text());
  if (Index == 1)
    DecimalesProbabilites = n;
  else
    DecimalesLimites = n;
  // The load restores the decimals before there is anything to compute.
  if (!chargement_) CalculeEnonces();
}

// Settles the box's own text first, then reads the count from the settled text and rounds what
// depends on it: the probability for box 1, the limits for box 2.
void PIF::Decimales_LostFocus(int Index) {
  Decimales(Index).SetText(DecimalesParDefaut(Decimales(Index).Text(), Index));
  const int a = ValeurDecimales(Decimales(Index).Text());
  if (Index == 1) {
    Proba.SetText(ProbabiliteArrondie(LitNombre(Proba), a));
    return;
  }
  // Both limits share one count, so leaving either of them rewrites the two.
  for (int k = 1; k <= 2; ++k) Limite(k).SetText(LimiteArrondie(Limite(k).Text(), a));
}

// ---- The limits and the probability ----

void PIF::Limite_LostFocus(int Index) {
  const auto k = DecimalesPourLimite(Limite(Index).Text(), ValeurDecimales(Decimales(2).Text()));
  // No count returned means that the decimals already suit this limit, and its text stays as
  // typed.
  if (!k) return;
  // Writing the box brings in Decimales_Change, which stores the new count; the call after it then
  // rounds both limits to that count.
  Decimales(2).SetText(std::to_string(*k));
  Decimales_LostFocus(2);
}

void PIF::Proba_LostFocus() {
  const ProbabiliteNormalisee r = NormaliseProbabilite(Proba.Text(), DecimalesProbabilites);
  Proba.SetText(r.texte);
  // A new probability joins the drop-down list once, so typing it again adds no second entry.
  if (r.ajoute) AjouteSansDoublon(Proba, r.texte);
  if (r.decimales) {
    Decimales(1).SetText(std::to_string(*r.decimales));
    Decimales_LostFocus(1);
  }
}

// ---- The unit of the limits ----

void PIF::CaseExprimer_Click() {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  const bool v = CaseExprimer.Checked();
  E([&] { CadreExprimer.SetVisible(v); });
  E([&] {
    if (Fonction(1).Value() && v) DonneFocus(FonctionX);
  });
  E([&] {
    if (v) {
      // The unit starts without its percent sign each time the option is ticked. AfficheUnites is
      // called as well, so the unit is drawn even if the box was already unticked.
      CasePourcent.SetValue(tk::vbUnchecked);
      AfficheUnites();
    } else {
      EtiFonction(1).Cls();
      EtiFonction(2).Cls();
    }
  });
  E([&] {
    // Function 2 can still be chosen while hidden, so it is kept just when it is visible too;
    // otherwise 1 takes over.
    if (v && (!Fonction(2).Value() || !Fonction(2).Visible())) Fonction(1).SetValue(true);
  });
}

void PIF::Fonction_Click(int Index) {
  if (Index == 1) DonneFocus(FonctionX);
  CasePourcent.SetValue(tk::vbChecked);
  AfficheUnites();
}

void PIF::AfficheUnites() {
  const int fonction = Fonction(1).Value() ? 1 : Fonction(2).Value() ? 2 : 0;
  const std::string unite = TexteUnite(CasePourcent.Checked(), fonction, EtiquetteParametre);
  for (int k = 1; k <= 2; ++k) {
    // The drawing call takes the width by reference and can write to it, so each picture starts
    // from a fresh value.
    float largeur = 550;
    DessineTexteEnrichi(0, 1, largeur, 8.25f, 6.0f, unite, EtiFonction(k));
  }
}
