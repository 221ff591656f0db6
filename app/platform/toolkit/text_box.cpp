/*
 * Puts one text interface over two Qt editors, a QLineEdit or a QPlainTextEdit, chosen by
 * multiLine_. The settings makeWidget needs are kept in fields, so a new widget starts with them.
 * For many lines, text has CR LF line ends outside and single line feeds inside the editor, and
 * positions are converted to match. Typed edits and texts set from code meet in changed(), which
 * runs Change only when the text differs from last_.
 */
#include "app/platform/toolkit/text_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

Qt::Alignment BoxAlignment(int a) {
  return a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Every line of a box of many lines takes the alignment.
void AlignLines(QPlainTextEdit* a, int alignment) {
  // Starting from the document's present option keeps its other settings, such as the wrapping.
  QTextOption option = a->document()->defaultTextOption();
  option.setAlignment(BoxAlignment(alignment));
  a->document()->setDefaultTextOption(option);
}

}  // namespace

QWidget* TextBox::makeWidget(QWidget* parent) {
  if (multiLine_) {
    auto* a = new QPlainTextEdit(parent);
    // Tab moves to the next control instead of being typed into the text.
    a->setTabChangesFocus(true);
    a->setReadOnly(locked_);
    a->setLineWrapMode(scrollBars_ & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    a->setVerticalScrollBarPolicy(scrollBars_ & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    AlignLines(a, alignment_);
    return a;
  }
  auto* e = new QLineEdit(parent);
  e->setReadOnly(locked_);
  if (maxLength_ > 0) e->setMaxLength(maxLength_);
  e->setAlignment(BoxAlignment(alignment_));
  return e;
}

void TextBox::connectWidget() {
  // A new widget is empty, so the text last reported must be empty too.
  last_.clear();
  if (multiLine_) QObject::connect(area(), &QPlainTextEdit::textChanged, context(), [this] { changed(); });
  else QObject::connect(line(), &QLineEdit::textChanged, context(), [this] { changed(); });
}

// Neither cast is checked: line() is valid only while multiLine_ is false, area() only while it is
// true.
QLineEdit* TextBox::line() const { return static_cast<QLineEdit*>(widget()); }
QPlainTextEdit* TextBox::area() const { return static_cast<QPlainTextEdit*>(widget()); }

// Loading the form first: its design may make the box multi-line.
bool TextBox::isMultiLine() const {
  widget();
  return multiLine_;
}

void TextBox::changed() {
  std::string now = Text();
  // Qt's textChanged can also come from a change of format, which leaves the text equal and must
  // not run Change.
  if (now == last_) return;
  // Stored before Change runs, so a handler that sets the text again is compared with the new
  // text.
  last_ = now;
  Change();
}

std::string TextBox::Text() const {
  if (!isMultiLine()) return S(line()->text());
  return CrLfText(area()->toPlainText());
}

void TextBox::SetText(const std::string& text) {
  if (!isMultiLine()) {
    QString t = Q(text);
    if (line()->text() == t) return;
    {
      // A text set from code shows its beginning, the caret at 0, before Change runs.
      QSignalBlocker quiet(line());
      line()->setText(t);
      line()->setCursorPosition(0);
    }
    changed();
    return;
  }
  QString t = EditorText(text);
  // QPlainTextEdit has no length limit of its own. A line break counts as one here: with a limit
  // of 5, "abc", CR LF, "def" keeps "abc", the break and "d".
  if (maxLength_ > 0) t.truncate(maxLength_);
  // No explicit call to changed() is needed: setPlainText emits textChanged, which leads there.
  if (area()->toPlainText() != t) area()->setPlainText(t);
}

void TextBox::RestoreText(const std::string& text) {
  if (Text() == text) return;
  // Recorded although signals are blocked, else the next edit would be compared with the undone
  // text.
  last_ = text;
  if (!isMultiLine()) {
    QSignalBlocker quiet(line());
    line()->setText(Q(text));
    line()->setCursorPosition(0);
    return;
  }
  QSignalBlocker quiet(area());
  area()->setPlainText(EditorText(text));
}

int TextBox::fromEditor(int position) const {
  if (!isMultiLine()) return position;
  // In "ab\ncd" the place before "c" is 3 in the editor and offset 4 outside; toEditor turns 4, or
  // 3 between CR and LF, back into 3.
  return CrLfOffset(area()->toPlainText(), position);
}

int TextBox::toEditor(int offset) const {
  if (!isMultiLine()) return std::clamp(offset, 0, int(line()->text().size()));
  return EditorPosition(area()->toPlainText(), offset);
}

int TextBox::SelStart() const {
  if (!isMultiLine()) {
    QLineEdit* e = line();
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
  }
  return fromEditor(area()->textCursor().selectionStart());
}

int TextBox::SelLength() const {
  if (!isMultiLine()) return int(line()->selectedText().size());
  QTextCursor c = area()->textCursor();
  // Each end is converted by itself so that breaks inside the selection count two: "b\nc" in
  // "ab\ncd" runs from 1 to 5, length 4.
  return fromEditor(c.selectionEnd()) - fromEditor(c.selectionStart());
}

std::string TextBox::SelText() const {
  if (!isMultiLine()) return S(line()->selectedText());
  QString t = area()->textCursor().selectedText();
  // Qt separates the lines of a cursor's selected text with U+2029, not a line feed.
  t.replace(QChar(0x2029), "\r\n");
  return S(t);
}

void TextBox::SetSelStart(int start) {
  if (start < 0) RaiseError(380);
  if (!isMultiLine()) {
    line()->setCursorPosition(toEditor(start));
    return;
  }
  QTextCursor c = area()->textCursor();
  // Moves the anchor along with the caret, so any selection is dropped; SetSelLength must come
  // after SetSelStart.
  c.setPosition(toEditor(start));
  area()->setTextCursor(c);
}

void TextBox::SetSelLength(int length) {
  if (length < 0) RaiseError(380);
  int start = SelStart();
  if (!isMultiLine()) {
    // The caret at the selection's start, where a box narrower than its text
    // scrolls to: a number selected whole shows its beginning, not its end.
    int from = toEditor(start), to = toEditor(start + length);
    // Start 2 and length 3 give setSelection(5, -3), which leaves the caret at 2.
    line()->setSelection(to, from - to);
    return;
  }
  QTextCursor c = area()->textCursor();
  c.setPosition(toEditor(start));
  c.setPosition(toEditor(start + length), QTextCursor::KeepAnchor);
  area()->setTextCursor(c);
}

void TextBox::SetSelText(const std::string& text) {
  if (!isMultiLine()) {
    line()->insert(Q(text));
    return;
  }
  area()->textCursor().insertText(EditorText(text));
}

void TextBox::SetLocked(bool on) {
  locked_ = on;
  if (isMultiLine()) area()->setReadOnly(on);
  else line()->setReadOnly(on);
}

void TextBox::SetMultiLine(bool on) {
  if (on == multiLine_) return;
  // Read before the flag turns, because the flag decides which type the existing widget is cast
  // to.
  std::string text = Text();
  multiLine_ = on;
  remake();
  SetText(text);
}

void TextBox::SetScrollBars(int bars) {
  scrollBars_ = bars;
  if (!multiLine_) return;
  area()->setLineWrapMode(bars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  area()->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  area()->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

void TextBox::SetMaxLength(int length) {
  if (length < 0) RaiseError(380);
  maxLength_ = length;
  // Zero lifts the limit by going back to 32767, QLineEdit's own default.
  if (!isMultiLine()) line()->setMaxLength(length > 0 ? length : 32767);
}

void TextBox::SetAlignment(int a) {
  alignment_ = a;
  if (!isMultiLine()) line()->setAlignment(BoxAlignment(a));
  else AlignLines(area(), a);
}

void TextBox::SetPasswordChar(const std::string& c) {
  if (!isMultiLine()) line()->setEchoMode(c.empty() ? QLineEdit::Normal : QLineEdit::Password);
}

void TextBox::SetBorderStyle(int style) {
  if (isMultiLine()) area()->setFrameStyle(style ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
  else line()->setFrame(style != 0);
}

void TextBox::Undo() {
  if (multiLine_) area()->undo();
  else line()->undo();
}

// Counts UTF-16 units, not UTF-8 bytes: "é" is two bytes but counts one.
int TextLength(const std::string& text) { return int(QString::fromStdString(text).size()); }

}  // namespace tarvo::tk
