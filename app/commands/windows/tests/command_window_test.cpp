// The command window on its own (no main window): captions, lists, paragraph
// tracking, opening, saving, closing, the syntax check applied to the editor
// and runs of the real engine from typed programs.
#include "app/commands/windows/command_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commands/command_lists.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/window_model.h"
#include "app/output/output_window.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/platform/toolkit/settings.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/plotting/sample_plot/tests/progress_presses.h"
#include "app/shared/windows/engine_bridge.h"
#include "app/support/file_kinds.h"
#include "app/support/remembered_files.h"
#include "app/support/windows/question_dialog.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace fs = std::filesystem;
namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

std::string Lit(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
void Ecrit(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Sends a key to the widget with the focus, as the keyboard would.
void Touche(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, m, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, m, text);
  QApplication::sendEvent(w, &release);
}
void Tape(QWidget* w, const std::string& text) {
  for (QChar c : QString::fromStdString(text)) {
    if (c == '\n') continue;
    if (c == '\r') Touche(w, Qt::Key_Return, Qt::NoModifier, "\r");
    else Touche(w, 0, Qt::NoModifier, QString(c));
  }
}

class CommandWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    tk::SetSettingsFolder(settings_.path().toStdString());
    qputenv("TARVO_WORKDIR", work_.path().toUtf8());
    tkt::Clear();
    DialogueTesting::Clear();
    Langue = LangueMotsCles = 0;
    InitialiseMotsDefaut();
    InitialiseMotsCles();
    InitialiseAides();
    InitialiseTablesFichiers();
    InstalleFenetresCommandes();
    InstalleFenetresSorties();
    DimensionneTablesFenetres();
    FixeDossierMoteur(TARVO_BIN_DIR);
    dossier_ = fs::path(files_.path().toStdString());
  }
  void TearDown() override {
    for (TableFenetres* t : {&FenetresSorties, &FenetresCommandes}) {
      for (int i = 1; i <= t->UBound(); ++i) {
        if (!t->Cree(i) || !(*t)(i).Loaded()) continue;
        if (auto* c = dynamic_cast<FComZEP*>(&(*t)(i))) c->TexteModifie = false;
        // A run's output window asks to save its outputs.
        tkt::QueueMessageAnswer(tk::vbNo);
        (*t)(i).Unload();
      }
      t->Recree();
    }
    DimensionneTablesFenetres();
    fs::current_path(fs::temp_directory_path());
    tkt::Clear();
    DialogueTesting::Clear();
    tk::SetSettingsFolder({});
    Langue = LangueMotsCles = 0;
    InitialiseMotsDefaut();
    InitialiseMotsCles();
  }
  void Langues(int16_t langue) {
    Langue = LangueMotsCles = langue;
    InitialiseMotsDefaut();
    InitialiseMotsCles();
  }
  // A window as the window model hands one out, loaded, shown normal.
  FComZEP& Nouvelle() {
    OuvreNouvelleFenetre("C", -1);
    auto& w = static_cast<FComZEP&>(FenetresCommandes(NumeroCommandes));
    w.Show();
    w.SetWindowState(tk::vbNormal);
    w.Move(0, 0, 12000, 8000);
    return w;
  }
  static std::vector<std::string> Boites() {
    std::vector<std::string> out;
    for (const auto& b : tkt::Shown())
      if (b.kind == "message") out.push_back(b.text);
    return out;
  }
  static tk::Colour Couleur(FComZEP& w, const std::string& mark, int shift = 0) {
    const int p = int(QString::fromStdString(w.Editeur.Text()).indexOf(QString::fromStdString(mark))) + shift;
    w.Editeur.SetSelStart(p);
    w.Editeur.SetSelLength(1);
    return w.Editeur.SelColor();
  }
  QTemporaryDir settings_, work_, files_;
  fs::path dossier_;
};

TEST_F(CommandWindow, CaptionsInBothLanguagesAndNoneForAnother) {
  struct Cas {
    int16_t langue;
    std::vector<std::string> textes;
  };
  const Cas cas[] = {
      {0, {"sélec&Tionner", "&Nouvelle", "&Suivante", "&Changer", "paragraphes [F2]", "commandes [Ctrl+F2]",
           "Liste des paragraphes"}},
      {1, {"selec&T", "&New", "ne&Xt", "&Modify", "paragraphs [F2]", "commands [Ctrl+F2]", "List of paragraphes"}},
      {2, {"", "", "", "", "", "", ""}},
  };
  for (const Cas& c : cas) {
    Langue = c.langue;
    FComZEP w;
    w.Load();
    const std::vector<std::string> vus = {w.BoutonAfficheCommande.Caption(), w.Nouvelle.Caption(),
                                          w.Suivante.Caption(),              w.Modifier.Caption(),
                                          w.BoutonParagraphes.Caption(),     w.BoutonCommandes.Caption(),
                                          w.Paragraphes.ToolTipText()};
    EXPECT_EQ(vus, c.textes) << c.langue;
    w.TexteModifie = false;
    w.Unload();
  }
}

TEST_F(CommandWindow, LoadFillsTheListsAndTheFirstActivationTheNewProgram) {
  FComZEP& w = Nouvelle();
  EXPECT_EQ(w.Tag(), std::to_string(NumeroCommandes));
  EXPECT_EQ(EmplacementsCommandes(NumeroCommandes), "o");
  EXPECT_EQ(w.Editeur.Text(), "$PROBLEME\r\n\r\n$/\r\n$STOP$/");
  ASSERT_EQ(w.Paragraphes.ListCount(), 7);
  EXPECT_EQ(w.Paragraphes.List(6), "$COMPARAISONS");
  EXPECT_EQ(w.Paragraphes.ListIndex(), 0);
  ASSERT_EQ(w.Commandes.ListCount(), 8);
  EXPECT_EQ(w.Commandes.List(7), "SUJETS");
  EXPECT_EQ(w.Commandes.ListIndex(), 0);
  EXPECT_TRUE(w.ListeRemplie);
  EXPECT_EQ(AideParagraphes, (std::vector<int32_t>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008}));
  EXPECT_FALSE(w.Message.Caption().empty());
  EXPECT_EQ(w.Nouvelle.ToolTipText(), "créer une nouvelle commande: TITRE");
  w.Paragraphes.SetListIndex(4);
  EXPECT_EQ(w.ParagrapheActif, 4);
  EXPECT_EQ(AideParagraphes.front(), 1081);
  EXPECT_EQ(w.Commandes.List(3), "BOUCLE DO_");
}

// The help line under the editor opens the selected command's page, or its
// paragraph's when no command is selected; the right button on a list does the same.
TEST_F(CommandWindow, TheHelpLineOpensThePageOfTheCommandOrOfItsParagraph) {
  FichierAide = TARVO_BIN_DIR "/aide";
  tk::HelpViewer& h = tk::Help();
  for (int16_t langue : {0, 1}) {
    Langues(langue);
    FComZEP& w = Nouvelle();
    const std::string dossier = FichierAide + (langue == 0 ? "/fr/" : "/en/");
    w.Paragraphes.SetListIndex(6);
    w.Commandes.SetListIndex(12);
    w.Message.Click();
    EXPECT_EQ(h.CurrentPage(), dossier + "1133.html");
    w.Commandes.SetListIndex(-1);
    w.Message.Click();
    EXPECT_EQ(h.CurrentPage(), dossier + "1120.html");
    w.Paragraphes.MouseDown(2, 0, 0, 0);
    EXPECT_EQ(h.CurrentPage(), dossier + "1120.html");
    w.Paragraphes.SetListIndex(1);
    w.Commandes.SetListIndex(4);
    w.Commandes.MouseDown(2, 0, 0, 0);
    EXPECT_EQ(h.CurrentPage(), dossier + "1025.html");
    w.Unload();
  }
}

TEST_F(CommandWindow, TheCaretChoosesTheParagraph) {
  Langues(1);
  FComZEP& w = Nouvelle();
  w.Editeur.SetText("$PROBLEM TITLE='a';\r\n$/\r\n$DESIGN USE=A;\r\n$/\r\n$COMM C=1;\r\n$/\r\n$STOP$/");
  const QString t = QString::fromStdString(w.Editeur.Text());
  w.Editeur.SetSelStart(int(t.indexOf("SIGN")));
  EXPECT_EQ(w.Paragraphes.ListIndex(), 5);
  EXPECT_EQ(w.Commandes.List(0), "USE");
  w.Editeur.SetSelStart(int(t.indexOf("MM")));
  EXPECT_EQ(w.Paragraphes.ListIndex(), 5);  // inside "$COMM": nothing changes
  w.Editeur.SetSelStart(int(t.indexOf("$/")) + 2);
  EXPECT_EQ(w.Paragraphes.ListIndex(), 0);
  // A change notification after an insertion started is only absorbed.
  w.IgnorerChangement = true;
  w.Editeur.SetSelStart(int(t.indexOf("SIGN")));
  EXPECT_EQ(w.Paragraphes.ListIndex(), 0);
  EXPECT_FALSE(w.IgnorerChangement);
}

TEST_F(CommandWindow, ASmallWindowGrowsToItsMinimum) {
  FComZEP& w = Nouvelle();
  // Sizes are whole pixels of 15 twips.
  w.Move(0, 0, 3000, 2000);
  EXPECT_NEAR(w.Width(), 5000, 15);
  EXPECT_NEAR(w.Height(), 3500, 15);
  w.Move(0, 0, 12000, 8000);
  EXPECT_NEAR(w.Editeur.Width(), w.ScaleWidth() - w.Paragraphes.Width() - 50, 15);
  EXPECT_NEAR(w.Message.Top(), w.Editeur.Height(), 15);
  EXPECT_LE(w.Commandes.Top() + w.Commandes.Height(), w.ImageCadreCommandes.Top());
  EXPECT_NEAR(w.ImageCadreCommandes.Top() + w.ImageCadreCommandes.Height(), w.ScaleHeight() - 50, 15);
}

TEST_F(CommandWindow, OpeningAsksOnlyWhenTheTextIsNotANewProgram) {
  const fs::path a = dossier_ / "a.zep";
  Ecrit(a, "$PROBLEME TITRE='a';\r\n$/\r\n$STOP$/\r\n");
  FComZEP& w = Nouvelle();
  w.Editeur.SetText("  $probleme\r\n\r\n$/\r\n$STOP$/ ");
  w.OuvrirFichier(0, dossier_.string() + "/", a.string(), "/old/", "/old/o.zep");
  EXPECT_TRUE(Boites().empty());
  EXPECT_NE(w.Editeur.Text().find("TITRE='a'"), std::string::npos);
  EXPECT_EQ(w.FichierActif, a.string());
  EXPECT_FALSE(w.TexteModifie);
  EXPECT_NE(w.Caption().find("a.zep"), std::string::npos);

  // Another text: the question, and Cancel keeps everything.
  DossierGenre[7] = dossier_.string() + "/";
  FichierGenre[7] = "/x/b.zep";
  tkt::QueueMessageAnswer(tk::vbCancel);
  w.OuvrirFichier(0, "/x/", "/x/b.zep", "/old/", "/old/o.zep");
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].text, "effacer le contenu actuel?");
  EXPECT_EQ(tkt::Shown()[0].buttons, (std::vector<std::string>{"OK", "Cancel"}));
  EXPECT_EQ(tkt::Shown()[0].defaultButton, 2);
  EXPECT_NE(w.Editeur.Text().find("TITRE='a'"), std::string::npos);
  EXPECT_EQ(w.FichierActif, a.string());
  EXPECT_EQ(DossierGenre[7], "/old/");
  EXPECT_EQ(FichierGenre[7], "/old/o.zep");

  // A missing file after OK: message 6, the text stays.
  tkt::Clear();
  tkt::QueueMessageAnswer(tk::vbOK);
  w.OuvrirFichier(0, "/x/", (dossier_ / "absent.zep").string(), "", "");
  EXPECT_NE(Boites().back().find("introuvable"), std::string::npos);
  EXPECT_NE(w.Editeur.Text().find("TITRE='a'"), std::string::npos);

  // A new program: its text, the caret at the start of the second line.
  tkt::QueueMessageAnswer(tk::vbOK);
  w.OuvrirFichier(-1, "/x/", "/x/sansnom1.zep", "", "");
  EXPECT_EQ(w.Editeur.Text(), TexteNouveauProgramme());
  EXPECT_EQ(w.Editeur.SelStart(), 11);
}

TEST_F(CommandWindow, SavingCleansTheTextBacksUpAndReportsFailures) {
  FComZEP& w = Nouvelle();
  const fs::path p = dossier_ / "prog.zep";
  Ecrit(p, "old\r\n");
  w.Editeur.SetText("$PROBLEME\r\n\tTITRE = ?;\r\n\tX = ? ;\r\n$/");
  tkt::QueueFileAnswer({false, p.string(), 1});
  int16_t annule = 0;
  w.SauvegarderCommandes(annule);
  EXPECT_EQ(annule, 0);
  EXPECT_EQ(Lit(p), "$PROBLEME\r\n    TITRE = ;\r\n    X = ;\r\n$/\r\n");
  EXPECT_EQ(Lit(dossier_ / "SECOURS.zep"), "old\r\n");
  EXPECT_NE(w.Editeur.Text().find("= ?;"), std::string::npos);
  EXPECT_FALSE(w.TexteModifie);
  EXPECT_EQ(w.FichierActif, p.string());

  // Below a regular file nothing can be written.
  w.Editeur.SetText("$PROBLEME\r\n$/");
  ASSERT_TRUE(w.TexteModifie);
  tkt::Clear();
  tkt::QueueFileAnswer({false, (p / "sub.zep").string(), 1});
  w.SauvegarderCommandes(annule);
  ASSERT_FALSE(Boites().empty());
  EXPECT_NE(Boites().back().find("enregistrement impossible"), std::string::npos);
  EXPECT_TRUE(w.TexteModifie);
  // A character that the code page lacks is refused, not written as "?".
  tkt::Clear();
  w.Editeur.SetText("$PROBLEME TITRE='\xe2\x88\x9a';\r\n$/");
  tkt::QueueFileAnswer({false, p.string(), 1});
  w.SauvegarderCommandes(annule);
  EXPECT_NE(Boites().back().find("enregistrement impossible"), std::string::npos);
  EXPECT_EQ(Lit(p), "$PROBLEME\r\n    TITRE = ;\r\n    X = ;\r\n$/\r\n");
  // A cancelled dialog.
  tkt::QueueFileAnswer({true, "", 1});
  w.SauvegarderCommandes(annule);
  EXPECT_NE(annule, 0);
}

TEST_F(CommandWindow, ClosingAsksToSaveAChangedText) {
  FComZEP& w = Nouvelle();
  w.FichierActif = "/x/p.zep";
  const int16_t n = NumeroCommandes;
  Tape(w.Editeur.widget(), "x");
  ASSERT_TRUE(w.TexteModifie);
  tkt::QueueMessageAnswer(tk::vbCancel);
  EXPECT_FALSE(w.Unload());
  EXPECT_EQ(tkt::Shown().back().text, w.FichierActif + " : enregistrer");
  tkt::QueueMessageAnswer(tk::vbNo);
  EXPECT_TRUE(w.Unload());
  EXPECT_EQ(EmplacementsCommandes(n), "");
  EXPECT_EQ(NumeroCommandes, 0);
}

TEST_F(CommandWindow, TheCheckColoursTheEditorAndMarksTheFault) {
  FComZEP& w = Nouvelle();
  w.Editeur.SetText("$PROB # note\r\nTITRE='a b'; MAXIMA = 2;\r\n$/\r\n$STOP$/");
  w.TexteModifie = false;
  w.VerifieSyntaxe(-1);
  EXPECT_EQ(Couleur(w, "$PROB"), tk::QBColor(1));
  EXPECT_EQ(Couleur(w, "note"), tk::QBColor(3));
  EXPECT_EQ(Couleur(w, "a b"), tk::QBColor(5));
  EXPECT_EQ(Couleur(w, "TITRE"), tk::QBColor(1));
  // MAXIMA is no command of the problem paragraph.
  EXPECT_EQ(Couleur(w, "MAXIMA"), tk::QBColor(4));
  EXPECT_TRUE(w.Editeur.SelBold());
  EXPECT_TRUE(w.Editeur.SelUnderline());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], "nom de commande incorrect:\r\nMAXIMA");
  EXPECT_FALSE(w.TexteModifie);  // colours are no edit

  // Quiet mode: no box, no underline, the caret where it was.
  tkt::Clear();
  w.Editeur.SetSelStart(3);
  w.VerifieSyntaxe(1);
  EXPECT_TRUE(Boites().empty());
  EXPECT_EQ(w.Editeur.SelStart(), 3);
  Couleur(w, "MAXIMA");
  EXPECT_TRUE(w.Editeur.SelBold());
  EXPECT_FALSE(w.Editeur.SelUnderline());
  // Mode 0 takes the colours away.
  w.VerifieSyntaxe(0);
  EXPECT_EQ(Couleur(w, "$PROB"), tk::QBColor(0));
  EXPECT_FALSE(w.Editeur.SelBold());

  // A lone apostrophe leaves the caret after it; the first-paragraph message
  // comes with the problem paragraph's name.
  tkt::Clear();
  w.Editeur.SetText("$OBJETS NOMS=A;\r\n$STOP$/");
  w.VerifieSyntaxe(-1);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"les commandes ne commencent pas par un paragraphe$PROBLEME"}));
  EXPECT_EQ(Couleur(w, "$STOP$/"), tk::QBColor(1));
  tkt::Clear();
  w.Editeur.SetText("$PROB TITRE='a;\r\n$/");
  w.VerifieSyntaxe(-1);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"le nombre d'apostrophes n'est pas équilibré"}));
  EXPECT_EQ(w.Editeur.SelStart(), 13);
}

TEST_F(CommandWindow, AWrongParagraphNameInEnglish) {
  Langues(1);
  FComZEP& w = Nouvelle();
  w.Editeur.SetText("$PROBLEM\r\n$/\r\n$BAYES\r\n$STOP$/");
  w.VerifieSyntaxe(-1);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Bad name of paragraph:\r\n$BAYES"}));
  EXPECT_EQ(Couleur(w, "$BAYES"), tk::QBColor(4));
  EXPECT_TRUE(w.Editeur.SelUnderline());
}

// A typed program run by F7 through the real engine, in each language.
TEST_F(CommandWindow, F7RunsTheTypedProgramAndOpensItsOutputWindow) {
  for (int16_t langue : {0, 1}) {
    Langues(langue);
    Ecrit(dossier_ / "essai.dat", "1 2\r\n3 4\r\n");
    const fs::path prog = dossier_ / "essai.zep";
    Ecrit(prog, "");
    FComZEP& w = Nouvelle();
    w.FichierActif = prog.string();
    w.Editeur.SetText("");
    w.Editeur.SetFocus();
    const std::string texte = langue == 0 ? "$PROBLEME TITRE='essai'; FICHIER=essai.dat; OBJETS=2;\r\n$/\r\n$STOP$/"
                                          : "$PROBLEM TITLE='essai'; FILE=essai.dat; OBJECTS=2;\r\n$/\r\n$STOP$/";
    Tape(w.Editeur.widget(), texte);
    ASSERT_EQ(w.Editeur.Text(), texte);
    ASSERT_EQ(Langue, langue);
    tkt::Clear();
    Touche(w.Editeur.widget(), Qt::Key_F7);
    const int16_t sortie = NumeroSortieCommandes(w.Numero());
    EXPECT_EQ(sortie, MaxFenetresAnalyse + MaxFenetresExpress + w.Numero());
    ASSERT_TRUE(FenetresSorties.Cree(sortie)) << langue;
    auto& s = static_cast<Sortie&>(FenetresSorties(sortie));
    ASSERT_TRUE(s.Loaded());
    const std::string listing = s.Out.Text();
    const std::string fichier = Lit(vb::WorkingFile("!SORTIES_C" + std::to_string(w.Numero()) + ".out"));
    EXPECT_NE(fichier.find(langue == 0 ? "Fin du probl\xe8me." : "End of problem."), std::string::npos) << langue;
    // The window shows the listing's first page.
    EXPECT_NE(listing.find(langue == 0 ? "PROBLEME" : "PROBLEM"), std::string::npos);
    EXPECT_NE(listing.find("essai"), std::string::npos);
    EXPECT_NE(s.VaPage.List(0).find("Page   1"), std::string::npos) << s.VaPage.List(0);
    EXPECT_TRUE(fs::exists(vb::WorkingFile("!SORTIES_C" + std::to_string(w.Numero()) + ".out")));
    EXPECT_FALSE(fs::exists(vb::WorkingFile("!ENTREES.ZEP")));
    // The program's folder was made current for the bare data file name.
    EXPECT_EQ(fs::current_path(), fs::path(dossier_));
    w.TexteModifie = false;
    EXPECT_EQ(AfficheMessage().Eti.Text(), langue == 0 ? "exécution..." : "running...");
    // Running again asks to save the run's outputs; Cancel runs nothing.
    tkt::Clear();
    tkt::QueueMessageAnswer(tk::vbCancel);
    Touche(w.Editeur.widget(), Qt::Key_F7);
    ASSERT_EQ(tkt::Shown().size(), 1u);
    EXPECT_EQ(tkt::Shown()[0].buttons.size(), 3u);
    EXPECT_TRUE(s.Loaded());
    EXPECT_EQ(AfficheMessage().Eti.Text(), langue == 0 ? "exécution annulée" : "canceled");
    // Its outputs are discarded when it closes.
    tkt::QueueMessageAnswer(tk::vbNo);
    ASSERT_TRUE(s.Unload());
    EXPECT_NE(EmplacementsSorties(sortie), "o");
    w.Unload();
  }
}

// A run stopped from its progress window, by its Stop or Cancel button or by
// Escape pressed as a user does, ends between two groups of paragraphs: the
// listing written before the stop is kept and opened, its last line and the
// banner say that the run was stopped, and the command window is as it was.
TEST_F(CommandWindow, AStoppedRunKeepsTheListingWrittenBeforeTheStop) {
  // The window shows at the run's first step and is pressed five steps later,
  // so that the stop falls inside the run however fast the machine runs it.
  const auto delais = SuiviCalcul::DefinitDelais({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
  for (int16_t langue : {0, 1}) {
    Langues(langue);
    Ecrit(dossier_ / "essai.dat", "1 2\r\n3 4\r\n");
    const fs::path prog = dossier_ / "essai.zep";
    Ecrit(prog, "");
    FComZEP& w = Nouvelle();
    w.FichierActif = prog.string();
    std::string texte;
    for (int i = 0; i < 400; ++i)
      texte += langue == 0 ? "$PROBLEME TITRE='essai'; FICHIER=essai.dat; OBJETS=2;\r\n$/\r\n"
                           : "$PROBLEM TITLE='essai'; FILE=essai.dat; OBJECTS=2;\r\n$/\r\n";
    texte += "$STOP$/";
    w.Editeur.SetText(texte);
    const std::string caption = w.Caption();
    const std::string fichier = vb::WorkingFile("!SORTIES_C" + std::to_string(w.Numero()) + ".out");
    const int16_t sortie = NumeroSortieCommandes(w.Numero());
    const auto ferme = [&] {
      tkt::QueueMessageAnswer(tk::vbNo);
      ASSERT_TRUE(FenetresSorties(sortie).Unload());
    };
    w.ExecuterCommandesZEP();
    const std::string entier = Lit(fichier);
    ASSERT_TRUE(entier.ends_with(langue == 0 ? "Fin du probl\xe8me.\r\n" : "End of problem.\r\n"));
    ferme();
    const std::string arret = langue == 0
        ? "*** ARRET demand\xe9 par l'utilisateur : la suite du programme n'a pas \xe9t\xe9 lue.\r\n"
        : "*** STOPPED by the user: the rest of the program was not read.\r\n";
    for (Pression p : {Pression::Stop, Pression::Cancel, Pression::Escape}) {
      PresseProgression(p,
                        QString(DossierImages()) + "/execution_arret_" + QString::number(langue) + "_" +
                            NomPression(p) + ".png",
                        5);
      w.ExecuterCommandesZEP();
      const std::string lu = Lit(fichier);
      ASSERT_TRUE(lu.ends_with(" \r\n" + arret)) << NomPression(p) << lu.substr(lu.size() > 300 ? lu.size() - 300 : 0);
      const std::string avant = lu.substr(0, lu.size() - arret.size() - 3);
      EXPECT_EQ(entier.rfind(avant, 0), 0u) << NomPression(p);
      EXPECT_LT(avant.size() + 1000, entier.size()) << NomPression(p);
      ASSERT_TRUE(FenetresSorties.Cree(sortie) && FenetresSorties(sortie).Loaded()) << NomPression(p);
      EXPECT_NE(static_cast<Sortie&>(FenetresSorties(sortie)).Out.Text().find("essai"), std::string::npos);
      EXPECT_EQ(AfficheMessage().Eti.Text(), langue == 0 ? "exécution arrêtée" : "run stopped") << NomPression(p);
      EXPECT_FALSE(FenetreTirages().Loaded()) << NomPression(p);
      EXPECT_EQ(ArretTirage, 0) << NomPression(p);
      EXPECT_TRUE(w.Enabled()) << NomPression(p);
      EXPECT_EQ(w.Editeur.Text(), texte) << NomPression(p);
      EXPECT_EQ(w.Caption(), caption) << NomPression(p);
      EXPECT_FALSE(fs::exists(vb::WorkingFile("!ENTREES.ZEP")));
      ferme();
    }
    w.TexteModifie = false;
    w.Unload();
  }
  SuiviCalcul::DefinitDelais(delais);
}

TEST_F(CommandWindow, ACancelledCloseOfTheOutputWindowRunsNothing) {
  FComZEP& w = Nouvelle();
  const int16_t sortie = NumeroSortieCommandes(w.Numero());
  FenetresSorties.Agrandit(sortie);
  EmplacementsSorties(sortie) = "o";
  // An output window that refuses to close.
  FenetresSorties(sortie).QueryUnload = [](int& cancel, int) { cancel = 1; };
  FenetresSorties(sortie).Load();
  w.Editeur.SetText("$PROBLEME\r\n$/\r\n$STOP$/");
  w.ExecuterCommandesZEP();
  EXPECT_TRUE(FenetresSorties(sortie).Loaded());
  EXPECT_EQ(AfficheMessage().Eti.Text(), "exécution annulée");
  EXPECT_FALSE(fs::exists(vb::WorkingFile("!ENTREES.ZEP")));
  EXPECT_FALSE(fs::exists(vb::WorkingFile("!SORTIES_C" + std::to_string(w.Numero()) + ".out")));
  FenetresSorties(sortie).QueryUnload = nullptr;
  EmplacementsSorties(sortie) = "";
}

}  // namespace
