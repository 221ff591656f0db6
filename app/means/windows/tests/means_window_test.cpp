/*
 * Checks how the means window opens, numbers itself, switches modes, lays out its frames and
 * exchanges data with other windows. Tests set global requests or plug substitute windows into
 * global slots, then act through the window's controls or its interfaces and read the state back.
 * The window forms are reached through factories, so the group substitute keeps its answers and
 * records in static members. Much depends on order: requests precede opening, a mode precedes the
 * design typed into it, and the slots are emptied at the end of each test.
 */
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/means/windows/tests/means_window_fixture.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "app/support/windows/main_window_seams.h"
#include "app/texts/effect_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

// Stands in for the group window: answers with a set structure and records the calls.
class GroupesFactice : public tk::Form, public ContratGroupes {
 public:
  GroupesFactice() : Form("kgroupes", tk::FormKind::Dialog) {}
  void Initialisekgroupes(EntreeQuilvar&, const std::string&, std::string& Structure, const std::string&,
                          const std::string&) override {
    ++appels;
    // The structure is the whole answer of the group window: an empty text means that the user
    // gave up, and a letter such as "m" means that the choice was confirmed.
    Structure = reponse;
  }
  void InitialiseData(EntreeQuilvar&, const std::string& Mode, const std::string& Exemple, const std::string& TitreExemple,
                      const std::string&, std::string& Structure, const std::string&, const std::string&) override {
    ++appels;
    // The three texts are joined so that one comparison checks them all.
    donnees = Mode + "|" + Exemple + "|" + TitreExemple;
    Structure = reponse;
  }
  // Static, because the factory makes a new form that the test cannot reach. The values last from
  // one test to the next, so a test sets the answer or count it relies on.
  static inline std::string reponse;
  static inline std::string donnees;
  static inline int appels = 0;
};

// Stands in for the list window: picks item `choix` (0: closed without a choice).
class ListeFactice : public FenetreListeGene {
 public:
  tk::Form& Feuille() override { return form; }
  void InitListeGene(const std::string&, int16_t page) override { pageAide = page; }
  tk::ListBox& Liste() override { return liste; }
  void FixeTitre(const std::string&) override {}
  // The form must be declared before the list: members are built in the order of declaration, and
  // the list receives the form's address as its parent.
  tk::Form form{"ListeGene", tk::FormKind::Dialog};
  tk::ListBox liste{&form, "Liste"};
  int choix = 0;
  int pageAide = 0;
};

class MeansWindow : public MeansWindowTest {
 protected:
  // ListeGene is a plain pointer to an object local to one test, so it must not be left for the
  // next. The base teardown runs first, with the slots still filled.
  void TearDown() override {
    MeansWindowTest::TearDown();
    FenetresGroupes.Fabrique = nullptr;
    FenetresPrincipales.ListeGene = nullptr;
  }
  // The key is sent first, because the help number is read as the handler for F1 leaves it. The
  // handler takes the key by reference, hence the local variable.
  static int F1(Quilvar& w) {
    int key = tk::vbKeyF1;
    w.KeyDown(key, 0);
    return w.HelpContextID();
  }
};

TEST_F(MeansWindow, NumbersCaptionsAndListsOfOrdinaryWindows) {
  Francais();
  Quilvar& w1 = Ouvre();
  Quilvar& w2 = Ouvre();
  Quilvar& w3 = Ouvre();
  EXPECT_EQ(w1.Caption(), "'Quilvar 1' complet");
  EXPECT_EQ(w2.Caption(), "'Quilvar 2' complet");
  EXPECT_EQ(w3.Caption(), "'Quilvar 3' complet");
  EXPECT_EQ(w1.ListeProba.Text(), "0.95");
  EXPECT_EQ(w1.ListeTirages.Text(), "10000");
  EXPECT_EQ(w1.Decimales.Text(), "3");
  EXPECT_EQ(w1.Width(), 12120);
  EXPECT_TRUE(w1.CadreBoutons.Visible());
  EXPECT_FALSE(w1.CadreFermer.Visible());
  // Same key, different page by situation: later tests expect 5020 and 5021 in correlation mode,
  // and AideQuilvar for an attached window.
  EXPECT_EQ(F1(w1), 5000);
  w2.BoutonFermer(0).Click();
  EXPECT_FALSE(w2.Loaded());
  // An empty text marks a free slot. The next window takes the lowest free number, so it becomes
  // number 2 although window 3 is still open.
  EXPECT_EQ(EmplacementsMoyennes(2), "");
  Quilvar& w4 = Ouvre();
  EXPECT_EQ(w4.Tag(), "2");
}

TEST_F(MeansWindow, FlashWindowHidesTheDataButtonsAndMarksItsNumber) {
  Francais();
  Ouvre();
  // The request is read while the window opens, and the test lowers it again itself. The window
  // opened before it stays ordinary, which is why the flash one is number 2.
  DemandeEclair = -1;
  Quilvar& w = Ouvre();
  DemandeEclair = 0;
  EXPECT_EQ(w.Caption(), "'Quilvar 2'  [ECLAIR] effet+échelle");
  for (int i : {1, 2, 8}) EXPECT_FALSE(w.Entree(i).Visible()) << i;
  EXPECT_FALSE(w.BoutonDonnees.Visible());
  EXPECT_FALSE(w.BoutonExemples.Visible());
  EXPECT_TRUE(w.EtiEclair.Visible());
  EXPECT_EQ(w.ModeEntree, 6);
  EXPECT_EQ(ModeEclairFenetres(2), -1);
  w.BoutonFermer(0).Click();
  // The mark belongs to the number, not to the window, so closing must clear it; otherwise the
  // next window given number 2 would inherit it.
  EXPECT_EQ(ModeEclairFenetres(2), 0);
}

TEST_F(MeansWindow, EnglishFlashCaption) {
  DemandeEclair = -1;
  Quilvar& w = Ouvre();
  DemandeEclair = 0;
  EXPECT_EQ(w.Caption(), "'Quilvar 1'  [FLASH] effect+scale");
}

// The table's row labels, texts of the window's own, read in English too.
TEST_F(MeansWindow, EnglishRowLabels) {
  Quilvar& w = Ouvre();
  EXPECT_EQ(w.Etib.Caption(), "&Constant b");
  EXPECT_EQ(w.EtiEchelle.Caption(), "s&Cale");
  EXPECT_EQ(w.EtiEty.Caption(), "st &Dev. s");
  EXPECT_EQ(w.BoutonVarnoud.Caption(), "sample sizes...");
}

// Re-binds the handlers a hand-over runs so that each first notes its control.
void NoteLesGestionnaires(Quilvar& w, std::vector<std::string>& trace) {
  auto note = [&trace](const char* nom, int i) { trace.push_back(std::string(nom) + "(" + std::to_string(i) + ")"); };
  w.Don.On(&tk::TextBox::Change, [&w, note](int i) { note("Don", i), w.Don_Change(i); });
  w.Dl1.On(&tk::TextBox::Change, [&w, note](int i) { note("Dl1", i), w.Dl1_Change(i); });
  w.Variables.On(&tk::TextBox::Change, [&w, note](int i) { note("Variables", i), w.Variables_Change(i); });
  w.OptionCircularite.On(&tk::OptionButton::Click,
                         [&w, note](int i) { note("OptionCircularite", i), w.OptionCircularite_Click(i); });
  w.OptionEgalite.On(&tk::OptionButton::Click, [&w, note](int i) { note("OptionEgalite", i), w.OptionEgalite_Click(i); });
  w.OptionAfficheEty.On(&tk::OptionButton::Click,
                        [&w, note](int i) { note("OptionAfficheEty", i), w.OptionAfficheEty_Click(i); });
  w.OptionAfficheb.On(&tk::OptionButton::Click, [&w, note](int i) { note("OptionAfficheb", i), w.OptionAfficheb_Click(i); });
}

// A run's result opened from an output window: the observations ticked, each
// value through its handler in the order the means window has always taken
// them (s and the scale shown at full precision and kept as their tags), the
// screen frame shown; no condition chosen leaves both options cleared.
TEST_F(MeansWindow, ARunsResultIsShownThroughTheHandlersInItsOrder) {
  Quilvar& w = Ouvre();
  // Values unlike those handed, so that every write runs its handler.
  w.CaseDonnees.SetValue(tk::vbUnchecked);
  w.CadreEcran.SetVisible(false);
  w.Dl1(1).SetText("7");
  w.Dl1(2).SetText("7");
  w.Variables(1).SetText("7");
  w.Variables(2).SetText("7");
  w.OptionAfficheEty(1).SetValue(true);
  w.OptionAfficheb(1).SetValue(true);
  std::vector<std::string> trace;
  // The trace starts only now, so the preparatory writes above are not part of it.
  NoteLesGestionnaires(w, trace);

  SaisieQuilvar s;
  s.origine = SaisieQuilvar::Origine::Sortie;
  s.Effet = -1.63;
  s.EcartType = 0.1;
  s.DlErreur = 14.5596301234;
  // One third has no finite decimal form, so it shows whether the scale is displayed at full
  // precision or rounded.
  s.Echelle = 1.0 / 3;
  s.DlGroupes = 2;
  s.DlOccasions = 3;
  s.Variables = {1, 0};
  s.Circularite = 2;
  s.Egalite = 1;
  QuilvarSortie& entree = w;
  // The call goes through the interface the output windows use, not through the window's own type.
  entree.Recoit(s);
  // Variables(2) and OptionEgalite do not appear, although both end with the values handed over,
  // as checked below. The order matters because handlers lay the window out again: the design
  // comes before the data boxes.
  EXPECT_EQ(trace, (std::vector<std::string>{"Dl1(1)", "Dl1(2)", "Variables(1)",
                                             "OptionCircularite(2)", "Don(1)", "Don(2)", "OptionAfficheEty(0)",
                                             "Don(3)", "Don(4)", "OptionAfficheb(0)"}));
  EXPECT_EQ(w.CaseDonnees.Value(), tk::vbChecked);
  EXPECT_TRUE(w.CadreEcran.Visible());
  EXPECT_EQ(w.Don(1).Text(), FormateNombreLibre(-1.63));
  EXPECT_EQ(w.Don(2).Text(), FormateNombreLibre(0.1));
  // The tag keeps the value as handed over, so that it equals the text only while the display
  // loses no digits.
  EXPECT_EQ(w.Don(2).Tag(), w.Don(2).Text());
  EXPECT_EQ(w.Don(3).Text(), FormateNombreLibre(14.5596301234));
  EXPECT_GT(w.Don(3).Text().size(), 10u) << "all the decimals of the degrees of freedom";
  EXPECT_EQ(w.Don(4).Tag(), w.Don(4).Text());
  EXPECT_NEAR(LitNombre(w.Don(4).Text()), 1.0 / 3, 1e-14);
  // Given the focus, the box selects its whole text and still shows its start.
  w.Don(4).GotFocus();
  // Selecting a long number would normally leave the cursor at its end and scroll its first digits
  // out of view; cursor position 0 shows that the selection was made backwards.
  EXPECT_EQ(w.Don(4).SelText(), w.Don(4).Text());
  EXPECT_EQ(qobject_cast<QLineEdit*>(w.Don(4).widget())->cursorPosition(), 0);
  EXPECT_EQ(w.Dl1(2).Text(), "3");
  EXPECT_EQ(w.Variables(2).Text(), "0");
  EXPECT_TRUE(w.OptionCircularite(2).Value());
  EXPECT_TRUE(w.OptionEgalite(1).Value());

  // A value of 0 must clear both options, including option 2 which the first hand-over had ticked.
  s.Circularite = 0;
  entree.Recoit(s);
  EXPECT_FALSE(w.OptionCircularite(1).Value());
  EXPECT_FALSE(w.OptionCircularite(2).Value());
}

// The group and regression windows' entries: the example number consumed,
// the mark of a comparison handed back, a regression under the approximation
// that keeps the window's s; and what those windows read of the wording.
TEST_F(MeansWindow, TheGroupAndRegressionEntriesAndWhatTheirWindowsRead) {
  Quilvar& w = Ouvre();
  EntreeQuilvar& entree = w;
  // The button's tag carries the number of the example chosen. The hand-over empties it, and an
  // empty tag reads as 0.
  w.BoutonExemples.SetTag("7");
  EXPECT_EQ(entree.ExempleChoisi(), 7);
  SaisieQuilvar s;
  s.Effet = 2.15;
  s.EcartType = 1.5;
  s.DlErreur = 28;
  s.Echelle = 0.25;
  entree.Recoit(s);
  EXPECT_EQ(entree.ExempleChoisi(), 0);
  EXPECT_EQ(w.BoutonExemples.Tag(), "");
  EXPECT_EQ(w.Don(2).Tag(), "1.5");
  EXPECT_TRUE(w.BoutonCalcule.Tag().empty()) << "the group window's hand-over marks nothing";

  s.origine = SaisieQuilvar::Origine::Regression;
  // The deviation is optional: left out, it must keep the 1.5 of the previous hand-over in box 2
  // instead of emptying the box.
  s.EcartType.reset();
  s.Echelle = 0.5;
  s.Egalite = 2;
  entree.Recoit(s);
  // The mark on the compute button separates a regression from the group window's hand-over, which
  // left it empty just above.
  EXPECT_FALSE(w.BoutonCalcule.Tag().empty());
  EXPECT_EQ(w.Don(2).Text(), "1.5");
  EXPECT_EQ(w.Don(4).Tag(), "0.5");
  EXPECT_TRUE(w.OptionEgalite(2).Value());
  entree.MarqueRegression("o");
  EXPECT_EQ(w.BoutonCalcule.Tag(), "o");
  EXPECT_EQ(w.Entree(2).Tag(), "r");
  entree.FixeDecimales("5");
  EXPECT_EQ(w.NombreDecimales, 5);
  entree.FixeTitre("titre");
  EXPECT_EQ(w.Caption(), "titre");

  const LegendesQuilvar l = entree.Legendes();
  EXPECT_EQ(l.Calcule, w.BoutonCalcule.Caption());
  EXPECT_EQ(l.Decimales, w.EtiDeci.Caption());
  // The wording is handed over in arrays counted from 0, while the controls count from 1:
  // Egalite[1] is option 2 and Conditions[0] is frame 1.
  EXPECT_EQ(l.Egalite[1], w.OptionEgalite(2).Caption());
  EXPECT_EQ(l.Conditions[0], w.CadreConditions(1).Caption());
  EXPECT_EQ(entree.GeometrieCourbe().LargeurMessage, w.Message(1).Width());
  w.Message(2).SetTag("Pr(X<x)");
  EXPECT_EQ(entree.TypeCourbeMessage(2), "Pr(X<x)");
  // Reading past the last curve must raise run-time error 340, the one Visual Basic gives for a
  // control array element that does not exist. The failure after the call is reached only if
  // nothing was thrown.
  try {
    entree.TypeCourbeMessage(4);
    ADD_FAILURE() << "a fourth curve was read";
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.number(), 340);
  }
  try {
    entree.MarqueDonneesBrutes();
    ADD_FAILURE() << "the data mode has no button of the array";
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.number(), 340);
  }
}

TEST_F(MeansWindow, CorrelationRequestIsUsedOnce) {
  Francais();
  DemandeCorrelation = -1;
  Quilvar& w = Ouvre();
  // The window lowers this request itself, unlike the flash one, so the second window opened below
  // is an ordinary one.
  EXPECT_EQ(DemandeCorrelation, 0);
  EXPECT_EQ(w.Caption(), "'Quilvar 1' corrélation");
  EXPECT_EQ(w.ModeCorrelation, -1);
  EXPECT_FALSE(w.CadreEcran.Visible());
  EXPECT_TRUE(w.CadreCorrel.Visible());
  EXPECT_EQ(F1(w), 5020);
  EXPECT_EQ(Ouvre().Caption(), "'Quilvar 2' complet");
}

TEST_F(MeansWindow, EnglishCorrelationHelpAndAttachedWindow) {
  DemandeCorrelation = -1;
  Quilvar& w = Ouvre();
  EXPECT_EQ(F1(w), 5021);
  // An attached window takes a number above the maximum.
  NumeroMoyennes = int16_t(MaxFenetresAnalyse + 1);
  FenetresMoyennes.Agrandit(NumeroMoyennes);
  tk::Form& a = FenetresMoyennes(NumeroMoyennes);
  a.Load();
  auto& q = dynamic_cast<Quilvar&>(a);
  EXPECT_EQ(q.FenetreAutonome, 0);
  // The position is compared to within a pixel because 200 twips are not a whole number of pixels:
  // at 15 twips each they make 13.33.
  EXPECT_NEAR(q.Left(), 200, tk::kTwipsPerPixel);
  EXPECT_NEAR(q.Top(), 200, tk::kTwipsPerPixel);
  EXPECT_TRUE(q.CadreFermer.Visible());
  EXPECT_FALSE(q.CadreBoutons.Visible());
  EXPECT_EQ(F1(q), AideQuilvar);
  // An attached window is not put into any mode on loading, unlike ordinary windows, which open in
  // complete mode, and flash ones, which open in mode 6.
  EXPECT_EQ(q.ModeEntree, 0);
}

TEST_F(MeansWindow, EffectModesFixTheDesign) {
  Quilvar& w = Ouvre();
  // The design is spoiled again on each pass, so mode 7 must restore it by itself and cannot
  // benefit from what mode 6 did.
  for (int mode : {6, 7}) {
    w.Dl1(2).SetText("3");
    w.Variables(1).SetText("2");
    w.OptionCircularite(2).SetValue(true);
    w.Entree(mode).Click();
    EXPECT_EQ(w.Dl1(2).Text(), "1") << mode;
    EXPECT_EQ(w.Variables(1).Text(), "1");
    EXPECT_EQ(w.Variables(2).Text(), "0");
    EXPECT_TRUE(w.OptionCircularite(1).Value());
    EXPECT_TRUE(w.OptionEgalite(2).Value());
    EXPECT_FALSE(w.CourbesDisponibles[2]);
  }
  w.Entree(11).Click();
  // A second click on the same button must leave correlation mode on; it does not work as a
  // switch.
  w.Entree(11).Click();
  EXPECT_EQ(w.ModeCorrelation, -1);
  w.Entree(8).Click();
  EXPECT_EQ(w.ModeCorrelation, 0);
  EXPECT_TRUE(w.OptionEgalite(1).Value());
}

TEST_F(MeansWindow, FlashOptionInANormalWindow) {
  Quilvar& w = Ouvre();
  w.Dl1(1).SetText("3");
  // Ticking the option on an open window hides the data routes, puts the degrees of freedom back
  // from 3 to 1 and moves the window to mode 6.
  w.OptionEclair(1).SetValue(true);
  for (int i : {1, 2, 8}) EXPECT_FALSE(w.Entree(i).Visible());
  EXPECT_FALSE(w.BoutonExemples.Visible());
  EXPECT_EQ(w.Dl1(1).Text(), "1");
  EXPECT_EQ(w.ModeEntree, 6);
  w.Entree(8).Click();
  w.OptionEclair(0).SetValue(true);
  for (int i : {1, 2, 8}) EXPECT_TRUE(w.Entree(i).Visible());
  EXPECT_TRUE(w.BoutonDonnees.Visible());
  // Mode 8 was clicked just before the option was cleared, and yet the window ends in mode 6.
  EXPECT_EQ(w.ModeEntree, 6);
}

TEST_F(MeansWindow, GroupRouteConfirmedAbandonedAndWithoutWindow) {
  Francais();
  Ouvre();
  Ouvre();
  Quilvar& w = Ouvre();
  // No group window yet: the route ends as an abandon.
  w.Entree(1).Click();
  EXPECT_EQ(w.Caption(), "'Quilvar 3' complet");
  FenetresGroupes.Fabrique = [] { return std::make_unique<GroupesFactice>(); };
  GroupesFactice::reponse = "";
  // The state is noted first, because giving up must leave the caption and the available curves as
  // they were. Only ModeEntree keeps the trace of the attempt and reads 1.
  const bool disponible = w.CourbesDisponibles[2];
  w.Entree(1).Click();
  EXPECT_EQ(w.Caption(), "'Quilvar 3' complet");
  EXPECT_EQ(w.StructureDonnees, "");
  EXPECT_EQ(w.ModeEntree, 1);
  EXPECT_EQ(w.CourbesDisponibles[2], disponible);
  GroupesFactice::reponse = "m";
  w.Entree(1).Click();
  EXPECT_EQ(w.Caption(), "'Quilvar 3' Inférence sur une moyenne");
  EXPECT_EQ(w.StructureDonnees, "m");

  // From correlation mode, each group route abandoned leaves the window in
  // it: the data frame does not come up under the correlation frame.
  GroupesFactice::reponse = "";
  // The three routes are abandoned one after the other. Each pass starts by clicking button 11, so
  // a route that left the wrong frame up cannot affect the next.
  for (tk::CommandButton* route : {&w.Entree(1), &w.Entree(2), &w.BoutonDonnees}) {
    w.Entree(11).Click();
    ASSERT_TRUE(w.CadreCorrel.Visible());
    ASSERT_FALSE(w.CadreEcran.Visible());
    route->Click();
    EXPECT_EQ(w.ModeCorrelation, -1) << route->Name();
    EXPECT_TRUE(w.CadreCorrel.Visible()) << route->Name();
    EXPECT_FALSE(w.CadreEcran.Visible()) << route->Name();
    EXPECT_EQ(w.Caption(), "'Quilvar 3' corrélation") << route->Name();
  }
}

TEST_F(MeansWindow, ExamplesThroughTheListWindow) {
  Francais();
  Quilvar& w = Ouvre();
  FenetresGroupes.Fabrique = [] { return std::make_unique<GroupesFactice>(); };
  ListeFactice liste;
  FenetresPrincipales.ListeGene = &liste;
  int montres = 0;
  auto choisit = [&](int k) {
    // The choice is queued before the click because the click waits while the list window is
    // shown; the queued function then runs inside that wait and hides the form to end it.
    QTimer::singleShot(0, [&liste, &montres, k] {
      montres = liste.liste.ListCount();
      // The form's tag carries the number chosen, counted from 1, and an empty tag means closed
      // without a choice. The list counts from 0, so choice 13 reads item 12.
      liste.form.SetTag(k ? std::to_string(k) : "");
      if (k) liste.liste.SetTag(liste.liste.List(k - 1));
      liste.form.Hide();
    });
    w.BoutonExemples.Click();
  };
  GroupesFactice::appels = 0;
  const std::string avant = w.Caption();
  choisit(0);
  EXPECT_EQ(GroupesFactice::appels, 0);
  EXPECT_EQ(w.Caption(), avant);
  EXPECT_EQ(w.BoutonExemples.Tag(), "");
  EXPECT_EQ(montres, 18);
  EXPECT_EQ(liste.pageAide, 5003);
  GroupesFactice::reponse = "g";
  // The thirteenth entry must reach the group window with its mode, its code and its title. Once
  // it is used, the button's tag is empty again.
  choisit(13);
  EXPECT_EQ(GroupesFactice::donnees, "d|TPSREAC|Temps de réaction (page 151)");
  EXPECT_EQ(w.BoutonExemples.Tag(), "");
  EXPECT_EQ(w.ModeEntree, 3);
}

// One row per situation of the layout; the window in the row's mode and design.
struct Situation {
  // The texts v, w, R and C are typed into Dl1(1), Dl1(2), Variables(1) and Variables(2), and
  // egales picks the first or the second equality option. The array courbes counts from 0, so
  // courbes[0] is the expected state of curve 1. The remaining fields are the expected visibility
  // of one row or box each, and the two tags expected on the effect pictures.
  const char* nom;
  int mode;
  const char *v, *w, *R, *C;
  bool egales;
  bool courbes[3];
  bool ligneS, test, ligneb, variance, predictive, initiale;
  const char *delta1, *delta2;
};

TEST_F(MeansWindow, LayoutBySituation) {
  // Rows sharing a design differ by mode or equality: B6, B7 and B8 all use 2, 1, 1, 0, yet offer
  // curve 1, curve 3 and all three in turn. C1b has the design and mode of C2, but its unequal
  // variances leave curve 1 only.
  const Situation situations[] = {
      {"A", 8, "1", "1", "2", "0", true, {true, false, true}, false, false, true, false, false, false, "¤l|S", "¤z|S"},
      {"B6", 6, "2", "1", "1", "0", true, {true, false, false}, false, true, false, true, false, false, "¤l", "¤z"},
      {"B7", 7, "2", "1", "1", "0", true, {false, false, true}, false, true, true, true, false, false, "¤l", "¤z"},
      {"B8", 8, "2", "1", "1", "0", true, {true, true, true}, true, false, true, true, false, true, "¤l", "¤z"},
      {"C1a6", 6, "1", "1", "1", "0", true, {true, false, false}, false, true, false, true, true, false, "¤d",
       "¤z=|¤d-d|"},
      {"C1a7", 7, "1", "1", "1", "0", true, {false, false, true}, false, true, true, true, true, false, "¤d",
       "¤z=|¤d-d|"},
      {"C1b", 8, "1", "1", "1", "0", false, {true, false, false}, false, false, false, false, false, false, "¤d",
       "¤z=|¤d-d|"},
      {"C2", 8, "1", "1", "1", "0", true, {true, true, true}, true, false, true, true, true, true, "¤d",
       "¤z=|¤d-d|"},
      {"C2C", 8, "1", "1", "1", "1", true, {true, true, true}, true, false, true, true, false, false, "¤d",
       "¤z=|¤d-d|"},
  };
  for (const Situation& s : situations) {
    Quilvar& w = Ouvre();
    // The mode comes first, because its click resets parts of the design; typed before it, the
    // row's values would be lost.
    w.Entree(s.mode).Click();
    w.Dl1(1).SetText(s.v);
    w.Dl1(2).SetText(s.w);
    w.Variables(1).SetText(s.R);
    w.Variables(2).SetText(s.C);
    w.OptionEgalite(s.egales ? 1 : 2).SetValue(true);
    // The flag is raised by hand, since AfficheCadres does nothing when the inputs are marked
    // unchanged.
    w.SaisieModifiee = -1;
    w.AfficheCadres();
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(w.CourbesDisponibles[k], s.courbes[k - 1]) << s.nom << " curve " << k;
    EXPECT_EQ(w.Don(2).Visible(), s.ligneS) << s.nom;
    EXPECT_EQ(w.EtiEty.Visible(), s.ligneS) << s.nom;
    EXPECT_EQ(w.EtiTest.Visible(), s.test) << s.nom;
    EXPECT_EQ(w.GroupeAfficheTest.Visible(), s.test) << s.nom;
    EXPECT_EQ(w.CaseTest.Visible(), s.test) << s.nom;
    EXPECT_EQ(w.GroupeAfficheEty.Visible(), s.ligneS) << s.nom;
    EXPECT_EQ(w.Etib.Visible(), s.ligneb) << s.nom;
    // The label for b and the one for the scale replace each other, so one of them must be visible
    // in each row.
    EXPECT_EQ(w.EtiEchelle.Visible(), !s.ligneb) << s.nom;
    EXPECT_EQ(w.CadreVariance.Visible(), s.variance) << s.nom;
    EXPECT_EQ(w.CasePredictive.Visible(), s.predictive) << s.nom;
    EXPECT_EQ(w.CaseInitiale.Visible(), s.initiale) << s.nom;
    EXPECT_EQ(w.ImageDelta(1).Tag(), s.delta1) << s.nom;
    EXPECT_EQ(w.ImageDelta(2).Tag(), s.delta2) << s.nom;
    // Closing gives the number back, so the nine rows do not run into the limit on open windows.
    w.BoutonFermer(0).Click();
  }
}

TEST_F(MeansWindow, LayoutEdgeCases) {
  Quilvar& w = Ouvre();
  // v 1, w 3 with circularity: case B.
  w.OptionEgalite(2).SetValue(true);
  w.Dl1(2).SetText("3");
  EXPECT_TRUE(w.CadreConditions(1).Visible());
  // The unequal choice made above does not survive the change to case B: the first option is put
  // back by the layout.
  EXPECT_TRUE(w.OptionEgalite(1).Value());
  EXPECT_EQ(w.ImageDelta(1).Tag(), "¤l");
  // Without circularity R becomes 3: case A, not restricted with v 1.
  w.OptionCircularite(2).SetValue(true);
  EXPECT_EQ(w.ImageDelta(1).Tag(), "¤l|S");
  EXPECT_FALSE(w.DeltaRestreint);
  EXPECT_TRUE(w.CadreDelta.Visible());
  // With two degrees of freedom the effect becomes restricted. The choice between the two forms
  // disappears, so the first one must be selected, or a hidden option would go on deciding.
  w.Dl1(1).SetText("2");
  EXPECT_TRUE(w.DeltaRestreint);
  EXPECT_FALSE(w.CadreDelta.Visible());
  EXPECT_FALSE(w.CadreDeltaCal.Visible());
  EXPECT_TRUE(w.OptionDelta(1).Value());
  EXPECT_FALSE(w.BoutonOptions.Visible());
  // v 2, R 1: C is reset to 0.
  w.OptionCircularite(1).SetValue(true);
  w.Dl1(2).SetText("1");
  w.Variables(2).SetText("1");
  EXPECT_EQ(w.Variables(2).Text(), "0");
  EXPECT_EQ(w.Variables(2).Tag(), "0");
  // Nothing changes while the inputs are unchanged.
  w.Fin(1).SetTag("x");
  // The tag is set to the text about to be typed, so the box takes the value as already known.
  // With the flag at 0, the layout then returns at once: the mark x stays, and the 1 is not put
  // back to 0 as it was above.
  w.Variables(2).SetTag("1");
  w.Variables(2).SetText("1");
  w.SaisieModifiee = 0;
  w.AfficheCadres();
  EXPECT_EQ(w.Fin(1).Tag(), "x");
  EXPECT_EQ(w.Variables(2).Text(), "1");
}

TEST_F(MeansWindow, EffectLabelByCase) {
  Francais();
  Quilvar& w = Ouvre();
  w.Variables(1).SetText("2");
  EXPECT_EQ(w.EtiEff.Caption(), "&Effet:grandeur");
  w.Variables(1).SetText("1");
  EXPECT_EQ(w.EtiEff.Caption(), "&Effet d");
  w.Entree(7).Click();
  // In mode 7 the expected caption is built from the shared word IntituleEffet, so the label must
  // follow that word and not a fixed text.
  w.Dl1(1).SetText("2");
  EXPECT_EQ(w.EtiEff.Caption(), IntituleEffet + ":grandeur");
}

TEST_F(MeansWindow, TestFormInModeSixFollowsTheDegreesOfFreedom) {
  Quilvar& w = Ouvre();
  w.Entree(6).Click();
  w.OptionAfficheTest(0).SetValue(true);
  w.Dl1(1).SetText("2");
  // With two degrees of freedom the first form is no longer offered, so the choice moves to the
  // second. Going back to one shows the first form again but keeps the choice where it was moved.
  EXPECT_TRUE(w.OptionAfficheTest(1).Value());
  EXPECT_FALSE(w.OptionAfficheTest(0).Visible());
  w.Dl1(1).SetText("1");
  EXPECT_TRUE(w.OptionAfficheTest(0).Visible());
  EXPECT_TRUE(w.OptionAfficheTest(1).Value());
}

TEST_F(MeansWindow, DesignBoxesAndTheirArrows) {
  Quilvar& w = Ouvre();
  int couches = 0;
  auto compte = [&] {
    // Each layout clears the final parameters' tags; mark one to count.
    couches = 0;
    w.Fin(1).SetTag("x");
  };
  auto passe = [&] { return w.Fin(1).Tag().empty(); };
  compte();
  w.AscDl1(1).SetValue(1);
  EXPECT_EQ(w.Dl1(1).Text(), "2");
  EXPECT_TRUE(passe());
  // The arrow's value returns to 0 after each step, so it is only a direction and the same step
  // can be given again.
  EXPECT_EQ(w.AscDl1(1).Value(), 0);
  w.Dl1(1).SetText("1");
  w.AscDl1(1).SetValue(-1);
  // The lower limit differs by box: the degrees of freedom stop at 1, while Variables(2) may go
  // down to 0, as below.
  EXPECT_EQ(w.Dl1(1).Text(), "1");
  w.AscVariables(2).SetValue(1);
  EXPECT_EQ(w.Variables(2).Text(), "1");
  w.AscVariables(2).SetValue(-1);
  EXPECT_EQ(w.Variables(2).Text(), "0");
  w.Variables(2).SetText("");
  // An empty box counts as 0, so one step up gives 1.
  w.AscVariables(2).SetValue(1);
  EXPECT_EQ(w.Variables(2).Text(), "1");
  // The same text, or with blanks around it, lays nothing out.
  compte();
  // The comparison ignores surrounding blanks, so " 1 " is the value already laid out and the mark
  // in Fin(1) survives.
  w.Variables(2).SetText(" 1 ");
  EXPECT_FALSE(passe());
  // A pasted decimal steps by one; letters count as 0.
  w.Dl1(2).SetText("2.5");
  w.AscDl1(2).SetValue(1);
  // The step is added to the number as it stands, without rounding: 2.5 + 1 = 3.5.
  EXPECT_EQ(w.Dl1(2).Text(), "3.5");
  w.Dl1(2).SetText("1");
  w.Dl1(1).SetText("abc");
  EXPECT_TRUE(w.CadreConditions(2).Visible() || !w.Variables(2).Visible());
  (void)couches;
}

TEST_F(MeansWindow, DesignBoxKeyFilterAndCircularityByMode) {
  Quilvar& w = Ouvre();
  for (int key : {int('.'), int('-'), int('a')}) {
    int k = key;
    w.Dl1(1).KeyPress(k);
    // The handler refuses a key by setting it to 0 through the reference. A digit must come back
    // unchanged, as checked next.
    EXPECT_EQ(k, 0) << key;
  }
  int k = '7';
  w.Dl1(1).KeyPress(k);
  EXPECT_EQ(k, '7');
  // In mode 2 a circularity click waits for the next layout; in mode 8 it lays out.
  w.ModeEntree = 2;
  w.Fin(1).SetTag("x");
  w.OptionCircularite(2).SetValue(true);
  EXPECT_EQ(w.Fin(1).Tag(), "x");
  w.ModeEntree = 8;
  w.OptionCircularite(1).SetValue(true);
  EXPECT_EQ(w.Fin(1).Tag(), "");
}

TEST_F(MeansWindow, CaptionsInBothLanguages) {
  Quilvar& e = Ouvre();
  EXPECT_EQ(e.BoutonCalcule.Caption(), "&Compute");
  EXPECT_EQ(e.CaseInitiale.Caption(), "pr&Ior distribution");
  EXPECT_EQ(e.CaseOptionVariance.Caption(), "&Known variance");
  EXPECT_EQ(e.BoutonFinaleInitiale.Caption(), "prior <--- &Posterior");
  EXPECT_EQ(e.Entree(7).Caption(), "calibrated+scale");
  EXPECT_EQ(e.BoutonFermer(0).Caption(), "close");
  EXPECT_EQ(e.BoutonFermer(1).Caption(), "close");
  EXPECT_EQ(e.BoutonLoupe(0).ToolTipText(), "close");
  EXPECT_EQ(e.BoutonOptions.Caption(), "compute from &ss/ms...");
  EXPECT_EQ(e.EtiObservations.Caption(), "observa&Tions");
  EXPECT_EQ(e.OptionPrediction(1).Caption(), "t=d/bs");
  EXPECT_EQ(e.EtiH(1).Caption(), "alternative");
  // Shared wording, not a control of the window: it is read again after the French window opens,
  // to show that it has followed the language.
  EXPECT_EQ(MotGrandeur, ":magnitude");
  e.BoutonFermer(0).Click();
  // The English window is closed first, and the language is changed before the next one opens, so
  // that its captions are written in French from the start.
  Francais();
  Quilvar& f = Ouvre();
  EXPECT_EQ(f.OptionPrediction(2).Caption(), "Linf");
  EXPECT_EQ(f.CaseInitiale.Caption(), "distribution &Initiale");
  EXPECT_EQ(f.CaseOptionVariance.Caption(), "variance conn&Ue");
  EXPECT_EQ(f.BoutonFinaleInitiale.Caption(), "initiale <--- finale");
  EXPECT_EQ(f.BoutonOptions.Caption(), "calcul à partir de &sc/cm...");
  EXPECT_EQ(f.Entree(7).Caption(), "calibré+échelle");
  EXPECT_EQ(f.EtiObservations.Caption(), "observa&Tions");
  EXPECT_EQ(f.OptionPrediction(1).Caption(), "t=d/bs");
  EXPECT_EQ(MotGrandeur, ":grandeur");
  EXPECT_EQ(AbregeDegresLiberte, "dl");
}

// Pictures of the window to look at: complete mode, mode 6 and correlation mode.
TEST_F(MeansWindow, SavesPicturesOfTheModes) {
  // The folder has to exist beforehand, since saving an image does not create it.
  QDir().mkpath(DossierImages());
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    Quilvar& w = Ouvre();
    // The three modes are taken in one window, so the pictures also show how it looks after
    // passing from one mode to another.
    for (int mode : {8, 6, 11}) {
      w.Entree(mode).Click();
      const QImage shot = w.client()->grab().toImage();
      // The name gives the language and the mode, for example quilvar_en_8.png, so a later run
      // replaces the same six pictures.
      const QString path = QString(DossierImages()) + "/quilvar_" + (langue ? "en_" : "fr_") +
                           QString::number(mode) + ".png";
      ASSERT_TRUE(shot.save(path));
    }
    w.BoutonFermer(0).Click();
  }
}

}  // namespace
