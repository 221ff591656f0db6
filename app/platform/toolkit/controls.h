// The simple controls: label, frame, command button, check box, option
// button, timer and progress bar. Setting a value from code runs its Click at
// once, as a click of the user does.
#pragma once

#include <QTimer>
#include <memory>
#include <string>

#include "app/platform/toolkit/control.h"

class QLabel;
class QGroupBox;
class QPushButton;
class QCheckBox;
class QRadioButton;
class QProgressBar;

namespace tarvo::tk {

enum Alignment { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

class Label : public Control {
 public:
  using Control::Control;
  std::string Caption() const {
    widget();
    return caption_;
  }
  void SetCaption(const std::string& caption);
  int Alignment() const { return alignment_; }
  void SetAlignment(int a);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  bool sizedByCaption() const override { return AutoSize(); }
  // A label that shows a file's path: a path too long for it is cut in its
  // middle, so that the file's name stays in sight (the whole path in the
  // tooltip), as a path may be of any length.
  void SetShowsPath(bool on);
  // 0 transparent, 1 opaque.
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int style);
  // 0 none, 1 fixed single.
  void SetBorderStyle(int style);
  void SetForeColor(Colour c) override;
  void SetBackColor(Colour c) override;
  // A caption written by the code (a result, a total) does not outlive the
  // form's Unload: the design gives the next Load its own.
  void forget() override { caption_.clear(); }

  Event<> Click;

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void mouseClicked() override { Click(); }
  // Labels and pictures click on either button.
  bool clickOnRightButton() const override { return true; }
  void fontChanged() override;

 private:
  QLabel* label() const;
  void showCaption();
  void fit();
  std::string caption_;
  int alignment_ = 0;
  bool wordWrap_ = false;
  bool autoSize_ = false;
  int backStyle_ = 1;
};

// A frame groups controls (SetContainer) and makes its option buttons a group.
class Frame : public Control {
 public:
  using Control::Control;
  std::string Caption() const {
    widget();
    return caption_;
  }
  void SetCaption(const std::string& caption);
  void SetBorderStyle(int style);

  Event<> Click;

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void mouseClicked() override { Click(); }
  void fontChanged() override;

 private:
  std::string caption_;
};

class CommandButton : public Control {
 public:
  using Control::Control;
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Default() const { return default_; }
  void SetDefault(bool on);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool on) { cancel_ = on; }
  // Setting Value to true clicks the button.
  void SetValue(bool on);
  void SetPicture(const QPixmap& picture);

  Event<> Click;

  bool isDefaultButton() const override { return default_; }
  bool isCancelButton() const override { return cancel_; }
  void press() override { Click(); }

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void connectWidget() override;
  // A caption in the Symbol font shows the signs its codes stand for.
  void fontChanged() override;

 private:
  QPushButton* button() const;
  bool default_ = false;
  bool cancel_ = false;
};

enum CheckValue { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CheckBox : public Control {
 public:
  using Control::Control;
  std::string Caption() const {
    widget();
    return caption_;
  }
  void SetCaption(const std::string& caption);
  // 0 unchecked, 1 checked, 2 grey; a change runs Click.
  int Value() const;
  // Ticked; a grey box is not.
  bool Checked() const { return Value() == vbChecked; }
  void SetValue(int value);
  void SetAlignment(int a);

  Event<> Click;

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void connectWidget() override;
  void fontChanged() override;

 private:
  QCheckBox* box() const;
  std::string caption_;
};

// Option buttons of one container form a group; one alone is on.
class OptionButton : public Control {
 public:
  using Control::Control;
  std::string Caption() const {
    widget();
    return caption_;
  }
  void SetCaption(const std::string& caption);
  bool Value() const;
  // Setting true turns the others of its group off and runs Click when the
  // button was not selected already.
  void SetValue(bool on);
  void SetAlignment(int a);
  // 1 graphical (a push button that stays down).
  void SetStyle(int style);

  Event<> Click;

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void connectWidget() override;
  void fontChanged() override;

 private:
  QRadioButton* radio() const;
  std::string caption_;
  bool fromCode_ = false;
};

// An image control: a picture, at its own size or stretched to the control.
class ImageBox : public Control {
 public:
  using Control::Control;
  const QPixmap& Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool on);

  Event<> Click;

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void mouseClicked() override { Click(); }

 private:
  QPixmap picture_;
  bool stretch_ = false;
};

class Timer : public Control {
 public:
  using Control::Control;
  // Milliseconds; 0 stops the timer.
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool on) override;

  Event<> TimerEvent;

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void connectWidget() override;

 private:
  void restart();
  QTimer* timer() const;
  int interval_ = 0;
  bool enabled_ = true;
};

class ProgressBar : public Control {
 public:
  using Control::Control;
  double Min() const { return min_; }
  double Max() const { return max_; }
  double Value() const { return value_; }
  void SetMin(double v);
  void SetMax(double v);
  // Outside Min..Max raises error 380.
  void SetValue(double v);

 protected:
  QWidget* makeWidget(QWidget* parent) override;

 private:
  void showValue();
  QProgressBar* bar() const;
  double min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace tarvo::tk
