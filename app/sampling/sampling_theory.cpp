/*
 * Works out the theoretical distribution of a simulated statistic and sets its class probabilities
 * beside the simulated frequencies. The parents' moments give the true value and the variance,
 * from which the statistic's law, with its location, scale and parameters, is chosen. Cellules
 * then fills the table over the grid X, and the law's own moments are taken last. On failure the
 * table is cut back to the frequencies and CPasTheo is set.
 */
#include "app/sampling/sampling_theory.h"

#include <cmath>

#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/distributions/evaluation/ordinates_by_code.h"
#include "app/distributions/evaluation/ordinate_surface.h"

namespace {

// The value stands at index 1, as the component lists count from 1; index 0 is only a filler.
std::vector<double> Un(double v) { return {0, v}; }

// Column 1 alone, the frequencies kept.
void CoupeTable(TableCourbes& classes) {
  const int K = classes.Points();
  if (K < 1 || classes.Courbes() < 2) return;
  // Holds the frequencies while the table is made anew with one column.
  std::vector<double> f(static_cast<size_t>(K) + 1);
  for (int j = 1; j <= K; ++j) f[static_cast<size_t>(j)] = classes(j, 1);
  classes.Recree(K);
  for (int j = 1; j <= K; ++j) classes(j, 1) = f[static_cast<size_t>(j)];
}

// The cell probabilities F(x + h) - F(x) over the grid X(1) - h/2 to X(K) - h/2.
bool Cellules(const DescripteurLoi& loi, const std::vector<double>& X, TableCourbes& classes) {
  const int K = static_cast<int>(X.size());
  // Fewer than two points give no step h, and the table must already have one row for each point
  // of X.
  if (K < 2 || classes.Points() != K) return false;
  // The points are taken as evenly spaced. For X = 0, 1, 2 the step is 1 and the grid runs from
  // -0.5 to 1.5, so each cell is centred on its point.
  const double h = (X.back() - X.front()) / (K - 1);
  SurfaceSansFenetre surface;
  TableCourbesStockees stockees;
  ResultatsOrdonnees resultats;
  // The cells' count goes where the power of a transformation would.
  const StatutLoi fait = CalculeOrdonnees(
      {2, 22, 1,
       {loi.code, "", static_cast<double>(K), 0, 0, 0, 0, 0,
        {Un(1), Un(loi.p[1]), Un(loi.p[2]), Un(loi.p[3]), Un(loi.p[4]), Un(loi.p[5]), Un(loi.location),
         Un(loi.scale)},
        0, 1},
       -1e300, 1e300, 0, X.front() - h / 2, X.back() - h / 2, 0},
      surface, resultats, classes, stockees);
  return !fait.Echoue() && classes.Courbes() >= 2;
}

}  // namespace

DescripteurLoi DescripteurParente(const std::string& code, double Param1, double Param2) {
  DescripteurLoi d;
  d.code = code;
  d.scale = std::fabs(Param2);
  if (code == "nor") {
    d.location = Param1;
  } else if (code == "Exp") {
    d.p[1] = d.p[2] = d.p[5] = 1;
  } else if (code == "kh2" || code == "Gamma") {
    d.p[1] = d.p[5] = 1;
    d.p[2] = std::fabs(Param1);
  } else if (code == "Uni") {
    d.location = Param1;
    // The sign is kept, unlike the other families' scale: LitParente recognises reversed bounds by
    // it.
    d.scale = Param2 - Param1;
  }
  return d;
}

// The location and scale go as the component's too: for one component of
// scale 1 MomentsMelange takes the component's instead, and with 0 and 1 there
// a parent N(10, 1) had mean 0.
MomentsLoi MomentsDescripteur(const DescripteurLoi& d, int16_t decimales) {
  SortiesMoments s;
  const int16_t r = MomentsMelange(d.code, "", 0, {Un(1), Un(d.p[1]), Un(d.p[2]), Un(d.p[3]), Un(d.p[4]), Un(d.p[5]),
                                   Un(d.location), Un(d.scale)}, d.location, d.scale, decimales, s);
  // A failing code beside three successful moments does not say which one is wrong, so no value is
  // passed on.
  if (r != statut_loi::Succes && s.moyenne.statut == statut_loi::Succes && s.variance.statut == statut_loi::Succes &&
      s.asymetrie.statut == statut_loi::Succes)
    return {};
  // The third moment goes out with the status of the skewness.
  return {r, s.moyenne, s.variance, {s.mu3.valeur, s.asymetrie.statut}, s.asymetrie};
}

Theorie TheorieEchantillonnage(const DemandeTheorie& d, TableCourbes& classes) {
  Theorie t;
  const std::string exacte = d.langue == 0 ? "(ici distribution exacte)" : "(here exact distribution)";
  // Whatever was worked out before the failure stays in the result. With column 1 alone,
  // LectureClasse shows no exact value and TableTexteClasses gives nothing.
  auto echec = [&] {
    t.CPasTheo = true;
    CoupeTable(classes);
    return t;
  };
  const bool deux = d.parents[0] && d.parents[1];
  MomentsLoi m[2];
  for (int k = 0; k <= 1; ++k) {
    if (!d.parents[k]) continue;
    m[k] = MomentsDescripteur(*d.parents[k], d.decimales);
    if (m[k].moyenne.statut != statut_loi::Succes || m[k].variance.statut != statut_loi::Succes) return echec();
  }
  if (deux) {
    t.verite = m[0].moyenne.valeur - m[1].moyenne.valeur;
    t.XM21 = m[0].variance.valeur;
    t.XM22 = m[1].variance.valeur;
    t.Varegales = t.XM21 == t.XM22;
    // The plain mean of the two variances, whatever the sizes: 4 and 6 give 5. It stands for the
    // common variance in SE below.
    t.XM2 = (t.XM21 + t.XM22) * 0.5;
    // The normal law of a difference is called exact only for two normal parents whose variances
    // are equal to the last bit.
    if (d.parents[0]->code == "nor" && d.parents[1]->code == "nor" && t.Varegales) t.CDexact = exacte;
  } else {
    // A single parent may stand in either place.
    const int k = d.parents[0] ? 0 : 1;
    if (!d.parents[k]) return echec();
    t.verite = m[k].moyenne.valeur;
    t.XM2 = m[k].variance.valeur;
    if (d.parents[k]->code == "nor") t.CDexact = exacte;
  }

  // S turns the parent variance into that of the mean or difference: S = 0.25 and a variance of 4
  // give SE = 1.
  const double SE = std::sqrt(d.S * t.XM2);
  DescripteurLoi& loi = t.loi;
  loi.location = 0;
  loi.scale = 1;
  switch (d.statistique) {
    case 1:
      loi.code = "nor";
      t.DisLabel = deux ? "$d" : "$m";
      loi.location = t.verite;
      loi.scale = SE;
      break;
    case 2:
      loi.code = "phi";
      t.DisLabel = "$s";
      loi.scale = std::sqrt(t.XM2);
      loi.p[2] = d.degres;
      break;
    case 3:
      loi.p[2] = d.degres;
      if (d.ms) {
        loi.code = "tnc";
        t.DisLabel = "£t";
        loi.scale = std::sqrt(d.S);
        loi.p[5] = t.verite / SE;
      } else if (d.hypotheseParente || d.h == t.verite) {
        loi.code = "tg";
        t.DisLabel = "$t";
        t.tcentre = true;
      } else {
        loi.code = "tnc";
        t.DisLabel = "£t";
        loi.p[5] = (t.verite - d.h) / SE;
      }
      break;
    default: {
      int16_t err = 0;
      // The level is split over both tails: 0.95 asks for the quantile at 0.975.
      const double q = QuantileStudent(d.niveau + (1 - d.niveau) * 0.5, d.degres, err);
      if (err != 0) return echec();
      loi.code = "Lp";
      t.DisLabel = std::string("$L") + (d.statistique == 4 ? "{" : "}") + d.texteNiveau + "#";
      loi.location = t.verite;
      // The negative scale mirrors the law, which puts the lower limit on the other side of the
      // true value from the upper one.
      loi.scale = d.statistique == 4 ? -SE : SE;
      loi.p[2] = d.degres;
      loi.p[5] = q;
    }
  }
  // Tested only here, so the law, its label and the true value are set even when there are too few
  // samples for a theoretical column.
  if (d.N <= 1) return echec();
  if (!Cellules(loi, d.X, classes)) return echec();
  const MomentsLoi mt = MomentsDescripteur(loi, d.decimales);
  t.ThM1 = mt.moyenne.valeur;
  t.ThM2 = mt.variance.valeur;
  t.ThM3 = mt.mu3.valeur;
  // Each moment keeps its own status: one that fails neither undoes the column already filled nor
  // the other moments.
  t.ErreurthM1 = mt.moyenne.statut;
  t.ErreurthM2 = mt.variance.statut;
  t.ErreurthM3 = mt.mu3.statut;
  return t;
}
