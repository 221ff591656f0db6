#include "app/plotting/printed_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/distributions/evaluation/curve_points.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/printer.h"
#include "app/plotting/plot_windows.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/printed_labels.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"

namespace tk = tarvo::tk;

namespace {

bool Contient(const std::string& texte, const char* marques) {
  return texte.find_first_of(marques) != std::string::npos;
}

// Strict overlap of two open spans.
bool Chevauche(double a1, double b1, double a2, double b2) { return a1 < b2 && a2 < b1; }

double Signe(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

double Arrondi1(double v) { return LitNombre(FormateNombre(v, 1)); }

// What the page is drawn from: the plot window's values.
struct DemandePage {
  int16_t DisDiscrete, TypeInt, DecDistri, Epaisseur;
  double Hauteur, Largeur, Minabscisse, Maxabscisse, MinOrdonnee, MaxOrdonnee, DisCentre;
};

// One printed page, in its steps: the fonts and measures, the page's scale,
// the curves, the axis with the interval, the value marks and the legends.
class PageDensite {
 public:
  PageDensite(const DemandePage& d, tk::PrinterSurface& p, FenetreImpression& dialogue, FenetreDensite& fenetre,
              FenetreEtiquettes& editeur)
      : d_(d), p_(p), dialogue_(dialogue), fenetre_(fenetre), editeur_(editeur) {}

  // The values' font, the interval and the centre's place; false when the
  // curve is too flat to print.
  bool Prepare();
  void Mesure();
  void MetEnPage();
  void TraceCourbes(const TableCourbes& table);
  void TraceAxe();
  void MarqueCentre();
  void MarqueBornes();
  void MarqueZero();
  void MarqueRangs();
  void ImprimeLegendes();

 private:
  void Imprime(double x, double y, const std::string& texte);

  const DemandePage& d_;
  tk::PrinterSurface& p_;
  FenetreImpression& dialogue_;
  FenetreDensite& fenetre_;
  FenetreEtiquettes& editeur_;

  // The fonts.
  std::string F;
  int16_t gras = 0;
  float S0 = 0, s0 = 0, S1 = 0, s1 = 0;
  // The interval, the centre and zero on the relative abscissa.
  double a = 0, b = 0, etendue = 0, xc = 0, x0 = 0;
  std::string texteCentre, borne1, borne2;
  // Half widths: the legends' in cm, the values' in plot units once scaled.
  std::array<std::string, 6> legendes;
  std::array<double, 6> L{};
  std::array<std::string, 7> textesRangs;
  std::array<double, 7> Dr{};
  double hc = 0, h1 = 0, h2 = 0;
  // The page and the plot's place on it.
  double PH = 0, PW = 0, H = 0, W = 0, T = 0, G = 0, ky = 0, kx = 0;
  int E = 0, EI = 0;
  // The mark height, the gap, a digit's half width and the text height.
  double m = 0, g = 0, hd = 0, TH = 0;
  bool hachures = false;
  // The parts of a mark above and below the axis.
  double haut = 0, bas = 0;
  // The centre's text's shift, the limits as their texts moved them, and
  // the shift of the rows below a limit text with indices.
  bool centreImprime = false;
  double ec = 0, p1 = 0, p2 = 0, el = 0;
};

bool PageDensite::Prepare() {
  F = dialogue_.Police();
  gras = dialogue_.Gras() ? -1 : 0;
  p_.SetFontName(F);
  p_.SetFontBold(gras != 0);
  p_.SetFontTransparent(false);
  S0 = static_cast<float>(LitNombre(dialogue_.TexteCorps(0)));
  p_.SetFontSize(S0);
  s0 = TaillePetiteCorps(0);
  a = std::min(BornesZones[1], BornesZones[2]);
  b = std::max(BornesZones[1], BornesZones[2]);
  texteCentre = FormateNombre(d_.DisCentre, d_.DecDistri);
  etendue = d_.Maxabscisse - d_.Minabscisse;
  xc = (d_.DisCentre - d_.Minabscisse) / etendue;
  x0 = -d_.Minabscisse / etendue;
  return static_cast<float>(d_.MaxOrdonnee) >= 1e-40f;
}

// Half widths: the legends at their size, then the values at theirs, so
// that the printer is left in the values' font.
void PageDensite::Mesure() {
  for (int i = 0; i <= 5; ++i) {
    legendes[size_t(i)] = fenetre_.TagEtiquette(i);
    L[size_t(i)] = MesureDemiLargeur(1, legendes[size_t(i)]);
  }
  S1 = static_cast<float>(LitNombre(dialogue_.TexteCorps(1)));
  s1 = TaillePetiteCorps(1);
  hc = MesureDemiLargeur(0, texteCentre);
  borne1 = TextesBornes[1];
  borne2 = TextesBornes[2];
  h1 = MesureDemiLargeur(0, borne1);
  h2 = MesureDemiLargeur(0, borne2);
  for (int j = 4; j <= 6; ++j) {
    textesRangs[size_t(j)] = editeur_.TxtValeur(j);
    Dr[size_t(j)] = MesureDemiLargeur(0, textesRangs[size_t(j)]);
  }
}

// The plot's size and margins on the page, the scale that makes it the unit
// square, and the measures in its units.
void PageDensite::MetEnPage() {
  p_.SetScaleMode(tk::vbPixels);
  const double PX = p_.ScaleHeight();
  p_.SetScaleMode(tk::vbCentimeters);
  PH = p_.ScaleHeight();
  PW = p_.ScaleWidth();
  E = d_.Epaisseur;
  EI = E;
  if (dialogue_.OptionIntervalle(1)) EI = std::max(E + 4, 2 * E);
  if (dialogue_.OptionIntervalle(2)) EI = std::max<int>(E, static_cast<int>(LitNombre(dialogue_.TexteEpaisseur(2))));
  const double Ecm = E * PH / PX;
  H = Arrondi1(d_.Hauteur != 0 ? d_.Hauteur : PH / 1.6);
  W = Arrondi1(d_.Hauteur != 0 && d_.Largeur != 0 ? d_.Largeur : PW / 1.1);
  HauteurCadre = H;
  T = dialogue_.OptionCentrer(1) ? (PH - H) / 2 : std::min(LitNombre(dialogue_.TexteMarge(1)), PH - H - 2);
  G = dialogue_.OptionCentrer(3) ? (PW - W) / 2 : std::min(LitNombre(dialogue_.TexteMarge(2)), PW - W - 2);
  ky = 1 / H;
  kx = 1 / W;
  m = d_.Hauteur != 0 ? (Ecm + 0.125) * ky : 0.07 * ky;
  g = 0.025 * ky;
  hachures = d_.TypeInt > 0 && MarqueLimites == 1;

  p_.Scale(-G * kx, T * ky + 1, -G * kx + PW * kx, T * ky + 1 - PH * ky);
  hd = p_.TextWidth("0") / 2;
  TH = std::abs(p_.TextHeight("0"));
  hc *= kx;
  h1 *= kx;
  h2 *= kx;
  for (int j = 4; j <= 6; ++j) Dr[size_t(j)] *= kx;
  p_.SetDrawStyle(0);
  p_.SetDrawWidth(E);
}

// Curve 1 with its hatching, and the added curves.
void PageDensite::TraceCourbes(const TableCourbes& table) {
  const int n = table.Points(), courbes = table.Courbes();
  const bool discrete = d_.DisDiscrete != 0;
  const int dernier = discrete ? n : n - 1;
  const double pas = n > 1 ? 1.0 / (n - 1) : 1;
  for (int i = 1; i <= dernier; ++i) {
    const double x = (i - 1) * pas;
    const double y1 = table(i, 1);
    tk::Colour hachure = tk::QBColor(5);
    if (discrete) {
      if (y1 >= 0) p_.Line(x, 0, x, y1, tk::QBColor(5));
      hachure = tk::QBColor(1);
    } else {
      const double y2 = table(i + 1, 1);
      if (y1 >= 0 && y1 <= 1 && y2 >= 0 && y2 <= 1) p_.Line(x, y1, x + pas, y2, tk::QBColor(5));
    }
    if (hachures && y1 > 0) {
      const bool dedans = d_.TypeInt == 4 ? x <= a || x >= b : a <= x && x <= b;
      if (dedans) {
        if (discrete) p_.SetDrawWidth(E + 1);
        p_.Line(x, 0, x, std::min(y1, 1.0), hachure);
        p_.SetDrawWidth(E);
      }
    }
    if (CourbeAjoutee != 0 && i < n) {
      // Int(E / 2) is 0 for a 1-pixel curve: the thinner curve keeps 1 pixel.
      if (dialogue_.CourbeSupFine()) p_.SetDrawWidth(std::max(1, E / 2));
      for (int k = 2; k <= std::min(courbes, 3); ++k) {
        const double u1 = table(i, k), u2 = table(i + 1, k);
        if (u1 <= d_.MaxOrdonnee && u2 <= d_.MaxOrdonnee && u1 != -1 && u2 != -1)
          p_.Line(x, u1, x + pas, u2, tk::QBColor(1));
      }
      p_.SetDrawWidth(E);
    }
    if (i * pas > 1) break;
  }
}

// The axis and the interval along it; the marks' width and reach.
void PageDensite::TraceAxe() {
  p_.Line(0, 0, 1, 0, tk::QBColor(0));
  p_.SetDrawWidth(EI);
  if (d_.TypeInt > 0 && MarqueLimites == 0) {
    if (d_.TypeInt == 4) {
      if (a != 0) p_.Line(0, 0, a, 0, tk::QBColor(5));
      if (b != 1) p_.Line(b, 0, 1, 0, tk::QBColor(5));
    } else if (a != b) {
      p_.Line(a, 0, b, 0, tk::QBColor(5));
    }
  }
  p_.SetDrawWidth(E + 2);
  haut = MarqueLimitesSupplementaires == 1 || hachures ? m : 0;
  bas = hachures ? 0 : m;
}

void PageDensite::Imprime(double x, double y, const std::string& texte) {
  p_.SetCurrentX(x);
  p_.SetCurrentY(y);
  ImprimeTexteEnrichi(-1, F, S0, s0, gras, texte);
}

void PageDensite::MarqueCentre() {
  centreImprime = MarquesValeurs[3] != 0 && d_.Hauteur != 0;
  ec = Contient(texteCentre, "@{") ? 0.3 : 0;
  if (MarquesValeurs[3] != 0) {
    p_.Line(xc, -haut, xc, m, tk::QBColor(CourbeAjoutee != 0 ? 5 : 0));
    if (d_.Hauteur != 0) Imprime(xc - hc, (1 + ec) * TH + m + 0.1 * ky, texteCentre);
  }
}

// The limits, pushed apart when their texts overlap.
void PageDensite::MarqueBornes() {
  const double q = std::min(0.0, std::abs(BornesZones[1] - BornesZones[2]) - h1 - h2 - hd) / 2;
  const double s = Signe(BornesZones[2] - BornesZones[1]);
  p1 = BornesZones[1];
  p2 = BornesZones[2];
  const int16_t TypeInt = d_.TypeInt;
  if (MarquesValeurs[1] != 0) {
    if (TypeInt >= 2)
      p_.Line(p1, -m, p1, bas, tk::QBColor(5));
    else
      p_.Line(p1, -m, p1, 0, tk::QBColor(0));
    if (MarquesValeurs[2] != 0) p1 += s * q;
    Imprime(p1 - h1, -m - g, borne1);
  }
  if (MarquesValeurs[2] != 0) {
    if (TypeInt == 1 || TypeInt == 3 || TypeInt == 4)
      p_.Line(p2, -m, p2, bas, tk::QBColor(5));
    else
      p_.Line(p2, -m, p2, 0, tk::QBColor(0));
    if (MarquesValeurs[1] != 0) p2 -= s * q;
    Imprime(p2 - h2, -m - g, borne2);
  }
  el = (MarquesValeurs[1] != 0 && Contient(borne1, "@{")) || (MarquesValeurs[2] != 0 && Contient(borne2, "@{"))
           ? 0.3
           : 0;
}

// Zero, above the axis when it would run into a limit's text.
void PageDensite::MarqueZero() {
  if (MarquesValeurs[0] == 0) return;
  const bool contreBorne = (MarquesValeurs[1] != 0 && 2 * hd + h1 > std::abs(x0 - p1)) ||
                           (MarquesValeurs[2] != 0 && 2 * hd + h2 > std::abs(x0 - p2));
  if (!contreBorne) {
    p_.Line(x0, d_.MinOrdonnee - m, x0, d_.MinOrdonnee, tk::QBColor(0));
    Imprime(x0 - hd, -m - g, "0");
  } else if (!(2 * hd + hc > std::abs(x0 - xc))) {
    p_.Line(x0, d_.MinOrdonnee, x0, d_.MinOrdonnee + (hachures ? -1 : 1) * m, tk::QBColor(0));
    Imprime(x0 - hd, TH + m + 1.25 * g, "0");
  }
}

// The supplementary rows: 4 and 5 below the axis, lowered or pushed apart
// when their texts meet, 6 above it.
void PageDensite::MarqueRangs() {
  std::array<double, 7> pr{};
  for (int j = 4; j <= 6; ++j)
    pr[size_t(j)] = (LitNombre(editeur_.TexteValeur(j)) - d_.Minabscisse) / etendue;
  std::array<bool, 6> baisse{};
  for (int j = 4; j <= 5; ++j) {
    const double pj = pr[size_t(j)], Dj = Dr[size_t(j)];
    bool f = MarquesValeurs[0] != 0 && MarquesValeurs[size_t(j)] != 0 &&
             Chevauche(pj - Dj, pj + Dj, x0 - 2 * hd, x0 + 2 * hd);
    if (MarquesValeurs[1] != 0 && Chevauche(pj - Dj, pj + Dj, p1 - h1 - hd, p1 + h1 + hd)) f = true;
    if (MarquesValeurs[2] != 0 && Chevauche(pj - Dj, pj + Dj, p2 - h2 - hd, p2 + h2 + hd)) f = true;
    baisse[size_t(j)] = f;
  }
  double r = 0, t = 0;
  if (MarquesValeurs[4] != 0 && MarquesValeurs[5] != 0 && baisse[4] == baisse[5]) {
    r = std::min(0.0, std::abs(pr[5] - pr[4]) - Dr[5] - Dr[4] - hd) / 2;
    t = Signe(pr[5] - pr[4]);
    if (r < 0 && !baisse[4]) {
      baisse[5] = true;
      r = 0;
    }
  }
  for (int j = 4; j <= 6; ++j) {
    if (MarquesValeurs[size_t(j)] == 0) continue;
    const std::string texte = Trim(textesRangs[size_t(j)]);
    const double pj = pr[size_t(j)], Dj = Dr[size_t(j)];
    if (j < 6) {
      p_.Line(pj, -m, pj, 0, tk::QBColor(1));
      const double er = Contient(texte, "}@") ? 0.3 : 0;
      const double y = baisse[size_t(j)] ? -m - g - (1.1 + el + er) * TH : -m - g;
      Imprime(j == 4 ? pj - Dj + t * r : pj - Dj - t * r, y, texte);
    } else {
      p_.Line(pj, -haut, pj, m, tk::QBColor(1));
      const double e6 = Contient(texte, "@{") ? 0.3 : 0, es = Contient(texteCentre, "}@") ? 0.3 : 0;
      double y = (1 + (centreImprime ? ec : 0) + e6) * TH + m + 0.1 * ky;
      if (MarquesValeurs[3] != 0 && Chevauche(pj - Dj, pj + Dj, xc - hc - hd, xc + hc + hd)) y += (1 + es) * TH;
      Imprime(pj - Dj, y, texte);
    }
  }
}

// The legends, where they stand on screen.
void PageDensite::ImprimeLegendes() {
  p_.SetScaleMode(tk::vbCentimeters);
  p_.SetFontName(F);
  p_.SetFontSize(S1);
  const int16_t grasLegendes = p_.FontBold() ? -1 : 0;
  const double largeurGraphique = fenetre_.Graphique().Width;
  for (int i = 0; i <= 5; ++i) {
    const PlaceControle e = fenetre_.Etiquette(i);
    if (!(e.Left < largeurGraphique)) continue;
    const double Li = L[size_t(i)];
    p_.SetCurrentY(e.Top - MargeHauteCadre + T);
    switch (CentrageEtiquettes[size_t(i)]) {
      case 1: p_.SetCurrentX(std::max(0.0, PW / 2 - Li)); break;
      case 2: p_.SetCurrentX(std::max(0.0, W / 2 - Li + G)); break;
      case 3: {
        const double gauche = e.Left, droite = gauche + e.Width, c = PositionCentre;
        const double o = droite < c ? e.Width - 2 * Li : gauche < c && c < droite ? e.Width / 2 - Li : 0;
        p_.SetCurrentX(std::max(0.0, o + gauche - MargeGaucheCadre + G));
        break;
      }
      default: break;  // where the previous text ended
    }
    ImprimeTexteEnrichi(-1, F, S1, s1, grasLegendes, legendes[size_t(i)]);
  }
}

}  // namespace

ResultatImpression ImprimeDensite(const ParametresImpression& Parametres) {
  const auto& [Courbes, DisDiscrete, DensRepartition, Epaisseur, Hauteur, Largeur, Minabscisse, Maxabscisse,
               MinOrdonnee, MaxOrdonneeDonnee, DisCentre, TypeInt, DecDistri] = Parametres;
  tk::PrinterSurface& p = tk::Printer();
  ResultatImpression r{.MaxOrdonnee = DensRepartition > 1 ? 1 : MaxOrdonneeDonnee};
  int16_t& resultat = r.Fait;
  const double MaxOrdonnee = r.MaxOrdonnee;
  int erreur = 0;
  try {
    FenetreImpression* dialogue = FenetreImpressionActive();
    FenetreDensite* fenetre = FenetreDensiteActive();
    FenetreEtiquettes* editeur = FenetreEtiquettesActive();
    if (!dialogue || !fenetre || !editeur) vb::Raise(91);
    const DemandePage demande{DisDiscrete, TypeInt,     DecDistri,   Epaisseur,   Hauteur,  Largeur,
                              Minabscisse, Maxabscisse, MinOrdonnee, MaxOrdonnee, DisCentre};
    PageDensite page(demande, p, *dialogue, *fenetre, *editeur);
    if (page.Prepare()) {
      page.Mesure();
      page.MetEnPage();
      page.TraceCourbes(Courbes);
      page.TraceAxe();
      page.MarqueCentre();
      page.MarqueBornes();
      page.MarqueZero();
      page.MarqueRangs();
      page.ImprimeLegendes();
      // One call, one page: the document is ended once, here.
      p.EndDoc();
      resultat = 1;
    }
  } catch (const vb::RuntimeError& e) {
    erreur = e.number();
  }
  EtiquettesModifiees = 0;
  if (resultat == 0) {
    try {
      p.EndDoc();
    } catch (const vb::RuntimeError&) {
      // The document is ended as far as the printer allows; the error is said below.
    }
  }
  AfficheErreurExecution(erreur);
  return r;
}
