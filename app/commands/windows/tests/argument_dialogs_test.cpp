// The list, file-name and edit-format dialogs and the data view that the
// argument dialogs share, driven through their controls and keys.
#include <fstream>

#include "app/commands/windows/argument_dialogs.h"
#include "app/commands/windows/file_name_dialog.h"
#include "app/commands/windows/format_dialog.h"
#include "app/commands/windows/names_list_dialog.h"
#include "app/commands/windows/tests/command_window_fixture.h"
#include "app/commands/windows/yes_no_dialog.h"
#include "app/support/remembered_files.h"
#include "app/support/windows/window_helpers.h"

namespace {

// A path as a quoted text of a program holds it: each apostrophe doubled.
std::string Cite(const std::filesystem::path& path) {
  // The result has no quotes of its own; the tests put it between apostrophes. A folder named l'a
  // becomes l''a, as an apostrophe left single would end the quoted text too early.
  std::string text;
  for (char c : path.string()) text += c == '\'' ? std::string("''") : std::string(1, c);
  return text;
}

using namespace insertion_tests;

// Binary mode keeps the bytes as given; in text mode Windows would turn "\n" into "\r\n" and so
// add a second "\r" to the line ends used here. The temporary stream closes at the end of the
// statement, so the file is complete when a dialog reads it. A file already there is replaced.
void Ecrit(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

using Dialogues = Insertion;

// The list dialog in list mode on the box's text, picking item choice (index).
std::string Liste(FComZEP& w, int16_t kind, const std::string& value, const std::string& choices,
                  std::function<void(DialogueListeNoms&)> step, int16_t tous = 0) {
  DialogueListeNoms& d = FeuilleDialogueListeNoms();
  // The step has to be registered before DemandeCommandeListe, which returns only once the dialog
  // is answered. OK is clicked after the step, so a step just sets up the dialog and must not
  // close it.
  PendantDialogue(d, [&d, step] {
    step(d);
    d.OK.Click();
  }, &d.Abandon);
  return DemandeCommandeListe(w.Paragraphes, "UTILES", "UTILES", value, kind, 0, choices, 0, tous, -1, -1);
}

// Kind 3 adds the pick at the end of the box, kind 1 replaces the whole text and kind 2 inserts at
// the caret.
TEST_F(Dialogues, PicksEnterTheListBoxByKind) {
  FComZEP& w = Fenetre("$PROBLEME\r\n$/");
  auto choisit = [](int i) { return [i](DialogueListeNoms& d) { d.Liste.SetListIndex(i); }; };
  EXPECT_EQ(Liste(w, 3, "", "X,Y", choisit(0)), "X");
  // The text already ends in a comma, so the pick adds no second one, and the blanks after that
  // comma go: "A, B,  " becomes "A, B,X".
  EXPECT_EQ(Liste(w, 3, "A, B,  ", "X,Y", choisit(0)), "A, B,X");
  EXPECT_EQ(Liste(w, 1, "A, B", "X,Y", choisit(1)), "Y");
  EXPECT_EQ(Liste(w, 2, "A,B", "X,Y", [](DialogueListeNoms& d) {
              // Caret position 2 is just after "A,", so X lands between the comma and B, with no
              // comma added.
              d.Texte(1).SetSelStart(2);
              d.Liste.SetListIndex(0);
            }),
            "A,XB");
  // The lengths sit on both sides of the wrapping limit: after a last line of 50 letters ",X"
  // stays on the same line, while after one of 51 the comma is followed by a line break and X
  // starts the next line.
  const std::string l50(50, 'a'), l51(51, 'a');
  EXPECT_EQ(Liste(w, 3, "Z\r\n" + l51, "X", choisit(0)), "Z\r\n" + l51 + ",\r\nX");
  EXPECT_EQ(Liste(w, 3, l50, "X", choisit(0)), l50 + ",X");
  // Arrows move through the list and pick nothing; Space and Enter pick.
  EXPECT_EQ(Liste(w, 3, "", "X,Y,Z", [](DialogueListeNoms& d) {
              d.Liste.widget()->setFocus();
              // The first Down lands on X and the second on Y, so Space picks Y. Up then goes back
              // to X, which Enter adds after it, giving "Y,X" in the order of picking.
              Touche(d.Liste.widget(), Qt::Key_Down);
              Touche(d.Liste.widget(), Qt::Key_Down);
              EXPECT_EQ(d.Texte(1).Text(), "");
              Touche(d.Liste.widget(), Qt::Key_Space, Qt::NoModifier, " ");
              Touche(d.Liste.widget(), Qt::Key_Up);
              Touche(d.Liste.widget(), Qt::Key_Return, Qt::NoModifier, "\r");
            }),
            "Y,X");
}

TEST_F(Dialogues, ListKindZeroShowsNoListAndAllGivesTheChoicesAsPassed) {
  FComZEP& w = Fenetre("$PROBLEME\r\n$/");
  bool liste = true, etiquette = true;
  int haut = 0, hautListe = 0;
  // The states are copied into locals while the dialog is shown and checked after it has closed.
  // The answer itself does not matter here.
  Liste(w, 0, "1,2", "", [&](DialogueListeNoms& d) {
    liste = d.ImageCadreListe.Visible();
    etiquette = d.EtiNoms.Visible();
    haut = d.ImageCadreCommandes(0).Top();
    hautListe = d.ImageCadreListe.Top();
  });
  EXPECT_FALSE(liste);
  EXPECT_FALSE(etiquette);
  // With the list hidden, the frame of the buttons moves up to about 100 below the top of the
  // list's frame, give or take 15, instead of leaving a gap.
  EXPECT_NEAR(haut, hautListe + 100, 15);
  bool tousVisible = false;
  // The last argument, -1, brings up the frame with the button for all choices. Its click gives
  // the choices exactly as passed, so the uneven blanks of "a, b ,c" must survive; rebuilding the
  // text from the list entries could lose them.
  EXPECT_EQ(Liste(w, 2, "", "a, b ,c", [&](DialogueListeNoms& d) {
              tousVisible = d.ImageCadreCommandes(2).Visible() && d.Tous.Visible();
              d.Tous.Click();
            }, -1),
            "a, b ,c");
  EXPECT_TRUE(tousVisible);
}

TEST_F(Dialogues, ObjectsAndValues) {
  FComZEP& w = Fenetre("$PROBLEME\r\n$/");
  DialogueListeNoms& d = FeuilleDialogueListeNoms();
  std::string sansBlancs;
  PendantDialogue(d, [&] {
    // The two picks, A then B, make up the object part of the answer "(A,B) = 9".
    d.Liste.SetListIndex(0);
    d.Liste.SetListIndex(1);
    d.TexteValeurs.SetText(" 9 ");
    // Blanks and tabs are dropped as soon as a text is set: "A, B\tC" reads back as "A,BC" and " 9
    // " as "9". What is written here does not reach the answer, which still holds the two picks.
    d.Texte(0).SetText("A, B\tC");
    sansBlancs = d.Texte(0).Text() + "|" + d.TexteValeurs.Text();
    d.OK.Click();
  }, &d.Abandon);
  EXPECT_EQ(DemandeCommandeObjetsValeurs(w.Paragraphes, "MAXIMUM", "MAXIMUM", "OBJETS", "", "", 0, "A,B", 0, 0, 0),
            "(A,B) = 9");
  EXPECT_EQ(sansBlancs, "A,BC|9");
  // Cancelling gives an empty text even though the command came with the values A and 1, so a
  // caller must take "" as no change and not as a new value.
  PendantDialogue(d, [&] { d.Abandon.Click(); });
  EXPECT_EQ(DemandeCommandeObjetsValeurs(w.Paragraphes, "MAXIMUM", "MAXIMUM", "OBJETS", "A", "1", 0, "A,B", 0, 0, 0),
            "");
}

TEST_F(Dialogues, CategoryNamesInsertedThroughTheWindow) {
  FComZEP& w = Fenetre("$OBJETS\r\n    NOMS = A, B;\r\n$/\r\n$CATEGORIES\r\n\r\n$/\r\n$STOP$/", "\r\n$/\r\n$STOP");
  DialogueListeNoms& d = FeuilleDialogueListeNoms();
  std::vector<std::string> choix;
  PendantDialogue(d, [&] {
    // The test passes no choices: A and B come from the NOMS command of the $OBJETS paragraph in
    // the editor's text.
    for (int i = 0; i < d.Liste.ListCount(); ++i) choix.push_back(d.Liste.List(i));
    d.Liste.SetListIndex(1);
    d.TexteValeurs.SetText("X,Y");
    d.OK.Click();
  }, &d.Abandon);
  // Entry 2 of the paragraph list is $CATEGORIES. The pick at index 1 gives the name in
  // parentheses and the typed values follow the equals sign, hence "NOMS(B) = X,Y;" on the empty
  // line.
  Active(w, 2, "NOMS");
  EXPECT_EQ(choix, (std::vector<std::string>{"A", "B"}));
  EXPECT_NE(w.Editeur.Text().find("$CATEGORIES\r\n    NOMS(B) = X,Y;\r\n$/"), std::string::npos) << w.Editeur.Text();
}

TEST_F(Dialogues, TitleWithAnApostrophe) {
  FComZEP& w = Fenetre("$PROBLEME\r\n\r\n$/\r\n$STOP$/", "\r\n$/");
  DialogueListeNoms& d = FeuilleDialogueListeNoms();
  PendantDialogue(d, [&] {
    // The title is typed plain. The insertion adds the outer apostrophes and doubles the inner
    // one, so the program holds 'l''effet'.
    d.Texte(1).SetText("l'effet");
    d.OK.Click();
  }, &d.Abandon);
  Active(w, 0, "TITRE");
  EXPECT_EQ(w.Editeur.Text(), "$PROBLEME\r\n    TITRE = 'l''effet';\r\n$/\r\n$STOP$/");
  // Modified, the dialog shows the title as typed.
  Curseur(w, "$PROBLEME");
  // With the caret back at the top, the same activation now finds and selects the command already
  // written instead of inserting another, which gives Modifier something to work on.
  Active(w, 0, "TITRE");
  std::string montre;
  PendantDialogue(d, [&] {
    montre = d.Texte(1).Text();
    d.Abandon.Click();
  });
  w.Modifier.Click();
  EXPECT_EQ(montre, "l'effet");
}

// The format dialog opened from the window on the command's value.
struct Format {
  // The tests fill these by position, so the order counts: the frame of the written format, the
  // band around it, the description frame, then the text of the format box.
  bool cadre = false, band = false, description = false;
  std::string texte;
};

TEST_F(Dialogues, FormatOpensOnItsValue) {
  FComZEP& w = Fenetre("$PROBLEME\r\n    FORMAT = (a8,(T9,4G15.7));\r\n$/\r\n$STOP$/", "$STOP");
  DialogueFormatDescription& d = FeuilleDialogueFormatDescription();
  Format vu;
  Active(w, 0, "FORMAT");
  // The test stops here if the command was not found, since Modifier works on the command found
  // and the checks below would mean nothing.
  ASSERT_EQ(w.TexteTrouve, "FORMAT = (a8,(T9,4G15.7));");
  PendantDialogue(d, [&] {
    // The value is shown in capitals: a8 in the program appears as A8 in the box.
    vu = {d.CadreFormatFORTRAN.Visible(), d.ImageCadreFormat.Visible(), d.CadreDescription.Visible(),
          d.TexteFormat.Text()};
    // The new format is given without its outer parentheses; the command written has them, as
    // "(A8,F10.2)".
    d.TexteFormat.SetText("A8,F10.2");
    d.Ok(0).Click();
  }, &d.Abandon(1));
  w.Modifier.Click();
  EXPECT_TRUE(vu.cadre);
  EXPECT_TRUE(vu.band);
  EXPECT_FALSE(vu.description);
  EXPECT_EQ(vu.texte, "(A8,(T9,4G15.7))");
  EXPECT_EQ(w.Editeur.Text(), "$PROBLEME\r\n    FORMAT = (A8,F10.2);\r\n$/\r\n$STOP$/");
}

TEST_F(Dialogues, FormatReadingKinds) {
  for (int16_t langue : {0, 1}) {
    Langues(langue);
    // The paragraph name and the word for the binary kind both follow the language, as the program
    // must be written in the language the window is set to.
    FComZEP& w = Fenetre(std::string(langue == 0 ? "$PROBLEME" : "$PROBLEM") + std::string(langue == 0 ? "\r\n    FORMAT = binaire;" : "\r\n    FORMAT = Binary;") + "\r\n$/", "$/");
    DialogueFormatDescription& d = FeuilleDialogueFormatDescription();
    Format avant, apres;
    std::vector<std::string> reponses;
    Active(w, 0, "FORMAT");
    PendantDialogue(d, [&] {
      avant = {d.CadreFormatFORTRAN.Visible(), d.ImageCadreFormat.Visible(), false, d.TexteFormat.Text()};
      // CFormat(4) turns from a kind given by a word to a written format: the format box appears,
      // holding an empty pair of parentheses.
      d.CFormat(4).Click();
      apres = {d.CadreFormatFORTRAN.Visible(), d.ImageCadreFormat.Visible(), false, d.TexteFormat.Text()};
      d.TexteFormat.SetText("");
      // An empty box confirmed gives "()". The Tag of Ok(0) holds the current answer, so it can be
      // read after each click.
      d.Ok(0).Click();
      reponses.push_back(d.Ok(0).Tag());
      for (int i = 0; i < 4; ++i) {
        // Kinds 0 to 3 set the answer by the click alone. These clicks come after OK in the same
        // step and the last one wins, so the window inserts the word for kind 3.
        d.CFormat(i).Click();
        reponses.push_back(d.Ok(0).Tag());
      }
    }, &d.Abandon(1));
    w.Modifier.Click();
    EXPECT_FALSE(avant.cadre);
    EXPECT_TRUE(avant.band);
    EXPECT_TRUE(apres.cadre);
    EXPECT_EQ(apres.texte, "(  )");
    const std::vector<std::string> attendu =
        langue == 0 ? std::vector<std::string>{"()", "Libre", "Binaire", "Dbinaire", "Sbinaire"}
                    : std::vector<std::string>{"()", "Free", "Binary", "Dbinary", "Sbinary"};
    EXPECT_EQ(reponses, attendu);
    EXPECT_NE(w.Editeur.Text().find(attendu.back() + ";"), std::string::npos);
    // The next language on fresh windows and dialogs.
    TearDown();
    // This also leaves a fixture set up after the last pass, for the TearDown that the test
    // framework runs once the body has ended.
    SetUp();
  }
}

TEST_F(Dialogues, ProtocolFormatOnlyTakesAText) {
  FComZEP& w = Fenetre("$COMPARAISONS\r\n\r\n$/", "\r\n$/");
  DialogueFormatDescription& d = FeuilleDialogueFormatDescription();
  std::vector<bool> actifs;
  std::string defaut, bulle;
  PendantDialogue(d, [&] {
    // In this command a format can only be written out, so the five kinds are disabled while the
    // default button stays usable.
    for (int i = 0; i <= 4; ++i) actifs.push_back(d.CFormat(i).Enabled());
    actifs.push_back(d.Defaut.Enabled());
    d.Defaut.Click();
    defaut = d.TexteFormat.Text();
    d.TexteFormat.SetText("(A8,\r\nF4.1)");
    // The pointer's move fills the tooltip, so it comes before the reading. The tooltip shows the
    // first line only: "(A8,\r\nF4.1)" is cut at the break and ends in "...)".
    d.Ok(0).MouseMove(0, 0, 0, 0);
    bulle = d.Ok(0).ToolTipText();
    d.Ok(0).Click();
  }, &d.Abandon(1));
  Active(w, 6, "PFORMAT");
  EXPECT_EQ(actifs, (std::vector<bool>{false, false, false, false, false, true}));
  EXPECT_EQ(defaut, "( A8 , (T9,4G15.7) )");
  EXPECT_EQ(bulle, "PFORMAT = (A8,...)");
}

TEST_F(Dialogues, DescriptionLevelsAndItems) {
  for (int16_t langue : {0, 1}) {
    Langues(langue);
    FComZEP& w = Fenetre("$PROBLEME\r\n$/");
    DialogueFormatDescription& d = FeuilleDialogueFormatDescription();
    std::vector<std::string> reponses;
    PendantDialogue(d, [&] {
      // Confirmed untouched, the dialog gives its defaults, "STAT,CORREL,". The comma at the end
      // is part of the answer.
      d.Ok(1).Click();
      reponses.push_back(d.Ok(0).Tag());
      // Statistics by groups turn STAT into GSTAT, and option 0 of the correlations removes
      // CORREL, which leaves "GSTAT,".
      d.ChoixStat(2).SetValue(true);
      d.ChoixCorrel(0).SetValue(true);
      d.Ok(1).Click();
      reponses.push_back(d.Ok(0).Tag());
      // Buttons 4 and 5 answer with one word at once and do not look at the options: DETAIL is the
      // same in both languages, while TOUT becomes ALL.
      d.CDescription(4).Click();
      reponses.push_back(d.Ok(0).Tag());
      d.CDescription(5).Click();
      reponses.push_back(d.Ok(0).Tag());
      reponses.push_back(d.ChoixCorrel(1).Caption());
    }, &d.Abandon(2));
    // The command and the submode are set before InitFormatDescription, and the dialog is shown
    // last, as AfficheFeuille is the call during which the step above runs.
    d.Prepare("$COMPARAISONS", "DESCRIPTION");
    d.SousMode = "";
    d.InitFormatDescription("1");
    AfficheFeuille(d, 1);
    const std::vector<std::string> attendu = {"STAT,CORREL,", "GSTAT,", "DETAIL", langue == 0 ? "TOUT" : "ALL",
                                              langue == 0 ? "oui" : "yes"};
    EXPECT_EQ(reponses, attendu);
    // The choices last while the dialog is loaded, and a run brings the defaults back.
    std::string garde, apres;
    PendantDialogue(d, [&] {
      // The options still give "GSTAT," on this second showing, although the first run ended on
      // the word for all: the one-word buttons leave the options as they were.
      garde = d.MotsDescription();
      d.Abandon(2).Click();
    });
    d.InitFormatDescription("1");
    AfficheFeuille(d, 1);
    // Unloading between two showings is what drops the kept choices; the next one starts from
    // "STAT,CORREL," again.
    DechargeDialoguesArguments();
    PendantDialogue(d, [&] {
      apres = d.MotsDescription();
      d.Abandon(2).Click();
    });
    d.InitFormatDescription("1");
    AfficheFeuille(d, 1);
    EXPECT_EQ(garde, "GSTAT,");
    EXPECT_EQ(apres, "STAT,CORREL,");
    // The window and the dialogs are both unloaded, so the next pass loads them in its own
    // language.
    w.Unload();
    DechargeDialoguesArguments();
  }
}

TEST_F(Dialogues, FormatDialogInEnglish) {
  Langues(1);
  DialogueFormatDescription& d = FeuilleDialogueFormatDescription();
  // Loading is enough to set the captions, so the dialog is never shown. The language has to be
  // chosen before this.
  d.Load();
  const std::vector<std::string> vus = {
      d.VoirData.Caption(),        d.cadreOptions(1).Caption(), d.cadreOptions(3).Caption(),
      d.cadreOptions(4).Caption(), d.ChoixStat(2).Caption(),    d.ChoixStat(0).Caption(),
      d.ChoixStat(1).Caption(),    d.Abandon(1).Caption(),      d.Abandon(2).Caption(),
      d.Defaut.Caption(),          d.cadreOptions(0).Caption(), d.CadreFormatFORTRAN.Caption()};
  // In each caption "&" marks the letter after it as the access key, which is why that letter is a
  // capital.
  EXPECT_EQ(vus, (std::vector<std::string>{"sho&W data", "&Statistics", "correla&Tions", "su&M of squares",
                                           "by groups", "no", "yes", "c&Ancel", "c&Ancel", "défau&T",
                                           "coe&Fficients", "format &Notation"}));
}

TEST_F(Dialogues, DataViewShowsTheProgramsDataFile) {
  FComZEP& w = Fenetre("$PROBLEME\r\n    BREF;\r\n$/");
  DialogueBinaire& d = FeuilleDialogueBinaire();
  std::string vue;
  int hauteur = 0, agrandie = 0;
  PendantDialogue(d, [&] {
    // The height is read before the click, as opening the view enlarges the dialog.
    hauteur = d.Height();
    d.VoirData.Click();
    // The window system's own report of the new size comes first.
    QApplication::processEvents();
    vue = d.TexteD.Text();
    agrandie = d.Height();
    d.Abandon.Click();
  });
  // The program has no FICHIER command yet, so the view shows a message in place of data.
  DemandeCommandeBinaire(w.Paragraphes, "", "$PROBLEME", "BREF", -1);
  EXPECT_EQ(vue, "impossible d'afficher le fichier de données");
  EXPECT_GT(agrandie, hauteur);
  // Deactivated, the dialog folds its view and takes its former height back.
  EXPECT_EQ(d.Height(), hauteur);
  // With a data file: its text; a second click leaves the view as it is.
  const fs::path f = dossier_ / "d.don";
  Ecrit(f, "1 2\r\n\r\n3 4\r\n");
  // The dialog takes the data file's name from the program in the editor, so changing this text is
  // enough to give it a file.
  w.Editeur.SetText("$PROBLEME\r\n    FICHIER = '" + Cite(f) + "';\r\n$/");
  bool ouverte = true;
  std::string premiere, seconde;
  PendantDialogue(d, [&] {
    ouverte = d.TexteD.Visible();
    d.VoirData.Click();
    premiere = d.TexteD.Text();
    // The file changes between the two clicks, so a view read again would show "5 6". Equal texts
    // prove that the second click did not read the file.
    Ecrit(f, "5 6\r\n");
    d.VoirData.Click();
    seconde = d.TexteD.Text();
    d.Abandon.Click();
  });
  DemandeCommandeBinaire(w.Paragraphes, "", "$PROBLEME", "BREF", -1);
  EXPECT_FALSE(ouverte);
  EXPECT_NE(premiere.find("3 4"), std::string::npos) << premiere;
  EXPECT_EQ(seconde, premiere);
}

TEST_F(Dialogues, FileDialogOfEachParagraph) {
  FComZEP& w = Fenetre("$PROBLEME\r\n$/");
  DialogueFichier& d = FeuilleDialogueFichier();
  struct Cas {
    std::string paragraphe, genre, titre, extension;
  };
  // The Tag of the button, a paragraph name, decides between opening and saving, the start of the
  // title and the extension offered.
  const Cas cas[] = {{"$PROBLEME", "open", "ouvrir ", ".don"},
                     {"$SAUVEGARDE", "save", "créer ", ".don"},
                     {"$COMPARAISONS", "save", "créer ", ".der"}};
  for (const Cas& c : cas) {
    tkt::Clear();
    // The answer is queued before the click, since the file dialog takes it at the moment it is
    // asked for.
    tkt::QueueFileAnswer({false, (dossier_ / "choisi.don").string(), 1});
    std::string texte;
    PendantDialogue(d, [&] {
      d.ChoisirFichier.SetTag(c.paragraphe);
      d.ChoisirFichier.Click();
      texte = d.TexteFichier.Text();
      // The blanks added around the name must be gone from the answer, which is checked against
      // the name without them.
      d.TexteFichier.SetText("  " + texte + "  ");
      Touche(d.TexteFichier.widget(), Qt::Key_Return, Qt::NoModifier, "\r");
    }, &d.Abandon);
    d.InitKDVFichier(dossier_.string(), "");
    // back() on an empty list is undefined, so the test stops here if no file dialog was shown.
    ASSERT_FALSE(tkt::Shown().empty());
    EXPECT_EQ(tkt::Shown().back().kind, c.genre);
    // rfind with position 0 matches only at the very start, so this checks a prefix.
    EXPECT_EQ(tkt::Shown().back().title.rfind(c.titre, 0), 0u) << tkt::Shown().back().title;
    EXPECT_NE(tkt::Shown().back().text.find(c.extension), std::string::npos) << tkt::Shown().back().text;
    EXPECT_EQ(texte, (dossier_ / "choisi.don").string());
    EXPECT_EQ(FichierDialogueFichier, texte);
  }
  (void)w;
}

TEST_F(Dialogues, DataFileOfTheProblemParagraph) {
  const fs::path tabs = dossier_ / "tabs.don", bon = dossier_ / "bon.don";
  Ecrit(tabs, "1\t2\r\n");
  Ecrit(bon, "1 2\r\n");
  FComZEP& w = Fenetre("$PROBLEME\r\n\r\n$/\r\n$STOP$/", "\r\n$/");
  DialogueFichier& d = FeuilleDialogueFichier();
  // The file with a tab brings one message and the other none, but both names are accepted and
  // written into the program.
  for (const fs::path& f : {tabs, bon}) {
    tkt::Clear();
    std::string vue;
    PendantDialogue(d, [&] {
      d.TexteFichier.SetText(f.string());
      d.VoirData.Click();
      vue = d.TexteD.Text();
      d.OK.Click();
    }, &d.Abandon);
    w.ToucheMajCommande = 2;
    // Cleared so that the window does not treat the list as just filled.
    w.ListeRemplie = false;
    w.Commandes.SetText("FICHIER");
    w.Nouvelle.Click();
    // The line break at the end of the file is not part of the text shown.
    EXPECT_EQ(vue, f == tabs ? "1\t2" : "1 2");
    EXPECT_EQ(Messages().size(), f == tabs ? 1u : 0u);
    EXPECT_EQ(FichierGenre[3], f.string());
    EXPECT_NE(w.Editeur.Text().find("FICHIER = '" + Cite(f) + "';"), std::string::npos) << w.Editeur.Text();
  }
  // Both passes use the same window, so the file chosen last is the one it keeps.
  EXPECT_EQ(w.FichierProbleme, bon.string());
}

}  // namespace
