// MelangeProp: the modal window in which the proportions window builds the
// prior of a proportion (beta rows, binomial or negative binomial sampling)
// or of a rate (gamma rows, Poisson sampling), one distribution or a mixture,
// shows it with its posterior or predictive for the data row, and hands the
// rows back as texts. One object serves the whole program: its variables
// outlive the unloading of its window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mixtures/windows/mixture_captions.h"
#include "app/plotting/windows/mixture_form.h"

class MelangeProp : public FenetreMelange, public ContratMelangeProp, public FenetreTextesMelange {
 public:
  MelangeProp();

  void initialiseMelangeProp(AppelantMelangeProp& Feuille, EchangeMelangeProp& Echange) override;
  void calcul() {}
  void CouleursTextes() override;
  void VideResultats() override;
  void dessinecourbe() override;

  // Window state, kept across closings.
  std::string Famille, CodeInitiale;
  int16_t NombreComposantes = 0;
  int16_t TypeFinale = 0;
  int16_t OKMel = 0;
  std::string DonneeA, DonneeB;
  int16_t ChangeDonnees = 0;
  std::vector<int16_t> ComposantesChoisies, SauveCochees, SauveChoisies;
  std::vector<std::string> SauveParam1, SauveParam2, SauveParam3, SauvePoids;
  int16_t SauveMelange = 0;
  int16_t ChoixDistribution = 0;
  int16_t SauveDonnees = 0;
  int16_t EnInitialisation = 0;
  int16_t LigneParam1 = 0, LigneParam2 = 0, LigneParam3 = 0;
  // The column constraints, by column from 1.
  std::vector<int16_t> PositifP, EntierP;
  std::vector<double> MinimumP, MaximumP;
  int16_t AutorisePos = 0, AutoriseEch = 0;

  // The rows and their captions.
  tarvo::tk::Frame CadreDistributions{this, "CadreDistributions"};
  // Option groups of their own: the two modes, and what is shown.
  tarvo::tk::PictureBox CadreModes{this, "CadreModes"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> CaseMelange{this, "CaseMelange"};
  tarvo::tk::Label EtiqPoids{this, "EtiqPoids"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiqParametre{this, "EtiqParametre"};
  tarvo::tk::Label EtiqPositionEchelle{this, "EtiqPositionEchelle"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> CaseDistribution{this, "CaseDistribution"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Poids{this, "Poids"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Param1{this, "Param1"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Param2{this, "Param2"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Param3{this, "Param3"};
  // Hidden in the design, never shown nor read.
  tarvo::tk::ControlArray<tarvo::tk::TextBox> NonCentre{this, "NonCentre"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Position{this, "Position"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Echelle{this, "Echelle"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionDistribution{this, "OptionDistribution"};
  tarvo::tk::ControlArray<tarvo::tk::LineControl> Trait{this, "Trait"};
  tarvo::tk::CheckBox CaseDonnees{this, "CaseDonnees"};
  tarvo::tk::CommandButton BoutonDonnees{this, "BoutonDonnees"};
  tarvo::tk::CommandButton BoutonPoids{this, "BoutonPoids"};
  tarvo::tk::PictureBox CadreOperations{this, "CadreOperations"};

  // Choices, messages and the closing buttons.
  tarvo::tk::PictureBox CadreFinale{this, "CadreFinale"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionFinale{this, "OptionFinale"};
  tarvo::tk::Label MessageInitiale{this, "MessageInitiale"};
  tarvo::tk::Label MessageImpropre{this, "MessageImpropre"};
  tarvo::tk::CommandButton BoutonGo{this, "BoutonGo"};
  tarvo::tk::CommandButton Abandon{this, "Abandon"};

  // The handlers of this window, public for the tests that fire them.
  void BoutonGo_Click();
  void Abandon_Click();
  void BoutonCalcule_Click();
  void BoutonPoids_Click();
  void CaseMelange_Click(int Index);
  void CaseDonnees_Click();
  void OptionFinale_Click(int Index);
  void OptionDistribution_Click(int Index);
  void CaseDistribution_Click(int Index);
  void Param_GotFocus(int colonne, int Index);
  void Param_LostFocus(int colonne, int Index);
  void Param_DragDrop(int colonne, int Index, tarvo::tk::Control& Source);
  void Poids_LostFocus(int Index);

  tarvo::tk::Control* Controle(const std::string& nom, int index) override;

 protected:
  void Design() override;
  std::vector<tarvo::tk::TextBox*> BoitesLues() override;
  std::string NomChamp(const tarvo::tk::TextBox& box) override;
  int16_t ContexteAide() const override { return kAideMelangeProportion; }
  void DecimalesChangees() override { ReformateMoments(); }

 private:
  void LieEvenements();
  void Charge();
  bool MelangeChoisi();
  tarvo::tk::TextBox& Boite(int colonne, int Index);
  int16_t& LigneParam(int colonne);
  void TroisiemeBoite();
  // The shown choices of the prior/posterior and predictive options for i.
  void MontreChoix(int i);
};

// The program's one mixture-prior window.
MelangeProp& FeuilleMelangeProp();
