// The formula reader over the design A (3 groups) x B (2 occasions): the
// part maps and records of the grammar's forms, and its diagnostics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/analyses/tests/formula_design.h"

namespace {

using tarvo::testing::FormulaDesign;
using Map = std::vector<std::int32_t>;

class FormulaGrammar : public FormulaDesign {};

// Part maps group by group: (A1B1, A1B2, A2B1, A2B2, A3B1, A3B2).
struct MapCase {
  const char* formula;
  Map map;
  std::int32_t parts;
};

TEST_F(FormulaGrammar, FormsGiveTheirPartMaps) {
  const MapCase cases[] = {
      {"A", {1, 1, 2, 2, 3, 3}, 3},
      {"a", {1, 1, 2, 2, 3, 3}, 3},
      {"A1,A2_A3", {1, 1, 2, 2, 2, 2}, 2},
      {"A1B2", {0, 1, 0, 0, 0, 0}, 1},
      {"A1&B2", {0, 1, 0, 0, 0, 0}, 1},
      {"A*B", {1, 4, 2, 5, 3, 6}, 6},
      {"A(B", {1, 4, 2, 5, 3, 6}, 6},
      {"B", {1, 2, 1, 2, 1, 2}, 2},
      {"A1_A3,B2&A2", {1, 1, 0, 2, 1, 1}, 2},
  };
  for (const MapCase& c : cases) {
    const Reading r = Partition(c.formula);
    EXPECT_EQ(r.err, 0) << c.formula << r.log;
    EXPECT_EQ(r.map, c.map) << c.formula;
    EXPECT_EQ(r.record.partProduct, c.parts) << c.formula;
    EXPECT_EQ(r.log, "") << c.formula;
  }
}

TEST_F(FormulaGrammar, BaseWithoutAModalityRenumbersTheParts) {
  const Reading r = Partition("A", {1, 1, 0, 0, 1, 1});
  EXPECT_EQ(r.map, (Map{1, 1, 0, 0, 2, 2}));
  EXPECT_EQ(r.record.partProduct, 2);
}

// The record of whole formulas: type, parts, degrees of freedom, regression.
struct RecordCase {
  const char* formula;
  std::int32_t type, parts, df, kind, degree, used, ncgrp, ncocc;
};

TEST_F(FormulaGrammar, FormulasGiveTheirRecords) {
  const RecordCase cases[] = {
      {"A", 2, 3, 2, 0, 0, 0, 2, 1},
      {"B", 1, 2, 1, 0, 0, 0, 1, 1},
      {"A.B", 3, 6, 2, 0, 0, 0, 2, 1},
      {"-A1,A2", 2, 2, 1, 0, 0, 0, 1, 1},
      {"A1B1,A2B2", 4, 2, 1, 0, 0, 0, 1, 1},
      {"LINA", 2, 3, 1, 1, 1, 3, 1, 1},
      {"DEGA", 2, 3, 1, 1, 2, 3, 1, 1},
      {"REG2A", 2, 3, 2, 2, 2, 3, 2, 1},
      {"ORDA", 2, 3, 1, 0, 0, 3, 1, 1},
      {"HELA1,A2_A3", 2, 2, 1, 0, 0, 0, 1, 1},
  };
  for (const RecordCase& c : cases) {
    const Reading r = Read(c.formula);
    EXPECT_EQ(r.err, 0) << c.formula << r.log;
    EXPECT_EQ(r.record.type, c.type) << c.formula;
    EXPECT_EQ(r.record.partProduct, c.parts) << c.formula;
    EXPECT_EQ(r.record.dfProduct, c.df) << c.formula;
    EXPECT_EQ(r.record.regressionKind, c.kind) << c.formula;
    EXPECT_EQ(r.record.degree, c.degree) << c.formula;
    EXPECT_EQ(r.record.abscissaUsed, c.used) << c.formula;
    EXPECT_EQ(r.ncgrp, c.ncgrp) << c.formula;
    EXPECT_EQ(r.ncocc, c.ncocc) << c.formula;
    EXPECT_EQ(r.log, "") << c.formula;
  }
  EXPECT_EQ(Read("ORDA").record.intercept, 1);
  EXPECT_EQ(Read("A.B").record.interaction, 1);
}

TEST_F(FormulaGrammar, HelmertKeptOnTwoPartsAndDroppedOtherwise) {
  // Parts of weights 2 and 4 (groups of equal weight, two occasions): c = 4/6,
  // then the second point's two groups share their coefficient.
  const Reading kept = Read("HELA1,A2_A3");
  ASSERT_EQ(kept.v.size(), 3u);
  EXPECT_NEAR(kept.v[0], 2.0 / 3, 1e-15);
  EXPECT_NEAR(kept.v[1], -1.0 / 3, 1e-15);
  EXPECT_NEAR(kept.v[2], -1.0 / 3, 1e-15);
  const Reading plain = Read("A1,A2_A3");
  EXPECT_NEAR(plain.v[0], 1.0, 1e-15);
  EXPECT_NEAR(plain.v[1], -0.5, 1e-15);
  const Reading dropped = Read("HELA");
  EXPECT_EQ(dropped.err, 0);
  EXPECT_EQ(dropped.listing, " \r\n* * * ATTENTION. Dans la comparaison:\r\n HELA\r\n"
                             "l'option HELMERT est ignor\xe9" "e car la comparaison impliqu\xe9" "e a plusieurs dl.\r\n");
  EXPECT_EQ(dropped.log, "{{\r\n" + dropped.listing + "}}\r\n");
}

// The log's block of one diagnostic (the control column taken off).
std::string Block(const char* braces, std::vector<std::string> lines) {
  std::string text = std::string(braces) + "\r\n \r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text + (braces[1] ? "}}" : "}") + "\r\n";
}

struct ErrorCase {
  const char* formula;
  std::vector<std::string> block;  // heading, excerpt, pointer, message
  std::vector<double> abscissae = {1, 2, 3};
  Map base = {};
};

const char* kSimple = "*** ERREUR dans une partie simple:";
const char* kComparison = "*** ERREUR dans la comparaison:";

TEST_F(FormulaGrammar, ErrorsAreDiagnosedWithTheirExcerpts) {
  const ErrorCase cases[] = {
      {"AB", {kSimple, " AB", "  $", "Quand une lettre est non-indic\xe9" "e, elle doit \xeatre", "le SEUL \xe9l\xe9ment de la partie simple."}},
      {"A4", {kSimple, " A4", "   $", "Le facteur A n'a que   3 modalit\xe9s."}},
      {"a0", {kSimple, " a0", "   $", "Le facteur A n'a que   3 modalit\xe9s."}},
      {"A99999999999", {kSimple, " A99999999999", "             $", "Le facteur A n'a que   3 modalit\xe9s."}},
      {"C", {kSimple, " C", " $", "Ce caract\xe8re n'est le symbole d'AUCUN facteur."}},
      {"\xe9" "A", {kSimple, " \xe9" "A", " $", "Ce caract\xe8re n'est le symbole d'AUCUN facteur."}},
      {"A1,", {kSimple, " A1,", "   $", "Caract\xe8re ill\xe9gal en fin de formule."}},
      {"A1_", {kSimple, " A1_", "   $", "Caract\xe8re ill\xe9gal en fin de formule."}},
      {"A1_B", {"*** ERREUR dans une \"r\xe9union\":", " A1_B", "    $", "Il ne peut y avoir \xe0 la fois des MODALITES",
                "ET des FACTEURS (lettres non-indic\xe9" "es)."}},
      {"A1&B", {"*** ERREUR dans une \"composition\":", " A1&B", "    $", "Il ne peut y avoir \xe0 la fois des MODALITES",
                "ET des FACTEURS (lettres non-indic\xe9" "es)."}},
      {"A1,B", {kComparison, " A1,B", "   $", "Cet op\xe9rateur ne peut s\xe9parer",
                "des MODALITES et des FACTEURS (lettres non-indic\xe9" "es)."}},
      {"A,B", {kComparison, " A,B", "  $", "Caract\xe8re ill\xe9gal apr\xe8s un FACTEUR."}},
      {"A_A1", {kComparison, " A_A1", "  $", "Caract\xe8re ill\xe9gal apr\xe8s un FACTEUR."}},
      {"A1)", {kComparison, " A1)", "   $", "Caract\xe8re ill\xe9gal en fin de formule."}},
      {"-ORDA", {kComparison, " -ORDA", "     $", "REGRESSION. La r\xe9siduelle \xe0 l'ORDONNEE \xe0 l'origine",
                 "n'est pas autoris\xe9" "e."}},
      {"LINA1B1,A2B2", {kComparison, " LINA1B1,A2B2", "             $",
                        "REGRESSION. La comparaison pr\xe9" "c\xe9" "dant ce caract\xe8re",
                        "concerne A LA FOIS des Groupes et des Occasions,", "ce qui est interdit en cas de r\xe9gression."}},
      {"REG3A", {kComparison, " REG3A", "      $", "REGRESSION. La r\xe9gression demand\xe9" "e sur la comparaison",
                 "pr\xe9" "c\xe9" "dente est de degr\xe9 >=   3 (nombre de parties)."}},
      {"DEG99999999999A", {kComparison, " DEG99999999999A", "                $",
                           "REGRESSION. La r\xe9gression demand\xe9" "e sur la comparaison",
                           "pr\xe9" "c\xe9" "dente est de degr\xe9 >=   3 (nombre de parties)."}},
      {"-REG2A", {kComparison, " -REG2A", "       $", "REGRESSION. La r\xe9siduelle de la r\xe9gression sur la",
                  "comparaison pr\xe9" "c\xe9" "dente est VIDE."}},
      {"LINA", {kComparison, " LINA", "     $", "REGRESSION. Le nombre de coefficients en abscisse (RAB)",
                "entr\xe9s (   2) est <   3 (nombre de parties de la comparaison).", "Coefficients entr\xe9s:",
                "  1.500000       2.000000    "}, {1.5, 2}},
      {"MOYA.B", {kComparison, " MOYA.B", "       $", "INTERACTION. Une interaction ne doit pas comporter",
                  "de terme de REGRESSION de degr\xe9 ZERO."}},
      {"A1,A2.A2,A3", {kComparison, " A1,A2.A2,A3", " ", "INTERACTION. La PARTITION engendr\xe9" "e par le croisement",
                       "des termes de chaque comparaison entre parties n'est", "PAS COMPLETE ou bien il y a des REDONDANCES,",
                       "la comparaison n'est donc PAS d'interaction."}},
      {"A1B1,A2B2.B", {"*** ERREUR. Actuellement les INTERACTIONS ne sont pas",
                       "autoris\xe9" "es pour des comparaisons de type QUELCONQUE."}},
      {"A*B", {"*** ERREUR.", "En cas de type QUELCONQUE, 1 seul dl autoris\xe9.", "Ici le type quelconque a   5 dl."}},
      {"A1*B3", {kSimple, " A1*B3", "      $", "Le facteur B n'a que   2 modalit\xe9s."}},
  };
  for (const ErrorCase& c : cases) {
    const Reading r = Read(c.formula, c.base, c.abscissae);
    EXPECT_EQ(r.err, 1) << c.formula;
    EXPECT_EQ(r.log, Block("{", c.block)) << c.formula;
    EXPECT_EQ(r.listing, "") << c.formula;
  }
}

TEST_F(FormulaGrammar, TooFewColumnsLeft) {
  const Reading r = Read("A", {}, {1, 2, 3}, 0, 1, 1);
  EXPECT_EQ(r.err, 1);
  EXPECT_EQ(r.log, Block("{", {kComparison, " A", " ", "Pas assez de place pour stocker les contrastes:",
                               "risque de destruction de tableaux. Arr\xeat."}));
}

TEST_F(FormulaGrammar, WarningsGoToTheListingFirstAndInOrder) {
  const Reading twice = Read("A1,A1");
  EXPECT_EQ(twice.err, 0);
  EXPECT_EQ(twice.record.partProduct, 1);
  const std::string overlap = Block("{{", {"* * * ATTENTION.", " A1,A1", "      $",
      "La partie pr\xe9" "c\xe9" "dant ce caract\xe8re N'EST PAS DISJOINTE des pr\xe9" "c\xe9" "dentes.",
      "On continue tout de m\xeame..."});
  const std::string empty = Block("{{", {"* * * ATTENTION.", " A1,A1", "      $",
      "La partie pr\xe9" "c\xe9" "dant ce caract\xe8re est VIDE. On continue tout de m\xeame..."});
  EXPECT_EQ(twice.log, overlap + empty);
  EXPECT_EQ(twice.listing, overlap.substr(4, overlap.size() - 8) + empty.substr(4, empty.size() - 8));

  // The cell (A2, B2) unobserved.
  const Reading unobserved = Read("A2B2", {1, 1, 1, 0, 1, 1});
  EXPECT_EQ(unobserved.err, 1);
  auto warning = [](const char* what) {
    return Block("{{", {"* * * ATTENTION.", " A2B2", "     $",
                        std::string(what) + " pr\xe9" "c\xe9" "dant ce caract\xe8re est VIDE. On continue tout de m\xeame..."});
  };
  EXPECT_EQ(unobserved.log, warning("La partie simple") + warning("La composition") + warning("La partie") +
                                Block("{", {kComparison, " A2B2", "     $", "La partition pr\xe9" "c\xe9" "dant ce caract\xe8re est VIDE."}));
}

TEST_F(FormulaGrammar, EnglishDiagnostics) {
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  EXPECT_EQ(Read("A4").log, Block("{", {"*** ERROR in a simple part:", " A4", "   $", "Factor A has only   3 modalities."}));
  EXPECT_EQ(Read("A,B").log, Block("{", {"*** ERROR in comparison:", " A,B", "  $", "Illegal character after a FACTOR."}));
  EXPECT_EQ(Read("A1_B").log, Block("{", {"*** ERROR in a \"union\":", " A1_B", "    $",
                                          "MODALITIES and FACTORS (non-indexed letters)", "cannot BOTH be present."}));
  EXPECT_EQ(Read("INTA").record.intercept, 1);
  EXPECT_EQ(Read("-INTA").log, Block("{", {"*** ERROR in comparison:", " -INTA", "     $",
                                           "REGRESSION. The residual of the INTERCEPT", "is not authorized."}));
  EXPECT_EQ(Read("LINA", {}, {1.5, 2}).log,
            Block("{", {"*** ERROR in comparison:", " LINA", "     $", "REGRESSION. The number of x-axis coefficients (XCO)",
                        "entered (   2) is <   3 (number of parts in the comparison).", "These coefficients are:",
                        "  1.500000       2.000000    "}));
  EXPECT_EQ(Read("A*B").log, Block("{", {"*** ERROR.", "When type is GENERAL, only 1 df is authorized.",
                                         "Here, general type with    5 df's."}));
  const Reading empty = Read("A2B2", {1, 1, 1, 0, 1, 1});
  EXPECT_TRUE(Has(empty.listing, "* * * WARNING.\r\n A2B2\r\n     $\r\nThe simple part preceding this character is EMPTY. Going on anyway...\r\n"));
  EXPECT_TRUE(Has(empty.log, "The partition preceding this character is EMPTY."));
}

TEST_F(FormulaGrammar, ConditionsSelectCells) {
  auto condition = [&](const std::string& text, const Map& base, Map& cells) {
    std::int32_t err = 0;
    cells.assign(6, -1);
    tarvo::RDCOND(text, static_cast<std::int32_t>(text.size()), base.data(), cells.data(), err);
    return err;
  };
  const Map all(6, 1), partial{1, 1, 1, 0, 1, 1};
  Map cells;
  EXPECT_EQ(condition("/A1_A3", all, cells), 0);
  EXPECT_EQ(cells, (Map{1, 1, 0, 0, 1, 1}));
  EXPECT_EQ(condition("/B2&A2_A3", partial, cells), 0);
  EXPECT_EQ(cells, (Map{0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(condition("/A", partial, cells), 0);
  EXPECT_EQ(cells, partial);
  Reading quiet;
  Reopen(quiet);
  EXPECT_EQ(quiet.log, "");

  EXPECT_EQ(condition("/A2B2", partial, cells), 1);
  Reading empty;
  Reopen(empty);
  EXPECT_TRUE(Has(empty.log, Block("{", {"*** ERREUR dans la condition:", " /A2B2", "      $",
                                         "La composition pr\xe9" "c\xe9" "dant ce caract\xe8re est VIDE."})));
  EXPECT_EQ(condition("/A1)", all, cells), 1);
  Reading illegal;
  Reopen(illegal);
  EXPECT_EQ(illegal.log, Block("{", {"*** ERREUR dans la condition:", " /A1)", "    $", "Caract\xe8re ill\xe9gal."}));
}

}  // namespace
