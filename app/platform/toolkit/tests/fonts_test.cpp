#include <gtest/gtest.h>

#include "app/platform/toolkit/fonts.h"

namespace tarvo::tk {
namespace {

// The faces the windows were designed in are known by name in any case; a
// name beyond ASCII is compared as Qt folds it.
TEST(Fonts, TheDesignFacesAreKnownByNameInAnyCase) {
  const struct {
    const char* name;
    const char* family;
  } cases[] = {{"arial", "Liberation Sans"},         {"MS SANS SERIF", "Liberation Sans"},
               {"", "Liberation Sans"},              {"courier new", "Liberation Mono"},
               {"COURIER", "Liberation Mono"},       {"times new roman", "Liberation Serif"},
               {"Arial Black", "Arial Black"},       {"Tahom", "Tahom"},
               {"Ari\u0430l", "Ari\u0430l"}};
  for (const auto& c : cases) {
    FontSpec spec;
    spec.name = c.name;
    EXPECT_EQ(ToQFont(spec).family().toStdString(), c.family) << c.name;
  }
  for (const char* name : {"Symbol", "sYMBOL", "\u017Fymbol"}) {
    FontSpec spec;
    spec.name = name;
    EXPECT_TRUE(spec.IsSymbol()) << name;
  }
  for (const char* name : {"Symbols", "Symbo", "Symbol "}) {
    FontSpec spec;
    spec.name = name;
    EXPECT_FALSE(spec.IsSymbol()) << name;
  }
}

}  // namespace
}  // namespace tarvo::tk
