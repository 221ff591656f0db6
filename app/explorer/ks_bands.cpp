/*
 * Builds bands of constant half-width around a sorted sample and counts how often they miss a
 * reference curve. EtudeKS drives the work: draw if simulating, sort, build the band, compare,
 * accumulate; RapportKS turns the totals into rates. Sorting must come before the band, which
 * takes the first and last elements as the range.
 */
#include "app/explorer/ks_bands.h"

#include <algorithm>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/random_variates.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {
// A beta law with both shapes equal to 1 is the uniform law on 0 to 1.
constexpr double FormeP = 1, FormeQ = 1;
constexpr int32_t RepetitionsSimulees = 1000;
}  // namespace

std::optional<BandesKS> CalculeBandesKS(const std::vector<double>& tries) {
  const size_t n = tries.size();
  // An empty or too large sample gives no band, which makes EtudeKS end without a result.
  if (n == 0 || n > size_t(PointsKS)) return std::nullopt;
  BandesKS b;
  b.h = (tries[n - 1] - tries[0]) / (PointsKS - 1);
  for (size_t i = 1; i <= n; ++i) {
    // Both limits are cut to the range 0 to 1.
    b.L[i] = PlusGrand(tries[i - 1] - DemiLargeurKS, 0);
    b.U[i] = PlusPetit(tries[i - 1] + DemiLargeurKS, 1);
  }
  return b;
}

// Needs a sorted, non-empty sample. As grid and sample both ascend, i never moves back and one
// pass suffices; with 0, 0, 0.5 the first grid point gets rank 2, ties included.
std::array<int, PointsKS + 1> RangsGrilleKS(const std::vector<double>& tries, double h) {
  std::array<int, PointsKS + 1> k{};
  size_t i = 1;
  int rang = 0;
  for (int j = 1; j <= PointsKS; ++j) {
    const double x = tries[0] + (j - 1) * h;
    while (i <= tries.size() && !(tries[i - 1] > x)) ++i;
    if (i <= tries.size()) rang = int(i) - 1;
    k[size_t(j)] = rang;
  }
  return k;
}

std::array<double, PointsKS + 1> ReferenceKS(double x1, double h, bool repartition) {
  std::array<double, PointsKS + 1> T{};
  int16_t err = 0;
  // The density case starts at 2 and leaves element 1 at 0.
  for (int j = repartition ? 1 : 2; j <= PointsKS; ++j)
    T[size_t(j)] = repartition ? RepartitionBeta(x1 + (j - 1) * h, FormeP, FormeQ, err)
                               : DensiteBeta((j - 1) * h, FormeP, FormeQ, err);
  return T;
}

// One repetition's misses at the inner points 2..199.
static void CompteEchecsKS(const BandesKS& b, const std::array<double, PointsKS + 1>& T, ComptesKS& c) {
  int haut = 0, bas = 0;
  for (size_t k = 2; k < size_t(PointsKS); ++k) {
    // Written as a negated test so that a NaN counts as a miss.
    if (!(b.U[k] >= T[k])) ++c.MissUp[k], ++haut;
    if (b.L[k] > T[k]) ++c.MissLow[k], ++bas;
  }
  if (haut > 0) ++c.RepUp;
  if (bas > 0) ++c.RepLow;
}

std::string RapportKS(const ComptesKS& c) {
  const auto f = [&](double v) { return FormateNombre(v, -15); };
  // Held as a double so that 3 misses in 1000 give 0.003 rather than an integer 0.
  const double R = c.R;
  std::string t = f(R) + " tirages:" + SautLigne;
  t += "IC inf " + f(c.RepLow / R) + " erreurs" + SautLigne;
  t += "IC sup " + f(c.RepUp / R) + " erreurs" + SautLigne;
  t += SautLigne;
  for (size_t k = 1; k <= size_t(PointsKS); ++k)
    t += f(double(k)) + "\t" + f(c.MissLow[k] / R) + "\t" + f(c.MissUp[k] / R) + SautLigne;
  return t;
}

// Changes the caller's sample: it is sorted in place and, when simulating, overwritten by each
// draw, so only its size matters then. Stopping discards the counts gathered so far.
std::optional<ComptesKS> EtudeKS(std::vector<double>& echantillon, bool simule, bool repartition, int32_t& seed,
                                 const Avancement& avancement) {
  ComptesKS c;
  c.R = simule ? RepetitionsSimulees : 1;
  for (int32_t r = 0; r < c.R; ++r) {
    if (!Poursuivre(avancement, double(r) / c.R)) return std::nullopt;
    if (c.R > 1) {
      int16_t err = 0;
      for (double& x : echantillon) x = TireBetaIntervalle(0, 1, FormeP, FormeQ, seed, err);
    }
    std::sort(echantillon.begin(), echantillon.end());
    const std::optional<BandesKS> b = CalculeBandesKS(echantillon);
    if (!b) return std::nullopt;
    CompteEchecsKS(*b, ReferenceKS(echantillon[0], b->h, repartition), c);
  }
  return c;
}
