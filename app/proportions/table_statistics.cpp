/*
 * Turns the four counts of a 2x2 table into a 3 x 3 table with margins, rewrites it in place for
 * statistic k, and formats the result as texts. CalculeStatistiqueTableau fills the table, sign,
 * phi-square and corrected chi-square; TextesTableau and TexteCPhi2 then format that result, so
 * they come after it. ListeDeuxEchantillons works straight from the counts. It shares Proportions
 * and CorrelationCorrigee with the table path, which keeps the corrected chi-square the same in
 * both.
 */
#include "app/proportions/table_statistics.h"

#include <algorithm>
#include <cmath>

#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

using Tableau = std::array<std::array<double, 3>, 3>;

// The row and column totals of the two groups, as the correlation of the two
// proportions sees them: C1 rebuilt from the proportions, N from the rows.
struct DeuxProportions {
  double R1, R2, f1, f2, C1, N;
};

DeuxProportions Proportions(const EffectifsTableau& n) {
  DeuxProportions p{};
  p.R1 = n[0] + n[1];
  p.R2 = n[2] + n[3];
  // An empty group gets a proportion of 0, which keeps C1 finite. A caller has to test R1 or R2 to
  // tell an empty group from one without successes.
  p.f1 = p.R1 > 0 ? n[0] / p.R1 : 0;
  p.f2 = p.R2 > 0 ? n[2] / p.R2 : 0;
  p.C1 = p.R2 * p.f2 + p.R1 * p.f1;
  p.N = p.R2 + p.R1;
  return p;
}

// The continuity correction is held at 0: past |f1 - f2| it would turn a
// null association into a positive corrected chi-square.
double CorrelationCorrigee(const DeuxProportions& p, double q) {
  // Both R1 and R2 must be positive here, as each is a divisor; q turns the difference of
  // proportions into a correlation. For counts 3, 7, 6, 4: |0.3 - 0.6| - (1/10 + 1/10) / 2 = 0.2,
  // q = 10 / sqrt(99), and N times the squared result is about 0.81.
  return std::max(0.0, std::fabs(p.f1 - p.f2) - (1 / p.R2 + 1 / p.R1) * 0.5) * q;
}

Tableau TableauMarges(const EffectifsTableau& n) {
  Tableau T{};
  T[0][0] = n[0];
  T[0][1] = n[1];
  T[1][0] = n[2];
  T[1][1] = n[3];
  // Each count feeds its row total, its column total and the grand total, all of which start at 0.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      T[i][2] += T[i][j];
      T[2][j] += T[i][j];
      T[2][2] += T[i][j];
    }
  return T;
}

}  // namespace

// True when statistic k takes the "%" suffix with the box checked.
static bool StatistiqueEnPourcent(int16_t k) { return k == 2 || k == 4 || k == 8 || k == 9 || k == 10; }

std::optional<TableauStatistique> CalculeStatistiqueTableau(int16_t k, const EffectifsTableau& n, bool pourcent) {
  TableauStatistique r;
  Tableau& T = r.T;
  T = TableauMarges(n);
  r.total = n[0] + n[1] + n[2] + n[3];
  // TextesTableau adds its "%" by the same test, so it must get the same k and pourcent as this
  // call or the suffix and the scale disagree.
  const double c = pourcent && StatistiqueEnPourcent(k) ? 100 : 1;
  const bool totalNul = T[2][2] == 0;

  // Replaces the counts by those expected under independence. Only the margins are read, so
  // overwriting cells on the way is harmless. For counts 3, 7, 6, 4 the first cell becomes 9 * 10
  // / 20 = 4.5; k = 4 then goes on into the switch and gets 0.225, or 22.5 in percent.
  if (k == 3 || k == 4) {
    if (totalNul) return std::nullopt;
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) T[i][j] = T[2][j] * T[i][2] / T[2][2];
  }
  switch (k) {
    case 2:
    case 4:
      if (totalNul) return std::nullopt;
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) T[i][j] = T[i][j] / T[2][2] * c;
      break;
    case 9:
      for (int i = 0; i < 2; ++i) {
        const double ligne = T[i][2];
        // An empty row shows zeros instead of failing the whole statistic; case 10 does the same
        // for an empty column.
        for (int j = 0; j < 2; ++j) T[i][j] = ligne != 0 ? c * T[i][j] / ligne : 0;
      }
      break;
    case 10:
      for (int j = 0; j < 2; ++j) {
        const double colonne = T[2][j];
        for (int i = 0; i < 2; ++i) T[i][j] = colonne != 0 ? c * T[i][j] / colonne : 0;
      }
      break;
    case 5:
    case 6: {
      if (totalNul) return std::nullopt;
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
          const double e = T[2][j] * T[i][2] / T[2][2];
          if (e == 0) return std::nullopt;
          // Relative deviation from the expected count: with counts 3, 7, 6, 4 the first cell
          // gives (3 - 4.5) / 4.5 = -0.333.
          T[i][j] = (T[i][j] - e) / e;
        }
      // The sign is kept apart because phi-square loses it; TexteCPhi2 needs it to give r its
      // direction.
      if (T[0][0] < 0) r.signe = -1;
      if (k == 6) {
        // The copy is needed because each row swaps its two cells while changing their sign, so
        // writing directly would read a value already replaced.
        const Tableau t = T;
        T[0][0] = -t[0][1];
        T[0][1] = -t[0][0];
        T[1][0] = -t[1][1];
        T[1][1] = -t[1][0];
      }
      // The product of two diagonal deviations equals phi-square, since all four cells of a 2x2
      // table differ from expectation by the same amount. For counts 3, 7, 6, 4: -0.3333 * -0.2727
      // = 0.0909. After the swap of k = 6 the product comes from the other diagonal and has the
      // same value.
      r.phiDeux = T[0][0] * T[1][1];
      break;
    }
    case 7:
    case 8: {
      if (totalNul) return std::nullopt;
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
          const double e = T[2][j] * T[i][2] / T[2][2];
          if (e == 0) return std::nullopt;
          if (i == 0 && j == 0 && n[0] - e < 0) r.signe = -1;
          // Each cell becomes its share of phi-square, and the sum builds r.phiDeux. With counts
          // 3, 7, 6, 4 the first cell gives 2.25 / (4.5 * 20) = 0.025 out of 0.0909, which k = 8
          // then shows as 0.275 or 27.5.
          T[i][j] = (T[i][j] - e) * (T[i][j] - e) / (e * T[2][2]);
          r.phiDeux += T[i][j];
        }
      if (k == 8) {
        if (r.phiDeux == 0) return std::nullopt;
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j) T[i][j] = c * T[i][j] / r.phiDeux;
      }
      break;
    }
    default:
      break;
  }
  // The margins are scaled only after the switch, because cases 9 and 10 divide by the raw row and
  // column totals.
  if (k == 2 || k == 4 || k == 9 || k == 10) {
    if (totalNul) return std::nullopt;
    const double total = T[2][2];
    T[0][2] = T[0][2] / total * c;
    T[1][2] = T[1][2] / total * c;
    T[2][0] = T[2][0] / total * c;
    T[2][1] = T[2][1] / total * c;
    T[2][2] = T[2][2] / total * c;
  }
  if (k >= 5 && k <= 8) {
    const DeuxProportions p = Proportions(n);
    if (p.R1 > 0 && p.R2 > 0) {
      // Becomes 0 when one column is empty, and q divides by its root.
      const double produit = p.C1 * (p.N - p.C1);
      if (produit <= 0) return std::nullopt;
      const double q = std::sqrt(p.R1 * p.R2) / std::sqrt(produit);
      const double rc = CorrelationCorrigee(p, q);
      r.khiDeuxCorrige = p.N * rc * rc;
    }
  }
  return r;
}

std::array<std::string, 9> TextesTableau(const TableauStatistique& t, int16_t k, int16_t d, bool pourcent) {
  const int16_t decimales = k == 1 ? 0 : d;
  const std::string suffixe = pourcent && StatistiqueEnPourcent(k) ? "%" : "";
  const auto texte = [&](double x) { return FormateNombre(x, decimales) + suffixe; };
  const Tableau& T = t.T;
  return {texte(T[0][0]), texte(T[0][1]), texte(T[1][0]), texte(T[1][1]), texte(T[0][2]),
          texte(T[1][2]), texte(T[2][0]), texte(T[2][1]), texte(T[2][2])};
}

std::string TexteCPhi2(const TableauStatistique& t, int16_t d, bool anglais) {
  // The word lacks its first letter so that "p" in front gives phi and "c" or "k" gives chi or
  // khi.
  const std::string mot = anglais ? "hi-square " : "hi-deux ";
  const std::string lettre = anglais ? "c" : "k";
  const std::string qualificatif = anglais ? " corrected" : " corrigé";
  // Relies on signe and phiDeux, which only statistics 5 to 8 change from their defaults of 1 and
  // 0.
  const double r = t.signe * std::sqrt(t.phiDeux);
  return "r = " + FormateNombre(r, d) + "   p" + mot + "= r^2 = " + FormateNombre(t.phiDeux, d) + SautLigne +
         lettre + mot + "= " + FormateNombre(t.total * t.phiDeux, d) + "  " + lettre + mot + qualificatif +
         " = " + FormateNombre(t.khiDeuxCorrige, d);
}

std::vector<std::string> ListeDeuxEchantillons(const EffectifsTableau& n, int16_t d, bool anglais) {
  std::vector<std::string> l;
  const auto nombre = [d](double x) { return FormateNombre(x, d); };
  const auto effectif = [d](double x) { return FormateNombre(x, static_cast<int16_t>(-d)); };
  l.push_back("  " + effectif(n[0]) + "   " + effectif(n[1]));
  l.push_back("  " + effectif(n[2]) + "   " + effectif(n[3]));
  l.emplace_back();
  const DeuxProportions p = Proportions(n);
  const double f1 = p.f1, f2 = p.f2;
  if (p.R1 > 0) {
    l.push_back("f1 = " + nombre(f1));
    // The odds are left out when every count of the group is in column 1, as the divisor would be
    // 0.
    if (1 - f1 > 0) l.push_back("f1/(1-f1) = " + nombre(f1 / (1 - f1)));
  }
  if (p.R2 > 0) {
    l.push_back("f2 = " + nombre(f2));
    if (1 - f2 > 0) l.push_back("f2/(1-f2) = " + nombre(f2 / (1 - f2)));
    l.emplace_back();
  }
  // Everything below compares the two groups, so a list with an empty group ends here with what it
  // has.
  if (!(p.R1 > 0 && p.R2 > 0)) return l;

  l.push_back(anglais ? "difference" : "différence");
  l.push_back("  f1-f2 = " + nombre(f1 - f2));
  if (f2 > 0) {
    l.push_back(anglais ? "relative risk" : "risque relatif");
    l.push_back("  f1/f2 = " + nombre(f1 / f2));
  }
  if (1 - f1 > 0 && f2 > 0) {
    // With f1 = 0.3 and f2 = 0.6 this is 0.12 / 0.42 = 0.286, and Yule's coefficient is -0.556. OR
    // cannot be negative for nonnegative counts, so OR + 1 is never 0 there.
    const double OR = (1 - f2) * f1 / (f2 * (1 - f1));
    l.push_back(anglais ? "odds ratio" : "rapport des cotes");
    l.push_back("  (f1/(1-f1))/(f2/(1-f2)) = " + nombre(OR));
    l.push_back("Yule");
    l.push_back("  (f1/(1-f1))-(f2/(1-f2))/(f1/(1-f1))+(f2/(1-f2)) = " + nombre((OR - 1) / (OR + 1)));
  }
  const double somme = f1 + f2;
  // Sums of 0 and 2 mean both proportions are 0 or both are 1, where the root below would be 0.
  if (somme > 0 && somme < 2) {
    l.push_back(anglais ? "correlation coefficient: unweighted" : "coefficient de corrélation: équipondéré");
    l.push_back("  (f1-f2)/racine((f1+f2)(1-f1+1-f2)) = " + nombre((f1 - f2) / std::sqrt(somme * (2 - somme))));
  }
  l.emplace_back();
  // Both columns must hold something, otherwise q divides by 0.
  if (p.C1 > 0 && p.C1 < p.N) {
    const double q = std::sqrt(p.R2 * p.R1) / std::sqrt(p.C1 * (p.N - p.C1));
    const double r = (f1 - f2) * q;
    const double rc = CorrelationCorrigee(p, q);
    const std::string deux = anglais ? "square" : "deux";
    const std::string lettre = anglais ? "c" : "k";
    l.push_back(std::string(anglais ? "correlation coefficient" : "coefficient de corrélation") + "  r = " +
                nombre(r));
    l.push_back(std::string(anglais ? "mean square contingency" : "carré-moyen de contingence") + "  phi-" + deux +
                " = r^2 = " + nombre(r * r));
    l.push_back(lettre + "hi-" + deux + " = " + nombre(p.N * r * r));
    l.push_back(lettre + "hi-" + deux + (anglais ? " corrected" : " corrigé") + "= " + nombre(p.N * rc * rc));
  }
  return l;
}
