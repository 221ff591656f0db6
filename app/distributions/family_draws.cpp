// The draws by code look the law's record up: each family's file holds its
// laws' draws.
#include "app/distributions/family_draws.h"

#include "app/distributions/draw_rows.h"
#include "app/distributions/family_registry.h"
#include "app/distributions/random_generator.h"
#include "app/distributions/random_variates.h"
#include "app/distributions/trapped_evaluation.h"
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

double TireFidBin(int16_t type, double k, double n, int32_t& seed, int16_t& err) {
  return SousPiege(err, -1, 0.0, [&] {
    const double d = n - k;
    const double haut = d == 0 ? 1.0 : TireBetaIntervalle(0, 1, k + 1, d, seed, err);
    const double bas = k > 0 ? haut * TireBetaIntervalle(0, 1, k, 1, seed, err) : 0.0;
    double c = 0;
    switch (type) {
      case 1:
        c = 0.5;
        break;
      case 2:
        c = TireUniforme(seed);
        break;
      case 3:
        c = TireUniforme(seed) >= 0.5 ? 1 : 0;
        break;
      case 4:
        c = TireBetaIntervalle(0, 1, 0.5, 0.5, seed, err);
        break;
      case 5: {
        const double u = TireUniforme(seed);
        c = u < bas ? 0 : (u > haut ? 1 : TireUniforme(seed));
        break;
      }
      default:
        break;
    }
    return (1 - c) * haut + c * bas;
  });
}
