// Melange: the tutor window of one sampling model of the tutor menu, which
// turns a conjugate prior (one distribution or a mixture of up to Nd) into
// its posterior, the posterior under the reference prior, or the predictive
// distribution of future observations. One object per menu entry lives until
// the program ends and keeps what was typed across its closings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mixtures/windows/mixture_captions.h"
#include "app/mixtures/windows/sampling_deviation_dialog.h"
#include "app/plotting/windows/mixture_form.h"

class Melange : public FenetreMelange, public ContratMelange, public FenetreTextesMelange, public AppelantMelangeMoyenne {
 public:
  Melange();

  void initialiseMelange(int16_t CF, int16_t Nd) override;
  void ChangeDis(const std::string& Tdis);
  void CouleursTextes() override;
  void VideResultats() override;
  void dessinecourbe() override;

  // Window state, kept across closings.
  std::string Famille, CodeInitiale;
  int16_t NombreComposantes = 0;
  int16_t TypeFinale = 0;
  int16_t ChoixDistribution = 0;
  int16_t SauveMelange = 0;
  std::vector<int16_t> ComposantesChoisies;
  int16_t LigneParam1 = 0, LigneParam2 = 0, LigneParam3 = 0;
  int16_t BloqueParam1 = 0, BloqueParam2 = 0, BloqueParam3 = 0;
  std::vector<int16_t> ParametrePositif;
  int16_t EnInitialisation = 0;
  std::vector<int16_t> SauveCochees, SauveChoisies;
  std::vector<std::string> SauveParam1, SauveParam2, SauveParam3, SauvePoids;

  // The rows and their captions.
  tarvo::tk::Frame CadreDistributions{this, "CadreDistributions"};
  // Option groups of their own: the two modes, and what is shown.
  tarvo::tk::PictureBox CadreModes{this, "CadreModes"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> CaseMelange{this, "CaseMelange"};
  tarvo::tk::Label EtiqPoids{this, "EtiqPoids"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiqParametre{this, "EtiqParametre"};
  tarvo::tk::Label EtiqSlash{this, "EtiqSlash"};
  tarvo::tk::Label EtiqPositionEchelle{this, "EtiqPositionEchelle"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> CaseDistribution{this, "CaseDistribution"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Poids{this, "Poids"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Param1{this, "Param1"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Param2{this, "Param2"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Param3{this, "Param3"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> NonCentre{this, "NonCentre"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionDistribution{this, "OptionDistribution"};
  tarvo::tk::ControlArray<tarvo::tk::LineControl> Trait{this, "Trait"};
  tarvo::tk::CheckBox CaseDonnees{this, "CaseDonnees"};
  tarvo::tk::CommandButton BoutonDonnees{this, "BoutonDonnees"};
  tarvo::tk::CommandButton BoutonPoids{this, "BoutonPoids"};
  tarvo::tk::CommandButton BoutonPermute{this, "BoutonPermute"};

  // Choices, messages and the close button.
  tarvo::tk::PictureBox CadreFinale{this, "CadreFinale"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionFinale{this, "OptionFinale"};
  tarvo::tk::Label MessageInitiale{this, "MessageInitiale"};
  tarvo::tk::Label MessageImpropre{this, "MessageImpropre"};
  tarvo::tk::LineControl TraitCourbe{this, "TraitCourbe"};
  tarvo::tk::CommandButton BoutonGo{this, "BoutonGo"};

  // The handlers of this window, public for the tests that fire them.
  void CaseMelange_Click(int Index);
  void CaseDonnees_Click();
  void OptionFinale_Click(int Index);
  void OptionDistribution_Click(int Index);
  void CaseDistribution_Click(int Index);
  void Param_Change(int colonne, int Index);
  void Param_GotFocus(int colonne, int Index);
  void Param_LostFocus(int colonne, int Index);
  void Param_DragDrop(int colonne, int Index, tarvo::tk::Control& Source);
  void Poids_LostFocus(int Index);
  void BoutonPoids_Click();
  void BoutonPermute_Click();
  void BoutonDonnees_Click();
  void BoutonGo_Click();

  // FenetreTextesMelange and AppelantMelangeMoyenne.
  tarvo::tk::Control* Controle(const std::string& nom, int index) override;
  tarvo::tk::Form& Feuille() override { return *this; }
  std::string LibelleDonnees() override { return CaseDonnees.Caption(); }
  int GaucheParam1() override { return Param1(1).Left(); }
  int HautBoutonDonnees() override { return BoutonDonnees.Top(); }

 protected:
  void Design() override;
  std::vector<tarvo::tk::TextBox*> BoitesLues() override;
  std::string NomChamp(const tarvo::tk::TextBox& box) override;
  int16_t ContexteAide() const override { return kAideMelange; }
  // Only a box of the rows takes the focus back.
  bool RendFocus(const tarvo::tk::Control& boite) const override;

 private:
  void LieEvenements();
  void Charge();
  void Decharge();
  bool MelangeChoisi();
  tarvo::tk::TextBox& Boite(int colonne, int Index);
  int16_t& LigneParam(int colonne);
  int16_t& BloqueParam(int colonne);
  // Writes a box of a column with that column's Change blocked.
  void Ecrit(int colonne, int r, const std::string& texte);
  void TroisiemeBoite();
};

// Registers the factory of the tutor windows for the main window's tutor menu.
void InstalleFenetresMelange();
