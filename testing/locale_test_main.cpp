// The entry of the tests without a window: the process takes its locale from
// the environment, as every program that hosts the engine or the libraries
// does (Qt's applications set it at their start), so that the runs under a
// decimal-comma locale prove each conversion independent of it.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
