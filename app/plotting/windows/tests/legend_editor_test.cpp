/*
 * Tests the editor of the plot's legends and printed values, driven mostly by direct calls to its
 * handlers. InitLegende chooses the page, 0 for a legend and -1 for the values, and InitValeurs
 * fills the value rows from the centre, the axis and the limits. On the legend page the editor's
 * tag names the label being edited, so it has to be set before OK_Click. The editor and the plot
 * window are shared objects, which is why TearDown unloads them.
 */
#include "app/plotting/windows/legend_editor.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/fonts.h"
#include "app/platform/toolkit/text.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/windows/plot_window.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

class LegendEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("TARVO_WORKDIR", work_.path().toUtf8());
    tkt::Clear();
    Langue = 0;
    CourbeAjoutee = 0;
  }
  void TearDown() override {
    if (e.Loaded()) e.Unload();
    if (FeuilleDensite().Loaded()) FeuilleDensite().Unload();
  }
  std::string Ligne(int i) {
    // Joins what is printed, the exact value behind it and the tick, so one comparison covers a
    // whole row.
    return e.TxtValeur(i).Text() + "|" + e.TexteValeur(i).Text() + "|" + std::to_string(e.OKValeur(i).Value());
  }
  QTemporaryDir work_;
  Etiquettes& e = FeuilleEtiquettes();
};

TEST_F(LegendEditor, ValuesAndLimitsRows) {
  struct Cas {
    const char* nom;
    int16_t discret;
    double centre, a, b, l1, l2;
    std::vector<std::string> lignes;  // rows 0 to 5 as text|value|ticked (row 0: ticked only)
  };
  // Row 1 is the centre, rows 2 and 3 the limits, rows 4 and 5 the axis bounds. Limits given as 3
  // and 1 both end at 1, and limits of -10 and 10 are cut to the axis -4 to 4. In the discrete
  // case 2.5 stays "2.5" where a continuous law would print "2.50".
  const Cas cas[] = {
      {"limits 0 show the bounds", 0, 1.5, -4, 4, 0, 0,
       {"1", "1.50|1.5|1", "-4.00|-4|1", "4.00|4|1", "-4.00|-4|0", "4.00|4|0"}},
      {"a zero bound is not printed", 0, 1.5, 0, 4, 0, 0,
       {"1", "1.50|1.5|1", "0|0|0", "4.00|4|1", "0|0|0", "4.00|4|0"}},
      {"reverse order ends at the smaller", 0, 1.5, -4, 4, 3, 1,
       {"1", "1.50|1.5|1", "1.00|1|1", "1.00|1|1", "-4.00|-4|0", "4.00|4|0"}},
      {"outside the axis at its bounds", 0, 1.5, -4, 4, -10, 10,
       {"1", "1.50|1.5|1", "-4.00|-4|1", "4.00|4|1", "-4.00|-4|0", "4.00|4|0"}},
      {"discrete: at most Declim decimals, bounds printed", -1, 5, 0, 10, 2.5, 7.25,
       {"0", "5.00|5|1", "2.5|2.5|1", "7.25|7.25|1", "0|0|1", "10|10|1"}},
      {"centre 0: zero not printed, centre printed", 0, 0, -4, 4, -1.96, 1.96,
       {"0", "0|0|1", "-1.96|-1.96|1", "1.96|1.96|1", "-4.00|-4|0", "4.00|4|0"}},
  };
  for (const Cas& c : cas) {
    // The same editor serves all the cases without being unloaded, so each call has to overwrite
    // every row that the previous case filled.
    e.InitValeurs(c.discret, c.centre, c.a, c.b, 0, c.l1, c.l2, 2, 2);
    std::vector<std::string> vu{std::to_string(e.OKValeur(0).Value())};
    for (int i = 1; i <= 5; ++i) vu.push_back(Ligne(i));
    EXPECT_EQ(vu, c.lignes) << c.nom;
  }
}

TEST_F(LegendEditor, SymbolListHoldsThePublishedGlyphs) {
  e.Load();
  // Stops the test on a wrong count, since the loop below reads 66 entries by index.
  ASSERT_EQ(e.Symboles.ListCount(), 66);
  // The Symbol font's published encoding (Adobe's Symbol character set).
  const QString attendu = QString::fromUtf8(
      "αβχδεφγηιϕκλμνοπθρστυϖωξψζΔΦΓϑΛΠΘΣςΩΞ√≤≥≡≈≠⊃⊇⊄⊂⊆∈∉∝∞↔←↑→↓↵⇔⇐⇑⇒±∅×•");
  QString vu;
  for (int i = 0; i < 66; ++i) vu += tk::SymbolToUnicode(tk::Q(e.Symboles.List(i)));
  EXPECT_EQ(vu.toStdString(), attendu.toStdString());
}

TEST_F(LegendEditor, TypingSymbolsAndMarkup) {
  e.InitLegende(0, FeuilleDensite());
  e.SetTag("1");
  e.Texte.SetText("");
  // Arrow keys move the selection (its click follows) and type nothing.
  int k = 40;
  e.Symboles_KeyDown(k);
  // Stands for the selection that an arrow key moves; the text must still be empty after it.
  e.Symboles.SetListIndex(2);
  EXPECT_EQ(e.Texte.Text(), "");
  k = 32;
  e.Symboles_KeyDown(k);
  // The space bar types the selected entry, index 2, the chi: the letter c of the Symbol font
  // behind the sign ¤.
  EXPECT_EQ(e.Texte.Text(), "¤c");
  // On the values page with a value box current, the markup buttons type nothing.
  e.InitLegende(-1, FeuilleDensite());
  e.InitValeurs(0, 1.5, -4, 4, 0, -1.96, 1.96, 2, 2);
  e.LigneCourante = -2;
  const std::string avant = e.TxtValeur(2).Text() + e.TexteValeur(2).Text();
  e.Caractere(1).SetValue(true);
  EXPECT_EQ(e.TxtValeur(2).Text() + e.TexteValeur(2).Text(), avant);
  // The button springs back even when it had nothing to type into.
  EXPECT_FALSE(e.Caractere(1).Value());
}

TEST_F(LegendEditor, DefaultAnsweredNoChangesNothing) {
  FeuilleDensite().MinAbs.SetText("-4");
  FeuilleDensite().MaxAbs.SetText("4");
  e.InitLegende(-1, FeuilleDensite());
  e.InitValeurs(0, 1.5, -4, 4, 3, -1.96, 1.96, 2, 2);
  // A text typed by hand shows whether the defaults were applied: "No" keeps the "a", "Yes" brings
  // back "-1.96".
  e.TxtValeur(2).SetText("a");
  tkt::QueueMessageAnswer(tk::vbNo);
  e.OK_Click(2);
  EXPECT_EQ(e.TxtValeur(2).Text(), "a");
  EXPECT_TRUE(e.ChoixLim(3).Value());
  tkt::QueueMessageAnswer(tk::vbYes);
  e.OK_Click(2);
  EXPECT_EQ(e.TxtValeur(2).Text(), "-1.96");
}

TEST_F(LegendEditor, ALegendConfirmedEmptyParksTheLabel) {
  Densite& f = FeuilleDensite();
  e.InitLegende(0, f);
  e.SetTag("1");
  f.EtatLegende.SetTag("");
  // Blanks alone count as an empty legend.
  e.Texte.SetText("   ");
  e.OK_Click(0);
  EXPECT_EQ(f.etiq(1).Tag(), "");
  EXPECT_EQ(f.EtatLegende.Tag(), "");
  // A parked label lines up with the left edge of this frame, beside the plot.
  EXPECT_EQ(f.etiq(1).Left(), f.CadreOptions(3).Left());
  // A text is applied and the label is picked up.
  e.Texte.SetText("\\x{0}");
  // 3 stands for free placement, which the state caption checked below spells out.
  CentrageEtiquettes[1] = 3;
  e.OK_Click(0);
  EXPECT_EQ(f.etiq(1).Tag(), "\\x{0}");
  EXPECT_EQ(f.EtatLegende.Tag(), "1");
  EXPECT_EQ(f.EtatLegende.Caption(), "déplacement libre");
}

TEST_F(LegendEditor, EnglishCaptions) {
  // Set before Load, so that the editor takes its captions in English; SetUp puts 0 back for the
  // next test.
  Langue = 1;
  e.Load();
  EXPECT_EQ(e.ChoixLim(1).Caption(), "<limit2");
  EXPECT_EQ(e.ChoixLim(2).Caption(), ">limit1");
  EXPECT_EQ(e.ChoixLim(3).Caption(), "limit1><limit2");
  EXPECT_EQ(e.ChoixLim(4).Caption(), "<limit1 or >limit2");
  EXPECT_EQ(e.ChoixLim(9).Caption(), "<supl.1 or >supl.2");
  EXPECT_EQ(e.ChoixLim(5).Caption(), "none");
  EXPECT_EQ(e.OK(2).Caption(), "de&Fault");
}

}  // namespace
