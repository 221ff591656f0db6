/*
 * Turns a distribution code into the function that gives its density, or its probability for an
 * integer-valued law, at one abscissa. LigneDensiteParCode picks one of two tables by the kind of
 * code, tries the Burr laws last, and reports why when nothing is found. The rows share one
 * signature and signal failure by a negative value, the error flag or the component's
 * nonConvergence mark. PrepareApproximations works over the weighted components and yields A1, A2,
 * A3 and var; rows that need these take them from the component as they stand, so they must be
 * filled first.
 */
#include "app/distributions/density_dispatch.h"

#include <cmath>
#include <unordered_map>

#include "app/distributions/beta_mbinomial.h"
#include "app/distributions/burr_kappa_densities.h"
#include "app/distributions/beta_combinations.h"
#include "app/distributions/complementary_beta.h"
#include "app/distributions/continuous_densities.h"
#include "app/distributions/derived_densities.h"
#include "app/distributions/correlation_densities.h"
#include "app/distributions/discrete_probabilities.h"
#include "app/distributions/distribution_codes.h"
#include "app/distributions/fiducial_densities.h"
#include "app/distributions/jbeta_density.h"
#include "app/distributions/moment_approximation.h"
#include "app/distributions/noncentral_densities.h"
#include "app/distributions/special_beta_densities.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"

namespace {

// Handed as the precision argument to the DensitePsiDeux rows.
constexpr double kPrecision = 1e-5;
// Stands in for infinity: as the second degrees of freedom it turns the psi-square law into a
// chi-square divided by its degrees of freedom, and PrepareApproximations uses it when a
// correlation reaches 1.
constexpr double kInfiniDegres = 1e100;

// Row for codes that are recognised but have no density here. The lookup still succeeds, so the
// failure shows only when a point is evaluated, through both the flag and the value.
double Echec(ComposanteDensite&, double, int16_t& e) {
  e = -1;
  return -1;
}
// Gives a flat zero curve and leaves the flag alone, so the caller sees an ordinary value and no
// failure.
double Zero(ComposanteDensite&, double, int16_t&) { return 0; }
// Returns the failure value without touching the flag, so only a test on the sign of the result
// reveals it.
double SansOrdonnee(ComposanteDensite&, double, int16_t&) { return -1; }

// The density of g(V) from that of V: a failure value stays -1.
double Facteur(double f, double facteur) { return f < 0 ? f : vb::Checked(f * facteur); }

// The routines whose failures the curve does not stop on report into a flag
// of their own; a 22 of the Bessel laws still marks the curve (marque).
template <class F>
double DrapeauPrive(ComposanteDensite& c, bool marque, F&& f) {
  // This flag is never copied to the caller's, so a failure passes through only as the value d or,
  // for code 22, as the mark below.
  int16_t prive = 0;
  const double d = f(prive);
  // The mark is set here and never cleared, so it outlasts this point and stays on the component
  // until other code resets it.
  if (marque && prive == 22) c.nonConvergence = true;
  return d;
}

// Chooses the power for the gamma law: P5 = 0 counts as not given and becomes 1, the plain gamma.
// With P5 = 2 the power is 2 when toujoursUn is false and 1 when it is true.
double GammaPuissance(ComposanteDensite& c, double v, int16_t& e, bool toujoursUn) {
  // The copy, not the caller's NonCentre array, takes the shape 1.
  const double puissance = toujoursUn || c.P5 == 0 ? 1 : c.P5;
  return DensiteGammaPuissance(v, c.P2, puissance, e);
}

// Builds the table on the first call and returns the same one afterwards. The rows hold no state
// of their own; whatever varies comes in through the component, so one table serves all curves.
const std::unordered_map<std::string, LigneDensite>& LignesContinues() {
  static const std::unordered_map<std::string, LigneDensite> lignes = [] {
    std::unordered_map<std::string, LigneDensite> t;
    // emplace keeps the entry already present, so if two codes had the same text the row added
    // first would win and the later one would be dropped silently.
    auto add = [&t](std::string_view code, LigneDensite l) { t.emplace(std::string(code), l); };
    for (auto code : {CodeS, CodeBdnc, CodeBetS2Dollar, Codebdpd, Codebopd, CodeDd, CodeDp}) add(code, Echec);
    for (auto code : {CodeF1, CodeF2, CodeF3, CodeF4, CodeF5, CodeSpe}) add(code, Zero);
    for (auto code : {CodeFdnc, Codetdnc}) add(code, SansOrdonnee);
    // The caller's flag is left unnamed because it is not set: a lack of convergence reaches the
    // curve through nonConvergence instead.
    add(CodeBess1, [](ComposanteDensite& c, double v, int16_t&) {
      return DrapeauPrive(c, true, [&](int16_t& p) { return DensiteBesselType1(v, c.P2, c.P5, c.A1, c.A2, c.A3, p); });
    });
    add(CodeBess2, [](ComposanteDensite& c, double v, int16_t&) {
      return DrapeauPrive(c, true, [&](int16_t& p) { return DensiteBesselType2(v, c.P2, c.P5, c.A1, c.A2, c.A3, p); });
    });
    add(CodeBet, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBeta(v, c.P1, c.P2, e); });
    // P3 is the order and selects the routine. Orders 0 and 1 share the general one, while 2 to 10
    // have their own.
    add(CodeBetMB, [](ComposanteDensite& c, double v, int16_t& e) {
      using Ordre = double (*)(double, double, double, double, int16_t&);
      // The position in the array is the order itself, so entries must stay in sequence: P3 = 3
      // takes the fourth entry, DensiteBetaMBinomialeOrdre3.
      static const Ordre kOrdres[11] = {DensiteBetaMBinomiale,       DensiteBetaMBinomiale,
                                        DensiteBetaMBinomialeOrdre2, DensiteBetaMBinomialeOrdre3,
                                        DensiteBetaMBinomialeOrdre4, DensiteBetaMBinomialeOrdre5,
                                        DensiteBetaMBinomialeOrdre6, DensiteBetaMBinomialeOrdre7,
                                        DensiteBetaMBinomialeOrdre8, DensiteBetaMBinomialeOrdre9,
                                        DensiteBetaMBinomialeOrdre10};
      // P3 is a double compared exactly with each integer, so 2.5, 11, a negative order or NaN
      // matches nothing and falls through to the failure below.
      for (int k = 0; k <= 10; ++k)
        if (c.P3 == k) return kOrdres[k](v, c.P1, c.P2, c.P3, e);
      e = -1;
      return -1.0;
    });
    add(CodeBetMBN,
        [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBetaMBinomialeNegative(v, c.P1, c.P2, c.P3, e); });
    add(CodeBetII, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBetaTypeII(v, c.P1, c.P2, e); });
    add(CodeBetInv, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBetaInverse(v, c.P1, c.P2, e); });
    add(CodeBetP,
        [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBetaPuissance(v, c.P1, c.P2, c.P5, e); });
    add(CodeBnc, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensiteBetaNonCentree(v, c.P1, c.P2, c.P5, c.A1, c.A2, c.A3, e);
    });
    // ParametreJBeta does not come from the component, so components evaluated together cannot
    // differ in it.
    add(CodeBetJ, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensiteJBeta(v, c.P1, c.P2, ParametreJBeta, c.P3, c.P4, c.P5, e);
    });
    add(CodeBetSDollar, [](ComposanteDensite&, double v, int16_t& e) { return DensiteBetaSpeciale(v, e); });
    add(CodeBetS1Dollar,
        [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBetaSpeciale1(v, c.P1, c.P2, e); });
    add(CodeBinC, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBinomialeContinue(v, c.P1, c.P2, e); });
    add(CodeBinCF,
        [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBinomialeFiduciaire(v, c.P1, c.P2, c.P3, e); });
    add(CodeBinNegC,
        [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBinomialeNegativeContinue(v, c.P1, c.P2, e); });
    add(CodeBinNegF, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensiteBinomialeNegativeFiduciaire(v, c.P1, c.P2, c.P3, e);
    });
    add(CodePoiC, [](ComposanteDensite& c, double v, int16_t& e) { return DensitePoissonContinue(v, c.P1, e); });
    add(CodePoiCF, [](ComposanteDensite& c, double v, int16_t& e) { return DensitePoissonFiduciaire(v, c.P1, c.P2, e); });
    // The central law is the noncentral one with 1 in the place where the CodeHGncC row passes P5,
    // so both rows share a routine.
    add(CodeHGC, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensiteHypergeometriqueContinue(v, c.P1, c.P2, c.P3, 1, e);
    });
    add(CodeHGF, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensiteHypergeometriqueFiduciaire(v, c.P1, c.P2, c.P3, c.P4, e);
    });
    add(CodeHGncC, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensiteHypergeometriqueContinue(v, c.P1, c.P2, c.P3, c.P5, e);
    });
    add(CodeHGncF, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensiteHypergeometriqueNonCentreeFiduciaire(v, c.P1, c.P2, c.P3, c.P4, c.P5, e);
    });
    add(CodeBS, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBirnbaumSaunders(v, c.P5, e); });
    // With marque false even a 22 goes unrecorded: for the three correlation rows a failure is
    // visible only in the returned value.
    add(CodeR, [](ComposanteDensite& c, double v, int16_t&) {
      return DrapeauPrive(c, false, [&](int16_t& p) {
        return DensiteCorrelationSimple(v, c.P2, c.P3, c.P5, c.A1, c.A2, c.A3, c.var, p);
      });
    });
    add(CodeRM, [](ComposanteDensite& c, double v, int16_t&) {
      return DrapeauPrive(c, false, [&](int16_t& p) { return DensiteCorrelationMultiple(v, c.P1, c.P2, c.P5, p); });
    });
    add(CodeR2M, [](ComposanteDensite& c, double v, int16_t&) {
      return DrapeauPrive(c, false,
                          [&](int16_t& p) { return DensiteCorrelationCarreMultiple(v, c.P1, c.P2, c.P5, p); });
    });
    add(CodeDGP, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteGammaPuissanceDouble(v, c.P2, c.P5, e); });
    add(CodeExp, [](ComposanteDensite&, double v, int16_t& e) { return DensiteExponentielle(v, e); });
    // The central F is the psi-square law with its noncentrality set to 0.
    add(CodeF, [](ComposanteDensite& c, double v, int16_t& e) { return DensitePsiDeux(v, c.P1, c.P2, 0, kPrecision, e); });
    add(CodeFE, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteErreur(v, c.P5, e); });
    add(CodeFnc, [](ComposanteDensite& c, double v, int16_t& e) {
      // The routine gets a local copy, so whatever it does to that argument, the component's P2 is
      // unchanged for the next point. The K-square and lambda rows do the same.
      double nu2 = c.P2;
      return DensiteFNonCentree(v, c.P1, nu2, c.P5, c.A1, c.A2, c.A3, e);
    });
    add(CodeFP, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteFonctionPuissance(v, c.P5, e); });
    add(CodeGamma, [](ComposanteDensite& c, double v, int16_t& e) { return GammaPuissance(c, v, e, true); });
    for (auto code : {CodeErl, CodePg})
      add(code, [](ComposanteDensite& c, double v, int16_t& e) { return GammaPuissance(c, v, e, false); });
    // The chi family goes through one routine for a multiplier times a chi-square raised to a
    // power: P2 gives the degrees of freedom, 0.5 the power and 1 the multiplier. Power 1 gives
    // the chi-square itself and negative powers give the inverses.
    add(Codekhi, [](ComposanteDensite& c, double v, int16_t& e) { return DensitePuissanceKhiDeux(v, c.P2, 0.5, 1, e); });
    // A Rayleigh variable is a chi with 2 degrees of freedom, and the Maxwell one below is a chi
    // with 3, so neither reads the component.
    add(CodeRay, [](ComposanteDensite&, double v, int16_t& e) { return DensitePuissanceKhiDeux(v, 2, 0.5, 1, e); });
    add(CodeMax, [](ComposanteDensite&, double v, int16_t& e) { return DensitePuissanceKhiDeux(v, 3, 0.5, 1, e); });
    add(Codekhinv,
        [](ComposanteDensite& c, double v, int16_t& e) { return DensitePuissanceKhiDeux(v, c.P2, -0.5, 1, e); });
    add(Codekh2, [](ComposanteDensite& c, double v, int16_t& e) { return DensitePuissanceKhiDeux(v, c.P2, 1, 1, e); });
    add(Codekh2Inv,
        [](ComposanteDensite& c, double v, int16_t& e) { return DensitePuissanceKhiDeux(v, c.P2, -1, 1, e); });
    add(CodeLG, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteLambdaGeneralisee(v, c.P1, c.P2, e); });
    add(Codelg, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteLogGamma(v, c.P2, c.P5, e); });
    add(CodeGom, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteGompertz(v, 1, c.P1, e); });
    add(CodeGum, [](ComposanteDensite&, double v, int16_t& e) { return DensiteValeurExtremeTypeI(-v, e); });
    add(CodeIG, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteInverseGaussienne(v, c.P5, e); });
    add(Codekap, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteKappa(v, c.P1, c.P2, e); });
    add(Codeki2nc, [](ComposanteDensite& c, double v, int16_t& e) {
      // The noncentral chi-square is P1 times a psi-square with infinite second degrees of
      // freedom, so its density is taken at v / P1 and divided by P1. With P1 = 4 and v = 8, the
      // psi-square density at 2 is multiplied by 0.25.
      return Facteur(DensitePsiDeux(vb::Divide(v, c.P1), c.P1, kInfiniDegres, c.P5, kPrecision, e),
                     vb::Divide(1, c.P1));
    });
    add(CodeKp, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensiteKPrime(v, c.P5, c.P2, c.P3, c.A1, c.A2, c.A3, c.var, e);
    });
    add(CodeK2, [](ComposanteDensite& c, double v, int16_t& e) {
      double nu2 = c.P2, nu3 = c.P3;
      return DensiteKDeux(v, c.P1, nu2, nu3, c.P5, c.A1, c.A2, c.A3, e);
    });
    add(CodeLp, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensiteLambdaPrime(v, c.P5, c.P2, c.A1, c.A2, c.A3, e);
    });
    add(CodeL, [](ComposanteDensite& c, double v, int16_t& e) {
      double nu2 = c.P2;
      // This variable is the square root of the CodeL2 one, so its density is 2v times the other
      // at v squared. At v = 3 the lambda-square density at 9 is multiplied by 6.
      return Facteur(DensiteLambdaDeux(vb::Checked(v * v), c.P1, nu2, c.P5, c.A1, c.A2, c.A3, e), 2 * v);
    });
    add(CodeL2, [](ComposanteDensite& c, double v, int16_t& e) {
      double nu2 = c.P2;
      return DensiteLambdaDeux(v, c.P1, nu2, c.P5, c.A1, c.A2, c.A3, e);
    });
    add(CodeLa, [](ComposanteDensite&, double v, int16_t& e) { return DensiteLaplace(v, e); });
    add(CodeLQ, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteLogarithmiqueContinue(v, c.P1, c.P2, e); });
    // The logistic rows share one routine with two shape parameters and differ in which are held
    // at 1: both here, the first for Codelo1, the second for Codelo2. Codelo3 uses P1 for both and
    // Codelo4 leaves both free.
    add(Codelo, [](ComposanteDensite&, double v, int16_t& e) { return DensiteLogistique(v, 1, 1, e); });
    add(Codelo1, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteLogistique(v, 1, c.P2, e); });
    add(Codelo2, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteLogistique(v, c.P1, 1, e); });
    add(Codelo3, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteLogistique(v, c.P1, c.P1, e); });
    add(Codelo4, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteLogistique(v, c.P1, c.P2, e); });
    add(CodeLgt, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteLogitNormale(v, c.P1, c.P2, e); });
    add(CodeLno, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteLognormale(v, c.P5, e); });
    // The absolute value of a standard normal variable is a chi with 1 degree of freedom.
    add(Codednor, [](ComposanteDensite&, double v, int16_t& e) { return DensitePuissanceKhiDeux(v, 1, 0.5, 1, e); });
    add(Codenor, [](ComposanteDensite&, double v, int16_t& e) { return DensiteNormale(v, e); });
    add(Codepar1, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteParetoTypeI(v, c.P1, e); });
    add(Codepar2, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteParetoTypeII(v, c.P1, e); });
    add(Codephi, [](ComposanteDensite& c, double v, int16_t& e) {
      // vb::Sqr is the square root, as in Visual Basic, not the square. The multiplier applies
      // after the power, hence the root: with P2 = 4 the chi is multiplied by 1/2, which is the
      // same as dividing the chi-square by 4 before taking its root.
      return DensitePuissanceKhiDeux(v, c.P2, 0.5, vb::Divide(1, vb::Sqr(c.P2)), e);
    });
    // Two codes for one law, the inverse of the Codephi variable: the power changes sign and the
    // multiplier becomes the root of P2 instead of its reciprocal.
    for (auto code : {Codephinv, CodeVal2})
      add(code, [](ComposanteDensite& c, double v, int16_t& e) {
        return DensitePuissanceKhiDeux(v, c.P2, -0.5, vb::Sqr(c.P2), e);
      });
    add(CodePh2, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensitePuissanceKhiDeux(v, c.P2, 1, vb::Divide(1, c.P2), e);
    });
    add(Codeph2Inv,
        [](ComposanteDensite& c, double v, int16_t& e) { return DensitePuissanceKhiDeux(v, c.P2, -1, c.P2, e); });
    add(Codeph2nc, [](ComposanteDensite& c, double v, int16_t& e) {
      // Same law as in the Codeki2nc row but left divided by its degrees of freedom, so neither
      // the abscissa nor the density is rescaled.
      return DensitePsiDeux(v, c.P1, kInfiniDegres, c.P5, kPrecision, e);
    });
    add(Codepsi, [](ComposanteDensite& c, double v, int16_t& e) {
      // Square root of the Codeps2 variable, handled by the same change of variable as CodeL.
      return Facteur(DensitePsiDeux(vb::Checked(v * v), c.P1, c.P2, c.P5, kPrecision, e), 2 * v);
    });
    add(Codeps2,
        [](ComposanteDensite& c, double v, int16_t& e) { return DensitePsiDeux(v, c.P1, c.P2, c.P5, kPrecision, e); });
    add(Codetg, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteStudent(v, c.P2, e); });
    add(Codetnc, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensiteStudentNonCentree(v, c.P5, c.P2, c.A1, c.A2, c.A3, c.var, e);
    });
    // The Cauchy law is Student's t with 1 degree of freedom.
    add(Codecau, [](ComposanteDensite&, double v, int16_t& e) { return DensiteStudent(v, 1, e); });
    add(Codetri, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteTriangulaire(v, c.P5, e); });
    add(CodeUni, [](ComposanteDensite&, double v, int16_t&) { return DensiteUniforme(v); });
    add(CodeVal1, [](ComposanteDensite&, double v, int16_t& e) { return DensiteValeurExtremeTypeI(v, e); });
    add(CodeVal3, [](ComposanteDensite& c, double v, int16_t& e) {
      // Reversed Weibull: the abscissa is mirrored, then treated as in the CodeWei row with P2 as
      // the shape.
      return DensiteGammaPuissance(-v, 1, vb::Divide(1, c.P2), e);
    });
    add(CodeWei, [](ComposanteDensite& c, double v, int16_t& e) {
      // A Weibull variable is an exponential, that is a gamma of shape 1, raised to the power 1 /
      // P5. A shape P5 of 2 gives the power 0.5.
      return DensiteGammaPuissance(v, 1, vb::Divide(1, c.P5), e);
    });
    // Works on what param1 points to instead of a single P value, so the pointer must be set
    // before this row is called.
    add(CodeEL, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteEmpiriqueLissee(v, *c.param1, e); });
    add(CodeBetC, [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBetaComplementaire(v, c.P1, c.P2, e); });
    // The three combination rows call one routine with the same parameters; the code passed first
    // is all that tells them apart.
    add(Codebbd, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensiteCombinaisonBetas(std::string(Codebbd), v, c.P1, c.P2, c.P3, c.P4, e);
    });
    add(Codebbr, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensiteCombinaisonBetas(std::string(Codebbr), v, c.P1, c.P2, c.P3, c.P4, e);
    });
    add(Codebbo, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensiteCombinaisonBetas(std::string(Codebbo), v, c.P1, c.P2, c.P3, c.P4, e);
    });
    add(Codebbp, [](ComposanteDensite& c, double v, int16_t&) { return DensiteProduitBetas(v, c.P1, c.P2, c.P3, c.P4); });
    add(Codebrpd,
        [](ComposanteDensite& c, double v, int16_t&) { return DensiteRapportApparie(v, c.P1, c.P2, c.P3, c.P4); });
    // The Dirichlet ratios on their shifted and folded scales, with the Jacobian.
    add(CodeDr, [](ComposanteDensite& c, double v, int16_t&) { return DensiteRapportDirichlet(v, c.P1, c.P2); });
    // The variable is 1 minus a ratio with its two parameters exchanged, so P2 comes before P1.
    // Keep that order: the ratio is not symmetric in them.
    add(CodeDdr1, [](ComposanteDensite& c, double v, int16_t&) { return DensiteRapportDirichlet(1 - v, c.P2, c.P1); });
    add(CodeDdr2, [](ComposanteDensite& c, double v, int16_t&) { return DensiteRapportDirichlet(v + 1, c.P1, c.P2); });
    add(CodeDdr12, [](ComposanteDensite& c, double v, int16_t&) {
      // Inverts v = 2(r - 1) / (r + 1), which folds the ratio r into the range -2 to 2. For v = 1
      // the ratio is 3 and the Jacobian 4 / (2 - v)^2 is 4; for v = 0 both are 1.
      const double f = DensiteRapportDirichlet(vb::Divide(v + 2, 2 - v), c.P1, c.P2);
      return Facteur(f, vb::Divide(4, (2 - v) * (2 - v)));
    });
    add(CodeDrS, [](ComposanteDensite& c, double v, int16_t&) {
      // Inverts v = r / (1 + r), which folds the ratio into 0 to 1. At v = 0.5 the ratio is 1 and
      // the Jacobian 1 / (1 - v)^2 is 4.
      const double f = DensiteRapportDirichlet(vb::Divide(v, 1 - v), c.P1, c.P2);
      return Facteur(f, vb::Divide(1, (1 - v) * (1 - v)));
    });
    add(CodenorR, [](ComposanteDensite& c, double v, int16_t&) {
      // P3 goes before P2 in this call, unlike in the other rows. An empty result becomes -1
      // without the flag being set.
      return DensiteRapportNormales(v, c.P1, c.P3, c.P2, c.P4, c.P5).value_or(-1);
    });
    // The parameters go to the library as they stand; a library status is the flag.
    add(CodenorRdll, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensiteRapportNormalesDll(v, c.P1, c.P3, c.P2, c.P4, c.P5, e).value_or(-1);
    });
    // The two sampling rows, Codept and CodepF, do not pass P2; their predictive counterparts,
    // CodeptK and CodepFK, do.
    add(Codept, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensitePValeurTEchantillonnage(v, c.P5, c.P3, c.P4, c.A1, c.A2, c.A3, c.var, e);
    });
    add(CodeptK, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensitePValeurTPredictive(v, c.P5, c.P2, c.P3, c.P4, c.A1, c.A2, c.A3, c.var, e);
    });
    add(CodepF, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensitePValeurFEchantillonnage(v, c.P5, c.P1, c.P3, c.P4, c.A1, c.A2, c.A3, e);
    });
    add(CodepFK, [](ComposanteDensite& c, double v, int16_t& e) {
      return DensitePValeurFPredictive(v, c.P5, c.P1, c.P2, c.P3, c.P4, c.A1, c.A2, c.A3, e);
    });
    return t;
  }();
  return lignes;
}

// Finds a Burr law by comparing the code with the twelve entries of CodesBurr, and returns null
// when none matches so that the caller can report the absence.
LigneDensite LigneBurr(const std::string& code) {
  static const LigneDensite kBurr[13] = {
      nullptr,
      [](ComposanteDensite&, double v, int16_t&) { return DensiteUniforme(v); },
      [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBurrTypeII(v, c.P2, e); },
      [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBurrTypeIII(v, c.P1, c.P2, e); },
      [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBurrTypeIV(v, c.P1, c.P2, e); },
      [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBurrTypeV(v, c.P1, c.P2, e); },
      [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBurrTypeVI(v, c.P1, c.P2, e); },
      [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBurrTypeVII(v, c.P2, e); },
      [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBurrTypeVIII(v, c.P2, e); },
      [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBurrTypeIX(v, c.P1, c.P2, e); },
      [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBurrTypeX(v, c.P2, e); },
      [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBurrTypeXI(v, c.P2, e); },
      [](ComposanteDensite& c, double v, int16_t& e) { return DensiteBurrTypeXII(v, c.P1, c.P2, e); }};
  // Types with an empty entry in CodesBurr are skipped; otherwise an empty code would be taken for
  // one of them.
  for (int i = 1; i <= 12; ++i)
    if (!CodesBurr[i].empty() && code == CodesBurr[i]) return kBurr[i];
  return nullptr;
}

// Counterpart of LignesContinues for integer-valued laws, also built once on the first call. The
// abscissa still arrives as a double so that both tables can share one row type.
const std::unordered_map<std::string, LigneDensite>& LignesEntieres() {
  static const std::unordered_map<std::string, LigneDensite> lignes = [] {
    std::unordered_map<std::string, LigneDensite> t;
    auto add = [&t](std::string_view code, LigneDensite l) { t.emplace(std::string(code), l); };
    add(Code1Ber, [](ComposanteDensite& c, double x, int16_t& e) { return DensiteBernoulli(x, c.P1, e); });
    add(Code1B, [](ComposanteDensite& c, double x, int16_t& e) { return DensiteBinomiale(x, c.P1, c.P2, e); });
    add(Code1BN1, [](ComposanteDensite& c, double x, int16_t& e) { return DensiteBinomialeNegative(x, c.P1, c.P2, e); });
    add(Code1BN2,
        [](ComposanteDensite& c, double x, int16_t& e) { return DensiteBinomialeNegativeEssais(x, c.P1, c.P2, e); });
    add(Code1BNMax1, [](ComposanteDensite& c, double x, int16_t& e) {
      return DensiteBinomialeNegativeMaximaleDecalee(x, c.P1, c.P2, e);
    });
    add(Code1BNMax2,
        [](ComposanteDensite& c, double x, int16_t& e) { return DensiteBinomialeNegativeMaximale(x, c.P1, c.P2, e); });
    add(Code1BNMin,
        [](ComposanteDensite& c, double x, int16_t& e) { return DensiteBinomialeNegativeMinimale(x, c.P1, c.P2, e); });
    add(Code1BB, [](ComposanteDensite& c, double x, int16_t& e) { return DensiteBetaBinomiale(x, c.P1, c.P2, c.P3, e); });
    add(Code1BB1, [](ComposanteDensite& c, double x, int16_t& e) {
      return DensiteBetaBinomialeGeneraliseeType1(x, c.P1, c.P2, c.P3, c.P5, e);
    });
    add(Code1BB2, [](ComposanteDensite& c, double x, int16_t& e) {
      return DensiteBetaBinomialeGeneraliseeType2(x, c.P1, c.P2, c.P3, c.P5, e);
    });
    add(Code1BB3, [](ComposanteDensite& c, double x, int16_t& e) {
      // This routine takes an integer abscissa, so x is converted first; the other two generalised
      // types receive the double as it is.
      return DensiteBetaBinomialeGeneraliseeType3(vb::CLng(x), c.P1, c.P2, c.P3, c.P5, e);
    });
    add(Code1BBN1,
        [](ComposanteDensite& c, double x, int16_t& e) { return DensiteBetaBinomialeNegative(x, c.P1, c.P2, c.P3, e); });
    add(Code1BBN2, [](ComposanteDensite& c, double x, int16_t& e) {
      return DensiteBetaBinomialeNegativeEssais(x, c.P1, c.P2, c.P3, e);
    });
    add(Code1G, [](ComposanteDensite& c, double x, int16_t& e) { return DensiteGeometrique(x, c.P1, e); });
    add(Code1HG,
        [](ComposanteDensite& c, double x, int16_t& e) { return DensiteHypergeometrique(x, c.P1, c.P2, c.P3, e); });
    add(Code1HGNC, [](ComposanteDensite& c, double x, int16_t& e) {
      return DensiteHypergeometriqueNonCentree(x, c.P1, c.P2, c.P3, c.P5, e);
    });
    add(Code1HGNa, [](ComposanteDensite& c, double x, int16_t& e) {
      return DensiteHypergeometriqueNegativeAlternative(x, c.P1, c.P2, c.P3, e);
    });
    add(Code1HGN1, [](ComposanteDensite& c, double x, int16_t& e) {
      return DensiteHypergeometriqueNegative(x, c.P1, c.P2, c.P3, e);
    });
    add(Code1HGN2, [](ComposanteDensite& c, double x, int16_t& e) {
      // The same law as Code1HGN1 on a scale shifted by P2: with P2 = 3, x = 7 here is the other
      // row's 4. A shift needs no factor.
      return DensiteHypergeometriqueNegative(x - c.P2, c.P1, c.P2, c.P3, e);
    });
    add(Code1L, [](ComposanteDensite& c, double x, int16_t& e) { return DensiteSerieLogarithmique(x, c.P1, e); });
    // The only row in either table that uses the component's pas, and one that cannot raise the
    // flag.
    add(Code1Pt, [](ComposanteDensite& c, double x, int16_t&) { return DensitePonctuelle(x, c.P1, c.pas); });
    add(Code1P, [](ComposanteDensite& c, double x, int16_t& e) { return DensitePoisson(x, c.P1, e); });
    add(Code1Zi, [](ComposanteDensite& c, double x, int16_t& e) { return DensiteZipf(x, c.P1, c.P2, e); });
    add(Code1PTWC, [](ComposanteDensite& c, double x, int16_t& e) {
      // P1 alone stays a double; the abscissa and the other three parameters are converted to
      // integers for the routine.
      return DensitePlayTheWinner(vb::CLng(x), c.P1, vb::CLng(c.P2), vb::CLng(c.P3), vb::CLng(c.P4), e);
    });
    add(Code1EL, [](ComposanteDensite& c, double x, int16_t& e) { return DensiteEmpirique(x, *c.param1, e); });
    return t;
  }();
  return lignes;
}

}  // namespace

// Returns the row for a code, or null with the reason in absence. A non-null row does not promise
// a density: codes tied to Echec are found here and fail only at evaluation.
LigneDensite LigneDensiteParCode(const std::string& code, AbsenceDensite& absence) {
  // Reset first, so a reason left from an earlier lookup does not survive a successful one.
  absence = AbsenceDensite::Aucune;
  // The kind of code decides the table once and for all: an integer-valued code missing from its
  // table is not looked up among the continuous laws.
  const auto& t = IsIntegerValuedCode(code) ? LignesEntieres() : LignesContinues();
  if (auto it = t.find(code); it != t.end()) return it->second;
  // Burr codes are tried only after the continuous table, so a code present in both would keep the
  // table's row.
  if (!IsIntegerValuedCode(code))
    if (LigneDensite burr = LigneBurr(code)) return burr;
  // Codeimp is the one code whose absence is reported as silent; any other unknown code asks for a
  // message.
  absence = code == Codeimp ? AbsenceDensite::Silencieuse : AbsenceDensite::Message;
  return nullptr;
}

// Computes the approximation parameters of the components for the laws whose rows use them. Laws
// without an approximation of their own borrow that of the law their density is derived from,
// after converting their parameters to it.
ApproximationsDensite PrepareApproximations(const std::string& code, const std::vector<double>& Poids,
                                            const std::vector<double>& Param1, const std::vector<double>& Param2,
                                            const std::vector<double>& Param3, const std::vector<double>& Param4,
                                            const std::vector<double>& NonCentre) {
  ApproximationsDensite a;
  const size_t m = Poids.size();
  // Zero is the value kept by slot 0, by components without a positive weight and by codes that
  // need no approximation, so the arrays always have the length of Poids.
  a.A1.assign(m, 0);
  a.A2.assign(m, 0);
  a.A3.assign(m, 0);
  // Codes that CalculeParametresApproximation receives under their own name with the parameters
  // unchanged.
  const bool propre = code == CodeLp || code == CodeKp || code == CodeL2 || code == CodeK2 || code == CodeFnc ||
                      code == Codetnc;
  const bool bessel = code == CodeBess1 || code == CodeBess2;
  if (!propre && !bessel && code != CodeR && code != CodeL && code != CodeBnc) return a;
  // Components are numbered from 1; slot 0 exists in the arrays but is not used.
  for (size_t j = 1; j < m; ++j) {
    // Written as a negated comparison so that a NaN weight is skipped along with zero and negative
    // ones.
    if (!(Poids[j] > 0)) continue;
    // at() throws std::out_of_range when a parameter list is shorter than Poids, but only once a
    // component with a positive weight reaches the gap.
    const double P1 = Param1.at(j), P2 = Param2.at(j), P3 = Param3.at(j), P4 = Param4.at(j), P5 = NonCentre.at(j);
    // Chosen from the caller's code, not the borrowed one: CodeR goes through CodeKp below yet
    // keeps 0.01.
    const double t = code == Codetnc || code == CodeLp || code == CodeKp ? 1e-6 : 0.01;
    double moyenne = 0;
    if (propre) {
      // A1, A2 and A3 have one slot per component, whereas a.var is a single variable handed to
      // each call in turn. The mean is required by the signature and dropped.
      CalculeParametresApproximation(code, t, P1, P2, P3, P4, P5, a.A1[j], a.A2[j], a.A3[j], moyenne, a.var);
    } else if (code == CodeR) {
      const double q = P5 < 1 ? P5 * vb::Sqr(vb::Divide(P2, 1 - P5 * P5)) : kInfiniDegres;
      CalculeParametresApproximation(std::string(CodeKp), t, P1, P2, P3, P4, q, a.A1[j], a.A2[j], a.A3[j], moyenne,
                                     a.var);
    } else if (code == CodeL) {
      // The CodeL row evaluates the CodeL2 density at v squared, so it needs the parameters of
      // that law.
      CalculeParametresApproximation(std::string(CodeL2), t, P1, P2, P3, P4, P5, a.A1[j], a.A2[j], a.A3[j], moyenne,
                                     a.var);
    } else if (code == CodeBnc) {
      // A noncentral beta with P1 and P2 corresponds to a noncentral F with twice as many degrees
      // of freedom: P1 = 1.5 and P2 = 4 become 3 and 8.
      CalculeParametresApproximation(std::string(CodeFnc), 0.01, 2 * P1, 2 * P2, P3, P4, P5, a.A1[j], a.A2[j],
                                     a.A3[j], moyenne, a.var);
    } else {
      // Reached only by the two Bessel codes, which depend on P2 and P5 alone; the remaining
      // inputs are passed as 0.
      CalculeParametresApproximation(code, 0, 0, P2, 0, 0, P5, a.A1[j], a.A2[j], a.A3[j], moyenne, a.var);
    }
  }
  return a;
}
