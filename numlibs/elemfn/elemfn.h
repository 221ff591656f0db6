// Entry of the distribution-functions library: one computation chosen by code.
#pragma once

#include <cstdint>

extern "C" {

// result gets the value of the code's routine (also its partial or fallback value
// when it fails) and ierr its status; ierr 99 and result 0 for a code outside
// 1..19, -5, -8, -17. Arguments a code does not use are not read. Returns 0.
std::int32_t elemfn(const std::int32_t* code, double* result, std::int32_t* ierr,
                    const std::int32_t* nmax, const double* x1, const double* x2,
                    const double* x3, const double* x4, const double* x5, const double* x6);

}
