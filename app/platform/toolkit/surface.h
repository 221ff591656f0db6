// The drawing interface shared by picture boxes, the printer and off-screen
// bitmaps: scale modes and the user scale (y growing up or down), the current
// position that Print and the figures move, lines, boxes, points, circles and
// text in the surface's font, with the pen and fill settings of the windows.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QSize>
#include <string>

#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/fonts.h"

class QPainter;
class QPaintDevice;

namespace tarvo::tk {

enum ScaleModeValue {
  vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3, vbCharacters = 4,
  vbInches = 5, vbMillimeters = 6, vbCentimeters = 7
};

// Line: a segment, an outlined box ("B", its inside filled by FillStyle) or a
// box filled with the line's colour ("BF").
enum class LineKind { Segment, Box, FilledBox };

// DrawStyle: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible, 6 inside solid.
// FillStyle: 0 solid, 1 transparent, 2 horizontal, 3 vertical, 4 upward diagonal,
// 5 downward diagonal, 6 cross, 7 diagonal cross.

// The colour argument of the figures: the surface's ForeColor.
constexpr Colour kForeColor = Colour(-1);

class Surface {
 public:
  virtual ~Surface() = default;

  int ScaleMode() const { touch(); return scaleMode_; }
  // A mode other than 0 puts the origin at the top-left corner, y downwards.
  void SetScaleMode(int mode);
  double ScaleLeft() const;
  double ScaleTop() const;
  double ScaleWidth() const;
  double ScaleHeight() const;
  // Each of these turns the scale into a user scale.
  void SetScaleLeft(double v);
  void SetScaleTop(double v);
  void SetScaleWidth(double v);
  void SetScaleHeight(double v);
  // Scale (x1, y1)-(x2, y2): (x1, y1) is the top-left corner, (x2, y2) the
  // bottom-right one, so y1 > y2 makes y grow upwards.
  void Scale(double x1, double y1, double x2, double y2);
  // Scale without arguments: twips from the top-left corner.
  void ResetScale();
  // A length converted between two scale modes of this surface (0 the user scale).
  double ScaleX(double width, int fromMode, int toMode) const;
  double ScaleY(double height, int fromMode, int toMode) const;

  double CurrentX() const { touch(); return currentX_; }
  double CurrentY() const { touch(); return currentY_; }
  void SetCurrentX(double x) { touch(); currentX_ = x; }
  void SetCurrentY(double y) { touch(); currentY_ = y; }

  int DrawWidth() const { touch(); return drawWidth_; }
  void SetDrawWidth(int pixels);
  int DrawStyle() const { touch(); return drawStyle_; }
  void SetDrawStyle(int style);
  int FillStyle() const { touch(); return fillStyle_; }
  void SetFillStyle(int style);
  Colour FillColor() const { touch(); return fillColor_; }
  void SetFillColor(Colour c) { touch(); fillColor_ = c; }
  Colour ForeColor() const { touch(); return foreColor_; }
  void SetForeColor(Colour c) { touch(); foreColor_ = c; }
  Colour BackColor() const { touch(); return backColor_; }
  // Changing the background clears the surface: the drawing routines set it
  // to start again from a blank picture.
  virtual void SetBackColor(Colour c);
  bool FontTransparent() const { touch(); return fontTransparent_; }
  void SetFontTransparent(bool on) { touch(); fontTransparent_ = on; }

  const FontSpec& Font() const { touch(); return font_; }
  void SetFont(const FontSpec& f) { touch(); font_ = f; }
  std::string FontName() const { touch(); return font_.name; }
  double FontSize() const { touch(); return font_.size; }
  bool FontBold() const { touch(); return font_.bold; }
  bool FontItalic() const { touch(); return font_.italic; }
  bool FontUnderline() const { touch(); return font_.underline; }
  void SetFontName(const std::string& name) { touch(); font_.name = name; }
  void SetFontSize(double points);
  void SetFontBold(bool on) { touch(); font_.bold = on; }
  void SetFontItalic(bool on) { touch(); font_.italic = on; }
  void SetFontUnderline(bool on) { touch(); font_.underline = on; }

  // Line (x1, y1)-(x2, y2); the current position moves to (x2, y2).
  void Line(double x1, double y1, double x2, double y2, Colour c = kForeColor,
            LineKind kind = LineKind::Segment);
  // Line -(x2, y2): from the current position.
  void LineTo(double x2, double y2, Colour c = kForeColor, LineKind kind = LineKind::Segment);
  void PSet(double x, double y, Colour c = kForeColor);
  // The colour of the pixel at (x, y); -1 outside the surface.
  Colour Point(double x, double y) const;
  // radius in units of the horizontal scale; aspect is height over width.
  void Circle(double x, double y, double radius, Colour c = kForeColor, double aspect = 1.0);
  // Text at the current position (its top-left corner). With newLine the
  // position goes back to the left edge and down by TextHeight; without, it
  // moves right by TextWidth. Line breaks inside the text start new lines.
  void Print(const std::string& text, bool newLine = true);
  // Signed, in the units of the scale (negative when y grows upwards).
  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text) const;
  // How far below the top of its line the ink of a one-line text reaches, in
  // the units of the scale: a descender shows where its glyphs really end.
  double TextInkBottom(const std::string& text) const;
  // Clears to BackColor; the current position goes to (0, 0).
  virtual void Cls();
  // Draws an image with its top-left corner at (x, y), at its own size or stretched.
  void PaintPicture(const QImage& picture, double x, double y, double width = -1, double height = -1);

  // Size of the drawing area in pixels of the device.
  virtual QSize pixelSize() const = 0;

  // The scale, position, pen, fill, colours and font as a whole, so that a
  // surface's drawing can be kept and put back with the settings it was made in.
  struct Settings {
    int scaleMode;
    double userLeft, userTop, userWidth, userHeight, currentX, currentY;
    int drawWidth, drawStyle, fillStyle;
    Colour fillColor, foreColor, backColor;
    bool fontTransparent;
    FontSpec font;
  };
  Settings settings() const {
    return {scaleMode_, userLeft_, userTop_, userWidth_, userHeight_, currentX_, currentY_, drawWidth_, drawStyle_,
            fillStyle_, fillColor_, foreColor_, backColor_, fontTransparent_, font_};
  }
  void setSettings(const Settings& s) {
    scaleMode_ = s.scaleMode;
    userLeft_ = s.userLeft, userTop_ = s.userTop, userWidth_ = s.userWidth, userHeight_ = s.userHeight;
    currentX_ = s.currentX, currentY_ = s.currentY;
    drawWidth_ = s.drawWidth, drawStyle_ = s.drawStyle, fillStyle_ = s.fillStyle;
    fillColor_ = s.fillColor, foreColor_ = s.foreColor, backColor_ = s.backColor;
    fontTransparent_ = s.fontTransparent;
    font_ = s.font;
  }

 protected:
  // Dots per inch of the device.
  virtual double dpi() const { return 96; }
  virtual QPaintDevice* device() const = 0;
  // A painter on the device for one figure; end() after it.
  virtual QPainter* beginPaint();
  virtual void endPaint(QPainter* p);
  // Fills the whole drawing area.
  virtual void clearDevice(const QColor& c);
  virtual void drawn() {}
  // The glyphs of one line of text that Print drew, in device pixels.
  virtual void textDrawn(const QString& /*shown*/, const QRect& /*ink*/) {}
  // Before any property or figure: a picture box loads its form first.
  virtual void touch() const {}
  void initColours(Colour fore, Colour back) {
    foreColor_ = fore;
    backColor_ = back;
  }

  double unitsPerInch(int mode, bool vertical) const;
  double toDeviceX(double x) const;
  double toDeviceY(double y) const;
  double fromDeviceX(double px) const;
  double fromDeviceY(double py) const;
  QFont deviceFont() const;

 private:
  void drawBox(QPainter& p, double x1, double y1, double x2, double y2, Colour c, LineKind kind);
  int scaleMode_ = vbTwips;
  double userLeft_ = 0, userTop_ = 0, userWidth_ = 1, userHeight_ = 1;
  double currentX_ = 0, currentY_ = 0;
  int drawWidth_ = 1, drawStyle_ = 0, fillStyle_ = 1;
  Colour fillColor_ = 0, foreColor_ = 0, backColor_ = RGB(255, 255, 255);
  bool fontTransparent_ = true;
  FontSpec font_;
};

// An off-screen bitmap to draw on.
class Bitmap : public Surface {
 public:
  Bitmap(int widthPixels, int heightPixels);
  const QImage& Image() const { return image_; }
  QSize pixelSize() const override { return image_.size(); }

 protected:
  QPaintDevice* device() const override { return const_cast<QImage*>(&image_); }

 private:
  QImage image_;
};

// An image with the resolution the surfaces draw at, filled with a colour.
QImage SurfaceImage(QSize size, const QColor& fill);

// Saves an image as a .bmp file; error 75 when it cannot be written.
void SavePicture(const QImage& picture, const std::string& path);
// Reads a picture file; error 53 when it is missing, 481 when it is no picture.
QImage LoadPicture(const std::string& path);

}  // namespace tarvo::tk
