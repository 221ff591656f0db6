/*
 * Turns plotted curve values into text, either the whole table or the row nearest the pointer. The
 * table refuses fewer than two points, while the read-out accepts even none.
 */
#include "app/mixtures/curve_panel_rules.h"

#include "app/platform/runtime/runtime_error.h"
#include "app/support/curve_readout.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

namespace {

int Points(const ValeursTracees& v) { return int(v.size()) - 1; }

}  // namespace

std::string TableValeursCourbes(const ValeursTracees& v, double AbscisseMin, double AbscisseMax) {
  const int n = Points(v);
  if (n < 2) vb::Raise(vb::err::Subscript);
  return TableTexteColonnes(v, AbscisseMin, AbscisseMax, -20, "  ", 6);
}

std::string LectureCourbes(double X, const ValeursTracees& v, double AbscisseMin, double AbscisseMax,
                           const std::string& fonction, int16_t decimales) {
  const int n = Points(v);
  std::string valeurs;
  double x = AbscisseMin;
  // Without points x stays at AbscisseMin and no value text follows.
  if (n >= 1) {
    const int k = IndexLecture(X, n);
    x = AbscissePoint(AbscisseMin, AbscisseMax, n, k);
    std::string texte;
    const std::vector<double>& ligne = v[size_t(k)];
    for (size_t j = 1; j < ligne.size(); ++j)
      if (ligne[j] >= 0) texte += FormateNombre(ligne[j], 3) + " | ";
    texte = EnleveFin(texte, " | ");
    if (!texte.empty()) valeurs = fonction + "=" + texte;
  }
  // The negative count means at most that many decimals: with decimales 3 the abscissa 0.5 reads
  // 0.5, not 0.500.
  return "x=" + FormateNombre(x, int16_t(-std::max<int>(2, decimales))) + "  " + valeurs;
}
