#include "app/platform/toolkit/surface.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

// The pixel that a device coordinate falls in. A coordinate on the far edge
// of the drawing area (x = ScaleLeft + ScaleWidth) belongs to its last pixel,
// so a figure drawn up to the edge shows there.
int Snap(double d, int n) {
  double f = std::floor(d + 1e-7);
  if (f == n && d <= n + 1e-6) f = n - 1;
  return int(std::clamp(f, -1e6, 1e6));
}

Qt::PenStyle PenStyle(int drawStyle, int width) {
  if (drawStyle == 5) return Qt::NoPen;
  if (width > 1) return Qt::SolidLine;  // patterns only at one pixel, as before
  switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

Qt::BrushStyle BrushStyle(int fillStyle) {
  switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

QColor Resolve(Colour c, Colour fore) { return ToQColor(c == kForeColor ? fore : c); }

QStringList Lines(const std::string& text) { return EditorText(text).split('\n'); }

}  // namespace

QImage SurfaceImage(QSize size, const QColor& fill) {
  QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  img.setDotsPerMeterX(3780);  // 96 dots per inch
  img.setDotsPerMeterY(3780);
  img.fill(fill);
  return img;
}

double Surface::unitsPerInch(int mode, bool vertical) const {
  switch (mode) {
    case vbTwips: return 1440;
    case vbPoints: return 72;
    case vbPixels: return dpi();
    case vbCharacters: return vertical ? 6 : 12;
    case vbInches: return 1;
    case vbMillimeters: return 25.4;
    case vbCentimeters: return 2.54;
    default: return 1440;
  }
}

void Surface::SetScaleMode(int mode) {
  touch();
  if (mode < 0 || mode > 7) RaiseError(380);
  if (mode == vbUser) {
    userLeft_ = ScaleLeft();
    userTop_ = ScaleTop();
    userWidth_ = ScaleWidth();
    userHeight_ = ScaleHeight();
  }
  scaleMode_ = mode;
}

double Surface::ScaleLeft() const {
  touch(); return scaleMode_ == vbUser ? userLeft_ : 0; }
double Surface::ScaleTop() const {
  touch(); return scaleMode_ == vbUser ? userTop_ : 0; }

double Surface::ScaleWidth() const {
  touch();
  if (scaleMode_ == vbUser) return userWidth_;
  return pixelSize().width() / dpi() * unitsPerInch(scaleMode_, false);
}

double Surface::ScaleHeight() const {
  touch();
  if (scaleMode_ == vbUser) return userHeight_;
  return pixelSize().height() / dpi() * unitsPerInch(scaleMode_, true);
}

void Surface::SetScaleLeft(double v) {
  SetScaleMode(vbUser);
  userLeft_ = v;
}

void Surface::SetScaleTop(double v) {
  SetScaleMode(vbUser);
  userTop_ = v;
}

void Surface::SetScaleWidth(double v) {
  if (v == 0) RaiseError(380);
  SetScaleMode(vbUser);
  userWidth_ = v;
}

void Surface::SetScaleHeight(double v) {
  if (v == 0) RaiseError(380);
  SetScaleMode(vbUser);
  userHeight_ = v;
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
  touch();
  if (x1 == x2 || y1 == y2) RaiseError(380);
  scaleMode_ = vbUser;
  userLeft_ = x1;
  userTop_ = y1;
  userWidth_ = x2 - x1;
  userHeight_ = y2 - y1;
}

void Surface::ResetScale() {
  touch(); scaleMode_ = vbTwips; }

double Surface::ScaleX(double width, int from, int to) const {
  auto pixels = [&](double v, int mode) {
    return mode == vbUser ? v * pixelSize().width() / ScaleWidth() : v * dpi() / unitsPerInch(mode, false);
  };
  double px = pixels(width, from);
  return to == vbUser ? px * ScaleWidth() / pixelSize().width() : px / dpi() * unitsPerInch(to, false);
}

double Surface::ScaleY(double height, int from, int to) const {
  auto pixels = [&](double v, int mode) {
    return mode == vbUser ? v * pixelSize().height() / ScaleHeight() : v * dpi() / unitsPerInch(mode, true);
  };
  double px = pixels(height, from);
  return to == vbUser ? px * ScaleHeight() / pixelSize().height() : px / dpi() * unitsPerInch(to, true);
}

double Surface::toDeviceX(double x) const { return (x - ScaleLeft()) * pixelSize().width() / ScaleWidth(); }
double Surface::toDeviceY(double y) const { return (y - ScaleTop()) * pixelSize().height() / ScaleHeight(); }
double Surface::fromDeviceX(double px) const { return ScaleLeft() + px * ScaleWidth() / pixelSize().width(); }
double Surface::fromDeviceY(double py) const { return ScaleTop() + py * ScaleHeight() / pixelSize().height(); }

void Surface::SetDrawWidth(int pixels) {
  touch();
  if (pixels < 1 || pixels > 32767) RaiseError(380);
  drawWidth_ = pixels;
}

void Surface::SetDrawStyle(int style) {
  touch();
  if (style < 0 || style > 6) RaiseError(380);
  drawStyle_ = style;
}

void Surface::SetFillStyle(int style) {
  touch();
  if (style < 0 || style > 7) RaiseError(380);
  fillStyle_ = style;
}

void Surface::SetBackColor(Colour c) {
  touch();
  backColor_ = c;
  Cls();
}

void Surface::SetFontSize(double points) {
  touch();
  if (points <= 0 || points > 2160) RaiseError(380);
  font_.size = points;
}

QFont Surface::deviceFont() const {
  QFont f = ToQFont(font_);
  // Point sizes on the device's own resolution, whatever the screen's is.
  f.setPixelSize(std::max(1, int(std::lround(font_.size * dpi() / 72.0))));
  // One glyph per character: ligatures ("fi") would change what a PDF reads back
  // and make TextWidth measure other glyphs than those drawn.
  f.setStyleStrategy(QFont::PreferNoShaping);
  return f;
}

QPainter* Surface::beginPaint() {
  auto* p = new QPainter(device());
  p->setRenderHint(QPainter::Antialiasing, false);
  return p;
}

void Surface::endPaint(QPainter* p) {
  delete p;
  drawn();
}

void Surface::clearDevice(const QColor& c) {
  QPainter* p = beginPaint();
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->fillRect(QRect(QPoint(0, 0), pixelSize()), c);
  endPaint(p);
}

void Surface::Cls() {
  touch();
  clearDevice(ToQColor(backColor_));
  currentX_ = 0;
  currentY_ = 0;
}

void Surface::drawBox(QPainter& p, double x1, double y1, double x2, double y2, Colour c, LineKind kind) {
  QSize n = pixelSize();
  int ax = Snap(toDeviceX(x1), n.width()), bx = Snap(toDeviceX(x2), n.width());
  int ay = Snap(toDeviceY(y1), n.height()), by = Snap(toDeviceY(y2), n.height());
  QRect r(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by)));
  QColor colour = Resolve(c, foreColor_);
  if (kind == LineKind::FilledBox) {
    // Filled with the line's colour; a box of no width still shows one pixel.
    p.fillRect(r, colour);
    return;
  }
  if (fillStyle_ != 1) {
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(ToQColor(fillColor_), BrushStyle(fillStyle_)));
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawRect(r.adjusted(0, 0, 1, 1));
  }
  if (drawStyle_ == 5) return;
  QPen pen(colour, drawWidth_, PenStyle(drawStyle_, drawWidth_));
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  if (r.width() == 1 || r.height() == 1) p.drawLine(r.topLeft(), r.bottomRight());
  else p.drawRect(r.adjusted(0, 0, -1, -1));  // a one-pixel outline covers r exactly
}

void Surface::Line(double x1, double y1, double x2, double y2, Colour c, LineKind kind) {
  touch();
  QPainter* p = beginPaint();
  if (kind != LineKind::Segment) {
    drawBox(*p, x1, y1, x2, y2, c, kind);
  } else if (drawStyle_ != 5) {
    QSize n = pixelSize();
    QPoint a(Snap(toDeviceX(x1), n.width()), Snap(toDeviceY(y1), n.height()));
    QPoint b(Snap(toDeviceX(x2), n.width()), Snap(toDeviceY(y2), n.height()));
    QPen pen(Resolve(c, foreColor_), drawWidth_, PenStyle(drawStyle_, drawWidth_));
    pen.setCapStyle(Qt::FlatCap);
    if (drawWidth_ == 1) pen.setCosmetic(true);
    p->setPen(pen);
    // Both ends are drawn: Qt, like the platform's lines, leaves out the last pixel.
    p->drawLine(a, b);
    if (drawWidth_ == 1 && pen.style() == Qt::SolidLine) p->drawPoint(b);
  }
  endPaint(p);
  currentX_ = x2;
  currentY_ = y2;
}

void Surface::LineTo(double x2, double y2, Colour c, LineKind kind) { Line(currentX_, currentY_, x2, y2, c, kind); }

void Surface::PSet(double x, double y, Colour c) {
  touch();
  QSize n = pixelSize();
  QPoint at(Snap(toDeviceX(x), n.width()), Snap(toDeviceY(y), n.height()));
  QPainter* p = beginPaint();
  QColor colour = Resolve(c, foreColor_);
  if (drawWidth_ <= 1) {
    p->setPen(QPen(colour, 1));
    p->drawPoint(at);
  } else {
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    double r = drawWidth_ / 2.0;
    p->drawEllipse(QPointF(at) + QPointF(0.5, 0.5), r, r);
  }
  endPaint(p);
  currentX_ = x;
  currentY_ = y;
}

Colour Surface::Point(double x, double y) const {
  auto* img = dynamic_cast<QImage*>(device());
  if (!img) return -1;
  QSize n = pixelSize();
  double dx = toDeviceX(x), dy = toDeviceY(y);
  if (dx < 0 || dy < 0 || dx > n.width() || dy > n.height()) return -1;
  return FromQColor(img->pixelColor(Snap(dx, n.width()), Snap(dy, n.height())));
}

void Surface::Circle(double x, double y, double radius, Colour c, double aspect) {
  touch();
  QSize n = pixelSize();
  QPointF centre(Snap(toDeviceX(x), n.width()) + 0.5, Snap(toDeviceY(y), n.height()) + 0.5);
  double rx = std::abs(radius * n.width() / ScaleWidth());
  double ry = rx * std::abs(aspect);
  if (aspect > 1) {
    // The radius is the larger half-axis: a tall ellipse takes it as its
    // height, so that it stays within the radius the caller placed it by.
    ry = rx;
    rx = ry / aspect;
  }
  QPainter* p = beginPaint();
  if (fillStyle_ != 1) {
    p->setPen(Qt::NoPen);
    p->setBrush(QBrush(ToQColor(fillColor_), BrushStyle(fillStyle_)));
    p->drawEllipse(centre, rx, ry);
  }
  if (drawStyle_ != 5) {
    QPen pen(Resolve(c, foreColor_), drawWidth_, PenStyle(drawStyle_, drawWidth_));
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(centre, rx, ry);
  }
  endPaint(p);
  currentX_ = x;
  currentY_ = y;
}

double Surface::TextWidth(const std::string& text) const {
  touch();
  QFontMetricsF m(deviceFont(), device());
  double widest = 0;
  for (const QString& line : Lines(text)) widest = std::max(widest, m.horizontalAdvance(TextForFace(font_, line)));
  return widest * ScaleWidth() / pixelSize().width();
}

double Surface::TextHeight(const std::string& text) const {
  touch();
  QFontMetricsF m(deviceFont(), device());
  qsizetype lines = Lines(text).size();
  return lines * m.height() * ScaleHeight() / pixelSize().height();
}

double Surface::TextInkBottom(const std::string& text) const {
  touch();
  QFontMetricsF m(deviceFont(), device());
  const QRectF ink = m.tightBoundingRect(TextForFace(font_, Lines(text).value(0)));
  return (m.ascent() + ink.bottom()) * ScaleHeight() / pixelSize().height();
}

void Surface::Print(const std::string& text, bool newLine) {
  touch();
  QStringList lines = Lines(text);
  QFont f = deviceFont();
  QPainter* p = beginPaint();
  p->setFont(f);
  QFontMetricsF m(f, device());
  double lineHeight = m.height() * ScaleHeight() / pixelSize().height();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString shown = TextForFace(font_, lines[i]);
    QPointF at(toDeviceX(currentX_), toDeviceY(currentY_));
    double width = m.horizontalAdvance(shown);
    if (!fontTransparent_) p->fillRect(QRectF(at, QSizeF(width, m.height())), ToQColor(backColor_));
    p->setPen(ToQColor(foreColor_));
    p->drawText(at + QPointF(0, m.ascent()), shown);
    if (!shown.isEmpty()) textDrawn(shown, m.tightBoundingRect(shown).translated(at + QPointF(0, m.ascent())).toAlignedRect());
    bool last = i + 1 == lines.size();
    if (last && !newLine) {
      currentX_ += width * ScaleWidth() / pixelSize().width();
    } else {
      currentX_ = ScaleLeft();
      currentY_ += lineHeight;
    }
  }
  endPaint(p);
}

void Surface::PaintPicture(const QImage& picture, double x, double y, double width, double height) {
  touch();
  QPointF at(toDeviceX(x), toDeviceY(y));
  QSizeF size = picture.size();
  if (width >= 0) size.setWidth(std::abs(width * pixelSize().width() / ScaleWidth()));
  if (height >= 0) size.setHeight(std::abs(height * pixelSize().height() / ScaleHeight()));
  QPainter* p = beginPaint();
  p->drawImage(QRectF(at, size), picture);
  endPaint(p);
}

Bitmap::Bitmap(int w, int h) : image_(SurfaceImage(QSize(w, h), Qt::white)) {}

void SavePicture(const QImage& picture, const std::string& path) {
  QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  if (!rgb.save(Q(path), "BMP")) RaiseError(75);
}

QImage LoadPicture(const std::string& path) {
  if (!QFile::exists(Q(path))) RaiseError(53);
  QImage img(Q(path));
  if (img.isNull()) RaiseError(481);
  return img;
}

}  // namespace tarvo::tk
