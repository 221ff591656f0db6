#include "app/platform/toolkit/shown_state.h"

#include <algorithm>

#include "app/platform/toolkit/control.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/text_box.h"

namespace tarvo::tk {

namespace {

template <class C>
bool KeepCaption(Control* c, std::optional<std::string>& caption) {
  if (auto* x = dynamic_cast<C*>(c)) {
    caption = x->Caption();
    return true;
  }
  return false;
}

template <class C>
bool PutCaption(Control* c, const std::string& caption) {
  if (auto* x = dynamic_cast<C*>(c)) {
    if (x->Caption() != caption) x->SetCaption(caption);
    return true;
  }
  return false;
}

}  // namespace

ShownState::ShownState(Form& form, std::vector<TextBox*> results) : form_(form), caption_(form.Caption()) {
  for (Control* c : ControlsOf(form)) {
    if (!c->created()) continue;
    Kept k{c, c->widget()->geometry(), c->Visible(), c->Enabled(), c->ForeColor(), c->BackColor(), {}, {}, {}, {}, {}, {}};
    KeepCaption<Label>(c, k.caption) || KeepCaption<Frame>(c, k.caption) ||
        KeepCaption<CommandButton>(c, k.caption) || KeepCaption<CheckBox>(c, k.caption) ||
        KeepCaption<OptionButton>(c, k.caption);
    auto* picture = dynamic_cast<PictureBox*>(c);
    if (picture) k.picture = picture->contents();
    if (auto* list = dynamic_cast<ListBox*>(c)) {
      std::vector<std::string> items;
      for (int i = 0; i < list->ListCount(); ++i) items.push_back(list->List(i));
      k.items.emplace(std::move(items), list->ListIndex());
    }
    if (auto* combo = dynamic_cast<ComboBox*>(c)) {
      std::vector<std::string> items;
      for (int i = 0; i < combo->ListCount(); ++i) items.push_back(combo->List(i));
      k.items.emplace(std::move(items), combo->ListIndex());
      k.comboText = combo->Text();
    }
    auto* box = dynamic_cast<TextBox*>(c);
    const bool result = box && std::find(results.begin(), results.end(), box) != results.end();
    if (result) k.text = box->Text();
    // The tags of the typed boxes hold what was typed; the others what was shown.
    if (!box || result) k.tag = c->Tag();
    kept_.push_back(std::move(k));
  }
  std::vector<QWidget*> parents;
  for (const Kept& k : kept_)
    if (QWidget* p = k.control->widget()->parentWidget(); p && std::find(parents.begin(), parents.end(), p) == parents.end())
      parents.push_back(p);
  for (QWidget* p : parents) {
    std::vector<QPointer<QWidget>> stack;
    for (QObject* o : p->children())
      if (auto* w = qobject_cast<QWidget*>(o)) stack.emplace_back(w);
    stacks_.push_back(std::move(stack));
  }
}

void ShownState::Restore() const {
  if (form_.Caption() != caption_) form_.SetCaption(caption_);
  const std::vector<Control*> now = ControlsOf(form_);
  for (const Kept& k : kept_) {
    // A control of a control array unloaded since is gone.
    if (std::find(now.begin(), now.end(), k.control) == now.end() || !k.control->created()) continue;
    Control* c = k.control;
    if (c->widget()->geometry() != k.geometry) c->widget()->setGeometry(k.geometry);
    if (c->ForeColor() != k.foreColour) c->SetForeColor(k.foreColour);
    if (c->BackColor() != k.backColour) c->SetBackColor(k.backColour);
    if (k.caption)
      PutCaption<Label>(c, *k.caption) || PutCaption<Frame>(c, *k.caption) ||
          PutCaption<CommandButton>(c, *k.caption) || PutCaption<CheckBox>(c, *k.caption) ||
          PutCaption<OptionButton>(c, *k.caption);
    if (k.tag && c->Tag() != *k.tag) c->SetTag(*k.tag);
    if (k.text) static_cast<TextBox*>(c)->RestoreText(*k.text);
    if (k.picture) static_cast<PictureBox*>(c)->setContents(*k.picture);
    if (k.comboText)
      static_cast<ComboBox*>(c)->RestoreItems(k.items->first, k.items->second, *k.comboText);
    else if (k.items)
      static_cast<ListBox*>(c)->RestoreItems(k.items->first, k.items->second);
    if (c->Enabled() != k.enabled) c->SetEnabled(k.enabled);
    if (c->Visible() != k.visible) c->SetVisible(k.visible);
  }
  for (const auto& stack : stacks_) {
    if (stack.empty() || !stack.front()) continue;
    std::vector<QWidget*> now;
    for (QObject* o : stack.front()->parentWidget()->children())
      if (auto* w = qobject_cast<QWidget*>(o)) now.push_back(w);
    std::vector<QWidget*> then;
    for (const QPointer<QWidget>& w : stack)
      if (w) then.push_back(w);
    if (now == then) continue;
    for (QWidget* w : then) w->raise();
  }
}

}  // namespace tarvo::tk
