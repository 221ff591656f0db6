// The set-up of the coverage tests: the numerical libraries, a working folder
// for the Casella exchange files, and the notices the routines return.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/frequentist/casella_bindings.h"
#include "app/frequentist/two_sample_pvalues.h"
#include "app/support/computation_notices.h"
#include "app/texts/interface_words.h"
#include "testing/temporary_folder.h"

class CouvertureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
    EnregistreFonctionsPValeur();
    setenv("TARVO_WORKDIR", folder_.c_str(), 1);
    SetBinci2Folder(TARVO_BIN_DIR);
    FixeRoutineBlythStillCasella({});
    Langue = 1;
  }
  void TearDown() override {
    FixeRoutineBlythStillCasella({});
    unsetenv("TARVO_WORKDIR");
    Langue = 1;
  }
  // What the routines ask the window to tell, in their order.
  AvisCalcul avis_;
  TemporaryFolder temporary_{"tarvo_coverage"};
  const std::string folder_ = temporary_.string();
};
