// The histogram window's controls as designed.
#include "app/mainwindow/toolbar_pictures.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/support/windows/export_button_pictures.h"
#include "app/sampling/windows/histogram_window.h"
#include "app/sampling/windows/histogram_window_texts.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

// Puts the controls in their starting state: place, look, ranges, first values and French
// captions. Lengths are in twips. Disposition later moves many of these controls but takes most of
// their sizes from here, such as the widths of CadreOptions(1) and Trait from which it computes
// the right-hand column. An element of a control array must be loaded before it is used, and the
// captions come last because their table reaches into those arrays.
void EchantillonsDensite::Design() {
  SetCaption("");
  Move(0, 0, 9600, 7500);
  // The form gets the keys before the control that has the focus, so its key handler works from
  // any box.
  SetKeyPreview(true);

  CadreHaut.SetBorderStyle(0);
  CadreHaut.Move(0, 0, 5000, 390);
  AffichePoints.SetForeColor(0x00800000);
  AffichePoints.SetAutoSize(true);
  AffichePoints.SetBackStyle(0);
  Place(AffichePoints, CadreHaut, 105, 105, 100, 240);
  BoutonOK.SetPicture(ImageBoutonExport('K'));
  operation.SetPicture(ImageOperation(0));
  operation.SetDragIcon(ImageOperation(0));
  BoutonTexte.SetPicture(ImageBoutonExport('T'));
  BoutonBitmap.SetPicture(ImageBoutonExport('B'));
  BoutonPressePapier.SetPicture(ImageBoutonExport('P'));
  // Five icons of 420 from 2900 end at 5000, the width given to CadreHaut.
  int gauche = 2900;
  for (tk::ImageBox* b : {&BoutonOK, &operation, &BoutonTexte, &BoutonBitmap, &BoutonPressePapier}) {
    Place(*b, CadreHaut, gauche, 0, 420, 390);
    gauche += 420;
  }
  BoutonOK.SetVisible(false);

  Graphique.SetBackColor(tk::RGB(255, 255, 255));
  Graphique.SetBorderStyle(0);
  Graphique.Move(0, 390, 6800, 6700);
  Graphique.SetVisible(false);
  for (int k = 0; k <= 3; ++k) {
    tk::PictureBox& e = etiq.Load(k);
    e.SetBackColor(tk::RGB(255, 255, 255));
    e.SetBorderStyle(0);
    e.SetAutoRedraw(true);
    e.Move(0, 400 + 300 * k, 2000, 300);
    e.SetVisible(false);
  }
  Trait.Move(6850, 0, 30, 7100);

  ListeStats.Move(6950, 50, 2650, 1815);

  CadreStyle.Move(6980, 2900, 2595, 465);
  for (int i = 1; i <= 2; ++i) Place(OptionStyle.Load(i), CadreStyle, 120 + 1250 * (i - 1), 180, 1200, 240);
  OptionStyle(1).SetValue(true);

  for (int i = 1; i <= 3; ++i) CadreOptions.Load(i);
  CadreOptions(1).SetCaption("&Dimensions (cm)");
  CadreOptions(1).Move(6980, 3365, 2595, 1035);
  for (int i = 0; i <= 1; ++i) {
    tk::Label& l = EtiDim.Load(i);
    l.SetFontName("Symbol");
    l.SetAlignment(tk::vbCenter);
    Place(l, CadreOptions(1), 100, 300 + 380 * i, 300, kBoite);
  }
  // Labels count from 0 and size boxes from 1: EtiDim(1) stands beside Dimension(2), the width.
  EtiDim(1).SetCaption(vb::FromWindows1252("\xAB"));
  for (int i = 1; i <= 2; ++i) Place(Dimension.Load(i), CadreOptions(1), 450, 270 + 380 * i - 380, 700, kBoite);
  Dimension(1).SetText("4.0");
  Dimension(2).SetText("6.0");
  tk::HScrollBar* barres[] = {&AscHauteur, &AscLargeur};
  for (int i = 0; i <= 1; ++i) {
    tk::HScrollBar& b = *barres[i];
    // The bars count tenths of a centimetre: 20 to 200 means 2.0 to 20.0 cm. Disposition replaces
    // the maximum by what fits the window.
    b.SetMin(20);
    b.SetMax(200);
    b.SetLargeChange(10);
    b.SetValue(60);
    Place(b, CadreOptions(1), 1250, 285 + 380 * i, 1250, 255);
  }

  CadreOptions(2).Move(6980, 1000, 2595, 930);
  // Hidden, yet still in use: Dessine_Click reads the bounds of the plot from the boxes of frames
  // 2 and 3.
  CadreOptions(2).SetVisible(false);
  Place(EtiMin, CadreOptions(2), 100, 280, 400, 240);
  Place(MinAbs, CadreOptions(2), 550, 250, 1900, kBoite);
  Place(EtiMax, CadreOptions(2), 100, 580, 400, 240);
  Place(MaxAbs, CadreOptions(2), 550, 550, 1900, kBoite);
  CadreOptions(3).Move(6980, 2000, 2595, 930);
  CadreOptions(3).SetVisible(false);
  Place(MaxOrd, CadreOptions(3), 100, 250, 1200, kBoite);
  Place(AutoMode, CadreOptions(3), 100, 580, 2000, kBoite);
  AutoMode.SetValue(tk::vbChecked);

  cadreDec.SetBorderStyle(0);
  cadreDec.Move(6980, 4450, 2595, 300);
  Place(EtiDecimales, cadreDec, 0, 30, 900, 240);
  Place(Decimales, cadreDec, 950, 0, 400, kBoite);
  Decimales.SetTag("@");
  Place(Ascens, cadreDec, 1400, 15, 1150, 255);
  Ascens.SetMin(0);
  Ascens.SetMax(8);
  Ascens.SetLargeChange(2);
  Ascens.SetValue(3);

  ImageCadreActions.SetBorderStyle(0);
  ImageCadreActions.Move(6980, 4800, 2450, 1050);
  Place(Dessine, ImageCadreActions, 0, 0, 1200, 450);
  Place(BoutonAide, ImageCadreActions, 1250, 0, 1200, 450);
  Place(Imprime, ImageCadreActions, 1250, 0, 1200, 450);
  Place(Fermer, ImageCadreActions, 0, 500, 2450, 550);
  Fermer.SetFont({"MS Sans Serif", 12, true});
  // Imprime has the same place as BoutonAide, so showing it would cover the help button.
  Imprime.SetVisible(false);
  Imprime.SetEnabled(false);

  // The tick of a finished export stays two seconds; Chrono_Timer then hides it and stops the
  // timer.
  Chrono.SetInterval(2000);
  EtatLegende.SetBorderStyle(0);
  EtatLegende.Move(0, 7000, 870, 240);
  EtatLegende.SetVisible(false);

  PoseTextesEchantillons(*this, false, TextesPoses::Legendes);
}
