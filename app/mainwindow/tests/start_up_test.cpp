#include <QDir>
#include <QFile>
#include <algorithm>

#include "app/mainwindow/captions.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/toolkit/dialog_language.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/texts/effect_words.h"

namespace tk = tarvo::tk;

namespace {

TEST_F(MainWindowTest, FirstStartUpWithAnEmptyStoreTakesTheDefaults) {
  frmMdi f;
  bool checked = false;
  Demarre(f, [&](Astuces& d) {
    for (tk::CheckBox* c : {&d.CaseQuilvar, &d.CaseNormal, &d.CaseEclair, &d.CaseKaduni, &d.CaseDosterk,
                            &d.CaseVarnoud, &d.CaseBormane, &d.CasePelsodar, &d.CaseOrvique, &d.CaseZEP(1),
                            &d.CaseZEP(2)})
      EXPECT_EQ(c->Value(), tk::vbChecked) << c->Name();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(d.Nombre(i).Text(), "3");
    EXPECT_TRUE(d.OptionLangue(1).Value());
    EXPECT_TRUE(d.OptionCalibre(0).Value());
    EXPECT_TRUE(d.OptionNotations(0).Value());
    EXPECT_TRUE(d.CadreQuilvar.Visible());
    EXPECT_EQ(d.Caption(), "Tarvo - Statistical quote of the day");
    checked = true;
  });
  ASSERT_TRUE(checked);
  EXPECT_TRUE(f.Loaded());
  EXPECT_EQ(f.Caption(), "Tarvo version " + VersionApplication());
  for (int16_t count : {MaxFenetresDonnees, MaxFenetresExpress, MaxFenetresCommandes, MaxFenetresSorties,
                        MaxFenetresAnalyse, MaxFenetresDistributions})
    EXPECT_EQ(count, 3);
  // Every module's menu and both Quilvar entries are offered.
  for (tk::Menu* m : {&f.MenuZEPExpress, &f.MenuZEP, &f.MenuSarvoni, &f.MenuOrvique, &f.MenuQuilvarEclair,
                      &f.MenuQuilvar(0), &f.MenuKaduni, &f.MenuPelsodar})
    EXPECT_TRUE(m->Visible()) << m->Name();
  EXPECT_TRUE(f.MenuLangue(1).Checked());
  EXPECT_FALSE(f.MenuLangue(0).Checked());
  EXPECT_FALSE(f.M_Aide(2).Visible());
  // The window lists have one entry per number, hidden while no window is open.
  EXPECT_TRUE(f.MenuListeDonnees.Exists(3));
  EXPECT_FALSE(f.MenuListeDonnees.Exists(4));
  EXPECT_FALSE(f.MenuListeDonnees(3).Visible());
  EXPECT_TRUE(f.MenuQuilvar.Exists(12));
  EXPECT_TRUE(f.MenuListeSortiesExpress.Exists(4) && f.MenuListeSortiesExpress.Exists(6));
  EXPECT_TRUE(f.MenuListeSortiesExpress1.Exists(10) && f.MenuListeSortiesExpress1.Exists(12));
  EXPECT_EQ(EmplacementsSorties.LBound(), 4);
  EXPECT_EQ(EmplacementsSorties.UBound(), 12);
  EXPECT_FALSE(f.MenuSyntaxe(1).Enabled());
  EXPECT_EQ(AideOrvique, 10000);
  EXPECT_EQ(AideAccueil, 0);
  EXPECT_EQ(MotsCles[1], "$PROBLEM");
  EXPECT_EQ(DossierGenre[1], vb::WorkingFolder());
  // The start dialog stored its options on closing; the main window's share waits for the shutdown.
  EXPECT_EQ(Stored("Options", "F 4"), "3");
  EXPECT_EQ(Stored("Options", "LM"), "-1");
  EXPECT_EQ(Stored("Options", "WS"), "<absent>");
}

TEST_F(MainWindowTest, EnglishMenuCaptions) {
  frmMdi f;
  Demarre(f);
  const std::pair<tk::Menu*, std::string> expected[] = {
      {&f.MenuDonnees, "&Data"},
      {&f.MenuNouveauDonnees, "&New window"},
      {&f.MenuListeExpress(0), "&New window"},
      {&f.menuListeCommandesZEP(0), "&New window"},
      {&f.MenuListeDistributions(0), "&New window"},
      {&f.MenuSauvegarderExpress(1), "&Close"},
      {&f.MenuSauvegarderCommandes(2), "&Save"},
      {&f.MenuExecuterCommandes(1), "&Run [F7]"},
      {&f.MenuFichiersRecentsSortiesCommandesZEP, "re&Cent output files"},
      {&f.MenuZEPExpress, "ZEPe&Xpress"},
      {&f.MenuCouvertureModele(2), "&Negative Binomial"},
      {&f.MenuCouvertureModele(3), "&Poisson"},
      {&f.MenuEcran(1), "&Horizontal mozaic"},
      {&f.MenuEcran(2), "&Vertical mozaic"},
      {&f.MenuEcran(3), "&Cascade"},
      {&f.MenuEcran(4), "&Reorganize"},
      {&f.MenuEcran(6), "close &All windows"},
      {&f.M_Quitter, "e&Xit"},
      {&f.MenuAstuces(1), "Quilvar - Notation &Options (1 df effect)"},
      {&f.MenuAfficheManuel(1), "&Display the manual in an exernal window"},
      {&f.MenuOut(0), "&Copy"},
      {&f.MenuOut(9), "go to &Bayesian inference"},
      {&f.MenuBayes(5), "&Copy to clipboard"},
      {&f.M_Fichiers, "&Files of curves"},
      {&f.M_Help, "&?"},
      {&f.MenuAvantproposZEP, "&Avant-propos"},
      {&f.MenuGuideExpress(5), "V  - Statut des objets"},
      {&f.MenuGuideZEP(5), "V  - Statut des objets"},
      {&f.MenuGuideZEP(21), "Index des commandes"},
      {&f.MenuCommandesZEP(16), "Sommaire détaillé"},
      {&f.menuProceduresZEP(7), "Sommaire détaillé"},
      {&f.MenuFormulesZEP(3), "Sommaire détaillé"},
      {&f.M_Apropos, "&About Tarvo " + VersionApplication()},
      {&f.M_Internet, "Tarvo on the &Web"},
  };
  for (auto& [item, caption] : expected) EXPECT_EQ(item->Caption(), caption) << item->Name();
  EXPECT_EQ(f.M_Aide(1).Tag(), "&Help");
  EXPECT_EQ(MotImpossible, "unable ");
  EXPECT_EQ(CalculImpossible, "unable to compute");
  EXPECT_EQ(TraceImpossible, "unable to draw");
}

TEST_F(MainWindowTest, SwitchingToFrenchRecaptionsEveryMenuAndStoresTheLanguage) {
  frmMdi f;
  Demarre(f);
  tk::testing::Clear();
  f.MenuLangue(0).Click();
  EXPECT_TRUE(tk::testing::Shown().empty());  // only the main window open: nothing asked
  EXPECT_EQ(Langue, 0);
  EXPECT_EQ(Stored("Options", "L"), "0");
  EXPECT_TRUE(f.MenuLangue(0).Checked());
  EXPECT_FALSE(f.MenuLangue(1).Checked());
  const std::pair<tk::Menu*, std::string> expected[] = {
      {&f.MenuDonnees, "&Données"},
      {&f.MenuListeExpress(0), "&Nouvelle fenêtre"},
      {&f.MenuEcran(1), "mosaïque &Horizontale"},
      {&f.M_Ecran, "fe&Nêtre"},
      {&f.M_Quitter, "&Quitter"},
      {&f.MenuCouvertureModele(2), "binomial &Négatif"},
      {&f.MenuAstuces(1), "Quilvar - options de &Notations (effet à 1 dl)"},
      {&f.M_Apropos, "A propo&S de Tarvo " + VersionApplication()},
      {&f.M_Internet, "Tarvo sur &Internet"},
      {&f.MenuOut(2), "selectio&Nner tout"},
      {&f.MenuGuideExpress(20), "Sommaire détaillé"},
  };
  for (auto& [item, caption] : expected) EXPECT_EQ(item->Caption(), caption) << item->Name();
  EXPECT_EQ(f.M_Aide(1).Tag(), "&Aide");
  EXPECT_EQ(CalculImpossible, "calcul impossible");
  EXPECT_EQ(IntituleEffet, "effet calibré");
  // The clipboard entry keeps the language of the first start-up.
  EXPECT_EQ(f.MenuBayes(5).Caption(), "&Copy to clipboard");
  // Choosing the language in force does nothing.
  tk::SaveSetting("Options", "L", "7");
  f.MenuLangue(0).Click();
  EXPECT_EQ(Stored("Options", "L"), "7");
  EXPECT_TRUE(tk::testing::Shown().empty());
  // And back: the about entry carries its title once.
  f.MenuLangue(1).Click();
  EXPECT_EQ(f.M_Apropos.Caption(), "&About Tarvo " + VersionApplication());
}

TEST_F(MainWindowTest, TheStandardBoxesSwitchLanguageWithTheProgram) {
  frmMdi f;
  Demarre(f);
  tk::FileDialogRequest open;
  open.title = "ouvrir";
  open.filter = "*.don|*.don";
  auto texts = [&] { return tk::testing::FileDialogTexts(open); };
  auto holds = [](const std::vector<std::string>& all, const char* t) {
    return std::find(all.begin(), all.end(), t) != all.end();
  };
  const char* shownOpen[] = {"&Ouvrir", "&Open"};
  for (int langue : {0, 1}) {
    f.MenuLangue(langue).Click();
    tk::testing::Clear();
    tk::MsgBox("?", tk::vbYesNoCancel);
    const std::vector<std::string> buttons[] = {{"Oui", "Non", "Annuler"}, {"Yes", "No", "Cancel"}};
    EXPECT_EQ(tk::testing::Shown().back().buttons, buttons[langue]);
    EXPECT_TRUE(holds(texts(), shownOpen[langue])) << langue;
    EXPECT_TRUE(holds(texts(), langue == 0 ? "Voir dans :" : "Look in:")) << langue;
  }
}

// A child window that may refuse to close.
class Fille : public tk::Form {
 public:
  explicit Fille(std::string kind) : Form("KDVData", tk::FormKind::MdiChild), kind_(std::move(kind)) {
    LoadEvent = [this] { PrendNumeroFenetre(*this, kind_); };
    Activate = [this] { MiseAJourFenetreActive(*this, true); };
    QueryUnload = [this](int& cancel, int) {
      // As a window with unsaved changes asks before it closes.
      if (demande) tk::MsgBox(Langue == 0 ? "enregistrer ?" : "save?", tk::vbYesNoCancel + tk::vbQuestion);
      cancel = refuse;
    };
    UnloadEvent = [this](int&) { LibereNumeroFenetre(*this, kind_); };
  }
  int refuse = 0;
  bool demande = false;

 private:
  std::string kind_;
};

TEST_F(MainWindowTest, LanguageSwitchAsksFirstWhenWindowsAreOpenAndKeepsAWindowThatRefuses) {
  frmMdi f;
  Demarre(f);
  FenetresDonnees.Fabrique = [] { return std::make_unique<Fille>("D"); };
  ASSERT_TRUE(OuvreNouvelleFenetre("D", -1));
  FenetresDonnees(NumeroDonnees).Show();
  ASSERT_TRUE(OuvreNouvelleFenetre("D", -1));
  auto& second = static_cast<Fille&>(FenetresDonnees(NumeroDonnees));
  second.Show();
  ASSERT_EQ(second.Tag(), "2");

  tk::testing::Clear();
  tk::testing::QueueMessageAnswer(tk::vbNo);
  f.MenuLangue(0).Click();
  ASSERT_EQ(tk::testing::Shown().size(), 1u);
  EXPECT_EQ(tk::testing::Shown()[0].text, "continuer?");  // asked in the language chosen
  EXPECT_EQ(tk::testing::Shown()[0].title, "toutes les fenêtres seront fermées");
  EXPECT_EQ(Langue, 1);
  EXPECT_TRUE(f.MenuLangue(1).Checked());
  EXPECT_TRUE(second.Loaded());

  // A window that refuses ends the closing there, the language kept.
  second.refuse = 1;
  tk::testing::QueueMessageAnswer(tk::vbYes);
  f.MenuLangue(0).Click();
  EXPECT_EQ(Langue, 1);
  EXPECT_TRUE(f.MenuLangue(1).Checked());
  EXPECT_FALSE(f.MenuLangue(0).Checked());
  EXPECT_EQ(Stored("Options", "L"), "1");
  EXPECT_TRUE(FenetresDonnees(1).Loaded());
  EXPECT_TRUE(second.Loaded());
  EXPECT_EQ(EmplacementsDonnees(1), "o");
  EXPECT_EQ(EmplacementsDonnees(2), "o");
  second.refuse = 0;
  FenetresDonnees.Fabrique = nullptr;
}

// Both ways, the question of the switch and the closing windows' own speak
// the language chosen, their buttons too; refused, the switch leaves the
// boxes in the language kept.
TEST_F(MainWindowTest, TheQuestionsOfALanguageSwitchSpeakOneLanguage) {
  frmMdi f;
  Demarre(f);
  FenetresDonnees.Fabrique = [] { return std::make_unique<Fille>("D"); };
  struct Cas {
    int langue;
    const char* texte;
    std::vector<std::string> ouiNon, ouiNonAnnuler;
  } cas[] = {{0, "continuer?", {"Oui", "Non"}, {"Oui", "Non", "Annuler"}},
             {1, "continue?", {"Yes", "No"}, {"Yes", "No", "Cancel"}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.langue);
    ASSERT_TRUE(OuvreNouvelleFenetre("D", -1));
    auto& fille = static_cast<Fille&>(FenetresDonnees(NumeroDonnees));
    fille.demande = true;
    fille.Show();
    const int autre = 1 - c.langue;
    // Refused: the boxes stay in the language kept.
    tk::testing::Clear();
    tk::testing::QueueMessageAnswer(tk::vbNo);
    f.MenuLangue(c.langue).Click();
    EXPECT_EQ(Langue, autre);
    tk::MsgBox("?", tk::vbYesNo);
    ASSERT_EQ(tk::testing::Shown().size(), 2u);
    EXPECT_EQ(tk::testing::Shown()[0].buttons, c.ouiNon);
    EXPECT_EQ(tk::testing::Shown()[1].buttons, cas[autre].ouiNon);
    tk::testing::Clear();
    tk::testing::QueueMessageAnswer(tk::vbYes);
    tk::testing::QueueMessageAnswer(tk::vbNo);
    f.MenuLangue(c.langue).Click();
    EXPECT_EQ(Langue, c.langue);
    ASSERT_EQ(tk::testing::Shown().size(), 2u);
    EXPECT_EQ(tk::testing::Shown()[0].text, c.texte);
    EXPECT_EQ(tk::testing::Shown()[0].buttons, c.ouiNon);
    EXPECT_EQ(tk::testing::Shown()[1].text, c.langue == 0 ? "enregistrer ?" : "save?");
    EXPECT_EQ(tk::testing::Shown()[1].buttons, c.ouiNonAnnuler);
    EXPECT_FALSE(FenetresDonnees(1).Loaded());
  }
  FenetresDonnees.Fabrique = nullptr;
}

TEST_F(MainWindowTest, QuitQuestionHasNoByDefaultAndWritesNothingOnNo) {
  frmMdi f;
  Demarre(f);
  tk::testing::Clear();
  EXPECT_FALSE(f.Unload());  // unattended: the default button, No
  ASSERT_EQ(tk::testing::Shown().size(), 1u);
  const auto& box = tk::testing::Shown()[0];
  EXPECT_EQ(box.text, "exit?");
  EXPECT_EQ(box.title, "Tarvo");
  EXPECT_EQ(box.style, tk::vbYesNo + tk::vbQuestion + tk::vbDefaultButton2);
  EXPECT_TRUE(f.Loaded());
  EXPECT_EQ(Stored("Options", "WS"), "<absent>");
  EXPECT_EQ(Stored("Fichiers", "R2"), "<absent>");
}

TEST_F(MainWindowTest, SettingsWrittenOnYesAreReadBackIdentically) {
  const QString data = QString::fromStdString(vb::WorkingFolder()) + "plan.don";
  {
    QFile file(data);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  tk::SaveSetting("Fichiers", "F2", data.toStdString());
  tk::SaveSetting("Options", "CX", "132");
  tk::SaveSetting("Options", "WL", "1500");
  tk::SaveSetting("Options", "WT", "900");
  std::vector<std::pair<std::string, std::string>> first, options;
  {
    frmMdi f;
    Demarre(f);
    tk::testing::QueueMessageAnswer(tk::vbYes);
    EXPECT_TRUE(f.Unload());
    first = tk::GetAllSettings("Fichiers");
    options = tk::GetAllSettings("Options");
  }
  EXPECT_EQ(Stored("Fichiers", "F2"), data.toStdString());
  EXPECT_EQ(Stored("Options", "CX"), "132");
  EXPECT_EQ(Stored("Options", "WS"), "0");
  EXPECT_EQ(Stored("Options", "WL"), "1500");
  EXPECT_EQ(Stored("Options", "WT"), "900");
  {
    frmMdi f;
    Demarre(f);
    EXPECT_EQ(FichierGenre[3], data.toStdString());
    EXPECT_EQ(ColonnesImpression, "132");
    tk::testing::QueueMessageAnswer(tk::vbYes);
    EXPECT_TRUE(f.Unload());
  }
  EXPECT_EQ(tk::GetAllSettings("Fichiers"), first);
  EXPECT_EQ(tk::GetAllSettings("Options"), options);
}

TEST_F(MainWindowTest, QuittingFromTheStartDialogAsksAndOnNoStartsNormally) {
  tk::SaveSetting("Options", "WL", "1234");
  {
    frmMdi f;
    tk::testing::QueueMessageAnswer(tk::vbYes);
    Demarre(f, {}, &Astuces::BoutonFermer);
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(QuitterDemande, 0);
  }
  EXPECT_EQ(Stored("Options", "WL"), "1234");
  EXPECT_EQ(Stored("Options", "WS"), "<absent>");
  frmMdi f;
  tk::testing::QueueMessageAnswer(tk::vbNo);
  Demarre(f, {}, &Astuces::BoutonFermer);
  EXPECT_TRUE(f.Loaded());
  EXPECT_EQ(QuitterDemande, 0);
  tk::testing::Clear();
  f.MenuLangue(0).Click();  // no quit question again
  EXPECT_TRUE(tk::testing::Shown().empty());
}

TEST_F(MainWindowTest, OptionsChosenInTheStartDialogShapeTheMenus) {
  frmMdi f;
  Demarre(f, [](Astuces& d) {
    d.CaseNormal.SetValue(tk::vbUnchecked);
    d.CaseKaduni.SetValue(tk::vbUnchecked);
    d.CaseZEP(2).SetValue(tk::vbUnchecked);
    d.OptionCalibre(1).SetValue(true);
    d.OptionLangue(0).SetValue(true);
  });
  EXPECT_EQ(Langue, 0);
  EXPECT_TRUE(f.MenuLangue(0).Checked());
  EXPECT_FALSE(f.MenuLangue(1).Checked());
  EXPECT_FALSE(f.MenuQuilvar(0).Visible());
  EXPECT_TRUE(f.MenuQuilvarEclair.Visible());
  EXPECT_FALSE(f.MenuKaduni.Visible());
  EXPECT_FALSE(f.MenuZEP.Visible());
  EXPECT_FALSE(f.MenuSyntaxe(1).Visible());
  EXPECT_EQ(MentionCohen, " [d de Cohen]");
  EXPECT_EQ(Stored("Options", "OC"), "1");
  EXPECT_EQ(Stored("Options", "CN"), "0");
}

TEST(EffectWords, NotationsFromTheLetterCodes) {
  LettreEffetObserve = 107;
  LettreEffetVrai = 100;
  ConstruitNotations();
  EXPECT_EQ(NotationObservee, "k");
  EXPECT_EQ(NotationObserveeStandardisee, "k/s");
  EXPECT_EQ(NotationVraieStandardisee, "¤d/¤s");
  EXPECT_EQ(NotationDifference, "|¤d-k|");
  LettreEffetObserve = 100;
  Langue = 1;
  EffetStandardise = 1;
  ConstruitMotsEffet();
  EXPECT_EQ(IntituleEffet, "standardized effect");
  EXPECT_EQ(IntituleEffetAbrege, "standardized ef.");
  EXPECT_EQ(MentionCohen, " [Cohen's d]");
  EffetStandardise = 0;
  ConstruitMotsEffet();
  EXPECT_EQ(MentionCohen, "");
  EXPECT_EQ(IntituleEcart, "calibrated deviation");
}

}  // namespace

namespace {

TEST_F(MainWindowTest, ReopeningTheStartDialogSavesFirstAndTakesItsLanguage) {
  frmMdi f;
  Demarre(f);
  EXPECT_EQ(Stored("Options", "WS"), "<absent>");
  QTimer::singleShot(0, [] {
    Astuces& d = DialogueAstuces();
    d.OptionLangue(0).SetValue(true);
    d.OptionCalibre(1).SetValue(true);
    d.BoutonOK.Click();
  });
  f.MenuAstuces(0).Click();
  EXPECT_EQ(Stored("Options", "WS"), "0");  // the main window's share came first
  EXPECT_EQ(Langue, 0);
  EXPECT_TRUE(f.MenuLangue(0).Checked());
  EXPECT_FALSE(f.MenuLangue(1).Checked());
  EXPECT_EQ(f.MenuDonnees.Caption(), "&Données");
  EXPECT_EQ(MentionCohen, " [d de Cohen]");
  EXPECT_EQ(f.RelanceOptions, 0);
  EXPECT_TRUE(f.Loaded());
}

}  // namespace

// The program's own start-up: the dialog comes first, before the main window
// exists, and is not shown a second time by the main window's load.
TEST_F(MainWindowTest, TheProgramShowsTheStartDialogBeforeBuildingTheMainWindow) {
  int shown = 0;
  bool frameBefore = true, pictured = false;
  std::function<void()> answer = [&] {
    Astuces& d = DialogueAstuces();
    if (!d.Visible()) return QTimer::singleShot(0, answer);
    ++shown;
    frameBefore = ExisteFenetreMdi();
    pictured = !d.operation.Picture().isNull();
    d.OptionLangue(0).SetValue(true);
    d.BoutonOK.Click();
  };
  QTimer::singleShot(0, answer);
  const std::unique_ptr<frmMdi> f = DemarreProgramme();
  ASSERT_TRUE(f);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(frameBefore);
  EXPECT_TRUE(pictured);
  EXPECT_TRUE(f->Loaded() && f->Visible());
  EXPECT_FALSE(f->AstucesMontrees);
  EXPECT_TRUE(f->MenuLangue(0).Checked());
  EXPECT_EQ(DossierGenre[1], vb::WorkingFolder());

  // Quitting from the dialog and confirming leaves no main window.
  tk::testing::QueueMessageAnswer(tk::vbYes);
  ASSERT_TRUE(f->Unload());
  tk::testing::QueueMessageAnswer(tk::vbYes);
  QTimer::singleShot(0, [] { DialogueAstuces().BoutonFermer.Click(); });
  EXPECT_FALSE(DemarreProgramme());
}
