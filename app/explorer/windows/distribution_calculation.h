// The calculation of the distribution window: it reads and checks the
// window's inputs and writes everything the window shows for the chosen
// distribution (notation, characteristics, curve with its sample, the
// statement or the table of values), and the zoom of its curve.
#pragma once

#include "app/explorer/windows/distribution_window.h"

class CalculDistribution : public CalculsOrvique {
 public:
  void CalculeLaDistribution(Orvique& fenetre, int16_t mode) override;
  void ZoomCourbeDistribution(Orvique& fenetre) override;
};

// Makes the distribution windows of the window model's table
// FenetresDistributions, which compute with CalculDistribution.
void InstalleFenetresDistributions();
