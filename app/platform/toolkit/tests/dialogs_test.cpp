#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/platform/toolkit/dialog_language.h"
#include "app/platform/toolkit/dialogs.h"
#include "testing/temporary_folder.h"

namespace tarvo::tk {
namespace {

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override { testing::Clear(); }
  void TearDown() override { testing::Clear(); }
};

TEST_F(Dialogs, AQueuedAnswerComesBackAndTheBoxIsRecorded) {
  testing::QueueMessageAnswer(vbNo);
  EXPECT_EQ(MsgBox("quitter?", 292, "Tarvo"), vbNo);
  ASSERT_EQ(testing::Shown().size(), 1u);
  const testing::ShownBox& box = testing::Shown()[0];
  EXPECT_EQ(box.kind, "message");
  EXPECT_EQ(box.title, "Tarvo");
  EXPECT_EQ(box.text, "quitter?");
  EXPECT_EQ(box.style, 292);
  EXPECT_EQ(box.buttons, (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(box.defaultButton, 2);
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(Dialogs, TheBoxesSpeakFrenchAfterASwitchToFrenchAndEnglishAgainAfterTheSwitchBack) {
  FileDialogRequest open;
  open.title = "ouvrir";
  open.filter = "Données|*.don|Tous|*.*";
  open.flags = cdlOFNFileMustExist;
  struct Case {
    bool french;
    std::vector<std::string> yesNoCancel, abortRetryIgnore, input;
    std::vector<std::string> fileTexts;  // labels and buttons of the open dialog
  } cases[] = {
      {true, {"Oui", "Non", "Annuler"}, {"Abandonner", "Réessayer", "Ignorer"}, {"OK", "Annuler"},
       {"Voir dans :", "&Nom de fichier :", "Fichiers de type :", "&Ouvrir", "Annuler"}},
      {false, {"Yes", "No", "Cancel"}, {"Abort", "Retry", "Ignore"}, {"OK", "Cancel"},
       {"Look in:", "File &name:", "Files of type:", "&Open", "Cancel"}},
  };
  for (const Case& c : cases) {
    // The French texts come from the toolkit's translations, installed with the program.
    EXPECT_TRUE(SetDialogLanguage(c.french));
    testing::Clear();
    MsgBox("?", vbYesNoCancel);
    MsgBox("?", vbAbortRetryIgnore);
    MsgBox("!", vbOKOnly);
    InputBox("niveau");
    const auto& shown = testing::Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].buttons, c.yesNoCancel) << c.french;
    EXPECT_EQ(shown[1].buttons, c.abortRetryIgnore) << c.french;
    EXPECT_EQ(shown[2].buttons, std::vector<std::string>{"OK"}) << c.french;
    EXPECT_EQ(shown[3].buttons, c.input) << c.french;
    const std::vector<std::string> texts = testing::FileDialogTexts(open);
    for (const std::string& t : c.fileTexts) EXPECT_TRUE(Holds(texts, t)) << t;
    // The kinds of the list, which Qt names from the MIME database in English.
    const std::string folder = testing::FileDialogTypeName(open, TARVO_BIN_DIR);
    EXPECT_EQ(folder == "Dossier", c.french) << folder;
  }
}

TEST_F(Dialogs, WithoutAnAnswerTheDefaultButtonAnswers) {
  // Style word: buttons + icon + default button.
  struct Case {
    int style;
    int answer;
  } cases[] = {{0, vbOK},        {48, vbOK},   {1, vbOK},     {33, vbOK},  {289, vbCancel},
               {35, vbYes},      {291, vbNo},  {547, vbCancel}, {36, vbYes}, {292, vbNo},
               {2, vbAbort},     {5, vbRetry}, {261, vbCancel}};
  for (const Case& c : cases) EXPECT_EQ(MsgBox("?", c.style), c.answer) << c.style;
  EXPECT_EQ(testing::Shown().back().title, "Tarvo");  // an empty title names the program
}

TEST_F(Dialogs, InputAndFileAnswersAreQueuedToo) {
  testing::QueueInputAnswer(std::string("0.95"));
  testing::QueueInputAnswer(std::nullopt);
  EXPECT_EQ(InputBox("niveau", "", "0.9"), "0.95");
  EXPECT_EQ(InputBox("niveau"), "");
  EXPECT_EQ(testing::Shown()[0].defaultText, "0.9");

  FileDialogRequest open;
  open.title = "ouvrir un fichier de données";
  open.filter = "*.don|*.don|*.*|*.*";
  open.filterIndex = 2;
  open.initialFolder = "/tmp";
  open.flags = cdlOFNFileMustExist;
  testing::QueueFileAnswer({false, "/tmp/ESSAI.DAT", 1});
  FileDialogAnswer a = ShowFileDialog(open);
  EXPECT_FALSE(a.cancelled);
  EXPECT_EQ(a.path, "/tmp/ESSAI.DAT");
  EXPECT_EQ(a.filterIndex, 1);
  EXPECT_TRUE(ShowFileDialog(open).cancelled);  // nothing queued: cancelled
  const testing::ShownBox& shown = testing::Shown()[2];
  EXPECT_EQ(shown.kind, "open");
  EXPECT_EQ(shown.title, "ouvrir un fichier de données");
  EXPECT_EQ(shown.text, "*.don|*.don|*.*|*.*");
  EXPECT_EQ(shown.defaultButton, 2);
  EXPECT_EQ(shown.defaultText, "/tmp");
}

TEST_F(Dialogs, ColourFontAndPrintDialogs) {
  testing::QueueColourAnswer(RGB(1, 2, 3));
  EXPECT_EQ(ChooseColour(0), RGB(1, 2, 3));
  EXPECT_FALSE(ChooseColour(0).has_value());
  testing::QueuePrintAnswer(true);
  EXPECT_TRUE(ShowPrintDialog());
  EXPECT_FALSE(ShowPrintDialog());
  FontSpec f;
  f.name = "Courier New";
  testing::QueueFontAnswer(f);
  EXPECT_EQ(ChooseFont(FontSpec())->name, "Courier New");
}

}  // namespace
}  // namespace tarvo::tk

#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/dialog_language.h"
#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/event.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <new>
#include <vector>

namespace tarvo::tk {
namespace {

TEST_F(Dialogs, AnErrorThatAHandlerDoesNotTrapIsShownAndStopsThere) {
  Event<> click;
  bool after = false;
  click = [] { vb::Raise(380); };
  click();
  after = true;
  EXPECT_TRUE(after);
  ASSERT_EQ(testing::Shown().size(), 1u);
  EXPECT_EQ(testing::Shown()[0].text.find("Run-time error '380':"), 0u);
  EXPECT_EQ(testing::Shown()[0].style, vbCritical);
}

// The name typed is the file chosen, double quotes and all: Qt's dialog alone
// would take quo'te".don for a list of quoted names and answer ".don".
TEST_F(Dialogs, ANameTypedWithQuotesIsTheFileChosen) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  FileDialogRequest request;
  request.initialFolder = folder;
  request.filter = "*.don|*.don";
  const struct {
    std::string typed, path;
  } cases[] = {
      {"quo'te\".don", folder + "/quo'te\".don"},
      {"plain.don", folder + "/plain.don"},
      {folder + "/sub/\"x\".don", folder + "/sub/\"x\".don"},
      {"caf\u00e9 \u00e0.don", folder + "/caf\u00e9 \u00e0.don"},
  };
  for (const auto& c : cases) EXPECT_EQ(testing::TypedFilePath(request, c.typed), c.path) << c.typed;
}

// The dialog opens on the file chosen last; the name typed over it is the
// file chosen, whether a file of that name is in the folder or not.
TEST_F(Dialogs, ANameTypedOverTheLastFileIsTheFileChosen) {
  TemporaryFolder dir("tarvo-dialogs");
  const std::string folder = dir.path().string();
  for (const char* name : {"first.zep", "second.zep"}) std::ofstream(folder + "/" + name) << "x";
  FileDialogRequest request;
  request.initialFolder = folder + "/";
  request.filter = "*.zep|*.zep";
  request.fileName = folder + "/first.zep";
  request.flags = cdlOFNHideReadOnly + cdlOFNCreatePrompt;
  for (const char* typed : {"second.zep", "none.zep", "first.zep"})
    EXPECT_EQ(testing::TypedFilePath(request, typed), folder + "/" + typed) << typed;
}

// A name that is not UTF-8 (made under a Latin-1 locale) is left out of Qt's
// own list: the dialog lists it below, its odd byte read as Windows-1252, and
// answers with the name's bytes as they are on disk, in both modes.
TEST_F(Dialogs, ANameThatIsNotUtf8IsListedAndChosenByItsBytes) {
  TemporaryFolder dir("tarvo-dialogs");
  const std::string folder = dir.path().string();
  const std::string odd = "caf\xE9 o'k.don", other = "\xC0 part.txt", plain = "plain.don";
  for (const std::string& name : {odd, other, plain}) std::ofstream(folder + "/" + name) << "1 2\r\n";
  ASSERT_TRUE(std::filesystem::create_directory(folder + "/dossier \xE9.don"));
  FileDialogRequest request;
  request.initialFolder = folder;
  request.filter = "Data|*.don|All|*.*";
  for (bool save : {false, true}) {
    request.save = save;
    request.flags = save ? 0 : cdlOFNFileMustExist;
    request.filterIndex = 1;
    EXPECT_EQ(testing::OtherFileNames(request), (std::vector<std::string>{"caf\u00e9 o'k.don"})) << save;
    const std::string chosen = testing::ChosenOtherFileName(request, 0);
    EXPECT_EQ(chosen, folder + "/" + odd) << save;
    std::ifstream back(chosen, std::ios::binary);
    EXPECT_TRUE(back.good()) << save;
    request.filterIndex = 2;
    EXPECT_EQ(testing::OtherFileNames(request), (std::vector<std::string>{"caf\u00e9 o'k.don", "\u00c0 part.txt"}))
        << save;
  }
  // A folder of UTF-8 names alone shows no other list.
  TemporaryFolder clean("tarvo-dialogs");
  request.initialFolder = clean.path().string();
  EXPECT_TRUE(testing::OtherFileNames(request).empty());
}

// A fault of the program (not a run-time error) names the window, the step
// and the fault, in the program's language, and the program goes on: from a
// handler of the layer's events, and from any object's event through the
// program's application object.
TEST_F(Dialogs, AFaultOfTheProgramIsReportedWithItsWindowAndStep) {
  QWidget window;
  window.setWindowTitle("'Moyennes 1'");
  QLineEdit* box = new QLineEdit(&window);
  window.show();
  // A display with a window manager, or none, gives the focus when it will:
  // the window is asked for and waited for, not taken as given on showing.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  box->setFocus();
  QApplication::processEvents();
  Event<> click;
  click = [] {
    try {
      (void)std::vector<int>().at(3);
    } catch (const std::exception&) {
      std::throw_with_nested(StepFault("void FMoyennes::Trace() (app/means/x.cpp:12)"));
    }
  };
  for (bool french : {false, true}) {
    SetDialogLanguage(french);
    testing::Clear();
    click();
    ASSERT_EQ(testing::Shown().size(), 1u);
    const std::string text = testing::Shown()[0].text;
    EXPECT_EQ(text.find(french ? "Erreur interne du programme\r\n\r\nFenêtre : 'Moyennes 1'\r\n"
                               "Étape : void FMoyennes::Trace() (app/means/x.cpp:12)\r\nErreur : "
                               : "Internal error of the program\r\n\r\nWindow: 'Moyennes 1'\r\n"
                                 "Step: void FMoyennes::Trace() (app/means/x.cpp:12)\r\nError: "),
              0u)
        << text;
    EXPECT_NE(text.find("vector"), std::string::npos) << text;  // the library's description of the fault
    EXPECT_EQ(testing::Shown()[0].style, vbCritical);
  }
  SetDialogLanguage(false);

  // An object whose own event handler throws: reported by the application
  // object, which survives it and dispatches the next event.
  struct Faulty : QObject {
    bool event(QEvent* e) override {
      if (e->type() == QEvent::User) throw std::bad_alloc();
      return QObject::event(e);
    }
  } faulty;
  testing::Clear();
  QEvent user(QEvent::User);
  EXPECT_FALSE(QApplication::sendEvent(&faulty, &user));
  ASSERT_EQ(testing::Shown().size(), 1u);
  EXPECT_NE(testing::Shown()[0].text.find("Error: std::bad_alloc"), std::string::npos) << testing::Shown()[0].text;
  testing::Clear();
  QApplication::postEvent(&faulty, new QEvent(QEvent::User));
  QApplication::processEvents();
  EXPECT_EQ(testing::Shown().size(), 1u) << "a posted event's fault is reported at the event loop";
}

// A missing library that ends an event is named in a plain box in the
// program's language, not reported as a fault of the program.
TEST_F(Dialogs, AMissingLibraryEndingAnEventIsNamedInTheProgramsLanguage) {
  Event<> click;
  click = [] {
    throw tarvo::LibraryError(tarvo::LibraryError::Kind::NotLoaded, "/opt/tarvo/libsfcore.so", "no such file");
  };
  for (bool french : {false, true}) {
    SetDialogLanguage(french);
    testing::Clear();
    click();
    ASSERT_EQ(testing::Shown().size(), 1u);
    EXPECT_EQ(testing::Shown()[0].text,
              french ? "impossible de charger la bibliothèque /opt/tarvo/libsfcore.so : no such file"
                     : "cannot load the library /opt/tarvo/libsfcore.so: no such file");
    EXPECT_EQ(testing::Shown()[0].style, vbOKOnly);
  }
  SetDialogLanguage(false);
}

}  // namespace
}  // namespace tarvo::tk
