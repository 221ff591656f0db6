#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/texts/means_examples.h"

TEST(MeansExamples, EighteenTitlesSplitAtCommas) {
  const std::string text = ListeExemplesAnglais();
  std::vector<std::string> items;
  size_t start = 0;
  for (size_t end; (end = text.find(',', start)) != std::string::npos; start = end + 1)
    items.push_back(text.substr(start, end - start));
  items.push_back(text.substr(start));
  ASSERT_EQ(items.size(), 18u);
  for (const auto& item : items) EXPECT_FALSE(item.empty());
  EXPECT_EQ(items[0], "Student");
  EXPECT_EQ(items[12], "Reaction time");
  EXPECT_EQ(items[17], "Polynomial Regression");
}
