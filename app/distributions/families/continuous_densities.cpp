#include "app/distributions/families/continuous_densities.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/families/closed_form_distributions.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/runtime_error.h"

using vb::Divide;
using vb::Log;

namespace {

constexpr double kLnRacineDeuxPi = 0.918938533204673;
constexpr double kLnRacinePi = 0.5723649429247;

// exp(e) at or above the underflow bound, otherwise the routine's own value.
double ExpSousBorne(double e, double below) { return e >= kBorneExpInf ? std::exp(e) : below; }

// factor · inner, keeping the inner routine's -1 as the failure it is.
double Echelonne(double factor, double inner) { return inner == -1.0 ? -1.0 : factor * inner; }

// (coefficient)·ln x with a zero coefficient contributing 0 even at x = 0.
double TermeLog(double coefficient, double x) { return coefficient == 0.0 ? 0.0 : coefficient * Log(x); }

// Densities that trap but leave the flag alone on a run-time error.
template <class Body>
double SousPiegeSansDrapeau(Body&& body) {
  int16_t ignored = 0;
  return SousPiege(ignored, -1, -1.0, body);
}

double Donnee(const std::vector<double>& data, int64_t i) {
  if (i < 1 || i >= static_cast<int64_t>(data.size())) vb::Raise(vb::err::Subscript);
  return data[static_cast<size_t>(i)];
}

}  // namespace

double DensiteNormale(double x, int16_t& /*never written*/) {
  const double e = -kLnRacineDeuxPi - x * x / 2.0;
  return ExpSousBorne(e, 0.0);  // also 0 when x² overflows or x is NaN
}

double DensiteLognormale(double x, double s, int16_t& err) {
  if (x == 0.0) return 0.0;
  if (x < 0.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] { return Divide(DensiteNormale(Divide(Log(x), s), err), x * s); });
}

double DensiteLogitNormale(double x, double m, double s, int16_t& err) {
  if (x < 0.0 || x >= 1.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double em = vb::Exp(m);
    const double inner = DensiteLognormale(Divide(x, (1.0 - x) * em), s, err);
    return inner == -1.0 ? -1.0 : Divide(inner, (1.0 - x) * (1.0 - x) * em);
  });
}

double DensiteBirnbaumSaunders(double x, double a, int16_t& err) {
  if (x < 0.0) return -1.0;
  if (x < 1e-14) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double r = vb::Sqr(x), ri = vb::Sqr(1.0 / x);
    // The normal density never fails: a flag the caller had already set is
    // not this point's failure.
    int16_t normal = 0;
    const double f = DensiteNormale(Divide(r - ri, a), normal);
    if (f <= 0.0) return 0.0;
    const double e = Log(r + ri) - std::log(2.0) - Log(a) - Log(x) + Log(f);
    return ExpSousBorne(e, 0.0);
  });
}

double DensiteInverseGaussienne(double x, double m, int16_t& err) {
  if (x <= 0.0) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double d = Divide(x - m, m);
    const double e = -kLnRacineDeuxPi - 1.5 * Log(x) - d * d * 0.5 / x;
    return ExpSousBorne(e, -1.0);
  });
}

double DensiteStudent(double x, double nu, int16_t& err) {
  if (std::fabs(x) > 1e100) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double v = std::min(nu, 1e10);
    const double e = -kLnRacinePi - Log(vb::Sqr(v)) + LnGamma(v / 2.0 + 0.5) - LnGamma(v / 2.0) -
                     (v / 2.0 + 0.5) * Log(1.0 + Divide(x * x, v));
    return ExpSousBorne(e, -1.0);
  });
}

double DensiteGammaPuissance(double x, double a, double c, int16_t& err) {
  if (x < 0.0) return -1.0;
  if (std::fabs(x) <= 1e-13 && a < c) return -1.0;  // infinite density at 0
  return SousPiege(err, -1, -1.0, [&] {
    const double base = -Log(std::fabs(c)) - LnGamma(a);
    double e;
    if (x == 0.0) {
      if (a != c) return 0.0;
      e = base;
    } else {
      const double lx = Log(x);
      e = base + (a / c - 1.0) * lx - vb::Exp(lx / c);
    }
    return ExpSousBorne(e, 0.0);
  });
}

double DensiteExponentielle(double x, int16_t& err) { return DensiteGammaPuissance(x, 1.0, 1.0, err); }

double DensitePuissanceKhiDeux(double x, double nu, double c, double s, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double k = Divide(vb::Power(0.5, c), s);
    const double f = DensiteGammaPuissance(k * x, nu / 2.0, c, err);
    return f < 0.0 ? -1.0 : k * f;
  });
}

double DensiteKhiDeuxEchelle(double x, double q, double r, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double k = Divide(0.5, r);
    return Echelonne(k, DensiteGammaPuissance(k * x, q / 2.0, 1.0, err));
  });
}

double DensiteKhiDeuxReduite(double x, double q, int16_t& err) {
  const double k = q / 2.0;
  return SousPiege(err, -1, -1.0, [&] { return Echelonne(k, DensiteGammaPuissance(k * x, q / 2.0, 1.0, err)); });
}

double DensiteGammaPuissanceDouble(double x, double a, double c, int16_t& err) {
  if (c == 0.0) return std::fabs(x) <= 1.0 ? 0.5 : -1.0;
  return SousPiege(err, -1, -1.0, [&] { return Echelonne(0.5, DensiteGammaPuissance(std::fabs(x), a, c, err)); });
}

double DensiteErreur(double x, double q, int16_t& err) {
  if (!(std::fabs(q) > 1e-14)) {
    if (std::isnan(q)) {
      err = -1;
      return -1.0;
    }
    return DensiteUniforme(x);
  }
  return SousPiege(err, -1, -1.0, [&] {
    const double h = q / 2.0;
    const double e = -0.5 * vb::Power(std::fabs(x), 1.0 / h) - (h + 1.0) * std::log(2.0) - LnGamma(h + 1.0);
    return ExpSousBorne(e, -1.0);
  });
}

double DensiteLaplace(double x, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] { return std::exp(-std::fabs(x)) / 2.0; });
}

double DensiteLogGamma(double x, double a, double b, int16_t& err) {
  if (x < 0.0 || x > 1.0) return -1.0;
  const bool uniforme = a == 1.0 && b == 1.0;
  if (std::fabs(x) <= 1e-13) return uniforme ? 1.0 : (b >= 1.0 ? -1.0 : 0.0);
  if (std::fabs(x - 1.0) <= 1e-13) return uniforme ? 1.0 : 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double lx = Log(x);
    const double e = -a * Log(b) - LnGamma(a) + (a - 1.0) * Log(-lx) + (1.0 / b - 1.0) * lx;
    return ExpSousBorne(e, -1.0);
  });
}

double DensiteGompertz(double x, double c, double b, int16_t& err) {
  if (x < 0.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    if (c < 1e-14) {  // no positive shape: the exponential law
      if (b > 0.0) return Echelonne(b, DensiteGammaPuissance(x * b, 1.0, 1.0, err));
      return Echelonne(-b, DensiteGammaPuissance(-x * b, 1.0, 1.0, err));
    }
    const double cx = c * x;
    const double E = kBorneExpInf < cx && cx < kBorneExpSup ? std::exp(cx) : 0.0;
    const double t = -Divide(b, c) * (E - 1.0);
    return kBorneExpInf < t && t < kBorneExpSup ? E * b * std::exp(t) : 0.0;
  });
}

double DensiteValeurExtremeTypeI(double x, int16_t& err) {
  if (!(kBorneExpInf < x && x < kBorneExpSup)) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double e = -x - vb::Exp(-x);
    return kBorneExpInf < e && e < kBorneExpSup ? std::exp(e) : 0.0;
  });
}

double DensiteLogistique(double x, double a, double b, int16_t& err) {
  if (a == 1.0 && b == 1.0) {
    if (x > -kBorneExpInf) return -1.0;
    return SousPiege(err, -1, -1.0, [&] {
      const double e = -x - 2.0 * Log(1.0 + vb::Exp(-x));
      return ExpSousBorne(e, -1.0);
    });
  }
  return SousPiege(err, -1, -1.0, [&] {
    const double u = std::min(std::max(x, -kBorneExpSup), -kBorneExpInf);
    const double e = MoinsLnBeta(a, b) - b * x - (a + b) * Log(1.0 + vb::Exp(-u));
    if (e < kBorneExpInf) return 0.0;
    if (e > kBorneExpSup) return -1.0;
    return std::exp(e);
  });
}

double DensiteLambdaGeneralisee(double x, double lambda3, double lambda4, int16_t& err) {
  err = 0;
  return SousPiege(err, -1, -1.0, [&] {
    const double u = RepartitionLambdaGeneralisee(x, lambda3, lambda4, err);
    if (err != 0) {
      err = -1;
      return -1.0;
    }
    // u is exactly 0 or 1 only at or beyond an end of the support: no value
    // there, whatever the shapes (the formula would give a density outside it).
    if (u == 0.0 || u == 1.0) return -1.0;
    if (lambda3 != 0.0 && lambda4 != 0.0)
      return 1.0 / (vb::Power(u, lambda3 - 1.0) + vb::Power(1.0 - u, lambda4 - 1.0));
    if (lambda3 != 0.0) return 1.0 / (vb::Power(u, lambda3 - 1.0) + 1.0 / (1.0 - u));
    if (lambda4 != 0.0) return 1.0 / (vb::Power(1.0 - u, lambda4 - 1.0) + 1.0 / u);
    return u * (1.0 - u);
  });
}

double DensiteBeta(double x, double a, double b, int16_t& err) {
  if (a <= 0.0 && b <= 0.0) {
    err = -1;
    return -1.0;
  }
  if (std::fabs(x) < 1e-13) {
    if (a < 1.0) return -1.0;
    if (a > 1.0) return 0.0;
  }
  if (std::fabs(x - 1.0) < 1e-13) {
    if (b < 1.0) return -1.0;
    if (b > 1.0) return 0.0;
  }
  if (x < 0.0 || x > 1.0) return -1.0;
  if (a == 0.0 || b == 0.0) return x > 0.0 && x < 1.0 ? 0.0 : -1.0;
  return SousPiegeSansDrapeau([&] {
    // At x = 0 with a = 1 (x = 1 with b = 1) the log term is 0, not ln 0.
    const double d = MoinsLnBeta(a, b) + TermeLog(a - 1.0, x) + TermeLog(b - 1.0, 1.0 - x);
    return ExpSousBorne(d, -1.0);
  });
}

double DensiteBetaTypeII(double x, double a, double b, int16_t& /*never written*/) {
  if (std::fabs(x) <= 1e-12 && a > 1.0) return 0.0;
  // As for the beta density, a = 1 makes the log term 0 at x = 0: the density is b.
  return SousPiegeSansDrapeau(
      [&] { return vb::Exp(MoinsLnBeta(a, b) + TermeLog(a - 1.0, x) - (a + b) * Log(1.0 + x)); });
}

double DensiteBetaInverse(double x, double a, double b, int16_t& err) {
  if (x == 0.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] { return Echelonne(1.0 / (x * x), DensiteBeta(1.0 / x, a, b, err)); });
}

double DensiteBetaPuissance(double x, double a, double b, double s, int16_t& err) {
  if (std::fabs(s) <= 1e-14) return DensiteUniforme(x);
  if (x == 0.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double y = vb::Exp(Divide(Log(x), s));
    // Only this call's refusal counts, not a flag the caller had already set.
    int16_t beta = 0;
    const double f = DensiteBeta(y, a, b, beta);
    if (beta != 0) {
      err = beta;
      return 0.0;
    }
    return vb::Exp(Log(std::fabs(1.0 / s)) + Log(f) + (1.0 / s - 1.0) * Log(x));
  });
}

double DensiteFonctionPuissance(double x, double a, int16_t& err) {
  if (x < 0.0 || x > 1.0) return -1.0;
  if (x < 1e-13) {
    if (a < 1.0) return -1.0;
    return a == 1.0 ? 1.0 : 0.0;
  }
  if (1.0 - x < 1e-13 && a > 1.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] { return ExpSousBorne((a - 1.0) * Log(x) + Log(a), -1.0); });
}

double DensiteUniforme(double x) { return x >= 0.0 && x <= 1.0 ? 1.0 : -1.0; }

double DensiteTriangulaire(double x, double c, int16_t& err) {
  if (x < -1e-14 || x > 1.00000000000001) return -1.0;
  if (c == 0.0 && x == 0.0) return 2.0;
  if (c == 1.0 && x == 1.0) return 2.0;
  if (c != 0.0 && c != 1.0 && (std::fabs(x) < 1e-14 || std::fabs(x - 1.0) < 1e-14)) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    if (x > c && c != 1.0) return 2.0 * Divide(1.0 - x, 1.0 - c);
    if (x <= c && c != 0.0) return 2.0 * Divide(x, c);
    return -1.0;
  });
}

double DensiteLogarithmiqueContinue(double x, double a, double b, int16_t& err) {
  if (!(a <= x && x <= b) || (a == 0.0 && x <= 0.0)) return -1.0;
  if (a == 0.0) a = 1e-300;
  return SousPiege(err, -1, -1.0, [&] { return Divide(Log(x), (Log(b) - 1.0) * b - (Log(a) - 1.0) * a); });
}

double DensiteParetoTypeI(double x, double a, int16_t& /*never written*/) {
  if (!(x > 1.0)) return -1.0;
  return SousPiegeSansDrapeau([&] { return vb::Exp(Log(a) - (a + 1.0) * Log(x)); });
}

double DensiteParetoTypeII(double x, double a, int16_t& /*never written*/) {
  if (!(x > 0.0)) return -1.0;
  return SousPiegeSansDrapeau([&] { return vb::Exp(Log(a) - (a + 1.0) * Log(1.0 + x)); });
}

double DensiteEmpirique(double /*x*/, const std::vector<double>& data, int16_t& /*never written*/) {
  const double n = data.empty() ? 0.0 : static_cast<double>(data.size() - 1);
  return SousPiegeSansDrapeau([&] { return Divide(1.0, n); });
}

double DensiteEmpiriqueLissee(double x, const std::vector<double>& data, int16_t& /*never written*/) {
  return SousPiegeSansDrapeau([&] {
    const int64_t n = data.empty() ? 0 : static_cast<int64_t>(data.size()) - 1;
    // Written so that a NaN point, too, lies outside the data.
    if (!(x >= Donnee(data, 1) - 1e-13 && x <= Donnee(data, n) + 1e-13)) return 0.0;
    int64_t i = 2;
    while (i <= n - 1 && x > Donnee(data, i)) ++i;
    const int64_t j = std::min(i, n);
    return Divide(1.0, (n - 1.0) * (Donnee(data, j) - Donnee(data, j - 1)));
  });
}
