/*
 * Turns a table of classes into text, either one class's readout under the pointer or the whole
 * table, and writes a number in full decimals. Both table functions place row k through Debut, so
 * the readout and the text table agree on where a class starts.
 */
#include "app/sampling/histogram_classes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

// Where row k's class starts: n rows stand on n points, n - 1 steps.
double Debut(double Mini, double Maxi, int k, int n) { return Mini + (Maxi - Mini) * (k - 1) / (n - 1); }

}  // namespace

std::optional<std::string> LectureClasse(double x, double Mini, double Maxi, const TableCourbes& table,
                                         int16_t NombreDecimales, int16_t Langue) {
  const int n = table.Points();
  // Refused before the divisions by Maxi - Mini and n - 1 below.
  if (Maxi == Mini || n < 2 || table.Courbes() < 1) return std::nullopt;
  x = std::clamp(x, std::min(Mini, Maxi), std::max(Mini, Maxi));
  // With Mini 0, Maxi 10 and n = 11, x = 3.4 gives 4.4, so row 4, the class from 3 to 4. x = Maxi
  // gives row n, whose class ends one step beyond Maxi.
  int k = static_cast<int>(vb::Int((x - Mini) / (Maxi - Mini) * (n - 1) + 1));
  if (k <= 0) k = 1;
  k = std::min(k, n);
  const int16_t m = static_cast<int16_t>(std::max<int>(3, NombreDecimales));
  // The bounds take at least 3 decimals, the frequencies between 3 and 5.
  const int16_t v = static_cast<int16_t>(std::min<int>(m, 5));
  std::string texte = FormateNombre(Debut(Mini, Maxi, k, n), static_cast<int16_t>(-m)) + "<x<" +
                      FormateNombre(Debut(Mini, Maxi, k + 1, n), static_cast<int16_t>(-m)) + "  ";
  const double s = table(k, 1);
  if (s >= 0) texte += "Pr(x)=" + FormateNombre(s, v) + (Langue == 0 ? " (simulé)" : " (generated)");
  if (table.Courbes() == 2) {
    const double e = table(k, 2);
    if (e >= 0) texte += " | " + FormateNombre(e, v) + " (exact)";
  }
  return texte;
}

std::optional<std::string> TableTexteClasses(double Mini, double Maxi, const TableCourbes& table) {
  const int n = table.Points();
  if (n < 2 || table.Courbes() < 2) return std::nullopt;
  std::string texte;
  for (int i = 1; i <= n; ++i)
    texte += FormateNombre(Debut(Mini, Maxi, i, n), 15) + " " + FormateNombre(table(i, 1), 6) + " " +
             FormateNombre(table(i, 2), 6) + SautLigne;
  return texte;
}

std::string TexteDecimalExact(double x) {
  char buffer[400];
  // The longest fixed forms of a double, near 1E308 or 1E-324, take fewer than 330 characters, so
  // the buffer always suffices.
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
  return std::string(buffer, r.ptr);
}
