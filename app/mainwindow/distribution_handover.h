// The hand-over of a chosen Distributions-menu item to a distribution window.
#pragma once

#include "app/platform/toolkit/menus.h"

// A child window that shows the distribution of a Distributions-menu item.
class ChoixDistribution {
 public:
  virtual ~ChoixDistribution() = default;
  virtual void ChangeLaDistribution(tarvo::tk::Menu& M) = 0;
};
