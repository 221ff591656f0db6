// Message, input, file, colour and font boxes, each through one function.
// Tests queue the answers: a queued answer is taken without showing anything,
// and every box asked for is recorded with what it would have shown.
#pragma once

#include <QAction>
#include <QMenu>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/fonts.h"

namespace tarvo::tk {

// Style words of the message box, added together: buttons, icon, default button.
enum MsgBoxStyle {
  vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
  vbRetryCancel = 5, vbCritical = 16, vbQuestion = 32, vbExclamation = 48,
  vbInformation = 64, vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512
};
enum MsgBoxAnswer { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Shows a message box; returns the answer (1 OK, 2 Cancel, 6 Yes, 7 No ...).
// An empty title shows the program's name.
int MsgBox(const std::string& prompt, int style = vbOKOnly, const std::string& title = {});

// Asks for a text; an empty text when cancelled.
std::string InputBox(const std::string& prompt, const std::string& title = {},
                     const std::string& defaultText = {});

// Flags of the file dialogs, as the windows pass them.
enum FileDialogFlags {
  cdlOFNOverwritePrompt = 2, cdlOFNHideReadOnly = 4, cdlOFNPathMustExist = 2048,
  cdlOFNFileMustExist = 4096, cdlOFNCreatePrompt = 8192
};

struct FileDialogRequest {
  bool save = false;
  std::string title;
  // Pairs of description and pattern: "Data|*.don;*.dat|All|*.*".
  std::string filter;
  int filterIndex = 1;  // from 1
  std::string initialFolder;
  std::string fileName;
  int flags = 0;
};

struct FileDialogAnswer {
  bool cancelled = true;
  std::string path;
  int filterIndex = 1;
};

// Shows the open or save dialog.
FileDialogAnswer ShowFileDialog(const FileDialogRequest& request);

// The colour dialog: the chosen colour, or nothing when cancelled.
std::optional<Colour> ChooseColour(Colour initial);
// The font dialog: the chosen font, or nothing when cancelled.
std::optional<FontSpec> ChooseFont(const FontSpec& initial);
// The print dialog: false when cancelled.
bool ShowPrintDialog();

// Where a pop-up menu opens: a point of the screen, and the same point in
// twips of the form it was asked over (as tests read it back).
struct PopupPlace {
  QPoint global;
  int x = 0;
  int y = 0;
};
// Shows a pop-up menu at the place, or at the mouse pointer; the item chosen or null.
QAction* ShowPopupMenu(QMenu* menu, const PopupPlace* place = nullptr);

// For tests: answers given in place of the user, and a record of what was asked.
namespace testing {

struct ShownBox {
  std::string kind;  // "message", "input", "open", "save", "colour", "font", "print", "popup"
  std::string title;
  std::string text;  // prompt, or the file dialog's filter
  int style = 0;     // message style word, or file dialog flags
  std::vector<std::string> buttons;  // message box captions in order; default first when set
  int defaultButton = 0;             // 1-based place of the default button
  std::string defaultText;           // input box default, file dialog initial folder
  int x = -1, y = -1;                // pop-up place in twips of its form; -1 at the pointer
};

void QueueMessageAnswer(int answer);
void QueueInputAnswer(std::optional<std::string> text);  // nothing: cancelled
void QueueFileAnswer(FileDialogAnswer answer);
// A name that the user types in the next file dialog and accepts: the answer
// is the path the dialog makes of it in the folder where it opened.
void QueueTypedFileName(std::string typed);
void QueueColourAnswer(std::optional<Colour> colour);
void QueueFontAnswer(std::optional<FontSpec> font);
void QueuePrintAnswer(bool ok);
// The caption of the pop-up item to choose ("&" included), empty for none.
void QueuePopupAnswer(std::string caption);

// Every box asked for since the last Clear, in order.
const std::vector<ShownBox>& Shown();
void Clear();
// Unattended (set, or always on the offscreen platform, where nobody could
// answer), a box without a queued answer is not shown: it is recorded and
// answers as a user pressing its default button would (Cancel where it has none).
void SetUnattended(bool on);
bool Unattended();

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
