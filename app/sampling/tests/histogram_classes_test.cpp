/*
 * Checks the histogram's readout under a cursor position, its text table and the decimal text of
 * its boxes. Table builds inputs whose values follow from the row number, so an expected text
 * shows which row was read. The cases cover both languages, the limits on decimals, and tables
 * that are too small or hold negative values.
 */
#include "app/sampling/histogram_classes.h"

#include <gtest/gtest.h>

#include "app/support/number_display.h"

namespace {

// n rows from 0 to 1 (ten classes of 0.1 for n = 11): column 1 k / 100,
// column 2 k / 200 when two columns.
TableCourbes Table(int n, int colonnes) {
  TableCourbes t;
  t.Recree(n);
  t.Redimensionne(n, colonnes);
  for (int k = 1; k <= n; ++k) {
    t(k, 1) = k / 100.0;
    if (colonnes == 2) t(k, 2) = k / 200.0;
  }
  return t;
}

TEST(HistogramReadout, ClassBoundsValuesAndLanguages) {
  const TableCourbes t = Table(11, 2);
  struct Cas {
    double x;
    int16_t decimales, langue;
    const char* texte;
  };
  // With 11 rows from 0 to 1 the step is 1/10, so 0.34 falls in class 4, from 0.3 to 0.4. Row 4
  // holds 4/100 and 4/200, hence 0.040 and 0.020.
  const Cas cas[] = {
      {0.34, 3, 0, "0.3<x<0.4  Pr(x)=0.040 (simulé) | 0.020 (exact)"},
      {0.34, 3, 1, "0.3<x<0.4  Pr(x)=0.040 (generated) | 0.020 (exact)"},
      // Left of the plot: class 1; at the end or beyond: row 11.
      {-5, 3, 0, "0<x<0.1  Pr(x)=0.010 (simulé) | 0.005 (exact)"},
      {1, 3, 0, "1<x<1.1  Pr(x)=0.110 (simulé) | 0.055 (exact)"},
      {7, 3, 0, "1<x<1.1  Pr(x)=0.110 (simulé) | 0.055 (exact)"},
      // At least 3 decimals, the values at most 5.
      {0.34, 0, 1, "0.3<x<0.4  Pr(x)=0.040 (generated) | 0.020 (exact)"},
      {0.34, 8, 1, "0.3<x<0.4  Pr(x)=0.04000 (generated) | 0.02000 (exact)"},
  };
  for (const Cas& c : cas) EXPECT_EQ(LectureClasse(c.x, 0, 1, t, c.decimales, c.langue), c.texte) << c.x;

  // Bounds with up to 8 decimals, trailing zeros dropped: classes of 1/7.
  TableCourbes sept = Table(8, 1);
  // Eight rows make a step of 1/7, so 0.2 lies in class 2, whose value is 2/100. The bounds take
  // the 8 decimals asked for, while the value stops at 5.
  EXPECT_EQ(LectureClasse(0.2, 0, 1, sept, 8, 1), "0.14285714<x<0.28571429  Pr(x)=0.02000 (generated)");
  EXPECT_EQ(LectureClasse(0.2, 0, 1, sept, 0, 1), "0.143<x<0.286  Pr(x)=0.020 (generated)");
}

TEST(HistogramReadout, MissingOrNegativeValuesAndDegenerateTables) {
  TableCourbes t = Table(11, 2);
  EXPECT_EQ(LectureClasse(0.34, 0, 1, Table(11, 1), 3, 0), "0.3<x<0.4  Pr(x)=0.040 (simulé)");
  // A negative entry means no value: its part of the text is dropped, and the bounds and the other
  // column remain.
  t(4, 1) = -1;
  EXPECT_EQ(LectureClasse(0.34, 0, 1, t, 3, 0), "0.3<x<0.4   | 0.020 (exact)");
  t(4, 2) = -1;
  EXPECT_EQ(LectureClasse(0.34, 0, 1, t, 3, 0), "0.3<x<0.4  ");
  // There is no readout when the two ends coincide, nor, below, for a table of one row or none.
  EXPECT_FALSE(LectureClasse(0.34, 1, 1, t, 3, 0));
  EXPECT_FALSE(LectureClasse(0.34, 0, 1, Table(1, 2), 3, 0));
  EXPECT_FALSE(LectureClasse(0.34, 0, 1, TableCourbes(), 3, 0));
}

TEST(HistogramTextTable, OneLinePerRowOnNPoints) {
  const std::optional<std::string> texte = TableTexteClasses(0, 1, Table(11, 2));
  ASSERT_TRUE(texte);
  std::vector<std::string> lignes;
  size_t debut = 0;
  // Each line must end in CR LF, the last included: the loop counts only terminated lines, and
  // debut then has to stand at the very end of the text.
  for (size_t fin; (fin = texte->find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(texte->substr(debut, fin - debut));
  EXPECT_EQ(debut, texte->size());
  ASSERT_EQ(lignes.size(), 11u);
  // Index 3 is row 4, at abscissa 0.3, with 4/100 and 4/200 written to six decimals.
  EXPECT_EQ(lignes[3], FormateNombre(0.3, 15) + " 0.040000 0.020000");
  EXPECT_EQ(lignes[3].substr(0, 18), "0.300000000000000 ");
  // Compared as a number, so the test does not depend on how zero is written.
  EXPECT_EQ(LitNombre(lignes.front().substr(0, lignes.front().find(' '))), 0);
  EXPECT_EQ(lignes.back(), FormateNombre(1, 15) + " 0.110000 0.055000");
  EXPECT_EQ(LitNombre(lignes.back().substr(0, lignes.back().find(' '))), 1);

  EXPECT_FALSE(TableTexteClasses(0, 1, Table(11, 1)));
  EXPECT_FALSE(TableTexteClasses(0, 1, Table(1, 2)));
}

TEST(HistogramBoxes, ShortestTextReadsBack) {
  // The sum 0.1 + 0.2 needs 17 significant digits to read back unchanged, and 1e-7 and 3e20 are
  // values that shortest formatting would often write with an exponent, which is refused here.
  for (double x : {0.0, 1.0, -2.5, 0.1 + 0.2, 1e-7, 123456.789, 3e20}) {
    const std::string t = TexteDecimalExact(x);
    EXPECT_EQ(t.find_first_of("eE,"), std::string::npos) << t;
    EXPECT_EQ(std::stod(t), x) << t;
  }
  EXPECT_EQ(TexteDecimalExact(0.5), "0.5");
  EXPECT_EQ(TexteDecimalExact(-3), "-3");
}

}  // namespace
