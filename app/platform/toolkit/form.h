// Forms: child windows and dialogs with their controls, loaded on first use,
// shown modal or modeless, unloaded through QueryUnload and Unload; and the
// multiple-document frame that holds the child windows.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/event.h"
#include "app/platform/toolkit/fonts.h"
#include "app/platform/toolkit/twips.h"

class QAction;
class QMdiArea;
class QMenuBar;
class QKeySequence;

namespace tarvo::tk {

class Control;
class Menu;

// What a form asks of each control it holds (Control implements it): the form
// loads and unloads its controls, and Enter and Esc press its buttons.
class FormControl {
 public:
  // The form has loaded: the control makes its widget in the client area.
  virtual void formLoaded(QWidget* client) = 0;
  // The form has loaded: the control fits the caption it was given meanwhile.
  virtual void fitHeldCaption() {}
  // The form unloads: the widget goes, and what the control holds beside it,
  // so that the next Load shows it as designed.
  virtual void formUnloaded() = 0;
  // Command buttons answer Enter and Esc of their form.
  virtual bool isDefaultButton() const { return false; }
  virtual bool isCancelButton() const { return false; }
  virtual void press() {}

 protected:
  ~FormControl() = default;
};

// The property of a control's widgets that points to its FormControl.
inline constexpr char kControlProperty[] = "tarvoControl";
// The control of a widget that carries kControlProperty, or null.
FormControl* FormControlOf(const QWidget* w);

enum class FormKind {
  Dialog,    // a window of its own
  MdiChild,  // a child window of the frame (a window of its own when there is none)
  MdiFrame   // the main window
};

enum WindowStateValue { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbFormMDIForm = 4 };

class Form {
 public:
  Form(std::string name, FormKind kind = FormKind::Dialog);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  FormKind Kind() const { return kind_; }

  // Load builds the window and its controls, runs Design, then the Load event.
  // Touching a control or a property of an unloaded form loads it.
  void Load();
  bool Loaded() const { return window_ != nullptr; }
  // Runs QueryUnload (mode 1) and Unload; either may cancel. The form's own
  // variables stay; the controls come back as designed at the next Load.
  bool Unload();
  // Lets the window go without the Unload events: the application is ending.
  void Release();
  // 0 modeless; 1 modal: returns when the form is hidden or unloaded.
  void Show(int modal = 0);
  void Hide();
  bool IsModal() const { return modal_; }

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // Outer place and size in twips.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int twips);
  void SetTop(int twips);
  void SetWidth(int twips);
  void SetHeight(int twips);
  // Raise error 384 when the window is minimised or maximised.
  void Move(int left, int top, int width = -1, int height = -1);
  // Inner size in twips.
  int ScaleWidth() const;
  int ScaleHeight() const;
  void SetMinimumSize(int widthTwips, int heightTwips);
  // Fixed dialog border: no resizing, no minimise or maximise button.
  void SetFixedBorder(bool fixed);
  // The title bar's maximise button alone, the minimise button staying off.
  void SetMaximizeButton(bool on);
  // false: no system menu nor close button on the title bar.
  void SetControlBox(bool on);
  bool Visible() const;
  void SetVisible(bool on);
  bool Enabled() const;
  void SetEnabled(bool on);
  int WindowState() const;
  void SetWindowState(int state);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool on) { keyPreview_ = on; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int HelpContextID() const { return helpContext_; }
  void SetHelpContextID(int id) { helpContext_ = id; }
  Colour BackColor() const { return backColor_; }
  void SetBackColor(Colour c);
  void SetIcon(const QIcon& icon);
  QIcon Icon() const;
  void SetShowInTaskbar(bool on) { showInTaskbar_ = on; }

  void SetFocus();
  void Refresh();
  void ZOrder(int position = 0);
  // Places the form in the middle of the screen (of the frame for a child).
  void Center();
  // The control with the focus in this form, or null (defined with the
  // controls, in control.cpp).
  Control* ActiveControl() const;
  // The window this one stays above, its owner; null for none.
  Form* Owner() const;
  // Makes owner (null: none) the window this one stays above and returns the
  // previous owner. A child of the frame has none.
  Form* SetOwner(Form* owner);
  // Shows a menu of any form as a pop-up menu at the mouse pointer (these two
  // are defined with the menus, in menus.cpp).
  void PopupMenu(Menu& menu);
  // At x, y twips of the form's inner area.
  void PopupMenu(Menu& menu, int x, int y);

  Event<> LoadEvent;
  Event<> Activate;
  Event<> Deactivate;
  // cancel: set non-zero to keep the form; mode: UnloadMode.
  Event<int&, int> QueryUnload;
  Event<int&> UnloadEvent;
  Event<> Resize;
  Event<> Click;
  // The pointer over the form itself: button, shift, x and y in twips.
  Event<int, int, double, double> MouseMove;
  Event<int&, int> KeyDown;
  Event<int&, int> KeyUp;
  Event<int&> KeyPress;
  // A control dropped on the form itself; x and y in twips.
  Event<Control&, double, double> DragDrop;

  // The window that holds the controls (the client area).
  QWidget* client() const;
  // The outer window (a sub-window of the frame for a child).
  QWidget* outer() const;
  QWidget* window() const { return window_; }

  // Used by controls and menus.
  void ensureLoaded() const;
  void addControl(FormControl* c);
  void removeControl(FormControl* c);
  // In the order they were made; ControlsOf (control.h) gives them as controls.
  const std::vector<FormControl*>& controls() const { return controls_; }
  // The item of a menu on the form's menu bar.
  void addMenu(QAction* menu);
  int addTearDown(std::function<void()> hook);
  void removeTearDown(int id);
  bool loading() const { return loading_; }
  // From the start of Load until the Load event has run or the form is
  // shown: its controls hold their captions, fitted once then.
  bool holdsCaptions() const { return holdingCaptions_; }
  void activated();
  void deactivated();
  bool userClose();
  // A key that no control took and that is the shortcut of one of the form's
  // menu items: the menus above the item run their Click first, as when they
  // are opened, so that an item they enable answers its key; then the item,
  // if enabled and visible, runs. False when no item has that shortcut.
  bool runMenuShortcut(const QKeySequence& keys);

  // The frame's area for child windows (null for other forms).
  QMdiArea* mdiArea() const;
  // A shown frame in its normal state made large enough for its area of
  // child windows to hold width x height twips, as far as the screen's
  // working area allows, and centred there.
  void FitWindowArea(int width, int height);

 protected:
  // Sets the designed properties of the form and its controls.
  virtual void Design() {}

 private:
  void refuseUnlessNormal() const;
  void applyTitleBarToMdiFrame();
  bool runUnload(int mode);
  void tearDown();
  void fitHeldCaptions();
  QMenuBar* menuBar() const;

  std::string name_;
  FormKind kind_;
  QPointer<QWidget> window_;
  QPointer<QWidget> client_;
  std::vector<FormControl*> controls_;
  std::vector<QAction*> menus_;
  std::map<int, std::function<void()>> tearDowns_;
  int nextTearDown_ = 1;
  std::string caption_;
  std::string tag_;
  Colour backColor_ = kButtonFace;
  int helpContext_ = 0;
  bool keyPreview_ = false;
  bool modal_ = false;
  bool loading_ = false;
  bool holdingCaptions_ = false;
  bool unloading_ = false;
  bool showInTaskbar_ = true;
  bool active_ = false;
  int pendingState_ = -1;
  struct TitleBar {
    bool customised = false;
    bool controlBox = true;
    bool minimise = true;
    bool maximise = true;
  } titleBar_;
};

// The active form: the active child of the frame when the frame is active,
// else the active window; null when none.
Form* ActiveForm();
// The form of the active top-level window: the frame when one of its
// children is active; null when none.
Form* ActiveWindowForm();
// The form whose window this is (or holds this widget), or null.
Form* FormOf(const QWidget* w);
// The program's frame, once it is loaded.
Form* MdiFrame();
// Every loaded form, in the order they were loaded.
std::vector<Form*> LoadedForms();

}  // namespace tarvo::tk
