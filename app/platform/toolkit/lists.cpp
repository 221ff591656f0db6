/*
 * Puts a list box and a combo box on top of Qt's item widgets, with indexes from 0 and -1 for no
 * choice. Qt's signals are turned into Click, Change, ItemCheck and DropDown in connectWidget,
 * whether the user or code caused them. Edits that must stay silent, such as adding, removing or
 * restoring items, block the widget's signals while they run. The list box keeps each item's text
 * as added beside the text it shows, and reads, searches and sorts by the former.
 */
#include "app/platform/toolkit/lists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

constexpr int kItemDataRole = Qt::UserRole + 1;
constexpr int kLastCheckRole = Qt::UserRole + 2;  // to tell a new check mark from other changes
constexpr int kTextRole = Qt::UserRole + 3;       // the item as added; shown mapped in the Symbol face

// Sorted lists compare without regard to case, so that names that differ only
// in case sit together.
template <class Count, class At>
int SortedPlace(const QString& item, Count count, At at) {
  // Equal texts go after those already there: "b" put into a, B, c gets place 2. The scan stops at
  // the first greater item, so it relies on the items being in order already.
  int n = count();
  for (int i = 0; i < n; ++i)
    if (QString::compare(item, at(i), Qt::CaseInsensitive) < 0) return i;
  return n;
}

// A combo box that reports the opening of its list.
class DroppingComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> onDropDown;

 protected:
  void showPopup() override {
    // Runs before the list opens, so items the handler adds are already there when it is shown.
    if (onDropDown) onDropDown();
    QComboBox::showPopup();
  }
};

// A list that gets the focus without a current item keeps none: the item
// view would make its first item current, a choice nobody made.
class PlainListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;
  // Items flow down the columns, each column a part of the width; 0 one column.
  void setColumns(int n) {
    columns_ = n;
    if (n <= 0) return;
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    fitColumns();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QListWidget::resizeEvent(e);
    // The cell width comes from the viewport, so every resize has to work it out again.
    fitColumns();
  }
  void fitColumns() {
    // A viewport 300 pixels wide with 3 columns gets cells 100 wide. The floor of 1 matters
    // because Qt takes a grid size with an empty side as no grid at all.
    if (columns_ > 0) setGridSize(QSize(std::max(1, viewport()->width() / columns_), fontMetrics().height() + 2));
  }
  int columns_ = 0;

  void focusInEvent(QFocusEvent* e) override {
    if (currentIndex().isValid()) {
      QListWidget::focusInEvent(e);
      return;
    }
    {
      // The base class may make the first item current here; with the selection model silent,
      // neither that nor the reset below reaches Click.
      QSignalBlocker quiet(selectionModel());
      QListWidget::focusInEvent(e);
      selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    // The view heard nothing of the changes made while signals were blocked, so it is told to
    // redraw.
    viewport()->update();
  }
};

}  // namespace

// ListBox

QWidget* ListBox::makeWidget(QWidget* parent) {
  auto* l = new PlainListWidget(parent);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setColumns(columns_);
  newIndex_ = -1;
  return l;
}

void ListBox::connectWidget() {
  QListWidget* l = list();
  // Also fires when SetListIndex moves the current row, so a choice made by code gives a Click
  // like one made by the user.
  QObject::connect(l, &QListWidget::currentRowChanged, context(), [this](int) { Click(); });
  QObject::connect(l, &QListWidget::itemChanged, context(), [this](QListWidgetItem* item) {
    if (!checkBoxes_) return;
    int state = item->checkState();
    // itemChanged comes for any change to an item, its text included. SetList on an unchecked item
    // finds the stored state equal to the present one and stops here; ticking it finds them
    // different and goes on.
    if (item->data(kLastCheckRole).toInt() == state) return;
    {
      // Storing the state is itself an item change and would enter this handler again.
      QSignalBlocker quiet(list());
      item->setData(kLastCheckRole, state);
    }
    ItemCheck(list()->row(item));
  });
}

void ListBox::SetColumns(int columns) {
  columns_ = columns;
  static_cast<PlainListWidget*>(list())->setColumns(columns);
}

QListWidget* ListBox::list() const { return static_cast<QListWidget*>(widget()); }

void ListBox::check(int index) const {
  // In an empty list every index is refused.
  if (index < 0 || index >= ListCount()) RaiseError(381);
}

void ListBox::AddItem(const std::string& item, int index) {
  QListWidget* l = list();
  QString text = Q(item);
  // An index equal to the count is allowed and appends; -1 leaves the place to the list. A given
  // index is used as it stands even in a sorted list.
  if (index > l->count() || index < -1) RaiseError(5);
  if (index < 0)
    index = sorted_ ? SortedPlace(text, [l] { return l->count(); },
                                  [l](int i) { return l->item(i)->data(kTextRole).toString(); })
                    : l->count();
  auto* it = new QListWidgetItem(TextForFace(Font(), text));
  it->setData(kTextRole, text);
  it->setData(kItemDataRole, 0);
  if (checkBoxes_) {
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Unchecked);
    // Starts equal to the real state, so the first tick is seen as a change.
    it->setData(kLastCheckRole, int(Qt::Unchecked));
  }
  QSignalBlocker quiet(l);
  l->insertItem(index, it);
  newIndex_ = index;
}

void ListBox::RemoveItem(int index) {
  check(index);
  QListWidget* l = list();
  // Asked before the removal, since taking the current item out makes Qt move the current row to a
  // neighbour.
  bool wasCurrent = l->currentRow() == index;
  {
    QSignalBlocker quiet(l);
    // takeItem hands the item over to the caller, who must delete it.
    delete l->takeItem(index);
    if (wasCurrent) l->setCurrentRow(-1);
  }
}

void ListBox::Clear() {
  QListWidget* l = list();
  QSignalBlocker quiet(l);
  l->clear();
  newIndex_ = -1;
}

void ListBox::RestoreItems(const std::vector<std::string>& items, int index) {
  // When nothing differs the list is left untouched, which keeps its scroll position, item data
  // and check marks; a rebuild resets data to 0 and marks to unchecked.
  bool same = ListCount() == int(items.size()) && ListIndex() == index;
  for (int i = 0; same && i < ListCount(); ++i) same = List(i) == items[size_t(i)];
  if (same) return;
  // AddItem and Clear set blockers of their own; each puts back the state it found, so signals
  // stay off until this one ends.
  QSignalBlocker quiet(list());
  Clear();
  for (const std::string& item : items) AddItem(item);
  // Items pass through AddItem, so in a sorted list the index counts places after sorting. An
  // index out of range leaves no choice.
  if (index >= 0 && index < ListCount()) list()->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

int ListBox::ListCount() const { return list()->count(); }

std::string ListBox::List(int index) const {
  // Reading past the end gives an empty text, not an error: the windows read
  // items by index without checking the count first.
  if (index < 0 || index >= ListCount()) return {};
  return S(list()->item(index)->data(kTextRole).toString());
}

void ListBox::SetList(int index, const std::string& item) {
  check(index);
  QListWidgetItem* it = list()->item(index);
  // The text as added is stored first and the shown text is made from it, so a later change of
  // font can map it afresh.
  it->setData(kTextRole, Q(item));
  it->setText(TextForFace(Font(), Q(item)));
}

void ListBox::fontChanged() {
  QListWidget* l = list();
  // Each setText would otherwise report an item change.
  QSignalBlocker quiet(l);
  for (int i = 0; i < l->count(); ++i)
    l->item(i)->setText(TextForFace(Font(), l->item(i)->data(kTextRole).toString()));
}

int ListBox::ListIndex() const { return list()->currentRow(); }

void ListBox::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) RaiseError(380);
  QListWidget* l = list();
  if (index == -1) {
    l->setCurrentRow(-1);
    // With multiple selection, items can be selected without being current, so dropping the
    // current row is not enough.
    l->clearSelection();
    return;
  }
  // Click follows only if the row really changes; setting the present row again is silent.
  l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

std::string ListBox::Text() const {
  int i = ListIndex();
  return i < 0 ? std::string() : List(i);
}

void ListBox::SetText(const std::string& text) {
  QString t = Q(text);
  // Takes the first item that matches without regard to case. If none does, the choice stays as it
  // was and no error is raised.
  for (int i = 0; i < ListCount(); ++i)
    if (list()->item(i)->data(kTextRole).toString().compare(t, Qt::CaseInsensitive) == 0) {
      SetListIndex(i);
      return;
    }
}

int ListBox::ItemData(int index) const {
  check(index);
  return list()->item(index)->data(kItemDataRole).toInt();
}

void ListBox::SetItemData(int index, int value) {
  check(index);
  list()->item(index)->setData(kItemDataRole, value);
}

bool ListBox::Selected(int index) const {
  check(index);
  QListWidgetItem* it = list()->item(index);
  // With check boxes, selected means ticked; the highlighted row does not count. SelCount
  // therefore counts ticks in such a list.
  return checkBoxes_ ? it->checkState() == Qt::Checked : it->isSelected();
}

void ListBox::SetSelected(int index, bool on) {
  check(index);
  QListWidgetItem* it = list()->item(index);
  // Not silent: a changed mark reaches the itemChanged handler and so ItemCheck.
  if (checkBoxes_) it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  else it->setSelected(on);
}

int ListBox::SelCount() const {
  int n = 0;
  for (int i = 0; i < ListCount(); ++i) n += Selected(i) ? 1 : 0;
  return n;
}

int ListBox::TopIndex() const {
  QListWidget* l = list();
  // Looks just inside the viewport's corner; if no item lies there, as in an empty list, the
  // answer is 0.
  QListWidgetItem* top = l->itemAt(2, 2);
  return top ? l->row(top) : 0;
}

void ListBox::SetTopIndex(int index) {
  check(index);
  // Qt scrolls no further than the end of the contents, so for one of the last items TopIndex can
  // afterwards give a smaller number.
  list()->scrollToItem(list()->item(index), QAbstractItemView::PositionAtTop);
}

void ListBox::SetMultiSelect(int mode) {
  // Any mode other than 0 and 1 gives the extended selection.
  list()->setSelectionMode(mode == 0 ? QAbstractItemView::SingleSelection
                           : mode == 1 ? QAbstractItemView::MultiSelection
                                       : QAbstractItemView::ExtendedSelection);
}

// ComboBox

QWidget* ComboBox::makeWidget(QWidget* parent) {
  auto* c = new DroppingComboBox(parent);
  c->setEditable(style_ != 2);
  // Pressing Enter on typed text must not add it to the items.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setMaxVisibleItems(8);
  newIndex_ = -1;
  return c;
}

void ComboBox::connectWidget() {
  auto* c = static_cast<DroppingComboBox*>(combo());
  c->onDropDown = [this] { DropDown(); };
  QObject::connect(c, &QComboBox::currentIndexChanged, context(), [this](int) { Click(); });
  // Only an editable box has a line edit. textEdited reports the user's typing and not text set by
  // code, which is why SetText calls Change itself.
  if (QLineEdit* e = c->lineEdit())
    QObject::connect(e, &QLineEdit::textEdited, context(), [this] { Change(); });
}

QWidget* ComboBox::focusWidget() const {
  QComboBox* c = combo();
  return c->lineEdit() ? static_cast<QWidget*>(c->lineEdit()) : c;
}

QComboBox* ComboBox::combo() const { return static_cast<QComboBox*>(widget()); }

void ComboBox::check(int index) const {
  if (index < 0 || index >= ListCount()) RaiseError(381);
}

void ComboBox::SetStyle(int style) {
  bool editable = style != 2;
  // Stored before remake, because makeWidget reads it. Only a change between editable and fixed
  // needs a new widget; going from 0 to 1 keeps the present one.
  style_ = style;
  if (combo()->isEditable() != editable) remake();
}

void ComboBox::AddItem(const std::string& item, int index) {
  QComboBox* c = combo();
  QString text = Q(item);
  if (index > c->count() || index < -1) RaiseError(5);
  if (index < 0)
    index = sorted_ ? SortedPlace(text, [c] { return c->count(); }, [c](int i) { return c->itemText(i); })
                    : c->count();
  QString edit = c->isEditable() ? c->currentText() : QString();
  {
    QSignalBlocker quiet(c);
    // Qt makes the first item put into an empty box current and shows its text, so the state
    // before the insertion is noted to undo that.
    int current = c->currentIndex();
    c->insertItem(index, text, 0);
    // Adding never chooses an item, and keeps the typed text.
    if (current < 0) c->setCurrentIndex(-1);
    if (c->isEditable()) c->setEditText(edit);
  }
  newIndex_ = index;
}

void ComboBox::RemoveItem(int index) {
  check(index);
  QComboBox* c = combo();
  QSignalBlocker quiet(c);
  c->removeItem(index);
}

void ComboBox::Clear() {
  QComboBox* c = combo();
  QSignalBlocker quiet(c);
  c->clear();
  if (c->isEditable()) c->setEditText(QString());
  newIndex_ = -1;
}

void ComboBox::RestoreItems(const std::vector<std::string>& items, int index, const std::string& text) {
  bool same = ListCount() == int(items.size()) && ListIndex() == index && Text() == text;
  for (int i = 0; same && i < ListCount(); ++i) same = List(i) == items[size_t(i)];
  if (same) return;
  QComboBox* c = combo();
  QSignalBlocker quiet(c);
  c->clear();
  // Goes straight to the widget, so the items keep the given order even when sorted_ is set. They
  // carry no item data, which ItemData reads as 0.
  for (const std::string& item : items) c->addItem(Q(item));
  c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
  if (c->isEditable()) {
    // Has to follow setCurrentIndex, which writes the chosen item's text into the edit part and
    // would replace this one.
    c->setEditText(Q(text));
    if (QLineEdit* e = c->lineEdit()) e->setCursorPosition(0);
  }
}

int ComboBox::ListCount() const { return combo()->count(); }

std::string ComboBox::List(int index) const {
  if (index < 0 || index >= ListCount()) return {};
  return S(combo()->itemText(index));
}

void ComboBox::SetList(int index, const std::string& item) {
  check(index);
  combo()->setItemText(index, Q(item));
}

int ComboBox::ListIndex() const {
  QComboBox* c = combo();
  int i = c->currentIndex();
  // Text typed over a chosen item no longer counts as that item.
  if (i >= 0 && c->isEditable() && c->currentText() != c->itemText(i)) return -1;
  return i;
}

void ComboBox::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) RaiseError(380);
  QComboBox* c = combo();
  // Qt reports nothing when the index stays the same. If item 2 is "Red" and the user typed "Re"
  // over it, choosing 2 again puts "Red" back and calls Click by hand.
  if (c->currentIndex() == index) {
    if (index >= 0 && c->isEditable() && c->currentText() != c->itemText(index)) {
      c->setEditText(c->itemText(index));
      Click();
    }
    return;
  }
  c->setCurrentIndex(index);
  if (index < 0 && c->isEditable()) c->setEditText(QString());
}

std::string ComboBox::Text() const { return S(combo()->currentText()); }

void ComboBox::SetText(const std::string& text) {
  QComboBox* c = combo();
  QString t = Q(text);
  if (!c->isEditable()) {
    // Matches the whole text without regard to case. A fixed list can show only its own items, so
    // an unknown text raises 383.
    int i = c->findText(t, Qt::MatchFixedString);
    if (i < 0) RaiseError(383);
    SetListIndex(i);
    return;
  }
  // Setting the text already shown causes no Change.
  if (c->currentText() == t) return;
  {
    QSignalBlocker quiet(c);
    // The widget's current index is not moved here; ListIndex compares the texts and gives -1
    // while they differ.
    c->setEditText(t);
    // A text set by code shows from its start, as a typed one does before
    // the caret moves: a long number keeps its sign and first digits in view.
    if (QLineEdit* e = c->lineEdit()) e->setCursorPosition(0);
  }
  Change();
}

int ComboBox::ItemData(int index) const {
  check(index);
  return combo()->itemData(index).toInt();
}

void ComboBox::SetItemData(int index, int value) {
  check(index);
  combo()->setItemData(index, value);
}

int ComboBox::SelStart() const {
  QLineEdit* e = combo()->lineEdit();
  if (!e) return 0;
  // After a selection the caret may stand at its end: with characters 2 to 4 selected it can be at
  // 5, while the answer must be 2.
  return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

int ComboBox::SelLength() const {
  QLineEdit* e = combo()->lineEdit();
  return e ? int(e->selectedText().size()) : 0;
}

void ComboBox::SetSelStart(int start) {
  // Moving the caret drops any selection, so set the start first and the length after it.
  if (QLineEdit* e = combo()->lineEdit()) e->setCursorPosition(start);
}

void ComboBox::SetSelLength(int length) {
  // Counts from the present start: a start of 3 and a length of 2 select characters 3 and 4, and
  // SelStart stays 3.
  if (QLineEdit* e = combo()->lineEdit()) e->setSelection(SelStart(), length);
}

void ComboBox::SetLocked(bool on) {
  // Read-only text can still be selected and copied. A box without an edit part has no such state,
  // so it is disabled instead.
  if (QLineEdit* e = combo()->lineEdit()) e->setReadOnly(on);
  else combo()->setEnabled(!on);
}

}  // namespace tarvo::tk
