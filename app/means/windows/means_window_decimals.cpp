// The window's number of decimals: its box and scroll bar, and what a change
// of it redoes.
#include <cmath>

#include "app/means/effect_notation.h"
#include "app/means/windows/means_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"

// The order counts: the text is corrected first, then the scroll bar and NombreDecimales take it,
// and only then are titles, axes, curves and final values written again with the new count.
void Quilvar::Decimales_Change() {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  // Each write raises this handler again at once; the outer run goes on with the new text.
  E([this] {
    const std::string texte = Decimales.Text();
    // Corrected texts pass these tests unchanged. With a maximum of 8, "12" becomes "8", "-1"
    // becomes "0" and "2.7" becomes "3".
    if (!EstNumerique(texte)) {
      Decimales.SetText("2");
      return;
    }
    const double v = vb::Val(texte);
    if (v < 0)
      Decimales.SetText("0");
    else if (v > Ascens.Max())
      Decimales.SetText(std::to_string(Ascens.Max()));
    else
      Decimales.SetText(vb::CStr(std::nearbyint(v)));
  });
  // Read from the box again, as the step above may have replaced the text.
  E([this] { Ascens.SetValue(int(vb::Val(Decimales.Text()))); });
  E([this] { NombreDecimales = int16_t(vb::Val(Decimales.Text())); });
  E([this] {
    if (EtiPrep.Visible()) Don_Change(3);
  });
  E([this] {
    if (ModeCorrelation != 0) CalculeTestrho();
  });
  if (CalculFait) {
    // Curves 4 and 5 share the results of curves 1 and 3; the empty first entry lets k index
    // directly.
    const Descripteur* finales[] = {nullptr, &Finale1, &Finale2, &Finale3, &Finale1, &Finale3};
    for (int k = 1; k <= 5; ++k)
      E([this, k, &finales] {
        const auto& P = finales[k]->P;
        // The deviation curves are drawn without their noncentrality.
        Titres[k] = NotationDistributionEffet(-1, SymbolesCourbes[k], P[1], P[2], P[3], k >= 4 ? 0 : P[5], P[6],
                                              P[7], NombreDecimales);
      });
  }
  const int16_t d = NombreDecimales;
  for (int k = 1; k <= 5; ++k)
    E([this, k, d] {
      TagGarde garde(Courbe(k));
      Courbe(k).Cls();
      // The bounds go in twice, rounded as texts and unrounded as values.
      EcritBornesAxe(Courbe(k), FormateNombre(AbscisseMin[k], d), FormateNombre(AbscisseMax[k], d), AbscisseMin[k],
                     AbscisseMax[k], ValeurCentrale(k), d);
      AfficheIntituleDis(Courbe(k), Titres[k]);
      Dis(k).ZOrder(0);
    });
  for (int k = 1; k <= 3; ++k)
    E([this, k] {
      Message(k).ZOrder(0);
      BoutonLoupe(k).ZOrder(0);
    });
  E([this] {
    // Ends this step alone; the final values below are still rewritten.
    if (!Visible()) return;
    int16_t toutes = 0;
    TraceDistributionsEffet(toutes, -1);
  });
  E([this] { AfficheValeursFinales(); });
}

void Quilvar::Decimales_LostFocus() {
  if (LitNombre(Decimales) == 0) Decimales.SetText("0");
}
