/*
 * Shows the about box, a single static window that is laid out once with French captions and
 * filled at each load. Charge puts the English captions in when Langue is 1, then sets the title,
 * the icon and the text, and has DessineImage draw the picture. F1, two of the buttons and the
 * picture lead to the help pages, while OK and the icon unload the window.
 */
#include "app/mainwindow/about_box.h"

#include <cmath>

#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/model_frame.h"
#include "app/mainwindow/options.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/file_kinds.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// Gives an empty text when n is 0 or less.
std::string Sauts(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += SautLigne;
  return s;
}

}  // namespace

Apropos& DialogueApropos() {
  static Apropos box;
  return box;
}

Apropos::Apropos() : Form("Apropos") {
  LoadEvent = [this] { Charge(); };
  KeyDown = [](int& keyCode, int) {
    if (keyCode != tk::vbKeyF1) return;
    AfficheAide(1, AideAccueil);
    keyCode = 0;  // shown once
  };
  BoutonNouveau.Click = [] { AfficheAide(1, AideAccueil); };
  Internet.Click = [] { AfficheAide(1, AideInternet); };
  Image1.Click = [] { AfficheAide(1, AideInternet); };
  OK.Click = [this] { Unload(); };
  IconeBayes.Click = [this] { Unload(); };
}

void Apropos::Design() {
  SetFixedBorder(true);
  SetControlBox(false);
  // The form has to see F1 before the control that has the focus.
  SetKeyPreview(true);
  Move(0, 0, 8700, 6800);
  Label1.Move(1500, 180, 5400, 600);
  Label1.SetFontSize(24);
  Label1.SetFontBold(true);
  Label1.SetAlignment(tk::vbCenter);
  IconeBayes.Move(240, 240, 480, 480);
  Image1.Move(7080, 120, 1320, 780);
  Image1.SetBorderStyle(0);
  Image1.SetAutoRedraw(true);
  Copyr.SetMultiLine(true);
  Copyr.Move(180, 1020, 8200, 2900);
  Copyr.SetLocked(true);
  Copyr.SetAlignment(tk::vbCenter);
  Copyr.SetBackColor(tk::kButtonFace);
  Copyr.SetBorderStyle(0);
  struct Bouton {
    tk::CommandButton* bouton;
    const char* caption;
  };
  const Bouton boutons[] = {{&BoutonNouveau, "&Lisez-moi"}, {&Internet, "   Tarvo       sur &Internet"}, {&OK, "&Fermer"}};
  int left = 420;
  for (const Bouton& b : boutons) {
    b.bouton->Move(left, 4260, 1995, 990);
    b.bouton->SetFontSize(13.5);
    b.bouton->SetFontBold(true);
    b.bouton->SetCaption(b.caption);
    // The buttons start at 420, 3180 and 5940; the last ends at 7935, inside the width of 8700.
    left += 2760;
  }
  // Enter and Escape both press OK, which matters as the window has no control box to close it
  // with.
  OK.SetDefault(true);
  OK.SetCancel(true);
}

void Apropos::Charge() {
  EtapeSansErreur([this] {
    if (Langue == 1) {
      BoutonNouveau.SetCaption("&Read me");
      Internet.SetCaption("   Tarvo       on the &Web");
    }
  });
  const std::string& title = TitreApplication();
  EtapeSansErreur([&] { SetCaption(title); });
  EtapeSansErreur([&] { Label1.SetCaption(title); });
  EtapeSansErreur([this] { Center(); });
  EtapeSansErreur([this] {
    // Without a model frame there is no icon to copy and the box stays as it was.
    if (CadreModele* cadre = CadreDuModele()) IconeBayes.SetPicture(cadre->Feuille().Icon().pixmap(32, 32));
  });
  const bool english = Langue == 1;
  const std::string auteurs = english ? "Designed and written by the Tarvo development team"
                                      : "Conçu et écrit par l'équipe de développement de Tarvo";
  const std::string conditions = english ? title + " is provided as it is, without warranty of any kind"
                                         : title + " est fourni tel quel, sans garantie d'aucune sorte";
  // Five of the ten parts are given and the others are empty, so the loop below ends the text with
  // five line breaks.
  const std::string parts[10] = {Sauts(4) + title + " version " + VersionApplication(), "",
                                 Sauts(3) + auteurs + SautLigne, "", conditions};
  std::string text = parts[0];
  for (int i = 1; i < 10; ++i) text += SautLigne + parts[i];
  EtapeSansErreur([&] { Copyr.SetText(text); });
  EtapeSansErreur([this] { DessineImage(); });
  tk::SetMousePointer(tk::vbDefault);
}

// A density curve over its axis, the program's subject.
void Apropos::DessineImage() {
  Image1.SetBackColor(tk::kButtonFace);
  Image1.Cls();
  // The top is 0.45 and the bottom -0.05, so y grows upwards; the curve's peak, about 0.399, fits
  // under the top edge.
  Image1.Scale(-3.2, 0.45, 3.2, -0.05);
  Image1.SetDrawWidth(2);
  Image1.Line(-3.2, 0, 3.2, 0, tk::RGB(80, 80, 80));
  const double pi = std::acos(-1.0);
  double x0 = -3.0, y0 = std::exp(-x0 * x0 / 2) / std::sqrt(2 * pi);
  // Sixty steps of 0.1 lead from -3 to 3, each joined to the point before it, which x0 and y0
  // hold.
  for (int i = 1; i <= 60; ++i) {
    const double x = -3.0 + 0.1 * i, y = std::exp(-x * x / 2) / std::sqrt(2 * pi);
    // The area is shaded up to x = 1.0, reached at i = 40; the line comes before the curve's
    // segment so that the curve lies over it.
    if (x <= 1.0) Image1.Line(x, 0, x, y, tk::RGB(190, 210, 240));
    Image1.Line(x0, y0, x, y, tk::RGB(0, 70, 160));
    x0 = x;
    y0 = y;
  }
}
