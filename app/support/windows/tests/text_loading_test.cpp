#include "app/support/windows/text_loading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/form.h"
#include "app/texts/interface_words.h"
#include "testing/temporary_folder.h"

namespace tk = tarvo::tk;

namespace {

class TextForm : public tk::Form {
 public:
  TextForm() : Form("FTexte") {}
  tk::RichTextBox Texte{this, "Texte"};

 protected:
  void Design() override { Texte.Move(0, 0, 4000, 2000); }
};

class TextLoading : public ::testing::Test {
 protected:
  void SetUp() override { tk::testing::Clear(); }
  void TearDown() override {
    form.Unload();
    Langue = 1;
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const auto path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  TextForm form;
  TemporaryFolder folder_{"tarvo_sup2"};
};

TEST_F(TextLoading, RtfAndPlainFilesLoad) {
  const std::string rtf = Write("tarvo_sup2.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Bonjour {\\b gras}\\par fin}");
  EXPECT_EQ(ChargeFichierTexte(form.Texte, rtf), -1);
  EXPECT_EQ(FichierRTF, -1);
  EXPECT_NE(form.Texte.Text().find("Bonjour gras"), std::string::npos);
  EXPECT_EQ(form.Texte.Text().find("rtf1"), std::string::npos);

  const std::string plain = Write("tarvo_sup2.zep", "$PROBLEME\r\nTITRE = 'essai';\r\n\x1A");
  EXPECT_EQ(ChargeFichierTexte(form.Texte, plain), -1);
  EXPECT_EQ(FichierRTF, 0);
  EXPECT_EQ(form.Texte.Text(), "$PROBLEME\r\nTITRE = 'essai';\r\n");  // the end-of-file mark removed
  EXPECT_EQ(form.Texte.FontName(), "Courier New");
}

TEST_F(TextLoading, LineByLine) {
  const std::string path = Write("tarvo_sup2.txt", "un\ndeux\r\ntrois");
  EXPECT_EQ(ChargeTexteParLignes(form.Texte, path), -1);
  EXPECT_EQ(form.Texte.Text(), "un\r\ndeux\r\ntrois\r\n");
}

TEST_F(TextLoading, AMissingFileIsReported) {
  Langue = 0;
  const std::string path = "/nonexistent/tarvo_sup2.txt";
  EXPECT_EQ(ChargeFichierTexte(form.Texte, path), 0);
  ASSERT_FALSE(tk::testing::Shown().empty());
  EXPECT_EQ(tk::testing::Shown().back().text, path + ": introuvable ou inutilisable");
  EXPECT_EQ(tk::testing::Shown().back().title, "problème");
}

}  // namespace
