/*
 * Wraps Qt actions and menus behind captions, check marks and a Click event, which runs when an
 * item is triggered or when its submenu is about to open. An item turns into a submenu the first
 * time its QMenu is asked for, by a child or a pop-up. Array elements are kept by index, placed in
 * that order in the parent's menu, and given the handlers registered so far.
 */
#include "app/platform/toolkit/menus.h"

#include <QCursor>

#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {

Menu::Menu(Form* form, std::string name) : form_(form), parent_(nullptr), name_(std::move(name)), index_(-1) {
  init();
  form_->addMenu(action_.get());
}

Menu::Menu(Menu* parent, std::string name, int index)
    : form_(parent->form_), parent_(parent), name_(std::move(name)), index_(index) {
  init();
  // An array element (index 0 or more) is not added here: MenuArray::Load puts it at its place
  // among its siblings.
  if (index < 0) parent_->submenu()->addAction(action_.get());
}

void Menu::init() {
  action_ = std::make_unique<QAction>();
  action_->setText(Q(name_));
  caption_ = name_;
  QObject::connect(action_.get(), &QAction::triggered, action_.get(), [this] {
    // Qt flips a checkable action before it signals; putting checked_ back leaves the mark to
    // SetChecked alone.
    if (action_->isCheckable()) action_->setChecked(checked_);
    // With a submenu, Click comes from aboutToShow instead.
    if (!submenu_) Click();
  });
}

Menu::~Menu() {
  if (parent_ && parent_->submenu_) parent_->submenu_->removeAction(action_.get());
}

QMenu* Menu::submenu() {
  if (!submenu_) {
    submenu_ = std::make_unique<QMenu>();
    submenu_->setTitle(Q(caption_));
    action_->setMenu(submenu_.get());
    QObject::connect(submenu_.get(), &QMenu::aboutToShow, submenu_.get(), [this] { Click(); });
  }
  return submenu_.get();
}

void Menu::SetCaption(const std::string& caption) {
  caption_ = caption;
  bool separator = caption == "-";
  action_->setSeparator(separator);
  // Some styles print a separator's text beside its line.
  action_->setText(separator ? QString() : Q(caption));
  if (submenu_) submenu_->setTitle(Q(caption));
}

void Menu::SetChecked(bool on) {
  checked_ = on;
  // An item without its tick shows no empty box beside it.
  action_->setCheckable(on);
  action_->setChecked(on);
}

void Menu::SetShortcut(const std::string& keys) { action_->setShortcut(QKeySequence(Q(keys))); }

void Menu::popup(const PopupPlace* place) {
  QMenu* m = submenu();
  if (QAction* chosen = ShowPopupMenu(m, place)) chosen->trigger();
}

void Form::PopupMenu(Menu& menu) { menu.popup(); }

void Form::PopupMenu(Menu& menu, int x, int y) {
  PopupPlace place{client()->mapToGlobal(QPoint(Px(x), Px(y))), x, y};
  menu.popup(&place);
}

void Menu::insertAfter(Menu* child, Menu* after) {
  QMenu* m = submenu();
  QList<QAction*> actions = m->actions();
  // A null, unknown or last `after` makes the child go to the end.
  int at = after ? int(actions.indexOf(after->action())) : -1;
  if (at >= 0 && at + 1 < actions.size()) m->insertAction(actions[at + 1], child->action());
  else m->addAction(child->action());
}

Menu& MenuArray::operator()(int i) const {
  auto it = items_.find(i);
  if (it == items_.end()) RaiseError(340);
  return *it->second;
}

Menu& MenuArray::Load(int i) {
  if (items_.count(i)) RaiseError(360);
  auto item = std::make_unique<Menu>(parent_, name_, i);
  Menu* after = nullptr;
  // The map runs in index order, so the last match is the nearest lower element: with 1, 3 and 7
  // present, Load(5) stops at 3.
  for (auto& [j, m] : items_)
    if (j < i) after = m.get();
  if (!after && !items_.empty()) {
    // Before the first element: insert ahead of it.
    QMenu* sub = parent_->submenu();
    sub->insertAction(items_.begin()->second->action(), item->action());
  } else {
    parent_->insertAfter(item.get(), after);
  }
  if (!items_.empty()) item->SetCaption(items_.begin()->second->Caption());
  Menu& m = *item;
  // Handlers given to On before this element existed are bound to it now.
  for (auto& bind : binders_) bind(m);
  items_.emplace(i, std::move(item));
  return m;
}

void MenuArray::Unload(int i) {
  auto it = items_.find(i);
  if (it == items_.end()) RaiseError(340);
  // Destroys the Menu, whose destructor takes its action out of the parent's submenu; references
  // from Load end here.
  items_.erase(it);
}

void MenuArray::On(Event<> Menu::*event, std::function<void(int)> handler) {
  auto bind = [event, handler](Menu& m) {
    int index = m.Index();
    m.*event = [handler, index] { handler(index); };
  };
  for (auto& [i, m] : items_) bind(*m);
  binders_.push_back(bind);
}

}  // namespace tarvo::tk
