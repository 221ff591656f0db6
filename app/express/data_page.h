// What the data page of the Zadovud window works out from text alone: the kind
// of each object, the table of subjects with its heading rows, the counts typed
// into the object boxes, the sorted values of an object and the proposed name
// of new data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/data_format.h"

// The mark of an object's kind: '%' integer, '#' real, '$' text.
enum class GenreObjet : char { Entier = '%', Reel = '#', Texte = '$' };

// A value as free-format input reads it: blanks around, a sign, digits with a
// point, an exponent E or D. A whole number of the 32-bit range is an integer,
// any other number real, anything else (a quoted field included) text.
GenreObjet GenreValeur(std::string_view valeur);

// The column is text when one value is, else real when one value is, else
// integer (also with no value at all). Stops at the first text value.
GenreObjet GenreColonne(const std::vector<std::vector<std::string>>& sujets, size_t colonne);

// "Entier"/"Integer", "Réel"/"Real", "Texte"/"Text" (langue 0 French, else English).
std::string MotGenre(GenreObjet genre, int16_t langue);

// The table view: one column per object with its mark ("%1"), type word and
// name, the subjects as split, and the notices the splitter asked to show.
struct ColonneDonnees {
  GenreObjet genre = GenreObjet::Entier;
  std::string marque;
  std::string type;
  std::string nom;
};
struct TableDonnees {
  std::vector<ColonneDonnees> colonnes;
  std::vector<std::vector<std::string>> sujets;
  std::vector<AvisDecoupage> avis;
  bool alpha = false;
};

// The table of a data text for n objects (n >= 1). A kept name i replaces the
// default "X" followed by i unless it is empty.
TableDonnees FaitTableDonnees(std::string_view texte, int16_t n,
                              const std::vector<std::string>& nomsGardes, int16_t langue);

// The row headings as the grid's format string: ";Objet|Type|" then "|§k".
std::string EntetesLignesDonnees(size_t sujets, int16_t langue);

// The text an object count box must show instead of what was typed, if any:
// the count of the data file (box 1) reads at least 1, either count at most 1000.
std::optional<std::string> CompteObjetsCorrige(int16_t boite, std::string_view texte);

// The distinct values of one object, numbers first by value (either decimal
// mark), then texts.
std::vector<std::string> TrieValeursObjet(const std::vector<std::vector<std::string>>& sujets,
                                          size_t colonne);

// NomSansNom, "Zadovud", the window's number and ".don".
std::string NomProposeDonnees(int numeroFenetre);

// The first line of a loaded text (before the first CR LF; empty without any
// line break), and whether loading it must ask question -199.
std::string PremiereLigneDonnees(std::string_view texte);
bool DemandeConversionDonnees(std::string_view texte);
