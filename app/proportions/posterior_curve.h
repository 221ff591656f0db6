// The widget-free rules of the posterior curve of the proportions window: the
// range it falls back on, the labels of its ends, the marks of a statement's
// interval under it, its text table, and the frequentist interval lists shown
// beside it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/platform/runtime/progress.h"

// The range from the code when the search fails or comes out empty, with the
// mean m and the standard deviation s; other codes leave Min and Max alone.
void EtendueRepli(const std::string& code, double m, double s, double Inf, double& Min, double& Max);

// The label of an end of the range: at most d decimals, for the smallest d
// from DecimalesLimite to 15 at which it differs from the label of the
// support's bound (15 when the end is the bound).
std::string LibelleExtremite(double valeur, double borne, int16_t DecimalesLimite);

// The stretches of the axis, as fractions of [Min, Max], that mark the
// statement's interval [a, b], or its outside (a stretch at either end).
std::vector<std::pair<double, double>> MarquesEnonce(double a, double b, bool exterieur, double Min, double Max);

// The text table of the curve: per point its abscissa with up to 20 decimals,
// two blanks and its ordinate with the larger of 6 and DecimalesProba, CR LF;
// ordonnees indexed from 1.
std::string TableTexteCourbe(double Min, double Max, const std::vector<double>& ordonnees, int16_t DecimalesProba);

// What chooses the frequentist list: the design, model and parameter of
// interest (the OptionInf index for one group, OptionInfG for two).
struct ChoixIntervalles {
  bool unGroupe = true;
  int16_t modele = 0;
  int16_t parametre = 1;
};
// The lines of the list for statement s (InfSup index) at probability p
// (0: level 0.95) with the counts d1..d4: the heading with the level, then
// one line per method; empty when the choice has no list, and when the
// follower, told before each method, stopped it. Texts in the interface
// language.
std::string ListeIntervallesFrequentistes(const ChoixIntervalles& choix, int16_t s, double p,
                                          const std::array<double, 4>& d, int16_t DecimalesLimite,
                                          int16_t DecimalesProba, bool anglais, const Avancement& avancement = {});
