// Commands found, inserted and modified in the command window through its
// lists, keys and buttons, the argument dialogs answered while they are shown.
#include "app/commands/windows/argument_dialogs.h"
#include "app/commands/windows/file_name_dialog.h"
#include "app/commands/windows/number_dialog.h"
#include "app/commands/windows/tests/command_window_fixture.h"
#include "app/commands/windows/yes_no_dialog.h"
#include "app/mainwindow/options.h"

namespace {

using namespace insertion_tests;

// $PLAN holds an empty line to insert on. The text "\r\n$/\r\n$STOP" occurs only there, as the
// first "$/" is followed by $PLAN; a shorter "\r\n$/" would match after BREF.
const std::string kPlan = "$PROBLEME\r\n    BREF;\r\n$/\r\n$PLAN\r\n\r\n$/\r\n$STOP$/";

TEST_F(Insertion, ANumberOnAnEmptyLineOfItsParagraph) {
  FComZEP& w = Fenetre(kPlan, "\r\n$/\r\n$STOP");
  // The paragraph list follows the caret, and $PLAN is its entry 5. Were another paragraph
  // current, the command would go in by another path, which the next test covers.
  ASSERT_EQ(w.Paragraphes.ListIndex(), 5);
  // The answer is prepared before Active, because the number dialog is shown and answered inside
  // that call.
  Nombre("20");
  Active(w, 5, "GMAXIMUM");
  EXPECT_EQ(w.Editeur.Text(), "$PROBLEME\r\n    BREF;\r\n$/\r\n$PLAN\r\n    GMAXIMUM = 20;\r\n$/\r\n$STOP$/");
  EXPECT_TRUE(w.TexteModifie);
  EXPECT_FALSE(w.Editeur.SelBold());
  // The caret ends just after the semicolon, with each line break counted as two characters: 33 up
  // to the end of the $PLAN line, 4 of indent and 14 for "GMAXIMUM = 20;" make 51.
  EXPECT_EQ(w.Editeur.SelStart(), 51);
}

TEST_F(Insertion, OutsideItsParagraphANewParagraphComesFirst) {
  const std::string t = "$PROBLEME\r\n    BREF;\r\n$/\r\n";
  FComZEP& w = Fenetre(t);
  Nombre("20");
  Active(w, 5, "GMAXIMUM");
  // The lines "$/" and "$PLAN" go in ahead of the command, and nothing follows its semicolon.
  EXPECT_EQ(w.Editeur.Text(), t + "$/\r\n$PLAN\r\n    GMAXIMUM = 20;");
}

TEST_F(Insertion, YesOrNoAnsweredNo) {
  FComZEP& w = Fenetre("$PROBLEME\r\n\r\n$/\r\n$STOP$/", "\r\n$/");
  DialogueBinaire& d = FeuilleDialogueBinaire();
  std::string caption, bulle;
  PendantDialogue(d, [&] {
    caption = d.Caption();
    // The tooltip is filled by the pointer's move and shows in advance the very text that the
    // button writes.
    d.Non.MouseMove(0, 0, 0, 0);
    bulle = d.Non.ToolTipText();
    d.Non.Click();
  }, &d.Abandon);
  Active(w, 0, "BREF");
  EXPECT_EQ(caption, "$PROBLEME: BREF");
  EXPECT_EQ(bulle, "NOBREF;");
  EXPECT_EQ(w.Editeur.Text(), "$PROBLEME\r\n    NOBREF;\r\n$/\r\n$STOP$/");
  // Found again from the start: the selection starts at "NO"; modifying toggles it.
  Curseur(w, "$STOP");
  Active(w, 0, "BREF");
  EXPECT_EQ(w.Editeur.SelText(), "NOBREF;");
  EXPECT_EQ(w.TexteTrouve, "NOBREF;");
  // No answer is prepared, as a yes or no command already there is switched to its opposite
  // without a dialog.
  w.Modifier.Click();
  EXPECT_EQ(w.Editeur.Text(), "$PROBLEME\r\n    BREF;\r\n$/\r\n$STOP$/");
}

TEST_F(Insertion, ToggledWithoutADialog) {
  tk::ListBox* aucune = nullptr;
  FComZEP& w = Fenetre("$PROBLEME\r\n$/");
  aucune = &w.Paragraphes;
  // The current value is recognised whatever its case, so "nobref" loses its "no". The other way
  // round the answer is "NO BREF", with a blank, where the button of the dialog writes "NOBREF".
  EXPECT_EQ(DemandeCommandeBinaire(*aucune, "nobref", "$PROBLEME", "BREF", -1), "BREF");
  EXPECT_EQ(DemandeCommandeBinaire(*aucune, "BREF", "$PROBLEME", "BREF", -1), "NO BREF");
  // Loaded() is asked first, so Visible() is not called on a dialog that was never loaded.
  EXPECT_FALSE(FeuilleDialogueBinaire().Loaded() && FeuilleDialogueBinaire().Visible());
}

TEST_F(Insertion, ModifyOnlyTheCommandFound) {
  for (int16_t langue : {0, 1}) {
    Langues(langue);
    // The messages of the former pass are dropped, so the count of one below belongs to this
    // language alone.
    tkt::Clear();
    const std::string p = langue == 0 ? "$PROBLEME" : "$PROBLEM";
    const std::string sujets = langue == 0 ? "SUJETS" : "SUBJECTS";
    FComZEP& w = Fenetre(p + "\r\n    " + sujets + " = 12;\r\n$/\r\n$STOP$/", "$STOP");
    Active(w, 0, langue == 0 ? "SUJETS" : "SUBJECTS");
    EXPECT_EQ(w.Editeur.SelText(), langue == 0 ? "SUJETS = 12;" : "SUBJECTS = 12;");
    // Only the first three letters stay selected, so the selection is no longer the whole command
    // found. Modifier then shows its message and opens no dialog.
    w.Editeur.SetSelLength(3);
    w.Modifier.Click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], langue == 0 ? "sélectionnez la commande à modifier" : "select the command to modify");
    // Modifying the command found asks with its value.
    Active(w, 0, langue == 0 ? "SUJETS" : "SUBJECTS");
    std::string valeur;
    DialogueEntier& d = FeuilleDialogueEntier();
    PendantDialogue(d, [&] {
      // The dialog receives the bare value: "12", without the name, the equals sign or the
      // semicolon.
      valeur = d.NombreEntier.Text();
      d.NombreEntier.SetText("30");
      d.OK.Click();
    }, &d.Abandon);
    w.Modifier.Click();
    EXPECT_EQ(valeur, "12");
    EXPECT_NE(w.Editeur.Text().find(langue == 0 ? "    SUJETS = 30;\r\n$/" : "    SUBJECTS = 30;\r\n$/"),
              std::string::npos);
    // The change made above is marked as none before the window is unloaded; the next pass opens a
    // new one in the other language.
    w.TexteModifie = false;
    w.Unload();
  }
}

TEST_F(Insertion, LettersInsideAValueAreNoCommand) {
  // OCCASIONS already stands in the text, but as the value of VNOMS. A search that took it for the
  // command would select it and insert nothing.
  FComZEP& w = Fenetre("$PLAN\r\n    VNOMS = OCCASIONS;\r\n\r\n$/\r\n$STOP$/", "\r\n$/");
  Nombre("3");
  Active(w, 5, "OCCASIONS");
  EXPECT_EQ(w.Editeur.Text(), "$PLAN\r\n    VNOMS = OCCASIONS;\r\n    OCCASIONS = 3;\r\n$/\r\n$STOP$/");
}

TEST_F(Insertion, AfterNewEnterInsertsWithoutSearching) {
  FComZEP& w = Fenetre("$PROBLEME\r\n    BREF;\r\n\r\n$/\r\n$STOP$/", "\r\n$/");
  DialogueBinaire& d = FeuilleDialogueBinaire();
  w.Commandes.SetText("BREF");
  // A list just filled takes a first activation as a move to the editor.
  w.ListeRemplie = false;
  PendantDialogue(d, [&] { d.Oui.Click(); }, &d.Abandon);
  // Nouvelle adds a second BREF although the paragraph already has one; Active would have selected
  // the first.
  w.Nouvelle.Click();
  EXPECT_EQ(w.Editeur.Text(), "$PROBLEME\r\n    BREF;\r\n    BREF;\r\n$/\r\n$STOP$/");
  PendantDialogue(d, [&] { d.Oui.Click(); }, &d.Abandon);
  int entree = tk::vbKeyReturn;
  // Enter in the command box, straight after Nouvelle, repeats the insertion: a third BREF appears
  // and no search is made. The dialog is shown again, so its answer had to be prepared a second
  // time.
  w.Commandes.KeyDown(entree, 0);
  EXPECT_EQ(w.Editeur.Text(), "$PROBLEME\r\n    BREF;\r\n    BREF;\r\n    BREF;\r\n$/\r\n$STOP$/");
}

TEST_F(Insertion, ACancelledDialogChangesNothing) {
  const std::string t = "$PLAN\r\n    GMAXIMUM = 20;\r\n\r\n$/\r\n$STOP$/";
  FComZEP& w = Fenetre(t, "\r\n$/");
  // Kept to prove that a cancelled insertion puts the caret back where it was.
  const int caret = w.Editeur.SelStart();
  DialogueEntier& d = FeuilleDialogueEntier();
  w.Commandes.SetText("GMAXIMUM");
  w.ListeRemplie = false;
  PendantDialogue(d, [&] { d.Abandon.Click(); });
  w.Nouvelle.Click();
  EXPECT_EQ(w.Editeur.Text(), t);
  EXPECT_FALSE(w.TexteModifie);
  EXPECT_EQ(w.Editeur.SelStart(), caret);
  // Modifying: the caret goes after the former selection, which is not bold.
  w.ToucheMajCommande = 0;
  Curseur(w, "$PLAN");
  Active(w, 5, "GMAXIMUM");
  ASSERT_EQ(w.Editeur.SelText(), "GMAXIMUM = 20;");
  const int debut = w.Editeur.SelStart();
  // Closing the dialog through its frame counts as cancelling, just as the button does above.
  PendantDialogue(d, [&] { d.userClose(); });
  w.Modifier.Click();
  EXPECT_EQ(w.Editeur.Text(), t);
  EXPECT_FALSE(w.TexteModifie);
  // 14 is the length of "GMAXIMUM = 20;", so the caret stands right after the semicolon with
  // nothing selected.
  EXPECT_EQ(w.Editeur.SelStart(), debut + 14);
  // SelBold speaks for the current selection, so the command is selected again to check that the
  // bold set during the dialog is gone.
  w.Editeur.SetSelStart(debut);
  w.Editeur.SetSelLength(14);
  EXPECT_FALSE(w.Editeur.SelBold());
}

TEST_F(Insertion, WhileTheDialogIsOpenTheCommandIsBoldMagenta) {
  FComZEP& w = Fenetre("$PLAN\r\n    GMAXIMUM = 20;\r\n$/\r\n$STOP$/", "$PLAN");
  Active(w, 5, "GMAXIMUM");
  DialogueEntier& d = FeuilleDialogueEntier();
  bool gras = false;
  tk::Colour couleur = 0;
  PendantDialogue(d, [&] {
    // Both are read while the dialog is still open, as the marking is removed once it is answered.
    gras = w.Editeur.SelBold();
    couleur = w.Editeur.SelColor();
    d.Abandon.Click();
  });
  w.Modifier.Click();
  EXPECT_TRUE(gras);
  // QBColor(5) is magenta in the sixteen-colour palette.
  EXPECT_EQ(couleur, tk::QBColor(5));
}

TEST_F(Insertion, ClosedThroughTheFrameAnswersNothing) {
  FComZEP& w = Fenetre("$PROBLEME\r\n$/");
  DialogueBinaire& b = FeuilleDialogueBinaire();
  PendantDialogue(b, [&] { b.userClose(); });
  EXPECT_EQ(DemandeCommandeBinaire(w.Paragraphes, "", "$PROBLEME", "BREF", -1), "");
  DialogueEntier& e = FeuilleDialogueEntier();
  PendantDialogue(e, [&] {
    // Neither the 7 typed nor the current value 3 may come back: closing the dialog gives "".
    e.NombreEntier.SetText("7");
    e.userClose();
  });
  EXPECT_EQ(DemandeCommandeEntier(w.Paragraphes, -1, "SUJETS", "3"), "");
  PendantDialogue(e, [&] { e.userClose(); });
  EXPECT_EQ(DemandeCommandeEntier(w.Paragraphes, 0, "GARANTIE", ""), "");
  DialogueFichier& f = FeuilleDialogueFichier();
  PendantDialogue(f, [&] {
    f.TexteFichier.SetText("a.don");
    f.userClose();
  });
  f.InitKDVFichier("", "x.don");
  // InitKDVFichier leaves its answer in this shared variable, so closing must empty it; otherwise
  // "a.don" or "x.don" could pass for a choice.
  EXPECT_EQ(FichierDialogueFichier, "");
}

TEST_F(Insertion, NumberBoxReadsFractionsWithinItsBounds) {
  FComZEP& w = Fenetre("$PROBLEME\r\n$/");
  DialogueEntier& d = FeuilleDialogueEntier();
  std::vector<std::string> vus;
  PendantDialogue(d, [&] {
    // Leaving the box works out the number and brings it within 0 and 2147483647: "5/2" gives 2.5,
    // "-4" rises to 0 and "3E10" falls to the upper bound.
    for (const char* ecrit : {"5/2", "-4", "3E10"}) {
      d.NombreEntier.SetText(ecrit);
      d.NombreEntier.LostFocus();
      vus.push_back(d.NombreEntier.Text());
    }
    // Only digits, "/", ":", D and E are typed.
    d.NombreEntier.SetText("");
    // The x, the point and the minus are refused and the small e becomes a capital, so "1x2e1.5-"
    // leaves "12E15".
    Tape(d.NombreEntier.widget(), "1x2e1.5-");
    vus.push_back(d.NombreEntier.Text());
    d.NombreEntier.SetText("5");
    // The bar's value is an amount to add, not a position: 5 and 1 give 6, then 10 more give 16,
    // and -50 stops at the lower bound 0. The bar itself reads 0 afterwards.
    d.Ascenseur.SetValue(1);
    vus.push_back(d.NombreEntier.Text());
    d.Ascenseur.SetValue(10);
    vus.push_back(d.NombreEntier.Text());
    d.Ascenseur.SetValue(-50);
    vus.push_back(d.NombreEntier.Text());
    vus.push_back(std::to_string(d.Ascenseur.Value()));
    d.Abandon.Click();
  }, &d.Abandon);
  DemandeCommandeEntier(w.Paragraphes, -1, "SUJETS", "");
  EXPECT_EQ(vus, (std::vector<std::string>{"2.5", "0", "2147483647", "12E15", "6", "16", "0", "0"}));
}

TEST_F(Insertion, GuaranteesOfferedAndTypedTextKept) {
  FComZEP& w = Fenetre("$PROBLEME\r\n$/");
  DialogueEntier& d = FeuilleDialogueEntier();
  std::vector<std::string> liste;
  bool nombreVisible = true;
  PendantDialogue(d, [&] {
    for (int i = 0; i < d.ListeGaranties.ListCount(); ++i) liste.push_back(d.ListeGaranties.List(i));
    // Mode 0 asks for a guarantee alone, so the frame of the number must be hidden.
    nombreVisible = d.ImageCadreEntier.Visible();
    // The guarantee is not checked as a number: "0.8 x", which is not in the list either, comes
    // back unchanged.
    d.ListeGaranties.SetText("0.8 x");
    d.OK.Click();
  }, &d.Abandon);
  EXPECT_EQ(DemandeCommandeEntier(w.Paragraphes, 0, "GARANTIE", ""), "0.8 x");
  EXPECT_EQ(liste, (std::vector<std::string>{"0.90", "0.95", "0.975", "0.99", "0"}));
  EXPECT_FALSE(nombreVisible);
  // A current value that is a number is shown; the guarantee list keeps the last one otherwise.
  std::string montre;
  PendantDialogue(d, [&] {
    montre = d.ListeGaranties.Text();
    d.OK.Click();
  }, &d.Abandon);
  EXPECT_EQ(DemandeCommandeEntier(w.Paragraphes, 0, "GARANTIE", "0.975"), "0.975");
  EXPECT_EQ(montre, "0.975");
}

TEST_F(Insertion, OptionsModeBoundsTheColumnsOfTheOutputs) {
  DialogueEntier& d = FeuilleDialogueEntier();
  struct Cas {
    std::string colonnes, ouverture, tape, resultat;
    bool ok;
  };
  // 80 opens as it is and 300 falls to 256. 40 is below the range, so it opens as 79, and 50 also
  // ends at 79. In the last case the dialog is cancelled, so 200 is ignored and 100 stays.
  const Cas cas[] = {{"80", "80", "300", "256", true}, {"40", "79", "50", "79", true}, {"100", "100", "200", "100", false}};
  for (const Cas& c : cas) {
    // The dialog reads its starting number from this shared setting, which therefore has to be set
    // before the dialog opens, and OK writes the result back to it.
    ColonnesImpression = c.colonnes;
    std::string ouverture, legende, titre;
    PendantDialogue(d, [&] {
      ouverture = d.NombreEntier.Text();
      legende = d.CadreM.Caption();
      titre = d.Caption();
      d.NombreEntier.SetText(c.tape);
      (c.ok ? d.OK : d.Abandon).Click();
    }, &d.Abandon);
    FenetresSeules.DialogueEntier();
    // A first argument other than 0 chooses the options mode, in which the two that follow are the
    // bounds, 79 and 256, also shown in the frame's caption.
    Contrat<ContratDialogueEntier>(FenetresSeules.DialogueEntier()).INitEntier(-1, 79, 256);
    EXPECT_EQ(ouverture, c.ouverture);
    EXPECT_EQ(titre, "Options");
    EXPECT_NE(legende.find(" [79<= nombre <= 256]"), std::string::npos) << legende;
    EXPECT_EQ(ColonnesImpression, c.resultat);
  }
  // The setting outlives the test, so it is put back to 80 for those that run later.
  ColonnesImpression = "80";
}

}  // namespace
