/*
 * Gives the probability that a law named by its code lies below x, or in an interval ending at x,
 * for mixtures, transformed variables and truncated laws. CalculeRepartition brings x back to the
 * law's own variable, picks a row from the integer or the continuous tables or a registered
 * p-value method, and then undoes reflections and truncation on the probability. Passe runs the
 * chosen row over the weighted components. The tables are built once, whereas the method registry
 * and the evaluation counter are shared state that lasts between calls; a method must be
 * registered before its code is asked for.
 */
#include "app/distributions/cumulative_by_code.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <unordered_map>

#include "app/distributions/beta_binomial_distributions.h"
#include "app/distributions/beta_combinations.h"
#include "app/distributions/beta_distribution.h"
#include "app/distributions/beta_mbinomial.h"
#include "app/distributions/beta_transform_distributions.h"
#include "app/distributions/burr_kappa_distributions.h"
#include "app/distributions/closed_form_distributions.h"
#include "app/distributions/complementary_beta.h"
#include "app/distributions/continuous_fiducial_distributions.h"
#include "app/distributions/correlation_distributions.h"
#include "app/distributions/counting_distributions.h"
#include "app/distributions/distribution_codes.h"
#include "app/distributions/elementary_distributions.h"
#include "app/distributions/finite_sum_distributions.h"
#include "app/distributions/guarded_functions.h"
#include "app/distributions/implication_distribution.h"
#include "app/distributions/integration_precision.h"
#include "app/distributions/library_distributions.h"
#include "app/distributions/moment_approximation.h"
#include "app/distributions/noncentral_distributions.h"
#include "app/distributions/normal_transforms.h"
#include "app/distributions/pvalue_distributions.h"
#include "app/distributions/special/special_numerics.h"
#include "app/distributions/special_beta_densities.h"
#include "app/distributions/trapped_evaluation.h"
#include "app/distributions/variable_transformations.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

// What a family row sees of one component. The family routines get copies of
// the accuracy and of the parameters: caps they write back stay here.
struct Composante {
  // Passe recomputes z for each component of a continuous law; for an integer law it keeps the
  // value that CalculeRepartition put in the base, already rid of location and scale.
  double z = 0;  // (v - P6)/P7
  double v = 0;  // the point of the pass, before the component's location and scale
  double P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0, P6 = 0, P7 = 0;
  double acc = 0;
  // The outer scale of the whole variable, for the row that works from v instead of z.
  double transEchelle = 1;
  // The vectors are borrowed from the arguments of CalculeRepartition and serve during that call
  // only. Components count from 1; entry 0 is no component.
  const std::vector<double>* poids = nullptr;
  const std::vector<double>* param1 = nullptr;
  const std::vector<double>* param2 = nullptr;
  // Points to the caller's own step count, so copies of a Composante all share it: a routine that
  // writes through it is seen by the next component and by the caller.
  int32_t* nombrePas = nullptr;
};

using Ligne = double (*)(Composante& c, int16_t& err);

// A private flag for the routines whose failures the evaluation does not
// read; their failure value -1 still ends the pass.
template <class F>
double SansDrapeau(F&& f) {
  // The flag is dropped here, so Passe judges such a row by the sign of its value alone.
  int16_t prive = 0;
  return f(prive);
}

// The mean of two calls; the second call's failure leaves 0 (which then ends
// the pass through the flag), a failure value of the first is kept as such.
double Moyenne(double a, double b, int16_t& err) {
  // err is a reference and the second call is made in the caller's argument list, so what is read
  // here is the flag after that call. The callers have already returned if the first one failed.
  if (err == -1) return 0;
  if (a < 0 || b < 0) return -1;
  return (a + b) / 2;
}

// Two Beta variables combined: up to five tries, the accuracy ten times larger
// at each, until one succeeds or the accuracy reaches 1e-4.
double CombinaisonBetas(std::string_view code, Composante& c, int16_t& e) {
  // With c.acc = 5e-6 the tries run at 5e-6, 5e-5 and 5e-4, and the third is the last whatever its
  // outcome. With 1e-9 all five are available, up to about 1e-5.
  double F = 0;
  for (int k = 0; k < 5; ++k) {
    const double a = std::pow(10.0, k) * c.acc;
    // Cleared before each try, otherwise the failure of the previous one could outlive a success.
    e = 0;
    F = RepartitionCombinaisonBetas(*c.nombrePas, "i", std::string(code), "", c.z, c.P1, c.P2, c.P3, c.P4, 0, 1, a, e);
    // Any nonzero flag asks for another try, a positive one included. The value and the flag of
    // the last try are the ones that go out.
    if (e == 0 || a >= 0.0001) break;
  }
  return F;
}

// The Beta law outside [0, 1]: 0 and 1, as every other family of its group
// gives; the library refuses the point, and the quantile search brackets from
// a lower bound that may lie below the support (the group's bound is at most 1).
double BetaSurSupport(double z, double a, double b, int16_t& e) {
  if (z <= 0) return 0;
  if (z >= 1) return 1;
  return RepartitionBeta(z, a, b, e);
}

// The table is filled at the first call and only read afterwards. The lambdas capture nothing,
// which lets them be stored as plain function pointers. emplace keeps the first row given for a
// code, so a second add of the same code would have no effect.
const std::unordered_map<std::string, Ligne>& LignesContinues() {
  static const std::unordered_map<std::string, Ligne> lignes = [] {
    std::unordered_map<std::string, Ligne> t;
    auto add = [&t](std::string_view code, Ligne l) { t.emplace(std::string(code), l); };
    add(CodeBess1, [](Composante& c, int16_t& e) { return RepartitionBesselType1(c.z, c.P2, c.P5, e); });
    add(CodeBess2, [](Composante& c, int16_t& e) { return RepartitionBesselType2(c.z, c.P2, c.P5, e); });
    add(CodeBet, [](Composante& c, int16_t& e) { return BetaSurSupport(c.z, c.P1, c.P2, e); });
    add(CodeBetMB, [](Composante& c, int16_t& e) { return RepartitionBetaMBinomiale(c.z, c.P1, c.P2, c.P3, c.acc, e); });
    add(CodeBetMBN,
        [](Composante& c, int16_t& e) { return RepartitionBetaMBinomialeNegative(c.z, c.P1, c.P2, c.P3, c.acc, e); });
    // This row takes the whole vectors of weights and shapes instead of the P1 and P2 of one
    // component; the count passed leaves out entry 0.
    add(CodeBetMel, [](Composante& c, int16_t& e) {
      return RepartitionMelangeBeta(c.z, static_cast<int16_t>(c.poids->size() - 1), *c.poids, *c.param1, *c.param2, e);
    });
    add(CodeBetJ, [](Composante& c, int16_t& e) {
      double tolerance = c.acc;
      return RepartitionJBeta(c.z, c.P1, c.P2, c.P3, c.P4, c.P5, 20, tolerance, e);
    });
    for (auto code : {CodeBetSDollar, CodeBetS1Dollar, CodeBetS2Dollar})
      add(code, [](Composante& c, int16_t& e) { return RepartitionBetaSpeciale(c.z, e); });
    add(CodeBetII, [](Composante& c, int16_t& e) { return RepartitionBetaTypeII(c.z, c.P1, c.P2, e); });
    // The mean of two neighbouring Beta laws. The floor of 0.25 keeps a shape positive when a
    // parameter is 0: P1 = 3 and P2 = 0 average Beta(4, 0.25) and Beta(3, 1).
    add(CodeBMp, [](Composante& c, int16_t& e) {
      const double a = BetaSurSupport(c.z, c.P1 + 1, std::max(c.P2, 0.25), e);
      if (e == -1) return a;
      return Moyenne(a, BetaSurSupport(c.z, std::max(c.P1, 0.25), c.P2 + 1, e), e);
    });
    // Here only the second shape varies between the two laws: P1 = 3 and P2 = 0 average Beta(3,
    // 0.25) and Beta(3, 1). P1 has no floor.
    add(CodeBNMp, [](Composante& c, int16_t& e) {
      const double a = BetaSurSupport(c.z, c.P1, std::max(c.P2, 0.25), e);
      if (e == -1) return a;
      return Moyenne(a, BetaSurSupport(c.z, c.P1, c.P2 + 1, e), e);
    });
    // The same two pairs of shapes as for CodeBMp, on the type II Beta law.
    add(CodeBetIIs, [](Composante& c, int16_t& e) {
      const double a = RepartitionBetaTypeII(c.z, c.P1 + 1, std::max(c.P2, 0.25), e);
      if (e == -1) return a;
      return Moyenne(a, RepartitionBetaTypeII(c.z, std::max(c.P1, 0.25), c.P2 + 1, e), e);
    });
    // P2 multiplies the point, which brings it to a Gamma law of scale 1: z = 0.5 with P2 = 4 is
    // read at 2. The shapes averaged are P1 + 1 and P1, the latter held at 0.25 or more.
    add(CodeGams, [](Composante& c, int16_t& e) {
      const double y = vb::Checked(c.z * c.P2);
      const double a = RepartitionGammaPuissance(y, c.P1 + 1, 1, e);
      if (e == -1) return a;
      return Moyenne(a, RepartitionGammaPuissance(y, std::max(c.P1, 0.25), 1, e), e);
    });
    add(CodeBetInv, [](Composante& c, int16_t& e) { return RepartitionBetaInverse(c.z, c.P1, c.P2, e); });
    add(CodeBetP, [](Composante& c, int16_t& e) { return RepartitionBetaPuissance(c.z, c.P1, c.P2, c.P5, e); });
    add(Codebdpd,
        [](Composante& c, int16_t& e) { return RepartitionDifferenceAppariee(c.z, c.P1, c.P2, c.P3, c.P4, c.P5, e); });
    add(CodeBnc, [](Composante& c, int16_t& e) {
      // P4 is no parameter of this law but a switch: -1 allows the approximation, taken from a
      // noncentrality of 500 on. The point goes over to the F law with 2·P1 and 2·P2 degrees of
      // freedom: z = 0.5, P1 = 2 and P2 = 6 give 1 · 3 = 3, with 4 and 12 degrees.
      if (c.P4 == -1 && c.P5 >= 500)
        return RepartitionApprochee(vb::Checked(vb::Divide(c.z, 1 - c.z) * vb::Divide(c.P2, c.P1)), "Fnc",
                                    2 * c.P1, 2 * c.P2, 0, 0, c.P5, 0.001, e);
      double b = c.P2, precision = c.acc;
      return RepartitionBetaNonCentree(c.z, c.P1, b, c.P5, precision, e);
    });
    add(CodeBdnc, [](Composante& c, int16_t& e) {
      return RepartitionBetaDoublementNonCentree(c.z, c.P1, c.P2, c.P5, c.P4, c.acc, e);
    });
    add(CodeBinC, [](Composante& c, int16_t& e) { return RepartitionBinomialeContinue(c.z, c.P1, vb::CLng(c.P2), e); });
    add(CodeBinCF, [](Composante& c, int16_t& e) { return RepartitionBinomialeFiduciaire(c.z, c.P1, c.P2, c.P3, e); });
    add(CodeBinNegC, [](Composante& c, int16_t& e) { return RepartitionBinomialeNegativeContinue(c.z, c.P1, c.P2, e); });
    add(CodeBinNegF,
        [](Composante& c, int16_t& e) { return RepartitionBinomialeNegativeFiduciaire(c.z, c.P1, c.P2, c.P3, e); });
    add(CodePoiC, [](Composante& c, int16_t& e) { return RepartitionPoissonContinue(c.z, c.P1, e); });
    add(CodePoiCF, [](Composante& c, int16_t& e) { return RepartitionPoissonFiduciaire(c.z, c.P1, c.P2, e); });
    // The 1 fills the place where CodeHGncC passes P5: the central law is the noncentral one at 1.
    add(CodeHGC,
        [](Composante& c, int16_t& e) { return RepartitionHypergeometriqueContinue(c.z, c.P1, c.P2, c.P3, 1, e); });
    add(CodeHGF, [](Composante& c, int16_t& e) {
      return RepartitionHypergeometriqueFiduciaire(c.z, c.P1, c.P2, c.P3, c.P4, e);
    });
    add(CodeHGncC,
        [](Composante& c, int16_t& e) { return RepartitionHypergeometriqueContinue(c.z, c.P1, c.P2, c.P3, c.P5, e); });
    add(CodeHGncF, [](Composante& c, int16_t& e) {
      return RepartitionHypergeometriqueNonCentreeFiduciaire(c.z, c.P1, c.P2, c.P3, c.P4, c.P5, e);
    });
    add(CodeBS, [](Composante& c, int16_t& e) { return RepartitionBirnbaumSaunders(c.z, c.P5, e); });
    add(CodeR, [](Composante& c, int16_t&) {
      return SansDrapeau([&](int16_t& p) {
        double precision = c.acc;
        return RepartitionCorrelationSimple(c.z, c.P2, c.P3, c.P5, precision, p);
      });
    });
    add(CodeRM, [](Composante& c, int16_t&) {
      return SansDrapeau([&](int16_t& p) {
        double precision = c.acc;
        return RepartitionCorrelationMultiple(c.z, c.P1, c.P2, c.P5, precision, p);
      });
    });
    add(CodeR2M, [](Composante& c, int16_t&) {
      return SansDrapeau([&](int16_t& p) {
        double precision = c.acc;
        return RepartitionCorrelationCarreMultiple(c.z, c.P1, c.P2, c.P5, precision, p);
      });
    });
    add(CodeDGP, [](Composante& c, int16_t& e) { return RepartitionGammaPuissanceDouble(c.z, c.P2, c.P5, e); });
    add(CodeExp, [](Composante& c, int16_t& e) { return RepartitionGammaPuissance(c.z, 1, 1, e); });
    // The F law is the psi-square routine at noncentrality 0, the place where Codeps2 passes P5.
    add(CodeF, [](Composante& c, int16_t& e) { return RepartitionPsiDeux(c.z, c.P1, c.P2, 0, c.acc, e); });
    add(CodeFE, [](Composante& c, int16_t& e) { return RepartitionErreur(c.z, c.P5, e); });
    add(CodeFnc, [](Composante& c, int16_t& e) {
      // The approximation is tried before the test on z, so at a large noncentrality it also
      // receives the points at or below 0.
      if (c.P4 == -1 && c.P5 >= 500) return RepartitionApprochee(c.z, "Fnc", c.P1, c.P2, 0, 0, c.P5, 0.001, e);
      if (c.z <= 0) return 0.0;
      double precision = c.acc;
      return RepartitionFNonCentree(c.z, c.P1, c.P2, c.P5, precision, e);
    });
    add(CodeFdnc, [](Composante& c, int16_t& e) {
      return RepartitionFDoublementNonCentree(c.z, c.P1, c.P2, c.P5, c.P4, c.acc, e);
    });
    add(CodeFP, [](Composante& c, int16_t& e) { return RepartitionFonctionPuissance(c.z, c.P5, e); });
    for (auto code : {CodeGamma, CodeErl})
      add(code, [](Composante& c, int16_t& e) { return RepartitionGammaPuissance(c.z, c.P2, 1, e); });
    add(CodePg, [](Composante& c, int16_t& e) { return RepartitionGammaPuissance(c.z, c.P2, c.P5, e); });
    add(Codekap, [](Composante& c, int16_t& e) { return RepartitionKappa(c.z, c.P1, c.P2, e); });
    add(CodeLG, [](Composante& c, int16_t& e) { return RepartitionLambdaGeneralisee(c.z, c.P1, c.P2, e); });
    add(Codelg, [](Composante& c, int16_t& e) {
      if (c.z <= 0) return 0.0;
      if (c.z >= 1) return 1.0;
      // The variable is exp(-P5·G) with G a Gamma variable; it decreases in G, hence the
      // complement. With P5 = 2, P2 = 1 and z = e^-2, G is read at 1, where its F is 0.632, and
      // the result is 0.368. The tests above keep the logarithm within its domain.
      return Complement(RepartitionGammaPuissance(vb::Divide(-std::log(c.z), c.P5), c.P2, 1, e));
    });
    add(CodeGom, [](Composante& c, int16_t& e) { return RepartitionGompertz(c.z, c.P1, e); });
    add(CodeIG, [](Composante& c, int16_t& e) { return RepartitionInverseGaussienne(c.z, c.P5, e); });
    add(CodeK2, [](Composante& c, int16_t& e) {
      if (c.P4 == -1 && c.P5 >= 500) return RepartitionApprochee(c.z, "K2", c.P1, c.P2, c.P3, 0, c.P5, 0.001, e);
      double n2 = c.P2, n3 = c.P3, precision = c.acc;
      return RepartitionKDeux(c.z, c.P1, n2, n3, c.P5, precision, e);
    });
    // One routine serves this whole group of laws, as a multiple of a power of a chi-square
    // variable X: degrees of freedom second, exponent third, multiplier fourth. With 4 degrees
    // Codekhi is √X, Codephi is √X/2, CodePh2 is X/4 and Codeph2Inv is 4/X. CodeRay, CodeMax and
    // Codednor fix the degrees at 2, 3 and 1.
    add(Codekhi, [](Composante& c, int16_t& e) { return RepartitionPuissanceKhiDeux(c.z, c.P2, 0.5, 1, e); });
    add(Codekhinv, [](Composante& c, int16_t& e) { return RepartitionPuissanceKhiDeux(c.z, c.P2, -0.5, 1, e); });
    add(Codekh2, [](Composante& c, int16_t& e) { return RepartitionPuissanceKhiDeux(c.z, c.P2, 1, 1, e); });
    add(Codekh2Inv, [](Composante& c, int16_t& e) { return RepartitionPuissanceKhiDeux(c.z, c.P2, -1, 1, e); });
    add(CodeRay, [](Composante& c, int16_t& e) { return RepartitionPuissanceKhiDeux(c.z, 2, 0.5, 1, e); });
    add(CodeMax, [](Composante& c, int16_t& e) { return RepartitionPuissanceKhiDeux(c.z, 3, 0.5, 1, e); });
    // The routine takes a chi-square already divided by its degrees of freedom, the form in which
    // Codeph2nc hands over z; here the division by P1 comes first.
    add(Codeki2nc, [](Composante& c, int16_t& e) {
      double precision = c.acc;
      return RepartitionKhiDeuxNonCentree(vb::Divide(c.z, c.P1), c.P1, c.P5, precision, e);
    });
    // With P4 at -1 the approximation takes over once P5 reaches ten times the scale P7 in
    // absolute value, so strongly negative values switch as well.
    add(CodeKp, [](Composante& c, int16_t& e) {
      if (c.P4 == -1 && std::fabs(vb::Divide(c.P5, c.P7)) >= 10)
        return RepartitionKPrimeApprochee(c.z, c.P2, c.P3, c.P5, 0.001, e);
      return RepartitionKPrime(c.z, c.P2, c.P3, c.P5, c.acc, e);
    });
    add(CodeL, [](Composante& c, int16_t& e) {
      return RepartitionLambdaDeux(vb::Checked(c.z * c.z), c.P1, c.P2, c.P5, c.acc, e);
    });
    add(CodeL2, [](Composante& c, int16_t& e) {
      if (c.P4 == -1 && c.P5 >= 500) return RepartitionApprochee(c.z, "L2", c.P1, c.P2, 0, 0, c.P5, 0.001, e);
      return RepartitionLambdaDeux(c.z, c.P1, c.P2, c.P5, c.acc, e);
    });
    add(CodeLp, [](Composante& c, int16_t& e) {
      if (c.P4 == -1 && std::fabs(vb::Divide(c.P5, c.P7)) >= 10)
        return RepartitionApprochee(c.z, "Lp", 0, c.P2, 0, 0, c.P5, 0.001, e);
      double precision = c.acc;
      return RepartitionLambdaPrime(c.z, c.P2, c.P5, precision, e);
    });
    add(CodeLa, [](Composante& c, int16_t& e) { return RepartitionLaplace(c.z, e); });
    add(CodeLQ, [](Composante& c, int16_t& e) { return RepartitionLogarithmiqueContinue(c.z, c.P1, c.P2, e); });
    add(Codelo, [](Composante& c, int16_t& e) { return RepartitionLogistique(c.z, 1, 1, e); });
    add(Codelo1, [](Composante& c, int16_t& e) { return RepartitionLogistique(c.z, 1, c.P2, e); });
    add(Codelo2, [](Composante& c, int16_t& e) { return RepartitionLogistique(c.z, c.P1, 1, e); });
    add(Codelo3, [](Composante& c, int16_t& e) { return RepartitionLogistique(c.z, c.P1, c.P1, e); });
    add(Codelo4, [](Composante& c, int16_t& e) { return RepartitionLogistique(c.z, c.P1, c.P2, e); });
    add(CodeLgt, [](Composante& c, int16_t& e) { return RepartitionLogitNormale(c.z, c.P1, c.P2, e); });
    add(CodeLno, [](Composante& c, int16_t& e) { return RepartitionLognormale(c.z, c.P5, e); });
    add(Codednor, [](Composante& c, int16_t& e) { return RepartitionPuissanceKhiDeux(c.z, 1, 0.5, 1, e); });
    add(Codenor, [](Composante& c, int16_t& e) { return RepartitionNormale(c.z, e); });
    add(Codepar1, [](Composante& c, int16_t& e) { return RepartitionParetoTypeI(c.z, c.P1, e); });
    add(Codepar2, [](Composante& c, int16_t& e) { return RepartitionParetoTypeII(c.z, c.P1, e); });
    add(Codephi, [](Composante& c, int16_t& e) {
      return RepartitionPuissanceKhiDeux(c.z, c.P2, 0.5, vb::Divide(1, vb::Sqr(c.P2)), e);
    });
    for (auto code : {Codephinv, CodeVal2})
      add(code,
          [](Composante& c, int16_t& e) { return RepartitionPuissanceKhiDeux(c.z, c.P2, -0.5, vb::Sqr(c.P2), e); });
    add(CodePh2,
        [](Composante& c, int16_t& e) { return RepartitionPuissanceKhiDeux(c.z, c.P2, 1, vb::Divide(1, c.P2), e); });
    add(Codeph2Inv, [](Composante& c, int16_t& e) { return RepartitionPuissanceKhiDeux(c.z, c.P2, -1, c.P2, e); });
    add(Codeph2nc, [](Composante& c, int16_t& e) {
      double precision = c.acc;
      return RepartitionKhiDeuxNonCentree(c.z, c.P1, c.P5, precision, e);
    });
    add(Codepsi, [](Composante& c, int16_t& e) {
      return RepartitionPsiDeux(vb::Checked(c.z * c.z), c.P1, c.P2, c.P5, c.acc, e);
    });
    add(Codeps2, [](Composante& c, int16_t& e) { return RepartitionPsiDeux(c.z, c.P1, c.P2, c.P5, c.acc, e); });
    add(Codetg, [](Composante& c, int16_t& e) { return RepartitionStudent(c.z, c.P2, c.acc, e); });
    add(Codetnc, [](Composante& c, int16_t& e) {
      // The noncentral t at z and the lambda-prime law exchange point and noncentrality: P(t ≤ z)
      // at noncentrality P5 is 1 minus the lambda-prime F at P5 with noncentrality z. That is why
      // c.P5 stands first and c.z seventh.
      if (c.P4 == -1 && std::fabs(vb::Divide(c.P5, c.P7)) >= 10)
        return Complement(RepartitionApprochee(c.P5, "Lp", 0, c.P2, 0, 0, c.z, 0.001, e));
      double precision = c.acc;
      return RepartitionStudentNonCentree(c.z, c.P2, c.P5, precision, e);
    });
    add(Codetdnc, [](Composante& c, int16_t& e) {
      return RepartitionStudentDoublementNonCentree(c.z, c.P2, c.P5, c.P4, c.acc, e);
    });
    add(Codecau, [](Composante& c, int16_t& e) { return RepartitionStudent(c.z, 1, c.acc, e); });
    add(Codetri, [](Composante& c, int16_t& e) { return RepartitionTriangulaire(c.z, c.P5, e); });
    // This row reads v rather than z: only the outer scale is divided out, and the component's P6
    // and P7 play no part.
    add(CodeU, [](Composante& c, int16_t& e) {
      return RepartitionUWilks(vb::Divide(c.v, c.transEchelle), c.P1, c.P2, c.P3, c.acc, e);
    });
    add(CodeUni, [](Composante& c, int16_t& e) { return RepartitionUniforme(c.z, e); });
    add(CodeVal1, [](Composante& c, int16_t& e) { return RepartitionValeurExtremeTypeI(c.z, e); });
    // This law is the mirror image of CodeVal1, hence the opposite point and the complement.
    add(CodeGum, [](Composante& c, int16_t& e) { return Complement(RepartitionValeurExtremeTypeI(-c.z, e)); });
    add(CodeVal3, [](Composante& c, int16_t& e) { return RepartitionValeurExtremeTypeIII(c.z, c.P2, e); });
    // A Weibull variable is an exponential one raised to 1/P5: P5 = 2 gives the square root of an
    // exponential, the Gamma shape staying at 1.
    add(CodeWei, [](Composante& c, int16_t& e) {
      return RepartitionGammaPuissance(c.z, 1, vb::Divide(1, c.P5), e);
    });
    add(Codeb, [](Composante& c, int16_t& e) { return RepartitionAngleStudent(c.v, c.P2, e); });
    add(CodeAL, [](Composante& c, int16_t& e) {
      double p1 = c.acc, p2 = c.acc;
      const double droite = RepartitionStudentNonCentree(c.z, c.P2, c.P5, p1, e);
      // Each failure is stopped before the subtraction: two values of -1 would otherwise give 1 +
      // 1 + 1 = 3 in place of a failure.
      if (e == -1 || droite < 0) return -1.0;
      const double gauche = RepartitionStudentNonCentree(-c.z, c.P2, c.P5, p2, e);
      if (e == -1 || gauche < 0) return -1.0;
      // At P5 = 0 the t law is symmetric, its two values add up to 1 and the result is 0; a
      // positive P5 lowers both values and raises the result.
      return 1 - droite - gauche;
    });
    add(CodeEL, [](Composante& c, int16_t& e) { return RepartitionEmpiriqueLissee(c.z, *c.param1, e); });
    // The step count here is the caller's own, set to 10 by CalculeRepartition when it came in as
    // 0.
    add(Codeimp, [](Composante& c, int16_t& e) {
      return RepartitionImplication(c.z, c.P1, c.P2, c.P3, c.P4, *c.nombrePas, c.acc, PrecisionInfRepartition,
                                    PrecisionSupRepartition, e);
    });
    add(Codebbd, [](Composante& c, int16_t& e) { return CombinaisonBetas(Codebbd, c, e); });
    add(Codebbr, [](Composante& c, int16_t& e) { return CombinaisonBetas(Codebbr, c, e); });
    add(Codebbo, [](Composante& c, int16_t& e) { return CombinaisonBetas(Codebbo, c, e); });
    add(CodeBetC, [](Composante& c, int16_t& e) { return RepartitionBetaComplementaire(c.z, c.P1, c.P2, c.acc, e); });
    add(Codept, [](Composante& c, int16_t& e) {
      return RepartitionPValeurTConditionnelle(c.z, c.P3, c.P4, c.P5, c.acc, e);
    });
    add(CodeptK, [](Composante& c, int16_t& e) {
      return RepartitionPValeurTPredictive(c.z, c.P2, c.P3, c.P4, c.P5, c.acc, e);
    });
    add(CodepF, [](Composante& c, int16_t& e) {
      // The first degrees of freedom in P1, as the density, the draw and the
      // notation take them (P2 is not shown for this law).
      return RepartitionPValeurFConditionnelle(c.z, c.P1, c.P3, c.P4, c.P5, c.acc, e);
    });
    add(CodepFK, [](Composante& c, int16_t& e) {
      return RepartitionPValeurFPredictive(c.z, c.P1, c.P2, c.P3, c.P4, c.P5, c.acc, e);
    });
    return t;
  }();
  return lignes;
}

// The position in kBurr is the number of the type and must match the position in CodesBurr, since
// the search finds a code in one and takes the row from the other. Position 0 is unused.
Ligne LigneBurr(const std::string& code) {
  static const Ligne kBurr[13] = {
      nullptr,
      [](Composante& c, int16_t& e) { return RepartitionUniforme(c.z, e); },
      [](Composante& c, int16_t& e) { return RepartitionBurrTypeII(c.z, c.P2, e); },
      [](Composante& c, int16_t& e) { return RepartitionBurrTypeIII(c.z, c.P1, c.P2, e); },
      [](Composante& c, int16_t& e) { return RepartitionBurrTypeIV(c.z, c.P1, c.P2, e); },
      [](Composante& c, int16_t& e) { return RepartitionBurrTypeV(c.z, c.P1, c.P2, e); },
      [](Composante& c, int16_t& e) { return RepartitionBurrTypeVI(c.z, c.P1, c.P2, e); },
      [](Composante& c, int16_t& e) { return RepartitionBurrTypeVII(c.z, c.P2, e); },
      [](Composante& c, int16_t& e) { return RepartitionBurrTypeVIII(c.z, c.P2, e); },
      [](Composante& c, int16_t& e) { return RepartitionBurrTypeIX(c.z, c.P1, c.P2, e); },
      [](Composante& c, int16_t& e) { return RepartitionBurrTypeX(c.z, c.P2, e); },
      [](Composante& c, int16_t& e) { return RepartitionBurrTypeXI(c.z, c.P2, e); },
      [](Composante& c, int16_t& e) { return RepartitionBurrTypeXII(c.z, c.P1, c.P2, e); }};
  for (int i = 1; i <= 12; ++i)
    if (!CodesBurr[i].empty() && code == CodesBurr[i]) return kBurr[i];
  return nullptr;
}

// CalculeRepartition looks in this table only for codes whose first character is '1', so a row
// added under any other code would not be reached.
const std::unordered_map<std::string, Ligne>& LignesEntieres() {
  static const std::unordered_map<std::string, Ligne> lignes = [] {
    std::unordered_map<std::string, Ligne> t;
    auto add = [&t](std::string_view code, Ligne l) { t.emplace(std::string(code), l); };
    add(Code1Ber, [](Composante& c, int16_t& e) { return RepartitionBernoulli(c.z, c.P1, e); });
    add(Code1B, [](Composante& c, int16_t& e) { return RepartitionBinomiale(c.z, c.P1, vb::CLng(c.P2), e); });
    add(Code1BN1, [](Composante& c, int16_t& e) { return RepartitionBinomialeNegative(c.z, c.P1, c.P2, e); });
    add(Code1BN2, [](Composante& c, int16_t& e) { return RepartitionBinomialeNegativeEssais(c.z, c.P1, c.P2, e); });
    // The variable is that of Code1BNMax2 less P2, so P2 is added back to the point: z = 2 with P2
    // = 3 is read at 5.
    add(Code1BNMax1, [](Composante& c, int16_t& e) {
      return RepartitionBinomialeNegativeMaximale(c.z + c.P2, c.P1, c.P2, e);
    });
    add(Code1BNMax2, [](Composante& c, int16_t& e) { return RepartitionBinomialeNegativeMaximale(c.z, c.P1, c.P2, e); });
    add(Code1BNMin, [](Composante& c, int16_t& e) { return RepartitionBinomialeNegativeMinimale(c.z, c.P1, c.P2, e); });
    add(Code1BB, [](Composante& c, int16_t& e) { return RepartitionBetaBinomiale(c.z, c.P1, c.P2, c.P3, e); });
    add(Code1BB1, [](Composante& c, int16_t& e) {
      return RepartitionBetaBinomialeGeneraliseeType1(c.z, c.P1, c.P2, c.P3, c.P5, e);
    });
    add(Code1BB2, [](Composante& c, int16_t& e) {
      return RepartitionBetaBinomialeGeneraliseeType2(c.z, c.P1, c.P2, c.P3, c.P5, e);
    });
    add(Code1BB3, [](Composante& c, int16_t& e) {
      return RepartitionBetaBinomialeGeneraliseeType3(c.z, c.P1, c.P2, c.P3, c.P5, e);
    });
    add(Code1BBN1, [](Composante& c, int16_t& e) { return RepartitionBetaBinomialeNegative(c.z, c.P1, c.P2, c.P3, e); });
    add(Code1BBN2,
        [](Composante& c, int16_t& e) { return RepartitionBetaBinomialeNegativeEssais(c.z, c.P1, c.P2, c.P3, e); });
    add(Code1G, [](Composante& c, int16_t& e) { return RepartitionGeometrique(c.z, c.P1, e); });
    add(Code1HG, [](Composante& c, int16_t& e) { return RepartitionHypergeometrique(c.z, c.P1, c.P2, c.P3, e); });
    add(Code1HGNC, [](Composante& c, int16_t& e) {
      return RepartitionHypergeometriqueNonCentree(c.z, c.P1, c.P2, c.P3, c.P5, e);
    });
    add(Code1HGNa, [](Composante& c, int16_t& e) {
      return RepartitionHypergeometriqueNegativeAlternative(c.z, c.P1, c.P2, c.P3, e);
    });
    add(Code1HGN1,
        [](Composante& c, int16_t& e) { return RepartitionHypergeometriqueNegative(c.z, c.P1, c.P2, c.P3, e); });
    // Shifted the other way: the routine counts from 0 as for Code1HGN1, and z = 5 with P2 = 3 is
    // read at 2.
    add(Code1HGN2, [](Composante& c, int16_t& e) {
      return RepartitionHypergeometriqueNegative(c.z - c.P2, c.P1, c.P2, c.P3, e);
    });
    add(Code1L, [](Composante& c, int16_t& e) { return RepartitionSerieLogarithmique(c.z, c.P1, e); });
    add(Code1Pt, [](Composante& c, int16_t&) { return RepartitionPonctuelle(c.z, c.P1); });
    add(Code1P, [](Composante& c, int16_t& e) { return RepartitionPoisson(c.z, c.P1, e); });
    // Below its support (1, 2, …) the Zipf law's own routine fails; F is 0 there.
    add(Code1Zi, [](Composante& c, int16_t& e) { return c.z < 1 ? 0.0 : RepartitionZipf(c.z, c.P1, c.P2, e); });
    add(Code1PTWC, [](Composante& c, int16_t& e) {
      return RepartitionPlayTheWinner(vb::CLng(c.z), c.P1, vb::CLng(c.P2), vb::CLng(c.P3), vb::CLng(c.P4), e);
    });
    add(Code1EL, [](Composante& c, int16_t& e) { return RepartitionEmpirique(c.z, *c.param1, e); });
    return t;
  }();
  return lignes;
}

// Being local to the function, the map is built at its first use, so files that register their
// methods during static initialisation do not depend on the order of that initialisation. Nothing
// locks it: registrations must not overlap with evaluations.
std::map<std::string, FonctionPValeurMethode, std::less<>>& MethodesPValeur() {
  static std::map<std::string, FonctionPValeurMethode, std::less<>> methodes;
  return methodes;
}

// The row of a continuous code, or nullptr: "S", "F1" ... "F5", the codes
// handled elsewhere and unknown codes all fail.
Ligne LigneContinue(const std::string& code) {
  // The table comes first, so a Burr code that also had a row there would never reach LigneBurr.
  const auto& t = LignesContinues();
  if (auto it = t.find(code); it != t.end()) return it->second;
  return LigneBurr(code);
}

// References to the caller's vectors, valid during one evaluation. P[0] to P[6] must follow the
// order of P1 to P7: the four parameters, the noncentrality, the location and the scale, as
// CalculeRepartition lists them.
struct Melange {
  const std::vector<double>& poids;
  const std::vector<double>* P[7];
};

// One pass over the components at v: the weighted sum, or -1 in err. A
// component whose family gives a negative value (its failure value, with or
// without the flag) ends the pass with -1, so that the final absolute value
// cannot turn a failure into a probability.
double Passe(Ligne ligne, Composante base, const Melange& m, double v, bool entier, int16_t& err) {
  // On a failure the sum returned is the partial one, so err has to be read before the value. The
  // base comes by value and is copied again for each component, so a parameter changed by a row
  // does not reach the next one.
  double S = 0;
  const size_t n = m.poids.size();
  for (size_t i = 1; i < n; ++i) {
    // Written as a negation so that a NaN weight is skipped too, along with zero and negative
    // ones. The parameters of a skipped component are not read.
    if (!(m.poids[i] > 0)) continue;
    Composante c = base;
    // at() throws when a vector is shorter than the weights require, and CalculeRepartition turns
    // the exception into its failure.
    c.P1 = m.P[0]->at(i); c.P2 = m.P[1]->at(i); c.P3 = m.P[2]->at(i); c.P4 = m.P[3]->at(i);
    c.P5 = m.P[4]->at(i); c.P6 = m.P[5]->at(i); c.P7 = m.P[6]->at(i);
    c.v = v;
    if (!entier) {
      // With v = 7, P6 = 1 and P7 = 2 the factor is 0.5 and the shift -0.5, which gives z = 3.
      const double facteur = vb::Divide(1.0, c.P7);
      c.z = TransformationAffine(v, vb::Checked(-c.P6 * facteur), facteur);
    }
    double F = ligne(c, err);
    // The negated comparison catches a NaN as well as a negative value.
    if (err == -1 || !(F >= 0)) {
      err = -1;
      return S;
    }
    // With a negative scale, lying below v means lying above z for the standard variable. The laws
    // of this branch are continuous, so no mass at z itself has to be added.
    if (!entier && c.P7 < 0) F = 1 - F;
    // The weights are taken as given, without normalising: 0.3 and 0.7 on values of 0.5 and 0.9
    // give 0.15 + 0.63 = 0.78. They must add up to 1 for the result to be a probability.
    S = vb::Checked(S + F * m.poids[i]);
  }
  return S;
}

// Counts the calls of CalculeRepartition, early returns and failures included, not the passes nor
// the components. It is a plain integer without synchronisation.
int64_t Evaluations = 0;

}  // namespace

int64_t EvaluationsRepartition() { return Evaluations; }

void EnregistreMethodePValeur(std::string_view code, FonctionPValeurMethode fonction) {
  // Registering a code again replaces its function.
  MethodesPValeur()[std::string(code)] = fonction;
}

// ModeIntervalle -1 asks for the probability between -x and x, 1 for that between 1/x and x, and
// other values for F(x). With CTronc nonzero the law is cut to D and E, and the caller supplies
// the uncut probabilities: ProbaD below D, ProbaDE of the part kept. Erreur is -1 on failure, when
// the value means nothing; a positive flag met on the way comes back as 0.
double CalculeRepartition(int32_t& NombrePas, const std::string& Tdis, const std::string& Transfo,
                          double ValTransPuissance, int16_t CTronc, double ProbaD, double ProbaDE, double D, double E,
                          double x, int16_t ModeIntervalle, const std::vector<double>& Poids,
                          const std::vector<double>& Param1, const std::vector<double>& Param2,
                          const std::vector<double>& Param3, const std::vector<double>& Param4,
                          const std::vector<double>& NonCentre, const std::vector<double>& Position,
                          const std::vector<double>& Echelle, double TransPosition, double TransEchelle,
                          double Precision, int16_t& Erreur) {
  ++Evaluations;
  // A step count of 0 asks for the default, which is written back into the caller's variable.
  if (NombrePas == 0) NombrePas = Tdis == Codeimp ? 10 : 400;
  Erreur = 0;
  const Melange m{Poids, {&Param1, &Param2, &Param3, &Param4, &NonCentre, &Position, &Echelle}};
  Composante base;
  base.acc = Precision;
  base.transEchelle = TransEchelle;
  base.poids = &Poids;
  base.param1 = &Param1;
  base.param2 = &Param2;
  base.nombrePas = &NombrePas;
  try {
    double S = 0;
    // The first character of the code separates integer laws from the rest. This branch reads
    // neither Transfo nor ModeIntervalle.
    if (!Tdis.empty() && Tdis[0] == '1') {
      if (CTronc != 0) {
        if (D - x > 1e-14) return 0;
        // Counts move by whole steps, so F is 1 from E itself on: with E = 5, x = 5 gives 1 at
        // once, while x = 4 gives 4 - 5 + 1 = 0 and goes on to be computed. The 1e-14 absorbs
        // rounding.
        if (x - E + 1 > 1e-14) return 1;
      }
      const auto& t = LignesEntieres();
      const auto it = t.find(Tdis);
      if (it == t.end()) {
        Erreur = -1;
        return 0;
      }
      double c = TransPosition, d = TransEchelle;
      // Size 2 means a single component, entry 0 being unused. Passe applies no location or scale
      // to integer laws, so the component's own are taken here in place of the outer ones; a true
      // mixture keeps the outer pair.
      if (Poids.size() == 2 && Echelle.at(1) != 0 && TransEchelle == 1) {
        c = Position.at(1);
        d = Echelle.at(1);
      }
      const double facteur = vb::Divide(1.0, d);
      double z = TransformationAffine(x, vb::Checked(-c * facteur), facteur);
      // X = c + d·V with d < 0: P(X <= x) = P(V >= z) = 1 - F(⌈z⌉ - 1).
      if (d < 0) z = std::ceil(z) - 1;
      base.z = z;
      S = Passe(it->second, base, m, z, true, Erreur);
      // Completes the reflection begun on z: c = 10, d = -2 and x = 4 give z = 3, lowered to 2,
      // and 1 - F(2) is P(V ≥ 3), the probability wanted.
      if (Erreur >= 0 && d < 0 && S >= 0) S = 1 - S;
      // F rescaled to the part kept: S = 0.6 with ProbaD = 0.1 and ProbaDE = 0.8 gives 0.625.
      if (CTronc != 0) S = vb::Divide(S - ProbaD, ProbaDE);
    } else {
      Ligne ligne = nullptr;
      FonctionPValeurMethode methode = nullptr;
      // The registry is consulted first, so a method registered under the code of a continuous law
      // takes its place.
      if (auto it = MethodesPValeur().find(Tdis); it != MethodesPValeur().end()) methode = it->second;
      else ligne = LigneContinue(Tdis);
      const bool demandeIntervalle = ModeIntervalle == -1 || ModeIntervalle == 1;
      bool intervalle = demandeIntervalle;
      double L = 0;
      // L is the lower end of the interval: -x here, 1/x in the other mode, so x = 4 gives 0.25.
      // An interval that would be empty or reversed, with x ≤ 0 or x ≤ 1 respectively, has
      // probability 0.
      if (ModeIntervalle == -1) {
        if (x <= 0) return 0;
        L = -x;
      } else if (ModeIntervalle == 1) {
        if (x <= 1) return 0;
        L = vb::Divide(1.0, x);
      }
      if (CTronc != 0) {
        if (!intervalle) {
          if (D - x > 1e-14) return 0;
          if (x - E > 1e-14) return 1;
        } else {
          // Both ends are drawn into [D, E], so only the part kept is counted: -2 and 2 with D = 0
          // and E = 5 become 0 and 2. An interval wholly outside collapses to one point, whose
          // probability is 0.
          x = std::clamp(x, D, E);
          L = std::clamp(L, D, E);
        }
      }
      if (!ligne && !methode) {
        Erreur = -1;
        return 0;
      }
      // A method code's p-value function at the hypothesised value x.
      auto evalue = [&](double v, int16_t& err) -> double {
        if (!methode) return Passe(ligne, base, m, v, false, err);
        // A method reads entry 1 of the four parameter vectors only; weights, noncentrality,
        // location and scale have no effect on it.
        const double p = methode(Tdis, v, Param1.at(1), Param2.at(1), Param3.at(1), Param4.at(1), err);
        if (err == -1 || !(p >= 0)) err = -1;
        return p;
      };
      PointTransforme t;
      t.v = x;
      double xPrime = x;
      if (!Transfo.empty()) {
        // The outer location and scale are removed before the transformation is inverted, since
        // they were applied after it: x = 9 with location 1 and scale 2 gives xPrime = 4.
        const double facteur = vb::Divide(1.0, TransEchelle);
        xPrime = TransformationAffine(x, vb::Checked(-TransPosition * facteur), facteur);
        t = InverseTransformation(Transfo, xPrime, ValTransPuissance);
        // A two-sided transformation sends v and -v to the same value, so the event is the
        // interval between them. This L replaces the one set above, which was in the units of x.
        if (t.genre == GenreTransformation::DeuxCotes || ModeIntervalle == -1) {
          intervalle = true;
          L = -t.v;
        }
      }
      // Nothing is evaluated below the support, but the 0 still passes through the steps that
      // follow: a negative outer scale turns it into 1.
      if (t.sousSupport) {
        S = 0;
      } else {
        const double P1 = evalue(t.v, Erreur);
        double P = P1;
        bool deuxPasses = false;
        if (Erreur >= 0) {
          const bool cote = t.genre == GenreTransformation::SigneCoupe && t.cote != 0;
          // A transformation cut at a point needs F at the cut as well as at t.v; this takes
          // precedence over the lower end L when both apply.
          if (cote || intervalle) {
            // The second pass has its own flag, so that only its failure reaches Erreur and the
            // flag of the first pass is not overwritten.
            int16_t err2 = 0;
            P = evalue(cote ? t.coupure : L, err2);
            if (err2 == -1) Erreur = -1;
            deuxPasses = true;
          }
        }
        if (Erreur >= 0) {
          if (t.genre == GenreTransformation::Complement) P = (deuxPasses ? P1 : 0.0) + 1 - P;
          // With r < 0, X decreases: the two values change places.
          const double Pv = t.decroissante ? P : P1, Pc = t.decroissante ? P1 : P;
          // Side 1 keeps the mass outside the stretch from the cut to the point: Pv = 0.7 and Pc =
          // 0.4 give 0.3 above plus 0.4 below, 0.7 in all. Side 2 keeps the mass between the point
          // and the cut: Pv = 0.1 and Pc = 0.4 give 0.3.
          if (t.genre == GenreTransformation::SigneCoupe && t.cote == 1) P = 1 - Pv + Pc;
          if (t.genre == GenreTransformation::SigneCoupe && t.cote == 2) P = Pc - Pv;
          if (intervalle) P = P1 - P;
        }
        // The probability is spread evenly on the two sides of 0, and the sign of xPrime tells
        // which half to add or remove: P = 0.6 becomes 0.2 for a negative xPrime and 0.8 for a
        // positive one.
        if (t.genre == GenreTransformation::Repliee) {
          P = P / 2;
          P = xPrime == 0 ? 0.5 : (xPrime < 0 ? 0.5 - P : 0.5 + P);
        }
        // A negative power reverses the order of the values, so the event becomes the other tail.
        if (t.puissanceNegative) P = 1 - P;
        S = P;
      }
      // The reflection precedes the truncation below because D, E and their probabilities refer to
      // the final variable, sign of the scale included.
      if (Erreur >= 0 && TransEchelle < 0 && S >= 0) S = 1 - S;
      // Under truncation a two-sided value is already a difference of F.
      if (CTronc != 0) S = demandeIntervalle ? vb::Divide(S, ProbaDE) : vb::Divide(S - ProbaD, ProbaDE);
    }
    // Approximate results are not told apart here: the caller sees 0 or the failure.
    if (Erreur > 0) Erreur = 0;
    // Differences of two nearly equal values of F can fall just below 0; the absolute value
    // absorbs that rounding. The failure values were already caught in the passes.
    S = vb::Checked(std::fabs(S));
    // Families that take a parameter outside its range can return a "probability"
    // far above 1 with a clear flag; rounding above 1 is kept at 1.
    if (S > 1 + 1e-6) vb::Raise(6);
    return std::min(S, 1.0);
  } catch (const std::exception&) {
    // Arithmetic errors raised by the checked operations, the overflow raised above and missing
    // vector entries all end here.
    Erreur = -1;
    return 0;
  }
}
