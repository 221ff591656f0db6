#include "app/platform/toolkit/layout_audit.h"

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
    if (drawn.isEmpty()) continue;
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
        faults.push_back(f);
      }
  return faults;
}

std::string DescribeFault(const LayoutFault& f) {
  if (f.kind == LayoutFault::Clipped)
    return "clipped " + f.control + " \"" + f.caption + "\": needs " + std::to_string(f.needed) + " twips, has " +
           std::to_string(f.room);
  return "overlapping " + f.control + " \"" + f.caption + "\" and " + f.other + " \"" + f.otherCaption + "\"";
}

}  // namespace tarvo::tk
