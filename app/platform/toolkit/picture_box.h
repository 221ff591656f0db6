// The picture box: a control that is a drawing surface. With AutoRedraw the
// figures go into its persistent image (Image, what is saved and copied);
// without, into a layer over it that Cls clears and the image shows through.
#pragma once

#include <QImage>
#include <vector>

#include "app/platform/toolkit/control.h"
#include "app/platform/toolkit/surface.h"

namespace tarvo::tk {

class PictureBox : public Control, public Surface {
 public:
  PictureBox(Form* form, std::string name, int index = -1);

  // The drawing font and colours are the surface's.
  using Surface::BackColor;
  using Surface::Font;
  using Surface::FontBold;
  using Surface::FontItalic;
  using Surface::FontName;
  using Surface::FontSize;
  using Surface::FontUnderline;
  using Surface::ForeColor;
  using Surface::SetFont;
  using Surface::SetFontBold;
  using Surface::SetFontItalic;
  using Surface::SetFontName;
  using Surface::SetFontSize;
  using Surface::SetFontUnderline;

  bool AutoRedraw() const { return autoRedraw_; }
  void SetAutoRedraw(bool on);
  // The persistent image.
  const QImage& Image() const;
  // The background picture; setting it shows it at once.
  const QImage& Picture() const { return picture_; }
  void SetPicture(const QImage& picture);
  // Resizes the box to its picture.
  void SetAutoSize(bool on);
  // 0 none, 1 fixed single.
  void SetBorderStyle(int style);
  void SetBackColor(Colour c) override;
  void SetForeColor(Colour c) override;
  void Cls() override;

  QSize pixelSize() const override;

  // A line of text printed on the box since it was last cleared, where its
  // glyphs fell in the widget's coordinates (within the box or not).
  struct DrawnText {
    QString text;
    QRect ink;
  };
  std::vector<DrawnText> DrawnTexts() const;

  // All the box shows (its image, its layer, its picture, the texts printed)
  // with the settings it was drawn in: kept before a computation and put back
  // when it fails.
  struct Contents {
    QImage image, layer, picture;
    std::vector<DrawnText> texts;
    Surface::Settings settings;
  };
  Contents contents() const;
  void setContents(const Contents& c);

  Event<> Click;
  Event<> Paint;
  Event<> ResizeEvent;

  // Used by the widget.
  void paintOn(QPainter& p, QPoint origin);
  void resized();

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void connectWidget() override;
  void mouseClicked() override { Click(); }
  bool clickOnRightButton() const override { return true; }
  void toScale(QPointF pixels, double& x, double& y) const override;
  QPaintDevice* device() const override;
  void clearDevice(const QColor& c) override;
  void drawn() override;
  void textDrawn(const QString& shown, const QRect& ink) override { texts_.push_back({shown, ink}); }
  void touch() const override { widget(); }
  void forget() override;

 private:
  QPoint origin() const;
  Settings madeSettings_;
  bool autoRedraw_ = false;
  bool autoSize_ = false;
  QImage image_;
  QImage layer_;
  QImage picture_;
  std::vector<DrawnText> texts_;  // in device pixels
};

}  // namespace tarvo::tk
