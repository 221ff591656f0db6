/*
 * Takes data windows through typing, closing, opening and saving, and checks that a refused or
 * cancelled step loses no text. Answers to message boxes and file dialogs are queued before the
 * action that asks for them, and the boxes shown are read back afterwards. The changed mark,
 * DonneesModifiees, links the tests: editing sets it, a successful save or opening clears it, and
 * closing or opening over the text asks a question while it is set. Tests that end with a changed
 * text clear the mark before Unload, so that no question comes up.
 */
#include "app/data/windows/data_window.h"

#include <sys/stat.h>

#include <QAbstractButton>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <utility>
#include <vector>

#include "app/plotting/sample_plot/computation_progress.h"
#include "app/plotting/sample_plot/sampling_progress_window.h"

#include "app/data/windows/tests/fixture.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/toolkit/rich_text_box.h"

namespace tk = tarvo::tk;

TEST_F(DataWindowTest, ACommaTypedIsAPointAndTypingMarksTheWindowChanged) {
  KDVData& w = Nouvelle();
  EXPECT_EQ(w.Texte.Text(), "");
  EXPECT_EQ(w.DonneesModifiees, 0);
  EXPECT_EQ(w.Caption(), "'Données 1' - " + Chemin("sansnom1.don"));
  // Sent as key presses because the comma is replaced as it is typed; the mark must be set by the
  // same keys.
  Tape(w.Texte.widget(), "1,5");
  EXPECT_EQ(w.Texte.Text(), "1.5");
  EXPECT_NE(w.DonneesModifiees, 0);
}

TEST_F(DataWindowTest, ClosingAsksOnlyAboutAChangedText) {
  KDVData& w = Nouvelle();
  EXPECT_TRUE(w.Unload());
  EXPECT_TRUE(tk::testing::Shown().empty());
  // An unloaded window gives its place back, so the next one is number 1 again and its file is
  // again sansnom1.don.
  EXPECT_EQ(NumeroDonnees, 0);
  EXPECT_EQ(EmplacementsDonnees(1), "");

  KDVData& v = Nouvelle();
  v.Texte.SetText("1 2");
  tk::testing::QueueMessageAnswer(tk::vbCancel);
  EXPECT_FALSE(v.Unload());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], v.Caption() + "|" + Chemin("sansnom1.don") + " : enregistrer");
  EXPECT_EQ(tk::testing::Shown()[0].style, tk::vbYesNoCancel + tk::vbQuestion);

  tk::testing::QueueMessageAnswer(tk::vbYes);
  // The first field true means that the dialog was cancelled. Yes starts a save, and a save given
  // up must also give up the closing, or the text would be lost.
  tk::testing::QueueFileAnswer({true, "", 1});
  EXPECT_FALSE(v.Unload());  // the save dialog was cancelled
  EXPECT_EQ(EmplacementsDonnees(1), "o");

  tk::testing::QueueMessageAnswer(tk::vbNo);
  EXPECT_TRUE(v.Unload());
  EXPECT_EQ(EmplacementsDonnees(1), "");
}

TEST_F(DataWindowTest, AFailedSaveWhileClosingKeepsTheWindowAndItsText) {
  KDVData& w = Nouvelle();
  Ecrit(Chemin("plain"), "x");
  // The path runs through a plain file, so the system refuses to create it.
  const std::string bad = Chemin("plain/data.don");
  w.Texte.SetText("1 2\r\n3 4");
  tk::testing::QueueMessageAnswer(tk::vbYes);
  tk::testing::QueueFileAnswer({false, bad, 1});
  EXPECT_FALSE(w.Unload());
  EXPECT_TRUE(w.Loaded());
  EXPECT_EQ(w.Texte.Text(), "1 2\r\n3 4");
  EXPECT_NE(w.DonneesModifiees, 0);
  EXPECT_EQ(w.Fichier, Chemin("sansnom1.don"));
  // The first box is the question whether to save, the second the failure with its cause.
  ASSERT_EQ(Boites().size(), 2u);
  EXPECT_EQ(Boites()[1], bad + "|enregistrement impossible\r\nfichier ou dossier introuvable");
}

// A save that fails says why under the message, in the program's language.
TEST_F(DataWindowTest, AFailedSaveNamesItsCauseInBothLanguages) {
  const std::string readOnly = Chemin("lecture.don");
  Ecrit(readOnly, "1\r\n");
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  // A nonzero error number is injected into the writes. With 0 nothing is injected, and the
  // refusal comes from the file's own read-only mode.
  const struct {
    int injected;
    std::string path;
    const char* french;
    const char* english;
  } cases[] = {
      {ENOSPC, Chemin("plein.don"), "enregistrement impossible\r\ndisque plein", "unable to save\r\ndisk full"},
      {0, readOnly, "enregistrement impossible\r\ndisque ou fichier en lecture seule",
       "unable to save\r\nread-only disk or file"},
      {EACCES, Chemin("refus.don"), "enregistrement impossible\r\npermission refusée",
       "unable to save\r\npermission denied"},
  };
  for (int16_t langue : {0, 1}) {
    Langue = langue;
    KDVData& w = Nouvelle();
    w.Texte.SetText("1 2");
    for (const auto& c : cases) {
      tk::testing::Clear();
      vb::testing::FailWrites(c.injected);
      tk::testing::QueueFileAnswer({false, c.path, 1});
      int16_t annule = 0;
      w.SauvegarderGData(annule);
      // Ends the injected failure before the checks and the next case write or read files.
      vb::testing::FailWrites(0);
      EXPECT_EQ(w.Fichier, Chemin("sansnom" + std::to_string(NumeroDonnees) + ".don"));
      ASSERT_EQ(Boites().size(), 1u);
      EXPECT_EQ(Boites()[0], c.path + "|" + (langue ? c.english : c.french));
    }
    // The refused save must not have emptied the existing file.
    EXPECT_EQ(Lit(readOnly), "1\r\n");
    w.DonneesModifiees = 0;
    w.Unload();
  }
}

TEST_F(DataWindowTest, SavingGoesThroughTheDialogAndRenamesTheWindow) {
  KDVData& w = Nouvelle();
  w.Texte.SetText("'café' 1\r\n2 3");
  const std::string path = Chemin("etude.don");
  tk::testing::QueueFileAnswer({false, path, 1});
  int16_t annule = 0;
  w.SauvegarderGData(annule);
  EXPECT_EQ(annule, 0);
  // The box holds the é as UTF-8, while the file gets the single Windows-1252 byte E9.
  EXPECT_EQ(Lit(path), "'caf\xE9' 1\r\n2 3");
  EXPECT_EQ(w.DonneesModifiees, 0);
  EXPECT_EQ(w.Fichier, path);
  EXPECT_EQ(w.Caption(), "'Données 1' - " + path);
  const auto& shown = tk::testing::Shown();
  // One entry, the dialog itself: a save that succeeds shows no message box.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, "save");
  EXPECT_EQ(shown[0].defaultText, Dossier());  // the dialog starts at the window's folder

  tk::testing::QueueFileAnswer({true, "", 1});
  w.SauvegarderGData(annule);
  // A nonzero value tells the caller that the user cancelled, so closing or opening can stop
  // there.
  EXPECT_NE(annule, 0);
}

TEST_F(DataWindowTest, TextsRoundTripAsWindows1252WithCrLf) {
  struct Case {
    std::string bytes, shown, saved;
  };
  // Files are accepted as Windows-1252 or as UTF-8, and a lone LF is shown as CRLF. Saving gives
  // Windows-1252 with CRLF in each case, so the second file does not come back byte for byte. The
  // third shows that no line end is added to a last line without one.
  const Case cases[] = {
      {"'caf\xE9' 1\r\n2 3\r\n", "'café' 1\r\n2 3\r\n", "'caf\xE9' 1\r\n2 3\r\n"},
      {"'café' 1\n2 3\n", "'café' 1\r\n2 3\r\n", "'caf\xE9' 1\r\n2 3\r\n"},
      {"'caf\xE9' 1", "'café' 1", "'caf\xE9' 1"},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(k);
    const std::string in = Chemin("in" + std::to_string(k) + ".don"), out = Chemin("out" + std::to_string(k) + ".don");
    ++k;
    Ecrit(in, c.bytes);
    KDVData& w = Nouvelle();
    w.OuvrirFichier(0, Dossier(), in);
    EXPECT_EQ(w.Texte.Text(), c.shown);
    // Filling the box from a file must not count as an edit, even when line ends or encoding were
    // converted.
    EXPECT_EQ(w.DonneesModifiees, 0);
    tk::testing::QueueFileAnswer({false, out, 1});
    int16_t annule = 0;
    w.SauvegarderGData(annule);
    EXPECT_EQ(Lit(out), c.saved);
    w.Unload();
  }
  KDVData& w = Nouvelle();
  w.Texte.SetText("€ 1");
  tk::testing::QueueFileAnswer({false, Chemin("euro.don"), 1});
  int16_t annule = 0;
  w.SauvegarderGData(annule);
  EXPECT_EQ(Lit(Chemin("euro.don")), "\x80 1");
  // A character Windows-1252 lacks: refused, nothing written, the window unchanged.
  w.Texte.SetText("中 1");
  tk::testing::Clear();
  tk::testing::QueueFileAnswer({false, Chemin("euro.don"), 1});
  w.SauvegarderGData(annule);
  // Still the bytes of the save before: the text is refused before the existing file is touched.
  EXPECT_EQ(Lit(Chemin("euro.don")), "\x80 1");
  EXPECT_EQ(Boites(), std::vector<std::string>{Chemin("euro.don") + "|enregistrement impossible"});
  EXPECT_NE(w.DonneesModifiees, 0);
  EXPECT_EQ(w.Fichier, Chemin("euro.don"));
}

TEST_F(DataWindowTest, AMissingFileChangesNothing) {
  for (int langue : {0, 1}) {
    Langue = int16_t(langue);
    KDVData& w = Nouvelle();
    w.Texte.SetText("1 2");
    const std::string caption = w.Caption();
    tk::testing::Clear();
    // The question about the unsaved text comes before the missing file is noticed, so an answer
    // must be waiting.
    tk::testing::QueueMessageAnswer(tk::vbNo);  // the unsaved text may go
    const std::string missing = Chemin("absent.don");
    w.OuvrirFichier(0, Dossier(), missing);
    EXPECT_EQ(w.Texte.Text(), "1 2");
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_NE(w.DonneesModifiees, 0);
    // Fichier takes the path that was asked for, while the text, the caption and the changed mark
    // stay.
    EXPECT_EQ(w.Fichier, missing);
    ASSERT_FALSE(Boites().empty());
    EXPECT_EQ(Boites().back(), missing + "|" + (langue ? "unobtainable" : "introuvable"));
    w.DonneesModifiees = 0;
    w.Unload();
  }
}

TEST_F(DataWindowTest, OpeningIntoAChangedWindowAsksFirst) {
  Ecrit(Chemin("a.don"), "1 2\r\n");
  KDVData& w = Nouvelle();
  w.Texte.SetText("typed");
  tk::testing::QueueMessageAnswer(tk::vbCancel);
  w.OuvrirFichier(0, Dossier(), Chemin("a.don"));
  EXPECT_EQ(w.Texte.Text(), "typed");
  EXPECT_EQ(w.Fichier, Chemin("sansnom1.don"));
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], w.Caption() + "|" + Chemin("sansnom1.don") + " : enregistrer");

  // Yes followed by a cancelled save dialog counts as a cancel: the typed text stays and a.don is
  // not opened.
  tk::testing::QueueMessageAnswer(tk::vbYes);
  tk::testing::QueueFileAnswer({true, "", 1});
  w.OuvrirFichier(0, Dossier(), Chemin("a.don"));
  EXPECT_EQ(w.Texte.Text(), "typed");

  tk::testing::QueueMessageAnswer(tk::vbYes);
  tk::testing::QueueFileAnswer({false, Chemin("typed.don"), 1});
  w.OuvrirFichier(0, Dossier(), Chemin("a.don"));
  // The old text reaches its own file before the new one replaces it in the box.
  EXPECT_EQ(Lit(Chemin("typed.don")), "typed");
  EXPECT_EQ(w.Texte.Text(), "1 2\r\n");
  EXPECT_EQ(w.Caption(), "'Données 1' - " + Chemin("a.don"));
  EXPECT_EQ(w.DonneesModifiees, 0);
}

TEST_F(DataWindowTest, AnRtfFileShowsFormattedAndSavesAsPlainText) {
  Ecrit(Chemin("r.don"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}\\f0 1 {\\b 2}\\par 3 4\\par}");
  KDVData& w = Nouvelle();
  w.OuvrirFichier(0, Dossier(), Chemin("r.don"));
  // The first \par becomes CRLF, so "1 2", CRLF and "3 4" make 8 characters. What follows the last
  // \par is left out of the comparison.
  EXPECT_EQ(w.Texte.Text().substr(0, 8), "1 2\r\n3 4");
  // Position 2 counts from 0 and is the "2", the one character inside the bold group.
  w.Texte.SetSelStart(2);
  w.Texte.SetSelLength(1);
  EXPECT_TRUE(w.Texte.SelBold());
  tk::testing::QueueFileAnswer({false, Chemin("r2.don"), 1});
  int16_t annule = 0;
  w.SauvegarderGData(annule);
  EXPECT_EQ(Lit(Chemin("r2.don")).substr(0, 8), "1 2\r\n3 4");
  EXPECT_EQ(Lit(Chemin("r2.don")).find('{'), std::string::npos);
}

// A large file stopped while its text goes into the box, by the progress
// window's Stop, its Cancel or Escape, in either language: the window keeps
// its text, caption, file name and changed mark, and is enabled again; the
// file then opens whole when let run.
TEST_F(DataWindowTest, AReadingStoppedFromTheProgressWindowLeavesTheWindowAsItWas) {
  std::string grand;
  // Lines end in CRLF, so the box's text can be compared with the file byte for byte at the end.
  for (int r = 0; grand.size() < 2200000; ++r) grand += std::to_string(r) + " 1.5 2.25 3.125 4 5 6 7 8 9\r\n";
  Ecrit(Chemin("grand.don"), grand);
  Ecrit(Chemin("petit.don"), "1 2\r\n");
  const auto bouton = [](tk::CommandButton& b) {
    // Queued, so the click runs later from the event loop and not inside the timer's handler.
    QMetaObject::invokeMethod(qobject_cast<QAbstractButton*>(b.widget()), "click", Qt::QueuedConnection);
  };
  const std::vector<std::pair<const char*, std::function<void()>>> arrets = {
      {"Stop", [&] { bouton(FenetreTirages().BoutonStopper); }},
      {"Cancel", [&] { bouton(FenetreTirages().BoutonAnnuler); }},
      {"Escape", [] {
         // The event is made with new because postEvent takes ownership of it and deletes it once
         // delivered.
         QCoreApplication::postEvent(FenetreTirages().window(),
                                     new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
       }}};
  // With zero delays the progress window need not wait to show. The call returns the earlier
  // delays, which the last line of the test puts back.
  const auto delais = SuiviCalcul::DefinitDelais({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
  for (int langue : {0, 1}) {
    for (const auto& [nom, arret] : arrets) {
      Langue = int16_t(langue);
      KDVData& w = Nouvelle();
      w.OuvrirFichier(0, Dossier(), Chemin("petit.don"));
      const std::string caption = w.Caption();
      tk::testing::Clear();
      // Once the reading is done and the text goes into the box.
      QTimer tard;
      // An interval of 0 fires whenever the event loop is free, so the timer polls while
      // OuvrirFichier is still running.
      tard.setInterval(0);
      std::string titre;
      QObject::connect(&tard, &QTimer::timeout, [&] {
        // Above 50 the bar is in its second half, when the text read goes into the box; a stop
        // before that would test the reading instead.
        if (!FenetreTirages().Loaded() || FenetreTirages().BarrePr.Value() <= 50) return;
        tard.stop();
        titre = FenetreTirages().Caption();
        arret();
      });
      tard.start();
      w.OuvrirFichier(0, Dossier(), Chemin("grand.don"));
      tard.stop();
      // The title stays empty if the stop was not reached, so this also proves that the opening
      // was really interrupted.
      EXPECT_EQ(titre, langue ? "Reading the file" : "Lecture du fichier") << nom;
      EXPECT_EQ(w.Texte.Text(), "1 2\r\n") << nom;
      EXPECT_EQ(w.Caption(), caption) << nom;
      EXPECT_EQ(w.Fichier, Chemin("petit.don")) << nom;
      EXPECT_EQ(w.DonneesModifiees, 0) << nom;
      EXPECT_TRUE(w.Enabled()) << nom;
      EXPECT_FALSE(FenetreTirages().Loaded()) << nom;
      EXPECT_TRUE(Boites().empty()) << nom;
      w.Unload();
    }
  }
  // Run after the stops to show that none of them leaves a state behind that would cut short a
  // later opening.
  KDVData& w = Nouvelle();
  w.OuvrirFichier(0, Dossier(), Chemin("grand.don"));
  EXPECT_EQ(w.Texte.Text(), grand);
  EXPECT_EQ(w.Fichier, Chemin("grand.don"));
  EXPECT_EQ(w.DonneesModifiees, 0);
  SuiviCalcul::DefinitDelais(delais);
}
