/*
 * Turns the fitted equation into curve points for two graphs, and points back into text. Both
 * graph functions sample ValeurCourbeRegression at equal steps and widen the ordinate bounds; the
 * small graph's bounds are meant to be handed to the large one. The read-out and the table take
 * their abscissae from AbscissePointGraphe, so they agree for the same point.
 */
#include "app/groups/regression_graph.h"

#include <algorithm>
#include <cmath>

#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

void Elargit(double v, double& bas, double& haut) {
  if (v > haut) haut = v;
  if (v < bas) bas = v;
}

int16_t DecimalesAbscisse(int16_t decimales) { return int16_t(std::min(6, std::max(3, int(decimales)))); }

}  // namespace

double ValeurCourbeRegression(const AjustementRegression& r, double x) {
  double v = 0;
  for (size_t a = size_t(r.debutEquation); a < r.coefficientEquation.size(); ++a)
    v += r.coefficientEquation[a] * std::pow(x, double(a));
  return v;
}

CourbeRegression PetitGrapheRegression(const AjustementRegression& r) {
  CourbeRegression c;
  c.ordonnees.resize(PointsPetitGraphe);
  // 101 points make 100 steps: a range from 1 to 5 advances by 0.04.
  const double pas = (r.abscisseMax - r.abscisseMin) / (PointsPetitGraphe - 1);
  for (int i = 1; i <= PointsPetitGraphe; ++i)
    c.ordonnees[size_t(i - 1)] = ValeurCourbeRegression(r, r.abscisseMin + pas * (i - 1));
  c.ordonneeMin = r.ordonneeMin;
  c.ordonneeMax = r.ordonneeMax;
  // Widens to the fitted means at the groups, not to the curve between them; the large graph
  // covers that.
  for (size_t g = 1; g < r.moyenneAjustee.size(); ++g) Elargit(r.moyenneAjustee[g], c.ordonneeMin, c.ordonneeMax);
  if (c.ordonneeMax == c.ordonneeMin) {
    c.ordonneeMax *= 1.1;
    c.ordonneeMin /= 1.1;
  }
  return c;
}

CourbeRegression GrandGrapheRegression(const AjustementRegression& r, double ordonneeMin, double ordonneeMax) {
  CourbeRegression c;
  c.ordonnees.resize(PointsGrandGraphe);
  c.ordonneeMin = ordonneeMin;
  c.ordonneeMax = ordonneeMax;
  const double pas = (r.abscisseTraceMax - r.abscisseTraceMin) / (PointsGrandGraphe - 1);
  for (int i = 1; i <= PointsGrandGraphe; ++i) {
    const double v = ValeurCourbeRegression(r, r.abscisseTraceMin + pas * (i - 1));
    c.ordonnees[size_t(i - 1)] = v;
    Elargit(v, c.ordonneeMin, c.ordonneeMax);
  }
  return c;
}

int16_t PointSousPointeur(double x, double debut, double fin, int n) {
  // From 0 to 10 with 421 points, x = 5 gives 211.5, rounded to 212. Positions left of the graph
  // are brought back to point 1.
  const int16_t d = vb::CInt(PlusPetit(double(n), (x - debut) / (fin - debut) * n + 1));
  return d < 1 ? int16_t(1) : d;
}

double AbscissePointGraphe(int d, double debut, double fin, int n) {
  // Keep both float conversions: computing in double would change the last decimals shown.
  const float pas = static_cast<float>((fin - debut) / (n - 1));
  const float produit = static_cast<float>(d - 1) * pas;
  return debut + double(produit);
}

std::string ReleveGrapheRegression(double x, double debut, double fin, const std::vector<double>& ordonnees,
                                   int16_t decimales) {
  const int n = int(ordonnees.size());
  const int16_t d = PointSousPointeur(x, debut, fin, n);
  // d is at least 1, so an empty curve makes at() throw.
  const double y = ordonnees.at(size_t(d - 1));
  const int16_t D = DecimalesAbscisse(decimales);
  const std::string ordonnee = y == -1 ? CalculImpossible : FormateNombre(y, D);
  return FormateNombre(AbscissePointGraphe(d, debut, fin, n), D) + "->" + ordonnee;
}

std::string TableGrapheRegression(double debut, double fin, const std::vector<double>& ordonnees,
                                  int16_t decimales) {
  const int n = int(ordonnees.size());
  // Unlike the tool tip, the table writes an ordinate of -1 as a number.
  const int16_t dx = DecimalesAbscisse(decimales), dy = std::max<int16_t>(6, decimales);
  std::string t;
  for (int i = 1; i <= n; ++i)
    t += FormateNombre(AbscissePointGraphe(i, debut, fin, n), dx) + " " + FormateNombre(ordonnees[size_t(i - 1)], dy) +
         SautLigne;
  return t;
}
