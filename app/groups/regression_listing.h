// What the regression window shows and hands over from a fit of the group
// means: the texts of its two result frames, the lines of its
// analysis-of-variance list and the values written into the means window.
#pragma once

#include <string>
#include <vector>

#include "app/groups/group_regression.h"

// The texts of one result frame (the regression, or the residual).
struct CadreResultatRegression {
  std::string EtiEffet, EtiCal, GrandeurEffet, EcartType, EffetCal;
};
CadreResultatRegression TextesCadreRegression(const EntreesRegression& e, const AjustementRegression& r,
                                              bool residuelle);

// The captions the list quotes.
struct LibellesListeRegression {
  std::string Moyenne, Lineaire;    // OptionDeg(0), OptionDeg(1)
  std::string Observees, Ajustees;  // CadreMoy(2), CadreMoy(1)
  std::string Residuelle;           // CadreResultats(2)
};

// The lines of ListeANOVA, "plus..." first; the tags are those the usual
// tests left on test1(1) and test1(2).
std::vector<std::string> LignesListeRegression(const EntreesRegression& e, const AjustementRegression& r,
                                               const LibellesListeRegression& libelles, const std::string& tag1,
                                               const std::string& tag2);

// The writes of "o&K régression" (residuelle false) or "ok &Résiduelle" into
// the means window, in their order, and the description for its caption.
struct TransmissionRegression {
  int16_t ChoixEgalite = 1;
  bool AvecDon2 = true;  // Don(2) only without the approximation
  std::string Don2, Don4, Dl1Groupes, Dl1Occasions, Don1, Don3;
  std::string Description;
};
TransmissionRegression TransmetRegression(const AjustementRegression& r, bool residuelle,
                                          const std::string& libelleResiduelle);
