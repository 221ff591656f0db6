// The language of the standard boxes and dialogs, which follows the program's.
#pragma once

namespace tarvo::tk {

// Set with the program's language: in French the message boxes take French
// buttons and the toolkit's own dialogs (file, input, colour, print, the edit
// menus of the boxes) its French translation; back in English both are
// dropped. False when French was asked for and the translation could not be
// loaded (the message boxes' buttons are French all the same).
bool SetDialogLanguage(bool french);
// True while the program speaks French.
bool DialogLanguageFrench();

}  // namespace tarvo::tk
