// Faustel: the coverage study window (kind "V"). For a model and an interval
// method it shows the exact error or coverage rate of the method, at one
// point for every method (design mode) or over a grid of the parameter or of
// the size for one method, with its curve (grid mode). The window objects
// stay in FenetresCouvertures, so a number opened again finds its fields.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/coverage/coverage_dispatch.h"
#include "app/coverage/windows/poisson_strate.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/platform/toolkit/text_box.h"

class LaCoherence;

class Faustel : public tarvo::tk::Form, public AppelantPoissonStrate {
 public:
  Faustel();
  ~Faustel() override;

  void InitialiseFaustel(int16_t Mode);
  void MiseAJour(bool Etable);
  void InitialiseMenuMethode();
  void VideResultats();
  void CacheCourbe();
  void TraceCourbe();
  int16_t Numero() const;

  tarvo::tk::Control* Controle(const std::string& nom, int index) override;

  // The routines the computation calls; the frequentist library unless a test gives its own.
  RoutinesCouverture* Routines = &RoutinesFrequentistes();

  // Window state.
  int16_t Modele = 0, Plan = 0, Parametre = 0, TypeTaux = 0, TypeLimite = 0, PositionMethode = 0;
  std::vector<int16_t> IndicesMethodes;  // position p at [p - 1]
  double AbscisseDebut = 0, AbscisseFin = 0, AbscisseDebutTracee = 0, AbscisseFinTracee = 0, PasAbscisse = 0;
  double OrdonneeBasse = -1, OrdonneeHaute = -1, OrdonneeBasseTracee = 0, OrdonneeHauteTracee = 0;
  GrilleResultats ResultatsCouverture;
  std::vector<double> ValeursTracees;
  std::string NiveauMemorise;
  int32_t TailleParDefaut = 30;
  std::string DernierReleve;
  double PhiAffiche = 0;
  std::unique_ptr<LaCoherence> Coherence;

  // Model and population size.
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionModele{this, "OptionModele"};
  tarvo::tk::Frame CadreNHyperG{this, "CadreNHyperG"};
  tarvo::tk::TextBox TexteNN{this, "TexteNN"};
  tarvo::tk::Label EtiqNN{this, "EtiqNN"};
  tarvo::tk::CheckBox CaseTable{this, "CaseTable"};
  // Design panel.
  tarvo::tk::Frame CadrePasTable{this, "CadrePasTable"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionInf{this, "OptionInf"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> Cadren{this, "Cadren"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Texteng{this, "Texteng"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadrePhi{this, "CadrePhi"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TextePhig{this, "TextePhig"};
  tarvo::tk::Frame Cadregroupes{this, "Cadregroupes"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> Optiong{this, "Optiong"};
  // Grid panel.
  tarvo::tk::Frame CadreTable{this, "CadreTable"};
  tarvo::tk::Frame CadreOptionParam{this, "CadreOptionParam"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionP{this, "OptionP"};
  tarvo::tk::Frame CadreOptionTable{this, "CadreOptionTable"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> Optionn{this, "Optionn"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Texten{this, "Texten"};
  tarvo::tk::Label Etiqn2{this, "Etiqn2"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiqTrait{this, "EtiqTrait"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TextePhi{this, "TextePhi"};
  tarvo::tk::Frame CadreLambda{this, "CadreLambda"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TexteRho{this, "TexteRho"};
  tarvo::tk::Label EtiqParam2{this, "EtiqParam2"};
  tarvo::tk::Frame CadreOptionPhi{this, "CadreOptionPhi"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionC{this, "OptionC"};
  tarvo::tk::TextBox TexteCPhi{this, "TexteCPhi"};
  tarvo::tk::PictureBox ImageCadreMethode{this, "ImageCadreMethode"};
  tarvo::tk::CommandButton BoutonMethode{this, "BoutonMethode"};
  tarvo::tk::Frame CadreCTaux{this, "CadreCTaux"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptioncCouverture{this, "OptioncCouverture"};
  tarvo::tk::Frame CadreLim{this, "CadreLim"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionLim{this, "OptionLim"};
  // Level and buttons.
  tarvo::tk::Frame CadreConfiance{this, "CadreConfiance"};
  tarvo::tk::ComboBox ListeConfiance{this, "ListeConfiance"};
  tarvo::tk::Label EtiqAlpha{this, "EtiqAlpha"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionIntervalle{this, "OptionIntervalle"};
  tarvo::tk::CommandButton BoutonCouverture{this, "BoutonCouverture"};
  tarvo::tk::CommandButton BoutonAnnuler{this, "BoutonAnnuler"};
  tarvo::tk::CommandButton BoutonCoherence{this, "BoutonCoherence"};
  tarvo::tk::PictureBox ImageCadreOptions{this, "ImageCadreOptions"};
  tarvo::tk::CommandButton BoutonOptions{this, "BoutonOptions"};
  tarvo::tk::CommandButton BoutonLoupe{this, "BoutonLoupe"};
  // Results and curve.
  tarvo::tk::RichTextBox Texte{this, "Texte"};
  tarvo::tk::PictureBox ImageCadreCourbe{this, "ImageCadreCourbe"};
  tarvo::tk::PictureBox Courbe{this, "Courbe"};
  tarvo::tk::Label MinAbs{this, "MinAbs"};
  tarvo::tk::Label MaxAbs{this, "MaxAbs"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Message{this, "Message"};
  tarvo::tk::PictureBox ImageCadreBoutonscourbe{this, "ImageCadreBoutonscourbe"};
  tarvo::tk::ImageBox BoutonOK{this, "BoutonOK"};
  tarvo::tk::ImageBox BoutonPressePapier{this, "BoutonPressePapier"};
  tarvo::tk::ImageBox BoutonBitmap{this, "BoutonBitmap"};
  tarvo::tk::ImageBox BoutonTexte{this, "BoutonTexte"};
  tarvo::tk::Timer Chrono{this, "Chrono"};

  // The handlers, public for the tests that fire them.
  void OptionModele_Click(int i);
  void OptionInf_Click(int i);
  void OptionP_Click(int i);
  void CaseTable_Click();
  // The results' box down to the table's curve, or to the inner area's foot.
  void AjusteTexte();
  void Optionn_Click(int i);
  void OptioncCouverture_Click(int i);
  void OptionLim_Click(int i);
  void Texten_LostFocus();
  void Activation();
  void BoutonMethode_Click();
  void BoutonCouverture_Click();
  void BoutonOptions_Click();
  void Courbe_MouseMove(double x);
  void BoutonTexte_Click();
  void BoutonBitmap_Click();
  void BoutonPressePapier_Click();
  void BoutonLoupe_Click();
  void BoutonCoherence_Click();

 protected:
  void Design() override;

 private:
  void LieEvenements();
  void Charge();
  void Decharge();
  void MontreCoche(tarvo::tk::ImageBox& icone);
  void MiseEnPageUnParametre();
  double Niveau();
  // Refuses the first box the study reads that is no number, naming its
  // field: true when one was refused.
  bool RefuseIllisible();
};

// The captions of the window in the interface language.
void TextesFaustel(Faustel& F);

// Makes the coverage windows and plugs their set-up into the window model.
void InstalleFenetresCouvertures();
