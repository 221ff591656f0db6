/*
 * Translates between Qt keys and virtual key codes, and plays a string of keystrokes into the
 * application's own event queue. VirtualKey and ShiftMask read incoming events; QtKey and
 * Modifiers go the other way for SendKeys. SendKeys walks its string from left to right, gathers
 * modifiers in a mask, has NamedKey turn each name or character into a Stroke, and Post queues
 * that as a press and a release. Modifiers travel only as flags on those events; no separate
 * Shift, Ctrl or Alt press is sent.
 */
#include "app/platform/toolkit/keys.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "app/platform/toolkit/errors.h"

namespace tarvo::tk {

int VirtualKey(const QKeyEvent& e) {
  int k = e.key();
  // Qt numbers letters, digits and function keys in unbroken runs, so an offset is enough: Key_F3
  // gives 112 + 2 = 114.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    // Qt reports Shift+Tab as a key of its own; both give the Tab code, and ShiftMask tells them
    // apart.
    case Qt::Key_Tab: case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return: case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    case Qt::Key_Plus: return 187;
    default: return 0;
  }
}

namespace {

// The Qt key of a virtual key code.
Qt::Key QtKey(int vk) {
  // Letters must come in upper case: a lower-case 'p' is 112 and would be taken for F1.
  if (vk >= 'A' && vk <= 'Z') return Qt::Key(Qt::Key_A + (vk - 'A'));
  if (vk >= '0' && vk <= '9') return Qt::Key(Qt::Key_0 + (vk - '0'));
  if (vk >= 112 && vk <= 135) return Qt::Key(Qt::Key_F1 + (vk - 112));
  switch (vk) {
    case vbKeyBack: return Qt::Key_Backspace;
    case vbKeyTab: return Qt::Key_Tab;
    case vbKeyReturn: return Qt::Key_Return;
    case vbKeyEscape: return Qt::Key_Escape;
    case vbKeySpace: return Qt::Key_Space;
    case vbKeyPageUp: return Qt::Key_PageUp;
    case vbKeyPageDown: return Qt::Key_PageDown;
    case vbKeyEnd: return Qt::Key_End;
    case vbKeyHome: return Qt::Key_Home;
    case vbKeyLeft: return Qt::Key_Left;
    case vbKeyUp: return Qt::Key_Up;
    case vbKeyRight: return Qt::Key_Right;
    case vbKeyDown: return Qt::Key_Down;
    case vbKeyInsert: return Qt::Key_Insert;
    case vbKeyDelete: return Qt::Key_Delete;
    default: return Qt::Key_unknown;
  }
}

}  // namespace

int ShiftMask(Qt::KeyboardModifiers m) {
  // The bits add up, so Shift with Ctrl gives 3; modifiers other than these three are dropped.
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}

namespace {

Qt::KeyboardModifiers Modifiers(int mask) {
  Qt::KeyboardModifiers m;
  if (mask & 1) m |= Qt::ShiftModifier;
  if (mask & 2) m |= Qt::ControlModifier;
  if (mask & 4) m |= Qt::AltModifier;
  return m;
}

}  // namespace

namespace {

struct Stroke {
  Qt::Key key;
  // What the key types, carried by the key event; empty for keys such as the arrows that only act.
  QString text;
};

Stroke NamedKey(const QString& name) {
  static const std::pair<const char*, int> names[] = {
      {"TAB", vbKeyTab},   {"ENTER", vbKeyReturn}, {"ESC", vbKeyEscape},
      {"ESCAPE", vbKeyEscape}, {"BS", vbKeyBack}, {"BACKSPACE", vbKeyBack},
      {"DEL", vbKeyDelete}, {"DELETE", vbKeyDelete}, {"HOME", vbKeyHome},
      {"END", vbKeyEnd},   {"LEFT", vbKeyLeft},   {"RIGHT", vbKeyRight},
      {"UP", vbKeyUp},     {"DOWN", vbKeyDown},   {"PGUP", vbKeyPageUp},
      {"PGDN", vbKeyPageDown}, {"INSERT", vbKeyInsert}, {"INS", vbKeyInsert}};
  QString upper = name.toUpper();
  if (upper == "~") upper = "ENTER";
  for (auto [n, vk] : names)
    if (upper == n) {
      QString text;
      if (vk == vbKeyTab) text = "\t";
      if (vk == vbKeyReturn) text = "\r";
      if (vk == vbKeyBack) text = "\b";
      if (vk == vbKeyEscape) text = "\x1b";
      return {QtKey(vk), text};
    }
  // "F" alone is too short for this test and goes on as a letter. "F5" gives code 111 + 5 = 116,
  // which QtKey turns into Key_F5; numbers above 16 end in error 5.
  if (upper.size() >= 2 && upper[0] == 'F') {
    bool ok = false;
    int n = upper.mid(1).toInt(&ok);
    if (ok && n >= 1 && n <= 16) return {QtKey(111 + n), {}};
  }
  // Qt's code for a Latin letter is that of its capital, so "a" becomes Key_A while the text keeps
  // the case as written.
  if (name.size() == 1) return {Qt::Key(name[0].toUpper().unicode()), name};
  RaiseError(5);
}

// The target is chosen when the stroke is queued, not when it is delivered. With neither a focused
// widget nor an active window the stroke is dropped. Mask 6 below is Ctrl or Alt, so Alt chords
// lose their text too.
void Post(const Stroke& s, int mask) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  if (!target) return;
  Qt::KeyboardModifiers m = Modifiers(mask);
  Qt::Key key = s.key;
  if (key == Qt::Key_Tab && (mask & 1)) key = Qt::Key_Backtab;
  // Ctrl chords carry no text so the control takes them as commands.
  QString text = (mask & 6) ? QString() : s.text;
  // The event queue takes ownership and deletes the events after delivery, so they must be on the
  // heap.
  QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, m, text));
  QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, m, text));
}

}  // namespace

// Strokes are queued as they are parsed: when a later part of the string raises error 5, those
// before it have already been posted.
void SendKeys(const std::string& keys) {
  QString k = QString::fromStdString(keys);
  int mask = 0;
  int i = 0;
  auto one = [&](const Stroke& s, int m) { Post(s, m); };
  while (i < k.size()) {
    QChar c = k[i];
    // Modifiers pile up until a key uses them, so "+^{F5}" sends F5 with mask 3.
    if (c == '+') { mask |= 1; ++i; continue; }
    if (c == '^') { mask |= 2; ++i; continue; }
    if (c == '%') { mask |= 4; ++i; continue; }
    if (c == '{') {
      // The search starts one character past the name's first, so "{}}" names the closing brace
      // itself.
      int close = k.indexOf('}', i + 2);
      if (close < 0) RaiseError(5);
      QString name = k.mid(i + 1, close - i - 1);
      int repeat = 1;
      int blank = name.indexOf(' ');
      // "{LEFT 3}" has its blank at 4 and sends Left three times. A blank at 0 is the key itself,
      // not a separator. A count that is no number reads as 0 and sends nothing.
      if (blank > 0) {
        repeat = std::clamp(name.mid(blank + 1).toInt(), 0, 1000);
        name = name.left(blank);
      }
      Stroke s = NamedKey(name);
      for (int r = 0; r < repeat; ++r) one(s, mask);
      mask = 0;
      i = close + 1;
      continue;
    }
    if (c == '(') {
      int close = k.indexOf(')', i + 1);
      if (close < 0) RaiseError(5);
      // Each character in the group is a key of its own under the same mask; "+", "^", "%" and "{"
      // have no special meaning here.
      for (int j = i + 1; j < close; ++j) one(NamedKey(k.mid(j, 1)), mask);
      mask = 0;
      i = close + 1;
      continue;
    }
    if (c == '~') {
      one(NamedKey("ENTER"), mask);
    } else {
      Stroke s = NamedKey(QString(c));
      if (mask & 2) s.text.clear();
      one(s, mask);
    }
    // A modifier holds for one key or group only: in "^VA" the A goes out plain.
    mask = 0;
    ++i;
  }
}

}  // namespace tarvo::tk
