/*
 * Resolves a code to a family row, lets that row fill a moment state as raw moments, central
 * moments or cumulants, and brings the state to one common form. The optional reflection or shift
 * acts first, on the form the row supplied, and the conversion then fills in the other forms.
 * DeplaceMoments applies location and scale last, and writes the final values, texts and statuses
 * into the shared output structure. The flags f run through all these steps: an order whose flag
 * is not 0 is not formed, and neither are the raw orders above it.
 */
#include "app/distributions/evaluation/raw_moments.h"

#include <cmath>
#include <exception>
#include <string_view>

#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/families/moment_rows.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"

namespace {

std::string Texte(double x, int16_t decimales) { return FormateNombre(x, decimales); }

}  // namespace

int16_t MomentsBruts(const std::string& codeDonne, const std::string& transformation, int16_t troncature, double p1,
                     double p2, double p3, double p4, double p5, double p6, double p7,
                     const std::vector<double>& donnees, int16_t decimales, SortiesMoments& s, bool avecTextes) {
  // Cleared before the first return, so a reused output structure does not show the median text of
  // an earlier law.
  s.textes[46].clear();
  if (codeDonne.empty()) return statut_loi::Echec;
  ParametresMoments p{p1, p2, p3, p4, p5, p6, p7};
  EtatMoments L;
  // The law may be served by another law's row (a Weibull variate is a power
  // of a gamma variate); the row reached may itself rewrite its parameters once.
  std::string_view code = codeDonne;
  const Famille* famille = TrouveFamille(code);
  // The bound of two keeps redirections finite. A row that answers with its own code has finished
  // rewriting its parameters and ends the loop early.
  for (int etape = 0; etape < 2 && famille && famille->versMoments; ++etape) {
    const std::string_view servi = famille->versMoments(p, decimales, L);
    if (servi == code) break;
    code = servi;
    famille = TrouveFamille(code);
  }
  using namespace statut_loi;
  // Reset ahead of the refusals, so that no success from an earlier evaluation survives in a
  // reused structure.
  for (ResultatLoi* r : {&s.moyenne, &s.variance, &s.mu3, &s.asymetrie, &s.aplatissement}) r->statut = Echec;
  auto ordres = [&](int16_t f1, int16_t f2, int16_t f3, int16_t f4) {
    s.bruts[1].statut = f1, s.bruts[2].statut = f2, s.bruts[3].statut = f3, s.bruts[4].statut = f4;
  };
  // A refusal marks the first three orders Refus but the fourth Echec, gives the variance the
  // value 1, and returns Echec to the caller.
  auto refuse = [&] {
    s.moyenne.statut = Refus;
    s.variance = {1, Refus};
    s.mu3.statut = Refus;
    ordres(Refus, Refus, Refus, Echec);
    return Echec;
  };
  if ((!transformation.empty() && transformation != "X=1-V" && transformation != "X=V-1") || troncature != 0)
    return refuse();
  for (ResultatLoi& b : s.bruts) b.valeur = 0;
  int16_t resultat = Succes;
  bool echec = false;
  try {
    if (!famille || !famille->moments) return refuse();
    famille->moments(p, L, donnees, resultat);
  } catch (const std::exception&) {
    // A throwing row skips only the transformation. Whatever it stored in L before the throw is
    // still converted and moved, as far as its flags allow.
    echec = true;
    resultat = Echec;
  }
  auto texte = [&](int i, double v, int16_t d) {
    if (avecTextes) s.textes[i] = Texte(v, d);
  };
  // What the row wrote besides its moments.
  if (L.aMediane) {
    s.mediane = L.mediane;
    texte(46, L.mediane, 0);
  }
  if (!L.texteMode.empty() && avecTextes) s.textes[47] = L.texteMode;
  if (L.aMode) texte(47, L.mode, L.modeDecimales ? decimales : static_cast<int16_t>(-decimales));
  if (L.aInflexion) texte(49, L.inflexion1, decimales), texte(50, L.inflexion2, decimales);
  if (L.forme == FormeMoments::Aucune) {
    // Rows without moments may still write outputs or mark their orders.
    if (L.f[1] == Refus) s.moyenne.statut = Refus;
    if (L.f[2] == Refus) s.variance.statut = Refus;
    if (L.f[3] == Refus) s.mu3.statut = Refus;
    if (L.gardeValeurs) s.moyenne.valeur = L.moyenne, s.variance.valeur = L.variance;
    ordres(s.moyenne.statut, s.variance.statut, s.mu3.statut, L.f[4] == Refus ? Refus : Echec);
    return resultat;
  }
  auto& f = L.f;
  auto& m = L.m;
  double mo = L.moyenne, va = L.variance, m3 = L.mu3, m4 = L.mu4, k4 = 0;
  if (L.forme == FormeMoments::Cumulants) mo = L.k[1], va = L.k[2], m3 = L.k[3];

  // The transformation acts on V as the row gave it.
  if (!echec && !transformation.empty()) {
    const bool un = transformation == "X=1-V";
    if (L.forme == FormeMoments::Brute) {
      // The sums need the moments of V, while m is overwritten order by order, hence the copy. For
      // X = 1 - V with m1 = 0.25 and m2 = 0.125, order 2 adds 1 - 2 * 0.25 + 0.125 = 0.625. The
      // loop stops at the first missing order because each sum uses all the lower ones.
      const std::array<double, 5> v = m;
      for (int k = 1; k <= 4 && f[k] == 0; ++k) {
        double t = 0, binom = 1;
        for (int j = 0; j <= k; ++j) {
          const double mj = j == 0 ? 1 : v[j];
          // E[(1-V)^k] = Σ C(k,j)(-1)^j m_j ; E[(V-1)^k] = Σ C(k,j)(-1)^(k-j) m_j
          t += binom * mj * (((un ? j : k - j) % 2) ? -1 : 1);
          binom = binom * (k - j) / (j + 1);
        }
        m[k] = t;
      }
    } else {
      // In central or cumulant form only the mean and, under a reflection, the sign of the third
      // order change. The variance and the fourth order are the same for V, 1 - V and V - 1.
      mo = un ? 1 - mo : mo - 1;
      if (un) m3 = -m3;
      if (L.forme == FormeMoments::Cumulants) L.k[1] = mo, L.k[3] = m3;
    }
  }

  // Conversion between the forms.
  if (f[1] == 0) {
    // The nesting follows the dependencies: each central moment needs every raw moment up to its
    // order. Raw moments 1, 2, 6, 24 give variance 2 - 1 = 1, third moment 6 - 6 + 2 = 2, fourth
    // cumulant 24 - 12 - 24 + 24 - 6 = 6 and fourth central moment 6 + 3 = 9.
    if (L.forme == FormeMoments::Brute) {
      mo = m[1];
      if (f[2] == 0) {
        va = m[2] - m[1] * m[1];
        if (f[3] == 0) {
          m3 = m[3] - 3 * m[1] * m[2] + 2 * m[1] * m[1] * m[1];
          if (f[4] == 0) {
            k4 = m[4] - 3 * m[2] * m[2] - 4 * m[1] * m[3] + 12 * m[1] * m[1] * m[2] - 6 * std::pow(m[1], 4);
            m4 = k4 + 3 * (m[2] - m[1] * m[1]) * (m[2] - m[1] * m[1]);
          }
        }
      }
    } else {
      // The fourth cumulant and the fourth central moment differ by three squared variances. Both
      // are set here, because the raw fourth moment below is written with the cumulant.
      if (L.forme == FormeMoments::Cumulants) {
        k4 = L.k[4];
        m4 = 3 * va * va + k4;
      } else {
        k4 = m4 - 3 * va * va;
      }
      m[1] = mo;
      if (f[2] == 0) {
        m[2] = mo * mo + va;
        if (f[3] == 0) {
          m[3] = mo * mo * mo + 3 * va * mo + m3;
          if (f[4] == 0) m[4] = 3 * va * va + k4 + 4 * mo * m3 + 6 * mo * mo * va + std::pow(mo, 4);
        }
      }
    }
  }

  // The raw moments are formed again from the central ones once moved: a
  // conversion that left the doubles is found there.
  if (f[1] == 0 && avecTextes) s.textes[24].clear();
  // These are the raw moments before location and scale. DeplaceMoments replaces the ones it can
  // form, and the others keep the value stored here.
  for (int k = 1; k <= 4; ++k) s.bruts[k].valeur = m[k];
  DeplaceMoments(f, mo, va, m3, m4, p.p6, p.p7, decimales, s, avecTextes);
  return resultat;
}

// Takes central moments and rebuilds everything else from them, so location enters only through
// the mean. Mean 1, variance 1, third 2 and fourth 9 under c = 1 and d = 2 become 3, 4, 16 and
// 144, and the second raw moment is 9 + 4 = 13.
void DeplaceMoments(const std::array<int16_t, 5>& f, double mo, double va, double m3, double m4, double c, double d,
                    int16_t decimales, SortiesMoments& s, bool avecTextes) {
  auto texte = [&](int i, double v) {
    if (avecTextes) s.textes[i] = Texte(v, decimales);
  };
  // Each central moment on its own: one that is not a double, or leaves the
  // doubles under the scale, is not available, where the unscaled one was
  // kept with flag 0.
  const std::array<double, 5> x{0, d * mo + c, d * d * va, std::pow(d, 3) * m3, std::pow(d, 4) * m4};
  std::array<bool, 5> centre{}, brut{};
  for (int k = 1; k <= 4; ++k) centre[k] = f[k] == 0 && std::isfinite(x[k]);
  // An order that could not be moved keeps its incoming value, which is still reported below but
  // with a status other than Succes.
  if (centre[1]) mo = x[1];
  if (centre[2]) va = x[2];
  if (centre[3]) m3 = x[3];
  if (centre[4]) m4 = x[4];
  const double k4 = m4 - 3 * va * va;
  const std::array<double, 5> r{0, mo, mo * mo + va, mo * mo * mo + 3 * va * mo + m3,
                                3 * va * va + k4 + 4 * mo * m3 + 6 * mo * mo * va + std::pow(mo, 4)};
  // A raw moment needs every central one up to its order.
  for (int k = 1; k <= 4; ++k)
    brut[k] = centre[k] && (k == 1 || brut[k - 1]) && std::isfinite(r[k]);
  for (int k = 1; k <= 4; ++k)
    if (brut[k]) s.bruts[k].valeur = r[k];

  if (centre[1]) texte(32, mo), s.textes[28] = s.textes[32];
  if (centre[2]) texte(25, va), s.textes[33] = s.textes[25];
  if (centre[3]) texte(26, m3), s.textes[34] = s.textes[26];
  if (centre[4]) texte(27, m4);
  if (brut[2]) texte(29, r[2]);
  if (brut[3]) texte(30, r[3]);
  if (brut[4]) texte(31, r[4]);
  if (centre[2] && centre[4] && std::isfinite(k4)) texte(35, k4);
  using namespace statut_loi;
  // The flag given by the row takes precedence. Only an order the row declared good can become
  // Echec here, when its moved value is not available.
  auto statut = [&](int k, bool present) { return f[k] != Succes ? f[k] : present ? Succes : Echec; };
  s.moyenne = {mo, statut(1, centre[1])};
  s.variance = {va, statut(2, centre[2])};
  s.mu3 = {m3, statut(3, centre[3])};
  s.asymetrie.statut = s.aplatissement.statut = Echec;

  // Standardised moments.
  try {
    // This is a reference into the output, so a variance rounded to 0 or rejected as negative here
    // is also what the caller reads. A zero variance stays a success but yields no standardised
    // moments.
    double& v = s.variance.valeur;
    if (std::fabs(v) <= 1e-14) v = 0;
    if (s.variance.statut == Succes) {
      if (v < 0) {
        s.variance = {0, Echec};
      } else {
        texte(43, std::sqrt(v));
        if (avecTextes) s.textes[40] = "1";
        // The limit keeps the divisor a double: 1e205 to the power 1.5 is about 3e307. In the same
        // way the limit 1e154 used for the fourth order keeps v * v near 1e308 at most.
        if (centre[3] && v != 0 && v < 1e205) {
          const double g1 = vb::Checked(s.mu3.valeur / std::pow(v, 1.5));
          texte(41, g1);
          // The text in slot 41 shows the ratio as computed, while the stored value and slot 44
          // turn anything under 1e-12 into an exact 0.
          s.asymetrie = {std::fabs(g1) < 1e-12 ? 0 : g1, Succes};
          texte(44, s.asymetrie.valeur);
        }
        if (centre[4] && v != 0 && m4 != 0 && v < 1e154) {
          const double g2 = vb::Checked(m4 / (v * v));
          texte(42, g2);
          s.aplatissement = {std::fabs(g2) < 1e-12 ? 0 : g2, Succes};
          texte(45, s.aplatissement.valeur);
        }
      }
    }
  } catch (const std::exception&) {
    // An overflow ends the standardised moments; the statuses tell which were formed.
  }
  // Built after the variance check, since a negative variance also withdraws the second raw moment
  // even though its value was finite.
  const std::array<int16_t, 5> o{Succes, s.moyenne.statut, statut(2, s.variance.statut == Succes && brut[2]),
                                 statut(3, centre[3] && brut[3]), statut(4, centre[4] && brut[4])};
  for (int k = 1; k <= 4; ++k) s.bruts[k].statut = o[k];
}
