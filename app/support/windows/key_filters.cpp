#include "app/support/windows/key_filters.h"

#include <QString>
#include <cmath>

#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/platform/toolkit/text.h"
#include "app/support/number_display.h"
#include "app/support/windows/main_window_seams.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

static void OuvreCalculatriceModale();

int16_t ModeRecouvrement = 0;
int16_t TypeOperation = 0;
std::string ValeurCalculatrice;
int32_t RetourCalculatrice = 0;
std::string MotCherche;

namespace {

// The text, caret and selection of a text box or a combo box.
struct Entry {
  tk::TextBox* box = nullptr;
  tk::ComboBox* combo = nullptr;
  std::string Text() const { return box ? box->Text() : combo->Text(); }
  int SelStart() const { return box ? box->SelStart() : combo->SelStart(); }
  int SelLength() const { return box ? box->SelLength() : combo->SelLength(); }
  void SetSelLength(int n) const { box ? box->SetSelLength(n) : combo->SetSelLength(n); }
  const std::string& Tag() const { return box ? box->Tag() : combo->Tag(); }
};

bool Holds(const std::string& text, char c) { return text.find(c) != std::string::npos; }

void Overwrite(const Entry& e) {
  if (ModeRecouvrement == 0 || e.SelLength() != 0) return;
  const int caret = e.SelStart();
  if (caret <= 0) return;
  const QString text = tk::Q(e.Text());
  if (text.isEmpty()) return;
  const int at = std::min<int>(caret, int(text.size()) - 1);
  if (text[at].unicode() > 31) e.SetSelLength(1);
}

// The key of a number box once filtered: 0 when refused.
int NumberKey(int16_t mode, int key, const std::string& text) {
  switch (key) {
    case ' ': return mode < 0 ? 0 : key;
    case '(': case ')': case '[': case ']': case '{': case '}': case ':': case '>': return key;
    case '*': return (mode != 3 && (Holds(text, '/') || Holds(text, '*'))) || mode == -2 ? 0 : key;
    case '/': return Holds(text, '/') || Holds(text, '*') || mode == -2 || mode == -3 ? 0 : key;
    case '\'': case '%': return key;
    case ',': return mode == -3 ? key : '.';
    case 'D': case 'E': case 'd': case 'e': return 'E';
    default: break;
  }
  if (key < '*' || key > 'e' || key > '9') return 0;
  return key;  // "+", "-", ".", the digits
}

// The text selected in a text box, a rich-text box or a combo box's editor.
std::string TexteSelectionne(tk::Control* active) {
  if (auto* box = dynamic_cast<tk::TextBox*>(active)) return box->SelText();
  if (auto* rich = dynamic_cast<tk::RichTextBox*>(active)) return rich->SelText();
  if (auto* combo = dynamic_cast<tk::ComboBox*>(active)) {
    const QString text = tk::Q(combo->Text());
    return tk::S(text.mid(combo->SelStart(), combo->SelLength()));
  }
  return {};
}

// The calculator closed without a value.
struct SansValeur {};

}  // namespace

void FiltreToucheNombre(int16_t mode, int& key) {
  if (key < 32) return;
  try {
    Entry e;
    tk::Control* active = tk::ActiveControl();
    e.box = dynamic_cast<tk::TextBox*>(active);
    if (!e.box) e.combo = dynamic_cast<tk::ComboBox*>(active);
    if (!e.box && !e.combo) return;
    Overwrite(e);
    if (mode == 0) return;
    if (e.Tag() == "@") {
      if (key < '0' || key > '9') key = 0;
      return;
    }
    key = NumberKey(mode, key, e.Text());
  } catch (const vb::RuntimeError&) {
    // A key that cannot be filtered is passed as typed.
  }
}

int FiltreToucheNom(int key, int16_t allowAccents, int16_t /*allowBrackets*/, int16_t allowOperators) {
  switch (key) {
    case 8: case 9: case 13: case ' ': case ',': case '[': case ']': case '_': return key;
    case '(': case ')': case '+': case '-': case '.': return allowOperators ? key : 0;
    default: break;
  }
  if ((key >= 224 && key <= 246) || (key >= 249 && key <= 255)) return allowAccents ? key : 0;
  if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9')) return key;
  return 0;
}

void FiltreChiffreUnique(tk::TextBox& box, int& key) {
  if (key >= '0' && key <= '9') {
    try {
      box.SetText("");
    } catch (const vb::RuntimeError&) {
      // A key that cannot be filtered is passed as typed.
    }
  } else {
    key = 0;
  }
}

void GereToucheClavier(int16_t navigation, int& keyCode, int shift, int16_t arrows) {
  try {
    if (keyCode == 'Z' && shift == 2) tk::SendKeys("^(Z)");
    if (shift == 2) return;
    tk::Control* active = tk::ActiveControl();
    if (keyCode == tk::vbKeyReturn && dynamic_cast<tk::CheckBox*>(active)) keyCode = 0;
    if (keyCode == tk::vbKeyInsert && shift == 0) ModeRecouvrement = ModeRecouvrement ? 0 : -1;
    if (keyCode == tk::vbKeyF9 && active) AppliqueOperation(*active, -9);
    if (navigation != -1 || !active) return;
    const bool button = dynamic_cast<tk::CommandButton*>(active) != nullptr;
    const bool box = dynamic_cast<tk::TextBox*>(active) != nullptr;
    const bool lineOrBar = arrows == -1 && (box || dynamic_cast<tk::HScrollBar*>(active));
    switch (keyCode) {
      case tk::vbKeyReturn: {
        const bool combo = dynamic_cast<tk::ComboBox*>(active) != nullptr;
        if ((box && active->Tag() != "¤") ||
            (combo && active->Tag() != "¤" && active->Parent().Name() != NomDialogueRecherche))
          tk::SendKeys("{Tab}");
        break;
      }
      case tk::vbKeyRight:
      case tk::vbKeyDown:
        if (button || (keyCode == tk::vbKeyDown && lineOrBar)) {
          tk::SendKeys("{Tab}");
          keyCode = 0;
        }
        break;
      case tk::vbKeyLeft:
      case tk::vbKeyUp:
        if (button || (keyCode == tk::vbKeyUp && lineOrBar)) {
          tk::SendKeys("+{Tab}");
          keyCode = 0;
        }
        break;
      default: break;
    }
  } catch (const vb::RuntimeError&) {
    // A key that cannot be filtered is passed as typed.
  }
}

void AppliqueOperation(tk::Control& control, int16_t mode) {
  auto* box = dynamic_cast<tk::TextBox*>(&control);
  // A combo box that takes a typed number, as the probability lists do.
  auto* combo = dynamic_cast<tk::ComboBox*>(&control);
  try {
    double x = 0;
    if (mode == -1) {
      if (!box && !combo) throw vb::RuntimeError(438);
      x = box ? LitNombre(*box) : LitNombre(*combo);
    } else if (mode == -9) {
      TypeOperation = -9;
      std::string start = TexteSelectionne(tk::ActiveControl());
      if (!EstNumerique(start)) start = tk::Clipboard::GetText();
      x = EstNumerique(start) ? ValeurTexte(start) : 0;
    }
    switch (TypeOperation) {
      case 0:
        ValeurCalculatrice = FormateNombreLibre(x);
        OuvreCalculatriceModale();
        if (ValeurCalculatrice.empty()) throw SansValeur{};
        break;
      case 1:
      case 2:
      case 3:
        // The inverse of 0 and the root of a negative number are failures, as
        // the division and the root raised them.
        if (TypeOperation == 1) {
          if (x == 0) throw vb::RuntimeError(vb::err::DivisionByZero);
          x = 1 / x;
        } else if (TypeOperation == 2) {
          if (x < 0) throw vb::RuntimeError(vb::err::InvalidArgument);
          x = std::sqrt(x);
        } else {
          x = x * x;
        }
        if (!std::isfinite(x)) throw vb::RuntimeError(vb::err::Overflow);
        ValeurCalculatrice = FormateNombreLibre(x);
        break;
      case -9:
        RetourCalculatrice = -1;
        ValeurCalculatrice = FormateNombreLibre(x);
        OuvreCalculatrice();
        tk::SetMousePointer(tk::vbDefault);
        if (ValeurCalculatrice.empty()) throw SansValeur{};
        break;
      default: break;
    }
    if (TypeOperation != -9 && ValeurCalculatrice.starts_with(".")) ValeurCalculatrice = "0" + ValeurCalculatrice;
    if (mode == -1) {
      if (box)
        box->SetText(ValeurCalculatrice);
      else
        combo->SetText(ValeurCalculatrice);
    } else if (mode == -9) {
      tk::Clipboard::Clear();
      tk::Clipboard::SetText(ValeurCalculatrice);
    }
  } catch (const vb::RuntimeError&) {
    // The control keeps its text.
  } catch (const SansValeur&) {
    // The calculator was left without a value: the control keeps its text.
  }
  if (mode == -1) DonneFocus(control);
  tk::SetMousePointer(tk::vbDefault);
}

void IncrementeParAscenseur(tk::RangeControl& scrollBar, tk::TextBox& box, int16_t minimum) {
  const double n = vb::Val(box.Text()) + scrollBar.Value();
  box.SetText(n >= minimum ? vb::CStr(n) : vb::CStr(minimum));
  scrollBar.SetValue(0);
}

namespace {

void ShowCalculator(int modal) {
  FenetreCalculatrice* calc = FenetresPrincipales.Calc;
  if (!calc) return;
  try {
    if (modal) {
      calc->ReadOut().SetText(ValeurCalculatrice);
      calc->Pile1(1).SetText("0");
      calc->Pile1(2).SetText("0");
    }
    calc->Feuille().Show(modal);
  } catch (const vb::RuntimeError&) {
    // A calculator in a bad state is made again.
    DechargeFeuille(calc->Feuille());
    AfficheFeuille(calc->Feuille(), 1);
  }
}

}  // namespace

static void OuvreCalculatriceModale() { ShowCalculator(1); }
void OuvreCalculatrice() { ShowCalculator(0); }

void LieIconeOperation(tk::ImageBox& operation) {
  operation.Click = [&operation] {
    TypeOperation = 0;
    operation.Drag(1);
  };
  operation.DragDrop = [&operation](tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(operation, -9);
  };
}
