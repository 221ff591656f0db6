/*
 * Finds how often an interval for two samples misses the true parameter, by enumerating pairs of
 * counts instead of simulating. For a grid value, each group's counts are bounded by extreme
 * quantiles and weighted by their probabilities; a pair adds its probability to one sum when its
 * lower limit lies above the true value, to the other when its upper limit lies below. The three
 * binomial entry points describe their parameter in a ModeleDeuxBinomiales and share one loop,
 * while the Poisson study has its own. TableLimites keeps limits already computed, since along a
 * parameter grid the same pairs come back with new weights.
 */
#include "app/frequentist/two_sample_coverage.h"

#include <exception>
#include <functional>

#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/binomial.h"
#include "app/distributions/families/poisson.h"
#include "app/frequentist/odds_ratio_catalogue.h"
#include "app/frequentist/poisson_ratio_catalogue.h"
#include "app/frequentist/proportion_difference_catalogue.h"
#include "app/frequentist/proportion_ratio_catalogue.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

// Tail level of the enumeration: each group's counts run from the quantile at this level to the
// quantile at one minus it.
constexpr double kEpsilon = 1e-6;

// The interval of every data pair met, or its failure; error 9 outside.
class TableLimites {
 public:
  // The empty table means that nothing is remembered. Vide must be asked first, because Lit and
  // Garde raise the subscript error for whatever pair they get here.
  TableLimites() = default;
  // Counts start at 0, hence the added ones: maxima 3 and 2 give 4 rows of 3 columns, 12 cells.
  // Members are initialised in declaration order, so colonnes_ must stay declared before etat_,
  // and etat_ before L_ and U_.
  TableLimites(int32_t max1, int32_t max2)
      : colonnes_(size_t(max2 + 1)), etat_(size_t(max1 + 1) * colonnes_, kInconnu), L_(etat_.size()),
        U_(etat_.size()) {}
  bool Vide() const { return etat_.empty(); }
  // False when the pair is not yet known.
  bool Lit(int32_t x1, int32_t x2, double& L, double& U, bool& echec) const {
    const size_t i = Index(x1, x2);
    // L, U and echec keep their former values here, so the caller must compute the pair before
    // using them.
    if (etat_[i] == kInconnu) return false;
    L = L_[i], U = U_[i], echec = etat_[i] == kEchec;
    return true;
  }
  void Garde(int32_t x1, int32_t x2, double L, double U, bool echec) {
    const size_t i = Index(x1, x2);
    L_[i] = L, U_[i] = U, etat_[i] = echec ? kEchec : kConnu;
  }

 private:
  enum : char { kInconnu, kConnu, kEchec };
  size_t Index(int32_t x1, int32_t x2) const {
    // Both counts are checked separately because a column past the end would silently fall in the
    // next row: with 3 columns, pair (0, 3) would give cell 3, which belongs to (1, 0). Negatives
    // are tested before the casts, which would turn them into huge sizes.
    if (x1 < 0 || x2 < 0 || size_t(x2) >= colonnes_ || size_t(x1) >= etat_.size() / colonnes_)
      vb::Raise(vb::err::Subscript);
    return size_t(x1) * colonnes_ + size_t(x2);
  }
  // Starts at 1 so that the division in Index is defined for an empty table.
  size_t colonnes_ = 1;
  std::vector<char> etat_;
  std::vector<double> L_, U_;
};

// Adapts the general quantile routine to the count laws used here, "1B" for the binomial and "1P"
// for the Poisson. The callers take a negative err as a failed quantile and put their own bound in
// its place.
double QuantileCompte(double p, const std::string& code, double P1, double P2, double sup, int16_t& err) {
  double inf = 0, supProba = 0;
  return ValeurEtStatut(QuantileDiscretDistribution(p, inf, supProba, code, 0, sup, P1, P2, 0, 0, 0, 1e-10), err);
}

// Returns nonzero, or sets a flag, when the pair's interval failed; suivi
// follows the searches of the interval (a stop fails them).
using IntervalleDeuxBinomiales = std::function<int16_t(int16_t method, double alpha, double a, double b, double c,
                                                       double d, std::string& label, double& L, double& U,
                                                       int16_t& e1, int16_t& e2, const Avancement& suivi)>;

// What distinguishes the ratio, the difference and the odds ratio in the shared loop. The points
// and the two words serve only when there is a grid.
struct ModeleDeuxBinomiales {
  int points;
  std::string motFrancais, motAnglais;
  // The two proportions at the grid value θ.
  std::function<void(double theta, double groupe2, double& phi1, double& phi2)> proportions;
  IntervalleDeuxBinomiales intervalle;
};

std::string CouvertureDeuxBinomiales(const ModeleDeuxBinomiales& modele, CourbeCouverture& Courbe, double Alpha,
                                     int16_t Methode, int32_t N1, int32_t N2, double Phi1, double Phi2,
                                     double Groupe2, AvisCalcul& avis, const Avancement& avancement) {
  // Taken before the resize and before the first write, so that a stopped study can give back the
  // caller's curve.
  const CourbeCouverture avant = Courbe;
  try {
    // Equal ends give a single point, which also keeps P - 1 from being a zero divisor below.
    const int P = Phi1 == Phi2 ? 1 : modele.points;
    TableLimites table;
    // With a single point each pair is met once, so the table stays empty and nothing is stored.
    if (P > 1) {
      Courbe.Redimensionne(P);
      table = TableLimites(N1, N2);
    }
    // The label outlives the grid points on purpose: a point served wholly from the table makes no
    // catalogue call and still needs the method's name for its line.
    std::string label, lignes;
    double L = 0, U = 0;
    for (int k = 1; k <= P; ++k) {
      // Both ends are included: from 0.5 to 2.5 in 401 points the step is 0.005, k = 1 gives 0.5
      // and k = 401 gives 2.5.
      const double theta = P > 1 ? Phi1 + (k - 1) * (Phi2 - Phi1) / (P - 1) : Phi1;
      // The ratio and the difference set phi1 alone and rely on this start value of phi2; the odds
      // ratio overwrites both.
      double phi1 = 0, phi2 = Groupe2;
      modele.proportions(theta, Groupe2, phi1, phi2);
      int32_t lo[2], hi[2];
      std::vector<double> probas[2];
      const double phis[2] = {phi1, phi2};
      const int32_t tailles[2] = {N1, N2};
      for (int g = 0; g < 2; ++g) {
        int16_t err = 0;
        lo[g] = vb::CLng(QuantileCompte(kEpsilon, "1B", phis[g], tailles[g], tailles[g], err));
        // Cleared so that the fallback below answers to the upper quantile alone.
        err = 0;
        hi[g] = vb::CLng(QuantileCompte(1 - kEpsilon, "1B", phis[g], tailles[g], tailles[g], err));
        // Without an upper quantile the enumeration goes up to the largest possible count, which
        // costs time but drops no upper tail.
        if (err < 0) hi[g] = tailles[g];
        for (int32_t x = lo[g]; x <= hi[g]; ++x) {
          // Entry x - lo[g] holds the probability of count x. Computing it once per count leaves a
          // single product per pair, the groups being independent.
          probas[g].push_back(DensiteBinomiale(x, phis[g], tailles[g], err));
          if (err != 0) {
            SignaleErreurCouverture(avis, "Erreur Calcul Binomiale");
            return {};
          }
        }
      }
      double eL = 0, eU = 0;
      const double lignes1 = hi[0] - lo[0] + 1, colonnes = hi[1] - lo[1] + 1;
      for (int32_t x1 = lo[0]; x1 <= hi[0]; ++x1) {
        SuitCouverture(avancement, (k - 1 + (x1 - lo[0]) / lignes1) / P);
        for (int32_t x2 = lo[1]; x2 <= hi[1]; ++x2) {
          const double p = probas[0][size_t(x1 - lo[0])] * probas[1][size_t(x2 - lo[1])];
          // Skips the costly interval for pairs of negligible weight, such as 1e-4 * 1e-3 = 1e-7.
          // Their mass is in neither sum, so it counts as covered: 10000 skipped pairs would hold
          // less than 0.01 together.
          if (p < 1e-6) continue;
          bool echec = false;
          if (table.Vide() || !table.Lit(x1, x2, L, U, echec)) {
            // The exact and mid-p limits of one pair take a good part of a second
            // at a few hundred trials: the follower hears of each pair and of
            // each step of its searches.
            const PasSuivi paire(avancement, (k - 1 + (x1 - lo[0] + (x2 - lo[1]) / colonnes) / lignes1) / P);
            int16_t e1 = 0, e2 = 0;
            // The catalogue takes successes and failures of each group, so 7 out of 20 goes in as
            // 7 and 13. A nonzero return or either flag marks the pair as failed.
            echec = modele.intervalle(Methode, Alpha, x1, N1 - x1, x2, N2 - x2, label, L, U, e1, e2,
                                      paire.Suivi()) != 0 ||
                    e1 != 0 || e2 != 0;
            paire.Fin();
            // Failures are stored too, so a pair that failed is not tried again at the following
            // grid points.
            if (!table.Vide()) table.Garde(x1, x2, L, U, echec);
          }
          if (echec) continue;
          // The comparisons are strict, so a limit equal to theta covers it. At theta = 2, limits
          // 2.1 and 5 add p to eL, and limits 1.5 and 1.9 add it to eU.
          if (L > theta) eL += p;
          if (U < theta) eU += p;
        }
      }
      // A method that gave no name gets no line, though its sums still go to the curve.
      if (!label.empty()) {
        if (P > 1) lignes += FormateNombre(theta, 6) + "\t -> ";
        // The sums only add probabilities, so the test fails in practice for NaN, which compares
        // false with everything.
        lignes += (eL >= 0 && eU >= 0 ? TauxLigne(eL + eU, eL, eU, " -> ") : CalculImpossible) + "\t" + label +
                  SautLigne;
      }
      if (P > 1) Courbe(k, 1) = eL, Courbe(k, 2) = eU;
    }
    const std::string mot = P > 1 ? (Langue == 0 ? modele.motFrancais : modele.motAnglais) : std::string();
    return mot + EnteteCouverture(Alpha, " -> ") + lignes;
  } catch (const ArretCouverture&) {
    // A stop is a choice of the user and not an error: the curve goes back to its earlier state
    // and no notice is added.
    Courbe = avant;
    return {};
  } catch (const std::exception&) {
    SignaleErreurCouverture(avis, {});
    return {};
  }
}

}  // namespace

std::string CouvertureRapportBinomiales(CourbeCouverture& Courbe, double Alpha, int16_t Methode, int32_t N1,
                                        int32_t N2, double Phi1, double Phi2, double Groupe2, AvisCalcul& avis,
                                        const Avancement& avancement) {
  // Here phi1 is the ratio times the proportion of group 2: 1.5 * 0.4 = 0.6. It is a probability
  // only while theta does not exceed 1 / g2.
  ModeleDeuxBinomiales modele{401, "tau -> ", "tau -> ",
                              [](double theta, double g2, double& phi1, double&) { phi1 = theta * g2; },
                              [](int16_t m, double alpha, double a, double b, double c, double d, std::string& label,
                                 double& L, double& U, int16_t& e1, int16_t& e2, const Avancement&) {
                                return IntervalleRapportBinomiales(m, alpha, 2, a, b, c, d, 0, 0.0, label, L, U, e1,
                                                                   e2);
                              }};
  return CouvertureDeuxBinomiales(modele, Courbe, Alpha, Methode, N1, N2, Phi1, Phi2, Groupe2, avis, avancement);
}

std::string CouvertureDifferenceBinomiales(CourbeCouverture& Courbe, double Alpha, int16_t Methode, int32_t N1,
                                           int32_t N2, double Phi1, double Phi2, double Groupe2,
                                           AvisCalcul& avis, const Avancement& avancement) {
  // Here phi1 is the difference added to the proportion of group 2: 0.2 + 0.3 = 0.5. The grid
  // values must keep that sum between 0 and 1.
  ModeleDeuxBinomiales modele{
      251, "delta -> ", "delta -> ", [](double theta, double g2, double& phi1, double&) { phi1 = theta + g2; },
      [](int16_t m, double alpha, double a, double b, double c, double d, std::string& label, double& L, double& U,
         int16_t& e1, int16_t& e2, const Avancement& suivi) {
        // This catalogue takes the follower, so progress moves inside a pair as well as between
        // pairs.
        return IntervalleDifferenceBinomiales(m, alpha, 2, a, b, c, d, label, L, U, e1, e2, suivi);
      }};
  return CouvertureDeuxBinomiales(modele, Courbe, Alpha, Methode, N1, N2, Phi1, Phi2, Groupe2, avis, avancement);
}

std::string CouvertureOddsRatio(CourbeCouverture& Courbe, double Alpha, int16_t Methode, int32_t N1, int32_t N2,
                                double Phi1, double Phi2, double Groupe2, AvisCalcul& avis,
                                const Avancement& avancement) {
  ModeleDeuxBinomiales modele{401, "omega -> ", "omega -> ",
                              [](double theta, double o2, double& phi1, double& phi2) {
                                // theta * o2 is the odds of group 1, and odds o give the
                                // proportion o / (1 + o). With omega = 2 and o2 = 1, phi1 is 2/3
                                // and phi2 is 1/2.
                                phi1 = theta * o2 / (1 + theta * o2);
                                phi2 = o2 / (1 + o2);
                              },
                              [](int16_t m, double alpha, double a, double b, double c, double d, std::string& label,
                                 double& L, double& U, int16_t& e1, int16_t& e2, const Avancement&) {
                                return IntervalleOddsRatio(m, alpha, 2, a, b, c, d, 0, 0.0, label, L, U, e1, e2);
                              }};
  return CouvertureDeuxBinomiales(modele, Courbe, Alpha, Methode, N1, N2, Phi1, Phi2, Groupe2, avis, avancement);
}

std::string CouvertureRapportPoisson(std::vector<std::string>& Libelles, CourbeCouverture& Courbe, double Alpha,
                                     int16_t Methode, int32_t N1, int32_t N2, double Phi1, double Phi2,
                                     double Lambda2, int16_t ReferenceFixe, double& Reference,
                                     AvisCalcul& avis, const Avancement& avancement) {
  const CourbeCouverture avant = Courbe;
  try {
    // At most one of the two grids is on. With neither, the study compares methods 1 to 30 at a
    // single point and Methode is not used.
    const bool grilleTau = N1 == N2 && Phi1 != Phi2, grilleExpositions = N1 != N2;
    int16_t premiere = 1, derniere = 30;
    if (grilleTau || grilleExpositions) premiere = derniere = Methode;
    const int P = grilleTau ? 401 : 1;
    const std::vector<int32_t> expositions = grilleExpositions ? GrilleTailles(N1, N2, 400, false)
                                                               : std::vector<int32_t>{N1};
    const int M = int(expositions.size());
    // One slot more than the last number lets a method number index its label directly; slot 0
    // stays empty.
    Libelles.assign(size_t(derniere) + 1, std::string());
    const int methodes = derniere - premiere + 1;
    std::vector<double> sommesL(size_t(methodes) * M * P), sommesU(sommesL.size());
    // Flat index by method, then exposure, then grid point. With premiere = 5 and a ratio grid,
    // method 5 at k = 3 is cell 2; with methods 1 to 30 at one point, method 7 is cell 6.
    auto indice = [&](int16_t m, int e, int k) { return (size_t(m - premiere) * M + size_t(e)) * P + size_t(k - 1); };

    // Filled for the ratio grid only, where method and exposure are fixed. Its key is the pair
    // alone, so limits of several methods or exposures would overwrite one another.
    TableLimites table;
    if (grilleTau) {
      // Sized from the larger ratio, whichever end of the grid it is.
      const double n = N1, tauMax = PlusGrand(Phi1, Phi2);
      auto maximum = [&](double moyenne) {
        int16_t err = 0;
        const double q = QuantileCompte(1 - kEpsilon, "1P", moyenne, n, PlusGrand(200, 2 * moyenne), err);
        return vb::CLng(err < 0 ? 2 * moyenne : q);
      };
      // These maxima must cover the counts met at each grid point, since a pair outside the table
      // raises an error. The mean of group 2 does not depend on tau.
      table = TableLimites(maximum(n * tauMax * Lambda2), maximum(n * Lambda2));
    }
    double L = 0, U = 0;
    for (int e = 0; e < M; ++e) {
      const double n = expositions[size_t(e)];
      for (int k = 1; k <= P; ++k) {
        const double tau = grilleTau ? Phi1 + (k - 1) * (Phi2 - Phi1) / (P - 1) : Phi1;
        double c = Reference;
        // Reference follows the grid and so ends at Phi2 after a complete ratio grid, at Phi1
        // otherwise.
        if (ReferenceFixe == 0) Reference = c = tau;
        // Both groups have the same exposure: n = 10, tau = 2 and Lambda2 = 1.5 give means 30 and
        // 15.
        const double moyennes[2] = {n * tau * Lambda2, n * Lambda2};
        int32_t lo[2], hi[2];
        std::vector<double> probas[2];
        for (int g = 0; g < 2; ++g) {
          int16_t err = 0;
          lo[g] = vb::CLng(QuantileCompte(kEpsilon, "1P", moyennes[g], n, 1e100, err));
          err = 0;
          hi[g] = vb::CLng(QuantileCompte(1 - kEpsilon, "1P", moyennes[g], n, 1e100, err));
          if (err < 0) hi[g] = vb::CLng(2 * moyennes[g]);
          for (int32_t x = lo[g]; x <= hi[g]; ++x) {
            probas[g].push_back(DensitePoisson(x, moyennes[g], err));
            if (err != 0) {
              SignaleErreurCouverture(avis, "Erreur Calcul Poisson");
              return {};
            }
          }
        }
        for (int32_t x1 = lo[0]; x1 <= hi[0]; ++x1) {
          SuitCouverture(avancement, (e * P + k - 1 + double(x1 - lo[0]) / (hi[0] - lo[0] + 1)) / (M * P));
          for (int32_t x2 = lo[1]; x2 <= hi[1]; ++x2) {
            // No pair is skipped for a small weight here, unlike in the binomial loop.
            const double p = probas[0][size_t(x1 - lo[0])] * probas[1][size_t(x2 - lo[1])];
            for (int16_t m = premiere; m <= derniere; ++m) {
              bool echec = false;
              if (table.Vide() || !table.Lit(x1, x2, L, U, echec)) {
                int16_t indicateur = -1, e1 = 0, e2 = 0;
                // A copy goes to the catalogue so that the call cannot alter c, which the
                // comparisons below and the next methods still need.
                double rapport = c;
                echec = IntervalleRapportPoisson(indicateur, rapport, m, x1, n, x2, n, Alpha, 2,
                                                 Libelles[size_t(m)], L, U, e1, e2) != 0 ||
                        e1 != 0 || e2 != 0;
                if (!table.Vide()) table.Garde(x1, x2, L, U, echec);
              }
              if (echec) continue;
              if (L > c) sommesL[indice(m, e, k)] += p;
              if (U < c) sommesU[indice(m, e, k)] += p;
            }
          }
        }
      }
    }
    std::string texte = (grilleTau ? "tau -> " : "") + EnteteCouverture(Alpha, " === ");
    // One triple loop serves the three studies, because at most one of M, P and the number of
    // methods exceeds 1.
    for (int e = 0; e < M; ++e)
      for (int k = 1; k <= P; ++k)
        for (int16_t m = premiere; m <= derniere; ++m) {
          if (Libelles[size_t(m)].empty()) continue;
          if (P > 1) texte += FormateNombre(Phi1 + (k - 1) * (Phi2 - Phi1) / (P - 1), 6) + "\t -> ";
          if (M > 1) texte += std::to_string(expositions[size_t(e)]) + "\t -> ";
          const double eL = sommesL[indice(m, e, k)], eU = sommesU[indice(m, e, k)];
          // Rounding can carry the total slightly above 1, so it is capped for display; the two
          // parts are printed as summed.
          texte += (eL >= 0 && eU >= 0 ? TauxLigne(PlusPetit(eL + eU, 1), eL, eU, " === ") : CalculImpossible) +
                   "\t" + Libelles[size_t(m)] + SautLigne;
        }
    // The curve is written only once the sums are complete, and the comparison of methods leaves
    // it untouched.
    if (grilleTau || grilleExpositions) {
      const int points = grilleTau ? P : M;
      Courbe.Redimensionne(points);
      for (int i = 1; i <= points; ++i) {
        const size_t j = grilleTau ? indice(premiere, 0, i) : indice(premiere, i - 1, 1);
        Courbe(i, 1) = sommesL[j], Courbe(i, 2) = sommesU[j];
      }
    }
    return texte;
  } catch (const ArretCouverture&) {
    Courbe = avant;
    return {};
  } catch (const std::exception&) {
    SignaleErreurCouverture(avis, {});
    return {};
  }
}
