// The theoretical sampling distribution of the simulated statistic: the
// normal law of the mean (or of the difference of two means), the law "phi"
// of the standard deviation, the central or noncentral Student t and the
// Lambda-prime law of a confidence limit, with its cell probabilities at the
// classes and its moments; and each parent's descriptor with its moments.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/evaluation/distribution_moments.h"

// One component of weight 1: p1 to p5, location and scale (not truncated, no
// transformation).
struct DescripteurLoi {
  std::string code;
  double p[6] = {0, 0, 0, 0, 0, 0};  // p[1] to p[5]
  double location = 0, scale = 1;
};

// A parent's descriptor from the numbers of its two parameter boxes.
DescripteurLoi DescripteurParente(const std::string& code, double Param1, double Param2);

// Through MomentsMelange; a refused law leaves every status at Echec. The
// third moment carries the skewness's status: it serves only where that was
// formed.
MomentsLoi MomentsDescripteur(const DescripteurLoi& d, int16_t decimales);

struct DemandeTheorie {
  // 1 to 5, as sent to the library; ms for the m/s statistic (number 3).
  int16_t statistique = 1;
  bool ms = false;
  // The parents in use (repaired); both for two parents.
  std::optional<DescripteurLoi> parents[2];
  double S = 0, degres = 0;
  // Student t: CaseHypothese(0) checked, else the hypothesised value h.
  bool hypotheseParente = true;
  double h = 0;
  // A confidence limit's level and the text of its box.
  double niveau = 0;
  std::string texteNiveau;
  int32_t N = 0;
  // The class abscissas X(1) to X(K), from 0.
  std::vector<double> X;
  int16_t decimales = 3;
  int16_t langue = 0;
};

struct Theorie {
  DescripteurLoi loi;
  std::string DisLabel, CDexact;
  double verite = 0, XM2 = 0, XM21 = 0, XM22 = 0;
  bool Varegales = false, tcentre = false, CPasTheo = false;
  double ThM1 = 0, ThM2 = 0, ThM3 = 0;
  int16_t ErreurthM1 = 0, ErreurthM2 = 0, ErreurthM3 = 0;
};

// Sets the law up and, when N is above 1, writes the probability of each
// class into column 2 of classes (whose column 1 holds the K frequencies);
// when the law or its curve cannot be formed, CPasTheo is set and classes
// keeps column 1 alone. The library's classes are centred on
// X(j): the cells go from X(j) - h/2 to X(j) + h/2, h the class step.
Theorie TheorieEchantillonnage(const DemandeTheorie& d, TableCourbes& classes);
