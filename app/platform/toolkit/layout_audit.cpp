#include "app/platform/toolkit/layout_audit.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>

#include "app/platform/toolkit/caption_fit.h"
#include "app/platform/toolkit/control.h"
#include "app/platform/toolkit/form.h"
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
void AuditPicture(const PictureBox& p, const QWidget& w, const QWidget& client, const QWidget& window,
                  std::vector<LayoutFault>& faults, std::vector<ShownControl>& shown) {
  const std::vector<PictureBox::DrawnText> texts = p.DrawnTexts();
  const QRect inside = InClient(w, w.contentsRect(), client);
  ShownControl s{&p, &w, Joined(texts), {}, {}, InClient(w, w.rect(), client)};
  QRect whole;
  for (const auto& t : texts) {
    if (t.ink.isEmpty()) continue;
    const QRect at(w.mapTo(&client, t.ink.topLeft()), t.ink.size());
    whole |= at;
    const QRect seen = at & inside;
    if (seen.isEmpty()) continue;
    s.parts.push_back(seen);
    s.drawn |= seen;
  }
  if (s.drawn.isEmpty() || Hidden(w, s.drawn, client, window)) return;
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

// A scroll bar shows no caption, but its arrows are what the user clicks (the
// spin buttons of the number boxes): cut by a container, or under a control
// drawn over it, they cannot be used.
void AuditScrollBar(const Control& c, const QWidget& w, const QWidget& client, const QWidget& window,
                    std::vector<LayoutFault>& faults) {
  const QRect whole(w.mapTo(&client, QPoint(0, 0)), w.size());
  const QRect seen = InClient(w, w.rect(), client);
  if (seen.isEmpty()) return;
  if (seen != whole) faults.push_back(Fault(LayoutFault::Clipped, c, "its container cuts the scroll bar"));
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
void AuditLineEdit(const Control& c, const QLineEdit& e, std::vector<LayoutFault>& faults) {
  if (e.hasFocus() || e.text().isEmpty() || e.cursorPosition() == 0) return;
  // The frame and the margin a line edit keeps on each side of its text.
  constexpr int kMargins = 2 * 4;
  const QMargins m = e.textMargins();
  const int room = e.contentsRect().width() - m.left() - m.right() - kMargins;
  if (e.fontMetrics().horizontalAdvance(e.displayText()) <= room) return;
  faults.push_back(Fault(LayoutFault::Clipped, c, "shows the end of \"" + S(e.text()) + "\""));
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
    if (const auto* box = qobject_cast<const QComboBox*>(&w); box && box->lineEdit())
      AuditLineEdit(*c, *box->lineEdit(), faults);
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
    shown.push_back({c, &w, caption, drawn, {drawn}, {}});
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
