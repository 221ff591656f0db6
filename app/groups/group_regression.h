// The polynomial regression of the group window's means, without widgets: the
// model's components, orthogonal polynomials in the abscissa weighted by the
// sizes (Gram-Schmidt in the power basis), estimates, sums of squares, fitted
// means, deviations and the fitted equation; then the effects of the
// regression and of the residual with their standard deviations under the
// variance conditions, and the correlation statistics of the means.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct EntreesRegression {
  std::string structure;  // "g" groups, "o" occasions
  // Groups 1 to k at [0] to [k-1]: sizes, means, abscissae.
  std::vector<double> n, y, s, z;
  // Occasions: the packed lower triangle of their covariance matrix,
  // element (i, l), l <= i, at [i(i-1)/2 + l - 1].
  std::vector<double> covariances;
  double poids = 1, dlq = 0;
  // The null hypothesis of a one-component model.
  double hypo = 0;
  // Groups: equal variances ("avec"), the specific box ticked, and the
  // caption of the option without equality.
  bool egalite = true, specifique = false;
  std::string legendeSans;
  int16_t decimales = 0;
  // The model: the option's index (0 to 3, 4, 8, 9, 12, 13, 14, 22) and
  // caption; nombre is the degree of option 4 or the last component of 14;
  // degres ticks components 1 to k-1 of option 22 (ticked and visible).
  int option = 1;
  std::string legende;
  int nombre = 0;
  std::vector<bool> degres;
};

struct AjustementRegression {
  // A stop: message (402 equal abscissae, 403 no component, 3 impossible) with
  // its title; for 402 the later of the two groups (from 1).
  int16_t message = 0, titre = 0;
  int groupe = 0;
  std::string titreModele;
  int degre = 0, nbComposantes = 0, nbComposantesChoisies = 0, dlResiduelle = 0, debutEquation = 0;
  // Indexed as in the listing: groups g from 1, components j and powers a from 0.
  std::vector<int> composante;
  std::vector<std::vector<double>> polynome, coefficientPolynome, moment, contraste;
  std::vector<double> norme, estimation, sommeCarres, varianceComposante, moyenneAjustee, coefficientEquation;
  double effectifTotal = 0, sommeCarresEffectifs = 0;
  double scRegression = 0, scTotale = 0, scResiduelle = 0;
  double abscisseMin = 0, abscisseMax = 0, abscisseTraceMin = 0, abscisseTraceMax = 0;
  double ordonneeMin = 0, ordonneeMax = 0;
  // The texts of the means, fitted means and deviations (g from 1), and of the equation.
  std::vector<std::string> textesMoyennes, textesAjustees, textesEcarts;
  std::string premiereLigneEquation, termesEquation;

  // The effects: the regression's values, then the residual's twins.
  struct Effet {
    std::string texteDl;
    double facteur = 0, effet = 0, ecartTypeCommun = 0, ecartTypeEffet = 0, a = 0, b = 0;
    double rapportApproximation = 0, dlTest = 0, dlErreur = 0, variance = 0;
    int16_t decimalesDl = 0;
    std::string texteCondition;
    int dlGroupes = 0, dlOccasions = 0;
  };
  Effet regression, residuelle;
  int composanteResiduelle = 0;
  double varianceEffectifs = 0, effectifMoyenCorrige = 0;
  double moyennePonderee = 0, abscisseMoyenne = 0, moyenneAjusteePonderee = 0;
  double scMoyennes = 0, scAbscisses = 0, scAjustees = 0, spMoyennesAbscisses = 0, spMoyennesAjustees = 0;
  double penteDroite = 0, ordonneeOrigineDroite = 0;
  double correlationLineaire = 0, rapportVariances = 0, correlationAjustement = 0;
};

AjustementRegression AjusteRegression(const EntreesRegression& e);
