// One untransformed variate V of a family given by its code: the draw of the
// law's record (draw_rows.h), from uniform, normal, gamma and beta deviates,
// by inversion, or by a short rejection loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/codes/law_result.h"
#include "app/distributions/families/draw_rows.h"

// P holds the component's copies P1 to P7 at 1 to 7 (a row may change them);
// param1 is the whole first parameter array (the data of "EL"). The status is
// the flag the row left; a code or parameters without a draw give 0 with
// Refus, an acceptance loop that gave up -1 with Echec, parameters the law
// does not have or a run-time error 0 with Echec.
ResultatLoi TireVariableFamille(const std::string& code, double (&P)[8], const std::vector<double>& param1,
                                int32_t& seed);

// The deviate of an integer-valued code, the draw of its record (a whole
// number, or s + k for the laws in trials at a fractional count s), with the flag
// that the draw left; a code without one gives 0 with Refus, parameters its
// law does not have or a run-time error 0 with Echec ("1Pt" gives -22).
ResultatLoi TireDiscretParCode(const std::string& code, double par1, double par2, double par3, double par4,
                               double par5, double par6, double par7, int32_t& seed);
