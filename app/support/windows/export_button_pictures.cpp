#include "app/support/windows/export_button_pictures.h"

#include <QColor>
#include <QPainter>
#include <QPen>

QPixmap ImageBoutonExport(char genre) {
  QPixmap p(22, 22);
  p.fill(Qt::white);
  QPainter g(&p);
  g.setPen(QPen(genre == 'K' ? QColor(0, 128, 0) : QColor(0, 0, 128), 2));
  switch (genre) {
    case 'K': g.drawLine(4, 11, 9, 17); g.drawLine(9, 17, 18, 4); break;
    case 'T': for (int y = 5; y <= 17; y += 4) g.drawLine(4, y, 18, y); break;
    case 'B': g.drawRect(3, 4, 16, 14); g.drawLine(5, 15, 10, 9); g.drawLine(10, 9, 17, 15); break;
    default: g.drawRect(5, 4, 12, 15); g.drawRect(8, 2, 6, 4); break;
  }
  return p;
}
