#include "app/means/replication.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/tests/built_libraries.h"
#include "app/texts/interface_words.h"

namespace {

// T = 2.5/√2: the Student distribution function with 10 df from its closed
// form for even df, 0.946229368740594; Φ(T) = 0.961450064128229 (erfc in long
// double).
TEST(Replication, StudentNormalAndNoValue) {
  ASSERT_TRUE(BibliothequesConstruites());
  const double T = 2.5 / std::sqrt(2.0);
  const int16_t avant = Langue;
  Langue = 0;
  EXPECT_EQ(TexteReplication(false, 10, T, 3), "Prep(effet > 0) = 0.946");
  EXPECT_EQ(TexteReplication(false, 10, T, 5), "Prep(effet > 0) = 0.94623");
  EXPECT_EQ(TexteReplication(false, 10, -T, 3), "Prep(effet > 0) = 0.054");
  EXPECT_EQ(TexteReplication(true, 0, T, 3), "Prep(effet > 0) = 0.961");
  EXPECT_EQ(TexteReplication(false, 0, T, 3), "");
  Langue = 1;
  EXPECT_EQ(TexteReplication(false, 10, -T, 3), "Prep(effect > 0) = 0.054");
  Langue = avant;
}

}  // namespace
