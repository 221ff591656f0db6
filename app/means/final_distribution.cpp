/*
 * Turns the summary of a comparison of means into the descriptors, symbols and titles of five
 * curves. The steps share one CalculFinal, which they correct in place, and one
 * DistributionsEffet, which they fill. The observations are checked first, because the design
 * numbers computed there serve the later steps; then come the initial distribution, the
 * combination, the predictive widening, the tags and the curves. Curve 1 must be described before
 * curves 2, 3 and 5, which reuse its q′ and its number of variables. DecritCorrelation is a
 * separate path that fills curve 3 alone.
 */
#include "app/means/final_distribution.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/means/moment_approximation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/number_display.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace {

// A ratio of a location to its scale, 1e10 for a null scale.
double Rapport(double d, double e) { return e == 0 ? kDegresLiberteMax : vb::Divide(d, e); }

// b widened by the future b, as √(b² + bf²).
double Elargi(double b, double bf) { return vb::Sqr(b * b + bf * bf); }

std::string Complete(const std::string& titre, const std::string& symbole, const std::string& suffixe) {
  return titre + " " + symbole + suffixe;
}

}  // namespace

// The final codes, titles, symbols, centres, LocalisationFinale and RapportFinal are not reset
// here, so they hold the last run's values until a step sets them again.
void DistributionsEffet::Renouvelle() {
  CodesInitiales = {};
  CodesObservations = {};
  for (Descripteur* x : {&Finale1, &Finale2, &Finale3, &Initiale1, &Initiale2, &Initiale3}) *x = Descripteur{};
  ParametresObservations = {};
  DecalagesFinales = {};
  DecalagesCourbes = {};
  FacteursFinales = {0, 1, 1, 1};
  FacteursCourbes = {0, 1, 1, 1};
  CourbesAffichees = {};
}

Echec VerifieObservations(CalculFinal& c, DistributionsEffet& r) {
  Echec echec;
  if (c.q < 0) {
    c.q = -c.q;
    c.qCorrige = true;
  }
  // A null design number would make the products below null, so it counts as 1; this is done only
  // when the observations are in use.
  if (c.Observations) {
    double* plan[] = {&c.v, &c.w, &c.R};
    for (int i = 0; i < 3; ++i)
      if (*plan[i] == 0) {
        *plan[i] = 1;
        c.PlanCorrige[i] = true;
      }
  }
  // With v = 2, w = 3 and R = 1, circularity gives 6 degrees of freedom on 1 variable, its absence
  // 2 degrees of freedom on 3 variables. The dimension is 6 both ways.
  r.DlComparaison = c.Circularite ? c.v * c.w : c.v;
  r.NombreVariables = c.Circularite ? c.R : c.R * c.w;
  r.DimensionEffet = r.DlComparaison * r.NombreVariables;
  // The return comes after the design numbers because VerifieInitiale and Combine need
  // DlComparaison even without observations.
  if (!c.Observations) return echec;

  // The value typed as b is then the scale itself.
  if (c.ModeEntree == 6 || c.ModeEntree == 7 || c.EgaliteRefusee || r.NombreVariables != 1) c.s = 1;
  // With more than one dimension d is a magnitude without direction, so only its absolute value is
  // kept.
  if (r.DimensionEffet > 1 && c.d < 0) {
    c.d = -c.d;
    c.dCorrige = true;
  }
  // A missing or null b is accepted only when equality is assumed with a single variable: the
  // effect is then undefined and only the variance is estimated. Elsewhere it is refused.
  if (!(c.b > 0)) {
    if (c.EgaliteSupposee && r.NombreVariables == 1)
      c.EffetIndefini = true;
    else if (c.EgaliteSupposee)
      echec = {22, Echec::Don4};
    else
      echec = {int16_t(c.ModeEntree == 7 ? 22 : 23), Echec::Don4};
  }
  if (c.q == 0) echec = {21, Echec::Don3};
  // When s was set to 1 above, e is simply b. A null s is tolerated only if an initial
  // distribution can supply the variability.
  if (c.s != 0) {
    c.e = c.s * c.b;
  } else {
    c.EcartNul = true;
    if (!c.Initiale) echec = {24, Echec::Don2};
  }
  return echec;
}

Echec VerifieInitiale(CalculFinal& c, DistributionsEffet& r) {
  Echec echec;
  // An empty box means an undefined effect, whereas a typed 0 is refused.
  if (c.b0Saisi) {
    if (c.b0 == 0) echec = {22, Echec::Init4};
  } else {
    c.EffetIndefini = true;
  }
  if (c.Observations && c.s0Saisi && c.s0 == 0 && c.q0 > 0) echec = {24, Echec::Init2};
  if (echec()) return echec;
  // The floor keeps the sum in Combine from falling below q: with DlComparaison = 2, q0 = −5
  // becomes −2, and q = 10 gives q′ = 10 − 2 + 2 = 10.
  if (c.q0 < -r.DlComparaison) {
    c.q0 = -r.DlComparaison;
    c.q0Releve = true;
  }
  // A negative q0 brings no information on the variance; with s0 = 0 its term q0·s0² vanishes
  // instead of being subtracted. e0 is computed after this so that it follows.
  if (c.q0 < 0) {
    c.s0 = 0;
    c.s0Annule = true;
  }
  c.e0 = c.b0 * c.s0;
  return echec;
}

void VerifieFutur(CalculFinal& c) {
  if (c.Predictive && c.qf < 1) c.Supprimee[2] = c.Supprimee[3] = true;
}

bool Combine(CalculFinal& c, DistributionsEffet& r) {
  if (c.Observations && c.Initiale) {
    // With an undefined effect only the variances are pooled, weighted by their degrees of
    // freedom: q = 10, s = 2, q0 = 5, s0 = 1 give s′² = 45/15 = 3. d′, b′ and e′ are not set.
    if (c.EffetIndefini) {
      c.qF = c.q + c.q0;
      c.sF = vb::Sqr(vb::Divide(c.q * c.s * c.s + c.q0 * c.s0 * c.s0, c.qF));
      return true;
    }
    // An unbounded b0 is kept as 1e300, whose square exceeds the range of a double; 1e100 squared
    // still fits.
    if (c.b0 > kPlafond) {
      c.b0 = kPlafond;
      c.b0Plafonne = true;
    }
    if (c.b > kPlafond) {
      c.b = kPlafond;
      c.bPlafonne = true;
    }
    const double cc = c.b0 * c.b0 + c.b * c.b;
    // Each centre is weighted by the square of the other one's b, so the more precise centre
    // counts more: b = 1, b0 = 2, d = 3, d0 = 8 give (4·3 + 1·8)/5 = 4, and b′ = 2/√5 = 0.894.
    c.dF = vb::Divide(c.b0 * c.b0 * c.d + c.b * c.b * c.d0, cc);
    c.bF = vb::Divide(c.b0 * c.b, vb::Sqr(cc));
    if (c.q0 > kPlafond) {
      c.q0 = kPlafond;
      c.q0Plafonne = true;
    }
    if (c.q > kPlafond) {
      c.q = kPlafond;
      c.qPlafonne = true;
    }
    c.qF = c.q + c.q0 + r.DlComparaison;
    const double ecart = c.d0 - c.d;
    // The distance between the two centres adds to the variance. Continuing with q = 10, q0 = 4, s
    // = s0 = 1 and DlComparaison = 1, it adds 25/5 = 5, so s′² = (10 + 4 + 5)/15 = 1.27.
    c.sF = vb::Sqr(vb::Divide(c.q * c.s * c.s + c.q0 * c.s0 * c.s0 + vb::Divide(ecart * ecart, cc), c.qF));
    c.eF = c.sF * c.bF;
    return true;
  }
  if (c.Initiale) {
    c.dF = c.d0;
    c.bF = c.b0;
    c.sF = c.s0;
    c.qF = c.q0;
    c.eF = c.e0;
    return true;
  }
  if (c.Observations) {
    c.dF = c.d;
    c.bF = c.b;
    c.sF = c.s;
    c.qF = c.q;
    c.eF = c.e;
    return true;
  }
  return false;
}

void ElargitEtPlafonne(CalculFinal& c) {
  // All three columns are widened, since the observations-alone and initial curves are also drawn
  // as predictions: b = 0.6 with bf = 0.8 becomes 1. Each e is recomputed from its new b, and a
  // second call would widen again.
  if (c.Predictive) {
    c.bF = Elargi(c.bF, c.bf);
    c.eF = c.sF * c.bF;
    c.b = Elargi(c.b, c.bf);
    c.e = c.s * c.b;
    c.b0 = Elargi(c.b0, c.bf);
    c.e0 = c.b0 * c.s0;
  }
  c.qF = std::min(c.qF, kDegresLiberteMax);
}

// The tags have to be made before DecritCourbe1, which multiplies q′ by w under circularity; they
// show q′ without that factor.
std::array<std::string, 5> TagsFinals(CalculFinal& c, DistributionsEffet& r, const std::string& MotInfini) {
  std::array<std::string, 5> tags;
  if (c.EffetIndefini) {
    tags[1] = "/";
    tags[4] = "0";
    c.Supprimee[1] = c.Supprimee[3] = true;
  } else {
    tags[1] = FormateNombreLibre(c.dF);
    tags[4] = FormateNombreLibre(c.bF);
  }
  tags[2] = FormateNombreLibre(c.sF);
  tags[3] = c.qF >= kDegresLiberteMax ? MotInfini : FormateNombreLibre(c.qF);
  r.CentresCourbes[1] = c.dF;
  r.CentresCourbes[2] = c.sF;
  return tags;
}

bool DecritCourbe1(CalculFinal& c, DistributionsEffet& r, const MotsCourbes& mots, double& t) {
  // q′ is changed in place and DecritCourbes235 reads the product, so this step must run once per
  // run: q′ = 10 with w = 3 becomes 30.
  if (c.Circularite) c.qF = c.w * c.qF;
  r.LocalisationFinale = c.dF;
  r.CodesObservations[1] = std::string(Codetg);
  r.CodesInitiales[1] = std::string(Codetg);
  // In these descriptors P[2] holds the degrees of freedom, P[6] the location and P[7] the scale.
  auto& obs = r.ParametresObservations[1].P;
  obs[1] = 0;
  obs[2] = c.q;
  obs[6] = c.d;
  obs[7] = c.e;
  auto& ini = r.Initiale1.P;
  ini[1] = 0;
  ini[2] = c.q0;
  ini[6] = c.d0;
  ini[7] = c.e0;
  auto& fin = r.Finale1.P;
  const double m = r.DimensionEffet, A = r.DlComparaison;
  fin[1] = m;
  c.Q = c.qF;
  c.M = r.NombreVariables;
  auto& symbole = r.SymbolesCourbes;
  auto& titre = r.TitresCourbes;
  bool scalaire = false;

  // Several degrees of freedom on several variables have no exact form here, so an approximate law
  // is matched by its moments. It needs Q − M > 3; a returned −1 means no match, and curves 1 and
  // 3 are dropped.
  if (std::min(A, c.M) > 1) {
    double D = 0, S = 0;
    const double V = ApproximeParMoments(A, c.Q, c.M, c.dF, c.eF, D, S);
    if (V == -1) {
      c.Q = -1;
      fin[7] = 0;
      c.Supprimee[1] = c.Supprimee[3] = true;
    } else {
      r.CodesFinales[1] = std::string(Codepsi);
      symbole[1] = "¤z|S";
      titre[1] = IntituleEcart + mots.Par + "S" + MotGrandeur;
      r.RapportFinal = V;
      fin[2] = D;
      fin[5] = 0;
      fin[7] = vb::Sqr(vb::Divide(S, A * c.M)) * c.bF;
    }
    // The routine sets nothing for curve 4 here: it takes curve 1's, so
    // that its legend does not grow at each run.
    symbole[4] = symbole[1];
    titre[4] = titre[1];
  } else {
    // Each variable beyond the first costs one degree of freedom, and the scale is stretched to
    // compensate: Q = 10 and M = 3 give Q2 = 8 and a factor √(10/8) = 1.118. With M = 1 nothing
    // changes.
    const double Q2 = c.Q - c.M + 1;
    if (Q2 < 0) {
      fin[7] = c.eF;
      c.Supprimee[1] = true;
    } else {
      fin[2] = Q2;
      fin[7] = vb::Sqr(vb::Divide(c.Q, Q2)) * c.eF;
      if (m != 1) {
        r.CodesFinales[1] = std::string(Codepsi);
        if (c.M == 1) {
          symbole[1] = "¤l";
          titre[1] = mots.EffetMoyennes + MotGrandeur;
          symbole[4] = "¤z";
          titre[4] = mots.Ecart + MotGrandeur;
        } else {
          // One degree of freedom, several variables: opened as the one-variable title.
          symbole[1] = "¤l|S";
          titre[1] = mots.EffetMoyennes + mots.Par + "S" + MotGrandeur;
          symbole[4] = "¤z|S";
          titre[4] = IntituleEcart + mots.Par + "S" + MotGrandeur;
        }
        fin[6] = 0;
        // With d′ = 2, e′ = 1, Q = 10 and M = 3 the ratio is 4·0.8 = 3.2, and P[5] is m times
        // that. A null e′ leaves both as they were.
        if (c.eF != 0) {
          const double x = vb::Divide(c.dF, c.eF);
          r.RapportFinal = x * x * vb::Divide(Q2, c.Q);
          fin[5] = m * r.RapportFinal;
        }
      } else {
        r.CodesFinales[1] = std::string(Codetg);
        symbole[4] = "¤z=" + NotationDifference;
        titre[4] = mots.Ecart;
        if (c.Predictive) {
          symbole[1] = NotationObservee;
          c.Suffixe = mots.SuffixeFutur;
        } else {
          symbole[1] = NotationVraie;
        }
        titre[1] = mots.EffetMoyennes;
        fin[6] = c.dF;
        if (c.eF != 0) {
          t = vb::Divide(c.dF, c.eF);
          r.RapportFinal = t * t;
          scalaire = true;
        } else {
          c.PrepVide = true;
        }
      }
    }
  }
  // The branches that suppress curve 1 set no title for it, so the finished text of an earlier run
  // may still be there; completing it again would append the symbol twice.
  if (!c.Supprimee[1])
    for (int k : {1, 4}) titre[k] = Complete(titre[k], symbole[k], c.Suffixe);
  return scalaire;
}

void DecritCourbes235(CalculFinal& c, DistributionsEffet& r, const MotsCourbes& mots,
                      const std::array<bool, 4>& CourbesDisponibles) {
  const double m = r.DimensionEffet;
  auto& symbole = r.SymbolesCourbes;
  auto& titre = r.TitresCourbes;
  Descripteur* fin[] = {nullptr, &r.Finale1, &r.Finale2, &r.Finale3};
  Descripteur* obs[] = {nullptr, &r.ParametresObservations[1], &r.ParametresObservations[2],
                        &r.ParametresObservations[3]};
  Descripteur* ini[] = {nullptr, &r.Initiale1, &r.Initiale2, &r.Initiale3};
  // The three kinds of a curve: final, observations alone, initial.
  auto trois = [&](int k) { return std::array<Descripteur*, 3>{fin[k], obs[k], ini[k]}; };
  auto codes = [&](int k, std::string_view code) {
    r.CodesFinales[k] = r.CodesObservations[k] = r.CodesInitiales[k] = std::string(code);
  };
  // The values follow the order of trois (final, observations, initial), so one index j pairs a
  // descriptor with its own column. The b and e values are already widened under prediction.
  const std::array<double, 3> qs{c.qF, c.q, c.q0}, ss{c.sF, c.s, c.s0}, bs{c.bF, c.b, c.b0}, ds{c.dF, c.d, c.d0},
      es{c.eF, c.e, c.e0};

  // Curve 2.
  for (int j = 0; j < 3; ++j) {
    trois(2)[j]->P[2] = qs[j];
    trois(2)[j]->P[6] = 0;
  }
  // The scale is in the unit of the curve: s = 3 gives P[7] = 9 for the variance and 3 for the
  // standard deviation. Under prediction P[1] takes the future degrees of freedom.
  if (!c.EcartTypeChoisi) {
    titre[2] = mots.Variance;
    if (c.Predictive) {
      c.Suffixe = mots.SuffixeFutur;
      symbole[2] = "s}2#";
      codes(2, CodeF);
      for (Descripteur* x : trois(2)) x->P[1] = c.qf;
    } else {
      symbole[2] = "¤s}2#";
      codes(2, Codeph2Inv);
    }
    for (int j = 0; j < 3; ++j) trois(2)[j]->P[7] = ss[j] * ss[j];
  } else {
    titre[2] = mots.EcartType;
    if (c.Predictive) {
      c.Suffixe = mots.SuffixeFutur;
      symbole[2] = "s";
      codes(2, Codepsi);
      for (Descripteur* x : trois(2)) x->P[1] = c.qf;
    } else {
      symbole[2] = "¤s";
      codes(2, Codephinv);
    }
    for (int j = 0; j < 3; ++j) trois(2)[j]->P[7] = ss[j];
  }
  titre[2] = Complete(titre[2], symbole[2], c.Suffixe);

  // Curve 3.
  for (int j = 0; j < 3; ++j) {
    trois(3)[j]->P[1] = m;
    trois(3)[j]->P[2] = qs[j];
    trois(3)[j]->P[7] = bs[j];
  }
  // A negative q′ leaves titles 3 and 5 untouched, which is why they are completed inside the
  // other branch only.
  if (c.qF < 0) {
    c.Supprimee[1] = c.Supprimee[3] = true;
  } else {
    if (m != 1) {
      r.CodesFinales[3] = std::string(CodeL);
      r.Finale3.P[5] = c.eF == 0 ? kDegresLiberteMax : m * std::pow(vb::Divide(c.dF, c.eF), 2);
      r.Finale3.P[6] = 0;
      // This case overrides the code and parameters just set: the curve becomes a central one with
      // m degrees of freedom.
      if (c.M != 1 && r.DlComparaison != 1) {
        r.CodesFinales[3] = std::string(Codephi);
        r.Finale3.P[5] = 0;
        r.Finale3.P[2] = m;
        symbole[3] = "¤z|¤S";
        titre[3] = IntituleEcart + mots.Par + "¤S" + MotGrandeur;
        // Nothing is set for curve 5 here: it takes curve 3's.
        symbole[5] = symbole[3];
        titre[5] = titre[3];
      } else if (c.M != 1) {
        symbole[3] = "¤l|¤S";
        symbole[5] = "¤z|¤S";
        titre[3] = IntituleEffet + mots.Par + "¤S" + MotGrandeur;
        titre[5] = IntituleEcart + mots.Par + "¤S" + MotGrandeur;
      } else {
        symbole[3] = "¤l/¤s";
        symbole[5] = "¤z/¤s";
        titre[3] = IntituleEffet + MotGrandeur;
        titre[5] = IntituleEcart + MotGrandeur;
      }
    } else {
      for (int j = 0; j < 3; ++j) {
        trois(3)[j]->P[5] = Rapport(ds[j], es[j]);
        trois(3)[j]->P[6] = 0;
      }
      if (!c.Predictive) {
        codes(3, CodeLp);
        symbole[3] = NotationVraieStandardisee;
        titre[3] = IntituleEffet + MentionCohen;
        symbole[5] = "¤z/¤s=" + NotationDifference + "/¤s";
        titre[5] = IntituleEcart;
      } else {
        codes(3, CodeKp);
        const std::array<double, 3> libres{c.qf, c.q, c.q0};
        for (int j = 0; j < 3; ++j) trois(3)[j]->P[3] = std::min(kDegresLiberteMax, libres[j]);
        c.Suffixe = mots.SuffixeFutur;
        titre[3].clear();
        if (c.ChoixPrediction == 0) {
          symbole[3] = NotationObserveeStandardisee;
          titre[3] = IntituleEffet;
        } else if (c.ChoixPrediction == 1) {
          symbole[3] = "t";
          titre[3] = c.Anglais ? "Student" : "t de Student";
          // The scale is divided by the future b, for the statistic rather than the standardized
          // effect: 1 with bf = 0.5 gives 2.
          for (int j = 0; j < 3; ++j) trois(3)[j]->P[7] = vb::Divide(bs[j], c.bf);
        } else if (c.ChoixPrediction == 2 || c.ChoixPrediction == 3) {
          const bool inferieure = c.ChoixPrediction == 2;
          symbole[3] = std::string("L") + (inferieure ? "{" : "}") + c.TexteProba + "#";
          titre[3] = c.Anglais ? c.FinOption + "er limit for " : "limite " + c.FinOption + "érieure pour ";
          for (Descripteur* x : trois(3)) std::swap(x->P[2], x->P[3]);
          int16_t erreur = 0;
          const double tp = ValeurEtStatut(
              QuantileDistribution(
                  0, {.Tdis = std::string(Codetg), .P = {.P2 = c.qf, .P5 = 1}, .D = -kPlafond, .E = kPlafond}, 0, c.p,
                  1e-10),
              erreur);
          const double signe = inferieure ? -1 : 1;
          // P[5]·P[7] comes to ±bf·s·tp, the distance of the limit from the centre: bf = 0.5, s =
          // 3 and tp = 2 give 3, below d for the lower limit and above it for the upper one.
          for (int j = 0; j < 3; ++j) {
            trois(3)[j]->P[7] = ss[j] * bs[j];
            trois(3)[j]->P[5] = signe * vb::Divide(c.bf, bs[j]) * tp;
            trois(3)[j]->P[6] = ds[j];
          }
        }
        // Nothing is set for curve 5 under prediction: it takes curve 3's.
        symbole[5] = symbole[3];
        titre[5] = titre[3];
      }
    }
    for (int k : {3, 5}) titre[k] = Complete(titre[k], symbole[k], c.Suffixe);
  }

  // With q′ at the cap the variance counts as known and has no curve to draw; the negated test
  // also drops a q′ that is not a number.
  if (c.qF >= kDegresLiberteMax || !(c.qF > 0)) c.Supprimee[2] = true;
  for (int k = 1; k <= 3; ++k) r.CourbesAffichees[k] = !c.Supprimee[k] && CourbesDisponibles[k];
}

// For n = 20 pairs P[2] = 18 and P[3] = 19. The other curves are switched off, and their
// descriptors and titles are left as they stand.
void DecritCorrelation(double n, double r, const std::string& Titre, DistributionsEffet& d,
                       const std::array<bool, 4>& CourbesDisponibles) {
  d.SymbolesCourbes[3] = "¤r";
  d.TitresCourbes[3] = Titre + " ¤r";
  d.CodesFinales[3] = std::string(CodeR);
  auto& P = d.Finale3.P;
  P[1] = 1;
  P[2] = n - 2;
  P[3] = n - 1;
  P[5] = r;
  P[6] = 0;
  P[7] = 1;
  d.CourbesAffichees = {false, false, false, CourbesDisponibles[3]};
}
