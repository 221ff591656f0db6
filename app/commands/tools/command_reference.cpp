// Writes the help pages of the command language from the command window's own
// lists: one page a paragraph (at its help id, an anchor per command) and one
// page a command (at its help id), in aide/fr and aide/en under the folder
// given, with the keywords of both engine builds, the help line of each
// command, its form, the meaning of its values, an example line read from the
// GUIDE programs of the language and the messages of the engine's log that
// concern it. A keyword that has a page is a link to it wherever the prose
// names it. A command whose id is already a window's page (the written pages'
// folder holds it) gets its page under "c" and its id instead. Each command
// page shows what its example line produces: the program that holds the line
// is run through the engine build of the page's language, on the GUIDE folder
// of that language copied into a scratch folder, and the part of the listing
// that the line writes is put on the page.
//   command_reference <help folder> <written pages folder> <GUIDE sources folder>
//                     <folder of the engines and GUIDE folders> <scratch folder>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands/command_lists.h"
#include "app/commands/program_framing.h"
#include "app/commands/tools/command_page_texts.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/support/command_help.h"
#include "app/texts/interface_words.h"

namespace fs = std::filesystem;

namespace {

using namespace motcle;

// One language's command lists. In the second dimension commandes, lignes, syntaxes and textes run
// in parallel: entry i of each concerns the same command. That position i also makes the command's
// help id and picks the matching entry of the other language, so the vectors must keep the same
// order and length.
struct Liste {
  std::array<std::string, kNombreParagraphesListe> noms;
  std::array<std::vector<std::string>, kNombreParagraphesListe> commandes, lignes, syntaxes;
  // Pointers into the vector behind TextesCommandes(), not copies; null where a listed command has
  // no text.
  std::array<std::vector<const TexteCommande*>, kNombreParagraphesListe> textes;
};

// The texts of the paragraph's command, told by its keyword in the current language.
const TexteCommande* TexteDe(int p, const std::string& mot) {
  // MotsCles holds the keywords of one language at a time, so the search only works after
  // InitialiseMotsCles has run for the language of `mot`. The first entry that fits is taken.
  for (const TexteCommande& t : TextesCommandes())
    if (t.paragraphe == p && MotsCles[size_t(t.motCle)] == mot) return &t;
  return nullptr;
}

// Fills the lists by switching the global language and asking the command window's functions
// again. The globals stay on `langue` afterwards, so a caller that goes on to use the other
// language must switch back with ChoisitLangue.
Liste LitListes(int langue) {
  Langue = int16_t(langue);
  LangueMotsCles = int16_t(langue);
  // Must follow the two language assignments and come before TexteDe, which compares with the
  // keywords in force.
  InitialiseMotsCles();
  Liste l;
  for (int p = 0; p < kNombreParagraphesListe; ++p) {
    l.noms[size_t(p)] = NomParagrapheListe(p);
    l.commandes[size_t(p)] = CommandesParagraphe(p);
    for (const std::string& c : l.commandes[size_t(p)]) {
      // The last argument picks the text: 0 is shown as the help line, 1 as the syntax, and
      // Utilise also reads the latter for its "[NO]" mark.
      l.lignes[size_t(p)].push_back(LigneAideCommande(c, l.noms[size_t(p)], 0));
      l.syntaxes[size_t(p)].push_back(LigneAideCommande(c, l.noms[size_t(p)], 1));
      l.textes[size_t(p)].push_back(TexteDe(p, c));
    }
  }
  return l;
}

// Escapes text for element content and for attributes in double quotes; a single quote passes
// unchanged. It works byte by byte, which leaves UTF-8 sequences whole. Applying it twice would
// turn "&lt;" into "&amp;lt;", so callers pass raw text once.
std::string Html(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  // A blank or empty string has no first character to keep, and the length computed below would be
  // meaningless.
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

std::string Upper(std::string s) {
  // The cast matters: toupper is undefined for negative values, which the bytes of accented
  // letters can be where char is signed.
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// ---- The GUIDE programs' lines -------------------------------------------

struct Exemple {
  // The program's file name without its folder; SectionSortie opens the file of the same name in
  // the scratch copy.
  std::string fichier;
  // Empty when no GUIDE program supplied an example, which is how the page code decides to fall
  // back on a written line.
  std::vector<std::string> lignes;
};

struct Programme {
  std::string fichier;
  std::vector<std::string> lignes;  // trimmed
};

// Reads the .zep files directly in the folder, not in subfolders. A folder that does not exist
// gives an empty list, and the pages then have no GUIDE examples.
std::vector<Programme> LitProgrammes(const fs::path& dossier) {
  std::vector<Programme> out;
  std::vector<fs::path> fichiers;
  if (fs::is_directory(dossier))
    for (const auto& e : fs::directory_iterator(dossier))
      if (e.path().extension() == ".zep") fichiers.push_back(e.path());
  // Directory order is unspecified. Sorting makes the choice between examples of equal length,
  // where the first one met is kept, the same on each run.
  std::sort(fichiers.begin(), fichiers.end());
  for (const fs::path& f : fichiers) {
    std::ifstream in(f, std::ios::binary);
    Programme p{f.filename().string(), {}};
    // Trim also takes off the carriage return that getline leaves when a file has CR LF line ends.
    for (std::string l; std::getline(in, l);) p.lignes.push_back(Trim(l));
    out.push_back(std::move(p));
  }
  return out;
}

// The list index of the paragraph that a "$" line opens, -1 for an end mark
// or a paragraph outside the list.
int ParagrapheOuvert(const std::string& ligne, const Liste& l) {
  // Takes the word between "$" and the first space or semicolon: in "$abc x;" the space is at 4,
  // so 3 characters give "ABC". With no delimiter the count becomes huge and substr stops at the
  // end of the line. The line must begin with "$", as both callers check.
  const std::string mot = Upper(ligne.substr(1, ligne.find_first_of(" ;", 1) - 1));
  for (int p = 0; p < kNombreParagraphesListe; ++p)
    if (mot == l.noms[size_t(p)].substr(1)) return p;
  return -1;
}

// Whether the statement uses the command (list index i of paragraph p).
bool Utilise(const std::string& ligne, int p, size_t i, const Liste& l) {
  // The comparison ignores the case of the program line; the keywords of the list are compared as
  // they stand.
  const std::string u = Upper(ligne);
  // Paragraph 4 is told by the shape of the statement, since its entries are kinds of statement
  // and not keywords: assignment, IF without ELSE, IF with ELSE, loop. Only the one line is looked
  // at.
  if (p == 4) {
    const bool si = u.starts_with("IF(") || u.starts_with("IF (");
    switch (i) {
      // An "=" alone is not enough, because conditions, loops and ELSE lines may hold one too;
      // those openings are ruled out first.
      case 0: return !si && !u.starts_with("DO_") && !u.starts_with("ELSE") && !u.starts_with("END") &&
                     u.find('=') != std::string::npos;
      case 1: return si && u.find("ELSE") == std::string::npos;
      case 2: return si && u.find("ELSE") != std::string::npos;
      default: return u.starts_with("DO_");
    }
  }
  const std::string& mot = l.commandes[size_t(p)][i];
  // A syntax that starts with "[NO]" marks an on/off command, which takes no value. It must fill
  // the whole line, as "ABC;" or "NO ABC;".
  const bool logique = l.syntaxes[size_t(p)][i].starts_with("[NO]");
  if (logique) return u == mot + ";" || u == "NO " + mot + ";";
  if (!u.starts_with(mot)) return false;
  // What follows the keyword must be "=" or "(", so that one keyword is not taken for a longer
  // one: for ABC, "ABC = 3;" leaves "= 3;" and fits, while "ABCD=3;" leaves "D=3;" and does not.
  const std::string reste = Trim(u.substr(mot.size()));
  return !reste.empty() && (reste[0] == '=' || reste[0] == '(');
}

// Indexed like Liste: by paragraph, then by the command's position in it.
struct Exemples {
  std::array<Exemple, kNombreParagraphesListe> paragraphes;
  std::array<std::vector<Exemple>, kNombreParagraphesListe> commandes;
};

// One pass over the programs keeps, for each paragraph, its longest block and, for each command,
// the longest line that uses it. Both comparisons are strict, so on equal length the earlier find
// stays.
Exemples ChercheExemples(const std::vector<Programme>& programmes, const Liste& l) {
  Exemples e;
  // Gives each command a slot, empty until a line is found, so that the pages can index by command
  // without a bounds test.
  for (int p = 0; p < kNombreParagraphesListe; ++p) e.commandes[size_t(p)].resize(l.commandes[size_t(p)].size());
  for (const Programme& prog : programmes) {
    // -1 means outside a listed paragraph. The first call of fermeBloc in a program therefore
    // stores nothing and only gives the new block its file name.
    int p = -1;
    Exemple bloc;
    // Captures p and bloc by reference, so it must run while p still names the paragraph that is
    // ending; hence the call before p is reassigned below.
    const auto fermeBloc = [&] {
      // The longest block shows the most commands at work.
      if (p >= 0 && bloc.lignes.size() > e.paragraphes[size_t(p)].lignes.size()) e.paragraphes[size_t(p)] = bloc;
      bloc = Exemple{prog.fichier, {}};
    };
    for (const std::string& ligne : prog.lignes) {
      if (ligne.starts_with("$")) {
        fermeBloc();
        p = ParagrapheOuvert(ligne, l);
        // The opening line belongs to the block, so a paragraph found in a program has at least
        // one line to show.
        if (p >= 0) bloc.lignes.push_back(ligne);
        continue;
      }
      // Blank lines count neither for the length of a block nor in the example shown.
      if (p < 0 || ligne.empty()) continue;
      bloc.lignes.push_back(ligne);
      for (size_t i = 0; i < l.commandes[size_t(p)].size(); ++i) {
        Exemple& x = e.commandes[size_t(p)][i];
        // The longest line that uses it shows the most of its form.
        if (Utilise(ligne, p, i, l) && (x.lignes.empty() || ligne.size() > x.lignes[0].size()))
          x = Exemple{prog.fichier, {ligne}};
      }
    }
    // The last block has no further "$" line to close it when the program stops without an end
    // mark; without this call it would be lost.
    fermeBloc();
  }
  return e;
}

// ---- The pages -------------------------------------------------------------

struct Mots {
  // The fixed words of the pages in one language. kFr and kEn are filled by position and the
  // fields share one type, so the compiler does not notice a swap: a new field needs its text at
  // the same place in both. Several are pieces of a sentence that SectionSortie joins around a
  // file name, so their spaces and punctuation count.
  const char* lang;
  const char* sommaire;
  const char* reference;
  const char* paragraphe;
  const char* commandes;
  // Names the other language's build, as the label before its form of a keyword.
  const char* autre;
  const char* ligne;
  const char* syntaxe;
  const char* court;
  const char* sens;
  const char* exemple;
  // Used for an example of one line; guides is its plural for a whole block.
  const char* guide;
  const char* guides;
  const char* ecrit;
  const char* messages;
  const char* communs;
  const char* aucun;
  const char* regles;
  const char* sortie;
  const char* moteur;
  const char* programme;
  // Chosen when the written program reads a file that the GUIDE folder already has; donneesEcrites
  // followed by pourPage is chosen when the page supplies the data.
  const char* donneesGuide;
  const char* donneesEcrites;
  const char* pourPage;
  const char* cetProgramme;
  const char* ecritListage;
};

const Mots kFr = {"fr",
                  "Sommaire",
                  "Le langage de commandes",
                  "Le paragraphe",
                  "Commandes",
                  "version anglaise",
                  "Dans la fenêtre de commandes, un clic sur la commande de la liste affiche la ligne d'aide sous "
                  "l'éditeur; un clic sur la ligne, ou le bouton droit sur la commande, ouvre cette page.",
                  "Syntaxe",
                  "Forme la plus courte admise",
                  "Ce que disent les valeurs",
                  "Exemple",
                  "Ligne du programme GUIDE",
                  "Lignes du programme GUIDE",
                  "Ligne écrite pour cette page (aucun programme GUIDE n'emploie cette commande):",
                  "Messages",
                  "Les messages que toute commande peut rencontrer sont sur la page du paragraphe",
                  "Le moteur n'a pas de message propre à cette commande.",
                  "Règles du langage",
                  "Ce qu'écrit le moteur",
                  "Le moteur français, lancé sur",
                  "Le programme où la ligne est lancée:",
                  "Il lit le fichier du dossier GUIDE",
                  "Il lit le fichier",
                  ", écrit pour cette page:",
                  "ce programme",
                  ", écrit dans le listage:"};
const Mots kEn = {"en",
                  "Contents",
                  "The command language",
                  "The paragraph",
                  "Commands",
                  "French build",
                  "In the command window, a click on the command in the list shows its help line under the editor; "
                  "a click on the line, or the right button on the command, opens this page.",
                  "Syntax",
                  "Shortest form admitted",
                  "What the values mean",
                  "Example",
                  "Line of the GUIDE program",
                  "Lines of the GUIDE program",
                  "Line written for this page (no GUIDE program uses this command):",
                  "Messages",
                  "The messages that any command may meet are on the page of the paragraph",
                  "The engine has no message of its own for this command.",
                  "Rules of the language",
                  "What the engine writes",
                  "The English engine, run on",
                  "The program in which the line is run:",
                  "It reads the GUIDE folder's file",
                  "It reads the file",
                  ", written for this page:",
                  "this program",
                  ", writes in the listing:"};

// What each paragraph is for, in list order.
const std::array<const char*, kNombreParagraphesListe> kRoleFr = {
    "ouvre un problème : le fichier des données, son format, le nombre d'objets (valeurs) de chaque sujet et "
    "le titre des sorties. Chaque problème commence par ce paragraphe.",
    "donne des noms aux objets, désigne les objets textuels, l'identifiant des sujets et le facteur de "
    "répétition, les objets utiles, les valeurs manquantes et les valeurs admissibles.",
    "déclare les codes, les bornes de classes ou les textes des objets qui servent de facteurs, et les noms "
    "de leurs modalités.",
    "écrit dans un fichier les objets choisis des sujets retenus, par exemple après des transformations.",
    "crée des objets par des formules (nom = expression;), avec des conditions IF ... THEN ... ELSE ... ENDIF; "
    "et des boucles DO_ ... ENDDO;. Le nombre d'objets créés est donné par ADD dans le paragraphe du problème.",
    "décrit le plan : les facteurs de groupes, les occasions (mesures répétées) et leurs facteurs, les "
    "variables dépendantes et les covariables, leurs symboles et leurs labels.",
    "demande les comparaisons (FORMULES) et leurs analyses : univariées, multivariées, discriminante, table "
    "d'analyse de variance, limites fréquentistes, garantie, hypothèses et limites d'effets. Le paragraphe "
    "$BAYES, qui écrit les résultats bayésiens que lit la fenêtre des sorties, est ajouté par le programme.",
};
// Adjacent literals join into one entry, so the comma that ends an entry is what separates two
// paragraphs: one missing would shift the later roles and leave a null at the end. The texts pass
// through Lie, so a keyword written here in capitals becomes a link.
const std::array<const char*, kNombreParagraphesListe> kRoleEn = {
    "opens a problem: the data file, its format, the number of objects (values) of each subject and the "
    "title of the outputs. Every problem begins with this paragraph.",
    "names the objects, marks the text objects, the subjects' label and the frequency object, the objects "
    "used, the missing values and the admissible values.",
    "declares the codes, class bounds or texts of the objects that serve as factors, and the names of their "
    "levels.",
    "writes the chosen objects of the subjects kept to a file, for instance after transformations.",
    "creates objects by formulas (name = expression;), with conditions IF ... THEN ... ELSE ... ENDIF; and "
    "loops DO_ ... ENDDO;. The number of objects created is given by ADD in the problem paragraph.",
    "describes the design: the group factors, the occasions (repeated measures) and their factors, the "
    "dependent variables and covariates, their symbols and labels.",
    "asks for the comparisons (FORMULAS) and their analyses: univariate, multivariate, discriminant, analysis "
    "of variance table, frequentist limits, guarantee, hypotheses and effect limits. The $BAYES paragraph, "
    "which writes the Bayesian results that the output window reads, is added by the program.",
};

// What writing one language's pages needs. It holds references, so the lists, words and examples
// must outlive it, as they do in main.
struct Langage {
  const Mots& m;
  const Liste& ici;
  const Liste& autre;
  const std::array<const char*, kNombreParagraphesListe>& roles;
  const Exemples& exemples;
  bool francais;
  // The written pages' folder of this language, consulted only to see which ids are taken.
  fs::path ecrites;
  // A plain pointer, so that a const Langage can still run programs and add to the listings kept
  // there.
  struct Execution* execution;
};

// May return null for the texts that can be absent; test sans and exemple before making a
// std::string from them.
const char* Texte(const Bilingue& b, bool francais) { return francais ? b.fr : b.en; }

// ---- The engine's runs ----------------------------------------------------

using Moteur = int (*)(const char*, const char*, const char*, std::int32_t*, std::int32_t, std::int32_t,
                       std::int32_t);

// Sets the language that the shared keyword functions work in. It is global, so one language's
// pages must be finished before the other's begin.
void ChoisitLangue(int langue) {
  Langue = int16_t(langue);
  LangueMotsCles = int16_t(langue);
  InitialiseMotsCles();
}

// One engine build on a copy of its language's GUIDE folder; each program is
// run once, its listing kept by name.
struct Execution {
  int langue = 0;
  Moteur moteur = nullptr;
  fs::path dossier;
  // Listage hands out references to these entries; a std::map keeps them valid while later
  // programs are added.
  std::map<std::string, std::vector<std::string>> listages;
};

// Loads the engine and lays out a fresh working folder. False, after a message, when the library,
// its entry point or the copy fails. The library is never closed, so moteur stays callable until
// the program ends.
bool Prepare(Execution& x, int langue, const fs::path& bin, const fs::path& brouillon) {
  x.langue = langue;
  const char* bibliotheque = langue == 0 ? "libZEPFR.so" : "libZEPEN.so";
  // RTLD_LOCAL keeps the symbols of the two engines apart, since both are loaded in the same
  // process.
  void* handle = dlopen((bin / bibliotheque).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle) x.moteur = reinterpret_cast<Moteur>(dlsym(handle, langue == 0 ? "ZEPfr" : "ZEPus"));
  if (!x.moteur) {
    std::fprintf(stderr, "command_reference: cannot load %s\n", (bin / bibliotheque).c_str());
    return false;
  }
  x.dossier = brouillon / (langue == 0 ? "fr" : "en");
  std::error_code e;
  // Erases the fr or en subfolder of the scratch folder with all it holds. Without this, a second
  // run would meet the files of the first, and the copy below refuses files that already exist.
  fs::remove_all(x.dossier, e);
  fs::create_directories(x.dossier, e);
  // The target folder exists by now, so the contents of the GUIDE folder land directly in it. Each
  // of these calls resets e, so the test below speaks of the copy alone.
  fs::copy(bin / (langue == 0 ? "GUIDE" : "GUIDE English"), x.dossier, fs::copy_options::recursive, e);
  if (e) std::fprintf(stderr, "command_reference: cannot copy the GUIDE folder: %s\n", e.message().c_str());
  return !e;
}

// Returns the bytes unconverted. A file that cannot be opened gives an empty string, which
// SectionSortie takes as no program and Listage as a listing without lines.
std::string LitOctets(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The listing's lines (UTF-8, right-trimmed) of the program text in the
// engine's code page, framed as the command window frames it.
const std::vector<std::string>& Listage(Execution& x, const std::string& nom, const std::string& programme) {
  // The name alone is the key: a second call with the same name returns the first listing and
  // ignores `programme`. Different texts therefore need different names.
  if (auto k = x.listages.find(nom); k != x.listages.end()) return k->second;
  ChoisitLangue(x.langue);
  std::string colonnes = "80";
  const std::string dossier = x.dossier.string() + "/";
  const std::string cadre = CadreProgramme(programme, colonnes, dossier);
  const std::string base = dossier + fs::path(nom).stem().string();
  // The framed text goes to a .run file, so the .zep program of the copied folder keeps its own
  // content for later reading. For "abc.zep" the three files are abc.run, abc.lst and abc.log.
  const std::string zep = base + ".run", lst = base + ".lst", log = base + ".log";
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // the engine opens it.
  std::ofstream(zep, std::ios::binary) << cadre;
  std::error_code e;
  const fs::path avant = fs::current_path(e);
  // The entry is made before the run, so a failed run also leaves an entry, perhaps empty, and is
  // not tried again.
  std::vector<std::string>& lignes = x.listages[nom];
  // A relative file name is resolved against the current folder, so the run takes place inside the
  // GUIDE copy, where SectionSortie also puts the data files.
  if (chdir(x.dossier.c_str()) != 0) return lignes;
  std::int32_t status = 0;
  // The lengths of the three paths follow the status, in the order of the paths themselves.
  x.moteur(zep.c_str(), lst.c_str(), log.c_str(), &status, std::int32_t(zep.size()), std::int32_t(lst.size()),
           std::int32_t(log.size()));
  if (!avant.empty() && chdir(avant.c_str()) != 0) std::fprintf(stderr, "command_reference: cannot go back\n");
  // A non-zero status is only reported: whatever the engine wrote before it stopped is still read
  // below.
  if (status != 0) std::fprintf(stderr, "command_reference: %s ended with status %d\n", nom.c_str(), int(status));
  std::istringstream in(vb::FromWindows1252(LitOctets(lst)));
  for (std::string l; std::getline(in, l);) {
    // Only the right end is trimmed. Leading spaces stay because they align the columns of the
    // tables shown on the page.
    const size_t fin = l.find_last_not_of(" \r");
    lignes.push_back(fin == std::string::npos ? std::string() : l.substr(0, fin + 1));
  }
  return lignes;
}

// The lines that the marker heads, after the k-th heading of the problem
// (data paragraphs) or of the design (design and comparisons) that holds the
// example; page headings left out. Empty when the marker is not found.
std::vector<std::string> Extrait(const std::vector<std::string>& listage, int paragraphe, int k, bool francais,
                                 const std::string& marque, int nombre) {
  const auto debut = [](const std::string& l) { return Trim(l); };
  size_t i = 0;
  // Counts headings up to the k-th and leaves i on it. Since vus is 1 at the first heading, k = 0
  // never matches and gives an empty result.
  for (int vus = 0; i < listage.size(); ++i) {
    const std::string l = debut(listage[i]);
    // Paragraphs 0 to 4 are placed by the problem's heading, 5 and 6 by that of the design. A
    // problem heading that also names a comparison is passed over, so that it does not count as a
    // further problem.
    const bool titre = paragraphe <= 4
                           ? l.starts_with(francais ? "PROBLEME No." : "PROBLEM No.") &&
                                 l.find(francais ? "COMPARAISON" : "COMPARISON") == std::string::npos
                           : l.find(francais ? "INTERPRETATION DU PLAN" : "DESIGN INTERPRETATION") != std::string::npos;
    if (titre && ++vus == k) break;
  }
  if (i == listage.size()) return {};
  // A marker that starts with "~" may stand anywhere in a line; otherwise the line, leading blanks
  // aside, must begin with it. The "~" is not part of the text sought.
  const bool partout = marque.starts_with("~");
  const std::string cherche = partout ? marque.substr(1) : marque;
  for (; i < listage.size(); ++i) {
    const std::string l = debut(listage[i]);
    if (partout ? l.find(cherche) != std::string::npos : l.starts_with(cherche)) break;
  }
  // Tested on the untrimmed line, so a page heading must start in the first column, as in "Page  3
  // - ". Static, so that the expression is compiled only once.
  static const std::regex entete("^Page +[0-9]+ - ");
  std::vector<std::string> out;
  // Page headings are skipped without being counted, so `nombre` lines of real output are gathered
  // even across a page break. Trailing blank lines are dropped afterwards, which can make the
  // result shorter than `nombre`.
  for (; i < listage.size() && int(out.size()) < nombre; ++i)
    if (!std::regex_search(listage[i], entete)) out.push_back(listage[i]);
  while (!out.empty() && Trim(out.back()).empty()) out.pop_back();
  return out;
}

// Looks up by keyword number, so the answer does not depend on the language in force. Null when
// the command has no entry, in which case its page gets no output section.
const SortieExemple* SortieDe(int p, int motCle) {
  for (const SortieExemple& s : SortiesExemples())
    if (s.paragraphe == p && s.motCle == motCle) return &s;
  return nullptr;
}

// Null when no program was written for the command. The pointer refers to the shared table and is
// not owned.
const ProgrammeEcrit* ProgrammeDe(int p, int motCle) {
  for (const ProgrammeEcrit& e : ProgrammesEcrits())
    if (e.paragraphe == p && e.motCle == motCle) return &e;
  return nullptr;
}

// The text with the CR LF line ends of the files the engine reads.
std::string CrLf(const char* texte) {
  // "a\nb" becomes "a\r\nb". The text must hold bare line feeds: an existing CR LF would get a
  // second carriage return.
  std::string out;
  for (const char* c = texte; *c; ++c) out += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
  return out;
}

// Escapes `texte` itself, so pass it raw; `classe` goes into the attribute as it is.
std::string Pre(const std::string& classe, const std::string& texte) {
  return "<pre class=\"" + classe + "\">" + Html(texte) + "</pre>\n";
}

// The section of a command's page that shows what the engine writes for its
// example line; empty (and a word on the build's output) when the listing
// does not show it.
std::string SectionSortie(const Langage& g, int p, const TexteCommande& t, const Exemple& x) {
  const Mots& m = g.m;
  const SortieExemple* s = SortieDe(p, t.motCle);
  const std::string titre = "<h2>" + std::string(m.sortie) + "</h2>\n";
  // A command that writes nothing of its own gets the reason instead, and no program is run for
  // it.
  if (s && Texte(s->sans, g.francais))
    return titre + "<p class=\"output-none\">" + Texte(s->sans, g.francais) + "</p>\n";
  // A line from a GUIDE program wins, as it does in the example section of the page, so the output
  // shown belongs to the line shown.
  const ProgrammeEcrit* ecrit = x.lignes.empty() ? ProgrammeDe(p, t.motCle) : nullptr;
  std::string nom, programme, avant;
  std::vector<std::string> lignes;
  if (ecrit) {
    // Paragraph and keyword number make the name unique among the written programs, as
    // "page-2-17.zep" for keyword 17 of paragraph 2; the cache of Listage relies on that.
    nom = "page-" + std::to_string(p) + "-" + std::to_string(t.motCle) + ".zep";
    programme = CrLf(Texte(ecrit->programme, g.francais));
    // The data file must be in place before Listage runs the program. With contenu null the copied
    // GUIDE folder is expected to hold it.
    if (ecrit->contenu) std::ofstream(g.execution->dossier / ecrit->donnees, std::ios::binary) << CrLf(ecrit->contenu);
    avant = "<p>" + std::string(m.programme) + "</p>\n" + Pre("written", Texte(ecrit->programme, g.francais)) + "<p>" +
            (ecrit->contenu ? m.donneesEcrites : m.donneesGuide) + " <b>" + Html(ecrit->donnees) + "</b>" +
            (ecrit->contenu ? m.pourPage + std::string("</p>\n") + Pre("data", ecrit->contenu)
                            : std::string(".</p>\n"));
  } else if (!x.lignes.empty()) {
    nom = x.fichier;
    // Read from the engine's copy, not from the GUIDE sources where the line was found. If the
    // copy lacks the file, the text is empty and no run takes place.
    programme = LitOctets(g.execution->dossier / x.fichier);
  }
  if (s && !programme.empty()) {
    // Which problem, or which design, holds the line.
    int k = 0;
    std::istringstream in(programme);
    // A command with a written program must also have an example text, since a std::string is made
    // from it here. The reference keeps the temporary alive to the end of the block.
    const std::string& cherche = ecrit ? std::string(Texte(t.exemple, g.francais)) : x.lignes.front();
    for (std::string l; std::getline(in, l);) {
      l = Trim(l);
      if (l.starts_with("$")) {
        const int ouvert = ParagrapheOuvert(l, g.ici);
        // Counts problem openings for paragraphs 0 to 4 and design openings for 5 and 6, to match
        // the headings that Extrait counts. If the line follows the second design paragraph of the
        // program, k is 2 and the search starts at the second design heading.
        if ((p <= 4 && ouvert == 0) || (p >= 5 && ouvert == 5)) ++k;
      }
      if (l == cherche) break;
    }
    lignes = Extrait(Listage(*g.execution, nom, programme), p, k, g.francais, Texte(s->debut, g.francais), s->lignes);
  }
  // Reached without lines when there is no entry, no program, no usable listing or no marker in
  // it. The page is then written without this section, and the exit status of the tool does not
  // change.
  if (lignes.empty()) {
    std::fprintf(stderr, "command_reference: %s: the listing of %s does not show what %s writes\n", m.lang,
                 nom.c_str(), Texte(t.exemple, g.francais) ? Texte(t.exemple, g.francais) : t.courtFr);
    return {};
  }
  std::string texte;
  for (const std::string& l : lignes) texte += (texte.empty() ? "" : "\n") + l;
  return titre + avant + "<p>" + m.moteur + " " + (ecrit ? std::string(m.cetProgramme) : "<b>" + Html(nom) + "</b>") +
         m.ecritListage + "</p>\n" + Pre("output", texte);
}


std::string PageParagraphe(int p) { return std::to_string(AideParagraphe(p)) + ".html"; }

// The command's page file: its help id, or "c" and the id when a window's page holds the id.
std::string PageCommande(const Langage& g, int p, size_t i) {
  // The id is the paragraph's base plus the position in the list, so moving a command in the list
  // changes its page. Links and file writing both use this function and so agree on the name: if
  // 1205.html is a written page, the command gets c1205.html.
  const std::string id = std::to_string(BaseAideCommandes(p) + int32_t(i));
  return (fs::exists(g.ecrites / (id + ".html")) ? "c" : "") + id + ".html";
}

// The page a keyword of the prose links to: the command of the paragraph
// shown first, then of the first paragraph that lists it; "$" and a
// paragraph's name for that paragraph.
std::string Cible(const Langage& g, const std::string& mot, int courant) {
  // Paragraph names are tried first and carry their "$"; any other word with a "$" has no page.
  for (int p = 0; p < kNombreParagraphesListe; ++p)
    if (mot == g.ici.noms[size_t(p)]) return PageParagraphe(p);
  if (mot.starts_with("$")) return {};
  // For `courant` 2 the order is 2, 0, 1, 3, 4, 5, 6, so a keyword that several paragraphs share
  // leads to the one being read. The contents page passes -1, which the loop below skips.
  std::vector<int> ordre{courant};
  for (int p = 0; p < kNombreParagraphesListe; ++p)
    if (p != courant) ordre.push_back(p);
  for (int p : ordre) {
    if (p < 0 || p == 4) continue;  // the transformation entries are no words of the text
    const auto& c = g.ici.commandes[size_t(p)];
    for (size_t i = 0; i < c.size(); ++i)
      if (c[i] == mot) return PageCommande(g, p, i);
  }
  return {};
}

// The prose with each keyword that has a page as a link to it (never to the
// page itself).
std::string Lie(const Langage& g, const std::string& texte, int courant, const std::string& soi) {
  // Escaping comes first so that the tags added below survive. The entities that Html makes have
  // lower-case names, so they are never taken for keywords.
  const std::string h = Html(texte);
  std::string out;
  size_t k = 0;
  const auto lettre = [](char c) {
    // A keyword is a run of capitals, digits and underscores, which may follow a "$".
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
  };
  const auto minuscule = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
  while (k < h.size()) {
    const size_t debut = k;
    const bool dollar = h[k] == '$' && k + 1 < h.size() && lettre(h[k + 1]);
    if (dollar || lettre(h[k])) {
      size_t fin = k + (dollar ? 1 : 0);
      while (fin < h.size() && lettre(h[fin])) ++fin;
      // Rejects a run that is part of a mixed word: in "ABCs" the run "ABC" is followed by a small
      // letter and stays plain text. The test on the capital before matters for a "$" that
      // directly follows a word.
      const bool entier = (debut == 0 || !(lettre(h[debut - 1]) || minuscule(h[debut - 1]))) &&
                          (fin == h.size() || !minuscule(h[fin]));
      const std::string mot = h.substr(debut, fin - debut);
      const std::string cible = entier ? Cible(g, mot, courant) : std::string();
      // The word comes from text already escaped, so it is added as it stands. An empty `soi`
      // suppresses no link.
      out += !cible.empty() && cible != soi ? "<a href=\"" + cible + "\">" + mot + "</a>" : mot;
      k = fin;
      continue;
    }
    out += h[k++];
  }
  return out;
}

// Opens the page and leaves body and html open; the caller must add the closing tags. `titre` and
// `motsCles` are escaped here and must arrive raw.
std::string Entete(const Mots& m, const std::string& titre, const std::string& motsCles) {
  return std::string("<!DOCTYPE html>\n<html lang=\"") + m.lang + "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
         Html(titre) + "</title>\n<meta name=\"keywords\" content=\"" + Html(motsCles) +
         "\">\n</head>\n<body>\n<p><a href=\"index.html\">" + m.sommaire + "</a> | <a href=\"commandes.html\">" +
         m.reference + "</a></p>\n<h1>" + Html(titre) + "</h1>\n";
}

// Expects at least one line; the number of lines picks the singular or plural wording.
std::string BlocExemple(const Mots& m, const Exemple& x) {
  std::string t;
  for (const std::string& l : x.lignes) t += (t.empty() ? "" : "\n") + Html(l);
  return "<p>" + std::string(x.lignes.size() > 1 ? m.guides : m.guide) + " <b>" + Html(x.fichier) + "</b>:</p>\n<pre class=\"guide\" title=\"" +
         Html(x.fichier) + "\">" + t + "</pre>\n";
}

std::string ListeMessages(const std::vector<Bilingue>& messages, bool francais) {
  std::string t = "<ul>\n";
  for (const Bilingue& b : messages) t += "<li><code>" + Html(Texte(b, francais)) + "</code></li>\n";
  return t + "</ul>\n";
}

// Replaces a file already there. Binary mode writes the bytes as they were built. False when the
// file cannot be opened.
bool Ecrit(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  return bool(out);
}

// Takes `courant` so that the same rules link first to the commands of the page they appear on.
std::string Regles(const Langage& g, int courant) {
  std::string t = "<ul>\n";
  for (const Bilingue& r : ReglesCommunes()) t += "<li>" + Lie(g, Texte(r, g.francais), courant, "") + "</li>\n";
  return t + "</ul>\n";
}

// Writes the contents page, the paragraph pages and the command pages of one language. The global
// language must already be that of g. A page that fails makes the result false, but the rest are
// still written.
bool EcritLangue(const fs::path& dossier, const Langage& g) {
  const Mots& m = g.m;
  fs::create_directories(dossier);
  bool ok = true;
  std::string sommaire = Entete(m, m.reference, std::string(m.reference)) + "<h2>" + m.regles + "</h2>\n" +
                         Regles(g, -1) + "<h2>" + m.commandes + "</h2>\n<ul>\n";
  for (int p = 0; p < kNombreParagraphesListe; ++p) {
    const size_t ip = size_t(p);
    const std::string nom = g.ici.noms[ip], page = PageParagraphe(p);
    sommaire += "<li><a href=\"" + page + "\">" + Html(nom) + "</a>: " + Lie(g, g.roles[ip], p, "") + "</li>\n";
    const TexteParagraphe& tp = TextesParagraphes()[ip];

    // Both languages' names go into the page's keywords, so the paragraph can be found under
    // either.
    std::string motsCles = nom + ", " + g.autre.noms[ip];
    for (const std::string& c : g.ici.commandes[ip]) motsCles += ", " + c;
    std::string texte = Entete(m, std::string(m.paragraphe) + " " + nom, motsCles);
    texte += "<p><b>" + Html(nom) + "</b> (" + m.autre + ": <b>" + Html(g.autre.noms[ip]) + "</b>) " +
             Lie(g, g.roles[ip], p, page) + "</p>\n<h2>" + m.syntaxe + "</h2>\n<p>" +
             Lie(g, Texte(tp.forme, g.francais), p, page) + "</p>\n" + Regles(g, p);
    texte += "<h2>" + std::string(m.commandes) + "</h2>\n<table border=\"1\" cellpadding=\"3\">\n";
    for (size_t i = 0; i < g.ici.commandes[ip].size(); ++i) {
      const int32_t id = BaseAideCommandes(p) + int32_t(i);
      const std::string fichier = PageCommande(g, p, i);
      // The anchor is "c" and the id, whatever the file name of the command's page; the link back
      // from that page is built the same way. The other language's keyword is taken at the same
      // position i, so both lists must name their commands in one order.
      texte += "<tr><td><a name=\"c" + std::to_string(id) + "\"></a><a href=\"" + fichier + "\"><b>" +
               Html(g.ici.commandes[ip][i]) + "</b></a></td><td>" + Html(g.autre.commandes[ip][i]) + "</td><td>" +
               Html(g.ici.lignes[ip][i]) + "</td></tr>\n";
    }
    texte += "</table>\n";
    if (!g.exemples.paragraphes[ip].lignes.empty())
      texte += "<h2>" + std::string(m.exemple) + "</h2>\n" + BlocExemple(m, g.exemples.paragraphes[ip]);
    // A copy, because the common messages are appended and the shared table must stay as it is.
    std::vector<Bilingue> messages = tp.messages;
    messages.insert(messages.end(), MessagesCommuns().begin(), MessagesCommuns().end());
    texte += "<h2>" + std::string(m.messages) + "</h2>\n" + ListeMessages(messages, g.francais);
    texte += "</body>\n</html>\n";
    // Ecrit stands before && so that it runs even when ok is already false.
    ok = Ecrit(dossier / page, texte) && ok;

    for (size_t i = 0; i < g.ici.commandes[ip].size(); ++i) {
      const int32_t id = BaseAideCommandes(p) + int32_t(i);
      const std::string fichier = PageCommande(g, p, i), mot = g.ici.commandes[ip][i];
      const TexteCommande* t = g.ici.textes[ip][i];
      std::string c = Entete(m, mot + " (" + nom + ")", mot + ", " + g.autre.commandes[ip][i] + ", " + nom);
      c += "<p><b>" + Html(g.ici.lignes[ip][i]) + "</b></p>\n<p>" + m.autre + ": <b>" +
           Html(g.autre.commandes[ip][i]) + "</b>. " + m.paragraphe + " <a href=\"" + page + "#c" +
           std::to_string(id) + "\">" + Html(nom) + "</a>.</p>\n";
      c += "<h2>" + std::string(m.syntaxe) + "</h2>\n";
      // A transformation's help line names the paragraph's action alone: its form below says it all.
      if (p != 4) c += "<p><code>" + Html(g.ici.syntaxes[ip][i]) + "</code></p>\n";
      // main stops beforehand if a listed command lacks its texts, so t is set here in practice.
      if (t) {
        c += "<p>" + Lie(g, Texte(t->forme, g.francais), p, fichier) + "</p>\n";
        const std::string court = g.francais ? t->courtFr : t->courtEn;
        const std::string courtAutre = g.francais ? t->courtEn : t->courtFr;
        // An empty short form in this page's language leaves the line out. Both forms must be
        // non-null, since strings are made from them.
        if (!court.empty())
          c += "<p>" + std::string(m.court) + ": <b>" + Html(court) + "</b> (" + m.autre + ": <b>" +
               Html(courtAutre) + "</b>).</p>\n";
        c += "<h2>" + std::string(m.sens) + "</h2>\n<p>" + Lie(g, Texte(t->sens, g.francais), p, fichier) +
             "</p>\n";
      }
      c += "<h2>" + std::string(m.exemple) + "</h2>\n";
      const Exemple& x = g.exemples.commandes[ip][i];
      if (!x.lignes.empty())
        c += BlocExemple(m, x);
      else if (t && Texte(t->exemple, g.francais))
        c += "<p>" + std::string(m.ecrit) + "</p>\n<pre class=\"written\">" + Html(Texte(t->exemple, g.francais)) +
             "</pre>\n";
      // Gets the same x as the example above; when x is empty, it looks for a program written for
      // the command.
      if (t) c += SectionSortie(g, p, *t, x);
      c += "<h2>" + std::string(m.messages) + "</h2>\n";
      c += t && !t->messages.empty() ? ListeMessages(t->messages, g.francais) : "<p>" + std::string(m.aucun) + "</p>\n";
      c += "<p>" + std::string(m.communs) + " <a href=\"" + page + "\">" + Html(nom) + "</a>.</p>\n<p>" + m.ligne +
           "</p>\n</body>\n</html>\n";
      ok = Ecrit(dossier / fichier, c) && ok;
    }
  }
  sommaire += "</ul>\n</body>\n</html>\n";
  // Written last, because the loop adds one entry per paragraph to it.
  return Ecrit(dossier / "commandes.html", sommaire) && ok;
}

// The listed commands that have no texts, named for the message.
std::string SansTexte(const Liste& l) {
  std::string out;
  for (int p = 0; p < kNombreParagraphesListe; ++p)
    for (size_t i = 0; i < l.commandes[size_t(p)].size(); ++i)
      if (!l.textes[size_t(p)][i]) out += " " + l.noms[size_t(p)] + "/" + l.commandes[size_t(p)][i];
  return out;
}

}  // namespace

// Returns 2 for a wrong number of arguments, 1 when preparing or writing fails, 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr,
                 "usage: command_reference <help folder> <written pages folder> <GUIDE sources folder> "
                 "<folder of the engines and GUIDE folders> <scratch folder>\n");
    return 2;
  }
  const fs::path aide = argv[1], ecrites = argv[2], guide = argv[3], bin = argv[4], brouillon = argv[5];
  // The French lists are read first and hold their own strings, so the switch to English for the
  // second does not alter them.
  const Liste fr = LitListes(0), en = LitListes(1);
  // Checked before Prepare, so an incomplete table stops the tool before the scratch folder is
  // erased or an engine is loaded.
  if (const std::string sans = SansTexte(fr) + SansTexte(en); !sans.empty()) {
    std::fprintf(stderr, "command_reference: commands without their texts:%s\n", sans.c_str());
    return 1;
  }
  Execution xfr, xen;
  if (!Prepare(xfr, 0, bin, brouillon) || !Prepare(xen, 1, bin, brouillon)) return 1;
  // Examples are looked for in the GUIDE sources, while the runs use the engines' folder; the file
  // name ties the two together.
  const Exemples exFr = ChercheExemples(LitProgrammes(guide / "fr"), fr);
  const Exemples exEn = ChercheExemples(LitProgrammes(guide / "en"), en);
  // `ici` and `autre` change places between the two, which lets each page show the other build's
  // keyword beside its own.
  const Langage lfr{kFr, fr, en, kRoleFr, exFr, true, ecrites / "fr", &xfr};
  const Langage len{kEn, en, fr, kRoleEn, exEn, false, ecrites / "en", &xen};
  // The pages' keywords are those of their own language.
  ChoisitLangue(0);
  // The result is kept instead of returned at once, so the English pages are written even if a
  // French one failed.
  const bool okFr = EcritLangue(aide / "fr", lfr);
  ChoisitLangue(1);
  const bool okEn = EcritLangue(aide / "en", len);
  if (!okFr || !okEn) {
    std::fprintf(stderr, "command_reference: cannot write the pages under %s\n", argv[1]);
    return 1;
  }
  return 0;
}
