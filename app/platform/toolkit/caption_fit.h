// How a caption sits in its control: the room the control gives its text,
// whether the text is drawn whole there, and the smaller size or the elided
// text that a caption too long for its designed control is drawn with.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QFontMetrics;
class QPushButton;
class QWidget;

namespace tarvo::tk {

// The smallest size a caption is drawn at before it is elided.
constexpr double kSmallestCaptionPoints = 7.0;

struct CaptionPlace {
  bool whole = true;  // the text fits its room
  QRect drawn;        // the extent of the drawn text, in the widget's coordinates, within the widget
  int needed = 0;     // pixels the text takes across
  int room = 0;       // pixels the control gives it
};

// Where `text` is drawn in `w` (a label, button, check box, option button or
// frame) in `font`; an empty place for other widgets and for empty text.
CaptionPlace PlaceCaption(const QWidget& w, const QFont& font, const QString& text);

struct FittedCaption {
  QFont font;
  QString shown;
  bool whole = true;
};

// Shows `text`, a control's whole caption, in its widget (label, button, check
// box, option button or frame) fitted as FitCaption says. `design` is the
// control's font; `accelerators`: "&" marks an access key, as buttons show it;
// `sized`: the control takes the size of its caption, so keeps its font;
// `ownTip`: the control's own tooltip, which an elided caption shows only
// when it is empty.
void ShowCaption(QWidget& w, const QFont& design, const QString& text, bool accelerators, bool sized,
                 const QString& ownTip);
// The caption shown again after the widget changed its size; nothing when
// its size is the one it was fitted to, or while the caption is held.
void RefitCaption(QWidget& w, const QFont& design, bool sized, const QString& ownTip);
// Keeps `text` (taken as ShowCaption takes it) as the widget's caption without
// fitting it: while a form loads, its controls change their captions, fonts
// and sizes many times over before anything is drawn, and a hidden control is
// not drawn at all, so that each caption is fitted once, by FitHeldCaption,
// when it is first seen.
void HoldCaption(QWidget& w, const QString& text, bool accelerators);
// Shows the caption the widget holds, fitted as ShowCaption does; a hidden
// widget shows it whole in the designed font and holds it still; nothing
// when it holds none.
void FitHeldCaption(QWidget& w, const QFont& design, bool sized, const QString& ownTip);
// The whole caption last shown by ShowCaption, empty for none.
QString WholeCaption(const QWidget& w);
// The tooltip the widget shows with the control's own tooltip `ownTip`.
QString CaptionTip(const QWidget& w, const QString& ownTip);
// A command button's shown caption broken onto lines for its present width.
void WrapButtonCaption(QPushButton& b);

// A label that shows a path, which is elided in its middle; the layout audit
// does not count such a label as cut when its path is too long for it.
void MarkShowsPath(QWidget& w, bool on);
bool ShowsPath(const QWidget& w);

// The pixels across that a command button leaves for its caption.
int ButtonCaptionRoom(const QPushButton& b);

}  // namespace tarvo::tk
