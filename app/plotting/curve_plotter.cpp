/*
 * Draws one plot by running a fixed chain of steps on one AppelTrace object. The parameters are
 * normalised, values and texts are taken from the legend editor or the parameters, positions
 * become fractions of the axis, the frame is sized in centimetres and the user scale is set; only
 * then are texts measured and the axis, curves and marks drawn. The order matters, because steps
 * read members filled by earlier ones. The frame height and margins outlive the call, so some
 * redraws put the old ones back. FinTrace ends a plot early without an error number.
 */
#include "app/plotting/curve_plotter.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/control.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/plotting/curve_plot_call.h"
#include "app/plotting/plot_windows.h"
#include "app/plotting/plotting_state.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"

namespace tk = tarvo::tk;

// Half the width, in the picture's current units, of the label drawn at 8.25
// points with 6-point scripts; the text is trimmed in place; 0 for an empty text.
static double DemiLargeurEtiquette(tarvo::tk::Surface& Feuille, std::string& texte);

namespace plotting_detail {

bool AIndices(const std::string& text) {
  return text.find('{') != std::string::npos || text.find('@') != std::string::npos;
}

bool AExposants(const std::string& text) {
  return text.find('}') != std::string::npos || text.find('@') != std::string::npos;
}

double Sgn(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// Half the room missing between two labels centred at p and q with half-widths w1 and w2, keeping
// demiChiffre free between them; 0 when they fit, otherwise negative. For centres 0.2 and 0.3,
// half-widths 0.06 and demiChiffre 0.01: (0.1 - 0.12 - 0.01) / 2 = -0.015.
double Ecartement(double p, double q, double w1, double w2, double demiChiffre) {
  return PlusPetit(0, std::abs(q - p) - w1 - w2 - demiChiffre) / 2;
}

// The cast picks the overload at compile time: a picture box is passed as such, any other surface
// by its base type.
void DessineEtiquette(tk::Surface& surface, const std::string& text) {
  float largeur = 20000;
  if (auto* picture = dynamic_cast<tk::PictureBox*>(&surface))
    DessineTexteEnrichi(0, 0, largeur, 8.25F, 6, text, *picture);
  else
    DessineTexteEnrichi(0, 0, largeur, 8.25F, 6, text, surface);
}

double ArrondiMillimetre(double cm) { return LitNombre(FormateNombre(cm, 1)); }

// Raises Overflow instead of wrapping, for example when a pen width of 32767 is widened by one.
int16_t Entier16(int value) {
  if (value < -32768 || value > 32767) vb::Raise(vb::err::Overflow);
  return static_cast<int16_t>(value);
}

// A text that would start left of the picture is moved to its left edge.
void AppelTrace::Texte(double x, double y, const std::string& text) {
  f_.SetCurrentX(PlusGrand(x, scaleLeft_));
  f_.SetCurrentY(y);
  DessineEtiquette(f_, text);
}

void AppelTrace::Trait(double x1, double y1, double x2, double y2, tk::Colour c) { f_.Line(x1, y1, x2, y2, c); }

// Without a legend editor these three give false or an empty text, so callers need no null test.
bool AppelTrace::OKValeur(int i) { return editeur_ && editeur_->OKValeur(i); }
std::string AppelTrace::TexteValeur(int i) { return editeur_ ? editeur_->TexteValeur(i) : std::string(); }
std::string AppelTrace::TxtValeur(int i) { return editeur_ ? Trim(editeur_->TxtValeur(i)) : std::string(); }

void AppelTrace::Normalise() {
  // 12 and 13 carry a recentring flag on top of 2 and 3; the caller gets the plain number back.
  if (p_.EcranImprimante == 12 || p_.EcranImprimante == 13) {
    recentre_ = true;
    p_.EcranImprimante -= 10;
  }
  if (p_.Courbes.Courbes() < 1 || p_.Courbes.Points() < 1) vb::Raise(vb::err::Subscript);
  courbes_ = p_.Courbes.Courbes();
  // 22 means 2 with the caller's MaxOrdonnee kept, whereas a plain 2 or 3 forces it to 1.
  if (p_.DensRepartition == 22) p_.DensRepartition = 2;
  else if (p_.DensRepartition == 2 || p_.DensRepartition == 3) p_.MaxOrdonnee = 1;
  // ModeTrace goes back to the caller as 9, so from here on variante_ alone tells 11 (1) and 12
  // (2) apart.
  if (p_.ModeTrace == 11 || p_.ModeTrace == 12) {
    variante_ = p_.ModeTrace - 10;
    p_.ModeTrace = 9;
  }
  nouveauCadre_ = p_.Redessine != 2 && p_.Redessine != 3;
  if (auto* picture = dynamic_cast<tk::PictureBox*>(&f_)) picture->SetAutoRedraw(true);
  f_.SetFontTransparent(p_.AvecEtiquettes == 0);
}

// Runs after Normalise, which may just have set the MaxOrdonnee that is formatted here.
void AppelTrace::PrendValeurs() {
  int16_t d = p_.Declim;
  if (Editeur()) {
    valeurCentre_ = LitNombre(TexteValeur(1));
    valeurLimite1_ = LitNombre(TexteValeur(2));
    valeurLimite2_ = LitNombre(TexteValeur(3));
    texteCentre_ = TxtValeur(1);
    texteLimite1_ = TxtValeur(2);
    texteLimite2_ = TxtValeur(3);
    valeurSup1_ = LitNombre(TexteValeur(4));
    valeurSup2_ = LitNombre(TexteValeur(5));
  } else {
    valeurCentre_ = p_.DisCentre;
    valeurLimite1_ = p_.Limite1;
    valeurLimite2_ = p_.Limite2;
    texteCentre_ = FormateNombre(valeurCentre_, p_.DecDistri);
    if (p_.CVarnoud != 0) d = static_cast<int16_t>(-p_.Declim);
    texteLimite1_ = FormateNombre(valeurLimite1_, d);
    texteLimite2_ = FormateNombre(valeurLimite2_, d);
  }
  const int16_t dOrdonnees = courbes_ == 3 ? 2 : d;
  texteMinOrdonnee_ = FormateNombre(p_.MinOrdonnee, dOrdonnees);
  texteMaxOrdonnee_ = FormateNombre(p_.MaxOrdonnee, dOrdonnees);
  texteAxeSup_ = FormateNombre(p_.XAxeSup, p_.Declim);
  centre_ = valeurCentre_;
  limite1_ = valeurLimite1_;
  limite2_ = valeurLimite2_;
  decimalesLimites_ = d;
}

void AppelTrace::ConvertitPositions() {
  const int16_t d = decimalesLimites_;
  minInitial_ = p_.Minabscisse;
  etendue_ = p_.Maxabscisse - p_.Minabscisse;
  etendueInitiale_ = etendue_;
  if (variante_ > 0 || p_.XAxeSup == 0 || p_.CVarnoud != 0) {
    // Fraction of the axis: with an axis from 10 to 20, the value 12.5 becomes 0.25.
    auto relative = [&](double v) { return vb::Divide(v - p_.Minabscisse, etendue_); };
    centre_ = relative(valeurCentre_);
    zero_ = relative(0);
    // Mode 9 keeps its axis in the caller's units, so its limits are not turned into fractions.
    if (p_.ModeTrace != 9) {
      limite1_ = relative(valeurLimite1_);
      limite2_ = relative(valeurLimite2_);
    }
    sup1_ = relative(valeurSup1_);
    sup2_ = relative(valeurSup2_);
    // The end texts must be made before the bounds are replaced by 0 and 1 below.
    texteMinAxe_ = FormateNombre(p_.Minabscisse, p_.Declim);
    texteMaxAxe_ = FormateNombre(p_.Maxabscisse, d);
    if (p_.ModeTrace != 9) {
      p_.Minabscisse = 0;
      p_.Maxabscisse = 1;
      etendue_ = 1;
    }
  } else {
    limite1_ = limite2_ = zero_ = sup1_ = sup2_ = 0;
  }
}

void AppelTrace::PrepareIntervalles() {
  BornesZones.fill(0);
  TextesBornes.fill(std::string());
  if (Editeur()) {
    // Interval types without a limit on one side get a position just outside the axis, -0.01 or
    // 1.1, which the clamping below brings back. Type 0 takes the whole axis and type 8 a single
    // point.
    switch (p_.TypeInt) {
      case 0:
        limite1_ = 0;
        limite2_ = 1;
        texteLimite1_ = texteMinAxe_;
        texteLimite2_ = texteMaxAxe_;
        break;
      case 1: limite1_ = -0.01; break;
      case 2: limite2_ = 1.1; break;
      case 8: limite2_ = limite1_; break;
      default: break;
    }
  }
  BornesZones[1] = PlusPetit(PlusGrand(PlusGrand(limite1_, 0), p_.BorneInferieure), 1);
  // An upper limit of 1.1 with BorneSuperieure 0.8 gives 0.8. BorneSuperieure has to be filled by
  // the caller: left at 0, it brings this bound down to 0.
  BornesZones[2] = PlusGrand(PlusPetit(PlusPetit(limite2_, 1), p_.BorneSuperieure), 0);
  TextesBornes[1] = texteLimite1_;
  TextesBornes[2] = texteLimite2_;
  if (p_.AvecCourbeAjoutee != 0) {
    BornesZones[3] =
        PlusPetit(PlusGrand(PlusGrand(0, p_.Minabscisse), ValeursCourbeAjoutee[13]), p_.Maxabscisse);
    BornesZones[4] =
        PlusGrand(PlusPetit(PlusPetit(0, p_.Maxabscisse), ValeursCourbeAjoutee[14]), p_.Minabscisse);
  }
  // a_ and b_ are in ascending order even when the limits are not; TraceHachure relies on it.
  a_ = PlusPetit(BornesZones[1], BornesZones[2]);
  b_ = PlusGrand(BornesZones[1], BornesZones[2]);
}

void AppelTrace::DimensionneCadre() {
  f_.SetScaleMode(tk::vbCentimeters);
  H_ = f_.ScaleHeight();
  W_ = f_.ScaleWidth();
  // The previous frame is saved before it is overwritten, for Termine to restore.
  hauteurPrecedente_ = HauteurCadre;
  margeHautePrecedente_ = MargeHauteCadre;
  margeGauchePrecedente_ = MargeGaucheCadre;
  variationHauteur_ = p_.Hauteur - hauteurPrecedente_;
  // Without a given height, a picture 17 cm high gets a frame of 10 cm. A given width counts only
  // together with a height.
  HauteurCadre = ArrondiMillimetre(p_.Hauteur != 0 ? p_.Hauteur : H_ / 1.7);
  w_ = ArrondiMillimetre(p_.Hauteur != 0 && p_.Largeur != 0 ? p_.Largeur : W_ / 1.1);
  MargeGaucheCadre = (W_ - w_) / 2;
  // The left margin is already fixed, so the frame grows to the right only: in a picture 22 cm
  // wide, a 20 cm frame with margins of 1 cm becomes 20.5 cm wide.
  if (p_.AxeOrdonnees == -1) w_ += MargeGaucheCadre / 2;
  MargeHauteCadre = (H_ - HauteurCadre) / 2;
  if (nouveauCadre_) variationMargeHaute_ = MargeHauteCadre - margeHautePrecedente_;
}

void AppelTrace::FixeEchelle() {
  n_ = p_.Courbes.Points();
  pas_ = vb::Divide(etendue_, n_ - 1);
  // Steps of the drawing loop: n - 1 where point i is joined to i + 1, and n where points are
  // drawn singly. One more step in a joining mode would read past the last point.
  m_ = n_ - 1;
  if (p_.ModeTrace < 0) ++m_;
  if (p_.ModeTrace == 1 || variante_ == 2) ++m_;
  const double span = p_.ModeTrace == 9 ? p_.MaxOrdonnee - p_.MinOrdonnee : 1;
  // Written as a negated comparison so that NaN ends the plot too, like an empty or reversed
  // range.
  if (!(span > 1e-100)) throw FinTrace{};
  gy_ = vb::Divide(span, HauteurCadre);
  gx_ = vb::Divide(etendue_, w_);
  scaleLeft_ = p_.Minabscisse - MargeGaucheCadre * gx_;
  // Also stops when the margin is too small to change Minabscisse in floating point.
  if (!(scaleLeft_ < p_.Minabscisse)) throw FinTrace{};
  const double top = gy_ * MargeHauteCadre + (p_.ModeTrace == 9 ? p_.MaxOrdonnee : 1);
  // The negative height makes ordinates grow upwards. Outside mode 9, a 10 cm frame in a 17 cm
  // picture gives gy_ = 0.1, a top of 1.35 and a bottom of -0.35.
  const double height = -H_ * gy_;
  const double width = W_ * gx_;
  if (!(p_.Maxabscisse < scaleLeft_ + width)) throw FinTrace{};
  f_.Scale(scaleLeft_, top, scaleLeft_ + width, top + height);
}

// Widths and heights come in the units of the current scale, so FixeEchelle must have run.
void AppelTrace::Mesure() {
  f_.SetCurrentX(scaleLeft_);
  demiChiffre_ = f_.TextWidth("0") / 2;
  if (Editeur()) {
    demiCentre_ = DemiLargeurEtiquette(f_, texteCentre_);
    demiLimite1_ = DemiLargeurEtiquette(f_, texteLimite1_);
    demiLimite2_ = DemiLargeurEtiquette(f_, texteLimite2_);
    for (int j = 4; j <= 6; ++j) {
      std::string text = TxtValeur(j);
      demiSup_[j] = DemiLargeurEtiquette(f_, text);
    }
  } else {
    demiCentre_ = f_.TextWidth(texteCentre_) / 2;
    demiLimite1_ = f_.TextWidth(texteLimite1_) / 2;
    demiLimite2_ = f_.TextWidth(texteLimite2_) / 2;
  }
  h_ = std::abs(f_.TextHeight("0"));
  largeurMinOrd_ = f_.TextWidth(texteMinOrdonnee_);
  largeurMaxOrd_ = f_.TextWidth(texteMaxOrdonnee_);
  largeurAxeSup_ = f_.TextWidth(texteAxeSup_);
  largeurUn_ = f_.TextWidth("1");
  hachure_ = MarqueLimites == 1 && p_.TypeInt > 0 && Editeur();
  x0_ = p_.Minabscisse;
  if (p_.ModeTrace == 1 && (p_.DensRepartition == 1 || p_.DensRepartition == 5)) {
    // Bars centred in n equal cells.
    pas_ = vb::Divide(etendue_, m_);
    // Five bars on an axis from 0 to 1 are 0.2 wide, with centres from 0.1 to 0.9.
    x0_ = p_.Minabscisse + pas_ / 2;
  }
  // gx_ is one centimetre in abscissa units, so the circle radius is at most one millimetre.
  s_ = PlusPetit(pas_ / 10, gx_ / 10);
  rho_ = 0.7 * s_;
}

void AppelTrace::TraceAxe() {
  if (p_.AvecAxe == 0) return;
  // The axis is a box drawn as a line: a solid pen and no fill, not the
  // invisible pen and green fill that the bars of a sample drawn before left.
  f_.SetDrawStyle(0);
  f_.SetFillStyle(1);
  f_.SetDrawWidth(p_.Epaisseur);
  f_.Line(p_.Minabscisse, p_.MinOrdonnee, p_.Maxabscisse, p_.MinOrdonnee, tk::QBColor(variante_ > 0 ? 5 : 8),
          tk::LineKind::Box);
  if (p_.XAxeSup <= p_.MaxOrdonnee && (variante_ > 0 || p_.CVarnoud != 0)) {
    f_.SetDrawStyle(0);
    f_.SetDrawWidth(p_.Epaisseur);
    Trait(p_.Minabscisse, p_.XAxeSup, p_.Maxabscisse, p_.XAxeSup, tk::QBColor(4));
    double x = p_.Maxabscisse + largeurUn_, y = p_.XAxeSup + h_ / 2;
    auto* control = dynamic_cast<tk::Control*>(&f_);
    if (control && LowerCase(control->Name()) == "courbe") {
      x = p_.Minabscisse + largeurUn_;
      y = p_.XAxeSup + h_;
    }
    if (variante_ > 0) {
      x = PlusGrand(scaleLeft_, p_.Minabscisse - largeurAxeSup_ - largeurUn_);
      // Near either end the text shifts away from the ordinate labels; elsewhere it is centred on
      // the line. With h_ 0.04, a maximum of 1 and XAxeSup 0.98, 0.026 >= 0.02 holds and y is
      // 0.99.
      if (0.65 * h_ >= p_.MaxOrdonnee - p_.XAxeSup) y = p_.MaxOrdonnee - h_ / 4;
      else if (0.65 * h_ >= p_.XAxeSup - p_.MinOrdonnee) y = p_.MinOrdonnee + 1.25 * h_;
      else y = p_.XAxeSup + h_ / 2;
    }
    f_.SetCurrentX(x);
    f_.SetCurrentY(y);
    f_.Print(texteAxeSup_);
  }
}

void AppelTrace::TraceHachure(double x, double y) {
  if (p_.ModeTrace != 0) f_.SetDrawWidth(Entier16(p_.Epaisseur + 1));
  if (y > 0) {
    y = PlusPetit(y, 1);
    // Type 4 hatches outside the interval, the others inside it. An interval shrunk to a point at
    // 0 or 1 is not hatched.
    if (p_.TypeInt == 4) {
      if (x <= a_ || x >= b_) Trait(x, 0, x, y, tk::QBColor(0));
    } else if (a_ <= x && x <= b_ && !(a_ == b_ && (a_ == 0 || a_ == 1))) {
      Trait(x, 0, x, y, tk::QBColor(0));
    } else {
      dehors_ = true;
    }
  }
  f_.SetDrawWidth(p_.Epaisseur);
}

void AppelTrace::TraceCourbes() {
  f_.SetDrawStyle(0);
  f_.SetDrawWidth(p_.Epaisseur);
  const int mode = p_.ModeTrace;
  // m_ is n in mode -7, yet its edges join i to i + 1, so the loop stops one step sooner.
  const int dernier = mode == -7 ? m_ - 1 : m_;
  const tk::Colour vert = tk::QBColor(2), noir = tk::QBColor(0);
  double x = x0_;
  for (int i = 1; i <= dernier; ++i) {
    for (int k = 1; k <= courbes_; ++k) {
      // Later curves get thinner pens, never below 1: a width of 2 gives 2, 1, 1.
      f_.SetDrawWidth(std::max(1, p_.Epaisseur - (k - 1)));
      double y = p_.Courbes(i, k);
      switch (mode) {
        case 0: {
          const double y2 = p_.Courbes(i + 1, k);
          const bool negative = p_.AxeOrdonnees == 0 && (y < 0 || y2 < 0);
          if (!negative && !(y > 1 || y2 > 1)) Trait(x, y, x + pas_, y2, p_.Couleurs.at(k));
          break;
        }
        case 1:
          if (y > 0) {
            y = vb::Divide(y, p_.MaxOrdonnee);
            // A bar above the maximum may rise past the frame, by a fifth of its height at most.
            if (y > 1) y = PlusPetit(y, 1.2);
            f_.SetFillStyle(0);
            f_.SetDrawWidth(1);
            f_.SetDrawStyle(5);
            f_.SetFillColor(vert);
            if (p_.DensRepartition == 1 || p_.DensRepartition == 5) {
              f_.Line(x - pas_ / 2, 0, x - pas_ / 2, y, vert, tk::LineKind::FilledBox);
              f_.Line(x + pas_ / 2, 0, x + pas_ / 2, y, vert, tk::LineKind::FilledBox);
              f_.Line(x - pas_ / 2, y, x + pas_ / 2, y, vert, tk::LineKind::FilledBox);
            } else if (p_.DensRepartition >= 2 && p_.DensRepartition <= 4 && y != 0) {
              f_.Line(x, 0, x, y, vert, tk::LineKind::FilledBox);
            }
          }
          break;
        case -1:
          if (y >= 0) {
            y = vb::Divide(y, p_.MaxOrdonnee);
            Trait(x, 0, x, y, p_.Couleurs.at(k));
          }
          break;
        case -2:
          if (y >= 0) {
            y = vb::Divide(y, p_.MaxOrdonnee);
            f_.Circle(x, y, s_, vert);
          }
          break;
        case -7: {
          y = vb::Divide(y, p_.MaxOrdonnee);
          const double y2 = vb::Divide(p_.Courbes(i + 1, k), p_.MaxOrdonnee);
          // These tests for 0 and 1 are exact, so a step function's ordinates must equal them
          // after the division.
          if (y == 0 && y2 >= 0) Trait(x, y + s_, x + pas_, y2 + s_, noir);
          if (y == 1 && (y2 == 0 || y2 == 1)) Trait(x, 1, x + pas_, 1, noir);
          if (i == 2) Trait(x, 0, x, y, noir);
          break;
        }
        case 9:
          if (variante_ == 2) {
            if (y >= 0) f_.Circle(x, y, rho_, noir);
          } else {
            const double y2 = p_.Courbes(i + 1, k);
            if (variante_ == 0 || (y >= 0 && y2 >= 0)) {
              if (p_.AxeOrdonnees != 0 || (y >= 0 && (y2 >= 0 || y2 == y))) Trait(x, y, x + pas_, y2, noir);
              // Curves 2 and 3 are drawn again at every k: the dashes of the picture come out of that.
              if (courbes_ >= 2)
                Trait(x, p_.Courbes(i, 2), x + pas_, p_.Courbes(i + 1, 2), tk::QBColor(9));
              if (courbes_ == 3)
                Trait(x, p_.Courbes(i, 3), x + pas_, p_.Courbes(i + 1, 3), tk::QBColor(13));
            }
          }
          break;
        default: break;
      }
      if (hachure_) TraceHachure(x, y);
    }
    const float avant = static_cast<float>(x);
    x += pas_;
    // The abscissa is compared in single precision: past its precision the loop would never end.
    if (static_cast<float>(x) == avant) throw FinTrace{};
  }
}

void AppelTrace::TraceAxeOrdonnees() {
  g_ = 0.1;
  // Written back: the caller finds -1 after such a plot.
  if (p_.CVarnoud != 0) p_.AxeOrdonnees = -1;
  if (p_.AxeOrdonnees != -1) return;
  g_ = 0.025;
  if (variante_ == 0) Trait(p_.Minabscisse, p_.MinOrdonnee, p_.Minabscisse, p_.MaxOrdonnee, tk::QBColor(0));
  f_.SetDrawWidth(Entier16(p_.Epaisseur + 1));
  const double top = p_.ModeTrace == 9 ? p_.MaxOrdonnee : 1;
  const tk::Colour gris = tk::QBColor(8);
  Trait(p_.Minabscisse - largeurUn_ / 2, p_.MinOrdonnee, p_.Minabscisse, p_.MinOrdonnee, gris);
  Trait(p_.Minabscisse - largeurUn_ / 2, top, p_.Minabscisse, top, gris);
  f_.SetDrawWidth(p_.Epaisseur);
  // The text ends one digit's width left of the axis, unless the picture's edge stops it.
  f_.SetCurrentX(PlusGrand(scaleLeft_, p_.Minabscisse - largeurMinOrd_ - largeurUn_));
  f_.SetCurrentY(p_.MinOrdonnee + h_ / 2);
  f_.Print(texteMinOrdonnee_);
  f_.SetCurrentX(PlusGrand(scaleLeft_, p_.Minabscisse - largeurMaxOrd_ - largeurUn_));
  f_.SetCurrentY(p_.MaxOrdonnee + h_ / 2);
  f_.Print(texteMaxOrdonnee_);
}

void AppelTrace::Termine(int errorNumber, bool cadreSauve) {
  if (Editeur() && fenetre_ && p_.Redessine >= 1 && resultat_ == 0) fenetre_->Decharge();
  // The saved frame is valid only once DimensionneCadre has finished, which cadreSauve tells.
  if (!nouveauCadre_ && cadreSauve) {
    HauteurCadre = hauteurPrecedente_;
    MargeHauteCadre = margeHautePrecedente_;
    MargeGaucheCadre = margeGauchePrecedente_;
  }
  // The number 0 of a plot without error is passed on as well.
  if (errorNumber != vb::err::InvalidPropertyValue) AfficheErreurExecution(errorNumber);
}

int16_t AppelTrace::Execute() {
  fenetre_ = FenetreDensiteActive();
  editeur_ = FenetreEtiquettesActive();
  int errorNumber = 0;
  bool cadre = false;
  try {
    Normalise();
    PrendValeurs();
    ConvertitPositions();
    PrepareIntervalles();
    DimensionneCadre();
    cadre = true;
    FixeEchelle();
    Mesure();
    TraceAxe();
    TraceCourbes();
    TraceAxeOrdonnees();
    // The mark size is 0.15 or 0.07 cm, turned into ordinate units by gy_.
    r_ = (p_.Hauteur != 0 ? 0.15 : 0.07) * gy_;
    MarquesValeurs.fill(0);
    if (p_.AvecAxe != 0) {
      MarqueIntervalle();
      MarqueCentre();
      MarqueBornes();
    }
    MarqueZero();
    if (p_.CVarnoud != 0 || Editeur()) MarqueValeursSupplementaires();
    if (Editeur()) {
      PlaceEtiquettesFenetre();
      DessineEtiquettesCopie();
    }
  } catch (const FinTrace&) {
  } catch (const vb::RuntimeError& e) {
    errorNumber = e.number();
  } catch (const std::out_of_range&) {
    errorNumber = vb::err::Subscript;
  } catch (const std::bad_alloc&) {
    errorNumber = vb::err::OutOfMemory;
  }
  // Reached after a full plot, an early end and the errors caught above alike.
  Termine(errorNumber, cadre);
  return resultat_;
}

}  // namespace plotting_detail

// The steps change plain fields such as Minabscisse in this copy; only the reference fields reach
// the caller.
int16_t TraceGraphique(ParametresTrace p) { return plotting_detail::AppelTrace(p).Execute(); }

static double DemiLargeurEtiquette(tk::Surface& Feuille, std::string& texte) {
  try {
    texte = Trim(texte);
    if (texte.empty()) return 0;
    const double left = Feuille.ScaleLeft();
    Feuille.SetCurrentX(left);
    float largeur = -static_cast<float>(std::abs(Feuille.ScaleWidth()));
    if (auto* picture = dynamic_cast<tk::PictureBox*>(&Feuille))
      DessineTexteEnrichi(0, 0, largeur, 8.25F, 6, texte, *picture);
    else
      DessineTexteEnrichi(0, 0, largeur, 8.25F, 6, texte, Feuille);
    // The width is how far drawing moved CurrentX: from -0.1 to 0.14 gives 0.12. CurrentX is then
    // left at the left edge, not where the caller had it.
    const double half = 0.5 * (Feuille.CurrentX() - left);
    Feuille.SetCurrentX(left);
    return half;
  } catch (const vb::RuntimeError&) {
    // Errors are ignored: a label that cannot be measured takes no room.
    return 0;
  }
}
