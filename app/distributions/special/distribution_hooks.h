// The messages of the distribution library, shown through the support
// routines' window steps; computing code and tests run without windows.
#pragma once

#include <string>

// A message box with the OK button only and the application's title.
void AfficheMessageSimple(const std::string& text);
// A warning box of numbered message and title texts, each followed by its
// extra text when that is not blank.
void AfficheMessageNumeroDistributions(int message, int title, const std::string& text1 = {},
                                       const std::string& text2 = {});
