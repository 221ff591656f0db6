/*
 * Draws curves of constant parameter value in the unit square of two proportions, and solves one
 * proportion from the other. A request enters through TraiteDemande, which checks the boxes, then
 * either computes and draws a curve or calls ResoutPhi and marks the point. Finished curves are
 * fixed into the picture of Courbe, while the mark is drawn on top and goes at the next Cls.
 * TypeParametre, IndexCouleur and NombreDecimales are shared by these steps, and initialiseRphi
 * must set them up before the first request.
 */
#include "app/proportions/windows/rphi.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include "app/distributions/evaluation/curve_points.h"
#include "app/mainwindow/help_contexts.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/shown_state.h"
#include "app/plotting/curve_plotter.h"
#include "app/proportions/limit_curves.h"
#include "app/proportions/windows/dosterk.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/control_captions.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

constexpr int kPixels = 3, kCentimetres = 7;

// The row is the language and the column is TypeParametre, 1 to 6, so column 0 stays blank. In the
// Symbol font, which Design gives the first three options, the letter j shows as phi.
const char* const kParametres[2][7] = {
    {"", "j1-j2", "j1/j2", "[j1/(1-j1)]/[j2/(1-j2)]", "rho équipondéré", "rho pondéré", "Q Yule"},
    {"", "j1-j2", "j1/j2", "[j1/(1-j1)]/[j2/(1-j2)]", "rho unweighted", "rho weighted", "Q Yule"},
};

}  // namespace

Rphi& FenetreLimites() {
  static Rphi fenetre;
  return fenetre;
}

Rphi::Rphi() : Form("Rphi", tk::FormKind::MdiChild) {
  // F1: its section of the proportions window's page.
  SetHelpContextID(kAideDosterkLimites);
  LieEvenements();
}

// A weight read as 0 is replaced by 1, in the box too, so the user sees the value used: 0 and 12
// become 1 and 12.
std::pair<double, double> Rphi::Poids() {
  double w[2] = {};
  for (int g = 1; g <= 2; ++g) {
    w[g - 1] = LitNombre(Ng(g));
    if (w[g - 1] == 0) {
      w[g - 1] = 1;
      Ng(g).SetText("1");
    }
  }
  return {w[0], w[1]};
}

void Rphi::initialiseRphi(Dosterk& Feuille) {
  TypeParametre = 1;
  // The parameter drawn is the one shown.
  OptionPar(1).SetValue(true);
  CadrePoids.SetVisible(false);
  Efface();
  // The number of decimals survives from one opening to the next; this floor matters at the first,
  // when it is still 0.
  if (NombreDecimales < 2) NombreDecimales = 2;
  Decimales.SetText(std::to_string(NombreDecimales));
  if (Langue == 1) TextesRphi(*this);
  else SetCaption("Courbe d'équation 'paramètre = limite'");
  for (int k = 1; k <= 6; ++k) OptionPar(k).SetCaption(kParametres[Langue == 1 ? 1 : 0][k]);
  for (int g = 1; g <= 2; ++g) {
    // Group 1 adds counts 1 and 2, group 2 adds counts 3 and 4. An empty group gets weight 1, the
    // same rule as in Poids.
    double w = LitNombre(Feuille.valeurD(2 * g - 1)) + LitNombre(Feuille.valeurD(2 * g));
    if (w == 0) w = 1;
    Ng(g).SetText(FormateNombreLibre(w));
  }
  tk::SetMousePointer(tk::vbDefault);
}

TableCourbes Rphi::CalculeCourbeLimite(int16_t Type, double L) {
  // Pixels are needed for the point count below: a picture 220 pixels wide gives n = 200.
  Courbe.SetScaleMode(kPixels);
  const int32_t n = vb::CLng(Courbe.ScaleWidth() / 1.1);
  double w1 = 1, w2 = 1;
  if (Type == 5) std::tie(w1, w2) = Poids();
  const std::vector<double> p = ::CalculeCourbeLimite(Type, L, n, w1, w2);
  // Element 0 is left out and n + 1 values are taken from element 1 on, so the computed vector
  // must hold at least n + 2.
  return CourbeUnique(std::span(p).subspan(1, size_t(n) + 1));
}

int16_t Rphi::DessineCourbeLimite(const TableCourbes& courbe, bool Effacement) {
  Courbe.SetScaleMode(kCentimetres);
  // Both sizes must be read in centimetres before the next line, which redefines the horizontal
  // scale as 0 to 1.
  const double hauteur = Courbe.ScaleHeight() - 0.2, largeur = Courbe.ScaleWidth() - 0.2;
  Courbe.SetScaleWidth(1);
  IndexCouleur = CouleurSuivante(IndexCouleur, Effacement);
  const std::vector<tk::Colour> couleurs{0, tk::QBColor(IndexCouleur)};
  // Cls removes the mark of a solved point; curves already fixed into the picture remain beneath
  // the new one.
  Courbe.Cls();
  int16_t genre = 0, mode = 0, cible = -1, axe = 0;
  double maximum = 1;
  TraceGraphique({.Courbes = courbe,
                  .DensRepartition = genre,
                  .AvecCourbeAjoutee = 1,
                  .Feuille = Courbe,
                  .ModeTrace = mode,
                  .EcranImprimante = cible,
                  .Hauteur = hauteur,
                  .Largeur = largeur,
                  .BorneSuperieure = 1,
                  .Maxabscisse = 1,
                  .MaxOrdonnee = maximum,
                  .AxeOrdonnees = axe,
                  .DecDistri = NombreDecimales,
                  .Declim = NombreDecimales,
                  .Couleurs = couleurs});
  // Fixes the new curve into the background, so that later calls to Cls leave it in place.
  Courbe.SetPicture(Courbe.Image());
  return 0;
}

void Rphi::Efface() {
  Courbe.SetPicture(QImage());
  // The empty picture has dropped the old curves. Drawing the line of difference 0 in erasing mode
  // goes through the normal drawing path, which prepares the scale for the border below.
  DessineCourbeLimite(CalculeCourbeLimite(1, 0), true);
  Liste.SetText("");
  // Must follow the drawing above, which advances the colour; the next curve then starts the
  // sequence afresh.
  IndexCouleur = 0;
  const tk::Colour blanc = tk::QBColor(15);
  Courbe.Line(0, 0, 1, 0, blanc);
  Courbe.Line(0, 0, 0, 1, blanc);
  Courbe.Line(0, 1, 1, 1, blanc);
  Courbe.Line(1, 0, 1, 1, blanc);
  Courbe.SetPicture(Courbe.Image());
}

// The list of boxes follows the request: the limit in every case, the known proportion when
// solving, and the weights for parameter 5 alone. A bad text in a box that plays no part does not
// block the request.
bool Rphi::RefuseIllisible(int16_t Resoudre, int16_t Index) {
  std::vector<std::pair<tk::TextBox*, std::string>> boites{{&Limite, NomDeChamp(CadreLimite)}};
  if (Resoudre != 0) boites.push_back({&TextePhi(Index == 1 ? 2 : 1), NomDeChamp(EtiPhi(Index == 1 ? 2 : 1))});
  if (TypeParametre == 5)
    for (int g = 1; g <= 2; ++g) boites.push_back({&Ng(g), NomDeChamp(EtiqPoids(g))});
  // An empty box has its own rule; a text that is no number is refused.
  for (auto& [boite, champ] : boites) {
    if (Trim(boite->Text()).empty() || NombreLisible(boite->Text())) continue;
    RefuseNombreIllisible(champ, boite->Text());
    EtapeSansErreur([&] { DonneFocus(*boite); });
    return true;
  }
  return false;
}

void Rphi::TraiteDemande(int16_t Resoudre, int16_t Index) {
  // A box that is no number is refused where it was typed, never read as 0.
  if (RefuseIllisible(Resoudre, Index)) return;
  // What the window shows, put back whole when the curve or the solving fails.
  const tk::ShownState avant(*this, {&Liste, &TextePhi(1), &TextePhi(2)});
  // Saved apart from the controls because it is a plain field; without it a failed drawing would
  // make the next curve skip a colour.
  const int16_t couleur = IndexCouleur;
  try {
    if (Limite.Text().empty()) Limite.SetText("0");
    const double L = LitNombre(Limite);
    const auto [bas, haut] = BornesLimiteParametre(TypeParametre);
    // The bounds themselves are excluded, and this negated form also refuses a limit that is not a
    // number.
    if (!(L > bas && L < haut)) {
      AfficheMessageNumero(0, 1, FormateNombre(bas, -12) + " < " + FormateLibelle(CadreLimite.Caption(), 0) + " < " +
                                     FormateNombre(haut, -12));
      DonneFocus(Limite);
      return;
    }
    if (Resoudre == 0) {
      // Computed before the list is extended, so a curve that fails here adds no line.
      const TableCourbes courbe = CalculeCourbeLimite(TypeParametre, L);
      Liste.SetText(Liste.Text() + OptionPar(TypeParametre).Caption() + " = " + Limite.Text() + SautLigne);
      DessineCourbeLimite(courbe, false);
      return;
    }
    // For parameter 5, proportion 2 can be solved from proportion 1 but not the reverse.
    if (Index == 1 && TypeParametre == 5) {
      TextePhi(1).SetText("non disponible");
      return;
    }
    const int16_t connu = Index == 1 ? 2 : 1;
    const double v = LitNombre(TextePhi(connu));
    if (v == 0) TextePhi(connu).SetText("0");
    if (v < 0 || v > 1) {
      DonneFocus(TextePhi(connu));
      AfficheMessageNumero(3, 1);
      return;
    }
    double w1 = 1, w2 = 1;
    if (TypeParametre == 5) std::tie(w1, w2) = Poids();
    const double r = ResoutPhi(TypeParametre, connu, v, L, w1, w2);
    // No proportion can be -1, so that value is free to signal that there is no solution.
    if (r == -1) {
      TextePhi(Index).SetText("/");
      return;
    }
    TextePhi(Index).SetText(FormateNombre(r, NombreDecimales));
    Courbe.Cls();
    const tk::Colour c = tk::QBColor(IndexCouleur);
    // phi2 runs along the horizontal axis and phi1 up the vertical one. For phi1 = 0.3 and phi2 =
    // 0.5, the lines go from (0, 0.3) and from (0.5, 0) to meet at (0.5, 0.3). They use the
    // unrounded result.
    const double phi1 = Index == 1 ? r : v, phi2 = Index == 1 ? v : r;
    Courbe.Line(0, phi1, phi2, phi1, c);
    Courbe.Line(phi2, 0, phi2, phi1, c);
  } catch (const std::exception&) {
    avant.Restore();
    IndexCouleur = couleur;
    AfficheMessageNumero(0, 2, FormateLibelle(OptionPar(TypeParametre).Caption(), 0));
  }
}

void Rphi::Decimales_Change() {
  const std::string t = Decimales.Text();
  const double v = vb::Val(t);
  // "08" is rewritten as "8" and "9" is cleared. A rewrite may raise Change again, but the second
  // pass finds a settled text and stops.
  if (EstNumerique(t) && v >= 0 && v <= 8) {
    const std::string entier = std::to_string(vb::CInt(v));
    if (t != entier) Decimales.SetText(entier);
    Ascens.SetValue(vb::CInt(v));
  } else if (!t.empty()) {
    Decimales.SetText("");
  }
  // The box is read again, since the lines above may have rewritten it.
  NombreDecimales = vb::CInt(vb::Val(Decimales.Text()));
}

void Rphi::Decimales_LostFocus() {
  // 0 and 1 are accepted while typing but become 2 on leaving, as does an empty box.
  if (!(vb::Val(Decimales.Text()) > 2)) Decimales.SetText("2");
}

void Rphi::LieEvenements() {
  LoadEvent = [this] {
    EtapeSansErreur([this] {
      SetLeft(0);
      SetTop(0);
    });
  };
  Activate = [] { tk::SetMousePointer(tk::vbDefault); };
  KeyDown = [](int& keyCode, int shift) { GereToucheClavier(-1, keyCode, shift, -1); };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };
  Calcule.Click = [this] { TraiteDemande(0, 0); };
  Limite.KeyPress = [this](int& key) {
    if (key == 13) TraiteDemande(0, 0);
  };
  BoutonPhi.On(&tk::CommandButton::Click, [this](int k) {
    TraiteDemande(1, int16_t(k));
    // The focus goes to the known proportion, ready for another value.
    EtapeSansErreur([&] { DonneFocus(TextePhi(k == 1 ? 2 : 1)); });
  });
  TextePhi.On(&tk::TextBox::KeyPress, [this](int k, int& key) {
    const int autre = k == 1 ? 2 : 1;
    if (key == 13) {
      key = 0;
      // Enter in one box solves the other: after 0.3 typed for proportion 1, it presses the button
      // of proportion 2. Other keys empty the opposite box, whose value no longer matches.
      BoutonPhi(autre).Click();
      return;
    }
    TextePhi(autre).SetText("");
  });
  OptionPar.On(&tk::OptionButton::Click, [this](int k) {
    if (dessin_) return;
    TypeParametre = int16_t(k);
    CadrePoids.SetVisible(k == 5);
  });
  Limite.GotFocus = [this] { SelectionneTout(Limite); };
  Decimales.GotFocus = [this] { SelectionneTout(Decimales); };
  Ng.On(&tk::TextBox::GotFocus, [this](int k) { SelectionneTout(Ng(k)); });
  TextePhi.On(&tk::TextBox::GotFocus, [this](int k) { SelectionneTout(TextePhi(k)); });
  Decimales.Change = [this] {
    if (!dessin_) Decimales_Change();
  };
  Decimales.LostFocus = [this] { Decimales_LostFocus(); };
  auto ascenseur = [this] {
    // The text change moves the bar to the value it already has, so the two controls settle at
    // once.
    if (!dessin_) Decimales.SetText(std::to_string(Ascens.Value()));
  };
  Ascens.Change = ascenseur;
  Ascens.Scroll = ascenseur;
  BoutonEffacer.Click = [this] { EtapeSansErreur([this] { Efface(); }); };
  BoutonFermer.Click = [this] { DechargeFeuille(*this); };
}
