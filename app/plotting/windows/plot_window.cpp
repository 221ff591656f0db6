/*
 * Plots probability curves in a window and sends the same plot to the printer, the clipboard, a
 * bitmap or a text file. Two entry methods fill the shared state and the controls, one from a
 * probability law, the other from a finished table of curves; both end in the one drawing method,
 * which obtains the ordinates, scales them and branches on the output target. Later redraws reread
 * the bounds from the text boxes and take the same path. CVarnoud tells the two sources apart
 * throughout and must be set before the window loads, because loading chooses the visible menus
 * and frames from it.
 */
#include "app/mainwindow/help_contexts.h"
#include "app/plotting/windows/plot_window.h"

#include <QPainter>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/distributions/evaluation/ordinates_by_code.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/toolbar_pictures.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/plotting/curve_plotter.h"
#include "app/plotting/picture_ordinates.h"
#include "app/plotting/plot_window_rules.h"
#include "app/plotting/plot_windows.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/printed_plot.h"
#include "app/plotting/windows/legend_editor.h"
#include "app/plotting/windows/print_options.h"
#include "app/support/file_kinds.h"
#include "app/support/windows/file_choice.h"
#include "app/support/label_markup.h"
#include "app/support/number_display.h"
#include "app/support/windows/export_button_pictures.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// A drawing that cannot go on: no curve, nothing to scale, a file not written.
struct DessinEchoue {};

// The order in the braces, left, top, width, height, has to match PlaceControle. DeplaceEtiquette
// does the opposite conversion, so both must keep the same unit.
PlaceControle EnCm(const tk::Control& c) {
  return {c.Left() / tk::kTwipsPerCm, c.Top() / tk::kTwipsPerCm, c.Width() / tk::kTwipsPerCm, c.Height() / tk::kTwipsPerCm};
}

}  // namespace

// The two interfaces of the plotter, on the window's controls.
class LiaisonDensite : public FenetreDensite {
 public:
  // The window owns this object through liaison_, so the reference held here does not outlive the
  // window.
  explicit LiaisonDensite(Densite& w) : w_(w) {}
  std::string TagEtiquette(int i) override { return w_.etiq(i).Tag(); }
  PlaceControle Etiquette(int i) override { return EnCm(w_.etiq(i)); }
  // Takes centimetres and moves the label in whole twips. Rounding to the nearest twip avoids the
  // steady pull towards zero that a plain cast would give.
  void DeplaceEtiquette(int i, double left, double top) override {
    w_.etiq(i).Move(static_cast<int>(std::lround(left * tk::kTwipsPerCm)), static_cast<int>(std::lround(top * tk::kTwipsPerCm)));
  }
  PlaceControle Graphique() override { return EnCm(w_.Graphique); }
  // InitDessine sets this tag to "n" for the length of one redraw; through this method the
  // plotting code can see that mark.
  std::string TagDessine() override { return w_.Dessine.Tag(); }
  PlaceControle CadreOptions3() override { return EnCm(w_.CadreOptions(3)); }
  PlaceControle CadreHaut() override { return EnCm(w_.CadreHaut); }
  PlaceControle EtatLegende() override { return EnCm(w_.EtatLegende); }
  double Hauteur() override { return w_.Height() / tk::kTwipsPerCm; }
  double HauteurInterne() override { return w_.ScaleHeight() / tk::kTwipsPerCm; }
  std::string TexteLargeurTrace() override { return w_.Dimension(2).Text(); }
  // The ordinate routine's own table goes to a file of the working folder:
  // the user's file is written by the window alone.
  std::string CheminTableTexte() override { return w_.tableTemporaire_; }
  void Decharge() override { DechargeFeuille(w_); }

 private:
  Densite& w_;
};

// The window is created on the first call and the same object is returned afterwards. Nothing here
// deletes it, so unloading the form does not end the object, and Decharge has to clear what the
// next plot must not inherit.
Densite& FeuilleDensite() {
  static Densite* fenetre = new Densite;
  return *fenetre;
}

// Registers the plotter's link to this window first, then ties each control to its method. The
// handlers capture this or pointers to member controls, so the window must stay at one address for
// as long as they can fire.
Densite::Densite() : Form("Densite"), liaison_(std::make_unique<LiaisonDensite>(*this)) {
  DefinitFenetreDensite(liaison_.get());
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) { Decharge(); };
  Resize = [this] { Disposition(); };
  KeyDown = [this](int& k, int s) { Touche(k, s); };
  KeyPress = [](int& k) { FiltreToucheNombre(-1, k); };
  Dessine.Click = [this] { Dessine_Click(); };
  Fermer.Click = [this] { Fermer_Click(); };
  Imprime.Click = [this] { Imprime_Click(); };
  OptionRepartition.On(&tk::OptionButton::Click, [this](int i) { OptionRepartition_Click(i); });
  MenuRepartition.On(&tk::Menu::Click, [this](int i) { MenuRepartition_Click(i); });
  MenuAide.Click = [this] { EtapeSansErreur([this] { AfficheAide(1, ContexteAide()); }); };
  Chrono.TimerEvent = [this] { Chrono_Timer(); };
  M_PressePapier.On(&tk::Menu::Click, [this](int j) { M_PressePapier_Click(j); });
  // The picture buttons reuse the menu's handler: index 1 is the clipboard copy and index 2 the
  // bitmap file, the same numbers as the captions set in Design.
  BoutonPressePapier.Click = [this] { M_PressePapier_Click(1); };
  BoutonBitmap.Click = [this] { M_PressePapier_Click(2); };
  MenuDensFichier.Click = [this] { MenuDensFichier_Click(); };
  BoutonTexte.Click = [this] { MenuDensFichier_Click(); };
  M_Valeurs.Click = [this] { M_Valeurs_Click(); };
  M_Options.Click = [this] { M_Options_Click(); };
  Graphique.MouseMove = [this](int, int, double x, double) { Graphique_MouseMove(x); };
  etiq.On(&tk::Control::MouseDown, [this](int i, int b, int, double x, double y) { Etiq_MouseDown(i, b, x, y); });
  etiq.On(&tk::Control::DragDrop, [this](int k, tk::Control& s, double x, double y) {
    if (s.Name() == "operation") return DepotOperation(s);
    try {
      // The drop position is relative to the label that received it, so that label's own corner is
      // added: a drop at x = 40 on a label whose Left is 100 becomes 140.
      PlaceEtiquette(0, s, static_cast<float>(x + etiq(k).Left()), static_cast<float>(y + etiq(k).Top()));
    } catch (const vb::RuntimeError&) {
      // A failed placement must not leave the window half changed: the scale is restored, the
      // legend indicator hidden and the drag ended, each in its own step.
      EtapeSansErreur([this] { RetablitEchelle(); });
      EtapeSansErreur([this] { EtatLegende.SetVisible(false); });
      s.Drag(0);
    }
  });
  // The second argument of Depot tells the targets apart: -1 for the plot itself, 0 for the form
  // around it.
  Graphique.DragDrop = [this](tk::Control& s, double x, double y) { Depot(s, -1, x, y); };
  DragDrop = [this](tk::Control& s, double x, double y) { Depot(s, 0, x, y); };
  CadreHaut.DragDrop = [this](tk::Control& s, double, double) {
    if (s.Name() == "operation") DepotOperation(s);
  };
  operation.DragDrop = [this](tk::Control& s, double, double) { DepotOperation(s); };
  operation.Click = [this] { Operation_Click(); };
  // Each handler captures its own copy of the pointer; capturing the loop variable by reference
  // would leave it dangling once the loop ends. Controls other than "operation" are ignored when
  // dropped on these boxes.
  for (tk::TextBox* box : {&MinAbs, &MaxAbs, &MaxiOrd})
    box->DragDrop = [box](tk::Control& s, double, double) {
      if (s.Name() != "operation") return;
      s.Drag(0);
      AppliqueOperation(*box, -1);
    };
  Dimension.On(&tk::TextBox::Change, [this](int i) { Dimension_Change(i); });
  Dimension.On(&tk::Control::GotFocus, [this](int i) { SelectionneTout(Dimension(i)); });
  Dimension.On(&tk::Control::LostFocus, [this](int i) { Dimension_LostFocus(i); });
  // The first flag is true for the height bar and false for the width bar; the second separates a
  // Scroll event from a Change event.
  AscHauteur.Change = [this] { Ascenseur_Change(true, false); };
  AscHauteur.Scroll = [this] { Ascenseur_Change(true, true); };
  AscLargeur.Change = [this] { Ascenseur_Change(false, false); };
  AscLargeur.Scroll = [this] { Ascenseur_Change(false, true); };
  for (tk::TextBox* box : {&MinAbs, &MaxAbs}) {
    // Editing either bound raises two flags, since both the labels and the bounds need settling.
    // Dessine_Click puts EtiquettesModifiees back to 0 once it has accepted the bounds. The
    // ceiling and automatic controls below raise the label flag alone.
    box->Change = [this] {
      EtiquettesModifiees = -1;
      BornesModifiees = -1;
    };
    box->GotFocus = [box] { SelectionneTout(*box); };
    box->LostFocus = [this] { RegleBornes(); };
    // In the Visual Basic shift mask, 4 is Alt on its own. The bounds are settled at that moment,
    // before an access key such as Alt+D can act on them.
    box->KeyDown = [this](int&, int shift) {
      if (shift == 4) RegleBornes();
    };
  }
  MaxiOrd.Change = [] { EtiquettesModifiees = -1; };
  CaseAutoMode.Click = [] { EtiquettesModifiees = -1; };
  MaxiOrd.GotFocus = [this] { SelectionneTout(MaxiOrd); };
  MaxiOrd.LostFocus = [this] {
    if (CVarnoud != 0 && LitNombre(MaxiOrd) > 1) MaxiOrd.SetText("1");
  };
  BrancheCourbes();
}

// Members are destroyed after this body, so the plotter's pointer is cleared while liaison_ still
// exists and cannot be left dangling.
Densite::~Densite() { DefinitFenetreDensite(nullptr); }

// Gives the controls their starting places, captions and values, with positions in twips. Charge
// and the entry methods later change visibility and texts according to the kind of plot.
void Densite::Design() {
  SetCaption("");
  Move(0, 0, 9375, 6510);
  SetKeyPreview(true);
  // Both pictures start hidden. Graphique is shown after a drawing succeeds; Tempo is the work
  // surface for the clipboard and bitmap targets.
  for (tk::PictureBox* p : {&Graphique, &Tempo}) {
    p->SetBackColor(tk::RGB(255, 255, 255));
    p->SetBorderStyle(0);
    p->SetVisible(false);
  }
  Graphique.Move(0, 0, 6000, 5000);
  Tempo.SetForeColor(0);
  // Six labels, stacked 300 twips apart, so label 2 starts at 1000. For a law, labels 0 to 3 carry
  // the texts M0 to M3 and labels 4 and 5 are spare; a CVarnoud plot uses label 0 and keeps the
  // other five spare.
  for (int i = 0; i <= 5; ++i) {
    tk::PictureBox& e = etiq.Load(i);
    e.SetBackColor(tk::RGB(255, 255, 255));
    e.SetBorderStyle(0);
    e.SetAutoRedraw(true);
    e.Move(100, 400 + 300 * i, 1000, 250);
  }
  CadreHaut.SetBorderStyle(0);
  CadreHaut.Move(0, 0, 6000, 360);
  AffichePoints.SetForeColor(0x00800000);
  AffichePoints.SetAutoSize(true);
  AffichePoints.SetBackStyle(0);
  Place(AffichePoints, CadreHaut, 60, 60, 100, 240);
  BoutonOK.SetPicture(ImageBoutonExport('K'));
  BoutonOK.SetVisible(false);
  operation.SetPicture(ImageOperation(0));
  operation.SetDragIcon(ImageOperation(0));
  BoutonTexte.SetPicture(ImageBoutonExport('T'));
  BoutonBitmap.SetPicture(ImageBoutonExport('B'));
  BoutonPressePapier.SetPicture(ImageBoutonExport('P'));
  for (tk::ImageBox* b : {&BoutonOK, &operation, &BoutonTexte, &BoutonBitmap, &BoutonPressePapier})
    Place(*b, CadreHaut, 0, 15, 330, 330);
  Trait.Move(6000, 30, 30, 6000);
  for (int i = 1; i <= 3; ++i) CadreOptions.Load(i);
  CadreOptions(1).SetCaption("di&Mensions (cm)");
  CadreOptions(1).Move(6100, 0, 2100, 1500);
  CadreOptions(2).SetCaption("axe horizontal");
  CadreOptions(2).Move(6100, 1450, 2100, 1000);
  CadreOptions(3).Move(6100, 2400, 2100, 700);
  EtiMin.SetCaption("d&E");
  EtiMax.SetCaption("&à");
  Place(EtiMin, CadreOptions(2), 100, 280, 400, 240);
  Place(MinAbs, CadreOptions(2), 550, 250, 1450, kBoite);
  Place(EtiMax, CadreOptions(2), 100, 620, 400, 240);
  Place(MaxAbs, CadreOptions(2), 550, 590, 1450, kBoite);
  CaseAutoMode.SetCaption("a&Utomatique");
  CaseAutoMode.SetValue(tk::vbChecked);
  Place(CaseAutoMode, CadreOptions(3), 100, 280, 1100, kBoite);
  Place(MaxiOrd, CadreOptions(3), 1250, 250, 750, kBoite);
  for (int i = 1; i <= 2; ++i) Dimension.Load(i);
  Dimension(1).SetText("4.0");
  Dimension(2).SetText("6.0");
  Place(Dimension(1), CadreOptions(1), 100, 300, 700, kBoite);
  Place(Dimension(2), CadreOptions(1), 1000, 1050, 700, kBoite);
  // The bar counts negative tenths of a centimetre: -40 goes with the default text "4.0", and the
  // range runs from 20 cm down to 2 cm. A vertical bar's value grows downwards, so the minus sign
  // puts the tallest plot at the top.
  AscHauteur.SetMin(-200);
  AscHauteur.SetMax(-20);
  AscHauteur.SetLargeChange(10);
  AscHauteur.SetValue(-40);
  Place(AscHauteur, CadreOptions(1), 850, 250, 255, 700);
  // Tenths of a centimetre again, this time positive: 60 matches the default "6.0", within 2 to 20
  // cm.
  AscLargeur.SetMin(20);
  AscLargeur.SetMax(200);
  AscLargeur.SetLargeChange(10);
  AscLargeur.SetValue(60);
  Place(AscLargeur, CadreOptions(1), 100, 1000, 850, 255);
  for (int i = 0; i <= 1; ++i) EtiDim.Load(i).SetFontName("Symbol");
  EtiDim(1).SetFont({"Symbol", 9.75, true});
  EtiDim(1).SetCaption(vb::FromWindows1252("\xAB"));
  Place(EtiDim(1), CadreOptions(1), 400, 750, 300, 240);
  Place(EtiDim(0), CadreOptions(1), 1200, 500, 300, 240);
  CadreRepartition.SetBorderStyle(0);
  CadreRepartition.Move(6100, 3200, 1400, 750);
  const char* kinds[] = {"", "p(x)", "Pr(X<x)", "Pr(X>x)", "h(x)"};
  // The button's index is also the DensRepartition code passed to the drawing, which is why kinds
  // has an unused entry 0. Reordering the captions would change what each code means on screen.
  for (int i = 1; i <= 4; ++i) {
    tk::OptionButton& o = OptionRepartition.Load(i);
    o.SetCaption(kinds[i]);
    Place(o, CadreRepartition, 50, 250 * (i - 1), 1300, 250);
  }
  OptionRepartition(1).SetValue(true);
  CadreActions.Move(6100, 5000, 1850, 1200);
  Dessine.SetCaption("&Dessiner");
  Imprime.SetCaption("&Imprimer");
  Fermer.SetCaption("&Fermer");
  Place(Dessine, CadreActions, 0, 0, 1850, 400);
  Place(Imprime, CadreActions, 0, 400, 1850, 390);
  Place(Fermer, CadreActions, 0, 800, 1850, 400);
  // This frame takes over for a CVarnoud plot: Charge shows it and hides the frames for the axes
  // and the kind of curve.
  CadreTable.Move(6100, 4600, 1850, 400);
  CadreTable.SetVisible(false);
  BoutonListe.Load(1).SetCaption("&Table");
  Place(BoutonListe(1), CadreTable, 0, 0, 1850, 400);
  Liste.SetVisible(false);
  EtatLegende.SetBackColor(0x00FFFFC0);
  EtatLegende.SetAutoSize(true);
  EtatLegende.SetVisible(false);
  Chrono.SetInterval(2000);
  Chrono.SetEnabled(false);

  M_Valeurs.SetCaption("&Valeurs/limites");
  M_Distributions.SetCaption("&Courbes");
  M_ChoisirDistribution.SetCaption("c&Hoisir une courbe");
  M_ChoisirDistribution.SetShortcut("Ctrl+H");
  M_ChoisirDistribution.SetVisible(false);
  M_ChoisirDistribution.SetEnabled(false);
  M_Enregistre.SetCaption("&Enregistrer la courbe");
  M_Enregistre.SetShortcut("Ctrl+E");
  M_Enregistre.SetVisible(false);
  // The menu elements are loaded only if they do not exist yet, so laying out the form again does
  // not load the same index twice.
  if (!M_PressePapier.Exists(1)) {
    M_PressePapier.Load(1);
    M_PressePapier.Load(2);
  }
  M_PressePapier(1).SetCaption("copier dans le &Presse-Papiers");
  M_PressePapier(1).SetShortcut("Ctrl+P");
  M_PressePapier(2).SetCaption("créer un fichier \"&Bitmap\"");
  M_PressePapier(2).SetShortcut("Ctrl+B");
  MenuDensFichier.SetCaption("créer un fichier te&Xte");
  MenuDensFichier.SetShortcut("Ctrl+D");
  M_Lire.SetCaption("choisir dans un &Fichier");
  M_Lire.SetShortcut("Ctrl+F");
  M_Lire.SetVisible(false);
  M_Fichier.SetVisible(false);
  M_Sauve.SetCaption("enregistrer &Tout dans un fichier");
  M_Sauve.SetShortcut("F12");
  M_Sauve.SetVisible(false);
  M_VideMemoire.SetCaption("supprimer toutes les courbes en &Mémoire");
  M_VideMemoire.SetVisible(false);
  if (!M_Supprime.Exists(0)) {
    M_Supprime.Load(0);
    M_Supprime.Load(1);
  }
  M_Supprime(0).SetCaption("-");
  M_Supprime(0).SetVisible(false);
  M_Supprime(1).SetCaption("&Supprimer la courbe ajoutée");
  M_Supprime(1).SetShortcut("Ctrl+S");
  M_Supprime(1).SetVisible(false);
  M_Options.SetCaption("&Options");
  if (!MenuRepartition.Exists(1))
    for (int i = 1; i <= 3; ++i) MenuRepartition.Load(i);
  MenuAide.SetCaption("aide [F1]");
}

// Sets the window up on each load. CVarnoud must already have its value, and both entry methods
// assign it near their start for that reason. The steps are wrapped one by one, so that they stay
// independent of each other.
void Densite::Charge() {
  EtapeSansErreur([this] {
    CentreFeuille(*this);
    EtatChargement = 0;
  });
  // The vertical axis box shows ordinates multiplied by 100, so a top of 0.25 reads 25, and the
  // frame's caption has to say so. A CVarnoud plot hides that frame and drops the suffix.
  std::string suffixe = " (" + vb::FromWindows1252("\xD7") + "100)";
  // The caption is set afresh on every load because the suffix is appended further down; without
  // this, a second load would show the suffix twice.
  EtapeSansErreur([this] { CadreOptions(3).SetCaption("axe ver&Tical"); });
  EtapeSansErreur([this] {
    M_Valeurs.SetVisible(CVarnoud == 0);
    M_Distributions.SetVisible(CVarnoud == 0);
    M_Options.SetVisible(CVarnoud == 0);
  });
  if (CVarnoud == -1) {
    EtapeSansErreur([this] {
      CadreOptions(2).SetVisible(false);
      CadreOptions(3).SetVisible(false);
      CadreRepartition.SetVisible(false);
      CadreTable.SetVisible(true);
    });
    suffixe.clear();
  }
  EtapeSansErreur([this] {
    if (Langue != 0) {
      TextesDensite();
    } else {
      BoutonPressePapier.SetToolTipText("copier dans le presse-papier");
      BoutonBitmap.SetToolTipText("enregistrer dans un fichier bitmap");
      BoutonTexte.SetToolTipText("créer un fichier texte");
    }
  });
  EtapeSansErreur([this] {
    // Without a main window the help menu keeps the caption given in Design and the operation
    // picture gets no tooltip from here.
    if (!ExisteFenetreMdi()) return;
    MenuAide.SetCaption(FenetreMdi().M_Aide(1).Tag());
    if (FenetreMdi().BoutonOutils38) operation.SetToolTipText(FenetreMdi().BoutonOutils38->ToolTipText());
  });
  ValeursCourbeAjoutee.fill(0);
  // Appended after the language step, so the suffix follows whatever caption that step leaves.
  EtapeSansErreur([&] { CadreOptions(3).SetCaption(CadreOptions(3).Caption() + suffixe); });
  EtapeSansErreur([this] {
    if (!FichierCourbes.empty()) {
      M_Fichier.SetCaption(FichierCourbes);
      M_Fichier.SetVisible(true);
    }
  });
  CentrageEtiquettes.fill(2);
  EtiquettesModifiees = 0;
  EtapeSansErreur([this] { SetWindowState(EtatFenetreMemorise); });
  // EtatChargement is 0 while the settings are prepared, 1 during this layout call and -1 once the
  // window is ready; Decharge returns it to 0.
  EtatChargement = 1;
  Disposition();

  EtatChargement = -1;
}

// Runs on unload, whether started by Fermer_Click or by the close box. Since the window object
// survives, the stored curves are emptied here, and anything that still needs them must run
// earlier.
void Densite::Decharge() {
  EtatChargement = 0;
  // Kept for the next load, where Charge applies it again, so a maximised window reopens
  // maximised.
  EtapeSansErreur([this] { EtatFenetreMemorise = WindowState(); });
  OrdonneesCourbe1.clear();
  CourbeVarnoud = TableCourbes();
  // The close box leaves no added curve behind: the next plot would mark one
  // that is no longer shown.
  CourbeAjoutee = 0;
  EtapeSansErreur([this] {
    M_Supprime(0).SetVisible(false);
    M_Supprime(1).SetVisible(false);
  });
  EtapeSansErreur([] {
    Etiquettes& e = FeuilleEtiquettes();
    if (e.Loaded()) e.Symboles.SetVisible(false);
  });
}

int16_t Densite::ContexteAide() const { return CVarnoud != 0 ? AideDensite : kAideCourbes; }

void Densite::Touche(int& keyCode, int shift) {
  // 112 is the key code of F1. The help context depends on the kind of plot shown, so it is chosen
  // when the key arrives; other keys go to the shared keyboard handler.
  if (keyCode == 112) {
    SetHelpContextID(ContexteAide());
    return;
  }
  GereToucheClavier(-1, keyCode, shift, -1);
}

// Keeps the first curve's ordinates at indexes 1 to n, with element 0 unused: 3 points give a
// vector of 4. DessineDensite calls it before scaling, so the values kept are the unscaled ones.
void Densite::SauveOrdonnees(const TableCourbes& courbes) {
  const int n = courbes.Points();
  OrdonneesCourbe1.assign(static_cast<size_t>(n) + 1, 0.0);
  for (int i = 1; i <= n; ++i) OrdonneesCourbe1[static_cast<size_t>(i)] = courbes(i, 1);
}

namespace {

// The arrays of the window, copied from the caller's elements 1 to c.
std::vector<double> Copie(const std::vector<double>& source, size_t c) {
  // Elements missing from a short source stay 0: with c = 3 and a source of 3 elements, indexes 1
  // and 2 are copied and out[3] remains 0. A longer source is cut at c.
  std::vector<double> out(c + 1, 0.0);
  for (size_t i = 1; i <= c && i < source.size(); ++i) out[i] = source[i];
  return out;
}

}  // namespace

// Plots a probability law: copies the request into the window's state, fills the boxes and labels,
// then draws for the target in EcranImprimante. Returns 0 on success and -1 on failure. The window
// is shown even when DessineDensite reports a failure, but not from here when a runtime error
// interrupts the preparation.
int16_t Densite::InitialiseDensite(tk::Form& Feuille, int16_t EcranImprimante, int16_t CVarnoud_,
                                   const EntreeDensite& Entree) {
  const auto& [DensRepartition, Tdis_, Composantes, D_, E_, XAxeSup_, DisCentre_, DisMinimum_, DisMaximum_,
               Minabscisse_, Maxabscisse_, TypeInt_, Limite1_, Limite2_, DecDistri_, Declim_, DecProba_, M0, M1, M2,
               M3] = Entree;
  const auto& [XPoids_, XP_, XQ_, xr_, XS_, Xa_, Xd_, Xe_] = Composantes;
  try {
    DisDiscrete = LoiEntiere(Tdis_) ? -1 : 0;
    CVarnoud = CVarnoud_;
    tk::SetMousePointer(tk::vbHourglass);
    SetIcon(Feuille.Icon());
    CadreRepartition.SetVisible(true);
    // Selecting a button that is already selected brings no new Click, so the handler is called
    // directly in that case. Either way DensRepartitionCourante is up to date before the drawing
    // uses it.
    if (OptionRepartition(DensRepartition).Value()) OptionRepartition_Click(DensRepartition);
    else OptionRepartition(DensRepartition).SetValue(true);
    Tdis = Tdis_;
    DisMinimum = DisMinimum_;
    DisMaximum = DisMaximum_;
    // XPoids alone sets the length; Copie pads or cuts the other arrays to match, so they can
    // share one index from 1 to c. An empty XPoids gives c = 0.
    const size_t c = XPoids_.empty() ? 0 : XPoids_.size() - 1;
    XPoids = Copie(XPoids_, c);
    XP = Copie(XP_, c);
    XQ = Copie(XQ_, c);
    xr = Copie(xr_, c);
    XS = Copie(XS_, c);
    Xd = Copie(Xd_, c);
    Xe = Copie(Xe_, c);
    Xa = Copie(Xa_, c);
    D = D_;
    E = E_;
    XAxeSup = XAxeSup_;
    DisCentre = DisCentre_;
    Minabscisse = Minabscisse_;
    Maxabscisse = Maxabscisse_;
    TypeInt = TypeInt_;
    Limite1 = Limite1_;
    Limite2 = Limite2_;
    DecDistri = DecDistri_;
    Declim = Declim_;
    DecProba = DecProba_;
    const auto textes = TextesAbscisses(Minabscisse, Maxabscisse, DecDistri, DisDiscrete != 0);
    MinAbs.SetText(textes.first);
    MaxAbs.SetText(textes.second);
    ++NumeroCourbe;
    SetCaption(std::to_string(NumeroCourbe) + " - " + ConvertitBalisesEnTexte(M3));
    // The legend editor is prepared for the screen only; output to other targets leaves its values
    // alone.
    if (EcranImprimante == 0)
      FeuilleEtiquettes().InitValeurs(DisDiscrete, DisCentre, LitNombre(MinAbs), LitNombre(MaxAbs), TypeInt,
                                      Limite1, Limite2, DecDistri, Declim);
    const std::string* textesEtiquettes[] = {&M0, &M1, &M2, &M3};
    float w = static_cast<float>(Graphique.Width());
    for (int i = 0; i <= 3; ++i) DessineTexteEnrichi(0, 1, w, 8.25f, 6.0f, *textesEtiquettes[i], etiq(i));
    CentrageEtiquettes[3] = 0;
    // The spare labels get a placeholder text and an empty tag, and are parked beside the vertical
    // axis options, away from the plot.
    for (int i = 4; i <= 5; ++i) {
      float large = static_cast<float>(Width());
      DessineTexteEnrichi(0, 1, large, 8.25f, 6.0f, "« »", etiq(i));
      etiq(i).SetTag("");
      CentrageEtiquettes[static_cast<size_t>(i)] = 0;
      ParqueEtiquette(i, 1);
    }
    const int16_t r = DessineDensite(EcranImprimante, DensRepartitionCourante, 0);

    // The result becomes the flag directly: 0 after a good drawing, 1 after a failed one, so that
    // the labels still count as unsettled in that case.
    EtiquettesModifiees = static_cast<int16_t>(std::abs(r));
    tk::SetMousePointer(tk::vbDefault);
    AfficheFeuille(*this, 1);
    return r;
  } catch (const vb::RuntimeError&) {
    tk::SetMousePointer(tk::vbDefault);
    return -1;
  }
}

// Plots a table of curves that is already calculated. The table and its highest ordinate are
// stored as given, and DessineDensite uses them without evaluating any law. Returns 0 on success
// and -1 on failure. A nonzero Redessine leaves the legend editor's values as they are.
int16_t Densite::InitialiseDensiteVarnoud(tk::Form& Feuille, const TableCourbes& Courbe, int16_t EcranImprimante,
                                          int16_t DensRepartition, int16_t Redessine, const std::string& QA,
                                          double XAxeSup_, double Centre, double Minabscisse_, double Maxabscisse_,
                                          double MaxOrdonnee_, int16_t DecDistri_, int16_t Declim_,
                                          int16_t DecProba_) {
  try {
    tk::SetMousePointer(tk::vbHourglass);
    CVarnoud = -1;
    CourbeVarnoud = Courbe;
    XAxeSup = XAxeSup_;
    Minabscisse = Minabscisse_;
    Maxabscisse = Maxabscisse_;
    MaxOrdonnee = MaxOrdonnee_;
    DisCentre = Centre;
    DecDistri = DecDistri_;
    Declim = Declim_;
    DecProba = DecProba_;
    Imprime.SetVisible(false);
    // With the print button hidden, the draw button is stretched down to the close button: with
    // the places from Design, 800 - 0 = 800 twips high where it was 400.
    Dessine.SetHeight(Fermer.Top() - Dessine.Top());
    const auto textes = TextesAbscissesVarnoud(Minabscisse, Maxabscisse, Centre, DecDistri, Redessine);
    SetCaption(QA);
    SetIcon(Feuille.Icon());
    MinAbs.SetText(textes.first);
    MaxAbs.SetText(textes.second);
    if (EcranImprimante == 0 && Redessine == 0)
      FeuilleEtiquettes().InitValeurs(DisDiscrete, Centre, LitNombre(MinAbs), LitNombre(MaxAbs), 0, Minabscisse,
                                      Maxabscisse, DecDistri, Declim);
    float w = static_cast<float>(Graphique.Width());
    // QA serves both as the window's title and as the text of label 0, the only label with real
    // content in this kind of plot.
    DessineTexteEnrichi(0, 1, w, 8.25f, 6.0f, QA, etiq(0));
    CentrageEtiquettes[0] = 1;
    for (int i = 1; i <= 5; ++i) {
      float large = static_cast<float>(Width());
      DessineTexteEnrichi(0, 1, large, 8.25f, 6.0f, "« »", etiq(i));
      etiq(i).SetTag("");
      CentrageEtiquettes[static_cast<size_t>(i)] = 0;
      ParqueEtiquette(i, 1);
    }
    return DessineDensite(EcranImprimante, DensRepartition, Redessine);
  } catch (const vb::RuntimeError&) {
    return -1;
  }
}

// Puts label k at the left edge of the vertical axis frame. The height comes from label modele,
// not from k, so the parked labels share one measure whatever their own size.
void Densite::ParqueEtiquette(int k, int modele) {
  etiq(k).Move(CadreOptions(3).Left(), static_cast<int>(std::lround(HautParking(
                                           CadreOptions(3).Top(), CadreOptions(3).Height(), k, etiq(modele).Height()))));
}

// Draws for one target: 0 the screen, 1 the printer, 2 the clipboard, 3 a bitmap file, 4 a text
// file. The ordinates are obtained first, then scaled, then handed to the drawing or writing
// routine. Returns 0 on success and -1 on failure; callers rely on that, as the routines called
// below use other conventions.
int16_t Densite::DessineDensite(int16_t EcranImprimante, int16_t DensRepartition, int16_t Redessine) {
  // Shared ending for runtime errors and for DessinEchoue, so that either one takes the hourglass
  // down and returns the same code.
  const auto echoue = [this] {
    EtapeSansErreur([this] { Graphique.ZOrder(1); });
    tk::SetMousePointer(tk::vbDefault);
    return int16_t(-1);
  };
  try {
    const double H = LitNombre(Dimension(1));
    const double W = LitNombre(Dimension(2));
    // Printing follows the kind of curve currently selected in the window, whatever the argument
    // says.
    if (EcranImprimante == 1) DensRepartition = DensRepartitionCourante;
    // Tempo must have the screen picture's scale and size before the calculation, because for
    // targets 2 and 3 the ordinates are computed against Tempo's surface.
    if (EcranImprimante == 2 || EcranImprimante == 3) {
      Tempo.SetScaleMode(Graphique.ScaleMode());
      Tempo.SetHeight(Graphique.Height());
      Tempo.SetWidth(Graphique.Width());
    }
    double m = 0;
    // The curves of this drawing, scaled to its top below.
    TableCourbes courbes;
    if (CVarnoud != 0) {
      m = MaxOrdonnee;
      courbes = CourbeVarnoud;
    } else {
      TableCourbesStockees stockees;
      tk::PictureBox& feuille = EcranImprimante == 2 || EcranImprimante == 3 ? Tempo : Graphique;
      SurfaceFeuille surface(feuille);
      // The path must be set before the calculation, which can ask for it through
      // CheminTableTexte. Target 4 removes the file afterwards with the error code form of remove,
      // so a file that does not exist raises nothing.
      tableTemporaire_ = vb::WorkingFile("!DENSITE.TMP");
      ResultatsOrdonnees resultats{.MaxOrdonnee = m};
      const StatutLoi fait = CalculeOrdonnees(
          {1, EcranImprimante, DensRepartition,
           {Tdis, "", 0, 0, 0, 0, 0, 0, {XPoids, XP, XQ, xr, XS, Xa, Xd, Xe}, D, E}, DisMinimum, DisMaximum, 0,
           Minabscisse, Maxabscisse, 0},
          surface, resultats, courbes, stockees);
      m = resultats.MaxOrdonnee;
      MontreAvis(surface.avis);
      if (EcranImprimante == 4) {
        std::error_code ec;
        std::filesystem::remove(tableTemporaire_, ec);
      }
      MaxOrdonnee = m;
      // The old curve is wiped when the calculation fails, so that it cannot be taken for the
      // result of the new settings.
      if (fait.Echoue()) {
        Graphique.Cls();
        throw DessinEchoue{};
      }
    }
    MaxOrdonnee = m;
    const int n = courbes.Points();
    // Saved before the division below; moving this line down would store scaled ordinates.
    if (EcranImprimante == 0) SauveOrdonnees(courbes);
    // The ordinates are about to be divided by the top, so a curve that is zero everywhere stops
    // here.
    if (m <= 0) throw DessinEchoue{};
    double t = m;
    // Chooses the ordinate that fills the full height. With m = 0.25 and automatic scaling, the
    // box shows 25 and t stays 0.25. On a redraw without it, a typed 50 gives t = 0.5, so the
    // curve's peak becomes 0.5 and fills half the height. A typed value of zero or less falls back
    // to m. Kinds above 1 and first drawings keep the curve's own top.
    if (DensRepartition > 1 || Redessine == 0 || CaseAutoMode.Value() == tk::vbChecked) {
      MaxiOrd.SetText(FormateNombre(m * 100, 4));
    } else {
      const double v = LitNombre(MaxiOrd) / 100;
      if (v > 0) t = v;
    }
    // The text file gets the ordinates as calculated, so target 4 skips the scaling.
    if (EcranImprimante != 4)
      for (int i = 1; i <= n; ++i) courbes(i, 1) /= t;
    const std::vector<tk::Colour> couleurs{0, tk::RGB(74, 85, 221)};
    const int16_t avecLimites = TypeInt > 0 ? -1 : 0;
    // The discrete sticks are already divided by the top: the plotter must
    // not divide them again.
    double maxTrace = DisDiscrete != 0 ? 1 : m;
    auto trace = [&](tk::PictureBox& feuille, int16_t avecEtiquettes, int16_t cible, int16_t redessine) {
      // These copies are made anew on every call, so the second pass for targets 2 and 3 starts
      // from the same values as the first.
      int16_t genre = DensRepartition, mode = DisDiscrete, axe = 0;
      double maxOrd = maxTrace;
      // The picture keeps the pen and fill of the last drawing on it.
      feuille.SetDrawStyle(0);
      feuille.SetFillStyle(1);
      return TraceGraphique({.Courbes = courbes,
                             .DensRepartition = genre,
                             .AvecCourbeAjoutee = CourbeAjoutee,
                             .Feuille = feuille,
                             .AvecEtiquettes = avecEtiquettes,
                             .ModeTrace = mode,
                             .EcranImprimante = cible,
                             .Redessine = redessine,
                             .Hauteur = H,
                             .Largeur = W,
                             .BorneInferieure = DisMinimum,
                             .BorneSuperieure = DisMaximum,
                             .Minabscisse = Minabscisse,
                             .Maxabscisse = Maxabscisse,
                             .MaxOrdonnee = maxOrd,
                             .AvecAxe = 1,
                             .CVarnoud = CVarnoud,
                             .XAxeSup = XAxeSup,
                             .AxeOrdonnees = axe,
                             .DisCentre = DisCentre,
                             .TypeInt = TypeInt,
                             .Limite1 = Limite1,
                             .Limite2 = Limite2,
                             .AvecLimites = avecLimites,
                             .DecDistri = DecDistri,
                             .Declim = Declim,
                             .Couleurs = couleurs});
    };
    // Here 0 means failure and any other value success, the opposite of what this method returns.
    int16_t r = 0;
    switch (EcranImprimante) {
      case 0:
        Graphique.Cls();
        Graphique.SetAutoRedraw(false);
        Graphique.ZOrder(0);
        r = trace(Graphique, -1, 0, Redessine);
        break;
      case 1: {
        // The line width chosen in the print options dialog, which is open.
        const auto e = static_cast<int16_t>(std::floor(LitNombre(FeuilleImpression().ListeEpaisseur(1))));
        r = ImprimeDensite({.Courbes = courbes,
                            .DisDiscrete = DisDiscrete,
                            .DensRepartition = DensRepartition,
                            .Epaisseur = e,
                            .Hauteur = H,
                            .Largeur = W,
                            .Minabscisse = Minabscisse,
                            .Maxabscisse = Maxabscisse,
                            .MinOrdonnee = 0,
                            .MaxOrdonnee = m,
                            .DisCentre = DisCentre,
                            .TypeInt = TypeInt,
                            .DecDistri = DecDistri})
                .Fait;
        break;
      }
      case 2:
      case 3: {
        // Two passes on the same surface: the first with target 2 or 3, its result ignored, the
        // second with 12 or 13. The picture is cleared between them, so only the second pass is in
        // the image that gets copied or saved.
        const int16_t k = EcranImprimante;
        Tempo.Cls();
        Tempo.SetAutoRedraw(false);
        trace(Tempo, -1, k, k);
        Tempo.Cls();
        Tempo.SetAutoRedraw(false);
        r = trace(Tempo, k, static_cast<int16_t>(k + 10), k);
        break;
      }
      case 4: {
        std::vector<double> y(static_cast<size_t>(n) + 1, 0.0);
        for (int i = 1; i <= n; ++i) y[static_cast<size_t>(i)] = courbes(i, 1);
        const std::string texte = TableTexte(Minabscisse, Maxabscisse, y, CVarnoud != 0) + SautLigne;
        // The menu's Tag holds the destination path, so it must be filled before target 4 is
        // requested. The text is converted to Windows-1252 before it is written.
        if (!EcritFichierEntier(MenuDensFichier.Tag(), vb::ToWindows1252(texte))) throw DessinEchoue{};
        r = -1;
        break;
      }
    }
    if (r == 0) throw DessinEchoue{};
    if (EcranImprimante == 0 || EcranImprimante == 4) {
      // Moves the plot behind the other controls, so that labels lying over it stay visible. It
      // was brought to the front for the drawing itself.
      Graphique.ZOrder(1);
      Graphique.SetVisible(true);
    } else if (EcranImprimante == 2) {
      tk::Clipboard::Clear();
      tk::Clipboard::SetData(Tempo.Image());
      Tempo.Cls();
      Tempo.SetAutoRedraw(false);
    } else if (EcranImprimante == 3) {
      // A chosen file is replaced only by a complete picture.
      if (EcritImage(Tempo.Image(), M_PressePapier(2).Tag()) != 0) throw DessinEchoue{};
      Tempo.Cls();
      Tempo.SetAutoRedraw(false);
    }
    tk::SetMousePointer(tk::vbDefault);
    return 0;
  } catch (const vb::RuntimeError&) {
    return echoue();
  } catch (const DessinEchoue&) {
    return echoue();
  }
}

// Redraws on the screen from the bounds now in the text boxes. The label flag is raised at the
// start and lowered only when the bounds have been accepted, so an early return leaves it raised.
void Densite::Dessine_Click() {
  try {
    EtiquettesModifiees = -1;
    if (!Visible()) return;
    AffichePoints.SetCaption("");
    M_Supprime(0).SetVisible(CourbeAjoutee != 0);
    M_Supprime(1).SetVisible(CourbeAjoutee != 0);
    // For a discrete law the bounds are settled before they are read, since the boxes are the
    // source of the two values below.
    if (DisDiscrete != 0) RegleBornes();
    Minabscisse = LitNombre(MinAbs);
    Maxabscisse = LitNombre(MaxAbs);
    // Equal bounds would give an axis of no width, so the user is told and sent back to the first
    // box.
    if (Minabscisse == Maxabscisse) {
      AfficheMessageNumero(9001, 1);
      DonneFocus(MinAbs);
      return;
    }
    // Reversed bounds are accepted and exchanged: 5 and 2 become 2 and 5. The texts are swapped
    // first and then read again, so that boxes and fields agree.
    if (Maxabscisse < Minabscisse) {
      const std::string a = MinAbs.Text();
      MinAbs.SetText(MaxAbs.Text());
      MaxAbs.SetText(a);
      Minabscisse = LitNombre(MinAbs);
      Maxabscisse = LitNombre(MaxAbs);
    }
    EtiquettesModifiees = 0;
    // The nonzero last argument marks a redraw, which is what allows a ceiling typed by the user
    // to be applied.
    if (DessineDensite(0, DensRepartitionCourante, -1) != 0) AfficheMessageNumero(4, 1000);
  } catch (const vb::RuntimeError&) {
    // The curve stays as last drawn.
  }
}

void Densite::OptionRepartition_Click(int i) {
  EtiquettesModifiees = -1;
  // A Click can also reach a button that is not selected; only the selected one may change the
  // current kind.
  if (!OptionRepartition(i).Value()) return;
  DensRepartitionCourante = static_cast<int16_t>(i);
  // The ceiling can be edited for kind 1 alone, in line with DessineDensite, which ignores it for
  // the others. Coming back to kind 1 starts with automatic scaling again.
  MaxiOrd.SetEnabled(i == 1);
  if (i == 1) CaseAutoMode.SetValue(tk::vbChecked);
  AffichePoints.SetTag(OptionRepartition(i).Caption());
  if (Visible()) Dessine_Click();
}

void Densite::MenuRepartition_Click(int i) {
  // The menu only selects the matching button, and that button's Click does the rest. An entry
  // already checked causes no redraw.
  if (!MenuRepartition(i).Checked()) OptionRepartition(i).SetValue(true);
}

// With 0 the current curve is stored; with 1 the legend editor is reset and the curve redrawn.
// Other values do nothing.
void Densite::InitDessine(int16_t Valeur) {
  if (Valeur == 0) {
    EnregistreCourbe(MemoireCourbes());
  } else if (Valeur == 1) {
    FeuilleEtiquettes().InitValeurs(DisDiscrete, 0, LitNombre(MinAbs), LitNombre(MaxAbs), 0, 0, 0, 0, 0);
    // The mark lasts for this one redraw. Dessine_Click handles runtime errors itself, so the line
    // that clears the tag is still reached after one.
    Dessine.SetTag("n");
    Dessine_Click();
    Dessine.SetTag("");
  }
}

void Densite::AjusteEtiquette(int Index) {
  // A reference, so the change from 0 to 1 below is remembered: a label without a setting counts
  // as centred from then on.
  int16_t& k = CentrageEtiquettes[static_cast<size_t>(Index)];
  tk::PictureBox& e = etiq(Index);
  if (k == 0) k = 1;
  if (k == 1 || k == 2) {
    // The width is limited before centring; otherwise a label wider than the plot would get a
    // negative Left. A label of 1000 in a plot of 6000 lands at 2500.
    e.SetWidth(std::min(e.Width(), Graphique.Width()));
    e.SetLeft((Graphique.Width() - e.Width()) / 2);
  } else if (k == 3) {
    e.SetWidth(std::min(e.Width(), Graphique.Width() - Graphique.Left()));
  }
}

// Saves what should outlast the window, then forgets the added curve. It has to run before the
// unload, because Decharge empties the ordinates.
void Densite::PrepareFermeture() {
  // The curve is stored before the lines below reset the state of the added curve.
  EtapeSansErreur([this] { InitDessine(0); });
  ValeursCourbeAjoutee.fill(0);
  CourbeAjoutee = 0;
  EtapeSansErreur([this] {
    M_Supprime(0).SetVisible(false);
    M_Supprime(1).SetVisible(false);
  });
  EtapeSansErreur([this] {
    HauteurMemorisee = Dimension(1).Text();
    LargeurMemorisee = Dimension(2).Text();
  });
}

// The legend editor is unloaded before this window, and the window itself last, after its curve
// and dimensions have been saved.
void Densite::Fermer_Click() {
  PrepareFermeture();
  EtapeSansErreur([] { DechargeFeuille(FeuilleEtiquettes()); });
  // The print options dialog is not unloaded here: it unloads itself when it closes.
  DechargeFeuille(*this);
}
