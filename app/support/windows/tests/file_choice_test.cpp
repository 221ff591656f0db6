#include "app/support/windows/file_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/platform/toolkit/dialogs.h"
#include "app/support/file_kinds.h"
#include "app/support/remembered_files.h"
#include "app/texts/interface_words.h"
#include "testing/temporary_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

class FileChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TARVO_WORKDIR", work_.path().c_str(), 1);
    InitialiseTablesFichiers();
    tkt::Clear();
    IndicesFiltreGenre.fill(0);
    DernieresExtensions.fill("");
    DossierGenre.fill("");
    FichierGenre.fill("");
  }
  void TearDown() override {
    tkt::Clear();
    unsetenv("TARVO_WORKDIR");
    Langue = 1;
  }
  static const tkt::ShownBox& Last() { return tkt::Shown().back(); }
  TemporaryFolder work_{"tarvo_sup2_work"};
};

TEST_F(FileChoice, OpeningADataFileRemembersFileFolderExtensionAndFilter) {
  Langue = 0;
  tkt::QueueFileAnswer({false, "/x/ESSAI.DAT", 1});
  EXPECT_EQ(ChoisitFichier("", "", 2, "O", "D"), "/x/ESSAI.DAT");
  EXPECT_EQ(Last().kind, "open");
  EXPECT_EQ(Last().title, "ouvrir un fichier de données");
  EXPECT_EQ(Last().text, "*.don|*.don|*.dat|*.dat|*.der|*.der|*.txt|*.txt|*.*|*.*");
  EXPECT_EQ(Last().style, 2129924 + 8192);
  EXPECT_EQ(FichierGenre[3], "/x/ESSAI.DAT");
  EXPECT_EQ(DossierGenre[3], "/x/");
  EXPECT_EQ(DernieresExtensions[1], ".dat");
  EXPECT_EQ(IndicesFiltreGenre[4], 2);

  // Next time: the second entry, the remembered folder; a cancel changes nothing.
  EXPECT_EQ(ChoisitFichier("", "", 2, "O", "D"), "");
  EXPECT_EQ(Last().defaultText, "/x/");
  EXPECT_EQ(Last().defaultButton, 2);  // the file dialog's filter index
  EXPECT_EQ(FichierGenre[3], "/x/ESSAI.DAT");
  EXPECT_EQ(IndicesFiltreGenre[4], 2);
}

TEST_F(FileChoice, TitlesByActionAndObject) {
  const struct {
    int16_t language;
    const char* action;
    const char* object;
    const char* title;
    const char* kind;
  } cases[] = {
      {0, "IE", "XC", "enregistrer un fichier Excel au format ZEP", "save"},
      {1, "IE", "XC", "save an Excel file at ZEP format", "save"},
      {0, "EI", "D9", "importer [texte]", "save"},
      {1, "V", "P", "display a file of outcomes", "open"},
      {0, "G", "U", "ajouter au fichierun fichier de courbes", "open"},
      {1, "Z", "Q", "", "open"},
  };
  for (const auto& c : cases) {
    Langue = c.language;
    ChoisitFichier("", "", 14, c.action, c.object);
    EXPECT_EQ(Last().title, c.title);
    EXPECT_EQ(Last().kind, c.kind) << c.action;
  }
}

TEST_F(FileChoice, FiltersByKind) {
  const struct {
    int16_t kind;
    const char* action;
    const char* object;
    const char* filter;
  } cases[] = {
      {-1, "O", "X", "*.*|*.*"},
      {10, "E", "B", "*.bmp|*.bmp"},
      {3, "O", "DLM", "*.dlm|*.dlm|*.dbt|*.dbt|*.don|*.don|*.dat|*.dat|*.der|*.der|*.txt|*.txt|*.*|*.*"},
      {3, "E", "DLM", "*.dlm|*.dlm"},
      {14, "I", "D3", "Excel [*.xls;*.xlsx]|*.xls;*.xlsx"},
      {14, "I", "D9", "*.*|*.*"},
      {5, "O", "GE", "*.xpw|*.xpw"},
  };
  for (const auto& c : cases) {
    ChoisitFichier("", "", c.kind, c.action, c.object);
    EXPECT_EQ(Last().text, c.filter) << c.kind;
  }
}

TEST_F(FileChoice, OutputsOpenOnTheExtensionLastChosen) {
  tkt::QueueFileAnswer({false, "/r/liste.txt", 1});
  ChoisitFichier("", "", 1, "O", "P");
  EXPECT_EQ(Last().text, "*.out|*.out");
  EXPECT_EQ(DernieresExtensions[0], ".txt");
  IndicesFiltreGenre[3] = 2;
  ChoisitFichier("", "", 1, "O", "P");
  EXPECT_EQ(Last().text, "*.txt|*.txt|*.out|*.out");
  EXPECT_EQ(Last().defaultButton, 1);  // the dialog opens on the first entry
  EXPECT_EQ(IndicesFiltreGenre[3], 2);   // and a cancel keeps the kind's own
}

TEST_F(FileChoice, ExampleFilesKeepTheirOwnMemory) {
  tkt::QueueFileAnswer({false, "/g/exemple.xpw", 1});
  ChoisitFichier("", "", 5, "O", "GE");
  EXPECT_EQ(FichierGenre[18], "/g/exemple.xpw");
  EXPECT_EQ(FichierGenre[6], "");
}

TEST_F(FileChoice, FolderMemory) {
  const auto file = work_ / "a.don";
  { std::FILE* f = std::fopen(file.c_str(), "w"); std::fclose(f); }
  EXPECT_FALSE(MemoriseDossier(file.string(), 0));
  EXPECT_TRUE(MemoriseDossier(file.string(), 2));
  EXPECT_EQ(DossierGenre[3], file.parent_path().string() + "/");
  EXPECT_FALSE(MemoriseDossier("absent.don", 2));
}

}  // namespace
