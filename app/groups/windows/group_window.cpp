/*
 * Loads, opens and closes the group window and connects its events. Opening copies the kept record
 * Donnees into the controls and shows the window; closing from the main panel copies the controls
 * back. Once the window is closed, flags set while it was open decide whether the caller's
 * structure is kept or emptied. Three panels fill the same window, and the one that is visible
 * determines how keys and closing are handled. The data panel has an opening path of its own,
 * which joins the common one only when its data load.
 */
#include "app/groups/windows/group_window.h"

#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

kgroupes::kgroupes() : Form("kgroupes", tk::FormKind::Dialog) { LieEvenements(); }

// Charge writes the number into the tag at loading, so the window keeps it when NumeroMoyennes
// later moves to another window.
int16_t kgroupes::Numero() const { return int16_t(vb::Val(Tag())); }

// ---- Life cycle ----

void kgroupes::Charge() {
  // Each E runs one step by itself, so that a failing picture or caption does not prevent the
  // following ones.
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([this] {
    SetFixedBorder(true);
    SetMaximizeButton(true);
  });
  E([this] {
    SetTag(std::to_string(NumeroMoyennes));
    PlaceFeuille(*this);
  });
  E([this] {
    const std::string aide = FenetreMdi().M_Aide(1).Tag();
    for (int k = 0; k <= 2; ++k) BoutonAide(k).SetCaption(aide);
  });
  // Operation 10 is a second copy of operation 0 and borrows its picture and drag icon.
  for (int k : {0, 1, 2, 3, 10})
    E([this, k] {
      tk::ImageBox& modele = FenetreMdi().operation(k == 10 ? 0 : k);
      operation(k).SetPicture(modele.Picture());
      operation(k).SetDragIcon(modele.DragIcon());
    });
  MotsSpecifique = {"non ", "s&Pécifique"};
  if (Langue != 0) {
    E([this] { Texteskgroupes(*this); });
    MotsSpecifique = {"no ", "s&Pecific"};
  }
  // These captions are copied after the translation above; taken earlier, they would stay in
  // French.
  E([this] { EtiEty.SetCaption(Cadresg.Caption()); });
  E([this] { CaseSpecifique.SetCaption(MotsSpecifique[1]); });
  // The boxes are new: the next selection of a group always runs.
  ModeAgrandi = true;
  GroupeCourant = 0;
  if (Donnees.ChoixComparaison == 0) Donnees.ChoixComparaison = 1;
  E([this] { BoutonOK.SetCaption(BoutonAbandon.Caption()); });
  E([this] { DonneFocus(fg(1)); });
  E([] { tk::SetMousePointer(tk::vbDefault); });
}

void kgroupes::Decharge() {
  // The close box keeps what was typed, as "&Fermer" does; from the
  // covariance panel nothing is recorded.
  EtapeSansErreur([this] {
    // The visible panel decides what is saved: the main one goes into Donnees, the data one into a
    // temporary copy.
    if (GrandCadre.Visible()) MemoriseSaisie();
  });
  EtapeSansErreur([this] {
    if (!GrandCadreData.Visible()) return;
    EcritCopieTemporaire();
    BoutonAbandonGdata.SetTag("");
  });
}

void kgroupes::Redimensionne() {
  // Hidden panels are resized too, so that each already fits when it is shown.
  for (tk::PictureBox* panneau : {&GrandCadre, &GrandCadreCovariances, &GrandCadreData})
    EtapeSansErreur([this, panneau] { panneau->Move(0, 0, ScaleWidth(), ScaleHeight()); });
  DisposeCadreDonnees();
}

void kgroupes::ToucheEnfoncee(int& keyCode, int shift) {
  // Outside the main panel F1 leads to another help page, F12 saves only from the data panel, and
  // the Alt shortcuts below do not apply.
  if (!GrandCadre.Visible()) {
    if (keyCode == tk::vbKeyF1) {
      SetHelpContextID(kAideStructureGroupes);
      return;
    }
    if (keyCode == tk::vbKeyF12 && GrandCadreData.Visible()) {
      BoutonSauveGData_Click(1);
      return;
    }
    GereToucheClavier(-1, keyCode, shift, 0);
    return;
  }
  if (keyCode == tk::vbKeyF1) {
    SetHelpContextID(kAideGroupes);
    return;
  }
  GereToucheClavier(-1, keyCode, shift, 0);
  // The shortcuts need Alt alone, which is a shift value of 4.
  if (shift != 4) return;
  if (keyCode >= 49 && keyCode <= 56) {
    // Codes 49 to 56 are the digits 1 to 8: Alt+3 gives 51 - 48 = 3. If that count is already
    // selected no Click would follow, so the handler is called directly.
    const int n = keyCode - 48;
    if (NombredeGroupes(n).Value())
      NombredeGroupes_Click(n);
    else
      NombredeGroupes(n).SetValue(true);
  } else if ((keyCode == 69 || keyCode == 101) && CadreCov.Visible()) {
    OuvreCovariances();
  }
}

// ---- Opening and closing ----

void kgroupes::Initialisekgroupes(EntreeQuilvar& F, const std::string& CMode, std::string& Structure,
                                  const std::string& Decim, const std::string& Titre) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  // In mode "d" the window is already open: the other arguments are ignored, the result flags are
  // left alone and nothing is shown anew.
  if (CMode == "d") {
    RepriseApresDonnees();
    return;
  }
  Feuille = &F;
  // Both flags are cleared before the window opens, because Ouvre reads them after it closes to
  // tell how it ended.
  Validee = false;
  RegressionTransmise = false;
  // The captions come from Feuille, which must be set by now.
  ReprendLegendes();

  Donnees.Structure = Structure;
  E([&] { Decimales.SetText(Decim); });
  E([&] {
    GrandCadre.SetTag(Titre);
    SetCaption(Titre);
  });
  ChoisitStructure();
  // The example goes into the record before the rows are laid out and the boxes filled, since both
  // read from it.
  E([&] { AppliqueExemple(Feuille->ExempleChoisi(), Donnees); });
  DisposeLignes();

  // Filling these boxes raises their Change events, which clear results; the record itself is not
  // altered by these assignments.
  for (int i = 1; i <= kLignesGroupes; ++i)
    E([this, i] {
      const size_t r = size_t(i - 1);
      fg(i).SetText(Donnees.TextesEffectifs[r]);
      yg(i).SetText(Donnees.TextesMoyennes[r]);
      sg(i).SetText(Donnees.TextesEcartsTypes[r]);
      vg(i).SetText(Donnees.TextesCoefficients[r]);
    });
  E([this] {
    // The box shows the square of the first standard deviation, that is its variance: 3 gives 9,
    // followed by dots.
    const double s = LitNombre(sg(1));
    TCov.SetText(FormateNombreLibre(s * s) + " ...");
  });
  E([this] { dlq.SetText(Donnees.TexteDlq); });
  E([this] { Hypo.SetText(Donnees.TexteHypo); });
  // The value is used as an option index just below, so the 0 of a new record has to become 1.
  if (Donnees.ChoixEgalite == 0) Donnees.ChoixEgalite = 1;
  E([this] { Egalite(Donnees.ChoixEgalite).SetValue(true); });
  E([this] { CaseSpecifique.SetValue(Donnees.NonSpecifique ? tk::vbUnchecked : tk::vbChecked); });
  if (Trim(Donnees.TextePoids).empty()) Donnees.TextePoids = "1";
  E([this] { Poids.SetText(Donnees.TextePoids); });
  E([this] { ChoisitTypeComparaison(); });
  // Covariances are numbered from 1 and element 0 is skipped; a number without a box is passed
  // over.
  if (Donnees.CovariancesSaisies)
    for (int n = 1; n < int(Donnees.TextesCovariances.size()); ++n)
      E([this, n] {
        if (zg.Exists(n)) zg(n).SetText(Donnees.TextesCovariances[size_t(n)]);
      });
  // Key handling and closing test these three states, so exactly one panel is left visible here.
  E([this] {
    GrandCadreCovariances.SetVisible(false);
    GrandCadreData.SetVisible(false);
    GrandCadre.SetVisible(true);
  });
  Ouvre(CMode, Structure);
}

void kgroupes::ReprendLegendes() {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([this] { BoutonOK.SetCaption(BoutonAbandon.Caption()); });
  E([this] { SetIcon(Feuille->IconeFenetre()); });
  const LegendesQuilvar l = Feuille->Legendes();
  E([&] { BoutonCalcule.SetCaption(l.Calcule); });
  E([&] { EtiDeci.SetCaption(l.Decimales); });
  // Circularite copies the caption that Egalite has just received, so the order within the step
  // matters.
  for (int k = 1; k <= 2; ++k)
    E([&, k] {
      Egalite(k).SetCaption(l.Egalite[size_t(k - 1)]);
      Circularite(k).SetCaption(Egalite(k).Caption());
    });
  for (int k = 1; k <= 2; ++k) E([&, k] { CadreConditions(k).SetCaption(l.Conditions[size_t(k - 1)]); });
}

void kgroupes::ChoisitStructure() {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  const std::string& S = Donnees.Structure;
  if (S == "g" || S == "o") {
    // A count of 0 means none has been chosen, and two rows are then the starting point; a count
    // already in the record is kept.
    if (Donnees.NombreGroupes == 0) Donnees.NombreGroupes = 2;
    if (Donnees.NombreOccasions == 0) Donnees.NombreOccasions = 2;
    E([&] { Occasions(S == "o" ? 1 : 0).SetValue(true); });
  } else if (S == "m") {
    // Structure "m" is a single mean: one row with coefficient 1, without the frame for choosing
    // the number of groups.
    Donnees.ChoixComparaison = 2;
    Donnees.TextesCoefficients[0] = "1";
    E([this] { cadreGroupes(0).SetVisible(false); });
    E([this] { NombredeGroupes(1).SetValue(true); });
    E([this] { Occasions(0).SetValue(true); });
    E([this] { Egalite(1).SetValue(true); });
  }
}

void kgroupes::DisposeLignes() {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  const std::string& S = Donnees.Structure;
  // The number of rows follows the structure: with 3 groups and 2 occasions, "g" gives 3 rows, "o"
  // gives 2 and "m" 1.
  const int16_t lignes = S == "m" ? 1 : S == "g" ? Donnees.NombreGroupes : Donnees.NombreOccasions;
  if (S == "g" || S == "o")
    E([&] {
      const int k = S == "o" ? 1 : 0;
      // The handler must run even when the option is already on, a case in which setting it would
      // raise no Click.
      if (Occasions(k).Value())
        Occasions_Click(k);
      else
        Occasions(k).SetValue(true);
    });
  E([&] {
    if (NombredeGroupes(lignes).Value())
      NombredeGroupes_Click(lignes);
    else
      NombredeGroupes(lignes).SetValue(true);
  });
}

// After a reduction the window is already showing: its captions, structure,
// rows and comparison again, without the preset and without writing the kept
// record back over the values just reduced.
void kgroupes::RepriseApresDonnees() {
  ReprendLegendes();
  ChoisitStructure();
  DisposeLignes();
}

void kgroupes::Ouvre(const std::string& CMode, std::string& Structure) {
  // Mode "r" goes straight to the regression window; the code below, which settles Structure, is
  // not reached.
  if (CMode == "r") {
    RouvreRegression();
    return;
  }
  EtapeSansErreur([this] { AfficheFeuille(*this, 1); });
  // From here the window has been closed. An empty Structure tells the caller that nothing was
  // validated or passed to the regression.
  if (Validee) {
    Structure = Donnees.Structure;
    EtapeSansErreur([this] { MiseAJourQuilvar(); });
  } else if (RegressionTransmise) {
    // The means window keeps its structure, so that its next "G / O"
    // reopens the regression window.
    Structure = Donnees.Structure;
  } else {
    Structure.clear();
  }
}

void kgroupes::InitialiseData(EntreeQuilvar& F, const std::string& Mode, const std::string& Exemple,
                              const std::string& TitreExemple, const std::string& Fichier, std::string& Structure,
                              const std::string& Decim, const std::string&) {
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbHourglass); });
  Feuille = &F;
  Validee = false;
  Donnees.Structure = Structure;
  EtapeSansErreur([&] { Decimales.SetText(Decim); });
  EtapeSansErreur([this] { BoutonDonnees.SetTag("p"); });
  EtapeSansErreur([this] { SetIcon(Feuille->IconeFenetre()); });
  // The flag stays false if the loading step fails, so a failure ends like a refusal: Structure is
  // emptied and the window unloaded.
  bool charge = false;
  EtapeSansErreur([&] { charge = InitialiseData1(Mode, Exemple, TitreExemple, Fichier); });
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
  if (charge) {
    Ouvre("", Structure);
  } else {
    Structure.clear();
    DechargeFeuille(*this);
  }
}

void kgroupes::MemoriseSaisie() {
  // The boxes must still exist, which is why Decharge calls this while the window is being
  // unloaded and not afterwards. Texts are kept as typed, without conversion to numbers; row i
  // goes to element i - 1.
  for (int i = 1; i <= kLignesGroupes; ++i) {
    const size_t r = size_t(i - 1);
    Donnees.TextesEffectifs[r] = fg(i).Text();
    Donnees.TextesMoyennes[r] = yg(i).Text();
    Donnees.TextesEcartsTypes[r] = sg(i).Text();
    Donnees.TextesCoefficients[r] = vg(i).Text();
  }
  Donnees.TexteDlq = dlq.Text();
  Donnees.TexteHypo = Hypo.Text();
  Donnees.TextePoids = Poids.Text();
  Donnees.ChoixEgalite = Egalite(1).Value() ? 1 : 2;
  // The record stores the opposite of the tick: an unticked box means non-specific.
  Donnees.NonSpecifique = CaseSpecifique.Value() == tk::vbUnchecked;
}

DonneesGroupes kgroupes::DonneesCourantes() const {
  // The boxes are read into a copy, so Donnees keeps its last recorded state while the caller sees
  // what is typed now.
  DonneesGroupes d = Donnees;
  // The control arrays are reached through a non-const reference, but their contents are only read
  // here.
  auto& f = const_cast<kgroupes&>(*this);
  for (int i = 1; i <= kLignesGroupes; ++i) {
    const size_t r = size_t(i - 1);
    d.TextesEffectifs[r] = f.fg(i).Text();
    d.TextesMoyennes[r] = f.yg(i).Text();
    d.TextesEcartsTypes[r] = f.sg(i).Text();
    d.TextesCoefficients[r] = f.vg(i).Text();
  }
  d.TexteDlq = f.dlq.Text();
  d.TexteHypo = f.Hypo.Text();
  d.TextePoids = f.Poids.Text();
  d.ChoixEgalite = f.Egalite(1).Value() ? 1 : 2;
  d.NonSpecifique = f.CaseSpecifique.Value() == tk::vbUnchecked;
  // Boxes are numbered from 1, hence one element more than there are boxes; numbers without a box
  // stay empty.
  d.TextesCovariances.assign(kCasesCovariances + 1, "");
  for (int n : f.zg.Indices()) d.TextesCovariances[size_t(n)] = f.zg(n).Text();
  return d;
}

// ---- Events ----

void kgroupes::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  Activate = [this] {
    // The focus goes to the first size box while it is empty, and otherwise to the calculation
    // button.
    EtapeSansErreur([this] { DonneFocus(fg(1).Text().empty() ? static_cast<tk::Control&>(fg(1)) : BoutonCalcule); });
  };
  UnloadEvent = [this](int&) { Decharge(); };
  Resize = [this] { Redimensionne(); };
  KeyDown = [this](int& keyCode, int shift) { ToucheEnfoncee(keyCode, shift); };
  // The key filter depends on the panel, so the visibility is tested at each key and not once at
  // wiring time.
  KeyPress = [this](int& key) { FiltreToucheNombre(GrandCadreData.Visible() ? 1 : -1, key); };

  Occasions.On(&tk::OptionButton::Click, [this](int k) { Occasions_Click(k); });
  NombredeGroupes.On(&tk::OptionButton::Click, [this](int n) { NombredeGroupes_Click(n); });
  InitGO.On(&tk::TextBox::Change, [this](int k) { InitGO_Change(k); });
  TypeComparaison.On(&tk::OptionButton::Click, [this](int t) { TypeComparaison_Click(t); });
  Egalite.On(&tk::OptionButton::Click, [this](int k) { Egalite_Click(k); });
  CaseSpecifique.Click = [this] { CaseSpecifique_Click(); };
  fg.On(&tk::TextBox::Change, [this](int i) { fg_Change(i); });
  // The lambdas copy the pointer boites, not the loop's reference; it points to a member array,
  // which lives as long as the window.
  for (auto* boites : {&yg, &sg, &vg}) {
    boites->On(&tk::TextBox::Change, [this](int) { EffaceResultatsGroupes(0); });
    boites->On(&tk::Control::DragDrop, [this, boites](int i, tk::Control& source, double, double) {
      DeposeOperation((*boites)(i), source);
    });
  }
  for (auto* boites : {&fg, &yg, &sg, &vg})
    boites->On(&tk::TextBox::GotFocus, [boites](int i) { SelectionneTout((*boites)(i)); });
  for (tk::TextBox* boite : {&Poids, &Hypo, &Decimales})
    boite->GotFocus = [boite] { SelectionneTout(*boite); };
  Hypo.Change = [this] {
    // A new hypothesis clears only these three displays, whereas editing a mean, deviation or
    // coefficient calls EffaceResultatsGroupes.
    EtapeSansErreur([this] { GrandeurEffet.SetText(""); });
    EtapeSansErreur([this] { Test1.SetCaption(""); });
    EtapeSansErreur([this] { ListeANOVA.Clear(); });
  };
  GrandCadre.DragDrop = [this](tk::Control& source, double, double) { DeposeOperation(GrandCadre, source); };
  operation.On(&tk::Control::MouseDown, [this](int k, int, int, double, double) {
    // The operation is recorded before the drag starts, so that it is known when the drop arrives;
    // copy 10 counts as operation 0.
    TypeOperation = int16_t(k == 10 ? 0 : k);
    operation(k).Drag(1);
  });
  operation.On(&tk::Control::DragDrop, [this](int k, tk::Control& source, double, double) {
    // Only operation 0 and its copy accept a drop; the drag is ended before the operation is
    // applied.
    if (k != 0 && k != 10) return;
    source.Drag(0);
    AppliqueOperation(BoutonGo, -9);
  });
  Decimales.Change = [this] { Decimales_Change(); };
  Decimales.LostFocus = [this] { Decimales_LostFocus(); };
  // Change follows a finished move and Scroll a thumb being dragged, so the decimals follow both.
  Ascens.Change = [this] { Decimales.SetText(std::to_string(Ascens.Value())); };
  Ascens.Scroll = [this] { Decimales.SetText(std::to_string(Ascens.Value())); };

  BoutonEfface.Click = [this] { BoutonEfface_Click(); };
  BoutonDonnees.Click = [this] { BoutonDonnees_Click(); };
  BoutonCalcule.Click = [this] { BoutonCalcule_Click(); };
  BoutonGo.Click = [this] { BoutonGo_Click(); };
  BoutonRegression.Click = [this] { OuvreRegression(); };
  BoutonAbandon.Click = [this] { DechargeFeuille(*this); };
  BoutonAide.On(&tk::CommandButton::Click, [](int k) { AfficheAide(1, k == 2 ? kAideStructureGroupes : kAideGroupes); });
  AgranditANOVA.Click = [this] { AgranditANOVA_Click(); };
  AgranditCoefficients.Click = [this] { AgranditCoefficients_Click(); };
  ListeANOVA.KeyDown = [this](int& keyCode, int shift) {
    // Page Down counts only with Shift, Ctrl or Alt held, any of the bits in 7; alone it keeps
    // scrolling the list.
    if (keyCode == tk::vbKeyPageDown && (shift & 7)) AgranditANOVA_Click();
  };
  ListeCoefficients.KeyDown = [this](int& keyCode, int shift) {
    if (keyCode == tk::vbKeyPageDown && (shift & 7)) AgranditCoefficients_Click();
  };

  // The covariance panel.
  TCov.KeyDown = [](int& keyCode, int) { keyCode = 0; };
  // TCov only displays: its keys are discarded, and a click on it opens the covariance panel where
  // the values are entered.
  TCov.KeyPress = [](int& key) { key = 0; };
  TCov.GotFocus = [this] {
    TCov.SetSelStart(0);
    TCov.SetSelLength(0);
  };
  TCov.MouseDown = [this](int, int, double, double) { OuvreCovariances(); };
  CadreCov.MouseDown = [this](int, int, double, double) { OuvreCovariances(); };
  CovCor.On(&tk::OptionButton::Click, [this](int k) { CovCor_Click(k); });
  BoutonOK.Click = [this] { BoutonOK_Click(); };
  zg.On(&tk::TextBox::Change, [this](int n) { zg_Change(n); });
  zg.On(&tk::TextBox::GotFocus, [this](int n) { SelectionneTout(zg(n)); });
  LieEvenementsDonnees();
  zg.On(&tk::Control::KeyDown, [this](int n, int& keyCode, int) {
    if (keyCode != tk::vbKeyUp && keyCode != tk::vbKeyDown) return;
    // Up and Down move to the box numbered just before or after: Down in box 4 goes to box 5. If
    // that box is absent or hidden, the focus stays.
    const int voisin = keyCode == tk::vbKeyUp ? n - 1 : n + 1;
    if (zg.Exists(voisin) && zg(voisin).Visible()) DonneFocus(zg(voisin));
  });
}

void InstalleFenetresGroupes() {
  // The factory must be installed before FenetresGroupes is asked to build a window; each call
  // makes a new one and hands over its ownership.
  FenetresGroupes.Fabrique = [] { return std::make_unique<kgroupes>(); };
}
