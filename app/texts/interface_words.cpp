#include "app/texts/interface_words.h"

#include <cstddef>

static void InitialiseMotsClesAnglais();

int16_t Langue = 1;
int16_t LangueMotsCles = 1;

std::string NomSansNom;
std::string MotStandard;
std::string MotGenerale;
std::string MotCorrelation;
std::string MotEt;
std::string MotSecours;
std::string AbregeDegresLiberte;
std::string MotGrandeur;

std::string MotImpossible;
std::string CalculImpossible;
std::string TraceImpossible;

std::string MotInfini;

void FixeMotInfini() { MotInfini = Langue == 0 ? "infini" : "infinity"; }

std::array<std::string, NombreMotsCles + 1> MotsCles;

namespace {

struct Keyword {
  const char* french;
  const char* english;  // nullptr: the same word in both languages
};

// One row per entry, in the table's fixed order.
constexpr std::array<Keyword, NombreMotsCles> kKeywords = {{
    {"$PROBLEME", "$PROBLEM"},
    {"$OBJETS", "$OBJECTS"},
    {"$CATEGORIES", nullptr},
    {"$TRANSFORMATIONS", nullptr},
    {"$SAUVEGARDE", "$SAVE"},
    {"$PLAN", "$DESIGN"},
    {"$COMPARAISONS", "$COMPARISONS"},
    {"$BAYES", nullptr},
    {"$STOP", nullptr},
    {"COLONNES", "COLUMNS"},
    {"FORMAT", nullptr},
    {"&Libre", "f&Ree"},
    {"&Binaire", "&Binary"},
    {"&Dbinaire", "&Dbinary"},
    {"&Sbinaire", "&Sbinary"},
    {"OBJETS", "OBJECTS"},
    {"ADD", nullptr},
    {"FICHIER", "FILE"},
    {"TITRE", "TITLE"},
    {"SUJETS", "SUBJECTS"},
    {"DONNEES", "DATA"},
    {"BREF", "BRIEF"},
    {"NOMS", "NAMES"},
    {"ALPHA", nullptr},
    {"LABEL", nullptr},
    {"FREQUENCE", "FREQUENCY"},
    {"UTILES", "USE"},
    {"MANQUANT", "MISSING"},
    {"MINIMUM", nullptr},
    {"MAXIMUM", nullptr},
    {"COMPLETS", "COMPLETE"},
    {"CODES", nullptr},
    {"BORNES", "BOUNDS"},
    {"TEXTES", "TEXTS"},
    {"créer", "create"},
    {"BOUCLE DO_", nullptr},
    {"IF THEN", nullptr},
    {"IF THEN ELSE", nullptr},
    {"GFACTEURS", "GFACTORS"},
    {"OCCASIONS", nullptr},
    {"OPOIDS", "OWEIGHTS"},
    {"DEPENDANTES", "DEPENDENT"},
    {"COVARIABLES", nullptr},
    {"VNOMS", "VNAMES"},
    {"OFACTEURS", "OFACTORS"},
    {"ONOMS", "ONAMES"},
    {"OSTRUCTURE", nullptr},
    {"GSYMBOLES", "GSYMBOLS"},
    {"OSYMBOLES", "OSYMBOLS"},
    {"GLABELS", nullptr},
    {"OLABELS", nullptr},
    {"STATISTIQUES", "STATISTICS"},
    {"KALDER", nullptr},
    {"GMAXIMUM", nullptr},
    {"FORMULES", "FORMULAS"},
    {"MOY", "MEA"},
    {"ORD", "INT"},
    {"RABSCISSES", "XCOEFFICIENTS"},
    {"PARTITION", nullptr},
    {"TABLE", nullptr},
    {"DESCRIPTION", nullptr},
    {"&Rien", "not&Hing"},
    {"&Normal", nullptr},
    {"&Bref", "&Brief"},
    {"&Détail", "&Detail"},
    {"to&Ut", "al&L"},
    {"SCP", "SSP"},
    {"PROTOCOLE", "PROTOCOL"},
    {"PFICHIER", "PFILE"},
    {"PFORMAT", nullptr},
    {"UNIVARIE", "UNIVARIATE"},
    {"MULTIVARIE", "MULTIVARIATE"},
    {"DISCRIMINANTE", "DISCRIMINANT"},
    {"SPECIFIQUE", "SPECIFIC"},
    {"ANOVA", nullptr},
    {"HYPOTHESES", nullptr},
    {"FREQUENTISTE", "FREQUENTIST"},
    {"GARANTIE", "GUARANTEE"},
    {"LIMITES", "LIMITS"},
}};

// Entries set to their French text before the language test; entry 52 is among
// them and is overwritten by its English text when the keywords are English.
constexpr std::array<int, 29> kSetFirst = {3,  4,  8,  9,  11, 17, 24, 25, 29, 30, 32, 36, 37, 38, 40,
                                           43, 47, 50, 51, 52, 53, 54, 59, 60, 61, 63, 70, 75, 76};

bool IsSetFirst(int number) {
  for (int n : kSetFirst)
    if (n == number) return true;
  return false;
}

}  // namespace

void InitialiseMotsDefaut() {
  MotStandard = "Standard";
  const bool french = Langue == 0;
  NomSansNom = french ? "sansnom" : "untitled";
  MotGenerale = french ? "générale" : "general";
  MotCorrelation = french ? "Corrélation" : "Correlation";
  MotEt = french ? " et " : " and ";
  MotSecours = french ? "secours" : "help";
  AbregeDegresLiberte = french ? "dl" : "df";
  MotGrandeur = french ? ":grandeur" : ":magnitude";
}

void InitialiseMotsCles() {
  for (int n : kSetFirst) MotsCles[n] = kKeywords[n - 1].french;
  if (LangueMotsCles != 0) {
    InitialiseMotsClesAnglais();
    return;
  }
  for (int n = 1; n <= NombreMotsCles; ++n)
    if (!IsSetFirst(n)) MotsCles[n] = kKeywords[n - 1].french;
}

static void InitialiseMotsClesAnglais() {
  for (int n = 1; n <= NombreMotsCles; ++n) {
    const Keyword& k = kKeywords[static_cast<std::size_t>(n - 1)];
    if (k.english) MotsCles[n] = k.english;
  }
}
