/*
 * Runs a calculator in two notations, algebraic and reverse Polish, as NotationCalculatrice says.
 * Operator buttons, operator keys and the function list all end in OperatorClick, which hands a
 * key's caption and the operands to CalculeOperation and shows the result in ReadOut. EtatSaisie
 * tells a number being typed (NUMS) from an entered one (ENTER) or a result (OPS), which decides
 * where operands come from and whether a digit starts afresh. ValeurCalculatrice brings the number
 * in at load and takes it out on OK. Memories and registers are saved at unload for the next load.
 */
#include "app/mainwindow/calculator.h"

#include <cmath>

#include "app/mainwindow/calculator_evaluator.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/options.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/error_reports.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/list_helpers.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/main_window_seams.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// Symbol-font codes of the keys' signs.
const char* const kFlecheHaut = "\u00AD";     // 173, up arrow
const char* const kFlecheGauche = "\u00AC";   // 172, left arrow
const char* const kFlecheBas = "\u00AF";      // 175, down arrow
const char* const kPointCentre = "\u00B7";    // 183, centred dot
const char* const kRacine = "\u00D6";         // 214, radical sign

// The function list; code 133 stands for the comma inside "BETA(x,y)".
const char* const kFonctions = "Pi,COS(x),SIN(x),TAN(x),COT(x),GAMMA(x),LOGGAMMA(x),BETA(x\u2026y)";

bool Contient(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Runs the operation on 1 and 1 merely to learn whether it needs two operands; the result and the
// error flag are dropped.
bool EstBinaire(const std::string& name) {
  bool binary = false, error = false;
  try {
    CalculeOperation(name, 1, 1, binary, error);
  } catch (const tarvo::LibraryError&) {
    // Binary keys are set before any library call; the key's own computation names the file.
  }
  return binary;
}

// The key applied, a missing library named and taken as a failure.
double Calcule(const std::string& name, double x, double y, bool& binary, bool& error) {
  try {
    return CalculeOperation(name, x, y, binary, error);
  } catch (const tarvo::LibraryError& e) {
    // The report names the library, and the error flag then makes the caller show its own failure
    // message and leave its operands alone. Other exceptions pass on to OperatorClick.
    tk::ReportLibraryError(e);
    error = true;
    return 0;
  }
}

// Holds no window itself: each call goes through Calculatrice(), so installing the seam does not
// yet create the window.
class SeamCalculatrice : public FenetreCalculatrice {
 public:
  tk::Form& Feuille() override { return Calculatrice(); }
  tk::TextBox& ReadOut() override { return Calculatrice().ReadOut; }
  tk::TextBox& Pile1(int index) override { return Calculatrice().Pile1(index); }
};

}  // namespace

Calc& Calculatrice() {
  static Calc calc;
  return calc;
}

void InstalleCalculatrice() {
  // Static, because FenetresPrincipales keeps its address after this function returns.
  static SeamCalculatrice seam;
  FenetresPrincipales.Calc = &seam;
}

void LanceCalculatrice() {
  // The control is not written in this mode; any control will do when none is active.
  tk::Control* active = tk::ActiveControl();
  AppliqueOperation(active ? *active : static_cast<tk::Control&>(Calculatrice().ReadOut), -9);
}

Calc::Calc() : Form("Calc") {
  SetKeyPreview(true);
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) { Decharge(); };
  Activate = [this] { DonneFocus(ReadOut); };
  KeyDown = [this](int& keyCode, int shift) { FormKeyDown(keyCode, shift); };
  KeyPress = [](int& key) { FiltreToucheNombre(0, key); };

  Operator.On(&tk::CommandButton::Click, [this](int k) { OperatorClick(k); });
  Number.On(&tk::CommandButton::Click, [this](int d) { NumberClick(d); });
  Number.On(&tk::Control::DragDrop, [this](int d, tk::Control& source, double, double) { NumberDragDrop(d, source); });
  Decimal.Click = [this] { DecimalClick(); };
  CancelEntry.On(&tk::CommandButton::Click, [this](int i) { CancelEntryClick(i); });
  BougePile.On(&tk::CommandButton::Click, [this](int i) { BougePileClick(i); });
  // Pressing one of these keys starts a drag and notes which key it was; NumberDragDrop reads
  // ModeStoRcl when the drag ends on a digit.
  StoRcl.On(&tk::Control::MouseDown, [this](int m, int, int, double, double) {
    ModeStoRcl = int16_t(m);
    EtapeSansErreur([&] { StoRcl(m).Drag(1); });
  });
  Memoire1.On(&tk::CommandButton::Click, [this](int i) { MemoireClick(M1, i, false); });
  Memoire2.On(&tk::CommandButton::Click, [this](int i) { MemoireClick(M2, i, true); });
  // The Tag of ReadOut holds the display as it was before the last operator, stack or memory key,
  // each of which saves it there first.
  LastX.Click = [this] { EtapeSansErreur([&] { ReadOut.SetText(ReadOut.Tag()); }); };
  ListeOpe.Click = [this] { ListeOpeClick(); };
  ListeOpe.KeyDown = [this](int& keyCode, int) { ListeOpeKeyDown(keyCode); };
  OptionNotations.On(&tk::CheckBox::Click, [this](int i) { OptionNotationsClick(i); });

  ReadOut.Change = [this] { ReadOutChange(); };
  ReadOut.KeyPress = [this](int& key) { ReadOutKeyPress(key); };
  ReadOut.KeyDown = [this](int&, int) { DonneFocus(ReadOut); };
  ReadOut.MouseDown = [this](int button, int, double, double) {
    // A click in the display makes its content count as typed, so the next digit button adds to it
    // instead of clearing it.
    EtatSaisie = "NUMS";
    if (button == 2) AfficheFin();
  };

  BoutonCopier.Click = [this] {
    EtapeSansErreur([&] {
      tk::Clipboard::Clear();
      tk::Clipboard::SetText(ReadOut.Text());
    });
  };
  BoutonAide.Click = [] { AfficheAide(1, AideCalculatrice); };
  Cancel.Click = [this] { EffaceTout(); };
  Abandonner.Click = [this] {
    // Emptied before the unload, so that a number given at the opening is not left there as if it
    // had been confirmed.
    ValeurCalculatrice.clear();
    Unload();
  };
  OK.Click = [this] {
    ValeurCalculatrice = ReadOut.Text();
    Unload();
  };
}

void Calc::Design() {
  SetFixedBorder(true);
  SetShowInTaskbar(false);
  SetCaption("Calculatrice");
  Move(0, 0, 6420, 6180);

  constexpr int kLargeur = 690, kHauteur = 420, kPasX = 720, kPasY = 480, kHaut = 1650;
  // The keys stand on a grid: steps of 720 and 480 for keys of 690 by 420 leave gaps of 30 and 60.
  // Column 5, row 5 is thus at 3720, 4050.
  auto place = [&](tk::CommandButton& key, int column, int row, const std::string& caption) {
    key.Move(120 + kPasX * column, kHaut + kPasY * row, kLargeur, kHauteur);
    key.SetCaption(caption);
  };

  Etix.Move(120, 160, 300, 300);
  Etix.SetCaption("x");
  ReadOut.Move(480, 120, 3690, 375);
  ReadOut.SetAlignment(tk::vbRightJustify);
  Etiy.Move(120, 580, 300, 300);
  Etiy.SetCaption("y");
  // Just the first two levels of the stack have a box; the deeper ones exist in Pile alone.
  for (int i : {1, 2}) {
    tk::TextBox& level = Pile1.Load(i);
    level.Move(i == 1 ? 480 : 2370, 540, 1800, 330);
    level.SetAlignment(tk::vbRightJustify);
    level.SetLocked(true);
  }

  CadreNotations.Move(120, 930, 4050, 600);
  CadreNotations.SetCaption("notations");
  const char* notations[] = {"al&Gébriques", "&Polonaises inverses"};
  for (int i : {0, 1}) {
    tk::CheckBox& box = OptionNotations.Load(i);
    Place(box, CadreNotations, 120 + 1800 * i, 240, i == 0 ? 1650 : 2100, 300);
    box.SetCaption(notations[i]);
  }
  // Each box carries in its Tag the caption that key 0 takes in that notation; ChoisitNotation
  // copies it over.
  OptionNotations(0).SetTag("=");
  OptionNotations(1).SetTag(kFlecheHaut);

  // The key pad, six keys a row.
  place(CancelEntry.Load(0), 0, 0, kFlecheGauche);
  place(CancelEntry.Load(1), 1, 0, "Cl x");
  place(CancelEntry.Load(2), 2, 0, "Cl y");
  place(LastX, 3, 0, "Last x");
  place(BougePile.Load(0), 4, 0, kFlecheHaut);
  place(BougePile.Load(1), 5, 0, kFlecheBas);
  const int chiffres[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const int d = chiffres[row][column];
      place(Number.Load(d), column, row + 1, std::to_string(d));
    }
  place(Number.Load(0), 0, 4, "0");
  place(Decimal, 1, 4, kPointCentre);
  // Keys 10 and 11 share the digits' handlers: NumberClick treats them as exponent marks, and
  // NumberDragDrop refuses them, since they have no register.
  place(Number.Load(10), 0, 5, "E+");
  place(Number.Load(11), 1, 5, "E-");
  struct Touche {
    int index, column, row;
    const char* caption;
  };
  // Both the index and the caption carry meaning. ReadOutKeyPress relies on 0 to 4 for =, +, X, -
  // and /, and the caption is the name under which CalculeOperation is asked for the operation.
  const Touche operations[] = {{4, 3, 1, "/"},   {6, 4, 1, kRacine}, {2, 3, 2, "X"},  {5, 4, 2, "^2"},
                               {3, 3, 3, "-"},   {11, 4, 3, "1/x"},  {9, 2, 4, "+/-"}, {1, 3, 4, "+"},
                               {12, 4, 4, "y^x"}, {8, 2, 5, "LN"},   {10, 3, 5, "Exp"}, {0, 4, 5, "="}};
  for (const Touche& t : operations) place(Operator.Load(t.index), t.column, t.row, t.caption);

  const char* registres[] = {"Sto", "Sto+", "Sto-", "Rcl"};
  for (int m = 0; m < 4; ++m) place(StoRcl.Load(m), 5, m + 1, registres[m]);
  // In this font the codes defined at the top appear as arrows, dot and radical sign. Key 0 is
  // included because its caption may be the up arrow.
  for (tk::CommandButton* symbol : {&CancelEntry(0), &BougePile(0), &BougePile(1), &Decimal, &Operator(6), &Operator(0)})
    symbol->SetFontName("Symbol");

  ListeOpe.Move(120, kHaut + kPasY * 6, 2130, 315);
  // Sorting gives up the order of kFonctions, so a function is identified by its text and not by
  // its position.
  ListeOpe.SetSorted(true);
  ListeOpe.SetStyle(2);
  // The key of the last function chosen stands beside the list, wide enough for its name.
  Operator.Load(13).Move(2370, kHaut + kPasY * 6, 1800, kHauteur);
  Operator(13).SetVisible(false);
  place(BoutonCopier, 5, 5, "&Copier");

  // Memories A and B beside the key pad.
  M1.Move(4560, 120, 1650, 330);
  M2.Move(4560, 2580, 1650, 330);
  const char* memoires[2][5] = {{"Cl A", "A+x", "A-x", "A+x^2", "Rcl A"}, {"Cl B", "B+x", "B-x", "B+x^2", "Rcl B"}};
  for (int i = 0; i < 5; ++i) {
    tk::CommandButton& a = Memoire1.Load(i);
    a.Move(4560, 480 + 390 * i, 1650, 360);
    a.SetCaption(memoires[0][i]);
    tk::CommandButton& b = Memoire2.Load(i);
    b.Move(4560, 2940 + 390 * i, 1650, 360);
    b.SetCaption(memoires[1][i]);
  }
  for (tk::TextBox* box : {&M1, &M2}) {
    box->SetAlignment(tk::vbRightJustify);
    box->SetLocked(true);
  }

  const int bas = kHaut + kPasY * 7 + 60;
  BoutonAide.Move(120, bas, 1140, 420);
  Cancel.Move(1350, bas, 1380, 420);
  Cancel.SetCaption("&Effacer tout");
  Abandonner.Move(2820, bas, 1140, 420);
  Abandonner.SetCaption("&Fermer");
  Abandonner.SetCancel(true);
  OK.Move(5070, bas, 1140, 420);
  OK.SetCaption("o&K");
}

// Load steps 1 to 11.
void Calc::Charge() {
  // The window belongs to whichever one is active at load; the former owner is kept for Decharge
  // to put back.
  EtapeSansErreur([&] { AncienProprietaire = SetOwner(tk::ActiveWindowForm()); });
  Initialise();
}

// Serves the load and EffaceTout alike. In the second case the memories and registers return to
// what was last saved at an unload.
void Calc::Initialise() {
  CentreFeuille(*this);
  EtapeSansErreur([] { TextesCalc(); });
  EtapeSansErreur([&] {
    M1.SetText(MemoiresSauvees[0]);
    M2.SetText(MemoiresSauvees[1]);
    for (int d = 0; d < 10; ++d) Number(d).SetTag(Registres[size_t(d)]);
  });
  PointDecimal = false;
  OperationEnAttente = false;
  Operateur = " ";
  EtapeSansErreur([&] {
    Pile1(1).SetText("");
    Pile1(2).SetText("");
  });
  // Any stored value other than 1 counts as algebraic.
  const int16_t notation = NotationCalculatrice == 1 ? 1 : 0;
  EtapeSansErreur([&] { OptionNotations(notation).SetValue(tk::vbChecked); });
  EtapeSansErreur([&] { ChoisitNotation(notation); });
  EtapeSansErreur([&] {
    const std::string start = Trim(ValeurCalculatrice);
    // A starting 0 is shown as an empty display, so that digits added to it do not follow a zero.
    ReadOut.SetText(start == "0" ? "" : start);
    SelectionneTout(ReadOut);
  });
  EtapeSansErreur([&] { RemplitFonctions(); });
  EtatSaisie = ValeurCalculatrice.empty() ? "NONE" : "NUMS";
  // Makes the point in the given number count as the user's: with 2.5 at the start, the digit
  // button 3 gives 2.53.
  if (Contient(ValeurCalculatrice, ".")) PointDecimal = true;
  tk::SetMousePointer(tk::vbDefault);
}

void Calc::Decharge() {
  EtapeSansErreur([&] { SetOwner(AncienProprietaire); });
  EtapeSansErreur([&] {
    MemoiresSauvees[0] = M1.Text();
    MemoiresSauvees[1] = M2.Text();
    for (int d = 0; d < 10; ++d) Registres[size_t(d)] = Number(d).Tag();
  });
}

void Calc::EffaceTout() {
  Initialise();
  EtapeSansErreur([&] {
    ReadOut.SetTag(ReadOut.Text());
    ReadOut.SetText("");
    DonneFocus(ReadOut);
  });
  // Initialise blanks the boxes of the levels; the numbers behind them are cleared here.
  Pile.fill(0);
}

void Calc::RemplitFonctions() {
  std::string text = kFonctions, separator = ",";
  RemplitListeDernierCompris(ListeOpe, text, separator, 0, -1, 0);
  // Selecting an entry counts as a click on the list. Without the flag, filling the list would
  // apply a function to the display at once.
  SauteClic = true;
  ListeOpe.SetListIndex(1);
}

void Calc::ChoisitNotation(int16_t notation) {
  NotationCalculatrice = notation;
  const bool polonaise = notation == 1;
  // These controls work on the stack and are hidden in algebraic notation. Level 1 stays visible,
  // since there it shows the first operand of a pending operation.
  for (tk::Control* c : {static_cast<tk::Control*>(&LastX), static_cast<tk::Control*>(&CancelEntry(2)),
                         static_cast<tk::Control*>(&Pile1(2)), static_cast<tk::Control*>(&BougePile(0)),
                         static_cast<tk::Control*>(&BougePile(1))})
    c->SetVisible(polonaise);
  Operator(0).SetCaption(OptionNotations(notation).Tag());
  DonneFocus(ReadOut);
}

void Calc::OptionNotationsClick(int i) {
  // The two boxes work as a pair: ticking one unticks the other, and unticking one selects the
  // other, so that a notation is in force either way.
  if (OptionNotations(i).Value() == tk::vbChecked) {
    ChoisitNotation(int16_t(i));
    OptionNotations(1 - i).SetValue(tk::vbUnchecked);
  } else {
    ChoisitNotation(int16_t(1 - i));
    OptionNotations(1 - i).SetValue(tk::vbChecked);
  }
}

void Calc::AfficheSelection() {
  EtapeSansErreur([&] { SelectionneTout(ReadOut); });
  DonneFocus(ReadOut);
}

void Calc::AfficheFin() {
  EtapeSansErreur([&] { ReadOut.SetSelStart(int(ReadOut.Text().size())); });
  DonneFocus(ReadOut);
}

void Calc::Echec() { AfficheMessageNumero(3, 0, "", ""); }

void Calc::OperatorClick(int k) {
  try {
    // An exception from either notation ends in the failure message, with the display selected for
    // retyping.
    if (NotationCalculatrice == 1) OperateurPolonais(k);
    else OperateurAlgebrique(k);
  } catch (...) {
    Echec();
    AfficheSelection();
  }
}

void Calc::OperateurPolonais(int k) {
  ReadOut.SetTag(ReadOut.Text());
  Operateur = Operator(k).Caption();
  Pile[0] = LitNombre(ReadOut.Text());
  const bool saisie = EtatSaisie == "NUMS" || EtatSaisie == "ENTER";
  // After typing or entering, x is the display and y is level 1. After a result, which already
  // stands in level 1, the operands are levels 1 and 2. For 3, enter, 4, + the first key puts 3 in
  // Pile[1]; + then takes x = 4 and y = 3, and leaves 7 in Pile[1].
  double x = saisie ? Pile[0] : Pile[1];
  const double y = saisie ? Pile[1] : Pile[2];
  bool binary = false;
  if (k > 0) {
    bool error = false;
    const double r = Calcule(Operateur, x, y, binary, error);
    // Tested before any level moves, so a failed operation leaves levels 1 to 10 as they were.
    if (error) {
      Echec();
      AfficheSelection();
      return;
    }
    x = r;
  }
  if (k == 0) {
    // Runs from the top down so that each level is read before it is overwritten; what was in
    // Pile[10] is lost.
    for (int j = 10; j >= 1; --j) Pile[size_t(j)] = Pile[size_t(j - 1)];
  } else if (binary) {
    Pile[1] = x;
    // A typed operand never was on the stack, so nothing drops. After a result, levels 2, 5, 9 and
    // a + become 7, 9.
    if (EtatSaisie != "NUMS") {
      for (int j = 2; j <= 9; ++j) Pile[size_t(j)] = Pile[size_t(j + 1)];
      Pile[10] = 0;
    }
  } else {
    // A function of a typed number adds a level: with 5 in level 1, typing 9 and pressing the
    // radical gives 3 over 5. Otherwise the result replaces level 1.
    if (EtatSaisie == "NUMS")
      for (int j = 10; j >= 2; --j) Pile[size_t(j)] = Pile[size_t(j - 1)];
    Pile[1] = x;
  }
  ReadOut.SetText(FormateNombreLibre(x));
  Pile1(1).SetText(FormateNombreLibre(Pile[1]));
  Pile1(2).SetText(FormateNombreLibre(Pile[2]));
  EtatSaisie = k == 0 ? "ENTER" : "OPS";
  AfficheSelection();
}

void Calc::OperateurAlgebrique(int k) {
  ReadOut.SetTag(ReadOut.Text());
  const double x = LitNombre(ReadOut.Text());
  const std::string touche = Operator(k).Caption();
  // Key 0 is left out, as it completes an operation and is not one itself.
  const bool binaire = k > 0 && EstBinaire(touche);
  auto calcule = [&](const std::string& name, double& r) {
    bool binary = false, error = false;
    // The display goes in as x and the first operand as y: for 8 - 3 =, x is 3 and y is 8.
    r = Calcule(name, x, Accumulateur, binary, error);
    if (!error) return true;
    Echec();
    AfficheSelection();
    return false;
  };
  double r = 0;
  // A second two-operand key first completes the waiting one, without precedence: 2 + 3 X shows 5,
  // and 4 = then gives 20. A failure returns early and keeps the operation pending.
  if (OperationEnAttente && (k == 0 || binaire)) {
    if (!calcule(Operateur, r)) return;
    ReadOut.SetText(FormateNombreLibre(r));
    Pile1(1).SetText(ReadOut.Text());
    if (k == 0) {
      OperationEnAttente = false;
    } else {
      // Read back from the display, so the chain goes on from the number as shown.
      Accumulateur = LitNombre(ReadOut.Text());
      Operateur = touche;
    }
  } else if (binaire) {
    Pile1(1).SetText(ReadOut.Text());
    Accumulateur = x;
    Operateur = touche;
    OperationEnAttente = true;
  } else if (k > 0) {
    // A function applies to the display and leaves a pending operation waiting.
    if (!calcule(touche, r)) return;
    ReadOut.SetText(FormateNombreLibre(r));
  }
  // "=" with nothing pending keeps the user's number.
  EtatSaisie = "OPS";
  AfficheSelection();
}

void Calc::NumberClick(int d) {
  EtapeSansErreur([&] {
    // After a result or an entry the first digit starts a new number.
    if (EtatSaisie != "NUMS") {
      ReadOut.SetText("");
      PointDecimal = false;
    }
    const std::string text = ReadOut.Text();
    if (d <= 9) {
      const std::string digit = std::to_string(d);
      // With PointDecimal false, a recalled 3.7 followed by the digit 5 becomes 35.
      const size_t point = text.find('.');
      // A point that came with a recalled number is not the user's: the digit starts the number again.
      if (point == std::string::npos || PointDecimal) ReadOut.SetText(text + digit);
      else ReadOut.SetText(Trim(text.substr(0, point)) + digit);
    } else {
      const std::string mark = d == 10 ? "E+" : "E-";
      if (!Contient(text, "E")) {
        const std::string shown = text + mark;
        // An exponent needs a number before it, so on an empty display E+ gives 1E+.
        ReadOut.SetText(shown == mark ? "1" + mark : shown);
      } else {
        // The bare E is tried last. Taken first, it would turn 2E+5 into 2E-+5 instead of 2E-5.
        for (const char* old : {"E+", "E-", "E"})
          if (Contient(text, old)) {
            ReadOut.SetText(RemplaceTexte(text, old, mark));
            break;
          }
      }
    }
  });
  EtatSaisie = "NUMS";
  AfficheFin();
}

void Calc::DecimalClick() {
  EtapeSansErreur([&] {
    if (EtatSaisie != "NUMS") ReadOut.SetText("0.");
    else if (!Contient(ReadOut.Text(), ".")) ReadOut.SetText(ReadOut.Text() + ".");
  });
  // Set even when the point was already there: pressing this key claims it, and the digits that
  // follow go behind it.
  PointDecimal = true;
  EtatSaisie = "NUMS";
  AfficheFin();
}

void Calc::CancelEntryClick(int i) {
  EtapeSansErreur([&] {
    const std::string text = ReadOut.Text();
    if (i == 0) {
      // An exponent mark goes as a whole: 1E+ becomes 1, not 1E.
      const std::string fin = text.size() >= 2 ? UpperCase(text.substr(text.size() - 2)) : "";
      if (text.size() < 2) ReadOut.SetText("");
      else if (fin == "E-" || fin == "E+") ReadOut.SetText(text.substr(0, text.size() - 2));
      else ReadOut.SetText(text.substr(0, text.size() - 1));
    } else if (i == 1) {
      ReadOut.SetText("");
    } else {
      // Pile[0] is left out because it merely holds the display, read anew before it is used.
      for (int j = 1; j <= 10; ++j) Pile[size_t(j)] = 0;
      Pile1(1).SetText("");
      Pile1(2).SetText("");
    }
  });
  AfficheFin();
}

void Calc::BougePileClick(int i) {
  try {
    ReadOut.SetTag(ReadOut.Text());
    if (i == 0) {
      Pile[0] = LitNombre(ReadOut.Text());
      for (int j = 10; j >= 1; --j) Pile[size_t(j)] = Pile[size_t(j - 1)];
      // Level 2 must take the text of level 1 before that is replaced by the display.
      Pile1(2).SetText(Pile1(1).Text());
      Pile1(1).SetText(ReadOut.Text());
      // The display now stands in level 1 as well, so the next operator has to take its operands
      // from the stack.
      EtatSaisie = "OPS";
    } else {
      for (int j = 1; j <= 9; ++j) Pile[size_t(j)] = Pile[size_t(j + 1)];
      Pile[10] = 0;
      Pile1(1).SetText(Pile1(2).Text());
      // The number that moves into level 2 had no box of its own, so it comes from Pile.
      Pile1(2).SetText(FormateNombreLibre(Pile[2]));
    }
  } catch (const vb::RuntimeError&) {
    // A stack key that fails ends at once.
  }
  AfficheSelection();
}

void Calc::MemoireClick(tk::TextBox& box, int i, bool memoireB) {
  try {
    ReadOut.SetTag(ReadOut.Text());
    const double x = vb::Val(ReadOut.Text());
    // An empty memory reads as 0, so the first A+x simply stores x.
    const double v = vb::Val(box.Text());
    auto montre = [&](double r) {
      // Thrown before the box is written: a sum too large leaves the memory unchanged and ends in
      // the failure message.
      if (!std::isfinite(r)) throw vb::RuntimeError(vb::err::Overflow);
      box.SetText(FormateNombreLibre(r));
    };
    switch (i) {
      case 0: box.SetText(""); break;
      case 1: montre(v + x); break;
      case 2: montre(v - x); break;
      case 3: montre(v + x * x); break;
      case 4:
        ReadOut.SetText(box.Text());
        // A recalled number counts as typed, so that in Polish notation it serves as x like one
        // entered by hand.
        EtatSaisie = "NUMS";
        break;
      default: break;
    }
    // After A+x^2 the caret goes to the end and after B+x^2 it is not set here; the other keys
    // select the whole display.
    if (i != 3) EtapeSansErreur([&] { SelectionneTout(ReadOut); });
    else if (!memoireB) EtapeSansErreur([&] { ReadOut.SetSelStart(int(ReadOut.Text().size())); });
  } catch (...) {
    Echec();
  }
  DonneFocus(ReadOut);
}

void Calc::NumberDragDrop(int d, tk::Control& source) {
  // Ends the drag first, so that a drop which is refused below ends it too.
  EtapeSansErreur([&] { source.Drag(0); });
  if (d > 9 || source.Name() != "StoRcl") return;
  EtapeSansErreur([&] {
    tk::CommandButton& key = Number(d);
    const double shown = LitNombre(ReadOut.Text());
    // The register of a digit is the Tag of its key, filled by Initialise and saved by Decharge.
    const double held = vb::Val(key.Tag());
    auto garde = [&](double r) {
      // A result that is not finite is not stored, and the register keeps its former number.
      if (std::isfinite(r)) key.SetTag(vb::Str(r));
    };
    switch (ModeStoRcl) {
      case 0: garde(shown); break;
      case 1: garde(shown + held); break;
      case 2: garde(shown - held); break;
      case 3: ReadOut.SetText(key.Tag()); break;
      default: break;
    }
  });
  EtatSaisie = "NUMS";
  AfficheFin();
}

void Calc::ListeOpeClick() {
  // Swallows a single click, the one raised by a selection the user did not mean to apply.
  if (SauteClic) {
    SauteClic = false;
    return;
  }
  EtapeSansErreur([&] {
    // The caption has to be in place before OperatorClick(13), which takes the name of the
    // function from it.
    Operator(13).SetCaption(ListeOpe.Text());
    Operator(13).SetVisible(true);
  });
  OperatorClick(13);
}

void Calc::ListeOpeKeyDown(int& keyCode) {
  // Cleared first, so that Space or Return applies the selected function even after the arrow keys
  // had set the flag.
  SauteClic = false;
  if (keyCode == tk::vbKeyEscape) {
    DonneFocus(ReadOut);
  } else if (keyCode == tk::vbKeySpace || keyCode == tk::vbKeyReturn) {
    ListeOpeClick();
  } else if (keyCode >= tk::vbKeyPageUp && keyCode <= tk::vbKeyDown) {
    // Moving through the list applies nothing.
    SauteClic = true;
  }
}

void Calc::ReadOutChange() {
  EtapeSansErreur([&] {
    const std::string text = ReadOut.Text();
    if (text.starts_with(".")) {
      // The added 0 shifts the text by one place and the caret moves with it: .5 with the caret at
      // 2 becomes 0.5 with the caret at 3.
      const int caret = ReadOut.SelStart();
      ReadOut.SetText("0" + text);
      ReadOut.SetSelStart(caret + 1);
      return;
    }
    // Past the first character a minus is accepted only in a number with an exponent; a pasted 5-3
    // becomes 53.
    if (!Contient(text, "E") && text.find('-', 1) != std::string::npos) ReadOut.SetText(RemplaceTexte(text, "-", ""));
  });
}

void Calc::ReadOutKeyPress(int& key) {
  const std::string text = ReadOut.Text();
  auto comme = [&](int k) {
    // The character is swallowed, so an operator typed on the keyboard acts like its button and
    // does not appear in the display.
    key = 0;
    OperatorClick(k);
  };
  if (key == ',') key = '.';
  if (key == 'e') key = 'E';
  switch (key) {
    case tk::vbKeyReturn:
    case '=': return comme(0);
    case '+': return comme(1);
    case '*': return comme(2);
    // The minus key subtracts, even right after an E; a sign is entered with the +/- and E-
    // buttons.
    case '-': return comme(3);
    case '/':
    case ':': return comme(4);
    case '.':
      if (Contient(text, ".")) {
        key = 0;
        return;
      }
      // With everything selected, or nothing in the display, the point starts a new number as 0.
      // with the caret behind it.
      if (ReadOut.SelLength() == int(text.size())) {
        key = 0;
        ReadOut.SetText("0.");
        ReadOut.SetSelStart(2);
        return;
      }
      break;
    case tk::vbKeyEscape: AfficheFin(); break;
    case 'E':
      if (Contient(text, "E")) {
        key = 0;
        return;
      }
      break;
    case tk::vbKeyBack: break;
    default:
      // Returns before EtatSaisie is set, so a refused key does not turn a result into a typed
      // number.
      if (key < '0' || key > '9') {
        key = 0;
        return;
      }
  }
  // No clearing is needed here as in NumberClick: a result is left selected, and a typed digit
  // replaces it.
  EtatSaisie = "NUMS";
  DonneFocus(ReadOut);
}

void Calc::FormKeyDown(int& keyCode, int shift) {
  if (keyCode == tk::vbKeyF1) {
    SetHelpContextID(AideCalculatrice);
    AfficheAide(1, AideCalculatrice);
    // Zeroed before the shared key handling below, which would otherwise still receive F1.
    keyCode = 0;
  }
  GereToucheClavier(-1, keyCode, shift, -1);
  DonneFocus(ReadOut);
}
