// The widget-free rules of the posterior analysis of one group and two
// independent groups: the support of the described distribution and the
// statement text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The support of the code's distribution after its transformation;
// position and echelle are those of the first component.
void BornesSupport(const std::string& code, const std::string& transformation, double facteur, double position,
                   double echelle, double& Inf, double& Sup);

// The statement label: every character of the parameter's caption after "¤",
// cut to its first character (5, 6, 7, 14) or five (12) for two groups; the
// one-group Poisson label is "l".
std::string LibelleEnonce(bool unGroupe, int16_t modele, int16_t parametre, const std::string& legende);

struct TexteEnonce {
  std::string prefixe;  // up to the last number: the curve's tag
  std::string texte;    // "Pr(" prefix, last number, ") = " and the probability
};
// Statement s (InfSup index) on label L with the limits x1 <= x2 (x alone
// for the one-limit statements in x1); difference: a statement on |X| of a
// difference-type parameter; ratioInverse: on a ratio with the pair (1/x, x).
TexteEnonce ComposeEnonce(int16_t s, const std::string& L, double x1, double x2, const std::string& probabilite,
                          bool difference, int16_t decimalesLimite, bool anglais);

// One notation of the distribution's caption: its label, code and values.
struct NotationLegende {
  std::string libelle;
  std::string code;
  std::string transformation;
  std::string sousJacente;  // replaces "V" in the transformation text
  double a1 = 0, a2 = 0, a3 = 0, a4 = 0, echelle = 1;
};
// The one or two notations of the caption, by model and parameter of
// interest (none for a parameter without a caption). legende(k) is the caption
// of the parameter button k (OptionInf for one group, OptionInfG for two);
// p1..p4, echelle: the first component's values.
std::vector<NotationLegende> NotationsLegende(bool unGroupe, int16_t modele, int16_t parametre,
                                              const std::function<std::string(int)>& legende,
                                              const std::string& code, const std::string& transformation,
                                              double p1, double p2, double p3, double p4, double echelle,
                                              double facteur);
