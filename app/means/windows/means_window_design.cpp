// The designed places and French texts of the means window's controls.
#include <QPainter>
#include <QPixmap>

#include "app/means/windows/means_window.h"
#include "app/platform/toolkit/colors.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// An option button labelled by a picture beside it: its mark alone.
constexpr int kMarque = 240;
// The symbols are drawn a quarter line down: in frames of one option's
// height, they start above the frame so that "|" and "ζ" keep their foot.
constexpr int kSymboleHaut = -30;

void Plat(tk::PictureBox& box) { box.SetBorderStyle(0); }

QPixmap Loupe() {
  QPixmap pixmap(18, 18);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.drawEllipse(2, 2, 10, 10);
  p.drawLine(11, 11, 16, 16);
  return pixmap;
}

enum class Dessin { PressePapier, Image, Texte, Marque };

// The export buttons' small pictures and the confirmation mark.
QPixmap Icone(Dessin d) {
  QPixmap pixmap(18, 18);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.2));
  switch (d) {
    case Dessin::PressePapier:
      p.setBrush(QColor(230, 200, 140));
      p.drawRect(3, 3, 12, 14);
      p.setBrush(QColor(160, 160, 160));
      p.drawRect(6, 1, 6, 4);
      break;
    case Dessin::Image:
      p.setBrush(QColor(200, 225, 255));
      p.drawRect(1, 3, 16, 12);
      p.setBrush(QColor(60, 150, 60));
      p.drawPolygon(QPolygonF({QPointF(2, 14), QPointF(7, 8), QPointF(11, 12), QPointF(16, 6), QPointF(16, 14)}));
      break;
    case Dessin::Texte:
      p.setBrush(Qt::white);
      p.drawRect(3, 1, 12, 16);
      for (int y = 5; y <= 13; y += 4) p.drawLine(5, y, 13, y);
      break;
    case Dessin::Marque:
      p.setPen(QPen(QColor(0, 140, 0), 3));
      p.drawPolyline(QPolygonF({QPointF(2, 9), QPointF(7, 15), QPointF(16, 3)}));
      break;
  }
  return pixmap;
}

// Row r of the data table (0 the column heads).
int Ligne(int r) { return 200 + 300 * r; }

}  // namespace

void Quilvar::Design() {
  dessin_ = true;
  SetKeyPreview(true);
  Move(0, 0, 12120, 7600);
  DesigneBandeau();
  DesigneTableau();
  DesigneBoitesPlan();
  DesigneOptions();
  DesigneCorrelation();
  DesigneCourbes();
  dessin_ = false;
}

// The strip above the window: closing, the input modes, data and examples.
void Quilvar::DesigneBandeau() {
  CadreBoutons.Move(0, 0, 11880, 400);
  Plat(CadreBoutons);
  CadreFermer.Move(0, 0, 1200, 400);
  Plat(CadreFermer);
  Place(BoutonFermer.Load(1), CadreFermer, 50, 50, 1100, 300);
  BoutonFermer(1).SetCaption("fermer");

  // The input-mode strip.
  struct Bouton {
    int index;
    const char* texte;
  };
  const Bouton modes[] = {{1, "moyenne"}, {2, "G / O"}, {6, "effet+échelle"}, {7, "calibré+échelle"},
                          {8, "complet"},  {11, "corrélation"}};
  int x = 50;
  for (const Bouton& b : modes) {
    Place(Entree.Load(b.index), CadreBoutons, x, 50, 1350, 300);
    Entree(b.index).SetCaption(b.texte);
    x += 1400;
  }
  Place(BoutonDonnees, CadreBoutons, x, 50, 900, 300);
  BoutonDonnees.SetCaption("&Données");
  x += 950;
  Place(BoutonExemples, CadreBoutons, x, 50, 1000, 300);
  BoutonExemples.SetCaption("e&Xemples");
  Place(EtiEclair, CadreBoutons, 50, 80, 2500, 240);
  EtiEclair.SetCaption(" Mode ECLAIR");
  EtiEclair.SetVisible(false);
  Place(BoutonFermer.Load(0), CadreBoutons, 10700, 50, 1100, 300);
  BoutonFermer(0).SetCaption("fermer");
}

// The screen frame and its data table: heads, rows and display forms.
void Quilvar::DesigneTableau() {
  GrandCadre.Move(0, 400, 11850, 4000);
  Plat(GrandCadre);
  Place(CadreEcran, GrandCadre, 0, 0, 11850, 2650);

  // The data table: the row labels, the column heads and the final column
  // sit on the screen frame itself, so that hiding the observations
  // (CadreDonnees) or the initial column (CadreInitiale) leaves them shown.
  auto Table = [this](auto& control, int left, int top, int width, int height) {
    Place(control, CadreEcran, 50 + left, 150 + top, width, height);
  };
  Table(CaseDonnees, 2350, Ligne(0) - 50, 1400, 270);
  CaseDonnees.SetCaption("observa&Tions");
  CaseDonnees.SetValue(tk::vbChecked);
  Table(EtiObservations, 2350, Ligne(0) - 20, 1400, 240);
  EtiObservations.SetVisible(false);
  // The heads end where the next one begins (the final column, the degrees of
  // freedom): their texts, drawn in a face wider than the designed one, would run on.
  Table(CaseInitiale, 3700, Ligne(0) - 50, 1550, 270);
  CaseInitiale.SetCaption("distribution &Initiale");
  // Below the screen frame, where the bound of the scale stands in modes 6
  // and 7, which hide them: on the table's next row they would run under the
  // sample and decimals boxes.
  Place(CaseDistribution.Load(0), GrandCadre, 50, 3150, 1400, 270);
  Place(CaseDistribution.Load(1), GrandCadre, 1500, 3150, 2500, 270);
  CaseDistribution(1).SetCaption("distribution fiducio-bayésienne");
  // In the colour the plotter draws that distribution in.
  CaseDistribution(1).SetForeColor(tk::RGB(177, 37, 75));
  // Held between the prior's head and the degrees of freedom: "posterior
  // distribution" and "predictive distribution" take two lines, down to the first result.
  Table(EtiFinale, 5250, Ligne(0) - 50, 1150, 360);
  EtiFinale.SetWordWrap(true);
  EtiFinale.SetCaption("distribution finale");
  Table(CadreDonnees, 2350, Ligne(1), 1300, Ligne(5) - Ligne(1) + kBoite);
  Table(CadreInitiale, 3800, Ligne(1), 1300, Ligne(4) - Ligne(1) + kBoite);
  CadreDonnees.SetBorderStyle(0);
  CadreInitiale.SetBorderStyle(0);
  const int rangs[] = {1, 4, 2, 3};
  for (int r = 0; r < 4; ++r) {
    const int i = rangs[r];
    Place(Don.Load(i), CadreDonnees, 0, Ligne(r + 1) - Ligne(1), 1300, kBoite);
    Place(Init.Load(i), CadreInitiale, 0, Ligne(r + 1) - Ligne(1), 1300, kBoite);
    // Typed boxes: only one in the button face, derived, hands the focus on to b0.
    Init(i).SetBackColor(tk::kWindowBackground);
    Table(Fin.Load(i), 5250, Ligne(r + 1) + 30, 1000, 240);
  }
  Place(Don.Load(0), CadreDonnees, 0, Ligne(5) - Ligne(1), 1300, kBoite);
  Table(EtiEff, 50, Ligne(1) + 30, 2250, 240);
  EtiEff.SetCaption("&Effet d");
  Table(Etib, 50, Ligne(2) + 30, 2250, 240);
  Etib.SetCaption("&Constante b");
  Table(EtiEchelle, 50, Ligne(2) + 30, 2250, 240);
  EtiEchelle.SetCaption("é&Chelle");
  Table(EtiEty, 50, Ligne(3) + 30, 2250, 240);
  EtiEty.SetCaption("é&Cart-type s");
  Table(Etidl, 50, Ligne(4) + 30, 2250, 240);
  Etidl.SetCaption("deg&Rés de liberté q");
  Table(EtiTest, 50, Ligne(5) + 30, 2250, 240);
  EtiTest.SetCaption("&Test");
  Table(Caseb, 1700, Ligne(2), 250, kBoite);
  Table(CaseEchelle, 1700, Ligne(2), 250, kBoite);
  Table(CaseTest, 1700, Ligne(5), 250, kBoite);
  Table(EtiValeursAjustees, 3800, Ligne(5) + 30, 1500, 240);
  EtiValeursAjustees.SetCaption("valeurs ajustées");
  Table(EtiApprox, 3800, Ligne(5) + 30, 1500, 240);
  EtiApprox.SetCaption("approximation");
  Table(GroupeAfficheTest, 3800, Ligne(5), 1500, kBoite);
  // The forms of b and of the scale head the table's label column: on their
  // row they would cover the final b and s, and beside its label the row has
  // no room for three marks and their symbols.
  Table(GroupeAfficheb, 0, Ligne(0) - 50, 2300, kBoite);
  Table(GroupeAfficheEchelle, 0, Ligne(0) - 50, 2300, kBoite);
  // Two marks and "s", "s²" beside them do not go into 600 twips.
  Table(GroupeAfficheEty, 1100, Ligne(3), 900, kBoite);
  for (tk::PictureBox* groupe : {&GroupeAfficheTest, &GroupeAfficheb, &GroupeAfficheEchelle, &GroupeAfficheEty})
    Plat(*groupe);
  for (int i = 0; i <= 2; ++i) {
    Place(OptionAfficheTest.Load(i), GroupeAfficheTest, 500 * i, 0, 480, kBoite);
    Place(OptionAfficheb.Load(i), GroupeAfficheb, 700 * i, 0, kMarque, kBoite);
    Place(Imageb.Load(i), GroupeAfficheb, 700 * i + kMarque, 20, 320, 240);
    Place(OptionAfficheEchelle.Load(i), GroupeAfficheEchelle, 700 * i, 0, kMarque, kBoite);
    Place(ImageEchelle.Load(i), GroupeAfficheEchelle, 700 * i + kMarque, 20, 320, 240);
  }
  OptionAfficheTest(0).SetCaption("t");
  OptionAfficheTest(1).SetCaption("F");
  OptionAfficheTest(2).SetCaption("p");
  for (int i = 0; i <= 1; ++i) {
    Place(OptionAfficheEty.Load(i), GroupeAfficheEty, 450 * i, 0, kMarque, kBoite);
    Place(ImageEty.Load(i), GroupeAfficheEty, 450 * i + kMarque, 20, 200, 240);
  }
  for (auto* groupe : {&OptionAfficheTest, &OptionAfficheb, &OptionAfficheEchelle, &OptionAfficheEty})
    (*groupe)(0).SetValue(true);
  CadreInitiale.SetVisible(false);
  // Left of the button that swaps the prior and the posterior in flash mode.
  Place(CadreMajorant, GrandCadre, 0, 3100, 5000, 380);
  Place(CaseMajorant, CadreMajorant, 50, 100, 4900, 250);
  CaseMajorant.SetCaption("utiliser un ma&Jorant de l'échelle de la distribution");
}

// The design boxes.
void Quilvar::DesigneBoitesPlan() {
  Place(CadreDegres, CadreEcran, 6450, 150, 2800, 900);
  Place(EtiParametres.Load(1), CadreDegres, 50, 0, 2700, 240);
  EtiParametres(1).SetCaption("degrés de &Liberté de la comparaison");
  Place(CadreVariables, CadreEcran, 6450, 1100, 2800, 900);
  Place(EtiParametres.Load(2), CadreVariables, 50, 0, 2700, 240);
  EtiParametres(2).SetCaption("nombre de &Variables");
  for (int i = 1; i <= 2; ++i) {
    const int top = 250 + 320 * (i - 1);
    Place(Dl1.Load(i), CadreDegres, 400, top, 500, kBoite);
    Place(AscDl1.Load(i), CadreDegres, 920, top, 300, kBoite);
    AscDl1(i).SetMin(-1);
    AscDl1(i).SetMax(i == 1 ? 1 : 32767);
    Place(Variables.Load(i), CadreVariables, 400, top, 500, kBoite);
    Place(AscVariables.Load(i), CadreVariables, 920, top, 300, kBoite);
    AscVariables(i).SetMin(-1);
    AscVariables(i).SetMax(1);
    Place(EtiVar.Load(i), CadreVariables, 1300, top + 30, 1100, 240);
    EtiVar(i).SetCaption("variables");
  }
  for (auto* a : {&AscDl1, &AscVariables})
    for (int i = 1; i <= 2; ++i) {
      (*a)(i).SetSmallChange(1);
      (*a)(i).SetLargeChange(1);
    }
  Dl1(1).SetText("1");
  Dl1(1).SetTag("1");
  Dl1(2).SetText("1");
  Dl1(2).SetTag("1");
  Variables(1).SetText("1");
  Variables(1).SetTag("1");
  Variables(2).SetText("0");
  Variables(2).SetTag("0");
  Place(EtiDlv, CadreDegres, 50, 280, 340, 240);
  EtiDlv.SetCaption("v=");
  Place(EtiDlw, CadreDegres, 50, 600, 340, 240);
  EtiDlw.SetCaption("w=");
  Place(EtiDlg, CadreDegres, 1300, 280, 1450, 240);
  EtiDlg.SetCaption("sur les groupes");
  Place(EtiDlo, CadreDegres, 1300, 600, 1450, 240);
  EtiDlo.SetCaption("sur les occasions");
  Place(EtiR, CadreVariables, 50, 280, 340, 240);
  EtiR.SetCaption("R=");
  Place(EtiC, CadreVariables, 50, 600, 340, 240);
  EtiC.SetCaption("C=");

  Place(VoirConditions, CadreEcran, 9300, 150, 2500, 1850);
  VoirConditions.SetBorderStyle(0);
  const char* conditions[] = {"c&Ondition de circularité", "égalité des v&Ariances"};
  for (int k = 1; k <= 2; ++k) {
    Place(CadreConditions.Load(k), VoirConditions, 0, 900 * (k - 1), 2450, 800);
    CadreConditions(k).SetCaption(conditions[k - 1]);
    auto& options = k == 1 ? OptionCircularite : OptionEgalite;
    for (int i = 1; i <= 2; ++i) {
      Place(options.Load(i), CadreConditions(k), 100 + 1150 * (i - 1), 300, 1100, kBoite);
    }
  }
  OptionCircularite(1).SetCaption("avec");
  OptionCircularite(2).SetCaption("sans");
  OptionCircularite(1).SetValue(true);
  OptionEgalite(1).SetValue(true);
}

// Options and settings under the data frame.
void Quilvar::DesigneOptions() {
  Place(CadreEclair, CadreEcran, 50, 2150, 2200, 450);
  CadreEclair.SetCaption(" &Mode");
  Place(OptionEclair.Load(0), CadreEclair, 100, 180, 1000, kBoite);
  OptionEclair(0).SetCaption("normal");
  Place(OptionEclair.Load(1), CadreEclair, 1100, 180, 1000, kBoite);
  OptionEclair(1).SetCaption("éclair");
  OptionEclair(0).SetValue(true);
  Place(CadreTirer, CadreEcran, 2300, 2150, 2780, 450);
  Place(CaseTirer, CadreTirer, 50, 150, 1500, kBoite);
  CaseTirer.SetCaption("tirer un échantil&Lon");
  // Wide enough for its largest count, "1000000".
  Place(ListeTirages, CadreTirer, 1600, 130, 1120, kBoite);
  Place(EtiDeci, GrandCadre, 5100, 2250, 900, 240);
  EtiDeci.SetCaption("déci&Males");
  Place(Decimales, GrandCadre, 6000, 2220, 400, kBoite);
  // Digits only, by the window's key filter.
  Decimales.SetTag("@");
  Place(Ascens, GrandCadre, 6400, 2220, 300, kBoite);
  Ascens.SetMin(0);
  Ascens.SetMax(8);
  Ascens.SetSmallChange(1);
  Ascens.SetLargeChange(2);
  Ascens.SetValue(3);
  Place(BoutonCalcule, GrandCadre, 9000, 2150, 1300, 400);
  BoutonCalcule.SetCaption("&Calculer");
  // Right of the decimals' arrows, which end at 6700.
  Place(BoutonOptions, CadreEcran, 6750, 2150, 2200, 400);
  Place(BoutonVarnoud, CadreEcran, 10400, 2150, 1400, 400);
  BoutonVarnoud.SetCaption("effectifs...");

  Place(CadreVariance, GrandCadre, 0, 2700, 2400, 380);
  Place(CaseOptionVariance, CadreVariance, 50, 80, 2300, kBoite);
  CaseOptionVariance.SetCaption("variance conn&Ue");
  Place(CadreSigma, GrandCadre, 0, 3725, 1750, 255);
  for (int i = 1; i <= 2; ++i) Place(OptionSigma.Load(i), CadreSigma, 50 + 850 * (i - 1), 0, 400, 255);
  Place(ImageSigma.Load(1), CadreSigma, 450, 0, 400, 240);
  Place(ImageSigma.Load(2), CadreSigma, 1300, 0, 400, 240);
  OptionSigma(1).SetValue(true);
  Place(CadreDelta, GrandCadre, 3800, 3725, 1750, 255);
  Place(CadreDeltaCal, GrandCadre, 7600, 3725, 2000, 255);
  // The second options leave their symbols, the longer ones, the rest of the frame.
  for (int i = 1; i <= 2; ++i) {
    Place(OptionDelta.Load(i), CadreDelta, 50 + 750 * (i - 1), 0, 300, 255);
    Place(ImageDelta.Load(i), CadreDelta, 350 + 750 * (i - 1), kSymboleHaut, 450, 255 - kSymboleHaut);
    Place(OptionDeltaCal.Load(i), CadreDeltaCal, 50 + 750 * (i - 1), 0, 300, 255);
    Place(ImageDeltaCal.Load(i), CadreDeltaCal, 350 + 750 * (i - 1), kSymboleHaut, 600, 255 - kSymboleHaut);
  }
  for (auto* symboles : {&Imageb, &ImageEchelle, &ImageEty, &ImageSigma, &ImageDelta, &ImageDeltaCal})
    for (int i : symboles->Indices()) Plat((*symboles)(i));
  OptionDelta(1).SetValue(true);
  OptionDeltaCal(1).SetValue(true);
  Place(CasePredictive, GrandCadre, 2500, 2750, 2300, kBoite);
  CasePredictive.SetCaption("inférence &Prédictive");
  Place(CadrePredictive, GrandCadre, 4900, 2700, 3500, 900);
  CadrePredictive.SetVisible(false);
  Place(EtiFutur, CadrePredictive, 50, 200, 1500, 240);
  EtiFutur.SetCaption("données futures");
  Place(Futurb, CadrePredictive, 1600, 170, 800, kBoite);
  Place(FuturQ, CadrePredictive, 2500, 170, 800, kBoite);
  // Clear of the edge of the strip beside the frame.
  Place(CaseReplique, CadrePredictive, 100, 520, 1450, kBoite);
  Place(EtiPrep, CadrePredictive, 1600, 550, 1800, 240);
  // The probability list holds its widest item, "0.975", beside the four options.
  Place(CadreOptionPrediction, GrandCadre, 7575, 3685, 4000, 315);
  for (int i = 0; i <= 3; ++i) Place(OptionPrediction.Load(i), CadreOptionPrediction, 50 + 750 * i, 20, 730, 270);
  Place(ListeProba, CadreOptionPrediction, 3050, 20, 900, kBoite);
  for (int i = 1; i <= 3; ++i) Place(OptionRepartition.Load(i), GrandCadre, 8500 + 1100 * (i - 1), 2750, 1050, kBoite);
  OptionRepartition(1).SetCaption("p(x)");
  OptionRepartition(2).SetCaption("Pr(X<x)");
  OptionRepartition(3).SetCaption("Pr(X>x)");
  OptionRepartition(1).SetValue(true);
  // Right-aligned at the fixed size, it starts clear of the predictive frame's border.
  Place(Enonces, GrandCadre, 8310, 3400, 3540, 240);
  Enonces.SetCaption("Enoncés: cliquer sur la distribution");
  Enonces.SetVisible(false);
  Place(BoutonFinaleInitiale, GrandCadre, 5100, 3350, 2000, 300);
  BoutonFinaleInitiale.SetCaption("initiale <--- finale");
  BoutonFinaleInitiale.SetVisible(false);
}

// The correlation frame sits where the data frame does. The compute button
// and the decimals stay above both: the correlation mode computes and
// writes its test with them too.
void Quilvar::DesigneCorrelation() {
  Place(CadreCorrel, GrandCadre, 0, 0, 11850, 2650);
  CadreCorrel.SetVisible(false);
  EtiDeci.ZOrder(0);
  Decimales.ZOrder(0);
  Ascens.ZOrder(0);
  BoutonCalcule.ZOrder(0);
  Place(SSPanel1.Load(0), CadreCorrel, 200, 430, 350, 240);
  SSPanel1(0).SetCaption("r=");
  Place(TexteCorrel, CadreCorrel, 600, 400, 1000, kBoite);
  TexteCorrel.SetTag("0");
  Place(SSPanel2, CadreCorrel, 200, 830, 350, 240);
  SSPanel2.SetCaption("n=");
  Place(TexteEffectif, CadreCorrel, 600, 800, 700, kBoite);
  TexteEffectif.SetText("3");
  TexteEffectif.SetTag("1");
  Place(AscTexteEffectif, CadreCorrel, 1350, 800, 300, kBoite);
  AscTexteEffectif.SetMin(-50);
  AscTexteEffectif.SetMax(50);
  AscTexteEffectif.SetSmallChange(1);
  AscTexteEffectif.SetLargeChange(10);
  Place(CadreHypo, CadreCorrel, 3000, 300, 3700, 1000);
  for (int i = 0; i <= 1; ++i) Place(EtiH.Load(i), CadreHypo, 100, 250 + 350 * i, 1000, 240);
  EtiH(0).SetCaption("nulle");
  for (int i = 1; i <= 2; ++i) {
    Place(SSPanel1.Load(i), CadreHypo, i == 1 ? 1300 : 1700, 250, i == 1 ? 400 : 200, 240);
    SSPanel1(i).SetFontName("Symbol");
  }
  SSPanel1(1).SetCaption(" r0");
  SSPanel1(2).SetCaption("=");
  Place(TexteHypoR, CadreHypo, 1900, 220, 800, kBoite);
  TexteHypoR.SetText("0");
  // The signs the Symbol font's "r¹0", "r>r0" and "r<r0" show; option
  // buttons take their captions as they stand.
  const char* hypotheses[] = {"ρ≠0", "ρ>ρ0", "ρ<ρ0"};
  for (int i = 0; i <= 2; ++i) {
    Place(OptionH.Load(i), CadreHypo, 1100 + 850 * i, 570, 850, kBoite);
    OptionH(i).SetCaption(hypotheses[i]);
  }
  OptionH(0).SetValue(true);
  Place(testRho, CadreCorrel, 6900, 400, 4800, 600);
}

// The curve frames.
void Quilvar::DesigneCourbes() {
  CadreCourbe.Load(0).Move(0, 0, 10000, 4400);
  for (int k = 1; k <= 3; ++k) {
    CadreCourbe.Load(k).Move(3800 * (k - 1), 4400, 3800, 2150);
    Place(Message.Load(k), CadreCourbe(k), 0, 1900, 3750, 250);
    // Under the curve's title line, which a message at the frame's top covered;
    // three lines for a failed draw's message and its cause.
    MessageCourbe.Load(k).Move(3800 * (k - 1), 4400 + 300, k == 3 ? 3700 : 3800, 720);
    MessageCourbe(k).SetWordWrap(true);
    Place(BoutonLoupe.Load(k), CadreCourbe(k), 3450, 0, 300, 270);
    BoutonLoupe(k).SetPicture(Loupe());
    CadreCourbe(k).SetVisible(false);
    MessageCourbe(k).SetVisible(false);
  }
  Place(Courbe.Load(0), CadreCourbe(0), 0, 0, 10000, 4160);
  // The hidden copy of the enlarged picture, of its size, for the exports.
  Place(CourbeTempo, CadreCourbe(0), 0, 0, 10000, 4160);
  Place(Message.Load(0), CadreCourbe(0), 0, 4160, 11460, 240);
  Place(BoutonLoupe.Load(0), CadreCourbe(0), 9700, 0, 300, 270);
  BoutonLoupe(0).SetPicture(Loupe());
  CadreCourbe(0).SetVisible(false);
  for (int k = 1; k <= 5; ++k) {
    const int frame = k == 4 ? 1 : k == 5 ? 3 : k;
    Place(Courbe.Load(k), CadreCourbe(frame), 0, 0, 3750, 1900);
    Place(Dis.Load(k), Courbe(k), 300, 0, 3700, 220);
    Plat(Dis(k));
    Dis(k).SetAutoRedraw(true);
    // Transparent and empty over the axis texts that the plotter writes.
    for (auto* bout : {&MinAbs, &MaxAbs}) {
      tk::Label& l = bout->Load(k);
      Place(l, Courbe(k), bout == &MinAbs ? 0 : 3000, 1650, 750, 250);
      l.SetBackStyle(0);
    }
  }
  // A picture that holds no drawn curve is tagged "n"; the plotter draws them persistent.
  for (int k = 0; k <= 5; ++k) {
    Courbe(k).SetAutoRedraw(true);
    Courbe(k).SetTag("n");
  }
  Courbe(4).SetVisible(false);
  Courbe(5).SetVisible(false);
  // The exports: a clipboard button in every picture, the bitmap and text
  // buttons in the enlarged one; each mark sits in its picture, hidden.
  for (int k = 0; k <= 5; ++k) {
    // Below the legend strip of the small pictures.
    const int gauche = k == 0 ? 9350 : 3450, haut = k == 0 ? 0 : 250;
    Place(BoutonPressePapier.Load(k), Courbe(k), gauche, haut, 300, 270);
    BoutonPressePapier(k).SetPicture(Icone(Dessin::PressePapier));
    Place(BoutonOK.Load(k), Courbe(k), gauche, haut, 300, 270);
    BoutonOK(k).SetPicture(Icone(Dessin::Marque));
    BoutonOK(k).SetVisible(false);
  }
  Place(BoutonBitmap, Courbe(0), 9000, 0, 300, 270);
  BoutonBitmap.SetPicture(Icone(Dessin::Image));
  Place(BoutonTexte, Courbe(0), 8650, 0, 300, 270);
  BoutonTexte.SetPicture(Icone(Dessin::Texte));
  CourbeTempo.SetVisible(false);
  CourbeTempo.SetAutoRedraw(true);
  TexteTempo.SetVisible(false);
  Chrono.SetInterval(2000);
  Chrono.SetEnabled(true);
}
