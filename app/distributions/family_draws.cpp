// Every deviate of a row is drawn into its own named variable, in the order of
// the row: the order of evaluation of an expression's operands is not fixed in
// C++, and with one shared generator the order decides the values.
#include "app/distributions/family_draws.h"

#include <cmath>
#include <functional>
#include <unordered_map>

#include "app/distributions/beta_distribution.h"
#include "app/distributions/burr_kappa_distributions.h"
#include "app/distributions/closed_form_distributions.h"
#include "app/distributions/continuous_densities.h"
#include "app/distributions/elementary_distributions.h"
#include "app/distributions/hyperbolic_functions.h"
#include "app/distributions/jbeta_density.h"
#include "app/distributions/library_distributions.h"
#include "app/distributions/noncentral_distributions.h"
#include "app/distributions/quantile_by_code.h"
#include "app/distributions/random_generator.h"
#include "app/distributions/random_variates.h"
#include "app/distributions/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/numeric_helpers.h"

namespace {

using vb::Divide;
using vb::Log;
using vb::Power;
using vb::Sqr;

// The deviates of one draw, all on the caller's seed and flag.
struct Tirage {
  double (&P)[8];
  const std::vector<double>& param1;
  int32_t& seed;
  int16_t& err;

  double U() { return TireUniforme(seed); }
  double Z() { return TireNormale(seed); }
  double G(double a) { return TireGamma(a, seed, err); }
  double B(double p, double q) { return TireBetaIntervalle(0, 1, p, q, seed, err); }
  // Noncentral chi-square; the families refuse v < 1 with L != 0 beforehand.
  double NC(double v, double L) {
    if (L == 0) return 2 * G(v / 2);
    const double S = v > 1 ? 2 * G((v - 1) / 2) : 0;
    const double z = Z();
    const double e = Sqr(L) + z;
    return e * e + S;
  }
  // Half noncentral chi-square of the beta forms.
  double NH(double a, double L) {
    if (L == 0) return G(a);
    const double g = G(a - 0.5);
    const double z = Z();
    const double e = Sqr(L) + z;
    return g + e * e / 2;
  }
  // sqrt(G(v/2)/(v/2)), the chi divided by its degrees of freedom.
  double RacineKhiReduit(double v) {
    const double g = G(v / 2);
    return Sqr(Divide(g, v / 2));
  }
  // 2 G(v/2)/v, the chi-square divided by its degrees of freedom.
  double KhiDeuxReduit(double v) {
    const double g = G(v / 2);
    return Divide(2 * g, v);
  }
  void RefuseSi(bool condition) const {
    if (condition) throw TirageRefuse();
  }
  // U^(-1/P2) - 1 of the Burr inversions.
  double BurrBase() { return Power(U(), Divide(-1, P[2])) - 1; }
};

using Regle = std::function<double(Tirage&)>;

double Signe(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }
double Logit(double w) { return Log(w) - Log(1 - w); }

// The fixed groups of "BetS2$": successes and failures of five studies each.
double MoyenneBetas(Tirage& t, const double (&succes)[5], const double (&echecs)[5]) {
  double somme = 0;
  for (int i = 0; i < 5; ++i) somme += t.B(succes[i] + 0.5, echecs[i] + 0.5);
  return somme / 5;
}

const std::unordered_map<std::string, Regle>& Regles() {
  static const std::unordered_map<std::string, Regle> table = [] {
    std::unordered_map<std::string, Regle> r;
    // Inversion of one uniform deviate.
    r["Uni"] = r["Bu1"] = [](Tirage& t) { return t.U(); };
    r["Bu2"] = [](Tirage& t) { return -Log(t.BurrBase()); };
    r["Bu3"] = [](Tirage& t) { return Power(t.BurrBase(), Divide(-1, t.P[1])); };
    r["Bu4"] = [](Tirage& t) { return Divide(t.P[1], Power(t.BurrBase(), t.P[1]) + 1); };
    r["Bu5"] = [](Tirage& t) { return std::atan(-Log(Divide(t.BurrBase(), t.P[1]))); };
    r["Bu6"] = [](Tirage& t) {
      int16_t& err = t.err;
      return ArgumentSinusHyperbolique(Divide(-Log(Divide(t.BurrBase(), t.P[1])), t.P[2]), err);
    };
    r["Bu7"] = [](Tirage& t) { return ArgumentTangenteHyperbolique(2 * Power(t.U(), Divide(1, t.P[2])) - 1, t.err); };
    r["Bu8"] = [](Tirage& t) { return Log(std::tan(Power(t.U(), Divide(1, t.P[2])) * kDemiPi)); };
    r["Bu9"] = [](Tirage& t) {
      const double u = t.U();
      return Log(Power(Divide(Divide(2 * u, 1 - u), t.P[1]) + 1, Divide(1, t.P[2])) - 1);
    };
    r["Bu10"] = [](Tirage& t) { return Sqr(-Log(1 - Power(t.U(), Divide(1, t.P[2])))); };
    r["Bu11"] = [](Tirage& t) {
      double tolerance = 1e-8;
      return QuantileBurrTypeXI(t.U(), t.P[2], tolerance, t.err);
    };
    r["Bu12"] = [](Tirage& t) {
      return Power(Power(1 - t.U(), Divide(-1, t.P[2])) - 1, Divide(1, t.P[1]));
    };
    r["Exp"] = [](Tirage& t) { return Log(Divide(1, t.U())); };
    r["FP"] = [](Tirage& t) { return Power(t.U(), Divide(1, t.P[5])); };
    r["La"] = [](Tirage& t) {
      const double u1 = t.U();
      const double u2 = t.U();
      return Log(u1) - Log(u2);
    };
    r["lo"] = [](Tirage& t) { return Logit(t.U()); };
    r["lo1"] = [](Tirage& t) { return Logit(1 - Power(t.U(), Divide(1, t.P[2]))); };
    r["lo2"] = [](Tirage& t) { return Logit(Power(t.U(), Divide(1, t.P[1]))); };
    r["par1"] = [](Tirage& t) { return vb::Exp(Divide(-Log(1 - t.U()), t.P[1])); };
    r["par2"] = [](Tirage& t) { return vb::Exp(Divide(-Log(1 - t.U()), t.P[1])) - 1; };
    r["tri"] = [](Tirage& t) {
      const double u = t.U();
      return u <= t.P[5] ? Sqr(u * t.P[5]) : 1 - Sqr((1 - u) * (1 - t.P[5]));
    };
    r["Val1"] = [](Tirage& t) { return -Log(-Log(t.U())); };
    r["Val2"] = [](Tirage& t) { return Power(-Log(t.U()), Divide(-1, t.P[2])); };
    r["Val3"] = [](Tirage& t) { return -Power(-Log(t.U()), Divide(1, t.P[2])); };
    r["Gum"] = [](Tirage& t) { return Log(-Log(t.U())); };
    r["cau"] = [](Tirage& t) { return std::tan((t.U() - 0.5) * kPi); };
    r["Gom"] = [](Tirage& t) {
      const double h = t.P[1] * t.P[2];
      t.P[2] = h;
      t.P[1] = 1;
      const double e = std::exp(-h);
      if (e != 0) return Log(-Log(t.U() * e)) - Log(h);
      return Divide(t.G(1), h);  // exp(-h) underflows: the tail is exponential
    };
    r["kap"] = [](Tirage& t) { return QuantileKappa(t.U(), t.P[1], t.P[2], t.err); };
    r["LG"] = [](Tirage& t) {
      int16_t propre = 0;
      return QuantileLambdaGeneralisee(t.U(), t.P[1], t.P[2], propre);
    };
    r["LQ"] = [](Tirage& t) {
      double tolerance = 1e-8;
      return QuantileLogarithmiqueContinue(t.U(), t.P[1], t.P[2], tolerance, t.err);
    };
    r["BetC"] = [](Tirage& t) { return RepartitionBeta(t.U(), t.P[1], t.P[2], t.err); };

    // Gamma and chi-square deviates.
    r["Gamma"] = r["Erl"] = [](Tirage& t) { return t.G(t.P[2]); };
    r["Pg"] = [](Tirage& t) { return Power(t.G(t.P[2]), t.P[5]); };
    r["lg"] = [](Tirage& t) { return vb::Exp(-t.P[5] * t.G(t.P[2])); };
    r["Wei"] = [](Tirage& t) { return Power(t.G(1), Divide(1, t.P[5])); };
    r["DGP"] = [](Tirage& t) {
      if (t.P[5] == 0) return 2 * t.U() - 1;
      const double s = Power(t.G(t.P[2]), t.P[5]);
      return Signe(t.U() - 0.5) * s;
    };
    r["khi"] = [](Tirage& t) { return Sqr(2 * t.G(t.P[2] / 2)); };
    r["Ray"] = [](Tirage& t) { return Sqr(2 * t.G(1)); };
    r["Max"] = [](Tirage& t) { return Sqr(2 * t.G(1.5)); };
    r["khinv"] = [](Tirage& t) { return Sqr(Divide(0.5, t.G(t.P[2] / 2))); };
    r["kh2"] = [](Tirage& t) { return 2 * t.G(t.P[2] / 2); };
    r["kh2Inv"] = [](Tirage& t) { return Divide(0.5, t.G(t.P[2] / 2)); };
    r["phi"] = [](Tirage& t) { return Sqr(t.KhiDeuxReduit(t.P[2])); };
    r["phinv"] = [](Tirage& t) { return Sqr(Divide(t.P[2] / 2, t.G(t.P[2] / 2))); };
    r["Ph2"] = [](Tirage& t) { return t.KhiDeuxReduit(t.P[2]); };
    r["ph2Inv"] = [](Tirage& t) { return Divide(t.P[2] / 2, t.G(t.P[2] / 2)); };
    r["F"] = [](Tirage& t) {
      const double d = t.KhiDeuxReduit(t.P[2]);
      const double n = t.KhiDeuxReduit(t.P[1]);
      return Divide(n, d);
    };
    r["BetII"] = [](Tirage& t) {
      const double g2 = t.G(t.P[2]);
      const double g1 = t.G(t.P[1]);
      return Divide(g1, g2);
    };
    r["tg"] = [](Tirage& t) {
      if (t.P[2] == 1) return std::tan((t.U() - 0.5) * kPi);
      const double c = t.RacineKhiReduit(t.P[2]);
      return Divide(t.Z(), c);
    };
    r["tnc"] = [](Tirage& t) {
      const double c = t.RacineKhiReduit(t.P[2]);
      return Divide(t.Z() + t.P[5], c);
    };
    r["Kp"] = [](Tirage& t) {
      const double c = t.RacineKhiReduit(t.P[3]);
      const double s = t.RacineKhiReduit(t.P[2]);
      const double z = t.Z();
      return Divide(t.P[5] * s + z, c);
    };
    r["Lp"] = [](Tirage& t) {
      const double s = t.RacineKhiReduit(t.P[2]);
      return t.P[5] * s + t.Z();
    };
    r["Bess1"] = [](Tirage& t) {
      double s = 0;
      if (t.P[5] != 0) {
        s = 2 * t.P[5] * t.G(t.P[2] / 2);
        if (t.P[5] == 1) return s;
      }
      return 2 * (1 - t.P[5]) * t.G(t.P[2] / 2) + s;
    };
    r["Bess2"] = [](Tirage& t) {
      const double s = 2 * (t.P[5] + 1) * t.G(t.P[2] / 2);
      if (t.P[5] == 0) return s;
      return s - 2 * t.P[5] * t.G(t.P[2] / 2);
    };
    r["IG"] = [](Tirage& t) {
      const double m = t.P[5];
      const double y = 2 * m * t.G(0.5);
      const double x = m + (y - Sqr(y * (y + 4))) * m / 2;
      return t.U() < Divide(m, m + x) ? x : Divide(m * m, x);
    };

    // Normal deviates.
    r["nor"] = [](Tirage& t) { return t.Z(); };
    r["dnor"] = [](Tirage& t) { return std::abs(t.Z()); };
    r["Lno"] = [](Tirage& t) { return vb::Exp(t.P[5] * t.Z()); };
    r["Lgt"] = [](Tirage& t) {
      const double e = vb::Exp(t.P[2] * t.Z() + t.P[1]);
      return e / (e + 1);
    };
    r["LnoM"] = [](Tirage& t) {
      const double a = (t.P[2] - 1) / 2;
      const double s = Divide(a * t.P[5], t.G(a));
      return t.Z() * Sqr(Divide(s, t.P[2])) + s / 2;
    };
    r["BS"] = [](Tirage& t) {
      const double w = t.P[5] * t.Z() / 2;
      const double e = std::sqrt(w * w + 1) + w;
      return e * e;
    };
    r["norR"] = r["norRdll"] = [](Tirage& t) {
      const double m1 = Divide(t.P[1], t.P[2]), m2 = Divide(t.P[3], t.P[4]);
      const double rapport = Divide(t.P[2], t.P[4]);
      if (t.P[5] != 0) {
        const double z1 = t.Z();
        const double e = z1 + m2;
        const double z2 = t.Z();
        return rapport * (Divide(z1 * t.P[5] + m1, e) + Divide(z2 * Sqr(1 - t.P[5] * t.P[5]), std::abs(e)));
      }
      const double z1 = t.Z();
      const double z2 = t.Z();
      return rapport * Divide(z1 + m1, z2 + m2);
    };

    // Noncentral families.
    r["ki2nc"] = [](Tirage& t) {
      t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
      return t.NC(t.P[1], t.P[5]);
    };
    r["ph2nc"] = [](Tirage& t) {
      t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
      return Divide(t.NC(t.P[1], t.P[5]), t.P[1]);
    };
    r["Fnc"] = [](Tirage& t) {
      t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
      const double d = t.KhiDeuxReduit(t.P[2]);
      const double n = Divide(t.NC(t.P[1], t.P[5]), t.P[1]);
      return Divide(n, d);
    };
    r["Fdnc"] = [](Tirage& t) {
      t.RefuseSi((t.P[1] < 1 && t.P[5] != 0) || (t.P[2] < 1 && t.P[4] != 0));
      const double d = Divide(t.NC(t.P[2], t.P[4]), t.P[2]);
      const double n = Divide(t.NC(t.P[1], t.P[5]), t.P[1]);
      return Divide(n, d);
    };
    r["tdnc"] = [](Tirage& t) {
      t.RefuseSi(t.P[2] < 1 && t.P[4] != 0);
      const double d = Divide(t.NC(t.P[2], t.P[4]), t.P[2]);
      const double z = t.Z();
      return Divide(z + t.P[5], Sqr(d));
    };
    r["Bnc"] = [](Tirage& t) {
      t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
      const double g = t.G(t.P[2]);
      const double h = t.NH(t.P[1], t.P[5]);
      return Divide(h, h + g);
    };
    r["Bdnc"] = [](Tirage& t) {
      t.RefuseSi((t.P[1] < 1 && t.P[5] != 0) || (t.P[2] < 1 && t.P[4] != 0));
      const double g = t.NH(t.P[2], t.P[4]);
      const double h = t.NH(t.P[1], t.P[5]);
      return Divide(h, h + g);
    };
    r["K2"] = [](Tirage& t) {
      const double c = t.KhiDeuxReduit(t.P[2]);
      t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);  // after the first deviate
      const double d = t.KhiDeuxReduit(t.P[3]);
      const double n = Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]);
      return Divide(n, d);
    };
    r["L2"] = [](Tirage& t) {
      t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
      const double c = t.KhiDeuxReduit(t.P[2]);
      return Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]);
    };
    r["L"] = [](Tirage& t) {
      t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
      const double c = t.KhiDeuxReduit(t.P[2]);
      return Sqr(Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]));
    };
    r["ps2"] = [](Tirage& t) {
      t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
      const double c = t.KhiDeuxReduit(t.P[2]);
      const double n = Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]);
      return Divide(n, c);
    };
    r["psi"] = [](Tirage& t) {
      t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
      const double c = t.KhiDeuxReduit(t.P[2]);
      const double n = Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]);
      return Sqr(Divide(n, c));
    };

    // Beta families.
    r["Bet"] = [](Tirage& t) { return t.B(t.P[1], t.P[2]); };
    r["BetInv"] = [](Tirage& t) { return Divide(1, t.B(t.P[1], t.P[2])); };
    r["BetP"] = [](Tirage& t) { return vb::Exp(t.P[5] * Log(t.B(t.P[1], t.P[2]))); };
    r["BetJ"] = [](Tirage& t) {
      const double M = Power(Divide(t.P[4], t.P[3]) + 1, ParametreJBeta);
      for (int32_t essai = 0; essai < kEssaisMaximum; ++essai) {
        const double b = t.B(t.P[1], t.P[2]);
        int16_t propreJ = 0, propreB = 0;
        const double fJ = DensiteJBeta(b, t.P[1], t.P[2], ParametreJBeta, t.P[3], t.P[4], t.P[5], propreJ);
        const double fB = DensiteBeta(b, t.P[1], t.P[2], propreB);
        if (t.U() * M * fB < fJ) return b;
      }
      throw TirageAbandonne();
    };
    r["lo3"] = [](Tirage& t) { return Logit(t.B(t.P[1], t.P[1])); };
    r["lo4"] = [](Tirage& t) { return Logit(t.B(t.P[1], t.P[2])); };
    auto deuxBetas = [](double (*combine)(double, double)) {
      return [combine](Tirage& t) {
        const double b1 = t.B(t.P[1], t.P[2]);
        const double b2 = t.B(t.P[3], t.P[4]);
        return combine(b1, b2);
      };
    };
    r["bbd"] = deuxBetas([](double b1, double b2) { return b1 - b2; });
    r["bbr"] = deuxBetas([](double b1, double b2) { return Divide(b1, b2); });
    r["bbo"] = deuxBetas([](double b1, double b2) { return Divide(Divide(b1, 1 - b1), Divide(b2, 1 - b2)); });
    r["bbp"] = deuxBetas([](double b1, double b2) { return b1 * b2; });
    r["imp"] = [](Tirage& t) {
      const double b1 = t.B(t.P[2], t.P[4]);
      const double b2 = t.B(t.P[3], t.P[2] + t.P[4]);
      const double b3 = t.B(t.P[1], t.P[2] + t.P[3] + t.P[4]);
      return 1 - Divide(b3, (b3 + (1 - b2) * b1 * (1 - b3)) * (b3 + b2 * (1 - b3)));
    };
    r["BetS2$"] = [](Tirage& t) {
      const double m1 = MoyenneBetas(t, {3, 5, 4, 7, 0}, {77, 87, 38, 178, 16});
      const double m2 = MoyenneBetas(t, {3, 6, 2, 20, 0}, {77, 78, 38, 161, 17});
      return Divide(Divide(m2, 1 - m2), Divide(m1, 1 - m1));
    };

    // Components of a Dirichlet draw.
    auto rapportDirichlet = [](Tirage& t, double& b1, double& b2) {
      b1 = t.B(t.P[2], t.P[1] + t.P[3]);
      b2 = t.B(t.P[1], t.P[3]);
      return Divide(b2 * (1 - b1), b1);
    };
    r["Dr"] = [rapportDirichlet](Tirage& t) {
      double b1, b2;
      return rapportDirichlet(t, b1, b2);
    };
    r["DrS"] = [rapportDirichlet](Tirage& t) {
      double b1, b2;
      const double q = rapportDirichlet(t, b1, b2);
      return Divide(q, q + 1);
    };
    r["Dp"] = [](Tirage& t) {
      const double b1 = t.B(t.P[2], t.P[1] + t.P[3]);
      const double b2 = t.B(t.P[1], t.P[3]);
      return b1 * (1 - b1) * b2;
    };
    r["Ddr1"] = [](Tirage& t) {
      const double b1 = t.B(t.P[1], t.P[2] + t.P[3]);
      const double b2 = t.B(t.P[2], t.P[3]);
      return 1 - Divide(b2 * (1 - b1), b1);
    };
    r["Ddr2"] = [rapportDirichlet](Tirage& t) {
      double b1, b2;
      return rapportDirichlet(t, b1, b2) - 1;
    };
    r["Ddr12"] = [rapportDirichlet](Tirage& t) {
      double b1, b2;
      const double q = rapportDirichlet(t, b1, b2);
      return Divide(2 * (q - 1), q + 1);
    };
    r["Dd"] = [](Tirage& t) {
      const double g1 = t.G(t.P[1]);
      const double g2 = t.G(t.P[2]);
      const double g3 = t.G(t.P[3]);
      return Divide(g1 - g2, g1 + g2 + g3);
    };
    r["bdpd"] = [](Tirage& t) {
      const double g1 = t.G(PlusGrand(0.01, t.P[1] + t.P[4]));
      const double g2 = t.G(t.P[2]);
      const double g3 = t.G(t.P[3]);
      return Divide(g3 - g2, g1 + g2 + g3);
    };
    r["brpd"] = [](Tirage& t) {
      const double g1 = t.G(t.P[1]);
      const double g2 = t.G(t.P[2]);
      const double g3 = t.G(t.P[3]);
      return Divide(g1 + g2, g1 + g3);
    };
    r["bopd"] = [](Tirage& t) {
      const double g1 = t.G(t.P[1]);
      const double g2 = t.G(t.P[2]);
      const double g3 = t.G(t.P[3]);
      const double g4 = t.G(t.P[4]);
      return Divide(g1 + g2, g1 + g3) * Divide(g2 + g4, g3 + g4);
    };

    // Correlation coefficients.
    r["R"] = [](Tirage& t) {
      const double L = t.P[5] * Sqr(Divide(t.P[2], 1 - t.P[5] * t.P[5]));
      const double c = t.RacineKhiReduit(t.P[3]);
      const double s = t.RacineKhiReduit(t.P[2]);
      const double z = t.Z();
      const double w = Divide(L * s + z, c);
      return Divide(w, Sqr(w * w + t.P[3]));
    };
    auto correlationMultiple = [](bool carre) {
      return [carre](Tirage& t) {
        const double m = t.P[2] - 1, q = t.P[2] - t.P[1], k = t.P[1] - 1;
        const double L = carre ? Divide(m * t.P[5], 1 - t.P[5]) : Divide(t.P[5] * t.P[5] * m, 1 - t.P[5] * t.P[5]);
        const double c = t.KhiDeuxReduit(m);
        t.RefuseSi(k < 1 && L != 0);
        const double d = t.KhiDeuxReduit(q);
        const double n = Divide(t.NC(k, c * L), k);
        const double h = Divide(n, d);
        const double r2 = Divide(h, h + Divide(q, k));
        return carre ? r2 : Sqr(r2);
      };
    };
    r["RM"] = correlationMultiple(false);
    r["R2M"] = correlationMultiple(true);

    // p-values of tests.
    r["pt"] = [](Tirage& t) {
      const double s = t.RacineKhiReduit(t.P[3]);
      const double z = t.Z();
      const double x = Divide((z + t.P[5]) * t.P[4], s);
      return 1 - RepartitionStudent(x, t.P[3], 1e-10, t.err);
    };
    r["ptK"] = [](Tirage& t) {
      const double c = t.RacineKhiReduit(t.P[3]);
      const double s = t.RacineKhiReduit(t.P[2]);
      const double z = t.Z();
      const double x = Divide((t.P[5] * s + z) * t.P[4], c);
      return 1 - RepartitionStudent(x, t.P[3], 1e-10, t.err);
    };
    r["pF"] = [](Tirage& t) {
      t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
      const double d = t.KhiDeuxReduit(t.P[3]);
      const double n = Divide(t.NC(t.P[1], t.P[5]), t.P[1]);
      const double f = Divide(t.P[4] * n, d);
      return 1 - RepartitionPsiDeux(f, t.P[1], t.P[3], 0, 1e-10, t.err);
    };
    r["pFK"] = [](Tirage& t) {
      const double c = t.KhiDeuxReduit(t.P[2]);
      t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
      const double d = t.KhiDeuxReduit(t.P[3]);
      const double n = Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]);
      const double f = Divide(t.P[4] * n, d);
      return 1 - RepartitionPsiDeux(f, t.P[1], t.P[3], 0, 1e-10, t.err);
    };

    // Order statistics, empirical and special families.
    for (int16_t type = 1; type <= 5; ++type)
      r["F" + std::to_string(type)] = [type](Tirage& t) { return TireFidBin(type, t.P[1], t.P[2], t.seed, t.err); };
    r["S"] = [](Tirage& t) {
      const int16_t n = vb::CInt(t.P[2]);
      const int32_t rang = vb::CLng(t.P[1]);
      std::vector<double> A(static_cast<size_t>(n < 0 ? 0 : n) + 1);
      for (int16_t i = 1; i <= n; ++i) A[static_cast<size_t>(i)] = t.U();
      TrieCroissant(A);
      if (n < 1 || rang < 1 || rang + 1 > n) throw std::out_of_range("subscript out of range");
      const double bas = A[static_cast<size_t>(rang)], haut = A[static_cast<size_t>(rang) + 1];
      return t.B(0.5, 0.5) < 0.5 ? bas : haut;
    };
    r["Spe"] = [](Tirage& t) {
      return TireMoinsLogEspacement(vb::CLng(t.P[1]), vb::CLng(t.P[2]), 1, t.seed, t.err);
    };
    r["EL"] = [](Tirage& t) {
      const double u = t.U();
      int32_t pas = 0;
      int16_t propre = 0;
      const std::vector<double> un{0, 1}, zero{0, 0};
      return CalculeQuantile(pas, "EL", 0, "", 1, 0, 0, 0, 0, 0, u, un, t.param1, zero, zero, zero, zero, zero, un,
                             0, 1, 1e-6, propre);
    };
    return r;
  }();
  return table;
}

}  // namespace

double TireVariableFamille(const std::string& code, double (&P)[8], const std::vector<double>& param1,
                           int32_t& seed, int16_t& err) {
  const auto regle = Regles().find(code);
  // "BetMB", the continuous and fiducial forms of the discrete laws and every
  // code beginning with "1" have no draw here.
  if (regle == Regles().end()) throw TirageRefuse();
  Tirage t{P, param1, seed, err};
  return vb::Checked(regle->second(t));
}

double TireFidBin(int16_t type, double k, double n, int32_t& seed, int16_t& err) {
  return SousPiege(err, -1, 0.0, [&] {
    const double d = n - k;
    const double haut = d == 0 ? 1.0 : TireBetaIntervalle(0, 1, k + 1, d, seed, err);
    const double bas = k > 0 ? haut * TireBetaIntervalle(0, 1, k, 1, seed, err) : 0.0;
    double c = 0;
    switch (type) {
      case 1:
        c = 0.5;
        break;
      case 2:
        c = TireUniforme(seed);
        break;
      case 3:
        c = TireUniforme(seed) >= 0.5 ? 1 : 0;
        break;
      case 4:
        c = TireBetaIntervalle(0, 1, 0.5, 0.5, seed, err);
        break;
      case 5: {
        const double u = TireUniforme(seed);
        c = u < bas ? 0 : (u > haut ? 1 : TireUniforme(seed));
        break;
      }
      default:
        break;
    }
    return (1 - c) * haut + c * bas;
  });
}
