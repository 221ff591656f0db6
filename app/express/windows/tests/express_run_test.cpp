/*
 * Drives whole runs from a Zadovud window: a description is built through its controls, turned
 * into a command file, handed to the engine, and the results land in an output window. Window and
 * output are paired by number, window 1 with output 4 and window 2 with output 5. Questions are
 * answered from queues filled before the call that asks them. The cases cover a finished run, a
 * repeated run, and runs stopped by missing data or by a cancelled question.
 */
#include <filesystem>

#include "app/data/example_data.h"
#include "app/express/windows/tests/run_fixture.h"
#include "app/mainwindow/options.h"
#include "app/output/output_window.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/toolkit/keys.h"
#include "app/shared/windows/engine_bridge.h"
#include "app/support/file_kinds.h"

namespace tk = tarvo::tk;
namespace fs = std::filesystem;

namespace {

class RunTest : public ExpressRunTest {
 protected:
  // The pedagogy example, described through the controls: a group factor,
  // two occasions and their factor, a formula.
  FExpress& Pedagogie() {
    FExpress& w = AvecDonnees("pedagogie.don", TexteExemple(2));
    w.ChangePage(6);
    w.ListeG.SetSelected(1, true);
    // List indexes count from 0 and ranks from 1, so choosing index 1 must give rank 2; the codes
    // are filled in by the same choice.
    EXPECT_EQ(w.TxtRangG(1).Text(), "2");
    EXPECT_EQ(w.TxtCodesG(1).Text(), "1,2");
    w.ChangePage(7);
    w.ListeO.SetSelected(6, true);
    w.ListeO.SetSelected(7, true);
    EXPECT_EQ(w.TxtRangsOccasions.Text(), "7,8");
    // A drag is played in two halves: the press on the source, then the drop on the target with
    // that source as argument.
    w.Defaut(1).MouseDown(1, 0, 0, 0);
    w.TxtOStructure(1).DragDrop(w.Defaut(1), 0, 0);
    EXPECT_EQ(w.TxtOStructure(1).Text(), "1,2");
    w.ChangePage(8);
    w.TxtFormules.SetText("G? O");
    return w;
  }
};

TEST_F(RunTest, TheProgramFileAndTheOutputWindowOfTheZadovudWindow) {
  FExpress& w = Pedagogie();
  ASSERT_EQ(NumeroSortieExpress(1), 4);
  std::string ecrit;
  // The command file is gone once the run returns, so this hook reads it while the run is still
  // under way.
  DechargeDialoguesArguments = [&] { ecrit = LitFichier(vb::WorkingFile("!ENTREES.ZEP")); };
  // Computed before the run from the same generator, so the file must hold exactly the prepared
  // program plus one line end.
  const std::string attendu = PrepareCommandesMoteur(GenereCommandesExpress(w, 0)) + "\r\n";
  w.ExecuterExpress();
  EXPECT_EQ(ecrit, attendu);
  EXPECT_TRUE(fs::exists(vb::WorkingFile("!SORTIES_X1.out")));
  EXPECT_FALSE(fs::exists(vb::WorkingFile("!ENTREES.ZEP")));
  ASSERT_TRUE(FenetresSorties.Cree(4));
  ASSERT_TRUE(FenetresSorties(4).Loaded());
  EXPECT_EQ(AfficheMessage().Eti.Text(), "exécution...");

  // A second run closes output window 4 first: its user is asked about its
  // outputs, and cancelling keeps it and runs nothing.
  tk::testing::Clear();
  tk::testing::QueueMessageAnswer(tk::vbCancel);
  w.ExecuterExpress();
  ASSERT_EQ(tk::testing::Shown().size(), 1u);
  EXPECT_EQ(tk::testing::Shown()[0].buttons.size(), 3u);
  EXPECT_EQ(AfficheMessage().Eti.Text(), "exécution annulée");
  tk::testing::QueueMessageAnswer(tk::vbNo);
  // Emptied so that the text of the first run cannot satisfy the comparison after the second.
  ecrit.clear();
  w.ExecuterExpress();
  EXPECT_EQ(ecrit, attendu);
  EXPECT_TRUE(FenetresSorties(4).Loaded());
}

TEST_F(RunTest, AnOutputWindowKeptOpenStopsTheRun) {
  Langue = 1;
  InitialiseMotsDefaut();
  // The first window takes number 1, which makes the next one number 2, whose output window is 5.
  Nouvelle();
  FExpress& w = Nouvelle();
  ASSERT_EQ(w.Tag(), "2");
  w.TxtFichier.SetText("/d/a.don");
  FenetresSorties.Agrandit(5);
  EmplacementsSorties(5) = "o";
  // Setting cancel to 1 refuses the closing, which the run needs before it can reuse output window
  // 5.
  FenetresSorties(5).QueryUnload = [](int& cancel, int) { cancel = 1; };
  FenetresSorties(5).Load();
  w.ExecuterExpress();
  EXPECT_EQ(AfficheMessage().Eti.Text(), "canceled");
  EXPECT_FALSE(fs::exists(vb::WorkingFile("!ENTREES.ZEP")));
  FenetresSorties(5).QueryUnload = nullptr;
  EmplacementsSorties(5) = "";
}

TEST_F(RunTest, WithoutDataThePageOneComesUp) {
  FExpress& w = Nouvelle();
  w.ChangeGrandCadre(8);
  // 118 is F7, the run key; KeyDown takes it by reference, so it has to be a variable.
  int touche = 118;
  w.KeyDown(touche, 0);
  EXPECT_EQ(w.PageCourante, 1);
  EXPECT_FALSE(fs::exists(vb::WorkingFile("!ENTREES.ZEP")));
  // Cree is tested first, so an output window that was never created counts as not loaded.
  EXPECT_FALSE(FenetresSorties.Cree(4) && FenetresSorties(4).Loaded());
}

TEST_F(RunTest, CancellingTheDataQuestionStopsTheRun) {
  FExpress& w = Pedagogie();
  w.ChangePage(2);
  w.TexteEditeur.SetText(TexteExemple(2) + "34 1 1 13.0 2.3 3.9  98  92\r\n");
  w.EditeurModifie = -1;
  // Answer 0 cancels the question about the edited data; the run stops and the edit stays marked
  // as unsaved.
  DialogueTesting::QueueAnswer(0);
  w.ExecuterExpress();
  EXPECT_EQ(AfficheMessage().Eti.Text(), "exécution annulée");
  EXPECT_FALSE(FenetresSorties.Cree(4) && FenetresSorties(4).Loaded());
  EXPECT_EQ(w.EditeurModifie, -1);
  w.EditeurModifie = 0;
}

TEST_F(RunTest, EndToEndInBothLanguages) {
  for (int16_t langue : {0, 1}) {
    Langue = LangueMotsCles = langue;
    InitialiseMotsDefaut();
    InitialiseMotsCles();
    FExpress& w = Pedagogie();
    w.CaseAnova.SetValue(1);
    w.ExecuterExpress();
    const int16_t s = NumeroSortieExpress(int16_t(std::stoi(w.Tag())));
    ASSERT_TRUE(FenetresSorties.Cree(s) && FenetresSorties(s).Loaded()) << langue;
    auto& sortie = static_cast<Sortie&>(FenetresSorties(s));
    const std::string listing = LitFichier(vb::WorkingFile("!SORTIES_X" + w.Tag() + ".out"));
    // The listing is read as raw bytes, in which è is the single byte E8 rather than a UTF-8 pair.
    EXPECT_NE(listing.find(langue == 0 ? "Fin du probl\xe8me." : "End of problem."), std::string::npos) << langue;
    EXPECT_GT(sortie.VaPage.ListCount(), 0) << langue;
    EXPECT_TRUE(fs::exists(vb::WorkingFile("!SORTIES_X" + w.Tag() + ".bay"))) << langue;
    // One record for the problem and one for each formula; the engine writes
    // no distribution under them yet (the output window lists those).
    const std::string bayes = LitFichier(vb::WorkingFile("!SORTIES_X" + w.Tag() + ".bay"));
    // Searching backwards from position 0 can match only there, so the result is 0 exactly when
    // the file starts with P001.
    EXPECT_EQ(bayes.rfind("P001", 0), 0u) << langue;
    EXPECT_NE(bayes.find("&002"), std::string::npos) << langue;
    tk::testing::QueueMessageAnswer(tk::vbNo);
    sortie.Unload();
    w.ExpressModifie = false;
    w.Unload();
  }
}

}  // namespace
