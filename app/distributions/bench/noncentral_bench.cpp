// Time per call of the noncentral distribution functions beside the bare
// library call on the same arguments: the moment tails, limit tests and
// reductions in front of the library should cost at most as much again.
#include <benchmark/benchmark.h>

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/evaluation/noncentral_beta.h"
#include "app/distributions/evaluation/noncentral_chi_square.h"
#include "app/distributions/evaluation/noncentral_student.h"
#include "app/distributions/special/sfcore_library.h"

namespace {

// Sets each distribution function against a direct AppelleElemfn call, both run through Mesure so
// that set-up and loop are identical and the difference between two rows is the work around the
// library. The two calls of a pair must describe the same law at the same point, so a change to
// one side's arguments has to be carried to the other, in the form that side expects.
constexpr double kPrecision = 1e-10;

// Only the library folders are needed here, since these functions are called directly and not
// through a law's code.
void Bibliotheques() {
  SetElemfnFolder(TARVO_BIN_DIR);
  SetSfcoreFolder(TARVO_BIN_DIR);
}

template <class F>
void Mesure(benchmark::State& state, F f) {
  // Done before the loop, so the set-up is not timed.
  Bibliotheques();
  for (auto _ : state) benchmark::DoNotOptimize(f());
}

void BetaNonCentree(benchmark::State& s) {
  Mesure(s, [] {
    // The variables are set again on every call, so a change the function makes to them cannot
    // carry over into the next iteration.
    double b = 3, p = kPrecision;
    int16_t e = 0;
    return RepartitionBetaNonCentree(0.6, 1.5, b, 6, p, e);
  });
}
void BetaNonCentreeBibliotheque(benchmark::State& s) {
  Mesure(s, [] { return AppelleElemfn(2, 20000, 0.6, 1.5, 3, 6, kPrecision).value; });
}
void FNonCentree(benchmark::State& s) {
  Mesure(s, [] {
    double p = kPrecision;
    int16_t e = 0;
    return RepartitionFNonCentree(2.5, 5, 7, 8, p, e);
  });
}
void FNonCentreeBibliotheque(benchmark::State& s) {
  // Turns the F point into a beta point: 12.5 / 19.5, about 0.641, with the degrees of freedom 5
  // and 7 halved to 2.5 and 3.5. It is computed once, outside the timed call.
  const double y = 5 * 2.5 / (5 * 2.5 + 7);
  Mesure(s, [y] { return AppelleElemfn(2, 20000, y, 2.5, 3.5, 8, kPrecision).value; });
}
void StudentNonCentree(benchmark::State& s) {
  Mesure(s, [] {
    double p = kPrecision;
    int16_t e = 0;
    return RepartitionStudentNonCentree(3, 5, 2, p, e);
  });
}
// The noncentral t is the Lambda-prime law at δ with the point as noncentrality.
void StudentNonCentreeBibliotheque(benchmark::State& s) {
  // The point 3 and the noncentrality 2 of the row above therefore trade places.
  Mesure(s, [] { return AppelleElemfn(8, 20000, 2, 5, 3, kPrecision).value; });
}
void KhiDeuxNonCentree(benchmark::State& s) {
  Mesure(s, [] {
    double p = kPrecision;
    int16_t e = 0;
    return RepartitionKhiDeuxNonCentree(1.5, 4, 3, p, e);
  });
}
void KhiDeuxNonCentreeBibliotheque(benchmark::State& s) {
  Mesure(s, [] { return AppelleElemfn(10, 20000, 1.5, 4, 3, kPrecision).value; });
}
void KDeux(benchmark::State& s) {
  Mesure(s, [] {
    double n2 = 10, n3 = 12, p = kPrecision;
    int16_t e = 0;
    return RepartitionKDeux(1.5, 3, n2, n3, 2, p, e);
  });
}
void KDeuxBibliotheque(benchmark::State& s) {
  Mesure(s, [] { return AppelleElemfn(4, 20000, 1.5, 3, 10, 12, 2, kPrecision).value; });
}

// Each function is registered just before its library call, in the same unit, so a pair reads as
// adjacent rows.
BENCHMARK(BetaNonCentree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BetaNonCentreeBibliotheque)->Unit(benchmark::kMicrosecond);
BENCHMARK(FNonCentree)->Unit(benchmark::kMicrosecond);
BENCHMARK(FNonCentreeBibliotheque)->Unit(benchmark::kMicrosecond);
BENCHMARK(StudentNonCentree)->Unit(benchmark::kMicrosecond);
BENCHMARK(StudentNonCentreeBibliotheque)->Unit(benchmark::kMicrosecond);
BENCHMARK(KhiDeuxNonCentree)->Unit(benchmark::kMicrosecond);
BENCHMARK(KhiDeuxNonCentreeBibliotheque)->Unit(benchmark::kMicrosecond);
BENCHMARK(KDeux)->Unit(benchmark::kMicrosecond);
BENCHMARK(KDeuxBibliotheque)->Unit(benchmark::kMicrosecond);

}  // namespace
