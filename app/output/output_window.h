// Sortie: the output window (kind "S"). It shows what one engine run produced:
// the listing in pages with the run's Bayesian inferences, the message log
// with its warnings and errors marked and counted, and the distributions of
// the Bayes-results file, which it opens in a means window. Any listing can
// also be opened in it for viewing. Its outputs can be saved and printed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/mainwindow/window_contracts.h"
#include "app/output/text16.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/grid.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/tab_strip.h"
#include "app/platform/toolkit/text_box.h"

// The decimals of every output window's result grids.
extern int16_t DecimalesSorties;
// The short date of the rewritten page headers; the system's by default.
extern std::function<std::string()> DateCourteSorties;

class Sortie : public tarvo::tk::Form, public ContratSortie {
 public:
  Sortie();

  // Shows a listing with the log and the Bayes-results file beside it.
  // Genre "S" for a run's outputs, "V" for a viewer; CExecution: the outputs
  // come from a run, so that closing offers to save them.
  void OuvreFichierVisualiser(const std::string& Fout, const std::string& NomSauvegardeFichier,
                              const std::string& Genre, const std::string& EnTete, bool CExecution);
  // Marks the log's warnings and errors; the bitwise Or of their counts.
  int16_t ChercheErreurLog(std::string& QAvertissements, std::string& QErreurs);
  void AgranditPages_Click();
  // Enregistrer non-zero: asked by a button. 6 yes, 7 no, 2 cancel, 0 saved or nothing asked.
  int16_t SauvegarderSorties(int16_t Enregistrer);
  void Go_Click();
  void AgranditDistributions_Click();
  // Opens record I of the Bayes-results file in the means window of this window's number.
  void AffichePIFIni(int16_t I, std::string EnTete);
  // Shows the view of Mode (1 listing, 2 summary, 3 analysis of variance, 4
  // Bayesian inference, 5 messages), building its grid from the Bayes-results
  // file beside the listing Fout; false when a run-time error ended a build.
  bool ChargeFichierGrille(const std::string& Fout, int16_t Mode);
  // The pop-up menu of the Bayes record under the mouse in the grid.
  void GrilleBayes();

  // The element of a control of the window by its name and index (-1 alone);
  // null when the window has none. The caption routine sets them through it.
  tarvo::tk::Control* Controle(const std::string& name, int index = -1) const;

  int16_t OngletCourant = 0;
  std::string FichierSortie;
  std::string NomSauvegarde;
  std::string DossierSauvegarde;
  std::string FichierJournal;
  std::string FichierBayes;
  bool EstExecution = false;
  bool SortiesEnregistrees = true;
  bool ChargementEnCours = false;
  bool PageImposee = false;
  bool DistributionImposee = false;
  // Record k's position at element k - 1.
  std::vector<int32_t> PositionsBayes;
  std::string ListeGaranties;
  std::string Garantie;
  // The Bayes record that grid row r shows at element r, 0 for none (element
  // 0 is the header row).
  std::vector<int16_t> EnregistrementLigne;

  tarvo::tk::TabStrip Choix{this, "Choix"};
  tarvo::tk::TabStrip ChoixMessages{this, "ChoixMessages"};

  tarvo::tk::Frame CadreOut{this, "CadreOut"};
  tarvo::tk::RichTextBox Out{this, "Out"};
  tarvo::tk::Frame CadreVaDistribution{this, "CadreVaDistribution"};
  tarvo::tk::CommandButton AgranditDistributions{this, "AgranditDistributions"};
  tarvo::tk::ComboBox VaDistribution{this, "VaDistribution"};
  tarvo::tk::Frame CadreVaPage{this, "CadreVaPage"};
  tarvo::tk::CommandButton AgranditPages{this, "AgranditPages"};
  tarvo::tk::ComboBox VaPage{this, "VaPage"};
  tarvo::tk::CommandButton Go{this, "Go"};
  tarvo::tk::Label EtiqBayes{this, "EtiqBayes"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> Suivante{this, "Suivante"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> Precedente{this, "Precedente"};
  tarvo::tk::Frame CadrePages{this, "CadrePages"};
  tarvo::tk::Label EtiPage{this, "EtiPage"};
  tarvo::tk::CommandButton BoutonImprimer{this, "BoutonImprimer"};
  tarvo::tk::CommandButton BoutonEnregistrer{this, "BoutonEnregistrer"};
  tarvo::tk::CommandButton BoutonFermer{this, "BoutonFermer"};

  tarvo::tk::Frame CadreMessages{this, "CadreMessages"};
  tarvo::tk::RichTextBox TexteMessages{this, "TexteMessages"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiMessages{this, "EtiMessages"};
  tarvo::tk::Frame CadreM{this, "CadreM"};
  tarvo::tk::CommandButton BoutonImprimerMessages{this, "BoutonImprimerMessages"};
  tarvo::tk::CommandButton BoutonEnregistrerMessages{this, "BoutonEnregistrerMessages"};
  tarvo::tk::CommandButton BoutonFermerMessages{this, "BoutonFermerMessages"};

  // The grid view's frames; the result grids fill them.
  tarvo::tk::PictureBox CadreGrille{this, "CadreGrille"};
  tarvo::tk::Grid Grille{this, "Grille"};
  tarvo::tk::Grid Grilles{this, "Grilles"};
  tarvo::tk::Frame CadreDeci{this, "CadreDeci"};
  tarvo::tk::TextBox Decimales{this, "Decimales"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreOK{this, "CadreOK"};
  tarvo::tk::CommandButton BoutonRe{this, "BoutonRe"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreSorties{this, "CadreSorties"};
  tarvo::tk::Frame CadreStats{this, "CadreStats"};
  tarvo::tk::Frame CadreListeComparaisons{this, "CadreListeComparaisons"};
  tarvo::tk::ComboBox ListeComparaisons{this, "ListeComparaisons"};
  tarvo::tk::Frame CadreGarantie{this, "CadreGarantie"};
  tarvo::tk::ComboBox Proba{this, "Proba"};
  tarvo::tk::Label Etiq{this, "Etiq"};
  tarvo::tk::Label EtiDeci{this, "EtiDeci"};
  tarvo::tk::VScrollBar Ascens{this, "Ascens"};
  tarvo::tk::CommandButton BoutonOK{this, "BoutonOK"};
  tarvo::tk::CommandButton AgranditListeComparaisons{this, "AgranditListeComparaisons"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionStats{this, "OptionStats"};
  // Receives the significance test's texts, which the grids do not show.
  tarvo::tk::Label EtiBidon{this, "EtiBidon"};
  // Summary options.
  tarvo::tk::CheckBox CaseIntervalles{this, "CaseIntervalles"};
  tarvo::tk::CheckBox CaseTests{this, "CaseTests"};
  tarvo::tk::CheckBox CaseSeuil{this, "CaseSeuil"};
  tarvo::tk::CheckBox CaseDescriptive{this, "CaseDescriptive"};
  tarvo::tk::CheckBox CaseEffet{this, "CaseEffet"};
  tarvo::tk::CheckBox CaseEffetCal{this, "CaseEffetCal"};
  tarvo::tk::CheckBox CaseEty{this, "CaseEty"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> CaseInference{this, "CaseInference"};
  // Analysis-of-variance options.
  tarvo::tk::CheckBox CaseRapportF{this, "CaseRapportF"};
  tarvo::tk::CheckBox CaseCM{this, "CaseCM"};
  tarvo::tk::CheckBox CaseSC{this, "CaseSC"};
  tarvo::tk::CheckBox CaseCorrection{this, "CaseCorrection"};
  tarvo::tk::CheckBox CaseScheffe{this, "CaseScheffe"};
  // Bayesian options.
  tarvo::tk::CheckBox CaseBayesIC{this, "CaseBayesIC"};
  tarvo::tk::CheckBox CaseBayesNeg{this, "CaseBayesNeg"};
  tarvo::tk::CheckBox CaseBayesNot{this, "CaseBayesNot"};
  tarvo::tk::CheckBox CaseBayesSeuil{this, "CaseBayesSeuil"};
  tarvo::tk::CheckBox CaseBayesEffet{this, "CaseBayesEffet"};
  tarvo::tk::CheckBox CaseBayesEffetCal{this, "CaseBayesEffetCal"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> CaseBayesInference{this, "CaseBayesInference"};

 protected:
  void Design() override;

 private:
  void Charge();
  void Active();
  void DemandeFermeture(int& cancel, int mode);
  void Decharge(int& cancel);
  void Dispose();
  void Choix_Click();
  void ChoixMessages_Click();
  int16_t Numero() const;

  // Pages and navigation.
  // The listing's page headers rewritten, and the marks of its banner, its
  // pages (listed in VaPage) and its inferences, made on its text.
  void ReecritEntetesPages(Texte16& texte);
  void MarquePages(const Texte16& texte, std::vector<tarvo::tk::TextMark>& marques);
  void MarqueDistributions(const Texte16& texte, std::vector<tarvo::tk::TextMark>& marques);
  void VaPage_Click();
  void VaPage_KeyDown(int& keyCode, int shift);
  void Out_SelChange();
  void Precedente_Click(int index);
  void Suivante_Click(int index);
  void Out_KeyDown(int& keyCode, int shift);
  void Out_MouseUp(int button);

  // Distributions.
  std::string DecritDistribution(int fileNumber, int32_t position);
  void VaDistribution_Click();
  void VaDistribution_KeyDown(int& keyCode, int shift);
  void ParcourtBayes();

  // The result grids' frame.
  void LieGrilles();
  void DisposeGrilles();
  void Reconstruit();
  void Proba_LostFocus();
  void Decimales_Change();
  void CaseInference_MouseUp();
  void AgranditListeComparaisons_Click();

  void Colore(int32_t debut, int32_t fin, tarvo::tk::Colour couleur, tarvo::tk::RichTextBox& box);
  void Enregistre(tarvo::tk::Control& control);
  template <class T>
  void Enregistre(tarvo::tk::ControlArray<T>& array, std::initializer_list<int> indexes) {
    for (int i : indexes) controles_[{array(i).Name(), i}] = &array(i);
  }

  std::map<std::pair<std::string, int>, tarvo::tk::Control*> controles_;
};

// Sets the output window's captions and tool tips in the interface language.
void TextesSortie(Sortie& form);

// Makes the output windows of the window model's table FenetresSorties.
void InstalleFenetresSorties();
