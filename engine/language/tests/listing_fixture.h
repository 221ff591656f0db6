// A listing (unit 96) and a log (unit 97) in a temporary folder, read back as
// the text of their files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/language/start_values.h"
#include "engine/runtime/units.h"
#include "testing/temporary_folder.h"

namespace tarvo::testing {

class ListingFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engineLanguage = EngineLanguage::French;
    SetStartValues();
    specials = SpecialCharacters{};
    lstctl = ListingControl{unit_numbers::kLog, 80, 55, 1, 0};
    pageTitle = std::string(132, ' ');
    fio::units().open(unit_numbers::kListing, folder_ / "listing.out", fio::OpenStatus::Unknown,
                      fio::Carriage::Fortran);
    fio::units().open(unit_numbers::kLog, folder_ / "log.log", fio::OpenStatus::Unknown,
                      fio::Carriage::Fortran);
  }
  // A test may start again through TearDown and SetUp: on an empty folder.
  void TearDown() override {
    fio::units().closeAll();
    temporary_.Clear();
  }

  // Closes both units and returns the text of one file.
  std::string text(const char* file) {
    fio::units().close(unit_numbers::kListing);
    fio::units().close(unit_numbers::kLog);
    std::ifstream in(folder_ / file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
  std::string listing() { return text("listing.out"); }
  std::string log() { return text("log.log"); }

  TemporaryFolder temporary_{"tarvo-listing"};
  const std::filesystem::path folder_ = temporary_.path();
};

}  // namespace tarvo::testing
