/*
 * Supplies the densities, moments, random draws and printed names of laws built from independent
 * gamma or Beta variables, and gathers them into one static table with a record per law. Code that
 * reads a record calls its function pointers with the law's parameters, numbered from 1 as P1 to
 * P4. Most Dirichlet laws here are one ratio q of two components seen through a change of
 * variable, so their densities go back to DensiteRapportDirichlet and several draws to
 * RapportDirichlet. The density functions turn exceptions into -1, while the moment functions let
 * them pass to the caller. A change to how a law is defined must be made in its density, moments,
 * draw and bounds together.
 */
#include "app/distributions/evaluation/dirichlet_combinations.h"

#include <array>
#include <cmath>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/record_lists.h"
#include "app/distributions/families/beta_transform_distributions.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/gauss_hypergeometric.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

// Below kBorneExpInf the result is the failure value -1 rather than a tiny density or zero. A NaN
// exponent fails the comparison too and also gives -1.
double Exponentielle(double E) { return E >= kBorneExpInf ? std::exp(E) : -1; }

}  // namespace

// Density at x of the product of independent Beta(a1, b1) and Beta(a2, b2) variables, in closed
// form with a Gauss hypergeometric factor in 1 - x. With all four parameters 1 the density is -ln
// x: at x = 0.5, H = 2 ln 2 = 1.386, the gamma terms cancel, E = ln 0.5 + ln 1.386 = -0.367, and
// the result is 0.693.
double DensiteProduitBetas(double x, double a1, double b1, double a2, double b2) {
  try {
    int16_t e = 0;
    const double H = Hypergeometrique2F1(b2, a1 + b1 - a2, b1 + b2, 1 - x, e);
    // The factors are added as logarithms because the gamma functions taken one by one can
    // overflow for large parameters even where the density itself is moderate.
    const double E = vb::Checked(LnGamma(a1 + b1) + LnGamma(a2 + b2) - LnGamma(a1) - LnGamma(a2) - LnGamma(b1 + b2) +
                                 (a1 - 1) * vb::Log(x) + (b1 + b2 - 1) * vb::Log(1 - x) + vb::Log(H));
    return Exponentielle(E);
  } catch (const std::exception&) {
    // A density is never negative, so -1 cannot be mistaken for a value.
    return -1;
  }
}

// Density of the ratio of two Dirichlet components with parameters a and b. The total of the
// components cancels in the ratio, which leaves a Beta law of the second kind; this is why the
// remaining parameters are not asked for.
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

namespace {

// The laws of two Dirichlet components, after the name of the combination.
std::string NotationDirichlet(const ValeursNotation& v, const char* tete) {
  // Only the closing parenthesis is added here, so tete must end with the opening one.
  return tete + v.s[1] + "," + v.s[2] + "," + v.s[3] + ")";
}

// The two Betas are independent, so the raw moment of each order of the product is the product of
// the factors' moments of that order.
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

// Writes the ratio of components 1 and 2 as a Beta(p1, p3) share times an independent ratio of
// gammas, the latter being an F variable scaled by (p1 + p3) / p2. p3 cancels in the end: with p1
// = 2, p2 = 5, p3 = 3 the means are 0.4 and 1.25, whose product 0.5 is p1 / (p2 - 1).
void MomentsDr(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3;
  std::array<double, 5> E{}, F{};
  std::array<int16_t, 5> fE{}, fF{};
  MomentsBeta(p1, p3, 1, E, fE);
  MomentsF(2 * (p1 + p3), 2 * p2, vb::Divide(p1 + p3, p2), F, fF);
  ProduitsMoments(L, E, fE, F, fF, 3);
}

// Moments of 1 - R with R = component 2 / component 1 when un is true, and of R - 1 with R =
// component 1 / component 2 otherwise. R is split into a Beta and a scaled F, with b the parameter
// of the denominator.
void MomentsDifferenceDirichlet(bool un, const ParametresMoments& parametres, EtatMoments& L) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3;
  std::array<double, 5> E{}, F{};
  std::array<int16_t, 5> fE{}, fF{};
  const double a = un ? p2 : p1, b = un ? p1 : p2;
  MomentsBeta(a, p3, 1, E, fE);
  MomentsF(2 * (a + p3), 2 * b, vb::Divide(a + p3, b), F, fF);
  // The orders present for both factors; an F factor's heavy tail ends them early.
  int n = 0;
  while (n < 3 && fE[n + 1] == statut_loi::Succes && fF[n + 1] == statut_loi::Succes) ++n;
  // The moment of order k of R exists only for b > k, so b = 2.5 leaves two orders and b <= 1
  // leaves none, not even a mean, which is raised as an error.
  if (n == 0) vb::Raise(vb::err::InvalidArgument);
  // Raw moments of R are turned into central ones. The shift by 1 changes only the mean, and the
  // reversed sign of 1 - R changes only the mean and the third moment. With un true, p1 = 5 and p2
  // = 2, R1 = 0.5, R2 = 0.5 and R3 = 1 give mean 0.5, variance 0.25 and third central moment -0.5.
  const double R1 = E[1] * F[1], R2 = E[2] * F[2], R3 = E[3] * F[3];
  const double m3 = R3 - 3 * R1 * R2 + 2 * R1 * R1 * R1;
  L.Central(un ? 1 - R1 : R1 - 1, R2 - R1 * R1, un ? -m3 : m3, 0, n);
}

void MomentsDdr1(const ParametresMoments& p, EtatMoments& L, const std::vector<double>&, int16_t&) {
  MomentsDifferenceDirichlet(true, p, L);
}

void MomentsDdr2(const ParametresMoments& p, EtatMoments& L, const std::vector<double>&, int16_t&) {
  MomentsDifferenceDirichlet(false, p, L);
}

// The components of a Dirichlet draw.
double RapportDirichlet(TirageFamille& t, double& b1, double& b2) {
  // b1 is component 2 itself, and b2 is the part of the remainder 1 - b1 that goes to component 1.
  // With b1 = 0.2 and b2 = 0.5, component 1 is 0.4 and the ratio is 2. Swapping the two draws
  // would change the values obtained from a given random sequence.
  b1 = t.B(t.P[2], t.P[1] + t.P[3]);
  b2 = t.B(t.P[1], t.P[3]);
  return vb::Divide(b2 * (1 - b1), b1);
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
  // With q = x1 / x2, q / (q + 1) is x1 / (x1 + x2): q = 2 gives 2/3.
  return vb::Divide(q, q + 1);
}

double TirageDp(TirageFamille& t) {
  const double b1 = t.B(t.P[2], t.P[1] + t.P[3]);
  const double b2 = t.B(t.P[1], t.P[3]);
  // b1 is component 2 and (1 - b1) * b2 is component 1, so this is their product.
  return b1 * (1 - b1) * b2;
}

double TirageDdr1(TirageFamille& t) {
  // Here component 1 is drawn first, the reverse of RapportDirichlet, because it is the
  // denominator: the result is 1 - x2 / x1.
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
  // The difference over the half-sum, with both divided by x2. It runs from -2 as q nears 0
  // towards 2 as q grows, and q = 2 gives 2/3.
  return vb::Divide(2 * (q - 1), q + 1);
}

double TirageDd(TirageFamille& t) {
  const double g1 = t.G(t.P[1]);
  const double g2 = t.G(t.P[2]);
  const double g3 = t.G(t.P[3]);
  // Independent gammas divided by their sum are the Dirichlet components, so one division gives x1
  // - x2, which lies between -1 and 1.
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
  // The odds of the margin 1+2 over the odds of the margin 1+3; the total of the four gammas
  // cancels and is not computed. Draws 3, 2, 1, 4 give 5/4 * 6/5 = 1.5, which is odds of 5/5 over
  // odds of 4/6.
  return vb::Divide(g1 + g2, g1 + g3) * vb::Divide(g2 + g4, g3 + g4);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesCombinaisonsDirichlet() {
  // Designated initializers must follow the order in which Famille declares its members, and a
  // member left out takes its default.
  static const Famille kFamilles[] = {
      {.code = Codebbp,
       .etendue = {.quantileIntegre = true},
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             return DensiteProduitBetas(v, c.P1, c.P2, c.P3, c.P4);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .arguments =
           [](double P1, double P2, double P3, double P4, double) { return P1 > 0 && P2 > 0 && P3 > 0 && P4 > 0; },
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
       .arguments =
           [](double P1, double P2, double P3, double P4, double) { return P1 >= 0 && P2 > 0 && P3 > 0 && P4 >= 0; },
       .moments = Momentsbrpd,
       .tirage = Tiragebrpd},
      {.code = Codebopd,
       .densite = DensiteEchec,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .arguments =
           [](double P1, double P2, double P3, double P4, double) { return P1 >= 0 && P2 > 0 && P3 > 0 && P4 >= 0; },
       .moments = SansMoments,
       .tirage = Tiragebopd},
      {.code = CodeDr,
       .etendue = {.quantileIntegre = true},
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             return DensiteRapportDirichlet(v, c.P1, c.P2);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationDirichlet(v, "Dirichlet Rapport 1/2 & #("); },
       .noms = {"Dirichlet: rapport 1/2", "Dirichlet: ratio 1/2"},
       .moments = MomentsDr,
       .tirage = TirageDr},
      {.code = CodeDrS,
       .etendue = {.quantileIntegre = true},
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             // The ratio behind v = q / (1 + q) is q = v / (1 - v), whose derivative 1 / (1 - v)²
             // multiplies the density. At v = 0.75, q is 3 and the factor 16.
             const double f = DensiteRapportDirichlet(vb::Divide(v, 1 - v), c.P1, c.P2);
             // f can be the failure value -1, which a plain product would turn into another
             // negative number.
             return Facteur(f, vb::Divide(1, (1 - v) * (1 - v)));
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationDirichlet(v, "Dirichlet Rapport 1/(1+2) & #("); },
       .noms = {"Dirichlet: rapport 1/(1+2)", "Dirichlet: ratio 1/(1+2)"},
       .tirage = TirageDrS},
      {.code = CodeDp,
       .etendue = {.quantileIntegre = true},
       .densite = DensiteEchec,
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationDirichlet(v, "Dirichlet Produit 1×2 & #("); },
       .noms = {"Dirichlet: produit 1×2", "Dirichlet: product 1×2"},
       .tirage = TirageDp},
      {.code = CodeDd,
       .etendue = {.quantileIntegre = true},
       .densite = DensiteEchec,
       .borneInf = BorneMoinsUnUn,
       .borneSup = BorneMoinsUnUn,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation&) { return std::string("Dirichlet Différence 1-2"); },
       .noms = {"Dirichlet: différence 1-2", "Dirichlet: difference 1-2"},
       .tirage = TirageDd},
      {.code = CodeDdr1,
       .etendue = {.quantileIntegre = true},
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             // v = 1 - x2 / x1, so the density is that of the inverse ratio at 1 - v, with the
             // parameters swapped to match. The slope is -1, so no factor is needed.
             return DensiteRapportDirichlet(1 - v, c.P2, c.P1);
           },
       .borneInf = BorneJusquAUn,
       .borneSup = BorneJusquAUn,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationDirichlet(v, "Dirichlet Rapport (1-2)/1 & #("); },
       .noms = {"Dirichlet: différence relative (1-2)/1", "Dirichlet: Relative difference (1-2)/1"},
       .moments = MomentsDdr1,
       .tirage = TirageDdr1},
      {.code = CodeDdr2,
       .etendue = {.quantileIntegre = true},
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             // A pure shift of the ratio by 1, again without a factor.
             return DensiteRapportDirichlet(v + 1, c.P1, c.P2);
           },
       .borneInf = BorneDepuisMoinsUn,
       .borneSup = BorneDepuisMoinsUn,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationDirichlet(v, "Dirichlet Rapport (1-2)/2 & #("); },
       .noms = {"Dirichlet: différence relative (1-2)/2", "Dirichlet: Relative difference (1-2)/2"},
       .moments = MomentsDdr2,
       .tirage = TirageDdr2},
      {.code = CodeDdr12,
       .etendue = {.quantileIntegre = true},
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             // Solving v = 2(q - 1) / (q + 1) gives q = (2 + v) / (2 - v), with derivative 4 / (2
             // - v)². At v = 2/3, q is 2 and the factor 2.25. This must remain the inverse of the
             // formula in TirageDdr12.
             const double f = DensiteRapportDirichlet(vb::Divide(v + 2, 2 - v), c.P1, c.P2);
             return Facteur(f, vb::Divide(4, (2 - v) * (2 - v)));
           },
       .borneInf = [](const ComposanteBorne& r) { BorneAffine(r, -2, 2); },
       .borneSup = [](const ComposanteBorne& r) { BorneAffine(r, -2, 2); },
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation =
           [](ValeursNotation& v) { return NotationDirichlet(v, "Dirichlet Rapport (1-2)/½(1+2) & #("); },
       .noms = {"Dirichlet: différence relative (1-2)/½(1+2)", "Dirichlet: Relative difference (1-2)/½(1+2)"},
       .tirage = TirageDdr12},
  };
  // The returned span owns nothing; it stays valid after the call because the table is static.
  return kFamilles;
}
