// The reduction of a derived protocol by its covariates and the records of
// the save file in the default edit format.
#include "engine/analyses/derived_protocol.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/runtime/units.h"

namespace {

using tarvo::popts;
using Vec = std::vector<double>;

class DerivedProtocol : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    tarvo::dsgn.ngfac1 = 1;
    auto& units = tarvo::fio::units();
    units.openScratch(92, tarvo::fio::Form::Unformatted);
    units.openScratch(93, tarvo::fio::Form::Unformatted);
    units.open(8, folder_ / "protocol.txt", tarvo::fio::OpenStatus::Replace);
    popts.prunit = 8;
    popts.psave = 0;
    popts.prform = "(A8,(T9,4G15.7))";
    popts.prform.resize(640, ' ');
    // Two subjects: two dependent values, one covariate value each.
    auto& derived = units[92];
    const Vec f1{1.0}, f2{2.0}, d1{10, 20, 3}, d2{11, 21, 5};
    derived.writeUnformatted({std::string_view("S1      "), 1.0, 0.5, 1, std::span<const double>(f1),
                              std::span<const double>(d1)});
    derived.writeUnformatted({std::string_view("S2      "), 0.0, 0.5, 2, std::span<const double>(f2),
                              std::span<const double>(d2)});
  }
  void TearDown() override {
    tarvo::fio::units().close(92);
    tarvo::fio::units().close(93);
    ListingFixture::TearDown();
  }
  std::string Saved() {
    tarvo::fio::units().close(8);
    std::ifstream in(folder_ / "protocol.txt", std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
};

TEST_F(DerivedProtocol, ReducedByTheCovariate) {
  // B = (2, -1) for the two dependents, covariate reference 4: y - (c - 4) B.
  const Vec B{2, -1}, cbar{4};
  tarvo::ZepRed(92, 93, B.data(), cbar.data(), 5, 2, 1);
  auto& reduced = tarvo::fio::units()[93];
  reduced.rewind();
  const Vec expected[] = {{12, 19}, {9, 22}};
  for (const Vec& e : expected) {
    char label[8];
    double weight = 0, groupWeight = 0;
    int group = 0;
    Vec factor(1), values(2);
    reduced.readUnformatted({std::span<char>(label, 8), weight, groupWeight, group, std::span<double>(factor),
                             std::span<double>(values)});
    EXPECT_EQ(values, e);
    EXPECT_EQ(groupWeight, 0.5);
  }
  EXPECT_TRUE(reduced.atEnd());
}

TEST_F(DerivedProtocol, SavedInTheDefaultFormat) {
  // One dependent kept: label, weights, group and factor on the first line, the value on the second.
  popts.psave = 1;
  const Vec B{2, 0}, cbar{4, 3};
  tarvo::ZepRed(92, 93, B.data(), cbar.data(), 1, 1, 2);
  EXPECT_EQ(Saved(),
            "S1         1.000000      0.5000000       1.000000       1.000000    \r\n"
            "          -22.00000    \r\n");
}

TEST_F(DerivedProtocol, AnEditFormatThatCannotWriteTheRecordStopsTheSave) {
  popts.psave = 1;
  popts.prform = "(A8,(T9,4A15))";
  const Vec B{0, 0}, cbar{0};
  tarvo::ZepRed(92, 93, B.data(), cbar.data(), 5, 2, 1);
  EXPECT_EQ(Saved(), "");
  const std::string text = log();
  EXPECT_NE(text.find("*** ERREUR. Le PFORMAT ne peut pas \xe9" "crire le protocole d\xe9riv\xe9:\r\n(A8,(T9,4A15))\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("PFORMAT"), text.rfind("PFORMAT"));  // once
}

}  // namespace
