// The roads between windows, driven through the running program's main
// window and real windows: a run from a command window to its output and on
// to a means window and on to its interpretation window, a regression
// handed from the group window back to its means window, a run of the Zadovud window, an import into a data window,
// and the data that none of these may lose on the way.
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <cmath>
#include <map>
#include <xlsxwriter.h>

#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "app/commands/windows/command_window.h"
#include "app/data/example_data.h"
#include "app/data/windows/data_window.h"
#include "app/data/windows/import_window.h"
#include "app/express/windows/express_window.h"
#include "app/groups/windows/group_window.h"
#include "app/groups/windows/regression_window.h"
#include "app/interpretation/windows/interpretation_window.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/output/output_window.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/toolkit/application.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/main_window_seams.h"
#include "app/support/windows/key_filters.h"
#include "app/tests/program_fixture.h"
#include "testing/label_captions.h"
#include "testing/process_locale.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;
namespace fs = std::filesystem;

namespace {

// Student's quantile t(0.95; 7), from the closed form of the distribution
// function for odd degrees of freedom, F(t) = 1/2 + (θ + sin θ cos θ (1 +
// 2/3 cos²θ + 8/15 cos⁴θ)) / π with θ = atan(t / √7), solved by bisection
// (tables give 1.895).
constexpr double kStudent095_7 = 1.8945786050900058;

// Three groups "group value", the same subjects as the engine's own checks.
const char* const kDonnees =
    "1 4.1\r\n1 5.3\r\n1 6.0\r\n1 4.8\r\n2 6.2\r\n2 7.1\r\n2 5.9\r\n2 6.8\r\n2 7.4\r\n"
    "3 5.0\r\n3 4.2\r\n3 4.9\r\n3 5.5\r\n3 3.8\r\n3 4.6\r\n";

class Roads : public ProgramTest {
 protected:
  void TearDown() override {
    // Nothing of a test's windows may ask on the way out.
    for (int i = 1; i <= FenetresSorties.UBound(); ++i)
      if (FenetresSorties.Cree(i)) static_cast<Sortie&>(FenetresSorties(i)).SortiesEnregistrees = true;
    for (int i = 1; i <= FenetresExpress.UBound(); ++i)
      if (FenetresExpress.Cree(i)) {
        auto& w = static_cast<FExpress&>(FenetresExpress(i));
        w.ExpressModifie = false;
        w.EditeurModifie = 0;
      }
    for (int i = 1; i <= FenetresDonnees.UBound(); ++i)
      if (FenetresDonnees.Cree(i)) static_cast<KDVData&>(FenetresDonnees(i)).DonneesModifiees = 0;
    for (int i = 1; i <= FenetresCommandes.UBound(); ++i)
      if (FenetresCommandes.Cree(i)) static_cast<FComZEP&>(FenetresCommandes(i)).Editeur.SetText("");
    ProgramTest::TearDown();
    fs::current_path(fs::temp_directory_path());
  }

  // Data > Open on a data file, a new command window with the program that
  // programme writes on the path of that file, Run: the output window of the run.
  Sortie& LanceSur(int langue, const std::string& nom, const char* texte,
                   const std::function<std::string(const std::string&)>& programme) {
    if (langue != Langue) main_->MenuLangue(langue).Click();
    const std::string donnees = Ecrit(nom, texte);
    tkt::QueueFileAnswer({false, donnees, 1});
    main_->MenuOuvrirDonnees(1).Click();
    EXPECT_GT(NumeroDonnees, 0);
    EXPECT_EQ(static_cast<KDVData&>(FenetresDonnees(NumeroDonnees)).Texte.Text(), texte);
    main_->menuListeCommandesZEP(0).Click();
    EXPECT_GT(NumeroCommandes, 0);
    auto& commandes = static_cast<FComZEP&>(FenetresCommandes(NumeroCommandes));
    // Quoted, its apostrophes doubled, as the file dialog of the window puts a path.
    commandes.Editeur.SetText(programme("'" + RemplaceTexte(donnees, "'", "''") + "'"));
    main_->MenuExecuterCommandes(0).Click();
    EXPECT_TRUE(EmplacementsSorties.Existe(NumeroSortie) && EmplacementsSorties(NumeroSortie) == "o")
        << ::testing::PrintToString(Messages());
    return static_cast<Sortie&>(FenetresSorties(NumeroSortie));
  }

  // The three groups and a one-way program on them.
  Sortie& Lance(int langue = 0) {
    const bool fr = langue == 0;
    return LanceSur(langue, "groupes.don", kDonnees, [fr](const std::string& fichier) {
      return fr ? "$PROB OBJETS=2; FICHIER=" + fichier +
                      ";\r\n$OBJETS NOMS=GRP,Y;$/\r\n$PLAN GFAC=1; DEP=1; GSYM=A;$/\r\n$COMP FORMULES = A1,A2;$/\r\n$STOP$/\r\n"
                : "$PROB OBJECTS=2; FILE=" + fichier +
                      ";\r\n$OBJECTS NAMES=GRP,Y;$/\r\n$DESIGN GFAC=1; DEP=1; GSYM=A;$/\r\n$COMP FORMULAS = A1,A2;$/\r\n$STOP$/\r\n";
    });
  }

  // "Bayes: compute" with the code selected in the listing: the means window it opens.
  Quilvar& OuvreMoyennes(Sortie& sortie, const std::string& code) {
    const std::string listing = sortie.Out.Text();
    const size_t at = listing.find(code);
    EXPECT_NE(at, std::string::npos) << listing;
    sortie.Out.SetSelStart(int(at));
    sortie.Out.SetSelLength(4);
    main_->MenuBayes(2).Click();
    EXPECT_TRUE(FenetresMoyennes.Cree(NumeroMoyennes));
    return static_cast<Quilvar&>(FenetresMoyennes(NumeroMoyennes));
  }
};

class RoadsInBothLanguages : public Roads, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Langues, RoadsInBothLanguages, ::testing::Values(0, 1));

TEST_P(RoadsInBothLanguages, FromACommandWindowThroughItsOutputToAMeansWindow) {
  const std::string langue = GetParam() == 0 ? "fr" : "en";
  Sortie& sortie = Lance(GetParam());
  Photo("run_listing_" + langue);
  const std::string listing = sortie.Out.Text();
  EXPECT_NE(listing.find("      -1.6300      -2.3124      0.47285      -3.4472    7.00  0.0054  "), std::string::npos)
      << listing;
  ASSERT_GE(sortie.VaDistribution.ListCount(), 1);
  // The Bayesian grid lists the comparison; the window keeps its caption.
  const std::string caption = sortie.Caption();
  // The Bayesian grid lists the comparison.
  sortie.Choix.SetSelectedTab(4);
  EXPECT_TRUE(sortie.CadreGrille.Visible());
  EXPECT_GT(sortie.Grille.Rows(), 1);
  EXPECT_EQ(sortie.Caption(), caption);
  Photo("run_bayes_grid_" + langue);
  sortie.Choix.SetSelectedTab(1);

  // "Bayes: compute" with @001 selected in the listing.
  auto& moyennes = OuvreMoyennes(sortie, "@001");
  ASSERT_TRUE(moyennes.Loaded());
  EXPECT_EQ(moyennes.CaseDonnees.Value(), tk::vbChecked);
  EXPECT_EQ(moyennes.Dl1(1).Text(), "1");
  EXPECT_EQ(moyennes.Variables(1).Text(), "1");
  EXPECT_TRUE(moyennes.OptionEgalite(1).Value());
  EXPECT_EQ(LitNombre(moyennes.Don(1).Text()), -1.63);
  EXPECT_EQ(LitNombre(moyennes.Don(3).Text()), 7);
  EXPECT_TRUE(moyennes.CadreEcran.Visible());
  // The computed result: the effect's distribution d + e·t with 7 degrees of
  // freedom and the scale e = s·b of the record, whose 90% limits through the
  // independent quantile are those the engine printed in the listing.
  EXPECT_EQ(moyennes.Fin(3).Caption(), "7");
  EXPECT_EQ(moyennes.Finale1.P[2], 7);
  EXPECT_NEAR(moyennes.Finale1.P[6], -1.63, 1e-12);
  const double e = moyennes.Finale1.P[7];
  EXPECT_NEAR(e, LitNombre(moyennes.Don(2).Text()) * LitNombre(moyennes.Don(4).Text()), 1e-9);
  EXPECT_NEAR(moyennes.Finale1.P[6] - e * kStudent095_7, -2.5258487, 1e-6);
  EXPECT_NEAR(moyennes.Finale1.P[6] + e * kStudent095_7, -0.7341513, 1e-6);
  Photo("means_window_" + langue);
}

// A click on the effect's curve of the computed means window opens the
// interpretation window the program installs, which shows the curves the
// means window hands over as they were drawn, in their scale and height.
TEST_P(RoadsInBothLanguages, TheInterpretationWindowShowsTheCurvesOfTheMeansWindow) {
  const bool fr = GetParam() == 0;
  auto& moyennes = OuvreMoyennes(Lance(GetParam()), "@001");
  ASSERT_TRUE(moyennes.Loaded());
  ASSERT_TRUE(FenetreInterpretation);
  const tk::PictureBox& courbe = moyennes.Courbe(1);
  ASSERT_FALSE(courbe.Image().isNull());
  bool vu = false;
  QTimer::singleShot(0, [&] {
    ContratInterpretation* contrat = FenetreInterpretation();
    ASSERT_NE(contrat, nullptr);
    auto* f = dynamic_cast<PIF*>(&contrat->Feuille());
    ASSERT_NE(f, nullptr);
    vu = f->Visible();
    EXPECT_EQ(f->Caption(), fr ? "distribution fiducio-bayésienne" : "fiducial Bayesian distribution");
    for (int k = 1; k <= 2; ++k) {
      const tk::PictureBox& montree = f->Courbe(k);
      EXPECT_TRUE(montree.Picture() == courbe.Image()) << k;
      EXPECT_EQ(montree.ScaleLeft(), courbe.ScaleLeft()) << k;
      EXPECT_EQ(montree.ScaleTop(), courbe.ScaleTop()) << k;
      EXPECT_EQ(montree.ScaleWidth(), courbe.ScaleWidth()) << k;
      EXPECT_EQ(montree.ScaleHeight(), courbe.ScaleHeight()) << k;
      EXPECT_EQ(montree.Height(), courbe.Height()) << k;
    }
    f->Fermer.Click();
  });
  moyennes.Courbe(1).Click();
  EXPECT_TRUE(vu);
  EXPECT_FALSE(FenetrePIF().Loaded());
}

// R's sleep, the two drugs as occasions of the same ten subjects, and the
// first occasion alone: the mean 0.75 of drug 1 reaches the means window
// with its sign, its scale s / sqrt(10) = 0.5657345 on 9 df, and the 90%
// limits 0.75 -/+ e·t(0.95; 9) = -0.2870553, 1.7870553 of the listing
// (t(0.95; 9) = 1.8331129326562372 from the regularised incomplete beta, mpmath).
TEST_P(RoadsInBothLanguages, AOnePartComparisonReachesTheMeansWindowWithItsSign) {
  const bool fr = GetParam() == 0;
  Sortie& sortie = LanceSur(GetParam(), "sleep.don",
                            "0.7 1.9\r\n-1.6 0.8\r\n-0.2 1.1\r\n-1.2 0.1\r\n-0.1 -0.1\r\n3.4 4.4\r\n3.7 5.5\r\n"
                            "0.8 1.6\r\n0.0 4.6\r\n2.0 3.4\r\n",
                            [fr](const std::string& fichier) {
                              return fr ? "$PROB OBJETS=2; FICHIER=" + fichier +
                                              ";\r\n$OBJETS NOMS=X1,X2;$/\r\n$PLAN DEP=1; OCCA=2; ONOMS=DROGUE;$/\r\n"
                                              "$COMP FORMULES = D1;$/\r\n$STOP$/\r\n"
                                        : "$PROB OBJECTS=2; FILE=" + fichier +
                                              ";\r\n$OBJECTS NAMES=X1,X2;$/\r\n$DESIGN DEP=1; OCCA=2; ONAMES=DRUG;$/\r\n"
                                              "$COMP FORMULAS = D1;$/\r\n$STOP$/\r\n";
                            });
  EXPECT_NE(sortie.Out.Text().find("      0.75000      0.41923      0.56573       1.3257    9.00  0.1088  "),
            std::string::npos)
      << sortie.Out.Text();
  Photo(std::string("one_part_listing_") + (fr ? "fr" : "en"));
  auto& moyennes = OuvreMoyennes(sortie, "@001");
  ASSERT_TRUE(moyennes.Loaded());
  EXPECT_EQ(LitNombre(moyennes.Don(1).Text()), 0.75);
  EXPECT_EQ(LitNombre(moyennes.Don(3).Text()), 9);
  EXPECT_NEAR(moyennes.Finale1.P[6], 0.75, 1e-12);
  const double e = moyennes.Finale1.P[7];
  EXPECT_NEAR(e, 0.56573452745573, 1e-9);
  EXPECT_NEAR(moyennes.Finale1.P[6] - e * 1.8331129326562372, -0.2870553, 1e-6);
  EXPECT_NEAR(moyennes.Finale1.P[6] + e * 1.8331129326562372, 1.7870553, 1e-6);
  Photo(std::string("one_part_means_window_") + (fr ? "fr" : "en"));
}

// A new means window, its "G / O" to the group window, "&Régression" on four
// groups of 8 at abscissae 1 to 4 (means 2.75, 3.5, 6.25, 9; within-group sums
// of squares 15.5, 6, 7.5, 12), then "o&K régression": the windows are those
// the program's factories make. Closed forms of the weighted fit: slope
// 10.75 / 5 = 2.15, pooled s = sqrt(41 / 28) on 28 df, b = 1 / sqrt(8 · 5).
TEST_F(Roads, ARegressionHandedOverFillsTheMeansWindowThatOpenedTheGroups) {
  main_->MenuQuilvar(0).Click();
  ASSERT_TRUE(FenetresMoyennes.Cree(NumeroMoyennes));
  auto& moyennes = static_cast<Quilvar&>(FenetresMoyennes(NumeroMoyennes));
  std::string legende;
  bool groupesVus = false, regressionVue = false, groupesFermes = false;
  QTimer::singleShot(0, [&] {
    auto& groupes = dynamic_cast<kgroupes&>(FenetresGroupes(moyennes.Numero()));
    groupesVus = groupes.Visible();
    groupes.NombredeGroupes(4).SetValue(true);
    const char* const moyennesGroupes[] = {"2.75", "3.5", "6.25", "9"};
    const double sommesCarres[] = {15.5, 6, 7.5, 12};
    for (int i = 1; i <= 4; ++i) {
      groupes.fg(i).SetText("8");
      groupes.yg(i).SetText(moyennesGroupes[i - 1]);
      groupes.sg(i).SetText(FormateNombreLibre(std::sqrt(sommesCarres[i - 1] / 7)));
    }
    legende = groupes.Caption();
    QTimer::singleShot(0, [&] {
      Reg& r = FenetreRegression();
      regressionVue = r.Visible();
      r.BoutonGo(1).Click();
      if (r.Loaded() && r.Visible()) r.BoutonAbandon.Click();
    });
    groupes.BoutonRegression.Click();
    groupesFermes = !groupes.Loaded();
    if (groupes.Loaded() && groupes.Visible()) groupes.BoutonAbandon.Click();
  });
  moyennes.Entree_Click(2);
  EXPECT_TRUE(groupesVus);
  EXPECT_TRUE(regressionVue);
  EXPECT_TRUE(groupesFermes) << "the group window unloads after the hand-over";
  EXPECT_NEAR(LitNombre(moyennes.Don(1).Text()), 2.15, 1e-12);
  EXPECT_EQ(moyennes.Don(3).Text(), "28");
  EXPECT_NEAR(LitNombre(moyennes.Don(2).Tag()), std::sqrt(41.0 / 28), 1e-12);
  EXPECT_NEAR(LitNombre(moyennes.Don(4).Tag()), 1 / std::sqrt(40.0), 1e-12);
  EXPECT_EQ(moyennes.Dl1(1).Text(), "1");
  EXPECT_EQ(moyennes.Dl1(2).Text(), "1");
  EXPECT_EQ(moyennes.Variables(1).Text(), "1");
  EXPECT_EQ(moyennes.Variables(2).Text(), "0");
  EXPECT_TRUE(moyennes.OptionEgalite(1).Value());
  EXPECT_TRUE(moyennes.OptionCircularite(1).Value());
  EXPECT_EQ(moyennes.Caption(), "'Quilvar " + std::to_string(NumeroMoyennes) + "': " + legende + " - linéaire (1 dl)");
  EXPECT_EQ(moyennes.BoutonCalcule.Tag(), "g");
  EXPECT_EQ(moyennes.Entree(2).Tag(), "r");
}

// A new means window, its "moyenne" to the group window, one row typed and
// "o&K": the one-mean comparison reaches the means window as its values,
// which it shows and computes at once. R's sleep, drug 1 (n = 10, mean 0.75,
// sum of squares 28.805): s = sqrt(28.805 / 9) on 9 df, b = 1 / sqrt(10), and
// the 90% limits 0.75 -/+ s·b·t(0.95; 9) = -0.2870553, 1.7870553 (t from the
// regularised incomplete beta, mpmath).
TEST_P(RoadsInBothLanguages, AOneMeanConfirmedInTheGroupWindowIsTheMeansWindowsData) {
  const bool fr = GetParam() == 0;
  if (GetParam() != Langue) main_->MenuLangue(GetParam()).Click();
  main_->MenuQuilvar(0).Click();
  ASSERT_TRUE(FenetresMoyennes.Cree(NumeroMoyennes));
  auto& moyennes = static_cast<Quilvar&>(FenetresMoyennes(NumeroMoyennes));
  const double s = std::sqrt(28.805 / 9);
  bool vus = false;
  QTimer::singleShot(0, [&] {
    auto& groupes = dynamic_cast<kgroupes&>(FenetresGroupes(moyennes.Numero()));
    vus = groupes.Visible();
    groupes.fg(1).SetText("10");
    groupes.yg(1).SetText("0.75");
    groupes.sg(1).SetText(FormateNombreLibre(s));
    groupes.Decimales.SetText("4");
    groupes.BoutonGo.Click();
    if (groupes.Loaded() && groupes.Visible()) groupes.BoutonAbandon.Click();
  });
  moyennes.Entree_Click(1);
  EXPECT_TRUE(vus);
  EXPECT_EQ(LitNombre(moyennes.Don(1).Text()), 0.75);
  EXPECT_NEAR(LitNombre(moyennes.Don(2).Tag()), s, 1e-12);
  EXPECT_EQ(moyennes.Don(3).Text(), "9");
  EXPECT_NEAR(LitNombre(moyennes.Don(4).Tag()), 1 / std::sqrt(10.0), 1e-12);
  EXPECT_EQ(moyennes.Dl1(1).Text(), "1");
  EXPECT_EQ(moyennes.Dl1(2).Text(), "1");
  EXPECT_TRUE(moyennes.OptionEgalite(1).Value());
  EXPECT_EQ(moyennes.Decimales.Text(), "4");
  EXPECT_EQ(moyennes.Caption(), "'Quilvar " + std::to_string(NumeroMoyennes) + "' " +
                                    (fr ? "Inférence sur une moyenne" : "Inference about a mean"));
  const double e = moyennes.Finale1.P[7];
  EXPECT_EQ(moyennes.Finale1.P[2], 9);
  EXPECT_NEAR(moyennes.Finale1.P[6], 0.75, 1e-12);
  EXPECT_NEAR(e, s / std::sqrt(10.0), 1e-12);
  EXPECT_NEAR(moyennes.Finale1.P[6] - e * 1.8331129326562372, -0.2870553, 1e-6);
  EXPECT_NEAR(moyennes.Finale1.P[6] + e * 1.8331129326562372, 1.7870553, 1e-6);
}

// Data > "examples GUIDE", the second entry chosen in the list window: the
// new data window takes the example's text and its title, as no change of
// the user's.
TEST_P(RoadsInBothLanguages, AGuideExampleFillsANewDataWindow) {
  const bool fr = GetParam() == 0;
  if (GetParam() != Langue) main_->MenuLangue(GetParam()).Click();
  ASSERT_NE(FenetresPrincipales.ListeGene, nullptr);
  QTimer::singleShot(0, [] { FenetresPrincipales.ListeGene->Liste().SetListIndex(1); });
  main_->MenuExemplesDonnees(1).Click();
  ASSERT_TRUE(FenetresDonnees.Cree(NumeroDonnees));
  auto& w = static_cast<KDVData&>(FenetresDonnees(NumeroDonnees));
  EXPECT_EQ(w.Texte.Text(), TexteExemple(2));
  const std::string n = std::to_string(NumeroDonnees);
  EXPECT_EQ(w.Caption(), fr ? "'Données " + n + "' - Exemple de données - pédagogie"
                            : "'Data " + n + "' - Example of data - pedagogy");
  EXPECT_EQ(w.DonneesModifiees, 0);
}

TEST_F(Roads, AZadovudWindowRunsAOneWayAnalysisOfAChosenFile) {
  const std::string donnees = Ecrit("groupes.don", kDonnees);
  main_->MenuListeExpress(0).Click();
  ASSERT_GT(NumeroExpress, 0);
  auto& w = static_cast<FExpress&>(FenetresExpress(NumeroExpress));
  tkt::QueueFileAnswer({false, donnees, 1});
  tkt::QueueMessageAnswer(tk::vbYes);  // "effacer toutes les informations"
  w.BoutonChoisirFichierDonnees(1).Click();
  EXPECT_EQ(w.TxtObjets(1).Text(), "2");
  // The group factor is object 1, the variable object 2.
  w.ChangePage(6);
  w.ListeG.SetSelected(0, true);
  EXPECT_EQ(w.TxtRangG(1).Text(), "1");
  w.ChangePage(7);
  w.ListeO.SetSelected(1, true);
  EXPECT_EQ(w.TxtRangsOccasions.Text(), "2");
  w.ChangePage(8);
  w.TxtFormules.SetText("G");
  main_->MenuExecuterExpress(0).Click();
  const int16_t s = NumeroSortieExpress(NumeroExpress);
  ASSERT_TRUE(FenetresSorties.Cree(s) && FenetresSorties(s).Loaded()) << ::testing::PrintToString(Messages());
  const std::string listing = static_cast<Sortie&>(FenetresSorties(s)).Out.Text();
  // The group effect: F 13.4256 on 2 and 12 degrees of freedom, p 0.0009 (R's anova(lm())).
  EXPECT_NE(listing.find("      13.4256    2.00   12.00  0.0009  "), std::string::npos) << listing;
  Photo("express_run");
}

TEST_F(Roads, ChoosingADataFileInAZadovudWindowAndClosingItLeavesTheFileWhole) {
  const std::string donnees = Ecrit("groupes.don", kDonnees);
  main_->MenuListeExpress(0).Click();
  auto& w = static_cast<FExpress&>(FenetresExpress(NumeroExpress));
  tkt::QueueFileAnswer({false, donnees, 1});
  tkt::QueueMessageAnswer(tk::vbYes);
  w.BoutonChoisirFichierDonnees(1).Click();
  // Loading is no edit: no data to save, and a save asked anyway writes nothing.
  EXPECT_EQ(w.EditeurModifie, 0);
  int16_t annule = 0;
  w.SauvegarderDonnees(false, annule);
  EXPECT_EQ(Lit(donnees), kDonnees);
  DialogueTesting::QueueAnswer(1);  // "Enregistrer", were the question asked
  tkt::QueueMessageAnswer(tk::vbNo);  // the description is not saved
  EXPECT_TRUE(w.Unload());
  EXPECT_TRUE(DialogueTesting::ShownBoxes().empty());
  EXPECT_EQ(Lit(donnees), kDonnees);
}

TEST_F(Roads, ADiscardedDataTextIsNotOfferedForSavingAgain) {
  const std::string donnees = Ecrit("groupes.don", kDonnees);
  main_->MenuNouveauDonnees.Click();
  ASSERT_GT(NumeroDonnees, 0);
  auto& w = static_cast<KDVData&>(FenetresDonnees(NumeroDonnees));
  w.Texte.SetText("1 2 3");
  tkt::QueueMessageAnswer(tk::vbNo);
  EXPECT_TRUE(w.Unload());
  ASSERT_EQ(Messages().size(), 1u);
  tkt::Clear();
  // Data > Open: the file opens without a word about the discarded text.
  tkt::QueueFileAnswer({false, donnees, 1});
  main_->MenuOuvrirDonnees(1).Click();
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(static_cast<KDVData&>(FenetresDonnees(NumeroDonnees)).Texte.Text(), kDonnees);
  EXPECT_EQ(Lit(donnees), kDonnees);
}


// An .xlsx of one sheet: a row of names, then the rows of numbers.
void EcritClasseur(const std::string& path, const std::vector<std::vector<std::variant<double, std::string>>>& rows) {
  // libxlsxwriter writes its numbers through printf, in the process's locale.
  const ProcessLocale c("C");
  lxw_workbook* wb = workbook_new(path.c_str());
  lxw_worksheet* ws = workbook_add_worksheet(wb, "essai");
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) {
      if (auto* x = std::get_if<double>(&rows[r][c])) worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), *x, nullptr);
      else worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), std::get<std::string>(rows[r][c]).c_str(), nullptr);
    }
  ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}


TEST_F(Roads, ImportingASheetWithANameRowFillsTheDataWindow) {
  std::vector<std::vector<std::variant<double, std::string>>> rows = {{std::string("GROUPE"), std::string("DUREE")}};
  for (int i = 1; i <= 8; ++i) rows.push_back({double((i + 1) / 2), 10.0 + i});
  const std::string classeur = Chemin("durees.xlsx"), cible = Chemin("durees.don");
  EcritClasseur(classeur, rows);
  std::string apercu;
  QTimer::singleShot(0, [&] {
    KDVDataBase& w = FenetreImport();
    if (!w.Loaded()) return;
    w.BoutonImporter.Click();
    w.OK.Click();  // the default options
    apercu = w.Texte.Text();
    Photo("import_preview", w.window());
    tkt::QueueFileAnswer({false, cible, 1});
    w.BoutonEnregistrer.Click();
    if (w.Loaded()) w.Unload();
  });
  tkt::QueueFileAnswer({false, classeur, 1});
  main_->MenuImporterBase(3).Click();
  tk::DoEvents();
  // The names row is no record, yet its texts count for the widths.
  std::string attendu;
  for (int i = 1; i <= 8; ++i) attendu += "     " + std::to_string((i + 1) / 2) + "    " + std::to_string(10 + i) + " \r\n";
  EXPECT_EQ(apercu, attendu);
  EXPECT_EQ(Lit(cible), attendu);
  ASSERT_GT(NumeroDonnees, 0);
  EXPECT_EQ(static_cast<KDVData&>(FenetresDonnees(NumeroDonnees)).Texte.Text(), attendu);
  Photo("import_data_window");
}

TEST_F(Roads, AnImportWithoutARecordSaysSoAndWritesNothing) {
  const std::string classeur = Chemin("noms.xlsx");
  EcritClasseur(classeur, {{std::string("GROUPE"), std::string("DUREE")}});
  const std::string temporaire = vb::WorkingFile("!TEMPOBASE.DON");
  bool enregistrable = true;
  QTimer::singleShot(0, [&] {
    KDVDataBase& w = FenetreImport();
    if (!w.Loaded()) return;
    w.BoutonImporter.Click();
    w.OK.Click();
    enregistrable = w.BoutonEnregistrer.Enabled();
    w.Unload();
  });
  tkt::QueueFileAnswer({false, classeur, 1});
  main_->MenuImporterBase(3).Click();
  tk::DoEvents();
  EXPECT_FALSE(enregistrable);
  EXPECT_FALSE(fs::exists(temporaire));
  EXPECT_EQ(Messages(), std::vector<std::string>{TitreApplication() + "|aucun enregistrement à importer : essai"});
}

TEST_F(Roads, FindNextAndPreviousInTheListingsPopUp) {
  Sortie& sortie = Lance();
  // The word that the find dialog keeps, found whatever its case: the
  // statements of the comparison name the true effect three times.
  MotCherche = "EFFET VRAI";
  auto suivant = [&](int item) {
    tkt::QueuePopupAnswer(main_->MenuOut(item).Caption());
    sortie.Out.MouseUp(2, 0, 0, 0);
    EXPECT_EQ(sortie.Out.SelText(), "effet vrai") << item;
    return sortie.Out.SelStart();
  };
  // The listing has the focus, as the right click gives it.
  QApplication::setActiveWindow(main_->window());
  sortie.Out.widget()->setFocus();
  sortie.Out.SetSelStart(0);
  const int premier = suivant(5);
  const int second = suivant(5);
  EXPECT_GT(second, premier);
  EXPECT_EQ(suivant(6), premier);
}

TEST_F(Roads, ThePageListPutsThePagesHeaderAtTheTopOfTheListing) {
  Sortie& sortie = Lance();
  ASSERT_GE(sortie.VaPage.ListCount(), 2);
  sortie.SetWindowState(tk::vbMaximized);
  sortie.Choix.SetSelectedTab(1);  // the listing, not the run's warnings
  sortie.VaPage.SetListIndex(1);
  auto* edit = qobject_cast<QTextEdit*>(sortie.Out.widget());
  ASSERT_NE(edit, nullptr);
  ASSERT_GT(sortie.Out.Height(), 4000);
  const int ligne = edit->fontMetrics().lineSpacing();
  EXPECT_LT(edit->cursorRect().top(), 2 * ligne) << "the header's line is among the first shown";
  EXPECT_NE(edit->textCursor().block().text().indexOf("Page   2"), -1);
  Photo("listing_page_2");
}

TEST_F(Roads, TheFunctionKeysOfTheMenusWorkFromTheCommandEditor) {
  main_->menuListeCommandesZEP(0).Click();
  const int16_t premiere = NumeroCommandes;
  auto& commandes = static_cast<FComZEP&>(FenetresCommandes(premiere));
  QApplication::setActiveWindow(main_->window());
  commandes.Editeur.widget()->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), commandes.Editeur.widget());
  QTest::keyClick(commandes.Editeur.widget(), Qt::Key_F8);
  ASSERT_GT(NumeroDonnees, 0) << "F8: a new data window";
  EXPECT_TRUE(FenetresDonnees(NumeroDonnees).Loaded());
  QApplication::setActiveWindow(main_->window());
  commandes.Editeur.widget()->setFocus();
  QTest::keyClick(commandes.Editeur.widget(), Qt::Key_F12);
  EXPECT_NE(NumeroCommandes, premiere) << "F12: a new command window";
}

TEST_F(Roads, CascadeKeepsTheChildWindowsReadable) {
  main_->MenuNouveauDonnees.Click();
  main_->menuListeCommandesZEP(0).Click();
  main_->MenuEcran(3).Click();
  for (tk::Form* form : {&FenetresDonnees(NumeroDonnees), &FenetresCommandes(NumeroCommandes)}) {
    EXPECT_EQ(form->WindowState(), tk::vbNormal) << form->Name();
    EXPECT_GT(form->ScaleHeight(), 2000) << form->Name();
    EXPECT_GT(form->ScaleWidth(), 4000) << form->Name();
  }
  Photo("cascade");
}

}  // namespace

namespace {

tk::Form& FenetreCourante(frmMdi& f) {
  QMdiSubWindow* sub = f.mdiArea()->currentSubWindow();
  tk::Form* w = sub ? tk::FormOf(sub->widget()) : nullptr;
  if (!w) throw std::runtime_error("no window");
  return *w;
}

// What the code wrote into a window's labels (a result, a total, a
// replication probability) goes with the window: for every kind of window
// that computes, one closed and opened again under its number shows the
// labels of a fresh one.
TEST_F(Roads, AWindowOpenedAgainShowsTheLabelsOfAFreshOne) {
  for (const char* kind : {"B", "P", "F", "H", "L"}) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(OuvreNouvelleFenetre(kind, 0));
    tk::Form& w = FenetreCourante(*main_);
    const std::map<std::string, std::string> fraiches = LegendesFenetre(w);
    ASSERT_FALSE(fraiches.empty());
    for (QLabel* l : w.window()->findChildren<QLabel*>())
      if (auto* label = dynamic_cast<tk::Label*>(tk::ControlOf(l))) label->SetCaption("Prep = 0.162");
    ASSERT_TRUE(w.Unload());
    ASSERT_TRUE(OuvreNouvelleFenetre(kind, 0));
    tk::Form& encore = FenetreCourante(*main_);
    EXPECT_EQ(&encore, &w);  // the same number, the same object
    EXPECT_EQ(LegendesFenetre(encore), fraiches);
    encore.Unload();
  }
}

}  // namespace
