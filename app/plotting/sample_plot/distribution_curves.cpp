/*
 * Evaluates several mixtures one after the other into one table of points, hands the raw ordinates
 * back to the caller, then draws the whole table with a single call of the plotter so that the
 * curves share one frame. The largest ordinate met during the evaluation becomes the common
 * divisor of the densities. The order counts: the ordinates are copied out before the scaling,
 * which overwrites the table in place, and the drawing comes last.
 */
#include "app/plotting/sample_plot/distribution_curves.h"

#include <algorithm>
#include <exception>

#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/evaluation/ordinates_by_code.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/toolkit/application.h"
#include "app/plotting/curve_plotter.h"
#include "app/plotting/picture_ordinates.h"
#include "app/support/windows/numbered_messages.h"

namespace tk = tarvo::tk;

namespace {

// The law with m components, those it lacks of weight 0 and parameters 0.
LoiMelange Complete(const LoiMelange& loi, size_t m) {
  // The caller's law is only read, so the padding goes into a copy. Components count from 1, hence
  // m + 1 entries: with m = 3, a law of one component grows from 2 entries to 4, and the two added
  // weights of 0 keep the new components out of the mixture.
  LoiMelange l = loi;
  for (auto* v : {&l.Poids, &l.Param1, &l.Param2, &l.Param3, &l.Param4, &l.NonCentre, &l.Position, &l.Echelle})
    v->resize(m + 1, 0.0);
  return l;
}

}  // namespace

void TraceCourbesDistributions(int16_t& DensRepartition, tk::PictureBox& Feuille, int16_t DecDistri,
                               int16_t Declim, int16_t& ResultatTrace, std::vector<std::vector<double>>& Ordonnees,
                               tk::Control& ControleCache, tk::Label& Message, const ReglagesCourbesLois& Reglages,
                               const std::vector<tk::Colour>& Couleurs, bool* SansOrdonnees) {
  const auto& [Lois, Transfo, ValTransPuissance, TransPosition, TransEchelle, Centre, TronqueGauche, TronqueDroite,
               ProbaD, ProbaDE, D, E, DisMinimum, DisMaximum, Minabscisse, Maxabscisse] = Reglages;
  // The curves of this drawing, one column each.
  TableCourbes courbes;
  try {
    ControleCache.SetVisible(false);
    // With sides given as 0 or -1, the bitwise or yields -1 as soon as one of them is truncated.
    int16_t CTronc = static_cast<int16_t>(TronqueGauche | TronqueDroite);
    Feuille.SetPicture(QImage());
    Message.SetCaption("");

    const size_t K = Lois.empty() ? 0 : Lois.size() - 1;
    size_t m = 0;
    for (size_t c = 1; c <= K; ++c) m = std::max(m, Lois[c].Poids.size() - 1);
    SurfaceFeuille surface(Feuille);
    TableCourbesStockees stockees;
    double M = 0;
    int16_t calcule = 0;
    for (size_t c = 1; c <= K; ++c) {
      const LoiMelange loi = Complete(Lois.at(c), m);
      ResultatsOrdonnees resultats;
      // The plotter takes the last curve's answer as its flag.
      calcule = CourbeCalculee(CalculeOrdonnees({static_cast<int16_t>(c), 0, DensRepartition,
                                                 {loi.Code, Transfo, ValTransPuissance, CTronc, ProbaD, ProbaDE, D, E,
                                                  loi.Composantes(), TransPosition.at(c), TransEchelle.at(c)},
                                                 DisMinimum, DisMaximum, 0, Minabscisse, Maxabscisse, 0},
                                                surface, resultats, courbes, stockees));
      MontreAvis(surface.avis);
      // The maximum must cover all curves before one is scaled: with tops at 0.4 and 0.8, the
      // densities end at 0.5 and 1.
      M = std::max(M, resultats.MaxOrdonnee);
    }

    const int n = courbes.Points();
    // Copied before the division below, so the caller gets the ordinates as computed, with -1
    // where a point has none.
    Ordonnees.assign(K + 1, std::vector<double>(static_cast<size_t>(n) + 1, 0.0));
    for (size_t c = 1; c <= K; ++c)
      for (int i = 1; i <= n; ++i) Ordonnees[c][static_cast<size_t>(i)] = courbes(i, static_cast<int>(c));
    if (DensRepartition == 1) {
      // One scale for all densities, its top at 1; points without ordinate stay -1.
      for (size_t c = 1; c <= K; ++c)
        for (int i = 1; i <= n; ++i) {
          double& y = courbes(i, static_cast<int>(c));
          if (y >= 0) y = vb::Divide(y, M);
        }
    }

    int16_t mode = 0, cible = 0, axe = 0;
    double maxOrdonnee = 1;
    // No ordinate at all (laws or a range the computation could not take):
    // nothing is drawn and the caller tells its own failure, not the
    // plotter's index error.
    if (courbes.Courbes() < 1 || n < 1) {
      ResultatTrace = 0;
      // This path leaves before the common ending, so it sets the flag and restores the pointer
      // itself.
      if (SansOrdonnees) *SansOrdonnees = true;
      tk::SetMousePointer(tk::vbDefault);
      return;
    }
    ResultatTrace = TraceGraphique({.Courbes = courbes,
                                    .DensRepartition = DensRepartition,
                                    .AvecCourbeAjoutee = calcule,
                                    .Feuille = Feuille,
                                    .ModeTrace = mode,
                                    .EcranImprimante = cible,
                                    .BorneInferieure = DisMinimum,
                                    .BorneSuperieure = DisMaximum,
                                    .Minabscisse = Minabscisse,
                                    .Maxabscisse = Maxabscisse,
                                    .MaxOrdonnee = maxOrdonnee,
                                    .AvecAxe = -1,
                                    .AxeOrdonnees = axe,
                                    .DisCentre = Centre,
                                    .DecDistri = DecDistri,
                                    .Declim = Declim,
                                    .Couleurs = Couleurs});
  } catch (const std::exception&) {
    // The curves drawn so far stay; the caller sees the result left as it was.
  }
  // Also reached after an error: the flag then depends on whether the table had received points
  // before the error.
  if (SansOrdonnees) *SansOrdonnees = courbes.Points() < 1;
  tk::SetMousePointer(tk::vbDefault);
}
