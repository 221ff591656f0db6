/*
 * Prepares and takes down a means window and routes its events. The constructor only binds the
 * handlers; the real preparation happens in Charge, when the load event comes, from values such as
 * NumeroMoyennes, DemandeEclair and Langue that must be set by then. Charge is a chain of small
 * steps whose order matters, since later ones use captions, tags and flags written by earlier
 * ones. Decharge resets the number and the flash entry, while VideResultats, with CacheCourbe,
 * clears what a computation left on screen.
 */
#include "app/means/windows/means_window.h"

#include <QPainter>
#include <QPixmap>

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/list_helpers.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

TableFenetres FenetresGroupes;
std::string LibelleEffet, MotEffetMoyennes, MotPar, MotEcart, LibelleDegresLiberte;
std::string SigneEchelle = "=", SigneEchelleInverse = "=";

namespace {

// Charge selects index 2, so 10000 is the default; an entry put in front of it would shift that
// choice.
const char* const kTirages[] = {"1000", "5000", "10000", "50000", "100000", "500000", "1000000"};

}  // namespace

QIcon IconeEclair() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(120, 80, 0), 1.5));
  p.setBrush(QColor(255, 200, 0));
  // The points lie inside the 32 by 32 pixmap, and the count given to drawPolygon must match them.
  const QPointF eclair[] = {{19, 1}, {6, 18}, {15, 18}, {11, 31}, {26, 12}, {17, 12}, {22, 1}};
  p.drawPolygon(eclair, 7);
  return QIcon(pixmap);
}

Quilvar::Quilvar() : Form("Quilvar", tk::FormKind::MdiChild) { LieEvenements(); }

// Reads back the number that Charge wrote into the tag, so it stays this window's own when
// NumeroMoyennes changes.
int16_t Quilvar::Numero() const { return int16_t(vb::Val(Tag())); }

void Quilvar::CacheMessages() {
  for (int k = 1; k <= 3; ++k) EtapeSansErreur([this, k] { Message(k).SetVisible(false); });
}

void Quilvar::DessineSymbole(tk::PictureBox& picture, const std::string& text) {
  // A variable, not a constant, because DessineTexteEnrichi can write the width back into it, as
  // AfficheIntituleDis relies on.
  float largeur = 20000;
  DessineTexteEnrichi(0, 1, largeur, 8.25f, 6.0f, text, picture);
}

// ---- Life cycle ----

void Quilvar::Charge() {
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbHourglass); });
  EtapeSansErreur([this] {
    if (DemandeEclair) {
      ModeEclair = -1;
      // Existe is asked first so that a number without an entry is not indexed. The flags use −1
      // for true and 0 for false.
      if (ModeEclairFenetres.Existe(NumeroMoyennes)) ModeEclairFenetres(NumeroMoyennes) = -1;
      SetIcon(IconeEclair());
    } else {
      ModeEclair = 0;
      if (ModeEclairFenetres.Existe(NumeroMoyennes)) ModeEclairFenetres(NumeroMoyennes) = 0;
    }
  });
  // 0 stands for no choice, and a value set before loading is kept. It must be settled before the
  // later step that hands it to InitialiseModeEclair.
  if (EntreeEclair == 0) EntreeEclair = 6;
  for (int i : {1, 4, 2, 3}) EtapeSansErreur([this, i] { Init(i).SetTag(""); });
  EtapeSansErreur([this] {
    SetTag(std::to_string(NumeroMoyennes));
    // Numbers up to and including MaxFenetresAnalyse count as standalone. The flag then decides
    // the caption, the place, the frame of buttons, the help topic and the first entry.
    FenetreAutonome = NumeroMoyennes <= MaxFenetresAnalyse ? -1 : 0;
  });
  EtapeSansErreur([this] {
    if (FenetreAutonome) {
      SetCaption("'Quilvar " + Tag() + "'");
      Move(0, 0);
    } else {
      Move(200, 200);
    }
  });
  EtapeSansErreur([this] { BoutonVarnoud.ZOrder(0); });
  MotVariance = "variance";
  EtapeSansErreur([this] {
    OptionPrediction(0).SetCaption(NotationObserveeStandardisee);
    OptionPrediction(1).SetCaption("t=" + RemplaceTexte(NotationObserveeStandardisee, "/", "/b"));
  });
  // Declared outside the steps because one step chooses the text and a later one, after
  // TextesQuilvar, writes it to the button.
  std::string legendeOptions;
  EtapeSansErreur([this, &legendeOptions] {
    // Langue 1 gives English, any other value French. LibelleEffet, MotPar and the other words
    // defined at the top of the file are shared, so the last window loaded sets them for the
    // others too.
    const bool anglais = Langue == 1;
    LibelleEffet = anglais ? "e&Ffect" : "&Effet";
    MotPar = anglais ? " by " : " par ";
    MotEcartType = anglais ? "standard deviation" : "écart-type";
    LibelleDegresLiberte = anglais ? "deg&Rees of freedom " : "deg&Rés de liberté ";
    MotEffetMoyennes = anglais ? "effect" : "effet";
    MotEcart = anglais ? "deviation" : "écart";
    legendeOptions = anglais ? "compute from &ss/ms..." : "calcul à partir de &sc/cm...";
    if (!anglais) {
      Entree(7).SetCaption(MotCalibre + "+échelle");
      BoutonFermer(0).SetCaption("fermer");
      MotGrandeur = ":grandeur";
      AbregeDegresLiberte = "dl";
    }
  });
  EtapeSansErreur([this] { TextesQuilvar(*this); });
  // Copied after TextesQuilvar, so both buttons show the caption that stands once the language is
  // applied.
  EtapeSansErreur([this] { BoutonFermer(1).SetCaption(BoutonFermer(0).Caption()); });
  EtapeSansErreur([this, &legendeOptions] { BoutonOptions.SetCaption(legendeOptions); });
  EtapeSansErreur([this] {
    BoutonLoupe(1).SetToolTipText("zoom");
    BoutonLoupe(0).SetToolTipText(BoutonFermer(0).Caption());
    BoutonLoupe(2).SetToolTipText(BoutonLoupe(1).ToolTipText());
    BoutonLoupe(3).SetToolTipText(BoutonLoupe(1).ToolTipText());
  });
  const std::pair<tk::PictureBox*, std::string> symboles[] = {
      {&ImageDelta(1), NotationVraie},
      {&ImageDelta(2), "¤z=" + NotationDifference},
      {&ImageDeltaCal(1), NotationVraie + "/¤s"},
      {&ImageDeltaCal(2), "¤z/¤s = " + NotationDifference + "/¤s"},
      {&ImageSigma(2), "s}2"},
      {&Imageb(0), "b"},
      {&Imageb(1), "b}2"},
      {&Imageb(2), "1/b}2#~n"},
      {&ImageEchelle(0), "e=bs"},
      {&ImageEchelle(1), "e}2"},
      {&ImageEchelle(2), "1/e}2"},
  };
  for (const auto& [picture, text] : symboles) EtapeSansErreur([&] { DessineSymbole(*picture, text); });
  EtapeSansErreur([this] {
    std::string liste = "0.90,0.95,0.975,0.99,0.999";
    std::string separateur = ",";
    RemplitListeDernierCompris(ListeProba, liste, separateur, 0, -1, 0);
    ListeProba.SetText("0.95");
  });
  EtapeSansErreur([this] {
    // Exactly one of the two frames is asked to show, according to FenetreAutonome.
    CadreBoutons.SetVisible(FenetreAutonome != 0);
    CadreFermer.SetVisible(FenetreAutonome == 0);
  });
  EtapeSansErreur([this] {
    // The slot is marked before the list of windows is refreshed, so the refresh runs with the
    // mark already set.
    if (EmplacementsMoyennes.Existe(NumeroMoyennes)) EmplacementsMoyennes(NumeroMoyennes) = "o";
    MiseAJourListeFenetres("B");
  });
  TypeCourbe = 1;
  for (int k = 1; k <= 3; ++k) EtapeSansErreur([this, k] { Message(k).SetTag(OptionRepartition(1).Caption()); });
  EtapeSansErreur([this] { CaseDistribution(0).SetCaption(FormateLibelle(CaseInitiale.Caption(), 0)); });
  EtapeSansErreur([this] { EtiVar(2).SetCaption(EtiVar(1).Caption()); });
  EtapeSansErreur([this] {
    OptionEgalite(1).SetCaption(OptionCircularite(1).Caption());
    OptionEgalite(2).SetCaption(OptionCircularite(2).Caption());
  });
  SaisieModifiee = -1;
  DecimalesAbscisse = 3;
  DecimalesOrdonnee = 2;
  EtapeSansErreur([this] { Decimales.SetText("3"); });
  EtapeSansErreur([this] { PoliceCadre = CadreEcran.Font().name; });
  SigneEchelleInverse = "=";
  SigneEchelle = "=";
  EtapeSansErreur([this] {
    OptionEgalite(1).SetValue(OptionCircularite(1).Value());
    OptionEgalite(2).SetValue(OptionCircularite(2).Value());
  });
  EtapeSansErreur([this] {
    ListeTirages.Clear();
    for (const char* t : kTirages) ListeTirages.AddItem(t);
    ListeTirages.SetListIndex(2);
  });
  for (int k = 0; k <= 1; ++k) EtapeSansErreur([this, k] { DessineSymbole(ImageEty(k), k == 0 ? "s" : "s}2"); });
  EtapeSansErreur([this] {
    if (ModeEclair) {
      // Local copies, since InitialiseModeEclair takes references; EntreeEclair keeps its value
      // whatever happens to them. Flash mode is tested first, so entry 8 is opened only for a
      // standalone window outside that mode.
      int16_t mode = 1, entree = EntreeEclair;
      InitialiseModeEclair(mode, entree);
    } else if (FenetreAutonome) {
      Entree_Click(8);
    }
  });
  EtapeSansErreur([this] {
    if (DemandeCorrelation) {
      // Cleared before CEntree runs, so the request serves one load only and is gone even if
      // CEntree throws.
      DemandeCorrelation = 0;
      int16_t index = 11;
      CEntree(index, "", "", "");
    }
  });
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
}

void Quilvar::Decharge() {
  DispositionFaite = 0;
  // Taken before the steps because the last one still needs it to find the flash entry after
  // NumeroMoyennes has become 0.
  const int16_t n = Numero();
  EtapeSansErreur([this] { LibereNumeroFenetre(*this, "B"); });
  EtapeSansErreur([n] {
    NumeroMoyennes = 0;
    if (ModeEclairFenetres.Existe(n)) ModeEclairFenetres(n) = 0;
  });
}

void Quilvar::ToucheEnfoncee(int& keyCode, int shift) {
  if (keyCode == tk::vbKeyF1) {
    // Chosen at the key press because the correlation mode can change after loading. F1 then still
    // goes on to GereToucheClavier, whereas F9 stops in this method.
    if (FenetreAutonome) SetHelpContextID(ModeCorrelation ? kAideCorrelation + Langue : kAideMoyennes);
    else SetHelpContextID(AideQuilvar);
  }
  if (keyCode == tk::vbKeyF9) return;
  GereToucheClavier(-1, keyCode, shift, -1);
}

void Quilvar::VideResultats() {
  // −1 marks the inputs as changed since the last results. Only flags 1 and 3 are reset below, as
  // the deviation is drawn under those two frames.
  SaisieModifiee = -1;
  SecondeCourbeTracee[1] = 0;
  SecondeCourbeTracee[3] = 0;
  for (int i = 1; i <= 4; ++i)
    EtapeSansErreur([this, i] {
      Fin(i).SetCaption("");
      Fin(i).SetTag("");
    });
  for (int16_t k = 1; k <= 3; ++k) EtapeSansErreur([this, k] { CacheCourbe(k); });
  EtapeSansErreur([this] { testRho.SetCaption(""); });
  EtapeSansErreur([this] { BoutonFinaleInitiale.SetVisible(false); });
  EtapeSansErreur([this] { Enonces.SetVisible(false); });
}

void Quilvar::CacheCourbe(int16_t k) {
  // 0 is the enlarged view, which is left alone here. For the others the message text is cleared
  // even when the frame is already hidden; hiding a shown frame lets TraceDistributionsEffet,
  // called with 0, draw that curve again.
  if (k == 0) return;
  Message(k).SetCaption("");
  if (CadreCourbe(k).Visible()) {
    CadreCourbe(k).SetVisible(false);
    MessageCourbe(k).SetVisible(false);
  }
}

// ---- Events ----

void Quilvar::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  Activate = [this] { EtapeSansErreur([this] { MiseAJourFenetreActive(*this, true); }); };
  QueryUnload = [](int&, int) {};
  UnloadEvent = [this](int&) { Decharge(); };
  KeyDown = [this](int& keyCode, int shift) { ToucheEnfoncee(keyCode, shift); };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };

  BoutonFermer.On(&tk::CommandButton::Click, [this](int) { DechargeFeuille(*this); });
  BoutonCalcule.Click = [this] { CalculeFinale(0, 0); };
  Entree.On(&tk::CommandButton::Click, [this](int i) { Entree_Click(i); });
  BoutonDonnees.Click = [this] {
    // CEntree takes its index by reference, so the number needs a variable.
    int16_t index = 3;
    CEntree(index, "", "", "");
  };
  BoutonExemples.Click = [this] { BoutonExemples_Click(); };
  OptionEclair.On(&tk::OptionButton::Click, [this](int i) { OptionEclair_Click(i); });
  OptionCircularite.On(&tk::OptionButton::Click, [this](int i) { OptionCircularite_Click(i); });
  OptionEgalite.On(&tk::OptionButton::Click, [this](int i) { OptionEgalite_Click(i); });

  Dl1.On(&tk::TextBox::Change, [this](int i) { Dl1_Change(i); });
  Variables.On(&tk::TextBox::Change, [this](int i) { Variables_Change(i); });
  Dl1.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneTout(Dl1(i)); });
  Variables.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneTout(Variables(i)); });
  // Digits, the blank, "!" and control keys only.
  auto filtre = [](int, int& key) {
    // Setting the key to 0 drops it. Codes 48 to 57 are the digits: "5" (53) passes, while "."
    // (46), "-" (45) and letters (from 65) are dropped, so these boxes take whole positive numbers
    // from the keyboard.
    if ((key >= 34 && key <= 47) || key > 57) key = 0;
  };
  Dl1.On(&tk::Control::KeyPress, filtre);
  Variables.On(&tk::Control::KeyPress, filtre);
  AscDl1.On(&tk::RangeControl::Change, [this](int i) { AscDl1_Change(i); });
  AscVariables.On(&tk::RangeControl::Change, [this](int i) { AscVariables_Change(i); });
  LieEvenementsDonnees();
  LieEvenementsResultats();
  LieEvenementsOptions();
  LieEvenementsCourbes();
  LieEvenementsExports();
  LieEvenementsGeometrie();
  LieEvenementsEnonces();
  Chrono.TimerEvent = [this] {
    try {
      const int k = int(vb::Val(Chrono.Tag()));
      // Stopped before the button is hidden, so the timer does not tick again even if the next
      // line throws. The tag gives the button's index: "2" hides BoutonOK(2).
      Chrono.SetEnabled(false);
      BoutonOK(k).SetVisible(false);
    } catch (const vb::RuntimeError&) {
      // A tick after its button has gone has nothing left to hide.
    }
  };
}

void InstalleFenetresMoyennes() {
  // The factory only constructs. The window reads its number and modes later, in Charge, so they
  // can still be set between the two.
  FenetresMoyennes.Fabrique = [] { return std::make_unique<Quilvar>(); };
}
