// The spacing mode's exact moments of the maximum-spacing statistic, its test
// text and the estimation of a position or scale by minimising it. Their texts
// are French in both interface languages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/explorer/spacing_search.h"

// Element 0 holds 0, elements 1 .. n the distribution-function values.
extern std::vector<double> DonneesHn;
// "d" the position, "e" the scale; empty when no parameter is chosen.
extern std::string ParametreHn;

// Appends a text to the results window and tells the main window that it holds
// results; set by the window layer.
extern void (*ResultatsEspacement)(const std::string& text);

// For n values: E[exp(-Hn)] rounded to 10 decimals; shape and scale of the gamma
// law of Hn (the exponent equation's when it is solved, else moment-matched),
// the moment shape μ²/σ² and σ². 0 with err -1 on any fault.
double MomentsHn(int32_t n, double& shape, double& scale, double& momentShape, double& variance, int16_t& err);

// "Test impossible" with err -1 when -ln(Hn) cannot be formed.
std::string TexteTestHn(double Hn, int32_t n, double p1, double p2, int16_t& err);

// sortFlag -1 sorts values 1 .. n first. A set err gives the box "Test
// impossible" and an empty text.
std::string TesteHn(std::vector<double>& values, int16_t sortFlag, int16_t& err);

// An estimation by the spacing statistic: kind "E" estimates ParametreHn,
// "I" also gives the interval (and sets ParametreHn to "e"), "IA" is "I"
// without any text; sortFlag -1 sorts the values first. The position or scale
// starts the interval's search; below the level the p-value gives the interval
// that covers every value. Bas, Haut and the law go to the search, the law's
// values replaced by the given ones.
struct DemandeEstimationHn {
  std::string kind{};
  int16_t sortFlag = 0;
  double position = 0, scaleValue = 0, level = 0, pValue = 0, Bas = 0, Haut = 0;
  LoiEspacement loi{};
};

// The text (empty for no parameter, the silent kind or a failure), the
// search's tolerance, the estimate, the interval, the search's bounds as it
// left them, and err -1 after the box "Estimation impossible".
struct EstimationHn {
  std::string texte{};
  double tolerance = 0, estimate = 0, lower = 0, upper = 0, Bas = 0, Haut = 0;
  int16_t err = 0;
};

// values(1 .. n), sorted in place when asked.
EstimationHn EstimeHn(const DemandeEstimationHn& demande, std::vector<double>& values);
