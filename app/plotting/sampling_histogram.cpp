/*
 * Draws a histogram figure in a picture: it lays out a frame in centimetres, switches the picture
 * to the data's own units, then draws bars, axis, marks and labels in that order. TraceHistogramme
 * unpacks the parameters and runs Trace, which stops early when the figure cannot be scaled; the
 * result travels by reference so that it outlives an exception. Trace also writes the shared
 * plotting state, such as frame margins and mark flags. An active sampling window decides the
 * bars' fill style and supplies the legends.
 */
#include "app/plotting/sampling_histogram.h"

#include <cmath>
#include <new>
#include <stdexcept>
#include <string>

#include "app/distributions/evaluation/curve_points.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/plotting/curve_plot_call.h"
#include "app/plotting/plot_windows.h"
#include "app/plotting/plotting_state.h"
#include "app/support/number_display.h"
#include "app/support/windows/numbered_messages.h"

namespace tk = tarvo::tk;
using plotting_detail::ArrondiMillimetre;
using plotting_detail::DessineEtiquette;

namespace {

// The widest range the figure takes.
constexpr double kEtendueMaximale = 9.999946E+41;

// resultat becomes -1 once the axis is drawn; a run-time error after it keeps that.
void Trace(const TableCourbes& classes, tk::Surface& f, double Hauteur, double Largeur, double Min, double Max,
           double MinOrd, double MaxOrd, double MoyObs, double Mini, double Maxi, int16_t DecMoyenne,
           int16_t DecDistri, int16_t Couleur, int16_t& resultat) {
  if (auto* picture = dynamic_cast<tk::PictureBox*>(&f)) picture->SetAutoRedraw(true);
  f.SetFontTransparent(false);
  const std::string texteMoyenne = FormateNombre(MoyObs, DecMoyenne);
  const std::string texteMini = FormateNombre(Mini, DecDistri);
  const std::string texteMaxi = FormateNombre(Maxi, DecDistri);
  if (Max - Min > kEtendueMaximale) return;

  f.SetScaleMode(tk::vbCentimeters);
  const double Hp = f.ScaleHeight(), Wp = f.ScaleWidth();
  const double h = ArrondiMillimetre(Hauteur != 0 ? Hauteur : Hp / 1.6);
  HauteurCadre = h;
  const double w = ArrondiMillimetre(Hauteur != 0 && Largeur != 0 ? Largeur : Wp / 1.1);
  MargeGaucheCadre = (Wp - w) / 2;
  MargeHauteCadre = (Hp - h) / 2;

  // gx and gy are user units per centimetre: abscissae from -4 to 4 over 10 cm give gx = 0.8, so a
  // 0.5 cm margin puts left at -4.4. Later sizes such as 0.03 * gx are therefore lengths on the
  // picture.
  const double gx = vb::Divide(Max - Min, w), gy = vb::Divide(MaxOrd - MinOrd, h);
  const double left = Min - gx * MargeGaucheCadre;
  // Stops when the frame is wider than the picture (negative margin) or the margin is lost to
  // rounding; the negated form also catches NaN.
  if (!(left < Min)) return;
  const double top = MaxOrd + gy * MargeHauteCadre, height = -Hp * gy, width = Wp * gx;
  f.Scale(left, top, left + width, top + height);
  if (!(Max < left + width)) return;

  const double h0 = f.TextWidth("0") / 2, hm = f.TextWidth(texteMoyenne) / 2;
  const double hl = f.TextWidth(texteMini) / 2, hr = f.TextWidth(texteMaxi) / 2;
  const double th = std::abs(f.TextHeight("0"));
  f.SetDrawStyle(0);
  f.SetDrawWidth(1);

  FenetreEchantillonsDensite* fenetre = FenetreEchantillonsActive();
  const tk::Colour couleur = tk::QBColor(Couleur), noir = tk::QBColor(0);
  const int styleBarres = fenetre && fenetre->BarresHachurees() ? 5 : 0;
  f.SetFillColor(couleur);
  f.SetFillStyle(styleBarres);
  const int n = classes.Points();
  if (n < 1 || classes.Courbes() < 1) vb::Raise(vb::err::Subscript);
  const bool theoriques = classes.Courbes() >= 2;
  const double c = (Max - Min) / n;
  double x = Min;
  for (int i = 1; i <= n; ++i) {
    const double F = classes(i, 1);
    if (F > 0) {
      f.Line(x, 0, x + c, F, couleur, tk::LineKind::Box);
      f.Line(x, PlusGrand(0, F - 0.08 * gy), x + c, F, tk::QBColor(5), tk::LineKind::FilledBox);
    }
    if (theoriques) {
      const double T = classes(i, 2);
      if (T > 0) {
        // The squares are solid whatever the bars' style, hence the switch back after each one.
        f.SetFillStyle(0);
        f.Line(x + c / 2 - 0.04 * gx, T - 0.04 * gy, x + c / 2 + 0.04 * gx, T + 0.04 * gy, noir,
               tk::LineKind::FilledBox);
        f.SetFillStyle(styleBarres);
      }
    }
    const float avant = static_cast<float>(x);
    x += c;
    // Past single precision the classes no longer advance.
    if (static_cast<float>(x) == avant) return;
  }

  f.SetFillStyle(0);
  const double t = (Hauteur != 0 ? 0.15 : 0.07) * gy;
  MarquesValeurs.fill(0);
  f.Line(Min, MinOrd, Max, MinOrd, noir);
  resultat = -1;

  auto texte = [&](double cx, double cy, const std::string& text) {
    f.SetCurrentX(PlusGrand(left, cx));
    f.SetCurrentY(cy);
    DessineEtiquette(f, text);
  };
  MarquesValeurs[3] = Min <= MoyObs && MoyObs <= Max;
  f.Line(MoyObs - 0.03 * gx, MinOrd - t, MoyObs + 0.03 * gx, MinOrd + t, couleur, tk::LineKind::FilledBox);
  if (Hauteur != 0) {
    // Distance in centimetres from the picture's left edge to the mean: with Min = -4, gx = 0.8
    // and a 0.5 cm margin, a mean of 0 gives 5.5.
    PositionCentre = (MoyObs - Min) / gx + MargeGaucheCadre;
    texte(MoyObs - hm, MinOrd + th + 0.15 * gy, texteMoyenne);
  }

  f.SetFillColor(noir);
  // An end value of 0 is left to the zero mark.
  MarquesValeurs[1] = Min <= Mini && Mini <= Max && Mini != 0;
  MarquesValeurs[2] = Min <= Maxi && Maxi <= Max && Maxi != 0;
  // q is 0 when both labels fit, else minus half the overlap, and each label moves outwards by
  // that much. With end values 1 and 2, hl = hr = 0.6 and h0 = 0.1, q is -0.15: the labels centre
  // on 0.85 and 2.15, exactly hl + hr + h0 apart.
  const double q = PlusPetit(0, std::abs(Mini - Maxi) - hl - hr - h0) / 2;
  const double s = plotting_detail::Sgn(Maxi - Mini);
  const double yValeurs = MinOrd - t - 0.025 * gy;
  double pMini = Mini, pMaxi = Maxi;
  if (MarquesValeurs[1]) {
    f.Line(Mini - 0.03 * gx, MinOrd - t, Mini + 0.03 * gx, MinOrd, noir, tk::LineKind::FilledBox);
    if (MarquesValeurs[2]) pMini = Mini + s * q;
    texte(pMini - hl, yValeurs, texteMini);
  }
  if (MarquesValeurs[2]) {
    f.Line(Maxi - 0.03 * gx, MinOrd - t, Maxi + 0.03 * gx, MinOrd, noir, tk::LineKind::FilledBox);
    if (MarquesValeurs[1]) pMaxi = Maxi - s * q;
    texte(pMaxi - hr, yValeurs, texteMaxi);
  }

  MarquesValeurs[0] = MoyObs != 0 && Min <= 0 && 0 <= Max;
  if (MarquesValeurs[0]) {
    // A label centred on p with half-width k is clear of zero when it stays more than 2 * h0, one
    // digit's width, away from 0. For h0 = 0.1 and k = 0.2, p = 0.5 is clear and p = 0.35 is not.
    auto libre = [&](double p, double k) { return p + k < -2 * h0 || p - k > 2 * h0; };
    const bool gene = (MarquesValeurs[1] && !libre(pMini, hl)) || (MarquesValeurs[2] && !libre(pMaxi, hr));
    auto zero = [&](double y1, double y2, double yTexte) {
      f.Line(-0.03 * gx, y1, 0.03 * gx, y2, noir, tk::LineKind::FilledBox);
      f.SetCurrentX(PlusGrand(left, -h0));
      f.SetCurrentY(yTexte);
      f.Print("0");
    };
    // Zero goes below the axis beside the end values if neither label is in its way, else above
    // the axis beside the mean; if that place is taken too, no zero is drawn.
    if (!gene) zero(MinOrd - t, MinOrd, yValeurs);
    else if (libre(MoyObs, hm)) zero(MinOrd, MinOrd + t, MinOrd + th + 0.15 * gy);
  }

  if (fenetre) {
    // The legends are placed in centimetres, measured from the top of the frame; this drops the
    // user scale, which the end of the block puts back.
    f.SetScaleMode(tk::vbCentimeters);
    double d = 0;
    for (int k = 0; k <= 3; ++k) {
      const std::string tag = fenetre->TagEtiquette(k);
      if (tag.empty()) continue;
      if (k == 0) d = -2;
      else if (k == 1) d = h + 1;
      else if (k == 2) d = h + 1.5;
      if (fenetre->Etiquette(k).Left < f.ScaleWidth()) {
        f.SetCurrentX(1);
        f.SetCurrentY(MargeHauteCadre + d);
        DessineEtiquette(f, tag);
      }
    }
    f.Scale(left, top, left + width, top + height);
  }
}

}  // namespace

int16_t TraceHistogramme(const ParametresHistogramme& Parametres) {
  // The names bind by position, so they must follow the field order of ParametresHistogramme;
  // exchanging two of the doubles would still compile.
  const auto& [Classes, Feuille, Hauteur, Largeur, Minabscisse, Maxabscisse, MinOrdonnee, MaxOrdonnee, MoyObs, Mini,
               Maxi, DecMoyenne, DecDistri, Couleur] = Parametres;
  int errorNumber = 0;
  int16_t resultat = 0;
  try {
    Trace(Classes, Feuille, Hauteur, Largeur, Minabscisse, Maxabscisse, MinOrdonnee, MaxOrdonnee, MoyObs, Mini,
          Maxi, DecMoyenne, DecDistri, Couleur, resultat);
  } catch (const vb::RuntimeError& e) {
    errorNumber = e.number();
  } catch (const std::out_of_range&) {
    errorNumber = vb::err::Subscript;
  } catch (const std::bad_alloc&) {
    errorNumber = vb::err::OutOfMemory;
  }
  AfficheErreurExecution(errorNumber);
  return resultat;
}
