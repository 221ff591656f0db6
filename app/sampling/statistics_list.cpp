/*
 * Builds the text lines of the statistics list, first the moments in observed and theoretical
 * pairs, then a description of the theoretical model. LignesStatistiques picks one of two constant
 * word tables by language and appends lines in display order. Values pass through small lambdas
 * that end in Valeur, which turns a non-finite result into an empty text, so a label still appears
 * when its number does not.
 */
#include "app/sampling/statistics_list.h"

#include <cmath>
#include <functional>

#include "app/support/number_display.h"

namespace {

// Both tables fill these pointers by position, so a field added or moved here must be added or
// moved in kFrancais and kAnglais alike. The leading blanks in the words are part of the layout.
struct Mots {
  const char *moyenne, *observee, *theorique, *ecartType, *observe, *asymetrie, *distribution, *normal,
      *equinormal, *avecVariance, *varianceCommune, *alaMoyenne, *deuxVariances, *parentes;
};

constexpr Mots kFrancais{"moyenne",
                         " observée  ",
                         " théorique  ",
                         "écart-type",
                         " observé    ",
                         "coefficient d'assymétrie",
                         "distribution théorique:",
                         " sous le modèle normal",
                         " sous le modèle équinormal",
                         " avec variance égale",
                         " à la variance commune",
                         " à la moyenne",
                         " des deux variances",
                         " des distributions parentes"};
constexpr Mots kAnglais{"mean",
                        " observed    ",
                        " theoretical  ",
                        "standard deviation",
                        " observed    ",
                        "skewness",
                        "theoretical distribution:",
                        " under the normal model",
                        " under the equinormal model",
                        " with variance equal",
                        " to the common variance",
                        " to the mean",
                        " of the two variances",
                        " of the parent distributions"};

// The text of a value that may not be formed: empty then.
std::string Valeur(const std::function<double()>& calcul, int16_t decimales, bool signe) {
  // Infinity and NaN both end as an empty text, which lets callers return NAN to mean that there
  // is no value.
  const double v = calcul();
  if (!std::isfinite(v)) return {};
  return signe ? FormateNombreSigne(v, decimales) : FormateNombre(v, decimales);
}

}  // namespace

std::vector<std::string> LignesStatistiques(const StatistiquesListe& s, int16_t decimales, int16_t langue) {
  const Mots& m = langue == 0 ? kFrancais : kAnglais;
  auto moment = [&](const std::function<double()>& calcul) { return Valeur(calcul, decimales, true); };
  auto theorique = [&](int16_t erreur, const std::function<double()>& calcul) {
    // A non-zero error code shows a backslash in place of the number, and calcul is then not run
    // at all.
    return std::string(m.theorique) + (erreur != 0 ? "\\" : moment(calcul));
  };
  auto variance = [&](double v) { return Valeur([v] { return v; }, decimales, false); };

  std::vector<std::string> l;
  l.push_back(m.moyenne);
  l.push_back(m.observee + moment([&] { return s.MoyOb; }));
  l.push_back(theorique(s.ErreurtM1, [&] { return s.TM1; }));
  l.push_back(m.ecartType);
  l.push_back(m.observe + moment([&] { return s.EtyOb; }));
  // The square root of a negative variance, or a skewness over a zero variance, has no value.
  l.push_back(theorique(s.ErreurtM2, [&] { return s.TM2 < 0 ? NAN : std::sqrt(s.TM2); }));
  l.push_back(m.asymetrie);
  l.push_back(m.observe + moment([&] { return s.M; }));
  // Third moment over the 3/2 power of the variance: TM2 = 4 and TM3 = 16 give 16 / 8 = 2.
  l.push_back(theorique(s.ErreurtM3, [&] { return s.TM2 <= 0 ? NAN : s.TM3 / std::pow(s.TM2, 1.5); }));
  l.push_back(std::string(45, '-'));
  l.push_back(m.distribution);
  // NumCourb decides first: when it is not 0 the variance lines are skipped, whatever Ctcentr and
  // CVaregale hold.
  if (s.NumCourb != 0) {
    l.push_back(m.normal);
  } else {
    l.push_back(m.equinormal);
    if (s.Ctcentr == 0) {
      l.push_back(m.avecVariance);
      if (s.CVaregale != 0) {
        l.push_back(m.varianceCommune);
        // A variance of 0, the default, gets no line, rather than a zero in brackets.
        if (s.VPar > 0) l.push_back("    (" + variance(s.VPar) + ")");
      } else {
        l.push_back(m.alaMoyenne);
        if (s.VPar > 0) l.push_back("    (" + variance(s.VPar) + ")");
        l.push_back(m.deuxVariances);
        // The bracket opens on this line and closes on the next, so the two lines must stay
        // together and in this order. Neither is tested for zero.
        l.push_back("    (" + variance(s.VPar1));
        l.push_back("     " + variance(s.VPar2) + ")");
      }
      l.push_back(m.parentes);
    }
  }
  // Added whatever the branch taken, so the list ends with an empty line when Cexac is empty.
  l.push_back(s.Cexac);
  return l;
}
