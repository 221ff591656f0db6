#include "app/mainwindow/calculator.h"
#include "app/texts/interface_words.h"

void TextesCalc() {
  Calc& f = Calculatrice();
  if (Langue == 0) {
    f.BoutonAide.SetCaption("&Aide");
    return;
  }
  if (Langue != 1) return;
  // The French captions are the designed ones; a failure leaves the rest as designed.
  f.SetCaption("calculator");
  f.Cancel.SetCaption("&Erase all");
  f.Abandonner.SetCaption("c&Ancel");
  f.BoutonCopier.SetCaption("&Copy");
  f.OptionNotations(0).SetCaption("al&Gebraic");
  f.OptionNotations(1).SetCaption("&reverse &Polish");
  f.BoutonAide.SetCaption("&Help");
}
