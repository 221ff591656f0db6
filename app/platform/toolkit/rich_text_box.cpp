#include "app/platform/toolkit/rich_text_box.h"

#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <algorithm>
#include <memory>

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

// Runs f on the box's editor as the class it is: the rich one, or the plain
// one of a box for large texts.
template <class F>
decltype(auto) OnEditor(QWidget* w, F&& f) {
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return f(plain);
  return f(static_cast<QTextEdit*>(w));
}

// A text put in a document by pieces of about this many bytes, each with the
// progress between them, so that a stop is heard during a large load.
constexpr size_t kMorceau = size_t{1} << 20;

// A box for large texts holds its lines by paragraphs of this many, the others
// ended by line separators: a paragraph costs the editor hundreds of bytes
// and its layout, a line separator one character, and the editor lays out
// only the paragraphs shown. The text reads back with a break for each.
constexpr int kLignesParParagraphe = 100;

// Turns the line feeds of an editor's text into line separators but every
// kLignesParParagraphe-th; lines counts them across the pieces of one text.
void GroupeLignes(QString& text, int& lines) {
  for (QChar& c : text) {
    if (c != u'\n') continue;
    if (++lines % kLignesParParagraphe != 0) c = QChar::LineSeparator;
  }
}

// A selection's or a fragment's text with its line ends as "\n".
QString AvecSauts(QString text) {
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

}  // namespace

QWidget* RichTextBox::makeWidget(QWidget* parent) {
  QWidget* w;
  if (large_) {
    w = new QPlainTextEdit(parent);
  } else {
    auto* rich = new QTextEdit(parent);
    rich->setAcceptRichText(false);
    w = rich;
  }
  OnEditor(w, [&](auto* e) {
    e->setTabChangesFocus(false);
    e->setReadOnly(locked_);
  });
  return w;
}

void RichTextBox::connectWidget() {
  if (bars_ >= 0) SetScrollBars(bars_);
  OnEditor(widget(), [&](auto* e) {
    using Editor = std::remove_pointer_t<decltype(e)>;
    QObject::connect(e->document(), &QTextDocument::contentsChanged, context(), [this] { Change(); });
    QObject::connect(e, &Editor::cursorPositionChanged, context(), [this] { SelChange(); });
    QObject::connect(e, &Editor::selectionChanged, context(), [this] { SelChange(); });
  });
}

void RichTextBox::SetLargeTexts(bool on) {
  if (on == large_) return;
  large_ = on;
  if (created()) remake();
}

QTextDocument* RichTextBox::document() const {
  return OnEditor(widget(), [](auto* e) { return e->document(); });
}

QTextCursor RichTextBox::textCursor() const {
  return OnEditor(widget(), [](auto* e) { return e->textCursor(); });
}

void RichTextBox::setTextCursor(const QTextCursor& c) {
  OnEditor(widget(), [&](auto* e) { e->setTextCursor(c); });
}

bool RichTextBox::replaceDocument(const std::function<bool(QTextDocument&)>& make) {
  QWidget* w = widget();
  auto doc = std::make_unique<QTextDocument>(w);
  doc->setDefaultFont(w->font());
  doc->setUndoRedoEnabled(false);
  if (!make(*doc)) return false;
  doc->setUndoRedoEnabled(true);
  // The plain layout goes in last: it then counts the lines once.
  if (large_) doc->setDocumentLayout(new QPlainTextDocumentLayout(doc.get()));
  QPointer<QTextDocument> old = document();
  QTextDocument* made = doc.release();
  OnEditor(w, [&](auto* e) {
    e->setDocument(made);
    e->moveCursor(QTextCursor::Start);
  });
  QObject::connect(made, &QTextDocument::contentsChanged, context(), [this] { Change(); });
  // The editor's first document is its own; one of ours goes with its successor.
  if (old && old->parent() == w) delete old.data();
  Change();
  return true;
}

std::string RichTextBox::Text() const { return CrLfText(document()->toPlainText()); }

void RichTextBox::SetText(const std::string& text) { setEditorText(EditorText(text)); }

void RichTextBox::setEditorText(const QString& text) {
  // The text comes in with the box's font as its one format, set as the
  // format of the insertion: set on the whole document afterwards, it took
  // seconds for a large table.
  OnEditor(widget(), [&](auto* e) {
    e->moveCursor(QTextCursor::Start);
    QTextCharFormat f;
    f.setFont(e->font());
    e->setCurrentCharFormat(f);
    e->setPlainText(text);
    e->moveCursor(QTextCursor::Start);
  });
}

std::vector<RtfRun> RichTextBox::runs(int from, int to) const {
  std::vector<RtfRun> out;
  QTextDocument* d = document();
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      QTextFragment frag = it.fragment();
      int a = std::max(from, frag.position()), z = std::min(to, frag.position() + frag.length());
      if (a >= z) continue;
      QString text = AvecSauts(frag.text().mid(a - frag.position(), z - a));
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
  const QFont font = widget()->font();
  replaceDocument([&](QTextDocument& d) {
    QTextCursor c(&d);
    c.beginEditBlock();
    for (const RtfRun& r : doc.runs) {
      QTextCharFormat f = ToCharFormat(r.format, font);
      QStringList parts = r.text.split('\n');
      for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) c.insertBlock(QTextBlockFormat(), f);
        if (!parts[i].isEmpty()) c.insertText(parts[i], f);
      }
    }
    c.endEditBlock();
    return true;
  });
}

void RichTextBox::SetTextRTF(const std::string& rtf) {
  QByteArray bytes = QByteArray::fromStdString(rtf);
  if (!bytes.startsWith("{\\rtf")) {
    SetText(rtf);  // plain text given as RTF shows as it is, not as an empty box
    return;
  }
  RtfDocument doc = ReadRtf(bytes);
  fill(doc);
}

int RichTextBox::SelStart() const {
  return CrLfOffset(document()->toPlainText(), textCursor().selectionStart());
}

int RichTextBox::SelLength() const {
  QString t = document()->toPlainText();
  QTextCursor c = textCursor();
  return CrLfOffset(t, c.selectionEnd()) - CrLfOffset(t, c.selectionStart());
}

std::string RichTextBox::SelText() const {
  QString t = AvecSauts(textCursor().selectedText());
  t.replace(QChar(0x2029), u'\n');
  t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return S(t);
}

void RichTextBox::SetSelStart(int start) {
  if (start < 0) RaiseError(380);
  QTextCursor c = textCursor();
  c.setPosition(EditorPosition(document()->toPlainText(), start));
  setTextCursor(c);
}

void RichTextBox::SetSelLength(int length) {
  if (length < 0) RaiseError(380);
  QString t = document()->toPlainText();
  int start = SelStart();
  QTextCursor c = textCursor();
  c.setPosition(EditorPosition(t, start));
  c.setPosition(EditorPosition(t, start + length), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

void RichTextBox::SetSelText(const std::string& text) { textCursor().insertText(EditorText(text)); }

std::string RichTextBox::SelRTF() const {
  QTextCursor c = textCursor();
  return WriteRtf(runs(c.selectionStart(), c.selectionEnd()), FontName(), FontSize()).toStdString();
}

QTextCharFormat RichTextBox::selFormat() const {
  QTextCursor c = textCursor();
  // The format of the first selected character: the one after the start.
  QTextCursor at(document());
  at.setPosition(c.hasSelection() ? c.selectionStart() + 1 : c.position());
  return c.hasSelection() ? at.charFormat() : c.charFormat();
}

void RichTextBox::mergeSel(const QTextCharFormat& f) {
  QTextCursor c = textCursor();
  c.mergeCharFormat(f);
  OnEditor(widget(), [&](auto* e) { e->mergeCurrentCharFormat(f); });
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
  QString t = document()->toPlainText();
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
    if (progress) progress(1);
    return true;
  }
  // Decoded by pieces, as the whole file is (UTF-8 when it all is, else
  // Windows-1252): no decoded copy of a large file is made whole.
  const bool utf8 = vb::IsValidUtf8(bytes);
  std::string_view text = bytes;
  if (utf8 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (progress && !progress(0.5)) return false;
  QTextCharFormat f;
  f.setFont(widget()->font());
  // By pieces that end after a line feed: a CR LF pair is never cut, nor a
  // character, and the editor's form of the text is never made whole.
  return replaceDocument([&](QTextDocument& d) {
    QTextCursor c(&d);
    int lines = 0;
    for (size_t from = 0; from < text.size();) {
      size_t end = from + kMorceau < text.size() ? text.find('\n', from + kMorceau) : std::string::npos;
      end = end == std::string::npos ? text.size() : end + 1;
      const std::string_view raw = text.substr(from, end - from);
      QString piece = EditorText(utf8 ? std::string(raw) : vb::FromWindows1252(raw));
      if (large_) GroupeLignes(piece, lines);
      c.insertText(piece, f);
      from = end;
      if (progress && !progress(0.5 + 0.5 * double(from) / double(text.size()))) return false;
    }
    return true;
  });
}

bool RichTextBox::SetMarkedText(const std::string* text, const std::vector<TextMark>& marks,
                                const LoadProgress& progress) {
  const QFont font = widget()->font();
  const QTextDocument* current = document();
  return replaceDocument([&](QTextDocument& d) {
    QTextCursor c(&d);
    if (text) {
      QTextCharFormat f;
      f.setFont(font);
      c.insertText(EditorText(*text), f);
    } else {
      // A copy keeps the formats of a loaded RTF text.
      c.insertFragment(QTextDocumentFragment(current));
    }
    if (progress && !progress(0.5)) return false;
    // Every end of a range in the editor's positions, found in one pass.
    std::vector<int> offsets;
    offsets.reserve(2 * marks.size());
    for (const TextMark& m : marks) {
      offsets.push_back(m.start);
      offsets.push_back(m.start + m.length);
    }
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    std::vector<int> positions(offsets.size());
    const QString plain = d.toPlainText();
    int pos = 0, count = 0;
    for (size_t i = 0; i < offsets.size(); ++i) {
      while (pos < plain.size() && count < offsets[i]) count += plain[pos++] == '\n' ? 2 : 1;
      positions[i] = pos;
    }
    const auto at = [&](int offset) {
      return positions[size_t(std::lower_bound(offsets.begin(), offsets.end(), offset) - offsets.begin())];
    };
    c.beginEditBlock();
    for (size_t i = 0; i < marks.size(); ++i) {
      const TextMark& m = marks[i];
      if (m.length <= 0) continue;
      c.setPosition(at(m.start));
      c.setPosition(at(m.start + m.length), QTextCursor::KeepAnchor);
      QTextCharFormat f;
      f.setForeground(ToQColor(m.colour));
      if (m.bold) f.setFontWeight(QFont::Bold);
      if (m.sizeUp != 0) {
        QTextCursor first(&d);
        first.setPosition(c.selectionStart() + 1);
        const QTextCharFormat was = first.charFormat();
        const double size = was.fontPointSize() > 0 ? was.fontPointSize() : was.font().pointSizeF();
        f.setFontPointSize(size + m.sizeUp);
      }
      c.mergeCharFormat(f);
      if (progress && i % 4096 == 4095 && !progress(0.5 + 0.5 * double(i) / double(marks.size()))) {
        c.endEditBlock();
        return false;
      }
    }
    c.endEditBlock();
    return true;
  });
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
  OnEditor(widget(), [&](auto* e) { e->setReadOnly(on); });
}

void RichTextBox::SetScrollBars(int bars) {
  bars_ = bars;
  OnEditor(widget(), [&](auto* e) {
    using Editor = std::remove_pointer_t<decltype(e)>;
    e->setLineWrapMode(bars & 1 ? Editor::NoWrap : Editor::WidgetWidth);
    e->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    e->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  });
}

void RichTextBox::SetRightMargin(int twips) {
  auto* e = qobject_cast<QTextEdit*>(widget());
  if (!e) return;
  if (twips <= 0) {
    e->setLineWrapMode(QTextEdit::WidgetWidth);
    return;
  }
  e->setLineWrapMode(QTextEdit::FixedPixelWidth);
  e->setLineWrapColumnOrWidth(twips / kTwipsPerPixel);
}

void RichTextBox::Undo() {
  OnEditor(widget(), [](auto* e) { e->undo(); });
}

}  // namespace tarvo::tk
