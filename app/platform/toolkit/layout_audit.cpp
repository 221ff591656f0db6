#include "app/platform/toolkit/layout_audit.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "app/platform/toolkit/caption_fit.h"
#include "app/platform/toolkit/control.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/line.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

struct ShownControl {
  const Control* control;
  const QWidget* widget;
  QString caption;
  QRect drawn;               // in the form's client coordinates, cut by every container
  std::vector<QRect> parts;  // the lines a picture printed, as drawn; else `drawn` alone
  QRect box;                 // a picture's whole place, which it paints over what is under it
  // The parts less the air round their letters, cut by the containers only
  // after: a border on a cut part's last rows still crosses its letters.
  std::vector<QRect> cores;
};

std::string NameOf(const Control& c) {
  return c.Index() < 0 ? c.Name() : c.Name() + "(" + std::to_string(c.Index()) + ")";
}

// The rectangle of `w` in `client`, cut by the widgets that hold it: what of
// it can be seen at all.
QRect InClient(const QWidget& w, const QRect& r, const QWidget& client) {
  QRect seen = r & w.rect();
  const QWidget* at = &w;
  while (at != &client && at->parentWidget()) {
    seen.translate(at->pos());
    at = at->parentWidget();
    seen &= at->rect();
  }
  return at == &client ? seen : QRect();
}

// The widgets that paint every pixel of their place.
bool Opaque(const QWidget& w) {
  const Control* c = ControlOf(&w);
  return w.autoFillBackground() || qobject_cast<const QPushButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
         qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QComboBox*>(&w) ||
         (c && c->widget() == &w && dynamic_cast<const PictureBox*>(c));
}

// A picture that shows printed text: what it covers is measured against that text.
bool PictureCaption(const QWidget& w) {
  const auto* p = dynamic_cast<const PictureBox*>(ControlOf(&w));
  return p && p->widget() == &w && !p->DrawnTexts().empty();
}

// Whether `upper` is drawn over `lower`: a child over its parent, and of two
// siblings of one widget, the later one.
bool DrawnOver(const QWidget* upper, const QWidget* lower) {
  for (const QWidget* p = upper->parentWidget(); p; p = p->parentWidget())
    if (p == lower) return true;
  for (const QWidget* u = upper; u; u = u->parentWidget())
    for (const QWidget* l = lower; l; l = l->parentWidget())
      if (u != l && u->parentWidget() && u->parentWidget() == l->parentWidget()) {
        const QObjectList& children = u->parentWidget()->children();
        return children.indexOf(u) > children.indexOf(l);
      }
  return false;
}

// A caption that a widget drawn over it hides whole is not seen at all.
bool Hidden(const QWidget& w, const QRect& drawn, const QWidget& client, const QWidget& window) {
  for (const QWidget* other : client.findChildren<QWidget*>()) {
    if (other == &w || !Opaque(*other) || PictureCaption(*other) || !other->isVisibleTo(&window)) continue;
    if (InClient(*other, other->rect(), client).contains(drawn) && DrawnOver(other, &w)) return true;
  }
  return false;
}

// The round or square mark of an option button or a check box, which a
// caption drawn over it hides as much as any text.
QRect Indicator(const QWidget& w) {
  const bool check = qobject_cast<const QCheckBox*>(&w);
  if (!check && !qobject_cast<const QRadioButton*>(&w)) return {};
  QStyleOptionButton opt;
  opt.initFrom(&w);
  return w.style()->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, &w) &
         w.rect();
}

bool Meet(const std::vector<QRect>& a, const std::vector<QRect>& b) {
  for (const QRect& r : a)
    for (const QRect& q : b)
      if (r.intersects(q)) return true;
  return false;
}

// What of `a` can run into `b`: a picture drawn over `b` hides it with its whole place.
std::vector<QRect> Covering(const ShownControl& a, const ShownControl& b) {
  if (!a.box.isEmpty() && DrawnOver(a.widget, b.widget)) return {a.box};
  return a.parts;
}

QString Joined(const std::vector<PictureBox::DrawnText>& texts) {
  QString joined;
  for (const auto& t : texts) joined += t.text;
  constexpr int kLongest = 60;
  if (joined.size() > kLongest) joined = joined.left(kLongest) + QChar(0x2026);
  return joined;
}

// The text a picture printed: cut where its lines run out of its box or out of
// a container, and added to what the form shows.
void Twips(const QRect& r, int (&at)[4]);

void AuditPicture(const PictureBox& p, const QWidget& w, const QWidget& client, const QWidget& window,
                  std::vector<LayoutFault>& faults, std::vector<ShownControl>& shown) {
  const std::vector<PictureBox::DrawnText> texts = p.DrawnTexts();
  const QRect inside = InClient(w, w.contentsRect(), client);
  ShownControl s{&p, &w, Joined(texts), {}, {}, InClient(w, w.rect(), client), {}};
  QRect whole;
  for (const auto& t : texts) {
    if (t.ink.isEmpty()) continue;
    const QRect at(w.mapTo(&client, t.ink.topLeft()), t.ink.size());
    whole |= at;
    const QRect seen = at & inside;
    if (seen.isEmpty()) continue;
    s.parts.push_back(seen);
    s.cores.push_back(InClient(w, t.ink.adjusted(1, 2, -1, -2), client));
    s.drawn |= seen;
  }
  if (s.drawn.isEmpty() || Hidden(w, s.drawn, client, window)) return;
  // Two pieces of one printed label stacked at one place (an exponent over
  // an index) run into each other as much as two captions do; letters side by
  // side are printed a little tighter than their widths on purpose.
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const QRect a = texts[i].ink.adjusted(1, 2, -1, -2), b = texts[j].ink.adjusted(1, 2, -1, -2);
      if (a.isEmpty() || b.isEmpty() || !a.intersects(b)) continue;
      // Stacked: one starts within the first half of the other. The same text
      // printed again on its own place changes no pixel.
      const QRect& first = a.left() <= b.left() ? a : b;
      if (2 * std::abs(b.left() - a.left()) >= first.width()) continue;
      if (texts[i].text == texts[j].text && texts[i].ink == texts[j].ink) continue;
      LayoutFault f;
      f.kind = LayoutFault::Overlapping;
      f.control = f.other = NameOf(p);
      f.caption = S(texts[i].text);
      f.otherCaption = S(texts[j].text);
      Twips(QRect(w.mapTo(&client, texts[i].ink.topLeft()), texts[i].ink.size()), f.at);
      Twips(QRect(w.mapTo(&client, texts[j].ink.topLeft()), texts[j].ink.size()), f.otherAt);
      faults.push_back(f);
    }
  if (!inside.contains(whole)) {
    LayoutFault f;
    f.kind = LayoutFault::Clipped;
    f.control = NameOf(p);
    f.caption = S(s.caption);
    f.needed = whole.width() * kTwipsPerPixel;
    f.room = std::max(0, inside.right() + 1 - whole.left()) * kTwipsPerPixel;
    faults.push_back(f);
  }
  shown.push_back(std::move(s));
}

void Twips(const QRect& r, int (&at)[4]) {
  at[0] = r.left() * kTwipsPerPixel;
  at[1] = r.top() * kTwipsPerPixel;
  at[2] = (r.right() + 1) * kTwipsPerPixel;
  at[3] = (r.bottom() + 1) * kTwipsPerPixel;
}

bool Within(const QWidget* w, const QWidget* ancestor) {
  for (; w; w = w->parentWidget())
    if (w == ancestor) return true;
  return false;
}

LayoutFault Fault(LayoutFault::Kind kind, const Control& c, std::string detail) {
  LayoutFault f;
  f.kind = kind;
  f.control = NameOf(c);
  f.detail = std::move(detail);
  return f;
}

// The arrows of a bar too short or too thin for them are squeezed to slivers
// that show no glyph: each keeps at least the half of the bar's designed thickness.
void AuditArrows(const Control& c, const QScrollBar& bar, std::vector<LayoutFault>& faults) {
  QStyleOptionSlider opt;
  opt.initFrom(&bar);
  opt.subControls = QStyle::SC_All;
  opt.orientation = bar.orientation();
  opt.minimum = bar.minimum();
  opt.maximum = bar.maximum();
  opt.sliderPosition = bar.sliderPosition();
  opt.sliderValue = bar.value();
  opt.singleStep = bar.singleStep();
  opt.pageStep = bar.pageStep();
  opt.upsideDown = bar.invertedAppearance();
  if (bar.orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
  const int glyph = bar.style()->pixelMetric(QStyle::PM_ScrollBarExtent, &opt, &bar) / 2;
  for (const auto part : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
    const QRect arrow = bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, &bar);
    const int across = std::min(arrow.width(), arrow.height());
    if (across >= glyph) continue;
    LayoutFault f = Fault(LayoutFault::Clipped, c,
                          "its arrows are " + std::to_string(across) + " pixels, narrower than their glyphs (" +
                              std::to_string(glyph) + ")");
    f.needed = glyph * kTwipsPerPixel;
    f.room = across * kTwipsPerPixel;
    faults.push_back(f);
    return;
  }
}

// A scroll bar shows no caption, but its arrows are what the user clicks (the
// spin buttons of the number boxes): cut by a container, or under a control
// drawn over it, they cannot be used.
void AuditScrollBar(const Control& c, const QWidget& w, const QWidget& client, const QWidget& window,
                    std::vector<LayoutFault>& faults) {
  const QRect whole(w.mapTo(&client, QPoint(0, 0)), w.size());
  const QRect seen = InClient(w, w.rect(), client);
  if (seen.isEmpty()) return;
  if (seen != whole) faults.push_back(Fault(LayoutFault::Clipped, c, "its container cuts the scroll bar"));
  AuditArrows(c, *static_cast<const QScrollBar*>(&w), faults);
  for (const QWidget* other : client.findChildren<QWidget*>()) {
    if (other == &w || Within(&w, other) || !Opaque(*other) || !other->isVisibleTo(&window)) continue;
    const Control* o = ControlOf(other);
    if (!o || o->widget() != other) continue;
    // A container the bar stands on is its ground; any other control on the
    // arrows takes their place, above them or below.
    const auto inner = other->findChildren<const QWidget*>();
    const bool holds = std::any_of(inner.begin(), inner.end(), [](const QWidget* c) {
      const Control* k = ControlOf(c);
      return k && k->widget() == c;
    });
    if (holds && !DrawnOver(other, &w)) continue;
    // Twips rounded to pixels may make neighbours share a line of pixels.
    const QRect covering = InClient(*other, other->rect(), client) & seen;
    if (covering.width() <= 1 || covering.height() <= 1) continue;
    LayoutFault f = Fault(LayoutFault::Overlapping, c, "covered by " + NameOf(*o));
    f.other = NameOf(*o);
    Twips(seen, f.at);
    Twips(covering, f.otherAt);
    faults.push_back(f);
  }
}

// A text set by code in a one-line box that cannot hold it: the box must show
// its start, where a number keeps its sign and first digits.
int LineEditRoom(const QLineEdit& e) {
  // The frame and the margin a line edit keeps on each side of its text.
  constexpr int kMargins = 2 * 4;
  const QMargins m = e.textMargins();
  return e.contentsRect().width() - m.left() - m.right() - kMargins;
}

void AuditLineEdit(const Control& c, const QLineEdit& e, std::vector<LayoutFault>& faults) {
  if (e.hasFocus() || e.text().isEmpty() || e.cursorPosition() == 0) return;
  if (e.fontMetrics().horizontalAdvance(e.displayText()) <= LineEditRoom(e)) return;
  faults.push_back(Fault(LayoutFault::Clipped, c, "shows the end of \"" + S(e.text()) + "\""));
}

// A combo box shows its choice whole, and whichever item the user picks next:
// its text room holds the widest of its items and, for a list that cannot be
// typed in, its current text (a typed text is audited as a line edit's).
void AuditCombo(const Control& c, const QComboBox& box, std::vector<LayoutFault>& faults) {
  int room = 0;
  if (box.lineEdit()) {
    room = LineEditRoom(*box.lineEdit());
  } else {
    QStyleOptionComboBox opt;
    opt.initFrom(&box);
    opt.editable = false;
    opt.frame = box.hasFrame();
    opt.currentText = box.currentText();
    // The label is drawn a pixel in from each side of the edit field.
    room = box.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &box).width() - 2;
  }
  const QFontMetrics metrics = box.fontMetrics();
  QString widest = box.lineEdit() ? QString() : box.currentText();
  int needed = metrics.horizontalAdvance(widest);
  for (int i = 0; i < box.count(); ++i)
    if (const int n = metrics.horizontalAdvance(box.itemText(i)); n > needed) {
      needed = n;
      widest = box.itemText(i);
    }
  if (needed <= room) return;
  LayoutFault f = Fault(LayoutFault::Clipped, c,
                        "shows less than \"" + S(widest) + "\" (needs " + std::to_string(needed * kTwipsPerPixel) +
                            " twips, has " + std::to_string(std::max(0, room) * kTwipsPerPixel) + ")");
  f.caption = S(box.currentText());
  f.needed = needed * kTwipsPerPixel;
  f.room = std::max(0, room) * kTwipsPerPixel;
  faults.push_back(f);
}

// The lines a control draws that a caption must not cross: a frame's border,
// a bordered picture's edge, a line control. Kept as the pixels drawn, in
// the form's client coordinates.
struct Rule {
  const Control* control;
  const QWidget* widget;
  QImage ink;     // Format_Mono-like: 1 where the rule is drawn
  QPoint origin;  // of `ink` in the client
  QRect seen;     // what of it can be seen
};

// A pixel of a line stands out of the grounds on either side of it: the
// window's and, for a frame, the fill inside its border.
bool Inked(const QColor& pixel, const QColor& ground, const QColor& inside) {
  constexpr int kTolerance = 12;
  auto differs = [&](const QColor& a) {
    return std::abs(pixel.red() - a.red()) > kTolerance || std::abs(pixel.green() - a.green()) > kTolerance ||
           std::abs(pixel.blue() - a.blue()) > kTolerance;
  };
  return pixel.alpha() > 0 && differs(ground) && differs(inside);
}

std::optional<Rule> RuleOf(const Control& c, const QWidget& w, const QWidget& client) {
  const QRect seen = InClient(w, w.rect(), client);
  if (seen.isEmpty()) return std::nullopt;
  Rule r{&c, &w, QImage(w.size(), QImage::Format_ARGB32), w.mapTo(&client, QPoint(0, 0)), seen};
  r.ink.fill(Qt::transparent);
  if (const auto* frame = qobject_cast<const QFrame*>(&w); frame && dynamic_cast<const PictureBox*>(&c)) {
    // A picture's border is the band outside its contents.
    if (frame->frameWidth() <= 0) return std::nullopt;
    QImage band(w.size(), QImage::Format_ARGB32);
    band.fill(Qt::black);
    for (int y = frame->contentsRect().top(); y <= frame->contentsRect().bottom(); ++y)
      for (int x = frame->contentsRect().left(); x <= frame->contentsRect().right(); ++x)
        band.setPixel(x, y, 0);
    r.ink = band;
    return r;
  }
  const auto* group = qobject_cast<const QGroupBox*>(&w);
  if (!group && !dynamic_cast<const LineControl*>(&c)) return std::nullopt;
  QImage drawn(w.size(), QImage::Format_ARGB32);
  drawn.fill(Qt::transparent);
  const_cast<QWidget&>(w).render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  const QColor ground = w.palette().color(group ? w.backgroundRole() : QPalette::Window);
  const QColor inside = group ? drawn.pixelColor(group->contentsRect().center()) : ground;
  // A frame's title is its caption, audited as one.
  QRect title;
  if (group) title = PlaceCaption(w, w.font(), WholeCaption(w)).drawn.adjusted(-3, -3, 3, 3);
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (!title.contains(x, y) && Inked(drawn.pixelColor(x, y), ground, inside)) r.ink.setPixel(x, y, 0xff000000);
  return r;
}

// Pixels of the rule inside `area` (client coordinates) that can be seen, and
// the first and last rows they are on.
struct Crossed {
  int pixels = 0;
  int top = 0, bottom = -1;
};
Crossed Crossing(const Rule& r, const QRect& area) {
  const QRect on = area & r.seen;
  Crossed c;
  for (int y = on.top(); y <= on.bottom(); ++y)
    for (int x = on.left(); x <= on.right(); ++x)
      if (qAlpha(r.ink.pixel(x - r.origin.x(), y - r.origin.y())) > 0) {
        if (c.pixels++ == 0) c.top = y;
        c.bottom = y;
      }
  return c;
}

// A label drawn over a rule, with its ground, that hides it through its
// middle is the frame's title, as a frame's own caption is.
bool Title(const ShownControl& s, const Rule& r, const QWidget& client) {
  if (!qobject_cast<const QLabel*>(s.widget) || !Opaque(*s.widget) || !DrawnOver(s.widget, r.widget)) return false;
  const QRect place = InClient(*s.widget, s.widget->rect(), client);
  const Crossed under = Crossing(r, place);
  const int quarter = place.height() / 4;
  return under.pixels > 0 && under.top >= place.top() + quarter && under.bottom <= place.bottom() - quarter;
}

// A container drawn without a border shows nothing of its own beyond what it
// holds: the edge cuts only its controls.
bool Unbordered(const QWidget& w) {
  const auto inner = w.findChildren<const QWidget*>();
  const bool holds = std::any_of(inner.begin(), inner.end(), [](const QWidget* k) {
    const Control* c = ControlOf(k);
    return c && c->widget() == k;
  });
  if (!holds) return false;
  if (const auto* g = qobject_cast<const QGroupBox*>(&w)) return g->isFlat();
  const auto* f = qobject_cast<const QFrame*>(&w);
  return f && f->frameWidth() == 0;
}

// A control that the window's right or bottom edge cuts cannot be seen or
// reached whole; a control wholly outside the window is parked there on purpose.
// Only the outermost control cut is told: what it holds is cut with it.
void AuditEdges(const Control& c, const QWidget& w, const QWidget& client, std::vector<LayoutFault>& faults) {
  const QRect inside = client.rect();
  auto cut = [&](const QWidget& at) {
    if (Unbordered(at)) return false;
    const QRect whole(at.mapTo(&client, QPoint(0, 0)), at.size());
    // Twips rounded to pixels may put a control's last line of pixels on the edge.
    return whole.intersects(inside) && (whole.right() > inside.right() + 1 || whole.bottom() > inside.bottom() + 1);
  };
  if (!cut(w)) return;
  for (const QWidget* p = w.parentWidget(); p && p != &client; p = p->parentWidget())
    if (const Control* k = ControlOf(p); k && k->widget() == p && cut(*p)) return;
  const QRect whole(w.mapTo(&client, QPoint(0, 0)), w.size());
  const bool bottom = whole.bottom() > inside.bottom() + 1;
  const int needed = ((bottom ? whole.bottom() : whole.right()) + 1) * kTwipsPerPixel;
  const int room = ((bottom ? inside.bottom() : inside.right()) + 1) * kTwipsPerPixel;
  LayoutFault f = Fault(LayoutFault::Clipped, c,
                        std::string("cut by the window's ") + (bottom ? "bottom" : "right") + " edge (reaches " +
                            std::to_string(needed) + " twips of " + std::to_string(room) + ")");
  f.needed = needed;
  f.room = room;
  faults.push_back(f);
}

// A frame's border is its outermost lines of pixels: a container or the
// window's edge that cuts even one of them leaves the frame open on that side,
// though what it holds may still be seen whole.
void AuditBorder(const Control& c, const QWidget& w, const QWidget& client, std::vector<LayoutFault>& faults) {
  const auto* g = qobject_cast<const QGroupBox*>(&w);
  const auto* f = qobject_cast<const QFrame*>(&w);
  if (!(g && !g->isFlat()) && !(f && f->frameWidth() > 0)) return;
  const QRect whole(w.mapTo(&client, QPoint(0, 0)), w.size());
  const QRect seen = InClient(w, w.rect(), client);
  if (seen.isEmpty()) return;
  if (seen == whole) {
    // On the window's last row a titled group's etched border merges with the
    // window's own edge: the group looks cut at its foot. A box or a group that
    // fills the window to its edge is drawn so on purpose.
    if (g && !g->title().isEmpty() && whole.bottom() >= client.rect().bottom())
      faults.push_back(Fault(LayoutFault::Clipped, c, "its border lies on the window's bottom edge"));
    return;
  }
  const char* side = seen.bottom() < whole.bottom() ? "bottom" : seen.right() < whole.right() ? "right"
                     : seen.top() > whole.top()     ? "top"
                                                    : "left";
  LayoutFault fault = Fault(LayoutFault::Clipped, c, std::string("its border is cut at the ") + side);
  const bool vertical = seen.bottom() < whole.bottom() || seen.top() > whole.top();
  fault.needed = (vertical ? whole.height() : whole.width()) * kTwipsPerPixel;
  fault.room = (vertical ? seen.height() : seen.width()) * kTwipsPerPixel;
  faults.push_back(fault);
}

// A frame's menu bar and the window area of its children: nothing is drawn
// over the bar, and each child in its normal state stands inside the area.
void AuditFrame(const Form& form, std::vector<LayoutFault>& faults) {
  const QWidget* window = form.window();
  const auto* bar = window->findChild<const QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (bar && bar->isVisibleTo(window)) {
    const QRect place(bar->mapTo(window, QPoint(0, 0)), bar->size());
    for (const QWidget* w : window->findChildren<QWidget*>()) {
      if (w->isWindow() || !w->isVisibleTo(window) || Within(w, bar) || Within(bar, w)) continue;
      if (!QRect(w->mapTo(window, QPoint(0, 0)), w->size()).intersects(place)) continue;
      // Only the outermost widget that stands there is told.
      const QWidget* top = w;
      while (top->parentWidget() && top->parentWidget() != window && !Within(bar, top->parentWidget()))
        top = top->parentWidget();
      if (top != w) continue;
      LayoutFault f;
      f.kind = LayoutFault::Overlapping;
      const Control* c = ControlOf(w);
      f.control = c && c->widget() == w ? NameOf(*c) : S(w->objectName().isEmpty() ? w->metaObject()->className()
                                                                                   : w->objectName());
      if (const auto* b = qobject_cast<const QPushButton*>(w)) f.caption = S(b->text());
      f.detail = "over the menu bar";
      faults.push_back(f);
    }
  }
  const QMdiArea* area = form.mdiArea();
  if (!area) return;
  const QRect inside = area->viewport()->rect();
  for (const QMdiSubWindow* sub : area->subWindowList()) {
    if (!sub->isVisible() || sub->isMaximized() || sub->isMinimized()) continue;
    const QRect at(sub->mapTo(area->viewport(), QPoint(0, 0)), sub->size());
    if (inside.contains(at)) continue;
    LayoutFault f;
    f.kind = LayoutFault::Clipped;
    f.control = S(sub->windowTitle());
    for (const Form* child : LoadedForms())
      if (child->outer() == sub) f.control = child->Name();
    f.needed = at.width() * kTwipsPerPixel;
    f.room = inside.width() * kTwipsPerPixel;
    f.detail = "stands out of the window area";
    faults.push_back(f);
  }
}

std::string Place(const int (&at)[4]) {
  return "(" + std::to_string(at[0]) + "," + std::to_string(at[1]) + ")-(" + std::to_string(at[2]) + "," +
         std::to_string(at[3]) + ")";
}

}  // namespace

std::vector<LayoutFault> AuditLayout(const Form& form) {
  std::vector<LayoutFault> faults;
  std::vector<ShownControl> shown;
  std::vector<Rule> rules;
  const QWidget* client = form.client();
  for (const QWidget* at : client->findChildren<QWidget*>()) {
    const Control* c = ControlOf(at);
    // A frame's children are audited as forms of their own.
    if (!c || !c->created() || c->widget() != at || &c->Parent() != &form) continue;
    const QWidget& w = *at;
    if (!w.isVisibleTo(form.window())) continue;
    if (qobject_cast<const QScrollBar*>(&w)) {
      AuditScrollBar(*c, w, *client, *form.window(), faults);
      continue;
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(&w)) AuditLineEdit(*c, *e, faults);
    if (const auto* box = qobject_cast<const QComboBox*>(&w)) {
      if (box->lineEdit()) AuditLineEdit(*c, *box->lineEdit(), faults);
      AuditCombo(*c, *box, faults);
    }
    AuditEdges(*c, w, *client, faults);
    AuditBorder(*c, w, *client, faults);
    if (std::optional<Rule> rule = RuleOf(*c, w, *client)) rules.push_back(std::move(*rule));
    if (const auto* p = dynamic_cast<const PictureBox*>(c)) {
      AuditPicture(*p, w, *client, *form.window(), faults, shown);
      continue;
    }
    const QString caption = WholeCaption(w);
    const QRect indicator = Indicator(w);
    if (caption.isEmpty() && indicator.isEmpty()) continue;
    const CaptionPlace place = PlaceCaption(w, w.font(), caption);
    const QRect drawn = InClient(w, place.drawn | indicator, *client);
    if (drawn.isEmpty() || Hidden(w, drawn, *client, *form.window())) continue;
    // A path is of any length: its label keeps the file's name in sight.
    if (!place.whole && !ShowsPath(w)) {
      LayoutFault f;
      f.kind = LayoutFault::Clipped;
      f.control = NameOf(*c);
      f.caption = S(caption);
      f.needed = place.needed * kTwipsPerPixel;
      f.room = place.room * kTwipsPerPixel;
      faults.push_back(f);
    }
    shown.push_back({c, &w, caption, drawn, {drawn}, {}, {InClient(w, (place.drawn | indicator).adjusted(1, 2, -1, -2), *client)}});
  }
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      if (Meet(Covering(shown[i], shown[j]), Covering(shown[j], shown[i]))) {
        LayoutFault f;
        f.kind = LayoutFault::Overlapping;
        f.control = NameOf(*shown[i].control);
        f.caption = S(shown[i].caption);
        f.other = NameOf(*shown[j].control);
        f.otherCaption = S(shown[j].caption);
        Twips(shown[i].drawn, f.at);
        Twips(shown[j].drawn, f.otherAt);
        faults.push_back(f);
      }
  for (const ShownControl& s : shown)
    for (const Rule& r : rules) {
      if (r.control == s.control || Title(s, r, *client)) continue;
      for (size_t k = 0; k < s.parts.size(); ++k) {
        const QRect& part = s.parts[k];
        // The rectangle of a text has a pixel of air on each side and more above
        // its capitals: a rule through those pixels crosses no letter.
        if (Crossing(r, s.cores[k]).pixels < 2) continue;
        LayoutFault f;
        f.kind = LayoutFault::Overlapping;
        f.control = NameOf(*s.control);
        f.caption = S(s.caption);
        f.other = NameOf(*r.control);
        f.detail = "crosses the border or rule of " + f.other;
        Twips(part, f.at);
        Twips(r.seen, f.otherAt);
        faults.push_back(f);
        break;
      }
    }
  AuditFrame(form, faults);
  return faults;
}

std::string DescribeFault(const LayoutFault& f) {
  if (!f.detail.empty())
    return std::string(f.kind == LayoutFault::Clipped ? "clipped " : "overlapping ") + f.control +
           (f.caption.empty() ? "" : " \"" + f.caption + "\"") + ": " + f.detail;
  if (f.kind == LayoutFault::Clipped)
    return "clipped " + f.control + " \"" + f.caption + "\": needs " + std::to_string(f.needed) + " twips, has " +
           std::to_string(f.room);
  return "overlapping " + f.control + " \"" + f.caption + "\" and " + f.other + " \"" + f.otherCaption + "\" at " +
         Place(f.at) + " and " + Place(f.otherAt);
}

}  // namespace tarvo::tk
