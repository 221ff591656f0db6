#include "app/distributions/special/elemfn_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/families/student.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/platform/runtime/library_loader.h"
#include "testing/temporary_folder.h"

namespace {

// Runs in a process of its own (each test case is its own CTest test), so the
// library is first looked for in an empty folder. The loader shows nothing:
// its error names the file for the window, in either language.
TEST(ElemfnLibrary, MissingLibraryIsReportedNotFatal) {
  const TemporaryFolder folder{"tarvo_nolib"};
  const std::string empty = folder.string();
  SetElemfnFolder(empty);
  try {
    AppelleElemfn(1, 0, 0.5, 1, 1);
    ADD_FAILURE() << "no error";
  } catch (const tarvo::LibraryError& e) {
    EXPECT_EQ(e.text(false).rfind("cannot load the library " + empty + "/libelemfn.so", 0), 0u) << e.what();
    EXPECT_EQ(e.text(true).rfind("impossible de charger la bibliothèque " + empty + "/libelemfn.so", 0), 0u);
    EXPECT_EQ(e.text(false), e.what());
  }

  int16_t err = 0;
  EXPECT_EQ(RepartitionBeta(0.5, 1, 1, err), -1.0);
  EXPECT_EQ(err, -1);
}

// The routine once resolved serves the later calls until the folder changes:
// the call after the change looks in the new folder.
TEST(ElemfnLibrary, ChangeOfFolderReachesTheNextCall) {
  REQUIERT_BIBLIOTHEQUES();
  // Phi(0) = 1/2 exactly.
  EXPECT_EQ(AppelleElemfn(9, 0, 0.0).value, 0.5);
  const TemporaryFolder folder{"tarvo_nolib"};
  SetElemfnFolder(folder.string());
  try {
    AppelleElemfn(9, 0, 0.0);
    ADD_FAILURE() << "no error";
  } catch (const tarvo::LibraryError& e) {
    EXPECT_EQ(e.file(), folder.string() + "/libelemfn.so");
  }
  SetElemfnFolder(TARVO_BIN_DIR);
  EXPECT_EQ(AppelleElemfn(9, 0, 0.0).value, 0.5);
}

TEST(LibraryDistributions, ValuesAndTheFlagWrittenOnEveryCall) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = -1;  // a success clears it
  EXPECT_NEAR(RepartitionNormale(1.0, err), 0.5 * std::erfc(-1.0 / std::sqrt(2.0)), 1e-15);
  EXPECT_EQ(err, 0);
  err = -1;
  // Student with 1 degree of freedom is Cauchy: ½ + atan(t)/π; with 2, ½ + t/(2√(2 + t²)).
  EXPECT_NEAR(RepartitionStudent(2.0, 1.0, 0.0, err), 0.5 + std::atan(2.0) / M_PI, 1e-14);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(RepartitionStudent(1.5, 2.0, 0.0, err), 0.5 + 1.5 / (2 * std::sqrt(2 + 2.25)), 1e-14);
  err = -1;
  // Two degrees of freedom: 1 - e^(-x/2).
  EXPECT_NEAR(RepartitionKhiDeux(3.0, 2.0, err), 1 - std::exp(-1.5), 1e-14);
  EXPECT_EQ(err, 0);
  err = -1;
  EXPECT_NEAR(QuantileNormale(0.975, err), 1.959963984540054, 1e-14);
  EXPECT_EQ(err, 0);

  RepartitionStudent(1.0, 0.0, 0.0, err);  // df <= 0 is refused
  EXPECT_EQ(err, -1);
  RepartitionKhiDeux(-1.0, 2.0, err);
  EXPECT_EQ(err, -1);
}

// At 2e6 degrees of freedom the library's series once stopped short (status 2)
// and the partial value passed for the law's. Reference: P(1e6, 1e6) from an
// MPFR sum at 1400 bits.
TEST(RepartitionKhiDeux, LargeDegreesOfFreedomInFull) {
  REQUIERT_BIBLIOTHEQUES();
  const ElemfnResult direct = AppelleElemfn(3, 0, 2e6, 2e6, 2e6);
  EXPECT_EQ(direct.status, 0);
  int16_t err = -1;
  EXPECT_NEAR(RepartitionKhiDeux(2e6, 2e6, err), 5.00132980760872591244e-01, 1e-15);
  EXPECT_EQ(err, 0);
}

TEST(LibraryDistributions, NaNIsAFailure) {
  REQUIERT_BIBLIOTHEQUES();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  int16_t err = 0;
  EXPECT_EQ(RepartitionNormale(nan, err), -1.0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(QuantileNormale(nan, err), -1.0);
  EXPECT_EQ(err, -1);
}

}  // namespace
