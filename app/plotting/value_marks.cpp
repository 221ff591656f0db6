// The marks that one call of the curve plotter draws after the curves: the
// marked interval, the ticks and texts of the centre, the limits, zero and
// the further values, and the plot window's labels.
#include <algorithm>
#include <cmath>

#include "app/distributions/evaluation/curve_points.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/control.h"
#include "app/plotting/curve_plot_call.h"
#include "app/plotting/curve_plotter.h"
#include "app/plotting/plot_windows.h"
#include "app/plotting/plotting_state.h"
#include "app/support/number_display.h"

namespace tk = tarvo::tk;

namespace plotting_detail {

// Draws the interval as a thick line along the axis, then leaves the thinner pen and the success
// result for the marks that follow. MarqueBornes must run after it, because dehors_ set here
// suppresses both limit ticks.
void AppelTrace::MarqueIntervalle() {
  f_.SetDrawStyle(0);
  f_.SetDrawWidth(Entier16(p_.Epaisseur + 2));
  if (MarqueLimites == 0 && p_.TypeInt > 0 && p_.AvecLimites != 0) {
    const double t = 0.002 * f_.ScaleWidth();
    const double y = p_.MinOrdonnee;
    const tk::Colour bleu = tk::QBColor(1);
    // Kind 4 marks the two outer parts instead of the stretch between a_ and b_. Where the left
    // part has no length, a stub of 0.4 % of the scale width stands in for it.
    if (p_.TypeInt == 4) {
      if (a_ != p_.Minabscisse) Trait(p_.Minabscisse, y, a_, y, bleu);
      else Trait(a_ - t, 0, a_ + t, 0, bleu);
      if (b_ != p_.Maxabscisse) Trait(b_, y, p_.Maxabscisse, y, bleu);
    } else if (a_ != b_) {
      // An interval shrunk to one point would give an invisible line, so it is widened by t on
      // either side.
      Trait(a_, y, b_, y, bleu);
    } else if (!(a_ == 0 || b_ == 1)) {
      Trait(a_ - t, y, b_ + t, y, bleu);
    } else {
      // Both ends coincide at 0 or at 1, so there is no interval to show.
      dehors_ = true;
    }
  }
  f_.SetDrawWidth(Entier16(p_.Epaisseur + 1));
  resultat_ = -1;
}

// Ticks the centre and writes its text above the axis. MarquesValeurs[3] records the tick, so it
// stays 1 with a zero Hauteur, when the text is left out.
void AppelTrace::MarqueCentre() {
  const bool marque = p_.Minabscisse <= centre_ && centre_ <= p_.Maxabscisse && p_.AxeOrdonnees != -1 &&
                      (!Editeur() || OKValeur(1));
  MarquesValeurs[3] = marque;
  // Set before the early return because MarqueValeursSupplementaires uses it for the height of
  // value 6 even when the centre is not marked.
  decalageCentre_ = AIndices(texteCentre_) ? 0.3 : 0;
  if (!marque) return;
  Trait(centre_, p_.MinOrdonnee, centre_, p_.MinOrdonnee + r_, tk::QBColor(0));
  if (p_.Hauteur == 0) return;
  if (nouveauCadre_) PositionCentre = (centre_ - p_.Minabscisse) / gx_ + MargeGaucheCadre;
  Texte(centre_ - demiCentre_, p_.MinOrdonnee + (1 + decalageCentre_) * h_ + 0.15 * gy_, texteCentre_);
}

// Decides both limit marks before drawing either, since each text is shifted only when the other
// limit is marked too. The final text positions are kept for the collision tests of MarqueZero and
// MarqueValeursSupplementaires.
void AppelTrace::MarqueBornes() {
  const bool dansLimite1 = 0 <= limite1_ && limite1_ <= 1;
  const bool dansLimite2 = 0 <= limite2_ && limite2_ <= 1;
  if (Editeur()) {
    // With interval kind 0 the editor's rows alone decide; with another kind AvecLimites must also
    // be set.
    const bool suit = p_.TypeInt == 0 || p_.AvecLimites != 0;
    MarquesValeurs[1] = suit && dansLimite1 && !dehors_ && OKValeur(2);
    MarquesValeurs[2] = suit && dansLimite2 && !dehors_ && OKValeur(3);
  } else {
    // Without an editor, a nonzero AxeOrdonnees marks a limit even outside 0 to 1 or on the zero;
    // otherwise it must lie in that range and away from the zero.
    MarquesValeurs[1] = !dehors_ && ((dansLimite1 && limite1_ != zero_) || p_.AxeOrdonnees != 0);
    MarquesValeurs[2] = !dehors_ && ((dansLimite2 && limite2_ != zero_) || p_.AxeOrdonnees != 0);
  }
  // A negative o means the texts overlap, and each moves outward by its amount. With limits 0.49
  // and 0.51 and o = -0.01, sigma is 1 and the texts go to 0.48 and 0.52 while the ticks stay in
  // place.
  const double o = Ecartement(limite1_, limite2_, demiLimite1_, demiLimite2_, demiChiffre_);
  const double sigma = Sgn(limite2_ - limite1_);
  const double y = p_.MinOrdonnee;
  const double yTexte = y - r_ - g_ * gy_;
  const tk::Colour noir = tk::QBColor(0), bleu = tk::QBColor(1);
  // A limit's tick crosses the axis in blue when its side of the interval is marked.
  const bool bleu1 = p_.TypeInt > 1, bleu2 = p_.TypeInt > 0 && p_.TypeInt != 2;
  auto tick = [&](double x, bool crossing) {
    if (crossing) Trait(x, y - r_, x, y + r_, bleu);
    else Trait(x, y - r_, x, y, noir);
  };
  positionTexte1_ = limite1_;
  positionTexte2_ = limite2_;
  if (MarquesValeurs[1]) {
    tick(limite1_, bleu1);
    if (MarquesValeurs[2]) positionTexte1_ = limite1_ + sigma * o;
    Texte(positionTexte1_ - demiLimite1_, yTexte, texteLimite1_);
    indicesLimite1_ = AIndices(texteLimite1_);
  }
  if (MarquesValeurs[2]) {
    tick(limite2_, bleu2);
    if (MarquesValeurs[1]) positionTexte2_ = limite2_ - sigma * o;
    Texte(positionTexte2_ - demiLimite2_, yTexte, texteLimite2_);
    indicesLimite2_ = AIndices(texteLimite2_);
    if (variante_ > 0 && limite1_ < 0 && 0 < limite2_) {
      tick(0, bleu2);
      Texte(-demiChiffre_, yTexte, "0");
    }
    if (courbes_ == 3) {
      tick(2, bleu2);
      tick(3, bleu2);
      // These texts take the same shift and half width as the text of limit 2, so they sit
      // relative to their ticks as that one does.
      Texte(2 - sigma * o - demiLimite2_, yTexte, "2");
      Texte(3 - sigma * o - demiLimite2_, yTexte, "3");
    }
  }
}

// Writes the zero below the axis when there is room beside the limit texts, otherwise above it. It
// needs the text positions left by MarqueBornes.
void AppelTrace::MarqueZero() {
  bool marque = p_.ModeTrace == 0 && p_.AxeOrdonnees != -1 && zero_ != centre_ && 0 <= zero_ && zero_ <= 1;
  // A marked limit whose value is 0 already stands for the zero.
  if ((valeurLimite2_ == 0 && MarquesValeurs[2]) || (valeurLimite1_ == 0 && MarquesValeurs[1])) marque = false;
  if (!Editeur() && std::abs(minInitial_) < 1e-14) marque = false;
  if (Editeur() && !OKValeur(0)) marque = false;
  MarquesValeurs[0] = marque;
  if (!marque) return;
  auto heurte = [&](double position, double demiLargeur) {
    // One half digit is the zero's own half width, the other the gap to keep. With demiChiffre_
    // 0.01 and demiLargeur 0.03, the texts collide when closer than 0.05.
    return 2 * demiChiffre_ + demiLargeur > std::abs(zero_ - position);
  };
  const bool heurteLimite = (MarquesValeurs[1] && heurte(positionTexte1_, demiLimite1_)) ||
                            (MarquesValeurs[2] && heurte(positionTexte2_, demiLimite2_));
  const double y = p_.MinOrdonnee;
  if (heurteLimite || !Editeur()) {
    // Above the axis the zero shares the space with the centre's text, so it is not drawn at all
    // if the two collide.
    if (Editeur() && heurte(centre_, demiCentre_)) return;
    Trait(zero_, y, zero_, y + r_, tk::QBColor(0));
    const double yTexte = -1.2 * f_.TextHeight("0");
    if (Editeur()) {
      Texte(zero_ - demiChiffre_, yTexte, "0");
    } else {
      // From the parameters, the zero is printed plainly in the surface's font.
      f_.SetCurrentX(PlusGrand(zero_ - demiChiffre_, scaleLeft_));
      f_.SetCurrentY(yTexte);
      f_.Print("0");
    }
    // A zero above the axis counts as unmarked here; zeroDessous_ also stays unset, so it takes no
    // room from the supplementary texts.
    MarquesValeurs[0] = 0;
    return;
  }
  Trait(zero_, y - r_, zero_, y, tk::QBColor(0));
  Texte(zero_ - demiChiffre_, y - r_ - 0.025 * gy_, "0");
  zeroDessous_ = true;
}

// Places values 4 and 5 below the axis, on one of two rows, and value 6 above it. It runs after
// the centre, limits and zero, whose marks and positions decide the rows.
void AppelTrace::MarqueValeursSupplementaires() {
  std::array<double, 7> P{};
  std::array<std::string, 7> T;
  for (int j = 4; j <= 6; ++j) {
    // Turns the typed value into a fraction of the initial range: -3 with a minimum of -4 and an
    // extent of 8 gives 0.125.
    P[j] = vb::Divide(LitNombre(TexteValeur(j)) - minInitial_, etendueInitiale_);
    T[j] = TxtValeur(j);
    MarquesValeurs[j] = !T[j].empty() && p_.Minabscisse <= P[j] && P[j] <= p_.Maxabscisse && OKValeur(j);
  }
  const double Pp[2] = {sup1_, sup2_};
  for (int j = 4; j <= 5; ++j) {
    const double pj = Pp[j - 4];
    // A value lying exactly at a marked limit's text position is dropped.
    if ((MarquesValeurs[1] && pj == positionTexte1_) || (MarquesValeurs[2] && pj == positionTexte2_))
      MarquesValeurs[j] = 0;
  }
  if (P[6] == 0) MarquesValeurs[6] = 0;

  // Strict comparisons let texts touch: 0.1 to 0.2 and 0.2 to 0.3 do not overlap.
  auto chevauche = [](double lo1, double hi1, double lo2, double hi2) { return lo1 < hi2 && lo2 < hi1; };
  std::array<bool, 6> secondeRangee{};
  for (int j = 4; j <= 5; ++j) {
    const double pj = Pp[j - 4], z = demiSup_[j];
    bool flag = false;
    if (zeroDessous_ && MarquesValeurs[j])
      flag |= chevauche(pj - z, pj + z, zero_ - 2 * demiChiffre_, zero_ + 2 * demiChiffre_);
    if (MarquesValeurs[2])
      flag |= chevauche(pj - z, pj + z, positionTexte2_ - demiLimite2_ - demiChiffre_,
                        positionTexte2_ + demiLimite2_ + demiChiffre_);
    if (MarquesValeurs[1])
      flag |= chevauche(pj - z, pj + z, positionTexte1_ - demiLimite1_ - demiChiffre_,
                        positionTexte1_ + demiLimite1_ + demiChiffre_);
    secondeRangee[j] = flag;
  }
  // Two supplementary texts never move sideways: overlapping on the first row,
  // the second one drops to the second row.
  if (MarquesValeurs[4] && MarquesValeurs[5] && !secondeRangee[4] && !secondeRangee[5] &&
      Ecartement(Pp[0], Pp[1], demiSup_[4], demiSup_[5], demiChiffre_) < 0)
    secondeRangee[5] = true;

  const double y = p_.MinOrdonnee;
  // Indices in a limit's text, f1, and exponents in a supplementary text, f2, each add 0.2 of a
  // line to the drop, so the second row lies up to 1.4 lines lower.
  const double f1 = (MarquesValeurs[1] && indicesLimite1_) || (MarquesValeurs[2] && indicesLimite2_) ? 0.2 : 0;
  double f2 = 0;
  for (int j = 4; j <= 6; ++j) {
    if (!MarquesValeurs[j]) continue;
    const double z = demiSup_[j];
    if (j < 6) {
      Trait(P[j], y - r_, P[j], y, tk::QBColor(0));
      // f2 keeps its value through the loop, so an exponent in text 4 also lowers text 5 on the
      // second row.
      if (f2 == 0 && AExposants(T[j])) f2 = 0.2;
      double yTexte = y - r_ - 0.1 * gy_;
      if (secondeRangee[j]) yTexte -= (1 + f1 + f2) * h_;
      Texte(P[j] - z, yTexte, T[j]);
    } else {
      Trait(P[6], y, P[6], y + r_, tk::QBColor(8));
      const bool monte = MarquesValeurs[3] && chevauche(P[6] - z, P[6] + z, centre_ - demiCentre_ - demiChiffre_,
                                                        centre_ + demiCentre_ + demiChiffre_);
      const double e = AIndices(T[6]) ? 0.2 : 0, u = AExposants(texteCentre_) ? 0.2 : 0;
      double yTexte = y + (1 + decalageCentre_ + e) * h_ + 0.15 * gy_;
      // Lifts value 6 over the centre's text. With indices (0.3) and exponents (0.2) in that text
      // and none in its own, the total is 1.3 + 1.2 = 2.5 lines above the axis, plus the fixed
      // gap.
      if (monte) yTexte += (1 + u) * h_;
      Texte(P[6] - z, yTexte, T[6]);
    }
  }
}

// Moves the window's six labels after a drawing with EcranImprimante 0. A redraw shifts them with
// the frame; a first drawing gives labels 0 to 2 their places and parks the rest under the options
// frame.
void AppelTrace::PlaceEtiquettesFenetre() {
  if (!fenetre_ || p_.EcranImprimante != 0) return;
  FenetreDensite& w = *fenetre_;
  const double m = MargeHauteCadre;
  const PlaceControle graphique = w.Graphique(), options = w.CadreOptions3();
  const double largeurGraphique = graphique.Width;
  const double basOptions = options.Top + options.Height;
  auto centre = [&](const PlaceControle& label) { return (largeurGraphique - label.Width) / 2; };
  if (w.TagDessine() != "n" && p_.Redessine != 0) {
    // The labels follow the frame: above it, below it, or where they are.
    const double hauteurEtiquette1 = w.Etiquette(1).Height;
    for (int i = 0; i <= 5; ++i) {
      const PlaceControle label = w.Etiquette(i);
      if (w.TagEtiquette(i).empty() || CentrageEtiquettes[i] <= 0) {
        w.DeplaceEtiquette(i, options.Left, basOptions + 0.75 * i * hauteurEtiquette1);
        continue;
      }
      double top = label.Top;
      // The comparison uses the frame's previous place. With a margin of 2 and a height of 4, a
      // label at 6.75 is below it; if the height grows by 1 it moves to 7.75, while one between 2
      // and 6 stays.
      if (label.Top < margeHautePrecedente_) {
        top = PlusPetit(PlusGrand(label.Top + variationMargeHaute_, 0.1), w.EtatLegende().Top + 60);
      } else if (label.Top > margeHautePrecedente_ + hauteurPrecedente_) {
        top = PlusPetit(label.Top + variationMargeHaute_ + variationHauteur_, w.Hauteur() - label.Height - 0.1);
      }
      // The lower edge wins if both bounds conflict, and label 0's height serves for every label.
      top = PlusPetit(PlusGrand(top, 1.1 * w.CadreHaut().Height), w.HauteurInterne() - w.Etiquette(0).Height);
      const double left = CentrageEtiquettes[i] == 3 ? label.Left : centre(label);
      w.DeplaceEtiquette(i, left, top);
    }
    return;
  }
  const double hauteurEtiquette1 = w.Etiquette(1).Height;
  const double tops[3] = {m - 0.75, m - 1.25, m + HauteurCadre + 0.75};
  for (int i = 0; i <= 5; ++i) {
    const PlaceControle label = w.Etiquette(i);
    if (i <= 2 && !w.TagEtiquette(i).empty()) {
      w.DeplaceEtiquette(i, centre(label), tops[i]);
    } else {
      // Label 0 would get no gap from a step multiplied by i, so it uses its own height.
      const double pas = i == 0 ? 0.75 * label.Height : i * 0.75 * hauteurEtiquette1;
      w.DeplaceEtiquette(i, options.Left, basOptions + pas);
    }
  }
}

// Draws the tagged labels on a copy, then trims its empty border equally on both sides. L and V
// are the centimetres to take off each side, and each label drawn can only reduce them.
void AppelTrace::DessineEtiquettesCopie() {
  if (!fenetre_ || (p_.EcranImprimante != 2 && p_.EcranImprimante != 3)) return;
  FenetreDensite& w = *fenetre_;
  auto* copie = dynamic_cast<tk::Control*>(&f_);
  constexpr double kTwipsParCm = 1440 / 2.54;
  // The copy's outer size, cm; a surface that is no control keeps its drawing area.
  auto largeurCopie = [&] {
    if (copie) return copie->Width() / kTwipsParCm;
    f_.SetScaleMode(tk::vbCentimeters);
    return f_.ScaleWidth();
  };
  auto hauteurCopie = [&] {
    if (copie) return copie->Height() / kTwipsParCm;
    f_.SetScaleMode(tk::vbCentimeters);
    return f_.ScaleHeight();
  };
  const PlaceControle graphique = w.Graphique();
  double L = (largeurCopie() - w_) / 2 - 2;
  double V = (hauteurCopie() - HauteurCadre) / 2 - 1;
  for (int i = 0; i <= 5; ++i) {
    const std::string tag = w.TagEtiquette(i);
    if (tag.empty()) continue;
    f_.SetScaleMode(tk::vbCentimeters);
    const PlaceControle label = w.Etiquette(i);
    double x = label.Left, y = label.Top;
    if (recentre_) {
      // Half the size difference keeps a label at the same distance from the middle as in the
      // window's plot.
      x += (largeurCopie() - graphique.Width) / 2;
      y += (hauteurCopie() - graphique.Height) / 2;
    }
    // A label starting at or past the right edge is skipped and does not limit the trim.
    if (!(x < largeurCopie())) continue;
    f_.SetCurrentX(x);
    f_.SetCurrentY(y);
    // Leaves 1 cm between the label and the trimmed edges. A label at 3 cm holds L to 2 even if
    // the spare width is 2.32.
    L = PlusPetit(PlusPetit(L, x - 1), graphique.Width - x - label.Width - 1);
    V = PlusPetit(PlusPetit(V, y - 1), graphique.Height - y - label.Height - 1);
    DessineEtiquette(f_, tag);
  }
  // Negative room would enlarge the copy, so it counts as none.
  L = PlusGrand(L, 0);
  V = PlusGrand(V, 0);
  if (copie) {
    // A width of 17.65 cm with L = 2 becomes 13.65 cm, converted back to twips. A surface that is
    // no control is not resized.
    copie->SetWidth(static_cast<int>(std::lround((largeurCopie() - 2 * L) * kTwipsParCm)));
    copie->SetHeight(static_cast<int>(std::lround((hauteurCopie() - 2 * V) * kTwipsParCm)));
  }
}

}  // namespace plotting_detail
