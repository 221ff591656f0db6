// The language of the standard boxes and dialogs, which follows the program's.
#pragma once

#include <string>
#include <vector>

#include "app/platform/toolkit/dialogs.h"

namespace tarvo::tk {

// Set with the program's language: in French the message boxes take French
// buttons and the toolkit's own dialogs (file, input, colour, print, the edit
// menus of the boxes) its French translation; back in English both are
// dropped. False when French was asked for and the translation could not be
// loaded (the message boxes' buttons are French all the same).
bool SetDialogLanguage(bool french);
// True while the program speaks French.
bool DialogLanguageFrench();

namespace testing {

// The texts of the labels, then of the push buttons, of the file dialog that
// the request shows, built as ShowFileDialog builds it but not shown.
std::vector<std::string> FileDialogTexts(const FileDialogRequest& request);
// The kind that the file dialog of the request shows in its list for the file
// or folder at path, built as ShowFileDialog builds it but not shown.
std::string FileDialogTypeName(const FileDialogRequest& request, const std::string& path);
// The path that the file dialog of the request answers when the user types
// typed as the file's name and accepts it, built as ShowFileDialog builds it
// but not shown.
std::string TypedFilePath(const FileDialogRequest& request, const std::string& typed);
// The names of the request's folder that Qt's list leaves out (they are not
// UTF-8), as the dialog lists them below it; and the path it answers when the
// user chooses the one at row and accepts it.
std::vector<std::string> OtherFileNames(const FileDialogRequest& request);
std::string ChosenOtherFileName(const FileDialogRequest& request, int row);

}  // namespace testing
}  // namespace tarvo::tk
