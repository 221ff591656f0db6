// List box and combo box: items by position from 0, ListIndex -1 for none.
// Setting ListIndex from code runs Click at once, as a choice of the user does.
#pragma once

#include <string>
#include <vector>

#include "app/platform/toolkit/control.h"

class QListWidget;
class QComboBox;

namespace tarvo::tk {

class ListBox : public Control {
 public:
  using Control::Control;

  // Adds at the end (or at index); a sorted list places the item in order.
  void AddItem(const std::string& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  std::string List(int index) const;
  void SetList(int index, const std::string& item);
  int ListIndex() const;
  void SetListIndex(int index);
  // Puts back items and a chosen item the list showed before, without
  // Click: for the user nothing changed (a computation that failed is undone).
  void RestoreItems(const std::vector<std::string>& items, int index);
  // The chosen item's text; setting it chooses the first item equal to it.
  std::string Text() const;
  void SetText(const std::string& text);
  int ItemData(int index) const;
  void SetItemData(int index, int value);
  // Selection state of an item, or its check mark in a list with check boxes.
  bool Selected(int index) const;
  void SetSelected(int index, bool on);
  int SelCount() const;
  int TopIndex() const;
  void SetTopIndex(int index);
  // Set while designing: items kept in order, case ignored.
  void SetSorted(bool on) { sorted_ = on; }
  bool Sorted() const { return sorted_; }
  // 0 plain, 1 a check box per item.
  void SetStyle(int style) { checkBoxes_ = style == 1; }
  // 0 one item, 1 or 2 several.
  void SetMultiSelect(int mode);
  // Items shown in that many columns, filled column by column; 0 one column.
  void SetColumns(int columns);
  int Columns() const { return columns_; }
  // The position of the last item added.
  int NewIndex() const { return newIndex_; }

  Event<> Click;
  Event<int> ItemCheck;

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void connectWidget() override;
  void fontChanged() override;

 private:
  QListWidget* list() const;
  void check(int index) const;
  bool sorted_ = false;
  bool checkBoxes_ = false;
  int newIndex_ = -1;
  int columns_ = 0;
};

// Style 0 an editable text with a drop-down list, 1 a simple combo, 2 a drop-down list only.
class ComboBox : public Control {
 public:
  using Control::Control;

  void AddItem(const std::string& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  std::string List(int index) const;
  void SetList(int index, const std::string& item);
  int ListIndex() const;
  void SetListIndex(int index);
  std::string Text() const;
  // Editable styles take any text (running Change); style 2 chooses the
  // item of that text, error 383 when there is none.
  void SetText(const std::string& text);
  int ItemData(int index) const;
  void SetItemData(int index, int value);
  void SetSorted(bool on) { sorted_ = on; }
  void SetStyle(int style);
  int Style() const { return style_; }
  int NewIndex() const { return newIndex_; }
  int SelStart() const;
  int SelLength() const;
  void SetSelStart(int start);
  void SetSelLength(int length);
  void SetLocked(bool on);
  // Puts back items, the chosen one and the text, running no event.
  void RestoreItems(const std::vector<std::string>& items, int index, const std::string& text);

  Event<> Click;
  Event<> Change;
  Event<> DropDown;

 protected:
  QWidget* makeWidget(QWidget* parent) override;
  void connectWidget() override;
  QWidget* focusWidget() const override;

 private:
  QComboBox* combo() const;
  void check(int index) const;
  bool sorted_ = false;
  int style_ = 0;
  int newIndex_ = -1;
};

}  // namespace tarvo::tk
