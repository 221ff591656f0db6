// The range of abscissas over which a distribution given by its code is
// plotted, and the median and quartiles printed beside the curve.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/distributions/codes/law_result.h"
#include "app/distributions/evaluation/law_components.h"
#include "app/distributions/evaluation/variable_transformations.h"

// The sample that the range falls back on when the quantiles fail.
inline const std::string kNomTirageEtendue = "tempo";

// The law whose range is sought, as its caller describes it, with its support
// [O, P] (±1e308 and beyond for infinity).
struct LoiEtendue {
  std::string code;
  ComposantesLoi composantes;
  std::string transfo = "";
  double paramTransfo = 1;
  double transPosition = 0, transEchelle = 1;
  int16_t CTronc = 0;
  double ProbaD = 0, ProbaDE = 0, D = 0, E = 0;
  double O = 0, P = 0;

  // The law as the evaluation by code reads it: transformed as given, or not
  // at all.
  LoiDonnee Loi(bool transformee = true) const {
    return {code, transformee ? transfo : kSansTransformation, transformee ? paramTransfo : 1, CTronc,
            ProbaD, ProbaDE, D, E, composantes, transPosition, transEchelle};
  }
};

// Succes when the range was found, else Echec, and then lower and upper carry
// no value. Integer-valued codes mark the mean (1e300, no mark, when
// truncated) and give it as the median with no status of its own; continuous
// codes mark the median once found and give the quartiles. The median, the
// quartiles and the mark keep what the search reached when it failed.
struct EtendueLoi {
  int16_t statut = statut_loi::Echec;
  double lower = 0, upper = 0;
  std::optional<double> marked;
  ResultatLoi median{0, statut_loi::Echec}, q1{0, statut_loi::Echec}, q3{0, statut_loi::Echec};

  [[nodiscard]] constexpr bool Echoue() const { return statut < 0; }
};

// The mean and variance with their statuses come from the moments; Precision
// is that of the distribution functions of the integer-valued search.
EtendueLoi CalculeBornesEtQuartiles(const LoiEtendue& loi, ResultatLoi moyenne, ResultatLoi variance,
                                    double Precision);
