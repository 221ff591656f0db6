// Distribution functions with an explicit formula (triangular, uniform, Pareto
// I and II, Laplace, power function, extreme value I and III) and the
// generalized lambda law, whose distribution function inverts its quantile
// function. Triangular, uniform and Pareto fail with the flag 1, the others -1;
// the failure value is -1.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/distributions/codes/family_record.h"

double RepartitionTriangulaire(double x, double c, int16_t& err);
double RepartitionUniforme(double x, int16_t& err);
double RepartitionParetoTypeI(double x, double a, int16_t& err);
double RepartitionParetoTypeII(double x, double a, int16_t& err);
double RepartitionLaplace(double x, int16_t& err);
double RepartitionFonctionPuissance(double x, double a, int16_t& err);
double RepartitionValeurExtremeTypeI(double x, int16_t& err);
double RepartitionValeurExtremeTypeIII(double x, double a, int16_t& err);
// Q(p) = (p^λ1 - 1)/λ1 - ((1 - p)^λ2 - 1)/λ2, a logarithm where a λ is 0; 0
// with err -1 on a run-time error.
double QuantileLambdaGeneralisee(double p, double lambda1, double lambda2, int16_t& err);
// The p with Q(p) = x by bisection (within 1e-9, at most 10000 halvings); err
// is set to 0 on entry. The support bounds are kept in CacheRepartition.
double RepartitionLambdaGeneralisee(double x, double lambda1, double lambda2, int16_t& err);

// The uniform law's record under the code or Burr type that famille names: the
// law is also Burr's type I.
Famille FamilleUniforme(Famille famille);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesFormeExplicite();

// The moment rows that laws of other families share.
void MomentsUniforme(const ParametresMoments&, EtatMoments&, const std::vector<double>&, int16_t&);

// The draw rows that laws of other families share.
double TirageUni(TirageFamille& t);
