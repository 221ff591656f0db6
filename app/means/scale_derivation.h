// What the scale dialog derives from a reported test: the F ratio that the
// chosen input amounts to, its upper tail, the scale (or b) from the effect
// and back, and the constants b and a of the balanced basic designs.
#pragma once

#include <cstdint>

// The inputs of the dialog, by the index of their option and value box.
enum EntreeEchelle : int {
  kRapportF = 2,
  kStudent = 3,
  kSeuil = 4,
  kSeuilUnilateral = 5,
  kSommesCarres = 6,
  kCarresMoyens = 7,
  kMajorantSeuil = 8,
  kMajorantUnilateral = 9
};

// 0 when the value v of input k (and the denominator v2 of inputs 6 and 7)
// is admissible, else the index of the box at fault.
int BoiteRefusee(int k, double v, double v2);

struct RapportEchelle {
  double F = 0;
  // The numerator and denominator mean squares of inputs 6 and 7, else 0.
  double CMn = 0, CMe = 0;
  // The F ratio could not be had from p or p/2.
  bool Echec = false;
};

// F from an admissible input. A zero dl1 with the sums of squares raises the
// runtime's division error, which the dialog traps.
RapportEchelle RapportDepuisEntree(int k, double v, double v2, double dl1, double dl2);

// The upper tail of F(dl1, dl2) at F.
double SeuilDepuisRapport(double F, double dl1, double dl2);

// |d| / (√F a): the scale, or b, that a given effect d implies.
double EchelleDepuisEffet(double d, double F, double a);
// g a √F: the effect that a given scale or b implies (never negative).
double EffetDepuisEchelle(double g, double F, double a);

// b = √(x/n) and a = √y of item 1 to 7 of the kinds of comparison, for groups of n.
struct ConstantesPlan {
  double b = 0, a = 0;
};
ConstantesPlan ConstantesPlanEquilibre(int item, double n);
