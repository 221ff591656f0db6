/*
 * Supplies the French and English wording about the program's commands: syntax, meaning, example
 * and engine messages of each one, the rules and messages common to them, and the place where each
 * shows in the listing. A text is a Bilingue, French first, and a pair of null pointers marks one
 * that is absent. Each function builds a const table on its first call and returns a reference to
 * it, so they may be called in any order. The tables about single commands are joined by the
 * paragraph's index, 0 for $PROBLEME to 6 for $COMPARAISONS, together with the keyword constant.
 */
#include "app/commands/tools/command_page_texts.h"

#include "app/texts/interface_words.h"

namespace {

using namespace motcle;

// The engine's own wording of the messages, as its log shows them.
const Bilingue kPasDEgal = {"Pas de = après … pour le mot clé …", "Missing = after … for keyword …"};
// The first "…" is the word found, the second the keyword it was meant to shorten. The forms
// admitted are those in the rows of TextesCommandes: DONNEES has "DON" as its shortest, so "DO" is
// too short. Change a short form there only if the engine admits it.
const Bilingue kNonAbrege = {"… non admis comme abréviation de …", "… not a legal abbreviation for …"};
// The gaps are the text found and then the text expected, in the same order in both languages. The
// mark is the single character "…", three bytes in UTF-8. The three periods that end "On continue
// tout de même..." in the FORMULES row belong to the wording and are not a gap, so a search for
// gaps must not treat the two alike.
const Bilingue kTexteIllegal = {"Texte illégal trouvé: … au lieu de …", "Illegal text found: … instead of …"};
// One of the six constants that only MessagesCommuns uses: a missing number is not tied to one
// command, so repeating it in the rows of TextesCommandes would tell the reader nothing about a
// particular one. Its single gap closes the sentence.
const Bilingue kPasDeNombre = {"Pas de nombre …", "Missing number …"};
// This one has no gap, so neither the number nor the command can be told from the message alone.
// Code that fills or highlights gaps must accept a text without one.
const Bilingue kTropDeChiffres = {"Trop de chiffres.", "Too many figures."};
// Concerns the step and the end of a run. In "1>2:0.25", the form explained in ReglesCommunes, 2
// is the limit and 0.25 the increment, and the run gives 1, 1.25, 1.5, 1.75, 2. The French text
// ends with a period and the English one does not; the texts quote the engine, so they are kept
// letter for letter.
const Bilingue kIncrement = {"Incrément et limite incohérents.", "Increment and limit are inconsistent"};
// Applies to a list given without its "(objet)": "CODES=1,2;" names no object, while
// "CODES(G)=1,2;" does. The gap is the kind of list, which is why one constant serves the CODES,
// BORNES and TEXTES rows, and the $CATEGORIES paragraph as well.
const Bilingue kListeSansObjet = {"Une liste de … a été donnée sans qu'aucun objet ne lui soit associé.",
                                  "A list of … was given but no object was associated to it."};
// Says that the two lists of one object differ in length, as with CODES(G)=1,2,3 and NOMS(G)=A,B,
// two names for three codes. It stands in the rows of CODES, BORNES and TEXTES and in that of the
// $CATEGORIES paragraph. The NOMS row has the two messages that follow instead.
const Bilingue kNomsCodes = {"Noms et codes/textes/bornes ne correspondent pas pour l'objet …",
                             "Names and codes/texts/bounds do not match for object …"};
// The case where the names have nothing to go with: NOMS(G)=A,B without any CODES, BORNES or
// TEXTES for G. Only the NOMS row of $CATEGORIES uses it, since that is the command to which the
// missing list must be added.
const Bilingue kNomsSans = {"Des noms sont donnés sans codes/textes/bornes associés pour l'objet …",
                            "Names given but no corresponding codes/texts/bounds for object …"};
// Unlike the two messages before it, this one counts over the whole paragraph and has no gap for
// an object, so it cannot say which list is wrong. That explains its advice to enter the whole
// paragraph again, and its place both in the NOMS row and in the row of the paragraph.
const Bilingue kTotaux = {"Nombre total de noms et nombre total de codes/textes/bornes ne correspondent pas. "
                          "Redonnez entièrement le paragraphe.",
                          "Total number of names does not correspond to total number of codes/texts/bounds. "
                          "Reenter whole paragraph."};
// Carries two gaps, what the error concerns and the zone where it was detected. Both the row for
// creating an object and the $TRANSFORMATIONS paragraph show it, because it announces an error
// found anywhere in the paragraph; the narrower messages, such as a missing ")THEN", stand in the
// rows of the statements they belong to.
const Bilingue kTransfo = {"*** ERREUR dans le paragraphe TRANSFORMATIONS, détectée sur … Zone où l'erreur a été "
                           "detectée: …",
                           "*** ERROR in TRANSFORMATIONS paragraph concerning … Zone where error was detected: …"};
// Shown beside kTransfo in the same two places. The sentence it speaks of is a transformation
// statement, which the text of the paragraph says is closed by ";", so a forgotten ";" is the
// thing to look for.
const Bilingue kPasDeFin = {"Signe de FIN DE PHRASE non trouvé.", "END-OF-SENTENCE character not found."};
// Compares the objects used with what the plan needs: GFACTEURS + OCCASIONS × (DEPENDANTES +
// COVARIABLES). With 1 factor, 2 occasions, 1 dependent variable and 1 covariate that is 1 + 2 × 2
// = 5 objects. Any of the terms may be the wrong one, so the rows of UTILES, GFACTEURS, OCCASIONS,
// DEPENDANTES and COVARIABLES all refer to it, as does the $PLAN paragraph. The first gap takes
// the values of the four commands, the second the number of objects.
const Bilingue kNombres = {"*** ERREUR. les valeurs de GFACteurs, OCCAsions, DEPendantes, COVariables: … ne "
                           "correspondent pas au nombre d'objets utilisés: …",
                           "*** ERROR. The numbers of GFACtors, OCCAsions, DEPendent, COVariables: … do not "
                           "correspond to the number of objects used: …"};
// A letter stands for one factor in FORMULES, so it may not be given twice, within GSYMBOLES,
// within OSYMBOLES or across the two; both rows therefore refer to this message. The French text
// puts the symbol in parentheses and the English one does not, so the surroundings of the gap
// differ between the languages.
const Bilingue kSymbole = {"*** ERREUR. Un même symbole (…) est utilisé pour plusieurs facteurs.",
                           "*** ERROR. The same symbol … is used for more than one factor."};
// The limit counts both types together: 20 group factors and 7 occasion factors make 27, one too
// many, although neither number passes 26 alone. For that reason the message belongs to the
// GFACTEURS row and to the OFACTEURS row.
const Bilingue kTropDeFacteurs = {"*** ERREUR. Il y a plus de 26 facteurs de type G et/ou O.",
                                  "*** ERROR. There are more than 26 G and/or O type factors."};
// A warning, not an error: the run goes on and takes the factor's codes as numeric. It stands in
// the GFACTEURS row because declaring the factor brings it about, although the list it asks for is
// written in $CATEGORIES, as CODES, BORNES or TEXTES.
const Bilingue kSansCodes = {"* * * ATTENTION. Aucune liste codes/bornes/textes n'a été spécifiée pour le G-facteur … "
                             "dans le paragraphe CATEGORIES. On continue tout de même en supposant des codes "
                             "numériques.",
                             "* * * WARNING. No codes/bounds/texts were given for G-factor … in the CATEGORIES "
                             "paragraph. Going on anyway: Numeric codes are assumed"};
// The gaps are the factor, the number of values entered and the number of occasions, in that order
// in both languages. With OCCASIONS=4, "OSTRUCTURE(T)=1,1,2;" gives three values where four are
// needed, one whole number for each occasion.
const Bilingue kOstrIncomplete = {"*** ERREUR. La structure des Occasions (OSTR) est incomplète. Le nombre de valeurs "
                                  "entrées pour le Ofacteur … : … est inférieur au nombre d'Occasions: …",
                                  "*** ERROR. The structure of Occasions (OSTR) is incomplete. The number of values "
                                  "entered for Ofactor … : … is lower than the number of Occasions: …"};
// Belongs to two rows: OFACTEURS, because declaring an occasion factor creates the need for a
// structure, and OSTRUCTURE, because that is the command to add. It has no gap, so it does not
// name the factor.
const Bilingue kOstrAbsente = {"*** ERREUR. La structure des Occasions (OSTR) n'est pas fournie.",
                               "*** ERROR. The structure of Occasions (OSTR) was not specified."};
// The three gaps are the file, the unit that holds it already and the unit asked for. This one
// stops the run, since writing could destroy the file. The similar message in the FICHIER row of
// $PROBLEME is only a warning, because there the file is closed and read again from its start; the
// two must not be merged.
const Bilingue kFichierProtocole = {
    "*** ERREUR. Le fichier \"Protocole dérivé\": … est DEJA associé à l'unité … et non à l'unité … comme indiqué. "
    "Risque de destruction => Arrêt.",
    "*** ERROR. \"Derived Protocol\" file: … is ALREADY associated to unit …, not … as indicated. Destruction may "
    "occur => Execution stopped."};

}  // namespace

// Gives one row for each command, found by paragraph index and keyword constant together. The
// keyword alone is not enough: kNoms is in $OBJETS and in $CATEGORIES, kUtiles in $OBJETS and in
// $PLAN, and kFichier, kObjets and kFormat each in $PROBLEME and in $SAUVEGARDE. The paragraphs
// have 8, 9, 4, 3, 4, 17 and 17 rows, the same numbers as the commands that CommandesParagraphe is
// expected to list, and each ends with the same command, so a command added there needs a row
// here.
const std::vector<TexteCommande>& TextesCommandes() {
  // After the two keys a row holds the French and English short forms, the syntax, the
  // explanation, the example and the messages. Adjacent string literals are joined by the
  // language: a piece must keep its trailing blank or two words run together, and a lost comma
  // after the French text would swallow the English one and still compile. In the syntax and the
  // explanations "…" means "and so on"; in the messages it is a gap.
  static const std::vector<TexteCommande> textes = {
      // $PROBLEME
      {0, kTitre, "TITRE", "TITLE",
       {"TITRE='texte'; le texte entre apostrophes, une apostrophe du texte doublée.",
        "TITLE='text'; the text within apostrophes, an apostrophe of the text doubled."},
       {"Le titre figure en tête de chaque page du listage, après le numéro du problème; seuls les caractères "
        "que la largeur des pages laisse sont écrits.",
        "The title heads each page of the listing, after the problem number; only the characters that the page "
        "width leaves are written."},
       {nullptr, nullptr},
       {}},
      {0, kFichier, "FI", "FI",
       {"FICHIER='nom'; un nom sans dossier désigne un fichier du dossier du programme exécuté: celui où la "
        "fenêtre de commandes a enregistré son fichier .zep (celui du fichier .xpw pour Zadovud), non le dossier "
        "de Tarvo.",
        "FILE='name'; a name without a folder names a file of the folder of the program run: the one where the "
        "command window saved its .zep file (that of the .xpw file for Zadovud), not Tarvo's folder."},
       {"Le fichier des données, lu depuis son début pour chaque problème. Le nom est mis en capitales, sauf si "
        "les noms gardent leur casse.",
        "The data file, read from its start for each problem. The name is put in capitals unless names keep "
        "their case."},
       {nullptr, nullptr},
       {{"*** ATTENTION. Le fichier: … était DEJA associé à l'unité … et non à l'unité … comme indiqué dans le "
         "présent paragraphe PROB. En conséquence le fichier est REFERME et sa lecture se fera à partir du DEBUT "
         "quelle que soit l'option de rembobinage.",
         "*** WARNING. File: … was ALREADY associated to unit … and not to unit … as indicated in this PROB "
         "paragraph. Therefore file was CLOSED and reading will start at TOP of file regardless of the rewind "
         "option."},
        {"Lecture impossible du fichier de données: …", "The data file cannot be read: …"}}},
      {0, kFormat, "FORMAT", "FORMAT",
       {"FORMAT=LIBRE; ou BINAIRE, DBINAIRE, SBINAIRE; ou FORMAT='(format FORTRAN)';",
        "FORMAT=FREE; or BINARY, DBINARY, SBINARY; or FORMAT='(FORTRAN format)';"},
       {"LIBRE (le défaut) lit les valeurs de chaque sujet séparées par des blancs ou des virgules, sur une ou "
        "plusieurs lignes; un format entre parenthèses donne la place de chaque valeur dans la ligne; les formes "
        "binaires lisent un fichier non formaté en double (DBINAIRE) ou simple (SBINAIRE) précision.",
        "FREE (the default) reads each subject's values separated by blanks or commas, over one or more lines; a "
        "format within parentheses gives each value's place in the line; the binary forms read an unformatted "
        "file in double (DBINARY) or single (SBINARY) precision."},
       {"FORMAT=LIBRE;", "FORMAT=FREE;"},
       {{"*** ERREUR. Type de FORMAT inconnu.", "*** ERROR. Unknown FORMAT type."}}},
      {0, kObjets, "OBJ", "OBJ",
       {"OBJETS=n; un entier positif.", "OBJECTS=n; a positive whole number."},
       {"Le nombre de valeurs (objets) que le fichier donne pour chaque sujet, label compris. Les objets créés par "
        "transformation s'y ajoutent par ADD.",
        "The number of values (objects) that the file gives for each subject, label included. The objects created "
        "by transformation are added to it by ADD."},
       {nullptr, nullptr},
       {{"*** ERREUR. Le nombre d'OBJETS est NUL ou NEGATIF.", "*** ERROR. Number of OBJECTS is ZERO or NEGATIVE."}}},
      {0, kAdd, "ADD", "ADD",
       {"ADD=n; un entier, 0 par défaut.", "ADD=n; a whole number, 0 by default."},
       {"Le nombre d'objets que le paragraphe $TRANSFORMATIONS crée en plus des OBJETS lus; ils sont nommés à la "
        "suite dans NOMS du paragraphe $OBJETS.",
        "The number of objects that the $TRANSFORMATIONS paragraph creates beside the OBJECTS read; they are "
        "named after them in NAMES of the $OBJECTS paragraph."},
       {nullptr, nullptr},
       {}},
      {0, kBref, "BREF", "BRIEF",
       {"BREF; ou NO BREF; (le défaut).", "BRIEF; or NO BRIEF; (the default)."},
       {"Avec BREF, le listage ne donne pas le dictionnaire des objets utilisés, et les statistiques de base ne sont "
        "écrites que si STATISTIQUES est demandé.",
        "With BRIEF, the listing leaves out the dictionary of the objects used, and the basic statistics are "
        "written only when STATISTICS is asked for."},
       {"BREF;", "BRIEF;"},
       {}},
      {0, kDonnees, "DON", "DAT",
       {"DONNEES; ou NO DONNEES; (le défaut).", "DATA; or NO DATA; (the default)."},
       {"Avec DONNEES, le listage écrit les valeurs lues de chaque sujet, sous le titre « * * *  D O N N E E S : ».",
        "With DATA, the listing writes the values read for each subject, under the heading "
        "\"* * *  D A T A :\"."},
       {"DONNEES;", "DATA;"},
       {{"Lecture des données arrêtée au sujet … ==> enregistrement … illisible ou incomplet; les sujets "
         "précédents sont gardés.",
         "Data reading stopped at subject … ==> record … unreadable or incomplete; the preceding subjects are "
         "kept."}}},
      {0, kSujets, "SUJ", "SUB",
       {"SUJETS=n; un entier; sans lui, tous les sujets du fichier.",
        "SUBJECTS=n; a whole number; without it, every subject of the file."},
       {"Le nombre maximum de sujets lus: la lecture s'arrête après le n-ième.",
        "The most subjects read: reading stops after the n-th."},
       {"SUJETS=6;", "SUBJECTS=6;"},
       {}},
      // $OBJETS
      {1, kNoms, "NOM", "NAM",
       {"NOMS=nom,nom,…; des noms de 8 caractères au plus; V1>V4 donne V1,V2,V3,V4.",
        "NAMES=name,name,…; names of at most 8 characters; V1>V4 gives V1,V2,V3,V4."},
       {"Les noms des objets dans l'ordre du fichier, puis ceux des objets ajoutés (ADD). Un objet sans nom se "
        "désigne par son numéro.",
        "The objects' names in the file's order, then those of the added objects (ADD). An object without a name "
        "is named by its number."},
       {nullptr, nullptr},
       {}},
      {1, kAlpha, "ALPHA", "ALPHA",
       {"ALPHA=objet,objet,…; des noms ou numéros d'objets.", "ALPHA=object,object,…; object names or numbers."},
       {"Les objets dont la valeur est un texte (8 caractères) et non un nombre, par exemple un code de sujet "
        "écrit en lettres; un objet textuel sert de facteur par TEXTES du paragraphe $CATEGORIES.",
        "The objects whose value is a text (8 characters) rather than a number, for instance a subject code in "
        "letters; a text object serves as a factor through TEXTS of the $CATEGORIES paragraph."},
       {"ALPHA=ENFANT,SEXE,RECIT;", "ALPHA=CHILD,SEX,STORY;"},
       {}},
      {1, kLabel, "LAB", "LAB",
       {"LABEL=objet; un nom ou numéro d'objet.", "LABEL=object; an object name or number."},
       {"L'objet qui identifie chaque sujet dans le listage; il n'entre dans aucune analyse.",
        "The object that identifies each subject in the listing; it enters no analysis."},
       {nullptr, nullptr},
       {}},
      {1, kFrequence, "FREQ", "FREQ",
       {"FREQUENCE=objet; un nom ou numéro d'objet.", "FREQUENCY=object; an object name or number."},
       {"L'objet dont la valeur dit combien de fois compte la ligne du sujet (données groupées).",
        "The object whose value tells how many times the subject's line counts (grouped data)."},
       {"FREQUENCE=N;", "FREQUENCY=N;"},
       {}},
      {1, kUtiles, "UTIL", "USE",
       {"UTILES=objet,objet,…; des noms ou numéros d'objets, A>C pour une suite.",
        "USE=object,object,…; object names or numbers, A>C for a run."},
       {"Les objets gardés pour l'analyse; les autres sont lus puis laissés.",
        "The objects kept for the analysis; the others are read and left aside."},
       {"UTILES=GROUPE,X;", "USE=GROUP,X;"},
       {}},
      {1, kManquant, "MAN", "MIS",
       {"MANQUANT=v,v,…; une valeur par objet dans l'ordre; MANQUANT(objet)=v; pour un objet; 3*-1 répète.",
        "MISSING=v,v,…; one value per object in order; MISSING(object)=v; for one object; 3*-1 repeats."},
       {"La valeur qui, dans le fichier, marque une donnée manquante de l'objet.",
        "The value that marks a missing datum of the object in the file."},
       {"MANQUANT(X)=-99;", "MISSING(X)=-99;"},
       {}},
      {1, kMinimum, "MIN", "MIN",
       {"MINIMUM=v,v,…; ou MINIMUM(objet)=v; comme MANQUANT.", "MINIMUM=v,v,…; or MINIMUM(object)=v; as MISSING."},
       {"La plus petite valeur admise de l'objet; une valeur plus petite est tenue pour manquante.",
        "The smallest value admitted for the object; a smaller value is taken as missing."},
       {"MINIMUM(X)=0;", "MINIMUM(X)=0;"},
       {}},
      {1, kMaximum, "MAX", "MAX",
       {"MAXIMUM=v,v,…; ou MAXIMUM(objet)=v; comme MANQUANT.", "MAXIMUM=v,v,…; or MAXIMUM(object)=v; as MISSING."},
       {"La plus grande valeur admise de l'objet; une valeur plus grande est tenue pour manquante.",
        "The largest value admitted for the object; a larger value is taken as missing."},
       {"MAXIMUM(X)=20;", "MAXIMUM(X)=20;"},
       {}},
      {1, kComplets, "COMP", "COMP",
       {"COMPLETS; (le défaut) ou NO COMPLETS;", "COMPLETE; (the default) or NO COMPLETE;"},
       {"COMPLETS ne garde que les sujets sans donnée manquante dans les objets utiles; NO COMPLETS garde les "
        "autres.",
        "COMPLETE keeps only the subjects without a missing datum in the objects used; NO COMPLETE keeps the "
        "others too."},
       {"COMPLETS;", "COMPLETE;"},
       {}},
      // $CATEGORIES
      {2, kCodes, "COD", "COD",
       {"CODES(objet,…)=c,c,…; des entiers, 1>4 pour une suite.",
        "CODES(object,…)=c,c,…; whole numbers, 1>4 for a run."},
       {"Les codes des modalités du facteur, dans leur ordre: le premier code donne la modalité 1 (G1 dans "
        "FORMULES).",
        "The codes of the factor's levels, in their order: the first code gives level 1 (G1 in FORMULAS)."},
       {nullptr, nullptr},
       {kListeSansObjet, kNomsCodes}},
      {2, kBornes, "BOR", "BOU",
       {"BORNES(objet,…)=b,b,…; des réels croissants.", "BOUNDS(object,…)=b,b,…; increasing reals."},
       {"Les bornes des classes d'un objet numérique qui sert de facteur: chaque intervalle entre deux bornes est "
        "une modalité.",
        "The class bounds of a numerical object that serves as a factor: each interval between two bounds is a "
        "level."},
       {"BORNES(X)=0,1,2,5;", "BOUNDS(X)=0,1,2,5;"},
       {kListeSansObjet, kNomsCodes}},
      {2, kTextes, "TEX", "TEX",
       {"TEXTES(objet,…)=texte,texte,…;", "TEXTS(object,…)=text,text,…;"},
       {"Les textes admis d'un objet textuel (ALPHA) qui sert de facteur, chacun une modalité dans l'ordre donné.",
        "The texts admitted for a text object (ALPHA) that serves as a factor, each a level in the order given."},
       {"TEXTES(SEXE)=F,G;", "TEXTS(SEX)=F,G;"},
       {kListeSansObjet, kNomsCodes}},
      {2, kNoms, "NOM", "NAM",
       {"NOMS(objet)=nom,nom,…; un nom par code, borne ou texte.",
        "NAMES(object)=name,name,…; one name per code, bound or text."},
       {"Les noms des modalités, que le listage écrit à la place des codes.",
        "The names of the levels, which the listing writes in place of the codes."},
       {nullptr, nullptr},
       {kNomsSans, kTotaux}},
      // $SAUVEGARDE
      {3, kFichier, "FI", "FI",
       {"FICHIER='nom';", "FILE='name';"},
       {"Le fichier écrit; un nom sans dossier le place dans le dossier du programme exécuté (celui de son "
        "fichier .zep, ou du fichier .xpw pour Zadovud).",
        "The file written; a name without a folder puts it in the folder of the program run (that of its .zep "
        "file, or of the .xpw file for Zadovud)."},
       {nullptr, nullptr},
       {}},
      {3, kObjets, "OBJ", "OBJ",
       {"OBJETS=objet,objet,…; des noms ou numéros d'objets.", "OBJECTS=object,object,…; object names or numbers."},
       {"Les objets écrits pour chaque sujet gardé, dans cet ordre.",
        "The objects written for each subject kept, in this order."},
       {nullptr, nullptr},
       {}},
      {3, kFormat, "FORMAT", "FORMAT",
       {"FORMAT=LIBRE; ou BINAIRE, DBINAIRE, SBINAIRE; ou FORMAT='(format FORTRAN)';",
        "FORMAT=FREE; or BINARY, DBINARY, SBINARY; or FORMAT='(FORTRAN format)';"},
       {"La forme des valeurs écrites: LIBRE, l'un des formats binaires, ou un format FORTRAN qui commence par "
        "une parenthèse.",
        "The form of the values written: FREE, one of the binary forms, or a FORTRAN format that begins with a "
        "parenthesis."},
       {"FORMAT='(F4.0,F8.2)';", "FORMAT='(F4.0,F8.2)';"},
       {{"*** ERREUR. Le type de format de sauvegarde est inconnu ou un format FORTRAN ne commence pas par une "
         "parenthèse: …",
         "*** ERROR. Unknown save format type or FORTRAN format does not begin with a parenthesis: …"}}},
      // $TRANSFORMATIONS
      {4, kCreer, "", "",
       {"nom = expression; avec + - * / ** (puissance), des fonctions SQRT LOG LOG10 EXP ABS INT NINT SIGN MOD "
        "MIN MAX SIN COS TAN ATAN ATAN2 GAMMA ERF …, des parenthèses.",
        "name = expression; with + - * / ** (power), functions SQRT LOG LOG10 EXP ABS INT NINT SIGN MOD MIN MAX "
        "SIN COS TAN ATAN ATAN2 GAMMA ERF …, parentheses."},
       {"La valeur de l'expression, calculée pour chaque sujet, devient celle de l'objet nommé: un objet lu, un "
        "objet ajouté (ADD) ou un objet temporaire (un nouveau nom, qui n'est pas gardé). Une opération "
        "impossible (division par zéro, racine carrée d'un négatif …) rend la valeur manquante.",
        "The expression's value, computed for each subject, becomes the named object's: an object read, an "
        "added object (ADD) or a temporary object (a new name, not kept). An impossible operation (zero divide, "
        "square root of a negative …) makes the value missing."},
       {nullptr, nullptr},
       {kTransfo,
        {"Absence de = dans une formule de transformation.", "Missing = in a transformation formula."},
        kPasDeFin,
        {"--- Au moins … ERREURS lors des transformations.", "--- At least … ERRORS in transformations."}}},
      {4, kIfThen, "", "",
       {"IF(condition)THEN; instructions; ENDIF; la condition compare par > >= < <= = ^= (ou _GT_ _GE_ _LT_ _LE_ "
        "_EQ_ _NE_) et joint par _AND_ _OR_ _NOT_.",
        "IF(condition)THEN; statements; ENDIF; the condition compares by > >= < <= = ^= (or _GT_ _GE_ _LT_ _LE_ "
        "_EQ_ _NE_) and joins by _AND_ _OR_ _NOT_."},
       {"Les instructions jusqu'à ENDIF ne s'exécutent que pour les sujets où la condition est vraie.",
        "The statements up to ENDIF run only for the subjects where the condition holds."},
       {"IF(X>1)THEN; Y=Y-1; ENDIF;", "IF(X>1)THEN; Y=Y-1; ENDIF;"},
       {{"Absence de )THEN à la fin d'une condition.", "Missing )THEN at end of condition."},
        {"Aucun IF()THEN ne correspond à ce ENDIF.", "No corresponding IF()THEN for this ENDIF."},
        {"Absence de ENDIF ou ENDDO pour IF()THEN ou DO_.", "Missing ENDIF or ENDDO for IF()THEN or DO_."},
        {"Trop d'emboîtements de IF()THEN ou de DO_.", "Too many nested IF()THEN blocks or DO_ blocks."}}},
      {4, kIfThenElse, "", "",
       {"IF(condition)THEN; instructions; ELSE; instructions; ENDIF;",
        "IF(condition)THEN; statements; ELSE; statements; ENDIF;"},
       {"Les instructions avant ELSE s'exécutent quand la condition est vraie, celles après ELSE quand elle est "
        "fausse.",
        "The statements before ELSE run when the condition holds, those after ELSE when it does not."},
       {"IF(X>1)THEN; Y=1; ELSE; Y=2; ENDIF;", "IF(X>1)THEN; Y=1; ELSE; Y=2; ENDIF;"},
       {{"Un ELSE a déjà été donné pour cette condition.", "An ELSE already exists for that condition."},
        {"Aucun IF()THEN ne correspond à ce ELSE.", "No corresponding IF()THEN for this ELSE."},
        {"Entrelacement de blocs IF()THEN et DO_.", "Overlapping IF()THEN blocks and DO_ blocks."}}},
      {4, kBoucle, "", "",
       {"DO_ i=début>fin:pas; instructions; ENDDO; le pas vaut 1 quand « :pas » manque.",
        "DO_ i=start>end:step; statements; ENDDO; the step is 1 when \":step\" is left out."},
       {"Les instructions jusqu'à ENDDO se répètent pour i de début à fin; i doit être un objet temporaire (un nom "
        "qui n'est pas un objet du fichier); &X(i) est l'objet de numéro i.",
        "The statements up to ENDDO repeat for i from start to end; i must be a temporary object (a name that is "
        "no object of the file); &X(i) is the object numbered i."},
       {"DO_ I=2>4; &X(I)=&X(I)*10; ENDDO;", "DO_ I=2>4; &X(I)=&X(I)*10; ENDDO;"},
       {{"La variable du DO_ doit être un objet TEMPORAIRE.", "The DO_ variable must be a TEMPORARY object."},
        {"Séparateur incorrect entre les arguments du DO_.", "Incorrect separator between DO_ arguments."},
        {"Aucun DO_ ne correspond à ce ENDDO.", "No corresponding DO_ for this ENDDO."}}},
      // $PLAN
      {5, kUtiles, "UTIL", "USE",
       {"UTILES=objet,objet,…; les facteurs de groupes, puis les variables.",
        "USE=object,object,…; the group factors, then the variables."},
       {"Les objets du plan, dans l'ordre: autant de facteurs que GFACTEURS, puis OCCASIONS × (DEPENDANTES + "
        "COVARIABLES) valeurs; sans UTILES, les objets dans l'ordre du fichier, label exclu.",
        "The design's objects, in order: as many factors as GFACTORS, then OCCASIONS × (DEPENDENT + COVARIABLES) "
        "values; without USE, the objects in the file's order, label left out."},
       {nullptr, nullptr},
       {kNombres}},
      {5, kGfacteurs, "GFAC", "GFAC",
       {"GFACTEURS=n; un entier, 0 par défaut.", "GFACTORS=n; a whole number, 0 by default."},
       {"Le nombre de facteurs qui répartissent les sujets en groupes (facteurs inter-sujets); leurs modalités "
        "viennent du paragraphe $CATEGORIES.",
        "The number of factors that part the subjects into groups (between-subject factors); their levels come "
        "from the $CATEGORIES paragraph."},
       {nullptr, nullptr},
       {kNombres, kSansCodes, kTropDeFacteurs}},
      {5, kOccasions, "OCCA", "OCCA",
       {"OCCASIONS=n; un entier, 1 par défaut.", "OCCASIONS=n; a whole number, 1 by default."},
       {"Le nombre de mesures répétées de chaque sujet (les occasions); chaque occasion prend DEPENDANTES + "
        "COVARIABLES objets.",
        "The number of repeated measures of each subject (the occasions); each occasion takes DEPENDENT + "
        "COVARIABLES objects."},
       {nullptr, nullptr},
       {kNombres}},
      {5, kOpoids, "OPOI", "OWEI",
       {"OPOIDS=p,p,…; un réel par occasion.", "OWEIGHTS=p,p,…; one real per occasion."},
       {"Les poids des occasions dans les moyennes sur les occasions; sans OPOIDS, chaque occasion pèse 1.",
        "The weights of the occasions in means over occasions; without OWEIGHTS, each occasion weighs 1."},
       {"OPOIDS=1,1,2,2;", "OWEIGHTS=1,1,2,2;"},
       {}},
      {5, kDependantes, "DEP", "DEP",
       {"DEPENDANTES=n; un entier, 1 par défaut.", "DEPENDENT=n; a whole number, 1 by default."},
       {"Le nombre de variables dépendantes mesurées à chaque occasion; plus d'une donne les analyses "
        "multivariées.",
        "The number of dependent variables measured at each occasion; more than one gives the multivariate "
        "analyses."},
       {nullptr, nullptr},
       {kNombres}},
      {5, kCovariables, "COV", "COV",
       {"COVARIABLES=n; un entier, 0 par défaut.", "COVARIABLES=n; a whole number, 0 by default."},
       {"Le nombre de covariables mesurées à chaque occasion, après les variables dépendantes: les effets sont "
        "ajustés sur elles (analyse de covariance).",
        "The number of covariates measured at each occasion, after the dependent variables: the effects are "
        "adjusted on them (covariance analysis)."},
       {"COVARIABLES=1;", "COVARIABLES=1;"},
       {kNombres}},
      {5, kVnoms, "VNOM", "VNAM",
       {"VNOMS=nom,nom,…; DEPENDANTES + COVARIABLES noms.", "VNAMES=name,name,…; DEPENDENT + COVARIABLES names."},
       {"Les noms des variables dans les sorties; sans VNOMS, les noms des objets de la première occasion.",
        "The variables' names in the outputs; without VNAMES, the names of the first occasion's objects."},
       {nullptr, nullptr},
       {}},
      {5, kOfacteurs, "OFAC", "OFAC",
       {"OFACTEURS=n; un entier, 0 par défaut.", "OFACTORS=n; a whole number, 0 by default."},
       {"Le nombre de facteurs qui structurent les occasions (facteurs intra-sujets); chacun reçoit une ligne "
        "OSTRUCTURE.",
        "The number of factors that structure the occasions (within-subject factors); each is given an "
        "OSTRUCTURE line."},
       {nullptr, nullptr},
       {kTropDeFacteurs, kOstrAbsente}},
      {5, kOnoms, "ONOM", "ONAM",
       {"ONOMS=nom,nom,…; OFACTEURS noms.", "ONAMES=name,name,…; OFACTORS names."},
       {"Les noms des facteurs d'occasions, qui servent dans OSTRUCTURE(nom).",
        "The names of the occasion factors, used in OSTRUCTURE(name)."},
       {nullptr, nullptr},
       {}},
      {5, kOstructure, "OSTR", "OSTR",
       {"OSTRUCTURE(facteur)=m,m,…; un entier par occasion.", "OSTRUCTURE(factor)=m,m,…; one whole number per occasion."},
       {"La modalité du facteur d'occasions à chaque occasion, dans l'ordre des occasions.",
        "The occasion factor's level at each occasion, in the occasions' order."},
       {nullptr, nullptr},
       {kOstrIncomplete, kOstrAbsente}},
      {5, kGsymboles, "GSYM", "GSYM",
       {"GSYMBOLES=L,L,…; une lettre par facteur de groupes.", "GSYMBOLS=L,L,…; one letter per group factor."},
       {"Les lettres qui désignent les facteurs de groupes dans FORMULES: la lettre seule est le facteur, la lettre "
        "suivie d'un numéro une modalité (G1).",
        "The letters that stand for the group factors in FORMULAS: the letter alone is the factor, the letter "
        "followed by a number a level (G1)."},
       {nullptr, nullptr},
       {kSymbole}},
      {5, kOsymboles, "OSYM", "OSYM",
       {"OSYMBOLES=L,L,…; une lettre par facteur d'occasions.", "OSYMBOLS=L,L,…; one letter per occasion factor."},
       {"Les lettres qui désignent les facteurs d'occasions dans FORMULES, comme GSYMBOLES.",
        "The letters that stand for the occasion factors in FORMULAS, as GSYMBOLS."},
       {nullptr, nullptr},
       {kSymbole}},
      {5, kGlabels, "GLAB", "GLAB",
       {"GLABELS='texte','texte',…; un texte par groupe.", "GLABELS='text','text',…; one text per group."},
       {"Les noms des groupes (combinaisons des modalités des facteurs de groupes) dans les sorties.",
        "The names of the groups (combinations of the group factors' levels) in the outputs."},
       {"GLABELS='premier','second';", "GLABELS='first','second';"},
       {}},
      {5, kOlabels, "OLAB", "OLAB",
       {"OLABELS='texte','texte',…; un texte par occasion.", "OLABELS='text','text',…; one text per occasion."},
       {"Les noms des occasions dans les sorties.", "The names of the occasions in the outputs."},
       {"OLABELS='avant','apres';", "OLABELS='before','after';"},
       {}},
      {5, kStatistiques, "STAT", "STAT",
       {"STATISTIQUES; (le défaut, sauf après BREF) ou NO STATISTIQUES;", "STATISTICS; (the default, but after BRIEF) or NO STATISTICS;"},
       {"Avec STATISTIQUES, le listage donne les statistiques de base (effectifs, moyennes, écarts-types) de chaque "
        "groupe et de chaque occasion.",
        "With STATISTICS, the listing gives the basic statistics (counts, means, standard deviations) of each "
        "group and occasion."},
       {nullptr, nullptr},
       {}},
      {5, kKalder, "KAL", "KAL",
       {"KALDER='nom';", "KALDER='name';"},
       {"Écrit les données du plan dans ce fichier, au format KalDER.",
        "Writes the design's data to that file, in the KalDER format."},
       {"KALDER='student.kal';", "KALDER='student.kal';"},
       {}},
      {5, kGmaximum, "GMAX", "GMAX",
       {"GMAXIMUM=n; un entier, 500 par défaut.", "GMAXIMUM=n; a whole number, 500 by default."},
       {"Le plus grand nombre de groupes admis (le produit des nombres de modalités des facteurs de groupes).",
        "The most groups admitted (the product of the group factors' numbers of levels)."},
       {"GMAXIMUM=1000;", "GMAXIMUM=1000;"},
       {}},
      // $COMPARAISONS
      {6, kFormules, "FOR", "FOR",
       {"FORMULES=formule ? formule ? …; chaque formule: [pondération:] comparaison [/ condition]. Dans une "
        "comparaison, une lettre seule est un facteur (D: toutes ses modalités), une lettre indicée une modalité "
        "(D1); la virgule sépare les parties comparées (D1,D4), « _ » réunit (D1_D2), « & » croise deux "
        "ensembles (D1&B2), « * » croise deux partitions, « . » fait une interaction (D.B). Devant une "
        "partition, LIN, QUA, CUB, DEG n, REG, HEL, ORD, PRO, MOY choisissent une tendance (régression sur "
        "RABSCISSES), « - » devant eux le reste. « E: » pondère les parties également, « N: » ou « P: » selon les "
        "effectifs; deux lettres (EN:) pour les groupes puis les occasions. « / D1 » restreint la comparaison aux "
        "cases de D1; une formule vide ou « / » seul reprend la comparaison ou la condition précédente.",
        "FORMULAS=formula ? formula ? …; each formula: [weighting:] comparison [/ condition]. In a comparison, a "
        "letter alone is a factor (D: all its levels), an indexed letter a level (D1); the comma separates the "
        "parts compared (D1,D4), \"_\" joins (D1_D2), \"&\" intersects two sets (D1&B2), \"*\" crosses two "
        "partitions, \".\" makes an interaction (D.B). Before a partition, LIN, QUA, CUB, DEG n, REG, HEL, INT, "
        "PRO, MEA choose a trend (regression on XCOEFFICIENTS), \"-\" before them the rest. \"E:\" weights the "
        "parts equally, \"N:\" or \"P:\" by their counts; two letters (EN:) for the groups then the occasions. "
        "\"/ D1\" restricts the comparison to the cells of D1; an empty formula or \"/\" alone takes the previous "
        "comparison or condition again."},
       {"Chaque formule est une comparaison analysée à part: son effet, son test, ses énoncés fiducio-bayésiens. "
        "Dans l'exemple, D est le facteur des quatre doses: « LIND » est la tendance linéaire de D (régression "
        "sur les RABSCISSES 1,2,4,8), « -LIND » le reste, les écarts des doses à cette droite; le listage donne "
        "ces deux comparaisons l'une après l'autre.",
        "Each formula is one comparison analysed on its own: its effect, its test, its fiducial-Bayesian "
        "statements. In the example, D is the factor of the four doses: \"LIND\" is the linear trend of D "
        "(regression on the XCOEFFICIENTS 1,2,4,8), \"-LIND\" the rest, the deviations of the doses from that "
        "line; the listing gives these two comparisons one after the other."},
       {nullptr, nullptr},
       {{"La comparaison précédant ce caractère est VIDE.", "The comparison preceding this character is EMPTY."},
        {"Le facteur … n'a que … modalités.", "Factor … has only … modalities."},
        {"*** ERREUR. La pondération … est inconnue. Seules possibles: E: N: P:",
         "*** ERROR. … is an unknown weighting type. Possible types: E: N: P:"},
        {"La partie précédant ce caractère N'EST PAS DISJOINTE des précédentes. On continue tout de même...",
         "The part preceding this character is NOT DISJOINED from preceding parts. Going on anyway..."},
        {"Cet opérateur ne peut séparer des MODALITES et des FACTEURS (lettres non-indicées).",
         "This operator cannot separate MODALITIES and FACTORS (non-indexed letters)."}}},
      {6, kRabscisses, "RAB", "XCO",
       {"RABSCISSES=x,x,…; un réel par partie de la comparaison.",
        "XCOEFFICIENTS=x,x,…; one real per part of the comparison."},
       {"Les abscisses des parties pour les tendances (LIN, QUA …) de FORMULES: des doses 1, 2, 4, 8 par exemple; "
        "sans elles, 1, 2, 3 …",
        "The parts' abscissae for the trends (LIN, QUA …) of FORMULAS: doses 1, 2, 4, 8 for instance; without "
        "them, 1, 2, 3 …"},
       {"RABSCISSES=1,2,4,8;", "XCOEFFICIENTS=1,2,4,8;"},
       {{"REGRESSION. Le nombre de coefficients en abscisse (RAB) entrés (…) est < … (nombre de parties de la "
         "comparaison).",
         "REGRESSION. The number of x-axis coefficients (XCO) entered (…) is < … (number of parts in the "
         "comparison)."}}},
      {6, kPartition, "PAR", "PAR",
       {"PARTITION; ou NO PARTITION; (le défaut)", "PARTITION; or NO PARTITION; (the default)"},
       {"Écrit, pour chaque comparaison, les cases du plan réparties en parties et les moyennes des parties.",
        "Writes, for each comparison, the design's cells parted and the parts' means."},
       {"PARTITION;", "PARTITION;"},
       {}},
      {6, kTable, "TAB", "TAB",
       {"TABLE; (le défaut) ou NO TABLE;", "TABLE; (the default) or NO TABLE;"},
       {"Écrit le tableau des cases de la partition des observations.",
        "Writes the table of the cells of the partition of the observations."},
       {"NO TABLE;", "NO TABLE;"},
       {}},
      {6, kDescription, "DES", "DES",
       {"DESCRIPTION=COEFF,STAT,CORREL,COVAR,SCP; (ou GSTAT, GCORREL), ou un niveau: RIEN, BREF, NORMAL, DETAIL, "
        "TOUT.",
        "DESCRIPTION=COEFF,STAT,CORREL,COVAR,SSP; (or GSTAT, GCORREL), or a level: NOTHING, BRIEF, NORMAL, DETAIL, "
        "ALL."},
       {"Les statistiques descriptives de chaque comparaison: ses coefficients, les statistiques par partie "
        "(GSTAT par groupe), les corrélations, les covariances, les sommes de carrés et de produits.",
        "The descriptive statistics of each comparison: its coefficients, the statistics by part (GSTAT by "
        "group), the correlations, the covariances, the sums of squares and products."},
       {"DESCRIPTION=COEFF,STAT;", "DESCRIPTION=COEFF,STAT;"},
       {}},
      {6, kProtocole, "PROT", "PROT",
       {"PROTOCOLE; ou NO PROTOCOLE;", "PROTOCOL; or NO PROTOCOL;"},
       {"Écrit le protocole dérivé: la valeur de chaque comparaison pour chaque sujet.",
        "Writes the derived protocol: each comparison's value for each subject."},
       {"PROTOCOLE;", "PROTOCOL;"},
       {}},
      {6, kPfichier, "PFI", "PFI",
       {"PFICHIER='nom';", "PFILE='name';"},
       {"Le fichier où s'écrit le protocole dérivé, pour le relire comme données.",
        "The file to which the derived protocol is written, to read it again as data."},
       {"PFICHIER='derive.don';", "PFILE='derived.don';"},
       {kFichierProtocole}},
      {6, kPformat, "PFORMAT", "PFORMAT",
       {"PFORMAT='(format FORTRAN)';", "PFORMAT='(FORTRAN format)';"},
       {"Le format des lignes du protocole dérivé: le label puis les valeurs; par défaut ( A8 , (T9,4G15.7) ).",
        "The format of the derived protocol's lines: the label then the values; by default ( A8 , (T9,4G15.7) )."},
       {"PFORMAT='(A8,(T9,4F10.3))';", "PFORMAT='(A8,(T9,4F10.3))';"},
       {}},
      {6, kUnivarie, "UNI", "UNI",
       {"UNIVARIE; (le défaut) ou NO UNIVARIE;", "UNIVARIATE; (the default) or NO UNIVARIATE;"},
       {"Les tests et intervalles de chaque variable dépendante prise seule.",
        "The tests and intervals of each dependent variable on its own."},
       {"NO UNIVARIE;", "NO UNIVARIATE;"},
       {}},
      {6, kMultivarie, "MUL", "MUL",
       {"MULTIVARIE; (le défaut) ou NO MULTIVARIE;", "MULTIVARIATE; (the default) or NO MULTIVARIATE;"},
       {"Les tests sur l'ensemble des variables dépendantes (quand DEPENDANTES vaut plus de 1).",
        "The tests on all the dependent variables together (when DEPENDENT is more than 1)."},
       {nullptr, nullptr},
       {}},
      {6, kDiscriminante, "DIS", "DIS",
       {"DISCRIMINANTE; ou NO DISCRIMINANTE;", "DISCRIMINANT; or NO DISCRIMINANT;"},
       {"L'analyse discriminante de chaque comparaison: les combinaisons des variables qui séparent le mieux les "
        "parties et leurs corrélations canoniques.",
        "The discriminant analysis of each comparison: the combinations of the variables that best separate the "
        "parts and their canonical correlations."},
       {nullptr, nullptr},
       {}},
      {6, kSpecifique, "SPE", "SPE",
       {"SPECIFIQUE; (le défaut) ou NO SPECIFIQUE;", "SPECIFIC; (the default) or NO SPECIFIC;"},
       {"SPECIFIQUE analyse chaque comparaison sur les seuls groupes qu'elle met en jeu; NO SPECIFIQUE la "
        "rapporte à l'ensemble des groupes, ce que le listage signale.",
        "SPECIFIC analyses each comparison on the groups it involves alone; NO SPECIFIC relates it to all the "
        "groups, which the listing tells."},
       {"NO SPECIFIQUE;", "NO SPECIFIC;"},
       {{"... N.B. La comparaison ADJOINTE met en jeu l'ENSEMBLE des GROUPES.",
         "... Note. The ASSOCIATED comparison involves ALL GROUPS."}}},
      {6, kAnova, "ANOVA", "ANOVA",
       {"ANOVA; ou NO ANOVA; (le défaut)", "ANOVA; or NO ANOVA; (the default)"},
       {"Écrit le tableau d'analyse de variance des comparaisons: sommes de carrés, degrés de liberté, carrés "
        "moyens, rapports F.",
        "Writes the analysis of variance table of the comparisons: sums of squares, degrees of freedom, mean "
        "squares, F ratios."},
       {nullptr, nullptr},
       {}},
      {6, kHypotheses, "HYP", "HYP",
       {"HYPOTHESES=h,h,…; DEPENDANTES + COVARIABLES réels.", "HYPOTHESES=h,h,…; DEPENDENT + COVARIABLES reals."},
       {"Les valeurs de l'effet sous l'hypothèse testée, pour une comparaison à un degré de liberté; 0 par défaut.",
        "The effect's values under the hypothesis tested, for a comparison with one degree of freedom; 0 by "
        "default."},
       {"HYPOTHESES=0.5;", "HYPOTHESES=0.5;"},
       {}},
      {6, kFrequentiste, "FREQ", "FREQ",
       {"FREQUENTISTE; ou NO FREQUENTISTE;", "FREQUENTIST; or NO FREQUENTIST;"},
       {"Ajoute la conclusion fréquentiste sur l'effet (négligeable ou notable au regard de LIMITES).",
        "Adds the frequentist conclusion on the effect (negligible or notable with respect to LIMITS)."},
       {nullptr, nullptr},
       {}},
      {6, kGarantie, "GAR", "GUA",
       {"GARANTIE=g; un réel entre 0 et 1, 0.90 par défaut.", "GUARANTEE=g; a real between 0 and 1, 0.90 by default."},
       {"La garantie des énoncés fiducio-bayésiens sur l'effet (Pr(effet > …) = g); 0 ne les écrit pas.",
        "The guarantee of the fiducial-Bayesian statements on the effect (Pr(effect > …) = g); 0 leaves them out."},
       {nullptr, nullptr},
       {}},
      {6, kLimites, "LIM", "LIM",
       {"LIMITES=l,l,…; un réel par variable dépendante; NOLIMITES; les retire.",
        "LIMITS=l,l,…; one real per dependent variable; NOLIMITS; removes them."},
       {"La limite qui sépare un effet négligeable (plus petit en valeur absolue) d'un effet notable: les sorties "
        "donnent la probabilité de chaque côté; une limite du signe de l'effet attendu.",
        "The limit that separates a negligible effect (smaller in absolute value) from a notable one: the outputs "
        "give the probability on each side; a limit of the expected effect's sign."},
       {nullptr, nullptr},
       {}},
  };
  // The vector is static and const, so a reference to it or to a row stays valid until the program
  // ends. A row without an example has null pointers there, and these must be tested before a
  // string is made of them. The FORMULES row has none, yet its explanation speaks of an example
  // with LIND and four doses; that text and the RABSCISSES example, 1,2,4,8, have to be kept in
  // step.
  return textes;
}

// Holds what concerns a paragraph as a whole: where it stands among the others and how it is
// closed, then the messages that concern it. The rows have no key. Their place in the vector is
// the paragraph's index, the same number that begins each row of TextesCommandes and
// SortiesExemples, so inserting or moving a row would attach the texts to the wrong paragraph.
const std::vector<TexteParagraphe>& TextesParagraphes() {
  // The order is $PROBLEME, $OBJETS, $CATEGORIES, $SAUVEGARDE, $TRANSFORMATIONS, $PLAN,
  // $COMPARAISONS, that of the command lists. These indices are not the paragraph numbers that
  // EstCommandeValide takes: $SAUVEGARDE is at index 3 here and has number 5 there. The two
  // messages of the first row are written out again in the FORMAT and OBJETS rows of
  // TextesCommandes, so a change to one copy has to be made in the other.
  static const std::vector<TexteParagraphe> textes = {
      {{"$PROBLEME puis ses commandes; chaque problème suivant recommence par $PROBLEME.",
        "$PROBLEM then its commands; each next problem begins again with $PROBLEM."},
       {{"*** ERREUR. Type de FORMAT inconnu.", "*** ERROR. Unknown FORMAT type."},
        {"*** ERREUR. Le nombre d'OBJETS est NUL ou NEGATIF.", "*** ERROR. Number of OBJECTS is ZERO or NEGATIVE."}}},
      {{"$OBJETS après $PROBLEME.", "$OBJECTS after $PROBLEM."}, {}},
      {{"$CATEGORIES après $OBJETS, fermé par $/ ou par le paragraphe suivant.",
        "$CATEGORIES after $OBJECTS, closed by $/ or by the next paragraph."},
       {kListeSansObjet, kNomsCodes, kTotaux}},
      {{"$SAUVEGARDE après $OBJETS (et $TRANSFORMATIONS), fermé par $/.",
        "$SAVE after $OBJECTS (and $TRANSFORMATIONS), closed by $/."},
       {}},
      {{"$TRANSFORMATIONS après $OBJETS: les instructions, chacune fermée par « ; », s'exécutent dans l'ordre pour "
        "chaque sujet.",
        "$TRANSFORMATIONS after $OBJECTS: the statements, each closed by \";\", run in order for each subject."},
       {kTransfo, kPasDeFin}},
      {{"$PLAN après les paragraphes des données, fermé par $/; il vaut pour les $COMPARAISONS qui le suivent.",
        "$DESIGN after the data paragraphs, closed by $/; it holds for the $COMPARISONS that follow it."},
       {kNombres, kSymbole}},
      {{"$COMPARAISONS après $PLAN, fermé par $/; plusieurs paragraphes $COMPARAISONS peuvent suivre un même plan.",
        "$COMPARISONS after $DESIGN, closed by $/; several $COMPARISONS paragraphs may follow one design."},
       {}},
  };
  // Three of the paragraphs, $OBJETS, $SAUVEGARDE and $COMPARAISONS, have an empty list of
  // messages. A page must cope with that, for instance by leaving out the heading of the messages,
  // rather than take the first element.
  return textes;
}

// Gathers the messages that do not belong to one command or one paragraph, so that the rows of the
// other tables need not repeat them. They come in two groups: three warnings about parts of the
// program that were not recognized or not analyzed, then errors in the way a keyword, a number or
// a list is written.
const std::vector<Bilingue>& MessagesCommuns() {
  // The first three are written in place because no other table refers to them. The second depends
  // on an earlier error: the keywords it lists may be correct and were simply not analyzed, so the
  // preceding message is the one to act on. The third has no gap and gives three possible causes,
  // a wrong name, a misplaced end of paragraph or a paragraph that the program does not use.
  static const std::vector<Bilingue> messages = {
      {"*** ATTENTION. Ces commandes ne sont pas reconnues: …", "*** WARNING. The following commands were not recognized: …"},
      {"*** ATTENTION. Suite à l'erreur précédente, les mots clés suivants, s'ils ont été fournis, n'ont pas été "
       "analysés: …",
       "*** WARNING. Due to preceding error the following keywords, if specified, were not analyzed: …"},
      {"*** ATTENTION. Le(s) paragraphe(s) suivant(s) est(sont) totalement ignoré(s): soit le nom de paragraphe "
       "est incorrect, soit une fin de paragraphe a été mal placée, soit le paragraphe n'est pas utilisé par ce "
       "programme.",
       "*** WARNING. The following paragraph(s) was(were) totally ignored because either the paragraph name is "
       "incorrect, or an end of paragraph is misplaced, or the paragraph is not used by this program."},
      kPasDEgal,
      kNonAbrege,
      kTexteIllegal,
      kPasDeNombre,
      kTropDeChiffres,
      kIncrement,
  };
  // The six constants used above appear nowhere else in the tables. A message that turns out to
  // concern a single command belongs in the messages of that command's row, otherwise its page
  // will not show it.
  return messages;
}

// States the writing rules that hold for commands in general, on which the syntax column of
// TextesCommandes relies without explaining them again: endings, short forms and negation, lists,
// and quoted texts. A change to one of these rules therefore touches the meaning of many rows.
const std::vector<Bilingue>& ReglesCommunes() {
  // By the list rule "3*0" stands for 0,0,0 and "1>5" for five values, the step being 1 when none
  // is given. The rule on short forms points to the two abbreviation fields of TextesCommandes, so
  // they must hold the shortest form admitted and not just a usual one. NO is written with a blank
  // here and without one in NOLIMITES of the LIMITES row; the tests of the insertion helpers
  // likewise find both "NO BREF" and "NOBREF".
  static const std::vector<Bilingue> regles = {
      {"Une commande se termine par « ; », un paragraphe par « $/ » ou par le « $ » du suivant, le programme par "
       "« $STOP$/ ».",
       "A command ends with \";\", a paragraph with \"$/\" or the \"$\" of the next one, the program with "
       "\"$STOP$/\"."},
      {"Un mot clé s'abrège à ses premières lettres (la forme la plus courte admise est donnée sur sa page); une "
       "commande oui/non se nie par NO devant elle (NO DONNEES;).",
       "A keyword may be shortened to its first letters (the shortest form admitted is given on its page); a "
       "yes/no command is denied by NO before it (NO DATA;)."},
      {"Dans une liste, la virgule sépare les valeurs, 3*0 répète une valeur, 1>5 donne 1,2,3,4,5, 1>2:0.25 une "
       "suite de pas 0.25, V1>V3 les noms V1,V2,V3; (objet) devant « = » choisit l'objet que la liste concerne.",
       "In a list, the comma separates values, 3*0 repeats a value, 1>5 gives 1,2,3,4,5, 1>2:0.25 a run of step "
       "0.25, V1>V3 the names V1,V2,V3; (object) before \"=\" chooses the object that the list concerns."},
      {"Un texte s'écrit entre apostrophes ('texte'), une apostrophe du texte doublée.",
       "A text is written within apostrophes ('text'), an apostrophe of the text doubled."},
  };
  // The programs of ProgrammesEcrits follow these rules and can serve to check them: the title
  // 'The children''s stories' doubles its apostrophe, and $PROBLEME is ended there by the "$" of
  // $OBJETS without a "$/" of its own.
  return regles;
}

// Tells for each command where its effect can be seen in a listing. It has the same keys as
// TextesCommandes, in the same order, so each command page finds one row. A row has either a
// heading to look for or, when the listing shows nothing, a sentence that says why. Headings
// shared by several commands are named first, so that a change in the listing's wording is made
// once.
const std::vector<SortieExemple>& SortiesExemples() {
  // The listing's own headings, French then English; "~" before a heading
  // finds it anywhere in its line (its rule of dashes varies).
  const Bilingue probleme = {"PROBLEME No.", "PROBLEM No."};
  // Serves OBJETS and ADD of $PROBLEME and LABEL of $OBJETS. The runs of blanks between the words
  // are those of the listing's column titles and count in the search, so they must not be tidied.
  // The English text has other columns than the French, not a translation of them.
  const Bilingue tableau = {"OBJETS    OBJETS    OBJETS", "INPUT     ADDED"};
  // Serves BREF, which has the number 2 beside it, and NOMS and UTILES of $OBJETS, with 4 and 2.
  // The number belongs to the row and not to the heading, so sharing a heading does not mean
  // sharing the number.
  const Bilingue utilises = {"OBJETS UTILISES:", "OBJECTS USED:"};
  // Five commands use it: SUJETS, and MANQUANT, MINIMUM, MAXIMUM and COMPLETS of $OBJETS. All of
  // them act on which subjects are read or kept, so their effect shows in the counts and not in a
  // paragraph of their own.
  const Bilingue lus = {"NOMBRE DE SUJETS LUS", "NUMBER OF SUBJECTS READ"};
  // This is the heading that the DONNEES command brings into the listing. The ALPHA and FREQUENCE
  // rows look for it too, so a program that illustrates them has to contain "DONNEES;", as the
  // ones in ProgrammesEcrits do. The spaced letters are part of the text searched.
  const Bilingue donnees = {"* * *  D O N N E E S", "* * *  D A T A"};
  // Serves the four rows of $TRANSFORMATIONS. Their statements change or create values for each
  // subject and have no heading of their own here, so the place to look is a table whose lines go
  // by rank and label.
  const Bilingue rangs = {"Rang Label", "Rank Label"};
  // Both languages have the same text, blank before the colon included. CODES, TEXTES and NOMS of
  // $CATEGORIES share it, and the "~" lets it be found when it does not begin its line. BORNES,
  // the fourth command of the paragraph, has a sentence instead of a heading.
  const Bilingue codes = {"~CODES :", "~CODES :"};
  // Serves UTILES, OCCASIONS, DEPENDANTES, VNOMS and OLABELS of $PLAN. These commands decide
  // together which object is which variable at which occasion, so one table of the listing shows
  // the result of all five.
  const Bilingue correspondance = {"Correspondance OBJETS", "Correspondence OBJECTS"};
  // The group side of the plan, for GFACTEURS, GSYMBOLES and GLABELS: the number of factors, their
  // letters and the names of the groups are read in the same place. The colon is part of the
  // heading searched.
  const Bilingue groupes = {"Structure des GROUPES:", "Structure of GROUPS:"};
  // The counterpart for the repeated measures, for OPOIDS, OFACTEURS, ONOMS, OSTRUCTURE and
  // OSYMBOLES. The number differs between these rows, 6, 7 or 8, so copying a row to add another
  // command means choosing it again.
  const Bilingue occasions = {"Structure des OCCASIONS:", "Structure of OCCASIONS:"};
  // Serves FREQUENTISTE and GARANTIE. The French heading stops in the middle of a word, which is
  // enough because a heading is only a part of the line searched. LIMITES concerns the same effect
  // but has its own heading, on the limit itself.
  const Bilingue effet = {"~Effet   ...calibr", "~Effect   ...calibr."};
  // Fills the last field of the rows that have a heading, where a reason would be superfluous.
  // Being a pair of null pointers, it must be tested and not printed.
  const Bilingue rien = {nullptr, nullptr};
  // Three rows have no heading, the number 0 and a reason instead: BORNES, GMAXIMUM and TABLE. In
  // the others it is the heading that is set and the reason that is null. A new row has to keep to
  // one of these two forms, or its command would have nothing to show or two answers.
  static const std::vector<SortieExemple> sorties = {
      {0, kTitre, probleme, 3, rien},
      {0, kFichier, {"NOM DU FICHIER DE DONNEES", "DATA FILE NAME"}, 3, rien},
      {0, kFormat, {"FORMAT DES DONNEES", "INPUT FORMAT"}, 3, rien},
      {0, kObjets, tableau, 4, rien},
      {0, kAdd, tableau, 4, rien},
      {0, kBref, utilises, 2, rien},
      {0, kDonnees, donnees, 9, rien},
      {0, kSujets, lus, 5, rien},
      {1, kNoms, utilises, 4, rien},
      {1, kAlpha, donnees, 8, rien},
      {1, kLabel, tableau, 4, rien},
      {1, kFrequence, donnees, 9, rien},
      {1, kUtiles, utilises, 2, rien},
      {1, kManquant, lus, 5, rien},
      {1, kMinimum, lus, 5, rien},
      {1, kMaximum, lus, 5, rien},
      {1, kComplets, lus, 5, rien},
      {2, kCodes, codes, 5, rien},
      {2, kBornes, {nullptr, nullptr}, 0,
       {"Le listage n'en écrit rien ici: BREF retire du listage le dictionnaire des objets, où figurent les bornes.",
        "The listing writes nothing of it here: BRIEF leaves out the dictionary of the objects, where the bounds "
        "stand."}},
      {2, kTextes, codes, 3, rien},
      {2, kNoms, codes, 5, rien},
      {3, kFichier, {"Nom du fichier de sauvegarde:", "Save file name:"}, 2, rien},
      {3, kObjets, {"OBJETS SAUVES:", "OBJECTS SAVED:"}, 3, rien},
      {3, kFormat, {"Format des donnees sauvegard", "Save data format:"}, 2, rien},
      {4, kCreer, rangs, 7, rien},
      {4, kIfThen, rangs, 7, rien},
      {4, kIfThenElse, rangs, 7, rien},
      {4, kBoucle, rangs, 7, rien},
      {5, kUtiles, correspondance, 7, rien},
      {5, kGfacteurs, groupes, 7, rien},
      {5, kOccasions, correspondance, 7, rien},
      {5, kOpoids, occasions, 6, rien},
      {5, kDependantes, correspondance, 7, rien},
      {5, kCovariables, {"COVARIABLES:", "COVARIABLES:"}, 9, rien},
      {5, kVnoms, correspondance, 7, rien},
      {5, kOfacteurs, occasions, 7, rien},
      {5, kOnoms, occasions, 8, rien},
      {5, kOstructure, occasions, 8, rien},
      {5, kGsymboles, groupes, 7, rien},
      {5, kOsymboles, occasions, 8, rien},
      {5, kGlabels, groupes, 7, rien},
      {5, kOlabels, correspondance, 7, rien},
      {5, kStatistiques, {"***  STATISTIQUES DE BASE", "***  BASIC STATISTICS"}, 14, rien},
      {5, kKalder, {"... Le fichier Kalder", "... Kalder file"}, 2, rien},
      {5, kGmaximum, {nullptr, nullptr}, 0,
       {"Le listage n'en écrit rien: la ligne ne fait que borner le nombre de groupes admis.",
        "The listing writes nothing of it: the line only bounds the number of groups admitted."}},
      {6, kFormules, {"--- Comparaison entrée par formule", "--- Comparison specified by formula"}, 2, rien},
      {6, kRabscisses, {"... REGRESSION.", "... REGRESSION."}, 3, rien},
      {6, kPartition, {"Moyennes des parties", "Part means"}, 10, rien},
      {6, kTable, {nullptr, nullptr}, 0,
       {"Le listage n'écrit pas le tableau des cases de la partition des observations, qu'il écrit sans cette "
        "ligne.",
        "The listing leaves out the table of the cells of the partition of the observations, which it writes "
        "without this line."}},
      {6, kDescription, {"Coefficients de dérivation sur les Groupes", "Coefficients of derivation for Groups"}, 5,
       rien},
      {6, kProtocole, {"Protocole dérivé", "Derived Protocol"}, 8, rien},
      {6, kPfichier, {"Unité de sauvegarde \"Protocole dérivé\"", "\"Derived Protocol\" save unit"}, 4, rien},
      {6, kPformat, {"Format de sauvegarde:", "Save format:"}, 2, rien},
      {6, kUnivarie, {"***  ANALYSES POUR CHAQUE VARIABLE", "***  ANALYSIS FOR EACH VARIABLE"}, 14, rien},
      {6, kMultivarie, {"***  ANALYSES SUR L'ENSEMBLE", "***  ANALYSIS ON WHOLE SET"}, 12, rien},
      {6, kDiscriminante, {"***  ANALYSE DISCRIMINANTE", "***  DISCRIMINANT ANALYSIS"}, 10, rien},
      {6, kSpecifique, {"... N.B. La comparaison ADJOINTE", "... Note. The ASSOCIATED comparison"}, 1, rien},
      {6, kAnova, {"~TABLEAU ANOVA", "~ANOVA TABLE"}, 8, rien},
      {6, kHypotheses, {"... Hypothèse nulle:", "... Null hypothesis:"}, 2, rien},
      {6, kFrequentiste, effet, 9, rien},
      {6, kGarantie, effet, 9, rien},
      {6, kLimites, {"~Limite =", "~Limit ="}, 11, rien},
  };
  // Some rows hold only for the example given in TextesCommandes. The reason in the TABLE row is
  // true because the example there is "NO TABLE;", and the SPECIFIQUE heading about the associated
  // comparison goes with "NO SPECIFIQUE;". When an example is turned round, its row here has to be
  // looked at again.
  return sorties;
}

// Provides complete small programs for three commands, ALPHA and FREQUENCE of $OBJETS and TEXTES
// of $CATEGORIES. After the two keys come the program in both languages, the name of its data file
// and the contents of that file, or null when the row gives none, so the last field must be tested
// before use. Commands outside these three have no row, and a search must be ready to find
// nothing.
const std::vector<ProgrammeEcrit>& ProgrammesEcrits() {
  // The file name is a single field for both languages, so the French and the English program have
  // to name the same file. In the grouped data the line "1 1 12 3" gives SUJET 1, GROUPE 1, X 12
  // and N 3, four values as OBJETS=4 requires. With FREQUENCE=N the lines count 3, 2, 4 and 1
  // times, so four lines stand for ten subjects.
  static const std::vector<ProgrammeEcrit> programmes = {
      {1, kAlpha,
       {"$PROBLEME\n    TITRE='Les recits des enfants';\n    FICHIER='recits.don';\n    OBJETS=4;\n    DONNEES;\n"
        "$OBJETS\n    NOMS=ENFANT,SEXE,RECIT,SCORE;\n    ALPHA=ENFANT,SEXE,RECIT;\n    LABEL=ENFANT;\n$/\n$STOP$/\n",
        "$PROBLEM\n    TITLE='The children''s stories';\n    FILE='recits.don';\n    OBJECTS=4;\n    DATA;\n"
        "$OBJECTS\n    NAMES=CHILD,SEX,STORY,SCORE;\n    ALPHA=CHILD,SEX,STORY;\n    LABEL=CHILD;\n$/\n$STOP$/\n"},
       "recits.don", nullptr},
      {1, kFrequence,
       {"$PROBLEME\n    TITRE='Des donnees groupees';\n    FICHIER='groupees.don';\n    OBJETS=4;\n    DONNEES;\n"
        "$OBJETS\n    NOMS=SUJET,GROUPE,X,N;\n    LABEL=SUJET;\n    FREQUENCE=N;\n$/\n$STOP$/\n",
        "$PROBLEM\n    TITLE='Grouped data';\n    FILE='groupees.don';\n    OBJECTS=4;\n    DATA;\n"
        "$OBJECTS\n    NAMES=SUBJECT,GROUP,X,N;\n    LABEL=SUBJECT;\n    FREQUENCY=N;\n$/\n$STOP$/\n"},
       "groupees.don", "1 1 12 3\n2 1 15 2\n3 2 11 4\n4 2 17 1\n"},
      {2, kTextes,
       {"$PROBLEME\n    TITRE='Les recits des enfants';\n    FICHIER='recits.don';\n    OBJETS=4;\n"
        "$OBJETS\n    NOMS=ENFANT,SEXE,RECIT,SCORE;\n    ALPHA=ENFANT,SEXE,RECIT;\n    LABEL=ENFANT;\n"
        "$CATEGORIES\n    TEXTES(SEXE)=F,G;\n$/\n$STOP$/\n",
        "$PROBLEM\n    TITLE='The children''s stories';\n    FILE='recits.don';\n    OBJECTS=4;\n"
        "$OBJECTS\n    NAMES=CHILD,SEX,STORY,SCORE;\n    ALPHA=CHILD,SEX,STORY;\n    LABEL=CHILD;\n"
        "$CATEGORIES\n    TEXTS(SEX)=F,G;\n$/\n$STOP$/\n"},
       "recits.don", nullptr},
  };
  // Each program contains, letter for letter, the example of its command in TextesCommandes, such
  // as "ALPHA=ENFANT,SEXE,RECIT;", so the two are to be changed together, in both languages. The
  // first two also need "DONNEES;", without which the listing would lack the heading that
  // SortiesExemples seeks for them. Lines end with "\n" alone here, unlike the "\r\n" of the texts
  // that the insertion helpers handle.
  return programmes;
}
