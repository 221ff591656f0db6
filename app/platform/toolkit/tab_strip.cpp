/*
 * Keeps a Qt tab bar and a parallel vector of keys and tags in step: the bar holds the captions,
 * the count and the chosen tab, and entry i of tabs_ belongs to the bar's tab i. Callers count
 * from 1, so each index is checked and then lowered by one. Code that adds or removes tabs changes
 * both sides with the bar's signals blocked, so that only a choice of tab reaches Click.
 */
#include "app/platform/toolkit/tab_strip.h"

#include <QTabBar>

#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {

QWidget* TabStrip::makeWidget(QWidget* parent) {
  // A new bar starts empty, so entries kept from an earlier one would break the pairing.
  tabs_.clear();
  auto* b = new QTabBar(parent);
  b->setExpanding(false);
  b->setDrawBase(true);
  return b;
}

void TabStrip::connectWidget() {
  // Qt passes -1 when no tab is current, which is no choice.
  QObject::connect(bar(), &QTabBar::currentChanged, context(), [this](int i) {
    if (i >= 0) Click();
  });
}

QTabBar* TabStrip::bar() const { return static_cast<QTabBar*>(widget()); }

void TabStrip::check(int index) const {
  if (index < 1 || index > TabCount()) RaiseError(35600);
}

// Both errors are raised before anything changes. With three tabs, index 0 or -1 becomes 4, 2
// pushes the old second tab to third, and 5 raises 35600. Empty keys may repeat.
int TabStrip::AddTab(const std::string& caption, const std::string& key, int index) {
  if (!key.empty())
    for (const Tab& t : tabs_)
      if (t.key == key) RaiseError(35602);
  int n = TabCount();
  if (index <= 0) index = n + 1;
  if (index > n + 1) RaiseError(35600);
  tabs_.insert(tabs_.begin() + (index - 1), Tab{key, {}});
  QTabBar* b = bar();
  // Qt makes the first tab of an empty bar current, which would otherwise run Click.
  QSignalBlocker quiet(b);
  b->insertTab(index - 1, Q(caption));
  return index;
}

void TabStrip::RemoveTab(int index) {
  check(index);
  tabs_.erase(tabs_.begin() + (index - 1));
  QTabBar* b = bar();
  QSignalBlocker quiet(b);
  b->removeTab(index - 1);
}

void TabStrip::ClearTabs() {
  QTabBar* b = bar();
  QSignalBlocker quiet(b);
  while (b->count()) b->removeTab(0);
  tabs_.clear();
}

int TabStrip::TabCount() const { return bar()->count(); }

std::string TabStrip::TabCaption(int index) const {
  check(index);
  return S(bar()->tabText(index - 1));
}

void TabStrip::SetTabCaption(int index, const std::string& caption) {
  check(index);
  bar()->setTabText(index - 1, Q(caption));
}

std::string TabStrip::TabKey(int index) const {
  check(index);
  return tabs_[index - 1].key;
}

void TabStrip::SetTabKey(int index, const std::string& key) {
  check(index);
  // The tab's own entry is skipped, so giving it the key it already has is no error.
  if (!key.empty())
    for (size_t i = 0; i < tabs_.size(); ++i)
      if (int(i) != index - 1 && tabs_[i].key == key) RaiseError(35602);
  tabs_[index - 1].key = key;
}

std::string TabStrip::TabTag(int index) const {
  check(index);
  return tabs_[index - 1].tag;
}

void TabStrip::SetTabTag(int index, const std::string& tag) {
  check(index);
  tabs_[index - 1].tag = tag;
}

int TabStrip::TabIndexOfKey(const std::string& key) const {
  for (size_t i = 0; i < tabs_.size(); ++i)
    if (tabs_[i].key == key) return int(i) + 1;
  RaiseError(35601);
}

// Qt's -1 for no current tab becomes 0.
int TabStrip::SelectedTab() const { return bar()->currentIndex() + 1; }

// Qt signals only a change of tab, so a repeated choice calls Click directly and a new one gets
// there through connectWidget's handler.
void TabStrip::SetSelectedTab(int index) {
  check(index);
  QTabBar* b = bar();
  // Choosing the tab already chosen still runs Click.
  if (b->currentIndex() == index - 1) Click();
  else b->setCurrentIndex(index - 1);
}

}  // namespace tarvo::tk
