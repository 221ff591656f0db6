// The tab strip: tabs numbered from 1, each with a caption, a key and a tag;
// choosing a tab (by the user or from code) runs Click.
#pragma once

#include <string>
#include <vector>

#include "app/platform/toolkit/control.h"

class QTabBar;

namespace tarvo::tk {

class TabStrip : public Control {
 public:
  using Control::Control;

  // Adds a tab at position index (1-based; 0 or -1 at the end); returns its index.
  int AddTab(const std::string& caption, const std::string& key = {}, int index = -1);
  // Removing a tab runs no Click, even when the chosen tab changes.
  void RemoveTab(int index);
  void ClearTabs();
  int TabCount() const;
  std::string TabCaption(int index) const;
  void SetTabCaption(int index, const std::string& caption);
  std::string TabKey(int index) const;
  // Error 35602 when another tab has the key.
  void SetTabKey(int index, const std::string& key);
  std::string TabTag(int index) const;
  void SetTabTag(int index, const std::string& tag);
  // The index of a key, error 35601 when no tab has it.
  int TabIndexOfKey(const std::string& key) const;
  // The chosen tab, 0 when there is none.
  int SelectedTab() const;
  void SetSelectedTab(int index);

  Event<> Click;

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void connectWidget() override;

 private:
  QTabBar* bar() const;
  void check(int index) const;
  struct Tab {
    std::string key, tag;
  };
  std::vector<Tab> tabs_;
};

}  // namespace tarvo::tk
