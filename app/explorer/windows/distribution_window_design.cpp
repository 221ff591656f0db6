// The designed places of the distribution window's panels and controls.
#include <QPainter>
#include <QPixmap>

#include "app/explorer/windows/distribution_window.h"
#include "app/mainwindow/help_contexts.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// Height in twips of the one-line boxes. Rows of parameters are 300 apart, which leaves 15 between
// two boxes.
constexpr int kHauteurBoite = 285;

// The small pictures of the buttons: an enlarge magnifier, a restore sign, a
// confirmation mark, and the four operation signs.
QPixmap Image(int size, const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(size, size);
  // A new pixmap has undefined content, so it is cleared before anything is painted; transparency
  // lets the button's own colour show around the sign.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return pixmap;
}

// The plus sign is centred on (7, 7), the centre of the lens, and the handle starts at the lens's
// lower right edge.
QPixmap Loupe() {
  return Image(18, [](QPainter& p) {
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(2, 2, 10, 10);
    p.drawLine(11, 11, 16, 16);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(5, 7, 9, 7);
    p.drawLine(7, 5, 7, 9);
  });
}

QPixmap Restaure() {
  return Image(18, [](QPainter& p) {
    p.setPen(QPen(Qt::black, 1.5));
    p.drawRect(3, 3, 12, 12);
    p.drawLine(6, 9, 12, 9);
  });
}

QPixmap Coche() {
  // The two strokes share the point (7, 14), which makes the corner of the tick.
  return Image(18, [](QPainter& p) {
    p.setPen(QPen(QColor(0, 128, 0), 2.5));
    p.drawLine(3, 9, 7, 14);
    p.drawLine(7, 14, 15, 4);
  });
}

QPixmap Signe(const QString& text) {
  return Image(20, [text](QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    // A one-pixel outline covers one pixel more than the size given, so 19 fills the 20-pixel
    // picture without losing its right and bottom edges.
    p.drawRect(0, 0, 19, 19);
    QFont f = p.font();
    // A size in pixels rather than points keeps the text inside the fixed 20-pixel square whatever
    // the screen's resolution.
    f.setPixelSize(10);
    p.setFont(f);
    p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, text);
  });
}

// The pictures of the three export buttons; kind follows the numbering of Exporte's genre. At 96
// dots per inch a pixel is 15 twips, so 26 pixels fill the 390 twips of a button.
QPixmap Export(int kind) {
  return Image(26, [kind](QPainter& p) {
    p.setPen(QPen(Qt::black, 1.5));
    p.drawRect(4, 4, 18, 18);
    if (kind == 0) p.drawRect(9, 1, 8, 5);
    if (kind == 1) p.fillRect(8, 8, 10, 10, QColor(0, 0, 160));
    if (kind == 2)
      for (int y = 9; y <= 17; y += 4) p.drawLine(8, y, 18, y);
  });
}

// Takes the border off a picture box that serves as a plain container or drawing surface.
void Plat(tk::PictureBox& box) { box.SetBorderStyle(0); }

}  // namespace

// Gives the controls their first places, from the outer panels inwards. The three Dessine methods
// load the numbered controls, so the starting choices InfSup(1) and Lim(1) can be set only after
// them, and dessin_ is lowered last so that it covers those choices too.
void Orvique::Design() {
  dessin_ = true;
  SetKeyPreview(true);
  Move(0, 0, 12050, 7600);
  // F1 inside the window is its own: it opens the explorer's page, as the help menu does for it.
  SetHelpContextID(AideOrvique);

  GrandCadre.Move(0, 1000, 12000, 7600);
  Plat(GrandCadre);
  // The grid's frame overlaps GrandCadre, which starts at 1000 while the frame reaches down to
  // 3720; it therefore starts hidden.
  CadreGrille.Move(0, 0, 10150, 3720);
  CadreGrille.SetCaption(" Caractéristiques");
  // The grid's headers take the frame's colour under window-background text.
  CadreGrille.SetBackColor(tk::kWindowFrame);
  CadreGrille.SetForeColor(tk::kWindowBackground);
  CadreGrille.SetVisible(false);
  Place(Grille, CadreGrille, 0, 250, 10140, 3400);
  // The restore picture ends at the frame's right edge, 9850 + 300 = 10150, and BoutonMoins ends
  // where it begins, 8800 + 1050 = 9850.
  Place(BoutonGrilleMoins, CadreGrille, 9850, 0, 300, 270);
  BoutonGrilleMoins.SetPicture(Restaure());
  Place(BoutonMoins, CadreGrille, 8800, 0, 1050, 270);
  BoutonMoins.SetCaption("&Masquer");
  Chrono.SetInterval(2000);
  // The timer stays off until Exporte starts it along with its confirmation mark.
  Chrono.SetEnabled(false);
  Bof.SetVisible(false);
  TexteChangeLaDistribution.SetVisible(false);

  DessineCadre();
  DessineLimite();
  DessineCourbe();
  InfSup(1).SetValue(true);
  Lim(1).SetValue(true);
  dessin_ = false;
}

// Lays out the top panel. Some controls are designed on the same spot as alternatives, with the
// less usual one hidden, so a change of place here usually concerns both of them.
void Orvique::DessineCadre() {
  Place(Cadre, GrandCadre, 0, 0, 12000, 2400);
  Plat(Cadre);
  for (int i = 0; i <= 1; ++i) {
    // Load creates the numbered control and hands it to Place; the indexed form, as in the next
    // line, is for controls already loaded.
    Place(CadreDis.Load(i), Cadre, i == 0 ? 100 : 2600, 60, i == 0 ? 2400 : 2000, 390);
    Plat(CadreDis(i));
  }
  Place(BoutonDis, CadreDis(0), 0, 0, 2400, 390);
  Place(BoutonType, CadreDis(1), 0, 0, 2000, 390);
  Place(NomDis, Cadre, 4700, 60, 5600, 390);
  Plat(NomDis);
  NomDis.SetAutoRedraw(true);
  NomDis.SetVisible(false);
  // The list box has exactly the place of NomDis, and both start hidden.
  Place(TexteListeDistributions, Cadre, 4700, 60, 5600, 390);
  TexteListeDistributions.SetMultiLine(true);
  TexteListeDistributions.SetVisible(false);

  Place(CadreOperations, Cadre, 10550, 60, 1300, 330);
  Plat(CadreOperations);
  const char* signes[] = {"C", "1/x", "\u221A", "x\u00B2"};
  for (int k = 0; k <= 3; ++k) {
    // Four signs of 300 at steps of 320 from 20: the last ends at 20 + 960 + 300 = 1280, inside
    // the panel's 1300.
    Place(operation.Load(k), CadreOperations, 20 + 320 * k, 15, 300, 300);
    operation(k).SetPicture(Signe(QString::fromUtf8(signes[k])));
  }

  Place(CadreEntrees, Cadre, 100, 500, 7000, 1260);
  Plat(CadreEntrees);
  for (int f = 1; f <= 2; ++f) {
    Place(CadreParametres.Load(f), CadreEntrees, f == 1 ? 0 : 2550, 0, 2500, 1200);
    // Both frames carry the same word; the letter after & differs so that each has its own access
    // key.
    CadreParametres(f).SetCaption(f == 1 ? "pa&Ramètres" : "p&Aramètres");
  }
  for (int i = 1; i <= 6; ++i) {
    // Boxes 1 to 3 go to the first frame and 4 to 6 to the second, in three rows. Box 5 gives (5 -
    // 1) % 3 = 1, hence the second frame at top 550.
    tk::Frame& frame = CadreParametres(i <= 3 ? 1 : 2);
    const int top = 250 + 300 * ((i - 1) % 3);
    Place(EtiParam.Load(i), frame, 75, top + 20, 190, 240);
    Place(Param.Load(i), frame, 275, top, 2100, kHauteurBoite);
  }
  Place(CadreNonCentre, CadreEntrees, 5100, 0, 1850, 600);
  for (int j = 1; j <= 2; ++j) {
    Place(NonCentre.Load(j), CadreNonCentre, 75, j == 1 ? 250 : 550, 1700, kHauteurBoite);
    NonCentre(j).SetText("0");
  }
  Place(CadreEchelle, CadreEntrees, 5100, 650, 1850, 600);
  // Param(7) belongs to the same array but sits alone in the scale frame; it must be loaded before
  // the colour loop below, which runs to 7.
  Place(Param.Load(7), CadreEchelle, 75, 250, 1700, kHauteurBoite);
  // Number boxes show the window background; a disabled location takes the labels'.
  for (int i = 1; i <= 7; ++i) Param(i).SetBackColor(tk::kWindowBackground);
  for (int j = 1; j <= 2; ++j) NonCentre(j).SetBackColor(tk::kWindowBackground);

  Place(CadrePosition, Cadre, 7250, 500, 2350, 650);
  Plat(CadrePosition);
  Place(EtiqPosition.Load(0), CadrePosition, 0, 30, 1100, 240);
  Place(Position, CadrePosition, 1100, 0, 1200, kHauteurBoite);
  // Location 0 and scale 1 leave the variable unchanged; the transformation's own pair further
  // down starts with the same values.
  Position.SetText("0");
  Place(EtiqEchelle.Load(0), CadrePosition, 0, 350, 1100, 240);
  Place(Echelle, CadrePosition, 1100, 320, 1200, kHauteurBoite);
  Echelle.SetText("1");
  // The two 0/1 buttons lie on different panels: 0 beside the distribution's location and scale, 1
  // beside the transformation's. Their captions underline different digits to keep the access keys
  // apart.
  for (int i = 0; i <= 1; ++i) Bouton01.Load(i);
  Place(Cadre01.Load(0), Cadre, 9700, 500, 700, 330);
  Plat(Cadre01(0));
  Place(Bouton01(0), Cadre01(0), 0, 0, 700, 330);
  Bouton01(0).SetCaption("&0/1");
  Place(CadreStandardiser, Cadre, 9700, 850, 2200, 300);
  Plat(CadreStandardiser);
  Place(CaseStandardiser, CadreStandardiser, 0, 0, 2200, 300);
  CaseStandardiser.SetCaption("&Standardiser");

  Place(CadreTransforma, Cadre, 7250, 1200, 1800, 300);
  Plat(CadreTransforma);
  Place(CaseTransformation, CadreTransforma, 0, 0, 1800, 300);
  CaseTransformation.SetCaption("&Transformation");
  // Fits between the inputs, which end at 500 + 1260 = 1760, and the panel's bottom at 1780 + 620
  // = 2400.
  Place(CadreTransformation, Cadre, 100, 1780, 6900, 620);
  Plat(CadreTransformation);
  CadreTransformation.SetVisible(false);
  Place(ListeTrans, CadreTransformation, 0, 0, 4200, 315);
  // Style 2 is a drop-down list without typing, unlike ListeTirages, where a number may be typed.
  ListeTrans.SetStyle(2);
  Place(AgranditListeTrans, CadreTransformation, 4220, 0, 300, 315);
  // Font and caption go together: in an ordinary text font the same code is a diaeresis.
  AgranditListeTrans.SetFontName("Symbol");
  AgranditListeTrans.SetCaption("\u00A8");  // code 168 of the Symbol font
  Place(Etiqr, CadreTransformation, 4600, 30, 400, 240);
  Etiqr.SetCaption(" r=");
  Place(TexteTrans, CadreTransformation, 5000, 0, 700, kHauteurBoite);
  TexteTrans.SetText("1");
  // In EtiqPosition and EtiqEchelle, index 0 labels the distribution's boxes and index 1 the
  // transformation's.
  Place(EtiqPosition.Load(1), CadreTransformation, 0, 350, 1000, 240);
  Place(TransPosition, CadreTransformation, 1000, 320, 1000, kHauteurBoite);
  TransPosition.SetText("0");
  Place(EtiqEchelle.Load(1), CadreTransformation, 2100, 350, 900, 240);
  Place(TransEchelle, CadreTransformation, 3000, 320, 1000, kHauteurBoite);
  TransEchelle.SetText("1");
  Place(Cadre01.Load(1), CadreTransformation, 4100, 310, 700, 300);
  Plat(Cadre01(1));
  Place(Bouton01(1), Cadre01(1), 0, 0, 700, 300);
  Bouton01(1).SetCaption("0/&1");

  Place(CadreTronca, Cadre, 9100, 1200, 1800, 300);
  Plat(CadreTronca);
  Place(CaseTroncature, CadreTronca, 0, 0, 1800, 300);
  CaseTroncature.SetCaption("tronc&Ature");
  // Designed at the same corner as the truncation tick box above, but larger, and hidden at first.
  Place(CadreTroncature, Cadre, 9100, 1200, 2800, 650);
  Plat(CadreTroncature);
  CadreTroncature.SetVisible(false);
  // The empty first entry lets the side's number, 1 or 2, serve directly as the index.
  const char* cotes[] = {"", "gauche", "droite"};
  for (int i = 1; i <= 2; ++i) {
    Place(CaseTronquer.Load(i), CadreTroncature, 0, (i - 1) * 330, 1150, 300);
    CaseTronquer(i).SetCaption(cotes[i]);
    Place(TexteTronquer.Load(i), CadreTroncature, 1200, (i - 1) * 330, 1500, kHauteurBoite);
    TexteTronquer(i).SetVisible(false);
  }

  Place(CadrePositionEchelle, Cadre, 7250, 1550, 2400, 300);
  Plat(CadrePositionEchelle);
  Place(CasePositionEchelle, CadrePositionEchelle, 0, 0, 2400, 300);
  CadrePositionEchelle.SetVisible(false);
  // Takes nearly the whole place of CadreEntrees, since empirical data are typed as a text instead
  // of parameters.
  Place(TexteEmpirique, Cadre, 100, 500, 6900, 1260);
  TexteEmpirique.SetMultiLine(true);
  TexteEmpirique.SetScrollBars(2);
  TexteEmpirique.SetVisible(false);
  Place(BoutonGenererEmpirique, Cadre, 7250, 1900, 1800, 330);
  BoutonGenererEmpirique.SetVisible(false);
  Place(CaseTest, Cadre, 11600, 500, 250, 250);
  CaseTest.SetVisible(false);
  Place(BoutonSimuler, Cadre, 9100, 1900, 1500, 330);
  BoutonSimuler.SetCaption("Simuler");
  BoutonSimuler.SetVisible(false);
}

void Orvique::DessineLimite() {
  Place(CadreLimite, GrandCadre, 0, 2370, 11325, 2175);
  Plat(CadreLimite);
  CadreLimite.SetVisible(false);
  // Kinds 0 and 9 first, then 1 and 2; rows 3 and 4 are laid out per distribution.
  const int kinds[] = {0, 9, 1, 2, 5, 6, 3, 4};
  for (int n = 0; n < 8; ++n) {
    // n is the place and k the kind: even places go left, odd ones right, two to a row. Kind 5 is
    // at n = 4, so left 100 and top 100 + 300 * 2 = 700.
    const int k = kinds[n], left = n % 2 == 0 ? 100 : 2000, top = 100 + 300 * (n / 2);
    Place(InfSup.Load(k), CadreLimite, left, top, 250, 250);
    // The option button has no caption of its own; its text is drawn in this picture box, 260
    // twips to its right.
    Place(TexteOptionInfSup.Load(k), CadreLimite, left + 260, top, 1550, kBoite);
    Plat(TexteOptionInfSup(k));
    TexteOptionInfSup(k).SetAutoRedraw(true);
  }
  // Option buttons exclude one another within their container, so Lim needs a panel of its own to
  // be chosen independently of InfSup.
  Place(CadreLim, CadreLimite, 3900, 100, 1750, 650);
  Plat(CadreLim);
  Place(Lim.Load(1), CadreLim, 0, 0, 1750, kBoite);
  Place(Lim.Load(2), CadreLim, 0, 330, 1750, kBoite);
  Lim(1).SetCaption("&Limite");
  Lim(2).SetCaption("&Probabilité");
  Place(Etiqx.Load(1), CadreLimite, 5700, 120, 350, 240);
  Etiqx(1).SetCaption("x");
  Place(Limite.Load(1), CadreLimite, 6050, 100, 1500, kHauteurBoite);
  Place(Etiqx.Load(2), CadreLimite, 7650, 120, 350, 240);
  Etiqx(2).SetCaption("x2");
  Place(Limite.Load(2), CadreLimite, 8000, 100, 1500, kHauteurBoite);
  // Same place as Prob just below: the step of a table and the probability are not shown together.
  Place(Limite.Load(0), CadreLimite, 6050, 430, 1500, kHauteurBoite);
  Limite(0).SetVisible(false);
  Place(Prob, CadreLimite, 6050, 430, 1500, kHauteurBoite);
  for (int k = 0; k <= 2; ++k) Limite(k).SetBackColor(tk::kWindowBackground);
  Prob.SetBackColor(tk::kWindowBackground);
  Place(Etiqdensite, CadreLimite, 7650, 450, 1500, 240);
  Etiqdensite.SetVisible(false);

  Place(CadreCalculer, CadreLimite, 3900, 1100, 1600, 450);
  Plat(CadreCalculer);
  Place(Calcule, CadreCalculer, 0, 0, 1600, 450);
  Calcule.SetCaption("&Calculer");
  Place(CadreVoirR, CadreLimite, 5500, 1100, 1500, 450);
  Plat(CadreVoirR);
  Place(BoutonSpecial, CadreVoirR, 0, 0, 1500, 450);
  BoutonSpecial.SetCaption("&Résultats");
  Place(Message.Load(2), CadreLimite, 100, 1650, 7000, kBoite);

  Place(EtiDecimales, CadreLimite, 7200, 1050, 1100, 240);
  EtiDecimales.SetCaption("déci&Males:");
  // Decimales and Ascens are numbered 0 to 2, but the distribution's label is EtiDec(3), not 0;
  // the two arrays pair them row by row.
  const int ordre[] = {0, 1, 2}, etiquettes[] = {3, 1, 2};
  const char* mots[] = {"distribution", "limite", "probabilité"};
  for (int n = 0; n < 3; ++n) {
    const int k = ordre[n], top = 1300 + 280 * n;
    Place(EtiDec.Load(etiquettes[n]), CadreLimite, 7200, top + 20, 1100, 240);
    EtiDec(etiquettes[n]).SetCaption(mots[n]);
    Place(Decimales.Load(k), CadreLimite, 8300, top, 400, 270);
    Place(Ascens.Load(k), CadreLimite, 8700, top, 300, 270);
    // Probabilities take 2 to 8 decimals, the other two 0 to 9. The bounds come before the value
    // 3, which matches the starting values of the window's three decimal counts.
    Ascens(k).SetMin(k == 2 ? 2 : 0);
    Ascens(k).SetMax(k == 2 ? 8 : 9);
    Ascens(k).SetValue(3);
  }
  Place(CadreTable, CadreLimite, 8800, 1050, 2300, 700);
  Plat(CadreTable);
  Place(CaseTable, CadreTable, 0, 0, 1200, kBoite);
  CaseTable.SetCaption(" tabl&E");
  // In table mode the labels stand before their boxes, where the controls the
  // mode hides stood: the limit options, "x2" and the probability.
  Place(EtiqTable.Load(1), CadreLimite, 3900, 120, 1750, 240);
  EtiqTable(1).SetCaption("t&Able de");
  Place(EtiqTable.Load(2), CadreLimite, 7650, 120, 350, 240);
  EtiqTable(2).SetCaption("à");
  // Labels Limite(0), so a table runs from Limite(1) to Limite(2) by steps of Limite(0).
  Place(EtiqTable.Load(0), CadreLimite, 3900, 450, 2100, 240);
  EtiqTable(0).SetCaption("par &Pas de");
  for (int k = 0; k <= 2; ++k) {
    EtiqTable(k).SetAlignment(tk::vbRightJustify);
    EtiqTable(k).SetVisible(false);
  }
  Place(ListePlus, CadreLimite, 9600, 450, 1500, 315);
  ListePlus.SetVisible(false);
}

void Orvique::DessineCourbe() {
  Place(CadreVoirCourbe, GrandCadre, 50, 4550, 1125, 2160);
  CadreVoirCourbe.SetCaption("Cour&Be");
  CadreVoirCourbe.SetVisible(false);
  for (int k = 1; k <= 5; ++k)
    Place(VoirCourbe.Load(k), CadreVoirCourbe, 100, 270 * k, k == 2 || k == 3 ? 250 : 950, kBoite);
  VoirCourbe(1).SetValue(true);
  VoirCourbe(4).SetCaption("H(x)");
  // LectureCourbe passes the Tag of the current kind to the readout, so it has to follow the
  // caption.
  VoirCourbe(4).SetTag("H(x)");
  VoirCourbe(5).SetCaption("h(x)");
  VoirCourbe(5).SetTag("h(x)");
  // Kinds 2 and 3 have drawn captions; their option buttons are therefore just 250 wide and the
  // pictures begin at 360, right after them.
  for (int k = 2; k <= 3; ++k) {
    Place(TexteVoirCourbe.Load(k), CadreVoirCourbe, 360, 270 * k, 700, kBoite);
    Plat(TexteVoirCourbe(k));
    TexteVoirCourbe(k).SetAutoRedraw(true);
  }
  Place(BoutonOptions, CadreVoirCourbe, 100, 1650, 925, 380);
  BoutonOptions.SetCaption("&Options");

  Place(CadreCourbe, GrandCadre, 1200, 4575, 7500, 2130);
  Plat(CadreCourbe);
  CadreCourbe.SetVisible(false);
  Place(Courbe, CadreCourbe, 100, 100, 7300, 1660);
  Plat(Courbe);
  // The drawing is kept in the box's image, which Exporte copies to the clipboard or to a bitmap
  // file.
  Courbe.SetAutoRedraw(true);
  Courbe.SetBackColor(tk::RGB(255, 255, 255));
  Place(CadreBoutonscourbe, CadreCourbe, 100, 100, 1260, 390);
  Plat(CadreBoutonscourbe);
  // The order must match both Export's kinds and the button table in Exporte, or a button would
  // show another one's picture or get its mark.
  tk::ImageBox* exports[] = {&BoutonPressePapier, &BoutonBitmap, &BoutonTexte};
  for (int i = 0; i < 3; ++i) {
    Place(*exports[i], CadreBoutonscourbe, 420 * i, 0, 390, 390);
    exports[i]->SetPicture(Export(i));
  }
  Place(BoutonOK, CadreCourbe, 1400, 150, 300, 300);
  BoutonOK.SetPicture(Coche());
  BoutonOK.SetVisible(false);
  Place(MinAbs, CadreCourbe, 100, 1770, 3600, 240);
  Place(MaxAbs, CadreCourbe, 3800, 1770, 3600, 240);
  MaxAbs.SetAlignment(1);
  // Starts at the right edge of the export strip, 100 + 1260 = 1360, and ends at 6880, short of
  // the magnifier at 7100.
  Place(CadreMessage0, CadreCourbe, 1360, 100, 5520, kBoite);
  Plat(CadreMessage0);
  Place(Message.Load(0), CadreMessage0, 885, 0, 4635, kBoite);
  Place(MessageCourbe, CadreCourbe, 100, 0, 1200, 240);
  MessageCourbe.SetCaption("approximation");
  MessageCourbe.SetVisible(false);
  for (int i = 1; i <= 2; ++i) {
    // As high as the curve and at its top, so that a mark can cross the whole picture.
    Place(CadreMarqueTronquer.Load(i), CadreCourbe, 100, 100, 60, 1660);
    CadreMarqueTronquer(i).SetVisible(false);
    Place(MessageInt.Load(i), CadreCourbe, 2000 * i, 600, 1800, 400);
    MessageInt(i).SetVisible(false);
  }
  Place(BoutonLoupe, CadreCourbe, 7100, 100, 300, 300);
  BoutonLoupe.SetPicture(Loupe());
  // While this line shows, a change of curve kind redraws nothing and the axis options compute
  // first.
  BarreCourbe.SetContainer(CadreCourbe);
  BarreCourbe.SetBorderWidth(2);
  BarreCourbe.SetBorderColor(tk::QBColor(12));

  // Shares its corner with CadreCourbe; both start hidden.
  Place(CadreEnonce, GrandCadre, 1200, 4575, 7500, 405);
  Plat(CadreEnonce);
  CadreEnonce.SetVisible(false);
  for (int i = 0; i <= 1; ++i) {
    Place(EnonceProba.Load(i), CadreEnonce, 0, 0, 7500, 405);
    Plat(EnonceProba(i));
    EnonceProba(i).SetAutoRedraw(true);
  }
  // The two statement pictures lie exactly on top of each other, so one of them is hidden.
  EnonceProba(0).SetVisible(false);

  Place(CadreMoments, GrandCadre, 8880, 5700, 2475, 1425);
  Plat(CadreMoments);
  CadreMoments.SetVisible(false);
  const char* moments[] = {"", "moyenne", "écart-type"};
  for (int i = 1; i <= 2; ++i) {
    // "standard deviation" needs the whole room up to its box.
    Place(Etiqmoments.Load(i), CadreMoments, i == 1 ? 50 : 40, 50 + 330 * (i - 1), i == 1 ? 1100 : 1110, 240);
    Etiqmoments(i).SetCaption(moments[i]);
  }
  Place(Moy, CadreMoments, 1150, 30, 1250, kHauteurBoite);
  Place(Ety, CadreMoments, 1150, 360, 1250, kHauteurBoite);
  Place(BoutonGrillePlus, CadreMoments, 50, 800, 1500, 400);
  BoutonGrillePlus.SetCaption("&Plus...");
  Place(ImageLoupePlus, CadreMoments, 1700, 850, 300, 300);
  ImageLoupePlus.SetPicture(Loupe());

  Place(CadreTirer, GrandCadre, 8875, 4575, 2475, 750);
  Plat(CadreTirer);
  Place(CaseTirer, CadreTirer, 50, 50, 2350, kBoite);
  CaseTirer.SetCaption("générer un échanti&Llon");
  Place(ListeTirages, CadreTirer, 50, 380, 1500, 315);
  // Starts at 5325, exactly where CadreTirer ends, but belongs to GrandCadre, so hiding the sample
  // panel does not hide it.
  Place(MessageSimule, GrandCadre, 8880, 5325, 2475, 220);
  MessageSimule.SetCaption("approximation");
  MessageSimule.SetVisible(false);
}
