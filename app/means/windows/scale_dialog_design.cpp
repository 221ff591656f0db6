// The designed places and French texts of the scale dialog.
#include "app/means/windows/means_window.h"
#include "app/means/windows/scale_dialog.h"
#include "app/platform/toolkit/colors.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

void PIFEchelle::Design() {
  // Stays set to the end of this method. The texts and values given below raise events whose
  // handlers would otherwise reach for controls that are not loaded yet.
  dessin_ = true;
  SetFixedBorder(true);
  SetKeyPreview(true);
  SetCaption(" (une seule variable)");
  SetIcon(IconeEclair());
  Move(0, 0, 7100, 6150);

  CadreDegres.Move(50, 50, 6900, 950);
  CadreDegres.SetCaption("degrés de &Liberté du rapport F ou du t");
  Place(EtiDlv, CadreDegres, 150, 300, 500, 240);
  EtiDlv.SetCaption("dl1");
  Place(EtiDlw, CadreDegres, 150, 620, 500, 240);
  EtiDlw.SetCaption("dl2");
  const char* dlg[] = {"numérateur du F", "dénominateur du F"};
  // The rows lie 320 apart, at 270 and 590. Boxes and bars count from 1, their labels from 0.
  for (int j = 1; j <= 2; ++j) {
    const int top = 270 + 320 * (j - 1);
    Place(Dl1.Load(j), CadreDegres, 700, top, 800, kBoite);
    Place(AscDl1.Load(j), CadreDegres, 1520, top, 300, kBoite);
    // One step to each side of 0 is all the bar needs, as AscDl1_Change adds its value and sets it
    // back.
    AscDl1(j).SetMin(-1);
    AscDl1(j).SetMax(1);
    AscDl1(j).SetSmallChange(1);
    AscDl1(j).SetLargeChange(1);
    Place(EtiDlg.Load(j - 1), CadreDegres, 1950, top + 30, 2500, 240);
    EtiDlg(j - 1).SetCaption(dlg[j - 1]);
  }
  // One numerator degree of freedom is the case in which t and the one-tailed levels can be
  // entered.
  Dl1(1).SetText("1");
  // Digits only, by the dialog's key filter.
  Dl1(1).SetTag("@");

  Cadre.Move(50, 1050, 4500, 1000);
  Cadreseta.Move(4600, 1050, 2350, 1000);
  for (int i = 0; i <= 1; ++i) {
    const int top = 250 + 350 * i;
    // The input box and the result label of a row get the same place on purpose;
    // OptionCalcul_Click shows one of them at a time.
    Place(OptionCalcul.Load(i), Cadre, 100, top, 2650, kBoite);
    Place(TxtEntree.Load(i), Cadre, 2950, top, 1450, kBoite);
    Place(CadreOptionCalcul.Load(i), Cadre, 2950, top, 1450, kBoite);
    CadreOptionCalcul(i).SetBorderStyle(1);
    CadreOptionCalcul(i).SetVisible(false);
  }
  OptionCalcul(1).SetCaption("échelle e=bs");
  // Only marks the option. Its click logic is held back here and runs when InitialiseEchelle
  // chooses the kept option.
  OptionCalcul(0).SetValue(true);
  // Stands just left of the second row, where a derived scale appears, and is shown when that
  // scale is only a bound.
  Place(EtiInf, Cadre, 2750, 560, 200, 330);
  EtiInf.SetCaption("<");
  EtiInf.SetForeColor(tk::RGB(255, 0, 0));
  EtiInf.SetFontSize(12);
  EtiInf.SetFontBold(true);
  EtiInf.SetVisible(false);
  Place(EtiEty, Cadreseta, 100, 280, 1150, 240);
  EtiEty.SetCaption("&écart-type s");
  // Index 2 has different roles in the two arrays: this label shows the computed s, while
  // TxtEntree(2) below takes the constant a.
  Place(CadreOptionCalcul.Load(2), Cadreseta, 1300, 250, 950, kBoite);
  CadreOptionCalcul(2).SetBorderStyle(1);
  Place(EtiConstantea, Cadreseta, 100, 630, 1150, 240);
  EtiConstantea.SetCaption("c&Onstante a");
  Place(TxtEntree.Load(2), Cadreseta, 1300, 600, 950, kBoite);
  Cadreseta.SetVisible(false);
  ListeComparaisons.Move(0, 0, 2000, 1000);
  // The list is not shown in the dialog; it holds the items that BoutonCalculerb_Click passes to
  // AfficheListeAgrandie.
  ListeComparaisons.SetVisible(false);

  CadreDonnees.Move(50, 2100, 6900, 3100);
  struct Entree {
    // Number of both the option and its box, and the value kept as the input mode.
    int k;
    const char* texte;
  };
  const Entree entrees[] = {{2, "&Rapport F"},
                            {3, "&t de Student"},
                            {4, "seuil &p"},
                            {5, "seuil u&Nilatéral p/2"},
                            {6, "&Sommes-des-carrés du rapport F"},
                            {7, "carrés-&Moyens du rapport F"},
                            {8, "se&Uil  p <"},
                            {9, "seuil unilatéral p/&2 < "}};
  for (const Entree& e : entrees) {
    // Inputs 2 to 7 run from 250 to 1850 in steps of 320. The bounds 8 and 9 start again at 2450
    // and 2770, leaving room for the line and the heading at 2200.
    const int top = e.k <= 7 ? 250 + 320 * (e.k - 2) : 2450 + 320 * (e.k - 8);
    Place(OptionEntree.Load(e.k), CadreDonnees, 100, top, 3000, kBoite);
    OptionEntree(e.k).SetCaption(e.texte);
    Place(Don.Load(e.k), CadreDonnees, 3200, top, 1450, kBoite);
  }
  // Adds the second boxes, 10 and 11, on the rows of options 6 and 7, with the word "and" between
  // each pair.
  for (int k = 6; k <= 7; ++k) {
    const int top = OptionEntree(k).Top();
    Place(EtiEt.Load(k - 6), CadreDonnees, 4700, top + 30, 500, 240);
    EtiEt(k - 6).SetAlignment(2);
    Place(Don.Load(k + 4), CadreDonnees, 5250, top, 1450, kBoite);
  }
  Ligne1.SetContainer(CadreDonnees);
  Ligne1.SetEnds(100, 2200, 6800, 2200);
  Place(EtiMajorant, CadreDonnees, 100, 2200, 6600, 240);
  EtiMajorant.SetCaption("utiliser un majorant du seuil observé du test de signification");
  // It shares its place with the upper-bound options, never shown with them.
  Place(CadreConstanteb, CadreDonnees, 50, 2150, 6800, 900);
  CadreConstanteb.SetVisible(false);
  Place(EtiEffectif, CadreConstanteb, 100, 400, 1900, 240);
  EtiEffectif.SetCaption("effectif par &Groupe");
  Place(TexteEffectif, CadreConstanteb, 2050, 370, 700, kBoite);
  // Enter stays in the box.
  TexteEffectif.SetTag("¤");
  Place(Ascenseur, CadreConstanteb, 2770, 370, 300, kBoite);
  // The range is symmetrical because the bar returns to 0 after each change of the count.
  Ascenseur.SetMin(-50);
  Ascenseur.SetMax(50);
  Ascenseur.SetSmallChange(1);
  Ascenseur.SetLargeChange(10);
  // Has no caption here: InitialiseEchelle writes one that depends on the mode.
  Place(BoutonCalculerb, CadreConstanteb, 3400, 320, 3200, 400);

  // Only the places are set; Charge copies the pictures and drag icons from the main window.
  for (int i = 0; i <= 3; ++i) {
    operation.Load(i).Move(100 + 350 * i, 5350, 300, 300);
  }
  BoutonAide.Move(1600, 5300, 1250, 400);
  BoutonCalcule.Load(0).Move(2950, 5300, 1250, 400);
  BoutonCalcule(0).SetCaption("&Calculer");
  BoutonFermer.Move(4300, 5300, 1250, 400);
  BoutonFermer.SetCaption("&Fermer");
  BoutonCalcule.Load(1).Move(5650, 5300, 1250, 400);
  BoutonCalcule(1).SetCaption("o&K");
  dessin_ = false;
}
