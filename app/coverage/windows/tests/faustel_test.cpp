#include "app/coverage/windows/faustel.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMetaObject>
#include <QTimer>
#include <QFile>
#include <QMdiArea>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "app/coverage/windows/la_coherence.h"
#include "app/explorer/windows/axis_options_dialog.h"
#include "app/platform/toolkit/application.h"
#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/distributions/special/poiscalc_library.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/output/simple_results_window.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "app/plotting/sample_plot/tests/progress_presses.h"
#include "app/distributions/special/casella_limits.h"
#include "app/frequentist/casella_bindings.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

// Gives chosen labels and a grid where the lower limit misses with
// probability 0.01 and the upper one with 0.03; records the calls.
class Routines : public RoutinesCouverture {
 public:
  std::vector<std::string> appels;
  std::vector<std::string> libelles{"", "un", "deux", "", "quatre", "cinq", "six"};
  size_t points = 501;
  std::string UnEchantillon(int16_t Indicateur, const DemandeCouverture& d, std::vector<std::string>& L,
                            GrilleResultats& R, double&, AvisCalcul&, const Avancement& avancement) override {
    const int16_t Modele = d.Modele, m = d.methode;
    const int32_t n1 = d.n1, n2 = d.n2;
    const double alpha = d.alpha, a = d.a, b = d.b;
    if (echoue) vb::Raise(vb::err::Overflow);
    L = libelles;
    if (Indicateur == -1) return {};
    std::ostringstream s;
    s << "un " << Modele << ' ' << alpha << ' ' << m << ' ' << n1 << ' ' << n2 << ' ' << a << ' ' << b;
    appels.push_back(s.str());
    if (arreteApres >= 0) {
      // A long study: the follower is told at each point until it stops it.
      for (int k = 0;; ++k) {
        if (k == arreteApres) Stoppe();
        if (!avancement || !avancement(k / 1000.0)) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
    if (n1 != n2 || a != b) R.assign(points, {0.01, 0.03});
    return numerote ? "lignes " + std::to_string(appels.size()) : "lignes";
  }
  std::string DeuxProportions(int16_t, GrilleResultats& R, double, int16_t, int32_t, int32_t, double, double,
                              double, AvisCalcul&, const Avancement&) override {
    R.assign(points, {0.01, 0.03});
    return "deux";
  }
  std::string TableDeuxProportions(int16_t, int32_t, int32_t, double, double, int16_t, double, double,
                                   AvisCalcul&, const Avancement&) override {
    return "table";
  }
  std::string RapportPoisson(std::vector<std::string>&, GrilleResultats&, double, int16_t, int32_t, int32_t, double,
                             double, double, int16_t, double, AvisCalcul&, const Avancement&) override {
    return "poisson";
  }
  std::optional<QuestionCalcul> QuestionTableRapportPoisson(double, double, double, double) override {
    return question;
  }
  std::string TableRapportPoisson(double, double, double, double, double, AvisCalcul& avis,
                                  const Avancement&) override {
    appels.push_back("tablepoisson");
    avis = avisTable;
    return "tablepoisson";
  }
  void ListeMethodes(int16_t, int16_t, std::vector<std::string>& L) override { L = libelles; }
  // From the point of that number on, the one-sample study runs until
  // Stoppe, which the test sets to a press of a progress window button.
  int arreteApres = -1;
  std::function<void()> Stoppe;
  bool numerote = false;  // each text with the number of the call
  bool echoue = false;    // the one-sample study raises a run-time error
  std::optional<QuestionCalcul> question;  // what the rate-ratio table asks first
  AvisCalcul avisTable;                    // what it has to tell
};

class FaustelFenetre : public MainWindowTest {
 protected:
  void SetUp() override {
    SetSfcoreFolder(TARVO_BIN_DIR);
    SetElemfnFolder(TARVO_BIN_DIR);
    SetPoiscalcFolder(TARVO_BIN_DIR);
    MainWindowTest::SetUp();
    InstalleFenetresCouvertures();
    Demarre(f_);
    FenetresCouvertures.Recree();
  }
  void TearDown() override {
    FenetreOptionsAxes = nullptr;
    MainWindowTest::TearDown();
    FenetresCouvertures.Recree();
    FenetresCouvertures.Fabrique = nullptr;
    InitialiseFaustel = nullptr;
  }
  Faustel& Ouvre(int modele, bool enregistre = true) {
    const int avant = NumeroCouvertures;
    (void)avant;
    f_.MenuCouvertureModele(modele).Click();
    Faustel& w = dynamic_cast<Faustel&>(FenetresCouvertures(NumeroCouvertures));
    if (enregistre) {
      w.Routines = &routines_;
      w.InitialiseMenuMethode();
    }
    return w;
  }
  // Grid mode, binomial φ from 0.01 to 0.99 at n 20.
  void Grille(Faustel& w) {
    w.CaseTable.SetValue(tk::vbChecked);
    w.CaseTable_Click();
  }
  frmMdi f_;
  Routines routines_;
};

TEST_F(FaustelFenetre, OpensFromTheMenuInDesignMode) {
  Faustel& w = Ouvre(1, false);
  EXPECT_EQ(w.Caption(), "'Faustel 1 [Binomial]'");
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.CaseTable.Value(), tk::vbUnchecked);
  EXPECT_TRUE(w.CadrePasTable.Visible());
  EXPECT_FALSE(w.CadreTable.Visible());
  EXPECT_TRUE(w.Optiong(1).Value());
  EXPECT_EQ(w.Plan, 0);
  ASSERT_EQ(w.ListeConfiance.ListCount(), 4);
  EXPECT_EQ(w.ListeConfiance.List(0), "0.005");
  EXPECT_EQ(w.ListeConfiance.List(3), "0.05");
  EXPECT_EQ(w.ListeConfiance.Text(), "0.025");
  EXPECT_EQ(EmplacementsCouvertures(1), "o");
  Faustel& w2 = Ouvre(2, false);
  EXPECT_EQ(w2.Caption(), "'Faustel 2 [Negative binomial]'");
  EXPECT_FALSE(w2.CadreOptionParam.Visible());
  EXPECT_EQ(w2.Optionn(1).Caption(), "a");
  // The main window's method menu follows the last window set up: the binomial catalogue's labels.
  EXPECT_GE(f_.MenuMethode.Count(), 2);
  EXPECT_FALSE(w2.BoutonMethode.Caption().empty());
}

TEST_F(FaustelFenetre, HypergeometricWindowAndTheLevelKeptPerNumber) {
  Faustel& w = Ouvre(4);
  EXPECT_TRUE(w.CadreNHyperG.Visible());
  EXPECT_EQ(w.TexteNN.Text(), "100");
  EXPECT_FALSE(w.OptionModele(4).Visible());
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(w.OptionInf(i).Visible()) << i;
  w.ListeConfiance.SetText("0.05");
  w.BoutonAnnuler.Click();
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(NumeroCouvertures, 0);
  EXPECT_EQ(EmplacementsCouvertures(1), "");
  Faustel& again = Ouvre(1);
  EXPECT_EQ(&again, &w);
  EXPECT_EQ(again.ListeConfiance.Text(), "0.05");
}

// A design the model has not gives way to the ratio, or to one group: the
// strata of a closed Poisson window, and the strata left by a change of model.
TEST_F(FaustelFenetre, ADesignTheModelHasNotGivesWay) {
  Faustel& w = Ouvre(3);
  w.OptionInf(2).SetValue(true);
  w.BoutonAnnuler.Click();
  Faustel& binomiale = Ouvre(1);
  EXPECT_TRUE(binomiale.OptionInf(1).Value());
  EXPECT_EQ(binomiale.Plan, 1);
  EXPECT_TRUE(binomiale.CaseTable.Visible());
  binomiale.OptionModele(3).SetValue(true);
  binomiale.OptionInf(2).SetValue(true);
  binomiale.OptionModele(2).SetValue(true);
  EXPECT_TRUE(binomiale.OptionInf(0).Value());
  EXPECT_EQ(binomiale.Plan, 0);
  EXPECT_TRUE(binomiale.CaseTable.Visible());
}

TEST_F(FaustelFenetre, TheFourthWindowIsRefusedAtAMaximumOfThree) {
  MaxFenetresAnalyse = 3;
  for (int i = 0; i < 3; ++i) Ouvre(1);
  tk::testing::Clear();
  f_.MenuCouvertureModele(1).Click();
  ASSERT_EQ(tk::testing::Shown().size(), 1u);
  const tk::testing::ShownBox& b = tk::testing::Shown()[0];
  EXPECT_NE((b.title + " " + b.text).find("'Faustel'"), std::string::npos) << b.title << " / " << b.text;
  EXPECT_EQ(FenetresCouvertures.UBound(), 3);
}

TEST_F(FaustelFenetre, InputsShownByModelDesignAndParameter) {
  Faustel& w = Ouvre(3);
  w.OptionInf(2).SetValue(true);
  EXPECT_FALSE(w.CaseTable.Visible());
  w.OptionInf(1).SetValue(true);
  EXPECT_TRUE(w.CaseTable.Visible());
  w.OptionModele(1).SetValue(true);
  EXPECT_EQ(w.Caption(), "'Faustel 1 [Binomial]'");
  Grille(w);
  EXPECT_TRUE(w.CadreTable.Visible());
  EXPECT_TRUE(w.OptionP(1).Value());
  EXPECT_TRUE(w.BoutonCoherence.Visible());
  EXPECT_FALSE(w.Texten(2).Visible());
  w.OptionP(3).SetValue(true);
  EXPECT_TRUE(w.CadreLambda.Visible());
  EXPECT_EQ(w.EtiqParam2.Caption(), "j2");
  EXPECT_TRUE(w.Texten(2).Visible());
  EXPECT_EQ(w.Optionn(1).Caption(), "n1");
  EXPECT_FALSE(w.Optionn(1).Enabled());
  EXPECT_FALSE(w.BoutonCoherence.Visible());
  w.OptionP(4).SetValue(true);
  EXPECT_EQ(w.EtiqParam2.Caption(), "j2/(1-j2)");
  EXPECT_EQ(w.CadrePhi(1).Caption(), " j1/(1-j1)  j2/(1-j2) ");
  // One-parameter layout: proportions above 0.9999 replaced.
  w.TextePhi(1).SetText("1");
  w.TextePhi(2).SetText("2");
  w.OptionP(1).SetValue(true);
  EXPECT_EQ(w.TextePhi(1).Text(), ".01");
  EXPECT_EQ(w.TextePhi(2).Text(), ".99");
  EXPECT_FALSE(w.CadreLambda.Visible());
  // Sizes.
  w.Texten(1).SetText("0");
  w.Texten_LostFocus();
  EXPECT_EQ(w.Texten(1).Text(), "1");
  w.Texten(1).SetText("");
  w.Activation();
  EXPECT_EQ(w.Texten(1).Text(), "30");
}

TEST_F(FaustelFenetre, MethodMenu) {
  Faustel& w = Ouvre(1);
  Grille(w);
  ASSERT_EQ(f_.MenuMethode.Count(), 5);
  EXPECT_EQ(f_.MenuMethode(1).Tag(), "1");
  EXPECT_EQ(f_.MenuMethode(2).Tag(), "2");
  EXPECT_EQ(f_.MenuMethode(3).Tag(), "4");
  EXPECT_EQ(f_.MenuMethode(3).Caption(), "quatre");
  EXPECT_EQ(w.IndicesMethodes, (std::vector<int16_t>{1, 2, 4, 5, 6}));
  EXPECT_EQ(w.PositionMethode, 1);
  EXPECT_EQ(w.BoutonMethode.Caption(), "un");
  w.BoutonCouverture_Click();
  ASSERT_FALSE(w.Texte.Text().empty());
  tk::testing::QueuePopupAnswer("quatre");
  w.BoutonMethode_Click();
  EXPECT_EQ(w.PositionMethode, 3);
  EXPECT_EQ(w.BoutonMethode.Caption(), "quatre");
  EXPECT_TRUE(w.Texte.Text().empty());
  // The computation takes the method of the position.
  w.BoutonCouverture_Click();
  EXPECT_EQ(routines_.appels.back(), "un 1 0.025 4 20 20 0.01 0.99");
  // Dismissed, also after another window chose position 5: the method stays.
  Faustel& autre = Ouvre(1);
  Grille(autre);
  tk::testing::QueuePopupAnswer("six");
  autre.BoutonMethode_Click();
  EXPECT_EQ(autre.PositionMethode, 5);
  w.BoutonMethode_Click();
  EXPECT_EQ(w.PositionMethode, 3);
  EXPECT_EQ(w.BoutonMethode.Caption(), "quatre");
  // A rebuild goes back to position 1.
  w.OptionP(2).SetValue(true);
  EXPECT_EQ(w.PositionMethode, 1);
  EXPECT_EQ(w.BoutonMethode.Caption(), "un");
}

TEST_F(FaustelFenetre, ComputationCorrectionsAndHeading) {
  Faustel& w = Ouvre(1);
  w.ListeConfiance.SetText("0.5");
  w.BoutonCouverture_Click();
  EXPECT_EQ(w.ListeConfiance.Text(), "0.4999");
  for (const char* niveau : {"0", "-1"}) {
    w.ListeConfiance.SetText(niveau);
    w.BoutonCouverture_Click();
    EXPECT_EQ(w.ListeConfiance.Text(), "0.00001");
  }
  w.ListeConfiance.SetText("0.025");
  w.TextePhig(2).SetText("0.3");
  w.Texteng(2).SetText("40");
  w.Optiong(2).SetValue(true);
  w.BoutonCouverture_Click();
  EXPECT_EQ(routines_.appels.back(), "un 1 0.025 1 40 40 0.3 0.3");
  EXPECT_EQ(w.Texte.Text().substr(0, 45), "Binomial - One group   phi = 0.3   n = 40  Er");
  EXPECT_TRUE(w.BoutonLoupe.Visible());
  EXPECT_FALSE(w.ImageCadreCourbe.Visible());
  // Grid mode: the range corrected and written back.
  Grille(w);
  w.TextePhi(1).SetText("0");
  w.TextePhi(2).SetText("1.2");
  w.BoutonCouverture_Click();
  EXPECT_EQ(w.TextePhi(1).Text(), "0.01");
  EXPECT_EQ(w.TextePhi(2).Text(), "0.99");
  EXPECT_EQ(w.AbscisseDebut, 0.01);
  EXPECT_EQ(w.AbscisseFin, 0.99);
  w.OptionP(3).SetValue(true);
  w.TexteRho(2).SetText("0.3");
  w.TextePhi(1).SetText("-0.5");
  w.TextePhi(2).SetText("0.9");
  w.BoutonCouverture_Click();
  EXPECT_EQ(w.TextePhi(1).Text(), "-0.299");
  EXPECT_EQ(w.TextePhi(2).Text(), "0.699");
}

// A study stopped from its progress window, by its Stop button or by Escape,
// leaves the text, the curve and the grid it was drawn from as the last
// complete study left them, and the windows enabled.
TEST_F(FaustelFenetre, AStoppedStudyLeavesTheLastCompleteOne) {
  const auto delais = SuiviCalcul::DefinitDelais({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
  const std::vector<std::pair<const char*, std::function<void()>>> arrets = {
      {"Stop",
       [] {
         QMetaObject::invokeMethod(qobject_cast<QAbstractButton*>(FenetreTirages().BoutonStopper.widget()), "click",
                                   Qt::QueuedConnection);
       }},
      {"Escape", [] {
         QCoreApplication::postEvent(FenetreTirages().window(),
                                     new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
       }}};
  routines_.numerote = true;
  for (const auto& [nom, arret] : arrets) {
    Faustel& w = Ouvre(1);
    Grille(w);
    w.BoutonCouverture_Click();
    const std::string texte = w.Texte.Text();
    ASSERT_NE(texte.find("lignes"), std::string::npos);
    const GrilleResultats grille = w.ResultatsCouverture;
    ASSERT_FALSE(grille.empty());
    routines_.points = 11;
    routines_.arreteApres = 3;
    routines_.Stoppe = arret;
    w.BoutonCouverture_Click();
    routines_.arreteApres = -1;
    EXPECT_EQ(w.Texte.Text(), texte) << nom;
    EXPECT_EQ(w.ResultatsCouverture, grille) << nom;
    EXPECT_EQ(w.ValeursTracees.size(), grille.size()) << nom;
    EXPECT_FALSE(FenetreTirages().Loaded()) << nom;
    EXPECT_TRUE(w.Enabled()) << nom;
    EXPECT_TRUE(f_.Enabled()) << nom;
    EXPECT_EQ(ArretTirage, 0) << nom;
    // The next study runs to its end.
    w.BoutonCouverture_Click();
    EXPECT_NE(w.Texte.Text(), texte) << nom;
    EXPECT_EQ(w.ResultatsCouverture.size(), 11u) << nom;
    routines_.points = 501;
    w.Unload();
  }
  SuiviCalcul::DefinitDelais(delais);
}

// The tables of every method with the program's own routines, stopped by the
// Stop or Cancel button or by Escape pressed as a user does: the difference
// table at n1 = n2 = 20, and the Poisson rate-ratio table from empty Casella
// tables, whose filling the library reports. The window stays as the click
// found it, and usable.
TEST_F(FaustelFenetre, StoppedTablesOfEveryMethodLeaveTheWindowAsItWas) {
  SetBinci2Folder(TARVO_BIN_DIR);
  const auto delais = SuiviCalcul::DefinitDelais({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
  struct Cas {
    const char* nom;
    int modele, plan;
    const char *petit, *grand;
  };
  for (const Cas& c : {Cas{"difference", 1, 3, "4", "20"}, Cas{"poisson ratio", 3, 1, "2", "10"}}) {
    Faustel& w = Ouvre(c.modele, false);
    w.OptionInf(c.plan).SetValue(true);
    w.Texteng(1).SetText(c.petit);
    w.Texteng(2).SetText(c.petit);
    w.BoutonCouverture_Click();
    ASSERT_NE(w.Texte.Text().find(" | "), std::string::npos) << c.nom << w.Texte.Text();
    // A new size clears the table: the window to keep is the one before the click.
    w.Texteng(1).SetText(c.grand);
    w.Texteng(2).SetText(c.grand);
    const std::string texte = w.Texte.Text();
    const std::string titre = w.Caption();
    for (Pression p : {Pression::Stop, Pression::Cancel, Pression::Escape}) {
      FixeRoutineBlythStillCasella({});
      PresseProgression(p, QString(DossierImages()) + "/faustel_arret_" + c.nom + "_" + NomPression(p) + ".png");
      w.BoutonCouverture_Click();
      EXPECT_EQ(w.Texte.Text(), texte) << c.nom << " " << NomPression(p);
      EXPECT_EQ(w.Caption(), titre) << c.nom << " " << NomPression(p);
      EXPECT_EQ(w.Texteng(1).Text(), c.grand) << c.nom << " " << NomPression(p);
      EXPECT_FALSE(FenetreTirages().Loaded()) << c.nom << " " << NomPression(p);
      EXPECT_TRUE(w.Enabled()) << c.nom << " " << NomPression(p);
      EXPECT_TRUE(f_.Enabled()) << c.nom << " " << NomPression(p);
      EXPECT_EQ(ArretTirage, 0) << c.nom << " " << NomPression(p);
    }
    w.Unload();
  }
  SuiviCalcul::DefinitDelais(delais);
}

TEST_F(FaustelFenetre, CurveReadOutAndExports) {
  Faustel& w = Ouvre(1);
  Grille(w);
  w.OptionLim(3).SetValue(true);
  w.BoutonCouverture_Click();
  ASSERT_TRUE(w.ImageCadreCourbe.Visible());
  EXPECT_TRUE(w.ImageCadreBoutonscourbe.Visible());
  EXPECT_TRUE(w.ImageCadreOptions.Visible());
  ASSERT_EQ(w.ValeursTracees.size(), 501u);
  for (double v : w.ValeursTracees) EXPECT_NEAR(v, 0.96, 1e-12);
  EXPECT_NEAR(w.OrdonneeBasseTracee, 0.94, 1e-12);
  EXPECT_NEAR(w.OrdonneeHauteTracee, 1, 1e-12);
  QDir().mkpath(DossierImages());
  w.client()->grab().toImage().save(QString(DossierImages()) + "/faustel_grille.png");
  // The limits and the rate redraw from the same results.
  w.OptionLim(1).SetValue(true);
  EXPECT_NEAR(w.ValeursTracees[0], 0.99, 1e-12);
  w.OptionLim(2).SetValue(true);
  EXPECT_NEAR(w.ValeursTracees[0], 0.97, 1e-12);
  w.OptioncCouverture(0).SetValue(true);
  EXPECT_NEAR(w.ValeursTracees[0], 0.03, 1e-12);
  w.OptioncCouverture(1).SetValue(true);
  w.OptionLim(3).SetValue(true);
  w.Courbe_MouseMove(0.5);
  EXPECT_EQ(w.Message(0).Caption(), "phi=0.5  coverage=0.9600");
  EXPECT_TRUE(w.Message(0).Visible());
  // The text export, with its tick.
  const std::string chemin = QDir(work_.path()).filePath("courbe.txt").toStdString();
  tk::testing::QueueFileAnswer({false, chemin, 1});
  w.BoutonTexte_Click();
  std::ifstream f(chemin, std::ios::binary);
  std::string ligne;
  std::getline(f, ligne);
  EXPECT_EQ(ligne, "0.01  0.960000\r");
  EXPECT_TRUE(w.BoutonOK.Visible());
  EXPECT_TRUE(w.Chrono.Enabled());
  // The large view.
  w.BoutonLoupe_Click();
  EXPECT_EQ(SortieSimple().Texte.Text(), w.Texte.Text());
}

TEST_F(FaustelFenetre, CoherenceTableOfItsOwnPerWindow) {
  MaxFenetresAnalyse = 4;
  Faustel* w = nullptr;
  for (int i = 0; i < 4; ++i) w = &Ouvre(1);
  Grille(*w);
  tk::testing::QueuePopupAnswer("deux");
  w->BoutonMethode_Click();
  ASSERT_TRUE(w->BoutonCoherence.Visible());
  w->BoutonCoherence_Click();
  ASSERT_TRUE(w->Coherence);
  EXPECT_TRUE(w->Coherence->Visible());
  EXPECT_NE(w->Coherence->Caption().find("deux"), std::string::npos) << w->Coherence->Caption();
}

TEST_F(FaustelFenetre, OrdinateBoundsBitmapAndClipboard) {
  // The dialog as the program registers it.
  FenetreOptionsAxes = []() -> ContratOptionsAxes* { return &OrviqueOptions(); };
  Faustel& w = Ouvre(1);
  Grille(w);
  w.BoutonCouverture_Click();
  ASSERT_TRUE(w.ImageCadreCourbe.Visible());
  QTimer::singleShot(0, [] { OrviqueOptions().BoutonAnnule.Click(); });
  w.BoutonOptions_Click();
  EXPECT_NEAR(w.OrdonneeBasseTracee, 0.94, 1e-12);
  EXPECT_NEAR(w.OrdonneeHauteTracee, 1, 1e-12);
  QTimer::singleShot(0, [] {
    OrviqueOptionsForm& d = OrviqueOptions();
    d.TexteMinMaxOrd(1).SetText("0.9");
    d.TexteMinMaxOrd(2).SetText("1");
    d.OK.Click();
  });
  w.BoutonOptions_Click();
  EXPECT_NEAR(w.OrdonneeBasse, 0, 1e-12);
  EXPECT_NEAR(w.OrdonneeHaute, 0.1, 1e-12);
  EXPECT_NEAR(w.OrdonneeBasseTracee, 0.9, 1e-12);
  EXPECT_NEAR(w.OrdonneeHauteTracee, 1, 1e-12);
  const std::string chemin = QDir(work_.path()).filePath("courbe.bmp").toStdString();
  tk::testing::QueueFileAnswer({false, chemin, 1});
  w.BoutonBitmap_Click();
  EXPECT_TRUE(QFile::exists(QString::fromStdString(chemin)));
  EXPECT_TRUE(w.BoutonOK.Visible());
  w.Chrono.TimerEvent();
  EXPECT_FALSE(w.BoutonOK.Visible());
  w.BoutonPressePapier_Click();
  EXPECT_TRUE(w.BoutonOK.Visible());
}

TEST_F(FaustelFenetre, PoissonStrataStudyOpensTheStrataWindowAsCallerZero) {
  Faustel& w = Ouvre(3);
  w.OptionInf(2).SetValue(true);
  PoissonStrate& s = FeuillePoissonStrate();
  bool ouverte = false;
  std::string resultat;
  QTimer::singleShot(0, [&] {
    ouverte = s.Loaded() && s.Visible();
    EXPECT_EQ(s.Feuille, static_cast<AppelantPoissonStrate*>(&w));
    EXPECT_EQ(s.NFeuille, 0);
    s.BoutonSimuler_Click();
    resultat = s.Texte.Text();
    if (s.Loaded() && s.Visible()) s.BoutonAnnuler_Click();
  });
  w.BoutonCouverture_Click();
  EXPECT_TRUE(ouverte);
  EXPECT_FALSE(resultat.empty());
  EXPECT_EQ(w.Texte.Text().substr(0, 32), "Poisson - Ratio with strates\r\n");
}

// Pictures of a grid study with its curve in both languages and of a design-mode table.
TEST_F(FaustelFenetre, Pictures) {
  QDir().mkpath(DossierImages());
  for (int16_t langue : {int16_t(0), int16_t(1)}) {
    Langue = langue;
    Faustel& w = Ouvre(1, false);
    Grille(w);
    w.Texten(1).SetText("20");
    w.BoutonCouverture_Click();
    tk::DoEvents();
    w.client()->grab().toImage().save(QString(DossierImages()) + (langue == 0 ? "/faustel_fr.png" : "/faustel_en.png"));
    EXPECT_TRUE(w.ImageCadreCourbe.Visible());
    if (langue == 1) {
      w.CaseTable.SetValue(tk::vbUnchecked);
      w.CaseTable_Click();
      w.BoutonCouverture_Click();
      tk::DoEvents();
      w.client()->grab().toImage().save(QString(DossierImages()) + "/faustel_table.png");
      EXPECT_NE(w.Texte.Text().find("Wald"), std::string::npos);
    }
  }
}

}  // namespace
namespace {

// A study that fails (its routine raises a run-time error) leaves the window
// as it was when the study was asked (its text, curve and grid) and says
// "unable to compute" once in the interface language; a box that is no
// number is refused naming its field, never read as 0; a study after them
// works.
TEST_F(FaustelFenetre, AFailedStudyLeavesTheWindowAsItWas) {
  for (int16_t langue : {1, 0}) {
    f_.MenuLangue(langue).Click();
    Faustel& w = Ouvre(1);
    routines_.echoue = false;
    Grille(w);
    w.BoutonCouverture_Click();
    ASSERT_TRUE(w.ImageCadreCourbe.Visible());

    // The box's change clears what the last study showed.
    w.Texten(1).SetText("30");
    const std::string texte = w.Texte.Text();
    const std::vector<double> valeurs = w.ValeursTracees;
    routines_.echoue = true;
    std::map<const tk::Control*, QImage> vues;
    for (const tk::Control* c : tk::ControlsOf(w))
      if (c->created()) vues[c] = c->widget()->grab().toImage();
    tk::testing::Clear();
    w.BoutonCouverture_Click();
    ASSERT_EQ(tk::testing::Shown().size(), 1u);
    EXPECT_EQ(tk::testing::Shown()[0].title, langue == 0 ? "calcul impossible" : "unable to compute");
    for (const tk::Control* c : tk::ControlsOf(w)) {
      if (c->created()) {
        EXPECT_TRUE(vues.at(c) == c->widget()->grab().toImage()) << c->Name() << "(" << c->Index() << ")";
      }
    }
    EXPECT_EQ(w.Texte.Text(), texte);
    EXPECT_EQ(w.ValeursTracees, valeurs);

    for (const std::string t : {"1E309", "abc"}) {
      w.TextePhi(1).SetText(t);
      tk::testing::Clear();
      w.BoutonCouverture_Click();
      ASSERT_EQ(tk::testing::Shown().size(), 1u) << t;
      const std::string debut = langue == 0 ? "« ϕ1 » : « " + t + " » n'est pas un nombre" : "\"ϕ1\": \"" + t + "\" is not a number";
      EXPECT_EQ(tk::testing::Shown()[0].text.rfind(debut, 0), 0u) << tk::testing::Shown()[0].text;
      EXPECT_EQ(w.TextePhi(1).Text(), t);
      EXPECT_EQ(w.Texte.Text(), texte);
    }

    routines_.echoue = false;
    w.TextePhi(1).SetText("0.1");
    tk::testing::Clear();
    w.BoutonCouverture_Click();
    EXPECT_TRUE(tk::testing::Shown().empty());
    EXPECT_EQ(w.AbscisseDebut, 0.1);
    EXPECT_TRUE(w.ImageCadreCourbe.Visible());
  }
}

// Each failure of the program's own routines that the window can reach is
// told once the study returns, box after box, with the texts of today in the
// interface language; the window then shows its heading over no results. The
// texts given alike in both languages stay so.
TEST_F(FaustelFenetre, TheRoutinesFailuresAreToldByTheWindow) {
  struct Boite {
    std::string titre, texte;  // titre empty: the plain box, under the program's title
  };
  struct Cas {
    const char* nom;
    int modele;
    std::function<void(Faustel&)> entree;
    std::vector<Boite> francais, anglais;
  };
  const Boite probleme{"calcul impossible", "problème..."}, problem{"unable to compute", "problem..."};
  const std::vector<Cas> cas = {
      {"binomial size grid, method 29", 1,
       [](Faustel& w) {
         w.CaseTable.SetValue(tk::vbChecked);
         w.CaseTable_Click();
         w.Optionn(1).SetValue(true);
         w.Texten(1).SetText("20");
         w.Texten(2).SetText("30");
         const auto m = std::find(w.IndicesMethodes.begin(), w.IndicesMethodes.end(), int16_t(29));
         ASSERT_NE(m, w.IndicesMethodes.end());
         w.PositionMethode = int(m - w.IndicesMethodes.begin()) + 1;
       },
       {{"", "non disponible pour phi fixe"}},
       {{"", "non disponible pour phi fixe"}}},
      {"binomial proportion above 1", 1,
       [](Faustel& w) {
         w.OptionInf(0).SetValue(true);
         w.TextePhig(1).SetText("1.5");
       },
       {{"", "Erreur Calcul binomiale"}, {"", "Erreur!"}},
       {{"", "Erreur Calcul binomiale"}, {"", "Erreur!"}}},
      {"binomial ratio table, proportion above 1", 1,
       [](Faustel& w) {
         w.OptionInf(1).SetValue(true);
         w.TextePhig(1).SetText("1.5");
       },
       {probleme}, {problem}},
      {"poisson ratio table, counts beyond 10000", 3,
       [](Faustel& w) {
         w.OptionInf(1).SetValue(true);
         w.Texteng(1).SetText("1");
         w.Texteng(2).SetText("1");
         w.TextePhig(1).SetText("9700");
         w.TextePhig(2).SetText("1");
       },
       {probleme}, {problem}},
  };
  for (int16_t langue : {0, 1}) {
    f_.MenuLangue(langue).Click();
    for (const Cas& c : cas) {
      Faustel& w = Ouvre(c.modele, false);
      w.Routines = &RoutinesFrequentistes();
      c.entree(w);
      tk::testing::Clear();
      w.BoutonCouverture_Click();
      const std::vector<Boite>& attendues = langue == 0 ? c.francais : c.anglais;
      // A failed grid study is told by its own boxes alone: no curve is drawn
      // from its empty grid.
      ASSERT_EQ(tk::testing::Shown().size(), attendues.size()) << c.nom << " " << langue;
      for (size_t i = 0; i < attendues.size(); ++i) {
        const tk::testing::ShownBox& b = tk::testing::Shown()[i];
        EXPECT_EQ(b.text, attendues[i].texte) << c.nom << " " << langue;
        if (!attendues[i].titre.empty()) {
          EXPECT_EQ(b.title, attendues[i].titre) << c.nom << " " << langue;
        }
      }
      EXPECT_EQ(w.Texte.Text().find(" | "), std::string::npos) << c.nom << " " << langue << w.Texte.Text();
      w.Unload();
    }
  }
}

// The rate-ratio table over more than 1e6 data pairs asks first, in the
// interface language, before anything is computed: No leaves the heading
// over no results, Yes runs the table and shows what it met.
TEST_F(FaustelFenetre, TheLongTableAsksBeforeItRuns) {
  for (int16_t langue : {0, 1}) {
    f_.MenuLangue(langue).Click();
    // The program's own question, answered No: nothing computed.
    Faustel& w = Ouvre(3, false);
    w.Routines = &RoutinesFrequentistes();
    w.OptionInf(1).SetValue(true);
    w.Texteng(1).SetText("1");
    w.Texteng(2).SetText("1");
    w.TextePhig(1).SetText("900");
    w.TextePhig(2).SetText("900");
    tk::testing::Clear();
    tk::testing::QueueMessageAnswer(tk::vbNo);
    w.BoutonCouverture_Click();
    ASSERT_EQ(tk::testing::Shown().size(), 1u) << langue;
    EXPECT_EQ(tk::testing::Shown()[0].text, langue == 0 ? "continuer?" : "continue?");
    EXPECT_EQ(tk::testing::Shown()[0].title, langue == 0 ? "calculs très longs... " : "very long computations... ");
    EXPECT_EQ(tk::testing::Shown()[0].style, 292);
    EXPECT_EQ(w.Texte.Text().find(" | "), std::string::npos) << w.Texte.Text();
    w.Unload();

    // Yes runs the table once, then its notices are told.
    routines_.question = QuestionCalcul{5, 400, 292};
    routines_.avisTable = {Avis::Simple("tilt")};
    Faustel& v = Ouvre(3);
    v.OptionInf(1).SetValue(true);
    for (int reponse : {tk::vbNo, tk::vbYes}) {
      routines_.appels.clear();
      tk::testing::Clear();
      tk::testing::QueueMessageAnswer(reponse);
      v.BoutonCouverture_Click();
      const bool oui = reponse == tk::vbYes;
      EXPECT_EQ(routines_.appels, oui ? std::vector<std::string>{"tablepoisson"} : std::vector<std::string>{});
      ASSERT_EQ(tk::testing::Shown().size(), oui ? 2u : 1u) << langue;
      EXPECT_EQ(tk::testing::Shown()[0].text, langue == 0 ? "continuer?" : "continue?");
      if (oui) {
        EXPECT_EQ(tk::testing::Shown()[1].text, "tilt");
      }
      EXPECT_EQ(v.Texte.Text().find("tablepoisson") != std::string::npos, oui) << v.Texte.Text();
    }
    routines_.question.reset();
    routines_.avisTable.clear();
    v.Unload();
  }
}

}  // namespace
