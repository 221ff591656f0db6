#include "app/platform/toolkit/picture_box.h"

#include <QFrame>
#include <QPainter>

namespace tarvo::tk {
namespace {

class PictureWidget : public QFrame {
 public:
  PictureWidget(PictureBox* box, QWidget* parent) : QFrame(parent), box_(box) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWidth(2);
  }

 protected:
  // A widget left for the event loop to delete outlives its control, which
  // took its name away: a paint or a resize of it then (a window grabbed
  // before the loop runs) must not reach the control.
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    if (!ControlOf(this)) return;
    QPainter p(this);
    box_->paintOn(p, contentsRect().topLeft());
  }
  void resizeEvent(QResizeEvent* e) override {
    QFrame::resizeEvent(e);
    if (ControlOf(this)) box_->resized();
  }

 private:
  PictureBox* box_;
};

}  // namespace

PictureBox::PictureBox(Form* form, std::string name, int index) : Control(form, std::move(name), index) {
  initColours(RGB(0, 0, 0), kButtonFace);
  madeSettings_ = settings();
}

// The scale, pen and font that the last drawings left (a bold face, a
// position) would draw the next Load's first texts otherwise.
void PictureBox::forget() { setSettings(madeSettings_); }

QWidget* PictureBox::makeWidget(QWidget* parent) {
  auto* w = new PictureWidget(this, parent);
  image_ = QImage();
  layer_ = QImage();
  picture_ = QImage();
  texts_.clear();
  return w;
}

void PictureBox::connectWidget() { resized(); }

QPoint PictureBox::origin() const {
  return static_cast<QFrame*>(widget())->contentsRect().topLeft();
}

QSize PictureBox::pixelSize() const {
  return static_cast<QFrame*>(widget())->contentsRect().size().expandedTo(QSize(1, 1));
}

void PictureBox::resized() {
  QSize size = pixelSize();
  if (image_.size() == size) return;
  // A larger box keeps what was drawn and shows its background beyond it.
  QImage grown = SurfaceImage(size, ToQColor(Surface::BackColor()));
  QImage layer = SurfaceImage(size, Qt::transparent);
  {
    QPainter p(&grown);
    if (!image_.isNull()) p.drawImage(0, 0, image_);
    else if (!picture_.isNull()) p.drawImage(0, 0, picture_);
    QPainter q(&layer);
    if (!layer_.isNull()) q.drawImage(0, 0, layer_);
  }
  image_ = grown;
  layer_ = layer;
  if (created()) ResizeEvent();
}

void PictureBox::paintOn(QPainter& p, QPoint at) {
  p.drawImage(at, image_);
  p.drawImage(at, layer_);
}

const QImage& PictureBox::Image() const {
  widget();
  return image_;
}

QPaintDevice* PictureBox::device() const {
  widget();
  // A hidden widget hears of a new size only when shown; what is drawn
  // meanwhile must reach the size the box has now.
  const_cast<PictureBox*>(this)->resized();
  return autoRedraw_ ? const_cast<QImage*>(&image_) : const_cast<QImage*>(&layer_);
}

void PictureBox::clearDevice(const QColor& c) {
  widget();
  // Cls clears what was drawn; the background picture stays. Images of the
  // box's size are cleared where they are, not made again.
  const QSize size = pixelSize();
  auto clear = [size](QImage& image, const QColor& fill) {
    if (image.size() == size && image.format() == QImage::Format_ARGB32_Premultiplied)
      image.fill(fill);
    else
      image = SurfaceImage(size, fill);
  };
  clear(image_, c);
  if (!picture_.isNull()) {
    QPainter p(&image_);
    p.drawImage(0, 0, picture_);
  }
  clear(layer_, Qt::transparent);
  texts_.clear();
  drawn();
}

std::vector<PictureBox::DrawnText> PictureBox::DrawnTexts() const {
  std::vector<DrawnText> texts = texts_;
  if (!created()) return texts;
  for (DrawnText& t : texts) t.ink.translate(origin());
  return texts;
}

void PictureBox::drawn() {
  if (created()) widget()->update();
}

void PictureBox::SetAutoRedraw(bool on) {
  widget();
  autoRedraw_ = on;
}

void PictureBox::SetPicture(const QImage& picture) {
  widget();
  picture_ = picture;
  if (autoSize_ && !picture.isNull()) {
    QFrame* f = static_cast<QFrame*>(widget());
    QMargins m = f->contentsMargins();
    f->resize(picture.width() + m.left() + m.right(), picture.height() + m.top() + m.bottom());
  }
  clearDevice(ToQColor(Surface::BackColor()));
}

void PictureBox::SetAutoSize(bool on) {
  autoSize_ = on;
  if (on && !picture_.isNull()) SetPicture(picture_);
}

void PictureBox::SetBorderStyle(int style) {
  auto* f = static_cast<QFrame*>(widget());
  f->setFrameStyle(style ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
  resized();
}

void PictureBox::SetBackColor(Colour c) {
  Control::SetBackColor(c);
  Surface::SetBackColor(c);
}

void PictureBox::SetForeColor(Colour c) {
  Control::SetForeColor(c);
  Surface::SetForeColor(c);
}

void PictureBox::Cls() { Surface::Cls(); }

PictureBox::Contents PictureBox::contents() const {
  widget();
  return {image_, layer_, picture_, texts_, settings()};
}

void PictureBox::setContents(const Contents& c) {
  widget();
  image_ = c.image;
  layer_ = c.layer;
  picture_ = c.picture;
  texts_ = c.texts;
  setSettings(c.settings);
  widget()->update();
}

void PictureBox::toScale(QPointF pixels, double& x, double& y) const {
  QPointF inner = pixels - QPointF(origin());
  x = fromDeviceX(inner.x());
  y = fromDeviceY(inner.y());
}

}  // namespace tarvo::tk
