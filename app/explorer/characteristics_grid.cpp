/*
 * Prepares the summation of an integer law's moments and lays out the results as grid rows.
 * PlageMomentsDiscrets picks the integers to sum over; ErreursSommes bounds the errors of the
 * sums, and DecimalesSomme turns such a bound into a number of decimals for the formatting
 * functions. LignesGrille then joins finished texts with tabs, taking its words from
 * MotsCaracteristiquesLangue and the quartile lines from QuartilesGrille. Apart from the constant
 * word tables, the functions keep nothing between calls.
 */
#include "app/explorer/characteristics_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

const MotsCaracteristiques& MotsCaracteristiquesLangue(int langue) {
  static const MotsCaracteristiques francais{"Moyenne",         "Ecart-type",        "Symétrie", "Aplatissement",
                                             "Moments absolus", "Moments centrés",   "rang",     "Médiane",
                                             "Point d'inflexion", "Précision non garantie"};
  static const MotsCaracteristiques anglais{"Mean",             "Standard deviation", "Skewness", "Kurtosis",
                                            "Absolute moments", "Central moments",    "rank",     "Median",
                                            "Point of inflexion", "Non guaranteed precision"};
  // Any langue other than 1 gets the French words; the tables are static, so the reference stays
  // valid.
  return langue == 1 ? anglais : francais;
}

std::string TexteValeurGrille(double x, int decimales) {
  // The threshold uses the magnitude of decimales, so 4 and -4 both turn 0.00005 into 0; the sign
  // still reaches FormateNombre.
  if (std::fabs(x) < std::pow(10.0, -std::abs(decimales))) x = 0;
  return FormateNombre(x, int16_t(decimales));
}

std::string TexteAsymetrieSommee(double mu3, double variance, int decimales) {
  if (variance == 0 || variance >= 1E300) return "/";
  double g = mu3 / std::pow(variance, 1.5);
  if (std::fabs(g) < 1E-12) g = 0;
  return TexteValeurGrille(g, decimales);
}

std::string TexteAplatissementSomme(double mu4, double variance, int decimales) {
  // Below this limit the square stays under 1E300, within the range of a double.
  if (variance == 0 || variance >= 1E150) return "/";
  double k = mu4 / (variance * variance);
  if (std::fabs(k) < 1E-12) k = 0;
  return FormateNombre(k, int16_t(decimales));
}

namespace {
// Beyond this a bound counts as unbounded: no integer grid reaches it.
constexpr double kSansBorne = 1E15;
}  // namespace

std::optional<PlageEntiere> PlageMomentsDiscrets(double inf, double sup, const FonctionRepartitionEntiere& F,
                                                 double queue, int maxPoints) {
  // The ends move inwards to whole numbers. An open end becomes 1E15 in magnitude, small enough
  // for a double to step by exactly 1.
  const double bas = inf > -kSansBorne ? std::ceil(inf) : -kSansBorne;
  const double haut = sup < kSansBorne ? std::floor(sup) : kSansBorne;
  // A short support is accepted whole, without a call to F.
  if (haut - bas + 1 <= maxPoints) return PlageEntiere{bas, haut};
  bool echec = false;
  // The mass above x, and at or below x, is negligible.
  auto rienAuDessus = [&](double x) {
    const std::optional<double> f = F(x);
    if (!f) echec = true;
    // A failure answers true so that the searches below come to an end; echec then makes the
    // function return nothing.
    return !f || 1 - *f <= queue;
  };
  auto rienEnDessous = [&](double x) {
    const std::optional<double> f = F(x);
    if (!f) echec = true;
    return !f || *f <= queue;
  };
  // The upper end: the first value above which nothing counts, found by
  // doubling steps from a finite end, then halving.
  const double depart = inf > -kSansBorne ? bas : sup < kSansBorne ? haut : 0;
  double h = depart;
  if (!rienAuDessus(depart)) {
    // faux is a value with too much mass above it. If 6 is the first good value from 0, the loop
    // rejects 1, 2 and 4 and stops at 8; halving accepts 6, rejects 5 and ends with h = 6.
    double faux = depart, pas = 1, x = depart + 1;
    while (x < haut && !rienAuDessus(x)) {
      faux = x;
      pas *= 2;
      x = depart + pas;
    }
    // haut is taken as good without asking F, since the support has nothing above it.
    double vrai = std::min(x, haut);
    while (vrai - faux > 1) {
      const double milieu = std::floor((faux + vrai) / 2);
      (rienAuDessus(milieu) ? vrai : faux) = milieu;
    }
    h = vrai;
  }
  // Reaching 1E15 means that no usable upper end was found.
  if (echec || h >= kSansBorne) return std::nullopt;
  // The lower end, the same way downwards from the upper one.
  double l = bas;
  // The lower tail is cut only when the range from bas is still too long; otherwise l stays at
  // bas.
  if (h - bas + 1 > maxPoints) {
    double faux = h, pas = 1, x = h - 1;
    while (x > bas - 1 && !rienEnDessous(x)) {
      faux = x;
      pas *= 2;
      x = h - pas;
    }
    // Here vrai has negligible mass at or below it, and bas - 1 qualifies without a call because
    // it lies under the support.
    double vrai = std::max(x, bas - 1);
    while (faux - vrai > 1) {
      const double milieu = std::floor((faux + vrai) / 2);
      (rienEnDessous(milieu) ? vrai : faux) = milieu;
    }
    // F(vrai) includes the mass at vrai itself, so the sum can start one value higher; vrai = bas
    // - 1 gives back bas.
    l = vrai + 1;
  }
  if (echec || h - l + 1 > maxPoints) return std::nullopt;
  return PlageEntiere{l, h};
}

int16_t DecimalesSomme(double erreur, int16_t decimales) {
  if (!(erreur > 0.5 * std::pow(10.0, -decimales))) return decimales;
  // Keeps the decimals whose half unit still covers the error: 0.003 at 4 decimals gives
  // floor(2.22) = 2, and 0.003 is within 0.005. An error of 1 would give -1, which the clamp
  // raises to 0.
  return int16_t(std::clamp(std::floor(-std::log10(2 * erreur)), 0.0, double(decimales)));
}

ErreursMomentsSommes ErreursSommes(double moyenne, double variance, double masse, int32_t points) {
  // Relative to the sums of |x|^k p, which (|m| + sd)^k stands for.
  const double r = 4 * (std::abs(masse - 1) + points * std::numeric_limits<double>::epsilon());
  // Rounding can leave a summed variance slightly negative, and its root would be NaN without the
  // max. A mean of 3 and a variance of 4 give a = 5.
  const double a = std::abs(moyenne) + std::sqrt(std::max(variance, 0.0));
  ErreursMomentsSommes e;
  e.moyenne = r * a;
  e.brut2 = r * a * a;
  // The variance is the second raw moment less the squared mean: the first brings r·a², the second
  // at most about 2a times the mean's error r·a, hence 3.
  e.variance = 3 * r * a * a;
  e.troisieme = 6 * r * a * a * a;
  e.quatrieme = 14 * r * a * a * a * a;
  return e;
}

double ErreursMomentsSommes::Asymetrie(double mu3, double v) const {
  // First-order error of mu3 / v^1.5: the moment's own error, then the variance's through the
  // derivative. Here v is the law's variance, while the member variance is the error bound on it.
  // v must not be 0.
  return troisieme / std::pow(v, 1.5) + 1.5 * std::abs(mu3) / std::pow(v, 2.5) * variance;
}

double ErreursMomentsSommes::Aplatissement(double mu4, double v) const {
  // The same propagation for mu4 / v², whose derivative in v gives the factor 2 and the cube.
  return quatrieme / (v * v) + 2 * std::abs(mu4) / (v * v * v) * variance;
}

LignesQuartiles QuartilesGrille(bool q1Connu, double q1, const std::string& mediane, bool q3Connu, double q3,
                                int decimalesLimite, int langue) {
  // Header and values grow in step, so an unknown quartile leaves no gap and the median moves to
  // column 1 when q1 is missing.
  LignesQuartiles l;
  l.valeurs = "Quartiles";
  if (q1Connu) {
    l.entete += "\tQuartile 1";
    l.valeurs += "\t" + TexteValeurGrille(q1, decimalesLimite);
  }
  l.entete += std::string("\t") + MotsCaracteristiquesLangue(langue).mediane;
  l.valeurs += "\t" + mediane;
  if (q3Connu) {
    l.entete += "\tQuartile 3";
    l.valeurs += "\t" + TexteValeurGrille(q3, decimalesLimite);
  }
  return l;
}

std::vector<LigneGrille> LignesGrille(const TextesMoments& t, double inf, double sup, int decimalesDistribution,
                                      const LignesQuartiles* quartiles, int langue) {
  const MotsCaracteristiques& m = MotsCaracteristiquesLangue(langue);
  // Being a std::string, it makes the sums with the const char* words concatenate; two plain
  // pointers could not be added.
  const std::string T = "\t";
  const std::string bas = inf <= -1E100 ? "-" + MotInfini
                                        : FormateSansExposant(inf, int16_t(decimalesDistribution));
  const std::string haut = sup >= 1E100 ? "+" + MotInfini
                                        : FormateSansExposant(sup, int16_t(decimalesDistribution));
  using S = StyleLigneGrille;
  // The first column holds the row's label, hence the leading tab of each header. The doubled tab
  // in the central moments row leaves rank 1 blank.
  std::vector<LigneGrille> lignes = {
      {T + "Minimum" + T + "Maximum", S::Entete},
      {"Minimum/Maximum" + T + bas + T + haut, S::Valeurs},
      {T + m.moyenne + T + m.ecartType + T + m.symetrie + T + m.aplatissement, S::Entete},
      {std::string(m.moyenne) + "," + m.ecartType + "..." + T + t.moyenne + T + t.ecartType + T + t.asymetrie + T +
           t.aplatissement,
       S::Defaut},
      {T + m.rang + "1" + T + m.rang + "2" + T + m.rang + "3" + T + m.rang + "4", S::Entete},
      {m.momentsAbsolus + T + t.moyenne + T + t.brut[2] + T + t.brut[3] + T + t.brut[4], S::Valeurs},
      {m.momentsCentres + T + T + t.centre[2] + T + t.centre[3] + T + t.centre[4], S::Valeurs},
      {"Cumulants" + T + t.cumulant[1] + T + t.cumulant[2] + T + t.cumulant[3] + T + t.cumulant[4], S::Valeurs},
  };
  std::string entete, valeurs;
  if (!t.mode2.empty()) {
    entete = T + "Mode 1" + T + "Mode 2";
    valeurs = "Mode, ..." + T + t.mode1 + T + t.mode2;
  } else if (!t.mode1.empty()) {
    entete = T + "Mode";
    valeurs = "Mode" + T + t.mode1;
  }
  // Inflexion points continue the mode's pair of rows: two modes and one point fill columns 1 to
  // 3. Without a mode they start at column 1 and supply the row's label.
  if (!t.inflexion1.empty()) {
    if (valeurs.empty()) valeurs = m.inflexion;
    if (!t.inflexion2.empty()) {
      entete += T + m.inflexion + "1" + T + m.inflexion + "2";
      valeurs += T + t.inflexion1 + T + t.inflexion2;
    } else {
      entete += T + m.inflexion;
      valeurs += T + t.inflexion1;
    }
  }
  if (!t.mode1.empty() || !t.inflexion1.empty()) {
    lignes.push_back({entete, S::Entete});
    lignes.push_back({valeurs, S::Valeurs});
  }
  if (quartiles) {
    lignes.push_back({quartiles->entete, S::Entete});
    lignes.push_back({quartiles->valeurs, S::Valeurs});
  }
  return lignes;
}

// A width of 10600 leaves 8000, so 2000 for each of the four columns.
int LargeurColonneGrille(int largeurGrille) { return vb::CLng((largeurGrille - 2600) / 4.0); }
