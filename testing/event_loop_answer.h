// For the benchmarks of windows: processes the pending events until the event
// loop answers a posted call within 50 ms three times in a row, then finishes
// the layout of every rich text and waits again, so that a window that goes
// on laying its text out after it showed is timed with all that work; gives
// up after limit seconds.
#pragma once

#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <chrono>

inline void AttendReponse(double limit = 240) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto answers = [&] {
    for (int prompt = 0; prompt < 3;) {
      bool answered = false;
      const auto asked = Clock::now();
      QTimer::singleShot(0, [&] { answered = true; });
      while (!answered) QApplication::processEvents(QEventLoop::AllEvents, 10);
      prompt = Clock::now() - asked < std::chrono::milliseconds(50) ? prompt + 1 : 0;
      if (std::chrono::duration<double>(Clock::now() - start).count() > limit) return;
    }
  };
  answers();
  // A rich text box lays a long text out by steps on a timer, and the loop
  // answers between them: how much of the layout was timed depended on the
  // load of the machine. Asking each document its size finishes the layout.
  for (QWidget* w : QApplication::allWidgets())
    if (auto* e = qobject_cast<QTextEdit*>(w)) e->document()->size();
  answers();
}
