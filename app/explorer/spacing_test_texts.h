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

// Kind "E" estimates ParametreHn, "I" also gives the interval (and sets
// ParametreHn to "e"), "IA" is "I" without any text. Bas, Haut and loi go to the
// search; loi's values are replaced by the given ones.
std::string EstimeHn(std::string& kind, std::vector<double>& values, int16_t sortFlag, double position,
                     double scaleValue, double level, double& tolerance, double& estimate, double pValue,
                     double& lower, double& upper, double& Bas, double& Haut, LoiEspacement loi, int16_t& err);
