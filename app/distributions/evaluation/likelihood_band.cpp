#include "app/distributions/evaluation/likelihood_band.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "app/distributions/special/distribution_hooks.h"
#include "app/distributions/evaluation/root_finding.h"
#include "app/platform/runtime/checked_math.h"

namespace {

constexpr double kAlpha = 0.05;
constexpr double kPresqueUn = 1 - 0x1p-53;  // the largest double below 1

struct EchecBande : std::runtime_error {
  EchecBande() : std::runtime_error("confidence band") {}
};

// A divergence search: at 1 - 2^-53 a criterion still below 0 (every p up to
// there admissible, Fn = 1 under a repeated largest value) gives that end;
// any other failure of the search ends the band.
double LimiteSup(double lambda, double x, int16_t n, const std::vector<double>& a, double x1, double tol) {
  if (CritereDivergence(kPresqueUn, lambda, x, n, a) < 0) return kPresqueUn;
  const double r = RacineBrentDivergence(lambda, x, n, a, x1, kPresqueUn, tol);
  if (r == -1 || r == 0) throw EchecBande();
  return r;
}

// U(1 .. m) for the first m levels at λ, then L(i) = 1 - U(m + 1 - i).
void Limites(double lambda, int16_t m, const std::vector<double>& a, double tolSuivantes, std::vector<double>& L,
             std::vector<double>& U) {
  L.assign(m + 2, 0.0);
  U.assign(m + 2, 0.0);
  U[1] = LimiteSup(lambda, a[0], m, a, 1e-16, 1e-20);
  for (int i = 2; i <= m; ++i) {
    int16_t err = 0;
    const double x = a[i - 1];
    U[i] = LimiteSup(lambda, x, m, a, RepartitionEmpiriqueBande(x, a, err), tolSuivantes);
  }
  for (int i = 1; i <= m; ++i) L[i] = 1 - U[m + 1 - i];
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
  const double Fn = RepartitionEmpiriqueBande(x, a, err);
  // The ends keep the term that does not vanish: with 0 and -λ, as once
  // written, the first upper limit was 1 and no band was admissible, while
  // λ(1) = 3.7 is exactly the threshold of 1 - 2e^-λ = 0.95 with this form.
  if (Fn == 0) return vb::Checked(-std::log1p(-p) - lambda);
  if (Fn == 1) return vb::Checked(-vb::Log(p) - lambda);
  return vb::Checked(Fn * vb::Log(Fn / p) + (1 - Fn) * vb::Log((1 - Fn) / (1 - p)) - lambda);
}

double RacineBrentDivergence(double lambda, double x, int16_t n, const std::vector<double>& a, double x1, double x2,
                             double tol) {
  return RacineBrent([&](double p) { return CritereDivergence(p, lambda, x, n, a); }, x1, x2, tol);
}

double RacineBrentCouverture(double one, double alpha, int16_t m, const std::vector<double>& a, double x1, double x2,
                             double tol) {
  return RacineBrent([&](double lambda) { return ErreurCouverture(lambda, one, alpha, m, a); }, x1, x2, tol);
}

double ErreurCouverture(double lambda, double, double alpha, int16_t m, const std::vector<double>& a) {
  // The band of a sample of size m, its levels (i - 1)/m: over the whole
  // sample, as once written, the levels were (i - 1)/n, the coverage was not
  // that of size m and the threshold searches lost their bracket (n = 50).
  std::vector<double> am(a.begin(), a.begin() + std::min<size_t>(a.size(), static_cast<size_t>(m) + 1));
  am.push_back(1e100);
  std::vector<double> L, U;
  Limites(lambda, m, am, 1e-20, L, U);
  return ProbabiliteBandeNoe(m, L, U) - (1 - alpha);
}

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

double ProbabiliteBandeNoe(int16_t n, std::vector<double>& L, std::vector<double>& U) {
  if (n < 1 || static_cast<int>(L.size()) < n + 2 || static_cast<int>(U.size()) < n + 2) return 0;
  const size_t taille = 2 * static_cast<size_t>(n) + 3;
  std::vector<double> s(taille, 0.0), d(taille, 0.0), Qprev(taille, 0.0), Qnew(taille, 0.0), t(taille, 0.0);
  std::vector<int16_t> h(taille, 0), g(taille, 0);
  if (FusionneBornes(n, L, U, s, h, g)) return 0;
  EcartsBornes(n, s, d);
  Qprev[0] = 1;
  for (int k = 1; k <= 2 * n; ++k) {
    const int bas = g[k] - 1;
    for (int i = g[k + 1] - 1; i <= h[k - 1]; ++i) {
      t[i] = 1;
      for (int j = i - 1; j >= bas; --j) t[j] = (j + 1) * d[k] * t[j + 1] / (i - j);
      double somme = 0;
      for (int j = i; j >= bas; --j) {
        t[j] = Qprev[j] * t[j];
        somme += t[j];
      }
      Qnew[i] = somme;
    }
    Qnew[h[k - 1] + 1] = 0;
    for (int i = g[k + 1] - 1; i <= h[k - 1] + 1; ++i) Qprev[i] = Qnew[i];
  }
  return Qnew[n];
}

bool CalculeBandesConfiance(const std::vector<double>& sample, BandeConfiance& bande) {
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
      const double l = RacineBrentCouverture(1, kAlpha, static_cast<int16_t>(m), a, 1e-16, bande.lambda[m - 1], 1e-20);
      if (l == -1 || l == 0) throw EchecBande();
      bande.lambda[m] = l;
    }
    std::vector<double> L, U;
    Limites(bande.lambda[n], static_cast<int16_t>(n), a, 1e-10, L, U);
    bande.L.assign(L.begin(), L.begin() + n + 1);
    bande.U.assign(U.begin(), U.begin() + n + 1);
    return true;
  } catch (const std::exception&) {
    AfficheMessageNumeroDistributions(11, 22, "", "");
    return false;
  }
}
