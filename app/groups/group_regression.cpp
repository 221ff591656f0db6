/*
 * Fits a polynomial to k means by weighted orthogonal components, then derives the effects of the
 * regression and of the residual. AjusteRegression runs the steps in a fixed order on one
 * AjustementRegression: sizing, copying to arrays numbered from 1, ranges, model choice, degrees
 * of freedom, polynomials, estimates, fitted means, equation, effects. Later steps read what
 * earlier ones left there. The order matters most for composante, because MoyennesAjustees ticks
 * component 0 once the counts and sums have been taken. A step that cannot go on ends the fit with
 * a message and title in the same result.
 */
#include "app/groups/group_regression.h"

#include <algorithm>
#include <cmath>

#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

double Puissance(double z, int a) { return a == 0 ? 1.0 : std::pow(z, a); }

std::string TexteEntier(int n) { return std::to_string(n); }

// Pooled over the groups, leaving out those whose coefficient c is 0 when
// `sauf`; sets the common deviation and the error degrees of freedom.
void Commun(AjustementRegression::Effet& f, int k, const std::vector<double>& n, const std::vector<double>& s,
            const std::vector<std::vector<double>>& c, int j, bool sauf) {
  // S1 sums the squares within groups and S2 their degrees of freedom. Sizes 10 and 20 with
  // deviations 2 and 3 give 36 + 171 = 207 over 28, a common deviation of about 2.72.
  double S1 = 0, S2 = 0;
  for (int g = 1; g <= k; ++g) {
    if (sauf && c[g][j] == 0) continue;
    S1 += s[g] * s[g] * (n[g] - 1);
    S2 += n[g] - 1;
  }
  f.ecartTypeCommun = vb::Sqr(vb::Divide(S1, S2));
  f.dlTest = f.dlErreur = S2;
}

// The approximation without equality of variances for the contrast j; false
// when a group of the contrast has fewer than 6 observations.
bool Approximation(AjustementRegression::Effet& f, int k, const std::vector<double>& n, const std::vector<double>& s,
                   const std::vector<std::vector<double>>& c, int j, const std::string& legendeSans) {
  // The degrees of freedom become fractional here, hence two decimals. A non-empty texteCondition
  // is also what the listing tests to recognise an approximate result.
  f.decimalesDl = 2;
  f.texteCondition = " - " + legendeSans + (Langue != 1 ? " égalité des" : " equality of") + " variances";
  double E = 0, V = 0;
  for (int g = 1; g <= k; ++g) {
    const double cg = c[g][j];
    if (cg == 0) continue;
    // The variance term below divides by n - 5, so 6 is the smallest size that keeps it positive.
    if (!(n[g] >= 6)) return false;
    // With r = (n - 1)/(n - 3), the variance of a t with n - 1 degrees of freedom, E adds up the
    // variances of the scaled t's of the groups and V a third of their fourth cumulants.
    const double u = cg * cg / n[g], r = (n[g] - 1) / (n[g] - 3);
    E += r * u * s[g] * s[g];
    V += std::pow(s[g], 4) * u * u * r * r * 2 / (n[g] - 5);
  }
  // Picks the single scaled t whose variance and fourth cumulant match those sums. With one group
  // of 11, V = E^2 * 2/6, so nu = 6 + 4 = 10, which is n - 1 as it should be.
  const double nu = vb::Divide(2 * E * E, V) + 4;
  f.dlTest = f.dlErreur = nu;
  f.ecartTypeEffet = vb::Sqr((nu - 2) / nu * E);
  // Needs ecartTypeCommun from Commun and facteur from Effets, so both must be set before this
  // function runs. It replaces the b and ecartTypeEffet set under equal variances.
  f.b = vb::Divide(f.ecartTypeEffet, f.ecartTypeCommun);
  f.rapportApproximation = vb::Divide(f.facteur, f.b);
  return true;
}

// Last step of the fit: it needs the norms, estimates, sums of squares and fitted means already in
// r. It returns false when the approximation refuses a group that is too small, which
// AjusteRegression turns into message 320.
bool Effets(const EntreesRegression& e, AjustementRegression& r, const std::vector<double>& n,
            const std::vector<double>& s, const std::vector<double>& z, double ponderation) {
  const int k = int(e.y.size()), q = r.nbComposantes, dlr = r.dlResiduelle;
  const double N = r.effectifTotal;
  auto& R = r.regression;
  auto& Q = r.residuelle;
  R.texteDl = TexteEntier(q);
  if (q == 1) {
    R.facteur = 1 / vb::Sqr(r.norme[size_t(r.degre)]);
    R.effet = r.estimation[size_t(r.degre)] - e.hypo;
    // The sum of squares is taken again around the hypothesis. With a norm of 40, an estimate of
    // 1.5 and hypo 0.5, the effect is 1 and the sum 40 instead of 90.
    if (e.hypo != 0) r.scRegression = std::pow(R.effet / R.facteur, 2);
  } else {
    // Unequal sizes lower the mean size used for the effect. Sizes 4, 6 and 8 have variance 4 and
    // N = 18, giving 6 - 4/18 = 5.78; equal sizes keep their plain mean. More than one component
    // implies at least 3 groups, so k - 1 is not 0.
    r.varianceEffectifs = (r.sommeCarresEffectifs - N * N / k) / (k - 1);
    r.effectifMoyenCorrige = N / k - r.varianceEffectifs / N;
    R.facteur = vb::Sqr(vb::Divide(2, (double(k - 1) / q) * r.effectifMoyenCorrige));
    R.effet = vb::Sqr(r.scRegression / q) * R.facteur;
  }
  // Weighted after the effect has been computed, so the effect stays in the unit of the means. The
  // residual sum was weighted earlier, in EstimationsComposantes, which is why the residual effect
  // of groups is divided by the root of the weight below.
  r.scRegression *= ponderation;
  Q.texteDl = TexteEntier(dlr);
  // With one residual degree of freedom the residual is a single component, the first one outside
  // the model. For option 9 with two groups the loop finds none and the index stays 0, the
  // component that PolynomesOrthogonaux rebuilt.
  if (dlr == 1)
    for (int j = 1; j <= k - 1; ++j)
      if (r.composante[size_t(j)] == 0) {
        r.composanteResiduelle = j;
        break;
      }
  if (dlr != 0) {
    Q.facteur = vb::Sqr(dlr / N);
    Q.effet = vb::Sqr(r.scResiduelle / dlr) * Q.facteur;
    if (e.structure == "g") Q.effet /= vb::Sqr(ponderation);
    // A single-component residual gets a sign, opposite to that of its estimate; an estimate of 0
    // gives an effect of 0.
    if (dlr == 1) {
      const double b = r.estimation[size_t(r.composanteResiduelle)];
      Q.effet *= b > 0 ? -1 : b < 0 ? 1 : 0;
    }
  }
  const int option = e.option;
  if (e.structure == "o") {
    R.dlGroupes = 1;
    R.dlOccasions = q;
    Q.dlGroupes = 1;
    Q.dlOccasions = dlr;
    const auto& VC = r.varianceComposante;
    // For option 8, composante[1] was ticked just to count one component. It is cleared here so
    // that the loop below does not add the variance of component 1 to that of component 0.
    if (option == 0 || option == 8) {
      R.variance = VC[0];
      r.composante[1] = 0;
    } else if (option == 9) {
      // In the proportional model component 0 belongs to the residual, and the loop below starts
      // at 1, so its share is entered here.
      Q.variance = Q.facteur * Q.facteur * r.norme[0] * VC[0];
    }
    for (int j = 1; j <= k - 1; ++j) {
      const int cj = r.composante[size_t(j)];
      R.variance += q == 1 ? VC[size_t(j)] * cj : R.facteur * R.facteur * VC[size_t(j)] * cj * r.norme[size_t(j)];
      Q.variance += Q.facteur * Q.facteur * (1 - cj) * VC[size_t(j)] * r.norme[size_t(j)];
    }
    Q.dlErreur = R.dlErreur = e.dlq;
    R.dlTest = q * e.dlq;
    Q.dlTest = dlr * e.dlq;
    // For occasions the size is read from the first entry alone. The factor is then split so that
    // a * b gives facteur back.
    const double n1 = n[1];
    R.b = Q.b = 1 / vb::Sqr(n1);
    R.a = vb::Sqr(n1) * R.facteur;
    Q.a = vb::Sqr(n1) * Q.facteur;
    R.ecartTypeCommun = vb::Sqr(R.variance / q);
    R.ecartTypeEffet = R.b * R.ecartTypeCommun;
    if (dlr != 0) {
      Q.ecartTypeCommun = vb::Sqr(Q.variance / dlr);
      Q.ecartTypeEffet = Q.b * Q.ecartTypeCommun;
    }
  } else {
    R.b = R.facteur;
    R.a = vb::Sqr(1 / ponderation);
    R.dlGroupes = q;
    R.dlOccasions = 1;
    // Commun must come before Approximation, which divides by the common deviation. Groups with a
    // zero coefficient are left out just for a one-component model with the specific box ticked.
    Commun(R, k, n, s, r.contraste, r.degre, q == 1 && e.specifique);
    R.ecartTypeEffet = R.b * R.ecartTypeCommun;
    if (q == 1 && !e.egalite && !Approximation(R, k, n, s, r.contraste, r.degre, e.legendeSans)) return false;
    Q.b = Q.facteur;
    Q.a = 1;
    Q.dlGroupes = dlr;
    Q.dlOccasions = 1;
    if (dlr != 0) {
      Commun(Q, k, n, s, r.contraste, r.composanteResiduelle, dlr == 1 && e.specifique);
      Q.ecartTypeEffet = Q.b * Q.ecartTypeCommun;
      if (dlr == 1 && !e.egalite && !Approximation(Q, k, n, s, r.contraste, r.composanteResiduelle, e.legendeSans))
        return false;
    }
  }
  // Weighted correlation statistics of the means.
  const auto& m = r.moyenneAjustee;
  // The weighted means must be complete before the second loop, which centres on them.
  for (int g = 1; g <= k; ++g) {
    r.moyennePonderee += n[g] * e.y[size_t(g - 1)] / N;
    r.abscisseMoyenne += n[g] * z[g] / N;
    r.moyenneAjusteePonderee += n[g] * m[g] / N;
  }
  for (int g = 1; g <= k; ++g) {
    const double dy = e.y[size_t(g - 1)] - r.moyennePonderee, dz = z[g] - r.abscisseMoyenne,
                 dm = m[g] - r.moyenneAjusteePonderee;
    r.scMoyennes += n[g] * dy * dy;
    r.scAbscisses += n[g] * dz * dz;
    r.scAjustees += n[g] * dm * dm;
    r.spMoyennesAbscisses += n[g] * dy * dz;
    r.spMoyennesAjustees += n[g] * dy * dm;
  }
  // One group or equal abscissae have stopped the fit before this point, so with positive sizes
  // scAbscisses is above 0.
  r.penteDroite = vb::Divide(r.spMoyennesAbscisses, r.scAbscisses);
  r.ordonneeOrigineDroite = r.moyennePonderee - r.abscisseMoyenne * r.penteDroite;
  // A zero product keeps the default of 0, which avoids 0/0 when all the means are equal.
  if (r.spMoyennesAbscisses != 0) r.correlationLineaire = r.spMoyennesAbscisses / vb::Sqr(r.scAbscisses * r.scMoyennes);
  if (r.scAjustees != 0) r.rapportVariances = r.scAjustees / r.scMoyennes;
  if (r.spMoyennesAjustees != 0)
    r.correlationAjustement = r.spMoyennesAjustees / vb::Sqr(r.scAjustees * r.scMoyennes);
  return true;
}

// The data of one fit: by group from 1, and the weighting.
struct DonneesAjustement {
  // Position 0 of the arrays is unused. The weighting is the absolute value of poids, with 1
  // standing in for 0.
  int k = 0;
  std::vector<double> n, y, s, z;
  double ponderation = 1;
};

// Every array of the fit dimensioned for k groups.
void DimensionneAjustement(const EntreesRegression& e, int k, AjustementRegression& r) {
  // One more than k in both directions: groups run from 1 to k, and the moments use powers up to
  // k. This runs before the test on k, so it must also accept k = 0.
  auto Tableau = [k](std::vector<std::vector<double>>& t) { t.assign(size_t(k + 1), std::vector<double>(size_t(k + 1), 0.0)); };
  Tableau(r.polynome);
  Tableau(r.coefficientPolynome);
  Tableau(r.moment);
  Tableau(r.contraste);
  for (auto* v : {&r.norme, &r.estimation, &r.sommeCarres, &r.moyenneAjustee, &r.coefficientEquation})
    v->assign(size_t(k + 1), 0.0);
  r.composante.assign(size_t(k + 1), 0);
  if (e.structure == "o") r.varianceComposante.assign(size_t(std::max(k, 1)), 0.0);
  r.textesMoyennes.assign(size_t(k + 1), "");
  r.textesAjustees.assign(size_t(k + 1), "");
  r.textesEcarts.assign(size_t(k + 1), "");
}

DonneesAjustement LitDonneesAjustement(const EntreesRegression& e, int k, AjustementRegression& r) {
  DonneesAjustement d;
  d.k = k;
  for (auto* v : {&d.n, &d.y, &d.s, &d.z}) v->assign(size_t(k + 1), 0.0);
  for (int g = 1; g <= k; ++g) {
    d.n[g] = e.n[size_t(g - 1)];
    d.y[g] = e.y[size_t(g - 1)];
    // Deviations may be fewer than the groups, and missing ones count as 0. Sizes, means and
    // abscissae must have k entries.
    d.s[g] = size_t(g) <= e.s.size() ? e.s[size_t(g - 1)] : 0.0;
    d.z[g] = e.z[size_t(g - 1)];
    r.textesMoyennes[g] = FormateNombre(d.y[g], e.decimales);
  }
  d.ponderation = e.poids == 0 ? 1 : std::fabs(e.poids);
  return d;
}

// The ranges of the means and abscissae; false, with the later group, when
// two abscissae are equal.
bool EtenduesAjustement(const DonneesAjustement& d, AjustementRegression& r) {
  const int k = d.k;
  const auto &y = d.y, &z = d.z;
  r.ordonneeMax = r.ordonneeMin = y[1];
  r.abscisseMin = r.abscisseMax = z[1];
  for (int g = 2; g <= k; ++g) {
    if (y[g] > r.ordonneeMax) r.ordonneeMax = y[g];
    if (!(y[g] >= r.ordonneeMin)) r.ordonneeMin = y[g];
    if (z[g] > r.abscisseMax) r.abscisseMax = z[g];
    if (!(z[g] >= r.abscisseMin)) r.abscisseMin = z[g];
  }
  // Equal means would give the graph no height: 50 becomes the range 45.45 to 55.
  if (r.ordonneeMax == r.ordonneeMin) {
    r.ordonneeMax *= 1.1;
    r.ordonneeMin /= 1.1;
  }
  // k distinct abscissae are needed for k independent components; with a repeat, the norm of the
  // highest one would be 0 up to rounding, and it is a divisor. Abscissae 1, 2, 1 report group 3.
  for (int l = 2; l <= k; ++l)
    for (int i = 1; i < l; ++i)
      if (z[l] == z[i]) {
        r.groupe = l;
        return false;
      }
  return true;
}

// The components, degree and title of the chosen model; false when the
// model's degree is out of reach.
bool ChoixModeleAjustement(const EntreesRegression& e, int k, AjustementRegression& r) {
  const std::string degreMot = Langue != 1 ? "degré" : "degree";
  auto Borne = [k](int m) { return std::min(m, k - 1); };
  const int option = e.option;
  // A degree beyond k - 1 matches no branch and ticks nothing, so option 3 with 3 groups ends as
  // message 403 in the caller. Option 13 with fewer than 4 groups does the same.
  if (option >= 0 && option <= 3 && option <= std::min(k - 1, 3)) {
    r.composante[size_t(option)] = 1;
    r.degre = option;
    r.titreModele = e.legende;
  } else if (option == 4) {
    const int m = Borne(e.nombre);
    if (m < 0) return false;
    r.composante[size_t(m)] = 1;
    r.degre = m;
    r.titreModele = degreMot + vb::Str(m);
  } else if (option == 8 || option == 9) {
    // One component is ticked for both options so that the count is 1. degre tells which estimate
    // is tested: component 0 for the intercept, 1 for the slope through the origin.
    r.composante[1] = k > 1 ? 1 : 0;
    r.degre = option == 9 ? 1 : 0;
    r.titreModele = e.legende;
  } else if (option == 12 || (option == 13 && k > 3)) {
    for (int j = 1; j <= (option == 12 ? 2 : 3) && j <= k; ++j) r.composante[size_t(j)] = 1;
    r.titreModele = e.legende;
  } else if (option == 14) {
    const int m = Borne(e.nombre);
    if (m < 0) return false;
    for (int j = 1; j <= m; ++j) r.composante[size_t(j)] = 1;
    r.degre = m;
    r.titreModele = m == 1 ? degreMot + " 1" : e.legende + vb::Str(m);
  } else if (option == 22) {
    r.titreModele = Langue != 1 ? "composantes de degrés:" : "components of degrees:";
    for (int j = 1; j <= k - 1; ++j)
      if (size_t(j) <= e.degres.size() && e.degres[size_t(j - 1)]) {
        r.composante[size_t(j)] = 1;
        r.degre = j;
        ++r.nbComposantesChoisies;
        r.titreModele += vb::Str(j);
      }
  }
  return true;
}

// The orthogonal polynomials by Gram-Schmidt in the power basis, weights n;
// for the intercept and proportional models, z and the constant's part
// orthogonal to it.
void PolynomesOrthogonaux(const EntreesRegression& e, const DonneesAjustement& d, AjustementRegression& r) {
  const int k = d.k;
  const auto &n = d.n, &z = d.z;
  auto& P = r.polynome;
  auto& C = r.coefficientPolynome;
  auto& M = r.moment;
  // C[a][h] is the coefficient of z^a in polynomial h, P[g][h] its value at group g, and M[a][i]
  // the weighted sum of z^a times polynomial i.
  C[0][0] = 1;
  for (int g = 1; g <= k; ++g) {
    P[g][0] = 1;
    r.effectifTotal += n[g];
    r.sommeCarresEffectifs += n[g] * n[g];
  }
  for (int h = 1; h <= k - 1; ++h) {
    for (int a = h - 1; a <= k; ++a) {
      double s = 0;
      for (int g = 1; g <= k; ++g) s += Puissance(z[g], a) * n[g] * P[g][h - 1];
      M[a][h - 1] = s;
    }
    C[h][h] = 1;
    // Goes down from h - 1 because each coefficient depends on those of higher powers. Abscissae
    // 1, 2, 3 with sizes 10 give C[0][1] = -60/30 = -2, hence values -1, 0, 1; then C[1][2] =
    // -80/20 = -4 and C[0][2] = 100/30.
    for (int i = h - 1; i >= 0; --i) {
      double s = 0;
      for (int m = i + 1; m <= h; ++m) s += M[m][i] * C[m][h];
      C[i][h] = -vb::Divide(s, M[i][i]);
    }
    for (int g = 1; g <= k; ++g) {
      double s = 0;
      for (int a = 0; a <= h; ++a) s += C[a][h] * Puissance(z[g], a);
      P[g][h] = s;
    }
  }
  if (e.option == 8 || e.option == 9) {
    double S = 0;
    for (int g = 1; g <= k; ++g) S += n[g] * P[g][1] * P[g][1];
    const double c = C[0][1], N = r.effectifTotal;
    // P[g][0] is computed from the centred P[g][1], so it must come before that is replaced by z.
    // For abscissae 1, 2, 3 with sizes 10, c = -2 and S = 20 give 80/140, 20/140 and -40/140,
    // whose products with z sum to 0.
    for (int g = 1; g <= k; ++g) {
      P[g][0] = vb::Divide(P[g][1] * c * N + S, c * c * N + S);
      P[g][1] = z[g];
    }
  }
}

// The estimates of the components, their sums of squares and, on
// occasions, their variances; then the regression, total and residual sums.
void EstimationsComposantes(const EntreesRegression& e, const DonneesAjustement& d, AjustementRegression& r) {
  const int k = d.k, option = e.option;
  const auto& P = r.polynome;
  for (int j = 0; j <= k - 1; ++j) {
    double norme = 0;
    for (int g = 1; g <= k; ++g) norme += d.n[g] * P[g][j] * P[g][j];
    r.norme[size_t(j)] = norme;
    double b = 0;
    for (int g = 1; g <= k; ++g) {
      // Turns the polynomial into a linear form on the means. Values -1, 0, 1 with sizes 10 have
      // norm 20 and coefficients -0.5, 0, 0.5; means 4, 5, 8 then give an estimate of 2 and a sum
      // of squares of 80.
      r.contraste[g][j] = vb::Divide(d.n[g] * P[g][j], norme);
      b += d.y[g] * r.contraste[g][j];
    }
    if (e.structure == "o") {
      double v = 0;
      for (int i = 1; i <= k; ++i)
        for (int l = 1; l <= i; ++l) {
          const double ci = r.contraste[i][j], cl = r.contraste[l][j];
          if (ci == 0 || cl == 0) continue;
          // The matrix is symmetric and just its lower half is stored, so terms off the diagonal
          // count twice. Element (3, 2) sits at 3 + 2 - 1 = 4; a position past the end counts as
          // 0.
          const size_t p = size_t(i * (i - 1) / 2 + l - 1);
          v += (l == i ? 1.0 : 2.0) * ci * cl * (p < e.covariances.size() ? e.covariances[p] : 0.0);
        }
      r.varianceComposante[size_t(j)] = v;
    }
    r.estimation[size_t(j)] = b;
    r.sommeCarres[size_t(j)] = b * b * norme;
  }
  for (int j = 0; j <= k - 1; ++j) {
    r.scRegression += r.sommeCarres[size_t(j)] * r.composante[size_t(j)];
    r.scTotale += r.sommeCarres[size_t(j)];
  }
  if (option == 8) r.scRegression = r.sommeCarres[0];
  // The total leaves out the constant, except in the proportional model, where it is part of the
  // residual. For the constant model the regression sum is therefore already outside the total and
  // is not deducted on the next line.
  if (option != 9) r.scTotale -= r.sommeCarres[0];
  r.scResiduelle = r.scTotale - (1 - r.composante[0]) * r.scRegression;
  // Rounding can leave a tiny negative remainder, which would fail under the square root later.
  if (!(r.scResiduelle >= 0)) r.scResiduelle = 0;
  if (r.dlResiduelle != 0) r.scResiduelle *= d.ponderation;
}

// The mean component, the curve's range, and the fitted means and deviations.
void MoyennesAjustees(const EntreesRegression& e, const DonneesAjustement& d, AjustementRegression& r) {
  const int k = d.k, option = e.option;
  if (option == 9) {
    r.abscisseTraceMin = std::min(0.0, r.abscisseMin);
    r.abscisseTraceMax = std::max(0.0, r.abscisseMax);
    r.debutEquation = 1;
  } else {
    // The constant joins the model for the fitted means and equation. Done any earlier, it would
    // be counted as a component and added to the regression sum.
    r.composante[0] = 1;
    r.abscisseTraceMin = r.abscisseMin;
    r.abscisseTraceMax = r.abscisseMax;
    r.debutEquation = 0;
  }
  for (int g = 1; g <= k; ++g) {
    if (option == 8) {
      r.textesAjustees[g] = r.textesEcarts[g] = "/";
    } else if (r.dlResiduelle != 0) {
      double m = 0;
      for (int j = 0; j <= k - 1; ++j) m += r.estimation[size_t(j)] * r.polynome[g][j] * r.composante[size_t(j)];
      r.moyenneAjustee[g] = m;
      r.textesAjustees[g] = FormateNombre(m, e.decimales);
      // Differences under 1e-14 are rounding noise and are written as an exact 0.
      r.textesEcarts[g] = std::fabs(d.y[g] - m) >= 1e-14 ? FormateNombre(d.y[g] - m, e.decimales) : "0";
    } else {
      // Without residual degrees of freedom the curve passes through the means, so they are copied
      // rather than recomputed with rounding errors.
      r.moyenneAjustee[g] = d.y[g];
      r.textesAjustees[g] = FormateNombre(d.y[g], e.decimales);
      r.textesEcarts[g] = "0";
    }
  }
}

// The fitted equation in powers of the abscissa: its coefficients, its first
// line and its later terms.
void EquationAjustee(const EntreesRegression& e, int k, AjustementRegression& r) {
  const int16_t decimalesEquation = std::max<int16_t>(e.decimales, 6);
  const auto& C = r.coefficientPolynome;
  const std::string lettre = Langue != 1 ? "z" : "x";
  for (int a = r.debutEquation; a <= k; ++a) {
    // Collects the part of z^a in each component kept. For means 4, 5, 8 at 1, 2, 3 with equal
    // sizes, the line has estimates 5.667 and 2, so the constant is 5.667 - 2 * 2 = 1.667 and the
    // slope 2.
    double d = 0;
    for (int b = a; b <= k; ++b)
      if (b <= k - 1) d += C[a][b] * r.estimation[size_t(b)] * r.composante[size_t(b)];
    r.coefficientEquation[size_t(a)] = d;
    if (d == 0) continue;
    const std::string terme = std::string(d > 0 ? "+" : "") + FormateNombre(std::fabs(d) < 1e-14 ? 0.0 : d, decimalesEquation) +
                              (a == 0 ? "" : a == 1 ? lettre : lettre + "^" + std::to_string(a));
    if (a == r.debutEquation)
      r.premiereLigneEquation = " y = " + terme;
    else if (e.option != 8)
      r.termesEquation += terme + ",";
  }
}

}  // namespace

AjustementRegression AjusteRegression(const EntreesRegression& e) {
  AjustementRegression r;
  const int k = int(e.y.size());
  DimensionneAjustement(e, k, r);
  // Returns a copy of r as filled so far, so ranges and texts already computed remain available
  // with the message.
  auto Stop = [&r](int16_t message, int16_t titre) {
    r.message = message;
    r.titre = titre;
    return r;
  };
  if (k < 1) return Stop(3, 22);
  const DonneesAjustement d = LitDonneesAjustement(e, k, r);
  if (!EtenduesAjustement(d, r)) return Stop(402, 2);
  if (!ChoixModeleAjustement(e, k, r)) return Stop(3, 22);

  const int option = e.option;
  for (int j = 0; j <= k - 1; ++j) r.nbComposantes += r.composante[size_t(j)];
  // The constant model leaves k - 1, the others lose one per component: 5 groups and 2 components
  // leave 2. The proportional model has no constant and gets one back, so 5 groups leave 4.
  r.dlResiduelle = r.composante[0] == 1 ? k - 1 : k - 1 - r.nbComposantes;
  if (option == 8) r.dlResiduelle = 0;
  if (option == 9) ++r.dlResiduelle;
  if (r.nbComposantes == 0) return Stop(403, 0);
  if (r.nbComposantes > k - 1) return Stop(3, 22);

  try {
    // A vb::RuntimeError from the steps below becomes message 3. The trap is checked before Effets
    // uses the sums and again after it.
    vb::FloatTrap piege;
    PolynomesOrthogonaux(e, d, r);
    EstimationsComposantes(e, d, r);
    MoyennesAjustees(e, d, r);
    EquationAjustee(e, k, r);
    piege.check();
    if (!Effets(e, r, d.n, d.s, d.z, d.ponderation)) return Stop(320, 2);
    piege.check();
  } catch (const vb::RuntimeError&) {
    return Stop(3, 22);
  }
  return r;
}
