// The designed controls of the Zadovud window, page by page. The layout
// moves and stretches most of them; what it leaves keeps these values.
#include "app/express/windows/express_window.h"

#include "app/platform/toolkit/form.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// Works on whatever type offers a SetCaption that accepts a string. In the captions here, an &
// stands just before the letter meant as the access key, which is why that letter is written as a
// capital.
template <class C>
void Titre(C& control, const std::string& caption) {
  control.SetCaption(caption);
}

// Clears the caption as well as the border, so a frame that needs a caption without a border must
// be given it after this call, as CadreLabelsOccasions and CadreChoixD are. Because the parameter
// is a Frame, EtiTitres, EtiGF and EtiOF must be frames too, though their names resemble those of
// the labels.
void SansBord(tk::Frame& frame) {
  frame.SetCaption("");
  frame.SetBorderStyle(0);
}

}  // namespace

// Builds the window from the outside in: first its size and the top strip, then the eight page
// frames, then the contents of each page. The frames must be loaded before the DessinePage calls,
// since each of those fetches its own with GrandCadre(n) and puts its controls inside. Positions
// are relative to the container named in Place, so moving a frame carries its contents along.
void FExpress::Design() {
  SetKeyPreview(true);
  Move(0, 0, 12050, 7200);
  CFenetre.Move(0, 0, 11900, 330);
  // The eight pages lie on top of one another in the same rectangle, directly below the 330-high
  // CFenetre strip. Only page 1 starts visible; a page is shown by switching visibility, not by
  // moving it.
  for (int p = 1; p <= 8; ++p) {
    GrandCadre.Load(p).Move(0, 330, 11900, 6400);
    SansBord(GrandCadre(p));
    GrandCadre(p).SetVisible(p == 1);
  }
  DessinePage1();
  DessinePage2();
  DessinePage3();
  DessinePage4();
  DessinePage5();
  DessinePage6();
  DessinePage7();
  DessinePage8();
  // These lists and the grid are never given a place on a page. They start hidden, and the lists
  // are sorted, so items are kept in order as they are added, not in the order of insertion.
  ListeTri.SetVisible(false);
  ListeTri.SetSorted(true);
  for (int i = 0; i <= 1; ++i) {
    Liste0.Load(i).SetVisible(false);
    Liste0(i).SetSorted(true);
  }
  GrilleTri.SetVisible(false);
  SetWindowState(tk::vbMaximized);
}

// Page 1 stacks three captioned frames: title, data file and number of objects. The file frame
// ends at 720 + 4800 = 5520 and the next starts at 5600, so a change of height in one has to be
// carried to those below.
void FExpress::DessinePage1() {
  tk::Frame& page = GrandCadre(1);
  Place(CadreTitre, page, 25, 0, 11850, 700);
  Titre(CadreTitre, "&Titre");
  Place(TxtTitre, CadreTitre, 75, 280, 11700, 315);
  Place(CadreFichier, page, 25, 720, 11850, 4800);
  Titre(CadreFichier, "f&Ichier de données");
  Place(CadreChoisir, CadreFichier, 75, 240, 2910, 400);
  SansBord(CadreChoisir);
  // Entry 0 is a filler so that the caption index equals the control index, which runs from 1 to
  // 3. The same device recurs in the other tables that start with an empty string, a zero or a
  // null pointer.
  const char* boutons[] = {"", "c&Hoisir", "&Importer", "crée&R"};
  for (int i = 1; i <= 3; ++i) {
    // Buttons are 950 wide at a pitch of 970, giving lefts of 0, 970 and 1940. The last ends at
    // 2890, just inside the 2910 of CadreChoisir; a fourth would need a wider frame.
    Place(BoutonChoisirFichierDonnees.Load(i), CadreChoisir, (i - 1) * 970, 0, 950, 380);
    BoutonChoisirFichierDonnees(i).SetCaption(boutons[i]);
  }
  Place(TxtFichier, CadreFichier, 3035, 270, 8660, 315);
  Place(OptionAffichedonnees.Load(1), CadreFichier, 75, 760, 3000, kBoite);
  OptionAffichedonnees(1).SetCaption("organiser en &Tableau");
  Place(OptionAffichedonnees.Load(2), CadreFichier, 3200, 760, 3400, kBoite);
  OptionAffichedonnees(2).SetCaption("afficher le contenu tel &Quel");
  OptionAffichedonnees(1).SetValue(true);
  Place(EtiALPHA, CadreFichier, 6700, 780, 5000, 255);
  EtiALPHA.SetCaption("le fichier contient des enregistrements \"ALPHAnumériques\"");
  EtiALPHA.SetVisible(false);
  Place(TexteDonnees, CadreFichier, 75, 1200, 11700, 3500);
  TexteDonnees.SetFontName("Courier New");
  TexteDonnees.SetScrollBars(3);
  // The grid takes exactly the rectangle of TexteDonnees, as two views of the same area. The text
  // view is the one visible at the start; a change to one rectangle must be made to the other.
  Place(GrilleDonnees, CadreFichier, 75, 1200, 11700, 3500);
  GrilleDonnees.SetVisible(false);

  Place(CadreNombreObjets, page, 25, 5600, 11850, 800);
  Titre(CadreNombreObjets, "nombre d'objets");
  Place(EtiObjetsFichier, CadreNombreObjets, 120, 330, 1300, 255);
  EtiObjetsFichier.SetCaption("&Dans le fichier");
  Place(EtiObjetsAjoutes, CadreNombreObjets, 2700, 330, 950, 255);
  EtiObjetsAjoutes.SetCaption("&Ajoutés");
  const int lefts[] = {0, 1450, 3700};
  for (int i = 1; i <= 2; ++i) {
    Place(TxtObjets.Load(i), CadreNombreObjets, lefts[i], 300, 700, 315);
    // The bar touches the right edge of its box: 1450 + 700 = 2150 for the first pair and 3700 +
    // 700 = 4400 for the second.
    Place(Ascens.Load(i), CadreNombreObjets, lefts[i] + 700, 300, 255, 315);
    // Min is above Max on purpose, so the value rises towards the top of the bar. The range holds
    // the whole values 1, 0 and -1, and starting at 0 leaves one step free in each direction. The
    // number itself is in TxtObjets, not in the bar.
    Ascens(i).SetMin(1);
    Ascens(i).SetMax(-1);
    Ascens(i).SetValue(0);
  }
  TxtObjets(1).SetText("1");
  Place(BoutonActualiserDonnees, CadreNombreObjets, 4800, 260, 1300, 400);
  BoutonActualiserDonnees.SetCaption("act&Ualiser");
  // CaseSauvegarde and CaseTransformations are arrays split between pages: element 0 of each is
  // here, element 1 is on page 4 for the first and on page 5 for the second. Both elements have to
  // be kept in mind when one is changed.
  Place(CaseSauvegarde.Load(0), CadreNombreObjets, 6500, 180, 5200, kBoite);
  CaseSauvegarde(0).SetCaption("créer des fichiers de sauvega&Rde");
  Place(CaseTransformations.Load(0), CadreNombreObjets, 6500, 470, 5200, kBoite);
  CaseTransformations(0).SetCaption("effectuer des trans&Formations");
}

// Page 2 is an editor filling the page below a 250-high strip. The strip is shared out without
// gaps: the path label up to 8600, then three buttons of 1100 up to 11900.
void FExpress::DessinePage2() {
  tk::Frame& page = GrandCadre(2);
  Place(EtiDonnees, page, 0, 0, 8600, 250);
  EtiDonnees.SetShowsPath(true);
  Place(BoutonExemples, page, 8600, 0, 1100, 250);
  BoutonExemples.SetCaption("e&Xemples");
  const char* boutons[] = {"", "&Enregistrer", "&Convertir"};
  for (int i = 1; i <= 2; ++i) {
    // Element 1 goes to the right end and element 2 to its left, so on screen the order is
    // examples, convert, save, not the order of the indices.
    Place(BoutonEditeurDonnees.Load(i), page, i == 1 ? 10800 : 9700, 0, 1100, 250);
    BoutonEditeurDonnees(i).SetCaption(boutons[i]);
  }
  Place(TexteEditeur, page, 0, 250, 11900, 6150);
  TexteEditeur.SetFontName("Courier New");
  TexteEditeur.SetScrollBars(3);

  // The conversion panel covers the bottom of the editor: both end at 6400, the panel starting at
  // 5050. It is hidden at first so that the editor's last lines can be seen.
  Place(CadreConversion, page, 0, 5050, 11900, 1350);
  SansBord(CadreConversion);
  CadreConversion.SetVisible(false);
  const int lefts[] = {50, 2300, 4550}, widths[] = {2200, 2200, 1800};
  const char* titres[] = {"virgule", "non numérique", "en-tête"};
  for (int i = 0; i < 3; ++i) {
    Place(CadreOptions.Load(i), CadreConversion, lefts[i], 25, widths[i], 1300);
    CadreOptions(i).SetCaption(titres[i]);
  }
  const char* virgules[] = {"&Ne pas convertir", "convertir en &Point", "convertir en e&Space"};
  // Tops are listed by option index, not by screen order. Options 1, 2 and 0 appear from top to
  // bottom at 300, 615 and 930, so leaving the comma alone is option 0 but stands last.
  const int topsVirgule[] = {930, 300, 615};
  for (int i = 0; i < 3; ++i) {
    Place(OptionVirgule.Load(i), CadreOptions(0), 120, topsVirgule[i], 1980, kBoite);
    OptionVirgule(i).SetCaption(virgules[i]);
  }
  OptionVirgule(1).SetValue(true);
  const char* caracteres[] = {"ne pas conver&Tir", "s&Upprimer", "convertir en esp&Ace", "convertir en &Zéro"};
  // Here too the index is not the screen order: options 0, 2, 3 and 1 follow at 250, 505, 760 and
  // 1015. The step of 255 equals the height of an option, so the rows touch without overlapping.
  const int topsCaractere[] = {250, 1015, 505, 760};
  for (int i = 0; i < 4; ++i) {
    Place(OptionCaractere.Load(i), CadreOptions(1), 120, topsCaractere[i], 1980, 255);
    OptionCaractere(i).SetCaption(caracteres[i]);
  }
  OptionCaractere(0).SetValue(true);
  Place(CaseEntete, CadreOptions(2), 120, 280, 1600, kBoite);
  CaseEntete.SetCaption("suppri&Mer");
  Place(NombreEntier, CadreOptions(2), 120, 640, 800, 315);
  NombreEntier.SetText("0");
  Place(Ascenseur, CadreOptions(2), 940, 640, 700, 315);
  // The range goes from -100 to 100, and the starting value 0 agrees with the "0" put in
  // NombreEntier just above. The two starting values must be changed together.
  Ascenseur.SetMin(-100);
  Ascenseur.SetMax(100);
  Ascenseur.SetValue(0);
  Place(EtiLignes, CadreOptions(2), 120, 990, 1500, 255);
  EtiLignes.SetCaption("lignes");
  // Index 1 converts and index 0 undoes. The undo button starts disabled because nothing has been
  // converted yet.
  Place(BoutonConvertir.Load(1), CadreConversion, 6500, 50, 1650, 600);
  BoutonConvertir(1).SetCaption("con&Vertir");
  Place(BoutonConvertir.Load(0), CadreConversion, 8200, 50, 1650, 600);
  BoutonConvertir(0).SetCaption("&Annuler convertir");
  BoutonConvertir(0).SetEnabled(false);
  Place(BoutonAideConversion, CadreConversion, 6500, 700, 1650, 600);
  BoutonAideConversion.SetCaption("aide[F1]");
  Place(BoutonFermerConversion, CadreConversion, 8200, 700, 1650, 600);
  BoutonFermerConversion.SetCaption("&Fermer");
}

// Page 3 holds two grids with their hidden cell editors, and below them the defaults for missing,
// minimum and maximum values, the LABEL and FREQUENCE rows and the box for incomplete subjects.
// The lower frames on both sides end at 6350: 5125 + 1225 on the right, 5925 + 425 on the left.
void FExpress::DessinePage3() {
  tk::Frame& page = GrandCadre(3);
  // Each height brings the label exactly to the top of its grid: 0 + 255 = 255 for the first and
  // 2950 + 195 = 3145 for the second.
  const int hauteursEti[] = {0, 255, 195};
  for (int i = 1; i <= 2; ++i) {
    Place(EtiGrille.Load(i), page, 0, i == 1 ? 0 : 2950, 300, hauteursEti[i]);
    EtiGrille(i).SetCaption(std::to_string(i));
    Place(Grille.Load(i), page, 0, i == 1 ? 255 : 3145, 11900, 2650);
    // The row and column counts are set before the fixed ones, so that one ordinary row and at
    // least one ordinary column remain beside the fixed row and column.
    Grille(i).SetRows(2);
    // The grid of added objects gets its seven columns with its first object.
    Grille(i).SetCols(i == 1 ? 7 : 2);
    Grille(i).SetFixedRows(1);
    Grille(i).SetFixedCols(1);
    // The editors belong to the page, not to the grid, so their position has to be worked out in
    // page coordinates. The place given here is only a start, as they are hidden.
    Place(TexteGrille.Load(i), page, 0, 0, 1000, kBoite);
    TexteGrille(i).SetVisible(false);
    // Enter in the name editor moves along the grid, not to the next control.
    TexteGrille(i).SetTag("¤");
    Place(TexteGrilleCodes.Load(i), page, 0, 0, 1000, kBoite);
    TexteGrilleCodes(i).SetMultiLine(true);
    TexteGrilleCodes(i).SetScrollBars(2);
    TexteGrilleCodes(i).SetVisible(false);
    // One pale background per grid, yellowish for the first and bluish for the second. Both
    // editors of a grid share it, so the colour tells which grid is being edited.
    const tarvo::tk::Colour fonds[] = {0, tarvo::tk::RGB(251, 254, 207), tarvo::tk::RGB(226, 237, 254)};
    TexteGrille(i).SetBackColor(fonds[i]);
    TexteGrilleCodes(i).SetBackColor(fonds[i]);
  }
  Grille(2).SetVisible(false);

  Place(CadreDefauts, page, 5800, 5125, 6050, 1225);
  Titre(CadreDefauts, "&Valeurs par défaut");
  const char* etiquettes[] = {"", "man&Quant", "min&iMum", "ma&Ximum"};
  // Pointers to the control arrays let one loop fill three separate sets of controls. The four
  // tables are read with the same k from 1 to 3, so their entries must stay in the same order.
  tk::ControlArray<tk::TextBox>* boites[] = {nullptr, &TexteDefautManquant, &TexteDefautMinimum,
                                             &TexteDefautMaximum};
  tk::ControlArray<tk::OptionButton>* options[] = {nullptr, &OptionManquant, &OptionMinimum, &OptionMaximum};
  const char* valeurs[] = {"", "1E+306", "-1E+306", "1E+306"};
  for (int k = 1; k <= 3; ++k) {
    const int top = 250 + (k - 1) * 310;
    Place(EtiDefaut.Load(k), CadreDefauts, 100, top + 30, 1100, 255);
    EtiDefaut(k).SetCaption(etiquettes[k]);
    Place(CadreOptionDefaut.Load(k), CadreDefauts, 1250, top, 4700, 300);
    SansBord(CadreOptionDefaut(k));
    for (int i = 0; i <= 1; ++i) {
      // Each option stands just left of its own box: option 0 at 0 with its box at 270, option 1
      // at 2350 with its box at 2620. The second box ends at 4570, inside the 4700 of the frame.
      // Only box 0 receives a preset text, and option 0 is the one selected.
      Place(options[k]->Load(i), CadreOptionDefaut(k), i * 2350, 15, 255, 255);
      Place(boites[k]->Load(i), CadreOptionDefaut(k), i * 2350 + 270, 0, 1950, 300);
    }
    (*boites[k])(0).SetText(valeurs[k]);
    (*options[k])(0).SetValue(true);
  }

  Place(CadreLabelFrequence, page, 100, 5125, 5500, 760);
  SansBord(CadreLabelFrequence);
  // Describes one yes/no row, so that LABEL and FREQUENCE are drawn by the same code. The pointers
  // refer to the window's own controls; the table itself lasts only for this call.
  struct Choix {
    tk::Frame* cadre;
    tk::Label* etiquette;
    const char* titre;
    tk::ControlArray<tk::OptionButton>* options;
    tk::TextBox* boite;
    tk::VScrollBar* ascenseur;
  } choix[] = {{&CadreLabel, &EtiLABEL, "LABEL", &OptionLabel, &TexteLabel, &AscenseurLabel},
               {&CadreFrequence, &EtiFREQUENCE, "FREQUENCE", &OptionFREQUENCE, &TexteFREQUENCE,
                &AscenseurFREQUENCE}};
  for (int c = 0; c < 2; ++c) {
    Choix& x = choix[c];
    // Rows fall at 50 and 400, the second ending at 715 within the 760 of the enclosing frame.
    // Each row has its own frame, which keeps its "non" and "oui" apart from those of the other
    // row.
    Place(*x.cadre, CadreLabelFrequence, 0, 50 + c * 350, 5500, 315);
    SansBord(*x.cadre);
    Place(*x.etiquette, *x.cadre, 0, 30, 1300, 255);
    x.etiquette->SetCaption(x.titre);
    Place(x.options->Load(0), *x.cadre, 1400, 15, 750, kBoite);
    (*x.options)(0).SetCaption("non");
    Place(x.options->Load(1), *x.cadre, 2200, 15, 750, kBoite);
    (*x.options)(1).SetCaption("oui");
    (*x.options)(0).SetValue(true);
    Place(*x.boite, *x.cadre, 3000, 0, 1300, 315);
    Place(*x.ascenseur, *x.cadre, 4300, 0, 255, 315);
  }

  Place(CadreComplets, page, 100, 5925, 5500, 425);
  SansBord(CadreComplets);
  Place(CaseComplets, CadreComplets, 0, 70, 5400, kBoite);
  CaseComplets.SetCaption("&Garder sujets avec données manquantes");
}

// Page 4 puts the two file frames on either side of the list of objects: frame 1 from 350 to 1000,
// the objects from 1050 to 5350, then the separator, then frame 2 from 5650 to 6350.
void FExpress::DessinePage4() {
  tk::Frame& page = GrandCadre(4);
  Place(CaseSauvegarde.Load(1), page, 100, 50, 6000, kBoite);
  for (int i = 1; i <= 2; ++i) {
    Place(CadreFichierSauvegarde.Load(i), page, 50, i == 1 ? 350 : 5650, 11800, i == 1 ? 650 : 700);
    Place(TexteFichierSauvegarde.Load(i), CadreFichierSauvegarde(i), 100, 280, 10400, 315);
    Place(CadreBoutonSauvegarde.Load(i), CadreFichierSauvegarde(i), 10695, 220, 1005, 400);
    SansBord(CadreBoutonSauvegarde(i));
    Place(BoutonChoisirFichierSauvegarde.Load(i), CadreBoutonSauvegarde(i), 0, 0, 1005, 380);
    BoutonChoisirFichierSauvegarde(i).SetCaption("c&Hoisir");
  }
  CadreFichierSauvegarde(1).SetCaption("f&Ichier de sauvegarde des données");
  CadreFichierSauvegarde(2).SetCaption("fichier de s&Auvegarde du protocole dérivé pertinent");
  Place(CadreObjetsSauvegarde, page, 50, 1050, 11800, 4300);
  Titre(CadreObjetsSauvegarde, "&Numéro des objets à sauvegarder");
  Place(TexteObjetsSauvegarde, CadreObjetsSauvegarde, 100, 280, 10400, 315);
  // The same 10400, 10695 and 1005 as in the file frames, so the boxes and buttons of the three
  // frames line up in columns.
  Place(CadreTous, CadreObjetsSauvegarde, 10695, 220, 1005, 400);
  SansBord(CadreTous);
  Place(BoutonTousSauvegarde, CadreTous, 0, 0, 1005, 380);
  BoutonTousSauvegarde.SetCaption("&Tous");
  Place(CadreListeSauvegarde, CadreObjetsSauvegarde, 100, 675, 11600, 3500);
  SansBord(CadreListeSauvegarde);
  // The list leaves a margin of 20 on each side of its frame: 11600 - 40 = 11560 and 3500 - 40 =
  // 3460. ListeG and ListeO follow the same rule, so a resized frame needs its list resized with
  // it.
  Place(ListeSauve, CadreListeSauvegarde, 20, 20, 11560, 3460);
  ListeSauve.SetStyle(1);
  // A bordered frame only 30 high serves as a horizontal line. Trait on page 6 is made the same
  // way.
  Place(TraitSauvegarde, page, 0, 5575, 11900, 30);
  TraitSauvegarde.SetBorderStyle(1);
}

// Page 5 gives the left side to the transformations text and the right side to two stacked lists,
// each in a borderless frame of the same 2505 width.
void FExpress::DessinePage5() {
  tk::Frame& page = GrandCadre(5);
  Place(CaseTransformations.Load(1), page, 50, 50, 6000, kBoite);
  Place(TexteTransformations, page, 50, 350, 9200, 6000);
  TexteTransformations.SetFontName("Courier New");
  TexteTransformations.SetScrollBars(3);
  Place(CadreListeTrans.Load(1), page, 9345, 50, 2505, 5450);
  Place(CadreListeTrans.Load(2), page, 9345, 5550, 2505, 795);
  for (int i = 1; i <= 2; ++i) SansBord(CadreListeTrans(i));
  Place(ListeTrans, CadreListeTrans(1), 0, 0, 2505, 5400);
  Place(ListeTransfo, CadreListeTrans(2), 0, 0, 2505, 795);
}

// Page 6 is a table of eight rows, one per Gfacteur, with the list of objects on the right and the
// options for group names and the maximum number of groups below the table.
void FExpress::DessinePage6() {
  tk::Frame& page = GrandCadre(6);
  Place(CadreGFacteurs, page, 25, 100, 11850, 6300);
  Titre(CadreGFacteurs, "Gfacteurs");
  Place(EffaceG, CadreGFacteurs, 100, 250, 1100, 400);
  EffaceG.SetCaption("e&Ffacer");
  Place(CadreListe.Load(0), CadreGFacteurs, 9300, 150, 2500, 6000);
  SansBord(CadreListe(0));
  Place(ListeG, CadreListe(0), 20, 20, 2460, 5960);
  ListeG.SetStyle(1);
  Place(EtiListe.Load(1), CadreGFacteurs, 7700, 150, 1500, 255);
  EtiListe(1).SetCaption("liste des ob&Jets");

  Place(CadreObjets.Load(1), CadreGFacteurs, 100, 750, 9050, 5475);
  SansBord(CadreObjets(1));
  Place(EtiTitres, CadreObjets(1), 75, 100, 8850, 255);
  SansBord(EtiTitres);
  // Headings are offset so as to fall on the columns: 75 + 30 = 105 is the left of the EtiGF rows,
  // and 75 + 580 = 655 is where the rank boxes start, 105 + 550.
  Place(Eti.Load(2), EtiTitres, 30, 0, 550, 255);
  Eti(2).SetCaption("&Lettre");
  Place(Eti.Load(3), EtiTitres, 580, 0, 600, 255);
  Eti(3).SetCaption("rang");
  Place(EticodesG, EtiTitres, 1200, 0, 3500, 255);
  EticodesG.SetCaption("codes ou [bornes] ou textes");
  Place(EtiLabels, EtiTitres, 5000, 0, 3000, 255);
  EtiLabels.SetCaption("labels des modalités");
  for (int i = 1; i <= 8; ++i) {
    // Row 1 is at 400 and row 8 at 400 + 325 * 7 = 2675, ending at 2975, just above the line at
    // 3050. A ninth row would run over that line.
    const int top = 400 + 325 * (i - 1);
    Place(EtiGF.Load(i), CadreObjets(1), 105, top, 1150, 300);
    SansBord(EtiGF(i));
    Place(TxtLG.Load(i), EtiGF(i), 0, 15, 550, kBoite);
    Place(TxtRangG.Load(i), EtiGF(i), 550, 15, 600, kBoite);
    // Only the letter and rank boxes sit inside EtiGF(i); the codes and labels boxes are placed
    // directly in CadreObjets(1). Moving a row therefore takes three moves, and the extra 15 here
    // matches the top of 15 that the first two have inside their frame.
    Place(TxtCodesG.Load(i), CadreObjets(1), 1250, top + 15, 3850, kBoite);
    Place(TxtLabelsG.Load(i), CadreObjets(1), 5100, top + 15, 3850, kBoite);
    for (tk::TextBox* b : {&TxtCodesG(i), &TxtLabelsG(i)}) {
      b->SetMultiLine(true);
      b->SetScrollBars(0);
    }
  }
  Place(Trait, CadreObjets(1), 0, 3050, 9000, 30);
  Trait.SetBorderStyle(1);
  Place(CadreLabelsGroupes, CadreObjets(1), 100, 3150, 8850, 800);
  SansBord(CadreLabelsGroupes);
  Place(CaseLabelsGroupes, CadreLabelsGroupes, 0, 0, 4000, kBoite);
  CaseLabelsGroupes.SetCaption("donner des &Noms aux groupes");
  Place(TxtLabelsGroupes, CadreLabelsGroupes, 0, 320, 8650, 315);
  Place(CadreGMaximum, CadreObjets(1), 100, 5045, 6000, 330);
  SansBord(CadreGMaximum);
  Place(EtiNombremaxG, CadreGMaximum, 0, 30, 3500, 255);
  EtiNombremaxG.SetCaption("nombre &Maximum de groupes traités");
  Place(TxtGMaximum, CadreGMaximum, 3600, 0, 900, 315);
  TxtGMaximum.SetText("500");
}

// Page 7 has the counts and names of occasions, variables and covariables at the top, and below
// them the frame for the ranks of the occasions, eight Ofacteur rows, the list and the weights.
void FExpress::DessinePage7() {
  tk::Frame& page = GrandCadre(7);
  Place(CadreOccasions, page, 25, 25, 11825, 1200);
  SansBord(CadreOccasions);
  // One count with its frame, its box and its scroll bar. The member ascenseur is an index into
  // AscensO, and the indices 4, 2, 3 do not follow the order on screen.
  struct Nombre {
    tk::Frame* cadre;
    const char* titre;
    tk::TextBox* boite;
    int ascenseur;
    const char* valeur;
  } nombres[] = {{&CadreNombreOccasions, "occas&Ions", &TxtOccasions, 4, "1"},
                 {&CadreNombreVariables, "variabl&Es", &TxtVariables.Load(1), 2, "1"},
                 {&CadreNombreCovariables, "covaria&Bles", &TxtVariables.Load(2), 3, "0"}};
  for (int k = 0; k < 3; ++k) {
    Nombre& n = nombres[k];
    // Frames stand at 50, 830 and 1610, the last ending at 2360, just before the names that start
    // at 2400.
    Place(*n.cadre, CadreOccasions, 50 + k * 780, 100, 750, 700);
    n.cadre->SetCaption(n.titre);
    Place(*n.boite, *n.cadre, 60, 280, 430, 315);
    n.boite->SetText(n.valeur);
    Place(AscensO.Load(n.ascenseur), *n.cadre, 490, 280, 200, 315);
    AscensO(n.ascenseur).SetMin(1);
    AscensO(n.ascenseur).SetMax(-1);
    AscensO(n.ascenseur).SetValue(0);
  }
  tk::Label* etiquettes[] = {nullptr, &EtiNomsVariables, &EtiNomsCovariables};
  for (int i = 1; i <= 2; ++i) {
    Place(CadreNomsVariables.Load(i), CadreOccasions, 2400, 60 + (i - 1) * 350, 9375, 330);
    SansBord(CadreNomsVariables(i));
    // Each label says whose names its box holds: two boxes captioned alike
    // had the variables' name typed into the covariables' box.
    Place(*etiquettes[i], CadreNomsVariables(i), 0, 30, 1800, 255);
    etiquettes[i]->SetCaption(i == 1 ? "noms des variables" : "noms des covariables");
    Place(TxtNomsVariables.Load(i), CadreNomsVariables(i), 1830, 0, 7520, 315);
  }
  Place(EtiLabelsOccasions, CadreOccasions, 2400, 790, 520, 255);
  Place(CadreLabelsOccasions, CadreOccasions, 2950, 760, 8800, 420);
  SansBord(CadreLabelsOccasions);
  // Must come after SansBord, which would otherwise wipe the caption out.
  CadreLabelsOccasions.SetCaption("labels");
  Place(TxtLabelsOccasions, CadreLabelsOccasions, 0, 30, 8800, 315);
  TxtLabelsOccasions.SetMultiLine(true);
  TxtLabelsOccasions.SetScrollBars(0);
  EtiLabelsOccasions.SetCaption("labels");

  Place(Cadre, page, 0, 1250, 11875, 5150);
  Cadre.SetCaption("occasions (pour chaque variable/covariable) et Ofacteurs");
  Place(CadreRangs, Cadre, 100, 300, 11675, 340);
  SansBord(CadreRangs);
  Place(EtiCadreRangs, CadreRangs, 0, 40, 2000, 255);
  EtiCadreRangs.SetCaption("rangs des &Occasions");
  Place(TxtRangsOccasions, CadreRangs, 2025, 0, 9575, 315);
  Place(EffaceO, Cadre, 100, 720, 1100, 400);
  // The captions show the pattern each template stands for. Elements 1 to 4 are drawn with a
  // border and centred text, at a step of 1200 from 1350.
  const char* gabarits[] = {"", "1,2,3...", "1,2,1,2", "1 \u2022 2", "1,2 \u2022 1,2"};
  for (int i = 1; i <= 4; ++i) {
    Place(Defaut.Load(i), Cadre, 1350 + (i - 1) * 1200, 780, 1100, kBoite);
    Defaut(i).SetCaption(gabarits[i]);
    Defaut(i).SetBorderStyle(1);
    Defaut(i).SetAlignment(tk::vbCenter);
  }
  // Indices of CadreListe are identities, not positions: 0 is on page 6, 2 is here, 3 and 4 are on
  // page 8, and 1 is not loaded by the design. A loop over the array must allow for that gap.
  Place(CadreListe.Load(2), Cadre, 9325, 715, 2500, 4385);
  SansBord(CadreListe(2));
  Place(ListeO, CadreListe(2), 20, 20, 2460, 4345);
  ListeO.SetStyle(1);
  Place(EtiListe.Load(2), Cadre, 7880, 720, 1395, 255);
  Place(BoutonTous, Cadre, 8130, 1000, 900, 380);
  BoutonTous.SetCaption("&Tous");

  Place(CadreObjets.Load(2), Cadre, 100, 1310, 9075, 3100);
  CadreObjets(2).SetCaption(" Ofacteurs ");
  Place(Eti.Load(0), CadreObjets(2), 105, 150, 550, 255);
  Place(Eti.Load(1), CadreObjets(2), 655, 150, 3000, 255);
  Eti(1).SetCaption("structure des occasions");
  Place(CaseONoms, CadreObjets(2), 7800, 120, 1000, kBoite);
  CaseONoms.SetCaption("&Nom");
  // The tops come from a table because the steps are uneven, 315 or 330, and no single formula
  // gives them. Row 8 ends at 2670 + 300 = 2970, inside the 3100 of the frame.
  const int tops[] = {0, 405, 720, 1050, 1380, 1695, 2025, 2355, 2670};
  for (int i = 1; i <= 8; ++i) {
    Place(EtiOF.Load(i), CadreObjets(2), 105, tops[i], 8865, 300);
    SansBord(EtiOF(i));
    // Unlike the rows of page 6, the three boxes are all inside EtiOF(i), so a row moves as one.
    // Their widths fill it exactly: 550 + 7115 + 1200 = 8865.
    Place(TxtLO.Load(i), EtiOF(i), 0, 0, 550, i == 2 ? 284 : 285);
    Place(TxtOStructure.Load(i), EtiOF(i), 550, 0, 7115, kBoite);
    Place(TxtNomsOccasions.Load(i), EtiOF(i), 7665, 0, 1200, kBoite);
    TxtNomsOccasions(i).SetMaxLength(8);
    // The name boxes and TxtOPoids below start hidden, each next to the check box that concerns
    // it: CaseONoms for the names, CasePoidsOccasions for the weights.
    TxtNomsOccasions(i).SetVisible(false);
  }
  Place(CadreOPoids, Cadre, 100, 4720, 9075, 330);
  SansBord(CadreOPoids);
  Place(CasePoidsOccasions, CadreOPoids, 0, 15, 2200, kBoite);
  CasePoidsOccasions.SetCaption("poids des occ&Asions");
  Place(TxtOPoids, CadreOPoids, 2215, 0, 6760, 315);
  TxtOPoids.SetVisible(false);
}

// Page 8 is filled from edge to edge: formulas and list on the left and output choices on the
// right down to 4915, then the regression frame to 5545 and the hypotheses and limits to 6400. A
// change in one height shifts what follows.
void FExpress::DessinePage8() {
  tk::Frame& page = GrandCadre(8);
  Place(TxtFormules, page, 0, 0, 7400, 4915);
  TxtFormules.SetMultiLine(true);
  TxtFormules.SetScrollBars(2);
  Place(CadreListe.Load(3), page, 7400, 0, 1100, 4955);
  SansBord(CadreListe(3));
  Place(ListeC.Load(1), CadreListe(3), 0, 0, 1100, 4915);
  // This second list covers the right end of TxtFormules, from 6300 to 7400, and is hidden until
  // needed. Note the crossed indices: CadreListe(3) holds ListeC(1), CadreListe(4) holds
  // ListeC(0).
  Place(CadreListe.Load(4), page, 6300, 0, 1100, 4955);
  SansBord(CadreListe(4));
  Place(ListeC.Load(0), CadreListe(4), 0, 0, 1100, 4915);
  CadreListe(4).SetVisible(false);

  Place(CadreSorties, page, 8500, 0, 3400, 1750);
  SansBord(CadreSorties);
  // The boxes and the titles are matched by position only, so an insertion must be made at the
  // same place in both tables and the 12 in the loop adjusted.
  tk::CheckBox* sorties[] = {&CaseBref,      &CaseDonnees,   &CaseStatistiques, &CasePartition,
                             &CaseTable,     &CaseProtocole, &CaseUnivarie,     &CaseMultivarie,
                             &CaseAnova,     &CaseFrequentiste, &CaseSpecifique, &CaseDiscriminante};
  const char* titres[] = {"dictionnaire", "données",     "statistiques", "partition",
                          "table moyennes", "protocole dérivé", "univarié", "multivarie",
                          "anova",        "fréquentiste", "spécifique",  "discriminante"};
  for (int k = 0; k < 12; ++k) {
    // Two columns filled row by row: k = 5 gives column 1, row 2, hence left 1620 and top 100 + 2
    // * 270 = 640.
    Place(*sorties[k], CadreSorties, 60 + (k % 2) * 1560, 100 + (k / 2) * 270, k % 2 ? 1800 : 1500, 255);
    sorties[k]->SetCaption(titres[k]);
  }
  for (tk::CheckBox* c : {&CaseStatistiques, &CasePartition, &CaseTable, &CaseUnivarie, &CaseMultivarie,
                          &CaseSpecifique})
    c->SetValue(tk::vbChecked);

  Place(CadreSpecifiques, page, 8500, 1750, 3400, 1900);
  CadreSpecifiques.SetCaption("");
  const int colonnes[] = {1600, 2050, 2500};
  // Each pair gives the Eti index and its caption, from left to right; the indices 10, 9, 11 are
  // not in screen order. The headings stand 100 to the left of the options they cover.
  const std::pair<int, const char*> entetes[] = {{10, "non"}, {9, "oui"}, {11, "par groupe"}};
  for (int c = 0; c < 3; ++c) {
    Place(Eti.Load(entetes[c].first), CadreSpecifiques, colonnes[c] - 100, 150, c == 2 ? 900 : 450, 255);
    Eti(entetes[c].first).SetCaption(entetes[c].second);
  }
  const char* libelles[] = {"coefficients", "moyennes/éc-types", "corrélations", "covariances", "SCP"};
  tk::ControlArray<tk::OptionButton>* groupes[] = {&ChoixCoeff, &ChoixStat, &ChoixCorrel, &ChoixCovar, &ChoixSCP};
  // Number of options per row. Coefficients, covariances and SCP have only "non" and "oui"; means
  // and correlations have a third, "par groupe". The counts must keep the order of the two tables
  // above.
  const int nombres[] = {2, 3, 3, 2, 2};
  for (int k = 0; k < 5; ++k) {
    const int top = 450 + k * 280;
    // The ten frames form two halves: 0 to 4 carry the row titles and 5 to 9 the options. For k =
    // 3 the title is in frame 3 and the options in frame 8, both at top 1290.
    Place(CadreChoixD.Load(k), CadreSpecifiques, 60, top, 1480, 270);
    SansBord(CadreChoixD(k));
    CadreChoixD(k).SetCaption(libelles[k]);
    Place(CadreChoixD.Load(5 + k), CadreSpecifiques, 1550, top, 1800, 270);
    SansBord(CadreChoixD(5 + k));
    // Inside its frame at 1550, option i falls at 1600, 2050 or 2500 on the panel, the values of
    // colonnes. The step of 450 and that table must change together. The separate frame for each
    // row keeps its options apart from those of other rows.
    for (int i = 0; i < nombres[k]; ++i) Place(groupes[k]->Load(i), CadreChoixD(5 + k), 50 + i * 450, 0, 255, 255);
  }
  // The option index is the column, so 0 means "non" and 1 "oui": means and correlations start as
  // requested, the three others as not requested.
  ChoixCoeff(0).SetValue(true);
  ChoixStat(1).SetValue(true);
  ChoixCorrel(1).SetValue(true);
  ChoixCovar(0).SetValue(true);
  ChoixSCP(0).SetValue(true);

  Place(CadreGarantie, page, 8500, 3650, 3400, 450);
  SansBord(CadreGarantie);
  Place(EtiGarantie, CadreGarantie, 100, 90, 1500, 255);
  EtiGarantie.SetCaption("garan&Tie");
  Place(TxtGarantie, CadreGarantie, 1700, 50, 1200, 315);

  Place(CadreRegression, page, 25, 4915, 11850, 630);
  CadreRegression.SetCaption("abscisses pour la régression &Polynômiale (s'il y a lieu)");
  Place(TxtRAbscisses, CadreRegression, 100, 250, 11650, 315);
  Place(CadreHypLim, page, 25, 5545, 11850, 855);
  SansBord(CadreHypLim);
  Place(CaseHypotheses, CadreHypLim, 100, 165, 1300, kBoite);
  CaseHypotheses.SetCaption("&Hypotheses");
  Place(TxtHypotheses, CadreHypLim, 1425, 150, 10325, 315);
  // The text is set although the box is hidden, so the field already holds "0" if it is read or
  // shown before anything is typed. TxtLimites gets no such starting text.
  TxtHypotheses.SetText("0");
  TxtHypotheses.SetVisible(false);
  Place(CaseLimites, CadreHypLim, 100, 515, 1300, kBoite);
  CaseLimites.SetCaption("&Limites");
  Place(TxtLimites, CadreHypLim, 1425, 500, 10325, 315);
  TxtLimites.SetVisible(false);
}
