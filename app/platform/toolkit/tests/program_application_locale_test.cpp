// The program's application object started on a French desktop (LANG and
// LC_ALL fr_FR.UTF-8, the locale compiled in the build): the C library's
// numbers take "." again once it stands, the rest of the locale stays the
// user's, and Qt still speaks of the user's locale.
#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/platform/toolkit/program_application.h"

namespace {

std::string Category(int category) { return std::setlocale(category, nullptr); }

TEST(ProgramApplication, KeepsThePointOfNumbersAndTheRestOfAFrenchLocale) {
  EXPECT_EQ(Category(LC_NUMERIC), "C");
  for (int category : {LC_CTYPE, LC_COLLATE, LC_TIME, LC_MESSAGES, LC_MONETARY})
    EXPECT_EQ(Category(category), "fr_FR.UTF-8") << category;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f %g", 1.25, 0.5);
  EXPECT_STREQ(text, "1.25 0.5");
  EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
  EXPECT_EQ(QLocale::system().name(), "fr_FR");
}

}  // namespace

int main(int argc, char** argv) {
  setenv("LOCPATH", TARVO_LOCALE_DIR, 1);
  setenv("LANG", "fr_FR.UTF-8", 1);
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  tarvo::tk::ProgramApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
