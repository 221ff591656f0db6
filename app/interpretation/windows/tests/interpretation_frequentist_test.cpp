// The frequentist frame of the interpretation window opened from a means
// window in mode 6 (d = 1.2, t = 2.4 on 10 degrees of freedom, so the effect
// is 1.2 + 0.5·T): the tests for a typed limit, their colours, the intervals
// for a guarantee and their lines in the results list.
#include <QDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/interpretation/windows/interpretation_window.h"
#include "app/interpretation/windows/tests/interpretation_window_fixture.h"
#include "app/platform/toolkit/colors.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

class InterpretationFrequentist : public Interpretation {
 protected:
  Quilvar& ModeSix() {
    Quilvar& w = Ouvre();
    w.Entree(6).Click();
    w.CaseTest.SetValue(tk::vbChecked);
    w.Don(1).SetText("1.2");
    w.Don(3).SetText("10");
    w.Don(0).SetText("2.4");
    w.Decimales.SetText("2");
    w.BoutonCalcule.Click();
    return w;
  }
  // Opens the effect's distribution, looks at the window, then closes it.
  void Regarde(Quilvar& w, const std::function<void(PIF&)>& regarde) { Interpretation::Regarde(w, 1, regarde); }
  static void Limite(PIF& f, const char* x) {
    f.Lim(1).SetValue(true);
    f.Limite(1).SetText(x);
    f.BoutonCalcule.Click();
  }
  static std::vector<std::string> Tags(PIF& f) {
    std::vector<std::string> t;
    for (int k = 1; k <= 4; ++k) t.push_back(f.Freq(k).Tag());
    return t;
  }
  static void Photo(PIF& f, const char* nom) {
    QDir().mkpath(DossierImages());
    EXPECT_TRUE(f.client()->grab().toImage().save(QString(DossierImages()) + "/" + nom));
  }
  static std::vector<std::string> Liste(PIF& f) {
    std::vector<std::string> items;
    for (int i = 0; i < f.ListeResultats.ListCount(); ++i) items.push_back(f.ListeResultats.List(i));
    return items;
  }
};

TEST_F(InterpretationFrequentist, TestsForATypedLimit) {
  Francais();
  Quilvar& w = ModeSix();
  Regarde(w, [](PIF& f) {
    ASSERT_TRUE(f.CaseFrequentistes.Visible());
    f.CaseFrequentistes.SetValue(tk::vbChecked);
    ASSERT_TRUE(f.CadreFrequentistes.Visible());
    const std::string d = f.EtiquetteParametre;
    Limite(f, "0.5");
    EXPECT_EQ(Tags(f), (std::vector<std::string>{"test: non négligeable? H{0#: |" + d + "|<0.500",
                                                 "    t=1.40  p=0.19", "test: notable? H{0#: " + d + "<0.500",
                                                 "    t=1.40  p=0.10"}));
    EXPECT_EQ(f.Freq(2).ForeColor(), tk::kWindowText);
    EXPECT_EQ(f.Freq(4).ForeColor(), f.CaseOptionNotable.ForeColor());
    // The frame's lines follow its caption in the results list, as plain text.
    const std::vector<std::string> liste = Liste(f);
    const auto titre = std::find(liste.begin(), liste.end(), "procédures fréquentistes effet négligeable/notable");
    ASSERT_NE(titre, liste.end());
    ASSERT_LT(titre + 4, liste.end());
    EXPECT_EQ(titre[2], "      t=1.40  p=0.19");
    EXPECT_EQ(titre[4], "      t=1.40  p=0.10");

    // Limit 2: the negligible-effect test, significant at 0.90.
    EXPECT_EQ(f.Proba.Text(), "0.90");
    Limite(f, "2");
    EXPECT_EQ(f.Freq(1).Tag(), "test: négligeable? H{0#: |" + d + "|>2.000");
    EXPECT_EQ(f.Freq(2).Tag(), "    t=1.60  p=0.07");
    EXPECT_EQ(f.Freq(2).ForeColor(), tk::Colour(0x800000));
    Photo(f, "pif_frequentist_limit_fr.png");
    // Limit 0: equality; the colour goes with the next run.
    Limite(f, "0");
    EXPECT_EQ(f.Freq(1).Tag(), "test: non négligeable? H{0#: |" + d + "|=0");
    EXPECT_EQ(f.Freq(2).ForeColor(), tk::kWindowText);
  });
}

TEST_F(InterpretationFrequentist, IntervalsForAGuarantee) {
  Quilvar& w = ModeSix();
  Regarde(w, [](PIF& f) {
    f.CaseFrequentistes.SetValue(tk::vbChecked);
    const std::string d = f.EtiquetteParametre;
    f.Lim(2).SetValue(true);
    f.Proba.SetText("0.95");
    f.BoutonCalcule.Click();
    EXPECT_EQ(Tags(f), (std::vector<std::string>{"confidence interval 1-¤a=0.95",
                                                 "· for |" + d + "|: negligible? [0 , 2.106]",
                                                 "· for |" + d + "|: non negligible? [0.086 , infinity[",
                                                 "· for " + d + ": notable? [0.294 , infinity["}));
    EXPECT_FALSE(f.CadreEnonces.Visible());
    Photo(f, "pif_frequentist_guarantee_en.png");
  });
}

TEST_F(InterpretationFrequentist, NothingWhileTheFrameIsOff) {
  Quilvar& w = ModeSix();
  Regarde(w, [](PIF& f) {
    const std::string titre = "frequentist procedures: negligible/notable effect";
    auto liste = [&] {
      const std::vector<std::string> l = Liste(f);
      return std::find(l.begin(), l.end(), titre) != l.end();
    };
    f.CaseFrequentistes.SetValue(tk::vbChecked);
    Limite(f, "0.5");
    EXPECT_TRUE(liste());
    // Unticked: the next run draws nothing there and lists nothing.
    f.CaseFrequentistes.SetValue(tk::vbUnchecked);
    Limite(f, "2");
    EXPECT_FALSE(liste());
    // Limit 2 would be significant, but nothing is drawn.
    EXPECT_EQ(f.Freq(2).ForeColor(), tk::kWindowText);
  });
}

// Ticked after a computation, the box shows that computation's procedures at
// once, the same that the next computation gives.
TEST_F(InterpretationFrequentist, TickedAfterAComputationFillsItsBox) {
  Quilvar& w = ModeSix();
  Regarde(w, [](PIF& f) {
    Limite(f, "0.5");
    ASSERT_FALSE(f.CaseFrequentistes.Checked());
    f.CaseFrequentistes.SetValue(tk::vbChecked);
    EXPECT_TRUE(f.CadreFrequentistes.Visible());
    const std::vector<std::string> montres = Tags(f);
    EXPECT_FALSE(montres[0].empty());
    const std::vector<std::string> liste = Liste(f);
    EXPECT_NE(std::find(liste.begin(), liste.end(), "frequentist procedures: negligible/notable effect"), liste.end());
    f.BoutonCalcule.Click();
    EXPECT_EQ(Tags(f), montres);
  });
}

// A predictive distribution has no frequentist procedures: their option is
// hidden, and their box with it, even when the last opening showed them.
TEST_F(InterpretationFrequentist, NoProceduresForAPrediction) {
  Quilvar& w = ModeSix();
  w.CasePredictive.SetValue(tk::vbChecked);
  w.BoutonCalcule.Click();
  FenetrePIF().VoirFrequentistes = true;
  Regarde(w, [](PIF& f) {
    EXPECT_FALSE(f.CaseFrequentistes.Visible());
    EXPECT_FALSE(f.CadreFrequentistes.Visible());
    for (const std::string& l : Liste(f)) EXPECT_EQ(l.find("frequentist"), std::string::npos) << l;
    Photo(f, "pif_predictive_en.png");
  });
}

}  // namespace
