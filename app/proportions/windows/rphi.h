// Rphi: the limit-curve window of two independent groups, a child of the main
// window: the curves "parameter = limit" in the square of the two groups'
// proportions, drawn one over the other and listed, and one proportion solved
// from the other with its point marked.
#pragma once

#include <cstdint>

#include "app/distributions/evaluation/curve_points.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class Dosterk;

class Rphi : public tarvo::tk::Form {
 public:
  Rphi();

  // Takes the group sizes of Feuille as weights and starts with the difference.
  void initialiseRphi(Dosterk& Feuille);
  // Resoudre 0 draws the curve of the limit; 1 solves proportion Index from the other.
  void TraiteDemande(int16_t Resoudre, int16_t Index);
  void Efface();
  // The curve of the limit, one point for 1.1 pixels of the picture.
  TableCourbes CalculeCourbeLimite(int16_t Type, double L);

  // Kept for the whole run of the program.
  int16_t TypeParametre = 1;
  int16_t IndexCouleur = 0;
  int16_t NombreDecimales = 0;

  tarvo::tk::Frame CadreOptionInf{this, "CadreOptionInf"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionPar{this, "OptionPar"};
  tarvo::tk::Frame CadreLimite{this, "CadreLimite"};
  tarvo::tk::TextBox Limite{this, "Limite"};
  tarvo::tk::Frame CadrePoids{this, "CadrePoids"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Ng{this, "Ng"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiqPoids{this, "EtiqPoids"};
  tarvo::tk::PictureBox CadreBoutons{this, "CadreBoutons"};
  tarvo::tk::CommandButton Calcule{this, "Calcule"};
  tarvo::tk::CommandButton BoutonEffacer{this, "BoutonEffacer"};
  tarvo::tk::CommandButton BoutonFermer{this, "BoutonFermer"};
  tarvo::tk::PictureBox CadreDeci{this, "CadreDeci"};
  tarvo::tk::Label EtiDeci{this, "EtiDeci"};
  tarvo::tk::TextBox Decimales{this, "Decimales"};
  tarvo::tk::HScrollBar Ascens{this, "Ascens"};
  tarvo::tk::PictureBox CadreEnonce{this, "CadreEnonce"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiPhi{this, "EtiPhi"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TextePhi{this, "TextePhi"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonPhi{this, "BoutonPhi"};
  tarvo::tk::PictureBox CadreListe{this, "CadreListe"};
  tarvo::tk::TextBox Liste{this, "Liste"};
  tarvo::tk::PictureBox CadreCourbe{this, "CadreCourbe"};
  tarvo::tk::PictureBox Courbe{this, "Courbe"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiqAxe{this, "EtiqAxe"};

 protected:
  void Design() override;

 private:
  void LieEvenements();
  // Draws the curve in the next colour (white when erasing).
  int16_t DessineCourbeLimite(const TableCourbes& courbe, bool Effacement);
  void Decimales_Change();
  void Decimales_LostFocus();
  std::pair<double, double> Poids();
  // Refuses the first box the request reads that is no number, naming its
  // field: true when one was refused.
  bool RefuseIllisible(int16_t Resoudre, int16_t Index);
  bool dessin_ = false;
};

// The one limit-curve window of the program.
Rphi& FenetreLimites();

// The window's captions in English.
void TextesRphi(Rphi& F);
