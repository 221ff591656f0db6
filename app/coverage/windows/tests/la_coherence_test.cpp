// The coherence window offscreen, with the real interval catalogues.
#include "app/coverage/windows/la_coherence.h"

#include <QDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/coverage/coherence_tables.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/keys.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

// Splits a table into its lines at "\r\n". A text that ends with "\r\n" gives no empty last line,
// while an empty line in the middle is kept: "a\r\n\r\nb" gives "a", "" and "b". An empty text
// gives no line.
std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> l;
  // The condition looks for the next "\r\n" and keeps its place in fin; the step then jumps over
  // both characters.
  for (size_t debut = 0, fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    l.push_back(texte.substr(debut, fin - debut));
  // The loop takes just the lines that are closed by "\r\n"; what follows the last one is added
  // here.
  if (!texte.empty() && texte.size() >= 2 && texte.substr(texte.size() - 2) != "\r\n")
    l.push_back(texte.substr(texte.rfind("\r\n") == std::string::npos ? 0 : texte.rfind("\r\n") + 2));
  return l;
}

class Coherence : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
  // Reads the log in binary, so that the "\r\n" and the Windows-1252 bytes come back as they were
  // written. A file that doesn't exist gives an empty string, the same as an empty log.
  std::string Journal() const {
    std::ifstream f(work_.path().toStdString() + "/!x.txt", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  LaCoherence w_;
};

TEST_F(Coherence, CaptionsByModel) {
  struct Cas {
    int16_t modele;
    const char *nom, *cadrea, *optionx, *cadren, *optionn;
    bool b;
  };
  // Optionx(0) shows for model 1 alone, the one whose frame offers a or b; the other models have
  // one parameter to fix there.
  for (const Cas& c : {Cas{1, "Binomial", "a ou b fixe?", "a", "n fixe?", "oui &n =", true},
                       Cas{2, "Binomial négatif", "b fixe?", "b", "a fixe?", "oui &a =", false},
                       Cas{3, "Poisson", "s fixe?", "s", "n fixe?", "oui &n =", false},
                       Cas{4, "Hypergéométrique", "a fixe?", "a", "n fixe?", "oui &n =", false}}) {
    // The fourth argument, 12, is the one that comes back as the text of Texten below.
    w_.InitCoherence(c.modele, "Clopper-Pearson", 8, 12, 40, 0.025);
    EXPECT_EQ(w_.Caption(), std::string(c.nom) + " - Clopper-Pearson ¤ alpha = 0.025 (unilatéral)");
    EXPECT_EQ(w_.Cadrea.Caption(), c.cadrea);
    EXPECT_EQ(w_.Optionx(1).Caption(), c.optionx);
    EXPECT_EQ(w_.Cadren.Caption(), c.cadren);
    EXPECT_EQ(w_.Optionn(1).Caption(), c.optionn);
    EXPECT_EQ(w_.Optionx(0).Visible(), c.b);
    EXPECT_EQ(w_.Texten.Text(), "12");
  }
  // All the numbers differ here, so that each can be traced: 23 goes to YFreq, 0 to NN and 0.0125
  // to XAlpha.
  w_.InitCoherence(1, "W", 23, 5, 0, 0.0125);
  EXPECT_EQ(w_.Caption(), "Binomial - W ¤ alpha = 0.0125 (unilatéral)");
  EXPECT_EQ(w_.NN, 0);
  EXPECT_EQ(w_.XAlpha, 0.0125);
  EXPECT_EQ(w_.YFreq, 23);
}

TEST_F(Coherence, OptionsAndBoxes) {
  w_.InitCoherence(1, "Clopper-Pearson", 8, 5, 0, 0.025);
  w_.Show();
  EXPECT_TRUE(w_.Optionx(1).Value());
  EXPECT_TRUE(w_.Optionn(0).Value());
  EXPECT_FALSE(w_.Texten.Visible());
  // Texten is shown only while Optionn(1) is the choice, so it goes away again when Optionn(0) is
  // taken.
  w_.Optionn(1).SetValue(true);
  EXPECT_TRUE(w_.Texten.Visible());
  EXPECT_TRUE(w_.CaseIntervalles.Visible());
  EXPECT_EQ(w_.CaseIntervalles.Value(), tk::vbChecked);
  w_.Optionn(0).SetValue(true);
  EXPECT_FALSE(w_.Texten.Visible());
  // Each Optionx button shows the Textex box of its own index and hides the other.
  w_.Optionx(0).SetValue(true);
  EXPECT_TRUE(w_.Textex(0).Visible());
  EXPECT_FALSE(w_.Textex(1).Visible());
  w_.Optionx(1).SetValue(true);
  EXPECT_TRUE(w_.Textex(1).Visible());
  EXPECT_FALSE(w_.Textex(0).Visible());
  // The table takes the window below the buttons.
  EXPECT_EQ(w_.Texte.Width(), w_.ScaleWidth());
  EXPECT_EQ(w_.Texte.Top() + w_.Texte.Height(), w_.ScaleHeight());
  w_.Move(w_.Left(), w_.Top(), 8000, 6000);
  EXPECT_EQ(w_.Texte.Width(), w_.ScaleWidth());
}

TEST_F(Coherence, ValuesAreRoundedAndEnterComputes) {
  w_.InitCoherence(1, "Clopper-Pearson", 8, 5, 0, 0.025);
  // 1.5 and 2.5 both give the row of 2: a half goes to the even neighbour, and the boxes take
  // fractions as text.
  for (const char* v : {"3/2", "5/2"}) {
    w_.Textex(1).SetText(v);
    int entree = tk::vbKeyReturn;
    w_.Textex(1).KeyDown(entree, 0);
    const std::vector<std::string> l = Lignes(w_.Texte.Text());
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0], w_.Caption() + "  (a fixe, n varie)");
    EXPECT_EQ(l[2].rfind("2 \\ 0 [", 0), 0u) << v;
  }
  // Enter in the other box as well: b fixed at 0.
  w_.Optionx(0).SetValue(true);
  // With Optionx(0) chosen, Textex(0) is the box that is read, so the only row starts with 0.
  w_.Textex(0).SetText("0");
  int entree = tk::vbKeyReturn;
  w_.Textex(0).KeyDown(entree, 0);
  EXPECT_EQ(Lignes(w_.Texte.Text())[2], "0 \\ 0 /");

  // The same label keeps the table; another empties it. An alpha table
  // leaves the stored alpha alone.
  w_.InitCoherence(1, "Clopper-Pearson", 8, 10, 0, 0.025);
  EXPECT_FALSE(w_.Texte.Text().empty());
  // Unchecking CaseIntervalles with n fixed gives the alpha table: two heading lines, then 99
  // rows.
  w_.Optionn(1).SetValue(true);
  w_.CaseIntervalles.SetValue(tk::vbUnchecked);
  w_.BoutonCalculer.Click();
  EXPECT_EQ(Lignes(w_.Texte.Text()).size(), 2u + 99u);
  EXPECT_EQ(w_.XAlpha, 0.025);
  w_.InitCoherence(1, "Wald", 23, 10, 0, 0.025);
  EXPECT_EQ(w_.Texte.Text(), "");
  // Nothing is logged but by the hypergeometric table.
  EXPECT_EQ(Journal(), "");
}

TEST_F(Coherence, HypergeometricTableShowsItsProgressAndLogsIt) {
  w_.InitCoherence(4, "exact", 1, 10, 50, 0.025);
  w_.Show();
  w_.BoutonCalculer.Click();
  const std::string texte = w_.Texte.Text();
  const std::vector<std::string> l = Lignes(texte);
  ASSERT_GE(l.size(), 2u + 1001u);
  EXPECT_EQ(l[0], w_.Caption() + "  (a fixe, n varie)");
  EXPECT_EQ(l[1], "a \\ b");
  // Only rows with a mark; an empty line before each a.
  size_t vides = 0;
  // The two heading lines are passed over; from there on, a line is either the blank one before an
  // a or a row that ends with five equal signs.
  for (size_t i = 2; i < l.size(); ++i) {
    if (l[i].empty()) {
      ++vides;
      continue;
    }
    // The length must be above 5, so a mark with no row label before it doesn't pass.
    const bool marque = l[i].size() > 5 && (l[i].substr(l[i].size() - 5) == "-----" || l[i].substr(l[i].size() - 5) == "+++++");
    EXPECT_TRUE(marque) << l[i];
  }
  EXPECT_EQ(vides, 1001u);
  // The log ends with the last text shown.
  const std::string journal = Journal();
  // The box holds UTF-8 and the log Windows-1252, so the text is converted before the bytes are
  // compared; the caption's "é" and "¤" would differ otherwise.
  const std::string fin = vb::ToWindows1252(texte) + "\r\n";
  // Stops the test here if the log is too short, since the unsigned subtraction below would wrap.
  ASSERT_GE(journal.size(), fin.size());
  EXPECT_EQ(journal.substr(journal.size() - fin.size()), fin);
}

TEST_F(Coherence, HypergeometricTableLetsEventsThrough) {
  w_.InitCoherence(4, "exact", 1, 10, 50, 0.025);
  w_.Show();
  bool vu = false;
  // The timer can fire only when events are processed, so vu shows that the calculation lets them
  // through before Click returns.
  QTimer::singleShot(0, [&] {
    vu = true;
    EXPECT_TRUE(w_.EnCalcul());
    const std::string avant = w_.Texte.Text();
    // A second click during the calculation must change nothing; the text is compared with the one
    // read just before.
    w_.BoutonCalculer.Click();
    EXPECT_EQ(w_.Texte.Text(), avant);
    // Closing the window in the middle of the run is what ends it: Click returns below with the
    // window unloaded and EnCalcul false.
    w_.Unload();
  });
  w_.BoutonCalculer.Click();
  EXPECT_TRUE(vu);
  EXPECT_FALSE(w_.Loaded());
  EXPECT_FALSE(w_.EnCalcul());
  // Stopped early: the log holds a few blocks only.
  const std::string journal = Journal();
  EXPECT_FALSE(journal.empty());
  EXPECT_EQ(journal.find("a \\ b\r\n\r\n", 0) != std::string::npos, true);
  // A full table has 1001 blank lines alone, so fewer than 1000 line ends prove that the run was
  // cut short.
  EXPECT_LT(std::count(journal.begin(), journal.end(), '\n'), 1000);
}

// A picture to look at: a table with marks.
TEST_F(Coherence, SavesPictureToLookAt) {
  QDir().mkpath(DossierImages());
  w_.Show();
  w_.Textex(1).SetText("3");
  // The first binomial method with a mark in its a-fixed table.
  for (int16_t m = 1; m <= 32; ++m) {
    // The label changes at each turn, which empties the table of the method before.
    w_.InitCoherence(1, "méthode " + std::to_string(m), m, 10, 0, 0.025);
    w_.BoutonCalculer.Click();
    const std::string t = w_.Texte.Text();
    if (t.find("-----") != std::string::npos || t.find("+++++") != std::string::npos) break;
  }
  // The loop also ends when none of the 32 methods gives a mark; the picture would then show
  // nothing of interest.
  ASSERT_TRUE(w_.Texte.Text().find("-----") != std::string::npos || w_.Texte.Text().find("+++++") != std::string::npos);
  EXPECT_TRUE(w_.client()->grab().toImage().save(QString(DossierImages()) + "/coherence.png"));
}

}  // namespace
