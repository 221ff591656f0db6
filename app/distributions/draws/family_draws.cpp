// The draws by code look the law's record up: each family's file holds its
// laws' draws.
#include "app/distributions/draws/family_draws.h"

#include <exception>

#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/families/draw_rows.h"
#include "app/platform/runtime/checked_math.h"

ResultatLoi TireVariableFamille(const std::string& code, double (&P)[8], const std::vector<double>& param1,
                                int32_t& seed) {
  const Famille* famille = TrouveFamille(code);
  // "BetMB", the continuous and fiducial forms of the discrete laws and every
  // code beginning with "1" have no draw here.
  if (!famille || !famille->tirage) return {0, statut_loi::Refus};
  // Parameters the law does not have fail as its distribution function fails.
  if (!ComposanteAdmise(*famille, P[1], P[2], P[3], P[4], P[5], P[6], P[7])) return {0, statut_loi::Echec};
  TirageFamille t{P, param1, seed};
  try {
    const double v = vb::Checked(famille->tirage(t));
    return {v, t.err};
  } catch (const TirageRefuse&) {
    return {0, statut_loi::Refus};
  } catch (const TirageAbandonne&) {
    return {-1, statut_loi::Echec};
  } catch (const std::exception&) {
    return {0, statut_loi::Echec};
  }
}

ResultatLoi TireDiscretParCode(const std::string& code, double par1, double par2, double par3, double par4,
                               double par5, double par6, double par7, int32_t& seed) {
  try {
    const Famille* famille = TrouveFamille(code);
    // "1EL" and every code without an integer draw.
    if (!famille || !famille->tirageEntier) return {0, statut_loi::Refus};
    if (!ComposanteAdmise(*famille, par1, par2, par3, par4, par5, par6, par7)) return {0, statut_loi::Echec};
    double k = 0;
    int16_t err = statut_loi::Succes;
    famille->tirageEntier(k, par1, par2, par3, par4, seed, err);
    return {k, err};
  } catch (const std::exception&) {
    return {0, statut_loi::Echec};
  }
}
