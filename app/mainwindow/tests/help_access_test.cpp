/*
 * Exercises the help entry points: AfficheAide by mode, topic and language, the warning for an
 * absent folder, F1 inside a dialog, the context id of the active child window, and the pages
 * shipped beside the program. The HelpTest cases read a small temporary folder through the global
 * FichierAide, and they look at results in the shared viewer returned by tk::Help(), so a page
 * left by one call is still there for the next. The context id test needs the main window started
 * first and builds its child windows through the factories of FenetresExpress and
 * FenetresMoyennes. The last test uses no fixture and reads the real pages.
 */
#include <QApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <set>

#include "app/mainwindow/help_access.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/tests/help_folder.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/text_box.h"

namespace tk = tarvo::tk;

namespace {

class HelpTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    FichierAide = aide_.Dossier();
  }
  tk::HelpViewer& h = tk::Help();
  // Being a member, it has written its pages before SetUp takes their path, and it removes them
  // with the test object.
  DossierAideEssai aide_;
};

TEST_F(HelpTest, ModesShowTheContentsATopicTheIndexOrTheSearch) {
  struct Case {
    int16_t langue, mode;
    int32_t context;
    int tab;
    const char* page;  // language folder and file
  };
  // Topic 0 and a topic without a page, 99999, both land on index.html. The rows for modes 2 and 3
  // give no page, so the loop checks their tab alone.
  const Case cases[] = {
      {1, 1, 0, tk::HelpContentsTab, "en/index.html"}, {1, 1, 3, tk::HelpContentsTab, "en/3.html"},
      {0, 1, 3, tk::HelpContentsTab, "fr/3.html"},      {0, 1, 0, tk::HelpContentsTab, "fr/index.html"},
      {1, 1, 99999, tk::HelpContentsTab, "en/index.html"}, {1, 2, 3, tk::HelpIndexTab, nullptr},
      {1, 3, 3, tk::HelpSearchTab, nullptr},
  };
  // The search row must stay last and in English: the checks after the loop read the search it
  // leaves and the "en" folder with Langue still 1.
  for (const Case& c : cases) {
    Langue = c.langue;
    AfficheAide(c.mode, c.context);
    EXPECT_TRUE(h.Visible());
    EXPECT_EQ(h.CurrentTab(), c.tab) << c.mode << " " << c.context;
    if (c.page) {
      EXPECT_EQ(h.CurrentPage(), aide_.Dossier() + "/" + c.page) << c.context;
    }
  }
  // The search ran at once on the pages of the language.
  EXPECT_EQ(h.SearchText(), "TEST");
  // Two hits are index.html and 3.html of the English folder, which both hold TEST; the French
  // pair must not be counted.
  ASSERT_EQ(h.SearchHits().size(), 2u);
  EXPECT_EQ(h.SearchHits()[0].path, aide_.Page("en", "3.html"));
  // Other modes do nothing.
  AfficheAide(1, 3);
  // Page 3 was loaded just before, so a wrong move to the contents by mode 4 or 0 would show in
  // CurrentPage.
  AfficheAide(4, 0);
  AfficheAide(0, 0);
  EXPECT_EQ(h.CurrentPage(), aide_.Page("en", "3.html"));
  EXPECT_TRUE(tk::testing::Shown().empty());
}

TEST_F(HelpTest, AMissingFolderGivesTheWarningAndNothingElse) {
  struct Case {
    int16_t langue;
    const char* text;
    const char* title;
  };
  const Case cases[] = {{0, "introuvable", " : problème"}, {1, "unobtainable", " : problem"}};
  FichierAide = aide_.Dossier() + "/absent";
  for (const Case& c : cases) {
    Langue = c.langue;
    for (int16_t mode : {1, 2, 3}) {
      // The viewer keeps its page from one call to the next, so the test compares with the page
      // before the call and not with an empty one.
      const std::string before = h.CurrentPage();
      tk::testing::Clear();
      AfficheAide(mode, 3);
      ASSERT_EQ(tk::testing::Shown().size(), 1u);
      EXPECT_EQ(tk::testing::Shown()[0].text, c.text);
      EXPECT_EQ(tk::testing::Shown()[0].title, FichierAide + (c.langue ? "/en" : "/fr") + c.title);
      EXPECT_EQ(h.CurrentPage(), before);
    }
  }
}

// A dialog whose key handler sets its help context id on F1, as several windows do.
class DialogueF1 : public tk::Form {
 public:
  DialogueF1() : Form("DialogueF1") {
    // Key preview hands the key to the form's handler before the text box that has the focus, so
    // the context id is set by the time the help is looked up.
    SetKeyPreview(true);
    KeyDown = [this](int& code, int) {
      if (code == tk::vbKeyF1) SetHelpContextID(id);
    };
  }
  tk::TextBox Boite{this, "Boite"};
  int id = 0;
};

TEST_F(HelpTest, F1InADialogShowsTheTopicItsHandlerSets) {
  InstalleAide();
  // Id 3 comes first so that id 0 has to move the viewer from 3.html back to the contents page.
  for (auto [id, page] : {std::pair{3, "3.html"}, std::pair{0, "index.html"}}) {
    DialogueF1 d;
    d.id = id;
    d.Show();
    // The keys sent below go to the active window and its focused control, so both are settled,
    // and pending events run, before F1 is sent.
    QApplication::setActiveWindow(d.window());
    d.Boite.SetFocus();
    tk::DoEvents();
    tk::SendKeys("{F1}");
    tk::DoEvents();
    EXPECT_EQ(h.CurrentPage(), aide_.Page("en", page)) << id;
    d.Unload();
  }
}

// A child window of a numbered kind, keeping the window contract, with what
// the help rule reads of the Zadovud and means windows.
class Fenetre : public tk::Form, public PageActiveExpress, public CorrelationQuilvar {
 public:
  // An empty kind means the window takes no number at load and gives none back at unload;
  // otherwise both handlers must use the same kind.
  Fenetre(std::string name, std::string kind) : Form(std::move(name), tk::FormKind::MdiChild), kind_(std::move(kind)) {
    LoadEvent = [this] {
      if (!kind_.empty()) PrendNumeroFenetre(*this, kind_);
    };
    Activate = [this] { MiseAJourFenetreActive(*this, true); };
    UnloadEvent = [this](int&) {
      if (!kind_.empty()) LibereNumeroFenetre(*this, kind_);
    };
  }
  int16_t RetournePageActive() override { return page; }
  bool CadreCorrelVisible() override { return correlation; }
  int16_t page = 0;
  bool correlation = false;

 private:
  std::string kind_;
};

TEST_F(HelpTest, TheContextIdOfTheActiveWindow) {
  frmMdi f;
  Demarre(f);
  EXPECT_EQ(ContexteAideFenetreActive(), 0);  // no child window
  // OuvreNouvelleFenetre gets its windows from these factories. They are global, so the end of the
  // test clears them.
  FenetresExpress.Fabrique = [] { return std::make_unique<Fenetre>("FExpress", "E"); };
  FenetresMoyennes.Fabrique = [] { return std::make_unique<Fenetre>("Quilvar", "B"); };
  // Showing and focusing the window is not enough: DoEvents lets the Activate handler run before
  // the id is read.
  auto active = [](tk::Form& w) {
    w.Show();
    w.SetFocus();
    tk::DoEvents();
    return ContexteAideFenetreActive();
  };
  struct Case {
    const char* name;
    int16_t expected;
  };
  // These windows differ in their name alone and have no kind, so the id must come from the name.
  for (const Case& c : {Case{"KDVData", 400}, Case{"FComZEP", 600}, Case{"Sortie", 0}, Case{"Orvique", 10000},
                        Case{"Melange", 5500}, Case{"Dosterk", 6000}, Case{"Varnoud", 7000}, Case{"Bormane", 9000},
                        Case{"Internet", 0}}) {
    Fenetre w(c.name, "");
    EXPECT_EQ(active(w), c.expected) << c.name;
    w.Unload();
  }
  {
    Fenetre kaduni("Kaduni", "");
    for (int16_t langue : {0, 1}) {
      Langue = langue;
      // The language is added to the id: 5200 in French, 5201 in English.
      EXPECT_EQ(active(kaduni), 5200 + langue);
    }
    kaduni.Unload();
  }
  ASSERT_TRUE(OuvreNouvelleFenetre("E", -1));
  // The cast holds because the factory above builds a Fenetre for this kind.
  auto& zadovud = static_cast<Fenetre&>(FenetresExpress(NumeroExpress));
  zadovud.page = 3;
  EXPECT_EQ(active(zadovud), 504);
  zadovud.Unload();

  ASSERT_TRUE(OuvreNouvelleFenetre("B", 0));
  auto& quilvar = static_cast<Fenetre&>(FenetresMoyennes(NumeroMoyennes));
  EXPECT_EQ(active(quilvar), 5000);
  quilvar.correlation = true;
  for (int16_t langue : {0, 1}) {
    Langue = langue;
    EXPECT_EQ(active(quilvar), 5020 + langue);
  }
  // A means window opened from an output window takes that window's number, above the maximum.
  NumeroMoyennes = int16_t(MaxFenetresAnalyse + 7);
  // Langue is still 1 and the correlation frame still shown, which gave 5021 a moment ago, so the
  // number above the maximum takes precedence.
  EXPECT_EQ(ContexteAideFenetreActive(), 901);
  // Back in range before the unload, whose handler calls LibereNumeroFenetre.
  NumeroMoyennes = 1;
  quilvar.Unload();
  FenetresExpress.Fabrique = nullptr;
  FenetresMoyennes.Fabrique = nullptr;
}

// The pages shipped beside the program.
TEST(HelpPages, BothLanguagesHoldTheSameIdsEveryPageLinksToTheContents) {
  const QString root = TARVO_BIN_DIR "/aide";
  std::set<std::string> ids[2];
  const char* languages[] = {"fr", "en"};
  for (int l = 0; l < 2; ++l) {
    QDirIterator it(root + "/" + languages[l], {"*.html"}, QDir::Files);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile f(path);
      // An assertion here leaves the whole test, so an unreadable page also skips the comparison
      // of the two languages.
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(f.readAll());
      EXPECT_TRUE(html.contains(QRegularExpression(R"(<a href="index\.html">)"))) << path.toStdString();
      EXPECT_TRUE(html.contains(QRegularExpression("<title>[^<]+</title>"))) << path.toStdString();
      EXPECT_TRUE(html.contains(R"(<meta name="keywords")")) << path.toStdString();
      ids[l].insert(QFileInfo(path).completeBaseName().toStdString());
    }
  }
  EXPECT_EQ(ids[0], ids[1]);
  // The pages of the help context ids that the start dialog, the about box, the help menu's web entry,
  // the sampling simulator's windows, the tutor windows and the means windows use.
  for (const char* id : {"index", "3", "9000", "5500", "901"}) EXPECT_TRUE(ids[0].count(id) && ids[1].count(id)) << id;
}

}  // namespace
