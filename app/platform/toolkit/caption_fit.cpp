#include "app/platform/toolkit/caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <unordered_map>
#include <utility>

namespace tarvo::tk {
namespace {

// An access-key mark "&" (not the first of "&&"), and the places between a
// blank and what is not one: compiled once, since every caption shown asks.
const QRegularExpression& AccessMark() {
  static const QRegularExpression mark("&(?!&)");
  return mark;
}
const QRegularExpression& BlankEdges() {
  static const QRegularExpression edges("(?= )(?<! )|(?! )(?<= )");
  return edges;
}

// The pixels the glyphs of `text` cover when its line box is `box`: a single
// line is drawn from the box's top at its baseline, so its ink is known.
QRect Ink(const QFontMetrics& fm, const QString& text, const QRect& box, bool accelerators) {
  if (text.contains('\n')) return box;
  QString shown = text;
  if (accelerators) shown.remove(AccessMark()).replace("&&", "&");
  const QRect tight = fm.tightBoundingRect(shown);
  if (tight.isEmpty()) return {};
  return tight.translated(box.left(), box.top() + fm.ascent()) & box;
}

// Text of `size` placed by `alignment` in `room`, cut to the widget; with the
// metrics given, the glyphs' own extent in it.
QRect Drawn(const QWidget& w, Qt::Alignment alignment, QSize size, const QRect& room, const QFontMetrics* fm = nullptr,
            const QString& text = {}, bool accelerators = true) {
  const QRect box = QStyle::alignedRect(w.layoutDirection(), alignment, size, room);
  return (fm ? Ink(*fm, text, box, accelerators) : box) & room & w.rect();
}

CaptionPlace PlaceLabel(const QLabel& l, const QFontMetrics& fm, const QString& text) {
  QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
  const Qt::Alignment align = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
  // A framed label keeps its text half an "x" off the frame, as QLabel draws it.
  int indent = l.indent();
  if (indent < 0 && l.frameWidth() > 0) indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
  if (indent > 0) {
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
  }
  CaptionPlace p;
  p.room = room.width();
  if (l.wordWrap()) {
    const QRect br = fm.boundingRect(room, int(align) | Qt::TextWordWrap, text);
    p.needed = br.width();
    p.whole = br.width() <= room.width() && br.height() <= room.height();
    p.drawn = br & room & l.rect();
    return p;
  }
  const QSize size = fm.size(0, text);
  p.needed = size.width();
  // Lines broken by the caption itself must also fit one under the other.
  p.whole = size.width() <= room.width() && (!text.contains('\n') || size.height() <= room.height());
  p.drawn = Drawn(l, align, size, room, &fm, text, false);
  return p;
}

CaptionPlace PlaceIndicated(const QAbstractButton& b, const QFont& font, const QString& text, bool check) {
  QStyleOptionButton opt;
  opt.initFrom(&b);
  opt.fontMetrics = QFontMetrics(font);
  opt.text = text;
  const QRect room = b.style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                               &opt, &b);
  const QSize size = opt.fontMetrics.size(Qt::TextShowMnemonic, text);
  CaptionPlace p;
  p.room = room.width();
  p.needed = size.width();
  p.whole = size.width() <= room.width();
  p.drawn = Drawn(b, QStyle::visualAlignment(b.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter), size, room,
                  &opt.fontMetrics, text);
  return p;
}

QRect ButtonContents(const QPushButton& b);

QString WrapCaption(const QString& caption, const QFontMetrics& fm, int width);

CaptionPlace PlaceButton(const QPushButton& b, const QFontMetrics& fm, const QString& text) {
  const int room = ButtonCaptionRoom(b);
  const QString lines = WrapCaption(text, fm, std::max(1, room));
  const QSize size = fm.size(Qt::TextShowMnemonic, lines);
  CaptionPlace p;
  p.room = room;
  p.needed = size.width();
  p.whole = size.width() <= room && size.height() <= ButtonContents(b).height();
  const QRect inner = b.rect().adjusted((b.width() - room) / 2, 0, -(b.width() - room) / 2, 0);
  p.drawn = Drawn(b, Qt::AlignCenter, size, inner, &fm, lines);
  return p;
}

CaptionPlace PlaceTitle(const QGroupBox& g, const QFont& font, const QString& text) {
  QStyleOptionGroupBox opt;
  opt.initFrom(&g);
  opt.fontMetrics = QFontMetrics(font);
  opt.text = text;
  opt.lineWidth = 1;
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  opt.textAlignment = g.alignment();
  if (g.isFlat()) opt.features |= QStyleOptionFrame::Flat;
  const QRect label = g.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &g);
  const int inset = std::max(0, label.left());
  const QSize size = opt.fontMetrics.size(Qt::TextShowMnemonic, text);
  CaptionPlace p;
  // The title keeps as much room on its right as the style gives it on its left.
  p.room = g.width() - 2 * inset;
  p.needed = size.width();
  p.whole = p.needed <= p.room;
  const QRect box = QStyle::alignedRect(g.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, size, label);
  p.drawn = Ink(opt.fontMetrics, text, box, true) & QRect(label.left(), 0, p.room, g.height());
  return p;
}

// What each widget's caption is, kept beside the widget rather than as its
// dynamic properties: every one of those set sends the widget an event, and
// a dialog sets some seven hundred before it first shows. A node map, so that
// a widget's state stays where it is while another one's is added.
struct CaptionState {
  QString whole, shown;
  bool accelerators = false, elided = false, fitting = false, held = false, path = false;
  QSize fitted;
};

std::unordered_map<const QObject*, CaptionState>& States() {
  // Never destroyed: widgets may go after the statics.
  static auto* states = new std::unordered_map<const QObject*, CaptionState>;
  return *states;
}

CaptionState& StateOf(QWidget& w) {
  auto [at, added] = States().try_emplace(&w);
  if (added) QObject::connect(&w, &QObject::destroyed, [key = static_cast<const QObject*>(&w)] { States().erase(key); });
  return at->second;
}

const CaptionState& StateOf(const QWidget& w) {
  static const CaptionState none;
  const auto at = States().find(&w);
  return at == States().end() ? none : at->second;
}

// The text on one line, cut with an ellipsis to `room` pixels: at its end,
// or in its middle for a path.
QString Elided(const QWidget& w, const QFontMetrics& fm, const QString& text, int room) {
  const int flags = qobject_cast<const QLabel*>(&w) ? 0 : int(Qt::TextShowMnemonic);
  QString line = text;
  line.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace('\n', ' ').replace('\r', ' ');
  return fm.elidedText(line, ShowsPath(w) ? Qt::ElideMiddle : Qt::ElideRight, std::max(1, room), flags);
}

}  // namespace

void MarkShowsPath(QWidget& w, bool on) { StateOf(w).path = on; }
bool ShowsPath(const QWidget& w) { return StateOf(w).path; }

CaptionPlace PlaceCaption(const QWidget& w, const QFont& font, const QString& text) {
  if (text.isEmpty()) return {};
  const QFontMetrics fm(font);
  if (auto* l = qobject_cast<const QLabel*>(&w)) return PlaceLabel(*l, fm, text);
  if (auto* c = qobject_cast<const QCheckBox*>(&w)) return PlaceIndicated(*c, font, text, true);
  if (auto* r = qobject_cast<const QRadioButton*>(&w)) return PlaceIndicated(*r, font, text, false);
  if (auto* b = qobject_cast<const QPushButton*>(&w)) return PlaceButton(*b, fm, text);
  if (auto* g = qobject_cast<const QGroupBox*>(&w)) return PlaceTitle(*g, font, text);
  return {};
}

namespace {

// The designed font when the text fits w, else the same face at the largest
// size down to 7 points that fits, else the designed font with the text elided.
FittedCaption FitCaption(const QWidget& w, const QFont& design, const QString& text) {
  const CaptionPlace designed = PlaceCaption(w, design, text);
  if (designed.whole) return {design, text, true};
  QFont f = design;
  // Quarter points: the steps by which a size changes the drawn width.
  for (double points = design.pointSizeF() - 0.25; points >= kSmallestCaptionPoints - 1e-9; points -= 0.25) {
    f.setPointSizeF(points);
    if (PlaceCaption(w, f, text).whole) return {f, text, true};
  }
  // A label that breaks its lines itself shows what the room holds.
  const auto* l = qobject_cast<const QLabel*>(&w);
  if (l && l->wordWrap()) return {design, text, false};
  return {design, Elided(w, QFontMetrics(design), text, designed.room), false};
}

}  // namespace

namespace {

// A caption as a tooltip shows it: accelerator marks off, "&&" as "&".
QString WithoutAccelerators(const QString& caption) {
  QString out;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

void PutText(QWidget& w, const QString& shown) {
  if (auto* l = qobject_cast<QLabel*>(&w)) {
    l->setText(shown);
  } else if (auto* g = qobject_cast<QGroupBox*>(&w)) {
    g->setTitle(shown);
  } else if (auto* b = qobject_cast<QPushButton*>(&w)) {
    StateOf(*b).shown = shown;
    WrapButtonCaption(*b);
  } else if (auto* a = qobject_cast<QAbstractButton*>(&w)) {
    a->setText(shown);
  }
}

}  // namespace

void ShowCaption(QWidget& w, const QFont& design, const QString& text, bool accelerators, bool sized,
                 const QString& ownTip) {
  const FittedCaption fit = sized ? FittedCaption{design, text, true} : FitCaption(w, design, text);
  CaptionState& state = StateOf(w);
  state.whole = text;
  state.accelerators = accelerators;
  state.elided = !fit.whole;
  state.held = false;
  state.fitted = w.size();
  // A new font resizes nothing, but a button wraps its caption again on it.
  state.fitting = true;
  w.setFont(fit.font);
  PutText(w, fit.shown);
  state.fitting = false;
  w.setToolTip(CaptionTip(w, ownTip));
}

void RefitCaption(QWidget& w, const QFont& design, bool sized, const QString& ownTip) {
  const CaptionState& state = StateOf(std::as_const(w));
  if (state.fitting || state.held) return;
  // A fit depends on the size alone of all that the size of a widget changes;
  // a hidden widget has its Resize events when it is shown, at its size then.
  if (state.fitted == w.size()) return;
  const QString text = state.whole;
  if (!text.isEmpty()) ShowCaption(w, design, text, state.accelerators, sized, ownTip);
}

void HoldCaption(QWidget& w, const QString& text, bool accelerators) {
  CaptionState& state = StateOf(w);
  state.whole = text;
  state.accelerators = accelerators;
  state.held = true;
}

void FitHeldCaption(QWidget& w, const QFont& design, bool sized, const QString& ownTip) {
  const CaptionState& state = StateOf(std::as_const(w));
  if (!state.held) return;
  const bool hidden = w.isHidden();
  ShowCaption(w, design, state.whole, state.accelerators, sized || hidden, ownTip);
  if (hidden) StateOf(w).held = true;
}

QString WholeCaption(const QWidget& w) { return StateOf(w).whole; }

QString CaptionTip(const QWidget& w, const QString& ownTip) {
  const CaptionState& state = StateOf(w);
  if (!ownTip.isEmpty() || !state.elided) return ownTip;
  return state.accelerators ? WithoutAccelerators(state.whole) : state.whole;
}

void WrapButtonCaption(QPushButton& b) {
  b.setText(WrapCaption(StateOf(std::as_const(b)).shown, b.fontMetrics(), std::max(1, ButtonCaptionRoom(b))));
}

namespace {

// The inside of a button's frame, where the style draws its label.
QRect ButtonContents(const QPushButton& b) {
  QStyleOptionButton opt;
  opt.initFrom(&b);
  if (b.autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  return b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b);
}

}  // namespace

int ButtonCaptionRoom(const QPushButton& b) {
  return ButtonContents(b).width() - (b.icon().isNull() ? 0 : b.iconSize().width() + 4);
}

namespace {

// A caption that is wider than `width` broken at blanks onto more lines, as a
// button shows it (the designs size buttons for captions on two lines);
// explicit line breaks stay.
QString WrapCaption(const QString& caption, const QFontMetrics& fm, int width) {
  auto shown = [](QString t) { return t.remove(AccessMark()); };
  QStringList out;
  for (const QString& paragraph : QString(caption).remove('\r').split('\n')) {
    QString line, blanks;
    for (const QString& token : paragraph.split(BlankEdges())) {
      if (token.startsWith(' ')) {
        blanks += token;
        continue;
      }
      const QString longer = line + blanks + token;
      if (!line.trimmed().isEmpty() && fm.horizontalAdvance(shown(longer)) > width) {
        out << line;
        line = token;
      } else {
        line = longer;
      }
      blanks.clear();
    }
    out << line + blanks;
  }
  return out.join('\n');
}

}  // namespace

}  // namespace tarvo::tk
