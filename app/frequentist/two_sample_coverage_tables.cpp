/*
 * Computes, for one pair of true proportions, the exact error rates of up to 30 interval methods
 * and returns them as text. The three public functions wrap their catalogue in a lambda of common
 * signature and pass it to TableCouverture. That routine fixes the reference value, builds the
 * joint probabilities of the plausible count pairs once, then lets each method run over the same
 * rectangle and sums the weights of the pairs whose limits miss the reference. The difference
 * table also gathers interval lengths.
 */
#include "app/frequentist/two_sample_coverage_tables.h"

#include <exception>
#include <functional>
#include <vector>

#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/binomial.h"
#include "app/frequentist/coverage_common.h"
#include "app/frequentist/odds_ratio_catalogue.h"
#include "app/frequentist/proportion_difference_catalogue.h"
#include "app/frequentist/proportion_ratio_catalogue.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

// Selects the level, the true parameter, the header and the sums kept in TableCouverture; it must
// agree with the catalogue passed beside it.
enum class Table { Rapport, Difference, OddsRatio };

// avancement: the follower of the searches inside one pair's interval.
using Catalogue = std::function<int16_t(int16_t method, double alpha, double a, double b, double c, double d,
                                        double value, std::string& label, double& L, double& U, int16_t& e1,
                                        int16_t& e2, const Avancement& avancement)>;

std::string TableCouverture(Table table, const Catalogue& catalogue, int32_t N1, int32_t N2, double Phi1,
                            double Phi2, int16_t ReferenceFixe, double& Reference, double Alpha,
                            AvisCalcul& avis, const Avancement& avancement) {
  try {
    const double alpha = table == Table::OddsRatio ? Alpha : Alpha / 2;
    // For proportions 0.6 and 0.4 the ratio is 1.5, the difference 0.2 and the odds ratio 1.5 /
    // 0.6667 = 2.25.
    const double parametre = table == Table::Rapport       ? vb::Divide(Phi1, Phi2)
                             : table == Table::Difference ? Phi1 - Phi2
                                                          : vb::Divide(vb::Divide(Phi1, 1 - Phi1), vb::Divide(Phi2, 1 - Phi2));
    if (ReferenceFixe == 0) Reference = parametre;
    const double c = Reference;

    std::string texte = EnteteCouverture(alpha, " -> ");
    // The extra column titles go in just before the final line break, so this relies on
    // EnteteCouverture ending its text with SautLigne.
    if (table == Table::Difference)
      texte.insert(texte.size() - SautLigne.size(), Langue == 0
                                                        ? " \\ Longueur moyenne ¤ Rapport des longueurs moyennes"
                                                        : " \\ Mean length ¤ Mean length ratio");
    const double phis[2] = {Phi1, Phi2};
    const int32_t tailles[2] = {N1, N2};
    int32_t lo[2], hi[2];
    for (int g = 0; g < 2; ++g) {
      for (int32_t* borne : {&lo[g], &hi[g]}) {
        double inf = 0, sup = 0;
        int16_t err = 0;
        // The address tells which end is being computed: the lower one takes the small tail, the
        // upper one its complement.
        const double p = borne == &lo[g] ? 1e-6 : 1 - 1e-6;
        *borne = vb::CLng(ValeurEtStatut(
            QuantileDiscretDistribution(p, inf, sup, "1B", 0, tailles[g], phis[g], tailles[g], 0, 0, 0, 1e-10), err));
        // Either end failing gives up the whole table, since the rectangle of pairs would have no
        // bounds.
        if (err < 0) {
          avis.push_back(Avis::Numero(2, 2));
          return {};
        }
      }
    }
    const size_t colonnes = size_t(hi[1] - lo[1] + 1);
    // Row by row over the rectangle, offset by the lower bounds: with lo = {2, 5} and 5 columns,
    // the pair (3, 7) is cell 1 * 5 + 2 = 7. The weights do not depend on the method, so they are
    // computed once for the whole table.
    std::vector<double> jointe(size_t(hi[0] - lo[0] + 1) * colonnes);
    for (int32_t x1 = lo[0]; x1 <= hi[0]; ++x1)
      for (int32_t x2 = lo[1]; x2 <= hi[1]; ++x2) {
        int16_t err = 0;  // not read
        jointe[size_t(x1 - lo[0]) * colonnes + size_t(x2 - lo[1])] =
            DensiteBinomiale(x1, Phi1, N1, err) * DensiteBinomiale(x2, Phi2, N2, err);
      }

    double L = 0, U = 0;
    const double paires = double(hi[0] - lo[0] + 1) * double(colonnes);
    for (int16_t m = 1; m <= 30; ++m) {
      // longueur weights the lengths over the pairs kept; the other four split probability and
      // weighted length between intervals that cover c and those that miss it.
      double eL = 0, eU = 0, longueur = 0, pCouvre = 0, lCouvre = 0, pManque = 0, lManque = 0;
      // Declared inside the loop so that each method starts without a name: one left by the method
      // before would hide a number that has none.
      std::string label, attention;
      // The break below leaves only the loop over x2; this flag ends the loop over x1 and then
      // drops the line.
      bool abandon = false;
      for (int32_t x1 = lo[0]; x1 <= hi[0] && !abandon; ++x1) {
        for (int32_t x2 = lo[1]; x2 <= hi[1]; ++x2) {
          const size_t cellule = size_t(x1 - lo[0]) * colonnes + size_t(x2 - lo[1]);
          // A pair of the slow methods takes a good part of a second at n = 100: the
          // follower hears of each pair, and of each step of its searches.
          const PasSuivi paire(avancement, (m - 1 + double(cellule) / paires) / 30);
          const double p = jointe[cellule];
          int16_t e1 = 0, e2 = 0;
          const int16_t r = catalogue(m, alpha, x1, N1 - x1, x2, N2 - x2, c, label, L, U, e1, e2, paire.Suivi());
          paire.Fin();
          // A catalogue that writes no name has no method under this number, so the remaining
          // pairs are not tried.
          if (label.empty()) {
            abandon = true;
            break;
          }
          if (table == Table::Rapport && r == -1) avis.push_back(Avis::Simple("tilt!"));
          // The ratio and the odds ratio need only the two error sums; what follows concerns
          // lengths.
          if (table != Table::Difference) {
            if (L > c) eL += p;
            if (U < c) eU += p;
            continue;
          }
          // Set before the failure test, so a pair returning -1 marks the method's line even when
          // it is then left out.
          if (r == -1) attention = "Attention! ";
          if (e1 != 0 || e2 != 0) continue;
          // Coverage is judged on the limits as returned; the clipping below serves the lengths
          // alone.
          const bool au_dessus = L > c, au_dessous = U < c;
          if (au_dessus) eL += p;
          if (au_dessous) eU += p;
          // A difference of proportions cannot leave [-1, 1]: limits -1.2 and 0.3 count for a
          // length of 1.3, not 1.5. Limits 1.1 and 1.3 become 1.1 and 1, a length of -0.1, which
          // gives the notice and still enters the sums.
          const double Lc = PlusGrand(-1, L), Uc = PlusPetit(1, U);
          if (Uc - Lc < 0) avis.push_back(Avis::Simple("tilt"));
          const double l = (Uc - Lc) * p;
          longueur += l;
          if (!au_dessus && !au_dessous)
            pCouvre += p, lCouvre += l;
          else
            pManque += p, lManque += l;
        }
      }
      if (abandon) continue;
      texte += TauxLigne(eL + eU, eL, eU, " -> ");
      if (table == Table::Difference) {
        // Dividing by the covered probability turns the sum into a conditional mean: 0.38 / 0.95 =
        // 0.4. With a mean of 0.015 / 0.05 = 0.3 for the misses, the printed ratio is 1.3333. A
        // zero probability is replaced by 1 to avoid 0 / 0.
        const double moyenneCouvre = lCouvre / (pCouvre == 0 ? 1 : pCouvre);
        double moyenneManque = lManque / (pManque == 0 ? 1 : pManque);
        // When no interval misses, or those that miss have mean length zero, the divisor becomes 1
        // and the column shows the mean covering length itself.
        if (moyenneManque == 0) moyenneManque = 1;
        texte += " \\ " + FormateNombre(longueur, 4) + " ¤ " + FormateNombre(moyenneCouvre / moyenneManque, 4);
      }
      texte += " \t" + attention + label + SautLigne;
    }
    return texte;
  } catch (const ArretCouverture&) {
    return {};
  } catch (const std::exception&) {
    avis.push_back(Avis::Numero(2, 2));
    return {};
  }
}

}  // namespace

std::string TableCouvertureRapportBinomiales(int32_t N1, int32_t N2, double Phi1, double Phi2,
                                             int16_t ReferenceFixe, double& Reference, double Alpha,
                                             AvisCalcul& avis, const Avancement& avancement) {
  auto catalogue = [](int16_t m, double alpha, double a, double b, double c, double d, double value,
                      std::string& label, double& L, double& U, int16_t& e1, int16_t& e2, const Avancement&) {
    // Here value is the reference c of the table. The follower is not passed on, so progress moves
    // from pair to pair only.
    return IntervalleRapportBinomiales(m, alpha, 2, a, b, c, d, 0, value, label, L, U, e1, e2);
  };
  return TableCouverture(Table::Rapport, catalogue, N1, N2, Phi1, Phi2, ReferenceFixe, Reference, Alpha,
                         avis, avancement);
}

std::string TableCouvertureDifferenceBinomiales(int32_t N1, int32_t N2, double Phi1, double Phi2,
                                                int16_t ReferenceFixe, double& Reference, double Alpha,
                                             AvisCalcul& avis, const Avancement& avancement) {
  auto catalogue = [](int16_t m, double alpha, double a, double b, double c, double d, double /*value*/,
                      std::string& label, double& L, double& U, int16_t& e1, int16_t& e2, const Avancement& suivi) {
    // The reference value is dropped because this catalogue takes none; the follower goes through
    // to the searches of the pair.
    return IntervalleDifferenceBinomiales(m, alpha, 2, a, b, c, d, label, L, U, e1, e2, suivi);
  };
  return TableCouverture(Table::Difference, catalogue, N1, N2, Phi1, Phi2, ReferenceFixe, Reference, Alpha,
                         avis, avancement);
}

std::string TableCouvertureOddsRatio(int32_t N1, int32_t N2, double Phi1, double Phi2, int16_t ReferenceFixe,
                                     double& Reference, double Alpha, AvisCalcul& avis,
                                     const Avancement& avancement) {
  // The flag 0, as the two other tables pass: with it set the Bayes method
  // would write no limits and its line would compare leftover values.
  auto catalogue = [](int16_t m, double alpha, double a, double b, double c, double d, double value,
                      std::string& label, double& L, double& U, int16_t& e1, int16_t& e2, const Avancement&) {
    return IntervalleOddsRatio(m, alpha, 2, a, b, c, d, 0, value, label, L, U, e1, e2);
  };
  return TableCouverture(Table::OddsRatio, catalogue, N1, N2, Phi1, Phi2, ReferenceFixe, Reference, Alpha,
                         avis, avancement);
}
