// The designed places and texts of the coverage window.
#include "app/coverage/windows/faustel.h"
#include "app/support/windows/export_button_pictures.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

// Builds the window with its French texts and starting choices. An element of a control array must
// be loaded before it is used by index, and a control given to Place has its coordinates relative
// to the frame named there.
void Faustel::Design() {
  Move(0, 0, 12300, 9350);
  SetCaption("Taux de couverture");

  const char* modeles[] = {"", "&Binomial", "binomial &Négatif", "&Poisson", "&Hypergéométrique"};
  // Entry 0 is a filler, since the models count from 1. Button 2 starts at 1400 with a width of
  // 1950 and ends at 3350, just before button 3 at 3400.
  const int gm[] = {0, 100, 1400, 3400, 4600}, lm[] = {0, 1250, 1950, 1150, 1750};
  for (int i = 1; i <= 4; ++i) {
    OptionModele.Load(i).Move(gm[i], 80, lm[i], 255);
    OptionModele(i).SetCaption(modeles[i]);
  }
  CadreNHyperG.Move(6500, 0, 1400, 400);
  Place(EtiqNN, CadreNHyperG, 100, 130, 250, 220);
  EtiqNN.SetCaption("N");
  Place(TexteNN, CadreNHyperG, 400, 100, 900, kBoite);
  // The study reads this box for every model, so it holds a number even while its frame is hidden.
  TexteNN.SetText("100");
  CadreNHyperG.SetVisible(false);
  CaseTable.Move(8100, 80, 1200, 255);
  CaseTable.SetCaption("&Table");

  // Design panel.
  CadrePasTable.Move(100, 450, 6400, 2000);
  const char* plans[] = {"&Un groupe", "&Rapport", "rapport avec &Strates", "&Différence", "&Odds-ratio"};
  // Five buttons in two rows: 0 to 2 at height 250, then 3 and 4 at 550 under the first two. The
  // third is wider for its longer caption.
  const int gauches[] = {100, 1400, 2600, 100, 1400};
  for (int i = 0; i <= 4; ++i) {
    Place(OptionInf.Load(i), CadrePasTable, gauches[i], i < 3 ? 250 : 550, i == 2 ? 2400 : 1250, 255);
    OptionInf(i).SetCaption(plans[i]);
  }
  Place(Cadren.Load(1), CadrePasTable, 100, 900, 2700, 700);
  // One caption heads both boxes, and its spaces put each name above its own box.
  Cadren(1).SetCaption("      n1            n2       ");
  Place(CadrePhi.Load(1), CadrePasTable, 2900, 900, 2900, 700);
  CadrePhi(1).SetFontName("Symbol");
  // In the Symbol font j is drawn as phi. RefuseIllisible splits this caption at a space to name
  // the two boxes, so a space must remain between the names.
  CadrePhi(1).SetCaption("       j1            j2      ");
  for (int g = 1; g <= 2; ++g) {
    Place(Texteng.Load(g), Cadren(1), 150 + 1300 * (g - 1), 300, 1100, kBoite);
    Texteng(g).SetText("20");
    Place(TextePhig.Load(g), CadrePhi(1), 150 + 1350 * (g - 1), 300, 1200, kBoite);
    TextePhig(g).SetText("0.50");
  }
  Place(Cadregroupes, CadrePasTable, 2900, 500, 2900, 350);
  Cadregroupes.SetCaption("");
  for (int g = 1; g <= 2; ++g) {
    Place(Optiong.Load(g), Cadregroupes, 100 + 1300 * (g - 1), 80, 1000, 255);
    Optiong(g).SetCaption(g == 1 ? "g&1" : "g&2");
  }
  // Group 1 is the starting choice, so the phi quoted in the title is that of the first box until
  // the user changes it.
  Optiong(1).SetValue(true);

  // Grid panel.
  CadreTable.Move(100, 450, 6400, 2200);
  CadreTable.SetVisible(false);
  Place(CadreOptionParam, CadreTable, 50, 150, 6300, 550);
  CadreOptionParam.SetCaption(" p&Aramètre ");
  // Symbol letters again: m, l, t, d and w appear as mu, lambda, tau, delta and omega.
  const char* parametres[] = {"m", "l", "t=l1/l2", "d=j1-j2", "w = [j1/(1-j1)]/[j2/(1-j2)]"};
  const int gp[] = {100, 650, 1200, 2300, 3450};
  const int lp[] = {550, 550, 1100, 1150, 2850};
  for (int i = 0; i <= 4; ++i) {
    Place(OptionP.Load(i), CadreOptionParam, gp[i], 230, lp[i], 255);
    OptionP(i).SetFontName("Symbol");
    OptionP(i).SetCaption(parametres[i]);
  }
  Place(CadreOptionTable, CadreTable, 50, 750, 700, 975);
  for (int i = 1; i <= 3; ++i) {
    Place(Optionn.Load(i), CadreOptionTable, 80, 200 + 350 * (i - 1), 550, 255);
    // The first button keeps the normal font because its n is a Latin letter, which Symbol would
    // draw as nu.
    if (i > 1) Optionn(i).SetFontName("Symbol");
  }
  Optionn(1).SetCaption("&n");
  Optionn(2).SetCaption("j");
  Optionn(3).SetCaption("r");
  Optionn(3).SetVisible(false);
  // Phi varies at the start, so Optionn(1) is off and TraceCourbe does not label the abscissa n.
  Optionn(2).SetValue(true);
  // Index 0 of Cadren and CadrePhi is the frame in the grid panel, and index 1 the one in the
  // direct panel.
  Place(Cadren.Load(0), CadreTable, 800, 750, 2500, 600);
  Place(Texten.Load(1), Cadren(0), 100, 220, 800, kBoite);
  Place(EtiqTrait.Load(1), Cadren(0), 950, 240, 350, 240);
  Place(Texten.Load(2), Cadren(0), 1350, 220, 800, kBoite);
  Place(Etiqn2, Cadren(0), 2180, 240, 300, 240);
  Etiqn2.SetCaption("n2");
  Place(CadrePhi.Load(0), CadreTable, 800, 1400, 2500, 600);
  Place(TextePhi.Load(1), CadrePhi(0), 100, 220, 800, kBoite);
  Place(EtiqTrait.Load(2), CadrePhi(0), 950, 240, 350, 240);
  Place(TextePhi.Load(2), CadrePhi(0), 1350, 220, 800, kBoite);
  for (int i = 1; i <= 2; ++i) {
    Texten(i).SetText("20");
    EtiqTrait(i).SetCaption("☞");
  }
  TextePhi(1).SetText("0.01");
  TextePhi(2).SetText("0.99");
  Place(CadreLambda, CadreTable, 3400, 750, 2450, 600);
  Place(EtiqParam2, CadreLambda, 100, 240, 1100, 240);
  EtiqParam2.SetFontName("Symbol");
  EtiqParam2.SetCaption("l2");
  // Of the two boxes placed here the study reads TexteRho(2), the visible one; this one stays
  // hidden.
  Place(TexteRho.Load(1), CadreLambda, 1250, 220, 100, kBoite);
  TexteRho(1).SetVisible(false);
  Place(TexteRho.Load(2), CadreLambda, 1250, 220, 1100, kBoite);
  for (int i = 1; i <= 2; ++i) TexteRho(i).SetText("0.50");
  CadreLambda.SetVisible(false);
  Place(CadreOptionPhi, CadreTable, 3400, 1400, 2450, 650);
  CadreOptionPhi.SetCaption(" l'intervalle &Contient ");
  for (int i = 0; i <= 1; ++i) {
    Place(OptionC.Load(i), CadreOptionPhi, 100 + 800 * i, 270, 700, 255);
    OptionC(i).SetFontName("Symbol");
  }
  OptionC(0).SetCaption("j");
  OptionC(0).SetValue(true);
  // The value box belongs to OptionC(1), which has no caption of its own: that button asks for the
  // value typed here instead of phi.
  Place(TexteCPhi, CadreOptionPhi, 1400, 250, 900, kBoite);
  TexteCPhi.SetText("0.50");

  ImageCadreMethode.Move(100, 2700, 6400, 420);
  ImageCadreMethode.SetVisible(false);
  Place(BoutonMethode, ImageCadreMethode, 0, 30, 6400, 360);
  CadreCTaux.Move(100, 3150, 6400, 560);
  CadreCTaux.SetCaption("&Taux");
  const char* taux[] = {"erreur", "couverture", "écart"};
  const int gt[] = {1650, 50, 3250}, lt[] = {1500, 1500, 1500};
  // Index 1, coverage, stands leftmost at 50, then 0 at 1650 and 2 at 3250, so the loading order
  // follows the places from left to right.
  for (int i : {1, 0, 2}) {
    Place(OptioncCouverture.Load(i), CadreCTaux, gt[i], 250, lt[i], 255);
    OptioncCouverture(i).SetCaption(taux[i]);
  }
  OptioncCouverture(1).SetValue(true);
  CadreCTaux.SetVisible(false);
  CadreLim.Move(100, 3750, 6400, 560);
  CadreLim.SetCaption("&Limite");
  const char* limites[] = {"", "inférieure", "supérieure", "bilatéral"};
  for (int i = 1; i <= 3; ++i) {
    Place(OptionLim.Load(i), CadreLim, 50 + 1600 * (i - 1), 250, 1500, 255);
    OptionLim(i).SetCaption(limites[i]);
  }
  OptionLim(1).SetValue(true);
  CadreLim.SetVisible(false);

  // Level and buttons.
  CadreConfiance.Move(100, 4400, 3200, 1000);
  CadreConfiance.SetCaption("& &Unilatéral");
  Place(EtiqAlpha, CadreConfiance, 100, 300, 500, 240);
  EtiqAlpha.SetFontName("Symbol");
  EtiqAlpha.SetCaption("a = ");
  Place(ListeConfiance, CadreConfiance, 600, 270, 1100, 300);
  for (int i = 1; i <= 2; ++i) {
    Place(OptionIntervalle.Load(i), CadreConfiance, 1800, 200 + 350 * (i - 1), 1300, 255);
    OptionIntervalle(i).SetCaption(i == 1 ? "&Unilatéral" : "&Bilatéral");
  }
  OptionIntervalle(1).SetValue(true);
  BoutonCouverture.Move(3450, 4450, 1200, 380);
  BoutonCouverture.SetCaption("&Calculer");
  BoutonAnnuler.Move(4750, 4450, 1200, 380);
  BoutonAnnuler.SetCaption("&Fermer");
  BoutonCoherence.Move(3450, 4950, 2500, 380);
  BoutonCoherence.SetCaption("inter&Valles / cohérence");
  BoutonCoherence.SetVisible(false);

  // Results and curve.
  Texte.Move(6600, 450, 5450, 8300);
  Texte.SetScrollBars(3);
  // A font of fixed pitch keeps figures on successive lines under one another.
  Texte.SetFontName("Courier New");
  BoutonLoupe.Move(11650, 80, 400, 330);
  BoutonLoupe.SetCaption("+");
  BoutonLoupe.SetVisible(false);
  ImageCadreCourbe.Move(100, 5500, 6400, 2800);
  // The curve and its two rows of buttons stay hidden until TraceCourbe has drawn one.
  ImageCadreCourbe.SetVisible(false);
  Place(Courbe, ImageCadreCourbe, 0, 0, 6400, 2450);
  // With AutoRedraw the drawing is kept in memory, and Courbe.Image() reads it from there for the
  // clipboard and the bitmap file.
  Courbe.SetAutoRedraw(true);
  Courbe.SetBackColor(tk::RGB(255, 255, 255));
  Place(MinAbs, ImageCadreCourbe, 0, 2500, 3100, 240);
  Place(MaxAbs, ImageCadreCourbe, 3300, 2500, 3100, 240);
  // The read-out runs from 1000 to 4900 and overlaps both end labels, which is why
  // Courbe_MouseMove brings it to the front.
  Place(Message.Load(0), ImageCadreCourbe, 1000, 2500, 3900, 240);
  Message(0).SetVisible(false);
  ImageCadreOptions.Move(5000, 8350, 1500, 380);
  Place(BoutonOptions, ImageCadreOptions, 0, 0, 1500, 380);
  BoutonOptions.SetCaption("&Options");
  ImageCadreOptions.SetVisible(false);
  ImageCadreBoutonscourbe.Move(100, 8350, 2200, 380);
  ImageCadreBoutonscourbe.SetVisible(false);
  Place(BoutonPressePapier, ImageCadreBoutonscourbe, 400, 0, 380, 380);
  Place(BoutonBitmap, ImageCadreBoutonscourbe, 850, 0, 380, 380);
  Place(BoutonTexte, ImageCadreBoutonscourbe, 1300, 0, 380, 380);
  // A starting place only, since MontreCoche moves the tick beside the icon that was used.
  Place(BoutonOK, ImageCadreBoutonscourbe, 0, 0, 380, 380);
  BoutonOK.SetPicture(ImageBoutonExport('K'));
  BoutonTexte.SetPicture(ImageBoutonExport('T'));
  BoutonBitmap.SetPicture(ImageBoutonExport('B'));
  BoutonPressePapier.SetPicture(ImageBoutonExport('P'));
  BoutonPressePapier.SetToolTipText("copier dans le presse-papier");
  BoutonBitmap.SetToolTipText("enregistrer dans un fichier bitmap");
  BoutonTexte.SetToolTipText("créer un fichier texte");
  BoutonOK.SetVisible(false);
  Chrono.SetInterval(2000);
  // The timer waits for MontreCoche to start it.
  Chrono.SetEnabled(false);
}
