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

}  // namespace

int16_t ImprimeDensite(int16_t DisDiscrete, int16_t DensRepartition, int16_t Epaisseur, double Hauteur,
                       double Largeur, double, double, double Minabscisse, double Maxabscisse, double MinOrdonnee,
                       double& MaxOrdonnee, double DisCentre, int16_t TypeInt, double, double, int16_t,
                       int16_t DecDistri, int16_t, int16_t& Couleur) {
  tk::PrinterSurface& p = tk::Printer();
  int16_t resultat = 0;
  int erreur = 0;
  try {
    if (DensRepartition > 1) MaxOrdonnee = 1;
    Couleur = 5;
    FenetreImpression* dialogue = FenetreImpressionActive();
    FenetreDensite* fenetre = FenetreDensiteActive();
    FenetreEtiquettes* editeur = FenetreEtiquettesActive();
    if (!dialogue || !fenetre || !editeur) vb::Raise(91);

    const std::string F = dialogue->Police();
    const int16_t gras = dialogue->Gras() ? -1 : 0;
    p.SetFontName(F);
    p.SetFontBold(gras != 0);
    p.SetFontTransparent(false);
    const float S0 = static_cast<float>(LitNombre(dialogue->TexteCorps(0)));
    p.SetFontSize(S0);
    const float s0 = TaillePetiteCorps(0);
    const double a = std::min(BornesZones[1], BornesZones[2]), b = std::max(BornesZones[1], BornesZones[2]);
    std::string texteCentre = FormateNombre(DisCentre, DecDistri);
    const double etendue = Maxabscisse - Minabscisse;
    const double xc = (DisCentre - Minabscisse) / etendue, x0 = -Minabscisse / etendue;

    if (static_cast<float>(MaxOrdonnee) >= 1e-40f) {
      // Half widths: the legends at their size, then the values at theirs, so
      // that the printer is left in the values' font.
      std::array<std::string, 6> legendes;
      std::array<double, 6> L{};
      for (int i = 0; i <= 5; ++i) {
        legendes[size_t(i)] = fenetre->TagEtiquette(i);
        L[size_t(i)] = MesureDemiLargeur(1, legendes[size_t(i)]);
      }
      const float S1 = static_cast<float>(LitNombre(dialogue->TexteCorps(1)));
      const float s1 = TaillePetiteCorps(1);
      double hc = MesureDemiLargeur(0, texteCentre);
      std::string borne1 = TextesBornes[1], borne2 = TextesBornes[2];
      double h1 = MesureDemiLargeur(0, borne1), h2 = MesureDemiLargeur(0, borne2);
      std::array<std::string, 7> textesRangs;
      std::array<double, 7> Dr{};
      for (int j = 4; j <= 6; ++j) {
        textesRangs[size_t(j)] = editeur->TxtValeur(j);
        Dr[size_t(j)] = MesureDemiLargeur(0, textesRangs[size_t(j)]);
      }

      p.SetScaleMode(tk::vbPixels);
      const double PX = p.ScaleHeight();
      p.SetScaleMode(tk::vbCentimeters);
      const double PH = p.ScaleHeight(), PW = p.ScaleWidth();
      const int E = Epaisseur;
      int EI = E;
      if (dialogue->OptionIntervalle(1)) EI = std::max(E + 4, 2 * E);
      if (dialogue->OptionIntervalle(2)) EI = std::max<int>(E, static_cast<int>(LitNombre(dialogue->TexteEpaisseur(2))));
      const double Ecm = E * PH / PX;
      const double H = Arrondi1(Hauteur != 0 ? Hauteur : PH / 1.6);
      const double W = Arrondi1(Hauteur != 0 && Largeur != 0 ? Largeur : PW / 1.1);
      HauteurCadre = H;
      const double T = dialogue->OptionCentrer(1) ? (PH - H) / 2
                                                  : std::min(LitNombre(dialogue->TexteMarge(1)), PH - H - 2);
      const double G = dialogue->OptionCentrer(3) ? (PW - W) / 2
                                                  : std::min(LitNombre(dialogue->TexteMarge(2)), PW - W - 2);
      const double ky = 1 / H, kx = 1 / W;
      const double m = Hauteur != 0 ? (Ecm + 0.125) * ky : 0.07 * ky;
      const double g = 0.025 * ky;
      const bool hachures = TypeInt > 0 && MarqueLimites == 1;

      p.Scale(-G * kx, T * ky + 1, -G * kx + PW * kx, T * ky + 1 - PH * ky);
      const double hd = p.TextWidth("0") / 2, TH = std::abs(p.TextHeight("0"));
      hc *= kx;
      h1 *= kx;
      h2 *= kx;
      for (int j = 4; j <= 6; ++j) Dr[size_t(j)] *= kx;
      p.SetDrawStyle(0);
      p.SetDrawWidth(E);

      // The curves.
      const int n = CourbesPoints.Points(), courbes = CourbesPoints.Courbes();
      const int dernier = DisDiscrete != 0 ? n : n - 1;
      const double pas = n > 1 ? 1.0 / (n - 1) : 1;
      for (int i = 1; i <= dernier; ++i) {
        const double x = (i - 1) * pas;
        const double y1 = CourbesPoints(i, 1);
        tk::Colour hachure = tk::QBColor(5);
        if (DisDiscrete != 0) {
          if (y1 >= 0) p.Line(x, 0, x, y1, tk::QBColor(5));
          hachure = tk::QBColor(1);
        } else {
          const double y2 = CourbesPoints(i + 1, 1);
          if (y1 >= 0 && y1 <= 1 && y2 >= 0 && y2 <= 1) p.Line(x, y1, x + pas, y2, tk::QBColor(5));
        }
        if (hachures && y1 > 0) {
          const bool dedans = TypeInt == 4 ? x <= a || x >= b : a <= x && x <= b;
          if (dedans) {
            if (DisDiscrete != 0) p.SetDrawWidth(E + 1);
            p.Line(x, 0, x, std::min(y1, 1.0), hachure);
            p.SetDrawWidth(E);
          }
        }
        if (CourbeAjoutee != 0 && i < n) {
          // Int(E / 2) is 0 for a 1-pixel curve: the thinner curve keeps 1 pixel.
          if (dialogue->CourbeSupFine()) p.SetDrawWidth(std::max(1, E / 2));
          for (int k = 2; k <= std::min(courbes, 3); ++k) {
            const double u1 = CourbesPoints(i, k), u2 = CourbesPoints(i + 1, k);
            if (u1 <= MaxOrdonnee && u2 <= MaxOrdonnee && u1 != -1 && u2 != -1)
              p.Line(x, u1, x + pas, u2, tk::QBColor(1));
          }
          p.SetDrawWidth(E);
        }
        if (i * pas > 1) break;
      }

      // The axis and the interval along it.
      p.Line(0, 0, 1, 0, tk::QBColor(0));
      p.SetDrawWidth(EI);
      if (TypeInt > 0 && MarqueLimites == 0) {
        if (TypeInt == 4) {
          if (a != 0) p.Line(0, 0, a, 0, tk::QBColor(5));
          if (b != 1) p.Line(b, 0, 1, 0, tk::QBColor(5));
        } else if (a != b) {
          p.Line(a, 0, b, 0, tk::QBColor(5));
        }
      }
      p.SetDrawWidth(E + 2);
      const double haut = MarqueLimitesSupplementaires == 1 || hachures ? m : 0;
      const double bas = hachures ? 0 : m;
      auto imprime = [&](double x, double y, const std::string& texte) {
        p.SetCurrentX(x);
        p.SetCurrentY(y);
        ImprimeTexteEnrichi(-1, F, S0, s0, gras, texte);
      };

      // The centre.
      const bool centreImprime = MarquesValeurs[3] != 0 && Hauteur != 0;
      const double ec = Contient(texteCentre, "@{") ? 0.3 : 0;
      if (MarquesValeurs[3] != 0) {
        p.Line(xc, -haut, xc, m, tk::QBColor(CourbeAjoutee != 0 ? 5 : 0));
        if (Hauteur != 0) imprime(xc - hc, (1 + ec) * TH + m + 0.1 * ky, texteCentre);
      }

      // The limits, pushed apart when their texts overlap.
      const double q = std::min(0.0, std::abs(BornesZones[1] - BornesZones[2]) - h1 - h2 - hd) / 2;
      const double s = Signe(BornesZones[2] - BornesZones[1]);
      double p1 = BornesZones[1], p2 = BornesZones[2];
      if (MarquesValeurs[1] != 0) {
        if (TypeInt >= 2)
          p.Line(p1, -m, p1, bas, tk::QBColor(5));
        else
          p.Line(p1, -m, p1, 0, tk::QBColor(0));
        if (MarquesValeurs[2] != 0) p1 += s * q;
        imprime(p1 - h1, -m - g, borne1);
      }
      if (MarquesValeurs[2] != 0) {
        if (TypeInt == 1 || TypeInt == 3 || TypeInt == 4)
          p.Line(p2, -m, p2, bas, tk::QBColor(5));
        else
          p.Line(p2, -m, p2, 0, tk::QBColor(0));
        if (MarquesValeurs[1] != 0) p2 -= s * q;
        imprime(p2 - h2, -m - g, borne2);
      }
      const double el = (MarquesValeurs[1] != 0 && Contient(borne1, "@{")) ||
                                (MarquesValeurs[2] != 0 && Contient(borne2, "@{"))
                            ? 0.3
                            : 0;

      // Zero, above the axis when it would run into a limit's text.
      if (MarquesValeurs[0] != 0) {
        const bool contreBorne = (MarquesValeurs[1] != 0 && 2 * hd + h1 > std::abs(x0 - p1)) ||
                                 (MarquesValeurs[2] != 0 && 2 * hd + h2 > std::abs(x0 - p2));
        if (!contreBorne) {
          p.Line(x0, MinOrdonnee - m, x0, MinOrdonnee, tk::QBColor(0));
          imprime(x0 - hd, -m - g, "0");
        } else if (!(2 * hd + hc > std::abs(x0 - xc))) {
          p.Line(x0, MinOrdonnee, x0, MinOrdonnee + (hachures ? -1 : 1) * m, tk::QBColor(0));
          imprime(x0 - hd, TH + m + 1.25 * g, "0");
        }
      }

      // The supplementary rows.
      std::array<double, 7> pr{};
      for (int j = 4; j <= 6; ++j) pr[size_t(j)] = (LitNombre(editeur->TexteValeur(j)) - Minabscisse) / etendue;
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
          p.Line(pj, -m, pj, 0, tk::QBColor(1));
          const double er = Contient(texte, "}@") ? 0.3 : 0;
          const double y = baisse[size_t(j)] ? -m - g - (1.1 + el + er) * TH : -m - g;
          imprime(j == 4 ? pj - Dj + t * r : pj - Dj - t * r, y, texte);
        } else {
          p.Line(pj, -haut, pj, m, tk::QBColor(1));
          const double e6 = Contient(texte, "@{") ? 0.3 : 0, es = Contient(texteCentre, "}@") ? 0.3 : 0;
          double y = (1 + (centreImprime ? ec : 0) + e6) * TH + m + 0.1 * ky;
          if (MarquesValeurs[3] != 0 && Chevauche(pj - Dj, pj + Dj, xc - hc - hd, xc + hc + hd)) y += (1 + es) * TH;
          imprime(pj - Dj, y, texte);
        }
      }

      // The legends, where they stand on screen.
      p.SetScaleMode(tk::vbCentimeters);
      p.SetFontName(F);
      p.SetFontSize(S1);
      const int16_t grasLegendes = p.FontBold() ? -1 : 0;
      const double largeurGraphique = fenetre->Graphique().Width;
      for (int i = 0; i <= 5; ++i) {
        const PlaceControle e = fenetre->Etiquette(i);
        if (!(e.Left < largeurGraphique)) continue;
        const double Li = L[size_t(i)];
        p.SetCurrentY(e.Top - MargeHauteCadre + T);
        switch (CentrageEtiquettes[size_t(i)]) {
          case 1: p.SetCurrentX(std::max(0.0, PW / 2 - Li)); break;
          case 2: p.SetCurrentX(std::max(0.0, W / 2 - Li + G)); break;
          case 3: {
            const double gauche = e.Left, droite = gauche + e.Width, c = PositionCentre;
            const double o = droite < c ? e.Width - 2 * Li : gauche < c && c < droite ? e.Width / 2 - Li : 0;
            p.SetCurrentX(std::max(0.0, o + gauche - MargeGaucheCadre + G));
            break;
          }
          default: break;  // where the previous text ended
        }
        ImprimeTexteEnrichi(-1, F, S1, s1, grasLegendes, legendes[size_t(i)]);
      }
      // One call, one page: the document is ended once, here.
      p.EndDoc();
      resultat = 1;
    }
  } catch (const vb::RuntimeError& e) {
    erreur = e.number();
  } catch (...) {
    erreur = 5;
  }
  EtiquettesModifiees = 0;
  if (resultat == 0) {
    try {
      p.EndDoc();
    } catch (...) {
      // The document is ended as far as the printer allows; the error is said below.
    }
  }
  AfficheErreurExecution(erreur);
  return resultat;
}
