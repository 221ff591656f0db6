/*
 * Turns fine class counts into the points of the chosen curve and picks the decimals for the axis
 * texts. The density is formed first because the hazard is derived from it; kinds 2 and 3 return
 * early with a fixed maximum.
 */
#include "app/explorer/dose_histogram.h"

#include <algorithm>
#include <cmath>

#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"

BornesDoses TextesBornesDoses(double BorneInf, double BorneSup, double Repere, bool discrete, int16_t decimalesLimite) {
  BornesDoses b;
  if (discrete) {
    b.inf = vb::CStr(BorneInf);
    b.sup = vb::CStr(BorneSup);
    return b;
  }
  int16_t d = decimalesLimite;
  // Bounds are compared after rounding, as the reader sees them: 0.12 and 0.14 both show 0.1 with
  // one decimal, so two are needed.
  for (; d <= 9; ++d) {
    const double inf = ValeurTexte(FormateNombre(BorneInf, d)), sup = ValeurTexte(FormateNombre(BorneSup, d));
    const double repere = ValeurTexte(FormateNombre(Repere, d));
    if (inf < sup && ((inf < repere && repere < sup) || Repere <= BorneInf || Repere >= BorneSup)) break;
  }
  b.decimales = d;
  b.inf = FormateNombre(BorneInf, d);
  b.sup = FormateNombre(BorneSup, d);
  return b;
}

HistogrammeDoses CalculeHistogrammeDoses(const std::vector<double>& C, int16_t genre, double N, int32_t NClasses,
                                         double pas, bool discrete, double s) {
  auto c = [&](int32_t k) { return k >= 0 && size_t(k) < C.size() ? C[size_t(k)] : 0.0; };
  HistogrammeDoses h;
  std::vector<double>& P = h.points;
  if (genre == 2 || genre == 3) {
    P.assign(size_t(NClasses) + 2, 0.0);
    // Point 1 is the lower edge of the range, so a continuous histogram has NClasses + 1 points.
    P[1] = c(0) / N;
    if (discrete) {
      for (int32_t j = 1; j <= NClasses - 1; ++j) P[size_t(j) + 1] = P[size_t(j)] + c(j + 1) / N;
    } else {
      for (int32_t j = 1; j <= NClasses; ++j) P[size_t(j) + 1] = P[size_t(j)] + (c(2 * j - 1) + c(2 * j)) / N;
    }
    if (genre == 3)
      for (size_t j = 1; j < P.size(); ++j) P[j] = 1 - P[j];
    h.maximum = 1;
    return h;
  }
  P.assign(size_t(NClasses) + 1, 0.0);
  for (int32_t j = 1; j <= NClasses; ++j)
    P[size_t(j)] = discrete ? c(j) / (N * s) : (c(2 * j - 1) + c(2 * j)) / (N * pas);
  if (genre == 4 || genre == 5) {
    const std::vector<double> D = P;
    // P becomes the distribution function at the middle of each class: point 2 sums counts 0 to 3,
    // half of the pair 3 and 4. D keeps the density for the hazard's numerator.
    P[1] = (c(0) + c(1)) / N;
    for (int32_t j = 1; j <= NClasses - 1; ++j) P[size_t(j) + 1] = P[size_t(j)] + (c(2 * j) + c(2 * j + 1)) / N;
    // Where no survivors remain the ordinate is -1, which cannot raise the maximum because that
    // starts at 0.
    for (size_t j = 1; j < P.size(); ++j) {
      if (genre == 5) P[j] = P[j] != 1 ? D[j] / (1 - P[j]) : -1;
      else P[j] = 1 - P[j] > 1e-323 ? -std::log(1 - P[j]) : -1;
    }
  }
  h.maximum = 0;
  for (size_t j = 1; j < P.size(); ++j) h.maximum = std::max(h.maximum, P[j]);
  return h;
}
