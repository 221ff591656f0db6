// FExpress: the Zadovud window (kind "E"), the guided builder of one analysis.
// Its eight pages hold the whole description in their controls; the command
// program generator and the Zadovud files read and write those controls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/express/express_controls.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/grid.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/tab_strip.h"
#include "app/platform/toolkit/text_box.h"

class FExpress;

class FExpress : public tarvo::tk::Form,
                 public PageActiveExpress,
                 public FenetreExpressImport,
                 public ContratExpress {
 public:
  FExpress();

  // Public operations of the window.
  void ChangeGrandCadre(int16_t page);
  void ChangerTabs(bool Change);
  void InitExpress();
  void InitGeneralites(int16_t K);
  void VideCommandes(bool Confirmation, bool videTitre);
  int16_t RetournePageActive() override;
  void InitTailleExpress();
  void AgranditZoneTexte(tarvo::tk::TextBox& Texte);
  // The occasions page cleared (its list emptied too with ClearListe), or
  // shown with the focus in its rank box.
  void VideOFacteurs(bool ClearListe);
  void InitVoirOccasions();
  // The first letter from "O" to "Z" that no occasion factor with a structure uses.
  std::string ChercheLettreLibreO();
  // Asks for the Zadovud file and saves the description and its program;
  // Annule set when the user cancels the file choice.
  void SauvegarderExpress(int16_t& Annule) override;
  void ExecuterExpress() override;
  // CNouveau set: a new description named Fichier; else the file read.
  void OuvrirFichier(int16_t CNouveau, const std::string& Repertoire, const std::string& Fichier,
                     const std::string& OldRepertoireActif, const std::string& OldFichierActif) override;

  // Moves to a page with its checks: commits the page left, keeps the user on
  // page 1 without data, prepares and shows the page asked for.
  void ChangePage(int16_t page);

  // Empties line i of the G-factors when its rank is rang, or when it is
  // incomplete; true when the line is free.
  bool LibereLigneG(int i, const std::string& rang);

  // The data page: the table view rebuilt from the file of TxtFichier, the
  // view shown, the sorted values of one object into ListeTri.
  void FaireGrilleDonnees(bool GarderNoms, int16_t& ErreurNObj);
  void AfficheDonnees();
  void TrieValeursObjet(int16_t Objet);
  // Choisir 0 opens Fichier, 1 lets the user choose, 2 imports, 3 creates new
  // data in the editor; ChercheNombreObjets not 0 counts the objects.
  void OuvrirFichierDonneesExpress(const std::string& Fichier, int16_t Choisir,
                                   int16_t ChercheNombreObjets) override;
  // The shared splitter into TypesObjets, showing its notices.
  void Chaine_Objets(std::string& Chaine, int16_t CDebut, int16_t& Nombre, int16_t& Erreur);

  // The dictionary of page 3: both grids built (or emptied with Vide), an
  // editor opened over the current cell (K: -1 a click, 0 a move, 13 Enter,
  // else the character typed), a default written into every row.
  void FaireGrilleObjets(bool Vide);
  void GrilleEdit(int16_t Index, int K);
  void ChangeDefautsGrille(int16_t Index, const std::string& Q);

  // The object lists and the group factors.
  static void AjusteListe(tarvo::tk::ListBox& L, int N);
  void MettreAJourListes();
  void CocherListe(const std::string& T, tarvo::tk::ListBox& L);
  void VideGFacteurs(bool ClearListe);
  // The first letter from "G" to "Z" that no complete G-factor line uses.
  std::string ChercheLettreLibreG();

  // The data editor: the save (Annule set when the user cancels the dialog)
  // and the conversion panel.
  void SauvegarderDonnees(bool CDemande, int16_t& Annule);
  void InitialiseConversion();

  // Member variables.
  std::array<std::string, 9> TitresOnglets{};  // 1 to 8
  int16_t PageCourante = 1;
  std::string DossierExpress, FichierExpress, DossierDonnees, FichierDonnees;
  std::array<std::string, 3> DossiersSauvegarde{}, FichiersSauvegarde{};  // 1 and 2
  bool ExpressModifie = false;
  int16_t EditeurModifie = 0;
  bool DonneesAActualiser = false, DonneesOuvertes = false, DonneesExemple = false;
  bool IgnoreClicOnglet = false, IgnoreClicListeC = false, IgnoreClicListeG = false, IgnoreClicListeO = false;
  std::vector<std::string> TypesObjets;
  int16_t DefautGlisse = 0;
  int16_t ModeVirgule = 1, ModeCaractere = 0;
  bool IgnoreAppelPage = false;
  // The edit left on page 2 when leaving it was stopped, shown again there.
  bool EditionGardee = false;

  tarvo::tk::TabStrip CFenetre{this, "CFenetre"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> GrandCadre{this, "GrandCadre"};

  // Page 1.
  tarvo::tk::Frame CadreTitre{this, "CadreTitre"};
  tarvo::tk::TextBox TxtTitre{this, "TxtTitre"};
  tarvo::tk::Frame CadreFichier{this, "CadreFichier"};
  tarvo::tk::Frame CadreChoisir{this, "CadreChoisir"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonChoisirFichierDonnees{this, "BoutonChoisirFichierDonnees"};
  tarvo::tk::TextBox TxtFichier{this, "TxtFichier"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionAffichedonnees{this, "OptionAffichedonnees"};
  tarvo::tk::Label EtiALPHA{this, "EtiALPHA"};
  tarvo::tk::Grid GrilleDonnees{this, "GrilleDonnees"};
  tarvo::tk::RichTextBox TexteDonnees{this, "TexteDonnees"};
  tarvo::tk::Frame CadreNombreObjets{this, "CadreNombreObjets"};
  tarvo::tk::Label EtiObjetsFichier{this, "EtiObjetsFichier"};
  tarvo::tk::Label EtiObjetsAjoutes{this, "EtiObjetsAjoutes"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TxtObjets{this, "TxtObjets"};
  tarvo::tk::ControlArray<tarvo::tk::VScrollBar> Ascens{this, "Ascens"};
  tarvo::tk::CommandButton BoutonActualiserDonnees{this, "BoutonActualiserDonnees"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> CaseSauvegarde{this, "CaseSauvegarde"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> CaseTransformations{this, "CaseTransformations"};

  // Page 2 and its conversion panel (the data window's, under the same names).
  tarvo::tk::Label EtiDonnees{this, "EtiDonnees"};
  tarvo::tk::CommandButton BoutonExemples{this, "BoutonExemples"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonEditeurDonnees{this, "BoutonEditeurDonnees"};
  tarvo::tk::RichTextBox TexteEditeur{this, "TexteEditeur"};
  tarvo::tk::Frame CadreConversion{this, "CadreConversion"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreOptions{this, "CadreOptions"};
  tarvo::tk::ControlArray<tarvo::tk::Frame>& cadreOptions = CadreOptions;  // the name TextesConversion uses
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionVirgule{this, "OptionVirgule"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionCaractere{this, "OptionCaractere"};
  tarvo::tk::CheckBox CaseEntete{this, "CaseEntete"};
  tarvo::tk::TextBox NombreEntier{this, "NombreEntier"};
  tarvo::tk::HScrollBar Ascenseur{this, "Ascenseur"};
  tarvo::tk::Label EtiLignes{this, "EtiLignes"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonConvertir{this, "BoutonConvertir"};
  tarvo::tk::CommandButton BoutonFermerConversion{this, "BoutonFermerConversion"};
  tarvo::tk::CommandButton BoutonAideConversion{this, "BoutonAideConversion"};

  // Page 3.
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiGrille{this, "EtiGrille"};
  tarvo::tk::ControlArray<tarvo::tk::Grid> Grille{this, "Grille"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TexteGrille{this, "TexteGrille"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TexteGrilleCodes{this, "TexteGrilleCodes"};
  tarvo::tk::Frame CadreDefauts{this, "CadreDefauts"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiDefaut{this, "EtiDefaut"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreOptionDefaut{this, "CadreOptionDefaut"};  // 1 to 3
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TexteDefautManquant{this, "TexteDefautManquant"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionManquant{this, "OptionManquant"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TexteDefautMinimum{this, "TexteDefautMinimum"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionMinimum{this, "OptionMinimum"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TexteDefautMaximum{this, "TexteDefautMaximum"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionMaximum{this, "OptionMaximum"};
  tarvo::tk::Frame CadreLabelFrequence{this, "CadreLabelFrequence"};
  tarvo::tk::Frame CadreLabel{this, "CadreLabel"};
  tarvo::tk::Frame CadreFrequence{this, "CadreFrequence"};
  tarvo::tk::Label EtiLABEL{this, "EtiLABEL"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionLabel{this, "OptionLabel"};
  tarvo::tk::TextBox TexteLabel{this, "TexteLabel"};
  tarvo::tk::VScrollBar AscenseurLabel{this, "AscenseurLabel"};
  tarvo::tk::Label EtiFREQUENCE{this, "EtiFREQUENCE"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionFREQUENCE{this, "OptionFREQUENCE"};
  tarvo::tk::TextBox TexteFREQUENCE{this, "TexteFREQUENCE"};
  tarvo::tk::VScrollBar AscenseurFREQUENCE{this, "AscenseurFREQUENCE"};
  tarvo::tk::Frame CadreComplets{this, "CadreComplets"};
  tarvo::tk::CheckBox CaseComplets{this, "CaseComplets"};

  // Page 4.
  tarvo::tk::Frame CadreObjetsSauvegarde{this, "CadreObjetsSauvegarde"};
  tarvo::tk::TextBox TexteObjetsSauvegarde{this, "TexteObjetsSauvegarde"};
  tarvo::tk::Frame CadreListeSauvegarde{this, "CadreListeSauvegarde"};
  tarvo::tk::ListBox ListeSauve{this, "ListeSauve"};
  tarvo::tk::Frame CadreTous{this, "CadreTous"};
  tarvo::tk::CommandButton BoutonTousSauvegarde{this, "BoutonTousSauvegarde"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreFichierSauvegarde{this, "CadreFichierSauvegarde"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TexteFichierSauvegarde{this, "TexteFichierSauvegarde"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreBoutonSauvegarde{this, "CadreBoutonSauvegarde"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonChoisirFichierSauvegarde{this,
                                                                                   "BoutonChoisirFichierSauvegarde"};
  tarvo::tk::Label TraitSauvegarde{this, "TraitSauvegarde"};

  // Page 5.
  tarvo::tk::RichTextBox TexteTransformations{this, "TexteTransformations"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreListeTrans{this, "CadreListeTrans"};
  tarvo::tk::ListBox ListeTrans{this, "ListeTrans"};
  tarvo::tk::ListBox ListeTransfo{this, "ListeTransfo"};

  // Page 6.
  tarvo::tk::Frame CadreGFacteurs{this, "CadreGFacteurs"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreObjets{this, "CadreObjets"};  // 1 page 6, 2 page 7
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreListe{this, "CadreListe"};    // 0 ListeG, 2 ListeO, 3-4 ListeC
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiListe{this, "EtiListe"};
  tarvo::tk::ListBox ListeG{this, "ListeG"};
  tarvo::tk::CommandButton EffaceG{this, "EffaceG"};
  tarvo::tk::Frame EtiTitres{this, "EtiTitres"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Eti{this, "Eti"};
  tarvo::tk::Label EticodesG{this, "EticodesG"};
  tarvo::tk::Label EtiLabels{this, "EtiLabels"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> EtiGF{this, "EtiGF"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TxtLG{this, "TxtLG"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TxtRangG{this, "TxtRangG"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TxtCodesG{this, "TxtCodesG"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TxtLabelsG{this, "TxtLabelsG"};
  tarvo::tk::Label Trait{this, "Trait"};
  tarvo::tk::Frame CadreGMaximum{this, "CadreGMaximum"};
  tarvo::tk::Label EtiNombremaxG{this, "EtiNombremaxG"};
  tarvo::tk::TextBox TxtGMaximum{this, "TxtGMaximum"};
  tarvo::tk::Frame CadreLabelsGroupes{this, "CadreLabelsGroupes"};
  tarvo::tk::CheckBox CaseLabelsGroupes{this, "CaseLabelsGroupes"};
  tarvo::tk::TextBox TxtLabelsGroupes{this, "TxtLabelsGroupes"};

  // Page 7.
  tarvo::tk::Frame CadreOccasions{this, "CadreOccasions"};
  tarvo::tk::Frame CadreNombreOccasions{this, "CadreNombreOccasions"};
  tarvo::tk::Frame CadreNombreVariables{this, "CadreNombreVariables"};
  tarvo::tk::Frame CadreNombreCovariables{this, "CadreNombreCovariables"};
  tarvo::tk::TextBox TxtOccasions{this, "TxtOccasions"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TxtVariables{this, "TxtVariables"};
  tarvo::tk::ControlArray<tarvo::tk::VScrollBar> AscensO{this, "AscensO"};  // 2 to 4
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreNomsVariables{this, "CadreNomsVariables"};
  tarvo::tk::Label EtiNomsVariables{this, "EtiNomsVariables"};
  tarvo::tk::Label EtiNomsCovariables{this, "EtiNomsCovariables"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TxtNomsVariables{this, "TxtNomsVariables"};
  tarvo::tk::Frame CadreLabelsOccasions{this, "CadreLabelsOccasions"};
  tarvo::tk::Label EtiLabelsOccasions{this, "EtiLabelsOccasions"};
  tarvo::tk::TextBox TxtLabelsOccasions{this, "TxtLabelsOccasions"};
  tarvo::tk::Frame Cadre{this, "Cadre"};
  tarvo::tk::Frame CadreRangs{this, "CadreRangs"};
  tarvo::tk::Label EtiCadreRangs{this, "EtiCadreRangs"};
  tarvo::tk::TextBox TxtRangsOccasions{this, "TxtRangsOccasions"};
  tarvo::tk::Frame CadreOPoids{this, "CadreOPoids"};
  tarvo::tk::CheckBox CasePoidsOccasions{this, "CasePoidsOccasions"};
  tarvo::tk::TextBox TxtOPoids{this, "TxtOPoids"};
  tarvo::tk::ListBox ListeO{this, "ListeO"};
  tarvo::tk::CommandButton EffaceO{this, "EffaceO"};
  tarvo::tk::CommandButton BoutonTous{this, "BoutonTous"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Defaut{this, "Defaut"};
  tarvo::tk::CheckBox CaseONoms{this, "CaseONoms"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> EtiOF{this, "EtiOF"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TxtLO{this, "TxtLO"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TxtOStructure{this, "TxtOStructure"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TxtNomsOccasions{this, "TxtNomsOccasions"};

  // Page 8.
  tarvo::tk::TextBox TxtFormules{this, "TxtFormules"};
  tarvo::tk::ControlArray<tarvo::tk::ListBox> ListeC{this, "ListeC"};
  tarvo::tk::Frame CadreSorties{this, "CadreSorties"};
  tarvo::tk::CheckBox CaseBref{this, "CaseBref"};
  tarvo::tk::CheckBox CaseDonnees{this, "CaseDonnees"};
  tarvo::tk::CheckBox CaseStatistiques{this, "CaseStatistiques"};
  tarvo::tk::CheckBox CasePartition{this, "CasePartition"};
  tarvo::tk::CheckBox CaseTable{this, "CaseTable"};
  tarvo::tk::CheckBox CaseProtocole{this, "CaseProtocole"};
  tarvo::tk::CheckBox CaseUnivarie{this, "CaseUnivarie"};
  tarvo::tk::CheckBox CaseMultivarie{this, "CaseMultivarie"};
  tarvo::tk::CheckBox CaseAnova{this, "CaseAnova"};
  tarvo::tk::CheckBox CaseFrequentiste{this, "CaseFrequentiste"};
  tarvo::tk::CheckBox CaseSpecifique{this, "CaseSpecifique"};
  tarvo::tk::CheckBox CaseDiscriminante{this, "CaseDiscriminante"};
  tarvo::tk::Frame CadreSpecifiques{this, "CadreSpecifiques"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreChoixD{this, "CadreChoixD"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> ChoixCoeff{this, "ChoixCoeff"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> ChoixStat{this, "ChoixStat"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> ChoixCorrel{this, "ChoixCorrel"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> ChoixCovar{this, "ChoixCovar"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> ChoixSCP{this, "ChoixSCP"};
  tarvo::tk::Frame CadreGarantie{this, "CadreGarantie"};
  tarvo::tk::Label EtiGarantie{this, "EtiGarantie"};
  tarvo::tk::ComboBox TxtGarantie{this, "TxtGarantie"};
  tarvo::tk::Frame CadreHypLim{this, "CadreHypLim"};
  tarvo::tk::CheckBox CaseHypotheses{this, "CaseHypotheses"};
  tarvo::tk::TextBox TxtHypotheses{this, "TxtHypotheses"};
  tarvo::tk::CheckBox CaseLimites{this, "CaseLimites"};
  tarvo::tk::TextBox TxtLimites{this, "TxtLimites"};
  tarvo::tk::Frame CadreRegression{this, "CadreRegression"};
  tarvo::tk::TextBox TxtRAbscisses{this, "TxtRAbscisses"};

  // Hidden sorters of the dictionary.
  tarvo::tk::ListBox ListeTri{this, "ListeTri"};
  tarvo::tk::ControlArray<tarvo::tk::ListBox> Liste0{this, "Liste0"};
  tarvo::tk::Grid GrilleTri{this, "GrilleTri"};

 protected:
  void Design() override;

 private:
  void RempliGrilleDonnees(const std::string& texte, int16_t n, const std::vector<std::string>& noms);
  void TxtObjets_Change(int index);
  void LieEvenementsDonnees();
  void LieEvenementsDictionnaire();
  void LieEvenementsDefauts();
  void LieEvenementsGFacteurs();
  void LieBoitesLettres(tarvo::tk::ControlArray<tarvo::tk::TextBox>& boites, std::function<void(int)> apresChangement);
  void LieEvenementsEditeur();
  void LieEvenementsOccasions();
  void LieEvenementsAnalyses();
  void LieEvenementsSauvegardes();
  void DeposeGabarit(int i, tarvo::tk::Control& source);
  void ClicListeO(int index);
  void ComptesEtNomsVariables(int i);
  // The number Numero taken out of Texte's list and put back at its end when
  // entry Index of Liste is selected.
  void BasculeNumeroTexte(tarvo::tk::ListBox& Liste, tarvo::tk::TextBox& Texte, int Index, const std::string& Numero);
  void InsereMotFormule(int i);
  void DependancesSorties(tarvo::tk::CheckBox& box);
  void CaseSauvegarde_Click(int index);
  void CaseTransformations_Click(int index);
  void InsereTransformation(const std::string& texte);
  int NavigueGrille(int16_t Index, int& KeyCode, int& Shift, bool DepuisGrille, bool Transparent);
  void ChangeTexteGrille(int16_t Index);
  void ChangeTexteGrilleCodes(int16_t Index);
  void CopieListeValeurs();
  void FiltreToucheGrille(int16_t Index, int& KeyAscii, bool depuisGrille, bool codes);
  void ChangeNumeroDesigne(bool label);
  void MarqueLigne(int r, bool marque);
  void ClicListeG(int index);
  void ChargeExemple();
  void Convertit();
  void AnnuleConversion();
  int16_t NumeroFenetre() const;
  void ConvertitDansEditeur();
  // The program's own text into the editor: not an edit, so neither the data
  // nor the description counts as changed and there is nothing to save.
  void RemplitEditeur(const std::string& texte);
  // The editor's text before its last conversion (a window's own copy).
  std::string CopieConversion() const;
  void DessinePage1();
  void DessinePage2();
  void DessinePage3();
  void DessinePage4();
  void DessinePage5();
  void DessinePage6();
  void DessinePage7();
  void DessinePage8();
  void Charge();
  void Active();
  void Decharge(int& cancel);
  void Redimensionne();
  void CFenetre_Click();
  void ToucheEnfoncee(int& KeyCode, int Shift);
  void ToucheFrappee(int& KeyAscii);
  // Page rules of the layout.
  void DisposePages1a5();
  void DisposePages6a8();
  int PositionOnglet(int16_t page);
};

// The generator's view of the window: its controls by name and index.
class LectureFExpress : public ControlesExpress {
 public:
  explicit LectureFExpress(FExpress& w) : w_(w) {}
  std::string Caption() override;
  std::string CadreFichier() override;
  std::string TxtFichier() override;
  std::string TxtTitre() override;
  std::string TxtObjets(int i) override;
  std::string Grille(int i, int row, int col) override;
  int GrilleRows(int i) override;
  std::string TexteDefautManquant(int i) override;
  std::string TexteDefautMinimum(int i) override;
  std::string TexteDefautMaximum(int i) override;
  bool OptionManquant(int i) override;
  bool OptionMinimum(int i) override;
  bool OptionMaximum(int i) override;
  int CaseComplets() override;
  int CaseSauvegarde(int i) override;
  std::string TexteFichierSauvegarde(int i) override;
  std::string TexteObjetsSauvegarde() override;
  int CaseTransformations(int i) override;
  std::string TexteTransformations() override;
  std::string TxtRangG(int i) override;
  std::string TxtLG(int i) override;
  std::string TxtCodesG(int i) override;
  std::string TxtLabelsG(int i) override;
  int CaseLabelsGroupes() override;
  std::string TxtLabelsGroupes() override;
  std::string TxtGMaximum() override;
  void SetTxtGMaximum(const std::string& text) override;
  std::string TxtOccasions() override;
  std::string TxtRangsOccasions() override;
  std::string TxtLabelsOccasions() override;
  int CasePoidsOccasions() override;
  std::string TxtOPoids() override;
  std::string TxtLO(int i) override;
  std::string TxtOStructure(int i) override;
  std::string TxtNomsOccasions(int i) override;
  int CaseONoms() override;
  std::string TxtVariables(int i) override;
  void SetTxtVariables(int i, const std::string& text) override;
  std::string TxtNomsVariables(int i) override;
  std::string TxtFormules() override;
  std::string TxtRAbscisses() override;
  std::string TxtGarantie() override;
  void SetTxtGarantie(const std::string& text) override;
  int CaseHypotheses() override;
  std::string TxtHypotheses() override;
  int CaseLimites() override;
  std::string TxtLimites() override;
  int CaseBref() override;
  int CaseDonnees() override;
  int CaseStatistiques() override;
  int CasePartition() override;
  int CaseTable() override;
  int CaseProtocole() override;
  int CaseDiscriminante() override;
  int CaseUnivarie() override;
  int CaseMultivarie() override;
  int CaseSpecifique() override;
  int CaseAnova() override;
  int CaseFrequentiste() override;
  std::string ChoixCoeffTag(int i) override;
  std::string ChoixStatTag(int i) override;
  std::string ChoixCorrelTag(int i) override;
  std::string ChoixCovarTag(int i) override;
  std::string ChoixSCPTag(int i) override;

 private:
  FExpress& w_;
};

// The program of the window; Verifie not 0 asks for its checks.
std::string GenereCommandesExpress(FExpress& window, int16_t Verifie);

// The Zadovud file of the window written at path; false when it cannot be.
bool EcritFichierExpress(FExpress& w, const std::string& path);
// One pair of a file applied to the window as a user's edit; precedente is
// the key of the pair before it.
void AppliqueCleExpress(FExpress& w, const std::string& cle, const std::string& valeur, const std::string& precedente);
// The data file of the last FIC pair read, opened by the MAN pair.
extern std::string FichierDonneesLu;

// A count as the pages use it: rounded to 16 bits, half to even; out of range 0.
int16_t Compte(double x);

// Makes the Zadovud windows of the window model's table FenetresExpress.
void InstalleFenetresExpress();

// Captions, tool tips and the tab titles in the interface language.
void TextesFExpress(FExpress& form, std::array<std::string, 9>& titles);
