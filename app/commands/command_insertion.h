// Command insertion without widgets: finding a command of a paragraph in the
// program, what each command asks for and how its answer becomes the text of
// the command, and where a new command goes. Positions are those of the
// editor (UTF-16 units; 0-based for selections and carets, 1-based for search
// starts).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct SelectionTexte {
  int32_t debut = -1;  // selection start; -1 when nothing is selected
  int32_t longueur = 0;
};

// The occurrence of command in the paragraph named paragraph, searched from
// start on, that begins a command ("NO" in front included); debut -1 for none.
SelectionTexte OccurrenceCommande(std::string_view text, std::string_view command, std::string_view paragraph,
                                  int32_t start);

// True when the caret does not stand inside a paragraph of that name.
bool CreerParagrapheAuCurseur(std::string_view text, int32_t caret, std::string_view paragraph);

// How the command's value is asked for.
enum class Demande {
  Aucune,         // transformations: a header alone, or a template
  Binaire,        // DemandeCommandeBinaire
  Liste,          // DemandeCommandeListe
  ObjetsValeurs,  // DemandeCommandeObjetsValeurs
  Entier,         // DemandeCommandeEntier
  Fichier,        // DialogueFichier
  Format,         // DialogueFormatDescription
  Kalder          // the save dialog of companion files
};

// What the command window asks for a command and how it writes the answer.
struct QuestionCommande {
  Demande demande = Demande::Aucune;
  int16_t genre = 3;  // kind of the finished text: 0 nothing, 1 the answer, 3 "=", 4 objects and values
  // List kind of the list dialog, or the mode of the number dialog.
  int16_t genreListe = 0;
  int16_t majuscules = 0, tous = 0, etiquette = 0, boite = -1;
  int16_t effacement = 0;       // eraseMode of the objects-and-values mode
  std::string legendeObjets;    // caption of the objects box
  std::string choix;            // the choices, separated by ","
  std::string valeur, objets;   // the current value and objects read from the command
  std::string modele;           // a transformation template, or the TITRE value prepared
  bool creerParagraphe = false; // "créer" sets it
};

// The question for command com of paragraph para; sel is the command being
// modified ("" for a new one); text and caret locate the choices (the values
// of NOMS, UTILES, ONOMS before the caret).
QuestionCommande QuestionPourCommande(std::string_view com, std::string_view para, std::string_view sel,
                                      std::string_view text, int32_t caret);

// The answer cleaned as every command but TITRE and the transformations are.
std::string NettoieReponse(std::string answer, std::string_view com);
// True when the answer writes nothing: empty, "''" or " = " alone.
bool ReponseVide(std::string_view answer);
// The TITRE answer as a quoted text, its apostrophes doubled.
std::string TitreEntreApostrophes(std::string answer);

// The command's text of kind genre: tabs removed, continuation lines
// indented outside the transformations.
std::string TexteCommande(int16_t genre, std::string_view com, std::string answer, bool transformations);

// A new command put at the caret: the insertion point (it moves to the line's
// start before a new paragraph on a blank line) and the text to insert.
struct Insertion {
  int32_t position = 0;
  std::string texte;
};
Insertion InsertionCommande(std::string_view text, int32_t caret, std::string_view para, bool creerParagraphe,
                            std::string_view command);

// The three templates of the transformations paragraph ("" for another command).
std::string ModeleTransformation(std::string_view com);
// The choices of FORMULES.
std::string VocabulaireFormules();
