// The one window step of the distribution library, set by the window layer
// when it starts; computing code and tests run without windows.
#pragma once

#include <string>

struct DistributionWindowHooks {
  // A message box with the OK button only and the application's title.
  void (*showPlainMessage)(const std::string& text) = nullptr;
};

extern DistributionWindowHooks FenetresDistributions;

void AfficheMessageSimple(const std::string& text);
