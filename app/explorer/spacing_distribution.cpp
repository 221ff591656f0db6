/*
 * Compares a simulated sample of the spacing statistic with its theory. The exact moments come
 * from closed formulas in n; they serve to fit a gamma law, and in one case a beta law, whose
 * quantiles are then set beside those of the sample. The same sample values feed the moments, the
 * histogram and the quantile table, either as S or, with logarithmes off, as G = exp(-Hn). The
 * histogram leaves as raw counts, which FormeCourbeHn later converts in place for the curve
 * wanted.
 */
#include "app/explorer/spacing_distribution.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/families/beta_moment_fit.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/special/special_functions.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/numeric_helpers.h"
#include "app/support/numeric_constants.h"
#include "app/texts/interface_words.h"

namespace {

// The value of zeta(3), needed by the third cumulant.
constexpr double kZeta3 = 1.20205690315;
constexpr int kClasses = 1000;
constexpr double kProbabilites[] = {0.001, 0.01, 0.05, 0.1, 0.5, 0.9, 0.95, 0.99, 0.999};
constexpr double kPrecision = 1e-10;

std::string F15(double x) { return FormateNombre(x, 15); }
std::string F5(double x) { return FormateNombre(x, 5); }

// The first four fields describe Hn itself; M[j] is the j-th raw moment of G = exp(-Hn), with M[0]
// unused.
struct Exacts {
  double mu = 0, s2 = 0, asymetrie = 0, aplatissement = 0;
  double M[5] = {};
};

// Mean, variance and the cumulants k3 and k4 of Hn combine the sums H[j] of 1/i^j up to n with
// zeta(j). For n = 1 the mean is 1 - ln 2 = 0.3069 and the variance 1 - pi²/12 = 0.1775.
Exacts CalculeExacts(int32_t n) {
  Exacts x;
  double H[5] = {};
  for (int32_t i = 1; i <= n; ++i)
    for (int j = 1; j <= 4; ++j) H[j] += 1 / std::pow(double(i), j);
  const double m = n + 1.0;
  x.mu = H[1] - vb::Log(m);
  x.s2 = H[2] - (n / m) * kPiEcrit * kPiEcrit / 6;
  const double k3 = 2 * (H[3] - (1 - 1 / (m * m)) * kZeta3);
  const double k4 = 6 * (H[4] - (1 - 1 / (m * m * m)) * std::pow(kPiEcrit, 4) / 90);
  x.asymetrie = vb::Divide(k3, vb::Power(x.s2, 1.5));
  x.aplatissement = 3 + vb::Divide(k4, x.s2 * x.s2);
  // The gamma functions are combined as logarithms and only the total is exponentiated, because
  // the factors themselves overflow for large n. For n = 1, M[1] is pi/4.
  for (int j = 1; j <= 4; ++j)
    x.M[j] = vb::Exp(j * vb::Log(m) + LnGamma(m) + m * LnGamma(1 + j / m) - LnGamma(m + j));
  return x;
}

// A quantile that cannot be found throws, which abandons the whole report.
double QuantileGamma(double p, double forme, double echelle) {
  const ResultatLoi q =
      QuantileDistribution(0, {.Tdis = std::string(CodeGamma), .P = {.P2 = forme, .P7 = echelle}}, 0, p, kPrecision);
  if (q.statut != statut_loi::Succes) throw std::runtime_error("gamma quantile");
  return q.valeur;
}

}  // namespace

DistributionHn CalculeDistributionHn(const EchantillonHn& e, bool ancienne) {
  const int32_t N = e.N;
  // Values are read from 1 to N, so the vector needs N + 1 elements; element 0 is never used.
  if (N < 1 || e.tirages.size() < size_t(N) + 1) throw std::runtime_error("no sample");
  const Exacts x = CalculeExacts(e.n);
  const bool logs = e.logarithmes;

  // Exact moments of the variable studied.
  double moyenne, variance, asymetrie, aplatissement;
  if (logs) {
    // Dividing Hn by its mean gives S a mean of 1 and divides the variance by the mean squared.
    // Skewness and kurtosis are unchanged by scaling, so those of Hn serve as they are.
    moyenne = 1;
    variance = vb::Divide(x.s2, x.mu * x.mu);
    asymetrie = ancienne ? 0 : x.asymetrie;
    aplatissement = ancienne ? 0 : x.aplatissement;
  } else {
    const double* M = x.M;
    moyenne = M[1];
    variance = M[2] - M[1] * M[1];
    // Central moments rebuilt from raw ones: the third is M3 - 3 M1 M2 + 2 M1³, the fourth M4 - 4
    // M1 M3 + 6 M1² M2 - 3 M1⁴.
    asymetrie = vb::Divide(2 * std::pow(M[1], 3) + M[3] - 3 * M[1] * M[2], vb::Power(variance, 1.5));
    aplatissement = vb::Divide(6 * M[1] * M[1] * M[2] + M[4] - 4 * M[1] * M[3] - 3 * std::pow(M[1], 4),
                               variance * variance);
    if (!ancienne) {
      if (asymetrie == 0) asymetrie = x.asymetrie;
      if (aplatissement == 0) aplatissement = x.aplatissement;
    }
  }

  // The approximating laws: gamma for S, or gamma for Hn (log-gamma for G) and beta for G.
  double forme, echelle, betaA = 0, betaB = 0;
  if (logs) {
    // Gamma law with the same mean and variance. As the mean is 1, the scale is the inverse of the
    // shape; for n = 1 the shape is about 0.530.
    echelle = vb::Divide(variance, moyenne);
    forme = vb::Divide(moyenne, echelle);
  } else {
    forme = vb::Divide(x.mu * x.mu, x.s2);
    echelle = vb::Divide(x.s2, x.mu);
    double x0 = forme, inutile = 0, a = 0, b = 0, s = x.M[1], t = x.M[2];
    // The gamma fitted to the mean and variance of Hn stays in use when the solver returns false.
    if (ResoutExposant(x0, inutile, a, b, s, t)) {
      forme = a;
      echelle = b;
    }
    if (!ancienne && !AjusteBetaMoments(x.M[1], x.M[2], betaA, betaB)) throw std::runtime_error("beta fit");
  }

  // The sample's moments about the given mean, and the histogram's upper end.
  std::vector<double> Y(size_t(N) + 1, 0.0);
  double haut = -1e300;
  for (int32_t i = 1; i <= N; ++i) {
    // The sample holds S = Hn/μ, so multiplying by the mean restores Hn before the exponential.
    Y[size_t(i)] = logs ? e.tirages[size_t(i)] : vb::Exp(-x.mu * e.tirages[size_t(i)]);
    haut = std::max(haut, Y[size_t(i)]);
  }
  haut = std::min(haut, e.limite);
  // Deviations are taken from the mean supplied with the sample, not one recomputed from Y, so the
  // caller must supply the mean of S or of G to match logarithmes.
  const double m = e.moyenneSimulee;
  double c2 = 0, c3 = 0, c4 = 0;
  for (int32_t i = 1; i <= N; ++i) {
    const double d = Y[size_t(i)] - m;
    c2 += d * d;
    c3 += d * d * d;
    c4 += d * d * d * d;
  }
  const double varianceSimulee = c2 / N;
  const double asymetrieSimulee = vb::Divide(c3 / N, vb::Power(varianceSimulee, 1.5));
  const double aplatissementSimule = vb::Divide(c4 / N, varianceSimulee * varianceSimulee);

  DistributionHn r;
  r.haut = haut;
  r.largeur = haut / kClasses;
  r.classes.assign(kClasses + 1, 0.0);
  for (int32_t i = 1; i <= N; ++i) {
    // Values past class 1000 are left out of the histogram, as happens when limite cuts the upper
    // end. The counts can then total less than N, though those values still enter the moments and
    // quantiles.
    const int32_t k = CalculeRangClasse(Y[size_t(i)], r.largeur) + 1;
    if (k <= 0) r.classes[0] += 1;
    else if (k <= kClasses) r.classes[size_t(k)] += 1;
  }

  std::string& t = r.texte;
  const std::string exact0 = "????????????????";
  auto exact = [&](double v) { return ancienne && v == 0 ? exact0 : F15(v); };
  t = SautLigne + std::to_string(N) + " échantillons de taille " + std::to_string(e.n) +
      (logs ? " - Logarithmes" : " - Produits");
  t += SautLigne + "MOMENTS      " + "\t";
  if (ancienne) t += "Exacts  -  Approximation  -  Simulation";
  else if (logs) t += "Exacts          -  Approximation          -  Simulation";
  else t += "Exacts          -  Approximation          [Approximation Beta]          -  Simulation";
  // Must agree with the choice of column heads above, since it adds the beta column and the beta
  // line.
  const bool beta = !logs && !ancienne;
  struct Rang {
    const char* nom;
    double exact, simule;
    bool premiers;
  };
  const Rang rangs[] = {{"Moyenne      ", moyenne, m, true},
                        {"Variance     ", variance, varianceSimulee, true},
                        {"Asymétrie    ", asymetrie, asymetrieSimulee, false},
                        {"Aplatissement", aplatissement, aplatissementSimule, false}};
  for (const Rang& g : rangs) {
    const std::string approx = g.premiers ? F15(0) : "";
    t += SautLigne + g.nom + "\t" + exact(g.exact) + "\t" + approx + "\t";
    if (beta) t += " [" + approx + (g.premiers ? "]" : "] ") + "\t";
    t += F15(g.simule);
  }
  t += SautLigne;
  if (logs) {
    // A gamma law of shape a and scale 1/a is a chi-square with 2a degrees of freedom divided by
    // 2a, hence the doubled shape.
    t += std::string(ancienne ? "Approximation khi-deux: " : "Approximation phi-deux: ") + "Phi-deux[" +
         F15(2 * forme) + "]";
  } else {
    t += "Approximation Log-Gamma: Log-Gamma(" + F15(forme) + "," + F15(echelle) + ")";
    if (beta) t += SautLigne + "  [Approximation Beta: Beta(" + F15(betaA) + "," + F15(betaB) + ")]";
  }
  t += SautLigne;

  t += "QUANTILE - Valeur ajustée ¤ Valeur simulée - Probabilité simulée pour valeur ajustée [écart]" + SautLigne;
  // The selection works on copies, which leaves Y as it was for the counts below. For G it runs in
  // single precision, so the simulated quantiles are rounded to float.
  std::vector<double> tri = Y;
  std::vector<float> triSimple;
  if (!logs) {
    triSimple.assign(size_t(N) + 1, 0.0f);
    for (int32_t i = 1; i <= N; ++i) triSimple[size_t(i)] = float(Y[size_t(i)]);
  }
  for (double p : kProbabilites) {
    const int32_t rang = vb::CLng(N * p);
    const double simule = logs ? SelectionneRangDouble(rang, tri) : double(SelectionneRangSimple(rang, triSimple));
    // G decreases as Hn grows, so the p quantile of G comes from the 1 - p quantile of Hn: for p =
    // 0.01 the gamma quantile at 0.99 is used.
    const double ajuste = logs ? QuantileGamma(p, forme, echelle) : std::exp(-QuantileGamma(1 - p, forme, echelle));
    int32_t dessous = 0;
    for (int32_t i = 1; i <= N; ++i)
      if (Y[size_t(i)] <= ajuste) ++dessous;
    const double proba = double(dessous) / N;
    t += FormateNombre(p, 3) + " -> " + F5(ajuste) + " ¤ " + F5(simule) + "\t" + F5(proba) + " [" + F5(proba - p) +
         "]";
    if (e.n == 1 && !ancienne) t += "[Exact: \t" + F5(std::sqrt(1 - (p - 1) * (p - 1))) + "]";
    t += SautLigne;
  }
  return r;
}

// Expects the raw counts and overwrites them, so it can be applied only once to a histogram. Class
// 0 is neither converted nor added to the cumulated shares.
void FormeCourbeHn(std::vector<double>& classes, int option, int32_t N, double largeur) {
  const size_t n = classes.size();
  if (option == 1) {
    // Dividing by N times the width makes areas into shares: 50 values out of 10000 in a class
    // 0.002 wide give 2.5.
    for (size_t k = 1; k < n; ++k) classes[k] = vb::Divide(classes[k], N * largeur);
  } else if (option == 2 || option == 3) {
    // Runs upward because each class adds the one before, already cumulated.
    for (size_t k = 1; k < n; ++k) classes[k] = vb::Divide(classes[k], N) + (k > 1 ? classes[k - 1] : 0);
    if (option == 3)
      for (size_t k = 1; k < n; ++k) classes[k] = 1 - classes[k];
  }
}
