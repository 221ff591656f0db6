/*
 * Turns the strata taken into a posterior law, a text list and a coverage report, without keeping
 * any state between calls. The sums made by RegroupeStrates feed LoiDesStrates, while the text and
 * the simulation work from the strata one by one. The index 3 means the inverse ratio to
 * LoiDesStrates but lambda1 to SimulationStrates, so the two must not be mixed.
 */
#include "app/coverage/poisson_strata.h"

#include "app/distributions/draws/poisson_coverage.h"
#include "app/frequentist/jeffreys_poisson_coverage.h"

SommesStrates RegroupeStrates(const std::vector<StratePoisson>& prises) {
  SommesStrates s;
  for (const StratePoisson& p : prises) {
    // Counts 3 and 4 in two strata give Q1 = 3.5 + 4.5 = 8.
    s.Q1 += p.x1 + 0.5;
    s.P1 += p.n1;
    s.Q2 += p.x2 + 0.5;
    s.P2 += p.n2;
  }
  return s;
}

LoiStrates LoiDesStrates(int16_t ModeInference, const SommesStrates& s) {
  LoiStrates l;
  switch (ModeInference) {
    case 0:
      // Each rate is a gamma variable of shape Q divided by P, so lambda1 / lambda2 carries the
      // factor P2 / P1; case 3 swaps the groups.
      l = {"BetII", s.Q1, s.Q2, s.P1 != 0 ? s.P2 / s.P1 : 0};
      break;
    case 1:
      l = {"Gamma", 0, s.Q1, s.P1 != 0 ? 1 / s.P1 : 0};
      break;
    case 2:
      l = {"Gamma", 0, s.Q2, s.P2 != 0 ? 1 / s.P2 : 0};
      break;
    case 3:
      l = {"BetII", s.Q2, s.Q1, s.P2 != 0 ? s.P1 / s.P2 : 0};
      break;
    default:
      break;
  }
  return l;
}

// The inverse ratio, index 3, falls under default and keeps the caller's option.
int16_t OptionInfRendue(int16_t ModeInference, int16_t OptionInf) {
  switch (ModeInference) {
    case 0: return 6;
    case 1: return 1;
    case 2: return 2;
    default: return OptionInf;
  }
}

std::string TexteStrates(const std::vector<TextesStrate>& prises) {
  std::string t = "g1:\r\n";
  for (const TextesStrate& p : prises)
    t += "  S" + std::to_string(p.rang) + "=" + p.S1 + "   N" + std::to_string(p.rang) + "=" + p.n1 + "\r\n";
  t += "g2:\r\n";
  for (const TextesStrate& p : prises)
    t += "  S" + std::to_string(p.rang) + "=" + p.S2 + "   N" + std::to_string(p.rang) + "=" + p.n2 + "\r\n";
  return t;
}

RapportSimulation SimulationStrates(int16_t ModeInference, const std::vector<StratePoisson>& prises,
                                    int32_t tirages, double alpha, int16_t couverture, AvisCalcul& avis,
                                    const Avancement& avancement) {
  const int16_t k = int16_t(prises.size());
  if (k == 0) return {};
  // The routines take their lists from element 1.
  std::vector<double> l1{0}, n1{0}, l2{0}, n2{0};
  for (const StratePoisson& p : prises) {
    l1.push_back(p.x1);
    n1.push_back(p.n1);
    l2.push_back(p.x2);
    n2.push_back(p.n2);
  }
  RapportSimulation S;
  std::string E;
  switch (ModeInference) {
    case 0:
    case 3:
      // alpha is one tail's level and both tails are passed together: 0.025 gives 0.05.
      S = SimuleCouverturePoisson(k, n1, l1, 2 * alpha, couverture, tirages, avancement);
      if (k == 1) E = CouvertureJeffreysPoisson(n1[1], l1[1], 2 * alpha, couverture, avis);
      break;
    case 4:
      S = SimuleCouverturePoisson(k, n2, l2, 2 * alpha, couverture, tirages, avancement);
      if (k == 1) E = CouvertureJeffreysPoisson(n2[1], l2[1], 2 * alpha, couverture, avis);
      break;
    case 5:
      S = SimuleCouvertureRapportPoisson(k, n1, n2, l1, l2, 2 * alpha, couverture, tirages, avancement);
      break;
    default:
      break;
  }
  return {E + (ModeInference != 5 ? "\r\n" : "") + S.texte, S.statut};
}
