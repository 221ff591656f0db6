// The support [L, U] of a distribution given by its code: the union of its
// components' supports, carried through the transformation, the location and
// scale of X and the truncation. ±1e308 stand for infinity.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/codes/family_record.h"
#include "app/distributions/evaluation/law_components.h"

// 0, or -1 after a run-time error or when the transformation cannot map the
// support; the flags (-1 for a bound at or beyond ±1e50) are set in every
// case. "X=sqr(|V|)" writes 0.5 into ValTransPuissance.
int16_t BornesDistribution(const std::string& Tdis, int16_t ModeIntervalle, const std::string& Transfo,
                           double& ValTransPuissance, int16_t CTronc, double D, double E,
                           const ComposantesLoi& Composantes, double TransPosition, double TransEchelle,
                           double& BorneInf, int16_t& BorneInfInfinie, double& BorneSup, int16_t& BorneSupInfinie);

// The same with the law's record already looked up (TrouveEnregistrement of
// the code; nullptr for a code without bounds rules).
int16_t BornesDistribution(const Famille* famille, int16_t ModeIntervalle, const std::string& Transfo,
                           double& ValTransPuissance, int16_t CTronc, double D, double E,
                           const ComposantesLoi& Composantes, double TransPosition, double TransEchelle,
                           double& BorneInf, int16_t& BorneInfInfinie, double& BorneSup, int16_t& BorneSupInfinie);

// The lower and the upper pass of the law's rules over one component r (its
// pass and bound are set here), into L and U; a run-time error propagates.
// Inline: a closed-form quantile runs it for its one component.
inline void ReglesUnComposant(const Famille& famille, ComposanteBorne r, double& L, double& U) {
  if (famille.borneInf) {
    r.inferieure = true;
    r.B = &L;
    famille.borneInf(r);
  }
  if (famille.borneSup) {
    r.inferieure = false;
    r.B = &U;
    famille.borneSup(r);
  }
}

// The transformations under which the bounds and the quantile search work on
// P(-v <= V <= v).
bool TransformationDeuxCotes(const std::string& transfo);
