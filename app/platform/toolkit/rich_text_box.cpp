#include "app/platform/toolkit/rich_text_box.h"

#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/file_replacement.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

RtfFormat FromCharFormat(const QTextCharFormat& f) {
  RtfFormat r;
  QStringList families = f.fontFamilies().toStringList();
  r.font = families.isEmpty() ? S(f.font().family()) : S(families.front());
  r.size = f.fontPointSize() > 0 ? f.fontPointSize() : f.font().pointSizeF();
  r.bold = f.fontWeight() >= QFont::Bold;
  r.italic = f.fontItalic();
  r.underline = f.fontUnderline();
  if (f.hasProperty(QTextFormat::ForegroundBrush)) r.colour = f.foreground().color();
  return r;
}

QTextCharFormat ToCharFormat(const RtfFormat& r, const QFont& base) {
  QTextCharFormat f;
  f.setFont(base);
  if (!r.font.empty()) f.setFontFamilies({Q(r.font)});
  if (r.size > 0) f.setFontPointSize(r.size);
  f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(r.italic);
  f.setFontUnderline(r.underline);
  if (r.colour.isValid()) f.setForeground(r.colour);
  return f;
}

}  // namespace

QWidget* RichTextBox::makeWidget(QWidget* parent) {
  auto* e = new QTextEdit(parent);
  e->setAcceptRichText(false);
  e->setTabChangesFocus(false);
  e->setReadOnly(locked_);
  return e;
}

void RichTextBox::connectWidget() {
  QTextEdit* e = edit();
  QObject::connect(e->document(), &QTextDocument::contentsChanged, context(), [this] { Change(); });
  QObject::connect(e, &QTextEdit::cursorPositionChanged, context(), [this] { SelChange(); });
  QObject::connect(e, &QTextEdit::selectionChanged, context(), [this] { SelChange(); });
}

QTextEdit* RichTextBox::edit() const { return static_cast<QTextEdit*>(widget()); }

std::string RichTextBox::Text() const { return CrLfText(edit()->toPlainText()); }

void RichTextBox::SetText(const std::string& text) { setEditorText(EditorText(text)); }

void RichTextBox::setEditorText(const QString& text) {
  QTextEdit* e = edit();
  // The text comes in with the box's font as its one format, set as the
  // format of the insertion: set on the whole document afterwards, it took
  // seconds for a large table.
  e->moveCursor(QTextCursor::Start);
  QTextCharFormat f;
  f.setFont(e->font());
  e->setCurrentCharFormat(f);
  e->setPlainText(text);
  e->moveCursor(QTextCursor::Start);
}

std::vector<RtfRun> RichTextBox::runs(int from, int to) const {
  std::vector<RtfRun> out;
  QTextDocument* d = edit()->document();
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      QTextFragment frag = it.fragment();
      int a = std::max(from, frag.position()), z = std::min(to, frag.position() + frag.length());
      if (a >= z) continue;
      QString text = frag.text().mid(a - frag.position(), z - a);
      RtfFormat f = FromCharFormat(frag.charFormat());
      if (!out.empty() && out.back().format == f) out.back().text += text;
      else out.push_back({text, f});
    }
    int end = b.position() + b.length() - 1;  // the block's break
    if (b.next().isValid() && end >= from && end < to) {
      if (out.empty()) out.push_back({"\n", FromCharFormat(b.charFormat())});
      else out.back().text += '\n';
    }
  }
  return out;
}

std::string RichTextBox::TextRTF() const {
  return WriteRtf(runs(0, INT_MAX), FontName(), FontSize()).toStdString();
}

void RichTextBox::fill(const RtfDocument& doc) {
  QTextEdit* e = edit();
  QTextDocument* d = e->document();
  d->clear();
  QTextCursor c(d);
  c.beginEditBlock();
  for (const RtfRun& r : doc.runs) {
    QTextCharFormat f = ToCharFormat(r.format, e->font());
    QStringList parts = r.text.split('\n');
    for (qsizetype i = 0; i < parts.size(); ++i) {
      if (i > 0) c.insertBlock(QTextBlockFormat(), f);
      if (!parts[i].isEmpty()) c.insertText(parts[i], f);
    }
  }
  c.endEditBlock();
  e->moveCursor(QTextCursor::Start);
}

void RichTextBox::SetTextRTF(const std::string& rtf) {
  QByteArray bytes = QByteArray::fromStdString(rtf);
  if (!bytes.startsWith("{\\rtf")) {
    SetText(rtf);  // plain text given as RTF shows as it is, as the Windows box does
    return;
  }
  RtfDocument doc = ReadRtf(bytes);
  fill(doc);
}

int RichTextBox::SelStart() const {
  return CrLfOffset(edit()->toPlainText(), edit()->textCursor().selectionStart());
}

int RichTextBox::SelLength() const {
  QString t = edit()->toPlainText();
  QTextCursor c = edit()->textCursor();
  return CrLfOffset(t, c.selectionEnd()) - CrLfOffset(t, c.selectionStart());
}

std::string RichTextBox::SelText() const {
  QString t = edit()->textCursor().selectedText();
  t.replace(QChar(0x2029), "\r\n");
  return S(t);
}

void RichTextBox::SetSelStart(int start) {
  if (start < 0) RaiseError(380);
  QTextCursor c = edit()->textCursor();
  c.setPosition(EditorPosition(edit()->toPlainText(), start));
  edit()->setTextCursor(c);
}

void RichTextBox::SetSelLength(int length) {
  if (length < 0) RaiseError(380);
  QString t = edit()->toPlainText();
  int start = SelStart();
  QTextCursor c = edit()->textCursor();
  c.setPosition(EditorPosition(t, start));
  c.setPosition(EditorPosition(t, start + length), QTextCursor::KeepAnchor);
  edit()->setTextCursor(c);
}

void RichTextBox::SetSelText(const std::string& text) { edit()->textCursor().insertText(EditorText(text)); }

std::string RichTextBox::SelRTF() const {
  QTextCursor c = edit()->textCursor();
  return WriteRtf(runs(c.selectionStart(), c.selectionEnd()), FontName(), FontSize()).toStdString();
}

QTextCharFormat RichTextBox::selFormat() const {
  QTextCursor c = edit()->textCursor();
  // The format of the first selected character: the one after the start.
  QTextCursor at(edit()->document());
  at.setPosition(c.hasSelection() ? c.selectionStart() + 1 : c.position());
  return c.hasSelection() ? at.charFormat() : c.charFormat();
}

void RichTextBox::mergeSel(const QTextCharFormat& f) {
  QTextCursor c = edit()->textCursor();
  c.mergeCharFormat(f);
  edit()->mergeCurrentCharFormat(f);
}

std::string RichTextBox::SelFontName() const { return FromCharFormat(selFormat()).font; }
double RichTextBox::SelFontSize() const { return FromCharFormat(selFormat()).size; }
bool RichTextBox::SelBold() const { return selFormat().fontWeight() >= QFont::Bold; }
bool RichTextBox::SelItalic() const { return selFormat().fontItalic(); }
bool RichTextBox::SelUnderline() const { return selFormat().fontUnderline(); }
bool RichTextBox::SelStrikeThru() const { return selFormat().fontStrikeOut(); }

Colour RichTextBox::SelColor() const {
  QTextCharFormat f = selFormat();
  return f.hasProperty(QTextFormat::ForegroundBrush) ? FromQColor(f.foreground().color()) : ForeColor();
}

void RichTextBox::SetSelFontName(const std::string& name) {
  QTextCharFormat f;
  f.setFontFamilies({Q(name)});
  mergeSel(f);
}

void RichTextBox::SetSelFontSize(double points) {
  if (points <= 0 || points > 1638) RaiseError(380);
  QTextCharFormat f;
  f.setFontPointSize(points);
  mergeSel(f);
}

void RichTextBox::SetSelBold(bool on) {
  QTextCharFormat f;
  f.setFontWeight(on ? QFont::Bold : QFont::Normal);
  mergeSel(f);
}

void RichTextBox::SetSelItalic(bool on) {
  QTextCharFormat f;
  f.setFontItalic(on);
  mergeSel(f);
}

void RichTextBox::SetSelUnderline(bool on) {
  QTextCharFormat f;
  f.setFontUnderline(on);
  mergeSel(f);
}

void RichTextBox::SetSelStrikeThru(bool on) {
  QTextCharFormat f;
  f.setFontStrikeOut(on);
  mergeSel(f);
}

void RichTextBox::SetSelColor(Colour c) {
  QTextCharFormat f;
  f.setForeground(ToQColor(c));
  mergeSel(f);
}

int RichTextBox::Find(const std::string& text, int start, int end, int options) {
  if (text.empty()) return -1;
  QString t = edit()->toPlainText();
  // The search runs over the CR LF text, as the windows count offsets.
  QString crlf = t;
  crlf.replace('\n', "\r\n");
  QString sought = Q(text);
  Qt::CaseSensitivity cs = options & rtfMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  int limit = end < 0 ? int(crlf.size()) : std::min(end, int(crlf.size()));
  for (int from = std::max(0, start); from <= limit - int(sought.size());) {
    int at = int(crlf.indexOf(sought, from, cs));
    if (at < 0 || at + sought.size() > limit) return -1;
    auto isWord = [&](int i) { return i >= 0 && i < crlf.size() && (crlf[i].isLetterOrNumber() || crlf[i] == '_'); };
    if (!(options & rtfWholeWord) || (!isWord(at - 1) && !isWord(at + int(sought.size())))) {
      if (!(options & rtfNoHighlight)) {
        SetSelStart(at);
        SetSelLength(int(sought.size()));
      }
      return at;
    }
    from = at + 1;
  }
  return -1;
}

bool RichTextBox::LoadFile(const std::string& path, int type, const LoadProgress& progress) {
  // The reading takes the first half of the progress, the rest is the box's.
  bool stopped = false;
  std::string bytes = vb::ReadFileBytes(path, SIZE_MAX, [&](double share) {
    stopped = progress && !progress(share / 2);
    return !stopped;
  });
  if (stopped) return false;
  if (type == rtfRTF) {
    if (!bytes.starts_with("{\\rtf")) RaiseError(5);
    fill(ReadRtf(QByteArray::fromStdString(bytes)));
  } else {
    std::string text = vb::DecodeFileText(bytes);
    // Each form of a large text goes once the next is made.
    std::string().swap(bytes);
    if (progress && !progress(0.5)) return false;
    const QString editorText = EditorText(text);
    std::string().swap(text);
    setEditorText(editorText);
  }
  if (progress) progress(1);
  return true;
}

void RichTextBox::SaveFile(const std::string& path, int type) const {
  const QByteArray bytes = type == rtfRTF ? QByteArray::fromStdString(TextRTF())
                                          : QByteArray::fromStdString(vb::ToWindows1252(Text()));
  // Through a new file beside the target, like every other save: a failed
  // write leaves the old file whole.
  vb::ReplaceFileBytes(path, std::string_view(bytes.constData(), size_t(bytes.size())));
}

void RichTextBox::SetLocked(bool on) {
  locked_ = on;
  edit()->setReadOnly(on);
}

void RichTextBox::SetScrollBars(int bars) {
  QTextEdit* e = edit();
  e->setLineWrapMode(bars & 1 ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
  e->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  e->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void RichTextBox::SetRightMargin(int twips) {
  QTextEdit* e = edit();
  if (twips <= 0) {
    e->setLineWrapMode(QTextEdit::WidgetWidth);
    return;
  }
  e->setLineWrapMode(QTextEdit::FixedPixelWidth);
  e->setLineWrapColumnOrWidth(twips / kTwipsPerPixel);
}

void RichTextBox::Undo() { edit()->undo(); }

}  // namespace tarvo::tk
