// Zadovud windows whose programs run in the engine: the output windows they
// open are made and closed with each test.
#pragma once

#include <filesystem>

#include "app/express/windows/tests/fixture.h"
#include "app/mainwindow/options.h"
#include "app/output/output_window.h"
#include "app/shared/windows/engine_bridge.h"
#include "app/support/file_kinds.h"

class ExpressRunTest : public ExpressTest {
 protected:
  void SetUp() override {
    ExpressTest::SetUp();
    InitialiseTablesFichiers();
    InstalleFenetresSorties();
    FixeDossierMoteur(TARVO_BIN_DIR);
    MaxFenetresAnalyse = 3;
    DimensionneTablesFenetres();
  }
  void TearDown() override {
    DechargeDialoguesArguments = nullptr;
    for (int i = 1; i <= FenetresSorties.UBound(); ++i) {
      if (!FenetresSorties.Cree(i) || !FenetresSorties(i).Loaded()) continue;
      FenetresSorties(i).QueryUnload = nullptr;
      tarvo::tk::testing::QueueMessageAnswer(tarvo::tk::vbNo);
      FenetresSorties(i).Unload();
    }
    FenetresSorties.Recree();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    ExpressTest::TearDown();
  }
};
