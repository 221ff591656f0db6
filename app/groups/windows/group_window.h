// kgroupes: the group window of a means window. Up to 8 rows of sizes, means
// and standard deviations of independent groups or of occasions, a chosen
// comparison of their means, its test and listing; "o&K" hands the effect,
// its scale and degrees of freedom back to the means window. Three panels
// fill the window in turn: the entries, the occasions' covariances and the
// raw data.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/groups/group_comparison.h"
#include "app/groups/group_entries.h"
#include "app/groups/group_raw_data.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class kgroupes : public tarvo::tk::Form, public ContratGroupes {
 public:
  kgroupes();

  void Initialisekgroupes(EntreeQuilvar& Feuille, const std::string& CMode, std::string& Structure,
                          const std::string& Decim, const std::string& Titre) override;
  void InitialiseData(EntreeQuilvar& Feuille, const std::string& Mode, const std::string& Exemple,
                      const std::string& TitreExemple, const std::string& Fichier, std::string& Structure,
                      const std::string& Decim, const std::string& Titre) override;
  bool InitialiseData1(const std::string& Mode, const std::string& Exemple, const std::string& TitreExemple,
                       const std::string& Fichier);
  void MiseAJourQuilvar();
  void MemoriseSaisie();
  // The regression window on this window's rows; after its hand-over this
  // window unloads.
  void OuvreRegression();
  // The means window's "G / O" after a regression was handed over: the
  // regression window again, with the choices kept for that means window.
  void RouvreRegression();
  void EffaceResultatsGroupes(int16_t Garde);
  // The entries as the boxes and options show them now.
  DonneesGroupes DonneesCourantes() const;
  const DonneesGroupes& DonneesGardees() const { return Donnees; }
  const ResultatComparaison& Resultat() const { return Comparaison; }
  int16_t Numero() const;

  // Handlers.
  void Occasions_Click(int Index);
  void NombredeGroupes_Click(int Index);
  void InitGO_Change(int Index);
  void TypeComparaison_Click(int Index);
  // The comparison kind's button on, its click run even when it already was.
  void ChoisitTypeComparaison();
  void Egalite_Click(int Index);
  void CaseSpecifique_Click();
  void fg_Change(int Index);
  void Decimales_Change();
  void Decimales_LostFocus();
  void BoutonEfface_Click();
  void BoutonDonnees_Click();
  void BoutonCalcule_Click();
  void BoutonGo_Click();
  void AgranditANOVA_Click();
  void AgranditCoefficients_Click();
  void OuvreCovariances();
  void CovCor_Click(int Index);
  void BoutonOK_Click();
  void zg_Change(int Index);

  // The raw-data panel.
  void DisposeGroupesDonnees();
  void Boutong_Click(int Index);
  void NombredeGroupesGdata_Click(int Index);
  void BoutonTaille_Click();
  void BoutonEffaceGdata_Click();
  void BoutonAbandonGdata_Click();
  void BoutonGoGdata_Click();
  void BoutonSauveGData_Click(int Index);
  // Opens a file into the panel, asking for it when Fichier is empty; "a"
  // when the import of a data file was abandoned.
  std::string OuvreFichierGroupes(std::string& Fichier);
  // The panel's group texts Tg(1..G).
  std::vector<std::string> TextesGroupes() const;
  int16_t NombreGroupesDonnees = 0, NombreOccasionsDonnees = 0;
  bool DonneesModifiees = false;
  // Set by the derived-structure dialog: group averages weighted by sizes.
  bool PonderationEffectifs = false;
  std::string NomFichierCourant;

  // The main panel.
  tarvo::tk::PictureBox GrandCadre{this, "GrandCadre"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> cadreGroupes{this, "cadreGroupes"};
  tarvo::tk::Frame CadreOccasions{this, "CadreOccasions"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> Occasions{this, "Occasions"};
  tarvo::tk::Frame CadreG{this, "CadreG"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> NombredeGroupes{this, "NombredeGroupes"};
  tarvo::tk::Label EtiStructure{this, "EtiStructure"};
  tarvo::tk::PictureBox Panel3D2{this, "Panel3D2"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Etig{this, "Etig"};
  // Borderless holders of the column frames.
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> Cadre1{this, "Cadre1"};
  tarvo::tk::Frame Cadrefg{this, "Cadrefg"};
  tarvo::tk::Frame Cadreyg{this, "Cadreyg"};
  tarvo::tk::Frame Cadresg{this, "Cadresg"};
  tarvo::tk::Frame Cadrevg{this, "Cadrevg"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> fg{this, "fg"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> yg{this, "yg"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> sg{this, "sg"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> vg{this, "vg"};
  tarvo::tk::Frame CadreCov{this, "CadreCov"};
  tarvo::tk::TextBox TCov{this, "TCov"};
  tarvo::tk::PictureBox CadrePond{this, "CadrePond"};
  tarvo::tk::Frame CadrePonderation{this, "CadrePonderation"};
  tarvo::tk::TextBox Poids{this, "Poids"};
  tarvo::tk::PictureBox Cadredlq{this, "Cadredlq"};
  tarvo::tk::Frame Cadredl{this, "Cadredl"};
  tarvo::tk::TextBox dlq{this, "dlq"};
  tarvo::tk::Frame CadreType{this, "CadreType"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> TypeComparaison{this, "TypeComparaison"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreConditions{this, "CadreConditions"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> Circularite{this, "Circularite"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> Egalite{this, "Egalite"};
  tarvo::tk::CheckBox CaseSpecifique{this, "CaseSpecifique"};
  tarvo::tk::Label EtiApprox{this, "EtiApprox"};
  tarvo::tk::Frame CadreHypo{this, "CadreHypo"};
  tarvo::tk::Label EtiH{this, "EtiH"};
  tarvo::tk::TextBox Hypo{this, "Hypo"};
  tarvo::tk::Label EtiDeci{this, "EtiDeci"};
  tarvo::tk::TextBox Decimales{this, "Decimales"};
  tarvo::tk::VScrollBar Ascens{this, "Ascens"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageCadreOperations{this, "ImageCadreOperations"};
  tarvo::tk::ControlArray<tarvo::tk::ImageBox> operation{this, "operation"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> InitGO{this, "InitGO"};
  tarvo::tk::PictureBox ImageCadreBoutons{this, "ImageCadreBoutons"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton BoutonDonnees{this, "BoutonDonnees"};
  tarvo::tk::CommandButton BoutonEfface{this, "BoutonEfface"};
  tarvo::tk::CommandButton BoutonGo{this, "BoutonGo"};
  tarvo::tk::CommandButton BoutonCalcule{this, "BoutonCalcule"};
  tarvo::tk::CommandButton BoutonRegression{this, "BoutonRegression"};
  tarvo::tk::CommandButton BoutonAbandon{this, "BoutonAbandon"};
  tarvo::tk::Frame CadreResultats{this, "CadreResultats"};
  tarvo::tk::ComboBox ListeANOVA{this, "ListeANOVA"};
  tarvo::tk::CommandButton AgranditANOVA{this, "AgranditANOVA"};
  tarvo::tk::Label EtiEffet{this, "EtiEffet"};
  tarvo::tk::TextBox GrandeurEffet{this, "GrandeurEffet"};
  tarvo::tk::Label EtiEty{this, "EtiEty"};
  tarvo::tk::TextBox Ecarttype{this, "Ecarttype"};
  tarvo::tk::Label EtiCal{this, "EtiCal"};
  tarvo::tk::TextBox EffetCal{this, "EffetCal"};
  tarvo::tk::Label Test1{this, "Test1"};
  tarvo::tk::PictureBox ImagecadreListeCoefficients{this, "ImagecadreListeCoefficients"};
  tarvo::tk::ListBox ListeCoefficients{this, "ListeCoefficients"};
  tarvo::tk::CommandButton AgranditCoefficients{this, "AgranditCoefficients"};

  // The covariance panel.
  tarvo::tk::PictureBox GrandCadreCovariances{this, "GrandCadreCovariances"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreCovar{this, "CadreCovar"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> Cadre{this, "Cadre"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiOc{this, "EtiOc"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> zg{this, "zg"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> CovCor{this, "CovCor"};
  tarvo::tk::CommandButton BoutonOK{this, "BoutonOK"};

  // The raw-data panel, as designed; its behaviour comes with the raw data.
  tarvo::tk::PictureBox GrandCadreData{this, "GrandCadreData"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtigCadreGroupes{this, "EtigCadreGroupes"};
  tarvo::tk::CommandButton BoutonEffaceGdata{this, "BoutonEffaceGdata"};
  tarvo::tk::CommandButton BoutonOuvreGData{this, "BoutonOuvreGData"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonSauveGData{this, "BoutonSauveGData"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Tg{this, "Tg"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> Boutong{this, "Boutong"};
  tarvo::tk::Label EtiGroupes{this, "EtiGroupes"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> NombredeGroupesGdata{this, "NombredeGroupesGdata"};
  tarvo::tk::Label EtiStructureGdata{this, "EtiStructureGdata"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageCadreCommandes{this, "ImageCadreCommandes"};
  tarvo::tk::CommandButton BoutonTaille{this, "BoutonTaille"};
  tarvo::tk::CommandButton BoutonGoGdata{this, "BoutonGoGdata"};
  tarvo::tk::CommandButton BoutonAbandonGdata{this, "BoutonAbandonGdata"};

 protected:
  void Design() override;

 private:
  // The steps of the design, in its order.
  void DesigneStructure();
  void DesigneColonnes();
  void DesigneLigneCovariances();
  void DesigneConditions();
  void DesigneDecimales();
  void DesigneResultats();
  void DesigneBoutons();
  void DesigneCovariances();
  void DesigneDonnees();
  void LieEvenements();
  void Charge();
  void Decharge();
  void Redimensionne();
  void ToucheEnfoncee(int& keyCode, int shift);
  // The frames that the structure, the count and the type show.
  void AppliqueVisibilites();
  void Ouvre(const std::string& CMode, std::string& Structure);
  // Mode "d": the structure, count and comparison handlers again after a
  // reduction, keeping the structure, decimals and title.
  void RepriseApresDonnees();
  // Steps of the opening: the captions from the means window, the structure's
  // options, the rows of the count.
  void ReprendLegendes();
  void ChoisitStructure();
  void DisposeLignes();
  void LieEvenementsDonnees();
  // The raw-data panel's columns to the window's size.
  void DisposeCadreDonnees();
  void Tg_GotFocus(int Index);
  void ColoreGroupes(int Index);
  // Width W of the boxes.
  int LargeurGroupes();
  void ProposeEnregistrementDLM();
  void EcritCopieTemporaire();
  // The panel's count options, chosen and their click run.
  void ChoisitNombreDonnees(int Index);
  bool ChargeExemple(const std::string& Exemple);
  bool LitFichierDLM(const std::string& Fichier);
  void AppliqueReduction(const ReductionDonnees& r);
  bool ReduitDonnees();
  void ReecritCovariance(int Index);
  void DeposeOperation(tarvo::tk::Control& cible, tarvo::tk::Control& source);
  // The comparison from the boxes: shown, and its stop reported.
  bool CalculeComparaison(int16_t ForceGlobale, ResultatComparaison& resultat, std::vector<double>& Covariances);

  DonneesGroupes Donnees;
  ResultatComparaison Comparaison;
  EntreeQuilvar* Feuille = nullptr;
  bool Validee = false;
  // A regression was handed over while this window was shown.
  bool RegressionTransmise = false;
  bool CovariancesNecessaires = false;
  std::array<std::string, 2> MotsSpecifique;
  // Captions of EtiStructure and of the chosen type, kept for the hand-over.
  std::string LegendeStructure, LegendeComparaison;
  // (j, i), j >= i, rows and columns from 1.
  std::vector<std::vector<double>> MatriceCovariances;

  // The raw-data panel's state.
  int16_t GroupeCourant = 0;
  bool ModeAgrandi = true;
  int16_t ChoixPlan = 0;
  std::vector<double> CoefficientsGroupes, CoefficientsOccasions;
  std::string ModeDonnees;
  int16_t GenreDernierFichier = 0;
  std::string DossierDLM, FichierDLM, DossierDonneesGroupes, FichierDonneesGroupes;
};

// The date and time that end the title of the Zadovud file of the groups'
// data file: "d MMMM yyyy - hh:mm", the month named in the locale's language.
std::string TexteDateDonnees(const QDateTime& moment, const QLocale& langue);

// The English captions of the window.
void Texteskgroupes(kgroupes& F);

// Registers the factory of FenetresGroupes.
void InstalleFenetresGroupes();
