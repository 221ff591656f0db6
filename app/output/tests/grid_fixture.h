// Bayes-results files in the engine's layout for the grid tests: headers of
// 76 characters, "@" records with D22.14 reals, correction records with their
// label line.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/platform/runtime/number_text.h"

namespace grille_test {

// A D22.14 field as the engine writes it: 0.dddddddddddddd with D and a
// two-digit exponent.
inline std::string D22(double x) {
  std::string body;
  if (x == 0) {
    body = "0.00000000000000D+00";
  } else {
    int e = int(std::floor(std::log10(std::fabs(x)))) + 1;
    double m = std::fabs(x) / std::pow(10.0, e);
    std::string digits = vb::FixedDigits(m, 14);
    if (digits[0] == '1') {  // rounded up to 1.0
      ++e;
      digits = vb::FixedDigits(m / 10, 14);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "D%c%02d", e < 0 ? '-' : '+', std::abs(e));
    body = std::string(x < 0 ? "-" : "") + digits + exponent;
  }
  return std::string(22 - body.size(), ' ') + body;
}

inline std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// "P" header with its label line, or "&" header: 76 characters.
inline std::string Probleme(int n, const std::string& title) {
  char code[8];
  std::snprintf(code, sizeof code, "P%03d", n);
  return Padded(code + std::string("Problem"), 76) + "\r\n" + Padded(code + title, 76) + "\r\n";
}
inline std::string Comparaison(int n, const std::string& title) {
  char code[8];
  std::snprintf(code, sizeof code, "&%03d", n);
  return Padded(code + title, 76) + "\r\n";
}

struct Valeurs {
  int v1 = 1, v2 = 1, K = 0, E = 1, C = 0;
  std::string V = "SCORE";
  double d = 2, s = 1.6, e = 1, c = 0.8, nu = 10;
  int qG = 1, qO = 1;
};

inline std::string Record(int k, const Valeurs& v) {
  char head[64];
  std::snprintf(head, sizeof head, "@%03d%4d%4d%4d%4d%4d   ", k, v.v1, v.v2, v.K, v.E, v.C);
  char tail[32];
  std::snprintf(tail, sizeof tail, "%6d%6d", v.qG, v.qO);
  return head + Padded(v.V, 8) + "\r\n    " + D22(v.d) + D22(v.s) + D22(v.e) + "\r\n    " + D22(v.c) + D22(v.nu) +
         tail + "\r\n";
}

// A correction record: its kind and label line, then its reals and code.
inline std::string Correction(const std::string& kind, const std::vector<double>& reals, int code = 0) {
  std::string line = "    ";
  for (double x : reals) line += D22(x);
  char tail[8];
  std::snprintf(tail, sizeof tail, "%3d", code);
  return kind + " SCORE   \r\n" + line + tail + "\r\n";
}

}  // namespace grille_test

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/means/significance_test.h"
#include "app/output/result_grids.h"

namespace grille_test {

// The usual test's p value as the significance panel computes it.
inline double TestUsuel(double d, double, double F, double q, double nu, int16_t variables) {
  int16_t err = 0;
  double f = F;
  return ProbabiliteSignification(0, d, f, 0, q, nu, variables, 1e-6, err);
}

// The laws the grids use call the numerical libraries of the build.
inline ContexteGrille Contexte(int16_t langue = 0) {
  if (BibliothequesConstruites()) InitialiseCodesDistributions();
  ContexteGrille ctx;
  ctx.g = 0.95;
  ctx.decimales = 4;
  ctx.langue = langue;
  ctx.motEffet = langue == 0 ? "Effet" : "Effect";
  ctx.encreCadre = CouleurRGB(1, 2, 3);
  ctx.TestSignification = TestUsuel;
  return ctx;
}

// A record as read: heading "&001A1 first", d = 2, s = 1.6, e = 1, c = 0.8, ν = 10.
inline EnregistrementGrille Enr(int16_t R, int16_t E = 1, const std::string& entete = "&001A1 first") {
  EnregistrementGrille r;
  r.entete = entete;
  r.avecNombres = true;
  r.R = R;
  r.variables1 = 1;
  r.variables2 = 1;
  r.E = E;
  r.V = "SCORE   ";
  r.d = 2;
  r.s = 1.6;
  r.e = 1;
  r.c = 0.8;
  r.nu = 10;
  r.qG = 1;
  r.qO = 1;
  return r;
}

// The texts of a row, cut after its last non-empty cell.
inline std::vector<std::string> Ligne(const GrilleResultats& g, int r) {
  std::vector<std::string> cells;
  for (int c = 0; c < GrilleResultats::kColonnes; ++c) cells.push_back(g.Texte(r, c));
  while (!cells.empty() && cells.back().empty()) cells.pop_back();
  return cells;
}

}  // namespace grille_test
