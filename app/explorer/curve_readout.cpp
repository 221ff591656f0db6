/*
 * Maps a relative pointer position to the nearest stored point of a curve and formats that point,
 * or the whole curve, as text.
 */
#include "app/explorer/curve_readout.h"

#include <algorithm>
#include <cmath>

#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {
// The index i counts from 1: with min 0, max 10 and five points, i = 3 gives 0 + 10 * 2 / 4 = 5.
double Abscisse(const PointsLecture& p, int i) {
  const double n = double(p.valeurs.size());
  return p.min + (p.max - p.min) * (i - 1) / (n - 1);
}
}  // namespace

int IndexLecture(double xs, int n) {
  const double t = PlusPetit(1, PlusGrand(xs, 0));
  const double u = t * (n - 1) + 1;
  // With xs = 0.5 and n = 4, u is 2.5; the strict comparison below keeps point 2.
  const double entier = std::floor(u);
  return int(entier) + (u - entier > 0.5 ? 1 : 0);
}

std::optional<std::string> TexteLecture(const PointsLecture& p, double xs, const std::string& tag,
                                        int decimalesLimite, int decimalesProbabilite) {
  if (p.valeurs.empty()) return std::nullopt;
  const int i = IndexLecture(xs, int(p.valeurs.size()));
  const double y = p.valeurs[size_t(i - 1)];
  std::string texte = "x=" + FormateNombre(Abscisse(p, i), int16_t(-decimalesLimite)) + "  ";
  if (y >= 0) texte += tag + "=" + FormateNombre(y, int16_t(std::max(3, decimalesProbabilite)));
  return texte;
}

std::string TableTexteCourbe(const PointsLecture& p, int decimalesProbabilite) {
  std::string texte;
  // At least six decimals are kept; unlike in TexteLecture, negative ordinates are written too.
  const int16_t decimales = int16_t(std::max(6, decimalesProbabilite));
  for (int i = 1; i <= int(p.valeurs.size()); ++i)
    texte += FormateNombre(Abscisse(p, i), -20) + "  " + FormateNombre(p.valeurs[size_t(i - 1)], decimales) + SautLigne;
  return texte;
}
