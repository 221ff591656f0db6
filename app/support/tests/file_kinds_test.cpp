#include "app/support/file_kinds.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/texts/interface_words.h"
#include "testing/temporary_folder.h"

namespace {

TEST(FileKinds, ExtensionsByKind) {
  InitialiseTablesFichiers();
  const std::pair<int, const char*> cases[] = {
      {-1, ".*"},  {0, ".*"},   {1, ".out"},  {2, ".don"},  {3, ".dlm"},  {4, ".bay"},  {5, ".xpw"},
      {6, ".zep"}, {7, ".zep"}, {8, ".don"},  {9, ".der"},  {10, ".bmp"}, {11, ".txt"}, {12, ".txt"},
      {13, ".rtf"}, {14, ".xls"}, {15, ".dis"}, {16, ".kdr"}, {17, ".xpw"}, {18, ".zep"},
  };
  for (auto [kind, extension] : cases) EXPECT_EQ(ExtensionGenre[kind + 1], extension) << kind;
  EXPECT_EQ(AideInternet, 3);
  EXPECT_EQ(AideDensite, 310);
  EXPECT_EQ(AideImpressionCourbe, 1228);
}

TEST(FileKinds, TemporaryCurveFileDeletedInWorkingFolderOnly) {
  const TemporaryFolder folder{"tarvo_kinds"};
  const std::string root = folder.string();
  setenv("TARVO_WORKDIR", (root + "/work").c_str(), 1);
  auto before = std::filesystem::current_path();
  std::filesystem::current_path(root);
  std::filesystem::create_directory(root + "/work");
  std::ofstream(root + "/work/DISTEMPO.DIS") << "x";
  std::ofstream(root + "/DISTEMPO.DIS") << "y";

  FichierCourbesTemporaire = "DISTEMPO.DIS";
  InitialiseTablesFichiers();
  EXPECT_FALSE(std::filesystem::exists(root + "/work/DISTEMPO.DIS"));
  EXPECT_TRUE(std::filesystem::exists(root + "/DISTEMPO.DIS"));
  InitialiseTablesFichiers();  // nothing left to delete: silent

  std::filesystem::current_path(before);
  unsetenv("TARVO_WORKDIR");
}

}  // namespace
