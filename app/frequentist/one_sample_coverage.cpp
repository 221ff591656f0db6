/*
 * Computes error rates of confidence-interval methods for four count models by adding the
 * probabilities of the counts whose interval misses a reference value. Each public function
 * describes its law, count range and catalogue call in a Modele, and Couverture does the shared
 * work. Depending on whether N1 equals N2 and Phi1 equals Phi2, it compares the methods of the
 * model or follows one method over a grid of parameters or sizes. Two TableErreurs collect the
 * rates per side, which become text lines and, for grids, the points of Courbe.
 */
#include "app/frequentist/one_sample_coverage.h"

#include <cmath>
#include <exception>
#include <functional>

#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/binomial.h"
#include "app/distributions/families/hypergeometric.h"
#include "app/distributions/families/negative_binomial.h"
#include "app/distributions/families/poisson.h"
#include "app/frequentist/binomial_catalogue.h"
#include "app/frequentist/hypergeometric_catalogue.h"
#include "app/frequentist/negative_binomial_catalogue.h"
#include "app/frequentist/poisson_catalogue.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

// Counts run from the 1e-6 quantile to the 1 - 1e-6 quantile, so the probability ignored at the
// two ends together is about 2e-6 at most.
constexpr double kEpsilon = 1e-6;

// What the four members do differently; the steps are shared.
struct Modele {
  // Number of methods compared outside the grids; a grid follows Methode alone.
  int16_t methodesPointUnique;
  int pointsGrille;
  int32_t diviseurPas;
  std::string messageDensite;
  bool tolerance;            // 1e-4 once a reference above 0.001 is met
  bool libelleSansErreur;    // the label only from a call without a failed limit
  bool refusMethode29;       // in the n grid
  bool pointsPopulation;     // the points are M = 1 .. N - 1 in every mode
  // Gives the first and last count to evaluate at a point; xmax below xmin means that there is
  // none.
  std::function<void(double phi, int32_t n, int32_t& xmin, int32_t& xmax)> bornes = {};
  std::function<double(double x, double phi, int32_t n, int16_t& err)> densite = {};
  // The largest count the cache holds in a parameter grid. It has to cover the counts evaluated at
  // all grid points, because a count beyond it raises and ends the run with an empty result.
  std::function<int32_t(int32_t n)> tailleCache = {};
  // suivi follows a library's computation of the limits (a stop fails them).
  std::function<void(int16_t method, int32_t x, int32_t n, std::string& label, double& L, double& U, int16_t& e1,
                     int16_t& e2, const Avancement& suivi)>
      intervalle = {};
  std::function<std::string(double point)> point = {};
};

// One evaluation per count serves every grid point: the interval depends only
// on the count, the size and α.
class CacheLimites {
 public:
  // Counts 0 to C need C + 1 slots. Limits may be read only where known_ has been set by Garde.
  explicit CacheLimites(int32_t C) : lower_(size_t(C + 1)), upper_(size_t(C + 1)), known_(size_t(C + 1), 0) {}
  bool Connu(int32_t x) const { return known_[Index(x)] != 0; }
  void Lit(int32_t x, double& L, double& U) const { L = lower_[Index(x)], U = upper_[Index(x)]; }
  void Garde(int32_t x, double L, double U) {
    const size_t i = Index(x);
    lower_[i] = L, upper_[i] = U, known_[i] = 1;
  }

 private:
  size_t Index(int32_t x) const {
    if (x < 0 || size_t(x) >= known_.size()) vb::Raise(vb::err::Subscript);
    return size_t(x);
  }
  std::vector<double> lower_, upper_;
  std::vector<char> known_;
};

// Error rates by method, size index and point.
class TableErreurs {
 public:
  TableErreurs(int16_t first, int16_t last, int H, int K)
      : first_(first), methods_(last - first + 1), H_(H), K_(K), values_(size_t(methods_) * H * K, 0.0) {}
  double& operator()(int16_t m, int h, int k) {
    if (m < first_ || m >= first_ + methods_ || h < 1 || h > H_ || k < 1 || k > K_) vb::Raise(vb::err::Subscript);
    // Points vary fastest, then sizes, then methods. With first_ = 1, H_ = 2 and K_ = 3, the entry
    // (2, 1, 3) lands at (1 * 2 + 0) * 3 + 2 = 8.
    return values_[(size_t(m - first_) * H_ + size_t(h - 1)) * K_ + size_t(k - 1)];
  }

 private:
  int16_t first_;
  int methods_, H_, K_;
  std::vector<double> values_;
};

int32_t Arrondi(double v) { return vb::CLng(v); }

std::string Couverture(const Modele& modele, std::vector<std::string>& Libelles, CourbeCouverture& Courbe,
                       double Alpha, int16_t Methode, int32_t N1, int32_t N2, double Phi1, double Phi2,
                       int16_t ReferenceFixe, double& Reference, double* ErreurMoyenne, int32_t NPopulation,
                       AvisCalcul& avis, const Avancement& avancement) {
  try {
    // Different sizes take precedence over different parameters: with N1 ≠ N2 the points reduce to
    // Phi1, unless the model runs through a population.
    const bool grilleParametre = N1 == N2 && Phi1 != Phi2;
    const bool grilleTailles = N1 != N2;
    int16_t premiere = 1, derniere = modele.methodesPointUnique;
    if (grilleParametre || grilleTailles) premiere = derniere = Methode;
    if (grilleTailles && modele.refusMethode29 && Methode == 29) {
      avis.push_back(Avis::Simple("non disponible pour phi fixe"));
      return {};
    }
    std::vector<int32_t> tailles{N1};
    if (grilleTailles) tailles = GrilleTailles(N1, N2, modele.diviseurPas, true);
    const int H = int(tailles.size());

    std::vector<double> points;
    if (modele.pointsPopulation) {
      if (NPopulation < 2) vb::Raise(vb::err::Subscript);
      for (int32_t M = 1; M <= NPopulation - 1; ++M) points.push_back(M);
    } else {
      const int K = grilleParametre ? modele.pointsGrille : 1;
      // Both ends are included: 501 points from 0 to 0.5 are 0.001 apart. A single point bypasses
      // the formula, which would divide by K - 1 = 0.
      for (int k = 1; k <= K; ++k) points.push_back(K > 1 ? Phi1 + (k - 1) * (Phi2 - Phi1) / (K - 1) : Phi1);
    }
    const int K = int(points.size());
    Libelles.assign(size_t(derniere) + 1, std::string());
    TableErreurs inf(premiere, derniere, H, K), sup(premiere, derniere, H, K);
    std::vector<CacheLimites> cache;
    // Only in this mode are both the method and the size fixed, which is what allows limits to be
    // looked up by count alone. Elsewhere the vector stays empty and the catalogue is called for
    // each count evaluated.
    if (grilleParametre) cache.emplace_back(modele.tailleCache(N1));

    double tol = 0;
    double L = 0, U = 0;
    std::string label;
    for (int k = 1; k <= K; ++k) {
      const double phi = points[size_t(k - 1)];
      // Without a fixed reference the intervals are judged against the true parameter, and the
      // caller's variable is left with the last point reached.
      if (ReferenceFixe == 0) Reference = phi;
      for (int h = 1; h <= H; ++h) {
        const int32_t n = tailles[size_t(h - 1)];
        int32_t xmin = 0, xmax = 0;
        modele.bornes(phi, n, xmin, xmax);
        if (xmin < 0) vb::Raise(vb::err::Subscript);
        std::vector<double> probas(size_t(xmax >= xmin ? xmax - xmin + 1 : 0));
        for (int32_t x = xmin; x <= xmax; ++x) {
          int16_t err = 0;
          probas[size_t(x - xmin)] = modele.densite(x, phi, n, err);
          if (err != 0) {
            SignaleErreurCouverture(avis, modele.messageDensite);
            return {};
          }
        }
        // True when some method errs at x.
        const double largeur = double(xmax - xmin + 1);
        int32_t evalues = 0;
        // Adds the probability of x to the rate of each method whose interval misses the
        // reference; the result steers the two scans below. A count may be passed only once per
        // point and size, or its probability would be added twice.
        auto evalue = [&](int32_t x) {
          // evalues is read before it is raised, so with one point, one size and ten counts the
          // third evaluation starts at 2 / 10 of the run.
          const PasSuivi pas(avancement, ((k - 1) * H + (h - 1) + evalues++ / largeur) / (K * H));
          bool erreur = false;
          for (int16_t m = premiere; m <= derniere; ++m) {
            if (!cache.empty() && cache[0].Connu(x)) {
              cache[0].Lit(x, L, U);
            } else {
              int16_t e1 = 0, e2 = 0;
              modele.intervalle(m, x, n, label, L, U, e1, e2, pas.Suivi());
              pas.Fin();
              if (!cache.empty()) cache[0].Garde(x, L, U);
              if (!modele.libelleSansErreur || (e1 == 0 && e2 == 0)) Libelles[size_t(m)] = label;
            }
            // tol is declared outside the loops and keeps 1e-4 for the points that follow. A lower
            // limit of 0.30005 against a reference of 0.3 is then no error.
            if (modele.tolerance && Reference > 0.001) tol = 1e-4;
            const double p = probas[size_t(x - xmin)];
            // The comparisons are strict, so a limit equal to the reference still covers it. A
            // lower limit above the reference feeds inf, an upper limit below it feeds sup.
            if (L - Reference > tol) inf(m, h, k) += p, erreur = true;
            if (-tol > U - Reference) sup(m, h, k) += p, erreur = true;
          }
          return erreur;
        };
        // From both ends inwards: the middle counts, where no method errs, add nothing.
        int32_t plancher = xmax + 1;
        bool propre = false;
        for (int32_t x = xmin; x <= xmax; ++x) {
          // The upward scan stops at the first count where no method errs. With counts 0 to 10,
          // errors at 0 and 1 and none at 2, plancher becomes 3, and the second scan takes 10, 9
          // and so on, not below 3, until it too meets a count without error. If the first scan
          // gets to xmax, nothing is left for the second and propre stays false.
          if (!evalue(x) && x < xmax) {
            plancher = x + 1;
            propre = true;
            break;
          }
        }
        if (propre)
          for (int32_t x = xmax; x >= plancher; --x)
            if (!evalue(x)) break;
      }
      // Methode must be among the methods computed, even outside the grids, or the table raises.
      // The rates add to whatever value the caller's variable held.
      if (ErreurMoyenne) *ErreurMoyenne += inf(Methode, 1, k) + sup(Methode, 1, k);
    }
    // The mean total error less its nominal value: with Alpha = 0.025, a mean of 0.047 gives
    // -0.003.
    if (ErreurMoyenne) *ErreurMoyenne = *ErreurMoyenne / K - 2 * Alpha;

    std::string texte = EnteteCouverture(Alpha, " === ");
    if (K > 1) texte = "Phi -> " + texte;
    for (int h = 1; h <= H; ++h)
      for (int k = 1; k <= K; ++k)
        for (int16_t m = premiere; m <= derniere; ++m) {
          // An empty label can mean that the number holds no method or, where libelleSansErreur is
          // set, that each call made had a failed limit.
          if (Libelles[size_t(m)].empty()) continue;
          if (K > 1) texte += modele.point(points[size_t(k - 1)]) + "\t -> ";
          if (H > 1) texte += std::to_string(tailles[size_t(h - 1)]) + "\t -> ";
          const double Ei = inf(m, h, k), Es = sup(m, h, k);
          // With crossed limits one count can enter both sides, hence the cap of the total at 1.
          texte += TauxLigne(PlusPetit(Ei + Es, 1), Ei, Es, " === ") + "\t" + Libelles[size_t(m)] + SautLigne;
        }
    if (grilleParametre) {
      Courbe.Redimensionne(K);
      for (int k = 1; k <= K; ++k) Courbe(k, 1) = inf(premiere, 1, k), Courbe(k, 2) = sup(premiere, 1, k);
    } else if (grilleTailles) {
      Courbe.Redimensionne(H);
      for (int h = 1; h <= H; ++h) Courbe(h, 1) = inf(premiere, h, 1), Courbe(h, 2) = sup(premiere, h, 1);
    }
    return texte;
  } catch (const ArretCouverture&) {
    // This ending returns an empty text without a notice, unlike the failures caught below.
    return {};
  } catch (const std::exception&) {
    SignaleErreurCouverture(avis, {});
    return {};
  }
}

// The smallest count of a distribution by code whose distribution function reaches p.
double QuantileDiscret(double p, const std::string& code, double P1, double P2, double sup, int16_t& err) {
  double inf = 0, supProba = 0;
  return ValeurEtStatut(QuantileDiscretDistribution(p, inf, supProba, code, 0, sup, P1, P2, 0, 0, 0, 1e-10), err);
}

std::string PointDecimal(double phi) { return FormateNombre(phi, 6); }

}  // namespace

std::string CouvertureBinomiale(int16_t Indicateur, std::vector<std::string>& Libelles, CourbeCouverture& Courbe,
                                double Alpha, int16_t Methode, int32_t N1, int32_t N2, double Phi1, double Phi2,
                                int16_t ReferenceFixe, double& Reference, double& ErreurMoyenne,
                                AvisCalcul& avis, const Avancement& avancement) {
  Modele modele{60, 501, 500, "Erreur Calcul binomiale", true, true, true, false};
  modele.bornes = [](double phi, int32_t n, int32_t& xmin, int32_t& xmax) {
    int16_t err = 0;
    xmin = Arrondi(QuantileDiscret(kEpsilon, "1B", phi, n, n, err));
    xmax = Arrondi(QuantileDiscret(1 - kEpsilon, "1B", phi, n, n, err));
    if (err < 0) xmin = 0, xmax = 1;
  };
  modele.densite = [](double x, double phi, int32_t n, int16_t& err) { return DensiteBinomiale(x, phi, n, err); };
  modele.tailleCache = [](int32_t n) { return n; };
  modele.intervalle = [&](int16_t m, int32_t x, int32_t n, std::string& label, double& L, double& U, int16_t& e1,
                          int16_t& e2, const Avancement& suivi) {
    // x successes leave n - x failures. Side 2 is neither of the two one-sided codes, so both
    // limits are requested.
    IntervalleBinomiale(Indicateur, m, x, n - x, Alpha, 2, label, L, U, e1, e2, suivi);
  };
  modele.point = PointDecimal;
  return Couverture(modele, Libelles, Courbe, Alpha, Methode, N1, N2, Phi1, Phi2, ReferenceFixe, Reference,
                    &ErreurMoyenne, 0, avis, avancement);
}

std::string CouverturePoisson(int16_t Indicateur, std::vector<std::string>& Libelles, CourbeCouverture& Courbe,
                              double Alpha, int16_t Methode, int32_t N1, int32_t N2, double Phi1, double Phi2,
                              int16_t ReferenceFixe, double& Reference, AvisCalcul& avis,
                              const Avancement& avancement) {
  Modele modele{30, 251, 250, "Erreur Calcul Poisson", false, false, false, false};
  modele.bornes = [](double lambda, int32_t n, int32_t& xmin, int32_t& xmax) {
    int16_t err = 0;
    xmin = Arrondi(QuantileDiscret(kEpsilon, "1P", n * lambda, n, 1e100, err));
    xmax = Arrondi(QuantileDiscret(1 - kEpsilon, "1P", n * lambda, n, 1e100, err));
    // Without a usable quantile the upper end becomes twice the mean. tailleCache falls back on
    // the same rule with the larger rate, so the cache still covers the range.
    if (err < 0) xmax = Arrondi(2 * n * lambda);
  };
  modele.densite = [](double x, double lambda, int32_t n, int16_t& err) { return DensitePoisson(x, n * lambda, err); };
  // Sized from the larger rate, whichever end of the grid it is.
  const double lambdaCache = PlusGrand(Phi1, Phi2);
  modele.tailleCache = [lambdaCache](int32_t n) {
    int16_t err = 0;
    // The quantile is sought up to twice the largest mean, but at least up to 200 to give small
    // means room: n = 50 with a rate of 0.1 searches up to 200, not 10.
    const double C = QuantileDiscret(1 - kEpsilon, "1P", n * lambdaCache, n, PlusGrand(200, 2 * n * lambdaCache), err);
    return err < 0 ? Arrondi(2 * n * lambdaCache) : Arrondi(C);
  };
  modele.intervalle = [&](int16_t m, int32_t x, int32_t n, std::string& label, double& L, double& U, int16_t& e1,
                          int16_t& e2, const Avancement&) {
    IntervallePoisson(0, Indicateur, m, x, n, Alpha, 2, label, L, U, e1, e2);
  };
  modele.point = PointDecimal;
  return Couverture(modele, Libelles, Courbe, Alpha, Methode, N1, N2, Phi1, Phi2, ReferenceFixe, Reference,
                    nullptr, 0, avis, avancement);
}

std::string CouvertureBinomialeNegative(int16_t Indicateur, std::vector<std::string>& Libelles,
                                        CourbeCouverture& Courbe, double Alpha, int16_t Methode, int32_t N1,
                                        int32_t N2, double Phi1, double Phi2, int16_t ReferenceFixe,
                                        double& Reference, AvisCalcul& avis, const Avancement& avancement) {
  Modele modele{30, 251, 250, "Erreur Calcul Binomiale Négative", false, false, false, false};
  modele.bornes = [](double phi, int32_t n, int32_t& xmin, int32_t& xmax) {
    int16_t err = 0;
    xmin = Arrondi(QuantileDiscret(kEpsilon, "1BN1", phi, n, 1e100, err));
    xmax = Arrondi(QuantileDiscret(1 - kEpsilon, "1BN1", phi, n, 1e100, err));
    if (err < 0) xmax = Arrondi(2 * n * phi);
  };
  modele.densite = [](double x, double phi, int32_t n, int16_t& err) {
    return DensiteBinomialeNegative(x, phi, n, err);
  };
  // Sized from the smaller success probability (the larger counts), whichever end it is.
  const double phiCache = PlusPetit(Phi1, Phi2);
  modele.tailleCache = [phiCache, Phi2](int32_t n) {
    int16_t err = 0;
    const double C = QuantileDiscret(1 - kEpsilon, "1BN1", phiCache, n, 1e100, err);
    return err < 0 ? Arrondi(2 * n * Phi2) : Arrondi(C);
  };
  modele.intervalle = [&](int16_t m, int32_t x, int32_t n, std::string& label, double& L, double& U, int16_t& e1,
                          int16_t& e2, const Avancement&) {
    // Here the size n is the fixed number of successes s and the count x is the number of failures
    // a, so n comes before x.
    IntervalleBinomialeNegative(Indicateur, m, n, x, Alpha, 2, label, L, U, e1, e2);
  };
  modele.point = PointDecimal;
  return Couverture(modele, Libelles, Courbe, Alpha, Methode, N1, N2, Phi1, Phi2, ReferenceFixe, Reference,
                    nullptr, 0, avis, avancement);
}

std::string CouvertureHypergeometrique(int16_t Indicateur, std::vector<std::string>& Libelles,
                                       CourbeCouverture& Courbe, double Alpha, int16_t Methode, int32_t N1,
                                       int32_t N2, int32_t NPopulation, double Phi1, double Phi2,
                                       int16_t ReferenceFixe, int32_t& Reference, AvisCalcul& avis,
                                       const Avancement& avancement) {
  // The 0 grid points are not read, because pointsPopulation makes the points M = 1 to N - 1. Phi1
  // and Phi2 merely decide whether the run counts as a parameter grid.
  Modele modele{30, 0, 250, "Erreur Calcul HyperGeometrique", false, false, false, true};
  const int32_t N = NPopulation;
  modele.bornes = [N](double M, int32_t n, int32_t& xmin, int32_t& xmax) {
    const ResultatLoi bas = QuantileHypergeometriqueContinue(kEpsilon, N, n, M, 1e-10);
    const ResultatLoi haut = QuantileHypergeometriqueContinue(1 - kEpsilon, N, n, M, 1e-10);
    xmin = Arrondi(PlusGrand(0, bas.valeur));
    xmax = Arrondi(PlusPetit(n, haut.valeur));
    // A lower end without a value fails as the upper end's flag does.
    if (bas.Echoue() || haut.statut != statut_loi::Succes) xmin = 0, xmax = 1;
  };
  modele.densite = [N](double x, double M, int32_t n, int16_t& err) {
    return DensiteHypergeometrique(x, N, n, M, err);
  };
  modele.tailleCache = [](int32_t n) { return n; };
  modele.intervalle = [&](int16_t m, int32_t x, int32_t n, std::string& label, double& L, double& U, int16_t& e1,
                          int16_t& e2, const Avancement&) {
    // The catalogue writes whole limits while the shared steps hold doubles, so the values pass
    // through integer copies.
    int32_t l = int32_t(L), u = int32_t(U);
    IntervalleHypergeometrique(Indicateur, m, x, N, n, Alpha, 2, label, l, u, e1, e2);
    L = l, U = u;
  };
  modele.point = [](double M) { return std::to_string(int32_t(M)); };
  // The shared steps write the reference as a double. The points are whole numbers, so converting
  // it back loses nothing; unless it is fixed, it ends as the last M reached.
  double reference = Reference;
  std::string texte = Couverture(modele, Libelles, Courbe, Alpha, Methode, N1, N2, Phi1, Phi2, ReferenceFixe,
                                 reference, nullptr, NPopulation, avis, avancement);
  Reference = int32_t(reference);
  return texte;
}
