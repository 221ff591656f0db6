// The dose-finding simulations, known only by the two files they write in the
// working folder ("!Tempo.txt", one line per draw; "!Tempo0.txt", the count,
// 10 means and 10 standard deviations). No model of them is given to the
// program, so none is registered; a caller without one reports the draws as
// not available.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct DosesObservees {
  std::array<int16_t, 7> a{}, n{};
  std::array<std::string, 7> etiquettes;
};

class SimulationsDoses {
 public:
  virtual ~SimulationsDoses() = default;
  // status: 0 done, -1 cancelled, 1 stopped early (N becomes the draws made);
  // state: -1 when cancelled or failed, else left as given. Both write the two
  // files, show their progress in Tirages and unload it at the end.
  virtual void SimuleDosesNonInformatif(DosesObservees& doses, int32_t& N, int16_t classes, double inf, double sup,
                                        int16_t& status, int16_t& state) = 0;
  // The same under the initial distribution of Mu, Beta and Sigma.
  virtual void SimuleDoses(DosesObservees& doses, double muMoyenne, double muEcartType, double betaMoyenne,
                           double betaEcartType, double sigma, int32_t& N, int16_t classes, double inf, double sup,
                           int16_t& status, int16_t& state) = 0;
};

// nullptr in the program.
extern SimulationsDoses* SimulationDoses;
