// The distributions that go into the means window's curve pictures and the
// abscissa ranges they are drawn over: the final distribution's support,
// moments, range and central value, the derived distribution of the second
// picture ("psi" under curve 1, "phi" under curve 3) and the widening for the
// superimposed fiducial-Bayesian and initial distributions. Pictures: 1, 2, 3
// the curves, 4 and 5 the second pictures of curves 1 and 3. No widgets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/codes/law_result.h"
#include "app/distributions/evaluation/law_components.h"
#include "app/means/final_distribution.h"

// One distribution as the services take it: no transformation, no
// truncation, arrays from 1 with one element per component.
struct DistributionTracee : LoiMelange {
  double TransPosition = 0, TransEchelle = 1;
};

// What the plotter keeps per picture (element 0 unused).
struct PlagesCourbes {
  std::array<double, 6> BorneInf{}, BorneSup{}, AbscisseMin{}, AbscisseMax{};
};

// The distributions drawn with a curve's final distribution.
struct Superposition {
  bool Fiducio = false, Initiale = false;
  // Curves in one drawing: the final one and those superimposed.
  int Nombre() const { return 1 + int(Fiducio) + int(Initiale); }
};

struct MomentsTraces {
  ResultatLoi Moyenne{0, statut_loi::Echec}, Variance{0, statut_loi::Echec};
};

// One curve's distributions for the drawing services.
struct PlageCourbe {
  DistributionTracee Finale, Seconde;
  MomentsTraces MomentsFinale, MomentsSeconde;
  // The m distributions of a superimposed drawing, in drawing order.
  std::vector<DistributionTracee> Superposees;
};

// The second picture of curve j, 0 for curve 2.
inline int SecondeImage(int j) { return j == 1 ? 4 : j == 3 ? 5 : 0; }

// The value marked under the axis from a median: 0 for a median within
// 1e-15 of 0, read back from its text.
double ValeurMarquee(double mediane);

// Support, moments, range and central value of curve j's final distribution
// (j's own picture); in correlation mode the rest of the range stage is
// skipped. false when the support or the range cannot be computed.
bool PlagePrincipale(int j, bool Correlation, int16_t Decimales, DistributionsEffet& d, PlagesCourbes& p,
                     PlageCourbe& c);
// The second picture's range when its frame is shown, then the superimposed
// distributions with the widening of the main range. false when the second
// picture's range cannot be computed.
bool PlageSecondeEtSuperposition(int j, bool AvecSecondeImage, const Superposition& s, int16_t Decimales,
                                 DistributionsEffet& d, PlagesCourbes& p, PlageCourbe& c);
