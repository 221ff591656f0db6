/*
 * Computes the density of a ratio of two correlated normal variables and publishes two family
 * records for it, one summing a series in place and one calling a shared library. The records
 * share their notation, drawing and parameter-reading routines and differ in the density they
 * call. The series turns its failures into -1, while the library route gives an empty value plus a
 * status, which its record maps to -1. The library handle is one shared object, built on first use
 * and replaceable.
 */
#include "app/distributions/evaluation/normal_ratio.h"

#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/parameter_boxes.h"
#include "app/distributions/codes/record_lists.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/special/library_calls.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/library_loader.h"

namespace {

constexpr int kTermesSerie = 5000;

// Thrown and caught inside the series routine, whose handler turns it into -1 like the failures of
// the checked arithmetic.
struct Echec : std::runtime_error {
  Echec() : std::runtime_error("derived density") {}
};

using NratcalcRoutine = int(const double*, const double*, const double*, const double*, const double*,
                            const double*, double*, int32_t*);

// Returned by reference so that the folder setter can swap the object that later calls will use.
std::unique_ptr<tarvo::Library>& Nratcalc() {
  static std::unique_ptr<tarvo::Library> library = std::make_unique<tarvo::Library>("libnratcalc.so", "nratcalc");
  return library;
}

}  // namespace

std::optional<double> DensiteRapportNormales(double x, double muX, double muY, double sigmaX, double sigmaY,
                                             double rho) {
  try {
    const double k = vb::Divide(sigmaY, sigmaX);
    const double a = vb::Divide(muX, sigmaX), b = vb::Divide(muY, sigmaY);
    const double z = vb::Checked(k * x);
    // Equals (z - rho)^2 + 1 - rho^2, so it stays positive for |rho| < 1 and can be divided by and
    // logged below.
    const double u = vb::Checked(z * z + 1 - 2 * rho * z);
    const double v = vb::Checked((z * a + b) - (z * b + a) * rho);
    const double unMoinsRho2 = 1 - rho * rho;
    const double w = vb::Divide(v * v, vb::Checked(2 * unMoinsRho2 * u));
    // Index of the largest term: term j is term j-1 times w / (j - 0.5), which is at least 1 while
    // j <= w + 0.5. For w = 3.2, B = 3: the step to 3 multiplies by 3.2/2.5, the step to 4 by
    // 3.2/3.5.
    const double B = std::floor(w + 0.5);
    if (B > 1e9) throw Echec();
    // w = 0 (both means 0, or the point where v vanishes): the single term j = 0.
    const double puissance = B == 0 ? 0 : B * vb::Log(w);
    // The peak term is built in logarithms because the gamma function and the power of w can each
    // be huge while their quotient is moderate. With both means 0, rho = 0 and x = 0 it is 1/pi,
    // about 0.318.
    const double TB = vb::Exp(vb::Checked(-0.5 * std::log(kPiEcrit) - LnGamma(B + 0.5) + 0.5 * vb::Log(unMoinsRho2) -
                                          vb::Divide(a * a + b * b - 2 * rho * a * b, 2 * unMoinsRho2) + puissance -
                                          vb::Log(u)));
    double J = TB, T = TB;
    int termes = 0;
    for (double j = B + 1;; ++j) {
      // B + 0.5 exceeds w, so each factor here is below 1 and the terms only shrink. The cutoff is
      // absolute and tested after the term is added.
      T = T * w / (j - 0.5);
      J += T;
      if (T < 1e-8) break;
      if (++termes >= kTermesSerie) throw Echec();
    }
    // Restarts from the peak, already counted in J, with a fresh term allowance for the lower
    // side.
    T = TB;
    termes = 0;
    for (double j = B - 1; j >= 0; --j) {
      // The inverse recurrence. The loop runs only for B >= 1, hence w >= 0.5, so w = 0 never
      // reaches this division.
      T = T * (j + 0.5) / w;
      J += T;
      if (T < 1e-8) break;
      if (++termes >= kTermesSerie) throw Echec();
    }
    // The sum is the density in z = k * x; the factor k converts it to a density in x.
    return vb::Checked(k * J);
  } catch (const std::exception&) {
    return -1.0;
  }
}

void SetNratcalcFolder(const std::string& folder) {
  Nratcalc() = std::make_unique<tarvo::Library>("libnratcalc.so", "nratcalc", folder);
}

std::optional<double> DensiteRapportNormalesDll(double x, double a, double b, double sigmaX, double sigmaY,
                                                double rho, int16_t& err) {
  // Fetched on every call, so a folder change takes effect at the next one; the call is counted
  // only once the routine has been obtained.
  NratcalcRoutine* routine = Nratcalc()->routine<NratcalcRoutine>();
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

double TiragenorR(TirageFamille& t) {
  const double m1 = vb::Divide(t.P[1], t.P[2]), m2 = vb::Divide(t.P[3], t.P[4]);
  const double rapport = vb::Divide(t.P[2], t.P[4]);
  if (t.P[5] != 0) {
    // Here the first draw drives the denominator and is shared with the numerator through the
    // correlation; the second is the numerator's independent part. Its symmetry about 0 is why
    // dividing by |e| instead of e leaves the law unchanged.
    const double z1 = t.Z();
    const double e = z1 + m2;
    const double z2 = t.Z();
    return rapport * (vb::Divide(z1 * t.P[5] + m1, e) + vb::Divide(z2 * vb::Sqr(1 - t.P[5] * t.P[5]), std::abs(e)));
  }
  // Two separate statements fix the order of the draws, numerator first, which a single expression
  // would leave to the compiler.
  const double z1 = t.Z();
  const double z2 = t.Z();
  return rapport * vb::Divide(z1 + m1, z2 + m2);
}

// The explorer's boxes: the correlation, read from its own box, is held
// inside (-1, 1).
int LectureRapportNormales(BoitesLoi& b) {
  b.v[5] = LitNombre(b.Param[6]);
  // Written as a negated range test so that a NaN is caught too and becomes 0.99. The box is
  // rewritten and read again to keep text and value in step: 1.5 becomes 0.99, -1 becomes -0.99,
  // but 0.995 is kept.
  if (!(b.v[5] > -1 && b.v[5] < 1)) {
    b.Param[6] = b.v[5] <= -1 ? "-0.99" : "0.99";
    b.v[5] = LitNombre(b.Param[6]);
  }
  return 0;
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesRapportNormales() {
  // Static, because the returned span only points at this array.
  static const Famille kFamilles[] = {
      {.code = CodenorR,
       .etendue = {.queueTirage = 0.01},
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             // The parameters alternate mean and deviation, numerator first, whereas the function
             // takes both means before both deviations. The error argument is left untouched, so a
             // failure shows only as -1.
             return DensiteRapportNormales(v, c.P1, c.P3, c.P2, c.P4, c.P5).value_or(-1);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = NotationRapportNormales,
       .noms = {"Normale/Normale - Standard", "Normal/Normal - Standard"},
       .parametres = {.boites = {{6, "r", true}}, .premiers = Partout("1"), .seconds = Partout("2")},
       .tirage = TiragenorR,
       .lecture = LectureRapportNormales},
      {.code = CodenorRdll,
       .etendue = {.queueTirage = 0.01},
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteRapportNormalesDll(v, c.P1, c.P3, c.P2, c.P4, c.P5, e).value_or(-1);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = NotationRapportNormales,
       .noms = {"Normale/Normale - dll", "Normal/Normal - Standard dll"},
       .parametres = {.boites = {{6, "r", true}}, .premiers = Partout("1"), .seconds = Partout("2")},
       .tirage = TiragenorR,
       .lecture = LectureRapportNormales},
  };
  return kFamilles;
}
