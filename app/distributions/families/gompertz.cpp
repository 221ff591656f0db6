#include "app/distributions/families/gompertz.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

// F, or the upper tail exp(-c (e^x - 1)) when superieure, which 1 - F rounds
// to 0 from about 1e-16 on.
double QueueGompertz(double x, double c, bool superieure, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    // A distribution function: below the support it is 0 (a -1 here would be
    // read as a probability of 1 once a negative scale reverses it).
    if (x < 0.0) return superieure ? 1.0 : 0.0;
    if (c > 1e14)
      return superieure ? ComplementGammaPuissance(x * c, 1.0, 1.0, err)
                        : RepartitionGammaPuissance(x * c, 1.0, 1.0, err);
    if (x >= kBorneExpSup) return superieure ? 0.0 : 1.0;
    // 1 - exp(-c (e^x - 1)) through expm1: a small x keeps its small F.
    const double t = -std::expm1(x) * c;
    if (t <= kBorneExpInf || t >= kBorneExpSup) return superieure ? 0.0 : 1.0;
    return superieure ? std::exp(t) : -std::expm1(t);
  });
}

}  // namespace

double RepartitionGompertz(double x, double c, int16_t& err) { return QueueGompertz(x, c, false, err); }

double ComplementGompertz(double x, double c, int16_t& err) { return QueueGompertz(x, c, true, err); }

double DensiteGompertz(double x, double c, double b, int16_t& err) {
  if (x < 0.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    if (c < 1e-14) {  // no positive shape: the exponential law
      if (b > 0.0) return Echelonne(b, DensiteGammaPuissance(x * b, 1.0, 1.0, err));
      return Echelonne(-b, DensiteGammaPuissance(-x * b, 1.0, 1.0, err));
    }
    const double cx = c * x;
    const double E = kBorneExpInf < cx && cx < kBorneExpSup ? std::exp(cx) : 0.0;
    const double t = -vb::Divide(b, c) * (E - 1.0);
    return kBorneExpInf < t && t < kBorneExpSup ? E * b * std::exp(t) : 0.0;
  });
}

namespace {

std::string_view VersMomentsGom(ParametresMoments& p, int16_t, EtatMoments&) {
  if (p.p1 >= 1e-14) return CodeGom;
  p.p1 = 1;
  return VersGamma(p, p.p7, 1, 1);
}

// The law has the one shape P1 of its distribution function and density.
double TirageGom(TirageFamille& t) {
  const double h = t.P[1];
  t.P[2] = h;
  t.P[1] = 1;
  const double e = std::exp(-h);
  if (e != 0) return vb::Log(-vb::Log(t.U() * e)) - vb::Log(h);
  return vb::Divide(t.G(1), h);  // exp(-h) underflows: the tail is exponential
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesGompertz() {
  static const Famille kFamilles[] = {
      {.code = CodeGom,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGompertz(c.z, c.P1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementGompertz(c.z, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteGompertz(v, 1, c.P1, e);
           },
       .quantile =
           [](double p, double pc, double a, double, double, double& q, int16_t&) {
             if (!(a > 0 && a <= 1e14)) return false;
             if (!EnQueue(p, pc)) q = vb::Log(1 - vb::Divide(vb::Log(pc), a));
             else q = vb::Checked(std::log1p(vb::Divide(-LnComplement(p, pc), a)));
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double, double, double, double) { return P1 > 0; },
       .notation = [](ValeursNotation& v) { return "Gompertz#(" + v.s[1] + ")"; },
       .noms = {"Gompertz", "Gompertz"},
       .parametres = {.boites = {{1, "a"}}},
       .versMoments = VersMomentsGom,
       .moments = SansMoments,
       .tirage = TirageGom},
  };
  return kFamilles;
}
