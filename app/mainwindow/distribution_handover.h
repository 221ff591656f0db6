// The hand-over of a chosen Distributions-menu item to a distribution window.
#pragma once

#include <cstdint>

#include "app/platform/toolkit/menus.h"

// A child window that shows the distribution of a Distributions-menu item.
class ChoixDistribution {
 public:
  virtual ~ChoixDistribution() = default;
  virtual void ChangeLaDistribution(tarvo::tk::Menu& M) = 0;
};

// A window that takes a parent distribution from the sampling simulator's menu:
// parent I (0: the one whose button popped the menu up) gets item M.
class ChoixParentEchantillonnage {
 public:
  virtual ~ChoixParentEchantillonnage() = default;
  virtual void ChangeLaDistribution(int16_t I, tarvo::tk::Menu& M) = 0;
};

// The Click of a sampling-simulator menu item: hands it to the active child
// window; a child that cannot take it is left alone.
void RemetParentEchantillonnage(tarvo::tk::Menu& M);
