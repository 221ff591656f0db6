#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/rich_text_box.h"

namespace tarvo::tk {
namespace {

class TextForm : public Form {
 public:
  TextForm() : Form("FTexte") {
    Texte.Change = [this] { ++changes; };
  }
  RichTextBox Texte{this, "Texte"};
  int changes = 0;
};

// A box of each kind: the rich editor, and the one for large texts.
std::unique_ptr<TextForm> Boite(bool large) {
  auto f = std::make_unique<TextForm>();
  f->Texte.SetLargeTexts(large);
  return f;
}

TEST(RichTextBox, TextHasCrLfLinesAndOffsetsCountThemAsTwo) {
  TextForm f;
  f.Texte.SetText("ab\r\ncd\r\nef");
  EXPECT_GT(f.changes, 0);
  EXPECT_EQ(f.Texte.Text(), "ab\r\ncd\r\nef");
  EXPECT_EQ(f.Texte.Find("cd"), 4);
  EXPECT_EQ(f.Texte.SelStart(), 4);
  EXPECT_EQ(f.Texte.SelLength(), 2);
  EXPECT_EQ(f.Texte.SelText(), "cd");
  f.Texte.SetSelStart(1);
  f.Texte.SetSelLength(5);
  EXPECT_EQ(f.Texte.SelText(), "b\r\ncd");
  EXPECT_EQ(f.Texte.Find("EF", 0, -1, rtfMatchCase), -1);
  EXPECT_EQ(f.Texte.Find("EF"), 8);
  EXPECT_EQ(f.Texte.Find("c", 0, -1, rtfWholeWord), -1);
  f.Unload();
}

TEST(RichTextBox, SelectionFormatsAreSetAndReadBackThroughRtf) {
  TextForm f;
  f.Texte.SetText("moyenne finale");
  f.Texte.SetSelStart(8);
  f.Texte.SetSelLength(6);
  f.Texte.SetSelBold(true);
  f.Texte.SetSelColor(RGB(0, 0, 255));
  f.Texte.SetSelFontSize(12);
  EXPECT_TRUE(f.Texte.SelBold());
  EXPECT_EQ(f.Texte.SelColor(), RGB(0, 0, 255));
  EXPECT_DOUBLE_EQ(f.Texte.SelFontSize(), 12);
  std::string rtf = f.Texte.TextRTF();

  TextForm g;
  g.Texte.SetTextRTF(rtf);
  EXPECT_EQ(g.Texte.Text(), "moyenne finale");
  g.Texte.SetSelStart(9);
  EXPECT_TRUE(g.Texte.SelBold());
  EXPECT_EQ(g.Texte.SelColor(), RGB(0, 0, 255));
  g.Texte.SetSelStart(2);
  EXPECT_FALSE(g.Texte.SelBold());
  f.Unload();
  g.Unload();
}

// A new text drops the formats of the old one and takes the box's font in
// every line, as in a new box: a bold selection at the start does not carry over.
TEST(RichTextBox, NewTextTakesTheBoxsFontAndNoOldFormat) {
  TextForm f, g;
  f.Texte.SetText("gras");
  f.Texte.SetSelStart(0);
  f.Texte.SetSelLength(4);
  f.Texte.SetSelBold(true);
  f.Texte.SetSelFontSize(14);
  f.Texte.SetText("un\r\ndeux");
  g.Texte.SetText("un\r\ndeux");
  for (int at : {0, 1, 5}) {
    for (TextForm* t : {&f, &g}) {
      t->Texte.SetSelStart(at);
      t->Texte.SetSelLength(1);
    }
    EXPECT_FALSE(f.Texte.SelBold()) << at;
    EXPECT_EQ(f.Texte.SelFontName(), g.Texte.SelFontName()) << at;
    EXPECT_DOUBLE_EQ(f.Texte.SelFontSize(), f.Texte.FontSize()) << at;
  }
  EXPECT_EQ(f.Texte.TextRTF(), g.Texte.TextRTF());
  f.Unload();
  g.Unload();
}

TEST(RichTextBox, LoadsAndSavesRtfAndPlainFiles) {
  TextForm f;
  f.Texte.LoadFile(TARVO_TEST_DATA_DIR "/sample.rtf");
  EXPECT_EQ(f.Texte.Text(), "Moyenne a priori, caf\xc3\xa9\r\nr\xc3\xa9sum\xc3\xa9\tfin{1}\r\nok\r\n");
  EXPECT_EQ(f.Texte.Find("a priori"), 8);
  EXPECT_TRUE(f.Texte.SelBold());
  EXPECT_EQ(f.Texte.SelFontName(), "MS Sans Serif");

  QTemporaryDir dir;
  std::string text = (dir.path() + "/x.txt").toStdString();
  f.Texte.SaveFile(text, rtfText);
  QFile saved(QString::fromStdString(text));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("Moyenne a priori, caf\xe9\r\nr\xe9sum\xe9\tfin{1}\r\nok\r\n"));

  TextForm g;
  g.Texte.LoadFile(text, rtfText);
  EXPECT_EQ(g.Texte.Text(), f.Texte.Text());
  EXPECT_THROW(g.Texte.LoadFile(text, rtfRTF), vb::RuntimeError);  // not RTF
  EXPECT_THROW(g.Texte.LoadFile((dir.path() + "/none.rtf").toStdString()), vb::RuntimeError);
  f.Unload();
  g.Unload();
}

// A save replaces the file whole and keeps its mode; a device is not loaded.
TEST(RichTextBox, SavesThroughANewFileAndLoadsOnlyRegularFiles) {
  TextForm f;
  f.Texte.SetText("abc");
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/x.txt").toStdString();
  f.Texte.SaveFile(path, rtfText);
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  f.Texte.SetText("def");
  f.Texte.SaveFile(path, rtfText);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
  const std::string zero = (dir.path() + "/zero.rtf").toStdString();
  ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
  for (const std::string& device : {std::string("/dev/zero"), zero}) {
    try {
      f.Texte.LoadFile(device, rtfText);
      ADD_FAILURE() << device << " was loaded";
    } catch (const vb::RuntimeError& e) {
      EXPECT_EQ(e.number(), 75) << device;
    }
  }
  f.Unload();
}

// A plain text of several of the pieces a load is made of, with a character
// of two bytes and CR LF breaks across their ends, loads whole in either kind
// of box; stopped by its progress, the box keeps its text and says no change.
TEST(RichTextBox, ALargeTextLoadsByPiecesAndAStopKeepsTheText) {
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/grand.txt").toStdString();
  std::string text;
  for (int i = 0; text.size() < 2200000; ++i) text += std::to_string(i) + " caf\xc3\xa9 1.5 2.25\r\n";
  {
    QFile out(QString::fromStdString(path));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.data(), qint64(text.size()));
  }
  for (bool large : {false, true}) {
    auto f = Boite(large);
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(f->Texte.widget()) != nullptr, large);
    f->Texte.SetText("avant");
    f->changes = 0;
    std::vector<double> shares;
    EXPECT_FALSE(f->Texte.LoadFile(path, rtfText, [&](double share) {
      shares.push_back(share);
      return share <= 0.5;
    })) << large;
    EXPECT_EQ(f->Texte.Text(), "avant") << large;
    EXPECT_EQ(f->changes, 0) << large;
    EXPECT_TRUE(f->Texte.LoadFile(path, rtfText, [&](double share) {
      shares.push_back(share);
      return true;
    })) << large;
    EXPECT_GE(std::count_if(shares.begin(), shares.end(), [](double s) { return s > 0.5 && s < 1; }), 2) << large;
    EXPECT_EQ(f->Texte.Text(), text) << large;
    EXPECT_EQ(f->changes, 1) << large;
    // Still a box to type in: the caret, the selection and its formats.
    f->Texte.SetSelStart(int(QString::fromStdString(text).size()) - 6);
    f->Texte.SetSelLength(6);
    EXPECT_EQ(f->Texte.SelText(), "2.25\r\n");
    f->Texte.SetSelBold(true);
    EXPECT_TRUE(f->Texte.SelBold());
    f->Texte.SetSelText("9");
    EXPECT_EQ(f->Texte.Text(), text.substr(0, text.size() - 6) + "9");
    f->Texte.Undo();
    EXPECT_EQ(f->Texte.Text(), text) << large;
    f->Unload();
  }
}

// Marks on a new text and on the text as loaded (whose RTF formats stay),
// their offsets counting a line break as two, the size raised from the
// range's first character.
TEST(RichTextBox, MarkedTextsTakeTheirColoursInOneEdit) {
  for (bool large : {false, true}) {
    auto f = Boite(large);
    f->Texte.SetText("old");
    const std::string text = "ab\r\ncd\r\nef";
    f->changes = 0;
    EXPECT_TRUE(f->Texte.SetMarkedText(&text, {{0, 10, RGB(0, 0, 0)}, {4, 2, RGB(0, 0, 128), true},
                                              {8, 2, RGB(0, 128, 0), true, 4}}));
    EXPECT_EQ(f->changes, 1);
    EXPECT_EQ(f->Texte.Text(), text);
    const auto at = [&](int start) {
      f->Texte.SetSelStart(start);
      f->Texte.SetSelLength(1);
    };
    at(0);
    EXPECT_EQ(f->Texte.SelColor(), RGB(0, 0, 0));
    EXPECT_FALSE(f->Texte.SelBold());
    at(4);
    EXPECT_EQ(f->Texte.SelColor(), RGB(0, 0, 128));
    EXPECT_TRUE(f->Texte.SelBold());
    EXPECT_EQ(f->Texte.SelText(), "c");
    at(8);
    EXPECT_EQ(f->Texte.SelColor(), RGB(0, 128, 0));
    EXPECT_DOUBLE_EQ(f->Texte.SelFontSize(), f->Texte.FontSize() + 4);
    at(1);
    EXPECT_FALSE(f->Texte.SelBold());

    f->Texte.LoadFile(TARVO_TEST_DATA_DIR "/sample.rtf");
    const std::string loaded = f->Texte.Text();
    EXPECT_FALSE(f->Texte.SetMarkedText(nullptr, {{0, 3, RGB(255, 0, 0)}}, [](double) { return false; }));
    EXPECT_TRUE(f->Texte.SetMarkedText(nullptr, {{0, 3, RGB(255, 0, 0)}}));
    EXPECT_EQ(f->Texte.Text(), loaded);
    at(0);
    EXPECT_EQ(f->Texte.SelColor(), RGB(255, 0, 0));
    EXPECT_EQ(f->Texte.Find("a priori"), 8);
    EXPECT_TRUE(f->Texte.SelBold());
    EXPECT_EQ(f->Texte.SelColor(), f->Texte.ForeColor());
    f->Unload();
  }
}

}  // namespace
}  // namespace tarvo::tk
