// The parents' curves of the simulator window: density, distribution function
// or its complement over a plotting range kept from one drawing to the next,
// the axis ends told apart from the support's and the mean marked.
#include <cmath>
#include <exception>
#include <vector>

#include "app/distributions/draws/plotting_range.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/shown_state.h"
#include "app/plotting/abscissa_helpers.h"
#include "app/plotting/sample_plot/sample_plot.h"
#include "app/sampling/parent_curves.h"
#include "app/sampling/windows/bormane.h"
#include "app/support/number_display.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

constexpr double kPrecisionEtendue = 1e-8;

// One component, from index 1.
std::vector<double> Un(double v) { return {0, v}; }

}  // namespace

// Draws the ticked parents one after the other. Each goes through the same path: its descriptor is
// checked, its moments and support computed, its plotting range reused or calculated, and the
// curve traced and then frozen as the picture's background. A parent whose tracing fails gets its
// notice and does not stop the next one.
void Bormane::DessineCourbesParentes() {
  tk::SetMousePointer(tk::vbHourglass);
  EtapeSansErreur([this] { NombreDecimales = vb::CInt(vb::Val(Decimales.Text())); });
  // Kind 3 is what remains when neither of the first two options is set.
  int16_t genre = OptionRepartition(1).Value() ? 1 : OptionRepartition(2).Value() ? 2 : 3;
  const int16_t D = NombreDecimales;
  for (int16_t k = 1; k <= 2; ++k) {
    if (CaseParente(k).Value() != tk::vbChecked) continue;
    DescripteurLoi d;
    // LitDistributionParente has been asked to show its own messages, so an unusable parent is
    // simply passed over.
    if (!LitDistributionParente(true, k, d)) continue;
    // A curve that fails puts back what this parent's drawing changed.
    const tk::ShownState avant(*this);
    // The marked value is a plain member of the window, not something shown by a control, so it is
    // saved separately from the shown state.
    const double marqueeAvant = ValeurMarquee[k];
    auto echec = [&] {
      avant.Restore();
      ValeurMarquee[k] = marqueeAvant;
      tk::SetMousePointer(tk::vbDefault);
    };
    MomentsLoi m = MomentsDescripteur(d, D);
    const auto [inf, sup] = SupportParente(d);
    // A parent is passed as a mixture with one component of weight 1. Un puts each value at index
    // 1 and leaves index 0 as filler.
    const std::vector<double> poids = Un(1), p1 = Un(d.p[1]), p2 = Un(d.p[2]), p3 = Un(d.p[3]), p4 = Un(d.p[4]),
                              p5 = Un(d.p[5]), position = Un(d.location), echelle = Un(d.scale);
    double bas = 0, haut = 0;
    // While a curve is on show, its axis ends come back from the tags, so switching between the
    // kinds of curve keeps the same axis. Only a hidden curve has its range calculated again.
    if (ImageCadreCourbe(k).Visible()) {
      bas = vb::Val(MinAbs(k).Tag());
      haut = vb::Val(MaxAbs(k).Tag());
    } else {
      // A uniform law has a bounded support, which serves directly as the plotting range.
      if (d.code == "Uni") {
        bas = inf;
        haut = sup;
      } else {
        const EtendueLoi e = CalculeBornesEtQuartiles(
            {.code = d.code, .composantes = {poids, p1, p2, p3, p4, p5, position, echelle}, .paramTransfo = 0,
             .ProbaDE = 1, .D = inf, .E = sup, .O = inf, .P = sup},
            m.moyenne, m.variance, kPrecisionEtendue);
        if (e.Echoue()) {
          // State and pointer are put back before the message appears. The return ends the whole
          // drawing, so after a failure on parent 1 parent 2 is not tried.
          echec();
          AfficheMessageNumero(2, 2);
          return;
        }
        bas = e.lower;
        haut = e.upper;
      }
      // The mean is marked when it could be computed; otherwise the middle of the range stands in,
      // for example 10 for a range from -10 to 30.
      ValeurMarquee[k] = m.moyenne.statut == statut_loi::Succes ? m.moyenne.valeur : (bas + haut) / 2;
      EtapeSansErreur([&] {
        // The tags hold the ends as unrounded text, for the next drawing and for Decimales_Change
        // to read back; the captions are rounded separately.
        MinAbs(k).SetTag(vb::CStr(bas));
        MaxAbs(k).SetTag(vb::CStr(haut));
      });
    }
    EtapeSansErreur([&] { Courbe(k).SetTag(vb::CStr(ValeurMarquee[k])); });

    // Two zeros mean that nothing was drawn; a nonzero result in either one counts as a curve.
    int16_t resultatCourbe = 0, resultatTirage = 0;
    try {
      // The last curve was frozen as the background; the new one replaces it.
      Courbe(k).SetPicture(QImage());
      const EtatTirages etat = TraceTirages({.DensRepartition = genre,
                                             .Fenetre = *this,
                                             .Feuille = Courbe(k),
                                             .DecDistri = D,
                                             .Declim = D,
                                             .ControleCache = MessageCourbe,
                                             .Message = Message(0),
                                             .Reglages = {.Tdis = d.code,
                                                          .Transfo = "",
                                                          .ValTransPuissance = 0,
                                                          .Composantes = {poids, p1, p2, p3, p4, p5, position, echelle},
                                                          .TransPosition = 0,
                                                          .TransEchelle = 1,
                                                          .TronqueGauche = 0,
                                                          .TronqueDroite = 0,
                                                          .ProbaD = 0,
                                                          .ProbaDE = 1,
                                                          .D = inf,
                                                          .E = sup,
                                                          .DisMinimum = inf,
                                                          .DisMaximum = sup,
                                                          .Minabscisse = bas,
                                                          .Maxabscisse = haut,
                                                          .Centre = MoyenneSimulee},
                                             .NomTirage = "",
                                             .Etat = {.Moyenne = m.moyenne.valeur, .Variance = m.variance.valeur}});
      resultatCourbe = etat.ResultatCourbe;
      resultatTirage = etat.ResultatTirage;
    } catch (const std::exception&) {
      // A run-time error is a curve that could not be drawn, told below.
      resultatCourbe = resultatTirage = 0;
    }
    if (resultatCourbe != 0 || resultatTirage != 0) {
      EtapeSansErreur([&] { MinAbs(k).SetCaption(TexteBoutAxe(bas, inf, D)); });
      EtapeSansErreur([&] { MaxAbs(k).SetCaption(TexteBoutAxe(haut, sup, D)); });
      // The curve is frozen before the mean is marked, so the mark is not part of the background
      // image.
      EtapeSansErreur([&] { Courbe(k).SetPicture(Courbe(k).Image()); });
      EtapeSansErreur([&] {
        ImageCadreCourbe(k).SetBackColor(Courbe(k).BackColor());
        ImageCadreCourbe(k).SetVisible(true);
      });
      EtapeSansErreur([&] { PlaceValeurAbscisse(1, Courbe(k), ValeurMarquee[k], "", bas, haut, D); });
    } else {
      // The restoration comes first: done after the notice was made visible, it could hide it
      // again.
      echec();
      EtapeSansErreur([&] {
        Message(k).SetVisible(true);
        Message(k).ZOrder(0);
      });
    }
  }
  // The pointer is reset here also when no parent was ticked or usable.
  tk::SetMousePointer(tk::vbDefault);
}
