// The shared ways of typing: filters of number, name and one-digit boxes, the
// common key-down handler (Enter and arrows move the focus, Insert toggles the
// overwrite mode, F9 opens the operation on a number), the operation icon and
// the spin scroll bars of number boxes.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/toolkit/control.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

// Overwrite typing in number boxes: 0 or -1.
extern int16_t ModeRecouvrement;
// The operation icon's operation: 0 calculator, 1 inverse, 2 square root,
// 3 square; -9 after a drop outside a number box.
extern int16_t TypeOperation;
// The value handed to the calculator and back (empty when it was closed without one).
extern std::string ValeurCalculatrice;
// -1 when the calculator was opened to return its value to the clipboard.
extern int32_t RetourCalculatrice;
// The word of the last search, written by the find dialog and read by its
// search and by the output window.
extern std::string MotCherche;

// KeyPress of a number box (the active control): key becomes 0 when refused,
// or is replaced. mode 0 no filter; above 0 blanks allowed (3 also "*" after
// "/"); -1 no blanks; -2 neither "*" nor "/"; -3 no "/" and the comma kept.
void FiltreToucheNombre(int16_t mode, int& key);
// KeyPress of a name box: the key, or 0 when refused.
int FiltreToucheNom(int key, int16_t allowAccents, int16_t allowBrackets, int16_t allowOperators);
// KeyPress of a one-digit box: a digit replaces the old one, anything else is refused.
void FiltreChiffreUnique(tarvo::tk::TextBox& box, int& key);
// KeyDown of the windows (that preview their keys); shift: 1 Shift, 2 Ctrl, 4 Alt.
void GereToucheClavier(int16_t navigation, int& keyCode, int shift, int16_t arrows);
// Applies TypeOperation to a number box (mode -1), or opens the calculator on
// the number selected in the active control, else the clipboard's (mode -9).
void AppliqueOperation(tarvo::tk::Control& control, int16_t mode);
// The operation icon: a click picks it up for the calculator, a drop of it on
// itself opens the calculator.
void LieIconeOperation(tarvo::tk::ImageBox& operation);
// Adds the scroll bar's value to the box's number, not below minimum, and sets
// the bar back to 0.
void IncrementeParAscenseur(tarvo::tk::RangeControl& scrollBar, tarvo::tk::TextBox& box, int16_t minimum);
void OuvreCalculatrice();
