// The file named on the command line: a command file (".zep") opens in a
// command window, an Zadovud file (".xpw") in an Zadovud window.
#pragma once

#include <functional>
#include <string>

// The path of the command-line text: the whole text, without the double
// quotes around it; its case is kept.
std::string CheminLigneCommande(const std::string& text);
// "C" for an existing command file, "E" for an existing Zadovud file, "" otherwise.
std::string GenreFichierLigneCommande(const std::string& path);

// The openers of the two kinds, set when the opening of files by kind is built:
// (path, new window) as OuvreFichierCommandes and OuvreFichierExpress take them.
struct OuvreursFichiers {
  std::function<void(const std::string&, bool)> Commandes;
  std::function<void(const std::string&, bool)> Express;
};
extern OuvreursFichiers OuvertureParGenre;

// The program's command line as main receives it: the arguments after the
// program's name, joined by blanks, their bytes kept as the system gave them.
void FixeLigneCommande(int argc, const char* const* argv);

// Opens the command-line file of the program, when there is one. A name that
// is missing or not a regular file (a device, a pipe, a folder, a link to
// one) is refused aloud, as the Open menus refuse it.
void OuvreFichierLigneCommande();
