/*
 * Binds each control object to the Qt widget that shows it on a form. Control::create makes the
 * widget and installs ControlHooks, which turn its key, mouse, focus and resize events into calls
 * on the control; destroy lets go of the widget again. Font, colours and tooltip are kept in the
 * control, so that a new widget can be given them, while position, size and visibility are read
 * from the widget itself. The accessors reach it through widget(), which may load the form first.
 * Manual drags run apart from this, through one DragTracker that filters the whole application's
 * events.
 */
#include "app/platform/toolkit/control.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

#include "app/platform/toolkit/caption_fit.h"
#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

// The value of kControlProperty that names the control.
QVariant PropertyOf(Control* c) { return QVariant::fromValue<quintptr>(quintptr(static_cast<FormControl*>(c))); }

// A caption fitted again to its control's new size.
void RefitCaptionOf(const Control& c, QWidget& w) {
  // A widget that has shown or held no caption has nothing to fit.
  if (WholeCaption(w).isEmpty()) return;
  RefitCaption(w, ToQFont(c.Font()), c.sizedByCaption(), Q(c.ToolTipText()));
}

int MouseButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

// Here the buttons held are added up, so left and middle together give 5; MouseButton above names
// the single button that changed.
int MouseButtons(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

}  // namespace

// Turns the widget's input events into the control's events.
class ControlHooks : public QObject {
 public:
  explicit ControlHooks(Control* c) : control_(c) {}

  bool eventFilter(QObject* watched, QEvent* e) override {
    Control& c = *control_;
    // While handleKey sends a replaced character, the widget must get it untouched: without this
    // the new key would go through KeyDown and KeyPress again.
    if (c.replaying_) return false;
    switch (e->type()) {
      case QEvent::ShortcutOverride: {
        // F1 of a dialog or child window is its own, not the frame's menu shortcut.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier &&
            c.form_->Kind() != FormKind::MdiFrame) {
          // An accepted ShortcutOverride makes Qt deliver the key as an ordinary KeyPress, which
          // then reaches handleKey, instead of firing the shortcut.
          e->accept();
          return true;
        }
        return false;
      }
      case QEvent::KeyPress:
        return c.handleKey(static_cast<QKeyEvent*>(e));
      case QEvent::KeyRelease:
        return c.handleKeyUp(static_cast<QKeyEvent*>(e));
      case QEvent::FocusIn:
        c.GotFocus();
        return false;
      case QEvent::FocusOut:
        c.LostFocus();
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        QWidget* w = qobject_cast<QWidget*>(watched);
        if (!w || !c.widget_) return false;
        // The event may come from the viewport or the inner focus widget, whose coordinates
        // differ; the control's events count from the outer widget's corner.
        QPointF local = w == c.widget_ ? m->position() : QPointF(w->mapTo(c.widget_, m->position().toPoint()));
        double x = 0, y = 0;
        c.toScale(local, x, y);
        int shift = ShiftMask(m->modifiers());
        if (e->type() == QEvent::MouseButtonPress) c.MouseDown(MouseButton(m->button()), shift, x, y);
        else if (e->type() == QEvent::MouseButtonRelease) {
          c.MouseUp(MouseButton(m->button()), shift, x, y);
          const bool bouton = m->button() == Qt::LeftButton || (m->button() == Qt::RightButton && c.clickOnRightButton());
          // The MouseUp handler may have unloaded the form, so widget_ is tested again. A button
          // released outside the widget makes no click.
          if (bouton && c.widget_ && c.widget_->rect().contains(local.toPoint())) c.mouseClicked();
        }
        else c.MouseMove(MouseButtons(m->buttons()), shift, x, y);
        return false;
      }
      case QEvent::MouseButtonDblClick:
        c.DblClick();
        return false;
      case QEvent::Resize:
        // The viewport and the focus widget share this filter, but only the outer widget's size
        // decides how the caption fits.
        if (watched == c.widget_) RefitCaptionOf(c, *c.widget_);
        return false;
      default:
        return false;
    }
  }

 private:
  Control* control_;
};

Control::Control(Form* form, std::string name, int index)
    : form_(form), name_(std::move(name)), index_(index) {
  form_->addControl(this);
}

Control::~Control() {
  form_->removeControl(this);
  // Destroying the filter object takes it off every widget it was installed on, so no later event
  // reaches the dying control.
  hooks_.reset();
  if (widget_) {
    // The widget outlives the control until the event loop deletes it: it
    // names no control meanwhile.
    for (QObject* w : widget_->findChildren<QObject*>())
      if (ControlOf(qobject_cast<QWidget*>(w)) == this) w->setProperty(kControlProperty, QVariant());
    widget_->setProperty(kControlProperty, QVariant());
    widget_->deleteLater();
  }
}

void Control::create(QWidget* parent, bool visible) {
  QWidget* w = makeWidget(parent);
  // Set before the filter is installed, since the hooks compare the watched widget with widget_
  // and map positions into it.
  widget_ = w;
  w->setProperty(kControlProperty, PropertyOf(this));
  hooks_ = std::make_unique<ControlHooks>(this);
  w->installEventFilter(hooks_.get());
  // MouseMove comes with no button held too: the read-outs follow the pointer.
  w->setMouseTracking(true);
  // Lists and editors take their mouse events in their viewport.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
    area->viewport()->installEventFilter(hooks_.get());
    area->viewport()->setMouseTracking(true);
  }
  // Where an inner widget takes the keyboard focus, the key and focus events go to it and not to
  // the outer one, so it needs the filter and the property too.
  if (QWidget* f = focusWidget(); f && f != w) {
    f->installEventFilter(hooks_.get());
    f->setMouseTracking(true);
    f->setProperty(kControlProperty, PropertyOf(this));
  }
  w->setGeometry(designRect_);
  connectWidget();
  applyFont();
  // With no colour set, the widget keeps the palette of the running style.
  if (colourSet_) applyColours();
  w->setVisible(visible);
  // A widget is hidden until then: its caption waited.
  fitHeldCaption();
}

// Replaces the widget by a newly made one in the same parent. Whatever create does not restore is
// read from the old widget first and put back afterwards.
void Control::remake() {
  QWidget* old = widget();
  QWidget* parent = old->parentWidget();
  QRect place = old->geometry();
  bool visible = !old->isHidden(), enabled = old->isEnabled();
  Control* holder = container_;
  // destroy() clears container_ as well as widget_, so both are saved before it runs.
  destroy();
  old->hide();
  old->deleteLater();
  create(parent, visible);
  container_ = holder;
  // create() has placed the new widget at the design rectangle; the control may have been moved or
  // resized since.
  widget_->setGeometry(place);
  widget_->setEnabled(enabled);
  widget_->setToolTip(Q(toolTip_));
}

void Control::fitHeldCaption() {
  // While the form holds its captions back nothing is fitted here, and FitHeldCaption itself does
  // nothing for a widget without a held caption.
  if (widget_ && !form_->holdsCaptions()) FitHeldCaption(*widget_, ToQFont(font_), sizedByCaption(), Q(toolTip_));
}

void Control::formUnloaded() {
  destroy();
  // The form object lives on for its next Load: a tag set since must not
  // reach the window that Load shows (its design sets its own again).
  tag_.clear();
  forget();
}

// Lets go of the widget without deleting it: remake deletes the old one itself.
void Control::destroy() {
  hooks_.reset();
  widget_ = nullptr;
  container_ = nullptr;
}

// Asking an unloaded form's control for a property loads the form, which may run its code; error
// 364 is raised if there is still no widget after that.
QWidget* Control::widget() const {
  if (!widget_) form_->ensureLoaded();
  if (!widget_) RaiseError(364);
  return widget_;
}

// Values are read back from whole pixels, so a value set between two pixels comes back as a
// multiple of kTwipsPerPixel.
int Control::Left() const { return widget()->x() * kTwipsPerPixel; }
int Control::Top() const { return widget()->y() * kTwipsPerPixel; }
int Control::Width() const { return widget()->width() * kTwipsPerPixel; }
int Control::Height() const { return widget()->height() * kTwipsPerPixel; }
void Control::SetLeft(int t) { widget()->move(Px(t), widget()->y()); }
void Control::SetTop(int t) { widget()->move(widget()->x(), Px(t)); }
void Control::SetWidth(int t) {
  if (t < 0) RaiseError(380);
  widget()->resize(Px(t), widget()->height());
  // A shown widget has normally been fitted by its resize event already; RefitCaption then finds
  // the size unchanged and returns.
  RefitCaptionOf(*this, *widget());
}
void Control::SetHeight(int t) {
  if (t < 0) RaiseError(380);
  widget()->resize(widget()->width(), Px(t));
  RefitCaptionOf(*this, *widget());
}

void Control::Move(int left, int top, int width, int height) {
  QRect r = widget()->geometry();
  r.moveTo(Px(left), Px(top));
  // A negative width or height leaves that measure as it is, whereas SetWidth and SetHeight refuse
  // one with error 380.
  if (width >= 0) r.setWidth(Px(width));
  if (height >= 0) r.setHeight(Px(height));
  widget()->setGeometry(r);
  // A hidden widget has its resize event only when shown: the caption fits now.
  RefitCaptionOf(*this, *widget());
}

bool Control::Enabled() const { return widget()->isEnabled(); }
void Control::SetEnabled(bool on) { widget()->setEnabled(on); }

// Visible is the control's own flag, whether or not its form is shown.
bool Control::Visible() const { return !widget()->isHidden(); }
void Control::SetVisible(bool on) {
  widget()->setVisible(on);
  if (on) fitHeldCaption();
}

void Control::SetToolTipText(std::string text) {
  toolTip_ = std::move(text);
  // The control keeps only its own text; with that empty, an elided caption shows its whole
  // wording as the tooltip instead.
  widget()->setToolTip(CaptionTip(*widget(), Q(toolTip_)));
}

void Control::SetFont(const FontSpec& font) {
  font_ = font;
  applyFont();
}
void Control::SetFontName(const std::string& name) { font_.name = name; applyFont(); }
void Control::SetFontSize(double points) {
  if (points <= 0) RaiseError(380);
  font_.size = points;
  applyFont();
}
void Control::SetFontBold(bool on) { font_.bold = on; applyFont(); }
void Control::SetFontItalic(bool on) { font_.italic = on; applyFont(); }
void Control::SetFontUnderline(bool on) { font_.underline = on; applyFont(); }

void Control::applyFont() {
  // Without a widget the font is only remembered and create applies it later, so setting a font
  // does not load the form; setting a colour does, through widget().
  if (!widget_) return;
  widget_->setFont(ToQFont(font_));
  fontChanged();
}

void Control::SetForeColor(Colour c) {
  foreColor_ = c;
  // Tells create to colour a later widget too. Both colours are applied together, so setting one
  // also puts the stored value of the other on the widget.
  colourSet_ = true;
  applyColours();
}

void Control::SetBackColor(Colour c) {
  backColor_ = c;
  colourSet_ = true;
  applyColours();
}

void Control::applyColours() {
  QWidget* w = widget();
  QPalette p = w->palette();
  QColor fore = ToQColor(foreColor_), back = ToQColor(backColor_);
  p.setColor(QPalette::WindowText, fore);
  p.setColor(QPalette::Text, fore);
  p.setColor(QPalette::ButtonText, fore);
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::Base, back);
  p.setColor(QPalette::Button, back);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void Control::SetContainer(Control& container) {
  QWidget* w = widget();
  // setParent hides the widget and moves it to 0, 0, so position and visibility are read before it
  // and restored after. The same coordinates then count from the new container's corner.
  QPoint at = w->pos();
  bool visible = !w->isHidden();
  w->setParent(container.widget());
  w->move(at);
  w->setVisible(visible);
  container_ = &container;
}

void Control::SetContainerToForm() {
  QWidget* w = widget();
  QPoint at = w->pos();
  bool visible = !w->isHidden();
  w->setParent(form_->client());
  w->move(at);
  w->setVisible(visible);
  container_ = nullptr;
}

void Control::SetFocus() {
  QWidget* f = focusWidget() ? focusWidget() : widget();
  // isVisible also asks whether the ancestors are shown, so a control with Visible set on a hidden
  // form raises error 5 too.
  if (!widget()->isEnabled() || !widget()->isVisible()) RaiseError(5);
  f->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const {
  QWidget* f = QApplication::focusWidget();
  return f && (f == widget_ || f == focusWidget() || widget_->isAncestorOf(f));
}

void Control::Refresh() { widget()->repaint(); }

void Control::ZOrder(int position) {
  if (position == 0) widget()->raise();
  else widget()->lower();
}

void Control::toScale(QPointF pixels, double& x, double& y) const {
  x = pixels.x() * kTwipsPerPixel;
  y = pixels.y() * kTwipsPerPixel;
}

// Offers a key first as KeyDown, then, if it types one character, as KeyPress; with KeyPreview the
// form sees each before the control. Returning true keeps the event from the widget.
bool Control::handleKey(QKeyEvent* e) {
  // A handler may delete the widget. The guard is then null, and the key must count as dealt with,
  // since passing it on would reach a deleted object.
  QPointer<QWidget> guard = widget_;
  int shift = ShiftMask(e->modifiers());
  int vk = VirtualKey(*e);
  QString text = e->text();
  // Delete can carry the character 127, which is no typed character; Return and Backspace, as 13
  // and 8, are.
  bool typed = text.size() == 1 && text[0].unicode() != 127;
  if (vk) {
    int code = vk;
    if (form_->KeyPreview()) form_->KeyDown(code, shift);
    if (code && guard) KeyDown(code, shift);
    if (!guard) return true;
    // F1 that the handlers let pass shows the help of the control, else of its window.
    if (vk == vbKeyF1 && code == vbKeyF1 && shift == 0 && form_->Kind() != FormKind::MdiFrame) {
      ShowContextHelp(helpContext_ ? helpContext_ : form_->HelpContextID());
      return true;
    }
    // A key code set to 0 drops the key's own action; a typed character
    // still comes to KeyPress, which alone can refuse it.
    if (!code && !typed) return true;
  }
  if (!typed) return false;
  int ascii = ToCp1252(text[0]);
  // A character outside code page 1252, such as a Cyrillic letter, goes to the widget without a
  // KeyPress.
  if (ascii < 0) return false;
  int original = ascii;
  if (form_->KeyPreview()) form_->KeyPress(ascii);
  if (ascii && guard) KeyPress(ascii);
  if (!guard || ascii == 0) return true;
  if (ascii == original) return false;
  // The handler replaced the character: the widget receives the new one.
  QChar c = FromCp1252(ascii);
  // If a handler turns "a" (97) into "A" (65), the new event carries Key_A and the text "A", and
  // the original is dropped.
  Qt::Key key = ascii == 13 ? Qt::Key_Return : ascii == 8 ? Qt::Key_Backspace
              : Qt::Key(c.toUpper().unicode());
  QKeyEvent replaced(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
  QObject* target = focusWidget() ? focusWidget() : widget_.data();
  replaying_ = true;
  QCoreApplication::sendEvent(target, &replaced);
  // sendEvent returns only once the widget has handled the key, so the flag covers just this one
  // event.
  replaying_ = false;
  return true;
}

bool Control::handleKeyUp(QKeyEvent* e) {
  int vk = VirtualKey(*e);
  if (!vk) return false;
  int shift = ShiftMask(e->modifiers());
  QPointer<QWidget> guard = widget_;
  if (form_->KeyPreview()) form_->KeyUp(vk, shift);
  if (vk && guard) KeyUp(vk, shift);
  // A handler that sets the code to 0 keeps the release from the widget, as does one that deletes
  // it.
  return !guard || vk == 0;
}

namespace {

// Follows a manual drag from its start to the release of a mouse button.
class DragTracker : public QObject {
 public:
  static DragTracker& instance() {
    static auto* tracker = new DragTracker;
    return *tracker;
  }

  void begin(Control* source) {
    // Only one drag runs at a time; an earlier one is cancelled without a drop, which also keeps
    // the override cursors paired.
    if (source_) end(false);
    source_ = source;
    over_ = nullptr;
    const QPixmap& icon = source->DragIcon();
    QApplication::setOverrideCursor(icon.isNull() ? QCursor(Qt::DragMoveCursor) : QCursor(icon));
    qApp->installEventFilter(this);
  }

  void end(bool drop) {
    if (!source_) return;
    Control* source = source_;
    // All drag state is undone before the drop, so a DragDrop handler can start a new drag.
    source_ = nullptr;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    if (drop) dropAt(*source, QCursor::pos());
  }

  bool dragging(const Control* c) const { return source_ == c; }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (!source_) return false;
    if (e->type() == QEvent::MouseButtonRelease) {
      QPoint at = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
      Control* source = source_;
      // end clears source_, hence the copy; it is told not to drop because the drop belongs at the
      // release's own position, not wherever the pointer is by now.
      end(false);
      dropAt(*source, at);
      // Application filters run before a widget's own, so ControlHooks does not see this release
      // and makes no MouseUp or click of it.
      return true;
    }
    if (e->type() == QEvent::MouseMove) {
      QPoint at = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
      Control* target = ControlAt(at);
      if (target != over_) {
        // The last argument is the state: 1 on leaving a control, 0 on entering one, 2 on moving
        // within it.
        if (over_) over_->DragOver(*source_, 0, 0, 1);
        over_ = target;
        if (target) {
          double x = 0, y = 0;
          target->screenToScale(at, x, y);
          target->DragOver(*source_, x, y, 0);
        }
      } else if (target) {
        double x = 0, y = 0;
        target->screenToScale(at, x, y);
        target->DragOver(*source_, x, y, 2);
      }
    }
    return false;
  }

 private:
  static Control* ControlAt(QPoint global) {
    // Climbing the parents finds the innermost control under the pointer, even from a viewport or
    // other inner widget.
    for (QWidget* w = QApplication::widgetAt(global); w; w = w->parentWidget())
      if (Control* c = ControlOf(w)) return c;
    return nullptr;
  }

  static void dropAt(Control& source, QPoint global) {
    if (Control* target = ControlAt(global)) {
      double x = 0, y = 0;
      target->screenToScale(global, x, y);
      target->DragDrop(source, x, y);
      return;
    }
    QWidget* w = QApplication::widgetAt(global);
    // Where no control lies under the pointer the form takes the drop, measured from its client
    // area.
    if (Form* f = FormOf(w)) {
      QPoint local = f->client()->mapFromGlobal(global);
      f->DragDrop(source, local.x() * kTwipsPerPixel, local.y() * kTwipsPerPixel);
    }
  }

  Control* source_ = nullptr;
  Control* over_ = nullptr;
};

}  // namespace

void Control::Drag(int action) {
  DragTracker& t = DragTracker::instance();
  // 1 starts a drag, 2 drops at the pointer and other values cancel; the latter two act only if
  // this control is the one being dragged.
  if (action == 1) t.begin(this);
  else if (t.dragging(this)) t.end(action == 2);
}

void Control::screenToScale(QPoint global, double& x, double& y) const {
  toScale(QPointF(widget()->mapFromGlobal(global)), x, y);
}

// The cast relies on every FormControl being a Control.
Control* ControlOf(const QWidget* w) { return static_cast<Control*>(FormControlOf(w)); }

std::vector<Control*> ControlsOf(const Form& form) {
  std::vector<Control*> controls;
  for (FormControl* c : form.controls()) controls.push_back(static_cast<Control*>(c));
  return controls;
}

Control* Form::ActiveControl() const {
  if (!Loaded()) return nullptr;
  // The window remembers its focus widget while another window is active, so this answers for
  // inactive forms too.
  QWidget* f = window()->focusWidget();
  for (QWidget* w = f; w && w != window(); w = w->parentWidget())
    if (Control* c = ControlOf(w)) return c;
  return nullptr;
}

Control* ActiveControl() {
  if (Form* f = ActiveForm())
    if (Control* c = f->ActiveControl()) return c;
  // Without an active form, or with no control focused in it, the application's own focus widget
  // decides.
  QWidget* w = QApplication::focusWidget();
  for (; w; w = w->parentWidget())
    if (Control* c = ControlOf(w)) return c;
  return nullptr;
}

}  // namespace tarvo::tk
