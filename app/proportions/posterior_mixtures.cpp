/*
 * Updates each component of a conjugate prior mixture with a group's data, then reweights the
 * components by how well each one predicted those data. calculeBetaMel fills one column of the
 * posterior arrays in a first pass, which also finds the largest log term, then computes and
 * normalises the weights, and last writes the text lines. The arrays and K are changed in place,
 * while the text list is replaced only on success.
 */
#include "app/proportions/posterior_mixtures.h"

#include <cmath>
#include <limits>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/special_functions.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

// Storage is row by row with two columns per component: k = 2, g = 1 is element 2.
double& TableauComposantes::operator()(int k, int g) {
  if (k < 1 || k > K() || g < 1 || g > 2) vb::Raise(vb::err::Subscript);
  return valeurs_[size_t(k - 1) * 2 + size_t(g - 1)];
}

int16_t calculeBetaMel(const std::string& Tdis, int16_t GPrior, double A, double B, int16_t& K,
                       const MelangeApriori& prior, DescriptionFinale& finale, const std::string& TitreMelange,
                       const std::string& TitreMelangeBetaII, int16_t DecimalesDistribution,
                       std::vector<std::string>& L) {
  try {
    // The weights array alone sets the number of components; a shape array with fewer rows raises
    // the subscript error, which the catch turns into -1.
    const int n = prior.PoidsApriori.K();
    K = int16_t(n);
    for (TableauComposantes* t : {&finale.PoidsFinale, &finale.Param1Finale, &finale.Param2Finale,
                                  &finale.Param3Finale, &finale.Param4Finale, &finale.PositionFinale,
                                  &finale.EchelleFinale})
      t->Redimensionne(n);
    const int g = GPrior;
    const bool beta = Tdis == CodeBet || Tdis == CodeBetII;
    if (!beta && Tdis != CodeGamma) return -1;
    // Without data the terms stay 0 and the posterior weights are the normalised prior weights.
    const bool donnees = A != 0 || B != 0;
    // Each weight's log-likelihood term; the largest is taken out before exp so
    // that large data neither underflow every weight nor overflow one.
    std::vector<double> terme(size_t(n + 1), 0.0);
    double plusGrand = -std::numeric_limits<double>::infinity();
    for (int k = 1; k <= n; ++k) {
      const double w0 = prior.PoidsApriori(k, g);
      if (beta) {
        const double a0 = prior.PApriori(k, g), b0 = prior.QApriori(k, g);
        finale.Param1Finale(k, g) = A + a0;
        finale.Param2Finale(k, g) = B + b0;
        finale.EchelleFinale(k, g) = 1;
        // The binomial coefficient is left out because it is the same for every component and
        // cancels in the normalisation.
        if (donnees && w0 != 0) terme[size_t(k)] = MoinsLnBeta(a0, b0) - MoinsLnBeta(A + a0, B + b0);
      } else {
        const double a0 = prior.QApriori(k, g), r0 = prior.AApriori(k, g);
        const double a1 = B + a0, r1 = A + r0;
        finale.Param2Finale(k, g) = a1;
        finale.EchelleFinale(k, g) = vb::Divide(1.0, r1);
        if (donnees && w0 != 0)
          terme[size_t(k)] = a0 * vb::Log(r0) - a1 * vb::Log(r1) + LnGamma(a1) - LnGamma(a0);
      }
      // A component of weight 0 must not set the reference: its term of 0 could dwarf real terms
      // near -800 and underflow all the weights.
      if (w0 != 0) plusGrand = std::max(plusGrand, terme[size_t(k)]);
    }
    double S = 0;
    for (int k = 1; k <= n; ++k) {
      const double w0 = prior.PoidsApriori(k, g);
      // Weight 0 is handled apart because exp could be infinite there, and 0 times infinity is
      // NaN. Example: A = 3, B = 1, equal weights, priors (1,1) and (3,1) have likelihood factors
      // 1/20 and 1/14, hence 0.35 and 0.5 here, then 0.412 and 0.588 after division by S.
      const double w = w0 == 0 ? 0 : w0 * std::exp(terme[size_t(k)] - plusGrand);
      finale.PoidsFinale(k, g) = w;
      S += w;
    }
    if (S == 0 || !std::isfinite(S)) return -1;
    for (int k = 1; k <= n; ++k) finale.PoidsFinale(k, g) /= S;

    const int16_t d = DecimalesDistribution;
    std::vector<std::string> lignes{Tdis == CodeBetII ? TitreMelangeBetaII : TitreMelange};
    for (int k = 1; k <= n; ++k) {
      const double w = finale.PoidsFinale(k, g), p1 = finale.Param1Finale(k, g), p2 = finale.Param2Finale(k, g);
      std::string ligne = "<" + FormateNombre(w, d) + "> ";
      if (Tdis == CodeBet) {
        ligne += std::string(Langue == 1 ? "Beta" : "Bêta") + "(" + FormateNombre(p1, d) + "," +
                 FormateNombre(p2, d) + ")";
      } else if (Tdis == CodeBetII) {
        ligne += "BetaII(" + FormateNombre(p1, int16_t(-d)) + "," + FormateNombre(p2, int16_t(-d)) + ")";
      } else {
        // The scaled gamma is rewritten as its mean times a gamma of mean 1: shape 12 and scale
        // 0.25 show 3 before the bracket.
        const double m = p2 * finale.EchelleFinale(k, g);
        ligne += FormateNombre(m, d) + "[Gamma(" + FormateNombre(p2, d) + ")/" + FormateNombre(p2, int16_t(-d)) + "]";
      }
      lignes.push_back(ligne);
    }
    // Moved only once all lines are built, which keeps L intact on failure.
    L = std::move(lignes);
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}
