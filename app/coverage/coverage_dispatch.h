// The computation of a coverage study: which coverage routine runs for the
// model, design, mode and parameter, with which arguments, the method labels
// of the study's menu and the heading of the results. The routines are
// reached through RoutinesCouverture, so that a test can record the calls;
// each long one tells avancement how far it got and returns an empty text
// when it asks to stop. What a routine has to tell the user goes to avis, for
// the window to show once the call returns.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/runtime/progress.h"
#include "app/support/computation_notices.h"

// Point i of a grid: the probability that the lower limit lies above the
// value, and that the upper limit lies below it; -1 where not computed.
using GrilleResultats = std::vector<std::array<double, 2>>;

struct DemandeCouverture;

class RoutinesCouverture {
 public:
  virtual ~RoutinesCouverture() = default;
  // The one-sample routines of the study d (Modele 1 binomial, 2 negative
  // binomial, 3 Poisson, 4 hypergeometric) at its level, method, sizes n1 and
  // n2, ends a and b and fixed value; Indicateur -1 only lists the labels. N
  // is the population size of the hypergeometric model; ErreurMoyenne is
  // given by the binomial routine only.
  virtual std::string UnEchantillon(int16_t Indicateur, const DemandeCouverture& d, std::vector<std::string>& L,
                                    GrilleResultats& R, double& ErreurMoyenne, AvisCalcul& avis,
                                    const Avancement& avancement) = 0;
  // Two binomial groups over a grid: Parametre 2 the ratio, 3 the
  // difference, 4 the odds ratio; c the second group's fixed value.
  virtual std::string DeuxProportions(int16_t Parametre, GrilleResultats& R, double alpha, int16_t m, int32_t n1,
                                      int32_t n2, double a, double b, double c, AvisCalcul& avis,
                                      const Avancement& avancement) = 0;
  // Every method at one point: Plan 1 the ratio, 3 the difference, 4 the odds ratio.
  virtual std::string TableDeuxProportions(int16_t Plan, int32_t n1, int32_t n2, double a, double b, int16_t fixe,
                                           double valeur, double alpha, AvisCalcul& avis,
                                           const Avancement& avancement) = 0;
  virtual std::string RapportPoisson(std::vector<std::string>& L, GrilleResultats& R, double alpha, int16_t m,
                                     int32_t n1, int32_t n2, double a, double b, double c, int16_t fixe,
                                     double valeur, AvisCalcul& avis, const Avancement& avancement) = 0;
  // Every method at one point, each limit at alphaTotal / 2; the question
  // comes first, for the window to ask before the table runs.
  virtual std::optional<QuestionCalcul> QuestionTableRapportPoisson(double n1, double n2, double a, double b) = 0;
  virtual std::string TableRapportPoisson(double n1, double n2, double a, double b, double alphaTotal,
                                          AvisCalcul& avis, const Avancement& avancement) = 0;
  // The fixed catalogues: binomial 1 the proportion, 2 the ratio, 3 the
  // difference, 4 the odds ratio; Poisson 2 the ratio.
  virtual void ListeMethodes(int16_t Modele, int16_t Parametre, std::vector<std::string>& L) = 0;
};

// The routines of the frequentist library.
RoutinesCouverture& RoutinesFrequentistes();

// What the window reads, as its boxes hold it.
struct DemandeCouverture {
  int16_t Modele = 1, Plan = 0, Parametre = 1;
  bool grille = false;       // grid mode (the table box checked)
  bool tailleVarie = false;  // grid mode: the size varies, else the parameter
  bool groupe1 = true;       // design mode, one group: group 1, else group 2
  double alpha = 0.025;
  int32_t N = 100, n1 = 20, n2 = 20;
  double a = 0.5, b = 0.5, c = 0.5;
  bool fixe = false;  // the interval must contain valeur, not the true value
  double valeur = 0;
  int16_t methode = 1;
  bool confirme = false;  // the user answered Yes to the study's question
};

// The grid's ends and the sizes and values the routine receives: in grid
// mode the parameter from a to b at one size (or two sizes n1 and n2 for a
// two-group parameter), or the size from n1 to n2 at a; in the one-group
// design the chosen group twice.
void PrepareDemande(DemandeCouverture& d, double& AbscisseDebut, double& AbscisseFin);

// The routine's result: its text, its grid (empty when it has none), the
// binomial routine's mean error, whether the study is the Poisson strata
// one, which the strata window computes, and what the routine asks the window
// to tell. A study with a question, unless confirme, returns the question
// alone, nothing computed: the window asks it and, on Yes, calls again with
// confirme; on No the study stays empty.
struct ResultatCouverture {
  std::string texte;
  GrilleResultats grille;
  double erreurMoyenne = 0;
  bool strates = false;
  AvisCalcul avis;
  std::optional<QuestionCalcul> question;
};
ResultatCouverture CalculeCouverture(const DemandeCouverture& d, RoutinesCouverture& routines,
                                     const Avancement& avancement = {});

// The labels of the method menu, by method index; nothing for the Poisson
// option "hl", which keeps the menu it has. A one-sample routine's list mode
// may have something to tell, in avis.
std::optional<std::vector<std::string>> LibellesMethodes(int16_t Modele, int16_t Parametre,
                                                         RoutinesCouverture& routines, AvisCalcul& avis);
// The method index of each menu position from 1: the non-empty labels in order.
std::vector<int16_t> IndicesDesMethodes(const std::vector<std::string>& L);

// The heading's one-group part: the proportion when a = b, the size, and for
// the binomial model the mean error and the parameter U when it is positive.
std::string FinTitreCouverture(int16_t Modele, double a, double b, double phi, int32_t n1, double erreurMoyenne,
                               double U);
