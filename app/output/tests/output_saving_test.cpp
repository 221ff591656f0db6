// Saving a run's outputs, and what closing asks.
#include <filesystem>

#include "app/output/output_window.h"
#include "app/output/tests/output_fixture.h"

using namespace sortie_test;
namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// An accepted answer naming the path. With no answer queued the dialog counts as cancelled, which
// several tests here rely on.
tk::FileDialogAnswer Fichier(const std::string& path) { return {false, path, 1}; }

}  // namespace

TEST_F(OutputWindowTest, AViewerSavesAtOnceAndClosesWithoutAsking) {
  // Opened without the run arguments, the window is a viewer: its files already exist under their
  // own names, so it starts as saved.
  Sortie& w = Ouvre(Sorties(Listing()));
  EXPECT_TRUE(w.SortiesEnregistrees);
  w.BoutonEnregistrer.Click();
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].kind, "save");
  // With -1 the question is skipped and the file dialog comes at once. The result 2 is also the
  // value of vbCancel, so a cancelled dialog and a cancelled question look alike to the caller.
  EXPECT_EQ(w.SauvegarderSorties(-1), 2);  // cancelled dialog
  tkt::Clear();
  EXPECT_TRUE(w.Unload());
  EXPECT_TRUE(tkt::Shown().empty());
}

TEST_F(OutputWindowTest, ARunsWindowAsksBeforeClosing) {
  Sortie& w = Ouvre(Sorties(Listing()), true, "S");
  EXPECT_FALSE(w.SortiesEnregistrees);
  // Cancel must stop the closing itself: Unload returns false and the form stays loaded.
  tkt::QueueMessageAnswer(tk::vbCancel);
  EXPECT_FALSE(w.Unload());
  EXPECT_TRUE(w.Loaded());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], w.Caption() + "|enregistrer?");
  EXPECT_EQ(tkt::Shown()[0].style, tk::vbYesNoCancel + tk::vbQuestion);
  Langue = 1;
  // Boites()[0] is the oldest box, so the French question has to be forgotten before the English
  // one is read.
  tkt::Clear();
  tkt::QueueMessageAnswer(tk::vbNo);
  // With 0 the question comes first, and No is handed back as vbNo, which lets the window close
  // without saving.
  EXPECT_EQ(w.SauvegarderSorties(0), tk::vbNo);
  EXPECT_EQ(Boites()[0], w.Caption() + "|save?");
  // Yes opens the dialog; cancelling it keeps the window open.
  tkt::QueueMessageAnswer(tk::vbYes);
  EXPECT_FALSE(w.Unload());
  tkt::QueueMessageAnswer(tk::vbNo);
  EXPECT_TRUE(w.Unload());
}

TEST_F(OutputWindowTest, SavingCopiesTheThreeFilesAndBacksUpWhatTheyReplace) {
  Sortie& w = Ouvre(Sorties(Listing(), "log text\r\n", Bayes()), true, "S");
  const std::string target = Chemin("kept.out");
  // The target exists beforehand, so that the save has something to back up.
  Ecrit(target, "old listing");
  tkt::QueueFileAnswer(Fichier(target));
  EXPECT_EQ(w.SauvegarderSorties(-1), 0);
  EXPECT_EQ(Lit(target), Listing());
  // The companions take their names from the chosen listing: kept.out gives kept.bay and kept.log.
  EXPECT_EQ(Lit(Chemin("kept.bay")), Bayes());
  EXPECT_EQ(Lit(Chemin("kept.log")), "log text\r\n");
  // The backup holds the content that was replaced, not the new listing.
  EXPECT_EQ(Lit(Chemin("SECOURS.out")), "old listing");
  // From here on the window works on the copies: its three file names, the tooltip and the saved
  // name move to the target together.
  EXPECT_EQ(w.FichierSortie, target);
  EXPECT_EQ(w.FichierBayes, Chemin("kept.bay"));
  EXPECT_EQ(w.FichierJournal, Chemin("kept.log"));
  EXPECT_EQ(w.NomSauvegarde, target);
  EXPECT_EQ(w.DossierSauvegarde, Dossier());
  EXPECT_TRUE(w.SortiesEnregistrees);
  EXPECT_EQ(w.Out.ToolTipText(), target);
  EXPECT_EQ(w.SauvegarderSorties(0), 0);  // nothing more to offer

  // Under the same name nothing is copied, but the name is recorded; a
  // caption with a colon keeps its text up to the character after it.
  w.SetCaption("Sorties: old");
  std::filesystem::remove(Chemin("SECOURS.out"));
  tkt::QueueFileAnswer(Fichier(target));
  EXPECT_EQ(w.SauvegarderSorties(-1), 0);
  EXPECT_EQ(Lit(target), Listing());
  EXPECT_EQ(w.Caption(), "Sorties: " + target);
}

TEST_F(OutputWindowTest, TheLogGoesWithTheListingWithoutABayesFile) {
  Sortie& w = Ouvre(Sorties(Listing(), "log only\r\n"), true, "S");
  // The run has a log but no Bayes file; the missing companion must neither fail the save nor
  // leave an empty n.bay behind.
  tkt::QueueFileAnswer(Fichier(Chemin("n.out")));
  EXPECT_EQ(w.SauvegarderSorties(-1), 0);
  EXPECT_EQ(Lit(Chemin("n.log")), "log only\r\n");
  EXPECT_FALSE(std::filesystem::exists(Chemin("n.bay")));
  EXPECT_EQ(w.Caption(), Chemin("n.out"));  // no colon: the path alone
}

TEST_F(OutputWindowTest, ASaveThatCannotBeMadeKeepsTheOldNames) {
  Sortie& w = Ouvre(Sorties(Listing(), "log\r\n", Bayes()), true, "S");
  // A regular file stands where the target path needs a folder, so that plain/sub/n.out cannot be
  // created.
  Ecrit(Chemin("plain"), "a regular file");
  const std::string target = Chemin("plain/sub/n.out");
  tkt::QueueFileAnswer(Fichier(target));
  // A failed save returns 2 like a cancelled one, so closing on Yes would keep the window open.
  EXPECT_EQ(w.SauvegarderSorties(-1), 2);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], target + "|sauvegarde impossible");
  // The names change only after a successful copy; on failure the window still points at the files
  // it was opened with.
  EXPECT_EQ(w.FichierSortie, Chemin("r.out"));
  EXPECT_EQ(w.FichierBayes, Chemin("r.bay"));
  EXPECT_EQ(w.NomSauvegarde, "r.out");
  EXPECT_FALSE(w.SortiesEnregistrees);
  Langue = 1;
  // The trailing blank matters: the message is this word followed directly by "to save".
  MotImpossible = "unable ";  // as the main window's English captions set it
  tkt::Clear();
  tkt::QueueFileAnswer(Fichier(target));
  EXPECT_EQ(w.SauvegarderSorties(-1), 2);
  EXPECT_EQ(Boites()[0], target + "|unable to save");
}
