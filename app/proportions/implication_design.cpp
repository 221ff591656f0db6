/*
 * Builds the label texts, curve range and statement texts of the implication index as plain
 * strings and numbers, with no state kept between calls. LibellesEta has OrdonneImplication put
 * the counts in the order of implication k, so one formula serves the four cases.
 * EtendueImplication fixes the ends that TexteFinImplication then words.
 */
#include "app/proportions/implication_design.h"

#include <algorithm>

#include "app/platform/runtime/number_text.h"
#include "app/proportions/table_entry.h"
#include "app/support/number_display.h"

LibellesImplication LibellesEta(int16_t k, double a11, double a10, double a01, double a00,
                                const std::array<std::string, 12>& cadreI, int16_t DecimalesDistribution) {
  // Keeps 3k + 2 within the 12 captions and k within the 4 rows of kCellules.
  k = std::clamp<int16_t>(k, 0, 3);
  const double n = a11 + a10 + a01 + a00;
  const std::array<double, 4> P = OrdonneImplication(k, a11, a10, a01, a00);
  const double marges = (P[0] + P[1]) * (P[0] + P[2]);
  // Observed share of cell P[0] over the share expected from its margins. With P = {2, 8, 8, 2}, n
  // = 20 and marges = 100, so r = 0.4 and H reads 0.6. An empty margin gives r = 0, hence H = 1.
  const double r = marges != 0 ? n * P[0] / marges : 0;
  static const char* const kCellules[4][3] = {
      {"v1w0", "v1", "w0"}, {"v0w1", "v0", "w1"}, {"v1w1", "v1", "w1"}, {"v0w0", "v0", "w0"}};
  const char* const* c = kCellules[k];
  const std::string t =
      " [" + cadreI[size_t(3 * k)] + "¤" + cadreI[size_t(3 * k + 1)] + cadreI[size_t(3 * k + 2)] + "] ";
  LibellesImplication l;
  l.eta = "¤h" + t + "= 1 - ¤j{" + c[0] + "# / ¤j{ " + c[1] + "#¤j{" + c[2];
  l.h = "H" + t + "= 1 - f{" + c[0] + "# / f{ " + c[1] + "#f{" + c[2];
  if (n != 0) l.h += "# = " + FormateNombre(1 - r, DecimalesDistribution);
  return l;
}

void EtendueImplication(double m, double s, double& Min, double& Max) {
  if (m != 0 && s != 0) {
    Min = m - 3 * s;
    Max = std::min(1.0, m + 3 * s);
  } else {
    Min = -2;
    Max = 1;
  }
  // With m = 0.5 and s = 0.15 the range is [0.05, 0.95]; a tenth of it, 0.09, exceeds the 0.05
  // left, so Max becomes 1.
  if ((Max - Min) / 10 > 1 - Max) Max = 1;
}

std::string TexteFinImplication(double Max, int16_t DecimalesLimite) {
  if (Max == 1) return "1";
  int16_t d = std::clamp<int16_t>(DecimalesLimite, 0, 15);
  // 0.9996 at 2 decimals reads as 1, as it does at 3, so the loop stops at 4.
  for (; d < 15; ++d)
    if (vb::Val(FormateNombre(Max, int16_t(-d))) != 1) break;
  return FormateNombre(Max, int16_t(-d));
}

TexteEnonceImplication EnonceImplication(int16_t s, double x1, double x2, const std::string& probabilite,
                                         int16_t DecimalesLimite, bool anglais) {
  const std::string a = FormateNombre(x1, DecimalesLimite), b = FormateNombre(x2, DecimalesLimite);
  TexteEnonceImplication t;
  std::string dernier = a;
  switch (s) {
    case 1: t.condition = "¤h>"; break;
    case 4:
      // The condition stops before the second limit, which texte then adds from dernier.
      t.condition = a + "<¤h<";
      dernier = b;
      break;
    case 5:
      t.condition = "¤h<" + a + (anglais ? " or " : " ou ") + "¤h>";
      dernier = b;
      break;
    default: t.condition = "¤h<";
  }
  t.texte = "Pr(" + t.condition + dernier + ") = " + probabilite + "     ";
  return t;
}
