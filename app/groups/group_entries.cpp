/*
 * Fills the entries of a group window from a fixed table of presets and works out, from the
 * entries, the texts and visibility flags that the window displays. AppliqueExemple writes into
 * the caller's DonneesGroupes; the remaining functions return new values and leave their arguments
 * untouched. The window's state therefore lives entirely with the caller, and the table is
 * constant once built.
 */
#include "app/groups/group_entries.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

namespace {

struct Exemple {
  int16_t groupes;  // 0: counts and comparison unchanged
  int16_t comparaison;
  std::vector<const char*> effectifs, moyennes, ecarts, coefficients;
};

const std::vector<const char*> kTailles5 = {"86", "86", "80", "82"};
const std::vector<const char*> kDemis = {"1/2", "-1/2", "1/2", "-1/2"};

// n counts from 1 and is not tested here, so the caller must keep it within 1 to 10. The table is
// built on the first call and lives until the program ends, which keeps the returned reference
// valid.
const Exemple& ExempleNumero(int16_t n) {
  static const std::array<Exemple, 10> exemples = {{
      {0, 0, {"10"}, {"1.58"}, {"1.22999548327987"}, {}},
      {2, 3, {"6", "6"}, {"6.861111111111", "6.583333333333"}, {"10.18791040982", "7.063010060244"},
       {"1/2", "1/2"}},
      {3, 3, {"5", "3", "4"}, {"-3", "23", "-19.75"},
       {"23.632604596193", "42.3320209770335", "37.1068277634544"}, {"1/3", "1/3", "1/3"}},
      {3, 2, {"83", "51", "8"}, {"11277/83", "7049/51", "1102/8"}, {"5.6122", "5.6122", "5.6122"},
       {"-1", "51/59", "8/59"}},
      {4, 2, kTailles5, {"5.63953488372093", "4.84883720930233", "4.325", "3.74390243902439"},
       {"1.59346304852171", "1.68395502147887", "1.75582214144972", "1.53003651703179"}, kDemis},
      {4, 2, kTailles5, {"5.91860465116279", "5.12790697674419", "5.65", "4.5609756097561"},
       {"1.73690134014281", "1.72726585458676", "2.11743814639235", "1.71484125152047"}, kDemis},
      {4, 2, kTailles5, {"6.73255813953488", "6.1046511627907", "6.25", "5.60975609756098"},
       {"1.74507318979936", "1.9221866822936", "1.81065761883859", "1.67594526532634"}, kDemis},
      {4, 2, kTailles5, {"47.4186046511628", "41.6860465116279", "44.7", "40.5243902439024"},
       {"14.6146301527163", "14.7506822397809", "16.4003704805329", "15.3672938007773"}, kDemis},
      {4, 2, {"7", "10", "7", "9"}, {"5.61428571428571", "4.84", "4.34285714285714", "3.72222222222222"},
       {"1.19781547191623", "1.04477536128852", "1.50870490030041", "1.40603856435179"},
       {"1/2", "1/2", "-1/2", "-1/2"}},
      {2, 2, {"15", "6"}, {"22.2667", "14.5"}, {"10.8659", "1.0488"}, {"1", "-1"}},
  }};
  return exemples[size_t(n - 1)];
}

// Rows beyond the end of the list keep their text, and an empty list leaves the whole column as it
// was. A list may hold at most kLignesGroupes texts.
void Copie(const std::vector<const char*>& from, std::array<std::string, kLignesGroupes>& to) {
  for (size_t i = 0; i < from.size(); ++i) to[i] = from[i];
}

}  // namespace

void AppliqueExemple(int16_t n, DonneesGroupes& d) {
  if (n == 0) return;
  d.TexteHypo.clear();
  d.TextePoids.clear();
  d.ChoixEgalite = 1;
  d.NonSpecifique = false;
  // 0 has already left with the entries untouched, whereas another number outside 1 to 10 leaves
  // here after the resets above. The test must precede the table lookup.
  if (n < 1 || n > 10) return;
  const Exemple& e = ExempleNumero(n);
  if (e.groupes) {
    d.NombreGroupes = e.groupes;
    d.ChoixComparaison = e.comparaison;
    d.NombreOccasions = 1;
  }
  Copie(e.effectifs, d.TextesEffectifs);
  Copie(e.moyennes, d.TextesMoyennes);
  Copie(e.ecarts, d.TextesEcartsTypes);
  Copie(e.coefficients, d.TextesCoefficients);
  // This must follow the reset above, which clears the flag for the other presets.
  if (n == 4) d.NonSpecifique = true;
}

std::vector<std::string> CoefficientsDerives(const DonneesGroupes& d, int16_t type) {
  std::vector<std::string> out;
  const int k = d.NGrOccasions;
  if (d.Structure == "m" || type < 3 || k < 1) return out;
  if (type == 3 || d.Structure == "o") {
    out.assign(size_t(k), "1/" + std::to_string(k));
    return out;
  }
  // The sizes are summed before a text is built because each fraction carries the total: sizes 6,
  // 10 and 4 give "6/20", "10/20" and "4/20", not reduced. NGrOccasions must not exceed
  // kLignesGroupes here, as it indexes the rows.
  double S = 0;
  for (int i = 0; i < k; ++i) S += LitNombre(d.TextesEffectifs[size_t(i)]);
  for (int i = 0; i < k; ++i)
    out.push_back(FormateNombreLibre(LitNombre(d.TextesEffectifs[size_t(i)])) + "/" + FormateNombreLibre(S));
  return out;
}

std::string DecimalesCorrigees(const std::string& text) {
  if (Trim(text).empty()) return text;
  if (!EstNumerique(text)) return "2";
  const double x = LitNombre(text);
  // The bounds are tested before the conversion, so CInt receives values from 0 to 8 and a huge
  // entry cannot overflow it. 2.5 becomes "2" and 3.5 becomes "4".
  if (x < 0) return "0";
  if (x > 8) return "8";
  return std::to_string(vb::CInt(x));
}

std::string DecimalesEnSortant(const std::string& text) { return LitNombre(text) == 0 ? "0" : text; }

std::string RaccourcitCovariance(const std::string& text) {
  if (Trim(text).size() < 20) return text;
  // The digits come with an exponent of variable length, which is rewritten with a sign and at
  // least three digits. "123456789.123456789012" has 22 characters and becomes
  // "1.234567891235E+008".
  const std::string s = vb::ScientificDigits(LitNombre(text), 12);
  const size_t e = s.find('e');
  const int exposant = std::atoi(s.c_str() + e + 1);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "E%c%03d", exposant < 0 ? '-' : '+', std::abs(exposant));
  return s.substr(0, e) + buffer;
}

std::string TexteCorrelation(double c, double vi, double vj) {
  // A negative product has no root: no correlation, as for a variance of 0.
  if (vi == 0 || vj == 0 || vi * vj < 0) return "/";
  // With c = 6 and variances 4 and 9 the root is 6 and r is exactly 1, which is still shown; c = 7
  // gives about 1.17 and so "/".
  const double r = c / std::sqrt(vi * vj);
  if (r < -1 || r > 1) return "/";
  return FormateNombreLibre(r);
}

Visibilites VisibilitesGroupes(const DonneesGroupes& d) {
  Visibilites v;
  const int16_t t = d.ChoixComparaison;
  const bool m = d.Structure == "m", g = d.Structure == "g", o = d.Structure == "o";
  v.CadreGroupes = !m;
  v.Ponderation = g;
  v.Dlq = o;
  v.Covariances = o && d.NGrOccasions >= 2;
  // This is the exact opposite of Covariances: from two occasions on, the covariance panel takes
  // over from the standard deviation boxes.
  v.EcartsTypesActifs = !o || d.NGrOccasions < 2;
  v.Coefficients = !m && t >= 2;
  v.Hypothese = m || t >= 2;
  v.Circularite = o && t == 1 && d.NombreOccasions > 2;
  // Under the global comparison the choice appears for two groups alone; from type 2 on it appears
  // for any number of groups except 1.
  v.Egalite = g && d.NombreGroupes != 1 && (t >= 2 || d.NombreGroupes == 2);
  return v;
}

std::string TexteStructure(const std::string& structure, int16_t n) {
  if (structure == "o") return "SxO" + std::to_string(n);
  return "S<G" + std::to_string(n) + ">";
}
