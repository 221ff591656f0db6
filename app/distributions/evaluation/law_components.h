// The component vectors of a distribution given by its code: the weights and
// the seven parameters of its components, each indexed from 1 (element 0
// unused), the upper bound of Poids being the number of components; and the
// law they make with its code, transformation and truncation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The seven parameter values of one component, named for the vectors they
// fill: Param1 … Param4, NonCentre, Position and Echelle; a standard location
// and scale unless given.
struct ParametresLoi {
  double P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0, P6 = 0, P7 = 1;
};

// One plain component given by its code and its parameter values: no
// transformation, no truncation (D and E are handed on as the bounds and do
// not change a result).
struct LoiUnComposant {
  std::string Tdis{};
  ParametresLoi P{};
  double D = 0, E = 0;
};

// A view on vectors its caller keeps: passed whole through the evaluation by
// code, so that a call per point copies nothing. Built in place from the
// caller's vectors; it must not outlive them.
struct ComposantesLoi {
  const std::vector<double>& Poids;
  const std::vector<double>& Param1;
  const std::vector<double>& Param2;
  const std::vector<double>& Param3;
  const std::vector<double>& Param4;
  const std::vector<double>& NonCentre;
  const std::vector<double>& Position;
  const std::vector<double>& Echelle;
};

// A distribution given by its code as the evaluation by code reads it: the
// code, the transformation of the variable and its power, the truncation
// (CTronc set when a side is truncated; ProbaD the probability below D,
// ProbaDE the one between the bounds D and E), the components, and the
// location and scale of the transformation. A view, as the components are.
struct LoiDonnee {
  const std::string& Tdis;
  const std::string& Transfo;
  double ValTransPuissance;
  int16_t CTronc;
  double ProbaD, ProbaDE, D, E;
  ComposantesLoi Composantes;
  double TransPosition, TransEchelle;
};

// The location c and scale d that an integer-valued law's evaluation applies,
// its values being c + d·k: one component's own when the call's scale is 1,
// else the call's.
struct DeplacementEntier {
  double position, echelle;
};
inline DeplacementEntier DeplacementDeLaLoiEntiere(const ComposantesLoi& c, double TransPosition,
                                                   double TransEchelle) {
  if (c.Poids.size() == 2 && c.Position.size() >= 2 && c.Echelle.size() >= 2 && TransEchelle == 1)
    return {c.Position[1], c.Echelle[1]};
  return {TransPosition, TransEchelle};
}

// A distribution its holder keeps: its code and the vectors the view names,
// under the same names.
struct LoiMelange {
  std::string Code;
  std::vector<double> Poids, Param1, Param2, Param3, Param4, NonCentre, Position, Echelle;
  ComposantesLoi Composantes() const { return {Poids, Param1, Param2, Param3, Param4, NonCentre, Position, Echelle}; }
  // K components, every value 0.
  void Dimensionne(int K) {
    const size_t n = size_t(K > 0 ? K : 0) + 1;
    for (auto* t : {&Poids, &Param1, &Param2, &Param3, &Param4, &NonCentre, &Position, &Echelle}) t->assign(n, 0.0);
  }
  int K() const { return int(Poids.size()) - 1; }
};
