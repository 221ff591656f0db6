/*
 * Checks menus, and the frame window with its child windows, by triggering Qt actions, sending
 * keys and closing windows from code. The forms' handlers write to a log or to counters, which the
 * tests compare with the order and number of events expected. Where a close or an activation may
 * finish later, DoEvents runs before the state is read. Tests that show a frame unload it before
 * they end, which takes its children with it and leaves MdiFrame() null for the next test.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/menus.h"
#include "app/platform/toolkit/rich_text_box.h"

namespace tarvo::tk {
namespace {

// A frame whose handlers append to `log`, so tests can check which items ran and in what order.
// While `keep` is set, QueryUnload cancels the unload.
class MainWindow : public Form {
 public:
  MainWindow() : Form("frmMdi", FormKind::MdiFrame) {
    Ouvrir.Click = [this] { log.push_back("ouvrir"); };
    // One handler serves the whole array and is told the element's index, so an element loaded
    // later needs no handler of its own: choosing element 1 logs "fenetre 1".
    Fenetre.On(&Menu::Click, [this](int i) { log.push_back("fenetre " + std::to_string(i)); });
    QueryUnload = [this](int& cancel, int) { cancel = keep ? 1 : 0; };
  }
  Menu Fichier{this, "Fichier"};
  Menu Ouvrir{&Fichier, "Ouvrir"};
  Menu Trait{&Fichier, "Trait"};
  MenuArray Fenetre{&Fichier, "Fenetre"};
  Menu Options{this, "Options"};
  Menu Recouvrement{&Options, "Recouvrement"};
  std::vector<std::string> log;
  bool keep = false;

 protected:
  void Design() override {
    SetCaption("Tarvo");
    Fichier.SetCaption("&Fichier");
    Ouvrir.SetCaption("&Ouvrir...");
    Ouvrir.SetShortcut("Ctrl+O");
    // A caption of "-" turns the item into a separator.
    Trait.SetCaption("-");
    Fenetre.Load(0).SetCaption("&1 donnees");
    Recouvrement.SetCaption("&Recouvrement");
  }
};

// Counts its activations and unloads, so tests can tell an event that ran once from one that ran
// twice or not at all.
class Child : public Form {
 public:
  explicit Child(std::string name) : Form(std::move(name), FormKind::MdiChild) {
    Activate = [this] { ++activations; };
    UnloadEvent = [this](int&) { ++unloads; };
  }
  int activations = 0, unloads = 0;

 protected:
  void Design() override { Move(300, 300, 4500, 3000); }
};

class WithMenuBar : public Form {
 public:
  WithMenuBar() : Form("Resultats", FormKind::MdiChild) {}
  Menu Fermer{this, "Fermer"};
  RichTextBox Texte{this, "Texte"};

 protected:
  void Design() override {
    Move(0, 0, 6000, 4000);
    Fermer.SetCaption("&Fermer");
    Texte.Move(0, 0, 3000, 1500);
  }
};

TEST(Menus, AChildWindowsMenuBarStandsAboveItsControls) {
  WithMenuBar w;
  w.Show();
  QMenuBar* bar = w.window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(w.Texte.Top(), 0);
  // Top() is measured from the client area, which starts under the bar. A box at 0 therefore lies
  // at least the bar's height down in the window.
  EXPECT_GE(w.Texte.widget()->mapTo(w.window(), QPoint(0, 0)).y(), bar->height());
  EXPECT_EQ(w.ScaleHeight(), w.client()->height() * kTwipsPerPixel);
  w.Unload();
}

TEST(Menus, ItemsCarryCaptionsChecksTagsAndArrays) {
  MainWindow m;
  m.Load();
  // Fichier and Options, the two menus owned by the form itself; the others sit in their submenus.
  EXPECT_EQ(m.window()->findChild<QMenuBar*>()->actions().size(), 2);
  m.Ouvrir.action()->trigger();
  EXPECT_EQ(m.log, std::vector<std::string>{"ouvrir"});
  EXPECT_EQ(m.Ouvrir.action()->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_TRUE(m.Trait.action()->isSeparator());

  // A check mark is the window's to set: choosing the item leaves it as it was.
  m.Recouvrement.SetChecked(true);
  m.Recouvrement.action()->trigger();
  EXPECT_TRUE(m.Recouvrement.Checked());
  EXPECT_TRUE(m.Recouvrement.action()->isChecked());

  Menu& second = m.Fenetre.Load(1);
  EXPECT_EQ(second.Caption(), "&1 donnees");  // a new element starts as the first
  second.SetCaption("&2 sorties");
  second.SetTag("/tmp/a.out");
  QList<QAction*> items = m.Fichier.submenu()->actions();
  // Ouvrir, the separator and Fenetre 0 and 1, which puts the new element at position 3.
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[3], second.action());  // after the elements before it
  second.action()->trigger();
  EXPECT_EQ(m.log.back(), "fenetre 1");
  EXPECT_EQ(m.Fenetre(1).Tag(), "/tmp/a.out");
  // Asking for an element that was not loaded raises an error and does not create it.
  EXPECT_THROW(m.Fenetre(5), vb::RuntimeError);
  m.Fenetre.Unload(1);
  EXPECT_EQ(m.Fichier.submenu()->actions().size(), 3);
  m.Unload();
}

TEST(Menus, APopupMenuTakesAQueuedChoice) {
  // The queued answers and the record of what was shown outlive a test, so they are cleared at
  // both ends.
  testing::Clear();
  MainWindow m;
  m.Load();
  // With Ouvrir hidden and the separator not counted as a choice, the popup offers a single item,
  // as the recorded buttons show.
  m.Ouvrir.SetVisible(false);
  // Must be queued before PopupMenu, which takes the answer during the call.
  testing::QueuePopupAnswer("&1 donnees");
  m.PopupMenu(m.Fichier);
  EXPECT_EQ(m.log, std::vector<std::string>{"fenetre 0"});
  ASSERT_EQ(testing::Shown().size(), 1u);
  EXPECT_EQ(testing::Shown()[0].buttons, std::vector<std::string>{"&1 donnees"});
  m.PopupMenu(m.Fichier);  // nothing queued: nothing chosen
  EXPECT_EQ(m.log.size(), 1u);
  m.Unload();
  testing::Clear();
}

TEST(Mdi, AChildKeepsItsDesignedSizeAfterAFramedWindow) {
  // A maximised window leaves a frame size behind, as a framed window does.
  Form seule("FSeule");
  seule.Show();
  seule.SetWindowState(vbMaximized);
  (void)seule.Width();
  seule.SetWindowState(vbNormal);
  seule.Unload();
  MainWindow m;
  m.Show();
  Child a("KDVDATA");
  a.Show();
  // The size set in Child::Design. A frame size left over from the window above would make it
  // differ.
  EXPECT_EQ(a.Width(), 4500);
  EXPECT_EQ(a.Height(), 3000);
  m.Unload();
}

TEST(Mdi, ChildrenLiveInTheFrameAndGoWithIt) {
  MainWindow m;
  m.Show();
  Child a("KDVDATA"), b("SORTIE");
  a.Show();
  b.Show();
  EXPECT_EQ(m.mdiArea()->subWindowList().size(), 2);
  EXPECT_EQ(a.Width(), 4500);  // the designed size holds the child's frame
  EXPECT_LT(a.ScaleWidth(), 4500);
  // Activates the child through Qt, not the toolkit, which must still notice it, update ActiveForm
  // and run Activate.
  m.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a.outer()));
  EXPECT_EQ(ActiveForm(), &a);
  EXPECT_GE(a.activations, 1);

  m.keep = true;
  // A refused unload must leave the children loaded too, not only the frame.
  EXPECT_FALSE(m.Unload());
  EXPECT_TRUE(a.Loaded());
  m.keep = false;
  EXPECT_TRUE(m.Unload());
  EXPECT_FALSE(a.Loaded());
  EXPECT_FALSE(b.Loaded());
  // Read after both attempts: a count of one shows that the refused attempt did not run the
  // child's Unload event.
  EXPECT_EQ(a.unloads, 1);
  EXPECT_EQ(MdiFrame(), nullptr);
}

class Editor : public Form {
 public:
  Editor() : Form("FCOMZEP", FormKind::MdiChild) {}
  RichTextBox Editeur{this, "Editeur"};

 protected:
  void Design() override {
    Move(300, 300, 4500, 3000);
    Editeur.Move(0, 0, 4000, 2000);
  }
};

// An item that its menu enables only when opened answers its shortcut typed
// in a child's editor: the menu's Click runs first, then the item's.
TEST(Mdi, AShortcutRunsTheMenusClickBeforeItsItem) {
  MainWindow m;
  Menu Commandes{&m, "Commandes"};
  Menu Enregistrer{&Commandes, "Enregistrer"};
  Enregistrer.SetCaption("&Enregistrer");
  Enregistrer.SetShortcut("Ctrl+S");
  // Qt does not fire the shortcut of a disabled action, so the key works only if the menu's Click
  // runs first and enables the item.
  Enregistrer.SetEnabled(false);
  bool editorActive = true;
  Commandes.Click = [&] {
    m.log.push_back("commandes");
    Enregistrer.SetEnabled(editorActive);
  };
  Enregistrer.Click = [&] { m.log.push_back("enregistrer"); };
  m.Show();
  Editor e;
  e.Show();
  QWidget* editor = e.Editeur.widget();
  editor->setFocus();
  const auto ctrlS = [&] {
    // Carries the control character a keyboard gives for Ctrl+S, so a key that got through to the
    // editor could show up in its text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, "\x13");
    // Falls back on the editor when no widget has the focus, as when the window is not active.
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : editor, &press);
  };
  ctrlS();
  EXPECT_EQ(m.log, (std::vector<std::string>{"commandes", "enregistrer"}));
  EXPECT_EQ(e.Editeur.Text(), "") << "the key is the menu's, not the text's";
  // An item its menu leaves disabled stays silent.
  m.log.clear();
  // The first round left the item enabled. The menu's Click now disables it, so its state has to
  // be read after that Click, not when the key arrives.
  editorActive = false;
  ctrlS();
  EXPECT_EQ(m.log, (std::vector<std::string>{"commandes"}));
  e.Unload();
  m.Unload();
}

TEST(Mdi, ClosingAChildAsksItsQueryUnloadWithTheUserMode) {
  MainWindow m;
  m.Show();
  Child a("KDVDATA");
  int mode = -1;
  a.QueryUnload = [&](int& cancel, int unloadMode) {
    mode = unloadMode;
    cancel = 0;
  };
  a.Show();
  // Closes the outer window as its close box would, so QueryUnload is told that the user asked,
  // not the program.
  a.outer()->close();
  DoEvents();
  EXPECT_EQ(mode, vbFormControlMenu);
  EXPECT_FALSE(a.Loaded());
  m.Unload();
}

TEST(Mdi, ClosingAMaximisedChildGivesTheFrameBackToItsOpenerStillMaximised) {
  MainWindow m;
  m.Show();
  // `earlier` is there as a wrong answer: when the list closes, the frame must go to `opener`, the
  // window active before it, and not to the first child shown.
  Child earlier("KDVDATA"), opener("Dosterk"), list("SortieSimple");
  earlier.Show();
  opener.Show();
  opener.SetWindowState(vbMaximized);
  list.Show();
  list.SetWindowState(vbMaximized);
  DoEvents();
  ASSERT_EQ(ActiveForm(), &list);
  // The first round closes the list by its window, the second by Unload from code. The list is
  // unloaded after the first, so Show loads it afresh.
  for (bool byCode : {false, true}) {
    if (byCode) {
      list.Show();
      list.SetWindowState(vbMaximized);
      DoEvents();
      list.Unload();
    } else {
      list.outer()->close();
    }
    DoEvents();
    EXPECT_FALSE(list.Loaded()) << byCode;
    EXPECT_EQ(ActiveForm(), &opener) << byCode;
    EXPECT_EQ(opener.WindowState(), vbMaximized) << byCode;
  }
  m.Unload();
}

TEST(Mdi, AFreeWindowShownOverTheFramesMenuBarStartsBelowIt) {
  MainWindow m;
  m.Move(0, 0, 12000, 9000);
  m.Show();
  auto* bar = m.window()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(bar, nullptr);
  // The bar's lower edge on the screen, in twips, the unit that Top() uses.
  const int below = bar->mapToGlobal(QPoint(0, bar->height())).y() * kTwipsPerPixel;
  ASSERT_GT(below, 0);
  Form high("Predi"), low("Calculatrice");
  // Top 0 would cover the bar, so this one has to be moved; the next starts 1500 twips, or 100
  // pixels, below it.
  high.Move(150, 0, 4000, 2000);
  low.Move(150, below + 1500, 4000, 2000);
  high.Show();
  low.Show();
  EXPECT_GE(high.Top(), below);
  // Two pixels, 30 twips, of slack for rounding: the window must sit right under the bar, not just
  // somewhere below it.
  EXPECT_LT(high.Top(), below + 2 * kTwipsPerPixel);
  EXPECT_EQ(low.Top(), below + 1500);  // clear of the bar: left where it was put
  // Once shown, a window goes where the program puts it.
  high.SetTop(0);
  high.Show();
  EXPECT_EQ(high.Top(), 0);
  high.Unload();
  low.Unload();
  m.Unload();
}

TEST(Mdi, AChildsTitleBarShowsOnlyTheButtonsItAsksFor) {
  MainWindow m;
  m.Show();
  Child plain("KDVDATA"), fixed("Bormane"), maxOnly("kgroupes"), noBox("Apropos");
  // Loaded first, so that the border is changed on a window that exists but is not yet shown.
  // `noBox` covers a change made afterwards.
  fixed.Load();
  fixed.SetFixedBorder(true);
  maxOnly.Load();
  maxOnly.SetMaximizeButton(true);
  for (Child* c : {&plain, &fixed, &maxOnly, &noBox}) c->Show();
  noBox.SetControlBox(false);  // after it is shown, too
  auto flags = [](Child& c) { return qobject_cast<QMdiSubWindow*>(c.outer())->windowFlags(); };
  // Without CustomizeWindowHint, Qt gives the window its default buttons, so either an explicit
  // maximize button or the missing hint will do.
  EXPECT_TRUE(flags(plain) & Qt::WindowMaximizeButtonHint || !(flags(plain) & Qt::CustomizeWindowHint));
  EXPECT_FALSE(flags(fixed) & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags(fixed) & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags(maxOnly) & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags(maxOnly) & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags(noBox) & Qt::WindowCloseButtonHint);
  // Changing a widget's window flags hides it in Qt, so the child has to be shown again after its
  // control box is taken away.
  EXPECT_TRUE(noBox.outer()->isVisible());
  // A reloaded child starts again from its design.
  fixed.Unload();
  fixed.Show();
  EXPECT_FALSE(flags(fixed) & Qt::CustomizeWindowHint);
  m.Unload();
}

TEST(Forms, AModalFormReturnsWhenItIsHidden) {
  Child dialog("Dialogue");
  int shown = 0;
  // Replaces the handler set in Child's constructor, so `activations` stays at 0 and `shown` does
  // the counting.
  dialog.Activate = [&] {
    ++shown;
    // The zero timer puts the unload off until Activate has returned and the modal wait is
    // handling events.
    QTimer::singleShot(0, [&] { dialog.Unload(); });
  };
  dialog.Show(1);  // returns once the timer has unloaded it
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(dialog.Loaded());
}

}  // namespace
}  // namespace tarvo::tk
