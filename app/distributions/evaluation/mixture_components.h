// The rows of a mixture table typed by the user (a tick, a weight and seven
// parameter texts per row) turned into the arrays of a distribution: the
// ticked rows only, weights normalised to sum 1.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/support/number_display.h"

// Rows 1 to n (element 0 unused). count grows by the number of ticked rows
// (each tick by its absolute value), lastRow becomes the last ticked row; the
// texts are read with FixeValeurControle on the scratch box. A single ticked
// row whose weight reads 0 weighs 1. No ticked row, or several whose weights
// all read 0, leave everything as it was.
template <EditableControl Scratch>
void ConvertitComposantesMelange(int16_t n, int16_t& count, int16_t& lastRow, Scratch& scratch,
                                 const std::vector<int16_t>& ticks, const std::vector<std::string>& weightTexts,
                                 const std::array<const std::vector<std::string>*, 7>& parameterTexts,
                                 std::vector<double>& Poids, const std::array<std::vector<double>*, 7>& parameters) {
  int16_t ticked = 0;
  for (int16_t i = 1; i <= n; ++i) ticked = static_cast<int16_t>(ticked + std::abs(ticks.at(static_cast<size_t>(i))));
  if (ticked == 0) return;
  std::vector<double> poids(static_cast<size_t>(ticked) + 1, 0.0);
  std::array<std::vector<double>, 7> valeurs;
  for (auto& v : valeurs) v.assign(static_cast<size_t>(ticked) + 1, 0.0);
  int16_t derniere = lastRow;
  size_t j = 0;
  double somme = 0;
  for (int16_t i = 1; i <= n; ++i) {
    const size_t row = static_cast<size_t>(i);
    if (ticks.at(row) == 0) continue;
    derniere = i;
    ++j;
    poids.at(j) = FixeValeurControle(weightTexts.at(row), scratch);
    for (size_t k = 0; k < 7; ++k) valeurs[k].at(j) = FixeValeurControle(parameterTexts[k]->at(row), scratch);
    if (ticked == 1 && poids[j] == 0) poids[j] = 1;
    somme += poids[j];
  }
  // Weights that all read 0 cannot be normalised: the mixture is refused.
  if (somme == 0) return;
  for (size_t i = 1; i < poids.size(); ++i) poids[i] /= somme;
  count = static_cast<int16_t>(count + ticked);
  lastRow = derniere;
  Poids = std::move(poids);
  for (size_t k = 0; k < 7; ++k) *parameters[k] = std::move(valeurs[k]);
}
