// The main window frmMdi: the multiple-document frame of the program, its menu
// bar, its start-up steps, the language switch and the shutdown.
#pragma once

#include <initializer_list>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/mainwindow/main_toolbar.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/menus.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/toolbar.h"

// A menu array with the elements that exist in the design.
class MenuItems : public tarvo::tk::MenuArray {
 public:
  MenuItems(tarvo::tk::Menu* parent, std::string name, std::initializer_list<int> design)
      : MenuArray(parent, std::move(name)) {
    for (int i : design) Load(i);
  }
};

class frmMdi : public tarvo::tk::Form {
 public:
  frmMdi();
  ~frmMdi() override;

  // The start-up steps: at load, after the start dialog reopened from the
  // options menu, and after a change of language.
  void Oncharge();
  // The main initialisation of the start-up steps.
  void InitialiseFenetrePrincipale();
  void MemoriseBoutonsOutils();

  // A menu item by its name and, for an element of an array, its index; error
  // 340 when there is none.
  tarvo::tk::Menu& Element(const std::string& name, int index = -1) const;
  bool ExisteElement(const std::string& name, int index = -1) const;
  tarvo::tk::MenuArray& Tableau(const std::string& name) const;

  // Main-window state: -1 true, 0 false.
  int16_t RelanceOptions = 0;
  int16_t RelanceLangue = 0;
  int16_t MenusCrees = 0;
  // Set once LitOptions has read the main window's settings in this run.
  bool OptionsLues = false;
  // Set when the start dialog of the first start-up was shown before the
  // frame was built (DemarreProgramme): its load does not show it again.
  bool AstucesMontrees = false;

  // Data menu.
  tarvo::tk::Menu MenuDonnees{this, "MenuDonnees"};
  tarvo::tk::Menu MenuNouveauDonnees{&MenuDonnees, "MenuNouveauDonnees"};
  MenuItems MenuOuvrirDonnees{&MenuDonnees, "MenuOuvrirDonnees", {1}};
  MenuItems MenuListeDonnees{&MenuDonnees, "MenuListeDonnees", {0}};
  tarvo::tk::Menu MenuImporterDonnees{&MenuDonnees, "MenuImporterDonnees"};
  MenuItems MenuImporterBase{&MenuImporterDonnees, "MenuImporterBase", {1, 2, 3, 4, 5, 6, 7, 8, 9}};
  tarvo::tk::Menu MenuConvertirDonnees{&MenuDonnees, "MenuConvertirDonnees"};
  MenuItems MenuFichiersRecentsDonnees{&MenuDonnees, "MenuFichiersRecentsDonnees", {0, 1}};
  MenuItems MenuListeFichiersDonnees{&MenuFichiersRecentsDonnees(1), "MenuListeFichiersDonnees", {1}};
  MenuItems MenuListeFichiersBases{&MenuFichiersRecentsDonnees(1), "MenuListeFichiersBases", {1}};
  MenuItems MenuExemplesDonnees{&MenuDonnees, "MenuExemplesDonnees", {0, 1}};
  MenuItems MenuSauvegarderDonnees{&MenuDonnees, "MenuSauvegarderDonnees", {0, 1, 2}};

  // Zadovud menu.
  tarvo::tk::Menu MenuZEPExpress{this, "MenuZEPExpress"};
  MenuItems MenuListeExpress{&MenuZEPExpress, "MenuListeExpress", {0}};
  tarvo::tk::Menu MenuOuvrirExpress{&MenuZEPExpress, "MenuOuvrirExpress"};
  MenuItems MenuFichiersRecentsExpress{&MenuZEPExpress, "MenuFichiersRecentsExpress", {0, 1}};
  MenuItems MenuListeFichiersExpress{&MenuFichiersRecentsExpress(1), "MenuListeFichiersExpress", {1}};
  MenuItems MenuGuideFichiersExpress{&MenuZEPExpress, "MenuGuideFichiersExpress", {0, 1}};
  MenuItems MenuSauvegarderExpress{&MenuZEPExpress, "MenuSauvegarderExpress", {0, 1, 2}};
  MenuItems MenuExecuterExpress{&MenuZEPExpress, "MenuExecuterExpress", {0, 1}};
  MenuItems MenuListeSortiesExpress{&MenuZEPExpress, "MenuListeSortiesExpress", {0}};
  tarvo::tk::Menu MenuOuvrirSortiesExpress{&MenuZEPExpress, "MenuOuvrirSortiesExpress"};
  MenuItems MenuListeSortiesExpress1{&MenuZEPExpress, "MenuListeSortiesExpress1", {0}};
  tarvo::tk::Menu MenuFichiersRecentsSortiesExpress{&MenuZEPExpress, "MenuFichiersRecentsSortiesExpress"};
  MenuItems MenuListeFichiersSortiesExpress{&MenuFichiersRecentsSortiesExpress,
                                            "MenuListeFichiersSortiesExpress", {1}};

  // Command-language menu.
  tarvo::tk::Menu MenuZEP{this, "MenuZEP"};
  MenuItems menuListeCommandesZEP{&MenuZEP, "menuListeCommandesZEP", {0}};
  tarvo::tk::Menu MenuOuvrirCommandes{&MenuZEP, "MenuOuvrirCommandes"};
  MenuItems MenuFichiersRecentsCommandes{&MenuZEP, "MenuFichiersRecentsCommandes", {0, 1}};
  MenuItems MenuListeFichiersCommandesZEP{&MenuFichiersRecentsCommandes(1), "MenuListeFichiersCommandesZEP", {1}};
  MenuItems MenuGuideFichiersCommandes{&MenuZEP, "MenuGuideFichiersCommandes", {0, 1}};
  MenuItems MenuSauvegarderCommandes{&MenuZEP, "MenuSauvegarderCommandes", {0, 1, 2}};
  MenuItems MenuExecuterCommandes{&MenuZEP, "MenuExecuterCommandes", {0, 1}};
  MenuItems MenuListeSortiesCommandesZEP{&MenuZEP, "MenuListeSortiesCommandesZEP", {0}};
  tarvo::tk::Menu MenuOuvrirSortiesCommandesZEP{&MenuZEP, "MenuOuvrirSortiesCommandesZEP"};
  MenuItems MenuListeSortiesCommandesZEP1{&MenuZEP, "MenuListeSortiesCommandesZEP1", {0}};
  tarvo::tk::Menu MenuFichiersRecentsSortiesCommandesZEP{&MenuZEP, "MenuFichiersRecentsSortiesCommandesZEP"};
  MenuItems MenuListeFichiersSortiesCommandesZEP{&MenuFichiersRecentsSortiesCommandesZEP,
                                                 "MenuListeFichiersSortiesCommandesZEP", {1}};

  // Menu of the Bayesian analysis windows.
  tarvo::tk::Menu MenuSarvoni{this, "MenuSarvoni"};
  MenuItems MenuQuilvar{&MenuSarvoni, "MenuQuilvar", {0}};
  tarvo::tk::Menu MenuQuilvarEclair{&MenuSarvoni, "MenuQuilvarEclair"};
  tarvo::tk::Menu MenuYombert{&MenuSarvoni, "MenuYombert"};
  tarvo::tk::Menu MenuTPrep{&MenuSarvoni, "MenuTPrep"};
  tarvo::tk::Menu MenuKaduni{&MenuSarvoni, "MenuKaduni"};
  tarvo::tk::Menu M_TraitB1{&MenuSarvoni, "M_TraitB1"};
  MenuItems MenuDosterk{&MenuSarvoni, "MenuDosterk", {0}};
  tarvo::tk::Menu M_TraitB2{&MenuSarvoni, "M_TraitB2"};
  MenuItems MenuBormane{&MenuSarvoni, "MenuBormane", {0}};
  tarvo::tk::Menu M_TraitB3{&MenuSarvoni, "M_TraitB3"};
  MenuItems MenuVarnoud{&MenuSarvoni, "MenuVarnoud", {0}};
  tarvo::tk::Menu M_TraitB4{&MenuSarvoni, "M_TraitB4"};
  tarvo::tk::Menu MenuPelsodar{&MenuSarvoni, "MenuPelsodar"};
  MenuItems MenuDidac{&MenuPelsodar, "MenuDidac", {1}};
  tarvo::tk::Menu MTraitCouverture{&MenuSarvoni, "MTraitCouverture"};
  MenuItems MenuFaustel{&MenuSarvoni, "MenuFaustel", {0}};
  MenuItems MenuCouvertureModele{&MenuFaustel(0), "MenuCouvertureModele", {1, 2, 3, 4}};
  // The interval methods of a coverage window's model: that window loads the
  // entries and pops the submenu up under its method button.
  tarvo::tk::Menu MenuOptionCouverture{&MenuSarvoni, "MenuOptionCouverture"};
  MenuItems MenuMethode{&MenuOptionCouverture, "MenuMethode", {1}};
  // The sampling simulator's parent distributions, popped up by its window.
  tarvo::tk::Menu M_Bormane{&MenuSarvoni, "M_Bormane"};
  MenuItems MenuListeDistributionsEch{&M_Bormane, "MenuListeDistributionsEch", {1}};

  // Distributions menu: its window list, then the family submenus MenuD(k),
  // each holding the item array Menu<k>, built by InitialiseMenuDistributions.
  tarvo::tk::Menu MenuOrvique{this, "MenuOrvique"};
  MenuItems MenuListeDistributions{&MenuOrvique, "MenuListeDistributions", {0}};
  tarvo::tk::Menu MenuDistributionsTrait{&MenuOrvique, "MenuDistributionsTrait"};
  MenuItems MenuD{&MenuOrvique, "MenuD", {}};
  std::map<int, std::unique_ptr<MenuItems>> MenusFamilles;
  // Shows the item in the active distribution window, or in a new one.
  void ChangeLaDistribution(tarvo::tk::Menu& M);

  // Edit menu.
  tarvo::tk::Menu MenuEdition{this, "MenuEdition"};
  MenuItems MenuAnnuler{&MenuEdition, "MenuAnnuler", {0, 1}};
  MenuItems MenuCouperColler{&MenuEdition, "MenuCouperColler", {1, 2, 3}};
  MenuItems MenuSelectionner{&MenuEdition, "MenuSelectionner", {0, 1}};
  MenuItems MenuChercher{&MenuEdition, "MenuChercher", {0, 1, 2, 3, 4, 5, 6}};
  MenuItems MenuSyntaxe{&MenuEdition, "MenuSyntaxe", {0, 1}};

  // Options menu.
  tarvo::tk::Menu MenuOptions{this, "MenuOptions"};
  MenuItems MenuAstuces{&MenuOptions, "MenuAstuces", {0, 1}};
  tarvo::tk::Menu M_traitL{&MenuOptions, "M_traitL"};
  tarvo::tk::Menu M_langue{&MenuOptions, "M_langue"};
  MenuItems MenuLangue{&M_langue, "MenuLangue", {0, 1}};
  tarvo::tk::Menu MenuTraitOptionsZEP{&MenuOptions, "MenuTraitOptionsZEP"};
  tarvo::tk::Menu M_OptionsZEP{&MenuOptions, "M_OptionsZEP"};
  tarvo::tk::Menu MenuOptionSortiesZEP{&M_OptionsZEP, "MenuOptionSortiesZEP"};
  MenuItems MenuAfficheManuel{&MenuOptions, "MenuAfficheManuel", {0, 1}};
  MenuItems MenuCalculatrice{&MenuOptions, "MenuCalculatrice", {0, 1}};

  // Context menu of the output window (hidden).
  tarvo::tk::Menu M_Bayes{this, "M_Bayes"};
  MenuItems MenuOut{&M_Bayes, "MenuOut", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
  MenuItems MenuBayes{&M_Bayes, "MenuBayes", {1, 2, 3, 4}};
  MenuItems M_Distributions{&M_Bayes, "M_Distributions", {0, 1, 2, 3}};

  // Windows menu.
  tarvo::tk::Menu M_Ecran{this, "M_Ecran"};
  MenuItems MenuEcran{&M_Ecran, "MenuEcran", {1, 2, 3, 4, 5, 6}};

  // Viewing menu (hidden). Its enabled state also tells the distribution window
  // that the simple results window holds results.
  tarvo::tk::Menu MenuVisualiser{this, "MenuVisualiser"};
  MenuItems MenuvisualiserFichiers{&MenuVisualiser, "MenuvisualiserFichiers", {1, 2, 3, 4, 5}};
  MenuItems MenuvisualiserFichiersEncours{&MenuVisualiser, "MenuvisualiserFichiersEncours", {1}};
  MenuItems MenuConvertirSortie{&MenuVisualiser, "MenuConvertirSortie", {0, 1}};
  MenuItems MenuFichiersRecentsVisualiser{&MenuVisualiser, "MenuFichiersRecentsVisualiser", {0, 1}};
  MenuItems MenuListeFichiersVisualiser{&MenuFichiersRecentsVisualiser(1), "MenuListeFichiersVisualiser", {1}};

  // Curve-files menu (hidden).
  tarvo::tk::Menu M_Fichiers{this, "M_Fichiers"};
  MenuItems MenuFichiers{&M_Fichiers, "MenuFichiers", {1, 2}};

  tarvo::tk::Menu M_Quitter{this, "M_Quitter"};

  // Help menu.
  tarvo::tk::Menu M_Help{this, "M_Help"};
  MenuItems M_Aide{&M_Help, "M_Aide", {1, 2, 3}};
  MenuItems MenuManuel{&M_Help, "MenuManuel", {0, 1}};
  tarvo::tk::Menu MenuAvantproposZEP{&MenuManuel(1), "MenuAvantproposZEP"};
  tarvo::tk::Menu M_GuideExpress{&MenuManuel(1), "M_GuideExpress"};
  MenuItems MenuGuideExpress{&M_GuideExpress, "MenuGuideExpress", {1}};
  tarvo::tk::Menu M_Guide{&MenuManuel(1), "M_Guide"};
  MenuItems MenuGuideZEP{&M_Guide, "MenuGuideZEP", {1}};
  tarvo::tk::Menu M_Procedures{&MenuManuel(1), "M_Procedures"};
  MenuItems menuProceduresZEP{&M_Procedures, "menuProceduresZEP", {1}};
  tarvo::tk::Menu M_Formules{&MenuManuel(1), "M_Formules"};
  MenuItems MenuFormulesZEP{&M_Formules, "MenuFormulesZEP", {1}};
  tarvo::tk::Menu M_Commandes{&MenuManuel(1), "M_Commandes"};
  MenuItems MenuCommandesZEP{&M_Commandes, "MenuCommandesZEP", {1}};
  tarvo::tk::Menu MenuBibliographie{&MenuManuel(1), "MenuBibliographie"};
  tarvo::tk::Menu M_Trait{&M_Help, "M_Trait"};
  tarvo::tk::Menu M_Apropos{&M_Help, "M_Apropos"};
  tarvo::tk::Menu M_Internet{&M_Help, "M_Internet"};

  // The toolbar Outils in its frame Cadre, its pictures, and the four
  // operation images that its calculator buttons drag.
  tarvo::tk::PictureBox Cadre{this, "Cadre"};
  tarvo::tk::Toolbar Outils{this, "Outils"};
  tarvo::tk::ImageList ImageList2;
  tarvo::tk::ControlArray<tarvo::tk::ImageBox> operation{this, "operation"};
  // The buttons that start-up and activation show, hide, enable and disable.
  std::map<int, tarvo::tk::ToolButton*> BoutonsOutils;
  tarvo::tk::ToolButton* BoutonOutils38 = nullptr;
  // This window as its toolbar reaches it.
  FenetreOutils BarreOutils();

 protected:
  void Design() override;

 private:
  void Enregistre(tarvo::tk::Menu& item);
  void Enregistre(const std::string& name, tarvo::tk::MenuArray& items);
  void CreeMenusNumerotes();
  void AppliqueOptionsOncharge();
  void AppliqueOptionsMenus();
  // The help menu: help, the manual's documents, the about box.
  void AssocieMenuAide();
  void MenuAstuces_Click(int index);
  void MenuLangue_Click(int index);
  void QueryUnload_(int& cancel, int mode);
  void Unload_(int& cancel);

  std::map<std::string, tarvo::tk::Menu*> items_;
  std::map<std::string, tarvo::tk::MenuArray*> arrays_;
};

// Builds the Distributions menu for the current language; set by the
// distribution explorer, run by the main initialisation.
extern std::function<void()> InitialiseMenuDistributions;

// The program's main window, once it exists.
frmMdi& FenetreMdi();
bool ExisteFenetreMdi();

// The program's first start-up: the start dialog, then the main window built
// and loaded without showing the dialog again. The dialog is the first window
// the user sees and needs nothing of the main window, whose menus and toolbar
// take longer to build than the dialog: built after it, they no longer hold
// the dialog back. The loaded main window, or none when the user quit from
// the dialog and confirmed.
std::unique_ptr<frmMdi> DemarreProgramme();
