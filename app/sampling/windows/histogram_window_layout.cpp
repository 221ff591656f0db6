// The histogram window's layout on every resize, the largest plot that fits,
// the size boxes and their bars in step, and the decimals bar.
#include <QLayout>
#include <algorithm>
#include <cmath>

#include "app/platform/runtime/number_text.h"
#include "app/plotting/plot_window_rules.h"
#include "app/plotting/plotting_state.h"
#include "app/sampling/windows/histogram_window.h"
#include "app/support/number_display.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {
}

// Lays the window out again on a resize and keeps the size boxes, in centimetres, in step with
// their bars, in tenths. Disposition enforces a least size, places the plot and the right-hand
// column, finds the largest plot that fits, then redraws or puts the old scale back. A box moves
// its bar and a bar writes its box; synchro_ breaks that circle. Index 1 stands for the height and
// 2 for the width, in the boxes, the bars and synchro_ alike.
tk::RangeControl& EchantillonsDensite::Ascenseur(int i) {
  return i == 1 ? static_cast<tk::RangeControl&>(AscHauteur) : AscLargeur;
}

void EchantillonsDensite::SauveEchelle() {
  echelle_ = {Graphique.ScaleMode(), Graphique.ScaleLeft(), Graphique.ScaleTop(), Graphique.ScaleWidth(),
              Graphique.ScaleHeight()};
}

// Scale takes two opposite corners, so the far one is rebuilt as origin plus extent: left -1 and
// width 4 give right 3. For a standard mode, setting the mode is enough.
void EchantillonsDensite::RetablitEchelle() {
  if (echelle_.mode != tk::vbUser) {
    Graphique.SetScaleMode(echelle_.mode);
    return;
  }
  Graphique.Scale(echelle_.left, echelle_.top, echelle_.left + echelle_.width, echelle_.top + echelle_.height);
}

// A minimized window is left as it is, and SansRedessin then keeps its value for the next layout.
void EchantillonsDensite::Disposition() {
  if (WindowState() == tk::vbMinimized) return;
  EtapeSansErreur([this] {
    if (Width() < tk::AsHeld(6500)) {
      // A maximized window is put back to normal before it is given a size.
      if (WindowState() == tk::vbMaximized) SetWindowState(tk::vbNormal);
      SetWidth(6500);
    }
  });
  EtapeSansErreur([this] {
    if (Height() < 7500) {
      if (WindowState() == tk::vbMaximized) SetWindowState(tk::vbNormal);
      SetHeight(7500);
    }
  });
  // A hidden window's inner area is laid out only when it is shown; set-up lays it out before.
  EtapeSansErreur([this] {
    if (window() && window()->layout()) window()->layout()->activate();
  });
  // Must precede the move of Graphique, so that RetablitEchelle has the scale from before the
  // resize.
  EtapeSansErreur([this] { SauveEchelle(); });

  const int W = ScaleWidth(), H = ScaleHeight();
  const int D = CadreOptions(1).Width(), T = Trait.Width();
  // C is the middle of the right-hand column and X the left edge of its frames. With W = 9600, D =
  // 2595 and T = 30, L is 6875, C is 8253 and X is 6981.
  const int L = W - D - T - 100, C = W - D / 2 - 50, X = C - D / 2 + 25;
  EtapeSansErreur([&] { Graphique.Move(0, CadreHaut.Height(), L, H); });
  EtapeSansErreur([&] { Trait.Move(L, 0, T, H); });
  // The column is stacked from the bottom up: each of the next moves reads the Top of a frame just
  // placed, so their order matters.
  EtapeSansErreur([&] { ImageCadreActions.Move(X, H - ImageCadreActions.Height() - 50); });
  EtapeSansErreur([&] { cadreDec.Move(X, ImageCadreActions.Top() - cadreDec.Height() - 50); });
  EtapeSansErreur([&] { CadreOptions(1).Move(X, cadreDec.Top() - CadreOptions(1).Height() - 50); });
  EtapeSansErreur([&] { CadreStyle.Move(X, CadreOptions(1).Top() - CadreStyle.Height()); });
  EtapeSansErreur([&] {
    CadreOptions(3).Move(X, CadreOptions(1).Top() - 4 * etiq(1).Height() - CadreOptions(1).Height() - 100);
  });
  EtapeSansErreur([&] { CadreHaut.SetWidth(L); });
  EtapeSansErreur([&] {
    int droite = L;
    // Goes from right to left, the reverse of the order in Design, so the clipboard icon touches
    // the right edge.
    for (tk::ImageBox* b : {&BoutonPressePapier, &BoutonBitmap, &BoutonTexte, &operation, &BoutonOK}) {
      b->SetLeft(droite - b->Width());
      droite = b->Left();
    }
  });
  // Inside the window's right edge, which a list wider than the option frames crossed.
  EtapeSansErreur([&] { ListeStats.Move(std::min(C - D / 2, W - ListeStats.Width() - 25), 50); });
  EtapeSansErreur([&] { ListeStats.SetHeight(CadreStyle.Top()); });
  EtapeSansErreur([&] { EtatLegende.Move(0, Height() - EtatLegende.Height()); });

  // Labels without text wait beside the plot, where the plotter does not print them.
  for (int i = 1; i <= 3; ++i)
    EtapeSansErreur([&] {
      tk::PictureBox& e = etiq(i);
      if (!e.Tag().empty()) return;
      float large = static_cast<float>(Width());
      DessineTexteEnrichi(0, 0, large, 8.25f, 6.0f, "\u00AB  \u00BB", e);
      e.Move(CadreOptions(3).Left(), static_cast<int>(std::lround(CadreOptions(3).Top() + CadreOptions(3).Height() +
                                                                  i * 0.75 * etiq(1).Height())));
    });

  double Hmax = 0, Wmax = 0;
  EtapeSansErreur([&] {
    const double Hp = Graphique.Height() / tk::kTwipsPerCm, Hb = CadreHaut.Height() / tk::kTwipsPerCm;
    const double Wp = Graphique.Width() / tk::kTwipsPerCm;
    // Room is kept for three heights of the top strip and 1.5 cm, then 80% of the whole
    // centimetres is taken: 13 cm with a strip of 0.7 leaves 9.4, hence 9, hence 7.2.
    Hmax = 0.8 * vb::Int(Hp - 3 * Hb - 1.5);
    Wmax = vb::Int(Wp - 1);
  });
  for (int i = 1; i <= 2; ++i)
    EtapeSansErreur([&] {
      tk::RangeControl& bar = Ascenseur(i);
      const int avant = bar.Value();
      bar.SetMax(vb::CInt(10 * (i == 1 ? Hmax : Wmax)));
      // The bar lowered to its new maximum rewrites its box.
      if (bar.Value() != avant) Ascenseur_Change(i);
    });
  EtapeSansErreur([&] {
    // The reduced size replaces the kept one, so enlarging the window later does not bring the
    // former size back.
    if (vb::Val(HauteurRetenue) > Hmax) HauteurRetenue = vb::CStr(Hmax);
    if (vb::Val(LargeurRetenue) > Wmax) LargeurRetenue = vb::CStr(Wmax);
    if (WindowState() == tk::vbMaximized || HauteurRetenue.empty() || LargeurRetenue.empty()) {
      Dimension(1).SetText(vb::CStr(Hmax));
      Dimension(2).SetText(vb::CStr(Wmax - 1));
    } else {
      Dimension(1).SetText(HauteurRetenue);
      Dimension(2).SetText(LargeurRetenue);
    }
  });

  if (SansRedessin == 0) {
    EtapeSansErreur([this] {
      // Dessine_Click returns at once unless this is -1.
      EtiquettesModifiees = -1;
      Dessine_Click();
      Graphique.ZOrder(1);
    });
  } else {
    EtapeSansErreur([this] { RetablitEchelle(); });
  }
  // A request to skip the redraw holds for one layout.
  SansRedessin = 0;
}

void EchantillonsDensite::Dimension_Change(int i) {
  EtiquettesModifiees = -1;
  EtapeSansErreur([this] { Dessine.SetEnabled(true); });
  // Without this the bar's change would rewrite the box while the user is still typing in it.
  synchro_[i] = true;
  EtapeSansErreur([&] {
    tk::RangeControl& bar = Ascenseur(i);
    const int v = vb::CInt(10 * LitNombre(Dimension(i)));
    // A size outside the bar's range is refused without a word.
    if (v >= std::min(bar.Min(), bar.Max()) && v <= std::max(bar.Min(), bar.Max())) bar.SetValue(v);
  });
  // Cleared outside the step, so an error held there does not leave the bar mute.
  synchro_[i] = false;
}

void EchantillonsDensite::Ascenseur_Change(int i) {
  if (synchro_[i]) return;
  EtapeSansErreur([&] { Dimension(i).SetText(FormateNombre(Ascenseur(i).Value() / 10.0, 1)); });
}

// Passes the text left in the box with the bar's size, the last one that was within range.
void EchantillonsDensite::Dimension_LostFocus(int i) {
  EtapeSansErreur([&] { Dimension(i).SetText(TailleQuittee(Dimension(i).Text(), Ascenseur(i).Value() / 10.0)); });
}
