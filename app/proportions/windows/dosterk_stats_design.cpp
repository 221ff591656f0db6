// The designed places and French texts of the statistics window.
#include "app/proportions/windows/dosterk_stats.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// A value label centred in its own box.
void PlaceValeur(tk::PictureBox& boite, tk::Label& etiquette, tk::PictureBox& ligne, int left) {
  // The label sits 50 inside a box of 2505 by 345. At 2400 by 250 it leaves 55 on the right and 45
  // below.
  Place(boite, ligne, left, 0, 2505, 345);
  boite.SetBorderStyle(0);
  Place(etiquette, boite, 50, 50, 2400, 250);
  etiquette.SetAlignment(2);
}

}  // namespace

// Creates the array elements with Load before placing them, and gives the indexes that the display
// code relies on. The counts are not known yet, so dessin_ stays raised to the end: selecting
// button 1 or setting the bar would otherwise call the display.
void DosterkStats::Design() {
  dessin_ = true;
  SetFixedBorder(true);
  // The form gets the keys before its controls do, which its own KeyDown and KeyPress handlers
  // need in order to filter what is typed in the decimals box.
  SetKeyPreview(true);
  Move(0, 0, 8910, 5325);

  CadreEffectifs.Move(100, 45, 8700, 2145);
  const int colonnes[] = {600, 3200, 6000};
  // Label indexes follow the table: 0 and 2 head the two columns, 5 heads the totals, 1 and 3
  // stand before the rows and 4 before the totals row.
  const int titres[] = {0, 2, 5};
  for (int c = 0; c < 3; ++c) {
    Place(EtiValeur.Load(titres[c]), CadreEffectifs, colonnes[c], 250, 2500, 250);
    EtiValeur(titres[c]).SetAlignment(2);
  }
  EtiValeur(5).SetCaption("total");
  for (int r = 1; r <= 2; ++r) {
    const int ligne = r == 1 ? 1 : 3;
    tk::PictureBox& cadre = CadreValeur.Load(ligne);
    Place(cadre, CadreEffectifs, 300, r == 1 ? 480 : 900, 8325, 345);
    cadre.SetBorderStyle(0);
    Place(EtiValeur.Load(ligne), cadre, 0, 50, 275, 250);
    // Cells are numbered row by row: r = 1 gives 1 and 2, r = 2 gives 3 and 4, the order in which
    // OptionStats_Click fills them.
    PlaceValeur(ImageY.Load(2 * r - 1), Y.Load(2 * r - 1), cadre, 300);
    PlaceValeur(ImageY.Load(2 * r), Y.Load(2 * r), cadre, 2895);
    PlaceValeur(ImageYLigne.Load(r), YLigne.Load(r), cadre, 5700);
  }
  tk::PictureBox& totaux = CadreValeur.Load(4);
  // This frame starts further left than the rows to make room for a longer label, and its boxes
  // are shifted to match: 105 + 495 = 300 + 300 for the first column, 105 + 5895 = 300 + 5700 for
  // the totals.
  Place(totaux, CadreEffectifs, 105, 1455, 8505, 345);
  totaux.SetBorderStyle(0);
  Place(EtiValeur.Load(4), totaux, 0, 50, 475, 250);
  EtiValeur(4).SetCaption("total");
  PlaceValeur(ImageYcolonne.Load(1), Ycolonne.Load(1), totaux, 495);
  PlaceValeur(ImageYcolonne.Load(2), Ycolonne.Load(2), totaux, 3105);
  PlaceValeur(ImageYTotal, YTotal, totaux, 5895);

  ImageCPhi2.Move(100, 2250, 8700, 495);
  Place(CPhi2, ImageCPhi2, 100, 0, 8475, 600);
  CPhi2.SetVisible(false);

  CadreListe.Move(100, 2875, 7100, 315);
  CadreListe.SetBorderStyle(0);
  Place(AgranditListeResultats, CadreListe, 0, 0, 250, 315);
  AgranditListeResultats.SetFontName("Symbol");
  AgranditListeResultats.SetCaption("\u00A8");  // code 168 of the Symbol font
  Place(ListeStats, CadreListe, 250, 0, 6850, 315);
  ListeStats.SetStyle(2);
  // Stays hidden until OptionStats_Click shows it for plan 2.
  CadreListe.SetVisible(false);

  CadreStatistiques.Move(105, 3250, 7095, 1950);
  // Keeps the index of a button apart from its place, so the buttons can be moved on screen
  // without changing the statistic they select.
  struct Statistique {
    int index, colonne, rang;
    const char* texte;
  };
  const Statistique statistiques[] = {{1, 0, 0, "effectifs et marges"},
                                      {2, 1, 0, "fréquences/pourcentages conjoints"},
                                      {3, 0, 1, "effectifs théoriques"},
                                      {4, 1, 1, "fréquences/pourcentages théoriques"},
                                      {9, 0, 2, "fréquences/pourcentages lignes"},
                                      {10, 1, 2, "fréquences/pourcentages colonnes"},
                                      {7, 0, 3, "contributions absolues au phi-deux"},
                                      {8, 1, 3, "contributions relatives au phi-deux"},
                                      {5, 0, 4, "taux de liaison"},
                                      {6, 1, 4, "degrés d'implication"}};
  for (const Statistique& s : statistiques) {
    tk::OptionButton& b = OptionStats.Load(s.index);
    // Index 9, in column 0 and rank 2, lands at left 100 and top 250 + 300 * 2 = 850; index 10 is
    // beside it at 3525.
    Place(b, CadreStatistiques, s.colonne == 0 ? 100 : 3525, 250 + 300 * s.rang, 3400, kBoite);
    b.SetCaption(s.texte);
  }
  OptionStats(1).SetValue(true);

  CasePourcent.Move(7750, 3000, 600, 300);
  CasePourcent.SetCaption("&%");
  CasePourcent.SetFontSize(12);
  CasePourcent.SetFontBold(true);
  EtiqDecimales.Move(7305, 3530, 1500, 240);
  Decimales.Move(7300, 3800, 300, kBoite);
  // Digits only, by the window's key filter.
  Decimales.SetTag("@");
  Ascens.Move(7700, 3800, 1100, kBoite);
  // The bounds 0 and 9 are those that Decimales_Change and Initialise check before they set the
  // bar, so they must change together.
  Ascens.SetMin(0);
  Ascens.SetMax(9);
  Ascens.SetLargeChange(2);
  // A starting position only; Initialise puts in the decimals of the proportions window.
  Ascens.SetValue(3);
  ImageCadreBouton.Move(7305, 4400, 1440, 760);
  ImageCadreBouton.SetBorderStyle(0);
  Place(BoutonFermer, ImageCadreBouton, 0, 0, 1440, 760);
  BoutonFermer.SetCaption("&Fermer");
  BoutonFermer.SetFontSize(12);
  BoutonFermer.SetFontBold(true);
  dessin_ = false;
}
