// The designed places and French texts of the predictive window.
#include "app/platform/toolkit/colors.h"
#include "app/proportions/windows/predi.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

void Predi::Design() {
  // While this is set, the handlers for changes, clicks and the scroll bar do nothing, so filling
  // the controls is not taken for user input. It must be cleared as the last step.
  dessin_ = true;
  SetMaximizeButton(false);
  SetKeyPreview(true);
  Move(0, 0, 9345, 1560);
  SetCaption("prédiction (modèle binomial)");

  ImageCadreEnonce.Move(0, 0, 4990, 500);
  ImageCadreEnonce.SetBorderStyle(0);
  Place(EnonceProba, ImageCadreEnonce, 50, 50, 4890, 400);
  EnonceProba.SetBackColor(tk::RGB(128, 255, 255));
  EnonceProba.SetAutoRedraw(true);
  EnonceProba.SetAutoSize(true);
  EnonceProba.SetBorderStyle(0);

  CadreOptions.Move(0, 500, 4990, 700);
  CadreOptions.SetBorderStyle(0);
  Place(EtiPredi, CadreOptions, 50, 60, 1400, 250);
  EtiPredi.SetCaption("prédiction sur");
  Place(OptionPredi.Load(1), CadreOptions, 1500, 30, 1350, kBoite);
  OptionPredi(1).SetCaption("&Ensemble");
  Place(OptionPredi.Load(2), CadreOptions, 2900, 30, 2000, kBoite);
  OptionPredi(2).SetCaption("données &Futures");
  // The starting choice; Charge replaces it once IndexPrediction holds 1 or 2.
  OptionPredi(2).SetValue(true);
  Place(EtiSupp, CadreOptions, 50, 400, 1600, 250);
  EtiSupp.SetCaption("effectif &Supplémentaire");
  Place(NSupplement, CadreOptions, 1650, 360, 600, kBoite);
  // Enter does not move the focus.
  NSupplement.SetTag("¤");
  Place(Ascenseur, CadreOptions, 2250, 360, 255, kBoite);
  // The range is even on both sides of the resting position 0, so the bar can step the number up
  // or down.
  Ascenseur.SetMin(-50);
  Ascenseur.SetMax(50);
  Ascenseur.SetLargeChange(10);
  Place(EtiGar, CadreOptions, 2600, 400, 1500, 250);
  EtiGar.SetCaption("&Garantie voulue");
  // Wide enough for "0.975".
  Place(Garantie, CadreOptions, 4100, 360, 900, 315);
  Garantie.SetSorted(true);
  Garantie.SetText("0.90");

  Imagebornes.Move(4995, 0, 2800, 500);
  Imagebornes.SetBorderStyle(0);
  Place(bornes, Imagebornes, 30, 20, 2740, 460);
  Imagebornes.SetVisible(false);
  Imageprobpre.Move(4995, 520, 2800, 300);
  Imageprobpre.SetBorderStyle(0);
  Place(Probpre, Imageprobpre, 30, 20, 2740, 260);
  Imageprobpre.SetVisible(false);
  // No caption is set here: initialisePredi copies that of the proportions window's button.
  BoutonCalcule.Move(7900, 0, 1300, 360);
  BoutonDetail.Move(7900, 400, 1300, 360);
  BoutonDetail.SetCaption("&Détails");
  BoutonFermer.Move(7900, 800, 1300, 360);
  BoutonFermer.SetCaption("fer&Mer");

  Texte.SetMultiLine(true);
  Texte.SetScrollBars(3);
  Texte.SetLocked(true);
  Texte.SetBackColor(tk::RGB(192, 192, 192));
  // The top equals the designed window height of 1560, so the listing lies out of sight until the
  // details button enlarges the window to 7200.
  Texte.Move(0, 1560, 9345, 5000);

  // These boxes are storage, not display. The array elements must be loaded here, since
  // initialisePredi writes to them by index before the window is shown.
  for (tk::TextBox* b : {&neffectif, &nobs, &Init.Load(0), &Init.Load(1), &Limites.Load(1), &Limites.Load(2)}) {
    b->Move(0, 0, 100, 100);
    b->SetVisible(false);
  }
  dessin_ = false;
}
