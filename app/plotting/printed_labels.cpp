/*
 * Draws or measures marked-up labels on the printer, character by character, with the printer's
 * current position as the record of progress. MesureDemiLargeur runs the same renderer with
 * printing off, so that measured and printed widths agree, and takes its script size from
 * TaillePetiteCorps; both need the print options dialog registered. The renderer works in
 * centimetres and then puts the caller's scale back, but it leaves the printer in the label's
 * font, size and weight.
 */
#include "app/plotting/printed_labels.h"

#include <algorithm>
#include <cmath>

#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/printer.h"
#include "app/plotting/plot_windows.h"
#include "app/support/label_markup.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

std::string PoliceSymbole;

void ImprimeTexteEnrichi(int16_t Imprime, const std::string& NomPolice, float Taille, float TaillePetite,
                         int16_t Gras, const std::string& Texte) {
  tk::PrinterSurface& p = tk::Printer();
  // Height and width start at 1 so that a failed read cannot cause a division by zero below.
  double left = 0, top = 0, height = 1, width = 1, x = 0, y = 0;
  EtapeSansErreur([&] { left = p.ScaleLeft(); });
  EtapeSansErreur([&] { top = p.ScaleTop(); });
  EtapeSansErreur([&] { height = p.ScaleHeight(); });
  EtapeSansErreur([&] { width = p.ScaleWidth(); });
  EtapeSansErreur([&] { x = p.CurrentX(); });
  EtapeSansErreur([&] { y = p.CurrentY(); });
  // The position stays where it is on the page while the scale changes.
  double largeurCm = 1, hauteurCm = 1;
  EtapeSansErreur([&] {
    p.SetScaleMode(tk::vbCentimeters);
    largeurCm = p.ScaleWidth();
    hauteurCm = p.ScaleHeight();
    // The position is carried over as a fraction of the page: 0.5 on a scale from 0 to 1 becomes
    // 10.5 on a page 21 cm wide. With a negative height, y - top is negative too and the fraction
    // stays positive.
    p.SetCurrentX((x - left) / width * largeurCm);
    p.SetCurrentY((y - top) / height * hauteurCm);
  });
  auto police = [&](const std::string& nom, float taille) {
    EtapeSansErreur([&] { p.SetFontName(nom); });
    EtapeSansErreur([&] { p.SetFontSize(taille); });
  };
  police(NomPolice, Taille);
  EtapeSansErreur([&] { p.SetFontBold(Gras != 0); });
  if (PoliceSymbole.empty()) {
    AfficheMessageNumero(15001, 15001);
    PoliceSymbole = NomPolice;
  }
  double q = 0, y0 = 0;
  // Taken at full size, before any script changes the font. Y grows downwards in this scale: with
  // q at 0.1 cm, an index sits 0.175 lower and an exponent 0.06 higher.
  EtapeSansErreur([&] { q = p.TextHeight("1") / 4; });
  EtapeSansErreur([&] { y0 = p.CurrentY(); });
  const double indice = y0 + 1.75 * q, exposant = y0 - 0.6 * q, tilde = y0 + 0.2 * q, marque = y0 - 0.1 * q;

  // The added # closes whatever script or stacked pair is still open, restoring font, size and
  // baseline; an empty label is reduced to it and skips the loop.
  const std::string texte = Trim(Texte) + "#";
  if (texte != "#") {
    bool script = false, empile = false, apresPile = false;
    double retourSymbole = 0, debutPile = 0, finExposant = 0;
    // After a stacked pair, what follows starts after the wider of the two.
    auto fermePile = [&] {
      if (!apresPile) return;
      apresPile = false;
      EtapeSansErreur([&] { p.SetCurrentX(std::max(p.CurrentX(), finExposant)); });
    };
    for (const std::string& c : CaracteresLibelle(texte)) {
      // The marker prints nothing itself: it sets the font for the next character and notes the
      // height to return to, 0 meaning none.
      if (c == MarqueSymbole) {
        police(PoliceSymbole, Taille);
        EtapeSansErreur([&] { retourSymbole = p.CurrentY(); });
      } else if (c == "}" || c == "{" || c == "@") {
        fermePile();
        if (c == "{") {
          // In x@2{1 the @ notes where the 2 starts; the { notes where it ends and goes back to
          // that start, so the 1 lands under the 2. The closing # then resumes after the wider
          // one.
          if (empile) {
            empile = false;
            apresPile = true;
            EtapeSansErreur([&] { finExposant = p.CurrentX(); });
            EtapeSansErreur([&] { p.SetCurrentX(debutPile); });
          }
          EtapeSansErreur([&] { p.SetCurrentY(indice); });
        } else {
          if (c == "@") {
            empile = true;
            EtapeSansErreur([&] { debutPile = p.CurrentX(); });
          }
          EtapeSansErreur([&] { p.SetCurrentY(exposant); });
        }
        script = true;
        police(NomPolice, TaillePetite);
      } else if (c == "#" || c == "\\") {
        fermePile();
        script = false;
        EtapeSansErreur([&] { p.SetFontName(NomPolice); });
        EtapeSansErreur([&] { p.SetFontItalic(c == "\\"); });
        EtapeSansErreur([&] { p.SetFontSize(Taille); });
        EtapeSansErreur([&] { p.SetCurrentY(y0); });
      } else {
        // The shifts below hold for a single character, so its starting height is kept and put
        // back after it.
        double garde = 0;
        EtapeSansErreur([&] { garde = p.CurrentY(); });
        const bool symbole = p.FontName() == "Symbol";
        bool pleineTaille = false;
        if (symbole) EtapeSansErreur([&] { p.SetCurrentY(p.CurrentY() - 0.4 * q); });
        if (c == "~") {
          EtapeSansErreur([&] { p.SetCurrentY(tilde); });
        } else if (c == "j" && symbole) {
          EtapeSansErreur([&] { p.SetCurrentY(p.CurrentY() - 0.4 * q); });
        } else if (script && (c == "'" || c == "*" || c == "\"")) {
          police(NomPolice, Taille);
          EtapeSansErreur([&] { p.SetCurrentY(marque); });
          pleineTaille = true;
        }
        double depart = 0;
        EtapeSansErreur([&] { depart = p.CurrentX(); });
        if (Imprime != 0) EtapeSansErreur([&] { p.Print(c, false); });
        // Advancing by the measured width, printed or not, makes both modes end at the same place.
        // It must precede the font changes below, which would alter the width.
        EtapeSansErreur([&] { p.SetCurrentX(depart + p.TextWidth(c)); });
        EtapeSansErreur([&] { p.SetCurrentY(garde); });
        if (symbole) police(NomPolice, Taille);
        if (pleineTaille) {
          police(NomPolice, TaillePetite);
          EtapeSansErreur([&] { p.SetCurrentY(exposant); });
        }
        if (retourSymbole != 0) {
          EtapeSansErreur([&] { p.SetCurrentY(retourSymbole); });
          retourSymbole = 0;
        }
      }
    }
  }
  // The end position is read while the scale is still in centimetres, since the setters below
  // change what the coordinates mean.
  EtapeSansErreur([&] {
    x = p.CurrentX();
    y = p.CurrentY();
  });
  EtapeSansErreur([&] { p.SetScaleLeft(left); });
  EtapeSansErreur([&] { p.SetScaleTop(top); });
  EtapeSansErreur([&] { p.SetScaleHeight(height); });
  EtapeSansErreur([&] { p.SetScaleWidth(width); });
  EtapeSansErreur([&] {
    p.SetCurrentX(left + x / largeurCm * width);
    p.SetCurrentY(top + y / hauteurCm * height);
  });
}

float TaillePetiteCorps(int16_t Corps) {
  FenetreImpression* d = FenetreImpressionActive();
  if (!d) vb::Raise(91);
  const double taille = vb::Val(d->TexteCorps(Corps));
  // The larger the size, the further back the script size is taken: 12 at position 8 gives entry
  // 4.
  int i = d->PositionCorps(Corps) - static_cast<int>(std::floor(taille / 3));
  if (i < 0) i = 0;
  return static_cast<float>(vb::Val(d->EntreeCorps(Corps, i)));
}

float MesureDemiLargeur(int16_t Corps, std::string& Texte) {
  Texte = Trim(Texte);
  if (Texte.empty()) return 0;
  try {
    FenetreImpression* d = FenetreImpressionActive();
    if (!d) vb::Raise(91);
    tk::PrinterSurface& p = tk::Printer();
    p.SetScaleMode(tk::vbCentimeters);
    const std::string police = d->Police();
    const float taille = static_cast<float>(vb::Val(d->TexteCorps(Corps)));
    // The printed plot prints its scripts by this rule: the measure follows it.
    const float petite = TaillePetiteCorps(Corps);
    // The weight comes from the printer, not the dialog, so a caller sets bold before measuring.
    const int16_t gras = p.FontBold() ? -1 : 0;
    // Starting from 0 makes the final CurrentX the full width: a label ending at 3 cm returns 1.5.
    p.SetCurrentX(0);
    p.SetCurrentY(0);
    ImprimeTexteEnrichi(0, police, taille, petite, gras, Texte);
    return static_cast<float>(p.CurrentX() / 2);
  } catch (const vb::RuntimeError&) {
    // With a half width of 0, a text meant to be centred starts at the centre point instead.
    return 0;
  }
}
