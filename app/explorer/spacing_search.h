// The maximum-spacing estimate of a location or a scale: the objective of one
// candidate and the scan, bracketing and golden-section search over it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the search passes along to the objective: the explorer's
// one-component law and the raw sample values (1 .. n, element 0 unused).
struct LoiEspacement {
  std::string code;
  double P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0;
  std::vector<double> valeurs;
};

// The candidate becomes the location ("d"), the scale ("e") or 1/scale
// ("1/e"); for the kind "E" the result is 1 - exp(-Hn) of the sorted
// distribution-function values at the sample: in [0, 1), least at the
// maximum-spacing estimate, 1 when Hn cannot be formed. Another kind or name
// sets err to -1.
double ObjectifEspacement(const std::string& kind, const std::string& parameterName, double candidate,
                          double threshold, const LoiEspacement& loi, double& location, double& scale,
                          int16_t& err);

// The least objective value found, its candidate in Optimum; 0 with err -1 on
// failure, after a message for the three scans that find nothing.
double RechercheSectionDoree(const std::string& kind, double& Bas, double& Depart, double& Haut, double& Seuil,
                             double& tolerance, double& Optimum, const std::string& parameterName,
                             const LoiEspacement& loi, double location, double scale, int16_t& err);

// A message box with one OK button; set by the window layer.
extern void (*MessageRechercheEspacement)(const std::string& text, const std::string& title);
