/*
 * Runs the life of the Zadovud window: it wires the events, fills the controls on load, moves
 * between the eight pages and settles unsaved work on closing. PageCourante holds the page shown,
 * while the tab strip is rebuilt from two pairs of switches, so a tab's key, not its position,
 * tells its page. A click on a tab goes to ChangePage, and ChangeGrandCadre then only swaps frames
 * and tabs, with IgnoreClicOnglet keeping the strip's own clicks out. Keys pass through two
 * filters that depend on the control with the focus. At the end, LectureFExpress lets the command
 * generator read and correct the controls, and a refusal leads the user back to a page of the
 * window.
 */
#include "app/express/windows/express_window.h"

#include <cmath>
#include <memory>

#include "app/express/command_generator.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/question_dialog.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// The bound is tested before the conversion because 32767.5 would round to 32768, which 16 bits
// cannot hold. So 2.5 gives 2, 3.5 gives 4 and 40000 gives 0; a NaN fails the comparison and gives
// 0 too.
int16_t Compte(double x) { return std::fabs(x) < 32767.5 ? vb::CInt(x) : int16_t(0); }

// The handlers capture this, so they are tied to this one object. Those that take a reference can
// answer through it: cancel set to 1 keeps the window open, a key set to 0 is dropped.
FExpress::FExpress() : Form("FExpress", tk::FormKind::MdiChild) {
  LoadEvent = [this] { Charge(); };
  Activate = [this] { Active(); };
  UnloadEvent = [this](int& cancel) { Decharge(cancel); };
  Resize = [this] { Redimensionne(); };
  KeyDown = [this](int& keyCode, int shift) { ToucheEnfoncee(keyCode, shift); };
  KeyPress = [this](int& keyAscii) { ToucheFrappee(keyAscii); };
  CFenetre.Click = [this] { CFenetre_Click(); };
  TxtTitre.GotFocus = [this] { SelectionneTout(TxtTitre); };
  LieEvenementsDonnees();
  LieEvenementsDictionnaire();
  LieEvenementsDefauts();
  LieEvenementsGFacteurs();
  LieEvenementsEditeur();
  LieEvenementsOccasions();
  LieEvenementsAnalyses();
  LieEvenementsSauvegardes();
}

// ---- Pages and tabs.

int FExpress::PositionOnglet(int16_t page) {
  // Pages 1 to 4 sit at their own number; the later ones move left by one for each of tabs 4 and 5
  // that is hidden. With saving on and transformations off, page 6 is at 6 - 2 + 1 + 0 = 5.
  const int s = CaseSauvegarde(0).Value() == tk::vbChecked ? 1 : 0;
  const int t = CaseTransformations(0).Value() == tk::vbChecked ? 1 : 0;
  return page <= 4 ? page : page - 2 + s + t;
}

// Puts the strip back to its full eight tabs, then takes out those whose switch is off. Working
// from the full strip makes the result depend on the switches alone, not on what was hidden
// before. Change also selects the first tab.
void FExpress::ChangerTabs(bool Change) {
  const int s = CaseSauvegarde(0).Value() == tk::vbChecked ? 1 : 0;
  const int t = CaseTransformations(0).Value() == tk::vbChecked ? 1 : 0;
  if (CFenetre.TabCount() < 8) {
    while (CFenetre.TabCount() < 8) CFenetre.AddTab("");
    // Tabs 1 to 3 are never removed, but from 4 on the remaining tabs have shifted and the added
    // ones are blank, so captions and keys are all written again.
    for (int p = 4; p <= 8; ++p) {
      CFenetre.SetTabCaption(p, TitresOnglets[size_t(p)]);
      CFenetre.SetTabKey(p, "x" + std::to_string(p));
    }
  }
  // Once tab 4 is gone the former tab 5 takes its place, which is why the same position is removed
  // twice.
  if (s + t == 0) {
    CFenetre.RemoveTab(4);
    CFenetre.RemoveTab(4);
  } else if (s + t == 1) {
    // One switch is on: the tab of the other one goes, 5 when saving is kept, 4 when
    // transformations are kept.
    CFenetre.RemoveTab(s == 1 ? 5 : 4);
  }
  if (Change) CFenetre.SetSelectedTab(1);
  // The page shown has just lost its tab, so the user is taken back to page 1.
  if ((PageCourante == 5 && t == 0) || (PageCourante == 4 && s == 0)) ChangeGrandCadre(1);
}

// Shows a page without the checks and the commit of ChangePage; page must be from 1 to 8.
void FExpress::ChangeGrandCadre(int16_t page) {
  for (int p = 1; p <= 8; ++p) GrandCadre(p).SetVisible(false);
  GrandCadre(page).SetVisible(true);
  PageCourante = page;
  // Selecting the tab may run CFenetre_Click, which would start a second page change through
  // ChangePage.
  IgnoreClicOnglet = true;
  CFenetre.SetSelectedTab(PositionOnglet(page));
  // A tab strip that runs no Click for the tab already chosen must not leave
  // the flag set, or the user's next click would be lost.
  IgnoreClicOnglet = false;
}

void FExpress::CFenetre_Click() {
  if (IgnoreClicOnglet) {
    IgnoreClicOnglet = false;
    return;
  }
  // No selected tab counts as the first one.
  int position = CFenetre.SelectedTab();
  if (position < 1) position = 1;
  const std::string key = CFenetre.TabKey(position);
  // The page is the last character of the key: with tabs 4 and 5 hidden, position 4 carries "x6"
  // and leads to page 6. This holds as long as page numbers have a single digit.
  ChangePage(int16_t(vb::Val(key.substr(key.size() - 1))));
}

// Counted from 0, so page 1 gives 0; ToucheEnfoncee uses it as the index into the help contexts.
int16_t FExpress::RetournePageActive() { return int16_t(PageCourante - 1); }

// Returns to the first tab. K equal to 1 keeps the description, as after a refusal of the
// generator; any other value clears it, title included, without asking.
void FExpress::InitGeneralites(int16_t K) {
  ChangerTabs(true);
  if (K != 1) VideCommandes(false, true);
  IgnoreClicOnglet = true;
  CFenetre.SetSelectedTab(1);
  IgnoreClicOnglet = false;
  // VideCommandes may have unticked the page switches since the first call, so the tabs are
  // matched to them again.
  ChangerTabs(false);
}

// ---- Description.

void FExpress::VideCommandes(bool Confirmation, bool videTitre) {
  // Any answer other than Yes leaves the description as it is.
  if (Confirmation &&
      DemandeConfirmation(102, 102, "", "", int16_t(tk::vbYesNo + tk::vbQuestion)) != tk::vbYes)
    return;
  OptionLabel(0).SetValue(true);
  FaireGrilleObjets(true);
  EtiALPHA.SetVisible(false);
  // Both twins of each pair are set here, so they agree whatever their Click handlers do.
  CaseTransformations(0).SetValue(tk::vbUnchecked);
  CaseTransformations(1).SetValue(tk::vbUnchecked);
  CaseSauvegarde(0).SetValue(tk::vbUnchecked);
  CaseSauvegarde(1).SetValue(tk::vbUnchecked);
  TexteTransformations.SetText("");
  TexteFichierSauvegarde(1).SetText("");
  TexteFichierSauvegarde(2).SetText("");
  TexteObjetsSauvegarde.SetText("");
  // The title goes only on request; the data file name in TxtFichier is not cleared here, unlike
  // in InitExpress.
  if (videTitre) TxtTitre.SetText("");
  OptionFREQUENCE(0).SetValue(true);
  CaseComplets.SetValue(tk::vbUnchecked);
  OptionManquant(0).SetValue(true);
  OptionMinimum(0).SetValue(true);
  OptionMaximum(0).SetValue(true);
  VideGFacteurs(true);
  TxtGMaximum.SetText("500");
  VideOFacteurs(true);
  TxtFormules.SetText("");
  TxtRAbscisses.SetText("");
  TxtHypotheses.SetText("0");
  TxtLimites.SetText("");
}

// Resets the whole window, data included. Each control has a guarded step of its own, so that
// trouble with one is kept apart from the resetting of the others.
void FExpress::InitExpress() {
  auto etape = [](auto&& f) { EtapeSansErreur(f); };
  etape([this] { TxtTitre.SetText(""); });
  etape([this] { TxtFichier.SetText(""); });
  etape([this] { TxtObjets(1).SetText("1"); });
  etape([this] { TxtObjets(2).SetText(""); });
  etape([this] { TexteDonnees.SetText(""); });
  etape([this] { RemplitEditeur(""); });
  etape([this] {
    GrilleDonnees.SetVisible(false);
    GrilleDonnees.SetRows(2);
    GrilleDonnees.SetCols(1);
  });
  etape([this] { EtiALPHA.SetVisible(false); });
  for (int i = 0; i <= 1; ++i) {
    etape([this, i] { CaseTransformations(i).SetValue(tk::vbUnchecked); });
    etape([this, i] { CaseSauvegarde(i).SetValue(tk::vbUnchecked); });
  }
  etape([this] { TexteTransformations.SetText(""); });
  etape([this] { TexteFichierSauvegarde(1).SetText(""); });
  etape([this] { TexteFichierSauvegarde(2).SetText(""); });
  etape([this] { TexteObjetsSauvegarde.SetText(""); });
  etape([this] { VideGFacteurs(true); });
  etape([this] { VideOFacteurs(true); });
  etape([this] { TxtFormules.SetText(""); });
  etape([this] { TxtRAbscisses.SetText(""); });
  etape([this] { TxtLabelsOccasions.SetText(""); });
  etape([this] { TxtNomsVariables(1).SetText(""); });
  etape([this] { TxtNomsVariables(2).SetText(""); });
  etape([this] { TxtGarantie.SetText("0.90"); });
  etape([this] { TxtHypotheses.SetText("0"); });
  etape([this] { TxtLimites.SetText(""); });
  // The outputs ticked by default are those paired with 1, the value of a checked box.
  const std::pair<tk::CheckBox*, int> sorties[] = {
      {&CaseDonnees, 0},      {&CaseBref, 1},     {&CaseStatistiques, 1}, {&CasePartition, 1},
      {&CaseProtocole, 0},    {&CaseDiscriminante, 0}, {&CaseSpecifique, 1}, {&CaseAnova, 0},
      {&CaseFrequentiste, 0}, {&CaseUnivarie, 1}, {&CaseMultivarie, 1}};
  for (const auto& [box, value] : sorties) etape([box, value] { box->SetValue(value); });
  // The options chosen here match the tags given in Charge: ChoixStat(1) and ChoixCorrel(1) carry
  // a keyword, while option 0 of the other three groups is given none there.
  etape([this] { ChoixCoeff(0).SetValue(true); });
  etape([this] { ChoixStat(1).SetValue(true); });
  etape([this] { ChoixCorrel(1).SetValue(true); });
  etape([this] { ChoixCovar(0).SetValue(true); });
  etape([this] { ChoixSCP(0).SetValue(true); });
}

// Works in two steps: a line with the same rank is emptied first, then the test for an incomplete
// line finds it empty and reports it free. For rang "3", a line G, 3, 2 is cleared and gives true;
// the line H, 4, 2 is kept and gives false.
bool FExpress::LibereLigneG(int i, const std::string& rang) {
  bool libre = false;
  EtapeSansErreur([&] {
    if (Trim(TxtRangG(i).Text()) == Trim(rang)) {
      TxtLG(i).SetText("");
      TxtRangG(i).SetText("");
      TxtCodesG(i).SetText("");
    }
  });
  EtapeSansErreur([&] {
    // One missing entry among letter, rank and codes is enough to clear all three, so a
    // half-filled line does not survive the call. Spaces alone count as missing.
    if (Trim(TxtLG(i).Text()).empty() || Trim(TxtRangG(i).Text()).empty() || Trim(TxtCodesG(i).Text()).empty()) {
      TxtLG(i).SetText("");
      TxtRangG(i).SetText("");
      TxtCodesG(i).SetText("");
      libre = true;
    }
  });
  return libre;
}

// ---- Events.

void FExpress::Charge() {
  // The number taken here is given back at the end of Decharge.
  EtapeSansErreur([this] { PrendNumeroFenetre(*this, "E"); });
  // Must come before the tabs are added, since it fills TitresOnglets, and before the captions
  // copied further down.
  EtapeSansErreur([this] { TextesFExpress(*this, TitresOnglets); });
  for (int p = 1; p <= 8; ++p)
    EtapeSansErreur([this, p] { CFenetre.AddTab(TitresOnglets[size_t(p)], "x" + std::to_string(p)); });
  // LectureFExpress hands these tags to the generator. In ChoixStat and ChoixCorrel, options 0 and
  // 1 share one tag, so the tag alone does not tell them apart.
  EtapeSansErreur([this] {
    ChoixCoeff(1).SetTag("COEFF");
    ChoixStat(1).SetTag("STAT");
    ChoixStat(0).SetTag(ChoixStat(1).Tag());
    ChoixStat(2).SetTag("GSTAT");
    ChoixCorrel(1).SetTag("CORREL");
    ChoixCorrel(0).SetTag(ChoixCorrel(1).Tag());
    ChoixCorrel(2).SetTag("GCORREL");
    ChoixCovar(1).SetTag("COVAR");
    ChoixSCP(1).SetTag(MotsCles[motcle::kScp]);
  });
  EtapeSansErreur([this] {
    // The order must stay that of Modele in the saving page: entry 0 inserts template 1, the DO_
    // loop, and so on.
    for (const char* modele : {"boucle DO_", "IF THEN", "IF THEN ELSE"}) ListeTransfo.AddItem(modele);
  });
  EtapeSansErreur([this] { EffaceO.SetCaption(EffaceG.Caption()); });
  EtapeSansErreur([this] { EtiListe(2).SetCaption(EtiListe(1).Caption()); });
  EtapeSansErreur([this] { Eti(0).SetCaption(Eti(2).Caption()); });
  EtapeSansErreur([this] {
    ChoixStat(1).SetValue(true);
    ChoixCorrel(1).SetValue(true);
  });
  EtapeSansErreur([this] {
    TxtGarantie.SetText("0.90");
    for (const char* g : {"0.90", "0.95", "0.99", "0"}) TxtGarantie.AddItem(g);
  });
  // Filling the controls may have run their change handlers; this is not an edit by the user, so
  // the flag is cleared after it.
  ExpressModifie = false;
  EtapeSansErreur([this] { ChangerTabs(false); });
  Active();
}

// Also called directly at the end of Charge, so a newly loaded window is made the active one
// without waiting for the event.
void FExpress::Active() {
  EtapeSansErreur([this] { MiseAJourFenetreActive(*this, true); });
  EtapeSansErreur([this] {
    Refresh();
    TexteDonnees.Refresh();
  });
}

// Settles the data first, then the description. Each question can stop the closing by setting
// cancel to 1 and returning before anything is released.
void FExpress::Decharge(int& cancel) {
  auto auPremierPlan = [this] {
    EtapeSansErreur([this] {
      ZOrder(0);
      MiseAJourFenetreActive(*this, true);
    });
  };
  // The value -1 marks data edits not yet saved.
  if (EditeurModifie == -1) {
    // The window comes to the front before the question, so that the user sees which one is meant.
    auPremierPlan();
    // The answer is 0 to stay in the window and 1 to save; any other closes without saving the
    // data.
    const int16_t choix = AfficheDialogue(Caption(), Langue == 0 ? "Enregistrer les données?" : "Save data?");
    if (choix == 0) {
      cancel = 1;
      return;
    }
    if (choix == 1) {
      int16_t annule = 0;
      SauvegarderDonnees(false, annule);
      // A save that failed leaves the data unsaved: the window stays open.
      if (annule || EditeurModifie == -1) {
        cancel = 1;
        return;
      }
    } else {
      // Leaves the -1 state, so the data question is not put again if the description question
      // then stops the closing.
      EditeurModifie = 1;
    }
  }
  if (ExpressModifie) {
    auPremierPlan();
    const int16_t reponse =
        PoseQuestionFichier(3, 0, FichierExpress, Caption(), int16_t(tk::vbYesNoCancel + tk::vbQuestion));
    if (reponse == tk::vbCancel) {
      cancel = 1;
      return;
    }
    if (reponse == tk::vbYes) {
      int16_t annule = 0;
      SauvegarderExpress(annule);
      if (annule) {
        cancel = 1;
        return;
      }
    }
  }
  // Reached only when nothing can stop the closing any more; releasing the number earlier would
  // leave an open window without one.
  ExpressModifie = false;
  EtapeSansErreur([this] { LibereNumeroFenetre(*this, "E"); });
}

// Takes the window's shortcuts first, then moves the focus within columns of boxes, and hands what
// is left to GereToucheClavier. Setting KeyCode to 0 keeps the key from the control.
void FExpress::ToucheEnfoncee(int& KeyCode, int Shift) {
  if (KeyCode == tk::vbKeyF1) {
    // The lookup is checked by at(), inside the guarded step, so a page without a help entry
    // raises an error there rather than reading past the table.
    EtapeSansErreur([this] { SetHelpContextID(AideExpressPages.at(size_t(RetournePageActive()))); });
    return;
  }
  if (KeyCode == 118) {  // F7
    KeyCode = 0;
    ExecuterExpress();
    return;
  }
  // Any key that gets this far marks the description as changed, arrows included.
  ExpressModifie = true;
  tk::Control* active = ActiveControl();
  const std::string nom = active ? active->Name() : std::string();
  if (KeyCode == tk::vbKeyDown || KeyCode == tk::vbKeyUp) {
    const int pas = KeyCode == tk::vbKeyDown ? 1 : -1;
    // Moves to the box of the same array one line up or down. The key is used up even at the end
    // of the column, where no neighbour exists and the focus stays.
    auto suivant = [&](tk::ControlArray<tk::TextBox>& array) {
      KeyCode = 0;
      const int i = active->Index() + pas;
      if (array.Exists(i)) DonneFocus(array(i));
    };
    if (nom == "TxtLG") return suivant(TxtLG);
    if (nom == "TxtRangG") return suivant(TxtRangG);
    if (nom == "TxtLO") return suivant(TxtLO);
    if (nom == "TxtOStructure") return suivant(TxtOStructure);
    if (nom == "TxtCodesG" || nom == "TxtLabelsG") {
      // A box taller than a normal line has been enlarged: the arrows are left to it for moving
      // within its text.
      if (active->Height() > TxtLG(1).Height()) return;
      return suivant(nom == "TxtCodesG" ? TxtCodesG : TxtLabelsG);
    }
    if (nom == "TxtLabelsOccasions" && EtiLabelsOccasions.Height() >= 500) return;
  }
  // A control tagged "~" opts out of keyboard navigation.
  const bool navigation = !(active && active->Tag() == "~");
  if ((KeyCode == tk::vbKeyDown || KeyCode == tk::vbKeyUp) && (PageCourante == 3 || PageCourante == 4)) return;
  if (KeyCode == tk::vbKeyReturn && active) {
    auto* box = dynamic_cast<tk::TextBox*>(active);
    // In a multi-line box Enter must remain a line break and not move the focus.
    if (box && box->MultiLine()) return;
  }
  GereToucheClavier(navigation ? -1 : 0, KeyCode, Shift, -1);
}

// Filters typed characters by the name of the box with the focus; a refused one is replaced by 0.
// Boxes outside the list go to the number filter at the end.
void FExpress::ToucheFrappee(int& KeyAscii) {
  tk::Control* active = ActiveControl();
  const std::string nom = active ? active->Name() : std::string();
  static const char* const listes[] = {"TexteObjetsSauvegarde", "TxtCodesG", "TxtRangG",
                                       "TxtOStructure",         "TxtRangsOccasions", "TxtOPoids",
                                       "TxtRAbscisses",         "TxtHypotheses",     "TxtLimites"};
  bool liste = false;
  for (const char* n : listes) liste = liste || nom == n;
  if (liste) {
    const bool codes = nom == "TxtCodesG";
    const int k = KeyAscii;
    // Backspace, tab, Enter and the signs used to write lists pass in each of these boxes.
    if (k == 8 || k == 9 || k == 13 || k == ' ' || k == '*' || k == ',' || k == ':' || k == '>') return;
    // Brackets of the three kinds are accepted in TxtCodesG only.
    if (k == '(' || k == ')' || k == '[' || k == ']' || k == '{' || k == '}') {
      if (!codes) KeyAscii = 0;
      return;
    }
    if (k == '.') {
      if (nom == "TxtOStructure" || nom == "TxtRangsOccasions") KeyAscii = 0;
      return;
    }
    // Digits pass everywhere, other characters only in TxtCodesG: an "a" is kept there but dropped
    // in TxtRangG.
    if (!((k >= '0' && k <= '9') || codes)) KeyAscii = 0;
    return;
  }
  // Only the three boxes of default values ask for the number filter, with -1; elsewhere it gets
  // 0.
  const bool nombre = nom == "TexteDefautManquant" || nom == "TexteDefautMinimum" || nom == "TexteDefautMaximum";
  FiltreToucheNombre(nombre ? -1 : 0, KeyAscii);
}

// ---- The generator's view of the window.

namespace {

// Reads a control and turns a run-time error into an empty value: "", 0 or false according to the
// type read. Other exceptions pass through. The lambdas return by value, so the result does not
// refer to the control.
template <class F>
auto Lit(F&& read) -> decltype(read()) {
  try {
    return read();
  } catch (const vb::RuntimeError&) {
    return {};
  }
}

}  // namespace

// The form's own caption involves no control, so it is read without Lit.
std::string LectureFExpress::Caption() { return w_.Caption(); }
std::string LectureFExpress::CadreFichier() { return Lit([&] { return w_.CadreFichier.Caption(); }); }
std::string LectureFExpress::TxtFichier() { return Lit([&] { return w_.TxtFichier.Text(); }); }
std::string LectureFExpress::TxtTitre() { return Lit([&] { return w_.TxtTitre.Text(); }); }
std::string LectureFExpress::TxtObjets(int i) { return Lit([&] { return w_.TxtObjets(i).Text(); }); }
std::string LectureFExpress::Grille(int i, int row, int col) {
  return Lit([&] { return w_.Grille(i).TextMatrix(row, col); });
}
int LectureFExpress::GrilleRows(int i) { return Lit([&] { return w_.Grille(i).Rows(); }); }
std::string LectureFExpress::TexteDefautManquant(int i) { return Lit([&] { return w_.TexteDefautManquant(i).Text(); }); }
std::string LectureFExpress::TexteDefautMinimum(int i) { return Lit([&] { return w_.TexteDefautMinimum(i).Text(); }); }
std::string LectureFExpress::TexteDefautMaximum(int i) { return Lit([&] { return w_.TexteDefautMaximum(i).Text(); }); }
// An option that cannot be read counts as not chosen.
bool LectureFExpress::OptionManquant(int i) { return Lit([&] { return w_.OptionManquant(i).Value(); }); }
bool LectureFExpress::OptionMinimum(int i) { return Lit([&] { return w_.OptionMinimum(i).Value(); }); }
bool LectureFExpress::OptionMaximum(int i) { return Lit([&] { return w_.OptionMaximum(i).Value(); }); }
int LectureFExpress::CaseComplets() { return Lit([&] { return w_.CaseComplets.Value(); }); }
int LectureFExpress::CaseSauvegarde(int i) { return Lit([&] { return w_.CaseSauvegarde(i).Value(); }); }
std::string LectureFExpress::TexteFichierSauvegarde(int i) {
  return Lit([&] { return w_.TexteFichierSauvegarde(i).Text(); });
}
std::string LectureFExpress::TexteObjetsSauvegarde() { return Lit([&] { return w_.TexteObjetsSauvegarde.Text(); }); }
int LectureFExpress::CaseTransformations(int i) { return Lit([&] { return w_.CaseTransformations(i).Value(); }); }
std::string LectureFExpress::TexteTransformations() { return Lit([&] { return w_.TexteTransformations.Text(); }); }
std::string LectureFExpress::TxtRangG(int i) { return Lit([&] { return w_.TxtRangG(i).Text(); }); }
std::string LectureFExpress::TxtLG(int i) { return Lit([&] { return w_.TxtLG(i).Text(); }); }
std::string LectureFExpress::TxtCodesG(int i) { return Lit([&] { return w_.TxtCodesG(i).Text(); }); }
std::string LectureFExpress::TxtLabelsG(int i) { return Lit([&] { return w_.TxtLabelsG(i).Text(); }); }
int LectureFExpress::CaseLabelsGroupes() { return Lit([&] { return w_.CaseLabelsGroupes.Value(); }); }
std::string LectureFExpress::TxtLabelsGroupes() { return Lit([&] { return w_.TxtLabelsGroupes.Text(); }); }
std::string LectureFExpress::TxtGMaximum() { return Lit([&] { return w_.TxtGMaximum.Text(); }); }
// The generator can write a corrected value back, and the user then sees it in the box.
void LectureFExpress::SetTxtGMaximum(const std::string& t) { EtapeSansErreur([&] { w_.TxtGMaximum.SetText(t); }); }
std::string LectureFExpress::TxtOccasions() { return Lit([&] { return w_.TxtOccasions.Text(); }); }
std::string LectureFExpress::TxtRangsOccasions() { return Lit([&] { return w_.TxtRangsOccasions.Text(); }); }
std::string LectureFExpress::TxtLabelsOccasions() { return Lit([&] { return w_.TxtLabelsOccasions.Text(); }); }
int LectureFExpress::CasePoidsOccasions() { return Lit([&] { return w_.CasePoidsOccasions.Value(); }); }
std::string LectureFExpress::TxtOPoids() { return Lit([&] { return w_.TxtOPoids.Text(); }); }
std::string LectureFExpress::TxtLO(int i) { return Lit([&] { return w_.TxtLO(i).Text(); }); }
std::string LectureFExpress::TxtOStructure(int i) { return Lit([&] { return w_.TxtOStructure(i).Text(); }); }
std::string LectureFExpress::TxtNomsOccasions(int i) { return Lit([&] { return w_.TxtNomsOccasions(i).Text(); }); }
int LectureFExpress::CaseONoms() { return Lit([&] { return w_.CaseONoms.Value(); }); }
std::string LectureFExpress::TxtVariables(int i) { return Lit([&] { return w_.TxtVariables(i).Text(); }); }
void LectureFExpress::SetTxtVariables(int i, const std::string& t) {
  EtapeSansErreur([&] { w_.TxtVariables(i).SetText(t); });
}
std::string LectureFExpress::TxtNomsVariables(int i) { return Lit([&] { return w_.TxtNomsVariables(i).Text(); }); }
std::string LectureFExpress::TxtFormules() { return Lit([&] { return w_.TxtFormules.Text(); }); }
std::string LectureFExpress::TxtRAbscisses() { return Lit([&] { return w_.TxtRAbscisses.Text(); }); }
std::string LectureFExpress::TxtGarantie() { return Lit([&] { return w_.TxtGarantie.Text(); }); }
void LectureFExpress::SetTxtGarantie(const std::string& t) { EtapeSansErreur([&] { w_.TxtGarantie.SetText(t); }); }
int LectureFExpress::CaseHypotheses() { return Lit([&] { return w_.CaseHypotheses.Value(); }); }
std::string LectureFExpress::TxtHypotheses() { return Lit([&] { return w_.TxtHypotheses.Text(); }); }
int LectureFExpress::CaseLimites() { return Lit([&] { return w_.CaseLimites.Value(); }); }
std::string LectureFExpress::TxtLimites() { return Lit([&] { return w_.TxtLimites.Text(); }); }
int LectureFExpress::CaseBref() { return Lit([&] { return w_.CaseBref.Value(); }); }
int LectureFExpress::CaseDonnees() { return Lit([&] { return w_.CaseDonnees.Value(); }); }
int LectureFExpress::CaseStatistiques() { return Lit([&] { return w_.CaseStatistiques.Value(); }); }
int LectureFExpress::CasePartition() { return Lit([&] { return w_.CasePartition.Value(); }); }
int LectureFExpress::CaseTable() { return Lit([&] { return w_.CaseTable.Value(); }); }
int LectureFExpress::CaseProtocole() { return Lit([&] { return w_.CaseProtocole.Value(); }); }
int LectureFExpress::CaseDiscriminante() { return Lit([&] { return w_.CaseDiscriminante.Value(); }); }
int LectureFExpress::CaseUnivarie() { return Lit([&] { return w_.CaseUnivarie.Value(); }); }
int LectureFExpress::CaseMultivarie() { return Lit([&] { return w_.CaseMultivarie.Value(); }); }
int LectureFExpress::CaseSpecifique() { return Lit([&] { return w_.CaseSpecifique.Value(); }); }
int LectureFExpress::CaseAnova() { return Lit([&] { return w_.CaseAnova.Value(); }); }
int LectureFExpress::CaseFrequentiste() { return Lit([&] { return w_.CaseFrequentiste.Value(); }); }
// These give the tag of option i whether or not it is chosen; the tags are set in Charge.
std::string LectureFExpress::ChoixCoeffTag(int i) { return Lit([&] { return w_.ChoixCoeff(i).Tag(); }); }
std::string LectureFExpress::ChoixStatTag(int i) { return Lit([&] { return w_.ChoixStat(i).Tag(); }); }
std::string LectureFExpress::ChoixCorrelTag(int i) { return Lit([&] { return w_.ChoixCorrel(i).Tag(); }); }
std::string LectureFExpress::ChoixCovarTag(int i) { return Lit([&] { return w_.ChoixCovar(i).Tag(); }); }
std::string LectureFExpress::ChoixSCPTag(int i) { return Lit([&] { return w_.ChoixSCP(i).Tag(); }); }

// The generator itself shows nothing: it reports a refusal through refus, and this function
// displays it and moves the user to the page concerned. ExecuterExpress gives up when the text
// returned is empty.
std::string GenereCommandesExpress(FExpress& window, int16_t Verifie) {
  LectureFExpress lecture(window);
  std::optional<RefusExpress> refus;
  std::string programme = GenereCommandesExpress(static_cast<ControlesExpress&>(lecture), Verifie, refus);
  if (refus) {
    AfficheMessageFichier(refus->message, refus->titre, refus->texte1, refus->texte2);
    // The refusal leads either to the occasions page or to the first tab; the argument 1 there
    // keeps the description, so the user can correct it.
    if (refus->pageOccasions)
      window.InitVoirOccasions();
    else
      window.InitGeneralites(1);
  }
  return programme;
}

void InstalleFenetresExpress() {
  // Only the maker is stored here; a window is built, and owned by the caller, each time it is
  // called.
  FenetresExpress.Fabrique = [] { return std::make_unique<FExpress>(); };
}
