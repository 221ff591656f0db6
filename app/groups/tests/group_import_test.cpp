#include "app/groups/group_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(GroupImport, PreviewReducesBlanksAndStopsPastTheLimit) {
  const ApercuImport a = LitApercuImport("1   2  3\n4    5 6\r\n");
  EXPECT_EQ(a.texte, "1 2 3\r\n4 5 6");
  EXPECT_EQ(a.nombres, 3);
  EXPECT_FALSE(a.nonNumerique);
  EXPECT_FALSE(a.tropLong);
  EXPECT_TRUE(LitApercuImport("sujet groupe m1 m2\r\n1 1 2 3\r\n").nonNumerique);
  EXPECT_TRUE(LitApercuImport("1  ;; 2\r\n").nonNumerique) << "two separators in a row";

  // 9090 lines of 9 characters and CR LF, then 10 characters: 100000 in all; one more is too long.
  std::string contenu;
  for (int i = 0; i < 9090; ++i) contenu += "123456789\r\n";
  contenu += "1234567890";
  ASSERT_EQ(LitApercuImport(contenu).texte.size(), 100000u);
  EXPECT_FALSE(LitApercuImport(contenu).tropLong);
  EXPECT_TRUE(LitApercuImport(contenu + "0").tropLong);
}

TEST(GroupImport, ObjectsOfTheFirstSubjectRunOverLineEnds) {
  EXPECT_EQ(EntreesObjets("1 35,5\r\n1/4 7", 3), (std::vector<std::string>{"¤1 = 1", "¤2 = 35.5", "¤3 = 0.25"}));
  EXPECT_EQ(EntreesObjets("1 2", 5).size(), 2u);
}

TEST(GroupImport, SubjectsSplitByTheirGroupKeys) {
  const std::string contenu = "1 1 10 11\r\n2 2 20 21\r\n3 1.0 12 13\r\n4 3 30\r\n31\r\n\r\n";
  const ImportGroupes r = ImporteGroupes(contenu, 4, {false, true, false, false}, {false, false, true, true});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.cles, (std::vector<std::string>{" ¤2=1", " ¤2=2", " ¤2=3"})) << "1 and 1.0 share a key";
  EXPECT_EQ(r.textes[0], "10 11 \r\n12 13 \r\n");
  EXPECT_EQ(r.textes[2], "30 31 \r\n") << "a subject over two lines";

  // No factor: one group. A last subject cut short goes in with what was read.
  const ImportGroupes un = ImporteGroupes("1 5 6\r\n2 7", 3, {}, {false, true, true});
  EXPECT_EQ(un.cles, (std::vector<std::string>{"1"}));
  EXPECT_EQ(un.textes[0], "5 6 \r\n7 \r\n");

  // Ten codes: the ninth and tenth are dropped.
  std::string dix;
  for (int g = 1; g <= 10; ++g) dix += std::to_string(g) + " " + std::to_string(g * 10) + "\r\n";
  const ImportGroupes huit = ImporteGroupes(dix, 2, {true, false}, {false, true});
  EXPECT_EQ(huit.textes.size(), 8u);
  EXPECT_EQ(huit.textes[7], "80 \r\n");
}

TEST(GroupImport, CommasAndWordsRefuseTheFile) {
  const std::vector<bool> f = {true, false}, o = {false, true};
  EXPECT_EQ(ImporteGroupes("1 2\r\n1 2,5\r\n", 2, f, o).status, 6) << "a comma in the first 5 lines";
  EXPECT_EQ(ImporteGroupes("1 2\r\n1 x\r\n", 2, f, o).status, 6);
  EXPECT_EQ(ImporteGroupes("1 2\r\n\"a\" 3\r\n", 2, f, o).status, 6);
  // After the first 5 lines a comma only separates; an empty field is skipped.
  const ImportGroupes r = ImporteGroupes("1 2\r\n1 2\r\n1 2\r\n1 2\r\n1 2\r\n1,,3\r\n", 2, f, o);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.textes[0], "2 \r\n2 \r\n2 \r\n2 \r\n2 \r\n3 \r\n");
}

}  // namespace
