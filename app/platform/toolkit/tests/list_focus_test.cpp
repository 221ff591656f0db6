#include <QApplication>
#include <QFocusEvent>
#include <gtest/gtest.h>

#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"

namespace tk = tarvo::tk;

// A list that gets the focus keeps no current item, so no Click runs for a
// choice nobody made (a chooser would close on its first item).
TEST(ListFocus, FocusMakesNoItemCurrent) {
  tk::Form form("FListe");
  tk::ListBox list(&form, "Liste");
  int clicks = 0;
  list.Click = [&] { ++clicks; };
  for (const char* item : {"a", "b"}) list.AddItem(item);
  form.Show();
  QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(list.widget(), &focus);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(clicks, 0);
  list.SetListIndex(1);
  EXPECT_EQ(clicks, 1);
  QApplication::sendEvent(list.widget(), &focus);
  EXPECT_EQ(list.ListIndex(), 1);
  form.Unload();
}
