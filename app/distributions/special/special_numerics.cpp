#include "app/distributions/special/special_numerics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/text_helpers.h"
#include "app/support/numeric_constants.h"

namespace {

// pi to 15 significant digits, slightly below the double nearest to pi, as this
// series has always used it.

}  // namespace

double IntegrandeInversionCaracteristiqueDirecte(double t, double g, double h, double l, double m, double o,
                                                 double r, int16_t& err) {
  if (t == 0.0) return 0.0;
  const double numerator = std::sin(m * std::atan(g * t) + o * std::atan(h * t) + r * std::atan(l * t));
  const double denominator = std::pow(1.0 + (l * t) * (l * t), r / 2.0) * std::pow(1.0 + (h * t) * (h * t), o / 2.0) *
                             std::pow(1.0 + (g * t) * (g * t), m / 2.0) * t;
  // The faults that the error trap catches, tested on the values themselves: an
  // overflow or invalid operation leaves inf or NaN, a division by zero a zero
  // denominator.
  const double value = denominator == 0.0 ? 0.0 : numerator / denominator;
  if (!std::isfinite(numerator) || !std::isfinite(denominator) || denominator == 0.0 || !std::isfinite(value)) {
    err = -1;
    return 0.0;
  }
  return value;
}

namespace {

// Below this F the finite series has cancelled more than two digits.
constexpr double kQueueAngle = 0.01;

// The ratio of term i to term i - 1 of the series, for even or odd ν.
double FacteurAngle(bool pair, double s2, int32_t i) { return pair ? s2 * (i - 0.5) / i : s2 * i / (i + 0.5); }

// F below π/2 from the terms the finite series leaves out: 1/cos φ and
// φ/(sin φ·cos φ) are the whole series, so 1 - cos φ·Σ (even ν) and φ/π -
// sin φ·cos φ·Σ/π (odd ν) are cos φ times the rest of it, summed without
// cancelling. The terms fall at least as fast as sin²φ.
double QueueAngleStudent(double phi, bool pair, int32_t k, double s2) {
  const int32_t premier = std::max(k, 0) + 1;
  double term = 1.0;
  for (int32_t i = 1; i <= premier; ++i) term *= FacteurAngle(pair, s2, i);
  double sum = term;
  // Below the smallest normal double a term no longer shrinks as it should.
  for (int32_t i = premier + 1; term > 1e-17 * sum && term >= std::numeric_limits<double>::min(); ++i) {
    term *= FacteurAngle(pair, s2, i);
    sum += term;
  }
  return pair ? std::cos(phi) * sum / 2.0 : std::sin(phi) * std::cos(phi) / kPiEcrit * sum;
}

}  // namespace

double RepartitionAngleStudent(double phi, double nu, int16_t& err) {
  if (std::isnan(phi)) {
    err = -1;
    return 0.0;
  }
  if (phi <= 0.0) return 0.0;
  if (phi >= kPiEcrit) return 1.0;
  if (nu == 1.0) return phi / kPiEcrit;
  try {
    const double s2 = std::sin(phi) * std::sin(phi);
    // Every term is smaller than the one before, so once a term no longer
    // changes the sum none after it does: stopping there changes no digit.
    double sum = 1.0, term = 1.0;
    const bool pair = vb::CLng(nu) % 2 == 0;
    const int32_t k = pair ? vb::CLng(nu / 2.0 - 1.0) : vb::CLng((nu - 1.0) / 2.0 - 1.0);
    for (int32_t i = 1; i <= k; ++i) {
      term *= FacteurAngle(pair, s2, i);
      if (sum + term == sum) break;
      sum += term;
    }
    const double F = pair ? (1.0 - std::cos(phi) * sum) / 2.0
                          : phi / kPiEcrit - (std::sin(phi) * std::cos(phi) / kPiEcrit) * sum;
    if (F < kQueueAngle && phi < kPiEcrit / 2) return QueueAngleStudent(phi, pair, k, s2);
    return F;
  } catch (const vb::RuntimeError&) {
    err = -1;
    return 0.0;
  }
}

double ComplementAngleStudent(double phi, double nu, int16_t& err) {
  if (std::isnan(phi)) {
    err = -1;
    return 0.0;
  }
  if (phi >= kPiEcrit) return 0.0;
  if (phi < kPiEcrit / 2) {
    const double F = RepartitionAngleStudent(phi, nu, err);
    return err == -1 ? 0.0 : 1.0 - F;
  }
  // The density is symmetric about π/2: P(Φ > φ) = F(π - φ), π - φ from the
  // double nearest π and its remainder (the written π of the bound would put
  // 3e-15 too much into a tail of 1e-12 at ν = 1). Between the written π and
  // π, where F is 1, the tail left out is below 1e-15.
  return RepartitionAngleStudent((std::numbers::pi - phi) + 1.2246467991473532e-16, nu, err);
}

void LitListeNombres(std::vector<double>& values, std::string& text, int16_t first, int16_t& status) {
  text = Trim(text);
  if (text.empty()) {
    status = 1;
    return;
  }
  text = RemplaceTexte(text, "\r", " ");
  // A line feed separates like a blank: text boxes here end lines with a
  // line feed alone, and a removed one would join the numbers on two lines.
  text = RemplaceTexte(text, "\n", " ");
  text = RemplaceTexte(text, "\t", " ");
  text = RemplaceTexte(text, ",", " ");
  text = RemplaceTexte(text, "  ", " ");
  try {
    constexpr size_t kLimit = 32767;  // positions and counts were 16-bit
    int32_t k = first;
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find(' ', start);
      if (end == std::string::npos) end = text.size();
      if (start + 1 > kLimit) vb::Raise(vb::err::Overflow, "text too long");
      std::string item = Trim(std::string_view(text).substr(start, end - start));
      if (!item.empty()) {
        if (k > static_cast<int32_t>(kLimit) || k < 0) vb::Raise(vb::err::Overflow, "too many numbers");
        double value = vb::Val(item);
        values.resize(static_cast<size_t>(k) + 1);
        values[k] = value;
        ++k;
      }
      start = end + 1;
    }
  } catch (const vb::RuntimeError&) {
    status = -1;
  }
}
