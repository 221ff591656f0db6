// The checks of the grid frame's boxes and the choice of the record that a
// click on a grid row offers, without widgets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The guarantee box left: the box's new text, the text to add to its list
// (empty: none) and whether the grid is rebuilt.
struct VerificationGarantie {
  std::string texte;
  std::string ajout;
  bool reconstruit = false;
};
VerificationGarantie VerifieGarantie(const std::string& texte);

// The decimals box changed: its text once checked, from 0 to maximum.
std::string VerifieDecimales(const std::string& texte, int maximum);

// The group title of a clicked row and the row whose record is offered
// (-1: none), from the column-0 texts and the record of each row.
struct SelectionGrille {
  std::string titre;
  int ligne = -1;
};
SelectionGrille SelectionneLigneGrille(const std::vector<std::string>& colonne0,
                                       const std::vector<int16_t>& enregistrements, int ligneSouris);
