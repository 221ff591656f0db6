// The text box: one line or many (lines end with CR LF in Text, and SelStart
// counts the two characters of a line break as the windows count them).
#pragma once

#include <string>

#include "app/platform/toolkit/control.h"

class QLineEdit;
class QPlainTextEdit;

namespace tarvo::tk {

class TextBox : public Control {
 public:
  using Control::Control;

  std::string Text() const;
  // Runs Change at once when the text changes.
  void SetText(const std::string& text);
  // Puts back a text the box showed before, without Change: for the user
  // nothing changed (a computation that failed is undone).
  void RestoreText(const std::string& text);
  int SelStart() const;
  int SelLength() const;
  std::string SelText() const;
  void SetSelStart(int start);
  void SetSelLength(int length);
  // Replaces the selection (inserts at the caret when there is none).
  void SetSelText(const std::string& text);
  // Undoes the last edit, as the box's own Ctrl+Z does.
  void Undo();
  bool Locked() const { return locked_; }
  void SetLocked(bool on);
  bool MultiLine() const { return multiLine_; }
  // Set while designing: the box is made again as one line or many.
  void SetMultiLine(bool on);
  // 0 none, 1 horizontal, 2 vertical, 3 both (many lines only).
  void SetScrollBars(int bars);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);
  void SetAlignment(int a);
  void SetPasswordChar(const std::string& c);
  // 0 none, 1 fixed single.
  void SetBorderStyle(int style);

  Event<> Change;
  Event<> Click;

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void connectWidget() override;
  void mouseClicked() override { Click(); }

 private:
  QLineEdit* line() const;
  QPlainTextEdit* area() const;
  void changed();
  // Offsets of the CR LF text to places in the editor and back.
  int toEditor(int offset) const;
  int fromEditor(int position) const;

  bool isMultiLine() const;
  bool multiLine_ = false;
  bool locked_ = false;
  int maxLength_ = 0;
  int scrollBars_ = 0;
  int alignment_ = 0;
  std::string last_;
};

// A text's length as SelStart and SelLength count it.
int TextLength(const std::string& text);

}  // namespace tarvo::tk
