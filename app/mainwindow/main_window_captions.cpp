/*
 * Puts the interface texts of the main window into the current language, held in Langue. The texts
 * sit in constant tables keyed by menu name and index, and TextesfrmMdi walks them in a fixed
 * order: base captions, then captions copied from those, then the manual's titles, then captions
 * completed with the program's title, and finally the toolbar tips. Menu captions from the tables
 * go through Fixe, which passes over an element that does not exist, so numbered entries must be
 * loaded before the call to receive their text. The whole pass can be repeated after a change of
 * language, because the base captions are rewritten before anything is built on them.
 */
#include "app/mainwindow/captions.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/options.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/dialog_language.h"
#include "app/texts/interface_words.h"

namespace {

// One row per menu item. The pair of name and index is the key that frmMdi::Element takes, so a
// plain item and an array element can share the same table.
struct Intitule {
  // Must match the string given to the item's constructor in the header, including a lower-case
  // first letter as in menuProceduresZEP. A name that matches nothing raises no error, since Fixe
  // skips it.
  const char* name;
  // The value -1 is also the default index of Element and ExisteElement.
  int index;            // -1 for an item alone
  // An ampersand marks the letter after it as the access key, so "conver&Tir données" answers to
  // T. Moving it in one language does not affect the other.
  const char* french;
  const char* english;  // nullptr: the French caption in both languages
};

// The base texts, in menu-tree order.
constexpr Intitule kMenus[] = {
    {"MenuDonnees", -1, "&Données", "&Data"},
    {"MenuNouveauDonnees", -1, "&Nouvelle fenêtre", "&New window"},
    {"MenuOuvrirDonnees", 1, "ouvrir &Données", "open &Data"},
    {"MenuImporterDonnees", -1, "impo&Rter données", "&Import data"},
    {"MenuConvertirDonnees", -1, "conver&Tir données", "conver&T data"},
    {"MenuFichiersRecentsDonnees", 1, "fichiers de données &Récents", "&Recent files of data"},
    {"MenuExemplesDonnees", 1, "e&Xemples GUIDE", "examples &GUIDE"},
    {"MenuSauvegarderDonnees", 1, "&Fermer", "&Close"},
    {"MenuSauvegarderDonnees", 2, "&Enregistrer", "&Save"},
    {"MenuZEPExpress", -1, "ZEPe&Xpress", nullptr},
    {"MenuOuvrirExpress", -1, "&Ouvrir express", "&Open express"},
    {"MenuFichiersRecentsExpress", 1, "fichiers express &Récents", "&Recent express files"},
    {"MenuGuideFichiersExpress", 1, "fichiers express &GUIDE", "express files &GUIDE"},
    {"MenuExecuterExpress", 1, "e&Xécuter [F7]", "&Run [F7]"},
    {"MenuOuvrirSortiesExpress", -1, "ouvrir un fichier de &Sorties", "open an output &File"},
    {"MenuFichiersRecentsSortiesExpress", -1, "&Fichiers de sorties récents", "re&Cent output files"},
    {"MenuZEP", -1, "&ZEP", nullptr},
    {"MenuOuvrirCommandes", -1, "&Ouvrir commandes", "&Open commands"},
    {"MenuFichiersRecentsCommandes", 1, "fichiers de commandes &Récents", "&Recent files of commands"},
    {"MenuGuideFichiersCommandes", 1, "fichiers de commandes &GUIDE", "files of commands &GUIDE"},
    {"MenuSarvoni", -1, "Sa&rvoni", nullptr},
    {"MenuQuilvar", 0, "&Quilvar: nouvelle fenêtre", "&Quilvar: new window"},
    {"MenuQuilvarEclair", -1, "Quilvar &Eclair: nouvelle fenêtre", "Quilvar &Flash: new window"},
    {"MenuYombert", -1, "&Yombert: nouvelle fenêtre", "&Yombert: new window"},
    {"MenuDosterk", 0, "&Dosterk: nouvelle fenêtre", "&Dosterk: new window"},
    {"MenuBormane", 0, "&Bormane: nouvelle fenêtre", "&Bormane: new window"},
    {"MenuVarnoud", 0, "&Varnoud: nouvelle fenêtre", "&Varnoud: new window"},
    {"MenuPelsodar", -1, "&Nimoret", nullptr},
    {"MenuDidac", 1, "Echantillonnage &Binomial", "&Binomial sampling"},
    {"MenuDidac", 2, "Echantillonnage binomial néga&Tif", "negati&Ve binomial sampling"},
    {"MenuDidac", 3, "Echantillonnage &Gamma", "&Gamma sampling"},
    {"MenuDidac", 4, "Echantillonnage &Normal (variance connue)", "&Normal sampling (known variance)"},
    {"MenuDidac", 5, "Echantillonnage &Poisson", "&Poisson sampling"},
    {"MenuFaustel", 0, "&Faustel: nouvelle fenêtre", "&Faustel: new window"},
    // English only in the texts; French gets back the designed captions.
    {"MenuCouvertureModele", 2, "binomial &Négatif", "&Negative Binomial"},
    {"MenuCouvertureModele", 4, "&Hypergéométrique", "&Hypergeometric"},
    {"MenuOrvique", -1, "Or&vique", nullptr},
    {"MenuEdition", -1, "&Edition", nullptr},
    {"MenuAnnuler", 0, "&Annuler", "cance&L"},
    {"MenuCouperColler", 1, "&Couper", "cu&T"},
    {"MenuCouperColler", 2, "co&Pier", "&Copy"},
    {"MenuCouperColler", 3, "c&Oller", "&Paste"},
    {"MenuSelectionner", 1, "selectio&Nner tout", "select &All"},
    {"MenuChercher", 1, "rec&Hercher...", "searc&H..."},
    {"MenuChercher", 2, "&Rechercher le suivant", "find &Next"},
    {"MenuChercher", 3, "rechercher le précéden&T", "find pre&Vious"},
    {"MenuChercher", 5, "aller à la pa&Ge", "&Go to page"},
    {"MenuChercher", 6, "aller à l'inférence &Bayésienne", "go to &Bayesian inference"},
    {"MenuSyntaxe", 1, "&Vérifier la syntaxe", "verify &Syntax"},
    {"MenuOptions", -1, "&Outils/options", "&Tools/options"},
    {"MenuAstuces", 0, "toutes les &Options", "all &Options"},
    {"MenuAstuces", 1, "options de &Notations (effet à 1 dl)", "Notation &Options (1 df effect)"},
    {"M_langue", -1, "&Langue", "&Language"},
    {"M_OptionsZEP", -1, "&ZEP", nullptr},
    {"MenuOptionSortiesZEP", -1, "&Nombre de colonnes des sorties", "&Number of columns in outputs"},
    {"MenuAfficheManuel", 1, "&Afficher le manuel dans une fenêtre externe",
     "&Display the manual in an exernal window"},
    {"MenuCalculatrice", 1, "calc&Ulatrice", "calc&Ulator"},
    {"MenuBayes", 1, "module ba&Yésien", "ba&Yesian module"},
    {"M_Ecran", -1, "fe&Nêtre", "&Screen"},
    {"MenuEcran", 1, "mosaïque &Horizontale", "&Horizontal mozaic"},
    {"MenuEcran", 2, "mosaïque &Verticale", "&Vertical mozaic"},
    {"MenuEcran", 3, "&En cascade", "&Cascade"},
    {"MenuEcran", 4, "&Réorganiser les icônes", "&Reorganize"},
    {"MenuEcran", 6, "&Fermer toutes les fenêtres", "close &All windows"},
    {"M_Fichiers", -1, "", "&Files of curves"},
    {"MenuFichiers", 1, "", "&Open a curve file"},
    {"M_Quitter", -1, "&Quitter", "e&Xit"},
    {"M_Aide", 1, "aide: &Sommaire", "help: &Contents"},
    {"M_Aide", 2, "aide: &Index des commandes", "help: &Index of commands"},
    {"M_Aide", 3, "aide: &Rechercher", "help: &Search"},
    {"MenuManuel", 1, "&Manuel ZEP", "&Manual ZEP"},
    {"MenuAvantproposZEP", -1, "&Avant-propos", nullptr},
    {"M_GuideExpress", -1, "Guide d'utilisation &Zadovud", "Guide d'utilisation express"},
    {"M_Guide", -1, "guide d'utilisation &Commandes", "Guide d'utilisation commandes"},
    {"M_Procedures", -1, "descriptif des &Procédures", "Descriptif des procédures"},
    {"M_Formules", -1, "les demandes de comparaisons par &Formules", "Les demandes de comparaisons par formules"},
    {"M_Commandes", -1, "&Description des commandes", "Description des commandes"},
    {"MenuBibliographie", -1, "Références &Bibliographiques", "&Bibliographical references"},
    {"M_Apropos", -1, "A propo&S de ", "&About "},
    {"M_Internet", -1, " sur &Internet", " on the &Web"},
    {"MenuLangue", 0, "&Français/french", nullptr},
    {"MenuLangue", 1, "&English/anglais", nullptr},
};

// Items that show the caption of another one.
struct Copie {
  // The item that receives the caption, with its index below; -1 again stands for an item that is
  // not in an array.
  const char* name;
  int index;
  // The item whose caption is read, with its index below. It is read from the live menu and not
  // from kMenus, so it already has the right language when the copy is made.
  const char* from;
  int fromIndex;
};

// No source here is itself a target, so the order of the rows does not matter. Keep it that way
// when adding rows: a source filled by a later row would hand over its caption from the previous
// language.
constexpr Copie kCopies[] = {
    {"MenuListeExpress", 0, "MenuNouveauDonnees", -1},
    {"MenuSauvegarderExpress", 1, "MenuSauvegarderDonnees", 1},
    {"MenuSauvegarderExpress", 2, "MenuSauvegarderDonnees", 2},
    {"menuListeCommandesZEP", 0, "MenuNouveauDonnees", -1},
    {"MenuSauvegarderCommandes", 1, "MenuSauvegarderDonnees", 1},
    {"MenuSauvegarderCommandes", 2, "MenuSauvegarderDonnees", 2},
    {"MenuExecuterCommandes", 1, "MenuExecuterExpress", 1},
    {"MenuOuvrirSortiesCommandesZEP", -1, "MenuOuvrirSortiesExpress", -1},
    {"MenuFichiersRecentsSortiesCommandesZEP", -1, "MenuFichiersRecentsSortiesExpress", -1},
    {"MenuListeDistributions", 0, "MenuNouveauDonnees", -1},
    {"MenuOut", 0, "MenuCouperColler", 2},
    {"MenuOut", 2, "MenuSelectionner", 1},
    {"MenuOut", 4, "MenuChercher", 1},
    {"MenuOut", 5, "MenuChercher", 2},
    {"MenuOut", 6, "MenuChercher", 3},
    {"MenuOut", 8, "MenuChercher", 5},
    {"MenuOut", 9, "MenuChercher", 6},
};

// The manual's documents exist in French only.
constexpr const char* kGuideExpress[] = {
    "I - Généralités", "II - Mise en route", "III - Donner des noms", "IV - Sélectionner les sorties",
    "V  - Statut des objets", "VI - Transformations et sauvegarde", "VII - Un exemple de base",
    "VIII - Plusieurs groupes", "IX - Plusieurs occasions", "X - Un plan cross-over", "XI - Un plan incomplet",
    "XII - Utilisation descriptive", "XIII - Fournir une hypothèse, une garantie, une limite",
    "XIV - Une étude de bioéquivalence", "XV - Régression polynômiale", "XVI - Analyse de la covariance",
    "XVII - Analyse discriminante", "XVIII - Des poids sur les occasions", "XIX - Des textes",
    "Sommaire détaillé", "Index des instructions Zadovud"};
// The position in the list gives the menu index, starting at 1: "Paragraphe $PROBLEME" is fourth
// and goes to MenuCommandesZEP(4). Inserting a title shifts all those after it to other elements.
constexpr const char* kCommandes[] = {
    "La syntaxe des commandes", "Les fichiers de données",
    "Les Paragraphes généraux et les paragraphes spécifiques", "Paragraphe $PROBLEME", "Paragraphe $OBJETS",
    "Paragraphe $CATEGORIES", "Paragraphe $SAUVEGARDE", "Paragraphe $TRANSFORMATIONS",
    "Sélectionner des sujets", "Paragraphe $PLAN", "Paragraphe $COMPARAISONS", "Organisation des paragraphes",
    "Messages d'erreur", "Le format FORTRAN", "Aide-mémoire des commandes"};
// Numbered by position like the commands, for menuProceduresZEP 1 to 6.
constexpr const char* kProcedures[] = {
    "Présentation générale du programme ZEP", "L'Analyse bayésienne des Comparaisons en bref",
    "L'analyse spécifique et les conditions de validité", "Modèles spécifiques pour un plan S<G>*O",
    "Procédures inférentielles", "Références bibliographiques"};
// Numbered by position as well, for MenuFormulesZEP 1 and 2.
constexpr const char* kFormules[] = {"Le langage des comparaisons de ZEP", "Représentants des comparaisons"};

// A caption set on its own: an item that is missing is skipped.
void Fixe(frmMdi& f, const char* name, int index, const std::string& caption) {
  // The test comes first because Element raises error 340 for an element that does not exist.
  // Arrays such as MenuDidac are designed with element 1 alone, so their further rows take effect
  // only once those elements have been loaded.
  if (f.ExisteElement(name, index)) f.Element(name, index).SetCaption(caption);
}

}  // namespace

namespace {

// Tool tips of the toolbar by button index; the same text in both languages
// when the English one is null.
struct Bulle {
  // Index passed to Outils.Buttons, not a position in this table.
  int index;
  const char* french;
  const char* english;
};
// The numbers have gaps, such as 4, 6 and 9; the buttons at those indexes keep whatever tip they
// have.
const Bulle kBulles[] = {
    {1, "nouveau", "new"},
    {2, "ouvrir un fichier", "open a file"},
    {3, "enregistrer", "save"},
    {5, "données", "data"},
    {7, "ZEP express", nullptr},
    {8, "exécuter ZEP Zadovud [F7]", "run ZEP Zadovud [F7]"},
    {10, "ZEP commandes", "ZEP commands"},
    {11, "vérifier la syntaxe", "verify the syntax"},
    {13, "exécuter ZEP [F7]", "run ZEP [F7]"},
    {14, "afficher les sorties ZEP", "display ZEP outputs"},
    {15, "Quilvar - Mode normal", "Quilvar - Normal mode"},
    {16, "Quilvar - Mode éclair", "Quilvar - Flash mode"},
    {17, "Kaduni", nullptr},
    {19, "Varnoud", nullptr},
    {21, "Bormane", nullptr},
    {23, "Dosterk", nullptr},
    {25, "Nimoret", nullptr},
    {27, "Orvique", nullptr},
    {29, "résultats", "results"},
    {31, "couper [ctrl+X]", "cut [ctrl+X]"},
    {32, "copier [ctrl+C]", "copy [ctrl+C]"},
    {33, "coller [ctrl+V]", "paste [ctrl+V]"},
    {36, "aide [F1]", "help [F1]"},
    {38, "calculatrice [F9]", "calculator [F9]"},
    {39, "inverse", nullptr},
    {40, "racine carrée", "square root"},
    {41, "carré", "square"},
};

// Sets each tip from kBulles. It reads Langue itself instead of the flag worked out in
// TextesfrmMdi, because it tells French, English and other values apart.
void BullesOutils(frmMdi& f) {
  for (const Bulle& b : kBulles) {
    // With a Langue other than 0 or 1, a tip that has two versions is left as it was, while a tip
    // with a single text is still set. Menu captions differ here: for them every value other than
    // 0 means English.
    if (b.english && Langue != 0 && Langue != 1) continue;
    // The French text also serves when there is no English one: button 17 shows "Kaduni" in both
    // languages, while button 3 shows "enregistrer" for 0 and "save" for 1.
    const char* text = b.english && Langue == 1 ? b.english : b.french;
    // The try block is inside the loop, so an index the toolbar rejects costs only its own tip and
    // the remaining buttons are still handled.
    try {
      f.Outils.Buttons(b.index).SetToolTipText(text);
    } catch (const vb::RuntimeError&) {
      // A button this toolbar does not hold keeps no tooltip.
    }
  }
}

}  // namespace

// Applies the current language to the shared message words, the toolkit's dialogs, the menus and
// the toolbar of f. It reads Langue but does not change it, so Langue must be set before the call.
// The order of the steps matters: copies and completed captions both start from what the base
// table has just written.
void TextesfrmMdi(frmMdi& f) {
  const bool french = Langue == 0;
  // Receives true for French and false for any other value of Langue.
  tarvo::tk::SetDialogLanguage(french);
  if (Langue == 0) {
    // The two messages below are built from this word, so it must be assigned first. In French it
    // ends the phrase and carries no space: "calcul impossible".
    MotImpossible = "impossible";
    CalculImpossible = "calcul " + MotImpossible;
    TraceImpossible = "tracé " + MotImpossible;
  } else {
    // In English the word opens the phrase, hence the space at its end: "unable " and "to compute"
    // give "unable to compute". Code that uses the word alone gets that space too.
    MotImpossible = "unable ";
    CalculImpossible = MotImpossible + "to compute";
    TraceImpossible = MotImpossible + "to draw";
  }
  // The tag holds a short help word apart from the visible caption, which the table sets to "aide:
  // &Sommaire" or "help: &Contents".
  f.M_Aide(1).SetTag(french ? "&Aide" : "&Help");
  // The condition groups as (french or no English text), so a null English pointer is never turned
  // into a string.
  for (const Intitule& i : kMenus) Fixe(f, i.name, i.index, french || !i.english ? i.french : i.english);
  // Must follow the base captions, otherwise the copies would keep the previous language. The
  // access key is copied with the text: MenuOut(0) takes "co&Pier" in French and "&Copy" in
  // English. The source is tested before it is read, since Element would raise an error.
  for (const Copie& c : kCopies)
    if (f.ExisteElement(c.from, c.fromIndex)) Fixe(f, c.name, c.index, f.Element(c.from, c.fromIndex).Caption());
  // Gives a list of titles to the elements of one array, counting from 1. The counter advances
  // even when Fixe skips an element, so each title stays tied to its own index.
  auto manual = [&](const char* name, const auto& titles) {
    int index = 1;
    for (const char* title : titles) Fixe(f, name, index++, title);
  };
  // The list has 21 titles: the nineteen numbered chapters fall on indexes 1 to 19, the detailed
  // contents on 20 and the index of instructions on 21.
  manual("MenuGuideExpress", kGuideExpress);
  // The only element of this array that gets its caption here. The design creates element 1 alone,
  // so this has an effect only when element 21 has been loaded beforehand.
  Fixe(f, "MenuGuideZEP", 21, "Index des commandes");
  manual("MenuCommandesZEP", kCommandes);
  manual("menuProceduresZEP", kProcedures);
  manual("MenuFormulesZEP", kFormules);
  const std::string& title = TitreApplication();
  // Extends the caption that the table has just reset to "A propo&S de " or "&About ", whose final
  // space separates it from the title. Without that reset, each change of language would append
  // the title and version once more.
  f.M_Apropos.SetCaption(f.M_Apropos.Caption() + title + " " + VersionApplication());
  // Here the title goes in front, and the space that opens the table's text, as in " on the &Web",
  // separates the two. It relies on the same reset.
  f.M_Internet.SetCaption(title + f.M_Internet.Caption());
  // Also adds to a freshly reset caption: in English the result is "Quilvar - Notation &Options (1
  // df effect)".
  f.MenuAstuces(1).SetCaption("Quilvar - " + f.MenuAstuces(1).Caption());
  BullesOutils(f);
}
