// The designed places and French texts of the sample-size window's controls.
#include "app/planning/windows/varnoud.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// Shared by the picture boxes that serve as labels or plain containers, so that they all get
// border style 0 the same way.
void Plat(tk::PictureBox& box) { box.SetBorderStyle(0); }

}  // namespace

// Builds the window from the top left downwards, frame by frame. An element of a control array is
// used by index only after its Load(i), which also hands back the element to be placed. Positions
// given to Place count from the container named in the call, so moving a frame moves its contents
// with it.
void Varnoud::Design() {
  SetKeyPreview(true);
  // Wide enough that the frames ending at 11820 stand inside a child window's borders.
  Move(0, 0, 11960, 7800);

  // Prior information.
  CadreInfo.Move(60, 0, 6000, 2350);
  // By the usual convention the ampersand marks the next letter as the access key. Later captions
  // put it inside a word and write that letter as a capital, as in t&Ype.
  CadreInfo.SetCaption("&Information initiale");
  // Entry 0 only keeps the index equal to that of the control: rows 1 to 4 run from 300 to 1560 in
  // steps of 420.
  const int lignes[] = {0, 300, 720, 1140, 1560};
  for (int i = 1; i <= 4; ++i) {
    // The boxes end at 3000 + 1400 = 4400, which leaves the column from 4450 for the check boxes.
    Place(TexteInitiale.Load(i), CadreInfo, 3000, lignes[i], 1400, 300);
    TexteInitiale(i).SetFontName("MS Sans Serif");
  }
  // Rows 1 and 3 have one fixed label picture each; rows 2 and 4 have a box of options in its
  // place.
  Place(ImageEffetInitial, CadreInfo, 120, lignes[1], 1000, 300);
  Place(EtiDl, CadreInfo, 120, lignes[3], 1000, 300);
  for (tk::PictureBox* p : {&ImageEffetInitial, &EtiDl}) Plat(*p);
  // The display choices, each option with its label picture, stand before their box.
  Place(EtiEty, CadreInfo, 60, lignes[2] - 120, 2900, 420);
  EtiEty.SetBorderStyle(0);
  Place(Etib, CadreInfo, 60, lignes[4] - 120, 2900, 420);
  Etib.SetBorderStyle(0);
  for (int i = 0; i <= 1; ++i) {
    // For row 2 the option lands at 720 - 120 + 140 = 740 in the frame, level with the text box at
    // 720. Across, a picture ends at 320 + 620 = 940 and the next option starts at 1010.
    Place(OptionAfficheEty.Load(i), EtiEty, 60 + i * 950, 140, 250, 255);
    Place(ImageEty.Load(i), EtiEty, 320 + i * 950, 100, 620, 300);
    Plat(ImageEty(i));
  }
  // The third choice still fits: its picture runs from 2220 to 2840 in a box 2900 wide.
  for (int i = 0; i <= 2; ++i) {
    Place(OptionAfficheb.Load(i), Etib, 60 + i * 950, 140, 250, 255);
    Place(Imageb.Load(i), Etib, 320 + i * 950, 100, 620, 300);
    Plat(Imageb(i));
  }
  // Element 0 of each group starts chosen. These calls must follow the loops, which load the
  // elements.
  OptionAfficheEty(0).SetValue(true);
  OptionAfficheb(0).SetValue(true);
  Place(CaseOptionVariance, CadreInfo, 4450, lignes[2], 1500, kBoite);
  CaseOptionVariance.SetCaption("&Variance connue");
  Place(CaseOptionEffetConnu, CadreInfo, 4450, lignes[1], 1500, kBoite);
  CaseOptionEffetConnu.SetCaption("&Effet connu");
  // Hidden from the start, so its place and size are only nominal.
  TexteTempo.Move(0, 0, 100, 100);
  TexteTempo.SetVisible(false);

  // Inference.
  CadreEnonce.Move(60, 2400, 2500, 700);
  CadreEnonce.SetCaption("Inférence sur");
  for (int i = 1; i <= 2; ++i) {
    // The array starts at 1, hence i - 1: option 1 stands at 120 and option 2 at 1320.
    Place(OptionDelta.Load(i), CadreEnonce, 120 + (i - 1) * 1200, 330, 250, 255);
    Place(ImageDelta.Load(i), CadreEnonce, 390 + (i - 1) * 1200, 300, 800, 320);
    Plat(ImageDelta(i));
  }
  OptionDelta(1).SetValue(true);

  // Future data.
  CadreParam1.Move(2620, 2400, 3440, 1750);
  CadreParam1.SetCaption("t&Ype de comparaison");
  Place(DessinSvg2, CadreParam1, 120, 300, 700, 320);
  Plat(DessinSvg2);
  Place(Vg2, CadreParam1, 900, 300, 800, 300);
  Vg2.SetText("1");
  Place(VoirListe, CadreParam1, 1800, 280, 1150, 340);
  VoirListe.SetCaption("li&Ste...");
  Place(Etiqg, CadreParam1, 120, 720, 1400, 255);
  Etiqg.SetCaption("nombre de gro&Upes");
  Place(Groupes, CadreParam1, 1550, 690, 600, 300);
  Groupes.SetText("1");
  // Element 0 goes with the number of groups. Elements 1 and 2 are loaded in the P panel, and one
  // loop after the n panel sets the range of all three.
  Place(Ascenseur.Load(0), CadreParam1, 2180, 690, 500, 300);
  Place(CaseqInfini, CadreParam1, 120, 1150, 3250, 450);
  CaseqInfini.SetCaption("analyse des données a&Vec variance connue");

  // Conclusion.
  CadreConclusion.Load(1).Move(6120, 0, 5700, 2350);
  CadreConclusion(1).SetCaption("&Conclusion");
  // Option, picture, drawing text and row share one index, so the two tables must keep the same
  // order. Entries 2 and 3 are the same text; only the captions beside them tell the two
  // procedures apart.
  const char* dessins[] = {"L{¤g# > x", "L}¤g# < x", "L@¤g{neg# < x", "L@¤g{neg# < x"};
  // The first two rows stand closer together because they share one caption, placed between them
  // at 420.
  const int rangees[] = {300, 600, 1000, 1400};
  for (int i = 0; i <= 3; ++i) {
    Place(OptionEnonce.Load(i), CadreConclusion(1), 120, rangees[i], 250, 255);
    // Raising the taller picture by 30 centres it on its option: 270 + 160 = 430 against 300 +
    // 127.
    Place(DessinConclusion.Load(i), CadreConclusion(1), 400, rangees[i] - 30, 1300, 320);
    Plat(DessinConclusion(i));
    DessinConclusion(i).SetTag(dessins[i]);
  }
  OptionEnonce(0).SetValue(true);
  Place(Etiq.Load(1), CadreConclusion(1), 1800, 420, 3850, 255);
  Place(Etiq.Load(2), CadreConclusion(1), 1800, 1000, 3850, 255);
  Place(Etiq.Load(3), CadreConclusion(1), 1800, 1400, 3850, 255);
  Etiq(1).SetCaption("effet notable");
  Etiq(2).SetCaption("effet négligeable (procédure fiducio-bayésienne)");
  Etiq(3).SetCaption("effet négligeable (procédure fréquentiste)");
  Place(EtiIntervalle.Load(1), CadreConclusion(1), 120, 1850, 800, 255);
  EtiIntervalle(1).SetCaption("&Limite");
  // This array has gaps: only elements 0 and 5 are loaded here, so a loop over 0 to 5 would meet
  // missing ones.
  Place(EtiIni.Load(0), CadreConclusion(1), 950, 1850, 250, 255);
  EtiIni(0).SetCaption("x");
  Place(TexteX, CadreConclusion(1), 1250, 1820, 1000, 300);
  TexteX.SetText("0");
  Place(EtiIntervalle.Load(2), CadreConclusion(1), 2600, 1850, 1000, 255);
  EtiIntervalle(2).SetCaption("&Garantie");
  Place(EtiIni.Load(5), CadreConclusion(1), 3650, 1850, 250, 255);
  // In the Symbol font the letter g is drawn as a Greek gamma.
  EtiIni(5).SetFontName("Symbol");
  EtiIni(5).SetCaption("g");
  Place(Gamma, CadreConclusion(1), 3950, 1820, 1100, 315);

  // The P panel.
  CadreCalculs.Load(0).Move(6120, 2400, 3400, 2700);
  // The outer frame has no title of its own, since the inner frame at its top edge carries one.
  // The n panel is built the same way.
  CadreCalculs(0).SetCaption("");
  Place(CadreParam2.Load(0), CadreCalculs(0), 60, 0, 3300, 1000);
  CadreParam2(0).SetCaption("n: e&Ffectif par groupe");
  Place(cadreEffectif, CadreParam2(0), 40, 330, 460, 255);
  cadreEffectif.SetCaption("  de");
  Place(TexteEffectif.Load(1), CadreParam2(0), 500, 300, 620, 300);
  TexteEffectif(1).SetText("10");
  Place(Ascenseur.Load(1), CadreParam2(0), 1130, 300, 400, 300);
  Place(CaseTable, CadreParam2(0), 1560, 320, 450, 255);
  CaseTable.SetCaption("à");
  Place(TexteEffectif.Load(2), CadreParam2(0), 2030, 300, 700, 300);
  Place(Ascenseur.Load(2), CadreParam2(0), 2740, 300, 400, 300);
  // The second size and its scroll bar start hidden, which leaves a single size of 10; the check
  // box between the two stays visible.
  TexteEffectif(2).SetVisible(false);
  Ascenseur(2).SetVisible(false);
  Place(BoutonCalcule.Load(1), CadreCalculs(0), 60, 1080, 1500, 360);
  BoutonCalcule(1).SetCaption("calculer &P");
  Place(EtiqProbaPredictive, CadreCalculs(0), 1620, 1130, 1900, 255);
  EtiqProbaPredictive.SetCaption("probabilité prédictive P");
  Place(TexteProbaP, CadreCalculs(0), 60, 1500, 3250, 300);
  TexteProbaP.SetLocked(true);
  // This frame covers the same strip as TexteProbaP, 1460 to 1860 against 1500 to 1800, so only
  // one of the two can be shown at a time. The single result is the one visible at the start.
  Place(cadreListeP, CadreCalculs(0), 60, 1460, 3250, 400);
  cadreListeP.SetBorderStyle(0);
  Place(ListeP, cadreListeP, 0, 40, 2850, 315);
  ListeP.SetLocked(true);
  Place(AgranditListeP, cadreListeP, 2880, 40, 350, 315);
  AgranditListeP.SetFontName("Symbol");
  AgranditListeP.SetCaption("\xC2\xA8");
  cadreListeP.SetVisible(false);
  Place(EtiqIntervalle.Load(1), CadreCalculs(0), 60, 1880, 1900, 500);
  Place(TexteIntervalle.Load(1), CadreCalculs(0), 1980, 1950, 1330, 300);
  TexteIntervalle(1).SetLocked(true);

  // The n panel.
  CadreCalculs.Load(1).Move(9580, 2400, 2240, 2700);
  CadreCalculs(1).SetCaption("");
  Place(CadreParam2.Load(1), CadreCalculs(1), 60, 0, 2120, 1000);
  CadreParam2(1).SetCaption("P: p&Robabilité prédictive");
  Place(TexteP, CadreParam2(1), 120, 300, 1100, 315);
  Place(BoutonCalcule.Load(2), CadreCalculs(1), 60, 1080, 1500, 360);
  BoutonCalcule(2).SetCaption("calculer &n");
  Place(Etiqn, CadreCalculs(1), 60, 1460, 2120, 255);
  Etiqn.SetCaption("effectif par groupe n");
  Place(TexteEffectifn, CadreCalculs(1), 60, 1720, 2120, 300);
  TexteEffectifn.SetLocked(true);
  Place(EtiqIntervalle.Load(2), CadreCalculs(1), 60, 2040, 2120, 450);
  Place(TexteIntervalle.Load(2), CadreCalculs(1), 60, 2400, 2120, 280);
  TexteIntervalle(2).SetLocked(true);
  // Hides the interval label and box of both panels. The loop has to wait until here, as element 2
  // of each array is loaded with the n panel.
  for (int i = 1; i <= 2; ++i) {
    EtiqIntervalle(i).SetVisible(false);
    TexteIntervalle(i).SetVisible(false);
  }
  for (int i = 0; i <= 2; ++i) {
    Ascenseur(i).SetMin(i == 0 ? -5 : -50);
    Ascenseur(i).SetMax(i == 0 ? 5 : 50);
    // Set after the range, 0 stands in its middle and leaves room to move both ways.
    Ascenseur(i).SetValue(0);
  }

  // Decimals.
  CadreControle.Move(60, 3150, 2500, 1000);
  CadreControle.SetCaption("déci&Males");
  // Element 1 is loaded but kept hidden; only element 2, for the probabilities, is offered to the
  // user.
  Place(Decimales.Load(1), CadreControle, 0, 0, 100, 100);
  Decimales(1).SetVisible(false);
  Place(EtiDeci.Load(2), CadreControle, 120, 330, 1000, 255);
  EtiDeci(2).SetCaption("probabilités");
  Place(Decimales.Load(2), CadreControle, 1150, 300, 500, 300);
  Place(Ascens.Load(2), CadreControle, 1700, 300, 700, 300);
  // The range is 2 to 9 decimals, with 3 at the start. Decimales(2) itself gets no text in this
  // method.
  Ascens(2).SetMin(2);
  Ascens(2).SetMax(9);
  Ascens(2).SetValue(3);

  BoutonFermer.Move(60, 4250, 1300, 400);
  BoutonFermer.SetCaption("&Fermer");

  // The curve.
  ImageCadreCourbe.Move(60, 5150, 11760, 2250);
  Plat(ImageCadreCourbe);
  Place(Courbe, ImageCadreCourbe, 0, 0, 11200, 1900);
  Place(BoutonLoupe, ImageCadreCourbe, 11250, 0, 450, 450);
  BoutonLoupe.SetCaption("+");
  Place(CadreMessage, ImageCadreCourbe, 0, 1920, 8000, 300);
  Plat(CadreMessage);
  Place(Message, CadreMessage, 0, 0, 8000, 300);
  Place(MinAbs.Load(1), ImageCadreCourbe, 8100, 1950, 1500, 255);
  Place(MaxAbs.Load(1), ImageCadreCourbe, 9700, 1950, 1500, 255);
  // Hiding the container takes the curve, its zoom button, the message and the bounds out of sight
  // together.
  ImageCadreCourbe.SetVisible(false);

  // Only a nominal size: code that shows this list has to place it first.
  ListeComparaisons.Move(0, 0, 100, 100);
  ListeComparaisons.SetVisible(false);
}
