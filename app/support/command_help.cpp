#include "app/support/command_help.h"

#include <cctype>
#include <vector>

#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace {

using namespace motcle;

const std::string kListeObjets = "liste de noms ou numéros d'objets";
const std::string kObjectList = "list of names or identification numbers";

// Option words appear in the help without their access-key mark, in capitals:
// the French help with its accented capitals, the English one letter by letter.
std::string Word(int n) { return FormateLibelle(MotsCles[n], -1); }
std::string Cleaned(const std::string& word) {
  std::string out;
  for (char c : word)
    if (c != '&') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

struct Help {
  std::string value, description;
};

struct Row {
  int keyword;
  Help french, english;
};

// The help of the keywords of MotsCles, French then English, given whether the
// paragraph is $PROBLEM; in the order in which they are compared, the first
// equal keyword deciding. A description's leading "¤" stands for "nombre de " /
// "number of ", its leading "#" for "sortie des " / "to display ".
std::vector<Row> Rows(bool problem) {
  return {
      {kFormat,
       {Word(kLibre) + "\\" + Word(kBinaire) + "\\" + Word(kDbinaire) + "\\" + Word(kSbinaire) +
            "; ou = un format FORTRAN;",
        std::string(problem ? "format de lecture des données" : "format pour les objets sauvegardés") +
            " (défaut: FORMAT = " + Word(kLibre) + ";)"},
       {Cleaned(MotsCles[kLibre]) + "\\" + Cleaned(MotsCles[kBinaire]) + "\\" + Cleaned(MotsCles[kDbinaire]) + "\\" +
            Cleaned(MotsCles[kSbinaire]) + "; or = a FORTRAN format;",
        std::string(problem ? "input format of data" : "format for saved objects") +
            " (default: FORMAT = " + Cleaned(MotsCles[kLibre]) + ";)"}},
      {kObjets,
       {problem ? "entier;" : kListeObjets + ";",
        problem ? "nombre d'objets du fichier des données" : "noms ou numéros des objets à sauvegarder"},
       {problem ? "whole number;" : kObjectList + ";",
        problem ? "number of objects in the data file" : "names or identification numbers of the objects to be saved"}},
      {kAdd,
       {"entier;", "nombre d'objets ajoutés par transformation"},
       {"whole number;", "¤objects added by transformation"}},
      {kFichier,
       {"nom de fichier;", problem ? "fichier des données" : "fichier de sauvegarde"},
       {"file name;", problem ? "data file" : "save file"}},
      {kTitre, {"texte;", "pour identifier les sorties"}, {"text;", "to identify outputs"}},
      {kDonnees, {"[", "pour afficher les données"}, {"[", "#data"}},
      {kBref,
       {"[", "pour ne pas afficher le dictionnaire des objets"},
       {"[", "to do not display the dictionary of objects used"}},
      {kSujets,
       {"entier;", "nombre maximum de sujets à prendre en compte"},
       {"whole number;", "maximum number of subjects to take into account"}},
      {kNoms, {"liste de noms;", "noms attribués aux objets"}, {"list of names;", "names given to the objects"}},
      {kAlpha,
       {kListeObjets + ";", "noms ou numéros des objets de type \"textuel\""},
       {kObjectList + ";", "names or identification numbers of \"textual\" objects"}},
      {kUtiles,
       {kListeObjets + ";",
        std::string("noms ou numéros des objets utiles pour l") + (problem ? "'analyse" : "e plan")},
       {kObjectList + ";", std::string("names or identification numbers of the objects used for the ") +
                               (problem ? "analysis" : "design")}},
      {kManquant,
       {"liste de réels;", "valeurs numériques pour les données manquantes"},
       {"list of reals;", "real values for missing data"}},
      {kMinimum,
       {"liste de réels;", "liste des valeurs numériques minimales admissibles"},
       {"list of reals;", "list of minimum acceptable values"}},
      {kMaximum,
       {"liste de réels;", "liste des valeurs numériques maximales admissibles"},
       {"list of reals;", "list of maximum acceptable values"}},
      {kLabel,
       {"nom ou numéro;", "désigne un objet qui ne sert qu'à identifier les sujets"},
       {"name or identification number;", "to design an object used only to identify the subjects"}},
      {kFrequence,
       {"nom ou numéro;", "désigne un objet servant de facteur de répétition"},
       {"name or identification number;", "to design an object used as counting factor"}},
      {kComplets,
       {"[", "ne conserve que les sujets sans données manquantes"},
       {"[", "to keep only subjects without missing data"}},
      {kCodes,
       {"(" + kListeObjets + ") = liste d'entiers;", "codes numériques possibles pour les objets indiqués"},
       {"(" + kObjectList + ") = list of whole numbers;", "numerical codes authorized for the named objects"}},
      {kBornes,
       {"(" + kListeObjets + ") = liste de réels;", "bornes de classes pour les objets indiqués"},
       {"(" + kObjectList + ") = list of reals;", "bounds of subsets for the named objects"}},
      {kTextes,
       {"(" + kListeObjets + ") = liste de textes;", "chaînes de caractères autorisées pour les objets indiqués"},
       {"(" + kObjectList + ") = list of texts;", "strings of characters authorized for the named objects"}},
      {kCreer, {"", "un paragraphe " + MotsCles[kTransformations]}, {"", "a paragraph " + MotsCles[kTransformations]}},
      {kBoucle, {"", "DO_ a=b>c:d ; ENDDO;"}, {"", "DO_ a=b>c:d ; ENDO;"}},
      {kIfThen, {"", "IF ( ) THEN  ; ENDIF;"}, {"", "IF ( ) THEN  ; ENDIF;"}},
      {kIfThenElse, {"", "IF ( ) THEN  ; ELSE  ; ENDIF;"}, {"", "IF ( ) THEN  ; ELSE  ; ENDIF;"}},
      {kGfacteurs, {"entier;", "¤facteurs structurant les groupes"}, {"whole number;", "¤factors structuring groups"}},
      {kOccasions, {"entier;", "nombre d'occasions"}, {"whole number;", "¤occasions"}},
      {kOpoids,
       {"liste de réels;", "poids associés aux occasions"},
       {"list of reals;", "weights associated with occasions"}},
      {kOfacteurs,
       {"entier;", "¤facteurs structurant les occasions"},
       {"whole number;", "¤factors structuring occasions"}},
      {kOnoms,
       {"liste de noms;", "noms des O-facteurs (OFAC valeurs)"},
       {"list of names;", "names of the O-factors (OFAC values)"}},
      {kOstructure,
       {"(nom ou numéro d'objet) = liste d'entiers;", "pour chaque O-facteur, liste de OCCA entiers"},
       {"(name or identification number) = list of whole numbers;", "for each O-factor, list of OCCA whole numbers"}},
      {kDependantes, {"entier;", "¤variables dépendantes"}, {"whole number;", "¤dependent variables"}},
      {kCovariables, {"entier;", "¤covariables"}, {"whole number;", "¤covariables"}},
      {kVnoms,
       {"liste de noms;", "noms des variables dépendantes et covariables"},
       {"list of names;", "names of the dependent variables and covariables"}},
      {kStatistiques, {"[", "#statistiques de base"}, {"[", "output of basic statistics"}},
      {kGsymboles,
       {"liste de lettres;", "lettres symbolisant les G-facteurs"},
       {"list of letters;", "letters symbolizing the G-factors"}},
      {kOsymboles,
       {"liste de lettres;", "lettres symbolisant les O-facteurs"},
       {"list of letters;", "letters symbolizing the O-factors"}},
      {kGlabels, {"liste de textes;", "noms des groupes"}, {"list of texts;", "names of the groups"}},
      {kOlabels, {"liste de textes;", "noms des occasions"}, {"list of texts;", "names of the occasions"}},
      {kKalder,
       {"nom de fichier;", "fichier pour la sauvegarde des données au format KalDER"},
       {"file name;", "save file for data at the KalDER format"}},
      {kGmaximum,
       {"entier;", "nombre maximum de groupes (défaut 500)"},
       {"whole number;", "maximum number of groups (default 500)"}},
      {kFormules,
       {"liste de formules de comparaisons;", "formules de comparaisons (séparées par ?)"},
       {"list of comparison formulas;", "comparisons formulas (separated by ?)"}},
      {kRabscisses,
       {"liste de réels;", "valeurs utilisées en abscisse (régression polynomiale)"},
       {"list of reals;", "values used for X-axis (polynomial regression)"}},
      {kPartition,
       {"[", "sortie de la partition des observations et des moyennes"},
       {"[", "#the partition of the observations and the means"}},
      {kDescription,
       {"COEFF,STAT\\GSTAT,CORREL\\GCORREL,COVAR," + MotsCles[kScp] + "; ",
        "ou = " + Word(kRien) + "\\" + Word(kBref) + "\\" + Word(kNormal) + "\\" + Word(kDetail) + "\\" + Word(kTout) +
            "; choix des statistiques descriptives"},
       {"COEFF,STAT\\GSTAT,CORREL\\GCORREL,COVAR," + Cleaned(MotsCles[kScp]) + "; ",
        "or = " + Cleaned(MotsCles[kRien]) + "\\" + Cleaned(MotsCles[kBref]) + "\\" + Cleaned(MotsCles[kNormal]) +
            "\\" + Cleaned(MotsCles[kDetail]) + "\\" + Cleaned(MotsCles[kTout]) +
            "; to select the descriptive statistics"}},
      {kProtocole, {"[", "sortie du protocole dérivé"}, {"[", "#the derived protocol"}},
      {kPfichier,
       {"nom de fichier;", "fichier de sauvegarde du protocole dérivé"},
       {"file name;", "save file for the derived protocol"}},
      {kDiscriminante, {"[", "analyse discriminante"}, {"[", "discriminant analysis"}},
      {kSpecifique,
       {"[", "choix du modèle vis-à-vis des groupes"},
       {"[", "to select the model with respect to groups"}},
      {kAnova, {"[;", "sortie du tableau ANOVA"}, {"[;", "#the ANOVA table"}},
      {kHypotheses,
       {"liste de réels;", "liste de DEP+COV valeurs (pour un degré de liberté)"},
       {"list of reals;", "list of DEP+COV values (for one degree of freedom)"}},
      {kFrequentiste,
       {"[", "solution fréquentiste (effet négligeable/notable)"},
       {"[", "frequentist solution (negligible/notable effect)"}},
      {kGarantie,
       {"réel entre 0 et 1 (0.90 par défaut);", "garantie des énoncés fiducio-bayésiens (0 pour supprimer)"},
       {"real between 0 and 1 (0.90 by default);", "guarantee for fiducial Bayesian statements (0 to remove)"}},
      {kLimites,
       {"liste de réels;", "liste de DEP limites (effet négligeable/notable)"},
       {"list of reals;", "list of DEP limits (negligible/notable effect)"}},
      {kTable,
       {"[;", "sortie du tableau de la partition des observations"},
       {"[;", "#the table of the partition of the observations"}},
      {kPformat,
       {"un format FORTRAN; (correspondant aux valeurs sauvegardées)", "défaut: ( A8 , (T9,4G15.7) )"},
       {"a FORTRAN format; (corresponding to saved values)", "default: ( A8 , (T9,4G15.7) )"}},
      {kUnivarie, {"[", "#procédures inférentielles univariées"}, {"[", "#the univariate inferential procedures"}},
      {kMultivarie,
       {"[", "#procédures inférentielles multivariées"},
       {"[", "#the multivariate inferential procedures"}},
  };
}

void ExpandMarker(std::string& description, bool french) {
  const std::string count = "¤", output = "#";
  if (description.starts_with(count))
    description.replace(0, count.size(), french ? "nombre de " : "number of ");
  else if (description.starts_with(output))
    description.replace(0, output.size(), french ? "sortie des " : "to display ");
}

}  // namespace

std::string LigneAideCommande(const std::string& keyword, const std::string& paragraph, int16_t mode) {
  const bool french = Langue == 0;
  std::string value, description;
  for (const Row& row : Rows(paragraph == MotsCles[kProbleme])) {
    if (keyword != MotsCles[row.keyword]) continue;
    const Help& help = french ? row.french : row.english;
    value = help.value;
    description = help.description;
    break;
  }
  ExpandMarker(description, french);
  std::string syntax;
  if (value.starts_with("["))
    syntax = "[NO] " + keyword + ";";
  else if (value.starts_with("("))
    syntax = keyword + value;
  else if (paragraph == MotsCles[kTransformations])
    syntax = MotsCles[kCreer];
  else
    syntax = keyword + " = " + value;
  syntax = RemplaceTexte(syntax, ";", "");
  return syntax + (mode == 1 ? "" : " : " + description);
}

std::string DecritCommande(const std::string& keyword, const std::string& paragraph, int16_t mode) {
  return LigneAideCommande(keyword, paragraph, mode) +
         (Langue != 0 ? " [click here for help]" : " [cliquez ici pour de l'aide]");
}
