// Varnoud: the sample-size window (kind "F"). From prior information on an
// effect and a description of the future comparison it gives the predictive
// probability P that the future data lead to a statement, for one group
// size, over a range with its curve, or the smallest size reaching a target P.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/mainwindow/window_contracts.h"
#include "app/planning/predictive_probability.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class Varnoud : public tarvo::tk::Form, public ContratEffectifs {
 public:
  Varnoud();

  // Public methods, in the order of the window's interface.
  // Index 1: P for the group size or the range; 2: n for the target P.
  // CDensite not 0: the curve then opens in the plot window.
  void calcul(int16_t Index, int16_t CDensite);
  void InitialiseQuilvar(int16_t& CVarianceConnue, int16_t& Cb, int16_t& CeTy, std::string& A, std::string& I2c,
                         std::string& B, std::string& C, std::string& I4c, std::string& D) override;
  double frInverseSpeciale(const std::string& texte, const std::string& code, double P, double p1, double p2,
                           double p3, double p4, double p5, double p7, double precision, int16_t& erreur);
  void MiseAJour(int16_t CMode);

  // Kind 0 clears both panels, 1 the P panel, 2 the n panel.
  void VideResultats(int16_t kind);
  void EcritIntervalle(int16_t index, int16_t kind, double value, int16_t decimals);
  void PrepareFenetre();
  void SelectionneTexte(tarvo::tk::Control& control);
  // The probability of one group size; the tests put a stand-in here.
  std::function<double(const DonneesPredictives&, double n, double& limite, int16_t& statut, int16_t& erreur)>
      ProbabilitePredictive;

  // Handlers that the tests fire.
  void Courbe_MouseMove(double X);
  void CaseTable_Click();
  void VoirListe_Click();
  void Decimales_Change();
  void Decimales_LostFocus();
  void TexteInitiale_LostFocus(int i);

  // Window state.
  int16_t InferenceSur = 1;
  int16_t TypeEnonce = 0;
  int16_t DecimalesLimites = 3, DecimalesProbabilites = 3, DecimalesListe = 3;
  int16_t InitialeModifiee = 0;
  double ProbabiliteCible = 0;
  std::vector<double> ProbabilitesCourbe;  // from 1
  double PremierEffectif = 0, DernierEffectif = 0;
  int16_t PasEffectif = 1;

  // Prior information.
  tarvo::tk::Frame CadreInfo{this, "CadreInfo"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TexteInitiale{this, "TexteInitiale"};
  tarvo::tk::PictureBox ImageEffetInitial{this, "ImageEffetInitial"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageEty{this, "ImageEty"};
  tarvo::tk::PictureBox EtiDl{this, "EtiDl"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> Imageb{this, "Imageb"};
  tarvo::tk::CheckBox CaseOptionVariance{this, "CaseOptionVariance"};
  tarvo::tk::CheckBox CaseOptionEffetConnu{this, "CaseOptionEffetConnu"};
  tarvo::tk::Frame EtiEty{this, "EtiEty"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionAfficheEty{this, "OptionAfficheEty"};
  tarvo::tk::Frame Etib{this, "Etib"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionAfficheb{this, "OptionAfficheb"};
  tarvo::tk::TextBox TexteTempo{this, "TexteTempo"};

  // Inference.
  tarvo::tk::Frame CadreEnonce{this, "CadreEnonce"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionDelta{this, "OptionDelta"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageDelta{this, "ImageDelta"};

  // Future data.
  tarvo::tk::Frame CadreParam1{this, "CadreParam1"};
  tarvo::tk::PictureBox DessinSvg2{this, "DessinSvg2"};
  tarvo::tk::TextBox Vg2{this, "Vg2"};
  tarvo::tk::Label Etiqg{this, "Etiqg"};
  tarvo::tk::TextBox Groupes{this, "Groupes"};
  tarvo::tk::ControlArray<tarvo::tk::HScrollBar> Ascenseur{this, "Ascenseur"};
  tarvo::tk::CommandButton VoirListe{this, "VoirListe"};
  tarvo::tk::CheckBox CaseqInfini{this, "CaseqInfini"};

  // Conclusion.
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreConclusion{this, "CadreConclusion"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionEnonce{this, "OptionEnonce"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> DessinConclusion{this, "DessinConclusion"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Etiq{this, "Etiq"};
  tarvo::tk::TextBox TexteX{this, "TexteX"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiIntervalle{this, "EtiIntervalle"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiIni{this, "EtiIni"};
  tarvo::tk::ComboBox Gamma{this, "Gamma"};

  // The P panel and the n panel.
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreCalculs{this, "CadreCalculs"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreParam2{this, "CadreParam2"};
  tarvo::tk::Label cadreEffectif{this, "cadreEffectif"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TexteEffectif{this, "TexteEffectif"};
  tarvo::tk::CheckBox CaseTable{this, "CaseTable"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonCalcule{this, "BoutonCalcule"};
  tarvo::tk::TextBox TexteProbaP{this, "TexteProbaP"};
  tarvo::tk::Frame cadreListeP{this, "cadreListeP"};
  tarvo::tk::ComboBox ListeP{this, "ListeP"};
  tarvo::tk::CommandButton AgranditListeP{this, "AgranditListeP"};
  tarvo::tk::Label EtiqProbaPredictive{this, "EtiqProbaPredictive"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiqIntervalle{this, "EtiqIntervalle"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TexteIntervalle{this, "TexteIntervalle"};
  tarvo::tk::ComboBox TexteP{this, "TexteP"};
  tarvo::tk::TextBox TexteEffectifn{this, "TexteEffectifn"};
  tarvo::tk::Label Etiqn{this, "Etiqn"};

  // Decimals.
  tarvo::tk::Frame CadreControle{this, "CadreControle"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Decimales{this, "Decimales"};
  tarvo::tk::ControlArray<tarvo::tk::HScrollBar> Ascens{this, "Ascens"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiDeci{this, "EtiDeci"};

  // The curve.
  tarvo::tk::PictureBox ImageCadreCourbe{this, "ImageCadreCourbe"};
  tarvo::tk::PictureBox Courbe{this, "Courbe"};
  tarvo::tk::PictureBox CadreMessage{this, "CadreMessage"};
  tarvo::tk::Label Message{this, "Message"};
  tarvo::tk::CommandButton BoutonLoupe{this, "BoutonLoupe"};
  tarvo::tk::ControlArray<tarvo::tk::Label> MinAbs{this, "MinAbs"};
  tarvo::tk::ControlArray<tarvo::tk::Label> MaxAbs{this, "MaxAbs"};

  tarvo::tk::CommandButton BoutonFermer{this, "BoutonFermer"};
  tarvo::tk::ListBox ListeComparaisons{this, "ListeComparaisons"};

 protected:
  void Design() override;

 private:
  void LieEvenements();
  void Charge();
  void Decharge();
  void AfficheForme(bool ecartType, int i);
  // The value a Tag stands for, read through the scratch box.
  double LitTag(tarvo::tk::TextBox& box);
  void DessineLibelles();
  // Refuses the first box the computation Index reads that is no number,
  // naming its field: true when one was refused.
  bool RefuseIllisible(int16_t Index);
  void calculP(const DonneesPredictives& d, int16_t CDensite);
  void calculN(const DonneesPredictives& d);
  double Probabilite(const DonneesPredictives& d, double n, double& limite, int16_t& statut, int16_t& erreur);
};

// The window's captions in the interface language and its comparison types.
void TextesVarnoud(Varnoud& F);

// Registers the factory of FenetresEffectifs.
void InstalleFenetresEffectifs();
