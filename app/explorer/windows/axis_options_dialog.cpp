/*
 * Runs the modal dialog that asks for the axis bounds of a curve. initialiseLDOptions fills the
 * boxes and shows the form; its unloading calls Ferme, which reads the boxes into the shared
 * results below. FRepartition steers the whole course: -1 works with the two boxes of
 * TexteMinMaxOrd, the other values with TexteMinMax and its option buttons. OK and Cancel both
 * unload the form, and what tells them apart is the flag that Cancel sets first.
 */
#include "app/explorer/windows/axis_options_dialog.h"

#include <cmath>
#include <vector>

#include "app/explorer/axis_options.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/list_helpers.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// The dialog's captions in the interface language.
static void TextesOrviqueOptions(OrviqueOptionsForm& form);

// The caller reads these after the dialog has closed. The dialog sets AnnulationOptions to -1 but
// does not clear it, so it must be 0 when the dialog is shown; a leftover -1 would make Ferme drop
// the bounds.
double AbscisseMinOption = 0, AbscisseMaxOption = 0, OrdonneeMinOption = 0, OrdonneeMaxOption = 0;
int16_t AnnulationOptions = 0;

OrviqueOptionsForm& OrviqueOptions() {
  static OrviqueOptionsForm dialogue;
  return dialogue;
}

OrviqueOptionsForm::OrviqueOptionsForm() : Form("OrviqueOptions", tk::FormKind::Dialog) { LieEvenements(); }

void OrviqueOptionsForm::Design() {
  // Set while the controls are built, so that giving an option button its value does not send the
  // Click handler to a box that is not there yet.
  dessin_ = true;
  SetFixedBorder(true);
  SetKeyPreview(true);
  SetCaption("Options");
  // Wide enough for a bound of 15 digits in each box.
  Move(0, 0, 5110, 4155);
  Tabul.Move(100, 100, 4800, 2900);
  Tabul.AddTab("a&Xes");
  CadreOptions.Move(200, 500, 4600, 2400);
  CadreOptions.SetBorderStyle(0);
  Place(CadreMinMax, CadreOptions, 0, 0, 4600, 1450);
  CadreMinMax.SetCaption("a&Bscisse");
  const char* choix[] = {"automatique", "personnaliser"};
  for (int i = 0; i <= 1; ++i) {
    Place(OptionMinMax.Load(i), CadreMinMax, 150, 300 + 350 * i, 1600, kBoite);
    OptionMinMax(i).SetCaption(choix[i]);
  }
  OptionMinMax(0).SetValue(true);
  Place(EtiqPosition.Load(0), CadreMinMax, 1800, 320, 850, 240);
  EtiqPosition(0).SetCaption("minimum");
  Place(TexteMinMax.Load(1), CadreMinMax, 2650, 280, 1850, 315);
  Place(EtiqEchelle.Load(0), CadreMinMax, 1800, 780, 850, 240);
  EtiqEchelle(0).SetCaption("maximum");
  Place(TexteMinMax.Load(2), CadreMinMax, 2650, 740, 1850, 315);
  Place(CadreMaxOrd, CadreOptions, 0, 1550, 4600, 850);
  CadreMaxOrd.SetCaption(" &Ordonnée");
  for (int i = 2; i <= 3; ++i) Place(OptionMinMax.Load(i), CadreMaxOrd, 150, 250 + 300 * (i - 2), 1600, kBoite);
  OptionMinMax(2).SetValue(true);
  Place(EtiqPosition.Load(1), CadreMaxOrd, 1800, 330, 850, 240);
  EtiqPosition(1).SetCaption("maximum");
  Place(TexteMinMax.Load(0), CadreMaxOrd, 2650, 290, 1850, 315);
  CadreOrdonnee.Move(200, 300, 4600, 1450);
  CadreOrdonnee.SetCaption(" &Ordonnée");
  CadreOrdonnee.SetVisible(false);
  // Box 1 is the minimum and box 2 the maximum, so label 3 takes the first place and label 2 the
  // one below.
  const char* bornes[] = {"", "", "maximum", "minimum"};
  for (int i = 3; i >= 2; --i) {
    const int k = i == 3 ? 1 : 2;
    Place(EtiqPosition.Load(i), CadreOrdonnee, 300, 350 + 450 * (k - 1), 900, 240);
    EtiqPosition(i).SetCaption(bornes[i]);
    Place(TexteMinMaxOrd.Load(k), CadreOrdonnee, 1300, 310 + 450 * (k - 1), 1500, 315);
    TexteMinMaxOrd(k).SetTag("@");
  }
  for (int k = 0; k <= 2; ++k) TexteMinMax(k).SetTag("¤");
  operation.Move(150, 3150, 450, 450);
  // The caption comes from the main window's help menu when Charge runs.
  BoutonAide.Move(700, 3150, 1100, 400);
  BoutonAnnule.Move(1900, 3150, 1100, 400);
  BoutonAnnule.SetCaption("&Annuler");
  OK.Move(3800, 3150, 1100, 400);
  OK.SetCaption("o&K");
  dessin_ = false;
}

void OrviqueOptionsForm::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) { Ferme(); };
  OK.Click = [this] { Unload(); };
  BoutonAnnule.Click = [this] {
    // Set before Unload, because Ferme reads it during the unloading.
    AnnulationOptions = -1;
    Unload();
  };
  BoutonAide.Click = [] { AfficheAide(1, AideOrvique); };
  KeyDown = [this](int& keyCode, int shift) {
    if (keyCode == tk::vbKeyF1) {
      SetHelpContextID(AideOrvique);
      return;
    }
    if (keyCode == tk::vbKeyF9) {
      AppliqueOperation(operation, -9);
      return;
    }
    GereToucheClavier(-1, keyCode, shift, -1);
  };
  OptionMinMax.On(&tk::OptionButton::Click, [this](int i) {
    // A choice made by working in a box must not move the focus: someone typing in box 2 would be
    // sent to box 1.
    if (dessin_ || OptionParBoite) return;
    if (i == 1) DonneFocus(TexteMinMax(1));
    if (i == 3) DonneFocus(TexteMinMax(0));
  });
  TexteMinMax.On(&tk::ComboBox::Click, [this](int k) { ChoisitParBoite(k); });
  TexteMinMax.On(&tk::Control::KeyDown, [this](int k, int&, int) { ChoisitParBoite(k); });
  TexteMinMax.On(&tk::Control::LostFocus, [this](int k) {
    // An integer-valued law takes integer bounds on the abscissa; box 0, the ordinate maximum,
    // stays as typed.
    if (k == 0 || !Discrete) return;
    TexteMinMax(k).SetText(BorneEntiereOptions(TexteMinMax(k).Text()));
  });
  TexteMinMax.On(&tk::Control::DragDrop, [this](int k, tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(TexteMinMax(k), -1);
  });
  TexteMinMaxOrd.On(&tk::TextBox::GotFocus, [this](int k) { SelectionneTout(TexteMinMaxOrd(k)); });
  LieIconeOperation(operation);
}

// Working in a bound box selects the custom option that goes with it: button 3 for box 0, button 1
// for boxes 1 and 2. OptionParBoite is raised just around SetValue, for the Click it sets off.
void OrviqueOptionsForm::ChoisitParBoite(int k) {
  OptionParBoite = -1;
  OptionMinMax(k == 0 ? 3 : 1).SetValue(true);
  OptionParBoite = 0;
}

void OrviqueOptionsForm::Charge() {
  EtapeSansErreur([this] { CentreFeuille(*this); });
  EtapeSansErreur([this] { TextesOrviqueOptions(*this); });
  EtapeSansErreur([this] {
    if (!ExisteFenetreMdi()) return;
    frmMdi& mdi = FenetreMdi();
    if (mdi.M_Aide.Exists(1)) BoutonAide.SetCaption(mdi.M_Aide(1).Caption());
    operation.SetPicture(mdi.operation(0).Picture());
    operation.SetDragIcon(mdi.operation(0).DragIcon());
  });
  for (int k = 1; k <= 2; ++k)
    EtapeSansErreur([this, k] {
      TexteMinMax(k).Clear();
      std::string texte = HistoriqueBornes[size_t(k)], separateur = ",";
      if (!texte.empty()) RemplitListeDernierCompris(TexteMinMax(k), texte, separateur, 0, -1, 0);
    });
}

void OrviqueOptionsForm::initialiseLDOptions(tk::Form& F, double XMin, double XMax, double XMinOrd, double XMaxOrd,
                                             int16_t FRepartition_, int16_t Discrete_) {
  FRepartition = FRepartition_;
  if (FRepartition != -1) {
    EtapeSansErreur([&] {
      TexteMinMax(1).SetText(FormateNombreLibre(XMin));
      TexteMinMax(2).SetText(FormateNombreLibre(XMax));
      TexteMinMax(0).SetText(FormateNombreLibre(XMaxOrd));
    });
    Discrete = Discrete_;
    // The ordinate maximum is offered for kind 1 and the kinds above 3. Ferme applies the same
    // test, so the two must change together.
    EtapeSansErreur([this] { CadreMaxOrd.SetVisible(FRepartition == 1 || FRepartition > 3); });
  } else {
    EtapeSansErreur([&] {
      TexteMinMaxOrd(1).SetText(FormateNombreLibre(XMinOrd));
      TexteMinMaxOrd(2).SetText(FormateNombreLibre(XMaxOrd));
    });
  }
  // The two frames overlap on the form, so the mode shows one and hides the other.
  EtapeSansErreur([this] {
    CadreOrdonnee.SetVisible(FRepartition < 0);
    Tabul.SetVisible(FRepartition > 0);
    CadreOptions.SetVisible(FRepartition > 0);
  });
  EtapeSansErreur([&] { SetIcon(F.Icon()); });
  AfficheFeuille(*this, 1);
  // The dialog object is static and outlives its showing. A form still loaded at this point is
  // unloaded, so that Ferme has run before the caller reads the results.
  if (Loaded()) DechargeFeuille(*this);
}

void OrviqueOptionsForm::Ferme() {
  // A cancelled dialog hands back -1 for both ordinate bounds and leaves the abscissa bounds as
  // they were.
  if (AnnulationOptions != 0) {
    OrdonneeMinOption = -1;
    OrdonneeMaxOption = -1;
    return;
  }
  if (FRepartition == -1) {
    // The bounds are stored even when annule is set, so the caller must look at AnnulationOptions
    // first.
    const BornesOptions b = BornesOrdonnee(TexteMinMaxOrd(1).Text(), TexteMinMaxOrd(2).Text());
    OrdonneeMinOption = b.min;
    OrdonneeMaxOption = b.max;
    if (b.annule) AnnulationOptions = -1;
    return;
  }
  // The histories are rebuilt before the bounds are checked, so they are brought up to date even
  // when the bounds are then refused.
  for (int k = 0; k <= 2; ++k) {
    std::vector<std::string> entrees;
    for (int i = 0; i < TexteMinMax(k).ListCount(); ++i) entrees.push_back(TexteMinMax(k).List(i));
    HistoriqueBornes[size_t(k)] = ReconstruitHistorique(TexteMinMax(k).Text(), entrees);
  }
  const BornesOptions b =
      BornesAbscisse(OptionMinMax(1).Value(), TexteMinMax(1).Text(), TexteMinMax(2).Text());
  if (b.annule) {
    AnnulationOptions = -1;
    return;
  }
  AbscisseMinOption = b.min;
  AbscisseMaxOption = b.max;
  const bool maximumOffert = FRepartition == 1 || FRepartition > 3;
  OrdonneeMaxOption = maximumOffert ? OrdonneeMaxAbscisse(OptionMinMax(3).Value(), TexteMinMax(0).Text()) : 0;
}

static void TextesOrviqueOptions(OrviqueOptionsForm& form) {
  if (Langue == 1) {
    form.CadreMinMax.SetCaption("X-axis");
    form.CadreMaxOrd.SetCaption("Y-axis");
    form.OptionMinMax(0).SetCaption("automatic");
    form.OptionMinMax(1).SetCaption("personalize");
    form.BoutonAnnule.SetCaption("&Cancel");
  }
  // Copied after the language is settled, so that the ordinate's buttons and frame follow it;
  // buttons 2 and 3 have no caption until then.
  form.OptionMinMax(2).SetCaption(form.OptionMinMax(0).Caption());
  form.OptionMinMax(3).SetCaption(form.OptionMinMax(1).Caption());
  form.CadreOrdonnee.SetCaption(form.CadreMaxOrd.Caption());
}
