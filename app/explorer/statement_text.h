// The statement of the distribution window as text: its markup (drawn on the
// curve and kept as the curve's tag), its plain form for the results window and
// the table list, and the lines that go with it.
#pragma once

#include <string>
#include <string_view>

// The decimals of the values in a statement: those of the limits, or at most
// that many (trailing zeros dropped) for an integer-valued distribution.
int DecimalesEnonce(bool discrete, int decimalesLimite);

// The part of a probability statement between "Pr(" and its last value, for
// kinds 1 to 6; x is the first value's text (kinds 5 and 6 hold it inside).
std::string PartieGaucheEnonce(int kind, bool discrete, const std::string& variable, const std::string& x,
                               int langue);

struct Enonce {
  int type = 1;
  bool discret = false;
  bool versLimite = false;  // the probability was given, the limit is the answer
  std::string variable = "X";
  double x = 0, x2 = 0;     // the values typed (x2 for kinds 5 and 6)
  double P = 0;             // probability, density or hazard shown
  double L = 0;             // limit found from the probability
  double F1 = 0, F2 = 0;    // an integer-valued limit: F at L and at L + 1
  int decimalesLimite = 3, decimalesProbabilite = 3;
  int langue = 0;
};

// The statement in markup ("¤£" and "¤³" for <= and >=).
std::string TexteEnonce(const Enonce& e);

// The markup made plain: "<=", ">=" and the square root written out.
std::string FormeSimpleEnonce(std::string_view markup, int langue);

// What follows the plain statement: a tab, a blank and the message shown
// beside the answer, or nothing.
std::string SuffixeEnonce(const std::string& message);

// The list line of a value: the value, a tab, a blank and its probability.
std::string LigneValeurEnonce(double value, double P, int decimalesEnonce, int decimalesProbabilite);

// The results-window line of a statement.
std::string LigneResultatsEnonce(const std::string& notation, const std::string& simple, const std::string& suffixe);
