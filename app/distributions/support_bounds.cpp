/*
 * Works out the lower and upper end of the support of a law named by a code, which may have
 * several components. A table gives each code a rule for the lower end and one for the upper;
 * BornesDistribution runs each over the components, and the rules write into one running bound.
 * The result is then folded at 0 if absolute values are wanted, carried through the
 * transformation, shifted and scaled, and cut at the truncation limits. This order matters, as
 * each step works on the ends left by the one before. A run-time fault on the way becomes status
 * -1.
 */
#include "app/distributions/support_bounds.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "app/distributions/burr_kappa_densities.h"
#include "app/distributions/distribution_codes.h"
#include "app/distributions/guarded_functions.h"
#include "app/distributions/hyperbolic_functions.h"
#include "app/distributions/last_lookup.h"
#include "app/distributions/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

// Infinity is kept as a finite number so that it passes through the checked arithmetic, which
// refuses a real infinity, and can be compared with ==.
constexpr double kInf = 1e308;

// One component as the rules see it, and the bound of the pass.
struct Regle {
  // Filled by position in BornesDistribution: Param1 to Param4, NonCentre, Position, Echelle. A
  // moved or added field must be matched there.
  double a, b, c, e, n, pos, s;
  int16_t mode;
  const std::vector<double>* param1;
  const std::vector<double>* param2;
  bool inferieure;
  // Points at L or U of the caller. It starts at the opposite infinity and holds the result of the
  // components already seen, which some rules read before they write.
  double* B;
  // v combined by min (lower pass) or max (upper pass).
  void v(double x) const { *B = inferieure ? std::min(*B, x) : std::max(*B, x); }
  // Overwrites what earlier components left, so the last component decides unless an infinite
  // value has ended the loop before it.
  void fixe(double x) const { *B = x; }
};

using Action = void (*)(const Regle&);

// The rules of the lower and the upper bound of a code (nullptr: none).
struct Regles {
  Action inf = nullptr, sup = nullptr;
};

// Both rules of a code under one key: a call looks its code up once.
struct Tables {
  std::unordered_map<std::string, Regles> parCode;
};

// emplace keeps the first action registered for a code: if two lists name the same string, the
// later entry has no effect and raises no error.
void Ajoute(std::unordered_map<std::string, Action>& t, std::initializer_list<std::string_view> codes, Action a) {
  for (auto c : codes) t.emplace(std::string(c), a);
}

// Built once, on the first call. The result is static and const, so a pointer to one of its
// entries can be kept between calls.
const Tables& LesTables() {
  static const Tables tables = [] {
    Tables t;
    const auto& B = CodesBurr;
    std::unordered_map<std::string, Action> I, S;
    Ajoute(I, {CodeS, CodeF1, CodeF2, CodeF3, CodeF4, CodeF5, CodeSpe, "KOOP", "ODDSCORE", "ORE", "ORI", "ORM", "ORB"},
           [](const Regle& r) { r.fixe(0); });
    // Both ends come from element 1, of Param1 here and of Param2 in the upper rule, whichever
    // component is being visited.
    Ajoute(I, {CodeBetSDollar, CodeBetS1Dollar, CodeBetS2Dollar}, [](const Regle& r) { r.fixe(r.param1->at(1)); });
    Ajoute(I, {CodeBess2, B[2], B[6], B[7], B[8], B[9], CodeGum, CodeKp, CodeLp, CodeLa, Codelo, Codelo1, Codelo2,
               Codelo3, Codelo4, CodeLnoM, Codenor, CodenorR, CodenorRdll, Codetg, Codetnc, Codetdnc, Codecau,
               CodeVal1, Codeimp, CodeDdr1},
           [](const Regle& r) { r.fixe(-kInf); });
    Ajoute(I, {CodeDGP, CodeFE, CodeBetP}, [](const Regle& r) {
      if (r.n == 0) r.v(r.pos - r.s);
      else if (r.mode != -1) r.fixe(-kInf);
    });
    // Laws on a half line: from pos up for a positive scale, up to pos otherwise. The matching
    // upper list is written out again because it differs: it adds CodeDdr2 and CodeGN, and leaves
    // out CodeVal2, whose upper end is infinite for either sign.
    const std::initializer_list<std::string_view> demiDroite = {
        CodeBess1, CodeBS,    B[3],       B[10],     B[12],    CodeExp,  CodeGamma,  CodeErl,    CodePg,
        CodeGams,  CodeGom,   CodeLno,    CodeBetII, CodeBetIIs, CodeF,  CodeFnc,    CodeFdnc,   CodeIG,
        Codekhi,   CodeRay,   CodeMax,    Codekhinv, Codekh2,  Codekh2Inv, Codeki2nc, CodeK2,    CodeL,
        CodeL2,    Codednor,  Codephi,    Codephinv, CodePh2,  Codeph2Inv, Codeph2nc, Codepsi,   Codeps2,
        CodeVal2,  CodeWei,   CodeWBi,    Codebbr,   CodeDr,   CodeDrS,  Codebbo,    Codebrpd,   Codebopd,
        Codepar2};
    Ajoute(I, demiDroite, [](const Regle& r) {
      if (r.s > 0) r.v(r.pos);
      else r.fixe(-kInf);
    });
    Ajoute(I, {CodeBet, CodeBMp, CodeBNMp, CodeBetC, CodeBetMB, CodeBetMBN, CodeBnc, CodeBdnc, CodeBetJ, CodeBetMel,
               Codebbp, CodeBinCF, CodeBinNegF, CodePoiCF, B[1], B[11], Codept, CodeptK, CodepF, CodepFK, CodeDp,
               CodeRM, CodeR2M, CodeLgt, CodeFP, Codetri, CodeU, CodeUni, Codelg, CodeGN, CodeMee},
           [](const Regle& r) {
             *r.B = std::min(*r.B, 1.0);
             // The unit interval moved and stretched. A negative scale makes pos the upper end:
             // pos = 0 and s = -2 give -2 to 0.
             r.v(r.s > 0 ? r.pos : r.pos + r.s);
           });
    Ajoute(I, {CodeBinC, CodeBinNegC, CodePoiC}, [](const Regle& r) {
      // One below the position: with b = 10, s = 2 and pos = 1 the lower end is 0, and the upper
      // rule gives 2 · 10 + 1 = 21.
      if (r.s > 0) r.v(r.pos - 1);
      else r.fixe(vb::Checked(std::min(*r.B, r.pos - 1 + r.s) * r.b));
    });
    Ajoute(I, {CodeHGF, CodeHGncF}, [](const Regle& r) {
      if (r.s > 0) r.v(std::floor(r.c - r.e) + r.pos);
      else r.fixe(vb::Checked(std::min(*r.B, r.pos - 1 + r.s) * (std::floor(r.a - r.c + r.e) + 1)));
    });
    Ajoute(I, {CodeHGC, CodeHGncC}, [](const Regle& r) {
      // For a = 10, b = 6 and c = 7, t is 6 - 10 + 7 = 3 here and min(6, 7) = 6 in the upper rule;
      // with s = 1 and pos = 0 the ends are 2 and 6.
      const double t = r.c != r.a ? std::min(*r.B, std::max(0.0, r.b - r.a + r.c)) : 0;
      r.fixe(r.s > 0 ? t + r.pos - 1 : t * r.s + t + r.pos - 1);
    });
    Ajoute(I, {CodeBetInv}, [](const Regle& r) {
      if (r.s > 0) r.v(r.pos + r.s);
      else r.fixe(-kInf);
    });
    Ajoute(I, {B[4]}, [](const Regle& r) { r.v(r.s > 0 ? r.pos : r.s * r.a + r.pos); });
    Ajoute(I, {B[5]}, [](const Regle& r) { r.v(-std::fabs(r.s) * kDemiPi); });
    Ajoute(I, {CodeR}, [](const Regle& r) { r.v(r.s > 0 ? r.pos - r.s : r.pos + r.s); });
    Ajoute(I, {Codekap}, [](const Regle& r) {
      double lo, hi;
      int16_t loInf, hiInf;
      // The ends come back for scale 1 and position 0, with a flag for an infinite one. A negative
      // scale mirrors the law, so its lower end is made from hi and its upper end from lo.
      BornesKappa(r.a, r.b, lo, loInf, hi, hiInf);
      if (r.s > 0) {
        if (loInf) r.fixe(-kInf);
        else r.v(lo * r.s + r.pos);
      } else {
        if (hiInf) r.fixe(-kInf);
        else r.v(hi * r.s + r.pos);
      }
    });
    Ajoute(I, {CodeLG}, [](const Regle& r) {
      // Each shape governs one tail: a > 0 stops the left one at -1 / a, b > 0 the right one at 1
      // / b, and a shape of 0 or less leaves that side open. With a = 0.5, s = 1 and pos = 0 the
      // lower end is -2.
      if (r.s > 0) {
        if (r.a > 0) r.v(r.pos - r.s / r.a);
        else r.fixe(-kInf);
      } else {
        if (r.b > 0) r.v(r.pos + r.s / r.b);
        else r.fixe(-kInf);
      }
    });
    Ajoute(I, {CodeLQ}, [](const Regle& r) {
      *r.B = std::min(*r.B, r.a);
      r.v(r.s > 0 ? r.pos + r.a : r.pos + r.a + r.s * r.b);
    });
    Ajoute(I, {Codepar1}, [](const Regle& r) { r.fixe(r.s > 0 ? 1 : -kInf); });
    Ajoute(I, {Codebbd, CodeDd, CodeDdr2, Codebdpd}, [](const Regle& r) { r.v(-1); });
    Ajoute(I, {CodeDdr12}, [](const Regle& r) { r.fixe(-2); });
    Ajoute(I, {CodeVal3}, [](const Regle& r) {
      if (r.s > 0) r.fixe(-kInf);
      else r.v(r.pos);
    });
    Ajoute(I, {"BInd", "SCO1", "SCO1C", "SCO2", "TPF", "EXACT1", "EXACT2", "MID", "HM"},
           [](const Regle& r) { r.fixe(-1); });
    // The rules of the Code1 names, lower and upper, read neither pos nor s.
    Ajoute(I, {Code1B, Code1Ber, Code1BN1, Code1BNMax1, Code1BNMin, Code1BB, Code1BB1, Code1BB2, Code1BB3, Code1BBN1,
               Code1HGN1, Code1L, Code1P, Code1G, Codeb, Code1PTWC},
           [](const Regle& r) { r.v(0); });
    Ajoute(I, {Code1BN2, Code1BNMax2, Code1HGNa, Code1HGN2}, [](const Regle& r) { r.v(r.b); });
    // One unit of room on each side of a: a single component with a = 5 gives 4 here and 6 in the
    // upper rule.
    Ajoute(I, {Code1Pt}, [](const Regle& r) { *r.B = std::min(*r.B, r.a) - 1; });
    Ajoute(I, {Code1HG, Code1HGNC}, [](const Regle& r) {
      if (r.c != r.a) r.v(std::max(0.0, r.b - r.a + r.c));
      else r.fixe(0);
    });
    Ajoute(I, {Code1BBN2}, [](const Regle& r) { r.v(r.c); });
    Ajoute(I, {Code1Zi}, [](const Regle& r) { r.v(1); });
    // The upper rule takes the last element of Param1, so the two are the true ends only if Param1
    // is in rising order.
    Ajoute(I, {Code1EL, CodeEL}, [](const Regle& r) { r.fixe(r.param1->at(1)); });

    Ajoute(S, {CodeS, CodeF1, CodeF2, CodeF3, CodeF4, CodeF5, Codeimp, CodeDdr1, CodeDp, "BInd", "SCO1", "SCO1C",
               "SCO2", "TPF", "EXACT1", "EXACT2", "MID", "HM"},
           [](const Regle& r) { r.fixe(1); });
    Ajoute(S, {CodeBetSDollar, CodeBetS1Dollar, CodeBetS2Dollar}, [](const Regle& r) { r.fixe(r.param2->at(1)); });
    Ajoute(S, {CodeBess2, CodeVal1, CodeVal2, CodeKp, CodeLp, B[2], B[6], B[7], B[8], B[9], CodeGum, CodeLa, Codelo,
               Codelo1, Codelo2, Codelo3, Codelo4, CodeLnoM, Codenor, CodenorR, CodenorRdll, Codetg, Codetnc,
               Codetdnc, Codecau, CodeBinNegC, CodeBinNegF, CodePoiC, CodePoiCF, "KOOP", "ODDSCORE", "ORE", "ORI",
               "ORM", "ORB", Code1BN1, Code1BN2, Code1BNMax1, Code1BNMax2, Code1BBN1, Code1BBN2, Code1G, Code1L,
               Code1P},
           [](const Regle& r) { r.fixe(kInf); });
    Ajoute(S, {CodeBet, CodeBMp, CodeBNMp, CodeBetC, CodeBetMB, CodeBetMBN, CodeBnc, CodeBdnc, CodeBetJ, CodeBetMel,
               Codebbp, CodeBinCF, B[1], B[11], Codept, CodeptK, CodepF, CodepFK, CodeRM, CodeR2M, Codelg, CodeLgt,
               CodeFP, Codetri, CodeU, CodeUni, CodeMee},
           [](const Regle& r) { r.v(r.s > 0 ? r.pos + r.s : r.pos); });
    Ajoute(S, {CodeBinC}, [](const Regle& r) { r.v(r.s > 0 ? vb::Checked(r.s * r.b) + r.pos : r.pos - 1); });
    Ajoute(S, {CodeHGF, CodeHGncF}, [](const Regle& r) {
      r.v(r.s > 0 ? vb::Checked(std::floor(r.a - r.c + r.e) * r.s) + r.pos + 1 : r.pos - std::floor(r.c + r.e - 1));
    });
    Ajoute(S, {CodeHGC, CodeHGncC}, [](const Regle& r) {
      const double t = r.c != 0 && r.c != r.a ? std::max(*r.B, std::min(r.b, r.c)) : r.b;
      r.fixe(r.s > 0 ? t * r.s + r.pos : r.pos);
    });
    Ajoute(S, {B[4]}, [](const Regle& r) { r.v(r.s > 0 ? r.s * r.a + r.pos : r.pos); });
    Ajoute(S, {B[5]}, [](const Regle& r) { r.v(std::fabs(r.s) * kDemiPi); });
    Ajoute(S, {CodeDGP, CodeFE, CodeBetP}, [](const Regle& r) {
      if (r.n != 0) r.fixe(kInf);
      else r.v(r.pos + r.s);
    });
    Ajoute(S, {CodeBess1, CodeBS,   B[3],       B[10],     B[12],    CodeDdr2,  CodeExp,    CodeGamma, CodeErl,
               CodePg,    CodeGams, CodeGom,    CodeLno,   CodeBetII, CodeBetIIs, CodeF,    CodeFnc,   CodeFdnc,
               CodeIG,    Codekhi,  CodeRay,    CodeMax,   Codekhinv, Codekh2,   Codekh2Inv, Codeki2nc, CodeK2,
               CodeL,     CodeL2,   Codednor,   Codephi,   Codephinv, CodePh2,   Codeph2Inv, Codeph2nc, Codepsi,
               Codeps2,   CodeWei,  CodeWBi,    Codebbr,   CodeDr,    CodeDrS,   Codebbo,    Codebrpd,  Codebopd,
               CodeGN,    Codepar2},
           [](const Regle& r) {
             if (r.s > 0) r.fixe(kInf);
             else r.v(r.pos);
           });
    Ajoute(S, {CodeBetInv}, [](const Regle& r) {
      if (r.s > 0) r.fixe(kInf);
      else r.v(r.pos + r.s);
    });
    Ajoute(S, {CodeR}, [](const Regle& r) { r.v(r.s > 0 ? r.pos + r.s : r.pos - r.s); });
    Ajoute(S, {Codekap}, [](const Regle& r) {
      double lo, hi;
      int16_t loInf, hiInf;
      BornesKappa(r.a, r.b, lo, loInf, hi, hiInf);
      if (r.s > 0) {
        if (hiInf) r.fixe(kInf);
        else r.v(hi * r.s + r.pos);
      } else {
        if (loInf) r.fixe(kInf);
        else r.v(lo * r.s + r.pos);
      }
    });
    Ajoute(S, {CodeLG}, [](const Regle& r) {
      if (r.s > 0) {
        if (r.b > 0) r.v(r.pos + r.s / r.b);
        else r.fixe(kInf);
      } else {
        if (r.a > 0) r.v(r.pos - r.s / r.a);
        else r.fixe(kInf);
      }
    });
    Ajoute(S, {CodeLQ}, [](const Regle& r) {
      *r.B = std::max(*r.B, r.b);
      r.v(r.s > 0 ? r.pos + r.s : r.pos);
    });
    Ajoute(S, {Codepar1}, [](const Regle& r) { r.fixe(r.s > 0 ? kInf : -1); });
    Ajoute(S, {Codebbd, CodeDd, Codebdpd}, [](const Regle& r) { r.v(1); });
    Ajoute(S, {CodeDdr12}, [](const Regle& r) { r.fixe(2); });
    Ajoute(S, {CodeVal3}, [](const Regle& r) {
      if (r.s > 0) r.v(r.pos);
      else r.fixe(kInf);
    });
    Ajoute(S, {CodeSpe}, [](const Regle& r) { r.fixe(4); });
    Ajoute(S, {Code1Ber}, [](const Regle& r) { r.v(1); });
    Ajoute(S, {Code1Pt}, [](const Regle& r) { *r.B = std::max(*r.B, r.a) + 1; });
    Ajoute(S, {Code1B}, [](const Regle& r) { r.v(r.b); });
    Ajoute(S, {Code1BNMin}, [](const Regle& r) { r.v(r.b - 1); });
    Ajoute(S, {Code1BB, Code1BB1, Code1BB2, Code1BB3}, [](const Regle& r) { r.v(r.c); });
    Ajoute(S, {Code1HG, Code1HGNC}, [](const Regle& r) {
      if (r.c != 0 && r.c != r.a) r.v(std::min(r.b, r.c));
      else r.fixe(r.b);
    });
    Ajoute(S, {Code1HGNa, Code1HGN1}, [](const Regle& r) { r.v(r.a - r.c); });
    // The range of Code1HGN1 moved up by b: a = 20, b = 3 and c = 8 give 0 to 12 there and 3 to 15
    // here.
    Ajoute(S, {Code1HGN2}, [](const Regle& r) { r.v(r.a + r.b - r.c); });
    Ajoute(S, {Code1Zi}, [](const Regle& r) { r.v(r.b); });
    Ajoute(S, {Code1PTWC}, [](const Regle& r) { r.v(r.b - r.c - r.e); });
    Ajoute(S, {Codeb}, [](const Regle& r) { r.v(kPi); });
    Ajoute(S, {Code1EL, CodeEL}, [](const Regle& r) { r.fixe(r.param1->back()); });
    // operator[] creates a missing entry with null rules, so a code listed on one side only keeps
    // a null for the other, and that pass is skipped.
    for (const auto& [code, action] : I) t.parCode[code].inf = action;
    for (const auto& [code, action] : S) t.parCode[code].sup = action;
    return t;
  }();
  return tables;
}

// 1/x, or the power of "X=|V|^r" with r < 0, over [L, U]; false when the
// support touches the pole from one side only at U = 0.
bool Reciproque(double& L, double& U, double (*f)(double, double), double r) {
  // Away from the pole 1/x is decreasing, so the ends change places: 2 to 4 becomes 0.25 to 0.5.
  // Both values are computed before L is overwritten.
  if (0 < L || (L < U && U < 0)) {
    const double l = f(U, r), u = f(L, r);
    L = l;
    U = u;
  } else if (L == 0 && 0 < U) {
    // The pole is the lower end, so 0 to 4 becomes 0.25 to infinity.
    L = f(U, r);
    U = kInf;
  } else if ((L < 0 && 0 < U) || (L > 0 && 0 > U)) {
    L = -kInf;
    U = kInf;
  } else if ((U == 0 && L < 0) || (U < 0 && L == 0)) {
    L = -kInf;
    U = f(-kInf, r);
  } else {
    // Reached by the single point 0, for example; L and U are then unchanged.
    return false;
  }
  return true;
}

// The second argument is unused; it lets Inverse and PuissanceNegative fit the same function
// pointer.
double Inverse(double x, double) { return vb::Divide(1.0, x); }
double PuissanceNegative(double x, double r) { return PuissanceBornee(x, r, kInf); }

// Ends of 1 / (1 + rV), whose pole is at rV = -1. The branches tell whether the pole lies outside
// the range, on an end or inside. r = 1 on 0 to 3 gives 0.25 to 1. A negative r can return the
// ends in reverse order, which the caller puts right.
bool UnSurUnPlus(double& L, double& U, double r) {
  const double l = vb::Checked(r * L), u = vb::Checked(r * U);
  auto g = [](double x) { return vb::Divide(1.0, 1 + x); };
  if (u > -1) {
    if (l > -1) { L = g(u); U = g(l); }
    else if (l == -1) { L = g(u); U = kInf; }
    else { L = -kInf; U = kInf; }
  } else if (u < -1) {
    if (l < -1) { L = g(u); U = g(l); }
    else if (l > -1) { L = -kInf; U = kInf; }
    else { L = -kInf; U = g(-kInf); }
  } else {
    if (l < -1) { L = -kInf; U = g(-kInf); }
    else return false;
  }
  return true;
}

// For x = 0.75 the root s is 0.5 and the result log(0.5 / 1.5), about -1.10. Above x = 1 the root
// does not exist.
double LogRacine(double x) {
  const double s = vb::Sqr(1 - x);
  return vb::Log(vb::Divide(1 - s, 1 + s));
}

// Carries both ends through the transformation whose exact text is t. A text not listed here
// leaves them as they are and counts as success, as does "X=|V|", whose folding the caller has
// already done. False means that no bounds could be given.
bool TransformeBornes(const std::string& t, double& r, double& L, double& U) {
  auto chacune = [&](auto f) {
    L = f(L);
    U = f(U);
  };
  if (t == "X=double(V) (V>ZERO)") {
    // The range becomes symmetric about 0, so only U is needed: 0 to 5 turns into -5 to 5.
    L = -U;
  } else if (t == "X=V^2") {
    // The square of kInf would overflow, while 1e150 squared is 1e300, so smaller values can be
    // multiplied out.
    chacune([](double x) { return std::fabs(x) >= 1e150 ? kInf : x * x; });
  } else if (t == "X=sqr(|V|)" || t == "X=|V|^r") {
    // r refers to the caller's ValTransPuissance, which therefore holds 0.5 afterwards.
    if (t == "X=sqr(|V|)") r = 0.5;
    if (r > 0) chacune([&](double x) { return PuissanceBornee(x, r, kInf); });
    else if (r < 0) return Reciproque(L, U, PuissanceNegative, r);
  } else if (t == "X=1/V") {
    return Reciproque(L, U, Inverse, 0);
  } else if (t == "X=log(|V|)") {
    chacune([](double x) { return x == 0 ? -kInf : vb::Log(x); });
  } else if (t == "X=exp(V)") {
    chacune(ExpBornee);
  } else if (t == "X=arcsinus(V) [-1<=V<=1]") {
    chacune(ArcSinus);
  } else if (t == "X=arcsin(sqr(|V|)) [-1<=V<=1]") {
    chacune([](double x) { return ArcSinus(vb::Sqr(x)); });
  } else if (t == "X=|V|/(1+|V|)") {
    // An infinite end needs no special case: kInf + 1 rounds to kInf and the quotient is exactly
    // 1.
    chacune([](double x) { return vb::Divide(x, x + 1); });
  } else if (t == "X=|V|/(1-|V|) [-1<=V<=1]") {
    L = vb::Divide(L, 1 - L);
    U = U == 1 ? kInf : vb::Divide(U, 1 - U);
  } else if (t == "X=exp(V)/(1+exp(V))") {
    L = vb::Exp(L) / (vb::Exp(L) + 1);
    U = U >= kBorneExpSup ? 1 : vb::Exp(U) / (vb::Exp(U) + 1);
  } else if (t == "X=log(V)/(1-|V|) [-1<=V<=1]") {
    // Ends at 0 and 1 would need the logarithm of 0, so they are sent to the infinities directly;
    // 0.75 gives log 3, about 1.10.
    L = L == 0 ? -kInf : vb::Log(L) - vb::Log(1 - L);
    U = U == 1 ? kInf : vb::Log(U) - vb::Log(1 - U);
  } else if (t == "X=1-V") {
    // A decreasing map: 0.2 to 0.7 leaves here as 0.8 and 0.3, and the caller swaps them.
    L = 1 - L;
    U = 1 - U;
  } else if (t == "X=V-1") {
    L = L - 1;
    U = U - 1;
  } else if (t == "X=(V-1)/(V+1)") {
    chacune([](double x) { return vb::Divide(x - 1, x + 1); });
  } else if (t == "X=2(V-1)/(V+1)") {
    chacune([](double x) { return vb::Divide(2 * (x - 1), x + 1); });
  } else if (t == "X=1/(1+V)") {
    return UnSurUnPlus(L, U, r);
  } else if (t == "X=log[(1-sqr(1-V))/(1+sqr(1-V))] [-1<=V<=1]") {
    // Towards 0 the logarithm falls without limit, so kBorneExpInf is used there; at 1 the root is
    // 0 and the result log(1) = 0.
    L = L <= 1e-14 ? kBorneExpInf : LogRacine(L);
    U = U >= 1 ? 0 : LogRacine(U);
  } else if (t == "spéciale") {
    L = 0;
    U = 1;
  }
  return true;
}

}  // namespace

// True where the range must be folded at 0 first, so that TransformeBornes gets ends that are not
// negative. The texts must match those compared there letter for letter.
bool TransformationDeuxCotes(const std::string& t) {
  return t == "X=|V|" || t == "X=sqr(|V|)" || t == "X=V^2" || t == "X=arcsin(sqr(|V|)) [-1<=V<=1]" ||
         t == "X=|V|^r" || t == "X=log(|V|)" || t == "X=|V|/(1+|V|)" ||
         t == "X=log(V)/(1-|V|) [-1<=V<=1]" || t == "X=|V|/(1-|V|) [-1<=V<=1]" || t == "X=1/(1+V)";
}

// Components are numbered from 1, and Poids serves only to count them. The other vectors must be
// at least as long, or at() raises and the status is -1. The bounds and flags are written on
// failure too, with the values reached by then.
int16_t BornesDistribution(const std::string& Tdis, int16_t ModeIntervalle, const std::string& Transfo,
                           double& ValTransPuissance, int16_t CTronc, double D, double E,
                           const std::vector<double>& Poids, const std::vector<double>& Param1,
                           const std::vector<double>& Param2, const std::vector<double>& Param3,
                           const std::vector<double>& Param4, const std::vector<double>& NonCentre,
                           const std::vector<double>& Position, const std::vector<double>& Echelle,
                           double TransPosition, double TransEchelle, double& BorneInf, int16_t& BorneInfInfinie,
                           double& BorneSup, int16_t& BorneSupInfinie) {
  // An inverted range, so that the first value given through v replaces it. A code without rules
  // carries these starting values into the later steps.
  double L = kInf, U = -kInf;
  int16_t statut = 0;
  try {
    const Tables& t = LesTables();
    const size_t m = Poids.size();
    // The tables never change once filled.
    thread_local DerniereRecherche<const Regles*> derniere;
    const Regles* regles = derniere(Tdis, 0, [&t](std::string_view code) -> const Regles* {
      const auto it = t.parCode.find(std::string(code));
      return it == t.parCode.end() ? nullptr : &it->second;
    });
    for (bool inferieure : {true, false}) {
      if (!regles) break;
      const Action action = inferieure ? regles->inf : regles->sup;
      if (!action) continue;
      double& borne = inferieure ? L : U;
      for (size_t i = 1; i < m; ++i) {
        const Regle r{Param1.at(i),   Param2.at(i),   Param3.at(i), Param4.at(i), NonCentre.at(i),
                      Position.at(i), Echelle.at(i),  ModeIntervalle, &Param1,     &Param2,
                      inferieure,     &borne};
        action(r);
        // No component can widen an infinite end. Stopping also keeps a later fixe from replacing
        // it and later rules from calculating with it.
        if (borne == (inferieure ? -kInf : kInf)) break;
      }
    }
    const int16_t mode = TransformationDeuxCotes(Transfo) ? -1 : ModeIntervalle;
    if (mode != 0) {
      // -3 to 2 contains 0, so its absolute values run from 0 to 3; U is set first because it
      // needs the old L. -5 to -2 becomes 5 and 2, which are swapped.
      if (L < 0 && 0 < U) {
        U = std::max(std::fabs(L), std::fabs(U));
        L = 0;
      } else {
        L = std::fabs(L);
        U = std::fabs(U);
        if (L > U) std::swap(L, U);
      }
    }
    if (!Transfo.empty()) {
      if (!TransformeBornes(Transfo, ValTransPuissance, L, U)) {
        statut = -1;
      } else {
        // TransPosition and TransEchelle count only when a transformation is named.
        L = TransformationAffine(L, TransPosition, TransEchelle);
        U = TransformationAffine(U, TransPosition, TransEchelle);
        if (L > U) std::swap(L, U);
      }
    }
    if (statut == 0 && CTronc != 0) {
      // The limits apply to the transformed variable, and one beyond the opposite end is ignored:
      // on 0 to 10, D = 2 and E = 8 give 2 to 8, while D = 12 leaves L at 0.
      if (D < U) L = std::max(L, D);
      if (E > L) U = std::min(U, E);
    }
  } catch (const std::exception&) {
    statut = -1;
  }
  BorneInf = L;
  BorneSup = U;
  // The threshold is far below kInf because an infinite end may have been scaled since: half of
  // kInf still counts as infinite.
  BorneInfInfinie = L <= -1e50 ? -1 : 0;
  BorneSupInfinie = U >= 1e50 ? -1 : 0;
  return statut;
}
