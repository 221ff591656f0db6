#include "app/distributions/distribution_hooks.h"

DistributionWindowHooks FenetresDistributions;

void AfficheMessageSimple(const std::string& text) {
  if (FenetresDistributions.showPlainMessage) FenetresDistributions.showPlainMessage(text);
}

void AfficheMessageNumeroDistributions(int message, int title, const std::string& text1, const std::string& text2) {
  if (FenetresDistributions.showNumberedMessage) FenetresDistributions.showNumberedMessage(message, title, text1, text2);
}
