// The draws by code look the law's record up: each family's file holds its
// laws' draws.
#include "app/distributions/draws/family_draws.h"

#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/families/draw_rows.h"
#include "app/platform/runtime/checked_math.h"

double TireVariableFamille(const std::string& code, double (&P)[8], const std::vector<double>& param1,
                           int32_t& seed, int16_t& err) {
  const Famille* famille = TrouveFamille(code);
  // "BetMB", the continuous and fiducial forms of the discrete laws and every
  // code beginning with "1" have no draw here.
  if (!famille || !famille->tirage) throw TirageRefuse();
  TirageFamille t{P, param1, seed, err};
  return vb::Checked(famille->tirage(t));
}
