/*
 * Drives the list window with real Qt events and checks what it leaves for its caller. Mode "n" is
 * a chooser: a click or Enter closes it, with the position counted from 1 in the form's tag and
 * the text in the list's tag. Mode "o" is a viewer that stays open and can copy or save its text.
 * The window is shown modally, so each interaction is queued before the call that blocks.
 * Language, help folder and prepared dialog answers are global and have to be put back after use.
 */
#include "app/output/list_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/mainwindow/help_access.h"
#include "app/mainwindow/tests/help_folder.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"
#include "testing/temporary_folder.h"

namespace tk = tarvo::tk;
namespace fs = std::filesystem;

namespace {

// The cast is unchecked: it relies on the toolkit list being built on a QListWidget.
QListWidget* Widget(ListeGeneForm& form) { return static_cast<QListWidget*>(form.Liste.widget()); }

// visualItemRect gives viewport coordinates, so both events go to the viewport and not to the list
// itself.
void ClickItem(ListeGeneForm& form, int row) {
  QListWidget* list = Widget(form);
  const QPoint at = list->visualItemRect(list->item(row)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // Qt's button state in a release event no longer includes the button just released, hence
    // NoButton there.
    QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &event);
  }
}

// Both events are delivered at once, without the event loop. Enter and Space also need their text,
// as a keyboard would send it.
void Key(QWidget* target, Qt::Key key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

class ListWindow : public ::testing::Test {
 protected:
  void SetUp() override { Langue = 0; }
  // Unloads the form even if a test stopped halfway, and drops dialog answers that were queued but
  // not used, so that they cannot reach the next test.
  void TearDown() override {
    DechargeFeuille(form);
    tk::testing::Clear();
    Langue = 0;
  }
  // The title "T" also heads the text that the viewer copies and saves.
  void Fill(const std::string& mode, std::vector<std::string> items = {"a", "b", "c", "d", "e"}) {
    for (const auto& item : items) form.Liste.AddItem(item);
    form.SetCaption("T");
    form.TexteTitre.SetText("T");
    form.InitListeGene(mode, 0);
  }
  // Shows the window modally while the step runs; a step that leaves it open
  // is followed by a press on Fermer, so no test can hang.
  bool ShowWhile(std::function<void()> step) {
    bool closedByStep = false;
    // Queued before Show, which returns only when the window closes; the timer fires inside its
    // event loop. The references captured stay valid because this function is still waiting in
    // Show. The result is true only if the step itself closed the window.
    QTimer::singleShot(0, [&] {
      step();
      closedByStep = !form.Visible();
      if (!closedByStep) form.BoutonAnnuler.SetValue(true);
    });
    form.Show(1);
    return closedByStep;
  }
  ListeGeneForm form;
};


TEST_F(ListWindow, ChooserClosesOnAClickWithThePositionAndText) {
  Fill("n");
  EXPECT_TRUE(ShowWhile([&] { ClickItem(form, 2); }));
  EXPECT_EQ(form.Tag(), "3");
  EXPECT_EQ(form.Liste.Tag(), "c");
}

// End goes to the fifth item and Up back to the fourth, so Enter gives "4" and "d" wherever the
// first two Downs led.
TEST_F(ListWindow, ChooserArrowKeysPickNothingEnterPicks) {
  Fill("n");
  EXPECT_TRUE(ShowWhile([&] {
    QListWidget* list = Widget(form);
    list->setFocus();
    Key(list, Qt::Key_Down);
    Key(list, Qt::Key_Down);
    Key(list, Qt::Key_End);
    Key(list, Qt::Key_Up);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.Tag(), "");
    Key(list, Qt::Key_Return, "\r");
  }));
  EXPECT_EQ(form.Tag(), "4");
  EXPECT_EQ(form.Liste.Tag(), "d");
}

TEST_F(ListWindow, ChooserClosedWithoutAPickGivesAnEmptyTag) {
  // The three ways out without a choice: the close button, Escape and the window's own close box.
  const std::vector<std::function<void(ListeGeneForm&)>> closings = {
      [](ListeGeneForm& f) { f.BoutonAnnuler.SetValue(true); },
      [](ListeGeneForm& f) { Key(Widget(f), Qt::Key_Escape); },
      [](ListeGeneForm& f) { f.window()->close(); },  // the close box
  };
  for (size_t k = 0; k < closings.size(); ++k) {
    SCOPED_TRACE(k);
    Fill("n");
    form.Liste.SetListIndex(1);  // a caller's preset counts only until the window closes
    EXPECT_EQ(form.Tag(), "2");
    EXPECT_TRUE(ShowWhile([&] { closings[k](form); }));
    EXPECT_EQ(form.Tag(), "");
    DechargeFeuille(form);
    EXPECT_EQ(form.Tag(), "");
  }
}

TEST_F(ListWindow, ViewerClicksNeverCloseAndItsTextIsCopied) {
  Fill("o", {"a", "b"});
  // False means that the window was still open after a click, Enter and Space.
  EXPECT_FALSE(ShowWhile([&] {
    ClickItem(form, 1);
    Key(Widget(form), Qt::Key_Return, "\r");
    Key(Widget(form), Qt::Key_Space, " ");
  }));
  EXPECT_EQ(form.Tag(), "");
  // The form is hidden but still loaded, so its buttons work and its list keeps its items.
  form.BoutonSauve(2).SetValue(true);
  EXPECT_EQ(tk::Clipboard::GetText(), "T\r\n\r\na\r\nb\r\n\r\n\r\n");
}

TEST_F(ListWindow, ViewerSavesAppendToTheFile) {
  const TemporaryFolder folder{"tarvo-liste"};
  const fs::path file = folder / "liste.txt";
  Fill("o", {"a", "b"});
  // One answer for each save: not cancelled, the path, then the index 1. The second save must find
  // the file already there.
  for (int i = 0; i < 2; ++i) tk::testing::QueueFileAnswer({false, file.string(), 1});
  form.BoutonSauve(1).SetValue(true);
  form.BoutonSauve(1).SetValue(true);
  tk::testing::QueueFileAnswer({true, "", 1});
  form.BoutonSauve(1).SetValue(true);  // cancelled: nothing written
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // The saved text ends with one more line break than the copied one.
  const std::string once = "T\r\n\r\na\r\nb\r\n\r\n\r\n\r\n";
  EXPECT_EQ(bytes.str(), once + once);
  const auto& shown = tk::testing::Shown();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].title, "ajouter au fichier");
}

TEST_F(ListWindow, ButtonsShareTheClientWidth) {
  for (const char* mode : {"n", "o"}) {
    SCOPED_TRACE(mode);
    Fill(mode);
    // The viewer shows four buttons and the chooser two, as the save and copy buttons are hidden
    // there. The closing button comes last, at 3w or at w.
    const int n = std::string(mode) == "o" ? 4 : 2;
    const int w = (form.ScaleWidth() - 50) / n;
    EXPECT_EQ(form.Width(), 8250);
    EXPECT_NEAR(form.BoutonAide.Width(), w, 15);
    EXPECT_NEAR(form.BoutonAnnuler.Width(), w, 15);
    EXPECT_NEAR(form.BoutonAnnuler.Left(), (n - 1) * w, 15);
    EXPECT_EQ(form.BoutonSauve(1).Visible(), n == 4);
    EXPECT_EQ(form.CadreTitre.Visible(), n == 4);
    EXPECT_NEAR(form.Liste.Width(), form.ScaleWidth(), 15);
    // The viewer's title frame takes 780 from the list's height, which leaves 7665.
    EXPECT_NEAR(form.Liste.Height(), n == 4 ? 8445 - 780 : 8445, 15);
    if (n == 4) { EXPECT_NEAR(form.BoutonSauve(2).Left(), 2 * w, 15); }
    DechargeFeuille(form);
  }
}

TEST_F(ListWindow, HelpButtonShowsTheTopicGiven) {
  DossierAideEssai aide;
  FichierAide = aide.Dossier();
  // Topic 3 opens its own page and topic 0 the index.
  for (auto [topic, page] : {std::pair{3, "3.html"}, std::pair{0, "index.html"}}) {
    for (const char* item : {"a"}) form.Liste.AddItem(item);
    form.InitListeGene("n", int16_t(topic));
    form.BoutonAide.SetValue(true);
    EXPECT_EQ(tk::Help().CurrentPage(), aide.Page("fr", page));
    DechargeFeuille(form);
  }
  // TearDown does not reset this global, so it is cleared here.
  FichierAide.clear();
}

TEST_F(ListWindow, EnglishCaptionsAndTheSeam) {
  Langue = 1;
  // The language must be set before loading for the captions to come out in English.
  form.Load();
  EXPECT_EQ(form.BoutonSauve(1).Caption(), "&Save");
  EXPECT_EQ(form.BoutonSauve(2).Caption(), "cli&Pboard");
  EXPECT_EQ(form.BoutonAnnuler.Caption(), "&Close");
  EXPECT_EQ(form.EtiTitre.Caption(), " &Title");
  DechargeFeuille(form);
  Langue = 0;

  // From here on the caller's path is tested: the enlarged list works on the shared form, not on
  // the fixture's.
  InstalleListeGene();
  tk::Form caller("Appelant");
  tk::ListBox levels(&caller, "Niveaux");
  for (const char* item : {"0.90", "0.95", "0.975"}) levels.AddItem(item);
  // Queued first, because the next call blocks until the click on row 2 closes the window; the
  // position returned is 3.
  QTimer::singleShot(0, [] { ClickItem(ListeGene(), 2); });
  int16_t chosen = 0;
  AfficheListeAgrandie(levels, "niveaux", "n", chosen, 0);
  EXPECT_EQ(chosen, 3);
  EXPECT_FALSE(ListeGene().Loaded());
  // Put back by hand, since the fixture leaves this global alone.
  FenetresPrincipales = {};
  caller.Unload();
}

}  // namespace
