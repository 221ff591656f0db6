/*
 * Pulls a study's level and grid values back inside the bounds of their model, clearing the texts
 * of an earlier call first so that a set text marks a value changed by this one.
 */
#include "app/coverage/coverage_inputs.h"

#include "app/support/number_display.h"

double CorrigeNiveau(double alpha, std::optional<std::string>& texte) {
  texte.reset();
  if (alpha > 0.4999) {
    texte = "0.4999";
    return 0.4999;
  }
  if (alpha <= 0) {
    texte = "0.00001";
    return 0.00001;
  }
  return alpha;
}

void CorrigeGrille(int16_t Modele, int16_t Parametre, GrilleCouverture& g) {
  g.texteA.reset();
  g.texteB.reset();
  g.texteC.reset();
  if (Parametre <= 2) {
    if (g.a <= 0) {
      g.a = 0.01;
      g.texteA = "0.01";
    }
    if (g.b <= 0) {
      g.b = 0.01;
      g.texteB = "0.01";
    }
  }
  if (g.c <= 0) {
    g.c = 0.01;
    g.texteC = "0.01";
  }
  if (Modele != 1 && Modele != 2) return;
  auto ecrit = [](double& x, std::optional<std::string>& t, double v) {
    x = v;
    t = FormateNombre(v, 3);
  };
  if (Parametre < 2) {
    if (g.b >= 1) {
      g.b = 0.99;
      g.texteB = "0.99";
    }
  } else if (Parametre == 2) {
    // c is above 0 by now, so the division is defined; with c = 0.4, a b of 3 becomes 2.499.
    if (g.b >= 1 / g.c) ecrit(g.b, g.texteB, 1 / g.c - 0.001);
  } else if (Parametre == 3) {
    if (g.a <= -g.c) ecrit(g.a, g.texteA, 0.001 - g.c);
    if (g.b >= 1 - g.c) ecrit(g.b, g.texteB, 1 - g.c - 0.001);
  }
}
