#include "app/support/windows/text_loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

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

// A file past what the box may hold is refused at once, said in the
// program's language; the box keeps its text. (The file is sparse: it takes
// no room on the disk.)
TEST_F(TextLoading, AFileTooLargeForTheBoxIsRefusedAtOnce) {
  const std::string path = Write("grand.don", "1 2\r\n");
  std::filesystem::resize_file(path, kTexteMaximal + 1);
  form.Texte.SetText("avant");
  for (int16_t langue : {0, 1}) {
    Langue = langue;
    tk::testing::Clear();
    EXPECT_EQ(ChargeFichierTexte(form.Texte, path), 1);
    EXPECT_EQ(ChargeTexteBrut(form.Texte, path), 1);
    ASSERT_EQ(tk::testing::Shown().size(), 2u);
    EXPECT_EQ(tk::testing::Shown()[0].text,
              langue ? "too big file: cannot be displayed" : "fichier trop grand pour être édité");
    EXPECT_EQ(tk::testing::Shown()[0].title, path);
    EXPECT_EQ(form.Texte.Text(), "avant");
  }
  std::filesystem::resize_file(path, kTexteMaximal);
  EXPECT_EQ(ChargeFichierTexte(form.Texte, path, [](double) { return false; }), 1) << "at the budget it is read";
}

// A load reports its progress to the end, and a Stop leaves the box as it was.
TEST_F(TextLoading, ALoadReportsItsProgressAndStops) {
  std::string text;
  for (int i = 0; i < 500000; ++i) text += "12 34 56\r\n";  // 5 MB: the read reports once at least
  const std::string path = Write("long.don", text);
  std::vector<double> shares;
  EXPECT_EQ(ChargeFichierTexte(form.Texte, path, [&](double share) {
              shares.push_back(share);
              return true;
            }),
            -1);
  ASSERT_GE(shares.size(), 3u);
  EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
  EXPECT_GT(shares.front(), 0);
  EXPECT_EQ(shares.back(), 1);
  EXPECT_EQ(form.Texte.Text().size(), text.size());

  form.Texte.SetText("avant");
  for (double stopAt : {0.4, 0.5}) {
    EXPECT_EQ(ChargeFichierTexte(form.Texte, path, [&](double share) { return share < stopAt; }), 1);
    EXPECT_EQ(form.Texte.Text(), "avant") << stopAt;
  }
  EXPECT_TRUE(tk::testing::Shown().empty()) << "a stop is the user's: nothing to say";
}

}  // namespace
