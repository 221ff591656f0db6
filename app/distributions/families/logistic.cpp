#include "app/distributions/families/logistic.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using vb::Log;

namespace {

// The simple law (a = b = 1), the row of its code with nothing of the general
// law around it. Each tail from its own side: V = e^x/(1 + e^x) below 0,
// 1 - V = e^-x/(1 + e^-x) above, where V itself rounds to 1 and drops the
// upper tail's digits.
double RepartitionLogistiqueSimple(double x, int16_t& err) {
  if (std::fabs(x) < 1e-14) return 0.5;
  return SousPiege(err, -1, -1.0, [&] {
    // Below -30 the value is no 0 but e^x, down to the last double.
    if (x < kBorneExpInf) return 0.0;
    if (x > 100.0) return 1.0;
    if (x < 0.0) {
      const double e = vb::Exp(x);
      return e / (1.0 + e);
    }
    return 1.0 / (1.0 + vb::Exp(-x));
  });
}

}  // namespace

namespace {

// I_v(a, b) at v = e^x/(1 + e^x), x <= 0. Where e^x leaves the normal doubles
// v is e^x to the last digit and I_v(a, b) = v^a/(a·B(a, b)): a small shape
// keeps that tail far below -745, no 0.
double QueueLogistique(double x, double a, double b, int16_t& err) {
  if (x < -708.0) return ExpSousBorne(a * x + MoinsLnBeta(a, b) - Log(a), 0.0);
  const double e = vb::Exp(x);
  return RepartitionBeta(e / (e + 1.0), a, b, err);
}

}  // namespace

double RepartitionLogistique(double x, double a, double b, int16_t& err) {
  if (a == 1.0 && b == 1.0) return RepartitionLogistiqueSimple(x, err);
  if (std::fabs(x) < 1e-14 && a == b) return 0.5;
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return QueueLogistique(x, a, b, err);
    // 1 minus the upper tail: V rounds towards 1 above 0 and drops the digits
    // of a small b's lower tail. Only where that leaves fewer than 10 digits
    // does the lower tail come from V itself.
    const double h = QueueLogistique(-x, b, a, err);
    if (h == -1.0 || h <= 1 - 1e-6) return Complement(h);
    return RepartitionBeta(1.0 / (1.0 + vb::Exp(-x)), a, b, err);
  });
}

double DensiteLogistique(double x, double a, double b, int16_t& err) {
  if (a == 1.0 && b == 1.0) {
    // Symmetric: far out on either side e^-|x| is below the doubles, and
    // below -kBorneExpSup e^-x would overflow where e^x does not.
    if (std::fabs(x) > -kBorneExpInf) return 0.0;
    if (x < -kBorneExpSup) x = -x;
    return SousPiege(err, -1, -1.0, [&] {
      const double e = -x - 2.0 * Log(1.0 + vb::Exp(-x));
      return ExpSousBorne(e, 0.0);
    });
  }
  return SousPiege(err, -1, -1.0, [&] {
    const double u = std::min(std::max(x, -kBorneExpSup), -kBorneExpInf);
    // Far below 0, ln(1 + e^-x) is -x to the last digit: a·x is the exponent's
    // whole x term there.
    const double e = x < -kBorneExpSup ? MoinsLnBeta(a, b) + a * x
                                       : MoinsLnBeta(a, b) - b * x - (a + b) * Log(1.0 + vb::Exp(-u));
    if (e < kBorneExpInf) return 0.0;
    if (e > kBorneExpSup) return -1.0;
    return std::exp(e);
  });
}

namespace {

void Momentslo(const ParametresMoments&, EtatMoments& L, const std::vector<double>&, int16_t&) {
  L.Central(0, 9.869604401089338 / 3, 0, std::pow(std::numbers::pi, 4) * 7 / 15, 4);
}

void MomentsLogistiqueTypes(std::string_view code, const ParametresMoments& parametres, EtatMoments& L,
                            const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p6 = parametres.p6;
  // The shapes the code fixes, as the distribution function takes them: the
  // parameter a type leaves unused may hold anything (a 0 made the mean fail,
  // and with it every quantile search of the type).
  const double a = code == Codelo1 ? 1 : p1;
  const double b = code == Codelo2 ? 1 : (code == Codelo3 ? p1 : p2);
  if (a == b) {
    L.Mediane(p6);
    L.Mode(p6);
  }
  L.Central(a != b ? Digamma(a) - Digamma(b) : 0, 0, 0, 0, 1);
}

void Momentslo1(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsLogistiqueTypes(Codelo1, p, L, d, r);
}

void Momentslo2(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsLogistiqueTypes(Codelo2, p, L, d, r);
}

void Momentslo3(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsLogistiqueTypes(Codelo3, p, L, d, r);
}

void Momentslo4(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsLogistiqueTypes(Codelo4, p, L, d, r);
}

double Tiragelo(TirageFamille& t) { return Logit(t.U()); }

double Tiragelo1(TirageFamille& t) { return Logit(1 - vb::Power(t.U(), vb::Divide(1, t.P[2]))); }

double Tiragelo2(TirageFamille& t) { return Logit(vb::Power(t.U(), vb::Divide(1, t.P[1]))); }

double Tiragelo3(TirageFamille& t) { return Logit(t.B(t.P[1], t.P[1])); }

double Tiragelo4(TirageFamille& t) { return Logit(t.B(t.P[1], t.P[2])); }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesLogistiques() {
  static const Famille kFamilles[] = {
      {.code = Codelo,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistiqueSimple(c.z, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistiqueSimple(-c.z, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteLogistique(v, 1, 1, e);
           },
       .quantile =
           [](double p, double pc, double, double, double, double& q, int16_t&) {
             q = !EnQueue(p, pc) || p < 0.5 ? vb::Log(vb::Divide(p, pc)) : -vb::Log(vb::Divide(pc, p));
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation&) { return std::string("Logist#"); },
       .noms = {"Logistique - Simple (a=b=1)", "Logistic - Simple (a=b=1)"},
       .parametres = kNomsCentre,
       .moments = Momentslo,
       .tirage = Tiragelo},
      {.code = Codelo1,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistique(c.z, 1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistique(-c.z, c.P2, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogistique(v, 1, c.P2, e);
           },
       .quantile =
           [](double p, double pc, double, double b, double, double& q, int16_t&) {
             if (!(b > 0)) return false;
             q = vb::Log(PuissanceMoinsUn(pc, p, b));
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "Logist{ I #(" + v.s[2] + ")"; },
       .noms = {"Logistique - Type I (a=1)", "Logistic - Type I (a=1)"},
       .parametres = {.boites = {{2, "b"}}},
       .moments = Momentslo1,
       .tirage = Tiragelo1},
      {.code = Codelo2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistique(c.z, c.P1, 1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistique(-c.z, 1, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogistique(v, c.P1, 1, e);
           },
       .quantile =
           [](double p, double pc, double a, double, double, double& q, int16_t&) {
             if (!(a > 0)) return false;
             q = -vb::Log(PuissanceMoinsUn(p, pc, a));
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double P1, double, double, double, double) { return P1 > 0; },
       .notation = [](ValeursNotation& v) { return "Logist{ II #(" + v.s[1] + ")"; },
       .noms = {"Logistique - Type II (b=1)", "Logistic - Type II (b=1)"},
       .parametres = {.boites = {{1, "a"}}},
       .moments = Momentslo2,
       .tirage = Tiragelo2},
      {.code = Codelo3,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistique(c.z, c.P1, c.P1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistique(-c.z, c.P1, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogistique(v, c.P1, c.P1, e);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double P1, double, double, double, double) { return P1 > 0; },
       .notation = [](ValeursNotation& v) { return "Logist{ III #(" + v.s[1] + ")"; },
       .noms = {"Logistique - Type III (a=b)", "Logistic - Type III (a=b)"},
       .parametres = {.boites = {{1, "a"}}},
       .moments = Momentslo3,
       .tirage = Tiragelo3},
      {.code = Codelo4,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistique(c.z, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistique(-c.z, c.P2, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogistique(v, c.P1, c.P2, e);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return "Logist{ IV #(" + v.s[1] + "," + v.s[2] + ")"; },
       .noms = {"Logistique - Générale (Type IV)", "Logistic - General (Type IV)"},
       .parametres = {.boites = {{1, "a"}, {2, "b"}}},
       .moments = Momentslo4,
       .tirage = Tiragelo4},
      // The heading of the logistic laws in the Distributions menu.
      {.code = {}, .noms = {"Logistique", "Logistic"}, .sansEvaluation = true},
  };
  return kFamilles;
}
