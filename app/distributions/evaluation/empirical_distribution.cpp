/*
 * Implements two laws built on a sorted sample: a step law with equal mass on each value, and a
 * smoothed one with equal mass on each gap between neighbours. The sample travels as a component's
 * param1 with element 0 unused, so n values fill a vector of size n + 1. FamillesEmpiriques ties
 * the functions to the two codes, and callers reach them through those records. The error
 * arguments are set on failure and never cleared, so they must start clean.
 */
#include "app/distributions/evaluation/empirical_distribution.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/record_lists.h"
#include "app/distributions/evaluation/quantile_by_code.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"

using vb::Divide;

double RepartitionEmpirique(double x, const std::vector<double>& v, int16_t& err) {
  if (v.size() < 2) {
    err = -1;  // no v(1): a subscript error, trapped
    return -1.0;
  }
  if (x < v[1]) return 0.0;
  if (x >= v.back()) return 1.0;
  // Counts the values not above x, ties included: for 1, 2, 2, 5 at x = 2 the first larger value
  // is the fourth, so k = 3 and F = 3/4. The two tests above ensure that a larger value exists.
  const auto k = std::find_if(v.begin() + 1, v.end(), [x](double u) { return u > x; }) - (v.begin() + 1);
  return static_cast<double>(k) / static_cast<double>(v.size() - 1);
}

namespace {

// The k of v(k) <= x < v(k + 1), for x inside the sample.
size_t Ecart(double x, const std::vector<double>& v) {
  // The caller must have ruled out both ends: then k lies between 1 and m - 1, v(k + 1) exists,
  // and the gap found has a width above 0 even when the sample has ties, since v(k) <= x < v(k +
  // 1).
  return static_cast<size_t>(std::find_if(v.begin() + 1, v.end(), [x](double u) { return u > x; }) - (v.begin() + 1));
}

}  // namespace

double RepartitionEmpiriqueLissee(double x, const std::vector<double>& v, int16_t& err) {
  if (v.size() < 3) {
    err = -1;  // no gap to spread mass over
    return -1.0;
  }
  if (x <= v[1]) return 0.0;
  if (x >= v.back()) return 1.0;
  // v(k) <= x < v(k+1): k - 1 whole gaps below, then the share of this one.
  const size_t k = Ecart(x, v);
  const double bas = v[k], haut = v[k + 1];
  // For 1, 2, 4 at x = 3: k = 2, one whole gap lies below and half of the next, so F = (1 + 0.5) /
  // 2 = 0.75.
  return (static_cast<double>(k - 1) + (x - bas) / (haut - bas)) / static_cast<double>(v.size() - 2);
}

double ComplementEmpiriqueLissee(double x, const std::vector<double>& v, int16_t& err) {
  if (v.size() < 3) {
    err = -1;
    return -1.0;
  }
  if (x <= v[1]) return 1.0;
  if (x >= v.back()) return 0.0;
  // The gaps above that of x, then the share of its own above x, from the
  // distance to its top: 1 - F keeps no digit near the last value.
  const size_t k = Ecart(x, v), m = v.size() - 2;
  const double bas = v[k], haut = v[k + 1];
  // In the same example no whole gap lies above and half of this one does: (0 + 0.5) / 2 = 0.25,
  // the complement of 0.75. m counts gaps here, not values.
  return (static_cast<double>(m - k) + (haut - x) / (haut - bas)) / static_cast<double>(m);
}

namespace {

// Raises a subscript error rather than read outside the sample or its unused element 0; the
// density below calls it under the trap for that reason.
double Donnee(const std::vector<double>& data, int64_t i) {
  if (i < 1 || i >= static_cast<int64_t>(data.size())) vb::Raise(vb::err::Subscript);
  return data[static_cast<size_t>(i)];
}

}  // namespace

// The mass of one sample entry, whatever the point: x is not compared with the sample, so the
// answer has a meaning at sample values only.
double DensiteEmpirique(double /*x*/, const std::vector<double>& data, int16_t& /*never written*/) {
  const double n = data.empty() ? 0.0 : static_cast<double>(data.size() - 1);
  return SousPiegeSansDrapeau([&] { return Divide(1.0, n); });
}

double DensiteEmpiriqueLissee(double x, const std::vector<double>& data, int16_t& /*never written*/) {
  return SousPiegeSansDrapeau([&] {
    // The small margin keeps a point that rounding has pushed just past either end inside the law.
    const int64_t n = data.empty() ? 0 : static_cast<int64_t>(data.size()) - 1;
    // Written so that a NaN point, too, lies outside the data.
    if (!(x >= Donnee(data, 1) - 1e-13 && x <= Donnee(data, n) + 1e-13)) return 0.0;
    // Finds the first value from the second on that is not below x, the top of its gap; a point on
    // an inner value thus takes the gap beneath it. For 1, 2, 4 at x = 3, j = 3 and the density is
    // 1 / (2 · 2) = 0.25.
    int64_t i = 2;
    while (i <= n - 1 && x > Donnee(data, i)) ++i;
    // With a single value i would point past the data; j = 1 then makes the next read ask for
    // element 0, which raises.
    const int64_t j = std::min(i, n);
    return Divide(1.0, (n - 1.0) * (Donnee(data, j) - Donnee(data, j - 1)));
  });
}

namespace {

// The empirical laws run from the first to the last of their values.
void BorneInfEmpirique(const ComposanteBorne& r) { r.fixe(r.param1->at(1)); }
void BorneSupEmpirique(const ComposanteBorne& r) { r.fixe(r.param1->back()); }

// Gives only the first two raw moments: plain averages over the n values for the step law,
// averages over the n - 1 gaps for the smoothed one.
void MomentsEmpirique(std::string_view code, const ParametresMoments&, EtatMoments& L,
                      const std::vector<double>& donnees, int16_t&) {
  const int64_t n = static_cast<int64_t>(donnees.size()) - 1;
  double s1 = 0, s2 = 0;
  if (code == Code1EL) {
    for (int64_t i = 1; i <= n; ++i) s1 += donnees[i], s2 += donnees[i] * donnees[i];
    L.Brut(1, vb::Divide(s1, static_cast<double>(n)));
    L.Brut(2, vb::Divide(s2, static_cast<double>(n)));
  } else {
    for (int64_t i = 2; i <= n; ++i) {
      const double a = donnees[i - 1], b = donnees[i];
      // A gap is a uniform law on a to b, with mean (a + b) / 2 and second raw moment (b³ - a³) /
      // (3(b - a)): from 1 to 3 these are 2 and 26/6. The smoothed law averages them, so 1, 2, 4
      // has mean (1.5 + 3) / 2 = 2.25.
      s1 += (a + b) / 2;
      s2 += vb::Divide(b * b * b - a * a * a, 3 * (b - a));
    }
    L.Brut(1, vb::Divide(s1, static_cast<double>(n - 1)));
    L.Brut(2, vb::Divide(s2, static_cast<double>(n - 1)));
  }
}

// The record's field takes a function without a code argument, so each law has a small wrapper
// that supplies its own.
void Moments1EL(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsEmpirique(Code1EL, p, L, d, r);
}

void MomentsEL(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsEmpirique(CodeEL, p, L, d, r);
}

// Draws by inversion: a uniform number u is turned into the quantile at u. The law is passed as a
// single component of weight 1 and scale 1 with the sample as its first parameter; the quantile's
// status stays in the local propre.
double TirageEL(TirageFamille& t) {
  const double u = t.U();
  int32_t pas = 0;
  int16_t propre = 0;
  const std::vector<double> un{0, 1}, zero{0, 0};
  return ValeurEtStatut(
      CalculeQuantile(
          pas, {std::string(CodeEL), "", 1, 0, 0, 0, 0, 0, {un, t.param1, zero, zero, zero, zero, zero, un}, 0, 1}, 0,
          u, 1e-6),
      propre);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesEmpiriques() {
  // Built on the first call and kept for the whole run, so the span returned stays valid. Only the
  // smoothed law supplies an upper tail and a draw; the step law is marked as integer-valued and
  // leaves those two fields at their defaults.
  static const Famille kFamilles[] = {
      {.code = CodeEL,
       .courbe = {.modeEchantillon = -2},  // circles
       .etendue = {.valeursDonnees = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionEmpiriqueLissee(c.z, *c.param1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementEmpiriqueLissee(c.z, *c.param1, e);
           },
       .litTableaux = true,
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteEmpiriqueLissee(v, *c.param1, e);
           },
       .borneInf = BorneInfEmpirique,
       .borneSup = BorneSupEmpirique,
       .notation = [](ValeursNotation&) { return std::string("Distribution empirique lissée"); },
       .noms = {.commun = "Empirique lissée"},
       .moments = MomentsEL,
       .tirage = TirageEL},
      {.code = Code1EL,
       .entiere = true,
       .courbe = {.liste = true},
       .etendue = {.valeursDonnees = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionEmpirique(c.z, *c.param1, e);
           },
       .litTableaux = true,
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteEmpirique(x, *c.param1, e);
           },
       .borneInf = BorneInfEmpirique,
       .borneSup = BorneSupEmpirique,
       .notation = [](ValeursNotation&) { return std::string("Distribution empirique"); },
       .noms = {.commun = "Empirique"},
       .moments = Moments1EL},
  };
  return kFamilles;
}
