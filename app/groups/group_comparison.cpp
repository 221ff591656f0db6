/*
 * Turns the typed rows into an effect d and its scale e, then into an F or t test and its listing.
 * One state object goes through fixed steps: the rows, the weighting or the covariances, the
 * effect, the spread and the results, where later steps use what earlier ones left in it. A step
 * that cannot go on throws, and the public entry point turns that into a message and a focus. The
 * report is filled by reference along the way, so what was written before a stop stays in it. The
 * listing is a separate call that works from a finished report.
 */
#include "app/groups/group_comparison.h"

#include <algorithm>
#include <cmath>

#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace {

// A stop of the routine: its message, title and focus.
struct Arret {
  int16_t message, titre;
  CibleFocus focus;
  int16_t ligne;
};

void Stoppe(int16_t message, int16_t titre, CibleFocus focus, int16_t ligne = 1) {
  throw Arret{message, titre, focus, ligne};
}

double Texte(const std::vector<std::string>& textes, int slot) {
  return size_t(slot) < textes.size() ? LitNombre(textes[size_t(slot)]) : 0.0;
}

// One comparison's settings, its rows as read and the values its steps build.
struct EtatComparaison {
  int k = 1;
  bool o = false;
  int16_t T = 1;
  bool specifique = false, egalite1 = true;
  // Rows are indexed from 1, as in the formulas; slot 0 is unused.
  std::vector<double> n, y, s, c;
  double N = 0, Sn2 = 0;
  // These are tied by e = s·b and by (d/(a·b))² = SC1/v. A step that changes one of them must keep
  // the others in line, or the listing no longer agrees with the test.
  double q = 0, a = 0, b = 0, d = 0, SC1 = 0;
  // A contrast never writes v, so this initial 1 is its degree of freedom.
  int16_t v = 1;
  double q2 = 0, sEcart = 0, e = 0, R = 1;
};

// cov(i, j), j <= i, from the packed triangle.
double CovarianceRangee(const std::vector<double>& cov, int i, int j) { return cov[size_t(i * (i - 1) / 2 + j - 1)]; }

// The rows taken, their sums and the checks on them.
void LitRangees(const DonneesGroupes& g, const QuestionComparaison& demande, EtatComparaison& st) {
  const int k = st.k;
  st.n.assign(size_t(k) + 1, 0.0);
  st.y.assign(size_t(k) + 1, 0.0);
  st.s.assign(size_t(k) + 1, 0.0);
  st.c.assign(size_t(k) + 1, 0.0);
  auto &n = st.n, &y = st.y, &s = st.s, &c = st.c;
  double Ss = 0, Sc = 0;
  bool oui = false;
  for (int i = 1; i <= k; ++i) {
    n[i] = LitNombre(g.TextesEffectifs[size_t(i - 1)]);
    y[i] = LitNombre(g.TextesMoyennes[size_t(i - 1)]);
    s[i] = LitNombre(g.TextesEcartsTypes[size_t(i - 1)]);
    c[i] = LitNombre(g.TextesCoefficients[size_t(i - 1)]);
    // A specific contrast leaves out the rows with coefficient 0: with 1, 0, -1 the second row is
    // neither checked nor counted in N, so its boxes may stay empty.
    if (!(st.T == 1 || !st.specifique || c[i] != 0)) continue;
    if (n[i] == 0) Stoppe(st.o ? 309 : 310, 2, CibleFocus::Effectif, int16_t(i));
    // One Yes covers the later rows with a zero standard deviation too; a No stops with message 0.
    if (s[i] == 0 && !oui) {
      if (!demande(5, 11)) Stoppe(0, 0, CibleFocus::EcartType, int16_t(i));
      oui = true;
    }
    st.N += n[i];
    st.Sn2 += n[i] * n[i];
    Ss += s[i];
    Sc += std::fabs(c[i]);
  }
  if (g.Structure == "m") c[1] = 1;
  if (st.T > 1 && Sc == 0) Stoppe(311, 2, CibleFocus::Coefficient);
  if (Ss == 0 && Sc != 0) Stoppe(312, 2, CibleFocus::EcartType);
}

// Occasions: q, the variances written on the diagonal and the covariances read.
void LitCovariancesRangees(const DonneesGroupes& g, const QuestionComparaison& demande, EtatComparaison& st,
                           CompteRenduComparaison& r) {
  const int k = st.k;
  st.q = LitNombre(g.TexteDlq);
  r.Resultat.DlQ = st.q;
  if (st.q == 0) Stoppe(313, 2, CibleFocus::Dlq);
  std::vector<std::string> textes = g.TextesCovariances;
  textes.resize(kCasesCovariances + 1);
  // The variances replace whatever the diagonal boxes held. The matrix is then read back from the
  // texts, so it holds s² as formatted there.
  for (int i = 1; i <= k; ++i) {
    const std::string t = FormateNombreLibre(st.s[i] * st.s[i]);
    textes[size_t(CaseVariance(i))] = t;
    r.Diagonale.emplace_back(CaseVariance(i), t);
  }
  std::vector<double>& cov = r.Covariances;
  cov.assign(size_t(k * (k + 1) / 2), 0.0);
  double O = 0;
  size_t p = 0;
  for (int i = 1; i <= k; ++i)
    for (int j = 1; j <= i; ++j) {
      // The triangle is filled row by row, (1,1), (2,1), (2,2), (3,1), (3,2), the order
      // CovarianceRangee relies on: (3,2) is at 3·2/2 + 2 - 1 = 4.
      cov[p++] = Texte(textes, CaseCovariance(j, i));
      if (j < i) O += std::fabs(cov[p - 1]);
    }
  if (k > 1 && O == 0 && !demande(5, 12)) Stoppe(0, 0, CibleFocus::Covariances);
}

// Groups: a from the weighting, "1" when none is typed.
void PonderationRangees(const DonneesGroupes& g, EtatComparaison& st, CompteRenduComparaison& r) {
  std::string poids = g.TextePoids;
  if (Trim(poids).empty()) {
    poids = "1";
    r.Poids = poids;
  }
  const double w = std::fabs(LitNombre(poids));
  // A weight of 4 gives a = 0.5; the sign of the weight is ignored.
  st.a = vb::Sqr(vb::Divide(1, w));
}

// The global comparison's effect, its degrees of freedom, b and SC1.
void EffetGlobal(const EntreesComparaison& in, EtatComparaison& st) {
  const int k = st.k;
  const auto &n = st.n, &y = st.y;
  st.v = int16_t(k == 1 ? 1 : k - 1);
  if (k == 1) {
    st.d = y[1] - (in.CadreHypotheseVisible ? LitNombre(in.Donnees.TexteHypo) : 0);
    if (st.o) st.a = 1;
    st.b = vb::Sqr(vb::Divide(1, n[1]));
    st.SC1 = vb::Checked(std::pow(vb::Divide(st.d, st.a * st.b), 2));
    return;
  }
  double moyenne = 0;
  for (int i = 1; i <= k; ++i) moyenne += vb::Divide(n[i], st.N) * y[i];
  for (int i = 1; i <= k; ++i) st.SC1 += (y[i] - moyenne) * n[i] * (y[i] - moyenne);
  // The variance of the group sizes, 0 when they are all equal.
  const double Vn = (st.Sn2 - st.N * st.N / k) / (k - 1);
  if (st.o) {
    st.a = std::sqrt(2.0);
    st.b = vb::Sqr(vb::Divide(1, n[1]));
  } else {
    st.SC1 = vb::Divide(st.SC1, st.a * st.a);
    // The effective common size, the mean size less a term for imbalance. For sizes 4 and 12, N =
    // 16 and Vn = 160 - 128 = 32, so it is 8 - 2 = 6 and b² = 2/6, the same as 1/4 + 1/12.
    const double nEtoile = st.N / k - vb::Divide(Vn, st.N);
    st.b = vb::Sqr(vb::Divide(2, nEtoile));
  }
  // Two means keep the sign of their difference. With more, d is a magnitude without direction,
  // chosen so that (d/(a·b))² equals SC1/v.
  st.d = k == 2 ? y[1] - y[2] : vb::Sqr(st.SC1 / st.v) * st.a * st.b;
}

// A contrast's effect less the null hypothesis, b and SC1.
void EffetContraste(const EntreesComparaison& in, EtatComparaison& st) {
  const auto &n = st.n, &y = st.y, &c = st.c;
  double Vc = 0;
  for (int i = 1; i <= st.k; ++i)
    if (c[i] != 0) {
      st.d += c[i] * y[i];
      Vc += vb::Divide(c[i] * c[i], n[i]);
    }
  if (st.o) {
    // Splits Vc so that a·b = √Vc. With equal sizes a is √(Σc²), so coefficients 1 and -1 give √2,
    // the value the global comparison uses for occasions.
    st.a = vb::Sqr(Vc * n[1]);
    st.b = vb::Sqr(vb::Divide(1, n[1]));
  } else {
    st.b = vb::Sqr(Vc);
  }
  st.d -= LitNombre(in.Donnees.TexteHypo);
  // Must come before SC1, which divides by b, here a factor of √Vc.
  if (Vc == 0) Stoppe(311, 22, CibleFocus::Coefficient);
  st.SC1 = vb::Checked(std::pow(vb::Divide(st.d, st.a * st.b), 2));
}

// Groups without equality of variances: the moment-matching degrees of
// freedom, e and b.
void SansEgaliteVariances(EtatComparaison& st, CompteRenduComparaison& r) {
  auto &n = st.n, &s = st.s, &c = st.c;
  r.ChoixEgalite = 2;
  // The global case is treated as the contrast of the first two groups. The caller returns early
  // for a single group, so c[2] exists.
  if (st.T == 1) {
    c[1] = 1;
    c[2] = -1;
  }
  r.Approximation = true;
  double V = 0, W = 0;
  for (int i = 1; i <= st.k; ++i) {
    if (c[i] == 0) continue;
    // The terms below divide by n - 3 and n - 5, which must stay positive.
    if (n[i] < 6) Stoppe(320, 2, CibleFocus::Effectif, int16_t(i));
    const double u = c[i] * c[i] / n[i];
    const double ri = (n[i] - 1) / (n[i] - 3);
    V += ri * s[i] * s[i] * u;
    W += std::pow(s[i], 4) * u * u * ri * ri * 2 / (n[i] - 5);
  }
  // V is the variance of a sum of scaled t variables and W carries their fourth moments; nu and e
  // define the single scaled t that matches both. With one group, W = 2V²/(n - 5), so nu = n - 5 +
  // 4 = n - 1 and e = |c|·s/√n, the exact result.
  const double nu = vb::Divide(2 * V * V, W) + 4;
  st.q2 = nu;
  st.e = vb::Sqr((nu - 2) / nu * V);
  const double B2 = vb::Divide(st.e, st.sEcart);
  // (B2/b)² keeps line 14 over line 15 equal to the test's F.
  st.R = std::pow(vb::Divide(B2, st.b), 2);
  // Replaced only now, because R needs the b of the effect step. From here e = b·s holds again
  // with the pooled s.
  st.b = B2;
}

// Groups: the standard deviation and the error degrees of freedom.
void EcartGroupes(const EntreesComparaison& in, EtatComparaison& st, CompteRenduComparaison& r) {
  const int k = st.k;
  const auto &n = st.n, &s = st.s, &c = st.c;
  ResultatComparaison& res = r.Resultat;
  if (k == 1) {
    st.q2 = n[1] - 1;
    res.DlGroupes = 1;
    res.DlOccasions = 1;
    st.sEcart = s[1];
    st.e = s[1] * st.b;
    return;
  }
  res.DlGroupes = st.v;
  res.DlOccasions = 1;
  if (in.CadreEgaliteVisible || (st.T == 1 && k > 2)) {
    // The pooled standard deviation. The global comparison takes every group, and so does a
    // non-specific contrast under equal variances; otherwise only groups with a nonzero
    // coefficient count. Two groups of 11 with s = 1 and 7 give SSW = 10 + 490 = 500 and dfW = 20,
    // so s = 5.
    double SSW = 0, dfW = 0;
    for (int i = 1; i <= k; ++i)
      if (st.T == 1 || (st.egalite1 && !st.specifique) || c[i] != 0) {
        SSW += s[i] * s[i] * (n[i] - 1);
        dfW += n[i] - 1;
      }
    st.sEcart = vb::Sqr(vb::Divide(SSW, dfW));
    st.q2 = dfW;
    st.e = st.sEcart * st.b;
  }
  r.ChoixEgalite = 1;
  // Runs after the pooling because it divides by the pooled s, then replaces q2 and e.
  if (in.CadreEgaliteVisible && !st.egalite1) SansEgaliteVariances(st, r);
}

// Occasions: the variance of the comparison from the covariances.
void EcartOccasions(EtatComparaison& st, CompteRenduComparaison& r) {
  const int k = st.k;
  const auto& c = st.c;
  const std::vector<double>& cov = r.Covariances;
  r.Resultat.DlGroupes = 1;
  r.Resultat.DlOccasions = st.v;
  double W = 0;
  if (st.T == 1) {
    double tr = 0, off = 0;
    for (int i = 1; i <= k; ++i) {
      tr += CovarianceRangee(cov, i, i);
      for (int j = 1; j < i; ++j) off += 2 * CovarianceRangee(cov, i, j);
    }
    // The trace of the centred covariance matrix times 2/v, which is the mean variance of the
    // pairwise differences. Variances 4 and 9 with covariance 3 give (13 - 19/2)·2 = 7, the same
    // as 4 + 9 - 2·3.
    W = k == 1 ? tr : (tr - (tr + off) / k) * 2 / st.v;
  } else {
    // The triangle holds each pair once, hence the factor 2 off the diagonal.
    for (int i = 1; i <= k; ++i)
      for (int j = 1; j <= i; ++j)
        if (c[i] != 0 && c[j] != 0) W += (j == i ? 1 : 2) * c[i] * c[j] * CovarianceRangee(cov, i, j);
  }
  st.q2 = st.v * st.q;
  st.sEcart = vb::Sqr(W);
  st.e = st.sEcart * st.b;
}

// The shown texts, the results and the test's F.
void ResultatsComparaison(const EtatComparaison& st, int16_t D, CompteRenduComparaison& r) {
  ResultatComparaison& res = r.Resultat;
  // For occasions DlQ keeps the typed q, while q2 is v·q.
  if (!st.o) res.DlQ = st.q2;
  r.Ecarttype = FormateNombre(st.sEcart, D);
  r.EffetCal = FormateNombre(vb::Divide(st.d, st.sEcart), D);
  res.Effet = st.d;
  res.EcartTypeS = st.sEcart;
  res.ConstanteB = st.b;
  res.Echelle = st.e;
  // The texts above are already written and remain after this stop; the fields for the test and
  // the listing do not get filled.
  if (st.q2 == 0) Stoppe(313, 2, CibleFocus::Effectif);

  r.v = st.v;
  r.q2 = st.q2;
  r.a = st.a;
  r.b = st.b;
  r.d = st.d;
  r.s = st.sEcart;
  r.e = st.e;
  r.SC1 = st.SC1;
  r.F = vb::Checked(std::pow(vb::Divide(st.d, st.e), 2));
  // R is 1 except under unequal variances, where it makes SC1/v over CM2 equal F.
  r.CM2 = vb::Checked(std::pow(vb::Divide(st.sEcart, st.a), 2) * st.R);
}

void Calcule(const EntreesComparaison& in, const QuestionComparaison& demande, CompteRenduComparaison& r) {
  const DonneesGroupes& g = in.Donnees;
  EtatComparaison st;
  st.k = std::clamp<int>(g.NGrOccasions, 1, kLignesGroupes);
  st.o = g.Structure == "o";
  st.T = in.ForceGlobale == -1 ? 1 : g.ChoixComparaison;
  st.specifique = !g.NonSpecifique;
  st.egalite1 = g.ChoixEgalite != 2;
  const int16_t D = vb::CInt(LitNombre(in.TexteDecimales));
  r.D = D;

  LitRangees(g, demande, st);
  // The weighting must precede the effect, which divides by a; for occasions the effect step sets
  // a itself.
  if (st.o) LitCovariancesRangees(g, demande, st, r);
  else PonderationRangees(g, st, r);
  if (st.T == 1) EffetGlobal(in, st);
  else EffetContraste(in, st);
  // Written before the spread is computed, so the effect still shows if a later step stops.
  r.GrandeurEffet = FormateNombre(st.d, D);
  if (st.o) EcartOccasions(st, r);
  else EcartGroupes(in, st, r);
  ResultatsComparaison(st, D, r);
}

}  // namespace

CompteRenduComparaison CalculeComparaison(const EntreesComparaison& in, const QuestionComparaison& demande) {
  CompteRenduComparaison r;
  try {
    Calcule(in, demande, r);
    r.Reussi = true;
  } catch (const Arret& arret) {
    r.Message = arret.message;
    r.Titre = arret.titre;
    r.Focus = arret.focus;
    r.LigneFocus = arret.ligne;
  } catch (const vb::RuntimeError&) {
    // A run-time error from reading or arithmetic becomes one general message with no focus.
    r.Message = 3;
    r.Titre = 22;
    r.Focus = CibleFocus::Aucune;
  }
  return r;
}

std::vector<std::string> LignesANOVA(const CompteRenduComparaison& r, const std::string& texteTest) {
  const std::string premiere = Langue == 0 ? " - degrés de liberté: " : " - degrees of freedom: ";
  const std::string M = Langue == 0 ? "cm" : "ms";
  const std::string S = Langue == 0 ? "sc" : "ss";
  const int16_t D = r.D;
  const int16_t A = std::max<int16_t>(D, 6);
  // The matched degrees of freedom are usually fractional, hence two decimals.
  const int16_t dq = r.Approximation ? 2 : 0;
  const std::string X = r.Approximation ? " [approximation]" : "";
  const std::string P = r.Approximation ? "" : "bs=";
  const bool t = r.v == 1;
  const std::string nom = t ? "t" : "F";
  const std::string L = t ? NotationObservee : "l";
  const std::string suffixeF = t ? " (F=t^2)" : "";
  const std::string compte = t ? "" : std::to_string(r.v) + " " + MotEt + " ";
  auto FN = [](double x, int16_t n) { return FormateNombre(x, n); };

  std::vector<std::string> l;
  l.push_back(nom + premiere + compte + "q=" + FN(r.q2, dq) + X);
  // Present only for a t test, so under F the lines that follow sit one place higher.
  if (t) l.push_back("t=" + NotationObservee + "/e=" + FN(r.d / r.e, D));
  l.push_back(L + "=" + FN(r.d, D));
  l.push_back("s=" + FN(r.s, D));
  l.push_back(L + "/s=" + FN(r.d / r.s, D));
  l.push_back("e=" + P + FN(r.e, D) + X);
  l.push_back("a=" + FN(r.a, A));
  l.push_back("b=" + FN(r.b, A));
  l.push_back("ab=" + FN(r.a * r.b, A));
  l.push_back("===ANOVA===");
  l.push_back(texteTest + suffixeF);
  l.push_back(AbregeDegresLiberte + "1=" + std::to_string(r.v));
  l.push_back(AbregeDegresLiberte + "2=" + FN(r.q2, dq) + X);
  l.push_back(M + "1=(" + L + "/ab)^2=" + FN(r.SC1 / r.v, D));
  if (r.Approximation)
    l.push_back(M + "2=" + FN(r.CM2, D) + X);
  else
    l.push_back(M + "2=(s/a)^2=" + FN(r.CM2, D));
  l.push_back(S + "1=" + FN(r.SC1, D));
  l.push_back(S + "2=" + FN(r.q2 * r.CM2, D) + X);
  return l;
}
