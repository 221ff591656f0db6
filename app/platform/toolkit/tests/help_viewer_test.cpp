/*
 * Checks the help viewer on a small folder of pages written afresh for each test, and the F1 key
 * that asks for help from a form. The viewer tests open a page, the index or a search, then read
 * back the current page, tab, hits and history, working the viewer's own browser, list and buttons
 * as a user would. The F1 test puts a recording handler in place of the help display and compares
 * the numbers it receives.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/text_box.h"

namespace tarvo::tk {
namespace {

// A failed ASSERT leaves only this helper, not the test that called it. The file is closed when f
// goes out of scope, so the page is complete on return.
void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The pieces go in unescaped, which lets the body carry links; a double quote in the keywords
// would end the attribute.
QByteArray Page(const char* title, const char* keywords, const char* body) {
  return QByteArray("<html><head><meta charset=\"utf-8\"><title>") + title +
         "</title><meta name=\"keywords\" content=\"" + keywords + "\"></head><body>" + body + "</body></html>";
}

// A help folder of three pages: the contents and topics 3 and 7.
class HelpFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString d = dir_.path() + "/en";
    QDir().mkpath(d);
    Write(d + "/index.html", Page("Sommaire", "sommaire", "<a href=\"3.html\">Démarrage</a> <a href=\"7.html\">Sept</a>"));
    Write(d + "/3.html", Page("Démarrage", "démarrage, documents, fenêtre d'aide", "Le dialogue de départ. <a href=\"index.html\">Sommaire</a>"));
    Write(d + "/7.html", Page("Sept", "documents", "Une page de TEST. <a href=\"index.html\">Sommaire</a>"));
    // Lies one level above the help folder and does exist, so a link to it can only fail for being
    // outside.
    Write(dir_.path() + "/outside.html", Page("Dehors", "", "x"));
    folder_ = d.toStdString();
  }
  std::string File(const char* name) const { return folder_ + "/" + name; }
  QTemporaryDir dir_;
  std::string folder_;
};

TEST_F(HelpFolder, ContentsTopicsIndexAndSearch) {
  HelpViewer& h = Help();
  h.DisplayContents(folder_);
  EXPECT_TRUE(h.Visible());
  EXPECT_EQ(h.CurrentTab(), HelpContentsTab);
  EXPECT_EQ(h.CurrentPage(), File("index.html"));
  EXPECT_EQ(h.window()->windowTitle().toStdString(), "Sommaire");

  h.DisplayContext(folder_, 3);
  EXPECT_EQ(h.CurrentPage(), File("3.html"));
  h.DisplayContext(folder_, 99999);  // no such page: the contents
  EXPECT_EQ(h.CurrentPage(), File("index.html"));
  h.DisplayContext(folder_, 0);
  EXPECT_EQ(h.CurrentPage(), File("index.html"));

  h.DisplayIndex(folder_);
  EXPECT_EQ(h.CurrentTab(), HelpIndexTab);
  // A keyword found on two pages is listed once for each, with the page title added; the others
  // stand alone. The order respects accents: by plain bytes démarrage would come after documents.
  EXPECT_EQ(h.IndexEntries(),
            (std::vector<std::string>{"démarrage", "documents - Démarrage", "documents - Sept", "fenêtre d'aide",
                                      "sommaire"}));

  h.DisplaySearch(folder_, "TEST", true);
  EXPECT_EQ(h.CurrentTab(), HelpSearchTab);
  EXPECT_EQ(h.SearchText(), "TEST");
  ASSERT_EQ(h.SearchHits().size(), 1u);
  EXPECT_EQ(h.SearchHits()[0].title, "Sept");
  EXPECT_EQ(h.SearchHits()[0].path, File("7.html"));
  // Not run: the box holds the query, the list stays empty.
  h.DisplaySearch(folder_, "test", false);
  EXPECT_TRUE(h.SearchHits().empty());
}

// All three pages contain the word sommaire, two of them only in the text of a link. "page absent"
// finds nothing because one word is missing, and a query of blanks finds nothing rather than every
// page.
TEST_F(HelpFolder, SearchNeedsEveryWordAndIgnoresCase) {
  const auto pages = ReadHelpPages(folder_);
  ASSERT_EQ(pages.size(), 3u);
  auto titles = [&](const std::string& q) {
    std::vector<std::string> t;
    for (const HelpHit& h : SearchHelpPages(pages, q)) t.push_back(h.title);
    return t;
  };
  EXPECT_EQ(titles("sommaire"), (std::vector<std::string>{"Démarrage", "Sept", "Sommaire"}));
  EXPECT_EQ(titles("page  test"), (std::vector<std::string>{"Sept"}));
  EXPECT_EQ(titles("page absent"), std::vector<std::string>{});
  EXPECT_EQ(titles("   "), std::vector<std::string>{});
}

TEST_F(HelpFolder, LinksAreFollowedOnlyInsideTheFolder) {
  HelpViewer& h = Help();
  h.DisplayContext(folder_, 3);
  auto* browser = h.window()->findChild<QTextBrowser*>();
  ASSERT_NE(browser, nullptr);
  emit browser->anchorClicked(QUrl("index.html"));
  EXPECT_EQ(h.CurrentPage(), File("index.html"));
  // Each address fails for a different reason: a real page outside the folder, a web address whose
  // last part names a page that exists here, a file elsewhere on the disk, and a missing page
  // inside the folder.
  for (const char* url : {"../outside.html", "http://example.org/7.html", "file:///etc/passwd", "absent.html"}) {
    emit browser->anchorClicked(QUrl(url));
    EXPECT_EQ(h.CurrentPage(), File("index.html")) << url;
  }
}

// Back and Forward walk the pages shown, by button and by Alt+Left / Alt+Right
// wherever the focus stands, and are enabled only where there is a page to go to.
TEST_F(HelpFolder, BackAndForwardThroughThePagesShown) {
  HelpViewer& h = Help();
  h.DisplayContext(folder_, 3);
  EXPECT_FALSE(h.CanGoBack());
  EXPECT_FALSE(h.CanGoForward());
  auto* browser = h.window()->findChild<QTextBrowser*>();
  ASSERT_NE(browser, nullptr);
  emit browser->anchorClicked(QUrl("index.html"));
  // The history is now 3, index, 7, with the last as current; a followed link counts as a step
  // just like a page asked for by number.
  h.DisplayContext(folder_, 7);
  EXPECT_TRUE(h.CanGoBack());
  EXPECT_FALSE(h.CanGoForward());

  QPushButton* back = nullptr;
  QPushButton* forward = nullptr;
  // The buttons are found by their default labels, so this has to come before SetLabels changes
  // them. The pointers stay good for the checks afterwards.
  for (QPushButton* b : h.window()->findChildren<QPushButton*>()) {
    if (b->text() == "Back") back = b;
    if (b->text() == "Forward") forward = b;
  }
  ASSERT_NE(back, nullptr);
  ASSERT_NE(forward, nullptr);
  QApplication::setActiveWindow(h.window());
  auto key = [&](QWidget* focus, Qt::Key k) {
    focus->setFocus();
    DoEvents();
    QTest::keyClick(focus, k, Qt::AltModifier);
    DoEvents();
  };
  auto* list = h.window()->findChild<QListWidget*>();
  key(browser, Qt::Key_Left);
  EXPECT_EQ(h.CurrentPage(), File("index.html"));
  EXPECT_TRUE(back->isEnabled());
  EXPECT_TRUE(forward->isEnabled());
  key(list, Qt::Key_Left);
  EXPECT_EQ(h.CurrentPage(), File("3.html"));
  EXPECT_FALSE(back->isEnabled());
  key(browser, Qt::Key_Left);  // nowhere to go: the page stays
  EXPECT_EQ(h.CurrentPage(), File("3.html"));
  key(browser, Qt::Key_Right);
  EXPECT_EQ(h.CurrentPage(), File("index.html"));
  forward->click();
  EXPECT_EQ(h.CurrentPage(), File("7.html"));
  EXPECT_FALSE(forward->isEnabled());
  key(browser, Qt::Key_Right);
  EXPECT_EQ(h.CurrentPage(), File("7.html"));
  // Two steps back lead from 7 to page 3, the start of the history. Showing 7 from there replaces
  // index and 7, leaving 3, 7.
  back->click();
  back->click();
  // A page shown from the middle drops the pages after it.
  h.DisplayContext(folder_, 7);
  EXPECT_EQ(h.CurrentPage(), File("7.html"));
  EXPECT_FALSE(h.CanGoForward());
  back->click();
  EXPECT_EQ(h.CurrentPage(), File("3.html"));
  // The page shown again is no new step and keeps the pages after it.
  h.DisplayContext(folder_, 3);
  EXPECT_FALSE(h.CanGoBack());
  EXPECT_TRUE(h.CanGoForward());
  forward->click();
  EXPECT_EQ(h.CurrentPage(), File("7.html"));
  // The buttons take the labels of the interface language.
  h.SetLabels({"Sommaire", "Index", "Rechercher", "Lister les rubriques", "Précédent", "Suivant"});
  EXPECT_EQ(back->text().toStdString(), "Précédent");
  EXPECT_EQ(forward->text().toStdString(), "Suivant");
  h.SetLabels({});
  h.window()->close();
}

TEST_F(HelpFolder, EscapeClosesTheViewerFromEachOfItsParts) {
  HelpViewer& h = Help();
  // The value -1 stands for the contents again, but with the focus in the page itself. Each pass
  // has to open the viewer anew, because Escape closed it in the pass before.
  for (int tab : {int(HelpContentsTab), int(HelpIndexTab), int(HelpSearchTab), -1}) {
    if (tab == HelpIndexTab) h.DisplayIndex(folder_);
    else if (tab == HelpSearchTab) h.DisplaySearch(folder_, "TEST", true);
    else h.DisplayContext(folder_, 3);
    ASSERT_TRUE(h.Visible());
    QApplication::setActiveWindow(h.window());
    if (tab == -1) h.window()->findChild<QTextBrowser*>()->setFocus();
    DoEvents();
    SendKeys("{ESC}");
    DoEvents();
    EXPECT_FALSE(h.Visible()) << tab;
  }
  // Any other key leaves it open.
  h.DisplayContext(folder_, 3);
  QApplication::setActiveWindow(h.window());
  SendKeys("a");
  DoEvents();
  EXPECT_TRUE(h.Visible());
}

// F1 shows the help of the active control, else of its window, once the key handlers let it pass.
class F1Form : public Form {
 public:
  // Key preview lets the form's handler see the key before the text box does. The help number is
  // set inside the handler, so it must still count for the same key press; a code of 0 drops the
  // key.
  F1Form() : Form("Essai") {
    SetKeyPreview(true);
    KeyDown = [this](int& code, int) {
      if (code == vbKeyF1) {
        SetHelpContextID(formId);
        if (dropKey) code = 0;
      }
    };
  }
  TextBox Boite{this, "Boite"};
  int formId = 0;
  bool dropKey = false;

 protected:
  void Design() override { Boite.Move(100, 100, 1500, 300); }
};

TEST(ContextHelp, F1AfterTheKeyHandlers) {
  struct Case {
    int formId, controlId;
    bool drop;
    std::vector<int> expected;
  };
  // In turn: the control has no number and the form's 3 is used; neither has one and 0 is still
  // passed on; the control's 5 wins over the form's 3; the dropped key shows nothing.
  const Case cases[] = {{3, 0, false, {3}}, {0, 0, false, {0}}, {3, 5, false, {5}}, {3, 0, true, {}}};
  for (const Case& c : cases) {
    std::vector<int> shown;
    SetContextHelpHandler([&](int id) { shown.push_back(id); });
    F1Form f;
    f.formId = c.formId;
    f.dropKey = c.drop;
    f.Show();
    // Under a window manager the window is active when the manager says so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    f.Boite.SetHelpContextID(c.controlId);
    f.Boite.SetFocus();
    DoEvents();
    SendKeys("{F1}");
    DoEvents();
    EXPECT_EQ(shown, c.expected) << c.formId << " " << c.controlId;
    f.Unload();
  }
  // The handler holds a reference to a list local to the loop, so it must not stay set after the
  // last pass.
  SetContextHelpHandler(nullptr);
}

}  // namespace
}  // namespace tarvo::tk
