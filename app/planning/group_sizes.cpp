/*
 * Mends typed group sizes, lays out the points of a table of sizes, and searches for the least
 * size that reaches a target probability. PlageTable builds a range that EffectifPoint then reads
 * point by point. The search keeps each probe's result by size and answers from those stored
 * results; it relies on the probability rising with n.
 */
#include "app/planning/group_sizes.h"

#include <cmath>
#include <map>

#include "app/platform/runtime/number_text.h"
#include "app/support/curve_readout.h"

int32_t EffectifLu(double valeur, bool qInfini, bool& corrige) {
  int32_t n = vb::CLng(std::fabs(valeur));
  corrige = false;
  if (n <= 1) {
    n = qInfini ? 1 : 2;
    corrige = true;
  }
  return n;
}

PlageEffectifs PlageTable(int32_t n, int32_t N) {
  PlageEffectifs p;
  if (N == n) N = n + 1;
  if (N < n) {
    std::swap(n, N);
    p.echange = true;
  }
  p.premier = n;
  p.dernier = N;
  // From 2 to 1002 the step is floor(1000/500) + 1 = 3, and k, rounded up, is 1002/3 = 334, giving
  // 335 points.
  p.pas = vb::CInt(std::floor((double(N) - n) / 500) + 1);
  const int32_t k = (N - n + p.pas - 1) / p.pas;
  p.points = k + 1;
  return p;
}

int32_t EffectifPoint(const PlageEffectifs& plage, int32_t j) {
  // Computed in 64 bits because the last step may pass N before the cut: point 335 of 2 to 1002 is
  // 1004, read as 1002.
  const int64_t n = plage.premier + int64_t(j - 1) * plage.pas;
  return n > plage.dernier ? plage.dernier : int32_t(n);
}

int32_t PointLu(double f, int32_t k) { return IndexLecture(f, k); }

namespace {

struct Essai {
  double P = 0, limite = 0;
};

}  // namespace

ResultatRecherche RechercheEffectif(double Pt, const ProbabiliteEffectif& P) {
  Pt = std::fabs(Pt);
  const double tolerance = 1e-8;
  int16_t statut = 0, erreur = 0;
  std::map<int, Essai> essais;
  ResultatRecherche r;
  // False when the probe failed; a status of 99 lets the first two probes count.
  auto sonde = [&](int n, bool statut99Compte) {
    Essai e;
    e.P = P(double(n), e.limite, statut, erreur);
    essais[n] = e;
    if (statut99Compte && statut == 99) return true;
    return statut != -1 && erreur != -1;
  };
  // A probability just under the target, by less than 5e-9, counts as reaching it; otherwise the
  // halving would move on to the next size.
  auto visee = [&](int n) {
    const double p = essais[n].P;
    return std::fabs(p - Pt) < 0.5 * tolerance && p <= Pt;
  };
  auto reponse = [&](int n) {
    r.issue = ResultatRecherche::Trouve;
    r.n = int16_t(n);
    r.P = essais[n].P;
    r.limite = essais[n].limite;
    return r;
  };
  if (!sonde(2, true)) return r;
  if (essais[2].P >= Pt) return reponse(2);
  if (!sonde(256, true)) return r;
  if (visee(256)) return reponse(256);
  int lo = 2, hi = 256;
  if (essais[256].P <= Pt) {
    if (!sonde(10000, false)) return r;
    if (visee(10000)) return reponse(10000);
    if (essais[10000].P < Pt) {
      r.issue = ResultatRecherche::AuDela;
      return r;
    }
    lo = 256;
    hi = 10000;
  }
  // P(lo) stays below the target and P(hi) at or above it, so when they are neighbours hi is the
  // answer and has already been probed.
  while (hi - lo > 1) {
    const int mid = int(std::nearbyint((lo + hi) / 2.0));
    if (!sonde(mid, false)) return r;
    if (visee(mid)) return reponse(mid);
    if (essais[mid].P > Pt) hi = mid;
    else lo = mid;
  }
  return reponse(hi);
}
