// Mixtures of conjugate priors of a group's proportion or Poisson rate turned
// into their posterior mixtures: each component updated with the group's
// data and reweighted by its marginal likelihood.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An array of the proportions window by component k from 1 to K and column
// (group) g 1 or 2; error 9 outside.
class TableauComposantes {
 public:
  // K components, every element 0.
  void Redimensionne(int K) { valeurs_.assign(size_t(K > 0 ? K : 0) * 2, 0.0); }
  int K() const { return int(valeurs_.size() / 2); }
  double& operator()(int k, int g);
  double operator()(int k, int g) const { return const_cast<TableauComposantes&>(*this)(k, g); }

 private:
  std::vector<double> valeurs_;
};

// The prior mixture: weights, beta shapes a0 and b0, gamma shape a0 (in
// QApriori) and rate r0 (in AApriori).
struct MelangeApriori {
  TableauComposantes PoidsApriori, PApriori, QApriori, AApriori;
};

// The posterior description of both groups.
struct DescriptionFinale {
  TableauComposantes PoidsFinale, Param1Finale, Param2Finale, Param3Finale, Param4Finale, PositionFinale,
      EchelleFinale;
};

// Tdis "Bet", "BetII" or "Gamma". Beta codes: A successes and B failures;
// "Gamma": A observations whose counts sum to B. Both columns of the posterior
// arrays are cleared and column GPrior filled; K gets the number of
// components. L receives the list's lines, the heading first: TitreMelange for
// "Bet" and "Gamma", TitreMelangeBetaII for "BetII". 0, or -1 after a failure
// (an unknown code, a zero or non-finite sum of the weights, a run-time error),
// L then unchanged.
int16_t calculeBetaMel(const std::string& Tdis, int16_t GPrior, double A, double B, int16_t& K,
                       const MelangeApriori& prior, DescriptionFinale& finale, const std::string& TitreMelange,
                       const std::string& TitreMelangeBetaII, int16_t DecimalesDistribution,
                       std::vector<std::string>& L);
