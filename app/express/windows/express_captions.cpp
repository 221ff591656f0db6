// The captions and tool tips of the Zadovud window, French and English side by side.
#include "app/express/windows/express_window.h"
#include "app/shared/windows/conversion_panel.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// Each text stands alone: a control the window lacks is skipped.
template <class C>
void Legende(C& control, const char* french, const char* english) {
  // Langue 0 picks French and any other value English. The guard covers only the setting of the
  // caption: an element such as f.Eti(2) is looked up by the caller before this function starts,
  // which is why callers wrap those calls in a guard of their own.
  EtapeSansErreur([&] { control.SetCaption(Langue == 0 ? french : english); });
}
template <class C>
void Bulle(C& control, const std::string& french, const std::string& english) {
  // Takes std::string where Legende takes plain literals, so that callers can join a text to one
  // of the endings below.
  EtapeSansErreur([&] { control.SetToolTipText(Langue == 0 ? french : english); });
}
template <class A>
void BulleTous(A& array, const std::string& french, const std::string& english) {
  // The lookup array(i) happens inside the guard of its own turn, so one missing element does not
  // keep the others from getting their text.
  for (int i = 1; i <= 8; ++i) EtapeSansErreur([&] { Bulle(array(i), french, english); });
}

// Endings added to tool tips and captions of list boxes. Each starts with a space so it can be
// joined directly. The French one must agree with the noun it follows: "numéros séparés" but
// "abscisses séparées".
const std::string kMasculin = " séparés par une virgule", kFeminin = " séparées par une virgule",
                  kAnglais = " separated by a comma";

void TitresDesPages(std::array<std::string, 9>& titles) {
  // The row number is the page number, so a new page must be added at its own place. The & marks
  // the letter used as access key. Rows 5 and 7 are null because their titles are the same in both
  // languages and are set by TextesFExpress.
  const char* pages[][2] = {{"", ""},
                            {"généralité&S", "generalitie&S"},
                            {"&Données", "&Data"},
                            {"dictionnaire des ob&Jets", "dictionnary of ob&Jects"},
                            {"sau&Vegardes", "sa&Ve"},
                            {nullptr, nullptr},
                            {"&Groupes", "&Groups"},
                            {nullptr, nullptr},
                            {"co&Mparaisons", "co&Mparisons"}};
  // Null rows are skipped, which keeps the title already stored and avoids building a std::string
  // from a null pointer. Slot 0 is not touched.
  for (int p = 1; p <= 8; ++p)
    if (pages[p][0]) titles[size_t(p)] = pages[p][Langue == 0 ? 0 : 1];
}

void TextesPage1(FExpress& f) {
  Legende(f.CadreFichier, "f&Ichier de données", "data &File");
  Bulle(f.TxtFichier, "nom du fichier de données - cliquez sur le bouton \"choisir\"",
        "name as the data file - click on the \"select\" button");
  // The columns are French caption, English caption, French tip, English tip. Other tables in
  // these functions use another order, so check the indices before copying a row.
  const char* boutons[][4] = {{"c&Hoisir", "sele&Ct", "ouvrir un fichier de données", "open a data file"},
                              {"&Importer", "&Import", "importer un fichier de données Excel", "import an Excel file"},
                              {"crée&R", "creat&E", "créer un nouveau fichier de données", "create a new data file"}};
  // The buttons are numbered from 1 and the table from 0: button 1 takes row 0, hence i - 1.
  for (int i = 1; i <= 3; ++i) {
    // Caption and tip are separate steps, so a failure in one does not lose the other.
    EtapeSansErreur([&] { Legende(f.BoutonChoisirFichierDonnees(i), boutons[i - 1][0], boutons[i - 1][1]); });
    EtapeSansErreur([&] { Bulle(f.BoutonChoisirFichierDonnees(i), boutons[i - 1][2], boutons[i - 1][3]); });
  }
  EtapeSansErreur([&] { Legende(f.OptionAffichedonnees(1), "organiser en &Tableau", "organize in &Table"); });
  EtapeSansErreur([&] { Legende(f.OptionAffichedonnees(2), "afficher le contenu tel &Quel", "display data 'as is'"); });
  Legende(f.EtiALPHA, "le fichier contient des enregistrements \"ALPHAnumériques\"",
          "the file includes \"ALPHAnumeric\" recordings");
  Legende(f.CadreTitre, "&Titre", "&Title of the analysis");
  Bulle(f.TxtTitre, "Titre (facultatif)", "Title (optional)");
  Legende(f.CadreNombreObjets, "nombre d'objets", "number of objects");
  Legende(f.EtiObjetsFichier, "&Dans le fichier", "i&N the file");
  EtapeSansErreur([&] { Bulle(f.TxtObjets(1), "nombre d'objets du fichier", "number of objects in the data file"); });
  Legende(f.EtiObjetsAjoutes, "&Ajoutés", "&Add");
  EtapeSansErreur([&] {
    Bulle(f.TxtObjets(2), "nombre d'objets ajoutés par transformation", "number of objects add by transformation");
  });
  Legende(f.BoutonActualiserDonnees, "act&Ualiser", "act&Ualize");
  Bulle(f.BoutonActualiserDonnees, "actualiser l'affichage des données", "actualize data");
  // Only element 0 is set here; TextesFExpress later copies its caption to element 1. The same
  // goes for CaseSauvegarde below.
  EtapeSansErreur([&] { Legende(f.CaseTransformations(0), "effectuer des trans&Formations", "do trans&Formations"); });
  EtapeSansErreur([&] { Legende(f.CaseSauvegarde(0), "créer des fichiers de sauvega&Rde", "create save fi&Les"); });
}

// Under English the conversion panel takes the data window's captions.
void TextesPage2(FExpress& f) {
  Legende(f.BoutonExemples, "e&Xemples", "e&Xamples");
  EtapeSansErreur([&] { Legende(f.BoutonEditeurDonnees(1), "&Enregistrer", "&Save"); });
  EtapeSansErreur([&] { Legende(f.BoutonEditeurDonnees(2), "&Convertir", "&Convert"); });
  // The captions above are chosen by Langue, but those below are written in French without any
  // test, so they must stay after this return.
  if (Langue != 0) return;
  f.BoutonFermerConversion.SetCaption("&Fermer");
  EtapeSansErreur([&] { f.BoutonConvertir(0).SetCaption("&Annuler convertir"); });
  EtapeSansErreur([&] { f.BoutonConvertir(1).SetCaption("con&Vertir"); });
  f.BoutonAideConversion.SetCaption("aide[F1]");
  const char* cadres[] = {"virgule", "non numérique", "en-tête"};
  // These arrays start at 0, like the tables, so no shift of the index is needed here.
  for (int i = 0; i < 3; ++i) EtapeSansErreur([&] { f.CadreOptions(i).SetCaption(cadres[i]); });
  const char* virgules[] = {"&Ne pas convertir", "convertir en &Point", "convertir en e&Space"};
  for (int i = 0; i < 3; ++i) EtapeSansErreur([&] { f.OptionVirgule(i).SetCaption(virgules[i]); });
  const char* caracteres[] = {"ne pas conver&Tir", "s&Upprimer", "convertir en esp&Ace", "convertir en &Zéro"};
  for (int i = 0; i < 4; ++i) EtapeSansErreur([&] { f.OptionCaractere(i).SetCaption(caracteres[i]); });
}

void TextesPage3(FExpress& f) {
  Legende(f.CadreDefauts, "&Valeurs par défaut", "default &Values");
  // The rows follow the indices 1 to 3 of EtiDefaut: missing, minimum, maximum.
  const char* defauts[][2] = {{"man&Quant", "mi&Ssing"}, {"min&iMum", "min&iMum"}, {"ma&Ximum", "ma&Ximum"}};
  for (int i = 1; i <= 3; ++i) EtapeSansErreur([&] { Legende(f.EtiDefaut(i), defauts[i - 1][0], defauts[i - 1][1]); });
  Legende(f.EtiLABEL, "LABEL", "LABEL");
  Legende(f.EtiFREQUENCE, "FREQUENCE", "FREQUENCE");
  // Both pairs of options share the same words, with index 0 for no and 1 for yes. The list holds
  // pointers because an initializer list cannot hold references.
  for (tk::ControlArray<tk::OptionButton>* o : {&f.OptionLabel, &f.OptionFREQUENCE}) {
    EtapeSansErreur([&] { Legende((*o)(0), "non", "no"); });
    EtapeSansErreur([&] { Legende((*o)(1), "oui", "yes"); });
  }
  Legende(f.CaseComplets, "&Garder sujets avec données manquantes", "&Keep subjects with missing data");
}

void TextesPage4(FExpress& f) {
  Legende(f.CadreObjetsSauvegarde, "&Numéro des objets à sauvegarder", "&Rank of objects to save");
  Bulle(f.TexteObjetsSauvegarde, "liste des numéros" + kMasculin, "list of ranks" + kAnglais);
  Legende(f.BoutonTousSauvegarde, "&Tous", "&All");
  Bulle(f.BoutonTousSauvegarde, "sélectionner tous les objets", "select objects");
  // One row for each save file. The first two columns are the caption of its frame, the last two
  // the tip of its button, French before English each time.
  const char* fichiers[][6] = {
      {"f&Ichier de sauvegarde des données", "save f&Ile for data", "créer un fichier de sauvegarde des données",
       "create a save file for data"},
      {"fichier de s&Auvegarde du protocole dérivé pertinent", "s&Ave file for the relevant derived protocol",
       "créer un fichier de sauvegarde du protocole dérivé pertinent",
       "create a save file for the relevant derived protocol"}};
  for (int i = 1; i <= 2; ++i) {
    const auto& t = fichiers[i - 1];
    EtapeSansErreur([&] { Legende(f.CadreFichierSauvegarde(i), t[0], t[1]); });
    // This tip and the button caption below are the same for both files, so they do not come from
    // the table.
    EtapeSansErreur([&] { Bulle(f.TexteFichierSauvegarde(i), "nom du fichier de sauvegarde", "name of the save file"); });
    EtapeSansErreur([&] { Legende(f.BoutonChoisirFichierSauvegarde(i), "c&Hoisir", "&Select"); });
    EtapeSansErreur([&] { Bulle(f.BoutonChoisirFichierSauvegarde(i), t[2], t[3]); });
  }
}

void TextesPages5et6(FExpress& f) {
  Bulle(f.ListeTrans, "Liste des objets avec leurs valeurs", "List of objects with their value");
  Legende(f.CadreGFacteurs, "Gfacteurs", "Gfactors");
  Legende(f.EffaceG, "e&Ffacer", "dele&Te");
  // This tip and that of ListeG are read back at the end of TextesFExpress for EffaceO and ListeO,
  // so a change here shows there too.
  Bulle(f.EffaceG, "effacer tout", "erase all");
  EtapeSansErreur([&] { Legende(f.EtiListe(1), "liste des ob&Jets", "list of ob&Jects"); });
  Bulle(f.ListeG, "Liste des objets avec leurs valeurs", "List of objects with their values");
  EtapeSansErreur([&] { Legende(f.Eti(2), "&Lettre", "&Letter"); });
  EtapeSansErreur([&] { Legende(f.Eti(3), "rang", "rank"); });
  Legende(f.EticodesG, "codes ou [bornes] ou textes", "codes or [bounds] or textes");
  Legende(f.EtiLabels, "labels des modalités", "labels of modalities");
  // The tip given to element 1 is also the source for the eight TxtLO boxes, copied in
  // TextesFExpress.
  BulleTous(f.TxtLG, "nom du G-facteur", "name of the G-factor");
  BulleTous(f.TxtRangG, "rang du G-facteur dans la liste des objets", "rank of the G-factor in the list of objects");
  // The ending completes the sentence: in French the tip closes with "utilisés pour le G-facteur
  // séparés par une virgule".
  BulleTous(f.TxtCodesG, "liste de codes ou [liste de bornes] utilisés pour le G-facteur" + kMasculin,
            "list of codes or [list of bounds] used for the G-factor" + kAnglais);
  BulleTous(f.TxtLabelsG, "labels des modalités du G-facteur (facultatif)" + kMasculin,
            "labels of the modalities of the G-factor (optional)" + kAnglais);
  Legende(f.EtiNombremaxG, "nombre &Maximum de groupes traités", " maximum &Number of groups considered");
  Legende(f.CaseLabelsGroupes, "donner des &Noms aux groupes", "give &Names to groups");
  Bulle(f.TxtLabelsGroupes, "noms des groupes (facultatif)" + kMasculin, "name of groups (optional)" + kAnglais);
}

void TextesPage7(FExpress& f) {
  EtapeSansErreur([&] {
    // The caption is joined from pieces, so it is a std::string and goes to SetCaption directly,
    // Legende taking only literals. The first piece must be made a std::string, since two literals
    // cannot be added with +.
    f.Cadre.SetCaption(Langue == 0 ? std::string("occasions") + " (pour chaque variable/covariable)" + " et Ofacteurs"
                                   : std::string("occasions") + " (for each variable/covariable)" + " and Ofactors");
  });
  Legende(f.CasePoidsOccasions, "poids des occ&Asions", "&Weight of occasions");
  Bulle(f.TxtOPoids, "liste des poids des occasions (s'il y a lieu)" + kMasculin,
        "list of the weights of the occasions (if needed)" + kAnglais);
  // Only template 1 gets its tip here; TextesFExpress copies it to templates 2 to 4.
  EtapeSansErreur([&] {
    Bulle(f.Defaut(1), "Typical Ostructure: cliquez et faire glisser sur la zone de texte \"structure\" voulue",
          "typical Ostructure: click and drop in the \"structure\" textbox");
  });
  EtapeSansErreur([&] { Legende(f.CadreObjets(2), " Ofacteurs ", " Ofactors "); });
  EtapeSansErreur([&] { Legende(f.Eti(1), "structure des occasions", "structure of occasions"); });
  Legende(f.CaseONoms, "&Nom", "&Name");
  Legende(f.EtiCadreRangs, "rangs des &Occasions", " ra&Nks of occasions");
  Legende(f.BoutonTous, "&Tous", "&All");
  Bulle(f.BoutonTous, "sélectionner tous les objets", "select all objects");
  Legende(f.CadreNombreOccasions, "occas&Ions", "occas&Ions");
  Bulle(f.TxtOccasions, "nombre d'occasions", "number of occasions");
  Legende(f.CadreLabelsOccasions, "labels", "labels");
  Bulle(f.TxtLabelsOccasions, "labels des occasions", "labels of occasions");
  Legende(f.CadreNombreVariables, "variabl&Es", "variabl&Es");
  EtapeSansErreur([&] { Bulle(f.TxtVariables(1), "nombre de variables", "number of dependent variables"); });
  Legende(f.CadreNombreCovariables, "covaria&Bles", "covaria&Bles");
  EtapeSansErreur([&] { Bulle(f.TxtVariables(2), "nombre de covariables", "number of covariables"); });
  Legende(f.EtiNomsVariables, "noms des variables", "names of variables");
  EtapeSansErreur([&] { Bulle(f.TxtNomsVariables(1), "nom des variables", "name of variables"); });
  Legende(f.EtiNomsCovariables, "noms des covariables", "names of covariables");
  EtapeSansErreur([&] { Bulle(f.TxtNomsVariables(2), "nom des covariables", "names of covariables"); });
}

void TextesPage8(FExpress& f) {
  Bulle(f.TxtFormules, "formules de comparaison", "formulas of comparison");
  EtapeSansErreur([&] { Bulle(f.ListeC(0), "Liste des facteurs et des mots-clés", "List of factors and keywords"); });
  Legende(f.CaseHypotheses, "&Hypotheses", "&Hypotheses");
  Bulle(f.CaseHypotheses, "hypothèses nulles pour les tests", "null hypotheses for tests");
  // Reads back the tip set on the line above, so the order of the two calls matters. In French it
  // gives "liste des hypothèses nulles pour les tests (une par variable) séparées par une
  // virgule". Both arguments are built before Bulle chooses, and both contain the tip in the
  // current language, but only the matching sentence is used.
  Bulle(f.TxtHypotheses, "liste des " + f.CaseHypotheses.ToolTipText() + " (une par variable)" + kFeminin,
        "list of the " + f.CaseHypotheses.ToolTipText() + " (one for each variable)" + kAnglais);
  Legende(f.CaseLimites, "&Limites", "&Limits");
  Bulle(f.CaseLimites, "limites pour les énoncés fiducio-bayésiens", "limits for fiducial Bayesian statements");
  // Built like the tip of TxtHypotheses: the tip of CaseLimites must be set first, as its words
  // form the middle of this one.
  Bulle(f.TxtLimites, "liste des " + f.CaseLimites.ToolTipText() + " (une par variable)" + kFeminin,
        "liste of the " + f.CaseLimites.ToolTipText() + " (one for each variable)" + kAnglais);
  // The added ending makes this caption a std::string, so it bypasses Legende and needs its own
  // guard and its own test of Langue.
  EtapeSansErreur([&] {
    f.CadreRegression.SetCaption(Langue == 0 ? "abscisses pour la régression &Polynômiale (s'il y a lieu)" + kFeminin
                                             : "X-axis for the &Polynomial regression (if needed)" + kAnglais);
  });
  Bulle(f.TxtRAbscisses, "liste des abscisses utilisées pour la régression polynômiale" + kFeminin,
        "list of X-axis used for the polynomial regression" + kAnglais);
  Legende(f.EtiGarantie, "garan&Tie", " guaran&Tee");
  Bulle(f.TxtGarantie, "garantie pour les énoncés fiducio-bayésiens", "guarantee for fiducial Bayesian statements");

  // Here each language keeps its caption and tip together: French caption, French tip, then the
  // English pair. All four are plain strings, so two swapped texts would still compile and show up
  // only on screen.
  struct Sortie {
    tk::CheckBox* box;
    const char *captionFr, *tipFr, *captionEn, *tipEn;
  } const sorties[] = {
      {&f.CaseBref, "dictionnaire", "dictionnaire des objets", "dictionary", "dictionary of objets"},
      {&f.CaseDonnees, "données", "sortie des données", "data", "display data"},
      {&f.CaseStatistiques, "statistiques", "statistiques de base", "statistics", "basic statistics"},
      {&f.CasePartition, "partition", "partition et moyennes associée à chaque comparaison", "partition",
       "partition and means associated with each comparison"},
      {&f.CaseTable, "table moyennes", "moyennes associée à chaque comparaison", "table means",
       "means associated with each comparison"},
      {&f.CaseProtocole, "protocole dérivé", "protocole dérivé pertinent", "derived protocol",
       "relevant derived protocol"},
      {&f.CaseUnivarie, "univarié", "procédures inférentielles univariées", "univariate",
       "univariate inférence procedures"},
      {&f.CaseMultivarie, "multivarie", "procédures inférentielles multivariées", "multivariate",
       "multivariate inférence procedures"},
      {&f.CaseAnova, "anova", "tableau ANOVA pour chaque comparaison", "anova", "ANOVA table for each comparison"},
      {&f.CaseFrequentiste, "fréquentiste", "procédures fréquentistes d'effet notable/négligeable", "frequentist",
       "frequentist procedures for notable/negligible effect"},
      {&f.CaseSpecifique, "spécifique", "option spécifique sur les groupes", "specific", "specific option for groups"},
      {&f.CaseDiscriminante, "discriminante", "analyse discriminante", "discriminant", "discriminant analysis "},
  };
  // Each row carries the address of its own box, so the rows can be reordered freely and no index
  // has to be looked up.
  for (const Sortie& s : sorties) {
    Legende(*s.box, s.captionFr, s.captionEn);
    Bulle(*s.box, s.tipFr, s.tipEn);
  }
  const char* entetes[][2] = {{"oui", "yes"}, {"non", "no"}, {"par groupe", "by group"}};
  // The headings are elements 9 to 11 of Eti and the table starts at 0, hence i - 9: Eti(10) takes
  // row 1, "non" or "no".
  for (int i = 9; i <= 11; ++i) EtapeSansErreur([&] { Legende(f.Eti(i), entetes[i - 9][0], entetes[i - 9][1]); });
  // Row k describes the frame CadreChoixD(k), so the rows must keep the order in which
  // LieEvenementsAnalyses lists the option groups. Captions are in columns 0 and 2, tips in 1 and
  // 3.
  const char* choix[][4] = {
      {"coefficients", "coefficients de dérivation sur les groupes et les occasions", "coefficients",
       "derivation coefficients upon groups and occasions"},
      {"moyennes/éc-types", "moyennes et écarts-types", "means/st deviat", "means and standard deviations"},
      {"corrélations", "coefficients de corrélation", "correlations", "correlation coefficients"},
      {"covariances", "matrice des variances et covariances", "covariances", "variance and covariance matrix"},
      {"SCP", "sommes-des-carrés-et-produits", "SSP", "sum of square and products"}};
  for (int k = 0; k < 5; ++k) {
    EtapeSansErreur([&] { Legende(f.CadreChoixD(k), choix[k][0], choix[k][2]); });
    EtapeSansErreur([&] { Bulle(f.CadreChoixD(k), choix[k][1], choix[k][3]); });
  }
}

}  // namespace

// Works in three stages whose order matters: texts common to both languages, then the pages in the
// chosen language, then copies from controls already filled to their twins. The page titles go
// into the caller's array, indexed by page number, and are not shown from here.
void TextesFExpress(FExpress& f, std::array<std::string, 9>& titles) {
  // Set before TitresDesPages, which leaves slots 5 and 7 as they are.
  titles[5] = "&Transformations";
  titles[7] = "&Occasions";
  const char* gabarits[] = {"1,2,3...", "1,2,1,2", "1 \u2022 2", "1,2 \u2022 1,2"};
  // These captions picture the four occasion structures with digits, so they need no translation.
  for (int i = 1; i <= 4; ++i) EtapeSansErreur([&] { f.Defaut(i).SetCaption(gabarits[i - 1]); });
  // With any other value of Langue the pages keep the texts they had, while the copies below still
  // run on those texts.
  if (Langue == 0 || Langue == 1) {
    TitresDesPages(titles);
    TextesPage1(f);
    TextesPage2(f);
    TextesPage3(f);
    TextesPage4(f);
    TextesPages5et6(f);
    TextesPage7(f);
    TextesPage8(f);
    if (Langue == 1) {
      // Comes after TextesPage2, which under English leaves the conversion panel alone. The guard
      // lets the help caption below be set even if this step fails.
      EtapeSansErreur([&] { TextesConversion(f); });
      // Left to the design it read French under English.
      f.BoutonAideConversion.SetCaption("help[F1]");
    }
  }
  // The copies read captions and tips back from the controls, so they must follow the page
  // functions; run earlier, they would spread the former texts.
  EtapeSansErreur([&] { f.CaseSauvegarde(1).SetCaption(f.CaseSauvegarde(0).Caption()); });
  EtapeSansErreur([&] { f.CaseTransformations(1).SetCaption(f.CaseTransformations(0).Caption()); });
  // Each copy has its own guard, so a missing template does not stop the next ones.
  for (int i = 2; i <= 4; ++i) EtapeSansErreur([&] { f.Defaut(i).SetToolTipText(f.Defaut(1).ToolTipText()); });
  EtapeSansErreur([&] { f.ListeO.SetToolTipText(f.ListeG.ToolTipText()); });
  EtapeSansErreur([&] { f.EffaceO.SetToolTipText(f.EffaceG.ToolTipText()); });
  EtapeSansErreur([&] { f.ListeC(1).SetToolTipText(f.ListeC(0).ToolTipText()); });
  // All eight boxes take the tip of TxtLG(1), so the O-factor names are described with the words
  // written for the G-factor names.
  for (int i = 1; i <= 8; ++i) EtapeSansErreur([&] { f.TxtLO(i).SetToolTipText(f.TxtLG(1).ToolTipText()); });
}
