// What the dictionary, the object lists and the page commit of the Zadovud
// window work out from text alone: the cleaned cell texts, the value list of
// an object, the default of a value column, the moves of the grid's keys, the
// entries of the object lists, the free factor letter and the vocabulary of
// the comparison formulas.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A name as the cell keeps it: trimmed, cleaned at its end, without any blank.
std::string NomGrilleNettoye(std::string_view texte);
// Categories as the cell keeps them: line breaks as commas, runs of commas
// and of blanks made one, cleaned at the end.
std::string CodesGrilleNettoyes(std::string_view texte);

// "->" and the values joined by commas, or "?" without any value.
std::string ListeValeursObjet(const std::vector<std::string>& valeurs);

// The default of a value column: the built-in value when option 0 is chosen
// or the free box is blank, else the free box as typed.
std::string DefautColonne(bool option0, const std::string& libre, const std::string& integre);

// The cell that a key of the dictionary moves to from (row, col) in a grid of
// `rows` rows whose editable columns are 1 to 6: Tab (9), Enter (13) from an
// editor, Left (37) and Right (39) with a shift key. shift 1 is Shift alone.
std::pair<int, int> CelluleSuivante(int touche, int shift, int row, int col, int rows);

// The entry of an object in the object lists: an object of the data file
// shows its codes or, without any, its values; an added object its codes only.
std::string EntreeObjetFichier(const std::string& marque, const std::string& nom, const std::string& valeurs,
                               const std::string& codes);
std::string EntreeObjetAjoute(const std::string& marque, const std::string& nom, const std::string& codes);
// The name of an entry (between its first "(" and ")") and its value text
// (after ")=", empty when the entry ends at ")").
std::string NomEntree(const std::string& entree);
std::string CodesEntree(const std::string& entree);

// The one letter of a factor's letter box: the first character left once
// the blanks are gone, in upper case.
std::string LettreFacteur(std::string_view texte);
// The first letter from premiere to "Z" that no complete factor uses; "Z"
// when all of them are taken.
std::string LettreLibre(const std::vector<std::string>& lettresUtilisees, char premiere = 'G');

// The items of the comparison formulas, comma-separated: the letters of the
// G- and O-factors, the signs, and the keywords of the command language.
std::string VocabulaireFormules(const std::vector<std::string>& lettresG, const std::vector<std::string>& lettresO,
                                const std::string& premierMot, const std::string& secondMot);
