// The rich-text box: plain text with CR LF line ends (offsets count a line
// break as two characters), character formats of the selection, search, and
// loading and saving of plain-text and RTF files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/platform/toolkit/control.h"
#include "app/platform/toolkit/rtf.h"

class QString;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace tarvo::tk {

enum RichTextFileType { rtfRTF = 0, rtfText = 1 };
enum RichTextFind { rtfWholeWord = 2, rtfMatchCase = 4, rtfNoHighlight = 8 };

// A range of the text (offsets as SelStart and SelLength count them) in a
// colour, made bold when bold is set (else its weight stays), its size raised
// by sizeUp points over the size of its first character.
struct TextMark {
  int start = 0;
  int length = 0;
  Colour colour = 0;
  bool bold = false;
  double sizeUp = 0;
};

class RichTextBox : public Control {
 public:
  using Control::Control;

  std::string Text() const;
  // Replaces the whole text, plain, in the box's font; runs Change.
  void SetText(const std::string& text);
  // The text as RTF, and the whole text from RTF (an unreadable text raises error 5).
  std::string TextRTF() const;
  void SetTextRTF(const std::string& rtf);

  int SelStart() const;
  int SelLength() const;
  std::string SelText() const;
  void SetSelStart(int start);
  void SetSelLength(int length);
  // Replaces the selection in the format at the caret.
  void SetSelText(const std::string& text);
  std::string SelRTF() const;
  // Undoes the last edit, as the box's own Ctrl+Z does.
  void Undo();

  // Formats of the selection's first character; setting applies to the selection.
  std::string SelFontName() const;
  double SelFontSize() const;
  bool SelBold() const;
  bool SelItalic() const;
  bool SelUnderline() const;
  bool SelStrikeThru() const;
  Colour SelColor() const;
  void SetSelFontName(const std::string& name);
  void SetSelFontSize(double points);
  void SetSelBold(bool on);
  void SetSelItalic(bool on);
  void SetSelUnderline(bool on);
  void SetSelStrikeThru(bool on);
  void SetSelColor(Colour c);

  // Looks for text from start (to end, -1: the end of the text); selects it
  // unless rtfNoHighlight; its offset, or -1.
  int Find(const std::string& text, int start = 0, int end = -1, int options = 0);

  // Called while a file loads, now and then, with the share done (0 to 1);
  // false stops the load.
  using LoadProgress = std::function<bool(double)>;
  // Loads a file: RTF, or plain text (UTF-8 or Windows-1252). Error 53 when
  // the file is missing, 75 when it cannot be read, 5 when the RTF is
  // unreadable. False when progress stopped it: the box keeps its text.
  bool LoadFile(const std::string& path, int type = rtfRTF, const LoadProgress& progress = {});
  // Formats the ranges of the text, or of text that replaces it when given
  // (plain, in the box's font), in one edit made away from the view, so that
  // the text is laid out once, when shown, whatever the number of ranges.
  // False when progress stopped it: the box keeps its text.
  bool SetMarkedText(const std::string* text, const std::vector<TextMark>& marks,
                     const LoadProgress& progress = {});
  // Saves as RTF, or as Windows-1252 text with CR LF; error 75 on failure.
  void SaveFile(const std::string& path, int type = rtfRTF) const;

  bool Locked() const { return locked_; }
  void SetLocked(bool on);
  // 0 none, 1 horizontal, 2 vertical, 3 both; without a horizontal bar lines wrap.
  void SetScrollBars(int bars);
  // A fixed right margin needs the box's rich layout; a box for large texts
  // wraps at its width instead.
  void SetRightMargin(int twips);
  // For a box that may be given texts of hundreds of megabytes (a data file,
  // a converted table): underneath, an editor that lays out only the lines
  // it shows, whose characters still take their formats.
  void SetLargeTexts(bool on);
  bool LargeTexts() const { return large_; }

  Event<> Change;
  Event<> SelChange;
  Event<> Click;

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void connectWidget() override;
  void mouseClicked() override { Click(); }

 private:
  QTextDocument* document() const;
  QTextCursor textCursor() const;
  void setTextCursor(const QTextCursor& c);
  // Makes the box's next document away from the view and puts it in place
  // when make returns true; else the box keeps its document.
  bool replaceDocument(const std::function<bool(QTextDocument&)>& make);
  QTextCharFormat selFormat() const;
  void mergeSel(const QTextCharFormat& f);
  std::vector<RtfRun> runs(int from, int to) const;
  void fill(const RtfDocument& doc);
  // The text in the editor's form (LF breaks), plain, in the box's font.
  void setEditorText(const QString& text);
  bool locked_ = false;
  bool large_ = false;
  int bars_ = -1;  // as the design set them, -1 for the editor's own
};

}  // namespace tarvo::tk
