#include "app/distributions/families/zipf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/distribution_cache.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/random_variates.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"

using vb::Divide;

double RepartitionZipf(double x, double s, double n, int16_t& err) {
  if (x < 0.0) return 0.0;
  if (x > n) return 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    auto& g = CacheRepartition.zipf;
    if (!(g.s == s && g.n == n)) {
      int16_t own = 0;
      const double H = NombreHarmoniqueGeneralise(vb::CLng(n), s, own);
      if (own == 0) {
        g.s = s;
        g.n = n;
        g.harmonique = H;
        ++g.constructions;
      } else {
        err = own;
      }
    }
    if (err == 0) {
      const double Hx = NombreHarmoniqueGeneralise(vb::CLng(x), s, err);
      if (err == 0) return vb::Divide(Hx, g.harmonique);
    }
    err = -1;
    return -1.0;
  });
}

namespace {

// k^-s summed over k = A … B: the first thousand terms one by one from the
// largest k, the rest by Euler-Maclaurin (three Bernoulli terms; beyond k =
// 1000 the next one is below 1e-24 of the sum).
double SommePuissances(double A, double B, double s) {
  constexpr double kDirects = 1000.0;
  const double coupure = std::min(B, A + kDirects - 1.0);
  double sum = 0.0;
  for (double k = coupure; k >= A; k -= 1.0) sum += std::pow(k, -s);
  if (coupure == B) return sum;
  const double a = coupure + 1.0, L = std::log(B / a);
  const double integrale =
      s == 1.0 ? std::log1p((B - a) / a) : std::pow(a, 1.0 - s) * std::expm1((1.0 - s) * L) / (1.0 - s);
  // The odd derivatives of k^-s at k, each over its coefficient's factorials.
  const auto derivees = [s](double k) {
    const double d1 = -s * std::pow(k, -s - 1.0), d3 = d1 * (s + 1.0) * (s + 2.0) / (k * k),
                 d5 = d3 * (s + 3.0) * (s + 4.0) / (k * k);
    return d1 / 12.0 - d3 / 720.0 + d5 / 30240.0;
  };
  return sum + integrale + (std::pow(a, -s) + std::pow(B, -s)) / 2.0 + derivees(B) - derivees(a);
}

}  // namespace

// H(n, s) - H(x, s) summed directly over H(n, s).
double ComplementZipf(double x, double s, double n, int16_t& err) {
  if (x < 1.0) return 1.0;
  if (x > n) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    int16_t own = 0;
    const double H = NombreHarmoniqueGeneralise(vb::CLng(n), s, own);
    const double m = vb::CLng(x);
    if (own != 0 || !(H > 0.0)) {
      err = -1;
      return -1.0;
    }
    return m >= n ? 0.0 : std::min(1.0, vb::Divide(SommePuissances(m + 1.0, vb::CLng(n), s), H));
  });
}

double DensiteZipf(double x, double s, double n, int16_t err) {
  if (x < 0.0 || x > n) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    int16_t harmonic = 0;
    const double H = NombreHarmoniqueGeneralise(vb::CLng(n), s, harmonic);
    if (harmonic != 0) return -1.0;
    return Divide(vb::Power(x, -s), H);
  });
}

namespace {

void Moments1Zi(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  std::array<double, 5> E{};
  std::array<int16_t, 5> fE{};
  fE = {statut_loi::Succes, statut_loi::Echec, statut_loi::Echec, statut_loi::Echec, statut_loi::Echec};
  MomentsZipf(p1, p2, E, fE);
  L.forme = FormeMoments::Brute;
  for (int i = 1; i <= 4; ++i)
    if (fE[i] == statut_loi::Succes) L.Brut(i, E[i]);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesZipf() {
  static const Famille kFamilles[] = {
      {.code = Code1Zi,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return c.z < 1 ? 0.0 : RepartitionZipf(c.z, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementZipf(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteZipf(x, c.P1, c.P2, e);
           },
       .borneInf = BorneUn,
       .borneSup = BorneParametreB,
       .arguments = [](double, double P2, double, double, double) { return P2 >= 1 && NombreEntier(P2); },
       .notation = [](ValeursNotation& v) { return "Zipf#(" + v.f[1] + ";" + v.s[2] + ")"; },
       .noms = {.commun = "Zipf"},
       .parametres = {.boites = {{1, "s", true}, {2, "n"}}},
       .moments = Moments1Zi,
       .tirageEntier =
           [](double& x, double s, double n, double, double, int32_t& seed, int16_t& err) {
             x = TireZipf(VersLong(n), s, seed, err);
           }},
  };
  return kFamilles;
}
