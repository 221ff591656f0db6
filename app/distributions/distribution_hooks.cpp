#include "app/distributions/distribution_hooks.h"

DistributionWindowHooks FenetresDistributions;

void AfficheMessageSimple(const std::string& text) {
  if (FenetresDistributions.showPlainMessage) FenetresDistributions.showPlainMessage(text);
}
