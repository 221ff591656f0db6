/*
 * Turns the text of a variable transformation into what the distribution and density calculations
 * need: the point of V that a standardised value x' comes from, and how to use it. The text is
 * first matched to an internal form, which both evaluations then switch on. The distribution side
 * returns the point with its kind and the flags for combining F_V values; the density side returns
 * the point with the factor |dv/dx| or a marker replacing it. Nothing is kept between calls.
 */
#include "app/distributions/evaluation/variable_transformations.h"

#include <cmath>
#include <string_view>

#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

// The texts in the order they are tested; the constants are used as the
// system writes them (1.5707963267949, not the full π/2).
enum class Forme {
  // The order must stay that of kTextes, since the index of a matching text is cast straight to a
  // Forme: index 0 is Abs, index 19 LogRacine. Aucune stays last, outside the texts.
  Abs, Double, RacineAbs, Carre, Puissance, Inverse, LogAbs, Exp, ArcSinus, ArcSinRacine, AbsSurUnPlus,
  AbsSurUnMoins, Logistique, LogSurUnMoins, UnMoins, MoinsUn, RapportUn, RapportDeux, InverseUnPlus, LogRacine,
  Aucune
};

// No transformation, the common case, is told before any text is compared.
Forme FormeDe(const std::string& t) {
  if (t.empty()) return Forme::Aucune;
  static constexpr std::string_view kTextes[] = {
      "X=|V|", "X=double(V) (V>ZERO)", "X=sqr(|V|)", "X=V^2", "X=|V|^r", "X=1/V", "X=log(|V|)", "X=exp(V)",
      "X=arcsinus(V) [-1<=V<=1]", "X=arcsin(sqr(|V|)) [-1<=V<=1]", "X=|V|/(1+|V|)",
      "X=|V|/(1-|V|) [-1<=V<=1]", "X=exp(V)/(1+exp(V))", "X=log(V)/(1-|V|) [-1<=V<=1]", "X=1-V", "X=V-1",
      "X=(V-1)/(V+1)", "X=2(V-1)/(V+1)", "X=1/(1+V)", "X=log[(1-sqr(1-V))/(1+sqr(1-V))] [-1<=V<=1]"};
  // The comparison is exact, so a text that differs by one space falls through to Aucune and is
  // treated as no transformation. The bound 20 must follow the number of texts.
  for (int i = 0; i < 20; ++i)
    if (t == kTextes[i]) return static_cast<Forme>(i);
  return Forme::Aucune;
}

GenreTransformation Genre(Forme f) {
  switch (f) {
    case Forme::Abs: case Forme::RacineAbs: case Forme::Carre: case Forme::Puissance: case Forme::LogAbs:
    case Forme::ArcSinRacine: case Forme::AbsSurUnPlus: case Forme::AbsSurUnMoins: case Forme::LogSurUnMoins:
      return GenreTransformation::DeuxCotes;
    case Forme::Double: return GenreTransformation::Repliee;
    case Forme::Inverse: case Forme::InverseUnPlus: return GenreTransformation::SigneCoupe;
    case Forme::UnMoins: return GenreTransformation::Complement;
    case Forme::Aucune: return GenreTransformation::Aucune;
    // Increasing forms land here, and so would a new form given no case of its own: one that
    // decreases or folds V needs its own line above.
    default: return GenreTransformation::Croissante;
  }
}

}  // namespace

GenreTransformation GenreDe(const std::string& transfo) { return Genre(FormeDe(transfo)); }

PointTransforme InverseTransformation(const std::string& transfo, double x, double r) {
  const Forme f = FormeDe(transfo);
  PointTransforme p;
  p.genre = Genre(f);
  double& v = p.v;
  switch (f) {
    case Forme::Abs: case Forme::Double: v = std::fabs(x); break;
    case Forme::RacineAbs: v = x >= 1e154 ? kBorneInfinie : x * x; break;
    case Forme::Carre: v = vb::Sqr(x); break;
    case Forme::Puissance:
      if (x < 0) vb::Raise(5);
      // A zero is moved to 1e-100 so that a negative exponent has a value: with r = -2, v =
      // (1e-100)^(-0.5) = 1e50, where 0 would be a division by zero.
      v = vb::Power(x == 0 ? 1e-100 : x, vb::Divide(1.0, r));
      break;
    case Forme::Inverse:
      if (x == 0) { v = 0; break; }
      v = vb::Divide(1.0, x);
      p.cote = x > 0 ? 1 : 2;
      break;
    case Forme::LogAbs: v = vb::Exp(x); break;
    case Forme::Exp: v = x > 0 ? std::log(x) : kBorneExpInf; break;
    // Beyond the written ±π/2 the sine would turn back, so v goes to -2 or 2, outside [-1, 1]: a V
    // confined there has F = 0 or 1.
    case Forme::ArcSinus: v = x < -kDemiPiEcrit ? -2 : (x > kDemiPiEcrit ? 2 : std::sin(x)); break;
    case Forme::ArcSinRacine:
      v = x < 0 ? -1 : (x > kDemiPiEcrit ? 2 : std::sin(x) * std::sin(x));
      break;
    case Forme::AbsSurUnPlus: v = x >= 1 ? kBorneInfinie : vb::Divide(x, 1 - x); break;
    case Forme::AbsSurUnMoins: v = x > 0 ? x / (x + 1) : 0; break;
    case Forme::Logistique: v = x >= 1 ? kBorneInfinie : (x <= 0 ? -kBorneInfinie : std::log(x / (1 - x))); break;
    case Forme::LogSurUnMoins:
      // Both ends are cut before exp is taken: a huge x would otherwise give infinity over
      // infinity. In between, x = 0 gives v = 0.5.
      if (x < kBorneExpInf) v = 0;
      else if (x > kBorneExpSup) v = 1;
      else v = std::exp(x) / (std::exp(x) + 1);
      break;
    case Forme::UnMoins: v = 1 - x; break;
    case Forme::MoinsUn: v = x + 1; break;
    // Solves x = (V-1)/(V+1) for V: x = 0.5 gives 1.5/0.5 = 3, and (3-1)/(3+1) is 0.5 again.
    case Forme::RapportUn: v = vb::Divide(x + 1, 1 - x); break;
    case Forme::RapportDeux: v = vb::Divide(x + 2, 2 - x); break;
    case Forme::InverseUnPlus:
      if (x == 0) { v = 0; break; }
      // Here r multiplies V, though the text does not show it: with r = 2, x = 0.5 gives v = 0.5/1
      // = 0.5, and 1/(1 + 2·0.5) = 0.5.
      v = vb::Divide(1 - x, vb::Checked(x * r));
      p.cote = x > 0 ? 1 : 2;
      // The pole of 1/(1+rV) is at V = -1/r: cutting at 0 gave F above 1 for
      // a V that takes values on both sides of -1/r.
      p.coupure = vb::Divide(-1.0, r);
      p.decroissante = r < 0;
      break;
    case Forme::LogRacine:
      if (x >= kBorneExpInf && x <= 0) {
        const double e = std::exp(x), s = (1 - e) / (e + 1);
        // s is sqr(1-V) recovered from x, hence V = 1 - s²; x = 0 gives s = 0 and v = 1, the upper
        // end.
        v = 1 - s * s;
      } else {
        // X is never above 0: F is F_V(1) there, not the F_V(-1) = 0 of the
        // form's other end.
        v = x > 0 ? 1 : -1;
      }
      break;
    case Forme::Aucune: v = x; break;
  }
  // The forms whose values are never negative have F = 0 below 0; log(|V|)
  // and log(V)/(1-|V|) take every real value.
  p.sousSupport = x < 0 && (f == Forme::Abs || f == Forme::RacineAbs || f == Forme::ArcSinRacine ||
                            f == Forme::AbsSurUnPlus || f == Forme::AbsSurUnMoins);
  // With r < 0, |V|^r falls as |V| grows, so X <= x means |V| >= v and the two-sided probability
  // is that of the opposite event.
  p.puissanceNegative = f == Forme::Puissance && r < 0;
  vb::Checked(v);
  return p;
}

PointDensite TransformationDensite(const std::string& transfo, double x, double xp, double r) {
  PointDensite p;
  double& u = p.u;
  // Each case calls this before setting u or the factor, so an invalid point carries only
  // defaults, and it leaves without the checks at the end.
  auto invalide = [&p] { p.valide = false; return p; };
  const Forme f = FormeDe(transfo);
  switch (f) {
    // |V|, |V|/(1+|V|) and |V|/(1-|V|) are never negative: no density below 0,
    // as their distribution function is 0 there (not the mirrored density).
    case Forme::Abs:
      if (xp < 0) return invalide();
      u = xp;
      break;
    // Half the density of V goes to each sign of x', which keeps the total mass at 1.
    case Forme::Double: u = std::fabs(xp); p.facteur = 0.5; break;
    case Forme::RacineAbs:
      if (xp < 0) return invalide();
      u = vb::Checked(xp * xp);
      p.facteur = 2 * xp;
      break;
    case Forme::Carre:
      if (xp < 0) return invalide();
      u = std::sqrt(xp);
      // The factor 1/(2·sqr(x')) has no value at 0, so the marker stands in for it; at x' = 4, u =
      // 2 and the factor is 0.25.
      if (xp == 0) p.particulier = FacteurParticulier::OrdonneeMoinsUn;
      else p.facteur = 0.5 / u;
      break;
    case Forme::Puissance: {
      // A negative x' is no value of |V|^r.
      if (xp < 0 || (xp == 0 && r < 0)) return invalide();
      const double e = vb::Divide(1.0, r);
      if (xp == 0) {
        u = 0;
        // At 0 the factor |e|·x'^(e-1) depends on e = 1/r: r = 0.5 gives 2·x', which vanishes,
        // while r = 2 gives 0.5·x'^(-0.5), which grows without bound.
        p.particulier = e - 1 > 0 ? FacteurParticulier::OrdonneeZero : FacteurParticulier::OrdonneeMoinsUn;
      } else {
        u = vb::Power(xp, e);
        p.facteur = vb::Checked(std::fabs(e) * vb::Power(xp, e - 1));
      }
      break;
    }
    case Forme::Inverse:
      if (xp == 0) return invalide();
      u = 1 / xp;
      // |dv/dx| of 1/x' is 1/x'², which is u² and positive on both sides of 0.
      p.facteur = vb::Checked(u * u);
      break;
    case Forme::LogAbs:
      u = xp < kBorneExpSup ? std::exp(xp) : kBorneInfinie;
      p.facteur = u;
      break;
    case Forme::Exp:
      if (xp <= 0) return invalide();
      u = std::log(xp);
      p.facteur = 1 / xp;
      break;
    case Forme::ArcSinus:
      if (xp < -kDemiPiEcrit || xp > kDemiPiEcrit) return invalide();
      u = std::sin(xp);
      p.facteur = std::cos(xp);
      break;
    case Forme::ArcSinRacine:
      if (xp < 0 || xp > kDemiPiEcrit) return invalide();
      u = std::sin(xp) * std::sin(xp);
      p.facteur = 2 * std::sin(xp) * std::cos(xp);
      break;
    case Forme::AbsSurUnPlus:
      if (xp < 0) return invalide();
      if (xp < 1) {
        u = xp / (1 - xp);
        p.facteur = vb::Checked(1 / ((1 - xp) * (1 - xp)));
      } else {
        u = kBorneInfinie;
        p.facteur = 1 / ((1 - kBorneExpSup) * (1 - kBorneExpSup));
      }
      break;
    case Forme::AbsSurUnMoins:
      if (xp < 0) return invalide();
      u = xp / (xp + 1);
      p.facteur = 1 / ((xp + 1) * (xp + 1));
      break;
    case Forme::Logistique:
      u = xp > 0 && xp < 1 ? std::log(xp / (1 - xp)) : kBorneInfinie;
      // Close to 1 the factor 1/((1-x')x') explodes, so the ordinate is dropped slightly before
      // the end, though u is still finite there. Outside (0, 1) the point stays valid but takes
      // the same marker.
      if (xp > 0 && xp < 0.999999999999) p.facteur = 1 / ((1 - xp) * xp);
      else p.particulier = FacteurParticulier::OrdonneeMoinsUn;
      break;
    case Forme::LogSurUnMoins: {
      // The exponent is capped so that e and its square in the factor stay usable; x' = 0 gives e
      // = 1, u = 0.5 and a factor of 0.25.
      const double e = std::exp(xp < kBorneExpSup ? xp : kBorneExpSup);
      u = xp < kBorneExpSup ? e / (e + 1) : 1;
      p.facteur = vb::Checked(e / ((e + 1) * (e + 1)));
      break;
    }
    // This form and the next only shift or mirror V, so |dv/dx| is the default factor 1.
    case Forme::UnMoins: u = 1 - xp; break;
    case Forme::MoinsUn: u = xp + 1; break;
    // x' = 1 and x' = 2 are the images of an infinite V: no ordinate there
    // rather than a division by zero that would end the whole curve.
    case Forme::RapportUn:
      if (xp == 1) return invalide();
      u = vb::Checked((xp + 1) / (1 - xp));
      p.facteur = vb::Checked(2 / ((1 - xp) * (1 - xp)));
      break;
    case Forme::RapportDeux:
      if (xp == 2) return invalide();
      u = vb::Checked((xp + 2) / (2 - xp));
      p.facteur = vb::Checked(4 / ((2 - xp) * (2 - xp)));
      break;
    case Forme::InverseUnPlus:
      if (xp == 0) return invalide();
      u = vb::Divide(1 - xp, vb::Checked(xp * r));
      // |dv/dx|: a negative r would give a negative density.
      p.facteur = std::fabs(vb::Divide(1.0, vb::Checked(xp * xp * r)));
      break;
    case Forme::LogRacine: {
      if (xp < kBorneExpInf || xp > 0) return invalide();
      const double e = std::exp(xp), s = (1 - e) / (e + 1);
      u = 1 - s * s;
      // Derivative of 1 - s² with s = (1-e)/(1+e): it falls to 0 at x' = 0, where e = 1.
      p.facteur = 4 * e * (1 - e) / ((e + 1) * (e + 1) * (e + 1));
      break;
    }
    // The one form that reads the raw abscissa x and not x'; swapping them would change the
    // untransformed density wherever the two differ.
    case Forme::Aucune: u = x; break;
  }
  vb::Checked(u);
  vb::Checked(p.facteur);
  return p;
}
