/*
 * Draws a straight line in a widget sized around it. Changing an end or the width runs place(),
 * which moves the widget and asks for a repaint; paintEvent then reads the ends from the control,
 * so the widget keeps no copy that could go stale.
 */
#include "app/platform/toolkit/line.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace tarvo::tk {

namespace {

class LineWidget : public QWidget {
 public:
  LineWidget(QWidget* parent, const LineControl* line) : QWidget(parent), line_(line) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(ToQColor(line_->BorderColor()), std::max(1, line_->BorderWidth()), Qt::SolidLine, Qt::FlatCap));
    // The ends, in pixels from the widget's corner.
    const QPoint origin = geometry().topLeft();
    // The ends are held in the container's units, so the widget's corner is taken off: an end at
    // pixel 10 in a widget at pixel 8 is drawn at 2.
    auto at = [&](int x, int y) { return QPointF(x / double(kTwipsPerPixel), y / double(kTwipsPerPixel)) - origin; };
    p.drawLine(at(line_->X1(), line_->Y1()), at(line_->X2(), line_->Y2()));
  }

 private:
  const LineControl* line_;
};

}  // namespace

QWidget* LineControl::makeWidget(QWidget* parent) { return new LineWidget(parent, this); }

void LineControl::SetX1(int twips) { SetEnds(twips, y1_, x2_, y2_); }
void LineControl::SetY1(int twips) { SetEnds(x1_, twips, x2_, y2_); }
void LineControl::SetX2(int twips) { SetEnds(x1_, y1_, twips, y2_); }
void LineControl::SetY2(int twips) { SetEnds(x1_, y1_, x2_, twips); }

void LineControl::SetEnds(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  place();
}

void LineControl::SetBorderWidth(int pixels) {
  borderWidth_ = std::max(1, pixels);
  place();
}

void LineControl::SetBorderColor(Colour c) {
  borderColour_ = c;
  widget()->update();
}

void LineControl::place() {
  // A level line has a box of no height; at width 1 the pad gives it 2 pixels on each side.
  const int pad = (borderWidth_ + 1) * kTwipsPerPixel;
  Move(std::min(x1_, x2_) - pad, std::min(y1_, y2_) - pad, std::abs(x2_ - x1_) + 2 * pad,
       std::abs(y2_ - y1_) + 2 * pad);
  // Flipping the slope can leave the box unchanged, so the move alone might not repaint.
  widget()->update();
}

}  // namespace tarvo::tk
