// The base of every control: place in twips, Tag, Enabled, Visible, font,
// colours, focus, and the keyboard and mouse events every control has.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/event.h"
#include "app/platform/toolkit/fonts.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/twips.h"

namespace tarvo::tk {

class Control : public FormControl {
 public:
  // A control of `form`; its widget exists while the form is loaded. `index`
  // is its place in a control array, -1 for a control alone.
  Control(Form* form, std::string name, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  Form& Parent() const { return *form_; }

  // Place in twips within the container.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int twips);
  void SetTop(int twips);
  void SetWidth(int twips);
  void SetHeight(int twips);
  void Move(int left, int top, int width = -1, int height = -1);

  virtual bool Enabled() const;
  virtual void SetEnabled(bool on);
  bool Visible() const;
  void SetVisible(bool on);
  const std::string& Tag() const {
    widget();
    return tag_;
  }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(std::string text);
  int HelpContextID() const { return helpContext_; }
  void SetHelpContextID(int id) { helpContext_ = id; }

  // Font of the control's text.
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& font);
  std::string FontName() const { return font_.name; }
  double FontSize() const { return font_.size; }
  bool FontBold() const { return font_.bold; }
  bool FontItalic() const { return font_.italic; }
  bool FontUnderline() const { return font_.underline; }
  void SetFontName(const std::string& name);
  void SetFontSize(double points);
  void SetFontBold(bool on);
  void SetFontItalic(bool on);
  void SetFontUnderline(bool on);

  Colour ForeColor() const { return foreColor_; }
  Colour BackColor() const { return backColor_; }
  virtual void SetForeColor(Colour c);
  virtual void SetBackColor(Colour c);

  // Puts the control inside a frame, a picture box or back on the form.
  void SetContainer(Control& container);
  void SetContainerToForm();

  void SetFocus();
  bool HasFocus() const;
  void Refresh();
  // 0 to the front, 1 to the back.
  void ZOrder(int position = 0);

  // The widget, the form being loaded first when it is not.
  QWidget* widget() const;
  bool created() const { return widget_ != nullptr; }

  Event<> GotFocus;
  Event<> LostFocus;
  // keyCode may be set to 0 to drop the key; shift is 1 Shift, 2 Ctrl, 4 Alt.
  Event<int&, int> KeyDown;
  Event<int&, int> KeyUp;
  // keyAscii is the Windows-1252 code of the typed character; set it to 0
  // to refuse the character or to another code to replace it.
  Event<int&> KeyPress;
  // button 1 left, 2 right, 4 middle; x and y in the control's scale.
  Event<int, int, double, double> MouseDown;
  Event<int, int, double, double> MouseUp;
  Event<int, int, double, double> MouseMove;
  Event<> DblClick;

  // Manual drag and drop: Drag(1) starts dragging this control (its DragIcon
  // follows the pointer), the release of a mouse button drops it on the control
  // or form under the pointer; Drag(0) cancels, Drag(2) drops at once.
  void Drag(int action = 1);
  void SetDragIcon(const QPixmap& icon) { dragIcon_ = icon; }
  const QPixmap& DragIcon() const { return dragIcon_; }
  // source: the control dragged; x and y in this control's scale.
  Event<Control&, double, double> DragDrop;
  // state 0 entering, 1 leaving, 2 over.
  Event<Control&, double, double, int> DragOver;

  // A caption that sets the control's size (an AutoSize label): fitting it
  // to a new size keeps its font.
  virtual bool sizedByCaption() const { return false; }

  // Places of the screen in this control's scale.
  void screenToScale(QPoint global, double& x, double& y) const;

  // Make or drop the widget (the form's Load and Unload, a control array's Load).
  void create(QWidget* parent, bool visible = true);
  Control* container() const { return container_; }
  void destroy();
  void formLoaded(QWidget* client) final { create(client); }
  // Fits the caption the control holds, unless its form still holds its
  // captions (see HoldCaption).
  void fitHeldCaption() final;
  void formUnloaded() final;

 protected:
  virtual QWidget* makeWidget(QWidget* parent) = 0;
  // The object that signal connections of the control hang on: they end
  // with the control's widget, even while Qt still deletes the widget.
  QObject* context() const { return hooks_.get(); }
  // After the widget exists: connect its signals (with context()).
  virtual void connectWidget() {}
  // A click released over the control: the left button, and the right one
  // where clickOnRightButton says so.
  virtual void mouseClicked() {}
  virtual bool clickOnRightButton() const { return false; }
  // After the font changed: a control with a caption shows it again, fitted
  // to the new font (a Symbol caption shows other characters).
  virtual void fontChanged() {}
  // As the form unloads: what the control holds beside its widget and its
  // design goes, so that the next Load shows it as designed.
  virtual void forget() {}
  // The widget's events in the control's scale (pictures use their own).
  virtual void toScale(QPointF pixels, double& x, double& y) const;
  // The widget that takes keys and focus (a combo box's editor, for one).
  virtual QWidget* focusWidget() const { return widget_; }
  void applyFont();
  void applyColours();
  // Makes the widget again in place, for a property that Qt sets only at creation.
  void remake();
  // Runs KeyDown and KeyPress (the form's first when it previews keys);
  // true when the key is dropped or was replaced.
  bool handleKey(QKeyEvent* e);
  bool handleKeyUp(QKeyEvent* e);

 private:
  friend class ControlHooks;
  Form* form_;
  std::string name_;
  int index_;
  QPointer<QWidget> widget_;
  std::unique_ptr<QObject> hooks_;
  QRect designRect_{0, 0, 100, 25};
  Control* container_ = nullptr;
  std::string tag_;
  std::string toolTip_;
  QPixmap dragIcon_;
  int helpContext_ = 0;
  FontSpec font_;
  Colour foreColor_ = kButtonText;
  Colour backColor_ = kButtonFace;
  bool colourSet_ = false;
  bool replaying_ = false;
};

// The control that holds the focus in the active window, or null.
Control* ActiveControl();
// The control whose widget this is, or null.
Control* ControlOf(const QWidget* w);
// The form's controls, in the order they were made.
std::vector<Control*> ControlsOf(const Form& form);

}  // namespace tarvo::tk
