/*
 * Forwards the distribution library's messages to the support routines, whose numbered form takes
 * 16-bit message and title numbers.
 */
#include "app/distributions/special/distribution_hooks.h"

#include <cstdint>

#include "app/support/window_hooks.h"

void AfficheMessageSimple(const std::string& text) { AfficheMessageSupport(text); }

void AfficheMessageNumeroDistributions(int message, int title, const std::string& text1, const std::string& text2) {
  AfficheMessageNumeroSupport(static_cast<int16_t>(message), static_cast<int16_t>(title), text1, text2);
}
