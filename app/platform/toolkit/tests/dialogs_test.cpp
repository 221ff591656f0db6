#include <gtest/gtest.h>

#include <algorithm>

#include "app/platform/toolkit/dialog_language.h"
#include "app/platform/toolkit/dialogs.h"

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

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/event.h"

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

}  // namespace
}  // namespace tarvo::tk
