// The interpretation window's curves: the read-out that follows the pointer
// and the opening of a curve in the plot window.
#include <stdexcept>
#include <vector>

#include "app/support/curve_readout.h"
#include "app/interpretation/curve_ordinates.h"
#include "app/interpretation/windows/interpretation_window.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

void PIF::LieEvenementsCourbes() {
  // The read-out's label passes its own X on, as if the pointer were over
  // the curve.
  Courbe.On(&tk::Control::MouseMove, [this](int k, int, int, double X, double) { Courbe_MouseMove(k, X); });
  Message.On(&tk::Control::MouseMove, [this](int k, int, int, double X, double) { Courbe_MouseMove(k, X); });
  Courbe.On(&tk::PictureBox::Click, [this](int k) { OuvreCourbe(k); });
  Message.On(&tk::Label::Click, [this](int k) { OuvreCourbe(k); });
  MaxAbs.On(&tk::Label::Click, [this](int k) { OuvreCourbe(k); });
}

void PIF::Courbe_MouseMove(int Index, double X) {
  std::string texte;
  EtapeSansErreur([&] {
    const size_t k = size_t(Index);
    const PointsLecture p = PointsCourbe(OrdonneesCourbes, ColonneCourbe(Index, CourbeEcartPresente),
                                         MinAbscisses.at(k), MaxAbscisses.at(k));
    texte = TexteLecture(p, X, Message(Index).Tag(), DecimalesLimites, DecimalesProbabilites).value_or("");
  });
  // No curve set up yet: nothing to read.
  if (texte.empty()) return;
  EtapeSansErreur([&] { Message(Index).SetCaption(texte); });
  // The read-out takes the bottom line of the frame.
  EtapeSansErreur([&] { Courbe(Index).SetHeight(CadreCourbe(1).Height() - Message(1).Height()); });
  EtapeSansErreur([&] {
    Message(Index).SetVisible(true);
    Message(Index).ZOrder(0);
  });
  EtapeSansErreur([&] { Courbe(Index).SetToolTipText(Message(Index).Caption()); });
}

void PIF::OuvreCourbe(int k) {
  // Without a plot window (the window tested on its own) a click opens nothing.
  if (!FenetresSeules.Densite) return;
  try {
    if (Lim(1).Value())
      DonneFocus(Limite(1));
    else
      DonneFocus(Proba);
    tk::SetMousePointer(tk::vbHourglass);
    const size_t n = MelangeA.empty() ? 0 : MelangeA.size() - 1;
    // Curve 3 is the deviation's when there is one: its code, centre and
    // parameters, with no sixth parameter.
    std::vector<double> xa = MelangeA, xq = MelangeQ, xd = MelangeD;
    size_t a = 1;
    if (k == 3) {
      for (size_t i = 1; i <= n; ++i) {
        xa[i] = MelangeAEcart.at(i);
        xq[i] = MelangeQEcart.at(i);
      }
      a = 2;
    }
    if (k == 3 && AvecEcart) xd.assign(n + 1, 0.0);
    const int b = k == 3 && AvecEcart ? 1 : 2;

    const std::string M0 = Distribution(b).Tag(), M3 = EtiDis(b).Tag();
    const std::string M1 = Caption() + " - " + EtiDis(b).Tag();
    std::string t = IntEnonce(k).Caption(), M2;
    if (const size_t egal = t.find('='); egal != std::string::npos) t = t.substr(egal + 1);
    if (!t.empty()) {
      std::string u;
      if (CaseExprimer.Value() == tk::vbChecked) {
        if (Fonction(1).Value())
          u = "  (x=" + FonctionX.Text() + ")";
        else if (Fonction(2).Value())
          u = "  (" + Fonction(2).Caption() + ")";
      }
      M2 = "Pr(" + Courbe(k).Tag() + ") = " + t + u;
    }

    const size_t c = size_t(k);
    ContratDensite& densite = Contrat<ContratDensite>(FenetresSeules.Densite());
    densite.InitialiseDensite(
        *this, 0, 0,
        {ModeRepartition, CodesDistri.at(a), {MelangePoids, MelangeP, xq, MelangeR, MelangeS, xa, xd, MelangeE}, 0, 1,
         0, CentresDistri.at(a), MinimaDistri[1], MaximaDistri[1], MinAbscisses.at(c), MaxAbscisses.at(c),
         TypesIntervalle.at(c), Limites1.at(c), Limites2.at(c), DecimalesDistribution, DecimalesLimites,
         DecimalesProbabilites, M0, M1, M2, M3});
  } catch (const vb::RuntimeError&) {
    tk::SetMousePointer(tk::vbDefault);  // a curve that cannot be shown leaves the window as it was
  } catch (const std::out_of_range&) {
    tk::SetMousePointer(tk::vbDefault);  // a curve number beyond the lists: no curve to show
  }
}
