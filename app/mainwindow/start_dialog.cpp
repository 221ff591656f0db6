/*
 * Runs the program's opening dialog, from filling its boxes to handing the choices on. The
 * constructor ties control events to methods, and Design creates and places the controls,
 * including the array elements that Charge and the handlers index. Charge then reads the stored
 * options into globals and boxes and draws a citation. While the dialog is open the boxes hold the
 * choices, except that the language and notation options reach their globals at each click. Ferme
 * writes the boxes to the store and copies them to the globals, so Charge must have filled them
 * before an unload.
 */
#include "app/mainwindow/start_dialog.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "app/mainwindow/about_box.h"
#include "app/mainwindow/captions.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/notation_dialog.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/settings_store.h"
#include "app/mainwindow/toolbar_pictures.h"
#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/settings.h"
#include "app/support/file_operations.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/platform/toolkit/keys.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

const char* const kCitations = "Tarvo_Citations.txt";

// A default-built mt19937 gives the same sequence in every run, so Charge seeds it before the
// first draw. The static object serves both the draw at opening and those of BoutonSuivante.
std::mt19937& Generateur() {
  static std::mt19937 generator;
  return generator;
}

// Options are kept as -1 for ticked and 0 for not ticked, in the globals and in the stored texts
// alike. A box value other than vbChecked counts as 0.
int16_t Coche(const tk::CheckBox& box) { return box.Value() == tk::vbChecked ? -1 : 0; }
// Any number but 0 ticks the box: a stored 1 ticks it and goes back to the store as -1 through
// Coche.
void FixeCoche(tk::CheckBox& box, int16_t on) { box.SetValue(on ? tk::vbChecked : tk::vbUnchecked); }

}  // namespace

// Built on the first call and kept until the program ends, so the citation list outlives an
// unload.
Astuces& DialogueAstuces() {
  static Astuces dialog;
  return dialog;
}

void AfficheAstuces() {
  Astuces& d = DialogueAstuces();
  // Asked for the notations only, the dialog closes itself while it loads, unseen.
  d.Load();
  if (d.Loaded()) d.Show(1);
}

// Unload raises UnloadEvent and so runs Ferme: closing the dialog from here stores the options
// just as the buttons do.
void FermeAstuces() {
  if (DialogueAstuces().Loaded()) DialogueAstuces().Unload();
}

// The quotations file beside the program.
static std::string FichierCitations() { return tarvo::ProgramFolder() + "/" + kCitations; }

Astuces::Astuces() : Form("Astuces") {
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) { Ferme(); };
  BoutonSuivante.Click = [this] { TireCitation(); };
  BoutonOK.Click = [this] { Unload(); };
  // The flag is set before Unload, so it is already in place when the modal Show returns to its
  // caller. Ferme still runs, so the choices are stored even when the user quits here.
  BoutonFermer.Click = [this] {
    QuitterDemande = -1;
    Unload();
  };
  // The handler gets the index of the clicked option, which is also the language number: 0 French,
  // 1 English. Langue changes first because other code reads the global, not the option.
  OptionLangue.On(&tk::OptionButton::Click, [](int i) {
    Langue = int16_t(i);
    TextesAstuces(Langue);
  });
  OptionNotations.On(&tk::OptionButton::Click, [](int i) { NotationsUtilisateur = int16_t(i); });
  BoutonAide.Click = [] { AfficheAide(1, AideAccueil); };
  BoutonAPropos.Click = [] { AfficheFeuille(DialogueApropos(), 1); };
  BoutonNotations.Click = [this] { OuvreNotations(); };
  CaseQuilvar.Click = [this] { CadreQuilvar.SetVisible(CaseQuilvar.Value() == tk::vbChecked); };
  CaseNormal.Click = [this] { CaseModeClick(); };
  CaseEclair.Click = [this] { CaseModeClick(); };
  CaseZEP.On(&tk::CheckBox::Click, [this](int i) { CaseZEPClick(i); });
  CaseFenetre.Click = [this] { CadreFenetre.SetVisible(CaseFenetre.Value() == tk::vbChecked); };
  Nombre.On(&tk::TextBox::Change, [this](int i) { NombreChange(i); });
  // Selecting the whole text lets the next digit replace the old one. Otherwise typing 4 after 3
  // would give 34, which NombreChange rejects by emptying the box.
  Nombre.On(&tk::TextBox::GotFocus, [this](int i) {
    Nombre(i).SetSelStart(0);
    Nombre(i).SetSelLength(int(Nombre(i).Text().size()));
  });
  Nombre.On(&tk::TextBox::LostFocus, [this](int i) { NombrePerdFocus(i); });
  // Design turns KeyPreview on, so the form sees a key before the focused control does. keyCode
  // comes by reference, and setting it to 0 uses the key up so that the control does not act on it
  // too.
  KeyDown = [this](int& keyCode, int shift) {
    if (keyCode == tk::vbKeyF9) {
      OuvreCalculatrice();
      keyCode = 0;
    } else if (keyCode == tk::vbKeyF1) {
      SetHelpContextID(3);
      AfficheAide(1, 3);
      keyCode = 0;  // shown once
    } else {
      GereToucheClavier(0, keyCode, shift, 0);
    }
  };
  operation.Click = [this] { OuvreCalculatrice(); };
  // Change covers the finished moves of the bar and Scroll the dragging, so the number follows the
  // thumb. The new text runs NombreChange, which sets the bar to that same number, and the two
  // settle on one value.
  AscensNombre.On(&tk::HScrollBar::Change, [this](int i) { Nombre(i).SetText(std::to_string(AscensNombre(i).Value())); });
  AscensNombre.On(&tk::HScrollBar::Scroll, [this](int i) { Nombre(i).SetText(std::to_string(AscensNombre(i).Value())); });
}

// Load(i) creates the elements of the control arrays, so a new index used by Charge, Ferme or a
// handler must be loaded here first. The captions set here stay unless TextesAstuces replaces
// them.
void Astuces::Design() {
  SetFixedBorder(true);
  SetKeyPreview(true);
  Move(0, 0, 9120, 7260);

  Picture1.Move(120, 120, 6600, 2280);
  Picture1.SetBackColor(tk::RGB(255, 255, 255));
  Picture1.SetBorderStyle(1);
  Place(Label1, Picture1, 120, 90, 6300, 300);
  Label1.SetBackStyle(0);
  Label1.SetFontItalic(true);
  Place(lblTipText, Picture1, 120, 480, 6300, 1700);
  lblTipText.SetBackStyle(0);
  lblTipText.SetWordWrap(true);
  lblTipText.SetFontSize(11);

  Cadre.Load(0).Move(6840, 60, 2160, 2340);
  Cadre(0).SetCaption("");
  Place(BoutonOK, Cadre(0), 120, 240, 1920, 420);
  BoutonOK.SetDefault(true);
  Place(BoutonFermer, Cadre(0), 120, 750, 1920, 420);
  Place(BoutonAide, Cadre(0), 120, 1260, 1920, 420);
  Place(BoutonAPropos, Cadre(0), 120, 1770, 1920, 420);

  BoutonSuivante.Move(120, 2500, 2000, 380);
  CadreLangue.Move(4200, 2500, 2520, 380);
  CadreLangue.SetBorderStyle(0);
  for (int i : {0, 1}) Place(OptionLangue.Load(i), CadreLangue, 60 + 1260 * i, 40, 1200, 300);

  CadreSarvoni.Move(120, 3000, 2760, 2520);
  CadreSarvoni.SetCaption(" Sa&rvoni");
  struct Case {
    tk::CheckBox* box;
    const char* caption;
    int left;
  };
  // Each row is 270 lower than the one before: the first stands at 270 and the eighth at 2160,
  // which ends at 2430 inside the frame's 2520. The left value of 400 sets the two modes under
  // Quilvar, and the width 2500 - left keeps the right edges in line.
  const Case modules[] = {{&CaseQuilvar, "Quilvar", 120}, {&CaseNormal, "mode Normal", 400},
                          {&CaseEclair, "mode Eclair", 400},  {&CaseKaduni, "Kaduni", 120},
                          {&CaseDosterk, "Dosterk", 120},     {&CaseVarnoud, "Varnoud", 120},
                          {&CaseBormane, "Bormane", 120},     {&CasePelsodar, "Nimoret", 120}};
  int top = 270;
  for (const Case& c : modules) {
    Place(*c.box, CadreSarvoni, c.left, top, 2500 - c.left, 270);
    c.box->SetCaption(c.caption);
    top += 270;
  }

  CadreOrvique.Move(3000, 3000, 1920, 660);
  CadreOrvique.SetCaption(" Or&vique");
  Place(CaseOrvique, CadreOrvique, 120, 300, 1700, 270);
  CaseOrvique.SetCaption("Orvique");
  CadreZEP.Move(3000, 3780, 1920, 960);
  CadreZEP.SetCaption(" ZEP");
  for (int i : {1, 2}) Place(CaseZEP.Load(i), CadreZEP, 120, 300 + 300 * (i - 1), 1740, 270);

  CadreQuilvar.Move(5040, 3000, 3960, 2520);
  CadreQuilvar.SetCaption("&Quilvar");
  Place(CadreCalibre, CadreQuilvar, 120, 300, 1800, 620);
  CadreCalibre.SetBorderStyle(0);
  for (int i : {0, 1}) Place(OptionCalibre.Load(i), CadreCalibre, 0, 300 * i, 1780, 280);
  Place(EtiCohen, CadreQuilvar, 1980, 330, 1900, 540);
  EtiCohen.SetWordWrap(true);
  Place(EtiUtiliser, CadreQuilvar, 120, 1080, 1800, 270);
  Place(CadreNotations, CadreQuilvar, 120, 1380, 2100, 620);
  CadreNotations.SetBorderStyle(0);
  for (int i : {0, 1}) Place(OptionNotations.Load(i), CadreNotations, 0, 300 * i, 2080, 280);
  Place(BoutonNotations, CadreQuilvar, 2280, 1420, 1560, 400);

  CaseFenetre.Move(120, 5640, 4200, 300);
  CadreFenetre.Move(120, 5940, 8880, 1140);
  CadreFenetre.SetCaption("");
  const char* kinds[] = {"données", "express", "commandes", "sorties ZEP", "Sarvoni", "Orvique"};
  // Index i links the frame, label, text box and bar of one kind of window, with its name at
  // kinds[i - 1]. Columns are 1450 apart: the sixth starts at 120 + 5 * 1450 = 7370. The text box
  // is loaded before its bar because the bar's Change handler writes into it.
  for (int i = 1; i <= 6; ++i) {
    tk::Frame& frame = EtiNombre.Load(i);
    Place(frame, CadreFenetre, 120 + (i - 1) * 1450, 180, 1380, 880);
    frame.SetCaption("");
    Place(EtiFenetre.Load(i), frame, 90, 120, 1200, 270);
    EtiFenetre(i).SetCaption(kinds[i - 1]);
    Place(Nombre.Load(i), frame, 90, 450, 480, 330);
    tk::HScrollBar& bar = AscensNombre.Load(i);
    Place(bar, frame, 630, 450, 660, 330);
    bar.SetMin(1);
    bar.SetMax(6);
    bar.SetValue(3);
  }
  chkLoadTipsAtStartup.SetVisible(false);
  CadreOperations.Move(7680, 2460, 480, 480);
  CadreOperations.SetBorderStyle(0);
  Place(operation, CadreOperations, 60, 60, 360, 360);
  Center();
}

// The order matters: the language comes first because the texts depend on it, the boxes are filled
// next, and the notations-only exit comes last.
void Astuces::Charge() {
  EtapeSansErreur([this] { ZOrder(0); });
  // The main window's calculator picture, drawn here: the dialog shows before that window is built.
  EtapeSansErreur([this] { operation.SetPicture(ImageOperation(0)); });
  LitEntierOption(kSectionOptions, "L", 1, Langue);
  for (tk::Control* c : std::initializer_list<tk::Control*>{&OptionLangue(1), &CadreZEP, &CadreSarvoni,
                                                           &CaseFenetre, &CadreOrvique})
    c->SetVisible(true);
  LitEntierOption(kSectionOptions, "C", 0, NotationCalculatrice);
  EtapeSansErreur([this] {
    // The option's Click writes the texts when it changes the choice: once,
    // since every caption written is fitted to its control again.
    tk::OptionButton& option = OptionLangue(Langue == 0 ? 0 : 1);
    // A stored number other than 0 selects option 1. When that changes the choice, the Click
    // handler also sets Langue to 1.
    if (option.Value()) TextesAstuces(Langue);
    else option.SetValue(true);
  });
  FixeFichierAide();
  introuvable_ = Langue == 0 ? std::string("Le fichier ") + kCitations + " n'a pas été trouvé"
                             : std::string("File ") + kCitations + " not found";
  for (int i = 1; i <= 6; ++i)
    EtapeSansErreur([&] {
      // Val gives 0 for a text that does not begin with a number, and the test below turns that
      // into 3, as it does 0 or a negative number. lrint rounds a half to the even side, so 2.5
      // gives 2.
      double count = vb::Val(tk::GetSetting(kSectionOptions, "F " + std::to_string(i), "3"));
      long whole = std::lrint(count);
      if (whole < 1) whole = 3;
      Nombre(i).SetText(std::to_string(whole));
    });
  // Ties a settings key to its global and its box. The keys must match the ones Ferme writes, and
  // a missing key leaves the module ticked, since the default is -1.
  struct Module {
    const char* key;
    int16_t* value;
    tk::CheckBox* box;
  };
  const Module modules[] = {{"LM", &VoirQuilvar, &CaseQuilvar},   {"LR", &VoirKaduni, &CaseKaduni},
                            {"LE", &VoirVarnoud, &CaseVarnoud},   {"LH", &VoirBormane, &CaseBormane},
                            {"LP", &VoirDosterk, &CaseDosterk},   {"LD", &VoirOrvique, &CaseOrvique},
                            {"LN", &VoirDidacticien, &CasePelsodar}};
  for (const Module& m : modules) EtapeSansErreur([&] {
      LitEntierOption(kSectionOptions, m.key, -1, *m.value);
      FixeCoche(*m.box, *m.value);
    });
  LitEntierOption(kSectionOptions, "PE", -1, VoirExpress);
  LitEntierOption(kSectionOptions, "PC", -1, VoirCommandes);
  // The two modes are set after CaseQuilvar because CaseModeClick can untick that box; set
  // earlier, its effect would be overwritten by the loop above.
  EtapeSansErreur([this] {
    LitEntierOption(kSectionOptions, "CE", -1, VoirEclair);
    FixeCoche(CaseEclair, VoirEclair);
  });
  EtapeSansErreur([this] {
    LitEntierOption(kSectionOptions, "CN", -1, VoirNormal);
    FixeCoche(CaseNormal, VoirNormal);
  });
  // At least one ZEP mode has to be on, the rule CaseZEPClick keeps later. With 0 stored for both,
  // express becomes -1 and only the first box is ticked.
  if (VoirExpress == 0 && VoirCommandes == 0) VoirExpress = -1;
  FixeCoche(CaseZEP(1), VoirExpress);
  FixeCoche(CaseZEP(2), VoirCommandes);
  // The stored number serves directly as the index of the option, and Design loads only 0 and 1.
  EtapeSansErreur([this] {
    LitEntierOption(kSectionOptions, "ON", 0, NotationsUtilisateur);
    OptionNotations(NotationsUtilisateur).SetValue(true);
  });
  EtapeSansErreur([this] {
    LitEntierOption(kSectionOptions, "OC", 0, EffetStandardise);
    OptionCalibre(EffetStandardise).SetValue(true);
  });
  // No box shows these three values, and Ferme does not write them back.
  LitEntierOption(kSectionOptions, "Qd", 100, LettreEffetObserve);
  LitEntierOption(kSectionOptions, "Qt", 100, LettreEffetVrai);
  LitEntierOption(kSectionOptions, "Qc", 100, LettreEcart);
  // Must come before LoadTips, which draws the first citation.
  Generateur().seed(unsigned(std::chrono::system_clock::now().time_since_epoch().count()));
  // An empty file still counts as found: LoadTips returns true, nothing is drawn and the message
  // stays away.
  if (!LoadTips(FichierCitations())) lblTipText.SetCaption(introuvable_);
  // Unticking the box can raise its Click, which hides the frame, so SetVisible comes second. The
  // window counts thus show at opening with the box unticked, and later clicks decide.
  CaseFenetre.SetValue(tk::vbUnchecked);
  CadreFenetre.SetVisible(true);
  // The notations dialog is modal, so Unload waits until it closes. Unload then runs Ferme, which
  // stores every box; this is why the block stands after all the boxes are filled. Moved higher
  // up, it would store boxes not yet read.
  if (DemandeNotations) {
    OuvreNotations();
    Unload();
  }
}

// AppliqueOperation takes a reference, so BoutonOK stands in when no control has the focus.
void Astuces::OuvreCalculatrice() {
  tk::Control* active = ActiveControl();
  AppliqueOperation(active ? *active : static_cast<tk::Control&>(BoutonOK), -9);
}

// The dialog takes its title from this button's caption. Once it has closed, the option is set
// again from NotationsUtilisateur, which the notations dialog may have changed.
void Astuces::OuvreNotations() {
  FeuilleNotations& d = DialogueNotations();
  EtapeSansErreur([&] { d.InitialiseNotations(*this, FormateLibelle(BoutonNotations.Caption(), 0)); });
  AfficheFeuille(d, 1);
  EtapeSansErreur([this] { OptionNotations(NotationsUtilisateur).SetValue(true); });
}

// Runs whichever way the dialog closes, and leaves the event's argument alone, so it does not
// refuse the unload. The boxes are the source for both the store and the globals; only
// NotationCalculatrice and Langue are saved from their globals.
void Astuces::Ferme() {
  auto save = [](const std::string& key, const std::string& value) {
    EtapeSansErreur([&] { tk::SaveSetting(kSectionOptions, key, value); });
  };
  save("C", std::to_string(NotationCalculatrice));
  // The text is stored as it stands, so an emptied box stores an empty text, which Charge turns
  // into 3 at the next opening.
  for (int i = 1; i <= 6; ++i) save("F " + std::to_string(i), Trim(Nombre(i).Text()));
  save("LM", std::to_string(Coche(CaseQuilvar)));
  save("LR", std::to_string(Coche(CaseKaduni)));
  save("LE", std::to_string(Coche(CaseVarnoud)));
  save("LH", std::to_string(Coche(CaseBormane)));
  save("LP", std::to_string(Coche(CaseDosterk)));
  save("LD", std::to_string(Coche(CaseOrvique)));
  save("LN", std::to_string(Coche(CasePelsodar)));
  save("L", std::to_string(Langue));
  save("PE", std::to_string(Coche(CaseZEP(1))));
  save("PC", std::to_string(Coche(CaseZEP(2))));
  save("CE", std::to_string(Coche(CaseEclair)));
  save("CN", std::to_string(Coche(CaseNormal)));
  save("ON", OptionNotations(0).Value() ? "0" : "1");
  save("OC", OptionCalibre(0).Value() ? "0" : "1");

  // The order must be that of the columns in Design, since box i feeds counts[i - 1]: box 4, the
  // ZEP outputs, sets MaxFenetresSorties. A number outside 1 to 6 leaves the earlier count in
  // force.
  int16_t* counts[] = {&MaxFenetresDonnees, &MaxFenetresExpress, &MaxFenetresCommandes,
                       &MaxFenetresSorties, &MaxFenetresAnalyse, &MaxFenetresDistributions};
  for (int i = 1; i <= 6; ++i)
    EtapeSansErreur([&] {
      double value = LitNombre(Nombre(i).Text());
      // The box's own checks hold it between 1 and 6; an emptied box that kept
      // the focus must not leave a kind with no window at all.
      long whole = std::lrint(value);
      if (whole >= 1 && whole <= 6) *counts[i - 1] = int16_t(whole);
    });
  VoirExpress = Coche(CaseZEP(1));
  VoirCommandes = Coche(CaseZEP(2));
  VoirQuilvar = Coche(CaseQuilvar);
  VoirKaduni = Coche(CaseKaduni);
  VoirVarnoud = Coche(CaseVarnoud);
  VoirBormane = Coche(CaseBormane);
  VoirDosterk = Coche(CaseDosterk);
  VoirOrvique = Coche(CaseOrvique);
  VoirDidacticien = Coche(CasePelsodar);
  VoirEclair = Coche(CaseEclair);
  VoirNormal = Coche(CaseNormal);
  NotationsUtilisateur = OptionNotations(0).Value() ? 0 : 1;
  EffetStandardise = OptionCalibre(0).Value() ? 0 : 1;
}

// Citations is cleared only after the file has been opened, so a failure leaves the earlier list
// as it was.
bool Astuces::LoadTips(const std::string& sFile) {
  if (sFile.empty() || EstFichierAbsent(sFile)) return false;
  // Binary mode keeps the line ends and bytes as they are in the file, for the decoding and the
  // split below.
  std::ifstream in(sFile, std::ios::binary);
  if (!in) return false;
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string text = vb::DecodeFileText(bytes.str());
  Citations.clear();
  // Every line ends with a carriage return, with or without a line feed.
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      Citations.push_back(text.substr(start));
      break;
    }
    Citations.push_back(text.substr(start, end - start));
    start = end + 1;
    // Takes a carriage return and line feed as one line end. In "A\r\nB" the return is at 1 and
    // start moves from 2 to 3; without this step an empty citation would come between A and B.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  TireCitation();
  return true;
}

// The draw is from 0 up to but not including 1, so the position runs from 1 to the number of
// citations. With 4 citations, 0.74 gives 2.96 + 1 = 3.96, cut to 3. The same citation can come up
// twice running.
void Astuces::TireCitation() {
  if (Citations.empty()) return;
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  CitationCourante = int32_t(uniform(Generateur()) * double(Citations.size()) + 1);
  DisplayCurrentTip();
}

// Splits the line at its first brace and drops the brace: "abc{def" puts "def" in Label1 and "abc"
// in lblTipText. A line without a brace appears in both. The range test covers a call made before
// any draw, when the position is still 0.
void Astuces::DisplayCurrentTip() {
  if (Citations.empty() || CitationCourante < 1 || size_t(CitationCourante) > Citations.size()) return;
  std::string t = Citations[size_t(CitationCourante - 1)];
  const size_t brace = t.find('{');
  if (brace == std::string::npos) {
    Label1.SetCaption(t);
  } else {
    Label1.SetCaption(t.substr(brace + 1));
    t = t.substr(0, brace);
  }
  lblTipText.SetCaption(t);
}

void Astuces::NombreChange(int i) {
  const std::string text = Nombre(i).Text();
  double value = EstNumerique(text) ? LitNombre(text) : 0;
  if (EstNumerique(text) && value >= 1 && value <= 6) {
    const int whole = int(std::lrint(value));
    Nombre(i).SetText(std::to_string(whole));
    EtapeSansErreur([&] { AscensNombre(i).SetValue(whole); });
  } else if (!text.empty()) {
    Nombre(i).SetText("");
  }
}

// The lower limit waits until the focus leaves, because the box has to be allowed to stand empty
// while the user types.
void Astuces::NombrePerdFocus(int i) {
  const double value = LitNombre(Nombre(i).Text());
  if (value < 1) Nombre(i).SetText("1");
  else if (value > 6) Nombre(i).SetText("6");
}

// Unticking one mode while the other is off ticks the other, so one always stays on. The Click
// this raises finds a ticked box and stops there.
void Astuces::CaseZEPClick(int i) {
  const int other = i == 1 ? 2 : 1;
  if (CaseZEP(i).Value() == tk::vbUnchecked && CaseZEP(other).Value() == tk::vbUnchecked)
    CaseZEP(other).SetValue(tk::vbChecked);
}

// With both modes off there is nothing left of Quilvar to show, so its box is unticked, and that
// box's Click hides CadreQuilvar. Ticking Quilvar again does not bring a mode back.
void Astuces::CaseModeClick() {
  if (CaseNormal.Value() == tk::vbUnchecked && CaseEclair.Value() == tk::vbUnchecked)
    CaseQuilvar.SetValue(tk::vbUnchecked);
}
