// The uniform law on [0, 1], which is also Burr's type I and the limit of the
// error and power-beta laws.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "app/distributions/codes/family_record.h"

// Fails with the flag 1; the failure value is -1.
double RepartitionUniforme(double x, int16_t& err);
// P(X > x + dx), dx the remainder of a point scaled from a shifted law
// (ResteDuPoint).
double ComplementUniforme(double x, double dx);
// -1 outside [0, 1].
double DensiteUniforme(double x);

// The uniform law's record under the code or Burr type that famille names.
Famille FamilleUniforme(Famille famille);
void MomentsUniforme(const ParametresMoments&, EtatMoments&, const std::vector<double>&, int16_t&);
double TirageUni(TirageFamille& t);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesUniforme();
