#include "app/mainwindow/find_dialog.h"

#include <algorithm>

#include "app/mainwindow/captions.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/platform/toolkit/text.h"
#include "app/platform/toolkit/text_box.h"
#include "app/support/windows/key_filters.h"

namespace tk = tarvo::tk;

namespace {

// A child window with the two kinds of text control the dialog searches.
class FenetreTexte : public tk::Form {
 public:
  explicit FenetreTexte(const std::string& name) : Form(name, tk::FormKind::MdiChild) {}
  tk::TextBox Texte{this, "Texte"};
  tk::RichTextBox Riche{this, "Riche"};

 protected:
  void Design() override {
    Move(0, 0, 5000, 3000);
    Texte.SetMultiLine(true);
    Texte.Move(0, 0, 4000, 1000);
    Riche.Move(0, 1100, 4000, 1000);
  }
};

class FindTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Demarre(f_);
    FCherche& d = Recherche();
    d.ListesMots = {};
    d.MotsDefaut = {};
    MotCherche.clear();
  }
  void TearDown() override {
    Recherche().Unload();
    MainWindowTest::TearDown();
  }
  // The dialog opened on a control of a child window, that window active.
  FCherche& Ouvre(FenetreTexte& w, tk::Control& c) {
    w.Show();
    FCherche& d = Recherche();
    d.InitFCherche(w, c);
    return d;
  }
  void Langue_(int16_t langue) {
    Langue = langue;
    TextesfrmMdi(f_);
  }
  // 1 found shown, 0 not-found shown, -1 neither.
  static int Marque(FCherche& d) {
    if (d.IconeOK(1).Visible()) return d.IconeOK(0).Visible() ? 2 : 1;
    return d.IconeOK(0).Visible() ? 0 : -1;
  }
  static std::vector<std::string> Mots(FCherche& d) {
    std::vector<std::string> words;
    for (int i = 0; i < d.ListeMots.ListCount(); ++i) words.push_back(d.ListeMots.List(i));
    return words;
  }

  frmMdi f_;
  FenetreTexte sortie_{"Sortie"};
  FenetreTexte commandes_{"FComZep"};
};

TEST_F(FindTest, TheSearchSelectsTheWordInAnyCaseAndWraps) {
  FCherche& d = Ouvre(commandes_, commandes_.Texte);
  tk::TextBox& t = commandes_.Texte;
  struct Case {
    const char* text;
    const char* word;
    int selStart, selLength;
    int16_t direction;
    int start, length;  // the selection afterwards
    int mark;
  };
  const Case cases[] = {
      {"Table ANOVA ici", "anova", 0, 0, 0, 6, 5, 1},
      {"abc", "zz", 1, 1, 0, 1, 1, 0},  // not there: the selection stays
      // The caret at the start: position 1 first (no selection to pass over), then 5, then 1 again.
      {"abc abc", "abc", 0, 0, 0, 0, 3, 1},
      {"abc abc", "abc", 0, 3, 0, 4, 3, 1},
      {"abc abc", "abc", 4, 3, 0, 0, 3, 1},
      {"abc abc", "abc", 2, 0, 0, 4, 3, 1},
      // Backward: from the start nothing, without a second pass; from the second hit the first.
      {"abc abc", "abc", 0, 0, 1, 0, 0, 0},
      {"abc abc", "abc", 4, 3, 1, 0, 3, 1},
      {"abc abc", "abc", 7, 0, 1, 4, 3, 1},
      // A single occurrence already selected: found again, but marked as the only one.
      {"xx abc yy", "abc", 3, 3, 0, 3, 3, 0},
      {"xx abc yy", "abc", 3, 3, 1, 3, 3, 0},
  };
  for (const Case& c : cases) {
    t.SetText(c.text);
    t.SetSelStart(c.selStart);
    t.SetSelLength(c.selLength);
    MotCherche = c.word;
    ChercheTexte(t, c.direction);
    EXPECT_EQ(t.SelStart(), c.start) << c.text << " " << c.selStart << " " << c.direction;
    EXPECT_EQ(t.SelLength(), c.length) << c.text << " " << c.selStart << " " << c.direction;
    EXPECT_EQ(Marque(d), c.mark) << c.text << " " << c.selStart << " " << c.direction;
  }
  t.SetText("Table ANOVA ici");
  MotCherche = "anova";
  ChercheTexte(t, 0);
  EXPECT_EQ(t.SelText(), "ANOVA");
  // An empty word searches nothing and leaves the marks.
  t.SetSelStart(1);
  MotCherche.clear();
  ChercheTexte(t, 0);
  EXPECT_EQ(t.SelStart(), 1);
  EXPECT_EQ(Marque(d), 1);
  // A rich-text box counts a line break as two characters.
  commandes_.Riche.SetText("ligne\r\nÉTÉ");
  commandes_.Riche.SetSelStart(0);
  MotCherche = "été";
  ChercheTexte(commandes_.Riche, 0);
  EXPECT_EQ(commandes_.Riche.SelStart(), 7);
  EXPECT_EQ(commandes_.Riche.SelLength(), 3);
  EXPECT_EQ(commandes_.Riche.SelText(), "ÉTÉ");
}

TEST_F(FindTest, TheWordBoxAndTheButtonsSearch) {
  FCherche& d = Ouvre(commandes_, commandes_.Texte);
  tk::TextBox& t = commandes_.Texte;
  t.SetText("un mot, deux mots");
  t.SetSelStart(0);
  d.ListeMots.SetText("MOT");
  int enter = tk::vbKeyReturn;
  d.ListeMots.KeyDown(enter, 0);
  EXPECT_EQ(MotCherche, "MOT");
  EXPECT_EQ(SensRecherche, 0);
  EXPECT_EQ(t.SelStart(), 3);
  int f3 = 114;
  d.ListeMots.KeyDown(f3, 0);
  EXPECT_EQ(t.SelStart(), 13);
  d.OK(1).Click();
  EXPECT_EQ(SensRecherche, -1);
  EXPECT_EQ(t.SelStart(), 3);
  d.OK(0).Click();
  EXPECT_EQ(SensRecherche, 0);
  EXPECT_EQ(t.SelStart(), 13);
  // A change of the word hides both marks.
  EXPECT_EQ(Marque(d), 1);
  d.ListeMots.SetText("autre");
  EXPECT_EQ(Marque(d), -1);
  int esc = tk::vbKeyEscape;
  d.ListeMots.KeyDown(esc, 0);
  EXPECT_FALSE(d.Loaded());
}

TEST_F(FindTest, AnOutputWindowGetsTheKeywordsOfTheLanguageAndTheWordsStay) {
  Langue_(0);
  FCherche& d = Ouvre(sortie_, sortie_.Texte);
  EXPECT_EQ(d.ListeMots.Text(), "analyse");
  std::vector<std::string> words = Mots(d);
  EXPECT_EQ(words.size(), 23u);
  EXPECT_EQ(std::count(words.begin(), words.end(), "corrélation"), 2);
  EXPECT_NE(std::find(words.begin(), words.end(), "variable"), words.end());
  EXPECT_TRUE(std::is_sorted(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
    return QString::compare(tk::Q(a), tk::Q(b), Qt::CaseInsensitive) < 0;
  }));
  const std::pair<std::string, std::string> captions[] = {
      {d.Caption(), "rechercher"}, {d.OK(0).Caption(), "&Suivant"}, {d.OK(1).Caption(), "&Précédent"},
      {d.Abandon.Caption(), "&Fermer"}, {d.BoutonAide.Caption(), "&Aide"}};
  for (const auto& [shown, expected] : captions) EXPECT_EQ(shown, expected);
  // A typed word joins the list in lower case, unless the list holds it in any case.
  d.ListeMots.SetText("Moyenne");
  d.ListeMots.LostFocus();
  EXPECT_EQ(d.ListeMots.ListCount(), 23);
  d.ListeMots.SetText("Variance Totale");
  d.ListeMots.LostFocus();
  EXPECT_EQ(d.ListeMots.ListCount(), 24);
  words = Mots(d);
  EXPECT_NE(std::find(words.begin(), words.end(), "variance totale"), words.end());
  d.Abandon.Click();
  EXPECT_FALSE(d.Loaded());

  // A command window then finds the words and the word of the last use.
  FCherche& again = Ouvre(commandes_, commandes_.Texte);
  EXPECT_EQ(Mots(again), words);
  EXPECT_EQ(again.ListeMots.Text(), "Variance Totale");
  again.Unload();

  // English: its own keywords, once the list is empty again.
  d.ListesMots[1].clear();
  commandes_.Unload();
  tk::DoEvents();
  Langue_(1);
  FCherche& en = Ouvre(sortie_, sortie_.Texte);
  EXPECT_EQ(en.ListeMots.Text(), "analysis");
  EXPECT_EQ(en.ListeMots.ListCount(), 19);
  const std::pair<std::string, std::string> english[] = {
      {en.Caption(), "search"}, {en.OK(0).Caption(), "&Next"}, {en.OK(1).Caption(), "&Previous"},
      {en.Abandon.Caption(), "&Close"}, {en.BoutonAide.Caption(), "&Help"}};
  for (const auto& [shown, expected] : english) EXPECT_EQ(shown, expected);
}

TEST_F(FindTest, ItStandsRightOfTheMainWindowAndClosesWithoutAChildWindow) {
  FCherche& d = Ouvre(commandes_, commandes_.Texte);
  // Within a pixel.
  EXPECT_NEAR(d.Left(), f_.Left() + f_.Width() - d.Width() - 500, 15);
  EXPECT_NEAR(d.Top(), f_.Top() + 2000, 15);
  EXPECT_EQ(d.Owner(), &f_);
  EXPECT_EQ(d.Cible(), &commandes_.Texte);
  // Another call only changes the control searched.
  d.ListeMots.SetText("mot");
  d.InitFCherche(commandes_, commandes_.Riche);
  EXPECT_EQ(d.Cible(), &commandes_.Riche);
  EXPECT_EQ(d.ListeMots.Text(), "mot");
  d.ListeMots.LostFocus();
  d.Unload();
  EXPECT_EQ(d.ListesMots[0], "mot");
  EXPECT_EQ(d.MotsDefaut[0], "mot");

  // No child window: the dialog closes at once and keeps its words.
  commandes_.Unload();
  tk::DoEvents();
  tk::Form autre("Autre");
  tk::TextBox texte(&autre, "Texte");
  autre.Show();
  d.InitFCherche(autre, texte);
  EXPECT_FALSE(d.Loaded());
  EXPECT_EQ(d.ListesMots[0], "mot");
  EXPECT_EQ(d.MotsDefaut[0], "mot");
  autre.Unload();
}

}  // namespace
