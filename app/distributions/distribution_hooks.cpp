/*
 * Forwards messages to the window layer through a shared table of function pointers; while a
 * pointer is null, its message is dropped without error.
 */
#include "app/distributions/distribution_hooks.h"

DistributionWindowHooks FenetresCalculDistributions;

void AfficheMessageSimple(const std::string& text) {
  if (FenetresCalculDistributions.showPlainMessage) FenetresCalculDistributions.showPlainMessage(text);
}

void AfficheMessageNumeroDistributions(int message, int title, const std::string& text1, const std::string& text2) {
  if (FenetresCalculDistributions.showNumberedMessage) FenetresCalculDistributions.showNumberedMessage(message, title, text1, text2);
}
