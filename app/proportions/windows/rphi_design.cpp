// The designed places and French texts of the limit-curve window, and its
// English captions.
#include "app/platform/toolkit/colors.h"
#include "app/proportions/windows/rphi.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

void Rphi::Design() {
  // Keeps the option, decimals and scroll bar handlers idle until the last line, so that the
  // starting values set here do not act as user input.
  dessin_ = true;
  SetFixedBorder(true);
  SetKeyPreview(true);
  Move(0, 0, 9240, 6795);
  SetCaption("Courbe d'équation 'paramètre = limite'");

  CadreOptionInf.Move(100, 50, 3900, 2000);
  CadreOptionInf.SetCaption("&Paramètre");
  for (int k = 1; k <= 6; ++k) {
    // Rows are 280 apart, from 250 for the first option to 1650 for the sixth. The captions come
    // later, from initialiseRphi.
    Place(OptionPar.Load(k), CadreOptionInf, 150, 250 + 280 * (k - 1), 3600, 270);
    // The first three captions are formulas in phi; the others contain words, which Symbol would
    // turn into Greek letters.
    if (k <= 3) OptionPar(k).SetFontName("Symbol");
  }
  OptionPar(1).SetValue(true);

  CadreLimite.Move(100, 2100, 1900, 600);
  CadreLimite.SetCaption("&Limite");
  Place(Limite, CadreLimite, 150, 240, 1600, kBoite);
  CadrePoids.Move(2100, 2100, 1900, 900);
  CadrePoids.SetCaption("&Poids");
  for (int g = 1; g <= 2; ++g) {
    Place(EtiqPoids.Load(g), CadrePoids, 100, 260 + 300 * (g - 1), 900, 250);
    Place(Ng.Load(g), CadrePoids, 1000, 240 + 300 * (g - 1), 800, kBoite);
  }
  EtiqPoids(1).SetCaption("groupe 1");
  EtiqPoids(2).SetCaption("groupe 2");
  // Weights count for parameter 5 alone, so the frame stays hidden until that option is clicked.
  CadrePoids.SetVisible(false);

  CadreBoutons.Move(100, 3100, 3900, 500);
  CadreBoutons.SetBorderStyle(0);
  Place(Calcule, CadreBoutons, 0, 0, 1500, 450);
  Calcule.SetCaption("&Dessiner");
  Calcule.SetFontSize(12);
  Place(BoutonEffacer, CadreBoutons, 1600, 0, 1100, 450);
  BoutonEffacer.SetCaption("&Effacer");
  Place(BoutonFermer, CadreBoutons, 2800, 0, 1100, 450);
  BoutonFermer.SetCaption("&Fermer");

  CadreDeci.Move(100, 3700, 3900, 350);
  CadreDeci.SetBorderStyle(0);
  Place(EtiDeci, CadreDeci, 0, 40, 1000, 250);
  EtiDeci.SetCaption("déci&Males");
  Place(Decimales, CadreDeci, 1050, 0, 400, kBoite);
  // Digits only, by the window's key filter.
  Decimales.SetTag("@");
  Place(Ascens, CadreDeci, 1500, 0, 1100, kBoite);
  Ascens.SetMin(0);
  Ascens.SetMax(8);
  Ascens.SetLargeChange(2);
  // Does not reach the Decimales box, as dessin_ is set; the bar follows the box once
  // initialiseRphi fills it.
  Ascens.SetValue(3);

  CadreEnonce.Move(100, 4150, 3900, 700);
  CadreEnonce.SetBorderStyle(0);
  CadreEnonce.SetFontName("Symbol");
  // The blank first entry lets k index the labels directly.
  const char* etiquettes[] = {"", "j1=", "j2="};
  for (int k = 1; k <= 2; ++k) {
    const int top = (k - 1) * 350;
    Place(EtiPhi.Load(k), CadreEnonce, 0, top + 40, 450, 250);
    EtiPhi(k).SetCaption(etiquettes[k]);
    EtiPhi(k).SetFontName("Symbol");
    Place(TextePhi.Load(k), CadreEnonce, 500, top, 1200, kBoite);
    // Enter does not move the focus.
    TextePhi(k).SetTag("¤");
  }
  // Button 2 sits on the row of proportion 1 and button 1 on that of proportion 2: the value typed
  // in a row is the known one, and the button beside it solves the other.
  Place(BoutonPhi.Load(2), CadreEnonce, 1800, 0, 1100, 300);
  BoutonPhi(2).SetCaption("j&2 = ?");
  Place(BoutonPhi.Load(1), CadreEnonce, 1800, 350, 1100, 300);
  BoutonPhi(1).SetCaption("j&1 = ?");
  for (int k = 1; k <= 2; ++k) BoutonPhi(k).SetFontName("Symbol");

  CadreListe.Move(100, 4950, 3900, 1350);
  CadreListe.SetBorderStyle(0);
  // Disabling the frame keeps the user out of the list inside it, which the program fills.
  CadreListe.SetEnabled(false);
  Place(Liste, CadreListe, 0, 0, 3900, 1350);
  Liste.SetMultiLine(true);
  Liste.SetScrollBars(3);
  Liste.SetBackColor(tk::RGB(192, 192, 192));
  Liste.SetFontName("Symbol");

  CadreCourbe.Move(4400, 200, 4600, 4900);
  CadreCourbe.SetBorderStyle(0);
  // Width and height are equal, so that both proportions are drawn to the same scale.
  Place(Courbe, CadreCourbe, 300, 250, 4140, 4140);
  Courbe.SetBackColor(tk::RGB(128, 255, 255));
  // Keeps what is drawn in the image that DessineCourbeLimite and Efface read back to fix it as
  // the picture.
  Courbe.SetAutoRedraw(true);
  struct Axe {
    int index, left, top, width;
    const char* texte;
  };
  // Labels 1 to 4 number the ends of the axes, with the origin at the lower left. Labels 5 and 6
  // name them: j2 across and j1 upwards, the layout TraiteDemande follows when it marks a point.
  const Axe axes[] = {{1, 100, 250, 200, "1"},  {2, 4450, 0, 200, "1"},      {3, 100, 4250, 200, "0"},
                      {4, 4450, 4400, 200, "1"}, {5, 2200, 4450, 400, "j2"}, {6, 0, 2200, 300, "j1"}};
  for (const Axe& a : axes) {
    Place(EtiqAxe.Load(a.index), CadreCourbe, a.left, a.top, a.width, 250);
    EtiqAxe(a.index).SetCaption(a.texte);
    if (a.index >= 5) EtiqAxe(a.index).SetFontName("Symbol");
  }
  dessin_ = false;
}

// Replaces captions set in Design, so it must run after it. The parameter names are not among
// them: initialiseRphi takes those from its own table for either language.
void TextesRphi(Rphi& F) {
  F.SetCaption("curve with equation 'parameter = limit'");
  F.CadreOptionInf.SetCaption("&Parameter");
  F.CadreLimite.SetCaption("&Limit");
  F.CadrePoids.SetCaption("&Weight");
  F.Calcule.SetCaption("&Draw");
  F.BoutonEffacer.SetCaption("e&Rase");
  F.BoutonFermer.SetCaption("&Close");
  F.EtiqPoids(1).SetCaption("group &1");
  F.EtiqPoids(2).SetCaption("group &2");
  F.EtiDeci.SetCaption("deci&Mals");
}
