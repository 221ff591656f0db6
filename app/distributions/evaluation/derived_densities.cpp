/*
 * Computes densities, moments and random draws for laws derived from others: p-values of t and F
 * tests, and products, ratios and differences of Betas, Dirichlet components and normals. The
 * densities trap run-time errors and return -1 in place of a value. The table at the end ties each
 * code to its density, bounds, notation, moments and draw; the p-value densities stand outside it
 * and are called directly. Density, moments and draw of a law each rely on the same parameter
 * order, so a change to one concerns the others.
 */
#include "app/distributions/evaluation/derived_densities.h"

#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/distributions/families/continuous_densities.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/distribution_hooks.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/distributions/special/gauss_hypergeometric.h"
#include "app/distributions/special/library_calls.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/evaluation/noncentral_densities.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/library_loader.h"

namespace {

constexpr int kTermesSerie = 5000;

struct Echec : std::runtime_error {
  Echec() : std::runtime_error("derived density") {}
};

// q, the null density d at q and g(q/s) under the trap of the p-value
// densities.
template <class Quantile, class Nulle, class Loi>
double DensitePValeur(double p, double s, int16_t& err, Quantile&& quantile, Nulle&& nulle, Loi&& loi) {
  // A NaN fails this test too and yields -1. The ends are excluded because p = 0 would ask for the
  // quantile at 1, which is infinite.
  if (!(p > 0 && p < 1)) return -1;
  try {
    const double q = quantile();
    // The quantile reports failure through err, which its lambda captured by reference; leaving
    // here keeps that -1 for the caller, whereas the handler below would reset it to 0.
    if (err == -1) return -1;
    const double d = nulle(q);
    if (d < 0) return -1;
    const double g = loi(vb::Divide(q, s));
    if (g < 0) return -1;
    // Change of variable: p = 1 - F0(q) and the statistic is t = q/s, so |dt/dp| = 1/(s·f0(q)).
    // With s = 1 and g equal to the null density the result is 1, the uniform law of a p-value
    // under the null hypothesis.
    return vb::Checked(vb::Divide(g, d * s));
  } catch (const std::exception&) {
    err = 0;
    return -1;
  }
}

// An exponent below the bound counts as a failure, not as a density of 0; a NaN exponent fails the
// comparison and gives -1 too.
double Exponentielle(double E) { return E >= kBorneExpInf ? std::exp(E) : -1; }

using NratcalcRoutine = int(const double*, const double*, const double*, const double*, const double*,
                            const double*, double*, int32_t*);

std::unique_ptr<tarvo::Library>& Nratcalc() {
  static std::unique_ptr<tarvo::Library> library = std::make_unique<tarvo::Library>("libnratcalc.so", "nratcalc");
  return library;
}

}  // namespace

double DensitePValeurTEchantillonnage(double p, double delta, double nu, double s, double loc, double scale,
                                      double dfa, double var, int16_t& err) {
  return DensitePValeur(
      p, s, err, [&] { return QuantileStudent(1 - p, nu, err); }, [&](double q) { return DensiteStudent(q, nu, err); },
      [&](double t) { return DensiteStudentNonCentree(t, delta, nu, loc, scale, dfa, var, err); });
}

double DensitePValeurTPredictive(double p, double delta, double nu1, double nu2, double s, double loc, double scale,
                                 double dfa, double var, int16_t& err) {
  // Only nu2 defines the null Student law. Its quantile and its density must keep the same degrees
  // of freedom, or the change of variable no longer holds.
  return DensitePValeur(
      p, s, err, [&] { return QuantileStudent(1 - p, nu2, err); }, [&](double q) { return DensiteStudent(q, nu2, err); },
      [&](double t) { return DensiteKPrime(t, delta, nu1, nu2, loc, scale, dfa, var, err); });
}

double DensitePValeurFEchantillonnage(double p, double lambda, double nu1, double nu2, double s, double loc,
                                      double scale, double dfa, int16_t& err) {
  return DensitePValeur(
      p, s, err, [&] { return QuantilePsiDeux(1 - p, nu1, nu2, 1e-8, err); },
      [&](double q) { return DensitePsiDeux(q, nu1, nu2, 0, 1e-9, err); },
      [&](double t) {
        double n2 = nu2;
        return DensiteFNonCentree(t, nu1, n2, lambda, loc, scale, dfa, err);
      });
}

double DensitePValeurFPredictive(double p, double theta, double nu1, double nu2, double nu3, double s, double loc,
                                 double scale, double dfa, int16_t& err) {
  return DensitePValeur(
      p, s, err, [&] { return QuantilePsiDeux(1 - p, nu1, nu3, 1e-9, err); },
      [&](double q) { return DensitePsiDeux(q, nu1, nu3, 0, 1e-9, err); },
      [&](double t) {
        double n2 = nu2, n3 = nu3;
        return DensiteKDeux(t, nu1, n2, n3, theta, loc, scale, dfa, err);
      });
}

double DensiteProduitBetas(double x, double a1, double b1, double a2, double b2) {
  try {
    int16_t e = 0;
    // With all four parameters 1 (the product of two uniforms) and x = 0.5: H = 2F1(1, 1; 2; 0.5)
    // = 1.3863, the gamma terms cancel to 0, and E = ln 0.5 + ln 1.3863 = -0.3665, so the density
    // is 0.6931, which is -ln 0.5.
    const double H = Hypergeometrique2F1(b2, a1 + b1 - a2, b1 + b2, 1 - x, e);
    const double E = vb::Checked(LnGamma(a1 + b1) + LnGamma(a2 + b2) - LnGamma(a1) - LnGamma(a2) - LnGamma(b1 + b2) +
                                 (a1 - 1) * vb::Log(x) + (b1 + b2 - 1) * vb::Log(1 - x) + vb::Log(H));
    return Exponentielle(E);
  } catch (const std::exception&) {
    return -1;
  }
}

// The third Dirichlet parameter is not asked for: the ratio of two components is a ratio of two
// independent gammas and does not depend on it.
double DensiteRapportDirichlet(double x, double a, double b) {
  try {
    int16_t e = 0;
    return DensiteBetaTypeII(x, a, b, e);
  } catch (const std::exception&) {
    return -1;
  }
}

double DensiteRapportApparie(double x, double a, double b, double c, double d) {
  try {
    int16_t e = 0;
    const double H = Hypergeometrique2F1(b + c, 0, a + b + c + d, vb::Divide(1.0, 1 + x), e);
    // -ln Γ(c): with +ln Γ(c), as once written, the density integrated to Γ(c)².
    const double E = vb::Checked(-LnGamma(c) + LnGamma(b + c) - LnGamma(b) + (b - 1) * vb::Log(x) -
                                 (b + c) * vb::Log(1 + x) + vb::Log(H));
    return Exponentielle(E);
  } catch (const std::exception&) {
    return -1;
  }
}

std::optional<double> DensiteRapportNormales(double x, double muX, double muY, double sigmaX, double sigmaY,
                                             double rho) {
  try {
    // With x rescaled to z = x·σY/σX both variables have unit deviation, so the rest needs only
    // the standardised means a and b; the factor k comes back as the Jacobian in the result.
    const double k = vb::Divide(sigmaY, sigmaX);
    const double a = vb::Divide(muX, sigmaX), b = vb::Divide(muY, sigmaY);
    const double z = vb::Checked(k * x);
    const double u = vb::Checked(z * z + 1 - 2 * rho * z);
    const double v = vb::Checked((z * a + b) - (z * b + a) * rho);
    const double unMoinsRho2 = 1 - rho * rho;
    const double w = vb::Divide(v * v, vb::Checked(2 * unMoinsRho2 * u));
    // The terms go as w^j / Γ(j + 1/2), so each is w/(j - 1/2) times the one before, and they grow
    // while j < w + 1/2. For w = 3.2, B = 3: the step up to 4 multiplies by 3.2/3.5 and the step
    // down to 2 by 2.5/3.2, both below 1.
    const double B = std::floor(w + 0.5);
    if (B > 1e9) throw Echec();
    // w = 0 (both means 0, or the point where v vanishes): the single term j = 0.
    const double puissance = B == 0 ? 0 : B * vb::Log(w);
    // The largest term is built in logarithms, as w^B and Γ(B + 1/2) would overflow separately for
    // a large B. With ρ = 0 and both means 0 it reduces to 1/(π·u), the Cauchy density.
    const double TB = vb::Exp(vb::Checked(-0.5 * std::log(kPi) - LnGamma(B + 0.5) + 0.5 * vb::Log(unMoinsRho2) -
                                          vb::Divide(a * a + b * b - 2 * rho * a * b, 2 * unMoinsRho2) + puissance -
                                          vb::Log(u)));
    double J = TB, T = TB;
    int termes = 0;
    for (double j = B + 1;; ++j) {
      T = T * w / (j - 0.5);
      J += T;
      // Terms shrink on both sides of the peak, so the first one below the cutoff ends the sum.
      // The cutoff applies to the term itself, not to its share of J.
      if (T < 1e-8) break;
      if (++termes >= kTermesSerie) throw Echec();
    }
    T = TB;
    termes = 0;
    // Not entered when B = 0, the one case where w can be 0; B >= 1 means w >= 0.5, so the
    // division by w is never by zero.
    for (double j = B - 1; j >= 0; --j) {
      T = T * (j + 0.5) / w;
      J += T;
      if (T < 1e-8) break;
      if (++termes >= kTermesSerie) throw Echec();
    }
    return vb::Checked(k * J);
  } catch (const std::exception&) {
    return -1.0;
  }
}

void SetNratcalcFolder(const std::string& folder) {
  // Assigning destroys the former library object, so no routine obtained from it may still be in
  // use. DensiteRapportNormalesDll asks for its routine again at each call and so picks up the new
  // folder.
  Nratcalc() = std::make_unique<tarvo::Library>("libnratcalc.so", "nratcalc", folder);
}

std::optional<double> DensiteRapportNormalesDll(double x, double a, double b, double sigmaX, double sigmaY,
                                                double rho, int16_t& err) {
  NratcalcRoutine* routine;
  try {
    routine = Nratcalc()->routine<NratcalcRoutine>();
  } catch (const tarvo::LibraryError& e) {
    AfficheMessageSimple(e.what());
    return -1.0;
  }
  // Counted only once the routine is resolved, so a library that cannot be loaded adds nothing to
  // the count.
  CompteAppel(BibliothequeNumerique::Nratcalc, 0);
  double resultat = 0;
  int32_t statut = 0;
  routine(&x, &a, &b, &sigmaX, &sigmaY, &rho, &resultat, &statut);
  err = static_cast<int16_t>(statut);
  if (statut != 0) return std::nullopt;
  return resultat;
}

namespace {

std::string NotationRapportNormales(ValeursNotation& v) {
  return "N(" + v.s[1] + "," + v.s[2] + "}2#) / N(" + v.s[3] + "," + v.s[4] + "}2#) ¤r=" + v.s[5];
}

// The laws of two Dirichlet components, after the name of the combination.
std::string NotationDirichlet(const ValeursNotation& v, const char* tete) {
  return tete + v.s[1] + "," + v.s[2] + "," + v.s[3] + ")";
}

void Momentsbbp(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p4 = parametres.p4;
  std::array<double, 5> E{}, F{};
  std::array<int16_t, 5> fE{}, fF{};
  MomentsBeta(p1, p2, 1, E, fE);
  MomentsBeta(p3, p4, 1, F, fF);
  ProduitsMoments(L, E, fE, F, fF, 4);
}

void Momentsbrpd(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p4 = parametres.p4;
  std::array<double, 5> E{}, F{};
  std::array<int16_t, 5> fE{}, fF{};
  const double s = p1 + p2 + p4;
  MomentsBeta(p2, p1 + p4, 1, E, fE);
  MomentsF(2 * s, 2 * p3, vb::Divide(s, p3), F, fF);
  ProduitsMoments(L, E, fE, F, fF, 3);
}

void MomentsDr(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3;
  std::array<double, 5> E{}, F{};
  std::array<int16_t, 5> fE{}, fF{};
  // Component 1 over component 2 is written as a Beta(p1, p3) times an independent ratio of gammas
  // (p1 + p3 over p2), the latter being an F scaled by (p1 + p3)/p2. For p = (2, 5, 3) the means
  // are 0.4 and 1.25, giving 0.5 = p1/(p2 - 1).
  MomentsBeta(p1, p3, 1, E, fE);
  MomentsF(2 * (p1 + p3), 2 * p2, vb::Divide(p1 + p3, p2), F, fF);
  ProduitsMoments(L, E, fE, F, fF, 3);
}

void MomentsDifferenceDirichlet(std::string_view code, const ParametresMoments& parametres, EtatMoments& L,
                                const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3;
  std::array<double, 5> E{}, F{};
  std::array<int16_t, 5> fE{}, fF{};
  const bool un = code == CodeDdr1;
  const double a = un ? p2 : p1, b = un ? p1 : p2;
  MomentsBeta(a, p3, 1, E, fE);
  MomentsF(2 * (a + p3), 2 * b, vb::Divide(a + p3, b), F, fF);
  // A nonzero flag on one order stops the whole calculation. An F with 2b denominator degrees of
  // freedom has a k-th moment only for b > k, so order 3 needs b > 3.
  for (int i = 1; i <= 3; ++i)
    if (fE[i] != 0 || fF[i] != 0) vb::Raise(vb::err::InvalidArgument);
  const double R1 = E[1] * F[1], R2 = E[2] * F[2], R3 = E[3] * F[3];
  const double m3 = R3 - 3 * R1 * R2 + 2 * R1 * R1 * R1;
  // The variable is 1 - R for CodeDdr1 and R - 1 for CodeDdr2: same variance, opposite third
  // central moment. With a = 2, p3 = 3 and b = 5, R1 = 0.5, R2 = 0.5 and R3 = 1 give a variance of
  // 0.25 and m3 = 0.5.
  L.Central(un ? 1 - R1 : R1 - 1, R2 - R1 * R1, un ? -m3 : m3, 0, 3);
}

void MomentsDdr1(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsDifferenceDirichlet(CodeDdr1, p, L, d, r);
}

void MomentsDdr2(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsDifferenceDirichlet(CodeDdr2, p, L, d, r);
}

// The components of a Dirichlet draw.
double RapportDirichlet(TirageFamille& t, double& b1, double& b2) {
  // b1 is component 2 itself and b2 the share of component 1 in what remains, so b2·(1 - b1) is
  // component 1. With b1 = 0.25 and b2 = 0.4 that is 0.3, and the ratio is 1.2.
  b1 = t.B(t.P[2], t.P[1] + t.P[3]);
  b2 = t.B(t.P[1], t.P[3]);
  return vb::Divide(b2 * (1 - b1), b1);
}

double TiragenorR(TirageFamille& t) {
  const double m1 = vb::Divide(t.P[1], t.P[2]), m2 = vb::Divide(t.P[3], t.P[4]);
  const double rapport = vb::Divide(t.P[2], t.P[4]);
  // With a correlation, z1 is the noise of the denominator and reaches the numerator through P[5],
  // while z2 carries the independent part; dividing z2 by |e| instead of e leaves the law
  // unchanged, as z2 is symmetric. The other branch spends its first draw on the numerator.
  if (t.P[5] != 0) {
    const double z1 = t.Z();
    const double e = z1 + m2;
    const double z2 = t.Z();
    return rapport * (vb::Divide(z1 * t.P[5] + m1, e) + vb::Divide(z2 * vb::Sqr(1 - t.P[5] * t.P[5]), std::abs(e)));
  }
  const double z1 = t.Z();
  const double z2 = t.Z();
  return rapport * vb::Divide(z1 + m1, z2 + m2);
}

double Tiragebbp(TirageFamille& t) {
  return DeuxBetas(t, [](double b1, double b2) { return b1 * b2; });
}

double TirageDr(TirageFamille& t) {
  double b1, b2;
  return RapportDirichlet(t, b1, b2);
}

double TirageDrS(TirageFamille& t) {
  double b1, b2;
  const double q = RapportDirichlet(t, b1, b2);
  return vb::Divide(q, q + 1);
}

double TirageDp(TirageFamille& t) {
  const double b1 = t.B(t.P[2], t.P[1] + t.P[3]);
  const double b2 = t.B(t.P[1], t.P[3]);
  return b1 * (1 - b1) * b2;
}

double TirageDdr1(TirageFamille& t) {
  // Roles are swapped against RapportDirichlet: b1 is component 1 here, so the quotient is
  // component 2 over component 1.
  const double b1 = t.B(t.P[1], t.P[2] + t.P[3]);
  const double b2 = t.B(t.P[2], t.P[3]);
  return 1 - vb::Divide(b2 * (1 - b1), b1);
}

double TirageDdr2(TirageFamille& t) {
  double b1, b2;
  return RapportDirichlet(t, b1, b2) - 1;
}

double TirageDdr12(TirageFamille& t) {
  double b1, b2;
  const double q = RapportDirichlet(t, b1, b2);
  return vb::Divide(2 * (q - 1), q + 1);
}

double TirageDd(TirageFamille& t) {
  const double g1 = t.G(t.P[1]);
  const double g2 = t.G(t.P[2]);
  const double g3 = t.G(t.P[3]);
  return vb::Divide(g1 - g2, g1 + g2 + g3);
}

double Tiragebrpd(TirageFamille& t) {
  const double g1 = t.G(t.P[1]);
  const double g2 = t.G(t.P[2]);
  const double g3 = t.G(t.P[3]);
  return vb::Divide(g1 + g2, g1 + g3);
}

double Tiragebopd(TirageFamille& t) {
  const double g1 = t.G(t.P[1]);
  const double g2 = t.G(t.P[2]);
  const double g3 = t.G(t.P[3]);
  const double g4 = t.G(t.P[4]);
  // Both factors reuse the same four gammas, which keeps the dependence between the margins of the
  // 2×2 table; the total is not needed because it cancels in each quotient.
  return vb::Divide(g1 + g2, g1 + g3) * vb::Divide(g2 + g4, g3 + g4);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesDerivees() {
  // Built once and constant, so the returned span stays valid after the call. Rows given
  // DensiteEchec have no density formula here but still carry a draw.
  static const Famille kFamilles[] = {
      {.code = Codebbp,
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             return DensiteProduitBetas(v, c.P1, c.P2, c.P3, c.P4);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .notation = [](ValeursNotation& v) { return NotationDeuxBetas(v, " × "); },
       .noms = {"Bêta×Bêta: produit", "Beta×Beta: product"},
       .moments = Momentsbbp,
       .tirage = Tiragebbp},
      {.code = Codebrpd,
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             return DensiteRapportApparie(v, c.P1, c.P2, c.P3, c.P4);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .moments = Momentsbrpd,
       .tirage = Tiragebrpd},
      {.code = Codebopd,
       .densite = DensiteEchec,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .moments = SansMoments,
       .tirage = Tiragebopd},
      {.code = CodeDr,
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             return DensiteRapportDirichlet(v, c.P1, c.P2);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation& v) { return NotationDirichlet(v, "Dirichlet Rapport 1/2 & #("); },
       .noms = {"Dirichlet: rapport 1/2", "Dirichlet: ratio 1/2"},
       .moments = MomentsDr,
       .tirage = TirageDr},
      {.code = CodeDrS,
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             // With q = v/(1 - v) the factor 1/(1 - v)² is dq/dv. f may be the marker -1, which a
             // bare multiplication would turn into another negative number.
             const double f = DensiteRapportDirichlet(vb::Divide(v, 1 - v), c.P1, c.P2);
             return Facteur(f, vb::Divide(1, (1 - v) * (1 - v)));
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation& v) { return NotationDirichlet(v, "Dirichlet Rapport 1/(1+2) & #("); },
       .noms = {"Dirichlet: rapport 1/(1+2)", "Dirichlet: ratio 1/(1+2)"},
       .tirage = TirageDrS},
      {.code = CodeDp,
       .densite = DensiteEchec,
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupFixeeUn,
       .notation = [](ValeursNotation& v) { return NotationDirichlet(v, "Dirichlet Produit 1×2 & #("); },
       .noms = {"Dirichlet: produit 1×2", "Dirichlet: product 1×2"},
       .tirage = TirageDp},
      {.code = CodeDd,
       .densite = DensiteEchec,
       .borneInf = BorneMoinsUn,
       .borneSup = BorneUn,
       .notation = [](ValeursNotation&) { return std::string("Dirichlet Différence 1-2"); },
       .noms = {"Dirichlet: différence 1-2", "Dirichlet: difference 1-2"},
       .tirage = TirageDd},
      {.code = CodeDdr1,
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             // 1 - v is component 2 over component 1, hence P2 before P1; the shift has a
             // derivative of size 1, so no factor follows.
             return DensiteRapportDirichlet(1 - v, c.P2, c.P1);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupFixeeUn,
       .notation = [](ValeursNotation& v) { return NotationDirichlet(v, "Dirichlet Rapport (1-2)/1 & #("); },
       .noms = {"Dirichlet: différence relative (1-2)/1", "Dirichlet: Relative difference (1-2)/1"},
       .moments = MomentsDdr1,
       .tirage = TirageDdr1},
      {.code = CodeDdr2,
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             return DensiteRapportDirichlet(v + 1, c.P1, c.P2);
           },
       .borneInf = BorneMoinsUn,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation& v) { return NotationDirichlet(v, "Dirichlet Rapport (1-2)/2 & #("); },
       .noms = {"Dirichlet: différence relative (1-2)/2", "Dirichlet: Relative difference (1-2)/2"},
       .moments = MomentsDdr2,
       .tirage = TirageDdr2},
      {.code = CodeDdr12,
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             // Inverse of the formula in TirageDdr12: q = (2 + v)/(2 - v), with dq/dv = 4/(2 -
             // v)². For v = 0 that gives q = 1 and a factor of 1.
             const double f = DensiteRapportDirichlet(vb::Divide(v + 2, 2 - v), c.P1, c.P2);
             return Facteur(f, vb::Divide(4, (2 - v) * (2 - v)));
           },
       .borneInf = [](const ComposanteBorne& r) { r.fixe(-2); },
       .borneSup = [](const ComposanteBorne& r) { r.fixe(2); },
       .notation =
           [](ValeursNotation& v) { return NotationDirichlet(v, "Dirichlet Rapport (1-2)/½(1+2) & #("); },
       .noms = {"Dirichlet: différence relative (1-2)/½(1+2)", "Dirichlet: Relative difference (1-2)/½(1+2)"},
       .tirage = TirageDdr12},
      {.code = CodenorR,
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             // The record holds the mean and deviation of X, then those of Y, while the function
             // takes both means first, hence the order P1, P3, P2, P4.
             return DensiteRapportNormales(v, c.P1, c.P3, c.P2, c.P4, c.P5).value_or(-1);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = NotationRapportNormales,
       .noms = {"Normale/Normale - Standard", "Normal/Normal - Standard"},
       .tirage = TiragenorR},
      {.code = CodenorRdll,
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteRapportNormalesDll(v, c.P1, c.P3, c.P2, c.P4, c.P5, e).value_or(-1);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = NotationRapportNormales,
       .noms = {"Normale/Normale - dll", "Normal/Normal - Standard dll"},
       .tirage = TiragenorR},
  };
  return kFamilles;
}
