// The page check of the analyses: the comparison's title on a new page, cut
// to the print width less one, and where it is left out.
#include "engine/analyses/listing_pages.h"

#include <string>
#include <utility>

#include "engine/analyses/analysis_state.h"
#include "engine/language/tests/listing_fixture.h"

namespace {

class PageCheck : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    tarvo::lstunt = tarvo::unit_numbers::kListing;
    tarvo::interm = 0;
    tarvo::lstctl.width = 20;
    tarvo::popts.cmptit = "EN:A.B une comparaison au titre long";
    tarvo::popts.cmptit.resize(72, ' ');
  }
};

TEST_F(PageCheck, TitleOnANewPageCutToTheWidth) {
  EXPECT_FALSE(tarvo::PageCheck(10, tarvo::PageTitle::Always));
  tarvo::lstctl.linesUsed = tarvo::lstctl.pageLength;
  EXPECT_TRUE(tarvo::PageCheck(10, tarvo::PageTitle::Always));
  const std::string text = listing();
  EXPECT_EQ(text.substr(text.rfind("\r\n", text.size() - 3) + 2), "EN:A.B une comparai\r\n");
  EXPECT_EQ(tarvo::lstctl.linesUsed, 2);  // the page heading, the title
}

TEST_F(PageCheck, TitleLeftOutWhereAsked) {
  for (const auto& [mode, title] : {std::pair{tarvo::PageTitle::None, false}, std::pair{tarvo::PageTitle::NotInteractive, true}}) {
    tarvo::lstctl.linesUsed = tarvo::lstctl.pageLength;
    EXPECT_TRUE(tarvo::PageCheck(5, mode));
    EXPECT_EQ(tarvo::lstctl.linesUsed, title ? 2 : 1);
  }
}

}  // namespace
