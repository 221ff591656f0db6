#include "app/means/curve_ranges.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/draws/plotting_range.h"
#include "app/distributions/evaluation/quantile_by_code.h"
#include "app/distributions/evaluation/support_bounds.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/numeric_helpers.h"

namespace {

constexpr double kPrecisionEtendue = 0.001;
constexpr double kPrecisionMediane = 1e-10;
// An infinite number of degrees of freedom is stored as 1E100; the drawing takes this.
constexpr double kPlafondDessin = 1E10;

int16_t Support(const DistributionTracee& t, double& inf, double& sup) {
  double r = 1;
  int16_t infinieInf = 0, infinieSup = 0;
  return BornesDistribution(t.Code, 0, "", r, 0, 0, 0, t.Composantes(), t.TransPosition, t.TransEchelle, inf,
                            infinieInf, sup, infinieSup);
}

MomentsTraces Moments(const DistributionTracee& t, int16_t decimales) {
  SortiesMoments s;
  MomentsMelange(t.Code, "", 0, t.Composantes(), t.TransPosition, t.TransEchelle, decimales, s);
  return {s.moyenne, s.variance};
}

EtendueLoi Etendue(const DistributionTracee& t, const MomentsTraces& m, double inf, double sup) {
  return CalculeBornesEtQuartiles({.code = t.Code, .composantes = t.Composantes(), .transPosition = t.TransPosition,
                                   .transEchelle = t.TransEchelle, .O = inf, .P = sup},
                                  m.Moyenne, m.Variance, kPrecisionEtendue);
}

double Mediane(const DistributionTracee& t) {
  int32_t pas = 0;
  int16_t erreur = 0;
  return ValeurEtStatut(
      CalculeQuantile(pas, {t.Code, "", 1, 0, 0, 0, 0, 0, t.Composantes(), t.TransPosition, t.TransEchelle}, 0, 0.5,
                      kPrecisionMediane),
      erreur);
}

// "psi" under curve 1 without its noncentrality and location; "phi" under
// curve 3 without its noncentrality. Range, curve and median of "phi" all
// take the final distribution's second parameter, so that they describe one law.
DistributionTracee Derivee(int j, const DistributionTracee& finale) {
  DistributionTracee t = finale;
  t.Code = j == 1 ? "psi" : "phi";
  std::fill(t.NonCentre.begin(), t.NonCentre.end(), 0.0);
  if (j == 1) std::fill(t.Position.begin(), t.Position.end(), 0.0);
  return t;
}

DistributionTracee Tableaux(const std::string& code, const Descripteur& d, double position = 0, double echelle = 1);

// The first elements of d with the second parameter capped, for the drawing.
DistributionTracee Plafonnee(const std::string& code, const Descripteur& d, bool poidsUn) {
  Descripteur p = d;
  if (poidsUn) p.Poids = 1;
  p.P[2] = std::min(p.P[2], kPlafondDessin);
  return Tableaux(code, p);
}

}  // namespace

namespace {

DistributionTracee Tableaux(const std::string& code, const Descripteur& d, double position, double echelle) {
  DistributionTracee t;
  t.Code = code;
  auto un = [](double x) { return std::vector<double>{0, x}; };
  t.Poids = un(d.Poids);
  t.Param1 = un(d.P[1]);
  t.Param2 = un(d.P[2]);
  t.Param3 = un(d.P[3]);
  t.Param4 = un(d.P[4]);
  t.NonCentre = un(d.P[5]);
  t.Position = un(d.P[6]);
  t.Echelle = un(d.P[7]);
  t.TransPosition = position;
  t.TransEchelle = echelle;
  return t;
}

}  // namespace

double ValeurMarquee(double mediane) {
  // A negative median (a correlation) is marked where it lies.
  return std::fabs(LitNombre(vb::CStr(mediane))) < 1e-15 ? 0 : mediane;
}

bool PlagePrincipale(int j, bool Correlation, int16_t Decimales, DistributionsEffet& d, PlagesCourbes& p,
                     PlageCourbe& c) {
  c = PlageCourbe{};
  c.Finale = Tableaux(d.CodesFinales[j], d.DistributionsFinales(j), d.PositionsFinales(j), d.EchellesFinales(j));
  if (Support(c.Finale, p.BorneInf[j], p.BorneSup[j]) != 0) return false;
  if (const int q = SecondeImage(j)) {
    p.BorneInf[q] = d.DistributionsFinales(j).P[1] == 1 ? 0 : p.BorneInf[j];
    p.BorneSup[q] = p.BorneSup[j];
  }
  c.MomentsFinale = Moments(c.Finale, Decimales);
  const EtendueLoi etendue = Etendue(c.Finale, c.MomentsFinale, p.BorneInf[j], p.BorneSup[j]);
  if (etendue.Echoue()) return false;
  p.AbscisseMin[j] = etendue.lower;
  p.AbscisseMax[j] = etendue.upper;
  const double mediane = etendue.median.valeur;
  switch (j) {
    case 1:
      if (d.DimensionEffet > 1) d.ValeurCentrale(1) = ValeurMarquee(mediane);
      break;
    case 2:
      AjusteBornesZero(p.AbscisseMin[2], p.AbscisseMax[2]);
      d.ValeurCentrale(2) = mediane;
      break;
    default:
      d.ValeurCentrale(3) = Correlation ? ValeurMarquee(mediane) : mediane;
  }
  return true;
}

bool PlageSecondeEtSuperposition(int j, bool AvecSecondeImage, const Superposition& s, int16_t Decimales,
                                 DistributionsEffet& d, PlagesCourbes& p, PlageCourbe& c) {
  const int q = SecondeImage(j);
  if (q != 0 && AvecSecondeImage) {
    c.Seconde = Derivee(j, c.Finale);
    c.MomentsSeconde = Moments(c.Seconde, Decimales);
    const double inf = j == 1 ? p.BorneInf[4] : p.BorneInf[3], sup = j == 1 ? p.BorneSup[4] : p.BorneSup[3];
    const EtendueLoi etendue = Etendue(c.Seconde, c.MomentsSeconde, inf, sup);
    if (etendue.Echoue()) return false;
    p.AbscisseMin[q] = etendue.lower;
    p.AbscisseMax[q] = etendue.upper;
    AjusteBornesZero(p.AbscisseMin[j], p.AbscisseMax[j]);
    if (d.DistributionsFinales(j).P[1] > 1) {
      p.AbscisseMin[j] = PlusPetit(p.AbscisseMin[j], p.AbscisseMin[q]);
      p.AbscisseMin[q] = p.AbscisseMin[j];
      p.AbscisseMax[q] = p.AbscisseMax[j];
    }
    if (j == 3) d.ValeurCentrale(5) = 0;
    if (s.Nombre() == 1) d.ValeurCentrale(q) = Mediane(c.Seconde);
  }
  if (s.Nombre() == 1) return true;

  c.Superposees.push_back(c.Finale);
  c.Superposees.front().TransPosition = 0;
  c.Superposees.front().TransEchelle = 1;
  if (s.Fiducio) c.Superposees.push_back(Plafonnee(d.CodesFiducio(j), d.DistributionsFiducio(j), true));
  if (s.Initiale) c.Superposees.push_back(Plafonnee(d.CodesInitiales[j], d.DistributionsInitiales(j), false));

  // The widening ranges' failures are not looked at: a failed range leaves
  // lo and hi at the current bounds, which widen nothing.
  double& L = p.AbscisseMin[j];
  double& U = p.AbscisseMax[j];
  if (s.Fiducio) {
    Descripteur f = d.DistributionsFiducio(j);
    f.Poids = 1;
    // Curve 1's fiducial law keeps its own location P6 and scale P7: without
    // a transformation the services apply no location and scale of the
    // descriptor, so moving them there would range the standardised law.
    const bool propres = j == 1;
    const DistributionTracee t =
        Tableaux(d.CodesFiducio(j), f, propres ? 0 : f.P[6], propres ? 1 : f.P[7]);
    const EtendueLoi e = Etendue(t, Moments(t, Decimales), p.BorneInf[j], p.BorneSup[j]);
    const double lo = e.Echoue() ? L : e.lower, hi = e.Echoue() ? U : e.upper;
    L = PlusPetit(L, lo);
    U = PlusGrand(U, hi);
  }
  if (s.Initiale) {
    const Descripteur& i = d.DistributionsInitiales(j);
    const DistributionTracee t = Tableaux(d.CodesInitiales[j], i);
    const EtendueLoi e = Etendue(t, Moments(t, Decimales), p.BorneInf[j], p.BorneSup[j]);
    const double lo = e.Echoue() ? L : e.lower, hi = e.Echoue() ? U : e.upper;
    // At most one range width further on each side.
    L = PlusPetit(L, PlusGrand(lo, 2 * L - U));
    U = PlusGrand(U, PlusPetit(hi, 2 * U - L));
  }
  AjusteBornesZero(L, U);
  return true;
}
