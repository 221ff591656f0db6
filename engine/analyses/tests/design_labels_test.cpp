/*
 * Checks the labels GrpLab composes for groups or occasions, and the way MisChk treats counts of
 * accepted values that differ from the group size. Labels turns ordinary lists into the one-based
 * arrays GrpLab reads and returns the names as strings. Check sets up one group with two counts,
 * runs MisChk and returns its error code, while the counts and the log remain for the test to
 * examine.
 */
#include "engine/analyses/design_labels.h"

#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/tests/listing_fixture.h"

namespace {

// byFactor lists the levels of all items for the first factor, then for the second, and so on. For
// two items, 1, 9, 1, 8 means levels 1 and 1 for the first item, 9 and 8 for the second.
std::vector<std::string> Labels(const std::string& symbols, const std::vector<std::int32_t>& levels,
                                const std::vector<std::int32_t>& byFactor, std::int32_t items, char letter = 'g') {
  std::vector<tarvo::ObjectName> lab(static_cast<std::size_t>(items) + 1);
  // The leading blank takes position 0, so the symbol of factor 1 is at index 1 like its levels.
  const std::string sym = " " + symbols;
  std::vector<std::int32_t> nlev{0}, lvl{0};
  nlev.insert(nlev.end(), levels.begin(), levels.end());
  lvl.insert(lvl.end(), byFactor.begin(), byFactor.end());
  tarvo::GrpLab(lab, sym.data(), nlev.data(), lvl.data(), static_cast<std::int32_t>(levels.size()), items, letter);
  std::vector<std::string> out;
  for (std::int32_t i = 1; i <= items; ++i) out.emplace_back(lab[static_cast<std::size_t>(i)].data(), 8);
  return out;
}

TEST(GroupLabels, LevelsOrNumbers) {
  // The number of levels sets the width: 12 levels need two digits, so level 7 is written 07,
  // while a factor of 3 levels needs one.
  EXPECT_EQ(Labels("AB", {3, 12}, {2, 7}, 1), std::vector<std::string>{"a2b07   "});
  EXPECT_EQ(Labels("A", {9}, {1, 9}, 2), (std::vector<std::string>{"a1      ", "a9      "}));
  EXPECT_EQ(Labels("A", {10}, {1, 10}, 2), (std::vector<std::string>{"a01     ", "a10     "}));
  // Four factors with two-digit levels would need 12 characters, more than the 8 of a name, so the
  // items are numbered after the given letter. Four one-digit factors need exactly 8 and keep
  // their levels.
  EXPECT_EQ(Labels("ABCD", {10, 10, 10, 10}, {1, 2, 1, 2, 1, 2, 1, 2}, 2),
            (std::vector<std::string>{"g001    ", "g002    "}));
  EXPECT_EQ(Labels("ABCD", {9, 9, 9, 9}, {1, 9, 1, 8, 1, 7, 1, 6}, 2),
            (std::vector<std::string>{"a1b1c1d1", "a9b8c7d6"}));
  EXPECT_EQ(Labels("ABCDE", {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, 1, 'o'), std::vector<std::string>{"o001    "});
}

class MissingValues : public tarvo::testing::ListingFixture {
 protected:
  // One group of size 10, two variables at one occasion.
  std::int32_t Check(std::int32_t partial, std::int32_t first, std::int32_t second) {
    tarvo::dsgn = {500, 2, 0, 2, 0, 1, 1, 1, 2, 2};
    tarvo::ngroup = 1;
    // The counts live in the fixture because MisChk may change them, and the tests look at them
    // after the call.
    counts_ = {0, first, second};
    const std::int32_t gapp[] = {0, 1};
    const double ag[] = {0, 10.0};
    std::int32_t err = -1;
    tarvo::MisChk(partial, counts_.data(), gapp, ag, err);
    return err;
  }
  std::vector<std::int32_t> counts_;
};

// Some literals are split after \xe9 because a hexadecimal escape would take a following e as one
// more digit.
const std::string kStructure =
    "{\r\n \r\n*** ERREUR. La structure des donn\xe9" "es manquantes\r\n"
    "n'est pas la m\xeame pour TOUTES les variables.\r\nErreur detect\xe9" "e la 1\xe8re fois pour\r\n"
    "Groupe no   1 Variable no   2 Occasion no   1\r\n}\r\n";

TEST_F(MissingValues, PartialCountsAreResetThenCompared) {
  // 9 of 10 is a partial count and is set to 0. The second variable still has 10, so the two now
  // disagree and the structure error follows.
  EXPECT_EQ(Check(1, 9, 10), 1);
  EXPECT_EQ(counts_[1], 0);
  const std::string warning =
      " \r\n*** ATTENTION *** ATTENTION *** ATTENTION ***\r\n"
      "Le nombre de valeurs acceptables ne correspond pas \xe0 l'effectif du groupe.\r\n"
      "Il est donc REMIS \xe0 ZERO: occasion totalement MANQUANTE.\r\n"
      "Ceci concerne le(s) cas suivant(s):\r\n \r\n"
      "Groupe no   1 (N=    10) Variable no   1 Occasion no   1 Nbre val.=     9\r\n";
  EXPECT_EQ(log(), "{{\r\n" + warning + "}}\r\n" + kStructure);
  EXPECT_EQ(tarvo::lstctl.linesUsed, 1 + 7 + 1);
}

TEST_F(MissingValues, WithoutPartialDataOnlyTheStructure) {
  // With partial at 0 the counts are compared as they stand. Here 10 against 9 fails without any
  // warning or reset.
  EXPECT_EQ(Check(0, 10, 9), 1);
  EXPECT_EQ(counts_[1], 10);
  EXPECT_EQ(log(), kStructure);
}

TEST_F(MissingValues, EmptyOccasionsAndTheEnglishBuild) {
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  // A count of 0 is an empty occasion, not a partial one, so no case is listed, and two equal
  // counts give no error. The heading of the warning is printed all the same because partial is 1.
  EXPECT_EQ(Check(1, 0, 0), 0);
  EXPECT_EQ(log(), "{{\r\n \r\n*** WARNING *** WARNING *** WARNING ***\r\n"
                   "The number of acceptable values does not correspond to the group count.\r\n"
                   "It has therefore been RESET to ZERO: occasion totally MISSING.\r\n"
                   "This concerns the following case(s):\r\n \r\n}}\r\n");
}

}  // namespace
