#include "app/platform/toolkit/controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "app/platform/toolkit/caption_fit.h"
#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

// A label shows "&x" as x (the accelerator) and "&&" as "&".
QString LabelText(const std::string& caption) {
  QString in = Q(caption), out;
  for (int i = 0; i < in.size(); ++i) {
    if (in[i] == '&' && i + 1 < in.size()) {
      if (in[i + 1] == '&') out += '&';
      else out += in[i + 1];
      ++i;
    } else if (in[i] != '&') {
      out += in[i];
    }
  }
  return out;
}

Qt::Alignment CaptionAlignment(int a) {
  switch (a) {
    case vbRightJustify: return Qt::AlignRight | Qt::AlignTop;
    case vbCenter: return Qt::AlignHCenter | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
  }
}

// Shows a caption fitted to the control (see ShowCaption); while the form
// loads or the control is hidden, the caption waits to be fitted until it is
// seen (see HoldCaption). A caption that sizes its control is put at once:
// the control's size follows it.
void Fitted(Control& c, const QString& text, bool accelerators = true, bool sized = false) {
  QWidget& w = *c.widget();
  if (sized || text.isEmpty() || (!c.Parent().holdsCaptions() && c.Visible())) {
    ShowCaption(w, ToQFont(c.Font()), text, accelerators, sized, Q(c.ToolTipText()));
    return;
  }
  HoldCaption(w, text, accelerators);
  c.fitHeldCaption();
}

// A check box that the user turns on and off; only code makes it grey.
class TwoStateCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void nextCheckState() override {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
};

}  // namespace

// Label

QWidget* Label::makeWidget(QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(CaptionAlignment(alignment_));
  l->setWordWrap(wordWrap_);
  l->setText(LabelText(caption_));
  return l;
}

QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }

void Label::SetCaption(const std::string& caption) {
  caption_ = caption;
  showCaption();
}

void Label::showCaption() {
  // The accelerator marks are off already; a label that sizes itself keeps its font.
  Fitted(*this, TextForFace(Font(), LabelText(caption_)), false, autoSize_);
  fit();
}

void Label::fontChanged() { showCaption(); }

void Label::SetAlignment(int a) {
  alignment_ = a;
  label()->setAlignment(CaptionAlignment(a));
  showCaption();
}

void Label::SetWordWrap(bool on) {
  wordWrap_ = on;
  label()->setWordWrap(on);
  showCaption();
}

void Label::SetShowsPath(bool on) {
  MarkShowsPath(*widget(), on);
  showCaption();
}

void Label::SetAutoSize(bool on) {
  autoSize_ = on;
  showCaption();
}

void Label::fit() {
  if (!autoSize_) return;
  QLabel* l = label();
  if (wordWrap_) l->resize(l->width(), l->heightForWidth(l->width()));
  else l->resize(l->sizeHint());
}

void Label::SetBackStyle(int style) {
  backStyle_ = style;
  label()->setAutoFillBackground(style != 0);
}

void Label::SetBorderStyle(int style) {
  label()->setFrameStyle(style ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  showCaption();
}

void Label::SetForeColor(Colour c) {
  Control::SetForeColor(c);
  label()->setAutoFillBackground(backStyle_ != 0);
}

void Label::SetBackColor(Colour c) {
  Control::SetBackColor(c);
  label()->setAutoFillBackground(backStyle_ != 0);
}

// Frame

namespace {

// A frame draws its border as the designs place their controls in it: an
// etched line through the middle of its title (at its top without one), not
// below the title as the style's group box does, so that the first row of a
// frame lies inside it; a frame without border draws none.
class FrameWidget : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QStyleOptionGroupBox opt;
    initStyleOption(&opt);
    const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, this);
    if (!isFlat()) {
      const int top = title().isEmpty() ? 0 : label.center().y();
      const QRect line = rect().adjusted(0, top, -1, -1).adjusted(0, 0, -1, -1);
      p.setPen(palette().color(QPalette::Dark));
      p.drawRect(line);
      p.setPen(palette().color(QPalette::Light));
      p.drawRect(line.translated(1, 1));
      if (!title().isEmpty()) p.fillRect(label.adjusted(-2, 0, 2, 0), palette().color(backgroundRole()));
    }
    if (title().isEmpty()) return;
    style()->drawItemText(&p, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                          title(), foregroundRole());
  }
};

}  // namespace

QWidget* Frame::makeWidget(QWidget* parent) {
  auto* g = new FrameWidget(parent);
  // A frame is opaque: the designs lay frames over the controls they hide.
  g->setAutoFillBackground(true);
  return g;
}

void Frame::fontChanged() { Fitted(*this, Q(caption_)); }

void Frame::SetCaption(const std::string& caption) {
  caption_ = caption;
  Fitted(*this, Q(caption));
}

void Frame::SetBorderStyle(int style) {
  static_cast<QGroupBox*>(widget())->setFlat(style == 0);
  Fitted(*this, Q(caption_));
}

// CommandButton

namespace {

// A caption that is wider than its button breaks at blanks onto more lines:
// the designs size buttons for captions on two lines.
class CaptionButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  QString caption;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QPushButton::resizeEvent(e);
    WrapButtonCaption(*this);
  }
  void changeEvent(QEvent* e) override {
    QPushButton::changeEvent(e);
    if (e->type() == QEvent::FontChange) WrapButtonCaption(*this);
  }
};

}  // namespace

QWidget* CommandButton::makeWidget(QWidget* parent) {
  auto* b = new CaptionButton(parent);
  b->setAutoDefault(false);
  return b;
}

void CommandButton::connectWidget() {
  QObject::connect(button(), &QPushButton::clicked, context(), [this] { Click(); });
}

QPushButton* CommandButton::button() const { return static_cast<QPushButton*>(widget()); }

std::string CommandButton::Caption() const { return S(static_cast<CaptionButton*>(button())->caption); }

void CommandButton::SetCaption(const std::string& caption) {
  static_cast<CaptionButton*>(button())->caption = Q(caption);
  fontChanged();
}

void CommandButton::fontChanged() {
  Fitted(*this, TextForFace(Font(), static_cast<CaptionButton*>(button())->caption));
}

void CommandButton::SetDefault(bool on) {
  default_ = on;
  button()->setDefault(on);
}

void CommandButton::SetValue(bool on) {
  if (on) Click();
}

void CommandButton::SetPicture(const QPixmap& picture) {
  button()->setIcon(QIcon(picture));
  button()->setIconSize(picture.size());
  fontChanged();
}

// CheckBox

QWidget* CheckBox::makeWidget(QWidget* parent) { return new TwoStateCheckBox(parent); }

void CheckBox::connectWidget() {
  QObject::connect(box(), &QCheckBox::stateChanged, context(), [this](int) { Click(); });
}

QCheckBox* CheckBox::box() const { return static_cast<QCheckBox*>(widget()); }

void CheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  fontChanged();
}

void CheckBox::fontChanged() { Fitted(*this, TextForFace(Font(), Q(caption_))); }

int CheckBox::Value() const {
  switch (box()->checkState()) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
  }
}

void CheckBox::SetValue(int value) {
  if (value < 0 || value > 2) RaiseError(380);
  if (value == vbGrayed) box()->setTristate(true);
  box()->setCheckState(value == vbChecked ? Qt::Checked
                       : value == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::SetAlignment(int a) {
  box()->setLayoutDirection(a == vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
  fontChanged();
}

// OptionButton

namespace {

// An option button is exclusive with the option buttons of its own container
// only. Qt's automatic exclusivity reaches into nested frames as well (the
// first other checked button found anywhere below the container is the one
// turned off), so each container holds one button group for its options.
class OptionWidget : public QRadioButton {
 public:
  explicit OptionWidget(QWidget* parent) : QRadioButton(parent) { joinGroup(); }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ParentChange) joinGroup();
    return QRadioButton::event(e);
  }

 private:
  void joinGroup() {
    if (QButtonGroup* old = group()) old->removeButton(this);
    QWidget* container = parentWidget();
    if (!container) return;
    static const QString kName = QStringLiteral("tarvoOptionGroup");
    auto* g = container->findChild<QButtonGroup*>(kName, Qt::FindDirectChildrenOnly);
    if (!g) {
      g = new QButtonGroup(container);
      g->setObjectName(kName);
    }
    g->addButton(this);
  }
};

}  // namespace

QWidget* OptionButton::makeWidget(QWidget* parent) { return new OptionWidget(parent); }

void OptionButton::connectWidget() {
  QRadioButton* r = radio();
  // A click of the user always ends with the button on: one Click for it.
  QObject::connect(r, &QRadioButton::clicked, context(), [this] {
    if (!fromCode_) Click();
  });
  QObject::connect(r, &QRadioButton::toggled, context(), [this](bool on) {
    if (on && fromCode_) Click();
  });
}

QRadioButton* OptionButton::radio() const { return static_cast<QRadioButton*>(widget()); }

void OptionButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  fontChanged();
}

void OptionButton::fontChanged() { Fitted(*this, TextForFace(Font(), Q(caption_))); }
bool OptionButton::Value() const { return radio()->isChecked(); }

void OptionButton::SetValue(bool on) {
  QRadioButton* r = radio();
  fromCode_ = true;
  if (on && r->isChecked()) {
    // Already selected: the value does not change, so no Click.
  } else if (on) {
    r->setChecked(true);
  } else {
    // Turning the only checked button off leaves the group without one.
    QButtonGroup* g = r->group();
    if (g) g->setExclusive(false);
    r->setChecked(false);
    if (g) g->setExclusive(true);
  }
  fromCode_ = false;
}

void OptionButton::SetAlignment(int a) {
  radio()->setLayoutDirection(a == vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
  fontChanged();
}

void OptionButton::SetStyle(int style) {
  radio()->setStyleSheet(style ? "QRadioButton::indicator { width: 0; height: 0; }"
                                 "QRadioButton { border: 1px solid gray; padding: 2px; }"
                                 "QRadioButton:checked { background: palette(dark); }"
                               : "");
  fontChanged();
}

// ImageBox

namespace {

// A label passes the clicks it does not use on to the control under it; an
// image keeps them, so that a click on an image placed on a picture is not
// also a click on that picture.
class ImageLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
};

}  // namespace

QWidget* ImageBox::makeWidget(QWidget* parent) {
  auto* l = new ImageLabel(parent);
  l->setScaledContents(stretch_);
  picture_ = QPixmap();
  return l;
}

void ImageBox::SetPicture(const QPixmap& picture) {
  auto* l = static_cast<QLabel*>(widget());
  picture_ = picture;
  l->setPixmap(picture);
  if (!stretch_ && !picture.isNull()) l->resize(picture.size());
}

void ImageBox::SetStretch(bool on) {
  stretch_ = on;
  static_cast<QLabel*>(widget())->setScaledContents(on);
}

// Timer

QWidget* Timer::makeWidget(QWidget* parent) {
  auto* holder = new QWidget(parent);
  holder->hide();
  new QTimer(holder);
  return holder;
}

void Timer::connectWidget() {
  // The form shows its controls once they are made: a holder shown at the
  // design's corner would take the clicks meant for the control under it.
  widget()->setFixedSize(0, 0);
  widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
  widget()->hide();
  QObject::connect(timer(), &QTimer::timeout, context(), [this] { TimerEvent(); });
  restart();
}

QTimer* Timer::timer() const { return widget()->findChild<QTimer*>(); }

void Timer::SetInterval(int ms) {
  if (ms < 0 || ms > 65535) RaiseError(380);
  interval_ = ms;
  restart();
}

void Timer::SetEnabled(bool on) {
  enabled_ = on;
  restart();
}

void Timer::restart() {
  QTimer* t = timer();
  t->stop();
  if (enabled_ && interval_ > 0) t->start(interval_);
}

// ProgressBar

QWidget* ProgressBar::makeWidget(QWidget* parent) {
  auto* b = new QProgressBar(parent);
  b->setTextVisible(false);
  b->setRange(0, 1000);
  b->setValue(0);
  return b;
}

QProgressBar* ProgressBar::bar() const { return static_cast<QProgressBar*>(widget()); }

void ProgressBar::SetMin(double v) {
  if (v >= max_) RaiseError(380);
  min_ = v;
  value_ = std::max(value_, min_);
  showValue();
}

void ProgressBar::SetMax(double v) {
  if (v <= min_) RaiseError(380);
  max_ = v;
  value_ = std::min(value_, max_);
  showValue();
}

void ProgressBar::SetValue(double v) {
  if (v < min_ || v > max_) RaiseError(380);
  value_ = v;
  showValue();
}

void ProgressBar::showValue() {
  bar()->setValue(int(std::lround(1000 * (value_ - min_) / (max_ - min_))));
}

}  // namespace tarvo::tk
