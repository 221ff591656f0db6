// Moments of a distribution, of a finite mixture of components of one code,
// and of a simulated sample file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/evaluation/law_components.h"
#include "app/distributions/evaluation/raw_moments.h"

// Arrays are indexed from 1 (element 0 unused), one element per component;
// weights are used as given and a component whose weight is not above 0 is
// skipped. c and d are the location and scale of the reported c + d·X. Succes,
// or Echec on refusal or failure.
int16_t MomentsMelange(const std::string& code, const std::string& transformation, int16_t troncature,
                       const ComposantesLoi& composantes, double c, double d, int16_t decimales, SortiesMoments& s);

// The same numbers without the texts, for the searches that only start from
// the mean and the variance: forming the texts costs more than the moments.
int16_t MomentsMelangeValeurs(const std::string& code, const std::string& transformation, int16_t troncature,
                              const ComposantesLoi& composantes, double c, double d, SortiesMoments& s);

// The moments of one distribution without their texts: the call's status
// (that of MomentsBruts) and each moment with its own.
struct MomentsLoi {
  int16_t statut = statut_loi::Echec;
  ResultatLoi moyenne{0, statut_loi::Echec}, variance{0, statut_loi::Echec}, mu3{0, statut_loi::Echec};
  ResultatLoi asymetrie{0, statut_loi::Echec};
};

MomentsLoi MomentsDistribution(const std::string& code, const std::string& transformation, int16_t troncature,
                               double p1, double p2, double p3, double p4, double p5, double c, double d);

// Mean and standard deviation (divisor n) of the sample file "!Tirage-" name
// ".tmp" of the working folder: the count, a line, then the values. -1 when the
// file cannot be read, holds something that is not a number, or holds another
// count of values than its first line says.
int16_t MomentsTirage(const std::string& nom, double& moyenne, double& ecartType);

// f_k = -1 when shape <= t_k, 0 otherwise.
void ExistenceMoments(double forme, double t1, double t2, double t3, double t4, int16_t& f1, int16_t& f2, int16_t& f3,
                      int16_t& f4);
