// What the interval catalogue tests share: an interval as a catalogue writes
// it back, the lines of a list, and the set-up of the numerical libraries.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/casella_limits.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/frequentist/casella_bindings.h"
#include "app/texts/interface_words.h"
#include "testing/temporary_folder.h"

// Marked values, so that a limit the catalogue leaves unwritten shows.
template <typename Limite = double>
struct ResultatIntervalle {
  int16_t code = -9;
  std::string label = "?";
  Limite lower = -7, upper = -7;
  double probability = -7;
  int16_t errLower = -7, errUpper = -7;
};

inline std::vector<std::string> Lignes(const std::string& text) {
  std::vector<std::string> result;
  for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    result.push_back(text.substr(start, end - start));
  return result;
}

inline constexpr double z = 1.959963984540054;  // Φ⁻¹(0.975)

class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
    Langue = 1;
  }
  void TearDown() override { Langue = 1; }
};

// The Casella exchange files go to a folder of the test's own.
class CatalogueCasellaTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    setenv("TARVO_WORKDIR", folder_.c_str(), 1);
    SetBinci2Folder(TARVO_BIN_DIR);
    FixeRoutineBlythStillCasella({});
  }
  void TearDown() override {
    FixeRoutineBlythStillCasella({});
    unsetenv("TARVO_WORKDIR");
    CatalogueTest::TearDown();
  }
  TemporaryFolder temporary_{"tarvo_catalogue"};
  const std::string folder_ = temporary_.string();
};
