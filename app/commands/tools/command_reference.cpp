// Writes the help pages of the command language from the command window's own
// lists: one page a paragraph (at its help id, an anchor per command) and one
// page a command (at its help id), in aide/fr and aide/en under the folder
// given, with the keywords of both engine builds and the help line of each
// command. A command whose id is already a window's page (the written pages'
// folder holds it) keeps that page; its entry points to its paragraph's line.
//   command_reference <help folder> <written pages folder>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/commands/command_lists.h"
#include "app/support/command_help.h"
#include "app/texts/interface_words.h"

namespace {

struct Liste {
  std::array<std::string, kNombreParagraphesListe> noms;
  std::array<std::vector<std::string>, kNombreParagraphesListe> commandes, lignes;
};

Liste LitListes(int langue) {
  Langue = int16_t(langue);
  LangueMotsCles = int16_t(langue);
  InitialiseMotsCles();
  Liste l;
  for (int p = 0; p < kNombreParagraphesListe; ++p) {
    l.noms[size_t(p)] = NomParagrapheListe(p);
    l.commandes[size_t(p)] = CommandesParagraphe(p);
    for (const std::string& c : l.commandes[size_t(p)])
      l.lignes[size_t(p)].push_back(LigneAideCommande(c, l.noms[size_t(p)], 0));
  }
  return l;
}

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

struct Mots {
  const char* lang;
  const char* sommaire;
  const char* reference;
  const char* paragraphe;
  const char* commandes;
  const char* autre;
  const char* regles;
  const char* ligne;
};

const Mots kFr = {"fr",
                  "Sommaire",
                  "Le langage de commandes",
                  "Le paragraphe",
                  "Commandes",
                  "version anglaise",
                  "Une commande se termine par « ; », un paragraphe par « $/ », le programme par « $STOP$/ ». "
                  "Les mots clés peuvent être abrégés à leurs premières lettres.",
                  "Dans la fenêtre de commandes, un clic sur la commande de la liste affiche cette ligne sous "
                  "l'éditeur; un clic sur la ligne, ou le bouton droit sur la commande, ouvre cette page."};
const Mots kEn = {"en",
                  "Contents",
                  "The command language",
                  "The paragraph",
                  "Commands",
                  "French build",
                  "A command ends with \";\", a paragraph with \"$/\", the program with \"$STOP$/\". Keywords may "
                  "be shortened to their first letters.",
                  "In the command window, a click on the command in the list shows this line under the editor; "
                  "a click on the line, or the right button on the command, opens this page."};

std::string Entete(const Mots& m, const std::string& titre, const std::string& motsCles) {
  return std::string("<!DOCTYPE html>\n<html lang=\"") + m.lang + "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
         Html(titre) + "</title>\n<meta name=\"keywords\" content=\"" + Html(motsCles) +
         "\">\n</head>\n<body>\n<p><a href=\"index.html\">" + m.sommaire + "</a> | <a href=\"commandes.html\">" +
         m.reference + "</a></p>\n<h1>" + Html(titre) + "</h1>\n";
}

bool Ecrit(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  return bool(out);
}

bool EcritLangue(const std::filesystem::path& dossier, const std::filesystem::path& ecrites, const Mots& m,
                 const Liste& ici, const Liste& autre,
                 const std::array<const char*, kNombreParagraphesListe>& roles) {
  std::filesystem::create_directories(dossier);
  bool ok = true;
  std::string sommaire = Entete(m, m.reference, std::string(m.reference)) + "<p>" + m.regles + "</p>\n<ul>\n";
  for (int p = 0; p < kNombreParagraphesListe; ++p) {
    const size_t ip = size_t(p);
    const std::string nom = ici.noms[ip], page = std::to_string(AideParagraphe(p)) + ".html";
    sommaire += "<li><a href=\"" + page + "\">" + Html(nom) + "</a>: " + roles[ip] + "</li>\n";

    std::string motsCles = nom + ", " + autre.noms[ip];
    for (const std::string& c : ici.commandes[ip]) motsCles += ", " + c;
    std::string texte = Entete(m, std::string(m.paragraphe) + " " + nom, motsCles);
    texte += "<p><b>" + Html(nom) + "</b> (" + m.autre + ": <b>" + Html(autre.noms[ip]) + "</b>) " + roles[ip] +
             "</p>\n<p>" + m.regles + "</p>\n<h2>" + m.commandes + "</h2>\n<table border=\"1\" cellpadding=\"3\">\n";
    for (size_t i = 0; i < ici.commandes[ip].size(); ++i) {
      const int32_t id = BaseAideCommandes(p) + int32_t(i);
      const std::string fichier = std::to_string(id) + ".html";
      const bool pageFenetre = std::filesystem::exists(ecrites / fichier);
      texte += "<tr><td><a name=\"c" + std::to_string(id) + "\"></a>" +
               (pageFenetre ? "<b>" + Html(ici.commandes[ip][i]) + "</b>"
                            : "<a href=\"" + fichier + "\"><b>" + Html(ici.commandes[ip][i]) + "</b></a>") +
               "</td><td>" + Html(autre.commandes[ip][i]) + "</td><td>" + Html(ici.lignes[ip][i]) + "</td></tr>\n";
      if (pageFenetre) continue;

      std::string commande = Entete(m, ici.commandes[ip][i] + " (" + nom + ")",
                                    ici.commandes[ip][i] + ", " + autre.commandes[ip][i] + ", " + nom);
      commande += "<p><b>" + Html(ici.lignes[ip][i]) + "</b></p>\n<p>" + m.autre + ": <b>" +
                  Html(autre.commandes[ip][i]) + "</b>.</p>\n<p>" + m.paragraphe + " <a href=\"" + page + "#c" +
                  std::to_string(id) + "\">" + Html(nom) + "</a>: " + roles[ip] + "</p>\n<p>" + m.ligne +
                  "</p>\n</body>\n</html>\n";
      ok = Ecrit(dossier / fichier, commande) && ok;
    }
    texte += "</table>\n</body>\n</html>\n";
    ok = Ecrit(dossier / page, texte) && ok;
  }
  sommaire += "</ul>\n</body>\n</html>\n";
  return Ecrit(dossier / "commandes.html", sommaire) && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: command_reference <help folder> <written pages folder>\n");
    return 2;
  }
  const Liste fr = LitListes(0), en = LitListes(1);
  const std::filesystem::path aide = argv[1], ecrites = argv[2];
  if (!EcritLangue(aide / "fr", ecrites / "fr", kFr, fr, en, kRoleFr) ||
      !EcritLangue(aide / "en", ecrites / "en", kEn, en, fr, kRoleEn)) {
    std::fprintf(stderr, "command_reference: cannot write the pages under %s\n", argv[1]);
    return 1;
  }
  return 0;
}
