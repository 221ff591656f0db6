#include "app/proportions/conditional_limits.h"

#include <cmath>
#include <vector>

#include "app/distributions/evaluation/quantile_by_code.h"
#include "app/distributions/special/special_functions.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"

std::function<int16_t(int16_t, int16_t, const std::string&, const std::string&, int16_t)> QuestionProportions;

namespace {

struct Echec {};

// The table of tails from c = Pr(K < N11) and p = p(N11).
double Queue(int16_t InfSup, int16_t ExclInclMid, double c, double p) {
  if (InfSup == 1) {
    if (ExclInclMid == 1) return c + p;
    if (ExclInclMid == 2) return c + p / 2;
  } else if (InfSup == 2) {
    if (ExclInclMid == 0) return 1 - c - p;
    if (ExclInclMid == 1) return 1 - c;
    if (ExclInclMid == 2) return 1 - c - p / 2;
  }
  return c;
}

}  // namespace

double HCL(int16_t InfSup, int16_t ExclInclMid, double Rho, double N11, double E, double F, double N,
           int16_t& ErreurHCL) {
  try {
    if (E < F) std::swap(E, F);
    const double L = std::max(0.0, E + F - N);
    // At the ends of psi all the mass sits on the lowest or the highest count.
    if (Rho <= 0 || Rho >= 1e10) {
      const double m = Rho <= 0 ? L : F;
      return Queue(InfSup, ExclInclMid, m < N11 ? 1 : 0, m == N11 ? 1 : 0);
    }
    const long lo = std::lround(L), hi = std::lround(F);
    if (hi < lo || N11 < double(lo) || N11 > double(hi) || N11 != std::floor(N11)) vb::Raise(vb::err::Subscript);
    std::vector<double> w(size_t(hi - lo + 1));
    const double base = LnGamma(E + 1) + LnGamma(N - E + 1);
    const double lnRho = std::log(Rho);
    double sum = 0;
    for (long k = lo; k <= hi; ++k) {
      const double x = double(k);
      w[size_t(k - lo)] = vb::Exp(base - LnGamma(x + 1) - LnGamma(E - x + 1) - LnGamma(F - x + 1) -
                                  LnGamma(N - E - F + x + 1) + x * lnRho);
      sum += w[size_t(k - lo)];
    }
    double c = 0;
    for (long k = lo; k < long(N11); ++k) c += vb::Divide(w[size_t(k - lo)], sum);
    const double p = vb::Divide(w[size_t(long(N11) - lo)], sum);
    return Queue(InfSup, ExclInclMid, c, p);
  } catch (const std::exception&) {
    ErreurHCL = -1;
    return -1;
  }
}

double FrDirecteImpli(const std::string& Tdis, double X, double P, double Q, double R, double S, int16_t& Ierr) {
  struct Code {
    const char* nom;
    int16_t infSup, exclInclMid;
  };
  static const Code kCodes[] = {{"infexc", 1, 0}, {"infinc", 1, 1}, {"infmid", 1, 2},
                                {"supexc", 2, 0}, {"supinc", 2, 1}, {"supmid", 2, 2}};
  for (const Code& c : kCodes) {
    if (Tdis != c.nom) continue;
    const double h = HCL(c.infSup, c.exclInclMid, X, P, Q, R, S, Ierr);
    return c.infSup == 1 ? 1 - h : h;
  }
  return 0;
}

namespace {

double Inverse(const DemandeInverseImpli& demande, int16_t& Erreur) {
  const auto& [Tdis, F, NoXInfDonne, XInf, NoXSupDonne, XSup, ExDonne, ErreurEx, Sx, ErreurSx, P, Q, R, S, Delta0] =
      demande;
  int16_t NoXInf = NoXInfDonne, NoXSup = NoXSupDonne;
  double Ex = ExDonne;
  try {
    double tol = std::min(Delta0 / 100, 0.00001);
    if (!(F >= 0 && F <= 1)) throw Echec{};
    if (F <= tol || (F >= 1 - tol && tol > 1e-13)) tol = 1e-13;
    if (XInf <= -1e100) NoXInf = -1;
    if (XSup >= 1e100) NoXSup = -1;
    if (F <= tol) {
      if (NoXInf) Erreur = -1;
      return XInf;
    }
    if (F >= 1 - tol) {
      if (NoXSup) Erreur = -1;
      return XSup;
    }
    double step = ErreurSx != 0 ? (Ex == 0 ? 1 : std::abs(Ex)) : vb::Sqr(Sx);
    if (ErreurEx == -1) {
      step = 1;
      Ex = 1;
    }
    double x0 = Ex;
    if (ErreurEx != 1) {
      if (ErreurSx == 0) x0 = Ex + QuantileNormaleApproche(F) * step;
      x0 = std::min(std::max(x0, XInf), XSup);
    }

    struct Trouve {
      double x;
    };
    // g(x); a hit within the tolerance ends the search at x.
    auto g = [&](double x) {
      const double v = FrDirecteImpli(Tdis, x, P, Q, R, S, Erreur);
      if (Erreur < 0) throw Echec{};
      if (std::abs(F - v) <= tol) throw Trouve{x};
      return v;
    };
    // Steps from Ex until the tail crosses F; each 201 evaluations without
    // it the step grows tenfold, 11 times at most.
    auto pas = [&](double sens, bool (*croise)(double, double), double& x, double& v) {
      double s = step;
      x = Ex;
      for (int e = 0;; ++e) {
        for (int n = 0; n < 201; ++n) {
          x = vb::Checked(x + sens * s);
          v = g(x);
          if (croise(v, F)) return;
        }
        if (e == 11) throw Echec{};
        s = vb::Checked(10 * s);
      }
    };

    try {
      double lo, hi, glo, ghi;
      const double g0 = g(x0);
      if (F < g0) {
        hi = x0;
        ghi = g0;
        glo = g(XInf);
        if (!NoXInf) {
          lo = XInf;
        } else {
          pas(-1, [](double v, double f) { return v <= f; }, lo, glo);
        }
      } else {
        lo = x0;
        glo = g0;
        ghi = g(XSup);
        if (ghi >= F && !NoXSup) {
          hi = XSup;
        } else {
          pas(1, [](double v, double f) { return v >= f; }, hi, ghi);
        }
      }
      auto mise = [&](double x) {
        const double v = g(x);
        if (F < v) {
          hi = x;
          ghi = v;
        } else {
          lo = x;
          glo = v;
        }
        return v;
      };
      int limite = 50;
      for (int i = 1;; ++i) {
        mise(lo + vb::Divide((hi - lo) * (F - glo), ghi - glo));
        const double v = mise((lo + hi) / 2);
        if (i == 50 && limite == 50) {
          const int16_t answer = QuestionProportions ? QuestionProportions(5, 101, "", "", 36) : int16_t(7);
          if (answer != 6) throw Echec{};
          limite = 200;
        }
        if (i >= 4 && (v == 0 || v == 1)) throw Echec{};
        if (i == limite) throw Echec{};
      }
    } catch (const Trouve& t) {
      return t.x;
    }
  } catch (const Echec&) {
    Erreur = -1;
    return 1e300;
  } catch (const std::exception&) {
    Erreur = -1;
    return 1e300;
  }
}

}  // namespace

ResultatLoi FrInverseImpli(const DemandeInverseImpli& demande) {
  ResultatLoi r;
  r.valeur = Inverse(demande, r.statut);
  return r;
}
