#include <QLabel>
#include <QTimer>

#include "app/mainwindow/notation_dialog.h"
#include "app/mainwindow/tests/fixture.h"

namespace tk = tarvo::tk;

namespace {

class NotationTest : public MainWindowTest {
 protected:
  // Opens the dialog over a plain form, as the start dialog does.
  FeuilleNotations& Ouvre() {
    FeuilleNotations& d = DialogueNotations();
    d.InitialiseNotations(over_, "vos notations");
    return d;
  }
  std::string Lettres(FeuilleNotations& d) { return d.Liste(1).Text() + d.Liste(2).Text() + d.Liste(3).Text(); }
  tk::Form over_{"Dessous"};
};

TEST_F(NotationTest, OpeningProposesTheLettersAndAlwaysZForTheDeviation) {
  struct Case {
    int16_t users, observed, trueEffect, deviation;
    const char* letters;
    int option;
  };
  const Case cases[] = {
      {0, 0, 0, 0, "ddz", 0},        // nothing stored: our notations
      {1, 0, 0, 0, "kkz", 1},        // your notations, no letter set: k
      {1, 'b', 'c', 'e', "bcz", 1},  // the deviation is z on every opening
      {1, 'a', 250, 'e', "akz", 1},  // a stored letter outside a to z takes the default
      {1, 'b', 'z', 'e', "bzy", 1},  // z for both: the deviation moves to y
      {0, 'b', 'c', 'e', "ddz", 0},  // our notations put the program's letters back
  };
  for (const Case& c : cases) {
    NotationsUtilisateur = c.users;
    LettreEffetObserve = c.observed;
    LettreEffetVrai = c.trueEffect;
    LettreEcart = c.deviation;
    FeuilleNotations& d = Ouvre();
    EXPECT_EQ(Lettres(d), c.letters);
    EXPECT_TRUE(d.OptionNotations(c.option).Value()) << c.letters;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(d.EtiEffet(i).Caption(), d.Liste(i).Text());
    d.Unload();
  }
}

TEST_F(NotationTest, TheDeviationNeverTakesTheTrueEffectsLetter) {
  NotationsUtilisateur = 0;
  LettreEffetObserve = LettreEffetVrai = 0;
  FeuilleNotations& d = Ouvre();
  d.Liste(3).SetListIndex('b' - 'a');
  d.Liste(2).SetListIndex('b' - 'a');
  EXPECT_EQ(d.Liste(3).Text(), "c");
  d.Liste(3).SetListIndex('z' - 'a');
  d.Liste(2).SetListIndex('z' - 'a');
  EXPECT_EQ(d.Liste(3).Text(), "y");
  EXPECT_TRUE(d.OptionNotations(1).Value());
  // The Symbol font shows the true effect and the deviation as Greek letters.
  EXPECT_EQ(static_cast<QLabel*>(d.EtiEffet(2).widget())->text(), QString::fromUtf8("ζ"));
  EXPECT_EQ(static_cast<QLabel*>(d.EtiEffet(3).widget())->text(), QString::fromUtf8("ψ"));
  // Our notations put the program's letters back.
  d.OptionNotations(0).SetValue(true);
  EXPECT_EQ(Lettres(d), "ddz");
  d.Unload();
}

TEST_F(NotationTest, OurLettersChosenByHandSelectOurNotationsAndClosingStoresThem) {
  NotationsUtilisateur = 1;
  LettreEffetObserve = LettreEffetVrai = 'k';
  FeuilleNotations& d = Ouvre();
  EXPECT_TRUE(d.OptionNotations(1).Value());
  d.Liste(1).SetListIndex('d' - 'a');
  EXPECT_TRUE(d.OptionNotations(1).Value());
  d.Liste(2).SetListIndex('d' - 'a');
  EXPECT_TRUE(d.OptionNotations(0).Value());
  d.OK.Click();
  EXPECT_FALSE(d.Loaded());
  EXPECT_EQ(NotationsUtilisateur, 0);
  EXPECT_EQ(Stored("Options", "ON"), "0");
  EXPECT_EQ(Stored("Options", "Qd"), "100");
  EXPECT_EQ(Stored("Options", "QT"), "100");
  EXPECT_EQ(Stored("Options", "Qc"), "122");
  // Any other choice is kept as your notations, whatever way the dialog closes.
  FeuilleNotations& e = Ouvre();
  e.Liste(1).SetListIndex('x' - 'a');
  e.Unload();
  EXPECT_EQ(NotationsUtilisateur, 1);
  EXPECT_EQ(LettreEffetObserve, 'x');
  EXPECT_EQ(Stored("Options", "ON"), "1");
  EXPECT_EQ(Stored("Options", "Qd"), "120");
}

TEST_F(NotationTest, CaptionsInBothLanguages) {
  struct Case {
    int16_t langue;
    std::vector<std::string> captions;  // OptionNotations 0, 1, EtiEff 0 to 4
  };
  const Case cases[] = {
      {0, {"&Nos notations", "&Vos notations", "Effet à 1 degré de liberté", "&Observé", "&Vrai", "&Déviation",
           "|vrai-observé|"}},
      {1, {"&Our notations", "&Your notations", "1 degree of freedom &Effect", "&Observed", "&True", "&Deviation",
           "|true-observed|"}},
  };
  for (const Case& c : cases) {
    Langue = c.langue;
    FeuilleNotations& d = Ouvre();
    std::vector<std::string> shown = {d.OptionNotations(0).Caption(), d.OptionNotations(1).Caption()};
    for (int i = 0; i <= 4; ++i) shown.push_back(d.EtiEff(i).Caption());
    EXPECT_EQ(shown, c.captions);
    EXPECT_EQ(d.Caption(), "vos notations");
    d.Unload();
  }
}

}  // namespace
