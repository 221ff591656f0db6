#include "app/distributions/special/special_functions.h"

#include <cmath>
#include <exception>

#include "app/distributions/special/sfcore_library.h"
#include "app/platform/runtime/checked_math.h"

namespace {

constexpr int32_t kCodeLnGamma = 7;
constexpr int32_t kCodeDigamma = 8;
constexpr int32_t kCodeHarmonique = 11;

// Entries match by exact equality and only once filled; one set per thread,
// as the families' caches are kept.
struct EntreesCache {
  double lnGammaX[3] = {};
  double lnGammaValeur[3] = {};
  int32_t lnGammaStatut[3] = {};
  int lnGammaRemplies = 0;

  bool moinsLnBetaRemplie = false;
  double moinsLnBetaA = 0.0, moinsLnBetaB = 0.0, moinsLnBetaValeur = 0.0;

  bool harmoniqueRemplie = false;
  int32_t harmoniqueN = 0;
  double harmoniqueS = 0.0, harmoniqueValeur = 0.0;
};

constinit thread_local EntreesCache CacheFonctionsSpeciales;

}  // namespace

SfcoreResult LnGammaResultat(double x) {
  auto& c = CacheFonctionsSpeciales;
  for (int i = 0; i < c.lnGammaRemplies; ++i) {
    if (c.lnGammaX[i] == x) return {c.lnGammaValeur[i], c.lnGammaStatut[i]};  // a hit does not reorder
  }
  const SfcoreResult r = AppelleSfcore(kCodeLnGamma, x);
  // A shift register, newest first: the oldest entry is dropped.
  for (int i = 2; i > 0; --i) {
    c.lnGammaX[i] = c.lnGammaX[i - 1];
    c.lnGammaValeur[i] = c.lnGammaValeur[i - 1];
    c.lnGammaStatut[i] = c.lnGammaStatut[i - 1];
  }
  c.lnGammaX[0] = x;
  c.lnGammaValeur[0] = r.value;
  c.lnGammaStatut[0] = r.status;
  if (c.lnGammaRemplies < 3) ++c.lnGammaRemplies;
  return r;
}

double LnGamma(double x) { return LnGammaResultat(x).value; }

double MoinsLnBeta(double a, double b) {
  auto& c = CacheFonctionsSpeciales;
  if (c.moinsLnBetaRemplie && c.moinsLnBetaA == a && c.moinsLnBetaB == b) return c.moinsLnBetaValeur;
  // In this order, so that the log-gamma cache holds a + b, b, a afterwards.
  const double la = LnGamma(a);
  const double lb = LnGamma(b);
  const double lab = LnGamma(a + b);
  c.moinsLnBetaA = a;
  c.moinsLnBetaB = b;
  c.moinsLnBetaValeur = lab - la - lb;
  c.moinsLnBetaRemplie = true;
  return c.moinsLnBetaValeur;
}

double LnBeta(double a, double b) { return -MoinsLnBeta(a, b); }

double FonctionBeta(double a, double b) { return vb::Exp(-MoinsLnBeta(a, b)); }

double LogCombinaisons(int32_t n, int32_t k) {
  if (n == 0 || k == 0 || n == k) return 0.0;
  const double dn = n, dk = k;
  if (k == 1 || dn - dk == 1.0) return vb::Log(dn);
  const double lk = LnGamma(dk + 1.0);
  const double lnk = LnGamma(dn - dk + 1.0);
  return LnGamma(dn + 1.0) - lk - lnk;
}

namespace {

// ln Γ(x + ½) - ln Γ(x), or ½ ln(x - ¼) with err 9 when the difference leaves
// its bounds or x is large enough for the difference to lose its digits.
double DemiRapport(double x, int16_t& err) {
  const double lx = LnGamma(x);
  double r = LnGamma(x + 0.5) - lx;
  // The bounds hold from x = ¼ up; below it the difference of two small
  // log-gammas keeps its digits.
  if (x > 0 && x <= 0.25) return r;
  const double upper = 0.5 * vb::Log(x);
  const double lower = 0.5 * vb::Log(x - 0.25);
  if (r > upper || x > 100000.0 || r < lower) {
    r = lower;
    err = 9;
  }
  return r;
}

}  // namespace

double LogRapportGamma(double x, double a, int16_t& err) {
  bool negate = false;
  if (a < 0.0) {
    x += a;
    a = -a;
    negate = true;
  }
  double r;
  if (a == 1.0) {
    r = vb::Log(x);
  } else if (a == 2.0) {
    r = vb::Log(x + 1.0) + vb::Log(x);
  } else if (a == 3.0) {
    r = vb::Log(x + 1.0) + vb::Log(x + 2.0) + vb::Log(x);
  } else if (a == 0.5) {
    r = DemiRapport(x, err);
  } else if (a == 1.5) {
    const double half = DemiRapport(x, err);
    r = vb::Log(x + 0.5) + half;
  } else if (std::fabs(a) < 10.0 && x > 1e12) {
    r = a * std::log(x);
  } else if (x * a < 1e8) {
    const double lx = LnGamma(x);
    r = LnGamma(x + a) - lx;
  } else {
    err = -1;
    return 0.0;
  }
  return negate ? -r : r;
}

double Digamma(double x) {
  // A NaN argument has no value: it is an invalid-argument error of the caller.
  return vb::Checked(AppelleSfcore(kCodeDigamma, x).value);
}

double NombreHarmoniqueGeneralise(int32_t n, double s, int16_t& err) {
  auto& c = CacheFonctionsSpeciales;
  if (n > 1e8) {
    err = -1;
    return -1.0;
  }
  if (c.harmoniqueRemplie && c.harmoniqueN == n && c.harmoniqueS == s) {
    err = 0;
    return c.harmoniqueValeur;
  }
  try {
    const SfcoreResult r = AppelleSfcore(kCodeHarmonique, s, static_cast<double>(n));
    if (r.status != 0 || !std::isfinite(r.value)) {  // n < 1 or a NaN exponent: no value, nothing cached
      err = -1;
      return -1.0;
    }
    c.harmoniqueN = n;
    c.harmoniqueS = s;
    c.harmoniqueValeur = r.value;
    c.harmoniqueRemplie = true;
    return r.value;
  } catch (const std::exception&) {
    err = -1;
    return -1.0;
  }
}
