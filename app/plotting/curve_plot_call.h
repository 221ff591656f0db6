// One call of the curve plotter, its steps and working values; the frame and
// curves in curve_plotter.cpp, the value marks and labels in value_marks.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/evaluation/curve_points.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/surface.h"
#include "app/plotting/curve_plot_parameters.h"

class FenetreDensite;
class FenetreEtiquettes;

namespace plotting_detail {

// Thrown by a step after which nothing more is drawn.
struct FinTrace {};

class AppelTrace {
 public:
  explicit AppelTrace(ParametresTrace& p) : p_(p) {}
  int16_t Execute();

 private:
  // Frame, scale and curves.
  void Normalise();
  void PrendValeurs();
  void ConvertitPositions();
  void PrepareIntervalles();
  void DimensionneCadre();
  void FixeEchelle();
  void Mesure();
  void TraceAxe();
  void TraceCourbes();
  void TraceHachure(double x, double y);
  void TraceAxeOrdonnees();
  void Termine(int errorNumber, bool cadreSauve);
  // Value marks and labels.
  void MarqueIntervalle();
  void MarqueCentre();
  void MarqueBornes();
  void MarqueZero();
  void MarqueValeursSupplementaires();
  void PlaceEtiquettesFenetre();
  void DessineEtiquettesCopie();

  // Every text of a mark: drawn at (x, y), x made at least ScaleLeft.
  void Texte(double x, double y, const std::string& text);
  void Trait(double x1, double y1, double x2, double y2, tarvo::tk::Colour c);
  bool Editeur() const { return p_.AvecEtiquettes != 0; }
  bool OKValeur(int i);
  std::string TexteValeur(int i);
  std::string TxtValeur(int i);

  ParametresTrace& p_;
  tarvo::tk::Surface& f_ = p_.Feuille;
  FenetreDensite* fenetre_ = nullptr;
  FenetreEtiquettes* editeur_ = nullptr;

  bool recentre_ = false;
  int variante_ = 0;
  int courbes_ = 0;
  bool nouveauCadre_ = true;
  int16_t resultat_ = 0;

  // Values as read, before the relative positions.
  double valeurCentre_ = 0, valeurLimite1_ = 0, valeurLimite2_ = 0;
  double valeurSup1_ = 0, valeurSup2_ = 0;
  // Positions (relative after step 3).
  double centre_ = 0, limite1_ = 0, limite2_ = 0, zero_ = 0, sup1_ = 0, sup2_ = 0;
  std::string texteCentre_, texteLimite1_, texteLimite2_;
  std::string texteMinOrdonnee_, texteMaxOrdonnee_, texteAxeSup_;
  std::string texteMinAxe_, texteMaxAxe_;
  int16_t decimalesLimites_ = 0;
  double minInitial_ = 0, etendueInitiale_ = 0;
  double etendue_ = 0;
  double a_ = 0, b_ = 0;

  // Frame.
  double H_ = 0, W_ = 0, w_ = 0;
  double hauteurPrecedente_ = 0, margeHautePrecedente_ = 0, margeGauchePrecedente_ = 0;
  double variationHauteur_ = 0, variationMargeHaute_ = 0;

  // Scale and measures.
  int n_ = 0, m_ = 0;
  double pas_ = 0, gx_ = 0, gy_ = 0, scaleLeft_ = 0;
  double demiChiffre_ = 0, h_ = 0;
  double demiCentre_ = 0, demiLimite1_ = 0, demiLimite2_ = 0;
  std::array<double, 7> demiSup_{};
  double largeurMinOrd_ = 0, largeurMaxOrd_ = 0, largeurAxeSup_ = 0, largeurUn_ = 0;
  bool hachure_ = false;
  double x0_ = 0, s_ = 0, rho_ = 0;
  bool dehors_ = false;
  double g_ = 0.1;
  double r_ = 0;

  // Marks, for the later marks of the same call.
  double positionTexte1_ = 0, positionTexte2_ = 0;
  bool indicesLimite1_ = false, indicesLimite2_ = false;
  double decalageCentre_ = 0;
  bool zeroDessous_ = false;
};

bool AIndices(const std::string& text);
bool AExposants(const std::string& text);
double Sgn(double x);
// The smaller of 0 and the free room between two texts, halved: how far each
// moves away from the other.
double Ecartement(double p, double q, double w1, double w2, double demiChiffre);
// Sizes are rounded to the millimetre through their one-decimal text.
double ArrondiMillimetre(double cm);
// The 16-bit line widths overflow as 16-bit integers do.
int16_t Entier16(int value);
// Draws a marked-up text at the surface's current position (8.25 and 6 points).
void DessineEtiquette(tarvo::tk::Surface& surface, const std::string& text);

}  // namespace plotting_detail
