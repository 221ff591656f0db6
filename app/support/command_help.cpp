#include "app/support/command_help.h"

#include "app/support/text_helpers.h"
#include "app/texts/english_keyword_help.h"
#include "app/texts/interface_words.h"

namespace {

using namespace motcle;

const std::string kObjectList = "liste de noms ou numéros d'objets";

std::string Word(int n) { return FormateLibelle(MotsCles[n], -1); }

struct Help {
  std::string value, description;
};

// The French row of MotsCles entry n; false for an entry without a row.
// "¤" at the start of a description stands for "nombre de ", "#" for "sortie des ".
bool FrenchHelp(int n, bool problem, Help& h) {
  auto set = [&h](std::string value, std::string description) {
    h = {std::move(value), std::move(description)};
    return true;
  };
  switch (n) {
    case kFormat:
      return set(Word(kLibre) + "\\" + Word(kBinaire) + "\\" + Word(kDbinaire) + "\\" + Word(kSbinaire) +
                     "; ou = un format FORTRAN;",
                 std::string(problem ? "format de lecture des données" : "format pour les objets sauvegardés") +
                     " (défaut: FORMAT = " + Word(kLibre) + ";)");
    case kObjets:
      return problem ? set("entier;", "nombre d'objets du fichier des données")
                     : set(kObjectList + ";", "noms ou numéros des objets à sauvegarder");
    case kAdd: return set("entier;", "nombre d'objets ajoutés par transformation");
    case kFichier: return set("nom de fichier;", problem ? "fichier des données" : "fichier de sauvegarde");
    case kTitre: return set("texte;", "pour identifier les sorties");
    case kDonnees: return set("[", "pour afficher les données");
    case kBref: return set("[", "pour ne pas afficher le dictionnaire des objets");
    case kSujets: return set("entier;", "nombre maximum de sujets à prendre en compte");
    case kNoms: return set("liste de noms;", "noms attribués aux objets");
    case kAlpha: return set(kObjectList + ";", "noms ou numéros des objets de type \"textuel\"");
    case kUtiles:
      return set(kObjectList + ";", std::string("noms ou numéros des objets utiles pour l") +
                                        (problem ? "'analyse" : "e plan"));
    case kManquant: return set("liste de réels;", "valeurs numériques pour les données manquantes");
    case kMinimum: return set("liste de réels;", "liste des valeurs numériques minimales admissibles");
    case kMaximum: return set("liste de réels;", "liste des valeurs numériques maximales admissibles");
    case kLabel: return set("nom ou numéro;", "désigne un objet qui ne sert qu'à identifier les sujets");
    case kFrequence: return set("nom ou numéro;", "désigne un objet servant de facteur de répétition");
    case kComplets: return set("[", "ne conserve que les sujets sans données manquantes");
    case kCodes:
      return set("(" + kObjectList + ") = liste d'entiers;", "codes numériques possibles pour les objets indiqués");
    case kBornes: return set("(" + kObjectList + ") = liste de réels;", "bornes de classes pour les objets indiqués");
    case kTextes:
      return set("(" + kObjectList + ") = liste de textes;",
                 "chaînes de caractères autorisées pour les objets indiqués");
    case kCreer: return set("", "un paragraphe " + MotsCles[kTransformations]);
    case kBoucle: return set("", "DO_ a=b>c:d ; ENDDO;");
    case kIfThen: return set("", "IF ( ) THEN  ; ENDIF;");
    case kIfThenElse: return set("", "IF ( ) THEN  ; ELSE  ; ENDIF;");
    case kGfacteurs: return set("entier;", "¤facteurs structurant les groupes");
    case kOccasions: return set("entier;", "nombre d'occasions");
    case kOpoids: return set("liste de réels;", "poids associés aux occasions");
    case kOfacteurs: return set("entier;", "¤facteurs structurant les occasions");
    case kOnoms: return set("liste de noms;", "noms des O-facteurs (OFAC valeurs)");
    case kOstructure:
      return set("(nom ou numéro d'objet) = liste d'entiers;", "pour chaque O-facteur, liste de OCCA entiers");
    case kDependantes: return set("entier;", "¤variables dépendantes");
    case kCovariables: return set("entier;", "¤covariables");
    case kVnoms: return set("liste de noms;", "noms des variables dépendantes et covariables");
    case kStatistiques: return set("[", "#statistiques de base");
    case kGsymboles: return set("liste de lettres;", "lettres symbolisant les G-facteurs");
    case kOsymboles: return set("liste de lettres;", "lettres symbolisant les O-facteurs");
    case kGlabels: return set("liste de textes;", "noms des groupes");
    case kOlabels: return set("liste de textes;", "noms des occasions");
    case kKalder: return set("nom de fichier;", "fichier pour la sauvegarde des données au format KalDER");
    case kGmaximum: return set("entier;", "nombre maximum de groupes (défaut 500)");
    case kFormules: return set("liste de formules de comparaisons;", "formules de comparaisons (séparées par ?)");
    case kRabscisses: return set("liste de réels;", "valeurs utilisées en abscisse (régression polynomiale)");
    case kPartition: return set("[", "sortie de la partition des observations et des moyennes");
    case kDescription:
      return set("COEFF,STAT\\GSTAT,CORREL\\GCORREL,COVAR," + MotsCles[kScp] + "; ",
                 "ou = " + Word(kRien) + "\\" + Word(kBref) + "\\" + Word(kNormal) + "\\" + Word(kDetail) + "\\" +
                     Word(kTout) + "; choix des statistiques descriptives");
    case kProtocole: return set("[", "sortie du protocole dérivé");
    case kPfichier: return set("nom de fichier;", "fichier de sauvegarde du protocole dérivé");
    case kDiscriminante: return set("[", "analyse discriminante");
    case kSpecifique: return set("[", "choix du modèle vis-à-vis des groupes");
    case kAnova: return set("[;", "sortie du tableau ANOVA");
    case kHypotheses: return set("liste de réels;", "liste de DEP+COV valeurs (pour un degré de liberté)");
    case kFrequentiste: return set("[", "solution fréquentiste (effet négligeable/notable)");
    case kGarantie:
      return set("réel entre 0 et 1 (0.90 par défaut);", "garantie des énoncés fiducio-bayésiens (0 pour supprimer)");
    case kLimites: return set("liste de réels;", "liste de DEP limites (effet négligeable/notable)");
    case kTable: return set("[;", "sortie du tableau de la partition des observations");
    case kPformat: return set("un format FORTRAN; (correspondant aux valeurs sauvegardées)", "défaut: ( A8 , (T9,4G15.7) )");
    case kUnivarie: return set("[", "#procédures inférentielles univariées");
    case kMultivarie: return set("[", "#procédures inférentielles multivariées");
    default: return false;
  }
}

// The rows in the order in which they are compared; the first equal keyword decides.
constexpr int kOrder[] = {
    kFormat, kObjets, kAdd, kFichier, kTitre, kDonnees, kBref, kSujets, kNoms, kAlpha, kUtiles,
    kManquant, kMinimum, kMaximum, kLabel, kFrequence, kComplets, kCodes, kBornes, kTextes,
    kCreer, kBoucle, kIfThen, kIfThenElse, kGfacteurs, kOccasions, kOpoids, kOfacteurs, kOnoms,
    kOstructure, kDependantes, kCovariables, kVnoms, kStatistiques, kGsymboles, kOsymboles,
    kGlabels, kOlabels, kKalder, kGmaximum, kFormules, kRabscisses, kPartition, kDescription,
    kProtocole, kPfichier, kDiscriminante, kSpecifique, kAnova, kHypotheses, kFrequentiste,
    kGarantie, kLimites, kTable, kPformat, kUnivarie, kMultivarie,
};

void ExpandFrenchMarker(std::string& description) {
  const std::string count = "¤", output = "#";
  if (description.starts_with(count))
    description.replace(0, count.size(), "nombre de ");
  else if (description.starts_with(output))
    description.replace(0, output.size(), "sortie des ");
}

}  // namespace

std::string LigneAideCommande(const std::string& keyword, const std::string& paragraph, int16_t mode) {
  std::string value, description;
  if (Langue != 0) {
    DecritCommandeAnglais(keyword, paragraph, mode, value, description);
  } else {
    const bool problem = paragraph == MotsCles[kProbleme];
    for (int n : kOrder) {
      if (keyword != MotsCles[n]) continue;
      Help help;
      FrenchHelp(n, problem, help);
      value = help.value;
      description = help.description;
      ExpandFrenchMarker(description);
      break;
    }
  }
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
