// The curve of a coverage study: the plotted value of each grid point, the
// ordinate range on the error scale, the nominal line, the read-out under the
// pointer and the text table of the curve.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Point i of the grid: the probability that the lower limit lies above the
// value, and that the upper limit lies below it; -1 where not computed.
using ResultatsGrille = std::vector<std::array<double, 2>>;

struct CourbeCouvertureTracee {
  std::vector<double> valeurs;  // display scale, -1 where not computed
  double bas = 0, haut = 0;     // ordinate range shown
  double reference = 0;         // the nominal line, 1E100 for none
  int16_t genre = 11;           // 11 the parameter varies, 12 the size
};

// TypeTaux 0 error, 1 coverage, 2 deviation (plotted as the error);
// TypeLimite 1 lower, 2 upper, 3 both. OrdonneeBasse below 0 asks for the
// automatic range, and then receives it with OrdonneeHaute, on the error scale.
CourbeCouvertureTracee ValeursCourbeCouverture(const ResultatsGrille& R, int16_t TypeTaux, int16_t TypeLimite,
                                         double alpha, bool tailleVarie, bool valeurFixe, double& OrdonneeBasse,
                                         double& OrdonneeHaute);

// The bounds chosen in the ordinate dialog, on the error scale.
void BornesChoisiesCouverture(int16_t TypeTaux, double minimum, double maximum, double& OrdonneeBasse,
                              double& OrdonneeHaute);

// The text under the pointer at abscissa x: the nearest grid point's
// abscissa, and its value when it was computed.
std::string ReleveCouverture(double x, double debut, double fin, const std::vector<double>& valeurs,
                             const std::string& abscisse, const std::string& taux);

// One line per point: the abscissa and the plotted value, CR LF ended.
std::string TableCourbeCouverture(double debut, double fin, const std::vector<double>& valeurs);
