// The object defaults of page 3 (missing value, minimum, maximum) and the
// LABEL and FREQUENCE designations, which mark a row of the dictionary.
#include <cmath>

#include "app/express/windows/express_boxes.h"
#include "app/express/windows/express_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/colors.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

// Writes Q over the whole column, values entered for single objects included, and leaves the
// header row alone. The second grid is visible only when there are added objects, so a hidden one
// is skipped.
void FExpress::ChangeDefautsGrille(int16_t Index, const std::string& Q) {
  for (int i = 1; i < Grille(1).Rows(); ++i) EtapeSansErreur([&] { Grille(1).SetTextMatrix(i, Index, Q); });
  if (!Grille(2).Visible()) return;
  for (int i = 1; i < Grille(2).Rows(); ++i) EtapeSansErreur([&] { Grille(2).SetTextMatrix(i, Index, Q); });
}

// Row r of the dictionary is column r of the data table, whose mark in row 0 starts with "$" for a
// text object. A marked row takes the look of a fixed one: columns 1 and 2 stay readable, while 3
// to 6 get text in the background colour, which hides the values without erasing them.
void FExpress::MarqueLigne(int r, bool marque) {
  tk::Grid& g = Grille(1);
  // Painting moves the current cell, and the floating editors write to the current cell, so it is
  // put back at the end.
  const int ligne = g.Row(), colonne = g.Col();
  const bool texte = !marque && GrilleDonnees.TextMatrix(0, r).rfind('$', 0) == 0;
  g.SetRow(r);
  for (int c = 1; c <= 6; ++c)
    EtapeSansErreur([&] {
      g.SetCol(c);
      if (marque) {
        g.SetCellBackColor(g.BackColorFixed());
        g.SetCellForeColor(c <= 2 ? g.ForeColorFixed() : g.BackColorFixed());
      } else {
        g.SetCellBackColor(texte ? express::kVert : tk::kWindowBackground);
        g.SetCellForeColor(texte ? tk::kWindowBackground : tk::kWindowText);
      }
    });
  g.SetRow(ligne);
  g.SetCol(colonne);
}

// Serves both designations. The Tag of the box remembers the row marked last, so that it can be
// released: with Tag "3" and 5 typed, row 5 is marked, the Tag becomes "5", and row 3 gets back
// its mark from the data table.
void FExpress::ChangeNumeroDesigne(bool label) {
  tk::TextBox& boite = label ? TexteLabel : TexteFREQUENCE;
  tk::TextBox& autreBoite = label ? TexteFREQUENCE : TexteLabel;
  tk::ControlArray<tk::OptionButton>& options = label ? OptionLabel : OptionFREQUENCE;
  tk::ControlArray<tk::OptionButton>& autres = label ? OptionFREQUENCE : OptionLabel;
  tk::Grid& g = Grille(1);
  const int n = Compte(LitNombre(boite.Text()));
  if (n > 0) EtapeSansErreur([&] { options(1).SetValue(true); });
  // One row cannot carry both designations. Setting the other one to "non" puts "0" in its box,
  // which frees the row before it is marked below.
  EtapeSansErreur([&] {
    if (autres(1).Value() && Compte(LitNombre(autreBoite.Text())) == n) autres(0).SetValue(true);
  });
  const int derniere = g.Rows() - 1;
  // The new text runs this method again with a valid number, hence the return. With 7 objects, 12
  // becomes 7.
  if (n > derniere) {
    boite.SetText(std::to_string(derniere));
    return;
  }
  // Read before the Tag is overwritten with the new row.
  const int ancienne = Compte(vb::Val(Trim(boite.Tag())));
  if (n > 0) {
    bool entier = true;
    EtapeSansErreur([&] { entier = g.TextMatrix(n, 0).rfind('%', 0) == 0; });
    if (!label && !entier) {
      // The program takes no frequency from other than whole numbers: the
      // designation goes back to "non", whose "0" frees the old row.
      EtapeSansErreur([&] { options(0).SetValue(true); });
      return;
    }
    boite.SetTag(std::to_string(n));
    EtapeSansErreur([&] { g.SetTextMatrix(n, 0, label ? "LABEL" : "FREQ"); });
    EtapeSansErreur([&] { MarqueLigne(n, true); });
  }
  // A count of 0 also comes through here, which is how "non" frees its row.
  if (ancienne > 0 && ancienne != n)
    EtapeSansErreur([&] {
      g.SetTextMatrix(ancienne, 0, GrilleDonnees.TextMatrix(0, ancienne));
      MarqueLigne(ancienne, false);
    });
}

void FExpress::LieEvenementsDefauts() {
  // Ties the options and boxes of one default to its grid column, so that the three defaults share
  // the same handlers.
  struct Cadre {
    tk::ControlArray<tk::OptionButton>* options;
    tk::ControlArray<tk::TextBox>* boites;
    int16_t colonne;
  };
  const Cadre cadres[] = {{&OptionManquant, &TexteDefautManquant, 4},
                          {&OptionMinimum, &TexteDefautMinimum, 5},
                          {&OptionMaximum, &TexteDefautMaximum, 6}};
  for (const Cadre& c : cadres) {
    // c is captured by copy because the array is gone when the events arrive. Option k takes the
    // text of box k, and an empty box leaves the grid as it is.
    c.options->On(&tk::OptionButton::Click, [this, c](int k) {
      const std::string q = Trim((*c.boites)(k).Text());
      if (k == 1) DonneFocus((*c.boites)(1));
      if (!q.empty()) ChangeDefautsGrille(c.colonne, q);
    });
    c.boites->On(&tk::TextBox::Change, [this, c](int k) {
      if (k != 1) return;
      (*c.options)(1).SetValue(true);
      // Runs at each keystroke and, unlike the click above, also writes an empty text.
      ChangeDefautsGrille(c.colonne, Trim((*c.boites)(1).Text()));
    });
  }
  OptionLabel.On(&tk::OptionButton::Click, [this](int k) {
    if (k == 1) DonneFocus(TexteLabel);
    else TexteLabel.SetText("0");
  });
  OptionFREQUENCE.On(&tk::OptionButton::Click, [this](int k) {
    if (k == 1) DonneFocus(TexteFREQUENCE);
    else TexteFREQUENCE.SetText("0");
  });
  TexteLabel.Change = [this] { ChangeNumeroDesigne(true); };
  TexteFREQUENCE.Change = [this] { ChangeNumeroDesigne(false); };
  TexteLabel.GotFocus = [this] { SelectionneTout(TexteLabel); };
  TexteFREQUENCE.GotFocus = [this] { SelectionneTout(TexteFREQUENCE); };
  AscenseurLabel.Change = [this] { IncrementeParAscenseur(AscenseurLabel, TexteLabel, 0); };
  AscenseurFREQUENCE.Change = [this] { IncrementeParAscenseur(AscenseurFREQUENCE, TexteFREQUENCE, 0); };
  CaseComplets.Click = [this] { ExpressModifie = true; };
}
