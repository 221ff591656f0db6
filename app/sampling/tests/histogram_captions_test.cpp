/*
 * Pins the exact wording of two histogram captions, the one naming the statistic and the one
 * stating the run. The expected strings keep the markup characters that the captions carry, so a
 * changed blank or mark fails the test.
 */
#include "app/sampling/histogram_captions.h"

#include <gtest/gtest.h>

namespace {

TEST(HistogramCaptions, StatisticCaption) {
  // The ampersands go and the capitals become small, in the statistic's name and in the parent's
  // label alike. With the flag true the label is shown, with false the typed value 1.5.
  EXPECT_EQ(TitreStatistique(3, false, "statistique du test de Student t", true, "&Moyenne parente", "", ""),
            "statistique du test de student t (H{0#: moyenne parente)");
  EXPECT_EQ(TitreStatistique(3, false, "Student's test statististic t", false, "parent mean", "1.5", ""),
            "student's test statististic t (H{0#: 1.5)");
  // The m/s statistic and the mean add nothing but the blank.
  EXPECT_EQ(TitreStatistique(3, true, "&m/s", true, "moyenne parente", "", ""), "m/s ");
  EXPECT_EQ(TitreStatistique(1, false, "moyenne &m", true, "", "", ""), "moyenne m ");
  EXPECT_EQ(TitreStatistique(4, false, "limite inférieure de confiance", true, "", "", "0.95"),
            "limite inférieure de confiance 0.95");
}

TEST(HistogramCaptions, RunStatement) {
  const EnonceParente un{"X{1# ~ N(0,1)", "5"}, deux{"X{2# ~ Exp(2)", "10"};
  EXPECT_EQ(TitreTirages(10000, 0, &un, nullptr), "10000 échantillons dans X{1# ~ N(0,1)# (n=5)");
  EXPECT_EQ(TitreTirages(10000, 1, nullptr, &deux), "10000 samples from X{2# ~ Exp(2)# (n=10)");
  // A count of 1 takes the French singular, and two parents are joined by the language's own word
  // for "and".
  EXPECT_EQ(TitreTirages(1, 0, &un, &deux), "1 échantillon dans X{1# ~ N(0,1)# (n=5)# et X{2# ~ Exp(2)# (n=10)");
  EXPECT_EQ(TitreTirages(500, 1, &un, &deux), "500 samples from X{1# ~ N(0,1)# (n=5)# and X{2# ~ Exp(2)# (n=10)");
}

}  // namespace
