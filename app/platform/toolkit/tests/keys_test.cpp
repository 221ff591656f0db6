/*
 * Drives small forms with made-up input and checks what the toolkit reports back. Keys go through
 * SendKeys and reach the focused control once DoEvents has run, so the key tests let events run
 * before they read focus or text. Mouse events are sent straight to a widget and handled before
 * the call returns, so a drop can be read at once. The pointer shape belongs to the whole
 * application, so tests that change it check that no override cursor stays behind.
 */
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/text_box.h"

namespace tarvo::tk {
namespace {

class BoxesForm : public Form {
 public:
  BoxesForm() : Form("FCases") {}
  ControlArray<TextBox> Entree{this, "Entree"};
  Timer Chrono{this, "Chrono"};

 protected:
  void Design() override {
    // Tops come out at 500, 900 and 1300 twips with a height of 300, so the boxes never overlap.
    // They are loaded in the order Tab is expected to visit them.
    for (int i = 1; i <= 3; ++i) Entree.Load(i).Move(100, 100 + 400 * i, 1500, 300);
  }
};

// Shows the form as the active window with the focus in a box.
void Activate(BoxesForm& f, int box) {
  f.Show();
  // A Qt widget has the focus only while its window is active, so SetFocus waits for the
  // activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
  f.Entree(box).SetFocus();
  DoEvents();
}

TEST(Keys, TabMovesToTheNextControlAndShiftTabBack) {
  BoxesForm f;
  Activate(f, 1);
  ASSERT_TRUE(f.Entree(1).HasFocus());
  SendKeys("{Tab}");
  DoEvents();
  EXPECT_TRUE(f.Entree(2).HasFocus());
  EXPECT_EQ(ActiveControl(), &f.Entree(2));
  SendKeys("+{Tab}");
  DoEvents();
  EXPECT_TRUE(f.Entree(1).HasFocus());
  f.Unload();
}

TEST(Keys, CtrlZUndoesAndCtrlVPastes) {
  BoxesForm f;
  Activate(f, 2);
  SendKeys("12");
  DoEvents();
  EXPECT_EQ(f.Entree(2).Text(), "12");
  // One undo takes back both typed characters: the text goes from "12" to empty, not to "1".
  SendKeys("^(Z)");
  DoEvents();
  EXPECT_EQ(f.Entree(2).Text(), "");
  Clipboard::SetText("2.5");
  SendKeys("^V");
  DoEvents();
  EXPECT_EQ(f.Entree(2).Text(), "2.5");
  // A key name that is not known raises a runtime error instead of being typed as text.
  EXPECT_THROW(SendKeys("{Nowhere}"), vb::RuntimeError);
  f.Unload();
}

TEST(Keys, TheTimerRunsWhileEventsGoThrough) {
  BoxesForm f;
  int ticks = 0;
  f.Chrono.TimerEvent = [&] {
    ++ticks;
    f.Chrono.SetEnabled(false);  // a one-shot mark, as the export confirmation is
  };
  // Setting the interval is enough to start the timer; nothing here enables it first.
  f.Chrono.SetInterval(20);
  // Up to 200 rounds of 5 ms give a 20 ms timer about a second to fire. The loop stops at the
  // first tick.
  for (int i = 0; i < 200 && ticks == 0; ++i) {
    DoEvents();
    QThread::msleep(5);
  }
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(f.Chrono.Enabled());
  f.Unload();
}

TEST(Keys, TheHourglassComesAndGoesOnce) {
  SetMousePointer(vbHourglass);
  // Qt keeps override cursors on a stack. If the repeated call pushed a second one, the single
  // vbDefault below would uncover the first and overrideCursor() would not be null.
  SetMousePointer(vbHourglass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  SetMousePointer(vbDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(MousePointer(), vbDefault);
}

}  // namespace
}  // namespace tarvo::tk

namespace tarvo::tk {
namespace {

// Records where a drag ends: the box and the form each write their own text to `dropped`, so a
// test can tell which of them got the drop. The handlers can be set in the constructor because the
// controls, though declared below it, are built before its body runs.
class DropForm : public Form {
 public:
  DropForm() : Form("FDrop") {
    Nombre.DragDrop = [this](Control& source, double x, double) {
      dropped = source.Name() + " on box";
      dropX = x;
    };
    DragDrop = [this](Control& source, double, double) { dropped = source.Name() + " on form"; };
    operation.MouseDown = [this](int, int, double, double) { operation.Drag(1); };
  }
  ImageBox operation{this, "operation"};
  TextBox Nombre{this, "Nombre"};
  std::string dropped;
  // Stays at -1 until the box takes a drop, so a drop at its left edge (0) cannot be mistaken for
  // none.
  double dropX = -1;

 protected:
  void Design() override {
    Move(0, 0, 6000, 4000);
    operation.Move(0, 0, 300, 300);
    Nombre.Move(1500, 1500, 1500, 300);
  }
};

// Sends the release to the dragged control's widget, wherever the pointer is, as Qt does for the
// widget that took the press. The local position may then lie outside the receiver, and the drop
// target has to be found from the global one.
void Release(QWidget* receiver, QPoint global) {
  QMouseEvent release(QEvent::MouseButtonRelease, receiver->mapFromGlobal(global), global,
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &release);
}

TEST(DragDrop, ADraggedControlIsDroppedOnTheControlUnderThePointer) {
  DropForm f;
  f.Show();
  // A window manager places the window before it shows it: the places read
  // from here on are where the pointer finds the controls.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
  DoEvents();
  // Ten pixels into the box, which at 15 twips to the pixel is the 150 expected in dropX.
  QPoint onBox = f.Nombre.widget()->mapToGlobal(QPoint(10, 5));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(f.operation.widget()->mapToGlobal(QPoint(5, 5))),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // Runs the MouseDown handler, which starts the drag before the release is sent.
  QApplication::sendEvent(f.operation.widget(), &press);
  Release(f.operation.widget(), onBox);
  EXPECT_EQ(f.dropped, "operation on box");
  EXPECT_DOUBLE_EQ(f.dropX, 150);  // twips from the box's left edge

  f.dropped.clear();
  f.operation.Drag(1);
  // Pixel (300, 20) is 4500 by 300 twips: right of the picture, which ends at 300, and of the box,
  // which ends at 3000, so the bare form takes the drop.
  Release(f.operation.widget(), f.client()->mapToGlobal(QPoint(300, 20)));
  EXPECT_EQ(f.dropped, "operation on form");

  f.dropped.clear();
  f.operation.Drag(1);
  f.operation.Drag(0);  // cancelled: nothing is dropped
  Release(f.operation.widget(), onBox);
  EXPECT_TRUE(f.dropped.empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  f.Unload();
}

}  // namespace
}  // namespace tarvo::tk
