/*
 * Checks how the output window loads a listing with its log and Bayes file, shows messages, pages
 * and inferences, and answers the caret, the buttons and the keyboard. A test usually writes files
 * with Sorties, opens them with Ouvre and reads the controls back. Langue is shared state and is
 * set before the window opens, since captions and the words looked for in the log depend on it.
 * The enlarged-list window and the progress delays are global too, so the tests that replace them
 * undo it before they end. Caret positions count UTF-16 units, not bytes.
 */
#include "app/output/output_window.h"

#include <QApplication>
#include <QTextEdit>
#include <QTimer>

#include "app/output/tests/output_fixture.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/support/windows/main_window_seams.h"

using namespace sortie_test;
namespace tk = tarvo::tk;

// The guarantee is looked for in the log under the word of the current language. The same log is
// opened in English, where the word matches, and then in French, where it does not.
TEST_F(OutputWindowTest, OpeningScansTheBayesFileAndTakesTheGuaranteeOfItsLanguage) {
  const std::string log = "run\r\nGUARANTEE = 0.975;\r\n";
  Langue = 1;
  Sortie& w = Ouvre(Sorties(Listing(), log, Bayes()));
  ASSERT_EQ(w.VaDistribution.ListCount(), 3);
  EXPECT_EQ(w.VaDistribution.List(0), "@001 A1 first [V1 adjusted for covariables] without egality of variances "
                                       "with circularity");
  EXPECT_EQ(w.VaDistribution.List(1), "@002 B2 second [whole set of covariables] ");
  EXPECT_EQ(w.VaDistribution.List(2).substr(0, 15), "@003 B2 second ");
  // One position more than the three entries of the list, so the two counts must not be taken as
  // equal.
  EXPECT_EQ(w.PositionsBayes.size(), 4u);
  EXPECT_EQ(w.Proba.Text(), "0.975");
  EXPECT_TRUE(w.CadreVaDistribution.Visible());
  EXPECT_TRUE(w.Go.Visible());
  EXPECT_EQ(w.FichierBayes, Chemin("r.bay"));
  EXPECT_EQ(w.FichierJournal, Chemin("r.log"));
  w.SortiesEnregistrees = true;
  w.Unload();

  // French: the English word is not the guarantee.
  Langue = 0;
  Sortie& fr = Ouvre(Sorties(Listing(), log, Bayes()));
  EXPECT_EQ(fr.Proba.Text(), "0.975");  // the guarantee kept from the last window's close
  // Both the kept value and the box are changed before reopening. Had the French window read the
  // log, the box would go back to 0.975; it stays at 0.90.
  fr.Garantie = "0.90";
  fr.Proba.SetText("0.90");
  fr.OuvreFichierVisualiser(Chemin("r.out"), "r.out", "V", "x", false);
  EXPECT_EQ(fr.Proba.Text(), "0.90");
}

TEST_F(OutputWindowTest, AListingNotEndingInOutShowsAlone) {
  // Writes r.out, r.log and r.bay next to r.txt. The companions exist under the same stem, so the
  // empty names below come from the extension and not from missing files.
  const std::string path = Sorties("plain text\r\nno pages\r\n", "{{\r\nw\r\n}}\r\n", Bayes());
  const std::string other = Chemin("r.txt");
  Ecrit(other, "plain text\r\nno pages\r\n");
  Sortie& w = Ouvre(other);
  EXPECT_TRUE(w.FichierJournal.empty());
  EXPECT_TRUE(w.FichierBayes.empty());
  EXPECT_EQ(w.VaDistribution.ListCount(), 0);
  EXPECT_EQ(w.VaPage.ListCount(), 0);
  EXPECT_FALSE(w.ChoixMessages.Visible());
  EXPECT_FALSE(w.CadreMessages.Visible());
  EXPECT_TRUE(w.CadreOut.Visible());
  // Without messages or pages there are no tabs to leave room for, so the listing starts at the
  // very top.
  EXPECT_EQ(w.CadreOut.Top(), 0);
  EXPECT_EQ(w.Out.Top(), 0);
  EXPECT_FALSE(w.CadrePages.Visible());
  EXPECT_EQ(w.Out.Text(), "plain text\r\nno pages\r\n");
  (void)path;
}

TEST_F(OutputWindowTest, WarningsAndErrorsOpenTheMessagesView) {
  // Two closed "{{" blocks give the count of 2. The ATTENTION line inside the first adds nothing
  // to it, and neither does the single "{" block.
  const std::string warnings = "head\r\n{{\r\n*** ATTENTION.\r\nfirst\r\n}}\r\n{{\r\nsecond\r\n}}\r\n{\r\nnote\r\n}\r\n";
  Sortie& w = Ouvre(Sorties(Listing(), warnings));
  EXPECT_EQ(w.ChoixMessages.TabCaption(2), " 2 avertissements");
  // Tab 2 holds the messages and tab 1 the listing: a log with warnings opens on the messages.
  EXPECT_EQ(w.ChoixMessages.SelectedTab(), 2);
  EXPECT_TRUE(w.ChoixMessages.Visible());
  EXPECT_TRUE(w.CadreMessages.Visible());
  EXPECT_FALSE(w.CadreOut.Visible());
  EXPECT_EQ(w.EtiMessages(0).Caption(), " 2 avertissements");
  EXPECT_EQ(w.EtiMessages(1).Caption(), "");
  EXPECT_NEAR(w.EtiMessages(0).Left(), 100, 15);
  // The marker lines are gone, the colours stay; the "{" block is coloured, not counted.
  const std::string text = w.TexteMessages.Text();
  EXPECT_EQ(text, "head\r\n*** ATTENTION.\r\nfirst\r\nsecond\r\nnote\r\n");
  // The byte offset from find can serve as the caret position here because this log is plain
  // ASCII.
  w.TexteMessages.SetSelStart(int(text.find("first")));
  w.TexteMessages.SetSelLength(3);
  // The colour is read from the selection, so a few characters inside the block have to be
  // selected first.
  EXPECT_EQ(w.TexteMessages.SelColor(), tk::RGB(255, 128, 0));
  EXPECT_TRUE(w.TexteMessages.SelBold());
  w.TexteMessages.SetSelStart(int(text.find("note")));
  w.TexteMessages.SetSelLength(3);
  EXPECT_EQ(w.TexteMessages.SelColor(), tk::RGB(128, 64, 0));

  w.SortiesEnregistrees = true;
  w.Unload();
  Langue = 1;
  // The closed "{" block with its ERROR line counts as one error. The "{{" that follows is never
  // closed, and its ERREUR line does not raise the count either.
  const std::string errors = "{\r\n*** ERROR here\r\n}\r\n{{\r\nopen\r\nERREUR later\r\n";
  Sortie& en = Ouvre(Sorties(Listing(), errors));
  EXPECT_EQ(en.ChoixMessages.TabCaption(2), " 1 error");
  EXPECT_EQ(en.EtiMessages(1).Caption(), " 1 error");
  EXPECT_EQ(en.EtiMessages(0).Caption(), "");  // the unclosed "{{" is no warning
  // With no warnings the first label lies at about 2000, against about 100 when it has a count to
  // show.
  EXPECT_NEAR(en.EtiMessages(0).Left(), 2000, 15);
}

TEST_F(OutputWindowTest, ALogWithoutMessagesOpensOnTheListing) {
  Sortie& w = Ouvre(Sorties(Listing(), "all went well\r\n"));
  EXPECT_EQ(w.ChoixMessages.TabCaption(2), "&Messages");
  EXPECT_EQ(w.ChoixMessages.SelectedTab(), 1);
  EXPECT_TRUE(w.ChoixMessages.Visible());
  EXPECT_FALSE(w.CadreMessages.Visible());
  EXPECT_TRUE(w.CadreOut.Visible());
  // The listing starts below the tabs here, unlike the listing without a log, which starts at 0.
  EXPECT_NEAR(w.CadreOut.Top(), 360, 15);
  w.ChoixMessages.SetSelectedTab(2);
  EXPECT_TRUE(w.CadreMessages.Visible());
}

TEST_F(OutputWindowTest, PagesAreListedWithRewrittenHeadersAndColours) {
  Sortie& w = Ouvre(Sorties(Listing()));
  ASSERT_EQ(w.VaPage.ListCount(), 3);
  EXPECT_EQ(w.VaPage.List(0), "Page   1 \u00bb Premier titre");
  EXPECT_EQ(w.VaPage.List(2), "Page   3 \u00bb Troisieme");
  const std::string text = w.Out.Text();
  // The form feed stays directly before the page header, after two line breaks; only the header
  // line itself is rewritten.
  EXPECT_NE(text.find("\r\n\r\n\fPage   3 - ZEP  01/02/27\r\n"), std::string::npos);
  EXPECT_EQ(text.find("15/12/26"), std::string::npos);
  EXPECT_TRUE(w.CadrePages.Visible());
  EXPECT_TRUE(w.CadreVaPage.Visible());
  // Selects two characters at the first occurrence of the piece and returns their colour. The text
  // before the piece is converted to UTF-16 to get its length, because accented letters take more
  // bytes than caret units. A piece that is not found puts the caret at the end of the text, where
  // there is nothing to select.
  auto colourAt = [&](const std::string& piece) {
    w.Out.SetSelStart(int(QString::fromStdString(text.substr(0, text.find(piece))).size()));
    w.Out.SetSelLength(2);
    return w.Out.SelColor();
  };
  EXPECT_EQ(colourAt("Page   2"), tk::RGB(0, 0, 128));
  EXPECT_EQ(colourAt("@002"), tk::RGB(0, 128, 0));
  EXPECT_EQ(colourAt(std::string(tarvo::banner::kLogoTopRow)), tk::RGB(128, 0, 128));
  EXPECT_EQ(colourAt("Programme"), tk::RGB(0, 128, 0));
  // Ordinary text stays black, which shows that the colours stop at the marked lines.
  EXPECT_EQ(colourAt("intro"), tk::RGB(0, 0, 0));
}

TEST_F(OutputWindowTest, TheListsFollowTheCaretWithoutMovingIt) {
  Sortie& w = Ouvre(Sorties(Listing(), {}, Bayes()));
  const QString text = QString::fromStdString(w.Out.Text());
  // Three units past the start of "@002", so the caret lies inside the mark. List indexes start at
  // 0, so the second entry is index 1.
  const int after2 = int(text.indexOf("@002")) + 3;
  w.Out.SetSelStart(after2);
  EXPECT_EQ(w.VaDistribution.ListIndex(), 1);
  EXPECT_EQ(w.VaPage.ListIndex(), 1);
  // Choosing an entry in a list normally moves the caret to that entry; when the caret is what
  // changed the list, it must stay where the user put it.
  EXPECT_EQ(w.Out.SelStart(), after2);
  EXPECT_FALSE(w.PageImposee);
  EXPECT_FALSE(w.DistributionImposee);

  // Next inference from before "@001" selects the first and moves there.
  w.Out.SetSelStart(2);
  w.VaDistribution.SetListIndex(2);
  // Choosing index 2 has moved the caret to the third inference, so it is put back near the top
  // before the button is tried.
  w.Out.SetSelStart(2);
  w.Suivante(1).Click();
  EXPECT_EQ(w.VaDistribution.ListIndex(), 0);
  // An inference is reached one unit after its "@", whereas a page is reached exactly at the "P"
  // of its header.
  EXPECT_EQ(w.Out.SelStart(), int(text.indexOf("@001")) + 1);
  w.Suivante(1).Click();
  EXPECT_EQ(w.VaDistribution.ListIndex(), 1);
  EXPECT_EQ(w.Out.SelStart(), int(text.indexOf("@002")) + 1);

  // Previous page on page 1 shows page 1 again.
  w.Precedente(2).Click();
  EXPECT_EQ(w.VaPage.ListIndex(), 0);
  // The caret goes to page 2 first, so that choosing page 1 is a real move and not a leftover
  // position.
  w.Out.SetSelStart(after2);
  w.VaPage.SetListIndex(0);
  w.Precedente(2).Click();
  EXPECT_EQ(w.VaPage.ListIndex(), 0);
  EXPECT_EQ(w.Out.SelStart(), int(text.indexOf("Page   1")));
  w.Suivante(2).Click();
  EXPECT_EQ(w.VaPage.ListIndex(), 1);
  EXPECT_EQ(w.Out.SelStart(), int(text.indexOf("Page   2")));
}

// Typing, Return and Shift+Insert, the old paste key, must leave the listing as it was, while
// Ctrl+Insert must still copy.
TEST_F(OutputWindowTest, TheListingIsForReading) {
  Sortie& w = Ouvre(Sorties(Listing()));
  w.Show();
  const std::string before = w.Out.Text();
  QWidget* edit = w.Out.widget();
  w.Out.SetSelStart(0);
  Touche(edit, Qt::Key_A, Qt::NoModifier, "a");
  Touche(edit, Qt::Key_Return, Qt::NoModifier, "\r");
  Touche(edit, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(w.Out.Text(), before);
  // Emptied so that "intro" can only come from the copy made below.
  tk::Clipboard::SetText("");
  w.Out.SetSelStart(int(QString::fromStdString(before).indexOf("intro")));
  w.Out.SetSelLength(5);
  Touche(edit, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(tk::Clipboard::GetText(), "intro");
}

TEST_F(OutputWindowTest, PrintingHandsTheListingAndTheLogToThePrintDialog) {
  // The kind is kept as int, though it arrives as int16_t, so that the records compare directly
  // with make_pair(2, ...).
  std::vector<std::pair<int, std::string>> printed;
  ServicesSorties.LanceImpression = [&](int16_t kind, const std::string& file) { printed.emplace_back(kind, file); };
  Sortie& w = Ouvre(Sorties(Listing(), "{{\r\nw\r\n}}\r\n"));
  // What is handed over is the path of a file, not the text on screen: the listing's button gives
  // r.out and the messages' button gives r.log.
  w.BoutonImprimer.Click();
  w.BoutonImprimerMessages.Click();
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0], std::make_pair(2, Chemin("r.out")));
  EXPECT_EQ(printed[1], std::make_pair(2, Chemin("r.log")));
}

TEST_F(OutputWindowTest, CaptionsAndTheirTwins) {
  Langue = 1;
  Sortie& w = Ouvre(Sorties(Listing()));
  EXPECT_EQ(w.Go.Caption(), "&Bayes: compute");
  EXPECT_EQ(w.Choix.TabCaption(2), "summa&Ry");
  EXPECT_EQ(w.ChoixMessages.TabCaption(1), "Outputs &Text");
  EXPECT_EQ(w.BoutonFermerMessages.Caption(), "&Close");
  EXPECT_EQ(w.BoutonImprimerMessages.Caption(), "pr&Int");
  EXPECT_EQ(w.BoutonEnregistrerMessages.Caption(), "&Save");
  EXPECT_EQ(w.AgranditPages.ToolTipText(), "enlarge list");
  EXPECT_EQ(w.Suivante(2).ToolTipText(), "next page");
  EXPECT_EQ(w.CadrePages.Caption(), "&Page");
  EXPECT_EQ(w.EtiqBayes.Caption(), " Bayesian &Inferences");
  // Another language value keeps the design texts; the twins still copy them.
  Langue = 2;
  // A changed caption shows that the twin is copied from its button at each call of TextesSortie
  // and not set from a text of its own.
  w.BoutonFermer.SetCaption("x");
  TextesSortie(w);
  EXPECT_EQ(w.Go.Caption(), "&Bayes: compute");
  EXPECT_EQ(w.BoutonFermerMessages.Caption(), "x");
}

namespace {

// The enlarged-list window as the support routines reach it: it answers with
// the position it was given, at once.
class ListeImmediate : public FenetreListeGene {
 public:
  tk::Form& Feuille() override { return form_; }
  // Returns at once, with the answer queued behind it. The timer runs when the caller waits on the
  // form, and it reads the answer at that moment, so a test has to set it before the click.
  void InitListeGene(const std::string&, int16_t) override {
    form_.Load();
    QTimer::singleShot(0, [this] {
      // The choice travels as text in the tag and counts from 1: "3" stands for list index 2, and
      // an empty tag means closed without a choice.
      form_.SetTag(answer);
      // Hidden, not unloaded, so that the form is still there for the caller to read its tag.
      form_.Hide();
    });
  }
  tk::ListBox& Liste() override { return list_; }
  void FixeTitre(const std::string& title) override { titles.push_back(title); }
  std::string answer;
  std::vector<std::string> titles;

 private:
  // Declared before the list, which takes its address as parent: members are built in this order
  // and destroyed in the reverse one.
  tk::Form form_{"ListeGene"};
  tk::ListBox list_{&form_, "Liste"};
};

}  // namespace

TEST_F(OutputWindowTest, TheEnlargedListsGoToTheChosenEntry) {
  ListeImmediate liste;
  // The pointer leads to a local object, so it is cleared before the test ends.
  FenetresPrincipales.ListeGene = &liste;
  Sortie& w = Ouvre(Sorties(Listing(), {}, Bayes()));
  const QString text = QString::fromStdString(w.Out.Text());
  liste.answer = "3";
  w.AgranditPages_Click();
  EXPECT_EQ(liste.titles.back(), "choisissez la page");
  EXPECT_EQ(w.VaPage.ListIndex(), 2);
  EXPECT_EQ(w.Out.SelStart(), int(text.indexOf("Page   3")));
  // The entry already chosen still moves the listing to it.
  w.Out.SetSelStart(0);
  w.VaDistribution.SetListIndex(1);
  w.Out.SetSelStart(0);
  w.VaDistribution.SetListIndex(1);
  // "2" names index 1, which is already current. No change of index can bring the caret along, so
  // the move has to be made explicitly.
  liste.answer = "2";
  w.AgranditDistributions_Click();
  EXPECT_EQ(w.Out.SelStart(), int(text.indexOf("@002")) + 1);
  // Closed without a choice: the list's tag says so and nothing moves.
  liste.answer = "";
  w.AgranditDistributions_Click();
  EXPECT_EQ(w.VaDistribution.Tag(), "n");
  EXPECT_EQ(w.VaDistribution.ListIndex(), 1);
  FenetresPrincipales.ListeGene = nullptr;
}

// A long listing shows the progress window while it loads; stopped there, in
// either language, the listing stays empty and the window keeps the caption
// and the file of the listing it showed; let run, it shows every page.
TEST_F(OutputWindowTest, ALongListingStopsFromTheProgressWindow) {
  std::string listing = Banniere();
  // 2500 pages of 20 result lines each, enough for the reading to be caught while it is under way.
  for (int p = 1; p <= 2500; ++p) {
    listing += Entete(p) + "Titre " + std::to_string(p) + "\r\n";
    for (int k = 0; k < 20; ++k) listing += "  ligne de resultats " + std::to_string(k) + "   1.2345   6.789\r\n";
  }
  const std::string grand = Chemin("grand.out");
  Ecrit(grand, listing);
  // Zero delays keep the appearance of the progress window from depending on the machine's speed.
  // The call returns the former delays, which are restored at the end because other tests share
  // them.
  const auto delais = SuiviCalcul::DefinitDelais({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
  for (int langue : {0, 1}) {
    Langue = int16_t(langue);
    Sortie& w = Ouvre(Sorties(Listing()));
    const std::string caption = w.Caption();
    QTimer tard;
    // With interval 0 the timer fires whenever events are processed, which happens inside the
    // reading itself; OuvreFichierVisualiser does not return before that.
    tard.setInterval(0);
    std::string titre;
    QObject::connect(&tard, &QTimer::timeout, [&] {
      // Waits until the bar is past 25, so the stop comes in mid-reading. Loaded is tested first,
      // so the bar is read only from a loaded window.
      if (!FenetreTirages().Loaded() || FenetreTirages().BarrePr.Value() <= 25) return;
      // Stopped before the click, so that a further tick cannot press the button again.
      tard.stop();
      // The caption is taken before the click, which ends the window. Were the button never
      // reached, titre would stay empty and the check on it would fail.
      titre = FenetreTirages().Caption();
      FenetreTirages().BoutonStopper.Click();
    });
    tard.start();
    w.OuvreFichierVisualiser(grand, "grand.out", "V", grand, false);
    // Makes sure that the second reading below runs without interruption, even if the stop was
    // never triggered.
    tard.stop();
    EXPECT_EQ(titre, langue ? "Reading the outputs" : "Lecture des sorties");
    EXPECT_EQ(w.Out.Text(), "");
    EXPECT_EQ(w.Caption(), caption);
    // A stopped reading empties the text but must not take over the new file's name, or a later
    // save or print would use the wrong listing.
    EXPECT_EQ(w.FichierSortie, Chemin("r.out"));
    EXPECT_FALSE(FenetreTirages().Loaded());
    EXPECT_TRUE(w.Enabled());
    // The same file, read again with nobody stopping it, shows that the interrupted attempt left
    // nothing behind that blocks a new one.
    w.OuvreFichierVisualiser(grand, "grand.out", "V", grand, false);
    EXPECT_EQ(w.VaPage.ListCount(), 2500);
    EXPECT_EQ(w.FichierSortie, grand);
    w.Unload();
  }
  SuiviCalcul::DefinitDelais(delais);
}
