#include "app/platform/toolkit/layout_audit.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "app/platform/toolkit/caption_fit.h"
#include "app/platform/toolkit/control.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

struct Shown {
  const Control* control;
  QString caption;
  QRect drawn;  // in the form's client coordinates, cut by every container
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
  return w.autoFillBackground() || qobject_cast<const QPushButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
         qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QComboBox*>(&w);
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
    if (other == &w || !Opaque(*other) || !other->isVisibleTo(&window)) continue;
    if (InClient(*other, other->rect(), client).contains(drawn) && DrawnOver(other, &w)) return true;
  }
  return false;
}

void Twips(const QRect& r, int (&at)[4]) {
  at[0] = r.left() * kTwipsPerPixel;
  at[1] = r.top() * kTwipsPerPixel;
  at[2] = (r.right() + 1) * kTwipsPerPixel;
  at[3] = (r.bottom() + 1) * kTwipsPerPixel;
}

std::string Place(const int (&at)[4]) {
  return "(" + std::to_string(at[0]) + "," + std::to_string(at[1]) + ")-(" + std::to_string(at[2]) + "," +
         std::to_string(at[3]) + ")";
}

}  // namespace

std::vector<LayoutFault> AuditLayout(const Form& form) {
  std::vector<LayoutFault> faults;
  std::vector<Shown> shown;
  const QWidget* client = form.client();
  for (const QWidget* at : client->findChildren<QWidget*>()) {
    const Control* c = ControlOf(at);
    if (!c || !c->created() || c->widget() != at) continue;
    const QWidget& w = *at;
    const QString caption = WholeCaption(w);
    if (caption.isEmpty() || !w.isVisibleTo(form.window())) continue;
    const CaptionPlace place = PlaceCaption(w, w.font(), caption);
    const QRect drawn = InClient(w, place.drawn, *client);
    if (drawn.isEmpty() || Hidden(w, drawn, *client, *form.window())) continue;
    if (!place.whole) {
      LayoutFault f;
      f.kind = LayoutFault::Clipped;
      f.control = NameOf(*c);
      f.caption = S(caption);
      f.needed = place.needed * kTwipsPerPixel;
      f.room = place.room * kTwipsPerPixel;
      faults.push_back(f);
    }
    shown.push_back({c, caption, drawn});
  }
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      if (shown[i].drawn.intersects(shown[j].drawn)) {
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
  return faults;
}

std::string DescribeFault(const LayoutFault& f) {
  if (f.kind == LayoutFault::Clipped)
    return "clipped " + f.control + " \"" + f.caption + "\": needs " + std::to_string(f.needed) + " twips, has " +
           std::to_string(f.room);
  return "overlapping " + f.control + " \"" + f.caption + "\" and " + f.other + " \"" + f.otherCaption + "\" at " +
         Place(f.at) + " and " + Place(f.otherAt);
}

}  // namespace tarvo::tk
