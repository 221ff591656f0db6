// The designed places and French texts of the group window's three panels.
#include "app/groups/windows/group_window.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// Row i of the entry columns and of the covariance columns.
int RangeeEntree(int i) { return 240 + 330 * (i - 1); }

}  // namespace

// Creates the controls of the three panels and gives them their first places. The order matters
// where a frame is loaded in one step and filled in the next: a container must exist before
// controls are placed in it.
void kgroupes::Design() {
  SetKeyPreview(true);
  Move(0, 0, 11355, 7140);
  SetCaption("k groupes");
  GrandCadre.Move(0, 0, 11235, 6700);
  GrandCadre.SetBorderStyle(0);
  DesigneStructure();
  DesigneColonnes();
  DesigneLigneCovariances();
  DesigneConditions();
  DesigneDecimales();
  DesigneResultats();
  DesigneBoutons();
  DesigneCovariances();
  DesigneDonnees();
}

// The main panel: the structure and the count of groups or occasions.
void kgroupes::DesigneStructure() {
  // Frame 0 of this array belongs to the main panel; frames 1 and 2 are loaded by DesigneDonnees
  // for the raw-data counts.
  Place(cadreGroupes.Load(0), GrandCadre, 60, 60, 1300, 3350);
  Place(CadreOccasions, cadreGroupes(0), 60, 180, 1180, 700);
  Place(Occasions.Load(0), CadreOccasions, 100, 180, 1000, 240);
  Place(Occasions.Load(1), CadreOccasions, 100, 420, 1000, 240);
  Occasions(0).SetCaption("S&<G>");
  Occasions(1).SetCaption("Sx&O");
  Place(CadreG, cadreGroupes(0), 60, 900, 1180, 2400);
  for (int i = 1; i <= kLignesGroupes; ++i) {
    // Buttons are 270 high at steps of 280, so the third starts at 130 + 560 = 690.
    Place(NombredeGroupes.Load(i), CadreG, 150, 130 + 280 * (i - 1), 900, 270);
    NombredeGroupes(i).SetCaption("&" + std::to_string(i));
  }
  Place(EtiStructure, GrandCadre, 120, 3450, 1200, kBoite);
}

// The entry columns: sizes, means, standard deviations and coefficients.
void kgroupes::DesigneColonnes() {
  // The label column and the four entry frames share the same top and height, and their boxes use
  // RangeeEntree, so a row lines up across them. Row 3 lies at 240 + 2 x 330 = 900; changing the
  // top of one frame alone would break the line.
  Place(Panel3D2, GrandCadre, 1420, 60, 450, 2910);
  Place(Cadre1.Load(1), GrandCadre, 1900, 60, 1150, 2910);
  Place(Cadre1.Load(2), GrandCadre, 3100, 60, 1550, 2910);
  Place(Cadre1.Load(3), GrandCadre, 4700, 60, 1550, 2910);
  // Each titled frame fills a borderless holder exactly, so a width changed in one must be changed
  // in the other.
  Place(Cadrefg, Cadre1(1), 0, 0, 1150, 2910);
  Place(Cadreyg, Cadre1(2), 0, 0, 1550, 2910);
  Place(Cadresg, Cadre1(3), 0, 0, 1550, 2910);
  Place(Cadrevg, GrandCadre, 6300, 60, 1100, 2910);
  for (int k = 1; k <= 3; ++k) Cadre1(k).SetBorderStyle(0);
  Panel3D2.SetBorderStyle(0);
  Cadrefg.SetCaption("effect&If");
  Cadreyg.SetCaption("moyenne");
  Cadresg.SetCaption("écart-type");
  Cadrevg.SetCaption("coefficient");
  for (int i = 1; i <= kLignesGroupes; ++i) {
    // The label sits 30 lower than the boxes of its row, to line up with their text.
    Place(Etig.Load(i), Panel3D2, 40, RangeeEntree(i) + 30, 400, 240);
    Place(fg.Load(i), Cadrefg, 60, RangeeEntree(i), 1030, kBoite);
    Place(yg.Load(i), Cadreyg, 60, RangeeEntree(i), 1430, kBoite);
    Place(sg.Load(i), Cadresg, 60, RangeeEntree(i), 1430, kBoite);
    Place(vg.Load(i), Cadrevg, 60, RangeeEntree(i), 980, kBoite);
  }
}

// Below the columns: the covariances or the weighting in one place, and q.
void kgroupes::DesigneLigneCovariances() {
  Place(Cadre1.Load(4), GrandCadre, 1900, 3030, 4350, 620);
  Cadre1(4).SetBorderStyle(0);
  Place(CadreCov, Cadre1(4), 0, 0, 4350, 620);
  CadreCov.SetCaption("covarianc&Es");
  Place(TCov, CadreCov, 60, 260, 4230, kBoite);
  // Takes the same top left corner as the covariance holder, so the two must not be shown
  // together.
  Place(CadrePond, GrandCadre, 1900, 3030, 2200, 620);
  CadrePond.SetBorderStyle(0);
  Place(CadrePonderation, CadrePond, 0, 0, 2200, 620);
  CadrePonderation.SetCaption("pond&ération");
  Place(Poids, CadrePonderation, 60, 260, 2080, kBoite);
  // Starts at 6300 like the coefficient column above it, clear of the wider covariance holder,
  // which ends at 1900 + 4350 = 6250.
  Place(Cadredlq, GrandCadre, 6300, 3030, 1700, 620);
  Cadredlq.SetBorderStyle(0);
  Place(Cadredl, Cadredlq, 0, 0, 1700, 620);
  Cadredl.SetCaption("degr&és de liberté q");
  Place(dlq, Cadredl, 60, 260, 1580, kBoite);
}

// The null hypothesis, the comparison type and the conditions.
void kgroupes::DesigneConditions() {
  Place(CadreHypo, GrandCadre, 7500, 60, 3650, 620);
  Place(EtiH, CadreHypo, 100, 260, 1900, 240);
  EtiH.SetCaption("&Hypothèse nulle");
  Place(Hypo, CadreHypo, 2050, 230, 1500, kBoite);
  Place(CadreType, GrandCadre, 7500, 720, 3650, 1250);
  const char* types[] = {"comparaison glo&Bale", "combinaison &Linéaire", "mo&Yenne équipondérée",
                         "moyenne po&Ndérée"};
  for (int t = 1; t <= 4; ++t) {
    Place(TypeComparaison.Load(t), CadreType, 100, 200 + 250 * (t - 1), 3450, 240);
    // The captions start at 0 and the buttons at 1, so the order of the list fixes which
    // comparison each button number means.
    TypeComparaison(t).SetCaption(types[t - 1]);
  }
  Place(CadreConditions.Load(1), GrandCadre, 7500, 2010, 3650, 620);
  CadreConditions(1).SetCaption("c&Ondition de circularité");
  Place(Circularite.Load(1), CadreConditions(1), 100, 280, 1500, 240);
  Place(Circularite.Load(2), CadreConditions(1), 1700, 280, 1500, 240);
  // Lies over the circularity frame, at the same place but taller, to make room for the line on
  // the approximation. Only one of the two can be seen properly at a time.
  Place(CadreConditions.Load(2), GrandCadre, 7500, 2010, 3650, 900);
  CadreConditions(2).SetCaption("égalité des v&Ariances");
  Place(Egalite.Load(1), CadreConditions(2), 100, 280, 900, 240);
  Place(Egalite.Load(2), CadreConditions(2), 1000, 280, 900, 240);
  Place(CaseSpecifique, CadreConditions(2), 1950, 280, 1650, 240);
  Place(EtiApprox, CadreConditions(2), 100, 580, 2000, 240);
  EtiApprox.SetCaption("approximation");
  for (int k = 1; k <= 2; ++k) {
    Circularite(k).SetCaption(k == 1 ? "avec" : "sans");
    Egalite(k).SetCaption(k == 1 ? "avec" : "sans");
  }
  // The starting choices: both conditions are set to "avec" and the box beside them is ticked.
  Egalite(1).SetValue(true);
  Circularite(1).SetValue(true);
  CaseSpecifique.SetValue(tk::vbChecked);
}

// The decimals, the operation icons and the hidden initial boxes.
void kgroupes::DesigneDecimales() {
  Place(EtiDeci, GrandCadre, 7500, 3080, 1000, 240);
  EtiDeci.SetCaption("déciMales");
  Place(Decimales, GrandCadre, 8550, 3030, 400, kBoite);
  Decimales.SetTag("@");
  Place(Ascens, GrandCadre, 8950, 3030, 240, kBoite);
  Ascens.SetMin(0);
  // The arrows run from 0 to 8 decimals.
  Ascens.SetMax(8);
  Place(ImageCadreOperations.Load(0), GrandCadre, 9500, 3010, 1300, 330);
  ImageCadreOperations(0).SetBorderStyle(0);
  // Four icons at steps of 320; the last one ends at 20 + 960 + 300 = 1280, inside the strip of
  // 1300.
  for (int k = 0; k <= 3; ++k) Place(operation.Load(k), ImageCadreOperations(0), 20 + 320 * k, 15, 300, 300);
  for (int k = 0; k <= 1; ++k) {
    // These boxes are not for typing: ReduitDonnees writes the count into box 1 for occasions and
    // into box 0 for the other modes.
    Place(InitGO.Load(k), GrandCadre, 0, 0, 300, kBoite);
    InitGO(k).SetVisible(false);
  }
}

// The results frame and the list of coefficients.
void kgroupes::DesigneResultats() {
  Place(CadreResultats, GrandCadre, 60, 3780, 7400, 2150);
  Place(EtiEffet, CadreResultats, 100, 300, 2000, 240);
  Place(GrandeurEffet, CadreResultats, 2150, 270, 1300, kBoite);
  Place(EtiEty, CadreResultats, 100, 650, 2000, 240);
  Place(Ecarttype, CadreResultats, 2150, 620, 1300, kBoite);
  Place(EtiCal, CadreResultats, 100, 1000, 2000, 240);
  Place(EffetCal, CadreResultats, 2150, 970, 1300, kBoite);
  // Computed values can be read here but not typed over.
  for (tk::TextBox* box : {&GrandeurEffet, &Ecarttype, &EffetCal}) box->SetLocked(true);
  Place(Test1, CadreResultats, 3600, 300, 3700, 240);
  Place(ListeANOVA, CadreResultats, 3600, 620, 3300, kBoite);
  ListeANOVA.SetStyle(2);
  Place(AgranditANOVA, CadreResultats, 6950, 610, 350, 310);
  AgranditANOVA.SetCaption("+");
  // Hidden at the start, since there is no result to show yet.
  CadreResultats.SetVisible(false);
  Place(ImagecadreListeCoefficients, GrandCadre, 7500, 3780, 3650, 2150);
  Place(ListeCoefficients, ImagecadreListeCoefficients, 60, 60, 3100, 2000);
  Place(AgranditCoefficients, ImagecadreListeCoefficients, 3200, 60, 350, 310);
  AgranditCoefficients.SetCaption("+");
  // Stays hidden until there are coefficients to list; BoutonGoGdata_Click decides this from the
  // plan and the counts.
  ImagecadreListeCoefficients.SetVisible(false);
}

// The command strip of the main panel.
void kgroupes::DesigneBoutons() {
  Place(ImageCadreBoutons, GrandCadre, 60, 6050, 11100, 500);
  ImageCadreBoutons.SetBorderStyle(0);
  // Pairs each button with its caption, so that the order of the list alone gives the order on the
  // strip.
  struct Bouton {
    tk::CommandButton* bouton;
    const char* texte;
  };
  Place(BoutonAide.Load(0), ImageCadreBoutons, 50, 60, 1450, 380);
  const Bouton boutons[] = {{&BoutonDonnees, "&Données"}, {&BoutonEfface, "Effacer &Tout"},
                            {&BoutonGo, "o&K"},           {&BoutonCalcule, "&Calculer"},
                            {&BoutonRegression, "&Régression"}, {&BoutonAbandon, "&Fermer"}};
  // The first place follows the help button: 50 + 1450 + 80 = 1580. Each step is one width plus
  // the same gap, 1530, so the sixth button ends at 9230 + 1450 = 10680, within the 11100 of the
  // strip. One more button would not fit.
  int x = 1580;
  for (const Bouton& b : boutons) {
    Place(*b.bouton, ImageCadreBoutons, x, 60, 1450, 380);
    b.bouton->SetCaption(b.texte);
    x += 1530;
  }
}

// The covariance panel.
void kgroupes::DesigneCovariances() {
  // Has the same place and size as the main and raw-data panels, so switching means hiding one and
  // showing another.
  GrandCadreCovariances.Move(0, 0, 11235, 6700);
  GrandCadreCovariances.SetBorderStyle(0);
  for (int b = 1; b <= 2; ++b) {
    // Two frames one above the other, the second at 60 + 3200 = 3260, each holding up to four
    // columns.
    Place(CadreCovar.Load(b), GrandCadreCovariances, 60, 60 + 3200 * (b - 1), 6700, 3050);
    CadreCovar(b).SetBorderStyle(0);
  }
  for (int j = 1; j <= kLignesGroupes; ++j)
    for (int b = 1; b <= 2; ++b) {
      // Both frames repeat the row labels, numbered 1 up for the first and 11 up for the second:
      // occasion 3 has labels 3 and 13. OuvreCovariances shows and hides them by the same rule.
      const int n = j + 10 * (b - 1);
      Place(EtiOc.Load(n), CadreCovar(b), 60, RangeeEntree(j) + 30, 450, 240);
      EtiOc(n).SetCaption("o" + std::to_string(j));
    }
  for (int i = 1; i <= kLignesGroupes; ++i) {
    const int b = i <= 4 ? 1 : 2;
    // Columns 1 to 4 go in the first frame and the later ones start again from the left in the
    // second. Column 6 has (6 - 1) % 4 = 1 and stands at 550 + 1520 = 2070.
    Place(Cadre.Load(i), CadreCovar(b), 550 + 1520 * ((i - 1) % 4), 0, 1480, 2910);
    Cadre(i).SetCaption("o" + std::to_string(i));
    // Column i has boxes only from row i down, which leaves out the upper triangle. The height
    // follows j, not the order within the column, so that each box faces its occasion's label.
    for (int j = i; j <= kLignesGroupes; ++j) Place(zg.Load(CaseCovariance(i, j)), Cadre(i), 60, RangeeEntree(j), 1360, kBoite);
  }
  Place(CovCor.Load(1), GrandCadreCovariances, 7000, 200, 2500, 240);
  Place(CovCor.Load(2), GrandCadreCovariances, 7000, 500, 2500, 240);
  CovCor(1).SetCaption("co&Variances");
  CovCor(2).SetCaption("co&Rrélations");
  // The panel starts in the covariance view, the one in which the boxes can be edited.
  CovCor(1).SetValue(true);
  Place(BoutonOK, GrandCadreCovariances, 7000, 5900, 1450, 380);
  Place(BoutonAide.Load(1), GrandCadreCovariances, 8550, 5900, 1450, 380);
  GrandCadreCovariances.SetVisible(false);
}

// The raw-data panel: the group boxes on the left, the counts and the
// commands in the right column.
void kgroupes::DesigneDonnees() {
  GrandCadreData.Move(0, 0, 11235, 6700);
  GrandCadreData.SetBorderStyle(0);
  // The width is what LargeurGroupes gives for the designed panel: 11235 - 3100 - 700 = 7435.
  // Changing the panel or the count frame changes both.
  Place(EtiGroupes, GrandCadreData, 460, 0, 7435, kBoite);
  EtiGroupes.SetCaption("g1");
  EtiGroupes.SetVisible(false);
  // Only the first group's button and box are made here, filling the panel's height;
  // InitialiseData1 loads the others and copies the Enter mark from this box.
  Place(Boutong.Load(1), GrandCadreData, 50, 50, 400, 6550);
  Boutong(1).SetCaption("g&1");
  Place(Tg.Load(1), GrandCadreData, 520, 50, 7435, 6550);
  Tg(1).SetMultiLine(true);
  Tg(1).SetScrollBars(2);
  // Enter stays in the box: a new line of values.
  Tg(1).SetTag("\u00A4");
  for (int k = 1; k <= 2; ++k) {
    // The first frame holds the numbers of groups and the second the numbers of occasions, 1100
    // lower.
    Place(cadreGroupes.Load(k), GrandCadreData, 8060, 100 + 1100 * (k - 1), 3100, 950);
    Place(EtigCadreGroupes.Load(k), cadreGroupes(k), 100, 100, 2900, 240);
    for (int n = 1; n <= kLignesGroupes; ++n) {
      // The second row of counts is numbered from 11, the offset that NombredeGroupesGdata_Click
      // takes off again: the button for 3 occasions is 13.
      const int i = n + 10 * (k - 1);
      // Four buttons to a line: the sixth is in the second column of the second line, at 100 + 740
      // = 840 across and 380 + 270 = 650 down.
      Place(NombredeGroupesGdata.Load(i), cadreGroupes(k), 100 + 740 * ((n - 1) % 4), 380 + 270 * ((n - 1) / 4), 700, 270);
      NombredeGroupesGdata(i).SetCaption(std::to_string(n));
    }
  }
  EtigCadreGroupes(1).SetCaption("&Nombre de groupes");
  EtigCadreGroupes(2).SetCaption("nombre d'&Occasions");
  // The places from here down are first values; DisposeCadreDonnees computes them again from the
  // actual panel size.
  Place(EtiStructureGdata, GrandCadreData, 8060, 2200, 3100, kBoite);
  EtiStructureGdata.SetCaption("S");
  Place(ImageCadreCommandes.Load(1), GrandCadreData, 8060, 2500, 3100, 480);
  Place(ImageCadreCommandes.Load(2), GrandCadreData, 8060, 3030, 3100, 1380);
  Place(ImageCadreCommandes.Load(3), GrandCadreData, 8060, 6170, 3100, 480);
  Place(ImageCadreOperations.Load(1), GrandCadreData, 9260, 5790, 700, 330);
  ImageCadreOperations(1).SetBorderStyle(0);
  // Number 10 keeps this icon apart from the four of the main panel, which use 0 to 3 in the same
  // array.
  Place(operation.Load(10), ImageCadreOperations(1), 200, 15, 300, 300);
  for (int k = 1; k <= 3; ++k) ImageCadreCommandes(k).SetBorderStyle(0);
  Place(BoutonTaille, ImageCadreCommandes(1), 0, 50, 1500, 380);
  BoutonTaille.SetCaption("ré&Duire");
  // The size button is of use with several group boxes; the count handler shows it from two
  // groups, and InitialiseData1 when the panel opens.
  ImageCadreCommandes(1).SetVisible(false);
  Place(BoutonEffaceGdata, ImageCadreCommandes(2), 0, 0, 1500, 380);
  Place(BoutonOuvreGData, ImageCadreCommandes(2), 1600, 0, 1500, 380);
  // The numbers matter: BoutonSauveGData_Click writes the DLM file for 1 and the data file with
  // its description for 2.
  Place(BoutonSauveGData.Load(1), ImageCadreCommandes(2), 0, 480, 1500, 380);
  Place(BoutonSauveGData.Load(2), ImageCadreCommandes(2), 1600, 480, 1500, 380);
  Place(BoutonAide.Load(2), ImageCadreCommandes(2), 0, 960, 1500, 380);
  Place(BoutonGoGdata, ImageCadreCommandes(3), 0, 50, 1500, 380);
  Place(BoutonAbandonGdata, ImageCadreCommandes(3), 1600, 50, 1500, 380);
  // This caption and the next are replaced when the panel opens, by those of the window in use.
  BoutonGoGdata.SetCaption("&Calculer");
  BoutonAbandonGdata.SetCaption("&Fermer");
  BoutonEffaceGdata.SetCaption("&Effacer tout");
  BoutonOuvreGData.SetCaption("ou&Vrir");
  BoutonSauveGData(1).SetCaption("enregis&Trer DLM");
  BoutonSauveGData(2).SetCaption("enregistrer &ZEP");
  GrandCadreData.SetVisible(false);
}
