/*
 * Runs the simulator window's life cycle, its small input rules and the wiring of its events. The
 * constructor binds the handlers, the load event fills the controls with their starting values,
 * and unloading gives the window number back. Many handlers do nothing while loading() holds, so
 * that filling the controls does not set off drawings or corrections. Boxes and scroll bars write
 * to each other, and those loops end because a text is rewritten only when it differs or because
 * the value written back is the same. Displayed numbers are reformatted from the values kept in
 * the controls' tags, not from their captions.
 */
#include "app/sampling/windows/bormane.h"

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/keys.h"
#include "app/distributions/draws/sampling_run.h"
#include "app/plotting/abscissa_helpers.h"
#include "app/support/number_display.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

Bormane::Bormane() : Form("Bormane", tk::FormKind::MdiChild), Graine(GraineHorloge) { LieEvenements(); }

void Bormane::Ecrit(tk::TextBox& box, const std::string& texte) {
  if (box.Text() != texte) box.SetText(texte);
}

// ---- Life cycle ----

void Bormane::Charge() {
  // A window loaded again must get its frame again.
  cadreAjoute_ = false;
  EtapeSansErreur([this] { PrendNumeroFenetre(*this, "H"); });
  EtapeSansErreur([this] { SetCaption("'Bormane " + Tag() + "'"); });
  EtapeSansErreur([this] { PoliceCadre = Calcule.FontName(); });
  EtapeSansErreur([this] { TextesBormane(*this); });
  // The second parent's labels are copied from the first's, so this step has to follow
  // TextesBormane, which translates only the first set.
  EtapeSansErreur([this] {
    Etiqmoments(3).SetCaption(Etiqmoments(1).Caption());
    Etiqmoments(4).SetCaption(Etiqmoments(2).Caption());
    EtiEntier(2).SetCaption(EtiEntier(1).Caption());
    Message(2).SetCaption(Message(1).Caption());
  });
  // Passing through checked makes a real change of value even if the box was already unchecked; it
  // ends unchecked, with one parent in use.
  EtapeSansErreur([this] {
    CaseParente(2).SetValue(tk::vbChecked);
    CaseParente(2).SetValue(tk::vbUnchecked);
  });
  EtapeSansErreur([this] {
    ListeConfiance.Clear();
    for (const char* n : {"0.90", "0.95", "0.99", "0.975"}) ListeConfiance.AddItem(n);
    // List indexes count from 0, so this selects 0.95, and index 2 in the next list selects 10000.
    ListeConfiance.SetListIndex(1);
  });
  EtapeSansErreur([this] {
    ListeTirages.Clear();
    for (const char* n : {"1000", "5000", "10000", "50000", "100000", "500000", "1000000"}) ListeTirages.AddItem(n);
    ListeTirages.SetListIndex(2);
  });
  EtapeSansErreur([this] {
    const std::string bulle = std::string(Langue == 1 ? "select " : "choisir la ") + "distribution";
    for (int k = 1; k <= 2; ++k) BoutonDis(k).SetToolTipText(bulle);
  });
  for (int16_t k = 1; k <= 2; ++k) {
    // The parameters are in their boxes before the family is set, so the change of distribution
    // finds 0 and 1 there.
    EtapeSansErreur([&] {
      Param1(k).SetText("0");
      Param2(k).SetText("1");
    });
    EtapeSansErreur([&] { ChangeLaDistribution(k, FenetreMdi().MenuListeDistributionsEch(4)); });
  }
  EtapeSansErreur([this] { Decimales.SetText("3"); });
  tk::SetMousePointer(tk::vbDefault);
}

void Bormane::Decharge() {
  // The kind must be the one given to PrendNumeroFenetre in Charge.
  EtapeSansErreur([this] { LibereNumeroFenetre(*this, "H"); });
  NumeroEchantillons = 0;
}

// ---- Statistic, hypothesis, sizes, decimals ----

void Bormane::OptionStats_Click(int i) {
  // Only Student's t needs a null hypothesis, and only the two confidence limits need a level; the
  // other statistics hide both frames.
  CadreHypothese.SetVisible(i == 3);
  CadreConfiance.SetVisible(i == 4 || i == 5);
}

// Boxes 0 and 1 behave as a pair of opposites: 1 - i is the other box and gets the contrary value.
// If that write fires the other box's own click, the value it sends back is the one this box
// already has, so the exchange stops. Unchecking box 0 moves the focus to the hypothesis value.
void Bormane::CaseHypothese_Click(int i) {
  const bool coche = CaseHypothese(i).Value() == tk::vbChecked;
  CaseHypothese(1 - i).SetValue(coche ? tk::vbUnchecked : tk::vbChecked);
  if (i == 0 && !coche) DonneFocus(TexteHypothese);
}

void Bormane::NombreEntier_Change(int k) {
  try {
    // The bar returns to 0 before the count is read, so this happens even when the text cannot be
    // read as a number.
    Ascenseur(k).SetValue(0);
    const double v = LitNombre(NombreEntier(k));
    // A count is held between 1 and 1000 while it changes: 0 becomes 1 and 2500 becomes 1000. The
    // corrected text runs this handler once more, where Ecrit finds nothing to change.
    if (v <= 1) Ecrit(NombreEntier(k), "1");
    else if (v >= 1000) Ecrit(NombreEntier(k), "1000");
  } catch (const vb::RuntimeError&) {
    // A count box being typed in stays as typed.
  }
}

void Bormane::NombreEntier_KeyPress(int& key) {
  // Control keys up to Enter, the space, the slash, the digits and the colon pass unchanged. D and
  // E pass as capitals, and the rest, including the minus sign and the decimal point, is swallowed
  // by setting the key to 0.
  if (key <= 13 || key == ' ' || key == '/' || (key >= '0' && key <= ':')) return;
  if (key == 'd' || key == 'D') key = 'D';
  else if (key == 'e' || key == 'E') key = 'E';
  else key = 0;
}

// Takes the number of decimals from the box, corrects the box and rewrites the numbers on show. A
// value from 2 to 8 is rounded to a whole number and passed to the scroll bar; 0 and 1 are used
// without moving the bar. A correction such as -1 to 0 runs this handler again, so NombreDecimales
// already holds the corrected value when the outer call reaches the loop.
void Bormane::Decimales_Change() {
  try {
    const std::string texte = Decimales.Text();
    NombreDecimales = vb::CInt(vb::Val(texte));
    const double m = LitNombre(Decimales);
    if (m >= 2 && m <= 8 && EstNumerique(texte)) {
      const int16_t d = vb::CInt(m);
      Ecrit(Decimales, std::to_string(d));
      Ascens.SetValue(d);
    } else if (m < 0) {
      Ecrit(Decimales, "0");
    } else if (m > 8) {
      Ecrit(Decimales, "8");
    }
    for (int k = 1; k <= 2; ++k) {
      // The tag keeps the value itself, so going from 5 decimals to 2 and back loses no digits. An
      // empty tag means there is no number to reformat.
      for (tk::Label* l : {&Moy(k), &Ety(k)})
        if (!l->Tag().empty()) l->SetCaption(FormateNombre(vb::Val(l->Tag()), NombreDecimales));
      // The axis tags are used only for a parent whose curve is on show.
      if (!ImageCadreCourbe(k).Visible()) continue;
      const double bas = vb::Val(MinAbs(k).Tag()), haut = vb::Val(MaxAbs(k).Tag());
      MinAbs(k).SetCaption(FormateNombre(bas, NombreDecimales));
      MaxAbs(k).SetCaption(FormateNombre(haut, NombreDecimales));
      PlaceValeurAbscisse(1, Courbe(k), vb::Val(Courbe(k).Tag()), "", bas, haut, NombreDecimales);
    }
  } catch (const vb::RuntimeError&) {
    // The axis labels stay as last drawn.
  }
}

// The frame around the designed inner size, added once the window shows in
// its normal state (a maximised window's inner size says nothing of it).
void Bormane::AjouteCadre() {
  if (cadreAjoute_ || !Visible() || WindowState() != tk::vbNormal) return;
  cadreAjoute_ = true;
  // Twice the design size less the present inner size adds what the borders took. If an outer
  // width of 11805 leaves 11700 inside, the new width is 11910 and the inside becomes 11805.
  // Repeating it would enlarge the window wrongly, hence the flag.
  EtapeSansErreur([this] { Move(Left(), Top(), 2 * 11805 - ScaleWidth(), 2 * 7020 - ScaleHeight()); });
}

// ---- Events ----

void Bormane::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  Activate = [this] {
    AjouteCadre();
    EtapeSansErreur([this] { MiseAJourFenetreActive(*this, true); });
  };
  // Opened maximised beside a maximised child, the window gets its frame once restored.
  Resize = [this] { AjouteCadre(); };
  QueryUnload = [this](int& cancel, int mode) {
    // Only a close from the window's control menu asks for confirmation; other ways of unloading
    // go straight through.
    if (mode == tk::vbFormControlMenu && !ConfirmeFermeture("I", Caption())) cancel = 1;
  };
  UnloadEvent = [this](int&) { Decharge(); };
  KeyDown = [this](int& keyCode, int shift) {
    if (keyCode == tk::vbKeyF1) {
      SetHelpContextID(AideBormane);
      return;
    }
    GereToucheClavier(-1, keyCode, shift, -1);
  };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };

  BoutonFermer.Click = [this] { DechargeFeuille(*this); };
  Calcule.Click = [this] { DessineCourbesParentes(); };
  OptionRepartition.On(&tk::OptionButton::Click, [this](int) {
    if (!loading()) DessineCourbesParentes();
  });
  BoutonTirer.Click = [this] { BoutonTirer_Click(); };
  OptionStats.On(&tk::OptionButton::Click, [this](int i) {
    if (!loading()) OptionStats_Click(i);
  });
  CaseHypothese.On(&tk::CheckBox::Click, [this](int i) {
    if (!loading()) CaseHypothese_Click(i);
  });
  ListeTirages.LostFocus = [this] {
    if (LitNombre(ListeTirages.Text()) <= 0) ListeTirages.SetText("1");
  };

  // A digit from 0 to 8 replaces the whole text, and the key is then cancelled so that it is not
  // inserted as well: typing 5 over 3 gives 5, not 35.
  Decimales.KeyPress = [this](int& key) {
    if (key >= '0' && key <= '8') Decimales.SetText(std::string(1, char(key)));
    key = 0;
  };
  Decimales.GotFocus = [this] { SelectionneTout(Decimales); };
  Decimales.Change = [this] {
    if (!loading()) Decimales_Change();
  };
  // The box's own handler sets the bar to the same value, which closes the loop. Serving Scroll
  // too makes the box follow the thumb while it is dragged.
  auto suitAscens = [this] {
    if (!loading()) Decimales.SetText(std::to_string(Ascens.Value()));
  };
  Ascens.Change = suitAscens;
  Ascens.Scroll = suitAscens;

  NombreEntier.On(&tk::TextBox::Change, [this](int k) {
    if (!loading()) NombreEntier_Change(k);
  });
  NombreEntier.On(&tk::TextBox::KeyPress, [this](int, int& key) { NombreEntier_KeyPress(key); });
  NombreEntier.On(&tk::TextBox::GotFocus, [this](int k) { SelectionneTout(NombreEntier(k)); });
  // This check on leaving catches texts that the Change handler left alone because they could not
  // yet be read. The box and its scroll bar share it, since either may be the control being left.
  auto quitteTaille = [this](int k) {
    const double v = LitNombre(NombreEntier(k));
    if (v <= 0) NombreEntier(k).SetText("1");
    else if (v > 1000000) NombreEntier(k).SetText("1000000");
  };
  NombreEntier.On(&tk::TextBox::LostFocus, quitteTaille);
  Ascenseur.On(&tk::HScrollBar::Change, [this](int k) {
    if (!loading()) IncrementeParAscenseur(Ascenseur(k), NombreEntier(k), 0);
  });
  Ascenseur.On(&tk::HScrollBar::LostFocus, quitteTaille);

  // The handlers copy the pointer to the control array, not a reference to the loop variable,
  // which is gone by the time they run. The arrays are members of the window and live as long as
  // its handlers.
  for (auto* boites : {&Param1, &Param2}) {
    boites->On(&tk::TextBox::GotFocus, [boites](int k) { SelectionneTout((*boites)(k)); });
    boites->On(&tk::TextBox::DragDrop,
               [boites](int k, tk::Control&, double, double) { AppliqueOperation((*boites)(k), -1); });
    boites->On(&tk::TextBox::Change, [this](int k) {
      if (!loading()) ActualiseMomentsParente(int16_t(k));
    });
  }
  BoutonDis.On(&tk::CommandButton::Click, [this](int k) { BoutonDis_Click(k); });
  BoutonDis.On(&tk::CommandButton::MouseDown,
               [this](int k, int button, int, double, double) { BoutonDis_MouseDown(k, button); });
  CaseParente.On(&tk::CheckBox::Click, [this](int k) {
    if (!loading()) CaseParente_Click(k);
  });
}

void InstalleFenetresEchantillons() {
  // Each call of the factory builds a new window and hands its ownership to the caller.
  FenetresEchantillons.Fabrique = [] { return std::make_unique<Bormane>(); };
}
