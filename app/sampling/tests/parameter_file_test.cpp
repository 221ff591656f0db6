/*
 * Checks the text of the simulator's parameter file line by line, the limits on the number of
 * samples, and the writing of the file to disk. Normale gives a valid starting description, and
 * each case changes a few fields of it. The expected texts fix line order, blanks and CR LF
 * endings, since the parameters are told apart by their position.
 */
#include "app/sampling/parameter_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testing/temporary_folder.h"

namespace {

// One standard normal parent of size 5, statistic 1 and 10000 samples; the second parent stays
// unset.
DescriptionTirage Normale() {
  DescriptionTirage d;
  d.graine = -12345;
  d.parents[0] = ParentTirage{"nor", 0, 1, "5"};
  d.option = 1;
  d.tirages = "10000";
  return d;
}

TEST(ParameterFile, LinesByParentAndStatistic) {
  struct Cas {
    const char* nom;
    DescriptionTirage d;
    const char* texte;
  };
  std::vector<Cas> cas;
  // The lines are the seed, the number of parents, then a family number and its parameters for
  // each parent, the statistic, the sizes and the number of samples. Each push copies d, so later
  // changes leave earlier cases alone but carry over to the following ones.
  cas.push_back({"normal", Normale(), "-12345\r\n1\r\n3\r\n0 1\r\n1\r\n5 \r\n10000\r\n"});
  DescriptionTirage d = Normale();
  d.parents[0] = ParentTirage{"kh2", 5, 1, "5"};
  // Chi-square is written as a gamma, scale first: 5 degrees of freedom become scale 2 and shape
  // 5/2 = 2.5.
  cas.push_back({"chi-square", d, "-12345\r\n1\r\n4\r\n2 2.5\r\n1\r\n5 \r\n10000\r\n"});
  d.parents[0] = ParentTirage{"Exp", 0, 2, "5"};
  cas.push_back({"exponential", d, "-12345\r\n1\r\n2\r\n2 \r\n1\r\n5 \r\n10000\r\n"});
  d.parents[0] = ParentTirage{"Gamma", 3, 0.5, "5"};
  // The order is turned round: the description holds shape 3 then scale 0.5, the file scale then
  // shape.
  cas.push_back({"gamma", d, "-12345\r\n1\r\n4\r\n.5 3\r\n1\r\n5 \r\n10000\r\n"});
  d.parents[0] = ParentTirage{"Uni", 2, 5, "5"};
  cas.push_back({"uniform", d, "-12345\r\n1\r\n1\r\n2 5\r\n1\r\n5 \r\n10000\r\n"});
  d = Normale();
  d.parents[1] = d.parents[0];
  d.parents[1]->taille = "8";
  d.parents[0].reset();
  // The blank between the two sizes stays when parent 1 is absent, so the line starts with it.
  cas.push_back({"parent 2 alone", d, "-12345\r\n1\r\n3\r\n0 1\r\n1\r\n 8\r\n10000\r\n"});
  // Parent 2 is still the normal law copied above; only its size changes.
  d.parents[0] = ParentTirage{"Exp", 0, 2, "5"};
  d.parents[1]->taille = "10";
  cas.push_back({"both", d, "-12345\r\n2\r\n2\r\n2 \r\n3\r\n0 1\r\n1\r\n5 10\r\n10000\r\n"});
  d = Normale();
  d.option = 0;
  d.hypotheseParente = false;
  d.hypothese = 7;
  // Option 0 is sent as statistic 3 with a hypothesis of 0; the 7 set above must not reach the
  // file.
  cas.push_back({"m/s", d, "-12345\r\n1\r\n3\r\n0 1\r\n3\r\nT 0\r\n5 \r\n10000\r\n"});
  d.option = 3;
  d.hypothese = 1.5;
  cas.push_back({"t against 1.5", d, "-12345\r\n1\r\n3\r\n0 1\r\n3\r\nT 1.5\r\n5 \r\n10000\r\n"});
  d.hypotheseParente = true;
  // With the parent's own mean as hypothesis the flag turns to F and the value to 0, although
  // hypothese still holds 1.5.
  cas.push_back({"t against the parent", d, "-12345\r\n1\r\n3\r\n0 1\r\n3\r\nF 0\r\n5 \r\n10000\r\n"});
  d.option = 2;
  cas.push_back({"s", d, "-12345\r\n1\r\n3\r\n0 1\r\n2\r\n5 \r\n10000\r\n"});
  d.option = 4;
  d.niveau = 0.95;
  cas.push_back({"lower limit", d, "-12345\r\n1\r\n3\r\n0 1\r\n4\r\n.95\r\n5 \r\n10000\r\n"});
  d.option = 5;
  d.niveau = 0.975;
  cas.push_back({"upper limit", d, "-12345\r\n1\r\n3\r\n0 1\r\n5\r\n.975\r\n5 \r\n10000\r\n"});
  d = Normale();
  d.parents[0] = ParentTirage{"nor", 0.00001, 2.5e20, "5"};
  cas.push_back({"exponent form", d, "-12345\r\n1\r\n3\r\n1E-05 2.5E+20\r\n1\r\n5 \r\n10000\r\n"});
  d.parents[0].reset();
  // Without a parent the count is still 1, no family lines follow, and the sizes line is a single
  // blank.
  cas.push_back({"no parent", d, "-12345\r\n1\r\n1\r\n \r\n10000\r\n"});
  for (const Cas& c : cas) EXPECT_EQ(TexteParametresTirage(c.d), c.texte) << c.nom;
}

TEST(ParameterFile, NumberOfSamples) {
  // Counts are held between 100 and 10000000, and a text that is no number ends at the lower
  // limit.
  EXPECT_EQ(NombreTiragesCorrige("50"), "100");
  EXPECT_EQ(NombreTiragesCorrige("abc"), "100");
  EXPECT_EQ(NombreTiragesCorrige("20000000"), "10000000");
  EXPECT_EQ(NombreTiragesCorrige("10000"), "10000");
}

TEST(ParameterFile, WrittenWholeOrNotAtAll) {
  namespace fs = std::filesystem;
  const TemporaryFolder dossier{"tarvo-samplr"};
  const std::string chemin = (dossier / "!SAMPLR.TMP").string();
  // Longer than the new text, so any remainder of the old content would show in the comparison.
  std::ofstream(chemin, std::ios::binary) << "an earlier run's longer parameters\r\n";
  ASSERT_TRUE(EcritParametresTirage(chemin, "-1\r\n1\r\n"));
  std::ifstream in(chemin, std::ios::binary);
  std::stringstream lu;
  lu << in.rdbuf();
  EXPECT_EQ(lu.str(), "-1\r\n1\r\n");

  // A folder of that name can be neither deleted nor written over.
  const fs::path bloque = dossier / "bloque";
  // The subfolder keeps bloque from being empty, as an empty folder could be deleted like a file.
  fs::create_directories(bloque / "sous");
  EXPECT_FALSE(EcritParametresTirage(bloque.string(), "-1\r\n"));
  EXPECT_TRUE(fs::is_directory(bloque / "sous"));
}

}  // namespace
