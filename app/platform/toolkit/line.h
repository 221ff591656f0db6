// The line control: a straight line between two points of its container, in
// twips, with a width and a colour; it takes no mouse events.
#pragma once

#include "app/platform/toolkit/control.h"

namespace tarvo::tk {

class LineControl : public Control {
 public:
  using Control::Control;

  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  void SetX1(int twips);
  void SetY1(int twips);
  void SetX2(int twips);
  void SetY2(int twips);
  // Both ends at once.
  void SetEnds(int x1, int y1, int x2, int y2);
  // In pixels, not twips: the designs give a line's width in pixels.
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int pixels);
  Colour BorderColor() const { return borderColour_; }
  void SetBorderColor(Colour c);

 protected:
  QWidget* makeWidget(QWidget* parent) override;

 private:
  // The widget covers the line's box, widened by the pen.
  void place();
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  int borderWidth_ = 1;
  Colour borderColour_ = kWindowText;
};

}  // namespace tarvo::tk
