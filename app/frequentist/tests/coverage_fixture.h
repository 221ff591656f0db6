// The set-up of the coverage tests: the numerical libraries, a working folder
// for the Casella exchange files, and the window steps recorded in place of
// the boxes and the pointer.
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
#include "app/support/window_hooks.h"
#include "app/texts/interface_words.h"
#include "testing/temporary_folder.h"

struct TraceFenetres {
  std::vector<std::string> messages;  // plain messages, "#m/t" for a numbered one, "?q/t" for a question
  int pointeurOccupe = 0, pointeurNormal = 0;
  bool occupeALaFin = false;  // the busy pointer shown and not restored
  int16_t reponse = 7;
};
inline TraceFenetres* gTrace = nullptr;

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
    gTrace = &trace_;
    FenetresSupport.showPlainMessage = [](const std::string& t) { gTrace->messages.push_back(t); };
    FenetresSupport.showBusyPointer = [] { ++gTrace->pointeurOccupe, gTrace->occupeALaFin = true; };
    FenetresSupport.resetMousePointer = [] { ++gTrace->pointeurNormal, gTrace->occupeALaFin = false; };
    FenetresSupport.showNumberedMessage = [](int16_t m, int16_t t, const std::string&, const std::string&) {
      gTrace->messages.push_back("#" + std::to_string(m) + "/" + std::to_string(t));
    };
    FenetresSupport.askConfirmation = [](int16_t q, int16_t t, const std::string&, const std::string&, int16_t b) {
      gTrace->messages.push_back("?" + std::to_string(q) + "/" + std::to_string(t) + "/" + std::to_string(b));
      return gTrace->reponse;
    };
  }
  void TearDown() override {
    FenetresSupport = {};
    gTrace = nullptr;
    FixeRoutineBlythStillCasella({});
    unsetenv("TARVO_WORKDIR");
    Langue = 1;
  }
  // Every call shows the busy pointer and gives the default one back.
  void VerifiePointeur() {
    EXPECT_GT(trace_.pointeurOccupe, 0);
    EXPECT_FALSE(trace_.occupeALaFin);
  }
  TraceFenetres trace_;
  TemporaryFolder temporary_{"tarvo_coverage"};
  const std::string folder_ = temporary_.string();
};
