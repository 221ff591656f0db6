// The one window step of the distribution library, set by the window layer
// when it starts; computing code and tests run without windows.
#pragma once

#include <cstdint>
#include <string>

struct DistributionWindowHooks {
  // A message box with the OK button only and the application's title.
  void (*showPlainMessage)(const std::string& text) = nullptr;
  // A warning box of numbered message and title texts, each followed by its
  // extra text when that is not blank.
  void (*showNumberedMessage)(int message, int title, const std::string& text1, const std::string& text2) = nullptr;
};

// Not FenetresDistributions: that is the window model's table of distribution windows.
extern DistributionWindowHooks FenetresCalculDistributions;

void AfficheMessageSimple(const std::string& text);
void AfficheMessageNumeroDistributions(int message, int title, const std::string& text1 = {},
                                       const std::string& text2 = {});
