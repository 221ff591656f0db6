#include "app/mainwindow/calculator.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>
#include <filesystem>
#include <map>
#include <vector>

#include "app/distributions/special/sfcore_library.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/tests/help_folder.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/platform/toolkit/text_box.h"
#include "app/support/number_display.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/main_window_seams.h"
#include "testing/form_snapshot.h"

namespace tk = tarvo::tk;

namespace {

bool SfcoreConstruit() {
  const std::string bin = TARVO_BIN_DIR;
  if (!std::filesystem::exists(bin + "/libsfcore.so")) return false;
  SetSfcoreFolder(bin);
  return true;
}

void Envoie(QWidget* w, Qt::Key key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

// Types into the display, key by key.
void Tape(Calc& c, const QString& text) {
  for (QChar ch : text) {
    const Qt::Key key = ch == ',' ? Qt::Key_Comma : ch == '.' ? Qt::Key_Period : Qt::Key(ch.toUpper().unicode());
    Envoie(c.ReadOut.widget(), key, QString(ch));
  }
}

class CalculatorTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Calc& c = Calculatrice();
    c.Pile.fill(0);
    c.Accumulateur = 0;
    c.Registres = {};
    c.MemoiresSauvees = {};
    InitialiseAides();
  }

  // Loads the calculator on a starting value, in a notation.
  Calc& Ouvre(const std::string& value = "", int16_t notation = 0) {
    ValeurCalculatrice = value;
    NotationCalculatrice = notation;
    Calc& c = Calculatrice();
    c.Show();
    return c;
  }

  // Presses the keys named as their captions read; list entries go through the list.
  void Presse(Calc& c, const std::vector<std::string>& keys) {
    static const std::map<std::string, int> operators = {
        {"=", 0},  {"+", 1},   {"X", 2},   {"-", 3},  {"/", 4},   {"^2", 5},  {"\u00D6", 6},
        {"LN", 8}, {"+/-", 9}, {"Exp", 10}, {"1/x", 11}, {"y^x", 12}};
    for (const std::string& k : keys) {
      if (k.size() == 1 && k[0] >= '0' && k[0] <= '9') c.Number(k[0] - '0').Click();
      else if (k == "E+") c.Number(10).Click();
      else if (k == "E-") c.Number(11).Click();
      else if (k == ".") c.Decimal.Click();
      else if (k == "<-") c.CancelEntry(0).Click();
      else if (operators.count(k)) c.Operator(operators.at(k)).Click();
      else Fonction(c, k);
    }
  }

  // Chooses an entry of the function list as a click would.
  void Fonction(Calc& c, const std::string& name) {
    if (c.ListeOpe.Text() == name) {
      c.SauteClic = true;
      c.ListeOpe.SetListIndex(c.ListeOpe.ListIndex() == 0 ? 1 : 0);
    }
    c.ListeOpe.SetText(name);
  }

  size_t Messages() const { return tk::testing::Shown().size(); }
};

TEST_F(CalculatorTest, AlgebraicKeysGoLeftToRight) {
  if (!SfcoreConstruit()) GTEST_SKIP() << "libsfcore.so is not built";
  struct Case {
    std::vector<std::string> keys;
    double expected;
    double tolerance;
    const char* shown;  // the display text, when it is checked as text
  };
  // B(2, 3) = 1!2!/4! = 1/12; Γ(5) = 4!; ln Γ(1/2) = ln √π.
  const Case cases[] = {
      {{"2", "+", "3", "X", "4", "="}, 20, 0, "20"},
      {{"0", "/", "5", "="}, 0, 0, "0"},
      {{"2", "BETA(x,y)", "3", "="}, 1.0 / 12, 1e-15, nullptr},
      {{"5", "GAMMA(x)"}, 24, 1e-13, nullptr},
      {{"0", ".", "5", "LOGGAMMA(x)"}, 0.5723649429247001, 1e-14, nullptr},
      {{"Pi"}, 3.14159265358979, 0, "3.14159265358979"},
      // A function with an operation pending applies to the display and leaves it waiting.
      {{"2", "+", "9", "\u00D6", "="}, 5, 0, "5"},
      // "=" with nothing pending keeps the number.
      {{"7", "="}, 7, 0, "7"},
      {{"2", "y^x", "1", "0", "="}, 1024, 0, "1024"},
      {{"1", "0", "-", "4", "="}, 6, 0, "6"},
  };
  for (const Case& c : cases) {
    Calc& calc = Ouvre();
    tk::testing::Clear();
    Presse(calc, c.keys);
    EXPECT_EQ(Messages(), 0u) << c.keys.size();
    EXPECT_NEAR(LitNombre(calc.ReadOut.Text()), c.expected, c.tolerance) << calc.ReadOut.Text();
    if (c.shown) { EXPECT_EQ(calc.ReadOut.Text(), c.shown); }
    EXPECT_EQ(calc.EtatSaisie, "OPS");
    calc.Unload();
  }
}

// A second calculation in the open calculator, once the first is ended,
// shows what it shows alone in one just opened on the same stack (which
// outlives a closing).
TEST_F(CalculatorTest, ASecondCalculationShowsWhatItShowsAlone) {
  struct Case {
    int16_t notation;
    std::vector<std::string> first, second;
  };
  const Case cases[] = {
      {0, {"2", "+", "3", "="}, {"7", "X", "6", "="}},
      {0, {"1", "0", "-", "4", "="}, {"9", "\u00D6", "+", "1", "="}},
      {0, {"1", ".", "5", "X", "2", "="}, {"8", "/", "4", "="}},
      {0, {"2", "E+", "3", "="}, {"5", "+", "1", "="}},
      {1, {"2", "=", "3", "+"}, {"4", "=", "5", "X"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.first) + " then " + ::testing::PrintToString(c.second));
    Calc& calc = Ouvre("", c.notation);
    Presse(calc, c.first);
    const auto pile = calc.Pile;
    const double accumulateur = calc.Accumulateur;
    Presse(calc, c.second);
    const auto apres = form_snapshot::Etat(calc);
    const std::string etat = calc.EtatSaisie + calc.Operateur + (calc.OperationEnAttente ? "+" : "-");
    calc.Unload();
    calc.Pile = pile;
    calc.Accumulateur = accumulateur;
    Calc& seule = Ouvre("", c.notation);
    Presse(seule, c.second);
    EXPECT_EQ(form_snapshot::Ecarts(apres, form_snapshot::Etat(seule)), "");
    EXPECT_EQ(seule.EtatSaisie + seule.Operateur + (seule.OperationEnAttente ? "+" : "-"), etat);
    seule.Unload();
  }
}

TEST_F(CalculatorTest, ReversePolishWorksOnTheStack) {
  struct Case {
    std::vector<std::string> keys;
    double top, second;
  };
  // The stack holds 11, 22, 33 before each case; "=" is the enter key.
  const Case cases[] = {
      {{"3", "=", "4", "+"}, 7, 11},   // level 2 as before
      {{"2", "=", "3", "y^x"}, 8, 11},
      {{"1", "0", "=", "4", "-"}, 6, 11},
      {{"3", "=", "+"}, 6, 22},         // 3 + 3, and the value of level 2 is lost
      {{"4", "\u00D6"}, 2, 11},         // a typed number is pushed under its function
      {{"+"}, 33, 33},                  // y + z, the levels below move up
  };
  for (const Case& c : cases) {
    Calc& calc = Ouvre("", 1);
    calc.Pile = {0, 11, 22, 33};
    Presse(calc, c.keys);
    EXPECT_EQ(calc.Pile[1], c.top) << c.keys.size();
    EXPECT_EQ(calc.Pile[2], c.second);
    EXPECT_EQ(calc.ReadOut.Text(), FormateNombreLibre(c.top));
    EXPECT_EQ(calc.Pile1(1).Text(), FormateNombreLibre(c.top));
    EXPECT_EQ(calc.Pile1(2).Text(), FormateNombreLibre(c.second));
    calc.Unload();
  }
  // Enter lifts the whole stack; push and drop move it as the Symbol arrows show.
  Calc& calc = Ouvre("", 1);
  calc.Pile = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  Presse(calc, {"5", "="});
  EXPECT_EQ(calc.Pile, (std::array<double, 11>{5, 5, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(calc.EtatSaisie, "ENTER");
  calc.BougePile(1).Click();
  EXPECT_EQ(calc.Pile, (std::array<double, 11>{5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
  EXPECT_EQ(calc.Pile1(2).Text(), "2");
  EXPECT_EQ(calc.BougePile(0).Caption(), "\u00AD");
  EXPECT_EQ(calc.Operator(0).Caption(), "\u00AD");
  calc.Unload();
}

TEST_F(CalculatorTest, AFailureShowsMessage3AndChangesNothing) {
  frmMdi f;
  Demarre(f);
  ASSERT_EQ(CalculImpossible, "unable to compute");
  struct Case {
    int16_t notation;
    std::vector<std::string> before;
    std::string key;
  };
  const Case cases[] = {
      {0, {"0"}, "1/x"},  {0, {"0"}, "LN"}, {0, {"1", "+/-"}, "\u00D6"}, {0, {"5", "/", "0"}, "="},
      {0, {"8", "+/-", "y^x", "0", ".", "5"}, "="},
      {1, {"0"}, "1/x"},  {1, {"0"}, "LN"}, {1, {"1", "+/-"}, "\u00D6"}, {1, {"5", "=", "0"}, "/"},
      {1, {"8", "+/-", "=", "0", ".", "5"}, "y^x"},
  };
  for (const Case& c : cases) {
    Calc& calc = Ouvre("", c.notation);
    calc.Pile = {0, 11, 22, 33};
    Presse(calc, c.before);
    const auto pile = calc.Pile;
    const std::string shown = calc.ReadOut.Text(), state = calc.EtatSaisie;
    const double accumulator = calc.Accumulateur;
    const bool pending = calc.OperationEnAttente;
    tk::testing::Clear();
    Presse(calc, {c.key});
    ASSERT_EQ(Messages(), 1u) << c.key << " " << c.notation;
    EXPECT_EQ(tk::testing::Shown()[0].text, "unable to compute");
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(calc.Pile[size_t(j)], pile[size_t(j)]) << c.key;
    EXPECT_EQ(calc.ReadOut.Text(), shown);
    EXPECT_EQ(calc.EtatSaisie, state);
    EXPECT_EQ(calc.Accumulateur, accumulator);
    EXPECT_EQ(calc.OperationEnAttente, pending);
    calc.Unload();
  }
}

TEST_F(CalculatorTest, EntryByKeysAndByTyping) {
  struct Case {
    std::vector<std::string> keys;
    const char* shown;
  };
  const Case cases[] = {
      {{"E+"}, "1E+"},
      {{"2", "E+", "5", "E-"}, "2E-5"},
      {{"3", "E+", "<-"}, "3"},
      {{"."}, "0."},
      {{"2", ".", "5", "7"}, "2.57"},
      {{"2", ".", "."}, "2."},
  };
  for (const Case& c : cases) {
    Calc& calc = Ouvre();
    Presse(calc, c.keys);
    EXPECT_EQ(calc.ReadOut.Text(), c.shown);
    EXPECT_EQ(calc.EtatSaisie, "NUMS");
    calc.Unload();
  }
  struct Typed {
    const char* typed;
    const char* shown;
  };
  const Typed typed[] = {
      {".", "0."}, {"1..5", "1.5"}, {"2e3e", "2E3"}, {"1,5", "1.5"}, {"1x2", "12"},
  };
  for (const Typed& t : typed) {
    Calc& calc = Ouvre();
    Tape(calc, t.typed);
    EXPECT_EQ(calc.ReadOut.Text(), t.shown) << t.typed;
    // The point into an empty display is consumed; any key that reaches the display starts an entry.
    EXPECT_EQ(calc.EtatSaisie, std::string(t.typed) == "." ? "NONE" : "NUMS");
    calc.Unload();
  }
  // Typed operators act as their keys.
  Calc& calc = Ouvre();
  Tape(calc, "6*7=");
  EXPECT_EQ(calc.ReadOut.Text(), "42");
  calc.Unload();

  // A recalled point is not the user's: the next digit starts the number again.
  Calculatrice().MemoiresSauvees[0] = "2.5";
  Calc& recall = Ouvre();
  EXPECT_EQ(recall.EtatSaisie, "NONE");
  recall.Memoire1(4).Click();
  recall.Number(7).Click();
  EXPECT_EQ(recall.ReadOut.Text(), "27");
  recall.Unload();

  Calc& zero = Ouvre("0");
  EXPECT_EQ(zero.ReadOut.Text(), "");
  EXPECT_EQ(zero.EtatSaisie, "NUMS");
  zero.Unload();
  Calc& start = Ouvre(" 1.5 ");
  EXPECT_EQ(start.ReadOut.Text(), "1.5");
  EXPECT_TRUE(start.PointDecimal);
  start.Unload();
}

TEST_F(CalculatorTest, RegistersAndMemoriesOutliveAClosing) {
  Calc& c = Ouvre("2.5");
  auto depose = [&](int m, int d) {
    c.StoRcl(m).MouseDown(1, 0, 0, 0);
    c.Number(d).DragDrop(c.StoRcl(m), 0, 0);
  };
  depose(0, 3);
  EXPECT_EQ(c.Number(3).Tag(), " 2.5");
  c.ReadOut.SetText("");
  depose(3, 3);
  EXPECT_EQ(c.ReadOut.Text(), " 2.5");
  EXPECT_EQ(c.EtatSaisie, "NUMS");
  c.Number(3).SetTag(" 4");
  c.ReadOut.SetText("10");
  depose(2, 3);
  EXPECT_EQ(c.Number(3).Tag(), " 6");
  depose(1, 3);
  EXPECT_EQ(c.Number(3).Tag(), " 16");
  // The exponent keys take no register.
  depose(0, 10);
  EXPECT_EQ(c.Number(10).Tag(), "");

  c.ReadOut.SetText("3");
  c.Memoire1(1).Click();
  c.Memoire1(1).Click();
  EXPECT_EQ(c.M1.Text(), "6");
  c.Memoire2(3).Click();
  EXPECT_EQ(c.M2.Text(), "9");
  c.Memoire1(2).Click();
  EXPECT_EQ(c.M1.Text(), "3");
  c.OK.Click();
  EXPECT_EQ(ValeurCalculatrice, "3");

  Calc& again = Ouvre();
  EXPECT_EQ(again.M1.Text(), "3");
  EXPECT_EQ(again.M2.Text(), "9");
  EXPECT_EQ(again.Number(3).Tag(), " 16");
  // Switching notation keeps the stack; "Cl y" empties it; "&Effacer tout" zeroes every level.
  again.Pile = {0, 1, 2, 3};
  again.OptionNotations(1).SetValue(tk::vbChecked);
  EXPECT_EQ(NotationCalculatrice, 1);
  EXPECT_EQ(again.OptionNotations(0).Value(), tk::vbUnchecked);
  EXPECT_TRUE(again.BougePile(0).Visible());
  EXPECT_EQ(again.Pile[3], 3);
  again.OptionNotations(1).SetValue(tk::vbUnchecked);
  EXPECT_EQ(NotationCalculatrice, 0);
  EXPECT_EQ(again.OptionNotations(0).Value(), tk::vbChecked);
  EXPECT_FALSE(again.LastX.Visible());
  EXPECT_EQ(again.Pile[3], 3);
  again.CancelEntry(2).Click();
  EXPECT_EQ(again.Pile, (std::array<double, 11>{0}));
  again.Pile = {5, 1, 2, 3};
  again.ReadOut.SetText("8");
  again.Cancel.Click();
  EXPECT_EQ(again.Pile, (std::array<double, 11>{0}));
  EXPECT_EQ(again.ReadOut.Text(), "");
  again.Abandonner.Click();
  EXPECT_EQ(ValeurCalculatrice, "");
}

TEST_F(CalculatorTest, TheFunctionListAppliesOnlyWhatIsChosen) {
  Calc& c = Ouvre("1");
  std::vector<std::string> entries;
  for (int i = 0; i < c.ListeOpe.ListCount(); ++i) entries.push_back(c.ListeOpe.List(i));
  EXPECT_EQ(entries, (std::vector<std::string>{"BETA(x,y)", "COS(x)", "COT(x)", "GAMMA(x)", "LOGGAMMA(x)",
                                               "Pi", "SIN(x)", "TAN(x)"}));
  // The load's own selection applied nothing.
  EXPECT_EQ(c.ListeOpe.Text(), "COS(x)");
  EXPECT_FALSE(c.Operator(13).Visible());
  EXPECT_EQ(c.ReadOut.Text(), "1");
  QWidget* list = c.ListeOpe.widget();
  // Each key gives the focus to the display; the user comes back to the list.
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
    c.ListeOpe.SetFocus();
    Envoie(list, key);
  }
  EXPECT_EQ(c.ListeOpe.Text(), "COT(x)");
  EXPECT_EQ(c.ReadOut.Text(), "1");
  EXPECT_FALSE(c.Operator(13).Visible());
  c.ListeOpe.SetFocus();
  Envoie(list, Qt::Key_Return);
  // cot 1 = cos 1 / sin 1.
  EXPECT_NEAR(LitNombre(c.ReadOut.Text()), 0.6420926159343306, 1e-14);
  EXPECT_TRUE(c.Operator(13).Visible());
  EXPECT_EQ(c.Operator(13).Caption(), "COT(x)");
  // Its key applies the function again.
  c.Operator(13).Click();
  EXPECT_NEAR(LitNombre(c.ReadOut.Text()), 1 / std::tan(0.6420926159343306), 1e-13);
  c.Unload();
}

TEST_F(CalculatorTest, ItReturnsItsValueToTheNumberBoxThatOpenedIt) {
  InstalleCalculatrice();
  tk::Form analyse("Analyse");
  tk::TextBox entree(&analyse, "Entree");
  analyse.Show();
  entree.SetText("4");
  TypeOperation = 0;
  QTimer::singleShot(0, [] {
    Calc& c = Calculatrice();
    EXPECT_TRUE(c.IsModal());
    EXPECT_EQ(c.ReadOut.Text(), "4");
    c.ReadOut.SetText("2.5");
    c.OK.Click();
  });
  AppliqueOperation(entree, -1);
  EXPECT_EQ(entree.Text(), "2.5");
  QTimer::singleShot(0, [] {
    Calc& c = Calculatrice();
    c.ReadOut.SetText("9");
    c.Abandonner.Click();
  });
  AppliqueOperation(entree, -1);
  EXPECT_EQ(entree.Text(), "2.5");

  // With F9 it opens on the selected number and does not wait.
  tk::DoEvents();
  analyse.Show();
  entree.SetText("12.5");
  entree.SetSelStart(0);
  entree.SetSelLength(4);
  entree.SetFocus();
  tk::Clipboard::SetText("7");
  AppliqueOperation(entree, -9);
  Calc& c = Calculatrice();
  EXPECT_TRUE(c.Visible());
  EXPECT_FALSE(c.IsModal());
  EXPECT_EQ(c.ReadOut.Text(), "12.5");
  EXPECT_EQ(tk::Clipboard::GetText(), "12.5");
  EXPECT_EQ(c.Owner(), &analyse);
  c.Unload();
  // Nothing numeric selected: the clipboard's number.
  entree.SetSelLength(0);
  tk::Clipboard::SetText("7");
  AppliqueOperation(entree, -9);
  EXPECT_EQ(c.ReadOut.Text(), "7");
  c.Unload();
  analyse.Unload();
  TypeOperation = 0;
}

// F9, and a click on the dialog's copy of the calculator picture.
TEST_F(CalculatorTest, F9InTheStartDialogOpensItBesideTheDialog) {
  frmMdi f;
  bool shown = false, owned = false, modal = true, copied = false;
  std::string start, clicked;
  Demarre(f, [&](Astuces& d) {
    d.Nombre(1).SetText("3");
    d.Nombre(1).SetSelStart(0);
    d.Nombre(1).SetSelLength(1);
    d.Nombre(1).SetFocus();
    Envoie(d.Nombre(1).widget(), Qt::Key_F9);
    Calc& c = Calculatrice();
    shown = c.Visible();
    owned = c.Owner() == &d;
    modal = c.IsModal();
    start = c.ReadOut.Text();
    c.Unload();
    copied = !d.operation.Picture().isNull() &&
             d.operation.Picture().toImage() == FenetreMdi().operation(0).Picture().toImage();
    d.Nombre(1).SetSelLength(0);
    tk::Clipboard::SetText("7");
    d.operation.Click();
    clicked = c.Visible() && !c.IsModal() ? c.ReadOut.Text() : "";
    c.Unload();
  });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(owned);
  EXPECT_FALSE(modal);
  EXPECT_EQ(start, "3");
  EXPECT_TRUE(copied);
  EXPECT_EQ(clicked, "7");
}

TEST_F(CalculatorTest, CaptionsAndHelp) {
  Langue = 0;
  Calc& fr = Ouvre();
  EXPECT_EQ(fr.Caption(), "Calculatrice");
  EXPECT_EQ(fr.Cancel.Caption(), "&Effacer tout");
  EXPECT_EQ(fr.Abandonner.Caption(), "&Fermer");
  EXPECT_EQ(fr.OptionNotations(1).Caption(), "&Polonaises inverses");
  EXPECT_EQ(fr.BoutonAide.Caption(), "&Aide");
  fr.Unload();
  Langue = 1;
  Calc& c = Ouvre();
  const std::pair<std::string, std::string> captions[] = {
      {c.Caption(), "calculator"},
      {c.Cancel.Caption(), "&Erase all"},
      {c.Abandonner.Caption(), "c&Ancel"},
      {c.BoutonCopier.Caption(), "&Copy"},
      {c.OptionNotations(0).Caption(), "al&Gebraic"},
      {c.OptionNotations(1).Caption(), "&reverse &Polish"},
      {c.BoutonAide.Caption(), "&Help"},
      {c.OK.Caption(), "o&K"},
      {c.Memoire1(3).Caption(), "A+x^2"},
  };
  for (const auto& [shown, expected] : captions) EXPECT_EQ(shown, expected);

  DossierAideEssai aide;
  aide.Ecrit("aide/en/381.html", "Calculator");
  FichierAide = aide.Dossier();
  tk::HelpViewer& h = tk::Help();
  c.BoutonAide.Click();
  EXPECT_EQ(h.CurrentPage(), aide.Page("en", "381.html"));
  AfficheAide(1, 0);
  Envoie(c.ReadOut.widget(), Qt::Key_F1);
  EXPECT_EQ(h.CurrentPage(), aide.Page("en", "381.html"));
  EXPECT_EQ(c.HelpContextID(), 381);
  c.ReadOut.SetText("3.5");
  c.BoutonCopier.Click();
  EXPECT_EQ(tk::Clipboard::GetText(), "3.5");
  c.Unload();
}

}  // namespace
