// The posterior description of the parameter of interest of the one-group and
// two-independent-groups designs: the distribution code, its transformation
// and the components, from the data and prior boxes, the model and the
// parameter chosen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/proportions/posterior_mixtures.h"

// A count or prior box's text as its leaving rule leaves it: a negative
// number becomes its absolute value, a number above 1e10 "10000000000";
// any other text is kept.
std::string NormaliseBoiteNombre(const std::string& text);

// What the description reads and changes of the proportions window.
class FenetreDescription {
 public:
  virtual ~FenetreDescription() = default;
  // valeurD(i) (data: ignored unless the data box is ticked) and valeurI(i),
  // i = 0 (phi0) to 4.
  virtual std::string valeurD(int i) = 0;
  virtual std::string valeurI(int i) = 0;
  virtual void FixeValeurD(int i, const std::string& text) = 0;
  virtual void FixeValeurI(int i, const std::string& text) = 0;
  virtual bool CaseDonnees() = 0;
  // Clears CaseMelange; its click handler runs as for the user.
  virtual void DecocheMelange() = 0;
  // Message(3) shows CalculImpossible.
  virtual void AfficheCalculImpossible() = 0;
  // Default pointer, then message 10001 under title 1.
  virtual void AfficheParametresInvalides() = 0;
};

struct EtatDescription {
  bool UnGroupe = true;  // OptionPlan(1)
  int16_t ParametreUnGroupe = 1, ParametreDeuxGroupes = 1;
  int16_t ModeleCourant = 0;          // 0 binomial, 1 negative binomial, 2 Poisson
  int16_t MelangeGroupe[3] = {0, 0, 0};  // groups 1 and 2; -1 a mixture prior
  MelangeApriori Apriori;
  std::string TitreMelange, TitreMelangeBetaII;
  int16_t DecimalesDistribution = 3;
};

// 0, or -1 after a failure already shown. The description goes to column
// Colonne of finale; a mixture's lines to ListeBetasFinale. Facteur is 1;
// Transformation, ParamTransformation and Integrer are written only by the
// descriptions that have them.
int16_t DecritFinale(FenetreDescription& w, EtatDescription& etat, DescriptionFinale& finale,
                     std::vector<std::string>& ListeBetasFinale, std::string& Tdis, std::string& Transformation,
                     double& ParamTransformation, double& Facteur, int16_t& K, int16_t& Colonne, int16_t& Integrer);
