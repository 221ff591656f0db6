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

void Calcule(const EntreesComparaison& in, const QuestionComparaison& demande, CompteRenduComparaison& r) {
  const DonneesGroupes& g = in.Donnees;
  const int k = std::clamp<int>(g.NGrOccasions, 1, kLignesGroupes);
  const std::string& S = g.Structure;
  const bool o = S == "o";
  const int16_t T = in.ForceGlobale == -1 ? 1 : g.ChoixComparaison;
  const bool specifique = !g.NonSpecifique;
  const bool egalite1 = g.ChoixEgalite != 2;
  const int16_t D = vb::CInt(LitNombre(in.TexteDecimales));
  r.D = D;
  auto FN = [](double x, int16_t n) { return FormateNombre(x, n); };

  std::vector<double> n(size_t(k) + 1), y(size_t(k) + 1), s(size_t(k) + 1), c(size_t(k) + 1);
  double N = 0, Sn2 = 0, Ss = 0, Sc = 0;
  bool oui = false;
  for (int i = 1; i <= k; ++i) {
    n[i] = LitNombre(g.TextesEffectifs[size_t(i - 1)]);
    y[i] = LitNombre(g.TextesMoyennes[size_t(i - 1)]);
    s[i] = LitNombre(g.TextesEcartsTypes[size_t(i - 1)]);
    c[i] = LitNombre(g.TextesCoefficients[size_t(i - 1)]);
    if (!(T == 1 || !specifique || c[i] != 0)) continue;
    if (n[i] == 0) Stoppe(o ? 309 : 310, 2, CibleFocus::Effectif, int16_t(i));
    if (s[i] == 0 && !oui) {
      if (!demande(5, 11)) Stoppe(0, 0, CibleFocus::EcartType, int16_t(i));
      oui = true;
    }
    N += n[i];
    Sn2 += n[i] * n[i];
    Ss += s[i];
    Sc += std::fabs(c[i]);
  }
  if (S == "m") c[1] = 1;
  if (T > 1 && Sc == 0) Stoppe(311, 2, CibleFocus::Coefficient);
  if (Ss == 0 && Sc != 0) Stoppe(312, 2, CibleFocus::EcartType);

  // cov(i, j), j <= i, from the packed triangle.
  std::vector<double>& cov = r.Covariances;
  auto C = [&cov](int i, int j) { return cov[size_t(i * (i - 1) / 2 + j - 1)]; };
  double q = 0;
  if (o) {
    q = LitNombre(g.TexteDlq);
    r.Resultat.DlQ = q;
    if (q == 0) Stoppe(313, 2, CibleFocus::Dlq);
    std::vector<std::string> textes = g.TextesCovariances;
    textes.resize(kCasesCovariances + 1);
    for (int i = 1; i <= k; ++i) {
      const std::string t = FormateNombreLibre(s[i] * s[i]);
      textes[size_t(CaseVariance(i))] = t;
      r.Diagonale.emplace_back(CaseVariance(i), t);
    }
    cov.assign(size_t(k * (k + 1) / 2), 0.0);
    double O = 0;
    size_t p = 0;
    for (int i = 1; i <= k; ++i)
      for (int j = 1; j <= i; ++j) {
        cov[p++] = Texte(textes, CaseCovariance(j, i));
        if (j < i) O += std::fabs(cov[p - 1]);
      }
    if (k > 1 && O == 0 && !demande(5, 12)) Stoppe(0, 0, CibleFocus::Covariances);
  }

  double a = 0, b = 0, d = 0, SC1 = 0;
  if (!o) {
    std::string poids = g.TextePoids;
    if (Trim(poids).empty()) {
      poids = "1";
      r.Poids = poids;
    }
    const double w = std::fabs(LitNombre(poids));
    a = vb::Sqr(vb::Divide(1, w));
  }

  int16_t v = 1;
  const double H = LitNombre(g.TexteHypo);
  if (T == 1) {
    v = int16_t(k == 1 ? 1 : k - 1);
    if (k == 1) {
      d = y[1] - (in.CadreHypotheseVisible ? H : 0);
      if (o) a = 1;
      b = vb::Sqr(vb::Divide(1, n[1]));
      SC1 = vb::Checked(std::pow(vb::Divide(d, a * b), 2));
    } else {
      double moyenne = 0;
      for (int i = 1; i <= k; ++i) moyenne += vb::Divide(n[i], N) * y[i];
      for (int i = 1; i <= k; ++i) SC1 += (y[i] - moyenne) * n[i] * (y[i] - moyenne);
      const double Vn = (Sn2 - N * N / k) / (k - 1);
      if (o) {
        a = std::sqrt(2.0);
        b = vb::Sqr(vb::Divide(1, n[1]));
      } else {
        SC1 = vb::Divide(SC1, a * a);
        const double nEtoile = N / k - vb::Divide(Vn, N);
        b = vb::Sqr(vb::Divide(2, nEtoile));
      }
      d = k == 2 ? y[1] - y[2] : vb::Sqr(SC1 / v) * a * b;
    }
  } else {
    double Vc = 0;
    for (int i = 1; i <= k; ++i)
      if (c[i] != 0) {
        d += c[i] * y[i];
        Vc += vb::Divide(c[i] * c[i], n[i]);
      }
    if (o) {
      a = vb::Sqr(Vc * n[1]);
      b = vb::Sqr(vb::Divide(1, n[1]));
    } else {
      b = vb::Sqr(Vc);
    }
    d -= H;
    if (Vc == 0) Stoppe(311, 22, CibleFocus::Coefficient);
    SC1 = vb::Checked(std::pow(vb::Divide(d, a * b), 2));
  }
  r.GrandeurEffet = FN(d, D);

  double q2 = 0, sEcart = 0, e = 0, R = 1;
  ResultatComparaison& res = r.Resultat;
  if (!o && k == 1) {
    q2 = n[1] - 1;
    res.DlGroupes = 1;
    res.DlOccasions = 1;
    sEcart = s[1];
    e = s[1] * b;
  } else if (!o) {
    res.DlGroupes = v;
    res.DlOccasions = 1;
    if (in.CadreEgaliteVisible || (T == 1 && k > 2)) {
      double SSW = 0, dfW = 0;
      for (int i = 1; i <= k; ++i)
        if (T == 1 || (egalite1 && !specifique) || c[i] != 0) {
          SSW += s[i] * s[i] * (n[i] - 1);
          dfW += n[i] - 1;
        }
      sEcart = vb::Sqr(vb::Divide(SSW, dfW));
      q2 = dfW;
      e = sEcart * b;
    }
    r.ChoixEgalite = 1;
    if (in.CadreEgaliteVisible && !egalite1) {
      r.ChoixEgalite = 2;
      if (T == 1) {
        c[1] = 1;
        c[2] = -1;
      }
      r.Approximation = true;
      double V = 0, W = 0;
      for (int i = 1; i <= k; ++i) {
        if (c[i] == 0) continue;
        if (n[i] < 6) Stoppe(320, 2, CibleFocus::Effectif, int16_t(i));
        const double u = c[i] * c[i] / n[i];
        const double ri = (n[i] - 1) / (n[i] - 3);
        V += ri * s[i] * s[i] * u;
        W += std::pow(s[i], 4) * u * u * ri * ri * 2 / (n[i] - 5);
      }
      const double nu = vb::Divide(2 * V * V, W) + 4;
      q2 = nu;
      e = vb::Sqr((nu - 2) / nu * V);
      const double B2 = vb::Divide(e, sEcart);
      // (B2/b)² keeps line 14 over line 15 equal to the test's F.
      R = std::pow(vb::Divide(B2, b), 2);
      b = B2;
    }
  } else {
    res.DlGroupes = 1;
    res.DlOccasions = v;
    double W = 0;
    if (T == 1) {
      double tr = 0, off = 0;
      for (int i = 1; i <= k; ++i) {
        tr += C(i, i);
        for (int j = 1; j < i; ++j) off += 2 * C(i, j);
      }
      W = k == 1 ? tr : (tr - (tr + off) / k) * 2 / v;
    } else {
      for (int i = 1; i <= k; ++i)
        for (int j = 1; j <= i; ++j)
          if (c[i] != 0 && c[j] != 0) W += (j == i ? 1 : 2) * c[i] * c[j] * C(i, j);
    }
    q2 = v * q;
    sEcart = vb::Sqr(W);
    e = sEcart * b;
  }
  if (!o) res.DlQ = q2;

  r.Ecarttype = FN(sEcart, D);
  r.EffetCal = FN(vb::Divide(d, sEcart), D);
  res.Effet = d;
  res.EcartTypeS = sEcart;
  res.ConstanteB = b;
  res.Echelle = e;
  if (q2 == 0) Stoppe(313, 2, CibleFocus::Effectif);

  r.v = v;
  r.q2 = q2;
  r.a = a;
  r.b = b;
  r.d = d;
  r.s = sEcart;
  r.e = e;
  r.SC1 = SC1;
  r.F = vb::Checked(std::pow(vb::Divide(d, e), 2));
  r.CM2 = vb::Checked(std::pow(vb::Divide(sEcart, a), 2) * R);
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
