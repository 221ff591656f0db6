// The toolbar: buttons addressed by their 1-based index, separators, pictures
// from an image list, tool tips, visible and enabled states, the button-group
// style, and the click that hands the button over. On the main window it
// stands at the top, above the child windows' area.
#pragma once

#include <QAction>
#include <QPixmap>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "app/platform/toolkit/control.h"

class QToolBar;

namespace tarvo::tk {

// 1-based pictures.
class ImageList {
 public:
  void Add(const QPixmap& picture) { images_.push_back(picture); }
  int Count() const { return int(images_.size()); }
  // Error 35600 outside 1 to Count.
  const QPixmap& ListImage(int index) const;

 private:
  std::vector<QPixmap> images_;
};

enum ButtonStyle { tbrDefault = 0, tbrCheck = 1, tbrButtonGroup = 2, tbrSeparator = 3 };
enum ButtonValue { tbrUnpressed = 0, tbrPressed = 1 };

class Toolbar;

class ToolButton {
 public:
  int Index() const { return index_; }
  int Style() const { return style_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(std::string text);
  int Image() const { return image_; }
  int Value() const { return value_; }
  void SetValue(int value);
  // The button's place in the toolbar, in twips; 0 while it is not shown.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

 private:
  friend class Toolbar;
  void apply();

  Toolbar* bar_ = nullptr;
  int index_ = 0;
  int style_ = tbrDefault;
  int image_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  int value_ = tbrUnpressed;
  std::string toolTip_;
  QPointer<QAction> action_;
};

class Toolbar : public Control {
 public:
  using Control::Control;

  // Set before the buttons are added.
  void SetImageList(const ImageList* images) { images_ = images; }
  // The next button, with its style and its picture in the image list (0 none).
  ToolButton& Add(int style = tbrDefault, int image = 0);
  // Error 35600 outside 1 to Count.
  ToolButton& Buttons(int index) const;
  int Count() const { return int(buttons_.size()); }

  // A click on a button, with the button clicked.
  Event<ToolButton&> ButtonClick;

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void connectWidget() override;

 private:
  friend class ToolButton;
  void makeAction(ToolButton& b);
  QToolBar* bar() const;

  const ImageList* images_ = nullptr;
  std::vector<std::unique_ptr<ToolButton>> buttons_;
};

}  // namespace tarvo::tk
