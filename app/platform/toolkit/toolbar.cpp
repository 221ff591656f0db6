/*
 * Keeps a toolbar's buttons as objects that exist with or without their Qt actions. Setters write
 * the button's fields and call apply(), which copies them to the action once there is one. Buttons
 * added early get their actions in connectWidget, later ones in Add. A click goes the other way:
 * it updates the button's value, then runs ButtonClick.
 */
#include "app/platform/toolkit/toolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {

const QPixmap& ImageList::ListImage(int index) const {
  if (index < 1 || index > Count()) RaiseError(35600);
  return images_[size_t(index - 1)];
}

void ToolButton::SetVisible(bool on) {
  visible_ = on;
  apply();
}

void ToolButton::SetEnabled(bool on) {
  enabled_ = on;
  apply();
}

void ToolButton::SetToolTipText(std::string text) {
  toolTip_ = std::move(text);
  apply();
}

void ToolButton::SetValue(int value) {
  // Anything other than tbrPressed counts as unpressed.
  value_ = value == tbrPressed ? tbrPressed : tbrUnpressed;
  apply();
}

void ToolButton::apply() {
  if (!action_) return;
  action_->setVisible(visible_);
  action_->setEnabled(enabled_);
  action_->setToolTip(Q(toolTip_));
  // setChecked does not emit triggered, so a value set from code does not run ButtonClick.
  if (action_->isCheckable()) action_->setChecked(value_ == tbrPressed);
}

namespace {
QRect ButtonPlace(const ToolButton& b, QAction* action, QToolBar* bar) {
  if (!action || !bar || !b.Visible()) return {};
  QWidget* w = bar->widgetForAction(action);
  // The empty rectangle has x, y, width and height 0, which the four place methods pass on as 0
  // twips.
  return w && w->isVisible() ? w->geometry() : QRect();
}
}  // namespace

int ToolButton::Left() const { return ButtonPlace(*this, action_, bar_ ? bar_->bar() : nullptr).x() * kTwipsPerPixel; }
int ToolButton::Top() const { return ButtonPlace(*this, action_, bar_ ? bar_->bar() : nullptr).y() * kTwipsPerPixel; }
int ToolButton::Width() const {
  return ButtonPlace(*this, action_, bar_ ? bar_->bar() : nullptr).width() * kTwipsPerPixel;
}
int ToolButton::Height() const {
  return ButtonPlace(*this, action_, bar_ ? bar_->bar() : nullptr).height() * kTwipsPerPixel;
}

ToolButton& Toolbar::Add(int style, int image) {
  // Held by pointer so that the button's address survives growth of the vector: callers keep the
  // returned reference and the click handler keeps a pointer.
  auto b = std::make_unique<ToolButton>();
  b->bar_ = this;
  b->index_ = Count() + 1;
  b->style_ = style;
  b->image_ = image;
  buttons_.push_back(std::move(b));
  ToolButton& added = *buttons_.back();
  if (created()) makeAction(added);
  return added;
}

ToolButton& Toolbar::Buttons(int index) const {
  if (index < 1 || index > Count()) RaiseError(35600);
  return *buttons_[size_t(index - 1)];
}

QToolBar* Toolbar::bar() const { return created() ? static_cast<QToolBar*>(widget()) : nullptr; }

QWidget* Toolbar::makeWidget(QWidget* parent) {
  auto* bar = new QToolBar(parent);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(16, 16));
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  return bar;
}

void Toolbar::makeAction(ToolButton& b) {
  QToolBar* t = bar();
  if (b.style_ == tbrSeparator) {
    b.action_ = t->addSeparator();
  } else {
    QIcon icon;
    // A picture number outside the list gives a button without an icon; the test keeps ListImage
    // from raising error 35600.
    if (images_ && b.image_ >= 1 && b.image_ <= images_->Count()) icon = QIcon(images_->ListImage(b.image_));
    b.action_ = t->addAction(icon, QString());
    // A group button stays pressed once clicked: the click handler lets it up.
    b.action_->setCheckable(b.style_ == tbrCheck || b.style_ == tbrButtonGroup);
    ToolButton* button = &b;
    QObject::connect(b.action_, &QAction::triggered, context(), [this, button] {
      // Qt has already switched the checked state when triggered arrives, so the handler of
      // ButtonClick reads the new value.
      if (button->action_->isCheckable()) button->value_ = button->action_->isChecked() ? tbrPressed : tbrUnpressed;
      ButtonClick(*button);
    });
  }
  // Brings over whatever was set on the button before its action existed.
  b.apply();
}

void Toolbar::connectWidget() {
  QToolBar* t = bar();
  // On the main window the toolbar stands in the window's top area.
  if (auto* main = qobject_cast<QMainWindow*>(t->parentWidget())) main->addToolBar(Qt::TopToolBarArea, t);
  for (auto& b : buttons_) makeAction(*b);
}

}  // namespace tarvo::tk
