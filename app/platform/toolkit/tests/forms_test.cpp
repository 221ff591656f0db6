/*
 * Exercises forms and controls by building small forms, driving them from code or with Qt events
 * sent straight to their widgets, and comparing the logs that their handlers keep. A form loads on
 * the first touch of one of its controls, runs Design, and returns to that design when it is
 * loaded again after Unload, while its own C++ members stay. Most tests therefore follow one path:
 * touch or Show, act, check, Unload. Qt widgets are read directly where what is shown differs from
 * what the control reports. The last part checks lifetimes, including widgets that live on after
 * their control.
 */
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QFontMetrics>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QAbstractScrollArea>
#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/caption_fit.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/fonts.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

namespace tarvo::tk {
namespace {

// Types text into a control, key by key, as a user would.
void Type(Control& c, const QString& text, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QWidget* w = c.widget();
  // The loop's c is a character and hides the control of the same name, so the widget is fetched
  // before the loop.
  for (QChar c : text) {
    // Qt's codes for letters are those of the capitals: "x" gives the key code of X, while the
    // event's text stays the small letter.
    Qt::Key key = c == ',' ? Qt::Key_Comma : c == '.' ? Qt::Key_Period : Qt::Key(c.toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, m, QString(c));
    // sendEvent delivers at once and to this widget, whether or not it has the focus, so the
    // handlers have run when it returns.
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, m, QString(c));
    QApplication::sendEvent(w, &release);
  }
}

// Sends the key going down without a release. The text is empty unless given, as for F9, which
// types no character.
void Press(Control& c, Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {}) {
  QWidget* w = c.widget();
  QKeyEvent press(QEvent::KeyPress, key, m, text);
  QApplication::sendEvent(w, &press);
}

// A small entry form as the windows write theirs.
class EntryForm : public Form {
 public:
  EntryForm() : Form("FSaisie") {
    Entree.On(&TextBox::Change, [this](int i) { changes.push_back(i); });
    // The key comes by reference: another value replaces the typed character, and 0 drops it.
    Entree.On(&TextBox::KeyPress, [](int, int& key) {
      if (key == ',') key = '.';
      if (key == 'x') key = 0;
    });
    Choix.On(&OptionButton::Click, [this](int i) { clicks.push_back(i); });
    LoadEvent = [this] { ++loads; };
    // A cancel other than 0 keeps the form loaded. The flag refuse lets a test choose the answer,
    // and lastMode keeps the reason that was passed.
    QueryUnload = [this](int& cancel, int mode) {
      lastMode = mode;
      cancel = refuse ? 1 : 0;
    };
  }

  ControlArray<TextBox> Entree{this, "Entree"};
  ControlArray<OptionButton> Choix{this, "Choix"};
  Label Etiquette{this, "Etiquette"};
  Label Resultat{this, "Resultat"};

  // Indexes of the elements whose events ran, in order. They are plain members, so an Unload does
  // not empty them.
  std::vector<int> changes, clicks;
  int loads = 0;
  int lastMode = -1;
  bool refuse = false;

 protected:
  // Runs at each load, so what is set here is the state that a reloaded form returns to.
  void Design() override {
    SetCaption("saisie");
    Move(0, 0, 6000, 3000);
    // The boxes are numbered from 1 and stand 400 apart, at tops 100, 500 and 900. There is no
    // element 0, while the options below start at 0.
    for (int i = 1; i <= 3; ++i) Entree.Load(i).Move(100, 100 + 400 * (i - 1), 1500, 300);
    for (int i = 0; i <= 1; ++i) {
      Choix.Load(i).Move(2000, 100 + 400 * i, 1500, 300);
      Choix(i).SetCaption(i ? "deux" : "un");
    }
    Etiquette.Move(100, 1500, 2000, 300);
    Etiquette.SetCaption("&Valeur");
  }
};

TEST(Forms, TouchingAControlLoadsTheFormOnce) {
  EntryForm f;
  EXPECT_FALSE(f.Loaded());
  // Reading a property is enough to load the form; constructing it was not, as the check before
  // shows.
  EXPECT_EQ(f.Entree(2).Text(), "");
  EXPECT_TRUE(f.Loaded());
  EXPECT_EQ(f.loads, 1);
  EXPECT_EQ(f.Entree.Count(), 3);
  EXPECT_EQ(f.Entree(3).Top(), 900);
  // Design loads elements 1 to 3, so asking for 4 is an error and does not create it.
  EXPECT_THROW(f.Entree(4), vb::RuntimeError);
  f.Unload();
}

TEST(Forms, MouseMoveOverTheBareFormOnly) {
  EntryForm f;
  f.Load();
  int moves = 0;
  double x = -1, y = -1;
  f.MouseMove = [&](int b, int, double px, double py) {
    EXPECT_EQ(b, 0);
    ++moves;
    x = px;
    y = py;
  };
  auto move = [&](int px, int py) {
    // The move is sent to the form's client area, with no button held, at a point in pixels. The
    // handler is expected to get twips.
    QMouseEvent e(QEvent::MouseMove, QPointF(px, py), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.client(), &e);
  };
  move(300, 150);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(x, 300 * kTwipsPerPixel);
  EXPECT_EQ(y, 150 * kTwipsPerPixel);
  // Over the first box: that is the box's move, not the form's.
  const QPoint box = f.Entree(1).widget()->geometry().center();
  // This event goes to the client area too, at the centre of the box, so the count stays at 1
  // although the form's own surface received the move.
  move(box.x(), box.y());
  EXPECT_EQ(moves, 1);
  f.Unload();
}

// A box that its form's design makes multi-line, set before the form is loaded.
class NoteForm : public Form {
 public:
  NoteForm() : Form("FNote") {}
  TextBox Note{this, "Note"};

 protected:
  void Design() override { Note.SetMultiLine(true); }
};

TEST(Forms, TextSetBeforeLoadReachesABoxTheDesignMakesMultiLine) {
  NoteForm f;
  // The first touch of a form that is not loaded yet. Both lines and the CR LF between them have
  // to survive the box becoming multi-line during the load.
  f.Note.SetText("one\r\ntwo");
  EXPECT_TRUE(f.Note.MultiLine());
  EXPECT_EQ(f.Note.Text(), "one\r\ntwo");
  f.Unload();
}

TEST(Forms, TextSetFromCodeRunsChangeOnceAndNested) {
  EntryForm f;
  f.Load();
  f.changes.clear();
  // A Change handler that sets another box runs that box's Change inside its own.
  std::vector<std::string> order;
  f.Entree.On(&TextBox::Change, [&](int i) {
    order.push_back("in " + std::to_string(i));
    // Just box 2 copies into box 3, so the nested Change, run with index 3, sets nothing further
    // and the nesting ends there.
    if (i == 2) f.Entree(3).SetText("copied " + f.Entree(2).Text());
    order.push_back("out " + std::to_string(i));
  });
  f.Entree(2).SetText("1.5");
  // "in 3" and "out 3" lie between "in 2" and "out 2": SetText runs the other box's Change to its
  // end before it returns. A queued event would have given "out 2" before "in 3".
  EXPECT_EQ(order, (std::vector<std::string>{"in 2", "in 3", "out 3", "out 2"}));
  EXPECT_EQ(f.Entree(3).Text(), "copied 1.5");
  order.clear();
  f.Entree(2).SetText("1.5");  // the same text is no change
  EXPECT_TRUE(order.empty());
  f.Unload();
}

TEST(Forms, ATextSetFromCodeShowsItsBeginningWithTheCaretAtZero) {
  EntryForm f;
  f.Show();
  TextBox& box = f.Entree(1);
  box.SetText("12");
  // No caret can stand at -1, so a 0 later proves that the handler ran and what it saw.
  int caretInChange = -1;
  box.Change = [&] { caretInChange = box.SelStart(); };
  // Far longer than the box: only one end of it can be seen.
  const std::string longNumber = "1.22999548327987" + std::string(40, '4');
  box.SetText(longNumber);
  // The caret is back at 0 already while Change runs, not just after SetText returns.
  EXPECT_EQ(caretInChange, 0);
  EXPECT_EQ(box.SelStart(), 0);
  EXPECT_EQ(box.Text(), longNumber);
  auto* line = qobject_cast<QLineEdit*>(box.widget());
  ASSERT_NE(line, nullptr);
  line->grab();  // lays the text out as a paint does
  // The caret's rectangle is in the widget's coordinates. Lying in the left quarter, it shows that
  // the view was not scrolled to the end of the long text.
  EXPECT_LT(line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), line->width() / 4);
  // Selected whole, as a box does when it takes the focus: still its beginning.
  box.SetSelStart(0);
  // Qt keeps its cursor at one end of a selection and scrolls to it. Selecting the whole text must
  // still leave the beginning in view.
  box.SetSelLength(int(longNumber.size()));
  EXPECT_EQ(box.SelText(), longNumber);
  EXPECT_EQ(box.SelStart(), 0);
  line->grab();
  EXPECT_LT(line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), line->width() / 4);
  box.SetSelStart(2);
  box.SetSelLength(3);
  EXPECT_EQ(box.SelStart(), 2);
  EXPECT_EQ(box.SelLength(), 3);
  // Positions count from 0: in "1.22999" three characters from position 2 are "229".
  EXPECT_EQ(box.SelText(), "229");
  // Replaces the selection: "1." and "0" and the rest, which begins with "99", give "1.099", hence
  // the four characters checked next.
  box.SetSelText("0");
  EXPECT_EQ(box.Text().substr(0, 4), "1.09");
  // A caret placed by the program afterwards stays where it was put.
  box.SetSelStart(3);
  EXPECT_EQ(box.SelStart(), 3);
  f.Unload();
}

TEST(Forms, OptionButtonValueRunsClickOnChangeAndTurnsTheOtherOff) {
  EntryForm f;
  // Choosing an option from code runs Click as a user's choice does.
  f.Choix(1).SetValue(true);
  EXPECT_EQ(f.clicks, std::vector<int>{1});
  EXPECT_TRUE(f.Choix(1).Value());
  f.Choix(0).SetValue(true);
  // Element 1 was turned off by this, yet the log gained just the 0: being turned off by another
  // button runs no Click.
  EXPECT_EQ(f.clicks, (std::vector<int>{1, 0}));
  EXPECT_FALSE(f.Choix(1).Value());
  f.Choix(0).SetValue(true);  // already on: no change, no Click
  EXPECT_EQ(f.clicks, (std::vector<int>{1, 0}));
  f.Unload();
}

// Two groups of options: four on the form, two in a frame of it.
class TwoGroups : public Form {
 public:
  TwoGroups() : Form("Kaduni") {}
  ControlArray<OptionButton> Forme{this, "Forme"};
  Frame Cadre{this, "Cadre"};
  ControlArray<OptionButton> Cote{this, "Cote"};

 protected:
  void Design() override {
    Move(0, 0, 6000, 3000);
    for (int i = 1; i <= 4; ++i) Forme.Load(i).Move(100, 100 + 300 * (i - 1), 1500, 285);
    Cadre.Move(2000, 100, 3000, 800);
    for (int i = 0; i <= 1; ++i) {
      Cote.Load(i).SetContainer(Cadre);
      Cote(i).Move(100 + 1400 * i, 200, 1300, 285);
    }
    // One option is on in each group at the same time, which holds only if the frame's buttons are
    // apart from those of the form.
    Forme(1).SetValue(true);
    Cote(0).SetValue(true);
  }
};

TEST(Forms, OptionButtonsAreExclusiveWithinTheirOwnContainerOnlyAsTheUserClicksThem) {
  TwoGroups f;
  f.Show();
  // Goes through Qt's own click, the path a user takes, instead of SetValue.
  auto click = [](OptionButton& o) { qobject_cast<QAbstractButton*>(o.widget())->click(); };
  // Starts from 1, as designed. The second 2 clicks the option that is already on, which must stay
  // on.
  for (int chosen : {3, 2, 2, 4, 1}) {
    click(f.Forme(chosen));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(f.Forme(i).Value(), i == chosen) << chosen << " then " << i;
    EXPECT_TRUE(f.Cote(0).Value()) << chosen;
  }
  click(f.Cote(1));
  EXPECT_FALSE(f.Cote(0).Value());
  EXPECT_TRUE(f.Forme(1).Value());
  // Turned off from code, the group is left without a selected button.
  f.Cote(1).SetValue(false);
  // Turning off the chosen button does not bring the other one back, so a group may have no choice
  // at all.
  EXPECT_FALSE(f.Cote(0).Value() || f.Cote(1).Value());
  f.Unload();
}

TEST(Forms, KeyPressCanReplaceOrRefuseTheTypedCharacter) {
  EntryForm f;
  f.Show();
  // The comma becomes a point and the x is dropped by the form's KeyPress handler, so four keys
  // leave "1.5".
  Type(f.Entree(1), "1,5x");
  EXPECT_EQ(f.Entree(1).Text(), "1.5");
  f.Unload();
}

TEST(Forms, KeyPreviewShowsKeysToTheFormFirst) {
  EntryForm f;
  f.SetKeyPreview(true);
  std::vector<std::string> seen;
  // The code comes by reference. Set to 0, it goes no further, and the box is not told of the key.
  f.KeyDown = [&](int& code, int shift) {
    seen.push_back("form " + std::to_string(code) + "/" + std::to_string(shift));
    if (code == 120) code = 0;  // F9 is the form's
  };
  f.Entree.On(&TextBox::KeyDown, [&](int, int& code, int) { seen.push_back("box " + std::to_string(code)); });
  f.Show();
  Press(f.Entree(2), Qt::Key_Return, Qt::NoModifier, "\r");
  Press(f.Entree(2), Qt::Key_F9);
  Press(f.Entree(2), Qt::Key_Z, Qt::ControlModifier);
  // Return reaches the form and then the box. F9 stops at the form. Control with Z arrives as code
  // 90 with shift 2, and the box gets it as well.
  EXPECT_EQ(seen, (std::vector<std::string>{"form 13/0", "box 13", "form 120/0", "form 90/2", "box 90"}));
  f.Unload();
}

TEST(Forms, QueryUnloadCanKeepTheFormAndVariablesSurviveUnload) {
  EntryForm f;
  f.Show();
  f.refuse = true;
  // Unload tells by its result whether the form went. Refused, the form stays loaded and usable.
  EXPECT_FALSE(f.Unload());
  EXPECT_TRUE(f.Loaded());
  // The mode says that the unload was asked for by code.
  EXPECT_EQ(f.lastMode, vbFormCode);
  f.refuse = false;
  f.Entree(1).SetText("gone");
  // A result written in a label undesigned, and a designed caption changed.
  f.Resultat.SetCaption("Prep = 0.162");
  f.Resultat.SetTag("nor");
  f.Etiquette.SetCaption("changed");
  // From here on the handler lets the form go, and what the controls were given above goes with
  // it.
  EXPECT_TRUE(f.Unload());
  EXPECT_FALSE(f.Loaded());
  // The next touch loads the form again as designed; its own members stay.
  EXPECT_EQ(f.Entree(1).Text(), "");
  EXPECT_EQ(f.Resultat.Caption(), "");
  EXPECT_EQ(f.Etiquette.Caption(), "&Valeur");
  EXPECT_EQ(f.Resultat.Tag(), "");
  // The widget is read as well as the control, as an old text could remain on the screen after the
  // caption was reset.
  EXPECT_EQ(qobject_cast<QLabel*>(f.Resultat.widget())->text(), "");
  EXPECT_EQ(f.loads, 2);
  // Setting "gone" above ran Change, and that entry is still in the vector after the reload.
  EXPECT_FALSE(f.changes.empty());
  f.Unload();
}

// A picture draws after a Load with its design's pen and font, whatever the
// drawings before the Unload left.
TEST(Forms, APictureReloadedDrawsAsDesigned) {
  class DrawingForm : public Form {
   public:
    DrawingForm() : Form("FDessin") {}
    PictureBox Dessin{this, "Dessin"};

   protected:
    void Design() override {
      Move(0, 0, 4000, 3000);
      Dessin.Move(100, 100, 3000, 2000);
      Dessin.SetFontSize(10);
    }
  };
  DrawingForm f;
  f.Show();
  // A copy taken once the form is loaded and before anything is changed, to compare with after the
  // reload.
  const Surface::Settings designed = f.Dessin.settings();
  // Changes font, scale, position and pen, so that any of these carried over the Unload shows in a
  // check below.
  f.Dessin.SetFontBold(true);
  f.Dessin.SetFontName("Symbol");
  f.Dessin.SetScaleMode(vbCentimeters);
  f.Dessin.SetCurrentX(1.5);
  f.Dessin.SetDrawWidth(3);
  f.Unload();
  f.Show();
  EXPECT_FALSE(f.Dessin.FontBold());
  EXPECT_EQ(f.Dessin.FontName(), designed.font.name);
  EXPECT_EQ(f.Dessin.FontSize(), designed.font.size);
  EXPECT_EQ(f.Dessin.ScaleMode(), designed.scaleMode);
  EXPECT_EQ(f.Dessin.CurrentX(), 0);
  EXPECT_EQ(f.Dessin.DrawWidth(), 1);
  f.Unload();
}

TEST(Forms, ElementsLoadedAtRunTimeCopyTheFirstAndStartHidden) {
  EntryForm f;
  f.Show();
  // Index 7 leaves a gap after 3: indexes need not follow each other, and UBound gives the highest
  // one.
  TextBox& e = f.Entree.Load(7);
  EXPECT_FALSE(e.Visible());
  // The element copied is the lowest loaded, which is 1 here, as the array has no 0.
  EXPECT_EQ(e.Left(), f.Entree(1).Left());
  EXPECT_EQ(f.Entree.UBound(), 7);
  e.SetText("x");
  EXPECT_EQ(f.changes.back(), 7);  // the array's events reach it
  // An index in use is refused rather than loaded again.
  EXPECT_THROW(f.Entree.Load(7), vb::RuntimeError);
  f.Unload();
  EXPECT_FALSE(f.Entree.Exists(7));  // after a reload only the designed elements are there
}

TEST(Forms, LabelShowsTheAcceleratorWithoutItsMark) {
  EntryForm f;
  EXPECT_EQ(f.Etiquette.Caption(), "&Valeur");
  // The caption keeps its "&", while the widget gets the text to be shown.
  EXPECT_EQ(static_cast<QLabel*>(f.Etiquette.widget())->text(), "Valeur");
  f.Unload();
}

// Each handler logs the value it reads at the time of the event, so the logs show both the order
// of events and that the new state was in place before they ran.
class ListForm : public Form {
 public:
  ListForm() : Form("FListes") {
    Liste.Click = [this] { log.push_back("list " + std::to_string(Liste.ListIndex())); };
    Combo.Click = [this] { log.push_back("combo click " + Combo.Text()); };
    Combo.Change = [this] { log.push_back("combo change " + Combo.Text()); };
    Case.Click = [this] { log.push_back("check " + std::to_string(Case.Value())); };
    Ascens.Change = [this] { log.push_back("scroll " + std::to_string(Ascens.Value())); };
  }
  ListBox Liste{this, "Liste"};
  ComboBox Combo{this, "Combo"};
  CheckBox Case{this, "Case"};
  VScrollBar Ascens{this, "Ascens"};
  std::vector<std::string> log;
};

TEST(Lists, ListIndexFromCodeRunsClick) {
  ListForm f;
  // With sorting on, AddItem finds the place itself. "Abricot" goes before "pomme", then "banane"
  // between them, so NewIndex is 1 although it was added last.
  f.Liste.SetSorted(true);
  for (const char* s : {"pomme", "Abricot", "banane"}) f.Liste.AddItem(s);
  EXPECT_EQ(f.Liste.List(0), "Abricot");
  EXPECT_EQ(f.Liste.List(1), "banane");
  EXPECT_EQ(f.Liste.NewIndex(), 1);
  EXPECT_EQ(f.Liste.ListIndex(), -1);
  EXPECT_TRUE(f.log.empty());  // adding chooses nothing
  f.Liste.SetListIndex(2);
  EXPECT_EQ(f.Liste.Text(), "pomme");
  // Removes "Abricot", which stands before the chosen item. The log checked at the end shows that
  // this runs no Click.
  f.Liste.RemoveItem(0);
  EXPECT_EQ(f.Liste.ListCount(), 2);
  // Reading past the end gives an empty text, while choosing an index past the end is an error.
  EXPECT_EQ(f.Liste.List(5), "");
  EXPECT_THROW(f.Liste.SetListIndex(5), vb::RuntimeError);
  EXPECT_EQ(f.log, std::vector<std::string>{"list 2"});
  f.Unload();
}

TEST(Lists, AListInTheSymbolFontShowsGreekLettersAndKeepsItsItems) {
  ListForm f;
  f.Liste.AddItem("d");
  // Set between the two AddItem calls, so the test covers an item added before the face changed
  // and one added after.
  f.Liste.SetFontName("Symbol");
  f.Liste.AddItem("z");
  auto* list = static_cast<QListWidget*>(f.Liste.widget());
  EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("δ"));
  EXPECT_EQ(list->item(1)->text(), QString::fromUtf8("ζ"));
  EXPECT_EQ(f.Liste.List(1), "z");
  // Finds "d" by its stored text, without regard to case. The Greek letter on the screen plays no
  // part in the search.
  f.Liste.SetText("D");
  EXPECT_EQ(f.Liste.ListIndex(), 0);
  f.Liste.SetFontName("MS Sans Serif");
  EXPECT_EQ(list->item(0)->text(), "d");
  f.Unload();
}

TEST(Lists, AListWithCheckBoxesKeepsAMarkPerItem) {
  ListForm f;
  f.Liste.SetStyle(1);
  for (const char* s : {"occasion 1", "occasion 2", "occasion 3"}) f.Liste.AddItem(s);
  std::vector<int> checked;
  f.Liste.ItemCheck = [&](int i) { checked.push_back(i); };
  // Marking an item from code runs ItemCheck with its index, and leaves the marks of the others
  // alone.
  f.Liste.SetSelected(2, true);
  f.Liste.SetItemData(2, 42);
  EXPECT_TRUE(f.Liste.Selected(2));
  EXPECT_FALSE(f.Liste.Selected(0));
  EXPECT_EQ(f.Liste.SelCount(), 1);
  EXPECT_EQ(f.Liste.ItemData(2), 42);
  EXPECT_EQ(checked, std::vector<int>{2});
  // Three items have indexes 0 to 2, so even reading the mark of 3 is an error.
  EXPECT_THROW(f.Liste.Selected(3), vb::RuntimeError);
  f.Unload();
}

TEST(Lists, ComboTextRunsChangeAndChoiceRunsClick) {
  ListForm f;
  f.Combo.AddItem("0.95");
  f.Combo.AddItem("0.99");
  // No item reads "0.9", so this is typed text and runs Change. Choosing an item in the next line
  // runs Click and no Change.
  f.Combo.SetText("0.9");
  f.Combo.SetListIndex(1);
  EXPECT_EQ(f.Combo.Text(), "0.99");
  f.Combo.SetText("0.5");
  // A text that is not in the list takes back the choice made before.
  EXPECT_EQ(f.Combo.ListIndex(), -1);
  EXPECT_EQ(f.log, (std::vector<std::string>{"combo change 0.9", "combo click 0.99", "combo change 0.5"}));
  // In this style the text has to be one of the items, so "zz" is refused.
  f.Combo.SetStyle(2);
  f.Combo.AddItem("a");
  EXPECT_THROW(f.Combo.SetText("zz"), vb::RuntimeError);
  f.Unload();
}

TEST(Controls, CheckBoxHasThreeStatesAndRunsClickOnChange) {
  ListForm f;
  f.Case.SetValue(1);
  f.Case.SetValue(2);
  // The same value again logs nothing, and neither does the refused 3 below, which leaves two
  // entries.
  f.Case.SetValue(2);
  EXPECT_EQ(f.Case.Value(), 2);
  EXPECT_THROW(f.Case.SetValue(3), vb::RuntimeError);
  EXPECT_EQ(f.log, (std::vector<std::string>{"check 1", "check 2"}));
  f.Unload();
}

TEST(Controls, ScrollBarRunsBothWaysAndRefusesValuesOutOfRange) {
  ListForm f;
  // A spinner: Min above Max, as the number boxes' spin bars are set.
  f.Ascens.SetMin(1);
  f.Ascens.SetMax(-1);
  EXPECT_EQ(f.Ascens.Value(), 1);  // Value follows Min into the range, without Change
  f.Ascens.SetValue(-1);
  f.Ascens.SetValue(0);
  // With Min 1 and Max -1 the range is still -1 to 1, so 2 lies outside. The refused value runs no
  // Change.
  EXPECT_THROW(f.Ascens.SetValue(2), vb::RuntimeError);
  EXPECT_EQ(f.log, (std::vector<std::string>{"scroll -1", "scroll 0"}));
  // Qt's own position runs from 0: Min 1 is the top of the bar.
  auto* bar = static_cast<QAbstractSlider*>(f.Ascens.widget());
  // The value is 0 at this point, so moving Qt's bar to its position 0 is a real change and has to
  // reach the control as 1.
  bar->setValue(0);
  EXPECT_EQ(f.Ascens.Value(), 1);
  EXPECT_EQ(f.log.back(), "scroll 1");
  f.Unload();
}

}  // namespace
}  // namespace tarvo::tk

#include "app/platform/toolkit/tab_strip.h"

namespace tarvo::tk {
namespace {

// These handlers log in the same way. The list has a handler for double clicks alone, so choosing
// an item in it logs nothing.
class ChoiceForm : public Form {
 public:
  ChoiceForm() : Form("FChoix") {
    Onglets.Click = [this] { log.push_back("tab " + std::to_string(Onglets.SelectedTab())); };
    Curseur.Change = [this] { log.push_back("slider " + std::to_string(Curseur.Value())); };
    Liste.DblClick = [this] { log.push_back("double " + std::to_string(Liste.ListIndex())); };
  }
  TabStrip Onglets{this, "Onglets"};
  Slider Curseur{this, "Curseur"};
  ListBox Liste{this, "Liste"};
  Label Grec{this, "Grec"};
  ProgressBar Barre{this, "Barre"};
  std::vector<std::string> log;
};

TEST(Controls, TabsHaveKeysAndChoosingOneRunsClick) {
  ChoiceForm f;
  // Tabs are numbered from 1, and AddTab returns the number.
  EXPECT_EQ(f.Onglets.AddTab("Données", "D"), 1);
  f.Onglets.AddTab("Objets", "O");
  // Inserted at place 2, this pushes "Objets" from 2 to 3, while its key still finds it.
  f.Onglets.AddTab("Plan", "P", 2);
  EXPECT_EQ(f.Onglets.TabCaption(2), "Plan");
  EXPECT_EQ(f.Onglets.TabIndexOfKey("O"), 3);
  EXPECT_THROW(f.Onglets.AddTab("x", "D"), vb::RuntimeError);
  EXPECT_THROW(f.Onglets.TabIndexOfKey("Z"), vb::RuntimeError);
  f.Onglets.SetTabTag(3, "objets");
  f.Onglets.SetSelectedTab(3);
  // Choosing the tab that is already chosen runs Click again, unlike an option button or a check
  // box given the value it has.
  f.Onglets.SetSelectedTab(3);
  EXPECT_EQ(f.Onglets.TabTag(f.Onglets.SelectedTab()), "objets");
  EXPECT_EQ(f.log, (std::vector<std::string>{"tab 3", "tab 3"}));
  f.Onglets.SetTabKey(1, "X");
  EXPECT_EQ(f.Onglets.TabIndexOfKey("X"), 1);
  // The key "O" belongs to tab 3. Keys stay unique when they are changed, not just when tabs are
  // added.
  EXPECT_THROW(f.Onglets.SetTabKey(2, "O"), vb::RuntimeError);
  // Removing the chosen tab, or one before it, chooses another without Click.
  f.Onglets.RemoveTab(3);
  // The last check on the log counts the two entries from before the removals, so neither removal
  // ran Click.
  f.Onglets.RemoveTab(1);
  EXPECT_EQ(f.Onglets.TabCount(), 1);
  EXPECT_EQ(f.log.size(), 2u);
  f.Unload();
}

TEST(Controls, SliderAndProgressBarKeepTheirRanges) {
  ChoiceForm f;
  EXPECT_EQ(f.Curseur.Max(), 10);
  f.Curseur.SetValue(7);
  EXPECT_THROW(f.Curseur.SetValue(11), vb::RuntimeError);
  EXPECT_EQ(f.log, std::vector<std::string>{"slider 7"});
  f.Barre.SetMax(50);
  f.Barre.SetValue(25);
  // 25 of 50 is half, and Qt's bar reads 500: the widget counts on a scale of its own, not in the
  // control's values.
  EXPECT_EQ(static_cast<QProgressBar*>(f.Barre.widget())->value(), 500);
  EXPECT_THROW(f.Barre.SetValue(60), vb::RuntimeError);
  f.Unload();
}

TEST(Controls, AListTakesDoubleClicksInItsItems) {
  ChoiceForm f;
  f.Liste.Move(0, 0, 2000, 1500);
  f.Liste.AddItem("a");
  f.Liste.SetListIndex(0);
  f.Show();
  // A scroll area receives mouse events for its contents in its viewport, so the double click is
  // sent there and not to the list widget.
  QWidget* items = static_cast<QAbstractScrollArea*>(f.Liste.widget())->viewport();
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), items->mapToGlobal(QPointF(5, 5)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(items, &dbl);
  // The item at the top, under the point (5, 5), is the one chosen before, with index 0.
  EXPECT_EQ(f.log.back(), "double 0");
  f.Unload();
}

class ButtonsForm : public Form {
 public:
  ButtonsForm() : Form("FBoutons") {
    OK.Click = [this] { log.push_back("ok"); };
    Annuler.Click = [this] { log.push_back("annuler"); };
  }
  TextBox Nombre{this, "Nombre"};
  CommandButton OK{this, "OK"};
  CommandButton Annuler{this, "Annuler"};
  std::vector<std::string> log;

 protected:
  void Design() override {
    // These flags decide which button answers Enter and Esc when the focus is in another control.
    OK.SetDefault(true);
    Annuler.SetCancel(true);
  }
};

// A widget's caption (the whole text, whether it was cut, whether it shows a
// path) goes with the widget: one made later where it was starts with none.
TEST(Controls, ACaptionDoesNotOutliveItsWidget) {
  const QFont font = ToQFont(FontSpec{});
  // Room for one label, used twice, so that the second has the very address of the first. Anything
  // remembered by address alone would then turn up on the new label.
  alignas(QLabel) unsigned char place[sizeof(QLabel)];
  auto* old = new (place) QLabel;
  old->resize(20, 15);
  ShowCaption(*old, font, "a caption far too long for its label", false, false, {});
  MarkShowsPath(*old, true);
  // Makes sure that the first label really had something to remember; otherwise the empty results
  // below would prove nothing.
  ASSERT_FALSE(CaptionTip(*old, {}).isEmpty());
  // Labels built with placement new are destroyed by hand, and must not be deleted, as the memory
  // is the array's.
  old->~QLabel();
  auto* fresh = new (place) QLabel;
  EXPECT_TRUE(WholeCaption(*fresh).isEmpty());
  EXPECT_TRUE(CaptionTip(*fresh, {}).isEmpty());
  EXPECT_FALSE(ShowsPath(*fresh));
  fresh->~QLabel();
}

TEST(Controls, EnterPressesTheDefaultButtonAndEscTheCancelOne) {
  ButtonsForm f;
  f.Show();
  for (auto [key, text] : {std::pair{Qt::Key_Return, "\r"}, std::pair{Qt::Key_Escape, "\x1b"}}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // The keys go to the text box, not to a button, so the form has to pass them on.
    QApplication::sendEvent(f.Nombre.widget(), &press);
  }
  EXPECT_EQ(f.log, (std::vector<std::string>{"ok", "annuler"}));
  // Setting a command button's value from code counts as a press. The last entry was "annuler", so
  // "ok" here is new.
  f.OK.SetValue(true);
  EXPECT_EQ(f.log.back(), "ok");
  f.Unload();
}

TEST(Controls, AButtonCaptionTooWideBreaksAtBlanks) {
  Form f("FBoutons");
  CommandButton b(&f, "Bouton");
  f.Show();  // a hidden button takes its size when shown
  b.Move(0, 0, 6000, 1500);
  b.SetCaption("&Lire  la suite");
  auto* button = static_cast<QPushButton*>(b.widget());
  EXPECT_EQ(button->text(), "&Lire  la suite");
  // Room for the widest word, not for two, besides the button's frame.
  const QFontMetrics fm(button->font());
  const int word = std::max(fm.horizontalAdvance("Lire"), fm.horizontalAdvance("suite"));
  // Guards the measure itself: with a font in which two words fit, the expected breaks would not
  // come about.
  ASSERT_LT(word + 2, fm.horizontalAdvance("la suite"));
  // What the button needs around its caption, measured on the real widget, as it depends on the
  // style in use.
  const int frame = button->width() - ButtonCaptionRoom(*button);
  // One pixel more than the widest word and the frame, turned into twips as the control's sizes
  // are.
  b.SetWidth((word + frame + 1) * kTwipsPerPixel);
  // The two blanks after "Lire" vanish at the break, while the caption read back below still has
  // them.
  EXPECT_EQ(button->text(), "&Lire\nla\nsuite");
  EXPECT_EQ(b.Caption(), "&Lire  la suite");
  b.SetCaption("&Guide\r\nZadovud");
  b.SetWidth(6000);
  // The caption's own CR LF is shown as a single line feed, as Qt expects, and is kept as written
  // in the caption.
  EXPECT_EQ(button->text(), "&Guide\nZadovud");
  EXPECT_EQ(b.Caption(), "&Guide\r\nZadovud");
  // Too low for its lines even at the smallest size: one line, elided.
  b.SetHeight(300);
  EXPECT_FALSE(button->text().contains('\n'));
  // The tip gives the whole caption, with its line break but without the accelerator mark.
  EXPECT_EQ(button->toolTip(), "Guide\r\nZadovud");
  f.Unload();
}

TEST(Forms, ADialogTakesAnOwnerAndGivesThePreviousOneBack) {
  Form a("FProprietaire"), b("FDialogue");
  a.Show();
  // SetOwner returns the owner before, here none, so a caller can put it back afterwards.
  EXPECT_EQ(b.SetOwner(&a), nullptr);
  b.Show();
  EXPECT_EQ(b.Owner(), &a);
  // The owner reaches the window system too, which gets the dialog's window as belonging to the
  // owner's.
  EXPECT_EQ(b.window()->windowHandle()->transientParent(), a.window()->windowHandle());
  EXPECT_EQ(b.SetOwner(nullptr), &a);
  EXPECT_EQ(b.Owner(), nullptr);
  b.Unload();
  a.Unload();
}

// The outer size of a window counts a border of two pixels a side and no
// title bar, whatever frame the window system draws around it: the inner
// area that the design lays its controls in is the same with any window
// manager or none, hidden or shown, before or after another window shows.
TEST(Forms, ADesignedSizeGivesTheSameInnerAreaWhateverTheFrame) {
  Form first("FPremiere", FormKind::Dialog), second("FSeconde", FormKind::Dialog);
  first.Move(0, 0, 6420, 6180);
  // Read while the form is still hidden, then compared with the sizes after Show and with those of
  // the second form.
  const int inner[2] = {first.ScaleWidth(), first.ScaleHeight()};
  // Two pixels on each side make four, and four pixels are 60 twips, at 15 twips to a pixel.
  EXPECT_EQ(inner[0], 6420 - 60);
  EXPECT_EQ(inner[1], 6180 - 60);
  first.Show();
  EXPECT_EQ(first.Width(), 6420);
  EXPECT_EQ(first.Height(), 6180);
  EXPECT_EQ(first.ScaleHeight(), inner[1]);
  // Sized while the first form is on the screen, so that a frame measured from a shown window
  // would show up as a difference.
  second.Move(0, 0, 6420, 6180);
  EXPECT_EQ(second.ScaleWidth(), inner[0]);
  EXPECT_EQ(second.ScaleHeight(), inner[1]);
  second.Show();
  EXPECT_EQ(second.ScaleHeight(), inner[1]);
  second.Unload();
  first.Unload();
}

TEST(Forms, AMaximisedOrMinimisedFormRefusesToBeMovedOrSized) {
  Form f("FEtats");
  f.Show();
  for (int state : {vbMaximized, vbMinimized}) {
    f.SetWindowState(state);
    const int width = f.Width();
    for (auto change : std::initializer_list<std::function<void()>>{
             [&] { f.SetWidth(3000); }, [&] { f.SetHeight(3000); }, [&] { f.Move(10, 10); }}) {
      try {
        change();
        // Reached if no error was thrown. It records a failure and lets the other changes be
        // tried.
        ADD_FAILURE() << "state " << state << " accepted the change";
      } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 384);
      }
    }
    // A refused change leaves the size as it was, with no part of it applied.
    EXPECT_EQ(f.Width(), width);
    // Back to normal, the same change is accepted, and the next state starts from a normal window.
    f.SetWindowState(vbNormal);
    f.SetWidth(3000);
    EXPECT_EQ(f.Width(), 3000);
  }
  f.Unload();
}

TEST(Controls, AButtonInTheSymbolFontShowsSignsAndKeepsItsCaption) {
  Form f("FBoutons");
  CommandButton b(&f, "Bouton");
  f.Show();
  b.Move(0, 0, 1500, 500);
  b.SetCaption("\u00D6");  // code 214 of the Symbol font, the radical sign
  b.SetFontName("Symbol");
  auto* button = static_cast<QPushButton*>(b.widget());
  EXPECT_EQ(button->text(), QString::fromUtf8("√"));
  // This caption is set while the Symbol face is on, the one above before it, so both orders are
  // covered.
  b.SetCaption("\u00AD");  // 173, the up arrow
  EXPECT_EQ(button->text(), QString::fromUtf8("↑"));
  EXPECT_EQ(b.Caption(), "\u00AD");
  b.SetFontName("MS Sans Serif");
  // With an ordinary face the character itself is shown again, which works because the caption was
  // not overwritten by the sign.
  EXPECT_EQ(button->text(), QString::fromUtf8("\u00AD"));
  f.Unload();
}

TEST(Controls, ALabelInTheSymbolFontShowsGreekLetters) {
  ChoiceForm f;
  f.Grec.SetCaption("a + b");
  f.Grec.SetFontName("Symbol");
  // Letters are turned into Greek ones, while the plus sign and the blanks stay as they are.
  EXPECT_EQ(static_cast<QLabel*>(f.Grec.widget())->text(), QString::fromUtf8("α + β"));
  EXPECT_EQ(f.Grec.Caption(), "a + b");
  f.Unload();
}

TEST(Controls, OptionButtonsAndCheckBoxesInTheSymbolFontShowSignsAndKeepTheirCaptions) {
  Form f("FOptions");
  OptionButton option(&f, "Option");
  CheckBox box(&f, "Case");
  f.Show();
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {{"j1", "ϕ1"}, {"h<", "η<"}, {"r\u00B90", "ρ≠0"}, {"&m \u00A3 2", "&μ ≤ 2"}};
  auto* radio = static_cast<QRadioButton*>(option.widget());
  auto* check = static_cast<QCheckBox*>(box.widget());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    option.SetFontName("MS Sans Serif");
    box.SetFontName("MS Sans Serif");
    // The option gets its caption first and then the face, the check box the other way round. Both
    // must show the same.
    option.SetCaption(c.caption);  // before the face changes, then after
    option.SetFontName("Symbol");
    box.SetFontName("Symbol");
    box.SetCaption(c.caption);
    EXPECT_EQ(radio->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(check->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(option.Caption(), c.caption);
    EXPECT_EQ(box.Caption(), c.caption);
    option.SetFontName("MS Sans Serif");
    EXPECT_EQ(radio->text(), QString::fromUtf8(c.caption));
  }
  f.Unload();
}

}  // namespace
}  // namespace tarvo::tk

namespace tarvo::tk {
namespace {

// Labels and pictures answer a click of either button; an image and a frame
// the left one only.
class ClickForm : public Form {
 public:
  ClickForm() : Form("FClics") {}
  Label Texte{this, "Texte"};
  PictureBox Image{this, "Image"};
  ImageBox Icone{this, "Icone"};
  Frame Cadre{this, "Cadre"};
  std::vector<std::string> log;

 protected:
  // The Click handlers are set here as well, so a test has to load the form before it sends
  // clicks.
  void Design() override {
    SetWidth(6000);
    SetHeight(3000);
    Texte.Move(0, 0, 1000, 300);
    Image.Move(0, 600, 1000, 600);
    Icone.Move(2000, 0, 600, 600);
    Cadre.Move(3000, 0, 1200, 1200);
    Texte.Click = [this] { log.push_back("texte"); };
    Image.Click = [this] { log.push_back("image"); };
    Icone.Click = [this] { log.push_back("icone"); };
    Cadre.Click = [this] { log.push_back("cadre"); };
  }
};

void Clique(Control& c, Qt::MouseButton b) {
  QWidget* w = c.widget();
  // The press and the release are at one point near the corner, inside each control of the form
  // above, so they make up a click.
  const QPointF p(3, 3);
  QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), b, b, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  // The released button is named as the cause and is no longer among those held down, as Qt
  // reports a release.
  QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), b, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

TEST(Controls, LabelsAndPicturesClickOnEitherButton) {
  ClickForm f;
  f.Show();
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
    Clique(f.Texte, b);
    Clique(f.Image, b);
    Clique(f.Icone, b);
    Clique(f.Cadre, b);
  }
  Clique(f.Texte, Qt::MiddleButton);
  // The left button gives four entries, the right one two, from the label and the picture, and the
  // middle one none.
  EXPECT_EQ(f.log, (std::vector<std::string>{"texte", "image", "icone", "cadre", "texte", "image"}));
  f.Unload();
}

// An image placed on a picture, as the export buttons on a curve: its click
// is its own and does not also reach the picture.
TEST(Controls, AnImageOnAPictureKeepsItsClicks) {
  ClickForm f;
  f.Show();
  f.Icone.SetContainer(f.Image);
  f.Icone.Move(0, 0, 300, 300);
  Clique(f.Icone, Qt::LeftButton);
  // Qt hands a mouse event that a widget ignores on to its parent. An "image" in the log would
  // mean that the icon had let the click through to the picture.
  EXPECT_EQ(f.log, (std::vector<std::string>{"icone"}));
  f.Unload();
}

}  // namespace
}  // namespace tarvo::tk

// Forms held in static objects outlive the application object of main: the
// test binary, run again for this case alone, leaves a frame, a child window and
// a dialog shown and must end cleanly, their windows gone before the application.
TEST(FormsAtExit, AStaticFormsWindowGoesWithTheApplication) {
  // The same test plays both parts: with the variable set it is the child process that creates the
  // forms, otherwise the parent that starts it.
  if (qEnvironmentVariableIsSet("TARVO_STATIC_FORM_CHILD")) {
    // Static objects are destroyed after main has returned. Created inside this branch, they exist
    // in the child process alone.
    static tarvo::tk::Form frame("Cadre", tarvo::tk::FormKind::MdiFrame);
    static tarvo::tk::Form child("Fille", tarvo::tk::FormKind::MdiChild);
    static tarvo::tk::Form dialog("Statique");
    frame.Show();
    child.Show();
    dialog.Show();
    // Returns with the three windows still shown and nothing unloaded, which is the state in
    // question.
    return;
  }
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TARVO_STATIC_FORM_CHILD", "1");
  // The child runs without a display.
  env.insert("QT_QPA_PLATFORM", "offscreen");
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=FormsAtExit.AStaticFormsWindowGoesWithTheApplication"});
  // Waits up to 60 seconds. The exit status and code mean something only once the process has
  // ended.
  ASSERT_TRUE(child.waitForFinished(60000));
  // A crash while the statics are destroyed shows here, and a failed check in the child as an exit
  // code other than 0.
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
}

namespace tarvo::tk {
namespace {

TEST(Forms, ShowingAFormThatUnloadsItselfWhileLoadingShowsNothing) {
  Form f("FSeule");
  // Runs in the middle of Show, which has to notice afterwards that the form is gone and must not
  // bring up its window.
  f.LoadEvent = [&f] { f.Unload(); };
  f.Show();
  EXPECT_FALSE(f.Loaded());
}

TEST(Controls, AWidgetLeftForDeletionNamesNoControl) {
  Form f("FTemporaire");
  // Made with new, so that the control can be deleted while its form is still loaded.
  auto* label = new Label(&f, "Temporaire");
  f.Load();
  // A QPointer turns null when its widget is destroyed, so it tells a widget still waiting for
  // deletion from one already gone.
  QPointer<QWidget> w = label->widget();
  delete label;
  ASSERT_TRUE(w);  // deleted by the event loop
  // The widget still exists but has lost its control, so the lookup must give null and not the
  // deleted label.
  EXPECT_EQ(ControlOf(w), nullptr);
  f.Unload();
}

// A picture's widget left for deletion, resized and painted by a grab of its
// window before the event loop runs, reaches no control.
TEST(Controls, APictureLeftForDeletionIsGrabbedSafely) {
  Form f("FPhoto");
  auto* picture = new PictureBox(&f, "Photo");
  f.Load();
  picture->Print("x", false);
  QPointer<QWidget> w = picture->widget();
  delete picture;
  ASSERT_TRUE(w);
  // The new size calls for a resize and a repaint of a widget whose picture has been deleted.
  w->resize(w->width() + 40, w->height() + 40);
  // The grab draws the window with its child widgets at once, so the painting happens before the
  // put-off deletion.
  EXPECT_FALSE(f.window()->grab().isNull());
  f.Unload();
}

}  // namespace
}  // namespace tarvo::tk
