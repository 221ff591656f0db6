#include "app/platform/toolkit/arrangement.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <algorithm>
#include <memory>

#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/menus.h"

namespace tarvo::tk {

namespace {

QList<QMdiSubWindow*> Shown(QMdiArea* area, bool minimised) {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder))
    if (w->isVisible() && w->isMinimized() == minimised) windows << w;
  return windows;
}

void Tile(QMdiArea* area, bool horizontal) {
  const QList<QMdiSubWindow*> windows = Shown(area, false);
  if (windows.isEmpty()) return;
  const QRect r = area->viewport()->rect();
  const int n = int(windows.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* w = windows[i];
    if (w->isMaximized()) w->showNormal();
    if (horizontal) {
      const int top = r.height() * i / n, bottom = r.height() * (i + 1) / n;
      w->setGeometry(0, top, r.width(), bottom - top);
    } else {
      const int left = r.width() * i / n, right = r.width() * (i + 1) / n;
      w->setGeometry(left, 0, right - left, r.height());
    }
  }
}

// Each window one title bar lower and to the right of the one before, all of
// one size: what the steps leave of the area, at least two thirds of it. The
// area's own cascade takes the windows' size hints, which for a child window
// designed maximised is a bare title bar.
void Cascade(QMdiArea* area) {
  const QList<QMdiSubWindow*> windows = Shown(area, false);
  if (windows.isEmpty()) return;
  const QRect r = area->viewport()->rect();
  const int n = int(windows.size());
  const int step = std::max(1, area->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first()));
  const int width = std::max(r.width() * 2 / 3, r.width() - (n - 1) * step);
  const int height = std::max(r.height() * 2 / 3, r.height() - (n - 1) * step);
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* w = windows[i];
    if (w->isMaximized()) w->showNormal();
    w->setGeometry((i * step) % std::max(1, r.width() - width + 1), (i * step) % std::max(1, r.height() - height + 1),
                   width, height);
    w->raise();
  }
  if (QMdiSubWindow* active = area->activeSubWindow()) active->raise();
}

void LineUpIcons(QMdiArea* area) {
  const QRect r = area->viewport()->rect();
  int x = 0, y = r.height();
  for (QMdiSubWindow* w : Shown(area, true)) {
    const QSize s = w->size();
    if (x > 0 && x + s.width() > r.width()) {
      x = 0;
      y -= s.height();
    }
    w->move(x, y - s.height());
    x += s.width();
  }
}

}  // namespace

void Arrange(Form& frame, int code) {
  QMdiArea* area = frame.mdiArea();
  if (!area) return;
  switch (code) {
    case vbCascade: Cascade(area); break;
    case vbTileHorizontal: Tile(area, true); break;
    case vbTileVertical: Tile(area, false); break;
    case vbArrangeIcons: LineUpIcons(area); break;
  }
}

void SetWindowList(Menu& menu) {
  QMenu* m = menu.submenu();
  auto entries = std::make_shared<QList<QPointer<QAction>>>();
  QObject::connect(m, &QMenu::aboutToShow, m, [m, entries] {
    for (auto& a : *entries) delete a.data();
    entries->clear();
    Form* frame = MdiFrame();
    if (!frame || !frame->mdiArea()) return;
    QMdiArea* area = frame->mdiArea();
    const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
    bool any = false;
    for (QMdiSubWindow* w : windows)
      any = any || w->isVisible();
    if (!any) return;
    entries->append(m->addSeparator());
    int n = 0;
    for (QMdiSubWindow* w : windows) {
      if (!w->isVisible()) continue;
      QAction* a = m->addAction(QStringLiteral("&%1 %2").arg(++n).arg(w->windowTitle()));
      a->setCheckable(true);
      a->setChecked(w == area->activeSubWindow());
      QPointer<QMdiSubWindow> target = w;
      QObject::connect(a, &QAction::triggered, area, [area, target] {
        if (!target) return;
        if (target->isMinimized()) target->showNormal();
        area->setActiveSubWindow(target);
      });
      entries->append(a);
    }
  });
}

}  // namespace tarvo::tk
