/*
 * Draws an upper value, then a lower one as a random fraction of it, and blends the two with a
 * weight chosen by the type.
 */
#include "app/distributions/families/draw_rows.h"

#include "app/distributions/special/trapped_evaluation.h"

ResultatLoi TireFidBin(int16_t type, double k, double n, int32_t& seed) {
  int16_t err = statut_loi::Succes;
  const double v = SousPiege(err, statut_loi::Echec, 0.0, [&] {
    const double d = n - k;
    // At k = n the second beta parameter would be 0, so the upper value is fixed at 1 and no
    // deviate is consumed; k = 0 likewise fixes the lower at 0.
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
  return {v, err};
}
