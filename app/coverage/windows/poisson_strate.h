// PoissonStrate: the modal window of two Poisson samples over strata. Opened
// by a proportions window (inference: the pooled posterior of lambda1,
// lambda2 or their ratio, handed back on OK) or by the coverage window
// (caller 0: the simulated coverage of the Bayes-Jeffreys interval). One
// object serves the whole run and keeps each caller's strata.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/mainwindow/help_contexts.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/plotting/windows/mixture_form.h"
#include "app/support/windows/control_captions.h"

// The controls of its caller that the window reads by name: Courbe,
// Etiqmoments(1..2), EtiDecimales and Decimales(0) of a proportions window;
// CadreConfiance, ListeConfiance (written back as its number) and
// OptioncCouverture(1) of the coverage window.
class AppelantPoissonStrate {
 public:
  virtual ~AppelantPoissonStrate() = default;
  // Null when the caller has none.
  virtual tarvo::tk::Control* Controle(const std::string& nom, int index) = 0;
};

class PoissonStrate : public FenetreMelange, public FenetreTextesMelange {
 public:
  PoissonStrate();

  void initialisePoissonStrate(AppelantPoissonStrate& Feuille, int16_t NFeuille, int16_t LeModele,
                               const std::string& CM, int16_t Nd, double& P1, double& Q1, double& P2, double& Q2,
                               int16_t& OptionInf, std::string& TStrate);
  void CouleursTextes() override;
  void VideResultats() override;
  void dessinecourbe() override;
  void calcul() {}

  // Window state, kept across openings; the per-caller tables are indexed
  // [caller][row] and grow with the caller numbers.
  AppelantPoissonStrate* Feuille = nullptr;
  int16_t NFeuille = 0;
  int16_t NombreComposantes = 0;
  int16_t OKStrates = 0;
  int16_t EnInitialisation = 0;
  int16_t ResultatsAffiches = 0;
  int16_t ChoixDistribution = 0;
  int16_t ModeInference = 0;
  std::vector<std::vector<int16_t>> StratesCochees, StratesChoisies;
  std::vector<std::vector<std::string>> TextesParam0, TextesParam1, TextesParam2, TextesParam3;
  std::vector<bool> PlusieursStrates;
  double P1 = 0, P2 = 0, Q1 = 0, Q2 = 0;

  // The strata.
  tarvo::tk::Frame CadreDistributions{this, "CadreDistributions"};
  tarvo::tk::PictureBox CadreStrates{this, "CadreStrates"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> CaseMelange{this, "CaseMelange"};
  tarvo::tk::PictureBox CadreOperations{this, "CadreOperations"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiqParametre{this, "EtiqParametre"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> CaseDistribution{this, "CaseDistribution"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Param0{this, "Param0"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Param1{this, "Param1"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Param2{this, "Param2"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Param3{this, "Param3"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionDistribution{this, "OptionDistribution"};

  // The quantities, in the frame of each mode.
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> CadreInf{this, "CadreInf"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionInf{this, "OptionInf"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonPermute{this, "BoutonPermute"};

  // Inference.
  tarvo::tk::PictureBox CadreInference{this, "CadreInference"};
  tarvo::tk::CommandButton BoutonGo{this, "BoutonGo"};
  tarvo::tk::CommandButton BoutonAnnuler{this, "BoutonAnnuler"};

  // Simulation.
  tarvo::tk::PictureBox CadreSimulation{this, "CadreSimulation"};
  tarvo::tk::RichTextBox Texte{this, "Texte"};
  tarvo::tk::Frame CadreConfiance{this, "CadreConfiance"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiqAlpha{this, "EtiqAlpha"};
  tarvo::tk::ComboBox ListeConfiance{this, "ListeConfiance"};
  tarvo::tk::ComboBox ListeTirages{this, "ListeTirages"};
  tarvo::tk::CommandButton BoutonSimuler{this, "BoutonSimuler"};
  tarvo::tk::CommandButton BoutonF{this, "BoutonF"};

  // Hidden.
  tarvo::tk::Label MessageImpropre{this, "MessageImpropre"};
  tarvo::tk::ListBox ListeCoefficients{this, "ListeCoefficients"};

  // The handlers of this window, public for the tests that fire them.
  void CaseMelange_Click(int Index);
  void OptionDistribution_Click(int Index);
  void CaseDistribution_Click(int Index);
  void OptionInf_Click(int Index);
  void BoutonPermute_Click(int Index);
  void BoutonGo_Click();
  void BoutonF_Click();
  void BoutonAnnuler_Click();
  void BoutonSimuler_Click();

  tarvo::tk::Control* Controle(const std::string& nom, int index) override;

 protected:
  void Design() override;
  std::vector<tarvo::tk::TextBox*> BoitesLues() override;
  std::string NomChamp(const tarvo::tk::TextBox& box) override;
  int16_t ContexteAide() const override { return kAideStratesPoisson; }
  void DecimalesChangees() override { ReformateMoments(); }

 private:
  void LieEvenements();
  void Charge();
  void Tables(int16_t Nd);
  bool Simulation() const { return NFeuille == 0; }
  bool PlusieursChoisies();
  tarvo::tk::TextBox& Boite(int colonne, int Index);
  void LignesPrises();
  // OK and Close: the rows taken, the check, the results brought up to date,
  // the texts kept, then unloaded; false when the check failed.
  bool Enregistre();
  void EtapeFinale(bool dessine);
};

PoissonStrate& FeuillePoissonStrate();

// The captions of the window in the interface language.
void TextesPoissonStrate(FenetreTextesMelange& F);
