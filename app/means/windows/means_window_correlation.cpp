// The correlation frame: r, n and the hypothesis on ρ, with the usual test
// shown at once.
#include <cmath>

#include "app/means/correlation_test.h"
#include "app/means/windows/means_window.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

void Quilvar::CalculeTestrho() {
  testRho.SetCaption("");
  // A run-time error ends the test with the label left empty, as a failed
  // distribution call does.
  try {
    const double n = LitNombre(TexteEffectif);
    if (n < 3) return;
    const double r = LitNombre(TexteCorrel);
    if (std::fabs(r) >= 1) return;
    double r0 = LitNombre(TexteHypoR);
    if (std::fabs(r0) >= 1) {
      // Runs the hypothesis update and a nested test first.
      TexteHypoR.SetText("0");
      r0 = 0;
    }
    const int16_t hypothese = OptionH(1).Value() ? 1 : OptionH(2).Value() ? 2 : 0;
    testRho.SetCaption(TexteTestRho(n, r, r0, hypothese, NombreDecimales));
  } catch (const vb::RuntimeError&) {
  }
}

void Quilvar::TexteHypoR_Change() {
  testRho.SetCaption("");
  const double r0 = LitNombre(TexteHypoR);
  if (r0 != 0) {
    // ρ≠0 is hidden whichever button is selected: left visible, it would
    // label the one-sided Pr(R > r) as two-sided.
    const bool bilaterale = OptionH(0).Value();
    OptionH(0).SetVisible(false);
    if (bilaterale) {
      const int i = r0 > 0 ? 1 : 2;
      OptionH(i).SetValue(true);
      CalculeTestrho();
    }
    tk::DoEvents();
  } else {
    const int i = OptionH(1).Value() ? 1 : OptionH(2).Value() ? 2 : 0;
    OptionH(0).SetVisible(true);
    tk::DoEvents();
    OptionH(i).SetValue(true);
    CalculeTestrho();
    DonneFocus(TexteHypoR);
  }
  CalculeTestrho();
}

void Quilvar::TexteCorrel_Change() {
  SaisieModifiee = -1;
  VideResultats();
  CalculeTestrho();
}

void Quilvar::TexteEffectif_Change() {
  SaisieModifiee = -1;
  VideResultats();
  if (TexteEffectif.Tag() != Trim(TexteEffectif.Text())) TexteEffectif.SetTag(Trim(TexteEffectif.Text()));
  CalculeTestrho();
}

// Digits, blanks, "!" and control keys pass.
void Quilvar::TexteEffectif_KeyPress(int& KeyAscii) {
  if ((KeyAscii >= 34 && KeyAscii <= 47) || KeyAscii > 57) KeyAscii = 0;
}

void Quilvar::TexteEffectif_LostFocus() {
  if (!(LitNombre(TexteEffectif) > 3)) TexteEffectif.SetText("3");
  if (SaisieModifiee != 0) CacheCourbe(3);
}
