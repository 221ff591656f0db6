#include "app/support/curve_readout.h"

#include <algorithm>
#include <cmath>

#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

int IndexLecture(double xs, int n) {
  const double t = PlusPetit(1, PlusGrand(xs, 0));
  const double u = t * (n - 1) + 1;
  const double entier = std::floor(u);
  return int(entier) + (u - entier > 0.5 ? 1 : 0);
}

double AbscissePoint(double min, double max, int n, int i) {
  return n > 1 ? min + (max - min) * (i - 1) / (n - 1) : min;
}

std::string TexteLu(const std::string& nomX, double x, int16_t decimalesX, const std::string& nomY, double y,
                    int16_t decimalesY) {
  std::string texte = nomX + "=" + FormateNombre(x, decimalesX) + "  ";
  if (y >= 0) texte += nomY + "=" + FormateNombre(y, decimalesY);
  return texte;
}

std::optional<std::string> TexteLecture(std::span<const double> ordonnees, double min, double max, double xs,
                                        const std::string& nomX, int16_t decimalesX, const std::string& nomY,
                                        int16_t decimalesY) {
  if (ordonnees.empty()) return std::nullopt;
  const int n = int(ordonnees.size());
  const int i = IndexLecture(xs, n);
  return TexteLu(nomX, AbscissePoint(min, max, n, i), decimalesX, nomY, ordonnees[size_t(i - 1)], decimalesY);
}

std::optional<std::string> TexteLecture(const PointsLecture& p, double xs, const std::string& tag,
                                        int decimalesLimite, int decimalesProbabilite) {
  return TexteLecture(p.valeurs, p.min, p.max, xs, "x", int16_t(-decimalesLimite), tag,
                      int16_t(std::max(3, decimalesProbabilite)));
}

std::string TableTexteCourbe(std::span<const double> ordonnees, double min, double max, int16_t decimalesX,
                             const std::string& separateur, int16_t decimalesY) {
  std::string texte;
  const int n = int(ordonnees.size());
  for (int i = 1; i <= n; ++i)
    texte += FormateNombre(AbscissePoint(min, max, n, i), decimalesX) + separateur +
             FormateNombre(ordonnees[size_t(i - 1)], decimalesY) + SautLigne;
  return texte;
}

std::string TableTexteColonnes(const std::vector<std::vector<double>>& lignes, double min, double max,
                               int16_t decimalesX, const std::string& separateur, int16_t decimalesY) {
  std::string texte;
  const int n = lignes.empty() ? 0 : int(lignes.size()) - 1;
  for (int i = 1; i <= n; ++i) {
    texte += FormateNombre(AbscissePoint(min, max, n, i), decimalesX);
    const std::vector<double>& ligne = lignes[size_t(i)];
    for (size_t j = 1; j < ligne.size(); ++j) texte += separateur + FormateNombre(ligne[j], decimalesY);
    texte += SautLigne;
  }
  return texte;
}

std::string TableTexteCourbe(const PointsLecture& p, int decimalesProbabilite) {
  return TableTexteCourbe(p.valeurs, p.min, p.max, -20, "  ", int16_t(std::max(6, decimalesProbabilite)));
}
