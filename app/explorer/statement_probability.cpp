/*
 * Turns a statement kind and its values into a probability. The values are put in range and order,
 * then the distribution function is read at one or two points, from the sample instead when one is
 * given and the law's evaluation reports a code, and kinds 2, 4 and 6 take the complement.
 */
#include "app/explorer/statement_probability.h"

#include <algorithm>
#include <cmath>

#include "app/explorer/characteristics_grid.h"

ValeursEnonce AjusteValeursEnonce(int kind, bool discrete, double x, double x2, double inf, double sup) {
  ValeursEnonce v{x, x2};
  if (kind == 3 || kind == 4) v.x = std::fabs(v.x);
  if (kind == 0 || kind == 9) v.x = std::clamp(v.x, inf, sup);
  if (kind == 5 || kind == 6) {
    v.x2 = std::clamp(v.x2, inf, sup);
    if (discrete) v.x2 = std::nearbyint(std::fabs(v.x2));
    if (v.x2 < v.x) std::swap(v.x, v.x2);
  }
  return v;
}

ProbabiliteEnonce ProbabiliteDepuisValeurs(int kind, bool discrete, double x, double x2,
                                           const FonctionRepartition& F, const FonctionRepartition* tirages) {
  // F counts x itself for integer-valued laws, so a strict upper bound is read one lower: kind 5
  // with 2 and 5 gives F(4) - F(2), the chance of 3 or 4, and kind 6 its complement.
  const double decalage = discrete && (kind == 3 || kind == 4) ? -1 : 0;
  const double decalage2 = discrete ? -1 : 0;
  const bool symetrique = !discrete && (kind == 3 || kind == 4);
  const bool deuxValeurs = kind == 5 || kind == 6;
  ProbabiliteEnonce r;
  ValeurRepartition v1 = F(x + decalage, symetrique);
  // Any nonzero code switches to the sample, not just a negative one.
  if (v1.code != 0 && tirages) {
    v1 = (*tirages)(x + decalage, symetrique);
    r.tirage = true;
  }
  r.code = v1.code;
  if (v1.code < 0) {
    r.echec = true;
    return r;
  }
  r.P = v1.F;
  if (deuxValeurs) {
    ValeurRepartition v2 = r.tirage ? (*tirages)(x2 + decalage2, false) : F(x2 + decalage2, false);
    if (v2.code != 0 && tirages && !r.tirage) {
      v1 = (*tirages)(x + decalage, false);
      v2 = (*tirages)(x2 + decalage2, false);
      r.tirage = true;
      r.code = v1.code;
    }
    r.code2 = v2.code;
    if (r.code < 0 || v2.code < 0) {
      r.echec = true;
      return r;
    }
    r.P = std::fabs(v2.F - v1.F);
  }
  if (kind == 2 || kind == 4 || kind == 6) r.P = 1 - r.P;
  return r;
}

const char* MessageCodeEnonce(int code, int code2, int langue) {
  if (code == 22 || code2 == 22) return "approximation";
  if (code == 3) return MotsCaracteristiquesLangue(langue).precision;
  return "";
}

// With L = 4, p = 0.5, F1 = 0.4 and F2 = 0.6 the mark falls at 4.5; equal F1 and F2 give L, which
// avoids dividing by 0.
double ValeurMarquee(double L, double p, double F1, double F2, bool discrete) {
  return discrete && F2 != F1 ? L + (p - F1) / (F2 - F1) : L;
}
