#include "app/platform/toolkit/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

// Set on the frame's area while its active child is maximised.
constexpr char kChildrenMaximised[] = "tarvoChildrenMaximised";

std::vector<Form*>& LoadedList() {
  static std::vector<Form*> forms;
  return forms;
}

Form*& FrameForm() {
  static Form* frame = nullptr;
  return frame;
}

Form*& LastActive() {
  static Form* form = nullptr;
  return form;
}

// Forms held in static tables outlive the application object of main; their
// windows go while it still exists, from its destructor, not after it.
void ReleaseLoadedForms() {
  std::vector<Form*>& forms = LoadedList();
  while (!forms.empty()) {
    if (forms.back()->Loaded()) forms.back()->Release();  // takes it off the list
    else forms.pop_back();
  }
}

const char* const kFormProperty = "tarvoForm";

// The outer window of a form: closing it asks the form, activation and
// resizing become the form's events.
template <class Base>
class FormWindow : public Base {
 public:
  explicit FormWindow(Form* form) : form_(form) {}
  // The form has let the window go; it is deleted soon and reports nothing more.
  void detach() { form_ = nullptr; }

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (!form_ || form_->userClose()) e->accept();
    else e->ignore();
  }
  void resizeEvent(QResizeEvent* e) override {
    Base::resizeEvent(e);
    if (form_ && form_->Loaded() && !form_->loading()) form_->Resize();
  }
  void changeEvent(QEvent* e) override {
    Base::changeEvent(e);
    if (form_ && e->type() == QEvent::ActivationChange && this->isWindow()) {
      if (this->isActiveWindow()) form_->activated();
      else form_->deactivated();
    }
    // Minimising changes no size where the window manager keeps the window's
    // geometry, yet windows learn of it through Resize, as they would elsewhere.
    if (form_ && e->type() == QEvent::WindowStateChange && (this->windowState() & Qt::WindowMinimized) &&
        form_->Loaded() && !form_->loading())
      form_->Resize();
  }
  void hideEvent(QHideEvent* e) override {
    Base::hideEvent(e);
    if (loop_) loop_->quit();
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ShortcutOverride && form_ && form_->Kind() != FormKind::MdiFrame) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) {
        e->accept();
        return true;
      }
    }
    return Base::event(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    Base::mouseMoveEvent(e);
    if (!form_ || !form_->Loaded()) return;
    // Only over the bare window: a move over a control is that control's.
    QWidget* client = form_->client();
    const QPoint at = client->mapFrom(this, e->position().toPoint());
    if (!client->rect().contains(at) || client->childAt(at)) return;
    const Qt::MouseButtons b = e->buttons();
    const int boutons = (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
    form_->MouseMove(boutons, ShiftMask(e->modifiers()), at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
  }
  void keyPressEvent(QKeyEvent* e) override {
    // F1 with no control to take it: the help of the window.
    if (form_ && e->key() == Qt::Key_F1 && !e->modifiers() && form_->Kind() != FormKind::MdiFrame) {
      int code = vbKeyF1;
      if (form_->KeyPreview()) form_->KeyDown(code, 0);
      if (code == vbKeyF1 && form_) ShowContextHelp(form_->HelpContextID());
      return;
    }
    // Keys no control took: Enter presses the default button, Esc the cancel one.
    if (form_ && (!e->modifiers() || e->modifiers() == Qt::KeypadModifier)) {
      bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
      bool escape = e->key() == Qt::Key_Escape;
      if (enter || escape) {
        if (FormControl* b = findButton(enter)) {
          b->press();
          return;
        }
      }
    }
    // The shortcut of a menu item that its menu enables only when opened.
    if (form_ && e->modifiers() & (Qt::ControlModifier | Qt::AltModifier) &&
        form_->runMenuShortcut(QKeySequence(e->keyCombination())))
      return;
    Base::keyPressEvent(e);
  }

 public:
  QEventLoop* loop_ = nullptr;

 private:
  // A button's own widget, not the focus widget inside it that names it too.
  FormControl* findButton(bool isDefault) {
    for (QWidget* w : this->template findChildren<QWidget*>()) {
      FormControl* c = FormControlOf(w);
      if (c && FormControlOf(w->parentWidget()) != c && w->isEnabled() && w->isVisible() &&
          (isDefault ? c->isDefaultButton() : c->isCancelButton()))
        return c;
    }
    return nullptr;
  }
  Form* form_;
};

using DialogWindow = FormWindow<QWidget>;
using FrameWindow = FormWindow<QMainWindow>;

QEventLoop*& LoopOf(QWidget* w) {
  if (auto* d = dynamic_cast<DialogWindow*>(w)) return d->loop_;
  return dynamic_cast<FrameWindow*>(w)->loop_;
}

void Detach(QWidget* w) {
  if (auto* d = dynamic_cast<DialogWindow*>(w)) d->detach();
  else if (auto* f = dynamic_cast<FrameWindow*>(w)) f->detach();
}

}  // namespace

Form::Form(std::string name, FormKind kind) : name_(std::move(name)), kind_(kind) {
  caption_ = name_;
}

Form::~Form() {
  if (Loaded()) tearDown();
  if (FrameForm() == this) FrameForm() = nullptr;
  if (LastActive() == this) LastActive() = nullptr;
}

void Form::ensureLoaded() const {
  if (!Loaded() && !unloading_) const_cast<Form*>(this)->Load();
}

void Form::addControl(FormControl* c) { controls_.push_back(c); }
void Form::removeControl(FormControl* c) { std::erase(controls_, c); }
void Form::addMenu(QAction* menu) { menus_.push_back(menu); }

FormControl* FormControlOf(const QWidget* w) {
  if (!w) return nullptr;
  QVariant v = w->property(kControlProperty);
  return v.isValid() ? reinterpret_cast<FormControl*>(v.value<quintptr>()) : nullptr;
}

namespace {

// The menus from the top down to the item with that shortcut, and the item.
bool FindShortcut(QMenu* menu, const QKeySequence& keys, std::vector<QMenu*>& path, QAction*& item) {
  path.push_back(menu);
  for (QAction* a : menu->actions()) {
    if (a->menu() && FindShortcut(a->menu(), keys, path, item)) return true;
    if (!a->menu() && !a->shortcut().isEmpty() && a->shortcut() == keys) {
      item = a;
      return true;
    }
  }
  path.pop_back();
  return false;
}

}  // namespace

bool Form::runMenuShortcut(const QKeySequence& keys) {
  for (QAction* m : menus_) {
    if (!m->menu()) continue;
    std::vector<QMenu*> path;
    QAction* item = nullptr;
    if (!FindShortcut(m->menu(), keys, path, item)) continue;
    for (QMenu* menu : path) emit menu->aboutToShow();
    if (item->isEnabled() && item->isVisible()) item->trigger();
    return true;
  }
  return false;
}

int Form::addTearDown(std::function<void()> hook) {
  tearDowns_.emplace(nextTearDown_, std::move(hook));
  return nextTearDown_++;
}

void Form::removeTearDown(int id) { tearDowns_.erase(id); }

QWidget* Form::client() const {
  ensureLoaded();
  return client_;
}

QWidget* Form::outer() const {
  ensureLoaded();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window_->parentWidget())) return sub;
  return window_;
}

QMdiArea* Form::mdiArea() const {
  if (kind_ != FormKind::MdiFrame || !window_) return nullptr;
  return qobject_cast<QMdiArea*>(static_cast<QMainWindow*>(window_.data())->centralWidget());
}

QMenuBar* Form::menuBar() const {
  if (kind_ == FormKind::MdiFrame) return static_cast<QMainWindow*>(window_.data())->menuBar();
  return window_->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

void Form::Load() {
  if (Loaded() || loading_) return;
  loading_ = true;
  holdingCaptions_ = true;
  // Fitted whether the Load event ends or fails.
  struct Fits {
    Form& form;
    ~Fits() { form.fitHeldCaptions(); }
  } fits{*this};
  if (kind_ == FormKind::MdiFrame) {
    auto* w = new FrameWindow(this);
    auto* area = new QMdiArea(w);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A closed child gives the frame back to the window active before it.
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    w->setCentralWidget(area);
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [area](QMdiSubWindow* sub) {
      // The frame's children are maximised together: the child that takes
      // the place of a maximised one that closed is maximised too.
      if (sub && area->property(kChildrenMaximised).toBool() && !sub->isMaximized()) sub->showMaximized();
      const auto windows = area->subWindowList();
      if (!sub && std::none_of(windows.begin(), windows.end(), [](QMdiSubWindow* w) { return w->isVisible(); }))
        area->setProperty(kChildrenMaximised, false);
      for (Form* f : LoadedForms())
        if (f->Kind() == FormKind::MdiChild && f->active_ && (!sub || f->outer() != sub))
          f->deactivated();
      if (sub)
        if (Form* f = FormOf(sub->widget())) f->activated();
    });
    window_ = w;
    client_ = w;
    FrameForm() = this;
  } else {
    auto* w = new DialogWindow(this);
    window_ = w;
    client_ = w;
    // The menu bar stands above the client area, whose top is then below it,
    // as controls placed at top 0 expect.
    if (!menus_.empty()) {
      auto* layout = new QVBoxLayout(w);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setSpacing(0);
      auto* bar = new QMenuBar(w);
      layout->setMenuBar(bar);
      client_ = new QWidget(w);
      client_->setAutoFillBackground(true);
      layout->addWidget(client_);
    }
  }
  window_->setProperty(kFormProperty, QVariant::fromValue<quintptr>(quintptr(this)));
  window_->setWindowTitle(Q(caption_));
  window_->setAutoFillBackground(true);
  window_->setMouseTracking(true);
  client_->setMouseTracking(true);
  window_->resize(320, 240);
  LoadedList().push_back(this);
  qRemovePostRoutine(ReleaseLoadedForms);
  qAddPostRoutine(ReleaseLoadedForms);
  for (FormControl* c : controls_) c->formLoaded(client_);
  if (QMenuBar* bar = menuBar(); bar && kind_ != FormKind::MdiFrame) {
    for (QAction* m : menus_) bar->addAction(m);
    bar->adjustSize();
  } else if (kind_ == FormKind::MdiFrame) {
    for (QAction* m : menus_) menuBar()->addAction(m);
  }
  Design();
  SetBackColor(backColor_);
  loading_ = false;
  LoadEvent();
}

void Form::fitHeldCaptions() {
  if (!std::exchange(holdingCaptions_, false) || !Loaded()) return;
  for (FormControl* c : controls_) c->fitHeldCaption();
}

bool Form::Unload() {
  if (!Loaded()) return true;
  return runUnload(vbFormCode);
}

bool Form::userClose() {
  if (unloading_) return true;
  runUnload(vbFormControlMenu);
  return false;  // the window is taken down by the unload, not by the close event
}

bool Form::runUnload(int mode) {
  if (unloading_) return false;
  int cancel = 0;
  QueryUnload(cancel, mode);
  if (cancel) return false;
  if (kind_ == FormKind::MdiFrame) {
    // The frame asks and unloads its children first, last loaded first.
    auto forms = LoadedForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
      if ((*it)->kind_ == FormKind::MdiChild && !(*it)->runUnload(vbFormMDIForm)) return false;
  }
  UnloadEvent(cancel);
  if (cancel) return false;
  tearDown();
  return true;
}

void Form::tearDown() {
  unloading_ = true;
  if (active_) deactivated();
  QWidget* outerWindow = outer();
  if (QEventLoop* loop = LoopOf(window_)) loop->quit();
  for (auto& [id, hook] : tearDowns_) hook();
  for (FormControl* c : controls_) c->formUnloaded();
  std::erase(LoadedList(), this);
  if (FrameForm() == this) FrameForm() = nullptr;
  if (LastActive() == this) LastActive() = nullptr;
  Detach(window_);
  auto* sub = qobject_cast<QMdiSubWindow*>(outerWindow);
  const bool wasActive = sub && sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
  outerWindow->hide();
  // As a child closed by its close box, one unloaded by code gives the frame
  // back to the child that was active before it.
  if (wasActive) {
    const auto history = sub->mdiArea()->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.rbegin(); it != history.rend(); ++it)
      if (*it != sub && (*it)->isVisible()) {
        sub->mdiArea()->setActiveSubWindow(*it);
        break;
      }
  }
  outerWindow->setProperty(kFormProperty, QVariant());
  window_->setProperty(kFormProperty, QVariant());
  outerWindow->deleteLater();
  window_ = nullptr;
  client_ = nullptr;
  modal_ = false;
  unloading_ = false;
  pendingState_ = -1;
  titleBar_ = {};
}

namespace {
// The places that free windows take beside the frame's corner were designed
// for thinner title and menu bars than this desktop's: a free window that would cover
// the frame's menu bar starts just below it.
void KeepClearOfFrameMenuBar(Form& f) {
  QWidget* w = f.window();
  Form* frame = MdiFrame();
  if (f.Kind() != FormKind::Dialog || !w->isWindow() || !frame || frame == &f || !frame->Visible()) return;
  auto* bar = frame->window()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (!bar || !bar->isVisible()) return;
  const QRect strip(frame->window()->frameGeometry().topLeft(), bar->mapToGlobal(QPoint(bar->width(), bar->height())));
  const QRect place = w->frameGeometry();
  if (place.intersects(strip)) w->move(w->x(), w->y() + strip.bottom() + 1 - place.top());
}
}  // namespace

void Form::Show(int modal) {
  ensureLoaded();
  // A form that unloads itself while it loads has nothing left to show.
  if (!window_) return;
  // Shown from its own Load event.
  fitHeldCaptions();
  if (kind_ == FormKind::MdiChild && !modal && MdiFrame() && MdiFrame() != this &&
      !qobject_cast<QMdiSubWindow*>(window_->parentWidget())) {
    // The child keeps the place and outer size it was given, its frame inside them.
    QRect place = window_->geometry();
    QMdiSubWindow* sub = MdiFrame()->mdiArea()->addSubWindow(window_);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, sub, [sub](Qt::WindowStates, Qt::WindowStates now) {
      if ((now & Qt::WindowActive) && sub->mdiArea())
        sub->mdiArea()->setProperty(kChildrenMaximised, bool(now & Qt::WindowMaximized));
    });
    sub->setGeometry(place);
    applyTitleBarToMdiFrame();
    if (pendingState_ >= 0) SetWindowState(std::exchange(pendingState_, -1));
  }
  if (!showInTaskbar_ && window_->isWindow()) window_->setWindowFlag(Qt::Tool, true);
  if (!outer()->isVisible()) KeepClearOfFrameMenuBar(*this);
  if (modal) {
    modal_ = true;
    window_->setWindowModality(Qt::ApplicationModal);
  }
  outer()->show();
  window_->show();
  outer()->raise();
  if (outer()->isWindow()) outer()->activateWindow();
  LastActive() = this;
  if (!modal) return;
  QEventLoop loop;
  QPointer<QWidget> w = window_;
  if (w && w->isVisible()) {
    LoopOf(w) = &loop;
    loop.exec();
  }
  if (w) {
    LoopOf(w) = nullptr;
    w->setWindowModality(Qt::NonModal);
  }
  modal_ = false;
}

void Form::Hide() {
  if (!Loaded()) return;
  outer()->hide();
  if (active_) deactivated();
}

void Form::activated() {
  if (active_) return;
  active_ = true;
  LastActive() = this;
  Activate();
}

void Form::deactivated() {
  if (!active_) return;
  active_ = false;
  Deactivate();
}

std::string Form::Caption() const { return caption_; }

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (Loaded()) window_->setWindowTitle(Q(caption));
}

namespace {
// The frame that a top-level window's outer size counts: a thin border of
// two pixels on each side, whatever the window manager draws. The designs
// give outer sizes; the title bar of the window manager, counted in them,
// would take its height from the inner area, which would then change from
// one window manager to the next and cut the controls at the foot of a
// window that fits without one. The window manager's frame goes outside.
QSize FrameExtra(QWidget* w) { return w->isWindow() ? QSize(4, 4) : QSize(0, 0); }
// A child still waiting for the frame gets its outer size as it is: its
// geometry becomes that of its sub-window, frame included.
QSize FrameExtra(const Form& f) {
  if (f.Kind() == FormKind::MdiChild && f.outer() == f.window() && MdiFrame() && MdiFrame() != &f) return {0, 0};
  return FrameExtra(f.outer());
}
}  // namespace

int Form::Left() const { return outer()->isWindow() ? outer()->frameGeometry().x() * kTwipsPerPixel : outer()->x() * kTwipsPerPixel; }
int Form::Top() const { return outer()->isWindow() ? outer()->frameGeometry().y() * kTwipsPerPixel : outer()->y() * kTwipsPerPixel; }
int Form::Width() const { return (outer()->width() + FrameExtra(*this).width()) * kTwipsPerPixel; }
int Form::Height() const { return (outer()->height() + FrameExtra(*this).height()) * kTwipsPerPixel; }
// A minimised or maximised window cannot be moved or sized.
void Form::refuseUnlessNormal() const {
  if (WindowState() != vbNormal) RaiseError(384);
}

void Form::SetLeft(int t) {
  refuseUnlessNormal();
  outer()->move(Px(t), outer()->isWindow() ? outer()->frameGeometry().y() : outer()->y());
}
void Form::SetTop(int t) {
  refuseUnlessNormal();
  outer()->move(outer()->isWindow() ? outer()->frameGeometry().x() : outer()->x(), Px(t));
}
void Form::SetWidth(int t) {
  refuseUnlessNormal();
  outer()->resize(std::max(1, Px(t) - FrameExtra(*this).width()), outer()->height());
}
void Form::SetHeight(int t) {
  refuseUnlessNormal();
  outer()->resize(outer()->width(), std::max(1, Px(t) - FrameExtra(*this).height()));
}

void Form::Move(int left, int top, int width, int height) {
  SetLeft(left);
  SetTop(top);
  if (width >= 0) SetWidth(width);
  if (height >= 0) SetHeight(height);
}

int Form::ScaleWidth() const { return client()->width() * kTwipsPerPixel; }
int Form::ScaleHeight() const { return client()->height() * kTwipsPerPixel; }

void Form::SetMinimumSize(int w, int h) { outer()->setMinimumSize(Px(w), Px(h)); }

void Form::SetFixedBorder(bool fixed) {
  ensureLoaded();
  window_->setWindowFlag(Qt::WindowMinMaxButtonsHint, !fixed);
  window_->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, fixed);
  if (fixed) window_->setWindowFlag(Qt::Dialog, true);
  titleBar_.minimise = titleBar_.maximise = !fixed;
  titleBar_.customised = true;
  applyTitleBarToMdiFrame();
}

void Form::SetMaximizeButton(bool on) {
  ensureLoaded();
  window_->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  window_->setWindowFlag(Qt::WindowMaximizeButtonHint, on);
  titleBar_.minimise = false;
  titleBar_.maximise = on;
  titleBar_.customised = true;
  applyTitleBarToMdiFrame();
}

void Form::SetControlBox(bool on) {
  ensureLoaded();
  window_->setWindowFlag(Qt::CustomizeWindowHint, !on);
  window_->setWindowFlag(Qt::WindowTitleHint, true);
  window_->setWindowFlag(Qt::WindowSystemMenuHint, on);
  window_->setWindowFlag(Qt::WindowCloseButtonHint, on);
  titleBar_.controlBox = on;
  titleBar_.customised = true;
  applyTitleBarToMdiFrame();
}

// The MDI frame draws its own title bar and ignores the child's flags.
void Form::applyTitleBarToMdiFrame() {
  auto* sub = window_ ? qobject_cast<QMdiSubWindow*>(window_->parentWidget()) : nullptr;
  if (!sub || !titleBar_.customised) return;
  Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (titleBar_.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (titleBar_.minimise) flags |= Qt::WindowMinimizeButtonHint;
  if (titleBar_.maximise) flags |= Qt::WindowMaximizeButtonHint;
  const bool shown = sub->isVisible();
  sub->setWindowFlags(flags);
  if (shown) sub->show();
}

bool Form::Visible() const { return Loaded() && outer()->isVisible(); }
void Form::SetVisible(bool on) { on ? Show(0) : Hide(); }
bool Form::Enabled() const { return client()->isEnabled(); }
void Form::SetEnabled(bool on) { ensureLoaded(); window_->setEnabled(on); }

int Form::WindowState() const {
  if (pendingState_ >= 0 && outer() == window_) return pendingState_;
  Qt::WindowStates s = outer()->windowState();
  if (s & Qt::WindowMinimized) return vbMinimized;
  if (s & Qt::WindowMaximized) return vbMaximized;
  return vbNormal;
}

void Form::SetWindowState(int state) {
  QWidget* w = outer();
  // A child not yet in the frame takes its state when it goes there.
  if (kind_ == FormKind::MdiChild && w == window_ && MdiFrame() && MdiFrame() != this) {
    pendingState_ = state;
    return;
  }
  if (state == vbMinimized) w->setWindowState(Qt::WindowMinimized);
  else if (state == vbMaximized) w->setWindowState(Qt::WindowMaximized);
  else w->setWindowState(Qt::WindowNoState);
}

void Form::SetBackColor(Colour c) {
  backColor_ = c;
  if (!Loaded()) return;
  QPalette p = client_->palette();
  p.setColor(QPalette::Window, ToQColor(c));
  client_->setPalette(p);
}

void Form::SetIcon(const QIcon& icon) { client()->setWindowIcon(icon); }
QIcon Form::Icon() const { return client()->windowIcon(); }

void Form::SetFocus() {
  QWidget* w = outer();
  w->activateWindow();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) sub->mdiArea()->setActiveSubWindow(sub);
  window_->setFocus();
  if (!active_) activated();
}

void Form::Refresh() { if (Loaded()) window_->repaint(); }

void Form::ZOrder(int position) {
  if (position == 0) outer()->raise();
  else outer()->lower();
}

void Form::FitWindowArea(int width, int height) {
  QMdiArea* area = mdiArea();
  if (!area || !window_->isVisible() || window_->isMaximized() || window_->isMinimized()) return;
  QWidget* w = window_;
  const QSize around = w->frameGeometry().size() - w->size();
  const QSize decorations = w->size() - area->viewport()->size();
  const QSize wanted((width + kTwipsPerPixel - 1) / kTwipsPerPixel, (height + kTwipsPerPixel - 1) / kTwipsPerPixel);
  QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  const QRect screen = s->availableGeometry();
  const QSize outside = (wanted + decorations + around).boundedTo(screen.size());
  w->resize(outside - around);
  w->move(screen.x() + (screen.width() - outside.width()) / 2, screen.y() + (screen.height() - outside.height()) / 2);
}

void Form::Center() {
  QWidget* w = outer();
  QRect area;
  if (w->isWindow()) {
    QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    area = s->geometry();
  } else {
    area = w->parentWidget()->rect();
  }
  QSize size = w->isWindow() ? w->frameGeometry().size() : w->size();
  w->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

Form* Form::Owner() const {
  if (!Loaded() || !window_->isWindow() || !window_->windowHandle()) return nullptr;
  QWindow* owner = window_->windowHandle()->transientParent();
  if (!owner) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == owner) return FormOf(w);
  return nullptr;
}

Form* Form::SetOwner(Form* owner) {
  ensureLoaded();
  Form* previous = Owner();
  if (!window_->isWindow()) return previous;
  if (!window_->windowHandle()) window_->createWinId();
  QWindow* target = nullptr;
  if (owner && owner != this && owner->Loaded()) {
    // The window system keeps a transient window above the window it belongs to.
    QWidget* top = owner->outer()->window();
    if (!top->windowHandle()) top->createWinId();
    target = top->windowHandle();
  }
  window_->windowHandle()->setTransientParent(target);
  return previous;
}

Form* FormOf(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    QVariant v = p->property(kFormProperty);
    if (v.isValid()) return reinterpret_cast<Form*>(v.value<quintptr>());
  }
  return nullptr;
}

Form* ActiveWindowForm() {
  Form* f = ActiveForm();
  if (!f || !f->Loaded()) return nullptr;
  return FormOf(f->outer()->window());
}

Form* MdiFrame() { return FrameForm(); }

std::vector<Form*> LoadedForms() { return LoadedList(); }

void Form::Release() {
  if (Loaded()) tearDown();
}

Form* ActiveForm() {
  if (QWidget* w = QApplication::activeWindow()) {
    Form* f = FormOf(w);
    if (f && f->Kind() == FormKind::MdiFrame) {
      if (QMdiSubWindow* sub = f->mdiArea()->activeSubWindow())
        if (Form* child = FormOf(sub->widget())) return child;
      return f;
    }
    if (f) return f;
  }
  Form* last = LastActive();
  if (last && last->Kind() == FormKind::MdiFrame)
    if (QMdiSubWindow* sub = last->mdiArea()->activeSubWindow())
      if (Form* child = FormOf(sub->widget())) return child;
  return last;
}

}  // namespace tarvo::tk
