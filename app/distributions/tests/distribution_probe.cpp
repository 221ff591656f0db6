// A developer tool: one evaluation by code per input line "K code p1 … p7 x",
// K being F (distribution function), D (density or probability, the
// single-point ordinate) or Q (quantile at the probability x; the integer
// quantile search over the support for integer-valued codes), p1 … p7 the
// Param1 … Param4, NonCentre, Position, Echelle of one component of weight 1.
// The code may also be a two-sample test method ("EXACT2", "ORE" ...), with the
// successes x1, x2 and the sizes n1, n2 in p1 … p4: its p-value function.
// Prints the value with 17 significant digits, a tab and the flag (0, -1 for a
// failure or a point without a density, or 22 for non-convergence); "bad
// input" for a line it cannot read. Output is buffered, written when the input
// runs dry, so that a table of lines times the routines rather than the terminal.
#include <poll.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/distributions/evaluation/discrete_quantile.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/evaluation/ordinates_by_code.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/distributions/evaluation/support_bounds.h"
#include "app/frequentist/two_sample_pvalues.h"

namespace {

struct Composante {
  std::vector<double> poids{0, 1}, P[7];
};

double Densite(const std::string& code, const Composante& c, double x, int16_t& flag) {
  TableCourbes courbes;
  TableCourbesStockees stockees;
  SurfaceSansFenetre surface;
  ResultatsOrdonnees resultats;
  const StatutLoi fait = CalculeOrdonnees(
      {1, -1, 1, {code, "", 1, 0, 0, 0, 0, 0, {c.poids, c.P[0], c.P[1], c.P[2], c.P[3], c.P[4], c.P[5], c.P[6]}, 0, 1},
       -1e308, 1e308, x, 0, 0, 0},
      surface, resultats, courbes, stockees);
  const double y = resultats.OrdonneeUnique;
  // An ordinate of -1 is the mark of a point without one, not a value.
  flag = fait.Echoue() || y == -1 ? statut_loi::Echec : fait.statut;
  return y;
}

double QuantileEntier(const std::string& code, const Composante& c, double p, double precision, int16_t& flag) {
  double r = 1, L = 0, U = 0;
  int16_t Linf = 0, Uinf = 0;
  if (BornesDistribution(code, 0, "", r, 0, 0, 0, {c.poids, c.P[0], c.P[1], c.P[2], c.P[3], c.P[4], c.P[5], c.P[6]}, 0,
                         1, L, Linf, U, Uinf) != 0) {
    flag = -1;
    return 0;
  }
  // An unbounded support is searched up to 1e9, well within the bisection's 1000 halvings.
  L = std::max(L, -1e9);
  U = std::min(U, 1e9);
  return ValeurEtStatut(
      CalculeQuantileDiscret(
          p, {code, 0, 0, 0, L, U, {c.poids, c.P[0], c.P[1], c.P[2], c.P[3], c.P[4], c.P[5], c.P[6]}, 0, 1}, L, U,
          precision)
          .Resultat,
      flag);
}

// True when the next line can be read at once: already buffered, or waiting on
// the input (its end counts too).
bool EntreePrete() {
  if (std::cin.rdbuf()->in_avail() > 0) return true;
  pollfd entree{0, POLLIN, 0};
  return poll(&entree, 1, 0) > 0;
}

}  // namespace

int main(int argc, char** argv) {
  double precision = 1e-10;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--accuracy" && i + 1 < argc) precision = std::atof(argv[++i]);
  }
  SetElemfnFolder(TARVO_BIN_DIR);
  SetSfcoreFolder(TARVO_BIN_DIR);
  InitialiseCodesDistributions();
  EnregistreFonctionsPValeur();
  std::ios::sync_with_stdio(false);
  std::string ligne;
  for (;;) {
    // Whoever feeds the probe line by line waits for each answer.
    if (!EntreePrete()) std::cout << std::flush;
    if (!std::getline(std::cin, ligne)) break;
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.find_first_not_of(" \t") == std::string::npos || ligne[ligne.find_first_not_of(" \t")] == '#') continue;
    std::istringstream in(ligne);
    std::vector<std::string> champs;
    for (std::string t; in >> t;) champs.push_back(t);
    // strtod, so that nan and inf are read as numbers too.
    double nombres[8] = {};
    bool lu = champs.size() == 10;
    for (size_t i = 2; lu && i < 10; ++i) {
      char* fin = nullptr;
      nombres[i - 2] = std::strtod(champs[i].c_str(), &fin);
      lu = fin != champs[i].c_str() && *fin == '\0';
    }
    const std::string K = lu ? champs[0] : "", code = lu ? champs[1] : "";
    const double* p = nombres;
    const double x = nombres[7];
    if (!lu || (K != "F" && K != "D" && K != "Q")) {
      std::cout << "bad input\n";
      continue;
    }
    Composante c;
    for (int i = 0; i < 7; ++i) c.P[i] = {0, p[i]};
    int16_t flag = 0;
    double v = 0;
    if (K == "F") {
      v = ValeurEtStatut(RepartitionDistribution(code, 0, 0, 0, x, p[0], p[1], p[2], p[3], p[4], p[5], p[6], precision),
                         flag);
    } else if (K == "D") {
      v = Densite(code, c, x, flag);
    } else if (LoiEntiere(code)) {
      v = QuantileEntier(code, c, x, precision, flag);
    } else {
      v = ValeurEtStatut(
          QuantileDistribution(0, {.Tdis = code, .P = {p[0], p[1], p[2], p[3], p[4], p[5], p[6]}}, 0, x, precision),
          flag);
    }
    char texte[64];
    std::snprintf(texte, sizeof texte, "%.17g", v);
    std::cout << texte << '\t' << flag << '\n';
  }
  std::cout << std::flush;
  return 0;
}
