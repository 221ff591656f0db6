// Menus of a form: top-level menus, items with "&" accelerators, check marks,
// separators ("-"), shortcuts and tags, arrays of items, and any menu lent to
// another window as a pop-up menu.
#pragma once

#include <QAction>
#include <QMenu>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/platform/toolkit/event.h"

namespace tarvo::tk {

class Form;
struct PopupPlace;

class Menu {
 public:
  // A menu on the form's menu bar.
  Menu(Form* form, std::string name);
  // An item (or submenu) of `parent`; index for an element of a menu array.
  Menu(Menu* parent, std::string name, int index = -1);
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Checked() const { return checked_; }
  void SetChecked(bool on);
  // Kept apart from the action's state, which Qt disables while hidden: a
  // hidden item keeps the enabled state that the program gave it.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) {
    enabled_ = on;
    action_->setEnabled(on);
  }
  bool Visible() const { return action_->isVisible(); }
  void SetVisible(bool on) {
    action_->setVisible(on);
    action_->setEnabled(enabled_);
  }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int HelpContextID() const { return helpContext_; }
  void SetHelpContextID(int id) { helpContext_ = id; }
  // "Ctrl+O", "F12" ...; empty for none.
  void SetShortcut(const std::string& keys);

  // A menu's Click comes as it opens, an item's when it is chosen.
  Event<> Click;

  QAction* action() const { return action_.get(); }
  // The submenu that holds the items (made with the first item).
  QMenu* submenu();
  // At the place given, else at the mouse pointer.
  void popup(const PopupPlace* place = nullptr);
  // Places a new element of an array after `after` in this menu.
  void insertAfter(Menu* child, Menu* after);

 private:
  void init();
  Form* form_;
  Menu* parent_;
  std::string name_;
  int index_;
  std::string caption_;
  std::string tag_;
  bool checked_ = false;
  bool enabled_ = true;
  int helpContext_ = 0;
  std::unique_ptr<QAction> action_;
  std::unique_ptr<QMenu> submenu_;
};

// An array of menu items, Fenetre(1), Fenetre(2) ...; Load adds an item after
// the last one.
class MenuArray {
 public:
  MenuArray(Menu* parent, std::string name) : parent_(parent), name_(std::move(name)) {}
  Menu& operator()(int i) const;
  Menu& Load(int i);
  void Unload(int i);
  bool Exists(int i) const { return items_.count(i) != 0; }
  int Count() const { return int(items_.size()); }
  int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  void On(Event<> Menu::*event, std::function<void(int)> handler);

 private:
  Menu* parent_;
  std::string name_;
  std::map<int, std::unique_ptr<Menu>> items_;
  std::vector<std::function<void(Menu&)>> binders_;
};

}  // namespace tarvo::tk
