#include "app/distributions/families/beta_mbinomial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/density_cache.h"
#include "app/distributions/families/distribution_cache.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/rounding.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

// The Beta kernel of cell i: A = i + a + 1, B = n - i + b + 1 and the weight
// w = B(A, B) / B(i + 1, n - i + 1).
struct Cellule {
  double A, B, w;
};

Cellule CelluleBetaMBinomiale(double i, double a, double b, double n) {
  const double A = i + a + 1.0, B = n - i + b + 1.0;
  return {A, B, vb::Exp(LnBeta(A, B) - LnBeta(i + 1.0, n - i + 1.0))};
}

// The mass of cell i between its lower end and y.
double MasseCellule(double i, double y, double a, double b, double n, int16_t& err) {
  const Cellule c = CelluleBetaMBinomiale(i, a, b, n);
  return vb::Checked(c.w * (RepartitionBeta(y, c.A, c.B, err) - RepartitionBeta(i / (n + 1.0), c.A, c.B, err)));
}

// The masses of cells 0 .. [n] and their sum, built whole before anything is
// stored, so a failure half-way leaves no table that looks built.
double ConstruitTable(double a, double b, double n, std::vector<double>& table, int16_t& err) {
  std::vector<double> T(static_cast<size_t>(ArrondiPair(n)) + 1);
  double S = 0.0;
  for (size_t i = 0; i < T.size(); ++i) {
    const double k = static_cast<double>(i);
    T[i] = MasseCellule(k, (k + 1.0) / (n + 1.0), a, b, n, err);
    S += T[i];
  }
  table = std::move(T);
  return S;
}

// Sum of the cells below the cell of x plus the part of that cell up to x.
double MassePartielle(double x, double a, double b, double n, const std::vector<double>& T, int16_t& err) {
  const double k = std::floor((n + 1.0) * x);
  double P = 0.0;
  for (double i = 0.0; i < k; i += 1.0) P += T.at(static_cast<size_t>(i));
  return MasseCellule(k, x, a, b, n, err) + P;
}

// The mass of cell i above y, from the upper beta ratios: in the last cell,
// where the upper tail is small, no difference of values near 1.
double MasseCelluleSuperieure(double i, double y, double a, double b, double n, int16_t& err) {
  const Cellule c = CelluleBetaMBinomiale(i, a, b, n);
  const double haut = 1.0 - (i + 1.0) / (n + 1.0);
  const double Gh = haut <= 0.0 ? 0.0 : RepartitionBeta(haut, c.B, c.A, err);
  return vb::Checked(c.w * (RepartitionBeta(1.0 - y, c.B, c.A, err) - Gh));
}

// The part of the cell of x above x plus the cells above it.
double MasseSuperieure(double x, double a, double b, double n, const std::vector<double>& T, int16_t& err) {
  const double k = std::floor((n + 1.0) * x);
  double P = 0.0;
  for (double i = k + 1.0; i < static_cast<double>(T.size()); i += 1.0) P += T.at(static_cast<size_t>(i));
  return MasseCelluleSuperieure(k, x, a, b, n, err) + P;
}

void Stocke(GroupeBetaMBinomiale& g, double a, double b, double n) {
  g.a = a;
  g.b = b;
  g.n = n;
  ++g.constructions;
}

// The order-1 density at x for the table sum Z.
double DensiteCellule(double x, double a, double b, double n, double Z) {
  const double N = std::floor((n + 1.0) * x);
  return vb::Divide(vb::Power(x, N + a) * vb::Power(1.0 - x, n + b - N) * vb::Exp(-LnBeta(N + 1.0, n - N + 1.0)), Z);
}

bool HorsIntervalle(double x) { return x < 1e-14 || x > 0.99999999999999; }

// The order-1 tables of the nested orders. An order-k call visits at most
// (k - 1)·n + 1 of them; the bound only keeps a long session's store small.
struct TablesOrdreUn {
  std::map<std::array<double, 3>, double> sommes;  // (a, b, n) -> Z
  int64_t constructions = 0;
} tablesOrdreUn;
constexpr size_t kTablesGardees = 4096;

double DensiteOrdreUnGardee(double x, double a, double b, double n, int16_t& err) {
  if (HorsIntervalle(x)) return -1.0;
  int16_t ignored = 0;  // failures leave the flag alone
  return SousPiege(ignored, -1, -1.0, [&] {
    const std::array<double, 3> key = {a, b, n};
    auto it = tablesOrdreUn.sommes.find(key);
    if (it == tablesOrdreUn.sommes.end() || it->second == 0.0) {
      std::vector<double> T;
      const double Z = ConstruitTable(a, b, n, T, err);
      if (tablesOrdreUn.sommes.size() >= kTablesGardees) tablesOrdreUn.sommes.clear();
      it = tablesOrdreUn.sommes.insert_or_assign(key, Z).first;
      ++tablesOrdreUn.constructions;
    }
    return DensiteCellule(x, a, b, n, it->second);
  });
}

using Ordre = double (*)(double, double, double, double, int16_t&);

double Imbrique(double x, double a, double b, double n, int16_t& err, Ordre inner) {
  if (HorsIntervalle(x)) return -1.0;
  double M = 0.0;
  const double last = ArrondiPair(n);
  for (double i = 0.0; i <= last; i += 1.0) {
    const double v = inner(x, a + i, b + n - i, n, err);
    if (!(v > M)) break;
    M = v;
  }
  return M;
}

}  // namespace

namespace {

// F, or the upper tail when superieure.
double QueueBetaMBinomiale(double x, double a, double b, double n, bool superieure, int16_t& err) {
  if (x <= 0.0) return superieure ? 1.0 : 0.0;
  if (x >= 1.0) return superieure ? 0.0 : 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    int16_t own = 0;  // the Beta calls' failures do not reach the caller
    auto& g = CacheRepartition.betaMBinomiale;
    if (!(g.n == n && g.a == a && g.b == b) || g.somme == 0.0) {
      g.somme = ConstruitTable(a, b, n, g.cellules, own);
      Stocke(g, a, b, n);
    }
    const double masse =
        superieure ? MasseSuperieure(x, a, b, n, g.cellules, own) : MassePartielle(x, a, b, n, g.cellules, own);
    return vb::Divide(masse, g.somme);
  });
}

}  // namespace

double RepartitionBetaMBinomiale(double x, double a, double b, double n, double /*accuracy*/, int16_t& err) {
  return QueueBetaMBinomiale(x, a, b, n, false, err);
}

namespace {

// The negative form's cells as its density finds them: cell i holds the x
// whose 1 - x lies in [q(i - 1), q(i)), q(i) = (i + 1)/(i + a + 2), that is
// ((a + 1)/(i + a + 2), (a + 1)/(i + a + 1)], cell 0 reaching up to 1. Below
// the last cell the density takes cell 0's kernel again, down to 0; the
// kernel of cell i is x^(a + t) (1 - x)^(i + b)/B(a + 1, i + 1). The law lies
// on the whole of [0, 1]: cut at 1e-14 and 1 - 1e-14, F was 0 (and 1) over
// a sliver where the law still has mass, and a deep quantile fell there.
constexpr int32_t kDerniereCelluleNegative = 100000;
// The entry after the last cell holds the mass below it.
constexpr size_t kResteNegatif = kDerniereCelluleNegative + 1;

double BasCelluleNegative(double i, double a) { return vb::Divide(a + 1.0, i + a + 2.0); }
double HautCelluleNegative(double i, double a) { return i == 0 ? 1.0 : vb::Divide(a + 1.0, i + a + 1.0); }

// The kernel's integral over (lo, hi) with the kernel of index k, from the
// lower beta ratios, or from the upper ones (at 1 - hi and 1 - lo) where the
// part lies near 1.
double MasseNoyauNegatif(double k, double lo, double hi, double a, double b, double t, bool haut, int16_t& err) {
  if (!(hi > lo)) return 0.0;
  const double A = a + t + 1.0, B = k + b + 1.0;
  const double w = vb::Exp(LnBeta(A, B) - LnBeta(a + 1.0, k + 1.0));
  if (haut) return vb::Checked(w * (RepartitionBeta(1.0 - lo, B, A, err) - RepartitionBeta(1.0 - hi, B, A, err)));
  return vb::Checked(w * (RepartitionBeta(hi, A, B, err) - RepartitionBeta(lo, A, B, err)));
}

// The cell of x, as the density's search finds it: the first i with 1 - x <
// q(i); past the last cell, kResteNegatif.
size_t CelluleNegative(double x, double a) {
  const double i = std::max(0.0, std::floor(vb::Divide((1.0 - x) * (a + 2.0) - 1.0, x)) + 1.0);
  return i > kDerniereCelluleNegative ? kResteNegatif : static_cast<size_t>(i);
}

// The masses of the cells and below the last one, with their sum, for the
// last (a, b, t) asked: the distribution function and the density share them,
// so a curve or a search over one law builds them once. A failure while
// building leaves no table that looks built.
const GroupeBetaMBinomiale& TableNegative(double a, double b, double t) {
  auto& g = CacheRepartition.betaMBinomialeNegative;
  if (!(g.n == t && g.a == a && g.b == b) || g.cellules.empty()) {
    int16_t own = 0;  // the Beta calls' failures do not reach the caller
    std::vector<double> T(kResteNegatif + 1);
    for (size_t i = 0; i < kResteNegatif; ++i) {
      const double k = static_cast<double>(i);
      T[i] = MasseNoyauNegatif(k, BasCelluleNegative(k, a), HautCelluleNegative(k, a), a, b, t, i == 0, own);
    }
    T[kResteNegatif] =
        MasseNoyauNegatif(0, 0.0, BasCelluleNegative(kDerniereCelluleNegative, a), a, b, t, false, own);
    double S = 0.0;
    for (double m : T) S += m;
    g.somme = S;
    g.cellules = std::move(T);
    Stocke(g, a, b, t);
  }
  return g;
}

// F, or the upper tail when superieure: the cells on the side asked and the
// part of the cell of x, over the whole mass.
double QueueBetaMBinomialeNegative(double x, double a, double b, double t, bool superieure) {
  if (x <= 0.0) return superieure ? 1.0 : 0.0;
  if (x >= 1.0) return superieure ? 0.0 : 1.0;
  int16_t ignored = 0;  // a trapped error leaves the flag alone
  return SousPiege(ignored, -1, -1.0, [&] {
    int16_t own = 0;
    const GroupeBetaMBinomiale& g = TableNegative(a, b, t);
    const std::vector<double>& T = g.cellules;
    const size_t c = CelluleNegative(x, a);
    const double k = c == kResteNegatif ? 0.0 : static_cast<double>(c);
    const double lo = c == kResteNegatif ? 0.0 : BasCelluleNegative(k, a);
    const double hi = c == kResteNegatif ? BasCelluleNegative(kDerniereCelluleNegative, a) : HautCelluleNegative(k, a);
    // The cells of smaller x have larger indices.
    double P = 0.0;
    if (superieure) {
      for (size_t i = 0; i < c; ++i) P += T[i];
      P += MasseNoyauNegatif(k, std::max(x, lo), hi, a, b, t, true, own);
    } else {
      for (size_t i = c + 1; i < T.size(); ++i) P += T[i];
      P += MasseNoyauNegatif(k, lo, std::min(x, hi), a, b, t, false, own);
    }
    return vb::Divide(P, g.somme);
  });
}

}  // namespace

double RepartitionBetaMBinomialeNegative(double x, double a, double b, double t, double /*accuracy*/,
                                         int16_t& /*left alone*/) {
  return QueueBetaMBinomialeNegative(x, a, b, t, false);
}

double DensiteBetaMBinomiale(double x, double a, double b, double n, int16_t& err) {
  if (HorsIntervalle(x)) return -1.0;
  int16_t ignored = 0;
  return SousPiege(ignored, -1, -1.0, [&] {
    auto& g = CacheDensite.betaMBinomiale;
    if (!(g.a == a && g.b == b && g.n == n) || g.somme == 0.0) {
      g.somme = ConstruitTable(a, b, n, g.cellules, err);
      Stocke(g, a, b, n);
    }
    return DensiteCellule(x, a, b, n, g.somme);
  });
}

double DensiteBetaMBinomialeOrdre2(double x, double a, double b, double n, int16_t& err) {
  return Imbrique(x, a, b, n, err, DensiteOrdreUnGardee);
}
double DensiteBetaMBinomialeOrdre3(double x, double a, double b, double n, int16_t& err) {
  return Imbrique(x, a, b, n, err, DensiteBetaMBinomialeOrdre2);
}

namespace {

double DensiteBetaMBinomialeOrdre4(double x, double a, double b, double n, int16_t& err) {
  return Imbrique(x, a, b, n, err, DensiteBetaMBinomialeOrdre3);
}
double DensiteBetaMBinomialeOrdre5(double x, double a, double b, double n, int16_t& err) {
  return Imbrique(x, a, b, n, err, DensiteBetaMBinomialeOrdre4);
}
double DensiteBetaMBinomialeOrdre6(double x, double a, double b, double n, int16_t& err) {
  return Imbrique(x, a, b, n, err, DensiteBetaMBinomialeOrdre5);
}
double DensiteBetaMBinomialeOrdre7(double x, double a, double b, double n, int16_t& err) {
  return Imbrique(x, a, b, n, err, DensiteBetaMBinomialeOrdre6);
}
double DensiteBetaMBinomialeOrdre8(double x, double a, double b, double n, int16_t& err) {
  return Imbrique(x, a, b, n, err, DensiteBetaMBinomialeOrdre7);
}
double DensiteBetaMBinomialeOrdre9(double x, double a, double b, double n, int16_t& err) {
  return Imbrique(x, a, b, n, err, DensiteBetaMBinomialeOrdre8);
}
double DensiteBetaMBinomialeOrdre10(double x, double a, double b, double n, int16_t& err) {
  return Imbrique(x, a, b, n, err, DensiteBetaMBinomialeOrdre9);
}

}  // namespace

double DensiteBetaMBinomialeNegative(double x, double a, double b, double t, int16_t& /*never written*/) {
  const double failure = (a >= 2.0 && b != 0.0) ? 0.0 : -1.0;
  // The ends themselves only: the law's mass reaches them.
  if (!(x > 0.0 && x < 1.0)) return failure;
  int16_t ignored = 0;
  return SousPiege(ignored, -1, failure, [&] {
    double i = 0.0, q = vb::Divide(1.0, a + 2.0);
    while (q <= 1.0 - x) {
      i += 1.0;
      if (i > 100000.0) {
        i = 0.0;  // no cell found: the index it had before the search
        break;
      }
      q = vb::Divide(i + 1.0, i + a + 2.0);
    }
    // Over the whole mass that F divides by: the kernel alone integrates to
    // that mass, not to 1, and F would not be its integral.
    const double noyau = vb::Exp((a + t) * vb::Log(x) - LnBeta(a + 1.0, i + 1.0) + (i + b) * vb::Log(1.0 - x));
    return vb::Divide(noyau, TableNegative(a, b, t).somme);
  });
}

int64_t TablesBetaMBinomialeConstruites() { return tablesOrdreUn.constructions; }

// The records of the laws of this file.
std::span<const Famille> FamillesBetaMBinomiales() {
  static const Famille kFamilles[] = {
      {.code = CodeBetMB,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaMBinomiale(c.z, c.P1, c.P2, c.P3, c.acc, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueueBetaMBinomiale(c.z, c.P1, c.P2, c.P3, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             using Ordre = double (*)(double, double, double, double, int16_t&);
             static const Ordre kOrdres[11] = {
                 DensiteBetaMBinomiale,       DensiteBetaMBinomiale,       DensiteBetaMBinomialeOrdre2,
                 DensiteBetaMBinomialeOrdre3, DensiteBetaMBinomialeOrdre4, DensiteBetaMBinomialeOrdre5,
                 DensiteBetaMBinomialeOrdre6, DensiteBetaMBinomialeOrdre7, DensiteBetaMBinomialeOrdre8,
                 DensiteBetaMBinomialeOrdre9, DensiteBetaMBinomialeOrdre10};
             for (int k = 0; k <= 10; ++k)
               if (c.P3 == k) return kOrdres[k](v, c.P1, c.P2, c.P3, e);
             e = -1;
             return -1.0;
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .notation =
           [](ValeursNotation& v) { return "¤b{M-Bin #(" + v.f[1] + "," + v.f[2] + ";" + v.s[3] + ")"; },
       .noms = {"Bêta - M-Binomiale", "M-Binomial Beta"},
       .parametres = {.boites = {{1, "a"}, {2, "b"}, {3, "n"}}, .premiers = Partout("a>=0 / b>=0"),
                      .cinquieme = Partout("ordre")},
       .moments = SansMoments},
      {.code = CodeBetMBN,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaMBinomialeNegative(c.z, c.P1, c.P2, c.P3, c.acc, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t&) { return QueueBetaMBinomialeNegative(c.z, c.P1, c.P2, c.P3, true); },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBetaMBinomialeNegative(v, c.P1, c.P2, c.P3, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .notation =
           [](ValeursNotation& v) {
             return std::string("¤b{M-") + MotsDeNotation().binNeg + "#(" + v.f[1] + "," + v.f[2] + ";" + v.s[3] + ")";
           },
       .noms = {"Bêta - M-Binomiale Négative", "M-Negative Binomial Beta"},
       .parametres = {.boites = {{1, "a"}, {2, "b"}, {3, "t"}}, .premiers = Partout("a>=0 / b>=0")},
       .moments = SansMoments},
  };
  return kFamilles;
}
