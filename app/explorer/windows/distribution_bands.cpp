// The two band operations of the distribution window on the sample of the
// smoothed empirical distribution: the likelihood confidence bands of its
// distribution function, and the study of bands of fixed half-width.
#include <algorithm>
#include <exception>

#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/draws/sampling_run.h"
#include "app/explorer/confidence_band_table.h"
#include "app/explorer/ks_bands.h"
#include "app/explorer/windows/distribution_window.h"
#include "app/output/simple_results_window.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/colors.h"
#include "app/plotting/curve_plotter.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/text_loading.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// The report of the band study, in the working folder with the other exchange files.
constexpr const char* kRapportKS = "!!!!Tilt.txt";

void MontreSortieSimple() {
  SortieSimpleForm& s = SortieSimple();
  EtapeSansErreur([&] { s.SetWindowState(tk::vbNormal); });
  EtapeSansErreur([&] { s.Show(); });
  EtapeSansErreur([&] { s.ZOrder(0); });
}

// Draws one curve over min to max, which serve both as the curve's bounds and as the ends of the
// axis, so successive calls with the same ends lie over each other.
void TraceBandes(const TableCourbes& courbes, tk::PictureBox& courbe, int16_t genre, double maxOrdonnee,
                 tk::Colour couleur, double min, double max) {
  int16_t kind = genre, mode = 0, cible = 0, axe = 0;
  double m = maxOrdonnee;
  TraceGraphique({.Courbes = courbes,
                  .DensRepartition = kind,
                  .AvecCourbeAjoutee = 1,
                  .Feuille = courbe,
                  .ModeTrace = mode,
                  .EcranImprimante = cible,
                  .BorneInferieure = min,
                  .BorneSuperieure = max,
                  .Minabscisse = min,
                  .Maxabscisse = max,
                  .MaxOrdonnee = m,
                  .AvecAxe = -1,
                  .AxeOrdonnees = axe,
                  .DecDistri = 3,
                  .Declim = 3,
                  .Couleurs = {0, couleur}});
}

// One pass drawn: both bands by the grid's ranks (or their slopes), then the reference.
void DessineBandesKS(Orvique& w, const std::vector<double>& tries, bool repartition) {
  // Expects a sorted sample with at least one value, since its first and last items are taken as
  // the ends of the axis. A throw here is caught in KSbandes, which shows the message.
  const std::optional<BandesKS> b = CalculeBandesKS(tries);
  if (!b) throw std::runtime_error("tilt");
  const double h = b->h, x1 = tries.front(), xn = tries.back();
  // The slopes below divide by h, so a step of 0 cannot be drawn in that form.
  if (!repartition && h == 0) throw std::runtime_error("tilt");
  TableCourbes courbes;
  courbes.Recree(PointsKS);
  courbes.Redimensionne(PointsKS, 2);
  if (repartition) {
    const std::array<int, PointsKS + 1> k = RangsGrilleKS(tries, h);
    for (int j = 1; j <= PointsKS; ++j) {
      courbes(j, 1) = b->L[size_t(k[size_t(j)])];
      courbes(j, 2) = b->U[size_t(k[size_t(j)])];
    }
  } else {
    // The slope at j needs item j + 1, so the loop stops one short of PointsKS.
    for (int j = 1; j < PointsKS; ++j) courbes(j, 1) = (b->U[size_t(j + 1)] - b->U[size_t(j)]) / h;
  }
  TraceBandes(courbes, w.Courbe, 2, 1, tk::QBColor(2), x1, xn);
  if (repartition) {
    // The second band is drawn through column 1 like the first, so column 2 is moved there.
    for (int j = 1; j <= PointsKS; ++j) courbes(j, 1) = courbes(j, 2);
  } else {
    for (int j = 1; j < PointsKS; ++j) courbes(j, 1) = (b->L[size_t(j + 1)] - b->L[size_t(j)]) / h;
  }
  TraceBandes(courbes, w.Courbe, 2, 1, tk::QBColor(2), x1, xn);
  const std::array<double, PointsKS + 1> T = ReferenceKS(x1, h, repartition);
  courbes.Recree(PointsKS);
  for (int j = 1; j <= PointsKS; ++j) courbes(j, 1) = T[size_t(j)];
  // The reference passes its own last item as the largest ordinate, where the bands pass 1.
  TraceBandes(courbes, w.Courbe, 22, T[PointsKS], tk::QBColor(0), x1, xn);
}

// The pointer is put back first, because KSbandes still shows the hourglass when it throws.
void ProblemeBandes() {
  tk::SetMousePointer(tk::vbDefault);
  AfficheMessageNumero(2, 22, "tilt");
}

}  // namespace

void Orvique::Cbandes(int16_t) {
  // Item 0 is a filler and the values start at item 1: a size under 2 means there is no sample,
  // and the sort leaves item 0 alone. As this is a reference, the window's own sample ends up
  // sorted.
  std::vector<double>& echantillon = DistributionFenetre.ValeursParam1;
  if (echantillon.size() < 2) return;
  try {
    std::sort(echantillon.begin() + 1, echantillon.end());
    SuiviCalcul suivi(FormateLibelle(Caption(), 0), this);
    AvisCalcul avis;
    AfficheBandesConfiance(echantillon, avis, suivi.Fonction());
    MontreAvis(avis);
  } catch (const std::exception&) {
    ProblemeBandes();
  }
}

// Works on a copy of the sample and touches the window's own only once the study has succeeded.
// The order is study, drawing (left out when CSimule is not 0), copy back, report file, report
// window. A throw on the way ends in the numbered message with the pointer restored.
void Orvique::KSbandes(int16_t CSimule) {
  tk::SetMousePointer(tk::vbHourglass);
  std::vector<double>& donnees = DistributionFenetre.ValeursParam1;
  // The copy drops the filler item 0, so its values start at 0; a vector with no values gives an
  // empty copy.
  std::vector<double> echantillon(donnees.size() > 1 ? donnees.begin() + 1 : donnees.end(), donnees.end());
  const bool repartition = VoirCourbe(2).Value();
  const std::string chemin = vb::WorkingFile(kRapportKS);
  int32_t graine = GraineHorloge();
  try {
    // A study the user stops leaves the sample and the results as they were.
    SuiviCalcul suivi(FormateLibelle(Caption(), 0), this);
    const std::optional<ComptesKS> comptes = EtudeKS(echantillon, CSimule != 0, repartition, graine, suivi.Fonction());
    // Tested before comptes, so that a stop by the user ends quietly even when the study returns
    // nothing.
    if (suivi.Arrete()) {
      tk::SetMousePointer(tk::vbDefault);
      return;
    }
    if (!comptes) throw std::runtime_error("tilt");
    if (CSimule == 0) DessineBandesKS(*this, echantillon, repartition);
    // The window keeps the sample as the study left it: sorted, or simulated.
    std::copy(echantillon.begin(), echantillon.end(), donnees.begin() + 1);
    // The report passes through the file: it is written to the working folder and then loaded from
    // there into the results window.
    vb::WriteFileBytes(chemin, RapportKS(*comptes));
    ChargeFichierTexte(SortieSimple().Texte, chemin);
    MontreSortieSimple();
  } catch (const std::exception&) {
    ProblemeBandes();
    return;
  }
  tk::SetMousePointer(tk::vbDefault);
}
