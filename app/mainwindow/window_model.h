// The numbered child windows of the ten kinds ("D" data, "E" Zadovud, "C"
// commands, "S" outputs, "B" means, "P" proportions, "V" coverage, "L"
// distributions, "F" sample sizes, "H" samples): their tables, the choice of a
// number for a new window, the window lists of the menus, activation and captions.
#pragma once

#include <cstdint>
#include <string>

#include "app/mainwindow/window_tables.h"

// Window tables, current numbers and open marks ("o" while a number is in use).
extern TableFenetres FenetresDonnees, FenetresExpress, FenetresCommandes, FenetresSorties, FenetresMoyennes,
    FenetresProportions, FenetresCouvertures, FenetresDistributions, FenetresEffectifs, FenetresEchantillons;
extern int16_t NumeroDonnees, NumeroExpress, NumeroCommandes, NumeroSortie, NumeroMoyennes, NumeroProportions,
    NumeroCouvertures, NumeroDistributions, NumeroEffectifs, NumeroEchantillons;
extern Tableau<std::string> EmplacementsDonnees, EmplacementsExpress, EmplacementsCommandes, EmplacementsSorties,
    EmplacementsMoyennes, EmplacementsProportions, EmplacementsCouvertures, EmplacementsDistributions,
    EmplacementsEffectifs, EmplacementsEchantillons;

// Tables of the windows' own that the main initialisation sizes.
extern Tableau<int16_t> ErreurSyntaxeCommandes, ModeEclairFenetres, EchelleModeEntree, EchelleOption;
extern Tableau<std::string> EchelleTexte1, EchelleTexte2, EchelleEffectif, EchelleTexteEntree;

// Sets up a new coverage window for its model (1 to 4); set by the coverage windows.
extern std::function<void(tarvo::tk::Form&, int)> InitialiseFaustel;

// Sizes the tables from the maximum counts. Windows still open keep their
// numbers and marks, so a window that refused to close keeps its slot.
void DimensionneTablesFenetres();

// The output window of Zadovud window k (A + k) and of command window k (A + E + k).
int16_t NumeroSortieExpress(int16_t k);
int16_t NumeroSortieCommandes(int16_t k);

// The letters of the numbered window kinds, in the model's order.
std::string GenresFenetres();

// Number i of a kind's marks is in use.
bool Ouvert(const Tableau<std::string>& marks, int i);
int16_t ChercheNumeroLibre(const std::string& kind);
bool OuvreNouvelleFenetre(const std::string& kind, int16_t nouvelle);
int16_t DernierNumeroFenetre(const std::string& kind);
void MiseAJourListeFenetres(const std::string& kind);
void MiseAJourFenetreActive(tarvo::tk::Form& window, bool active);
void AfficheTitreFenetre(const std::string& kind, tarvo::tk::Form& window, const std::string& text);
void PlaceFeuille(tarvo::tk::Form& window);

// The contract of a numbered child window: at its load it takes the current
// number of its kind and marks it in use; at its unload it frees it.
void PrendNumeroFenetre(tarvo::tk::Form& window, const std::string& kind);
void LibereNumeroFenetre(tarvo::tk::Form& window, const std::string& kind);

// The upper-case name of the main window's active child window, "" for none.
std::string ClasseFenetreActive();
