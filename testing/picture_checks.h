// What a test can check in a picture it grabbed of a window: where a control
// lies in it, the colours drawn there, and whether two pictures differ there.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <set>

// The rectangle of w in a picture grabbed from fond, which holds w.
inline QRect RegionDans(const QWidget& w, const QWidget& fond) {
  return QRect(w.mapTo(&fond, QPoint(0, 0)), w.size());
}

// The number of distinct colours inside region.
inline int CouleursDans(const QImage& image, const QRect& region) {
  std::set<QRgb> vues;
  const QRect r = region.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) vues.insert(image.pixel(x, y));
  return int(vues.size());
}

// The number of pixels inside region of a colour other than fond.
inline int PixelsAutresQue(const QImage& image, const QRect& region, QColor fond) {
  int n = 0;
  const QRect r = region.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += image.pixelColor(x, y) != fond;
  return n;
}

// True when the two pictures differ somewhere inside region.
inline bool DifferentesDans(const QImage& a, const QImage& b, const QRect& region) {
  const QRect r = region.intersected(a.rect()).intersected(b.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return true;
  return false;
}
