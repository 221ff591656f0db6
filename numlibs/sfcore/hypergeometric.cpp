// Gauss hypergeometric function: closed forms (c = a or b, Gauss's sum at 1,
// Kummer's sum at -1, terminating series), the logarithmic expansion about 1 when
// c - a - b is an integer (Abramowitz and Stegun 15.3.10-15.3.12), otherwise the
// power series, after x -> x/(x - 1) for negative x. One template serves the
// double and the multiple-precision arithmetic.
#include "numlibs/sfcore/hypergeometric.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "numlibs/sfcore/gamma.h"

namespace tarvo::sf {
namespace {

struct DoubleArithmetic {
  using Num = double;
  static constexpr int kPowerTerms = 4000;
  static constexpr int kLogTerms = 5000;
  static constexpr int kTerminatingTerms = INT_MAX;
  static Num Constant(double value, const char*) { return value; }
  static Num LogTolerance() { return 2.220446049250313e-16; }
  static Num Overflow() { return 1.7976931348623157e308; }
  static Num Euler() { return 0.5772156649015329; }
  static Num SqrtPi() { return 1.772453850905516; }
  static Num LnSqrtPi() { return 0.5723649429247001; }
  static Num Ln2() { return 0.6931471805599453; }
  static Num Gamma(Num v) { return GammaX(v); }
  static Num LnGamma(Num v) { return std::lgamma(v); }
  static Num Digamma(Num v) { return DigammaX(v); }
  static Num Nearest(Num v) { return std::round(v); }
  static bool IsInteger(Num v) { return v == std::round(v); }
  static bool IsFinite(Num v) { return std::isfinite(v); }
  static bool IsZero(Num v) { return v == 0.0; }
  static double ToDouble(Num v) { return v; }
  // The next term of a terminating sum: t (p + k - 1)/(c + k - 1) (q + k - 1)/k x.
  static void NextTerm(Num& t, const Num& p, const Num& q, const Num& c, const Num& x, int k) {
    t = t * (p + Num(k - 1)) / (c + Num(k - 1)) * (q + Num(k - 1)) / Num(k) * x;
  }
  // Counts are 32-bit: an integer beyond that range selects no terminating sum.
  static std::optional<int> CountOf(Num v) {
    if (!IsInteger(v) || std::fabs(v) > INT_MAX) return std::nullopt;
    return static_cast<int>(std::fabs(v));
  }
};

struct MpArithmetic {
  using Num = MpReal;
  static constexpr int kPowerTerms = 9000;
  static constexpr int kLogTerms = 9000;
  // Terms that have not settled by then cost about 0.1 s per 200000 at this
  // precision: the limit keeps a call well within a second.
  static constexpr int kTerminatingTerms = 200000;
  static Num Constant(double, const char* text) { return MpReal::FromText(text); }
  static Num LogTolerance() { return MpReal::UlpOfOne(); }
  static Num Overflow() { return MpReal::Largest(); }
  static Num Euler() { return MpReal::Euler(); }
  static Num SqrtPi() { return sqrt(MpReal::Pi()); }
  static Num LnSqrtPi() { return log(SqrtPi()); }
  static Num Ln2() { return log(MpReal(2)); }
  static Num Gamma(const Num& v) { return tarvo::sf::Gamma(v); }
  static Num LnGamma(const Num& v) { return tarvo::sf::LnGamma(v); }
  static Num Digamma(const Num& v) { return tarvo::sf::Digamma(v); }
  static Num Nearest(const Num& v) { return tarvo::sf::Nearest(v); }
  static bool IsInteger(const Num& v) { return tarvo::sf::IsInteger(v); }
  static bool IsFinite(const Num& v) { return mpfr_number_p(v.get()) != 0; }
  static bool IsZero(const Num& v) { return mpfr_zero_p(v.get()) != 0; }
  static double ToDouble(const Num& v) { return v.ToDouble(); }
  static std::optional<int> CountOf(const Num& v) { return tarvo::sf::CountOf(v); }
  // The same steps, each rounded to the precision the expression of the double
  // arithmetic would round it to, in place: a temporary per operation costs more
  // than the operation at this precision, and a sum may run to its term limit.
  static void NextTerm(Num& t, const Num& p, const Num& q, const Num& c, const Num& x, int k) {
    thread_local Num shifted;
    mpfr_set_prec(shifted.get(), mpfr_get_prec(p.get()));
    mpfr_add_si(shifted.get(), p.get(), k - 1, MPFR_RNDN);
    mpfr_mul(t.get(), t.get(), shifted.get(), MPFR_RNDN);
    mpfr_set_prec(shifted.get(), mpfr_get_prec(c.get()));
    mpfr_add_si(shifted.get(), c.get(), k - 1, MPFR_RNDN);
    mpfr_div(t.get(), t.get(), shifted.get(), MPFR_RNDN);
    mpfr_set_prec(shifted.get(), mpfr_get_prec(q.get()));
    mpfr_add_si(shifted.get(), q.get(), k - 1, MPFR_RNDN);
    mpfr_mul(t.get(), t.get(), shifted.get(), MPFR_RNDN);
    mpfr_div_si(t.get(), t.get(), k, MPFR_RNDN);
    mpfr_mul(t.get(), t.get(), x.get(), MPFR_RNDN);
  }
};

using std::abs;
using std::exp;
using std::log;
using std::pow;

template <class Ar>
class Hypergeometric {
  using Num = typename Ar::Num;

 public:
  Hypergeometric(const Num& x, const Num& a, const Num& b, const Num& c)
      : x_(x), a_(a), b_(b), c_(c) {}

  Num Evaluate(int& status) {
    status = 0;
    const Num one(1);
    const Num zero(0);
    const Num close = Ar::Constant(1e-14, "1e-14");
    const Num cab = c_ - a_ - b_;

    if (IsNonPositiveInteger(c_) || abs(x_) > one || (one - x_ < close && cab <= zero)) {
      status = 1;
      return zero;
    }
    if (x_ == zero || a_ == zero || b_ == zero) return one;
    if (abs(c_ - a_) <= close) return pow(one - x_, -b_);
    if (abs(c_ - b_) <= close) return pow(one - x_, -a_);
    if (abs(one - x_) <= close) return GaussSum(status);
    if (abs(one + x_) <= close && abs(c_ - a_ + b_ - one) <= close) return KummerSum(status);

    if (const auto n = SmallerCount(NegativeCount(a_), NegativeCount(b_))) {
      return TerminatingSum(a_, b_, *n, status);
    }
    if (const auto n = SmallerCount(NonPositiveCount(c_ - a_), NonPositiveCount(c_ - b_))) {
      return pow(one - x_, cab) * TerminatingSum(c_ - a_, c_ - b_, *n, status);
    }

    const Num m = Ar::Nearest(cab);
    const Num gamma_limit = Ar::Constant(171.624, "171.624");
    const Num reach = std::max(std::max(a_, b_) + std::max(m, zero), c_);
    if (x_ > Ar::Constant(0.95, "0.95") && abs(cab - m) <= close && abs(m) <= Num(169) &&
        reach <= gamma_limit) {
      return LogarithmicExpansion(*Ar::CountOf(m), m < zero, status);
    }
    return PowerSeries(status);
  }

 private:
  static bool IsNonPositiveInteger(const Num& v) { return v <= Num(0) && Ar::IsInteger(v); }

  static std::optional<int> NegativeCount(const Num& v) {
    return v < Num(0) ? Ar::CountOf(v) : std::nullopt;
  }
  static std::optional<int> NonPositiveCount(const Num& v) {
    return v <= Num(0) ? Ar::CountOf(v) : std::nullopt;
  }
  static std::optional<int> SmallerCount(std::optional<int> p, std::optional<int> q) {
    if (p && q) return std::min(*p, *q);
    return p ? p : q;
  }

  // A closed form of gamma values: direct when every argument is at most the gamma
  // limit, else through log-gammas when all are positive.
  Num ClosedForm(const Num& direct_max, const Num& smallest, auto direct, auto logarithm,
                 int& status) {
    if (direct_max <= Ar::Constant(171.624, "171.624")) return direct();
    if (smallest <= Num(0)) {
      status = 2;
      return Ar::Overflow();
    }
    const Num exp_limit = Ar::Constant(706.893, "706.893");
    const Num l = logarithm();
    if (l > exp_limit) {
      status = 2;
      return Ar::Overflow();
    }
    if (l < -exp_limit) return Num(0);
    return exp(l);
  }

  Num GaussSum(int& status) {
    const Num ca = c_ - a_;
    const Num cb = c_ - b_;
    const Num cab = c_ - a_ - b_;
    return ClosedForm(
        std::max(std::max(c_, ca), std::max(cb, cab)),
        std::min(std::min(c_, ca), std::min(cb, cab)),
        [&] { return Ar::Gamma(c_) / Ar::Gamma(ca) * Ar::Gamma(cab) / Ar::Gamma(cb); },
        [&] {
          return Ar::LnGamma(c_) + Ar::LnGamma(cab) - Ar::LnGamma(ca) - Ar::LnGamma(cb);
        },
        status);
  }

  Num KummerSum(int& status) {
    const Num half(0.5);
    const Num p = Num(1) + a_ * half - b_;
    const Num q = a_ * half + half;
    return ClosedForm(
        std::max(std::max(c_, p), q), std::min(std::min(c_, p), q),
        [&] {
          return Ar::Gamma(c_) / Ar::Gamma(p) / Ar::Gamma(q) * Ar::SqrtPi() / pow(Num(2), a_);
        },
        [&] {
          return -a_ * Ar::Ln2() + Ar::LnSqrtPi() + Ar::LnGamma(c_) - Ar::LnGamma(p) -
                 Ar::LnGamma(q);
        },
        status);
  }

  // Sum of the first n + 1 terms of 2F1(p, q; c; x); status 3 when the term limit
  // cuts off terms that could still change it.
  Num TerminatingSum(const Num& p, const Num& q, int n, int& status) const {
    const bool capped = n > Ar::kTerminatingTerms;
    if (capped) n = Ar::kTerminatingTerms;
    // For k > |c| every later term is at most `ratio` times the one before:
    // |p + j - 1| <= |p| + j - 1, |q + j - 1| <= |q| + j - 1, |c + j - 1| >= j - 1 - |c|.
    const double ax = std::fabs(Ar::ToDouble(x_)), ac = std::fabs(Ar::ToDouble(c_));
    const double ap = std::max(std::fabs(Ar::ToDouble(p)) - 1.0, 0.0);
    const double aqc = std::fabs(Ar::ToDouble(q)) + ac;
    auto ratio = [&](int k) { return ax * (1.0 + ap / (k + 1.0)) * (1.0 + aqc / (k - ac)); };
    Num sum(1);
    Num t(1);
    bool settled = false;
    // A zero term ends the sum early, as does a sum that has overflowed, and a
    // term that leaves the sum as it is when later terms are smaller still: the
    // sum would not change again. The bound needs only be below 1; half of it
    // covers its own rounding.
    for (int k = 1; k <= n && !Ar::IsZero(t) && Ar::IsFinite(sum); ++k) {
      Ar::NextTerm(t, p, q, c_, x_, k);
      sum += t;
      if (k > ac && ratio(k) <= 0.5 && Ar::IsFinite(sum)) {
        const Num size = abs(t);
        if (sum + size == sum && sum - size == sum) {
          settled = true;
          break;
        }
      }
    }
    if (capped && !settled) status = 3;
    return sum;
  }

  Num PowerSeries(int& status) const {
    const Num one(1);
    Num z = x_;
    Num p = a_;
    Num q = b_;
    std::optional<Num> factor;
    if (x_ < Num(0)) {
      z = x_ / (x_ - one);
      if (a_ > b_) {
        p = c_ - a_;
        factor = pow(one - x_, -b_);
      } else {
        q = c_ - b_;
        factor = pow(one - x_, -a_);
      }
    }
    Num sum(1);
    Num t(1);
    status = 3;
    for (int k = 0; k < Ar::kPowerTerms; ++k) {
      t = t * (p + Num(k)) / (c_ + Num(k)) * (q + Num(k)) * z / Num(k + 1);
      const Num next = sum + t;
      if (next == sum) {
        status = 0;
        break;
      }
      sum = next;
      if (!Ar::IsFinite(sum)) break;
    }
    return factor ? sum * *factor : sum;
  }

  // Expansion about x = 1 for c - a - b = m, an integer with |m| = order.
  Num LogarithmicExpansion(int order, bool negative, int& status) const {
    const Num one(1);
    const Num zero(0);
    const Num w1 = one - x_;
    const Num order_n(order);
    const Num big_g = negative ? zero : order_n;    // G
    const Num small_g = negative ? -order_n : zero;  // g
    const Num q_factor = negative || order == 0 ? one : pow(w1, order_n);
    const Num r_factor = negative ? pow(w1, -order_n) : one;

    const Num p = Ar::Gamma(c_) / Ar::Gamma(a_ + small_g) / Ar::Gamma(b_ + small_g) * q_factor;
    Num v(0);
    if (!(p == zero)) {
      const Num lambda = log(w1);
      const Num ag = a_ + big_g;
      const Num bg = b_ + big_g;
      Num s = (lambda + Ar::Euler() - Ar::Digamma(order_n + one) + Ar::Digamma(ag) +
               Ar::Digamma(bg)) /
              Ar::Gamma(order_n + one);
      status = 3;
      Num h = ag * bg / Ar::Gamma(order_n + Num(2)) * w1;
      const Num tolerance = Ar::LogTolerance();
      for (int k = 1; k <= Ar::kLogTerms; ++k) {
        const Num kn(k);
        const Num t = h * (lambda - Ar::Digamma(kn + one) - Ar::Digamma(kn + order_n + one) +
                           Ar::Digamma(ag + kn) + Ar::Digamma(bg + kn));
        if (abs(t) < tolerance * abs(s)) {
          status = 0;
          break;
        }
        s += t;
        if (!Ar::IsFinite(s)) break;
        h = h * (ag + kn) * (bg + kn) / (kn + one) * w1 / (order_n + kn + one);
      }
      v = p * s;
      if (order % 2 == 0) v = -v;
    }
    if (order == 0) return v;

    const Num w = Ar::Gamma(c_) / Ar::Gamma(a_ + big_g) * Ar::Gamma(order_n) /
                  Ar::Gamma(b_ + big_g) * r_factor;
    if (w == zero) return v;
    Num u_sum(1);
    Num u(1);
    for (int k = 1; k < order; ++k) {
      const Num kn(k);
      u = u * (a_ + small_g + kn - one) * (b_ + small_g + kn - one) / kn * w1 / (kn - order_n);
      u_sum += u;
    }
    return w * u_sum + v;
  }

  Num x_, a_, b_, c_;
};

}  // namespace

double Hyp2F1(double x, double a, double b, double c, int& status) {
  // Not-a-number and infinite arguments would pass the domain tests.
  if (!std::isfinite(x) || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
    status = 1;
    return 0.0;
  }
  const double value = Hypergeometric<DoubleArithmetic>(x, a, b, c).Evaluate(status);
  // A series whose terms overflowed is reported as an overflow, not as its inf or NaN.
  if (!std::isfinite(value)) {
    status = 2;
    return 1.7976931348623157e308;
  }
  return value;
}

MpReal Hyp2F1Mp(const MpReal& x, const MpReal& a, const MpReal& b, const MpReal& c,
                int& status) {
  for (const MpReal* v : {&x, &a, &b, &c}) {
    if (!mpfr_number_p(v->get())) {
      status = 1;
      return MpReal(0);
    }
  }
  return Hypergeometric<MpArithmetic>(x, a, b, c).Evaluate(status);
}

}  // namespace tarvo::sf
