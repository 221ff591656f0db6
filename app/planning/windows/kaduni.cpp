/*
 * Turns one Student test, typed in one of four boxes, into its other forms and three
 * probabilities, and keeps them in step while the user types. Handlers bound in LieEvenements
 * reach CalculeTests directly from the four boxes, or through MiseAJour from the degrees of
 * freedom, alpha and gamma. CalculeTests stores its results in ValeurPrep, ValeurPsrep and
 * ValeurPreprep, which ChangeDecimales writes into the labels. CalculEnCours and EntreeModifiee
 * are shared flags that tell the user's changes from the window's own writing. Charge must set the
 * language words and stored settings before it calls ChangeDecimales; Decharge saves the settings.
 */
#include "app/mainwindow/help_contexts.h"
#include "app/planning/windows/kaduni.h"

#include <cmath>

#include "app/mainwindow/help_access.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_contracts.h"
#include "app/planning/replication_probabilities.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/settings.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

constexpr tk::Colour kJaunePale = tk::RGB(255, 255, 192);

void Gras(tk::Control& c) { c.SetFontBold(true); }

void Resultat(tk::Label& l) {
  l.SetBorderStyle(1);
  l.SetBackColor(kJaunePale);
  Gras(l);
}

void Saisie(tk::Control& c) {
  c.SetFontName("MS Sans Serif");
  c.SetFontSize(8.25);
}

// Text for the input boxes. LitNombre may read a box back as the next input, so its value is not
// cut to NombreDecimales as the result labels are.
std::string Forme(double v) { return FormateNombre(v, -16); }

}  // namespace

// The handlers are bound once for the life of the object, while Charge runs again at each load.
Kaduni::Kaduni() : Form("Kaduni", tk::FormKind::MdiChild) { LieEvenements(); }

void Kaduni::Design() {
  // Lets the form's own KeyDown and KeyPress see the keys typed in its boxes; F1 and the number
  // filter depend on it.
  SetKeyPreview(true);
  SetFixedBorder(true);
  Move(0, 0, 11910, 6405);
  for (tk::Control* c : std::initializer_list<tk::Control*>{&Etidonnees, &Etidf, &EtiRepliqued, &EtiDecimales}) {
    c->SetFontName("Tahoma");
    c->SetFontSize(9.75);
  }
  Etidonnees.Move(120, 60, 3000, kBoite);
  Etidonnees.SetCaption("Données");
  Gras(Etidonnees);
  Etidf.Move(120, 420, 2000, kBoite);
  Etidf.SetCaption("degrés de liberté");
  Textedf.Move(2200, 390, 1200, 300);
  Saisie(Textedf);
  const char* formes[] = {"", "t", "F", "p bilatéral", "p unilatéral"};
  // Index k is also the Mode number of CalculeTests and the index into the arrays of
  // ConversionTest, so the order of the rows cannot change alone. Rows are 380 apart: the first is
  // at 800, the fourth at 1940.
  for (int k = 1; k <= 4; ++k) {
    const int y = 800 + (k - 1) * 380;
    Optiont.Load(k).Move(120, y, 2000, 300);
    Optiont(k).SetCaption(formes[k]);
    Textet.Load(k).Move(2200, y, 2800, 300);
    Saisie(Textet(k));
  }
  Optiont(1).SetValue(true);

  EtiRepliqued.Move(120, 2380, 11500, kBoite);
  EtiRepliqued.SetCaption("prep = probabilité de trouver un effet de même signe dans une réplique");
  Gras(EtiRepliqued);
  EtiPrep.Move(120, 2700, 3200, 345);
  Resultat(EtiPrep);

  CasePsrep.Move(120, 3180, 11500, 300);
  Gras(CasePsrep);
  EtiPrept.Move(120, 3520, 3200, 345);
  Resultat(EtiPrept);
  Etialpha.Move(3500, 3550, 300, 300);
  // In the Symbol font the letter a is drawn as a Greek alpha, and the g further down as a gamma.
  Etialpha.SetFontName("Symbol");
  Etialpha.SetCaption("a");
  Textealpha.Move(3850, 3520, 1100, 315);
  Saisie(Textealpha);
  // The frame makes the two alpha options a group of their own, so that choosing a side does not
  // clear the chosen input form.
  CadreAlpha.Move(5100, 3470, 3200, 420);
  CadreAlpha.SetBorderStyle(0);
  Place(OptionAlpha.Load(0), CadreAlpha, 0, 80, 1500, kBoite);
  Place(OptionAlpha.Load(1), CadreAlpha, 1550, 80, 1600, kBoite);
  OptionAlpha(0).SetCaption("bilatéral");
  OptionAlpha(1).SetCaption("unilatéral");
  OptionAlpha(0).SetValue(true);

  CasePreprep.Move(120, 4020, 11500, 300);
  Gras(CasePreprep);
  EtiPreprep.Move(120, 4360, 3200, 345);
  Resultat(EtiPreprep);
  EtiGamma.Move(3500, 4390, 300, 300);
  EtiGamma.SetFontName("Symbol");
  EtiGamma.SetCaption("g");
  TexteGamma.Move(3850, 4360, 1100, 315);
  Saisie(TexteGamma);
  // Hidden until their check box is ticked. Their results are computed regardless, so showing them
  // later needs no new computation.
  for (tk::Control* c : std::initializer_list<tk::Control*>{&EtiPrept, &Etialpha, &Textealpha, &CadreAlpha,
                                                             &EtiPreprep, &EtiGamma, &TexteGamma})
    c->SetVisible(false);

  EtiDecimales.Move(8300, 4950, 1700, kBoite);
  EtiDecimales.SetCaption("décimales 3");
  Ascenseur.Move(10050, 4880, 255, 420);
  // Charge accepts a stored number of decimals in this same range, 2 to 9; change both together.
  Ascenseur.SetMin(2);
  Ascenseur.SetMax(9);
  Ascenseur.SetLargeChange(2);
  Ascenseur.SetValue(3);
  BoutonAide.Move(4200, 5480, 1600, 420);
  BoutonQuitter.Move(5900, 5480, 1600, 420);
  BoutonOK.Move(7600, 5480, 4100, 420);
  for (tk::Control* c : std::initializer_list<tk::Control*>{&BoutonAide, &BoutonQuitter, &BoutonOK}) Gras(*c);
  BoutonQuitter.SetCaption("&Quitter");
  BoutonOK.SetCaption("&Copie prep dans le presse-papier");
}

// ---- Life cycle ----

void Kaduni::Charge() {
  // While this is set, Optiont_Click records the input form without computing or moving the focus.
  chargement_ = true;
  EtapeSansErreur([this] { Move(0, 0); });
  EtapeSansErreur([this] { TextesKaduni(*this); });
  if (Langue == 1) {
    // The space at the end of this word and the one at the start of the message are needed: a
    // number and a caption are joined to them directly.
    MotDecimales = "decimals ";
    MessageCopie = " has been copied to clipboard";
  } else {
    MotDecimales = "décimales ";
    MessageCopie = " a été copié dans le presse-papier";
  }
  std::string alpha = "0.05", gamma = "0.90";
  EtapeSansErreur([&] {
    // Values the window itself never writes are read as the defaults.
    NombreDecimales = int16_t(tk::GetSettingInteger("Options", "LpD", 3));
    if (NombreDecimales < 2 || NombreDecimales > 9) NombreDecimales = 3;
    ModeEntree = int16_t(tk::GetSettingInteger("Options", "LpO", 1));
    // ModeEntree indexes Optiont and Textet, which are loaded for 1 to 4, so a stored 7 must
    // become 1 before it is used below.
    if (ModeEntree < 1 || ModeEntree > 4) ModeEntree = 1;
    // Alpha and gamma stay as text and are not checked here; CalculeTests checks their ranges when
    // it reads the boxes.
    alpha = tk::GetSetting("Options", "LpA", "0.05");
    gamma = tk::GetSetting("Options", "LpG", "0.90");
  });
  EtapeSansErreur([this] { Ascenseur.SetValue(NombreDecimales); });
  EtapeSansErreur([this] { Optiont(ModeEntree).SetValue(true); });
  // Replaces the fixed decimals caption with the stored number and the word in the current
  // language. Nonzero results left from an earlier opening are shown again too.
  EtapeSansErreur([this] { ChangeDecimales(); });
  EtapeSansErreur([this] {
    if (ExisteFenetreMdi()) SetIcon(FenetreMdi().Icon());
    SetCaption("Kaduni");
  });
  EtapeSansErreur([&] {
    Textealpha.SetText(alpha);
    for (const char* a : {"0.001", "0.01", "0.025", "0.05", "0.10"}) Textealpha.AddItem(a);
  });
  EtapeSansErreur([&] {
    TexteGamma.SetText(gamma);
    for (const char* g : {"0.90", "0.95", "0.975", "0.99"}) TexteGamma.AddItem(g);
  });
  chargement_ = false;
}

void Kaduni::Decharge() {
  EtapeSansErreur([this] {
    tk::SaveSetting("Options", "LpD", std::to_string(NombreDecimales));
    tk::SaveSetting("Options", "LpO", std::to_string(ModeEntree));
    // Alpha and gamma are saved as typed, so that "0.90" comes back with its final zero.
    tk::SaveSetting("Options", "LpA", Textealpha.Text());
    tk::SaveSetting("Options", "LpG", TexteGamma.Text());
  });
}

// ---- Computation ----

double Kaduni::LitDegres() {
  // The sign is dropped, so -12 counts as 12.
  const double nu = std::fabs(LitNombre(Textedf));
  const std::string texte = Trim(Textedf.Text());
  // A point just typed after the digits stays, so that a fractional number
  // of degrees of freedom can be typed.
  if (!texte.empty() && texte.back() != '.') {
    const int curseur = Textedf.SelStart();
    const std::string forme = Forme(nu);
    // The box is rewritten only when its text differs, and the caret is held within the new
    // length: after "10/4" becomes "2.5", a caret at 4 goes to 3. Textedf has no Change handler,
    // so this writing starts no further computation.
    if (forme != Textedf.Text()) {
      Textedf.SetText(forme);
      Textedf.SetSelStart(std::min(curseur, int(forme.size())));
    }
  }
  return nu;
}

void Kaduni::CalculeTests(int16_t Mode, double X) {
  // Silences the Change handlers while this method writes into the boxes. Without it, filling the
  // F box after a t was typed would select F as the input form and start another computation.
  CalculEnCours = -1;
  if (NombreDecimales == 0) NombreDecimales = 3;
  double nu = 0, t = 0;
  EtapeSansErreur([&] { nu = LitDegres(); });
  EtapeSansErreur([&] {
    const ConversionTest c = ConvertitTest(Mode, X, nu);
    t = c.t;
    // A box marked Garde is left as the user typed it. With t 2.5 and 20 degrees of freedom, box 1
    // stays and box 2 gets 6.25; with a one-tailed p of 0.7, box 4 itself is mended to 0.5 and box
    // 3 gets 1. Without degrees of freedom the two p boxes are emptied.
    for (int i = 1; i <= 4; ++i) {
      if (c.ecriture[size_t(i)] == ConversionTest::Vide) Textet(i).SetText("");
      else if (c.ecriture[size_t(i)] == ConversionTest::Valeur) Textet(i).SetText(Forme(c.valeur[size_t(i)]));
    }
  });
  EtapeSansErreur([&] {
    int16_t e = 0;
    ValeurPrep = CalculePrep(t, nu, e);
    // A nonzero code rejects prep, whereas psrep and preprep are rejected on a negative code and
    // kept on a positive one.
    if (e != 0) {
      // Both the zero and the empty caption are needed: ChangeDecimales skips zeros, so it would
      // not clear the label, and a value left here would reappear at its next call.
      ValeurPrep = 0;
      EtiPrep.SetCaption("");
    } else {
      ChangeDecimales();
    }
  });
  EtapeSansErreur([&] {
    double alpha = LitNombre(Textealpha);
    // Alpha 0.7 or -0.1 is replaced by 0.05, in the box as well. Zero passes this test, makes
    // CalculePsrep fail and so empties the label.
    if (alpha < 0 || alpha > 0.5) {
      alpha = 0.05;
      Textealpha.SetText("0.05");
    }
    // CalculePsrep takes a one-sided level: 0.05 two-tailed is passed as 0.025, 0.05 one-tailed as
    // it is.
    if (OptionAlpha(0).Value()) alpha /= 2;
    int16_t e = 0;
    ValeurPsrep = CalculePsrep(alpha, t, nu, e);
    if (e < 0) {
      ValeurPsrep = 0;
      EtiPrept.SetCaption("");
    } else {
      ChangeDecimales();
    }
  });
  EtapeSansErreur([&] {
    double gamma = LitNombre(TexteGamma);
    // Gamma 0.3 becomes 0.5 and 1 becomes 0.9. Zero is let through, so a "0" typed on the way to
    // "0.95" is not overwritten; until then preprep has no result.
    if (gamma != 0 && gamma < 0.5) {
      gamma = 0.5;
      TexteGamma.SetText("0.5");
    } else if (gamma >= 1) {
      gamma = 0.9;
      TexteGamma.SetText("0.9");
    }
    int16_t e = 0;
    ValeurPreprep = CalculePreprep(gamma, t, nu, e);
    if (e < 0) {
      ValeurPreprep = 0;
      EtiPreprep.SetCaption("");
    } else {
      ChangeDecimales();
    }
  });
  CalculEnCours = 0;
}

// The three members bear the names of the free functions they forward to; without the leading ::
// they would call themselves endlessly.
double Kaduni::CalculePrep(double T, double Q, int16_t& Erreur) { return ::CalculePrep(T, Q, Erreur); }
double Kaduni::CalculePsrep(double Alpha, double T, double Q, int16_t& Erreur) {
  return ::CalculePsrep(Alpha, T, Q, Erreur);
}
double Kaduni::CalculePreprep(double Gamma, double T, double Q, int16_t& Erreur) {
  return ::CalculePreprep(Gamma, T, Q, Erreur);
}

void Kaduni::MiseAJour() {
  // With no value in the chosen form's box there is nothing to convert, so changing alpha, gamma
  // or the degrees of freedom has no effect yet.
  if (Trim(Textet(ModeEntree).Text()).empty()) return;
  CalculeTests(ModeEntree, LitNombre(Textet(ModeEntree)));
}

void Kaduni::ChangeDecimales() {
  EtiDecimales.SetCaption(MotDecimales + std::to_string(NombreDecimales));
  const std::pair<tk::Label*, const char*> lignes[] = {
      {&EtiPrep, Langue == 0 ? " prep(même signe) = " : " prep(same sign) = "},
      {&EtiPrept, " psrep = "},
      {&EtiPreprep, " preprep = "}};
  // The results are held unrounded, so a change of decimals needs no recomputation: 0.95382 shows
  // as 0.954 with three decimals. Zero stands for no result and leaves its label alone.
  const double valeurs[] = {ValeurPrep, ValeurPsrep, ValeurPreprep};
  for (int k = 0; k < 3; ++k)
    if (valeurs[k] != 0) lignes[k].first->SetCaption(lignes[k].second + FormateNombre(valeurs[k], NombreDecimales));
}

void Kaduni::marquetexte(tk::Control& Controle) {
  EtapeSansErreur([&] {
    if (auto* box = dynamic_cast<tk::TextBox*>(&Controle)) {
      box->SetSelStart(0);
      box->SetSelLength(int(box->Text().size()));
    } else if (auto* list = dynamic_cast<tk::ComboBox*>(&Controle)) {
      list->SetSelStart(0);
      list->SetSelLength(int(list->Text().size()));
    }
  });
}

// ---- Events ----

void Kaduni::Optiont_Click(int i) {
  // Recorded before the early return, since MiseAJour and Decharge use it even when nothing was
  // computed.
  ModeEntree = int16_t(i);
  // At load the stored form is only chosen: the boxes are still empty.
  if (chargement_ || loading()) return;
  // The newly chosen box is read as it stands, with what the last conversion wrote there. Going
  // from t -2.5 to F reads 6.25, which gives back t 2.5: the sign is lost.
  CalculeTests(int16_t(i), LitNombre(Textet(i)));
  DonneFocus(Textet(i));
}

// Copies the label's text as displayed, rounding included. An empty label leaves the clipboard
// untouched and shows no message.
void Kaduni::BoutonOK_Click() {
  const std::string texte = EtiPrep.Caption();
  if (texte.empty()) return;
  EtapeSansErreur([&] {
    tk::Clipboard::Clear();
    tk::Clipboard::SetText(texte);
    tk::MsgBox(texte + MessageCopie, tk::vbOKOnly);
  });
}

void Kaduni::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) { Decharge(); };
  KeyDown = [this](int& keyCode, int shift) {
    if (keyCode == tk::vbKeyF1) {
      SetHelpContextID(kAideKaduni + Langue);
      return;
    }
    GereToucheClavier(-1, keyCode, shift, 0);
  };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };
  Optiont.On(&tk::OptionButton::Click, [this](int i) { Optiont_Click(i); });
  Textet.On(&tk::TextBox::Change, [this](int i) {
    // Change marks the entry and selects its form; KeyUp then computes. A key that alters nothing,
    // such as an arrow, finds the flag at 0 and does no work.
    if (CalculEnCours) return;
    EntreeModifiee = -1;
    Optiont(i).SetValue(true);
  });
  Textet.On(&tk::TextBox::KeyUp, [this](int i, int&, int) {
    if (!EntreeModifiee) return;
    EntreeModifiee = 0;
    CalculeTests(int16_t(i), LitNombre(Textet(i)));
  });
  Textet.On(&tk::TextBox::GotFocus, [this](int i) { marquetexte(Textet(i)); });
  Textet.On(&tk::TextBox::DragDrop, [this](int i, tk::Control&, double, double) { AppliqueOperation(Textet(i), -1); });
  Textedf.KeyUp = [this](int&, int) { MiseAJour(); };
  TexteGamma.KeyUp = [this](int&, int) { MiseAJour(); };
  auto modifie = [this] {
    // CalculeTests may write a mended alpha or gamma into these lists, which must not start it
    // again from within itself.
    if (CalculEnCours) return;
    EntreeModifiee = -1;
    MiseAJour();
  };
  Textealpha.Change = modifie;
  Textealpha.Click = modifie;
  TexteGamma.Change = modifie;
  TexteGamma.Click = modifie;
  OptionAlpha.On(&tk::OptionButton::Click, [modifie](int) { modifie(); });
  Textedf.GotFocus = [this] { marquetexte(Textedf); };
  Textealpha.GotFocus = [this] { marquetexte(Textealpha); };
  TexteGamma.GotFocus = [this] { marquetexte(TexteGamma); };
  CasePsrep.Click = [this] {
    const bool on = CasePsrep.Value() == tk::vbChecked;
    for (tk::Control* c : std::initializer_list<tk::Control*>{&Etialpha, &CadreAlpha, &EtiPrept, &Textealpha})
      c->SetVisible(on);
    if (on) DonneFocus(Textealpha);
  };
  CasePreprep.Click = [this] {
    const bool on = CasePreprep.Value() == tk::vbChecked;
    for (tk::Control* c : std::initializer_list<tk::Control*>{&EtiGamma, &EtiPreprep, &TexteGamma})
      c->SetVisible(on);
    if (on) DonneFocus(TexteGamma);
  };
  auto decimales = [this] {
    NombreDecimales = int16_t(Ascenseur.Value());
    ChangeDecimales();
  };
  Ascenseur.Change = decimales;
  Ascenseur.Scroll = decimales;
  BoutonAide.Click = [] { AfficheAide(1, kAideKaduni + Langue); };
  BoutonQuitter.Click = [this] { DechargeFeuille(*this); };
  BoutonOK.Click = [this] { BoutonOK_Click(); };
}

Kaduni& FeuilleKaduni() {
  static Kaduni* fenetre = new Kaduni;
  return *fenetre;
}

void InstalleKaduni() {
  // Registering does not create the window; that waits until this function is called.
  FenetresSeules.Kaduni = []() -> tk::Form& { return FeuilleKaduni(); };
}
