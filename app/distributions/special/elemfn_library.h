// The distribution-functions library libelemfn.so, loaded from the program's
// folder at its first call and kept loaded for the whole run.
#pragma once

#include <cstdint>
#include <string>

#include "app/distributions/special/library_calls.h"
#include "app/distributions/special/trapped_evaluation.h"

struct ElemfnResult {
  double value = 0.0;
  int32_t status = 0;  // 0 success; above 0 the value was not computed as asked
};

namespace elemfn_appel {

using Routine = int32_t(const int32_t* code, double* result, int32_t* ierr, const int32_t* nmax, const double* x1,
                        const double* x2, const double* x3, const double* x4, const double* x5, const double* x6);
// The routine once resolved, nullptr before the first call and after a change
// of folder.
extern Routine* resolue;
// Loads the library and resolves the routine.
Routine* Resout();

// The call, with every argument where the library reads it.
inline ElemfnResult Appel(int32_t code, int32_t limit, const double& x1, const double& x2, const double& x3,
                          const double& x4, const double& x5, const double& x6) {
  Routine* routine = resolue ? resolue : Resout();
  CompteAppel(BibliothequeNumerique::Elemfn, code);
  ElemfnResult r;
  routine(&code, &r.value, &r.status, &limit, &x1, &x2, &x3, &x4, &x5, &x6);
  return r;
}

// The 0 of the arguments past the third where a computation takes three, in
// static storage: a law's call at every point does not write them again.
inline constexpr double kZero = 0;

}  // namespace elemfn_appel

// One computation of the library by its code; unused x arguments are 0. A
// missing library or routine raises tarvo::LibraryError (naming the file),
// which the window whose step it ends shows. Inline: the
// distribution functions call it at every point of a curve.
inline ElemfnResult AppelleElemfn(int32_t code, int32_t limit, double x1, double x2 = 0, double x3 = 0) {
  using elemfn_appel::kZero;
  return elemfn_appel::Appel(code, limit, x1, x2, x3, kZero, kZero, kZero);
}
inline ElemfnResult AppelleElemfn(int32_t code, int32_t limit, double x1, double x2, double x3, double x4,
                                  double x5 = 0, double x6 = 0) {
  return elemfn_appel::Appel(code, limit, x1, x2, x3, x4, x5, x6);
}

// The failures of a status, as types so that the test is inlined in each call.
struct StatutPositif {
  bool operator()(int32_t s) const { return s > 0; }
};
struct StatutUn {
  bool operator()(int32_t s) const { return s == 1; }
};

// The library's value with the flag that the laws read, written on every
// call (a success clears it): a status that echec calls a failure, a library
// that cannot be loaded, or a value that is no number give -1 with the flag -1.
template <class Echec>
double ValeurElemfn(int16_t& err, Echec echec, int32_t code, double x1, double x2 = 0, double x3 = 0) {
  int16_t status = 0;
  const double v = SousPiege(status, -1, -1.0, [&] {
    const ElemfnResult r = AppelleElemfn(code, 0, x1, x2, x3);
    status = echec(r.status) ? -1 : 0;
    return r.value;
  });
  err = status;
  return v;
}

// The folder to load from in place of the program's own (tests).
void SetElemfnFolder(const std::string& folder);
