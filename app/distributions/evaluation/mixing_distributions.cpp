/*
 * Averages the probability of a window, conditional on a mixing factor, over the gamma or beta law
 * of that factor. The entry function chooses the law, its parameters and its mode; the worker lays
 * a grid of 4n cells over it, weighs the conditional probability at the nodes by the cell masses
 * and brackets the integral between a lower and an upper sum. Grid and masses sit in one static
 * table shared by all calls, so a call with other arguments replaces them, and a reference to the
 * nodes obtained earlier then shows the new grid.
 */
#include "app/distributions/evaluation/mixing_distributions.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/families/student.h"
#include "app/distributions/special/integration_precision.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

struct Echec : std::runtime_error {
  Echec() : std::runtime_error("mixing") {}
};

// The arguments from code to x form the key under which y and P are kept. nu2 needs no place in
// it: for negK it is already in P2 as nu2 / 2, and the negL integrand does not read it.
struct Table {
  std::string code;  // empty: nothing kept
  double q = 0, nu = 0, m = 0, s = 0, P1 = 0, P2 = 0, P5 = 0, P7 = 0;
  int32_t n = 0;
  double h = 0, x = 0;
  int16_t statut = 0;
  std::vector<double> y, P;  // P(i) for i = 0 .. 4n (the cell below y(0) is never used)
  int64_t constructions = 0;
};

Table& Melange() {
  static Table t;
  return t;
}

// The Wilson-Hilferty tail quantile for the tail size h (percent).
double QueueNormale(double h) {
  // h is tested from the largest bound down, so 5e-7 fails the first two tests and takes
  // 5.997437915.
  if (h >= 1e-5) return 5.199337784;
  if (h >= 1e-6) return 5.612079635;
  if (h >= 1e-7) return 5.997437915;
  if (h >= 1e-8) return 6.360938857;
  if (h >= 1e-9) return 6.705599432;
  if (h >= 1e-10) return 7.034050292;
  return 20;
}

}  // namespace

const std::vector<double>& NoeudsMelange() { return Melange().y; }
int64_t NombreTablesMelange() { return Melange().constructions; }

namespace {

// The worker, with the mixing law's code ("Gamma" or "Bet"), its parameters
// P1, P2, P5, P7 and mode, n intervals a quarter.
double IntegreRepartitionMelange(double x, const std::string& code, double q, double nu, double nu2, double m,
                                 double s, const std::string& mixingCode, double P1, double P2, double P5, double P7,
                                 double mode, int32_t n, double h, double& lower, double& upper, int16_t& err) {
  err = 0;
  Table& t = Melange();
  try {
    const bool meme = !t.code.empty() && t.code == code && t.q == q && t.nu == nu && t.m == m && t.s == s &&
                      t.P1 == P1 && t.P2 == P2 && t.P5 == P5 && t.P7 == P7 && t.n == n && t.h == h && t.x == x;
    const int32_t N = 4 * n;
    // A repeat of a cut-off case ends here with its stored status, before any integration, and
    // leaves lower and upper as the caller had them.
    if (meme && t.statut != 0) {
      err = t.statut;
      return 0;
    }
    if (!meme) {
      if (n < 1 || n > 1000000) throw Echec();
      // The key is written before the nodes exist; a later exception clears code in the handler,
      // so a half-built table cannot match the next call.
      t.code = code; t.q = q; t.nu = nu; t.m = m; t.s = s; t.P1 = P1; t.P2 = P2; t.P5 = P5; t.P7 = P7;
      t.n = n; t.h = h; t.x = x;
      t.statut = 0;
      ++t.constructions;
      std::vector<double>& y = t.y;
      y.assign(N + 1, 0.0);
      t.P.assign(N + 1, 0.0);
      if (mixingCode == CodeGamma) {
        const double k = P2 > 1e25 ? 1e25 : P2;
        const double c = 1 - 1 / (9 * k), d = std::sqrt(1 / (9 * k)), z = QueueNormale(h);
        // With k = 3 and z = 5.2 the base is about 0.963 - 1.001, already below 0, so small shapes
        // start at 1e-50 instead of the cube.
        y[0] = k > 3 ? std::pow(c - z * d, 3) : 1e-50;
        // 1.281551566 is the normal 90% quantile: nodes n and 3n sit near the 10% and 90% points,
        // with the mode between them if it fits, else the approximate median c³.
        y[n] = std::pow(c - 1.281551566 * d, 3);
        y[3 * n] = std::pow(c + 1.281551566 * d, 3);
        y[N] = std::pow(c + z * d, 3);
        y[2 * n] = y[n] < mode && mode < y[3 * n] ? mode : c * c * c;
      } else {
        auto Q = [&](double p, double acc) {
          return QuantileDistribution(0, {.Tdis = mixingCode, .P = {.P1 = P1, .P2 = P2, .P5 = P5, .P7 = P7}, .E = 1}, 0,
                                      p, acc);
        };
        auto Qsur = [&](double p, double acc) {
          const ResultatLoi r = Q(p, acc);
          if (r.statut != statut_loi::Succes) throw Echec();
          return r.valeur;
        };
        const ResultatLoi bas = Q(h / 100, h / 100);
        // A failed search for the lowest quantile is tolerated; a failure of one of the others
        // abandons the call.
        y[0] = bas.statut != statut_loi::Succes ? 1e-50 : bas.valeur;
        const double q1 = Qsur(0.1, 0.001), q9 = Qsur(0.9, 0.001);
        y[n] = q1;
        y[2 * n] = mode;
        y[3 * n] = q9;
        y[N] = Qsur(1 - h / 100, h / 100);
        // The quarter nodes must ascend: q1 = 0.2, q9 = 0.8 and a mode of 0.1 give 0.1, 0.2, 0.8.
        // A mode outside the end nodes is replaced by the median.
        if (y[0] < mode && mode < y[N]) {
          if (mode < q1) {
            y[n] = mode;
            y[2 * n] = q1;
          } else if (mode > q9) {
            y[2 * n] = q9;
            y[3 * n] = mode;
          }
        } else {
          y[2 * n] = Qsur(0.5, 0.001);
        }
      }
      // For x < 0 < q the half-width √w·x + q reaches 0 at w = (q / x)² and is negative beyond, so
      // the grid need not go past r. For negK the next line moves w to the beta scale: w = 1 with
      // P1 = 2, P2 = 3 gives 0.4.
      double r = vb::Divide(q, x) * vb::Divide(q, x);
      if (code == "negK") r = vb::Divide(r * P1, r * P1 + P2);
      if (r >= y[N]) {
        t.statut = 99;
      } else {
        if (r < y[2 * n]) {
          // A cut below the middle node respaces all the quarters: y(0) = 0 and r = 0.8 give 0.2,
          // 0.4, 0.6, 0.8.
          for (int k = 1; k <= 4; ++k) y[k * n] = y[0] + k * (r - y[0]) / 4;
        } else if (r < y[3 * n]) {
          y[3 * n] = (y[2 * n] + r) / 2;
          y[N] = r;
        } else {
          y[N] = r;
        }
        if (r < y[0]) {
          t.statut = -99;
          err = -99;
          return 0;
        }
      }
      for (int j = 0; j < 4; ++j)
        for (int32_t i = 1; i < n; ++i) y[j * n + i] = y[j * n] + i * (y[(j + 1) * n] - y[j * n]) / n;
      double precedent = 0;
      const LoiParCode loi = TrouveLoi(mixingCode);  // once for the whole grid
      for (int32_t i = 0; i <= N; ++i) {
        const ResultatLoi F = RepartitionDistribution(loi, mixingCode, 0, 0, 0, y[i], P1, P2, 0, 0, P5, 0, P7, 1e-10);
        if (F.Echoue()) throw Echec();
        t.P[i] = F.valeur - precedent;
        precedent = F.valeur;
      }
    }
    std::vector<double> v(N + 1);
    for (int32_t i = 0; i <= N; ++i) {
      const double w = code == "negL" ? t.y[i] : vb::Divide(t.y[i] * P2, (1 - t.y[i]) * P1);
      if (w == 0) {
        v[i] = 0.5;
        continue;
      }
      const double c = vb::Checked(vb::Sqr(w) * x + q);
      if (c <= 0) {
        v[i] = 0;
        continue;
      }
      int16_t e = 0;
      if (code == "negL") {
        v[i] = RepartitionNormale(vb::Divide(c - m, s), e) - RepartitionNormale(-vb::Divide(c + m, s), e);
      } else {
        // The Student scale grows with the factor: nu = 10, nu2 = 20 and w = 4 give s·√(60 / 30),
        // while w = 1 leaves s unchanged.
        const double sw = nu2 >= 1e100 ? s : s * vb::Sqr(vb::Divide(nu2 + w * nu, nu + nu2));
        v[i] = RepartitionStudent(vb::Divide(c - m, sw), nu + nu2, 1e10, e) -
               RepartitionStudent(-vb::Divide(c + m, sw), nu + nu2, 1e10, e);
      }
      if (e != 0) throw Echec();
    }
    double bas = 0, haut = 0;
    for (int32_t i = 1; i <= N; ++i) {
      const double a = v[i - 1], b = v[i];
      // Each cell adds its mass times the smaller and the larger end value: ends 0.2 and 0.6 with
      // mass 0.1 add 0.02 and 0.06. The two sums bracket the integral as long as v is monotone
      // within the cells.
      bas += (a <= b ? a : b) * t.P[i];
      haut += (a <= b ? b : a) * t.P[i];
    }
    lower = bas;
    upper = haut;
    err = t.statut;
    return vb::Checked((bas + haut) * 0.5);
  } catch (const std::exception&) {
    t.code.clear();
    err = -1;
    return -1;
  }
}

}  // namespace

double RepartitionParMelange(const std::string& code, double x, double q, double nu, double nu2, double, double m,
                             double s, double h, int16_t& err) {
  err = 0;
  try {
    double v;
    if (code == "negL") {
      // For nu <= 2 the value 1e100 fails the worker's test against node 3n, which makes it use c³
      // as the middle node.
      const double mode = nu > 2 ? 1 - 2 / nu : 1e100;
      v = IntegreRepartitionMelange(x, code, q, nu, nu2, m, s, std::string(CodeGamma), 1, nu / 2, 0, vb::Divide(2, nu),
                                    mode, 100, h, PrecisionInfRepartition, PrecisionSupRepartition, err);
    } else if (code == "negK") {
      const double a = nu / 2, b = nu2 / 2;
      const double mode = a > 1 && b > 1 ? vb::Divide(a - 1, a + b - 2) : 0.5;
      v = IntegreRepartitionMelange(x, code, q, nu, nu2, m, s, std::string(CodeBet), a, b, 0, 1, mode, 100, h,
                                    PrecisionInfRepartition, PrecisionSupRepartition, err);
    } else {
      throw Echec();
    }
    if (err == 3 || err == 22) err = 0;
    return v;
  } catch (const std::exception&) {
    err = -1;
    return 0;
  }
}
