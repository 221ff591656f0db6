// The designed places and French texts of the proportions window's controls.
#include "app/platform/toolkit/colors.h"
#include "app/support/windows/export_button_pictures.h"
#include "app/proportions/windows/dosterk.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// Builds the window's layout in code. Design calls one function per region, hides what the first
// view does not need, then selects the starting options. Positions are relative to the parent
// given to Place, so moving a frame moves its contents. Elements of control arrays come into being
// through Load and can be addressed by index only afterwards, which is why hiding and selecting
// wait until the regions are built. Several panels share one spot and depend on being shown in
// turn.
void Plat(tk::PictureBox& box) { box.SetBorderStyle(0); }

template <class C>
void Symbole(C& control) {
  // The Symbol font shows Latin letters as Greek: "j" appears as phi, "q" as theta and "w" as
  // omega. Captions given this font are written with that in mind.
  control.SetFontName("Symbol");
}

}  // namespace

void Dosterk::Design() {
  // Lets the window receive key presses before the control that has the focus.
  SetKeyPreview(true);
  Move(0, 0, 12050, 7600);
  // Comes first because it places GrandCadre and Cadre, the parents used by the functions that
  // follow.
  DesigneBandeau();
  DesigneTableaux();
  DesigneUnGroupe();
  DesigneDeuxGroupes();
  DesigneImplications();
  DesigneMelange();
  DesigneEnonce();
  DesigneCourbe();

  // Hidden at creation; the design, model and results show them.
  for (tk::Control* c : std::initializer_list<tk::Control*>{
           &CadreGroupesIndependants, &CadreImplication, &CadreModele, &CadreMelange, &CadreCourbe, &CadreMoments,
           &CadreListe, &CadreIntegation, &OptionInf(2), &Etiqmu, &valeurD(3), &valeurD(4), &Etiqng2, &Etiqn1,
           &Etiqn0, &Etiqn, &ListeBetas(1), &ListeBetas(2), &NomDis, &ListeBetasFinale, &ListeStats, &bof,
           &Message(3), &MessageCourbe, &CadreEnonce, &InfSup(6), &InfSup(7), &Limite(2), &BoutonFigurer,
           &BoutonOK, &EnonceProba, &Message(0), &MinAbs, &MaxAbs, &MessageSimule})
    c->SetVisible(false);
  // Selecting runs the buttons' handlers: none may compute yet, and the
  // design button, selected last, ends the busy flag.
  ChangementPlan = -1;
  // VoirCourbe(1), for instance, records curve 1 and returns, because its handler finds
  // ChangementPlan at -1.
  for (tk::OptionButton* o : {&OptionModele(0), &OptionInf(1), &OptionInfG(1), &OptionEta(0), &InfSup(0),
                              &OptionLimite(1), &VoirCourbe(1), &OptionPlan(1)})
    o->SetValue(true);
  // Makes sure the flag is down from here on, whatever the handlers did with it.
  ChangementPlan = 0;
  // Ticked after the flag is down, so a handler on this box sees ChangementPlan at 0.
  CaseDonnees.SetValue(tk::vbChecked);
}

// The plan options, the closing button and the great frame.
void Dosterk::DesigneBandeau() {
  CadreGroupes.Move(0, 0, 11000, 375);
  Plat(CadreGroupes);
  struct Plan {
    int index, left, width, height;
    const char* texte;
  };
  // Index 3 is not loaded, so code that runs through the plan options must allow for the gap.
  for (const Plan& p : {Plan{1, 100, 1100, 240, "&1 groupe"}, Plan{2, 1200, 2400, 220, "&2 groupes indépendants"},
                        Plan{4, 3650, 2200, 220, "Tre&valis"}}) {
    Place(OptionPlan.Load(p.index), CadreGroupes, p.left, 75, p.width, p.height);
    OptionPlan(p.index).SetCaption(p.texte);
  }
  BoutonFermer.Move(10900, 0, 1000, 350);
  BoutonFermer.SetCaption("&Fermer");

  // Three bands are stacked in this frame: Cadre from 0 to 2300, the statement band from 2300 to
  // 4300, and the curve band from 4300 down. A change of height in one means shifting those below.
  GrandCadre.Move(0, 350, 11900, 6850);
  Plat(GrandCadre);
  Place(Cadre, GrandCadre, 0, 0, 11900, 2300);
  Plat(Cadre);
}

// Data and prior tables.
void Dosterk::DesigneTableaux() {
  Place(CadreD, Cadre, 100, 0, 6050, 1725);
  Plat(CadreD);
  Place(CadreDonnees, CadreD, 0, 0, 3450, 1725);
  Plat(CadreDonnees);
  Place(CaseDonnees, CadreDonnees, 0, 0, 1500, 240);
  CaseDonnees.SetCaption("&Données");
  Place(CadreLesDonnees, CadreDonnees, 0, 250, 3400, 850);
  CadreLesDonnees.SetCaption(" effectifs");
  Place(CadreInitiale, CadreD, 3500, 0, 2550, 1725);
  Plat(CadreInitiale);
  Place(BoutonFinaleInitiale, CadreInitiale, 0, 0, 2500, 245);
  BoutonFinaleInitiale.SetCaption("initiale <-- finale");
  Place(CadreLInitiale, CadreInitiale, 0, 250, 2500, 850);
  CadreLInitiale.SetCaption("&Initiale bêta");
  // Both tables use these columns, the prior one 250 further left: boxes at 450 and 1350 for the
  // data, at 200 and 1100 for the prior.
  const int colonnes[] = {450, 1350};
  const int lignes[] = {420, 735};
  Place(CadreValeur.Load(0), CadreLesDonnees, 50, 200, 400, 220);
  for (int c = 0; c < 2; ++c) {
    // Headings 1 and 2 belong to the data, 4 and 5 to the prior; 0 is the corner and 3 is not
    // loaded. The first column is the one headed "1", the second "0".
    Place(CadreValeur.Load(1 + c), CadreLesDonnees, colonnes[c], 200, 850, 220);
    Place(CadreValeur.Load(4 + c), CadreLInitiale, colonnes[c] - 250, 200, 850, 220);
    CadreValeur(1 + c).SetCaption(c == 0 ? "1" : "0");
    CadreValeur(4 + c).SetCaption(CadreValeur(1 + c).Caption());
    CadreValeur(1 + c).SetAlignment(tk::vbCenter);
    CadreValeur(4 + c).SetAlignment(tk::vbCenter);
  }
  for (int r = 0; r < 2; ++r) {
    // Row labels 1 and 2 stand beside the data, 3 and 4 beside the prior.
    Place(Etiqg.Load(1 + r), CadreLesDonnees, 50, lignes[r] + 30, 400, 240);
    // Wide enough for "g1" at the smallest caption size; the prior's boxes stand to its right.
    Place(Etiqg.Load(3 + r), CadreLInitiale, 50, lignes[r] + 30, 150, 240);
    Etiqg(1 + r).SetCaption(r == 0 ? "g1" : "g2");
    Etiqg(3 + r).SetCaption(Etiqg(1 + r).Caption());
    for (int c = 0; c < 2; ++c) {
      // Boxes are numbered by row from 1: g1 has 1 and 2, g2 has 3 and 4. The second row's first
      // column gives 1 + 2 + 0 = 3. RemplitListeStats reads valeurD in this order.
      const int i = 1 + 2 * r + c;
      Place(valeurD.Load(i), CadreLesDonnees, colonnes[c], lignes[r], 850, kBoite);
      Place(valeurI.Load(i), CadreLInitiale, colonnes[c] - 250, lignes[r], 850, kBoite);
    }
    // Each list lies over the prior boxes of its row and is hidden at creation, so the list and
    // the boxes are alternatives.
    Place(ListeBetas.Load(1 + r), CadreLInitiale, 200, lignes[r], 2250, 315);
  }
  // The labels at 2250 clear the second column, which ends at 1350 + 850 = 2200; those at 1080
  // stand under the columns.
  Place(Etiqng1, CadreLesDonnees, 2250, lignes[0] + 30, 1100, 240);
  Place(Etiqng2, CadreLesDonnees, 2250, lignes[1] + 30, 1100, 240);
  Place(Etiqn1, CadreLesDonnees, colonnes[0], 1080, 850, 240);
  Place(Etiqn0, CadreLesDonnees, colonnes[1], 1080, 850, 240);
  Place(Etiqn, CadreLesDonnees, 2250, 1080, 1100, 240);
  for (tk::Label* l : {&Etiqn1, &Etiqn0}) l->SetAlignment(tk::vbCenter);
  Place(CadreBoutons.Load(1), CadreDonnees, 1600, 0, 1750, 245);
  Plat(CadreBoutons(1));
  // Index 1 is the left button and index 0 the right one. The doubled backslash in the captions
  // shows as one.
  Place(BoutonPermute.Load(1), CadreBoutons(1), 0, 0, 800, 245);
  Place(BoutonPermute.Load(0), CadreBoutons(1), 850, 0, 800, 245);
  BoutonPermute(1).SetCaption("g1\\g2");
  BoutonPermute(0).SetCaption("1\\0");
  Place(CadreBoutons.Load(2), CadreInitiale, 0, 1115, 2500, 300);
  Plat(CadreBoutons(2));
  struct Priori {
    int index;
    const char* texte;
  };
  int x = 0;
  // There is no index 2. Steps of 500 leave 20 between buttons, and the fifth ends at 2000 + 480 =
  // 2480, just inside the frame's 2500.
  for (const Priori& b : {Priori{1, "0"}, Priori{3, "½"}, Priori{4, "1"}, Priori{5, "10"}, Priori{6, "01"}}) {
    Place(BoutonI.Load(b.index), CadreBoutons(2), x, 0, 480, 280);
    BoutonI(b.index).SetCaption(b.texte);
    x += 500;
  }
}

// Parameters of one group.
void Dosterk::DesigneUnGroupe() {
  Place(CadreUnGroupe, Cadre, 6200, 175, 5600, 600);
  Place(OptionInf.Load(1), CadreUnGroupe, 100, 220, 800, kBoite);
  Place(OptionInf.Load(2), CadreUnGroupe, 1000, 220, 600, kBoite);
  // Fills the gap between options 2 and 3, and is hidden at creation together with option 2.
  Place(Etiqmu, CadreUnGroupe, 1600, 220, 1500, kBoite);
  Plat(Etiqmu);
  Place(OptionInf.Load(3), CadreUnGroupe, 3200, 220, 1800, kBoite);
  // The first entry is a filler, so that the text can be taken with the option's own index, 1 to
  // 3.
  const char* infs[] = {"", "j", "m", "j/(1-j)"};
  for (int k = 1; k <= 3; ++k) {
    OptionInf(k).SetCaption(infs[k]);
    Symbole(OptionInf(k));
  }
}

// Parameters of two groups; the theta[phi0] row lies inside the panel.
void Dosterk::DesigneDeuxGroupes() {
  // Takes the same area as CadreUnGroupe and CadreImplication. Of the three, only CadreUnGroupe is
  // left visible at creation, and showing two together would overlap them.
  Place(CadreGroupesIndependants, Cadre, 6200, 125, 5600, 1400);
  struct Parametre {
    int index, left, top, width;
    const char* texte;
  };
  // Tops of the five rows; options and side labels both use them, so a row moves as one.
  const int r1 = 170, r2 = 420, r3 = 670, r4 = 920, r5 = 1150;
  // Entries follow the layout, not the numbering: 13 ends the first row, 12 comes last, and 8 is
  // not loaded. The index identifies the parameter, so an option can change place but must keep
  // its number.
  for (const Parametre& p : {Parametre{1, 100, r1, 700, "j1"}, Parametre{2, 850, r1, 700, "j2"},
                             Parametre{3, 1600, r1, 1300, "j1/(1-j1)"}, Parametre{4, 2950, r1, 1300, "j2/(1-j2)"},
                             Parametre{13, 4300, r1, 1250, "j1/(j1+j2)"}, Parametre{5, 100, r2, 1400, "d = j1-j2"},
                             Parametre{6, 1550, r2, 1250, "t=j1/j2"}, Parametre{9, 2850, r2, 1300, "(j1-j2)/j1"},
                             Parametre{10, 4200, r2, 1350, "(j1-j2)/j2"},
                             Parametre{7, 100, r3, 2600, "w = [j1/(1-j1)]/[j2/(1-j2)]"},
                             Parametre{11, 2750, r3, 2800, "(j1-j2)/[(j1+j2)/2]"},
                             Parametre{14, 100, r4, 2100, "u = (w-1)/(w+1)"},
                             Parametre{12, 100, r5, 3200, "q[j0]=j0j1/[j0j1+(1-j0) j2]"}}) {
    Place(OptionInfG.Load(p.index), CadreGroupesIndependants, p.left, p.top, p.width, 240);
    OptionInfG(p.index).SetCaption(p.texte);
    Symbole(OptionInfG(p.index));
  }
  // A label apart from option 14, because that option's Symbol font would turn these Latin letters
  // into Greek.
  Place(EtiqYule, CadreGroupesIndependants, 2250, r4 + 20, 1000, 240);
  EtiqYule.SetCaption("[Q Yule]");
  Place(EtiqPhiZero, CadreGroupesIndependants, 3350, r5 + 20, 450, 240);
  EtiqPhiZero.SetCaption("j0=");
  Symbole(EtiqPhiZero);
  // Element 0 of the prior boxes stands here, away from the table, so a loop over the table's
  // boxes has to start at 1.
  Place(valeurI.Load(0), CadreGroupesIndependants, 3800, r5 - 20, 800, kBoite - 20);
}

// Implications: the button, then its antecedent, arrow and consequent.
void Dosterk::DesigneImplications() {
  Place(CadreImplication, Cadre, 6200, 100, 5600, 1100);
  const char* implications[][2] = {{"v1", "w1"}, {"w1", "v1"}, {"v1", "w0"}, {"w0", "v1"}};
  for (int k = 0; k < 4; ++k) {
    // Each implication takes 1350 of width; the third, k = 2, starts at 100 + 2700 = 2800.
    const int gauche = 100 + 1350 * k;
    Place(OptionEta.Load(k), CadreImplication, gauche, 220, 280, kBoite);
    // In the Symbol font this middle character is a right arrow.
    const std::string textes[] = {implications[k][0], "\u00AE", implications[k][1]};
    const int decalages[] = {300, 600, 850};
    for (int j = 0; j < 3; ++j) {
      // Three labels per implication, numbered 3 * k + j: the third one has 6, 7 and 8, with the
      // arrow at 7.
      Place(CadreI.Load(3 * k + j), CadreImplication, gauche + decalages[j], 240, j == 1 ? 250 : 300, 240);
      CadreI(3 * k + j).SetCaption(textes[j]);
      Symbole(CadreI(3 * k + j));
    }
  }
  Place(EtiEta, CadreImplication, 100, 580, 5400, 450);
  Plat(EtiEta);
}

// Mixture prior and model.
void Dosterk::DesigneMelange() {
  // Below the model's row: the frame of the comparisons and the index formula
  // of the three-value plan take the place above it.
  Place(CaseMelange, Cadre, 6150, 1880, 4500, 240);
  // CaseMelange is a child of Cadre, not of this frame, so it can stay visible while the mixture
  // buttons are hidden.
  Place(CadreMelange, Cadre, 6150, 1175, 5600, 350);
  CadreMelange.SetBorderStyle(0);
  Place(BoutonApriori.Load(1), CadreMelange, 0, 40, 300, 270);
  Place(EtiMelange.Load(1), CadreMelange, 350, 40, 3000, 270);
  Place(BoutonApriori.Load(2), CadreMelange, 3400, 40, 300, 270);
  BoutonApriori(1).SetCaption("+");
  BoutonApriori(2).SetCaption("+");
  Place(CadreModele, Cadre, 6150, 1525, 5500, 325);
  Plat(CadreModele);
  // The model controls get no text here; TextesDosterk supplies it, so it has to run before they
  // are shown.
  Place(EtiqModele, CadreModele, 0, 50, 800, 240);
  Place(OptionModele.Load(0), CadreModele, 850, 30, 1100, 260);
  Place(OptionModele.Load(1), CadreModele, 2000, 30, 1800, 260);
  Place(OptionModele.Load(2), CadreModele, 3850, 30, 1100, 260);

  // NomDis and ListeBetasFinale share this strip and both start hidden. The tag of NomDis holds
  // the caption that PlaceEtTraceCourbe draws above the curve.
  Place(NomDis, Cadre, 200, 1870, 9900, 325);
  Plat(NomDis);
  Place(ListeBetasFinale, Cadre, 75, 1875, 11600, 315);
  Place(EtiIndice, Cadre, 6200, 1250, 5600, 300);
  Plat(EtiIndice);
  // Hidden at creation, the list also serves as the source that BoutonStats_Click fills and then
  // shows enlarged.
  Place(ListeStats, Cadre, 6200, 1200, 5600, 1000);
  Place(bof, Cadre, 0, 0, 100, 100);
  // Only element 3 of Message is loaded here; element 0 belongs to the curve and is loaded in
  // DesigneCourbe.
  Place(Message.Load(3), Cadre, 10150, 1900, 1700, 300);
  Message(3).SetForeColor(tk::RGB(192, 0, 0));
}

// Statement, limits, computation, integration, decimals and the list.
void Dosterk::DesigneEnonce() {
  Place(CadreLimite, GrandCadre, 0, 2300, 11900, 2000);
  Plat(CadreLimite);
  Place(CadreEnonces, CadreLimite, 100, 0, 2700, 1950);
  CadreEnonces.SetCaption(" &Enoncé");
  struct Enonce {
    int index;
    const char* texte;
  };
  // Rows go down by 280, so option 7, the sixth, is at 220 + 5 * 280 = 1620 and ends at 1860
  // within the frame's 1950.
  int y = 220;
  // Indices 2 and 3 are not loaded, and 6 and 7 start hidden.
  for (const Enonce& e : {Enonce{0, "Pr(X<x)"}, Enonce{1, "Pr(X>x)"}, Enonce{4, "Pr(x1<X<x2)"},
                          Enonce{5, "Pr(X<x1 ou X>x2)"}, Enonce{6, ""}, Enonce{7, ""}}) {
    Place(InfSup.Load(e.index), CadreEnonces, 100, y, 2500, 240);
    InfSup(e.index).SetCaption(e.texte);
    y += 280;
  }
  Place(CadreL, CadreLimite, 2900, 0, 3500, 1300);
  Place(OptionLimite.Load(0), CadreL, 100, 250, 1300, kBoite);
  OptionLimite(0).SetCaption("&Limite");
  // Each limit has its Proba label under it. The second limit starts hidden, and BoutonPredi_Click
  // counts it only while it is visible.
  Place(Limite.Load(1), CadreL, 1450, 250, 950, kBoite);
  Place(Limite.Load(2), CadreL, 2450, 250, 950, kBoite);
  Place(Proba.Load(1), CadreL, 1450, 570, 950, 240);
  Place(Proba.Load(2), CadreL, 2450, 570, 950, 240);
  Place(OptionLimite.Load(1), CadreL, 100, 870, 1300, kBoite);
  OptionLimite(1).SetCaption("&Probabilité");
  Place(Probabilite, CadreL, 1450, 870, 950, kBoite);
  Probabilite.SetText("0.95");
  Place(CadreCalculer, CadreLimite, 2900, 1350, 3500, 600);
  Plat(CadreCalculer);
  Place(BoutonCalcule, CadreCalculer, 0, 0, 1100, 350);
  BoutonCalcule.SetCaption("&Calculer");
  Place(BoutonPredi, CadreCalculer, 1150, 0, 1100, 350);
  BoutonPredi.SetCaption("prédictio&N");
  // Its caption takes two lines, which need a pixel more than its neighbours' height.
  Place(BoutonFigurer, CadreCalculer, 1150, 0, 1100, 360);
  BoutonFigurer.SetCaption("affic&Her limites g1/g2");
  Place(BoutonStats, CadreCalculer, 2300, 0, 1150, 350);
  BoutonStats.SetCaption("&Statistiques");
  Place(CadreIntegation, CadreLimite, 6500, 0, 2600, 900);
  CadreIntegation.SetCaption(" intégration");
  Place(EtiqPrecision, CadreIntegation, 100, 250, 900, 240);
  EtiqPrecision.SetCaption("pré&Cision");
  Place(PointsIntegre, CadreIntegation, 1000, 200, 1500, 400);
  Place(CadreDecimales, CadreLimite, 6500, 950, 2600, 1000);
  CadreDecimales.SetCaption(" décimales");
  const char* decimales[] = {"distribution", "limite", "probabilité"};
  // One column per setting, 830 apart. For k = 2 the box is at 1760 and its arrows run from 2170
  // to 2470, inside the frame's 2600.
  for (int k = 0; k < 3; ++k) {
    Place(EtiDec.Load(k), CadreDecimales, 100 + 830 * k, 220, 800, 240);
    EtiDec(k).SetCaption(decimales[k]);
    // Arrows as wide as the glyphs they show, beside a box for one digit.
    Place(Decimales.Load(k), CadreDecimales, 100 + 830 * k, 500, 400, kBoite);
    Place(Ascens.Load(k), CadreDecimales, 510 + 830 * k, 500, 300, kBoite);
    // Probabilities may have 2 to 8 decimals, the distribution and the limits 0 to 9.
    Ascens(k).SetMin(k == 2 ? 2 : 0);
    Ascens(k).SetMax(k == 2 ? 8 : 9);
  }
  Place(CadreListe, CadreLimite, 9200, 0, 2600, 1950);
  Place(ListeResultats, CadreListe, 50, 200, 2200, 1700);
  Place(AgranditListeResultats, CadreListe, 2275, 200, 300, 315);
  AgranditListeResultats.SetFontName("Symbol");
  AgranditListeResultats.SetCaption("\u00A8");  // code 168 of the Symbol font
}

// Curve choice, curve and exports, sample, moments.
void Dosterk::DesigneCourbe() {
  Place(CadreVoirCourbe, GrandCadre, 25, 4300, 1125, 2000);
  CadreVoirCourbe.SetCaption(" Cour&be");
  // The first entry is a filler so that the index matches the option, which VoirCourbe_Click
  // stores as CourbeChoisie.
  const char* courbes[] = {"", "p(x)", "Pr(X<x)", "Pr(X>x)"};
  for (int k = 1; k <= 3; ++k) {
    Place(VoirCourbe.Load(k), CadreVoirCourbe, 100, 250 + 350 * (k - 1), 950, kBoite);
    VoirCourbe(k).SetCaption(courbes[k]);
  }
  Place(CadreCourbe, GrandCadre, 1200, 4300, 8225, 2425);
  Plat(CadreCourbe);
  Place(Courbe, CadreCourbe, 0, 100, 8160, 2275);
  // Placed inside the picture box itself, over the curve, which is why Courbe_MouseMove brings it
  // to the front.
  Place(Message.Load(0), Courbe, 0, 0, 2500, 240);
  // These two labels start hidden and lie below the frame's lower edge, 2450 against a height of
  // 2425. Their tags are what matters: they keep the range between drawings.
  Place(MinAbs, CadreCourbe, 0, 2450, 4100, 240);
  Place(MaxAbs, CadreCourbe, 4085, 2450, 4100, 240);
  MaxAbs.SetAlignment(tk::vbRightJustify);
  Place(CadreBoutonscourbe, CadreCourbe, 6700, 100, 1450, 300);
  Plat(CadreBoutonscourbe);
  int b = 0;
  // Places run 0, 360, 720 and 1080, the last ending at 1410 inside 1450. The tick only starts in
  // the first one: MontreCoche moves it over the button used.
  for (tk::ImageBox* i : {&BoutonOK, &BoutonPressePapier, &BoutonBitmap, &BoutonTexte}) {
    Place(*i, CadreBoutonscourbe, b, 0, 330, 300);
    b += 360;
  }
  BoutonOK.SetPicture(ImageBoutonExport('K'));
  BoutonPressePapier.SetPicture(ImageBoutonExport('P'));
  BoutonBitmap.SetPicture(ImageBoutonExport('B'));
  BoutonTexte.SetPicture(ImageBoutonExport('T'));
  Place(CadreTirer, GrandCadre, 9425, 4300, 2475, 775);
  Place(CaseTirer, CadreTirer, 100, 180, 2300, 240);
  CaseTirer.SetCaption("générer un échantillon");
  Place(ListeTirages, CadreTirer, 100, 430, 1500, 315);
  Place(CadreMoments, GrandCadre, 9425, 5250, 2475, 1470);
  Place(Etiqmoments.Load(1), CadreMoments, 100, 230, 1000, 240);
  Etiqmoments(1).SetCaption("moyenne");
  Place(Moy, CadreMoments, 1150, 200, 1200, kBoite);
  // "standard deviation" needs the whole room up to its box.
  Place(Etiqmoments.Load(2), CadreMoments, 40, 580, 1110, 240);
  Etiqmoments(2).SetCaption("écart-type");
  Place(Ety, CadreMoments, 1150, 550, 1200, kBoite);
  Place(MessageSimule, CadreMoments, 100, 950, 2300, 240);
  // A child of GrandCadre rather than CadreCourbe, so it can be seen while the curve frame is
  // hidden.
  Place(MessageCourbe, GrandCadre, 1300, 4500, 3000, 240);
  MessageCourbe.SetCaption("courbe non disponible");
  // Has the same corner and width as CadreCourbe; TraceCourbe hides it when the curve appears.
  Place(CadreEnonce, GrandCadre, 1200, 4300, 8225, 300);
  Plat(CadreEnonce);
  // The statement is drawn here while the curve panel is hidden.
  Place(EnonceProba, CadreEnonce, 0, 0, 8200, 300);
  Plat(EnonceProba);
  // The interval is in milliseconds, so the export tick stays two seconds. The timer is off until
  // MontreCoche starts it.
  Chrono.SetInterval(2000);
  Chrono.SetEnabled(false);
}
