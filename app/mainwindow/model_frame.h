// What the windows and lists below the program's frame ask of it: the window
// lists of its menus, its tool buttons, its place, the coverage model of its
// menu, its icon, the guide submenus and the recent-files lists. The frame
// gives itself when it is made and withdraws when it goes; without one they
// ask nothing.
#pragma once

#include <string>
#include <vector>

namespace tarvo::tk {
class Form;
class Menu;
class MenuArray;
}  // namespace tarvo::tk

// The window lists of the frame's menus, by kind (the outputs have four).
enum class ListeFenetres {
  Donnees, Express, Commandes, SortiesExpress, SortiesCommandes, SortiesExpress1, SortiesCommandes1,
  Distributions, Quilvar, Dosterk, Faustel, Varnoud, Bormane
};

// The submenus of the manual's guides that the manual windows' bar pops up.
enum class SousMenuManuel { GuideExpress, Guide, Procedures, Formules, Commandes };

// A recent-files list in the frame's menus: its entries, the outputs' second
// copy (or none), and the separator and submenu shown with the list.
struct MenusRecents {
  tarvo::tk::MenuArray* entries;
  tarvo::tk::MenuArray* mirror;
  std::vector<tarvo::tk::Menu*> shown;
};

class CadreModele {
 public:
  virtual ~CadreModele() = default;
  // Entry i of the list shows or hides; an entry the list lacks is left alone.
  virtual void MontreEntree(ListeFenetres liste, int i, bool visible) = 0;
  // The tool buttons for the child window of upper-case class name, number
  // number, activated or left.
  virtual void ActiveBoutons(const std::string& name, bool active, int number) = 0;
  virtual int Gauche() = 0;
  virtual int Haut() = 0;
  // The Tag of the first coverage-model menu item.
  virtual std::string ModeleCouverture() = 0;
  // The frame's form, whose icon the about box and the manual windows take.
  virtual tarvo::tk::Form& Feuille() = 0;
  virtual tarvo::tk::Menu& Guide(SousMenuManuel menu) = 0;
  // list as CheminsRecents names it: 'P', 'E', 'B', 'D' or 'S' (the outputs).
  virtual MenusRecents ListeRecente(char list) = 0;
};

CadreModele* CadreDuModele();
void DefinitCadreDuModele(CadreModele* cadre);
