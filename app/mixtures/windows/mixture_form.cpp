/*
 * Common behaviour of the mixture windows: number of decimals, future observations, choice of
 * function, exports of the curve and its readout under the mouse. Changed inputs go through
 * handlers that clear the results with VideResultats and redraw with dessinecourbe. Boxes and
 * their scroll bars write to each other, so a change on one side fires the handler of the other.
 * ProprietesCommunes gives the controls their starting values and has to run after the window's
 * design has loaded the control arrays.
 */
#include "app/mixtures/windows/mixture_form.h"

#include <cmath>
#include <filesystem>

#include "app/mainwindow/toolbar_pictures.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/keys.h"
#include "app/plotting/plot_window_rules.h"
#include "app/plotting/windows/plot_window.h"
#include "app/support/file_operations.h"
#include "app/support/number_display.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// The run-time error of a failed export, shown once.
void SignaleErreur(int numero) { EtapeSansErreur([numero] { AfficheErreurExecution(numero); }); }

}  // namespace

// The handlers are only stored here. They call virtual methods, so none may fire before the
// derived window is constructed.
FenetreMelange::FenetreMelange(std::string name, tk::FormKind kind) : Form(std::move(name), kind) {
  LieEvenementsCommuns();
}

// Call it last in the design: it indexes OptionRepartition 1 to 3 and operation 0 to 3, which must
// be loaded by then.
void FenetreMelange::ProprietesCommunes() {
  // The designed values fire their handlers; the choices kept across closings stay.
  const int16_t decimales = NombreDecimales, repartition = TypeRepartition;
  SetKeyPreview(true);
  Decimales.SetTag("@");
  Ascens.SetMin(0);
  Ascens.SetMax(8);
  Ascens.SetSmallChange(1);
  Ascens.SetLargeChange(2);
  Ascens.SetValue(3);
  Decimales.SetText("3");
  NSupplement.SetText("1");
  NSupplement.SetTag("¤");
  // The range is centred on 0 because NSupplement_Change puts the bar back to 0: its value is a
  // step up or down, not the number itself.
  Ascenseur.SetMin(-50);
  Ascenseur.SetMax(50);
  Ascenseur.SetSmallChange(1);
  Ascenseur.SetLargeChange(10);
  Ascenseur.SetValue(0);
  const char* fonctions[] = {"", "p(x)", "Pr(X<x)", "Pr(X>x)"};
  for (int i = 1; i <= 3; ++i) OptionRepartition(i).SetCaption(fonctions[i]);
  OptionRepartition(1).SetValue(true);
  for (int i = 0; i <= 3; ++i) {
    operation(i).SetPicture(ImageOperation(i));
    operation(i).SetDragIcon(ImageOperation(i));
  }
  BoutonOK.SetPicture(ImageBoutonExport('K'));
  BoutonTexte.SetPicture(ImageBoutonExport('T'));
  BoutonBitmap.SetPicture(ImageBoutonExport('B'));
  BoutonPressePapier.SetPicture(ImageBoutonExport('P'));
  BoutonOK.SetVisible(false);
  Chrono.SetInterval(2000);
  Chrono.SetEnabled(false);
  Courbe.SetAutoRedraw(true);
  ImageDistri.SetVisible(false);
  bof.SetVisible(false);
  AgranditListeResultats.SetCaption("+");
  // Restored after the last designed value, since the handlers have just stored the design's 3
  // decimals and function 1 in these fields.
  NombreDecimales = decimales;
  TypeRepartition = repartition;
}

void FenetreMelange::LieEvenementsCommuns() {
  KeyDown = [this](int& keyCode, int shift) { Touche(keyCode, shift); };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };
  Decimales.Change = [this] { Decimales_Change(); };
  Decimales.GotFocus = [this] { EtapeSansErreur([this] { SelectionneTout(Decimales); }); };
  Decimales.LostFocus = [this] { Decimales_LostFocus(); };
  Ascens.Change = [this] { Ascens_Change(); };
  Ascens.Scroll = [this] { Ascens_Change(); };
  Ascenseur.Change = [this] { Ascenseur_Change(); };
  NSupplement.Change = [this] { NSupplement_Change(); };
  NSupplement.GotFocus = [this] { EtapeSansErreur([this] { SelectionneTout(NSupplement); }); };
  NSupplement.LostFocus = [this] { NSupplement_LostFocus(); };
  NSupplement.KeyDown = [this](int& keyCode, int) {
    if (keyCode == tk::vbKeyReturn) NSupplement_LostFocus();
  };
  OptionRepartition.On(&tk::OptionButton::Click, [this](int i) { OptionRepartition_Click(i); });
  auto recalcule = [this] {
    VideResultats();
    dessinecourbe();
  };
  CaseInitiale.Click = recalcule;
  CaseJeffreys.Click = recalcule;
  BoutonCalcule.Click = recalcule;
  BoutonBitmap.Click = [this] { BoutonBitmap_Click(); };
  BoutonPressePapier.Click = [this] { BoutonPressePapier_Click(); };
  BoutonTexte.Click = [this] { BoutonTexte_Click(); };
  Chrono.TimerEvent = [this] { Chrono_Timer(); };
  Courbe.MouseMove = [this](int, int, double x, double) { Courbe_MouseMove(x); };
  AgranditListeResultats.Click = [this] { AgranditListeResultats_Click(); };
}

void FenetreMelange::BoiteActivee(tk::TextBox& box, bool selection) {
  BoiteActive = &box;
  if (selection) EtapeSansErreur([&] { SelectionneTout(box); });
}

// ---- Decimals and future observations ----

void FenetreMelange::Decimales_Change() {
  try {
    const double v = LitNombre(Decimales);
    if (v >= 0 && v <= 8 && EstNumerique(Decimales.Text())) {
      const int n = int(std::nearbyint(v));
      // Rewritten only when it differs: "03" becomes "3", while a plain "3" is left alone, which
      // also ends the exchange with Ascens_Change.
      if (Decimales.Text() != std::to_string(n)) Decimales.SetText(std::to_string(n));
      Ascens.SetValue(n);
    } else {
      Decimales.SetText("");
    }
    // Read again, because the lines above may have replaced or emptied the text.
    NombreDecimales = int16_t(std::nearbyint(LitNombre(Decimales)));
    DecimalesChangees();
  } catch (...) {
  }
}

void FenetreMelange::DecimalesChangees() {
  VideResultats();
  dessinecourbe();
}

// An empty box is tolerated while typing; a text whose value is zero becomes a plain "0" on
// leaving.
void FenetreMelange::Decimales_LostFocus() {
  EtapeSansErreur([this] {
    if (ValeurTexte(Decimales.Text()) == 0) Decimales.SetText("0");
  });
}

// Writes the text only; Decimales_Change then updates NombreDecimales, the results and the curve.
void FenetreMelange::Ascens_Change() {
  EtapeSansErreur([this] { Decimales.SetText(std::to_string(Ascens.Value())); });
}

// The step is applied to the text of NSupplement, then the lost-focus handler enforces the lower
// bound of 1.
void FenetreMelange::Ascenseur_Change() {
  EtapeSansErreur([this] { IncrementeParAscenseur(Ascenseur, NSupplement, 0); });
  NSupplement_LostFocus();
  dessinecourbe();
}

// Typing drops the results at once, but the curve waits until the box is left or Return is
// pressed.
void FenetreMelange::NSupplement_Change() {
  EtapeSansErreur([this] { Ascenseur.SetValue(0); });
  VideResultats();
}

void FenetreMelange::NSupplement_LostFocus() {
  EtapeSansErreur([this] {
    // Written as a negated test so that a NaN is also replaced; 0 and -4 become "1", while 5
    // stays.
    if (!(LitNombre(NSupplement) > 1)) NSupplement.SetText("1");
  });
  dessinecourbe();
}

void FenetreMelange::OptionRepartition_Click(int Index) {
  if (!OptionRepartition(Index).Value()) return;
  TypeRepartition = int16_t(Index);
  // Courbe_MouseMove reads this Tag to name the function in its readout, for example "Pr(X<x)" for
  // Index 2.
  BoutonCalcule.SetTag(OptionRepartition(Index).Caption());
  VideResultats();
  dessinecourbe();
}

void FenetreMelange::Touche(int& keyCode, int shift) {
  if (keyCode == tk::vbKeyF1 && ContexteAide() != 0) {
    SetHelpContextID(ContexteAide());
    return;
  }
  GereToucheClavier(-1, keyCode, shift, -1);
}

// ---- The curve panel ----

void FenetreMelange::MontreCoche(tk::ImageBox& icone, bool devant) {
  EtapeSansErreur([&] {
    BoutonOK.SetLeft(icone.Left());
    BoutonOK.SetVisible(true);
    if (devant) BoutonOK.ZOrder(0);
    Chrono.SetEnabled(true);
  });
}

void FenetreMelange::Chrono_Timer() {
  // Stopped at the first tick, as the timer would otherwise keep firing at each interval.
  Chrono.SetEnabled(false);
  BoutonOK.SetVisible(false);
}

// The picture and the table go to a new file beside the chosen one, which
// replaces it only when complete: a failed write leaves no partial file.
void FenetreMelange::BoutonBitmap_Click() {
  const std::string chemin = ChoisitFichier("", "", 10, "C", "?");
  if (chemin.empty()) return;
  const std::string nouveau = chemin + ".tarvo-new";
  try {
    tk::SavePicture(Courbe.Image(), nouveau);
    DeplaceFichier(nouveau, chemin);
    // A move that left the target absent or the new file behind counts as a failure and takes the
    // same path as a thrown error.
    if (!std::filesystem::exists(chemin) || std::filesystem::exists(nouveau)) vb::Raise(vb::err::PathFileAccess);
  } catch (const vb::RuntimeError& e) {
    // The error_code form of remove does not report a failure by throwing, so the export's own
    // error still gets shown.
    std::error_code ec;
    std::filesystem::remove(nouveau, ec);
    SignaleErreur(e.number());
    return;
  } catch (...) {
    std::error_code ec;
    std::filesystem::remove(nouveau, ec);
    SignaleErreur(vb::err::PathFileAccess);
    return;
  }
  MontreCoche(BoutonBitmap, true);
}

// A clipboard failure is silent: the missing tick is the only sign of it.
void FenetreMelange::BoutonPressePapier_Click() {
  try {
    tk::Clipboard::Clear();
    tk::Clipboard::SetData(Courbe.Image());
  } catch (...) {
    return;
  }
  MontreCoche(BoutonPressePapier, true);
}

void FenetreMelange::BoutonTexte_Click() {
  std::string table;
  // The table is built before a file is asked for, so that a failure here ends the export without
  // opening the dialog.
  try {
    table = TableValeursCourbes(ValeursCourbes, AbscisseMin, AbscisseMax);
  } catch (...) {
    return;
  }
  const std::string chemin = ChoisitFichier("", "", 11, "C", "?");
  if (chemin.empty()) return;
  if (!EcritFichierEntier(chemin, vb::ToWindows1252(table))) {
    SignaleErreur(vb::err::PathFileAccess);
    return;
  }
  MontreCoche(BoutonTexte, false);
}

void FenetreMelange::Courbe_MouseMove(double X) {
  std::string texte;
  EtapeSansErreur([&] {
    const double etendue = AbscisseMax - AbscisseMin;
    // Position of the mouse as a fraction of the plotted range: with limits 2 and 6, X = 3 gives
    // 0.25. A range of zero width gives 0 instead of a division by zero.
    const double t = etendue != 0 ? (X - AbscisseMin) / etendue : 0;
    texte = LectureCourbes(t, ValeursCourbes, AbscisseMin, AbscisseMax, BoutonCalcule.Tag(), NombreDecimales);
  });
  // Caption, display and tooltip are separate steps, so one failing does not stop the others; if
  // the reading failed, the empty text replaces the old one.
  EtapeSansErreur([&] { Message(0).SetCaption(texte); });
  EtapeSansErreur([&] {
    Message(0).SetVisible(true);
    Message(0).ZOrder(0);
  });
  EtapeSansErreur([&] { Courbe.SetToolTipText(texte); });
}

void FenetreMelange::AgranditListeResultats_Click() {
  EtapeSansErreur([this] {
    // Local and not read afterwards: a choice made in the enlarged list has no effect on this
    // window.
    int16_t choisi = -1;
    const std::string titre = ListeResultats.ListCount() > 0 ? ListeResultats.List(0) : std::string();
    AfficheListeAgrandie(ListeResultats, titre, "o", choisi, 0);
  });
}
