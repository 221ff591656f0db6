#include "app/distributions/evaluation/likelihood_band.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "app/distributions/evaluation/root_finding.h"
#include "app/platform/runtime/checked_math.h"

namespace {

constexpr double kAlpha = 0.05;
constexpr double kPresqueUn = 1 - 0x1p-53;  // the largest double below 1

// epuise: a Brent search used up its iterations.
struct EchecBande : std::runtime_error {
  explicit EchecBande(bool epuise = false) : std::runtime_error("confidence band"), epuise(epuise) {}
  bool epuise;
};
// The user stopped the computation.
struct ArretBande {};

// The divergence of Fn from p minus λ.
double Divergence(double p, double lambda, double Fn) {
  // The ends keep the term that does not vanish: with 0 and -λ, as once
  // written, the first upper limit was 1 and no band was admissible, while
  // λ(1) = 3.7 is exactly the threshold of 1 - 2e^-λ = 0.95 with this form.
  if (Fn == 0) return vb::Checked(-std::log1p(-p) - lambda);
  if (Fn == 1) return vb::Checked(-vb::Log(p) - lambda);
  return vb::Checked(Fn * vb::Log(Fn / p) + (1 - Fn) * vb::Log((1 - Fn) / (1 - p)) - lambda);
}

// Fn over a(1 .. N) at x = a(0), a(1) .. a(m - 1): the number of values at or
// below x over N, by a binary search in the sorted sample, as the scan of
// RepartitionEmpiriqueBande counts them.
std::vector<double> Niveaux(const std::vector<double>& a, int N, int m) {
  std::vector<double> Fn(m);
  for (int i = 0; i < m; ++i) {
    const int c = static_cast<int>(std::upper_bound(a.begin() + 1, a.begin() + N + 1, a[i]) - (a.begin() + 1));
    Fn[i] = c == 0 ? 0 : c == N ? 1 : static_cast<double>(c) / N;
  }
  return Fn;
}

// A divergence search: at 1 - 2^-53 a criterion still below 0 (every p up to
// there admissible, Fn = 1 under a repeated largest value) gives that end;
// any other failure of the search ends the band.
double LimiteSup(double lambda, double Fn, double x1, double tol) {
  if (Divergence(kPresqueUn, lambda, Fn) < 0) return kPresqueUn;
  bool epuise = false;
  const double r = RacineBrent([&](double p) { return Divergence(p, lambda, Fn); }, x1, kPresqueUn, tol, epuise);
  if (r == -1 || r == 0) throw EchecBande(epuise);
  return r;
}

// U(1 .. m) for the first m levels at λ, Fn(0 .. m - 1) their empirical
// levels, then L(i) = 1 - U(m + 1 - i).
void Limites(double lambda, int m, const std::vector<double>& Fn, double tolSuivantes, std::vector<double>& L,
             std::vector<double>& U) {
  L.assign(m + 2, 0.0);
  U.assign(m + 2, 0.0);
  U[1] = LimiteSup(lambda, Fn[0], 1e-16, 1e-20);
  for (int i = 2; i <= m; ++i) U[i] = LimiteSup(lambda, Fn[i - 1], Fn[i - 1], tolSuivantes);
  for (int i = 1; i <= m; ++i) L[i] = 1 - U[m + 1 - i];
}

// The coverage error of the band of the first m values (their levels Fn) at λ.
double Erreur(double lambda, double alpha, int m, const std::vector<double>& Fn) {
  std::vector<double> L, U;
  Limites(lambda, m, Fn, 1e-20, L, U);
  return ProbabiliteBandeNoe(static_cast<int16_t>(m), L, U) - (1 - alpha);
}

}  // namespace

double RepartitionEmpiriqueBande(double x, const std::vector<double>& a, int16_t& err) {
  try {
    const int N = static_cast<int>(a.size()) - 2;
    if (N < 1) throw EchecBande();
    if (x < a[1]) return 0;
    if (x >= a[N]) return 1;
    for (int i = 2; i <= N; ++i)
      if (x < a[i]) return static_cast<double>(i - 1) / N;
  } catch (const std::exception&) {
  }
  err = -1;
  return -1;
}

double CritereDivergence(double p, double lambda, double x, int16_t, const std::vector<double>& a) {
  int16_t err = 0;
  return Divergence(p, lambda, RepartitionEmpiriqueBande(x, a, err));
}

double ErreurCouverture(double lambda, double, double alpha, int16_t m, const std::vector<double>& a) {
  // The band of a sample of size m, its levels (i - 1)/m: over the whole
  // sample, as once written, the levels were (i - 1)/n, the coverage was not
  // that of size m and the threshold searches lost their bracket (n = 50).
  return Erreur(lambda, alpha, m, Niveaux(a, std::min<int>(m, static_cast<int>(a.size()) - 1), m));
}

namespace {

// Merges the 2n limits into s in ascending order with the counts h and g;
// true (and nothing merged) when the limits are not admissible.
bool FusionneBornes(int16_t n, std::vector<double>& L, std::vector<double>& U, std::vector<double>& s,
                    std::vector<int16_t>& h, std::vector<int16_t>& g) {
  if (L[1] > U[1]) return true;
  for (int i = 2; i <= n; ++i)
    if (L[i - 1] > L[i] || U[i - 1] > U[i] || L[i] > U[i]) return true;
  h[0] = 0;
  g[0] = 1;
  g[1] = 1;
  L[n + 1] = U[n] + 1;
  U[n + 1] = L[n] + 1;
  int i = 1, j = 1;
  while (i + j - 1 < 2 * n + 1) {
    const int k = i + j - 1;
    if (L[i] < U[j]) {
      s[k] = L[i];
      h[k] = static_cast<int16_t>(h[k - 1] + 1);
      g[k + 1] = g[k];
      ++i;
    } else {
      s[k] = U[j];
      h[k] = h[k - 1];
      g[k + 1] = static_cast<int16_t>(g[k] + 1);
      ++j;
    }
  }
  return false;
}

void EcartsBornes(int16_t n, const std::vector<double>& s, std::vector<double>& d) {
  d[1] = s[1] - s[0];
  for (int i = 2; i <= 2 * n; ++i) d[i] = s[i] - s[i - 1];
  d[2 * n + 1] = 1 - s[2 * n];
}

}  // namespace

double ProbabiliteBandeNoe(int16_t n, std::vector<double>& L, std::vector<double>& U) {
  if (n < 1 || static_cast<int>(L.size()) < n + 2 || static_cast<int>(U.size()) < n + 2) return 0;
  const size_t taille = 2 * static_cast<size_t>(n) + 3;
  std::vector<double> s(taille, 0.0), d(taille, 0.0), Qprev(taille, 0.0), Qnew(taille, 0.0), e(taille, 0.0);
  std::vector<int16_t> h(taille, 0), g(taille, 0);
  if (FusionneBornes(n, L, U, s, h, g)) return 0;
  EcartsBornes(n, s, d);
  Qprev[0] = 1;
  for (int k = 1; k <= 2 * n; ++k) {
    const int bas = g[k] - 1, premier = g[k + 1] - 1, dernier = h[k - 1];
    for (int j = bas; j < dernier; ++j) e[j] = (j + 1) * d[k];
    // Qnew(i) = Σ Qprev(j)·C(i, j)·d^(i - j), j from i down to bas, the
    // binomial factor built down from j = i by t(j) = (j + 1)·d·t(j + 1)/(i - j).
    // Four i at a time keep four of these division chains in flight; each
    // chain does its own operations in their order, so every sum is the same
    // to the last bit as one i at a time.
    int i = premier;
    for (; i + 3 <= dernier; i += 4) {
      double t[4], somme[4];
      for (int l = 0; l < 4; ++l) {
        t[l] = 1;
        somme[l] = 0 + Qprev[i + l];
        for (int j = i + l - 1; j >= i && j >= bas; --j) {
          t[l] = e[j] * t[l] / (i + l - j);
          somme[l] += Qprev[j] * t[l];
        }
      }
      for (int j = i - 1; j >= bas; --j) {
        const double ej = e[j], qj = Qprev[j];
        for (int l = 0; l < 4; ++l) {
          t[l] = ej * t[l] / (i + l - j);
          somme[l] += qj * t[l];
        }
      }
      for (int l = 0; l < 4; ++l) Qnew[i + l] = somme[l];
    }
    for (; i <= dernier; ++i) {
      double t = 1, somme = 0 + Qprev[i];
      for (int j = i - 1; j >= bas; --j) {
        t = e[j] * t / (i - j);
        somme += Qprev[j] * t;
      }
      Qnew[i] = somme;
    }
    Qnew[dernier + 1] = 0;
    for (int i = premier; i <= dernier + 1; ++i) Qprev[i] = Qnew[i];
  }
  return Qnew[n];
}

bool CalculeBandesConfiance(const std::vector<double>& sample, BandeConfiance& bande, AvisCalcul& avis,
                            const Avancement& avancement) {
  const int n = static_cast<int>(sample.size()) - 1;
  if (n < 1 || n > 10000) return false;
  std::vector<double> a(n + 2);
  a[0] = 0;
  for (int i = 1; i <= n; ++i) a[i] = sample[i];
  a[n + 1] = 1e100;
  try {
    bande.lambda.assign(n + 1, 0.0);
    bande.lambda[1] = 3.7;
    for (int m = 2; m <= n; ++m) {
      // The work of size m grows as its square, what is done as the cube.
      const double part = std::pow(static_cast<double>(m - 1) / n, 3);
      const std::vector<double> Fn = Niveaux(a, m, m);
      bool epuise = false;
      const double l = RacineBrent(
          [&](double lambda) {
            if (!Poursuivre(avancement, part)) throw ArretBande();
            return Erreur(lambda, kAlpha, m, Fn);
          },
          1e-16, bande.lambda[m - 1], 1e-20, epuise);
      if (l == -1 || l == 0) throw EchecBande(epuise);
      bande.lambda[m] = l;
    }
    std::vector<double> L, U;
    Limites(bande.lambda[n], n, Niveaux(a, n, n), 1e-10, L, U);
    bande.L.assign(L.begin(), L.begin() + n + 1);
    bande.U.assign(U.begin(), U.begin() + n + 1);
    return true;
  } catch (const ArretBande&) {
    bande = {};
    return false;
  } catch (const EchecBande& e) {
    if (e.epuise) avis.push_back(Avis::Simple(kTexteBrentEpuise));
    avis.push_back(Avis::Numero(11, 22));
    return false;
  } catch (const std::exception&) {
    avis.push_back(Avis::Numero(11, 22));
    return false;
  }
}
