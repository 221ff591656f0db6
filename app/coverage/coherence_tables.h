// The coherence tables of one interval method: its limits while one quantity
// of the data, or alpha, varies, with marks on the rows where a limit moved
// the wrong way compared with the last valid row.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What one call of an interval catalogue gave; ok is false when the routine
// returned a non-zero status or set an error flag.
struct LimitesCoherence {
  bool ok = false;
  double inf = 0, sup = 0;
};

// The catalogues the tables call, both limits asked for, each one-sided at
// alpha: the binomial and negative binomial ones with a successes and b
// failures, the Poisson one with the count s over the size n, the
// hypergeometric one with a successes in a sample of n from a population NN.
struct CataloguesCoherence {
  std::function<LimitesCoherence(int16_t methode, double a, double b, double alpha)> binomiale, binomialeNegative;
  std::function<LimitesCoherence(int16_t methode, double s, double n, double alpha)> poisson;
  std::function<LimitesCoherence(int16_t methode, double a, double NN, double n, double alpha)> hypergeometrique;
};
// IntervalleBinomiale, IntervalleBinomialeNegative, IntervallePoisson, IntervalleHypergeometrique.
const CataloguesCoherence& CataloguesIntervalles();

// The window's state when a table is asked for; the values are already
// rounded to whole numbers.
struct DemandeCoherence {
  int16_t Modele = 0;  // 1 binomial, 2 negative binomial, 3 Poisson, 4 hypergeometric
  std::string Titre;   // the window caption
  int16_t YFreq = 0;   // the method's number in the model's catalogue
  int32_t NN = 0;
  double XAlpha = 0;
  bool nFixe = false;          // Optionn(1)
  bool premiere = true;        // Optionx(1) rather than Optionx(0)
  bool tousIntervalles = true;  // CaseIntervalles
  double x1 = 0, x0 = 0, n = 0;  // Textex(1), Textex(0), Texten
};

// Called by the hypergeometric table after each a with the text to show so
// far; false stops the table there.
using ProgresCoherence = std::function<bool(const std::string& texte)>;

// The block of one a of the hypergeometric table: the rows of the sizes n
// where a limit rose, each ended by CR LF; a failed call writes nothing.
std::string RangsHypergeometriques(const CataloguesCoherence& c, int16_t methode, double a, int32_t NN, double alpha);

// The text of the table: two header lines and the rows, each line ended by
// CR LF; one empty line for a combination that has no table.
std::string TableCoherence(const DemandeCoherence& d, const CataloguesCoherence& c,
                           const ProgresCoherence& progres = {});
