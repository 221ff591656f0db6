// What the window model asks of the program's frame: the window lists of its
// menus, its tool buttons, its place and the coverage model of its menu. The
// frame gives itself when it is made and withdraws when it goes; without one
// the model asks nothing.
#pragma once

#include <string>

// The window lists of the frame's menus, by kind (the outputs have four).
enum class ListeFenetres {
  Donnees, Express, Commandes, SortiesExpress, SortiesCommandes, SortiesExpress1, SortiesCommandes1,
  Distributions, Quilvar, Dosterk, Faustel, Varnoud, Bormane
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
};

CadreModele* CadreDuModele();
void DefinitCadreDuModele(CadreModele* cadre);
