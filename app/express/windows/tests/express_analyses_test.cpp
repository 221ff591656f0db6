/*
 * Drives the formula page and the output switches of an FExpress window through its controls.
 * SetListIndex and SetValue stand in for clicks, and the result is read back on the next line, so
 * the handlers have to run inside those calls. The word list is read after ChangePage(8), once the
 * factors or the keyword language have been set.
 */
#include "app/express/windows/tests/fixture.h"

namespace tk = tarvo::tk;

namespace {

class AnalysesTest : public ExpressTest {
 protected:
  static std::vector<std::string> Mots(tk::ListBox& l) {
    std::vector<std::string> out;
    for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.List(i));
    return out;
  }
  // Gives -1 for an absent word, which is why the tests compare with 0: place 0 is a hit.
  static int Place(tk::ListBox& l, const std::string& mot) {
    for (int i = 0; i < l.ListCount(); ++i)
      if (l.List(i) == mot) return i;
    return -1;
  }
};

TEST_F(AnalysesTest, VocabularyAndWordsInsertedAfterTheSelection) {
  FExpress& w = AvecDonnees("v.don", "1 2 3\r\n4 5 6\r\n");
  auto ligneG = [&](int i, const char* l, const char* r) {
    w.TxtLG(i).SetText(l);
    w.TxtRangG(i).SetText(r);
    w.TxtCodesG(i).SetText("1,2");
  };
  ligneG(1, "G", "1");
  ligneG(2, "H", "2");
  w.TxtLO(1).SetText("T");
  w.TxtOStructure(1).SetText("1,2");
  w.ChangePage(8);
  const std::vector<std::string> mots = Mots(w.ListeC(1));
  ASSERT_GE(mots.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(mots.begin(), mots.begin() + 4),
            (std::vector<std::string>{"G", "H", "T", "E:"}));
  const int etoile = Place(w.ListeC(1), "*");
  ASSERT_GE(etoile, 0);
  EXPECT_EQ(mots[size_t(etoile) + 1], ",");
  EXPECT_EQ(mots[size_t(etoile) + 2], "&");

  // The selection covers the whole "G" (start 0, length 1). Getting "G*" and not "*" shows that
  // the word goes after the selected text without replacing it.
  w.TxtFormules.SetText("G");
  w.TxtFormules.SetSelStart(0);
  w.TxtFormules.SetSelLength(1);
  w.ListeC(1).SetListIndex(etoile);
  EXPECT_EQ(w.TxtFormules.Text(), "G*");
  // The same word clicked again goes in again.
  w.ListeC(1).SetListIndex(etoile);
  EXPECT_EQ(w.TxtFormules.Text(), "G**");

  // The keyword language decides, not the interface.
  LangueMotsCles = 1;
  // The keywords are rebuilt first, then the page is entered again to refill the list from them.
  InitialiseMotsCles();
  w.ChangePage(8);
  EXPECT_GE(Place(w.ListeC(1), "INT"), 0);
  EXPECT_GE(Place(w.ListeC(1), "MEA"), 0);
  EXPECT_GE(Place(w.ListeC(1), "-MEA"), 0);
  EXPECT_LT(Place(w.ListeC(1), "ORD"), 0);
}

TEST_F(AnalysesTest, OutputSwitchesDependOnEachOther) {
  FExpress& w = Nouvelle();
  w.CaseUnivarie.SetValue(0);
  w.CaseAnova.SetValue(1);
  EXPECT_EQ(w.CaseUnivarie.Value(), 1);
  w.CaseUnivarie.SetValue(0);
  w.CaseFrequentiste.SetValue(1);
  EXPECT_EQ(w.CaseUnivarie.Value(), 1);
  w.CaseAnova.SetValue(1);
  // ANOVA cannot stay on without the univariate box, while the frequentist box survives the same
  // clearing.
  w.CaseUnivarie.SetValue(0);
  EXPECT_EQ(w.CaseAnova.Value(), 0);
  EXPECT_EQ(w.CaseFrequentiste.Value(), 1);
  w.CasePartition.SetValue(1);
  // With the partition on, the table box springs back to 1; line by line below, it can be cleared
  // once the partition is off.
  w.CaseTable.SetValue(0);
  EXPECT_EQ(w.CaseTable.Value(), 1);
  w.CasePartition.SetValue(0);
  w.CaseTable.SetValue(0);
  EXPECT_EQ(w.CaseTable.Value(), 0);
  w.CasePartition.SetValue(1);
  EXPECT_EQ(w.CaseTable.Value(), 1);
  EXPECT_TRUE(w.ExpressModifie);

  w.ChoixStat(2).SetValue(true);
  // Button 0 carries the code for its whole group, whichever button was chosen: choosing number 2
  // changes the tag of number 0.
  EXPECT_EQ(w.ChoixStat(0).Tag(), "GSTAT");
  w.ChoixCorrel(0).SetValue(true);
  EXPECT_EQ(w.ChoixCorrel(0).Tag(), "");
  w.ChoixSCP(1).SetValue(true);
  EXPECT_EQ(w.ChoixSCP(0).Tag(), "SCP");

  EXPECT_FALSE(w.TxtHypotheses.Visible());
  EXPECT_FALSE(w.TxtLimites.Visible());
  w.CaseHypotheses.SetValue(1);
  EXPECT_TRUE(w.TxtHypotheses.Visible());
  w.CaseLimites.SetValue(1);
  w.CaseLimites.SetValue(0);
  EXPECT_FALSE(w.TxtLimites.Visible());
}

}  // namespace
