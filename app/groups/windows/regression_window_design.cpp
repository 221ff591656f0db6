// The designed places and French texts of the regression window.
#include "app/groups/windows/regression_window.h"
#include "app/support/windows/export_button_pictures.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// The panel of the rows, and the large graph in its place.
constexpr int kPanneauLargeur = 6600, kPanneauHauteur = 3560;
// The right column.
constexpr int kDroite = 6750, kDroiteLargeur = 6050;

// Gives the top of row i, counted from 1, inside the frames of the rows panel: row 1 at 260, row 2
// at 590, row 8 at 260 + 330 * 7 = 2570, which fits their height of 3000. The abscissa boxes and
// the three label columns all take their top from here, so they stay level across the frames.
int RangeeRegression(int i) { return 260 + 330 * (i - 1); }

}  // namespace

// Builds the window from containers inwards. Load(i) creates an element of a control array and
// returns it, so it has to run before the element is used by its index. Place takes the control,
// its container, then left, top, width and height counted within that container. What is hidden
// here is shown later by the computation, the graphs or the exports.
void Reg::Design() {
  SetKeyPreview(true);
  SetFixedBorder(true);
  Move(0, 0, 13000, 7750);
  SetCaption("régression polynomiale");

  // The model.
  CadreComparaison.Move(kDroite, 60, kDroiteLargeur, 2750);
  CadreComparaison.SetCaption("com&Paraison");
  struct Modele {
    int x, left, top, width;
    const char* texte;
  };
  // The first number is the index in OptionDeg, and other methods test it directly: 4 and 14 make
  // the computation read a degree box, 8 makes the drawing clear the graphs. The numbers have gaps
  // and don't follow the order on screen, so renumbering an entry means changing those tests too.
  // Three options get an empty caption here.
  const Modele modeles[] = {{0, 120, 260, 1900, "moyenne"},     {1, 120, 540, 1900, "linéaire"},
                            {2, 120, 820, 1900, "quadratique"}, {3, 120, 1100, 1900, "cubique"},
                            {8, 120, 1380, 1900, "ordonnée/origine"},
                            {9, 120, 1660, 1900, "proportionnelle"},
                            {4, 2300, 260, 2500, "degré"},      {12, 2300, 540, 3600, ""},
                            {13, 2300, 820, 3600, ""},          {14, 2300, 1100, 2500, ""},
                            {22, 120, 1980, 4000, "utiliser la liste des composantes:"}};
  for (const Modele& m : modeles) {
    Place(OptionDeg.Load(m.x), CadreComparaison, m.left, m.top, m.width, 270);
    OptionDeg(m.x).SetCaption(m.texte);
  }
  OptionDeg(1).SetValue(true);
  // Box 1 belongs to option 4 and box 2 to option 14; the computation picks them by that pairing.
  // Each stands 5 above its option's top: 255 against 260, and 1095 against 1100.
  for (int j = 1; j <= 2; ++j) {
    const int haut = j == 1 ? 255 : 1095;
    Place(Nombre.Load(j), CadreComparaison, 4900, haut, 450, kBoite);
    Place(Ascens.Load(j), CadreComparaison, 5380, haut, 550, kBoite);
    Ascens(j).SetMin(j == 1 ? 0 : 1);
    Ascens(j).SetMax(7);
  }
  // The index is the degree itself, which is also the caption. For k rows the computation reads
  // boxes 1 to k - 1 and counts one only when it is both ticked and visible.
  for (int i = 1; i <= 7; ++i) {
    Place(CaseDegre.Load(i), CadreComparaison, 400 + 560 * (i - 1), 2320, 500, 270);
    CaseDegre(i).SetCaption(std::to_string(i));
  }

  // The rows: abscissae, observed means, fitted means, deviations.
  for (int p = 0; p <= 2; ++p) {
    ImageCadreGraphe.Load(p);
    ImageCadreGraphe(p).SetBorderStyle(0);
  }
  ImageCadreGraphe(0).Move(60, 60, kPanneauLargeur, kPanneauHauteur);
  Place(CadreAbscisse, ImageCadreGraphe(0), 0, 0, 1500, 3000);
  CadreAbscisse.SetCaption("a&Bscisses z");
  // The frames run 2, 1, 0 from left to right: observed means, fitted means, deviations. The
  // computation takes the captions of frames 2 and 1 for its list, so the indexes must keep these
  // meanings.
  Place(CadreMoy.Load(2), ImageCadreGraphe(0), 1550, 0, 1650, 3000);
  Place(CadreMoy.Load(1), ImageCadreGraphe(0), 3250, 0, 1650, 3000);
  Place(CadreMoy.Load(0), ImageCadreGraphe(0), 4950, 0, 1650, 3000);
  CadreMoy(2).SetCaption("moyennes observées");
  CadreMoy(1).SetCaption("moyennes ajustées");
  CadreMoy(0).SetCaption("écarts");
  // All eight rows are created whatever the number of groups. Index i means the same group in
  // every column, and the computation uses only rows 1 to NGrOccasions.
  for (int i = 1; i <= 8; ++i) {
    Place(Etig.Load(i), CadreAbscisse, 100, RangeeRegression(i) + 30, 400, 240);
    Place(zg.Load(i), CadreAbscisse, 520, RangeeRegression(i), 900, kBoite);
    // Ties each label array to the index of its frame, so that one loop fills the observed, fitted
    // and deviation columns.
    const std::pair<tk::ControlArray<tk::Label>*, int> colonnes[] = {{&yg, 2}, {&AJ, 1}, {&yd, 0}};
    for (const auto& [colonne, cadre] : colonnes) {
      Place(colonne->Load(i), CadreMoy(cadre), 80, RangeeRegression(i), 1490, kBoite);
      (*colonne)(i).SetBorderStyle(1);
    }
  }
  Place(DefautAbscisses.Load(0), ImageCadreGraphe(0), 0, 3100, 1150, 380);
  Place(DefautAbscisses.Load(1), ImageCadreGraphe(0), 1200, 3100, 1150, 380);
  DefautAbscisses(0).SetCaption("&1,2,3...");
  DefautAbscisses(1).SetCaption("&0,1,2...");

  // The large graph with its exports, in the place of the rows.
  ImageCadreGraphe(2).Move(60, 60, kPanneauLargeur, kPanneauHauteur);
  // The 500 left free on the right hold the column of export buttons.
  Place(Graphe.Load(2), ImageCadreGraphe(2), 0, 0, kPanneauLargeur - 500, kPanneauHauteur);
  // This visibility is also a switch: TraceGraphesRegression draws the large graph only when
  // Graphe(2) is visible, so nothing is drawn there before the first enlargement.
  Graphe(2).SetVisible(false);
  BoutonOK.SetPicture(ImageBoutonExport('K').toImage());
  BoutonTexte.SetPicture(ImageBoutonExport('T').toImage());
  BoutonBitmap.SetPicture(ImageBoutonExport('B').toImage());
  BoutonPressePapier.SetPicture(ImageBoutonExport('P').toImage());
  Place(BoutonPressePapier, ImageCadreGraphe(2), kPanneauLargeur - 420, 100, 380, 380);
  Place(BoutonBitmap, ImageCadreGraphe(2), kPanneauLargeur - 420, 550, 380, 380);
  Place(BoutonTexte, ImageCadreGraphe(2), kPanneauLargeur - 420, 1000, 380, 380);
  // The tick stands to the left of the export buttons. Its top is only a starting value, since
  // MontreCoche moves it level with the button that was used.
  Place(BoutonOK, ImageCadreGraphe(2), kPanneauLargeur - 850, 100, 380, 380);
  Place(Message, ImageCadreGraphe(2), 2000, kPanneauHauteur - 300, 4000, 260);
  BoutonPressePapier.SetToolTipText("copier dans le presse-papier");
  BoutonBitmap.SetToolTipText("enregistrer dans un fichier bitmap");
  BoutonTexte.SetToolTipText("créer un fichier texte");
  for (tk::Control* c : std::initializer_list<tk::Control*>{&BoutonPressePapier, &BoutonBitmap, &BoutonTexte,
                                                             &BoutonOK, &Message})
    c->SetVisible(false);
  ImageCadreGraphe(2).SetVisible(false);
  // The interval is in milliseconds. The timer stays off until MontreCoche starts it.
  Chrono.SetInterval(2000);
  Chrono.SetEnabled(false);

  // The small graph and its magnifier.
  ImageCadreGraphe(1).Move(60, 3700, 3500, 2850);
  Place(Graphe.Load(1), ImageCadreGraphe(1), 0, 0, 3500, 2850);
  for (int j = 1; j <= 2; ++j) {
    // Keeps what is drawn in the picture's own image, which the clipboard and bitmap exports read
    // through Image().
    Graphe(j).SetAutoRedraw(true);
    Graphe(j).SetBackColor(tk::RGB(255, 255, 255));
  }
  ImageCadreGraphe(1).SetVisible(false);
  BoutonLoupe.Move(3600, 3700, 400, 400);
  BoutonLoupe.SetCaption("+");
  BoutonLoupe.SetVisible(false);

  // Decimals, null hypothesis, conditions.
  CadreDeci.Move(kDroite, 2880, 1550, 800);
  Place(EtiDeci, CadreDeci, 100, 220, 1350, 240);
  EtiDeci.SetCaption("déci&Males");
  Place(Decimales, CadreDeci, 100, 460, 500, kBoite);
  Place(AscensDecimales, CadreDeci, 650, 460, 800, kBoite);
  AscensDecimales.SetMin(0);
  AscensDecimales.SetMax(8);
  CadreHypo.Move(kDroite + 1620, 2880, 1600, 800);
  Place(EtiH, CadreHypo, 100, 220, 1400, 240);
  EtiH.SetCaption("&Hypothèse nulle");
  Place(Hypo, CadreHypo, 100, 460, 1400, kBoite);
  // Both condition frames get the same place, so only one of them can be seen at a time.
  for (int c = 1; c <= 2; ++c) {
    CadreConditions.Load(c).Move(kDroite + 3290, 2880, 2760, 1450);
    Place(Etidl.Load(c), CadreConditions(c), 1700, 250, 900, 240);
  }
  CadreConditions(1).SetCaption("c&Ondition de circularité");
  CadreConditions(2).SetCaption("égalité des v&Ariances");
  // In both pairs index 1 is "avec" and index 2 "sans". The computation takes equality from
  // OptionEgalite(1) and passes the caption of OptionEgalite(2) to the fit, so the order matters.
  for (int j = 1; j <= 2; ++j) {
    Place(OptionCircularite.Load(j), CadreConditions(1), 100, 250 + 280 * (j - 1), 1000, 270);
    Place(OptionEgalite.Load(j), CadreConditions(2), 100, 250 + 280 * (j - 1), 1000, 270);
    OptionCircularite(j).SetCaption(j == 1 ? "avec" : "sans");
    OptionEgalite(j).SetCaption(j == 1 ? "avec" : "sans");
  }
  OptionCircularite(1).SetValue(true);
  OptionEgalite(1).SetValue(true);
  Place(CaseSpecifique, CadreConditions(2), 100, 830, 1700, 270);
  CaseSpecifique.SetCaption("s&Pécifique");
  CaseSpecifique.SetValue(tk::vbChecked);
  Place(EtiApprox, CadreConditions(2), 100, 1120, 1700, 240);
  EtiApprox.SetCaption("approximation");
  // Shown by the computation when the regression or the residual comparison comes with a condition
  // text.
  EtiApprox.SetVisible(false);

  // The two comparisons and the list.
  CadreCalculs.Move(4100, 4400, 8800, 1750);
  CadreCalculs.SetCaption("");
  CadreCalculs.SetBorderStyle(0);
  // Frame 1 is the regression and frame 2 the residual. The second starts at 4450 and is 4350
  // wide, so it ends at 8800, the container's width.
  for (int j = 1; j <= 2; ++j) {
    Place(CadreResultats.Load(j), CadreCalculs, 4450 * (j - 1), 0, 4350, 1750);
    struct Ligne {
      tk::ControlArray<tk::Label>* etiquette;
      tk::ControlArray<tk::Label>* valeur;
      int haut;
    };
    const Ligne lignes[] = {{&EtiEffet, &GrandeurEffet, 260}, {&EtiEty, &EcartType, 600}, {&EtiCal, &EffetCal, 940}};
    for (const Ligne& l : lignes) {
      Place(l.etiquette->Load(j), CadreResultats(j), 100, l.haut + 20, 2000, 240);
      Place(l.valeur->Load(j), CadreResultats(j), 2400, l.haut, 1800, kBoite);
      (*l.valeur)(j).SetBorderStyle(1);
    }
    Place(test1.Load(j), CadreResultats(j), 100, 1330, 4150, 300);
  }
  CadreResultats(1).SetCaption("régression");
  CadreResultats(2).SetCaption("résiduelle");
  CadreCalculs.SetVisible(false);
  ImageCadreANOVA.Move(4100, 6200, 8800, 400);
  ImageCadreANOVA.SetBorderStyle(0);
  Place(ListeANOVA, ImageCadreANOVA, 0, 30, 8400, kBoite);
  ListeANOVA.SetStyle(2);
  Place(AgranditANOVA, ImageCadreANOVA, 8450, 20, 350, 315);
  AgranditANOVA.SetFontName("Symbol");
  AgranditANOVA.SetCaption("\u00A8");  // code 168 of the Symbol font
  ImageCadreANOVA.SetVisible(false);

  // The buttons.
  struct Bouton {
    tk::CommandButton* bouton;
    const char* texte;
  };
  // The order of this table is the order on screen. Each button is 1750 wide and the next starts
  // 1850 further on, so the lefts are 3600, 5450, 7300, 9150 and 11000, and the last ends at
  // 12750, inside the window's 13000. A sixth would not fit. The two BoutonGo elements are created
  // here, while the table is being filled.
  const Bouton boutons[] = {{&BoutonAide, "aide [F1]"},
                            {&BoutonAbandon, "&Fermer"},
                            {&BoutonGo.Load(1), "o&K régression"},
                            {&BoutonCalcule, "&Calculer"},
                            {&BoutonGo.Load(2), "ok &Résiduelle"}};
  int x = 3600;
  for (const Bouton& b : boutons) {
    b.bouton->Move(x, 6800, 1750, 400);
    b.bouton->SetCaption(b.texte);
    x += 1850;
  }
}
