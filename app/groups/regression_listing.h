// What the regression window shows and hands over from a fit of the group
// means: the texts of its two result frames, the lines of its
// analysis-of-variance list and the values written into the means window.
#pragma once

#include <cstdint>
#include <optional>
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

// What "o&K régression" (residuelle false) or "ok &Résiduelle" hands to the
// means window, and the description for its caption.
struct TransmissionRegression {
  int16_t ChoixEgalite = 1;
  double Effet = 0;
  // The common s, only without the approximation.
  std::optional<double> EcartType;
  // The effect's standard deviation with the approximation, b without it.
  double Echelle = 0;
  double DlErreur = 0;
  int DlGroupes = 0, DlOccasions = 0;
  std::string Description;
};
TransmissionRegression TransmetRegression(const AjustementRegression& r, bool residuelle,
                                          const std::string& libelleResiduelle);
