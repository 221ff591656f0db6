// Key codes as the windows know them: virtual key codes (Enter 13, Tab 9,
// Left 37 ... F1 112), the shift mask (1 Shift, 2 Ctrl, 4 Alt) and keystrokes
// sent to the active window.
#pragma once

#include <QKeyEvent>
#include <string>

namespace tarvo::tk {

enum KeyCode : int {
  vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17,
  vbKeyMenu = 18, vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33, vbKeyPageDown = 34,
  vbKeyEnd = 35, vbKeyHome = 36, vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39,
  vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46, vbKeyF1 = 112, vbKeyF9 = 120,
  vbKeyF12 = 123
};

// The virtual key code of a Qt key event, 0 when it has none.
int VirtualKey(const QKeyEvent& e);
// 1 Shift, 2 Ctrl, 4 Alt.
int ShiftMask(Qt::KeyboardModifiers m);

// Sends keystrokes to the focused control, after the current event: letters
// stand for themselves, "+" Shift, "^" Ctrl, "%" Alt, a group in parentheses
// takes the modifier, and names in braces: {Tab}, {Enter}, {Esc}, {BS},
// {Del}, {Home}, {End}, {Left}, {Right}, {Up}, {Down}, {F1}..{F12}, {+} ...
// "{Tab}" moves to the next control, "+{Tab}" to the previous, "^(Z)" undoes,
// "^V" pastes. Unknown names raise error 5.
void SendKeys(const std::string& keys);

}  // namespace tarvo::tk
