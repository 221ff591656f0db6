/*
 * Lays out the window whenever its size changes and has CacheMessages called when the mouse moves
 * over certain controls. LieEvenementsGeometrie connects both. Form_Resize sizes the outer frames
 * first, then the three curve frames, then whatever takes its position or width from them, so its
 * steps depend on their order. DispositionFaite remembers that the normal size has been laid out,
 * while a maximised window is laid out again at each Resize.
 */
#include "app/means/windows/means_window.h"

#include <algorithm>

#include "app/mainwindow/main_window.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

// Fixed size when normal; the curve frames stretch across the frame when
// maximised.
void Quilvar::Form_Resize() {
  EtapeSansErreur([this] { CadreFermer.SetLeft(ScaleWidth() - CadreFermer.Width()); });
  // A maximised or minimised window refuses the size: the step is skipped.
  EtapeSansErreur([this] {
    if (WindowState() == tk::vbNormal || FenetreMdi().WindowState() == tk::vbNormal) {
      SetHeight(7600);
      SetWidth(12120);
    }
  });
  // The normal size is fixed, so one layout is enough: -1 records that it has been done.
  if (WindowState() == tk::vbNormal && DispositionFaite == -1) return;
  if (WindowState() != tk::vbMinimized && (Height() < tk::AsHeld(7600) || Width() < tk::AsHeld(12050))) {
    // The nested Resize lays the window out at its fixed size.
    EtapeSansErreur([this] { SetWindowState(tk::vbNormal); });
    return;
  }
  EtapeSansErreur([this] { CadreCourbe(0).SetVisible(false); });
  bool visibles = false;
  for (int k = 1; k <= 3; ++k)
    EtapeSansErreur([this, k, &visibles] {
      // Visibility is read before the frame is hidden, because CalculeFinale runs at the end only
      // if one of the three was showing.
      visibles = visibles || CadreCourbe(k).Visible();
      CadreCourbe(k).SetVisible(false);
    });
  EtapeSansErreur([this] { CadreEcran.SetWidth(ScaleWidth()); });
  EtapeSansErreur([this] { GrandCadre.SetWidth(ScaleWidth()); });
  float h = 0;
  // A parent height of 10670 gives (10670 - 980 - 690) / 3 = 3000 per frame; h stays 0 if this
  // step fails.
  EtapeSansErreur([&h] { h = float(FenetreMdi().Height() - 980 - 690) / 3; });
  for (int k = 1; k <= 3; ++k) {
    EtapeSansErreur([this, k, h] {
      // Capped at the room left below the frame's top, so that it does not run past the bottom of
      // the window.
      CadreCourbe(k).SetHeight(int(std::min<float>(h, float(ScaleHeight() - CadreCourbe(k).Top()))));
    });
    // A third each, in whole pixels, could end a pixel past the right edge:
    // the third frame takes what the first two leave.
    EtapeSansErreur([this, k] {
      // A scale width of 1000 gives 333, 333 and 334; the third frame reads the first two widths,
      // so k must rise.
      const int tiers = ScaleWidth() / 3;
      CadreCourbe(k).SetWidth(k < 3 ? tiers : ScaleWidth() - CadreCourbe(1).Width() - CadreCourbe(2).Width());
    });
    EtapeSansErreur([this, k] { BoutonLoupe(k).SetLeft(CadreCourbe(k).Width() - BoutonLoupe(k).Width() - 50); });
    EtapeSansErreur([this, k] { Message(k).SetTop(CadreCourbe(1).Height() - Message(k).Height()); });
    EtapeSansErreur([this, k] { Message(k).SetWidth(CadreCourbe(k).Width() - 50); });
  }
  EtapeSansErreur([this] { CadreCourbe(2).SetLeft(CadreCourbe(1).Width()); });
  // Built on the left edge of the second frame, which must be set first.
  EtapeSansErreur([this] { CadreCourbe(3).SetLeft(CadreCourbe(2).Left() + CadreCourbe(2).Width()); });
  for (int k = 1; k <= 5; ++k) {
    EtapeSansErreur([this, k] { Courbe(k).SetHeight(CadreCourbe(1).Height()); });
    EtapeSansErreur([this, k] { Courbe(k).SetWidth(CadreCourbe(1).Width() - 50); });
    // From its own left edge to the curve's right edge, so the curve's width comes first.
    EtapeSansErreur([this, k] { Dis(k).SetWidth(Courbe(k).Width() - Dis(k).Left()); });
    EtapeSansErreur([this, k] { Dis(k).ZOrder(0); });
  }
  // Raised after the Dis controls, which the loop above has just brought to the front.
  for (int k = 1; k <= 3; ++k) EtapeSansErreur([this, k] { Message(k).ZOrder(0); });
  EtapeSansErreur([this] { CadreCourbe(0).SetWidth(ScaleWidth()); });
  EtapeSansErreur([this] { Courbe(0).SetWidth(ScaleWidth()); });
  EtapeSansErreur([this] { Message(0).SetWidth(ScaleWidth()); });
  EtapeSansErreur([this] { CourbeTempo.SetWidth(ScaleWidth()); });
  EtapeSansErreur([this] { BoutonLoupe(0).SetLeft(ScaleWidth() - BoutonLoupe(0).Width()); });
  EtapeSansErreur([this] { BoutonLoupe(0).ZOrder(0); });
  EtapeSansErreur([this] { CadreDelta.SetLeft(CadreCourbe(1).Left()); });
  EtapeSansErreur([this] { CadreSigma.SetLeft(CadreCourbe(2).Left()); });
  EtapeSansErreur([this] { CadreDeltaCal.SetLeft(CadreCourbe(3).Left()); });
  // Under the third curve, but inside the window where that curve is near its right edge.
  EtapeSansErreur([this] {
    CadreOptionPrediction.SetLeft(
        std::min(CadreCourbe(3).Left(), GrandCadre.Width() - CadreOptionPrediction.Width() - 25));
  });
  EtapeSansErreur([this] { Enonces.SetLeft(ScaleWidth() - Enonces.Width()); });
  EtapeSansErreur([this] { Refresh(); });
  if (visibles) EtapeSansErreur([this] { CalculeFinale(0, 0); });
  // Any state but normal stores 0, so the return to normal size is laid out again.
  DispositionFaite = WindowState() == tk::vbNormal ? -1 : 0;
}

void Quilvar::LieEvenementsGeometrie() {
  Resize = [this] { Form_Resize(); };
  auto cache = [this](int, int, double, double) { CacheMessages(); };
  // Control arrays pass the element's index first, hence the extra int.
  auto cacheElement = [this](int, int, int, double, double) { CacheMessages(); };
  CadreDelta.MouseMove = cache;
  CadreEcran.MouseMove = cache;
  Enonces.MouseMove = cache;
  CaseDistribution.On(&tk::Control::MouseMove, cacheElement);
  OptionDelta.On(&tk::Control::MouseMove, cacheElement);
  OptionDeltaCal.On(&tk::Control::MouseMove, cacheElement);
  OptionPrediction.On(&tk::Control::MouseMove, cacheElement);
  OptionRepartition.On(&tk::Control::MouseMove, cacheElement);
  OptionSigma.On(&tk::Control::MouseMove, cacheElement);
}
