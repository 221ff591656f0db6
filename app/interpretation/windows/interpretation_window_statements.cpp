// The interpretation window's computation: the boxes read into one run of the
// statements, then the statements and guarantees on the curves, the summary
// box, the results list and the interval marks.
#include <algorithm>

#include "app/interpretation/statement_texts.h"
#include "app/interpretation/statements.h"
#include "app/interpretation/windows/interpretation_window.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/shared/windows/significance_panel.h"
#include "app/support/label_markup.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// Runs one computation of the window and shows its results. CalculeEnonces copies the boxes and
// the distribution's parameters into one record, has the statements evaluated and worded, then
// passes the texts to the drawing methods. Drawing leaves each marked-up text in its control's
// tag, and RemplitListeResultats builds the results list from those tags and captions, so it has
// to come after the drawing. RefaireTest, raised when the decimals change, decides whether the
// test panel is redrawn too. A runtime error ends the run quietly, with the focus and the mouse
// pointer restored.
constexpr tk::Colour kBleuFonce = 0x800000, kVert = 0x8000;

// The width of a marked-up text from the current x, nothing drawn.
double Mesure(tk::PictureBox& p, const std::string& texte) {
  // The negative width asks for a measure, which the call writes back into the same variable.
  float largeur = -1;
  DessineTexteEnrichi(0, 0, largeur, kTailleEnrichi, kIndiceEnrichi, texte, p);
  return largeur;
}

}  // namespace

void PIF::ResultatAscii(const std::string& Q) {
  const std::string t = ConvertitBalisesEnTexte(Q);
  // Blank texts add no line, so a control with an empty tag can be passed as it is. Trim serves
  // the test alone: "    t=1.40  p=0.19" keeps its four spaces and is listed with six.
  if (!Trim(t).empty()) ListeResultats.AddItem("  " + t);
}

void PIF::AfficheEnonce(tk::PictureBox& C, const std::string& CX) {
  try {
    C.SetHeight(CadreCourbe(1).Height());
    C.SetCurrentX(0);
    const double largeur = Mesure(C, CX);
    // Centres the text on a scale one unit wide: a width of 0.4 starts at 0.3 and ends at 0.7. A
    // text wider than 1 starts below 0 and overflows equally on both sides.
    C.SetCurrentX((1 - largeur) / 2);
    C.SetCurrentY(C.ScaleTop() + 0.97 * C.ScaleHeight() - C.TextHeight("P"));
    const tk::Colour couleur = C.ForeColor();
    // Colours hold blue in the high byte, so 0x800000 is red 0, green 0, blue 128.
    C.SetForeColor(kBleuFonce);
    float tout = 1000000;
    DessineTexteEnrichi(0, 0, tout, kTailleEnrichi, kIndiceEnrichi, CX, C);
    C.SetForeColor(couleur);
    C.ZOrder(0);
  } catch (const vb::RuntimeError&) {
    // A statement that cannot be drawn leaves the curve as it is.
  }
}

void PIF::afficheGarantie(tk::PictureBox& C, const std::string& CX) {
  try {
    C.SetCurrentX(0);
    const double largeur = Mesure(C, CX);
    C.SetCurrentX((1 - largeur) / 2);
    C.SetCurrentY(C.ScaleTop());
    const tk::Colour couleur = C.ForeColor();
    C.SetForeColor(kVert);
    float tout = 1000000;
    DessineTexteEnrichi(0, 0, tout, kTailleEnrichi, kIndiceEnrichi, CX, C);
    C.SetForeColor(couleur);
  } catch (const vb::RuntimeError&) {
    // A statement that cannot be drawn leaves the curve as it is.
  }
}

// Redraws the significance test for modes 1 and 3; in another mode nothing is drawn. Mode 3 with a
// correlation is tried before plain mode 3, whose condition it also meets.
void PIF::AfficheTest() {
  const int16_t trace = ParametreVR > 1 ? -1 : 0;
  const ControlesTest panneau{Etoiles, test1(0), test1(1), test1(2), CaseTest};
  const DecimalesTest decimales{DecimalesDistribution, DecimalesDistribution, DecimalesLimites, DecimalesProbabilites};
  if (ModeDistribution == 1) {
    AfficheTestSignification(ModeDistribution, 0, panneau,
                             {EffetObserve, MelangeE[1], 0, 0, MelangeP[1], MelangeQ[1], ParametreR}, StatistiqueF,
                             trace, decimales);
  } else if (ModeDistribution == 3 && ModeCorrelation != 0) {
    // A local variable stands in for the statistic, so the correlation case leaves StatistiqueF as
    // it was.
    double f = 0;
    AfficheTestSignification(8, 0, panneau, {MelangeA[1], 1, ModeCorrelation, MelangeS[1], 1, MelangeR[1], MelangeQ[1]},
                             f, 0, decimales);
  } else if (ModeDistribution == 3) {
    AfficheTestSignification(ModeDistribution, 0, panneau,
                             {MelangeA[1], 1, 0, 0, MelangeP[1], MelangeQ[1], ParametreR}, StatistiqueF, trace,
                             decimales);
  }
}

void PIF::CalculeEnonces() {
  // Read once, so the mode computed and the box that gets the focus back at the end agree even if
  // the options change during the run.
  const bool limite = Lim(1).Value();
  auto termine = [&] {
    if (limite)
      DonneFocus(Limite(1));
    else
      DonneFocus(Proba);
    tk::SetMousePointer(tk::vbDefault);
  };
  try {
    const bool anglais = Langue == 1;
    ListeResultats.Clear();
    ListeResultats.AddItem(anglais ? "Summary" : "Résumé");
    for (int k = 1; k <= 2; ++k)
      if (EtiDis(k).Visible()) {
        ResultatAscii(EtiDis(k).Tag());
        ResultatAscii(Distribution(k).Tag());
      }
    DonneesTextes t;
    t.MotGarantie = FormateLibelle(Lim(2).Caption(), 0);
    tk::SetMousePointer(tk::vbHourglass);
    // In mode 2 the flag stays up, since no test is drawn there.
    if (ModeDistribution != 2 && RefaireTest) {
      RefaireTest = false;
      AfficheTest();
    }
    for (int k = 1; k <= 4; ++k) {
      if (k <= 3) {
        Courbe(k).Cls();
        // Emptied before anything can fail: an empty caption is how RemplitListeResultats knows
        // that a curve has no guarantee to list.
        IntEnonce(k).SetCaption("");
      }
      Freq(k).Cls();
      // AfficheFrequentistes sets a colour for a notable or significant result but does not set
      // the plain one, so last run's colour is removed here.
      Freq(k).SetForeColor(tk::kWindowText);
    }
    Enonces.Cls();
    // Stays hidden unless AfficheResume draws a line, which it does not for a guarantee.
    CadreEnonces.SetVisible(false);
    // A curve whose statement fails this time shades nothing.
    TypesIntervalle = {};

    DonneesEnonces d;
    d.ModeDistribution = ModeDistribution;
    d.ModeCorrelation = ModeCorrelation;
    d.AvecEcart = AvecEcart;
    d.CodesDistri = CodesDistri;
    d.MelangePoids = MelangePoids;
    d.MelangeP = MelangeP;
    d.MelangeQ = MelangeQ;
    d.MelangeR = MelangeR;
    d.MelangeS = MelangeS;
    d.MelangeA = MelangeA;
    d.MelangeD = MelangeD;
    d.MelangeE = MelangeE;
    d.MelangeAEcart = MelangeAEcart;
    d.MelangeQEcart = MelangeQEcart;
    d.MinimaDistri = MinimaDistri;
    d.MaximaDistri = MaximaDistri;
    d.EtiquetteParametre = EtiquetteParametre;
    d.EcartTypeS = EcartTypeS;
    d.ParametreVR = ParametreVR;
    d.DecimalesProbabilites = DecimalesProbabilites;
    d.ModeLimite = limite;
    d.Limite1 = Limite(1).Text();
    d.Limite2 = Limite(2).Text();
    d.Proba = Proba.Text();
    d.FonctionX = FonctionX.Text();
    d.DeuxLimites = CaseLimites.Checked();
    d.Exprimer = CaseExprimer.Checked();
    d.Pourcent = CasePourcent.Checked();
    d.Fonction = Fonction(1).Value() ? 1 : Fonction(2).Value() ? 2 : 0;

    ResultatsEnonces r;
    // Serves when Evaluateur is null; a caller can point Evaluateur at an evaluator of its own
    // instead.
    EvaluateurParCode parCode;
    ::CalculeEnonces(d, Evaluateur ? *Evaluateur : parCode, r);
    if (r.FonctionX != d.FonctionX) FonctionX.SetText(r.FonctionX);
    // A zero factor cannot scale the limits. This exit does without termine() because the focus
    // belongs on the factor to correct, and it leaves the button's tag untouched.
    if (r.FacteurNul) {
      AfficheMessageNumero(50, 6, "", "");
      DonneFocus(FonctionX);
      tk::SetMousePointer(tk::vbDefault);
      return;
    }
    // The run may have normalised a limit, as when -2 becomes 2 for a standard deviation; the box
    // then shows the value really used.
    if (r.Limite1 != d.Limite1) Limite(1).SetText(r.Limite1);
    if (r.Limite2 != d.Limite2) Limite(2).SetText(r.Limite2);
    if (d.DeuxLimites && !r.DeuxLimites) CaseLimites.SetValue(tk::vbUnchecked);

    t.DecimalesLimites = DecimalesLimites;
    t.EtiquetteEcart = EtiquetteEcart;
    t.MinAbscisses = MinAbscisses;
    t.MaxAbscisses = MaxAbscisses;
    t.SigneEchelleInverse = SigneEchelleInverse;
    t.CalculImpossible = CalculImpossible;
    const TextesEnonces x = EcritTextesEnonces(d, r, t);
    AfficheEnonces(x);

    // After the statements, before the results list that reads them.
    AfficheFrequentistes(d, r);

    AfficheResume(x);
    RemplitListeResultats(x);
    MarqueIntervalles(x);
    // Set once everything is drawn, so a run cut short by an error does not set it.
    BoutonCalcule.SetTag("1");
    termine();
  } catch (const vb::RuntimeError&) {
    termine();
  }
}

void PIF::AfficheEnonces(const TextesEnonces& x) {
  if (!x.Garantie[3].empty()) {
    IntEnonce(3).SetCaption(x.Garantie[3]);
    afficheGarantie(Courbe(3), x.Garantie[3]);
  }
  for (int k = 1; k <= 2; ++k)
    if (!x.Garantie[size_t(k)].empty()) {
      IntEnonce(k).SetCaption(x.Garantie[size_t(k)]);
      afficheGarantie(Courbe(k), x.Garantie[size_t(k)]);
    }
  // Drawn after the guarantees, because the last text drawn stays in the curve's tag and the
  // results list reads the statement there. This also runs without a guarantee: a failed
  // evaluation has its message here.
  AfficheEnonce(Courbe(3), x.Enonce[3]);
  AfficheEnonce(Courbe(1), x.Enonce[1]);
  AfficheEnonce(Courbe(2), x.Enonce[2]);
}

void PIF::AfficheResume(const TextesEnonces& x) {
  Enonces.SetCurrentX(0);
  Enonces.SetCurrentY(0);
  bool dessine = false;
  // The box is fitted to its first line; it takes the widest.
  double large = 0;
  for (int k = 1; k <= 3; ++k)
    if (!x.Resume[size_t(k)].empty()) {
      // Measuring moves the pen, so its position is put back for the drawing that follows.
      const double x0 = Enonces.CurrentX(), y0 = Enonces.CurrentY();
      Enonces.SetCurrentX(0);
      large = std::max(large, Mesure(Enonces, x.Resume[size_t(k)]));
      Enonces.SetCurrentX(x0);
      Enonces.SetCurrentY(y0);
    }
  // Widened before the lines below the first are drawn, which would be cut
  // at the first one's width.
  auto elargit = [&] {
    // Adds a margin of 20 scale units, converts to twips and rounds to the nearest: 2999.6 becomes
    // 3000.
    const int voulu = int(Enonces.ScaleX(large + 20, Enonces.ScaleMode(), tk::vbTwips) + 0.5);
    // The box just grows here, and no further than the frame's right edge: in a frame 6000 wide, a
    // box at 200 stops at 5800.
    if (Enonces.Width() < voulu) Enonces.SetWidth(std::min(voulu, CadreEnonces.Width() - Enonces.Left()));
  };
  elargit();
  for (int k = 1; k <= 3; ++k) {
    const std::string& ligne = x.Resume[size_t(k)];
    if (ligne.empty()) continue;
    float largeur = float(CadreEnonces.Width());
    if (k == 1) {
      DessineTexteEnrichi(0, 1, largeur, kTailleEnrichi, kIndiceEnrichi, ligne, Enonces);
      // Drawing the first line fits the box to it, so the width is restored for the longer lines
      // below.
      elargit();
    } else {
      Enonces.SetCurrentX(0);
      Enonces.SetCurrentY(Enonces.CurrentY() + 1.4 * Enonces.TextHeight(ligne));
      DessineTexteEnrichi(0, -2, largeur, kTailleEnrichi, kIndiceEnrichi, ligne, Enonces);
    }
    dessine = true;
  }
  CadreEnonces.SetVisible(dessine);
}

void PIF::RemplitListeResultats(const TextesEnonces& x) {
  // An option can be hidden while still ticked, so both are checked before its results are listed.
  if (CaseTest.Checked() && CaseTest.Visible()) {
    ListeResultats.AddItem("");
    ListeResultats.AddItem(FormateLibelle(CaseTest.Caption(), 0));
    ResultatAscii(test1(1).Tag());
    ResultatAscii(test1(2).Tag());
    CadreListe.SetVisible(true);
  }
  if (CaseFrequentistes.Checked() && CaseFrequentistes.Visible()) {
    ListeResultats.AddItem("");
    ListeResultats.AddItem(FormateLibelle(CaseFrequentistes.Caption(), 0));
    for (int k = 1; k <= 4; ++k) ResultatAscii(Freq(k).Tag());
    CadreListe.SetVisible(true);
  }
  ListeResultats.AddItem("");
  if (CaseExprimer.Checked()) {
    if (Fonction(1).Value())
      ListeResultats.AddItem("x=" + FonctionX.Text());
    else if (Fonction(2).Value())
      ResultatAscii(EtiFonction(0).Tag());
    ListeResultats.AddItem("");
  }
  for (int k = 1; k <= 3; ++k) ResultatAscii(x.Resume[size_t(k)]);
  // Pairs each option with its curve; the list follows this order, curve 3 first, not the curves'
  // numbers.
  const std::pair<tk::CheckBox*, int> enonces[] = {
      {&CaseOptionIntervalle, 3}, {&CaseOptionNegligeable, 1}, {&CaseOptionNotable, 2}};
  for (const auto& [option, k] : enonces)
    if (option->Checked() && !IntEnonce(k).Caption().empty()) {
      ListeResultats.AddItem(FormateLibelle(option->Caption(), 0));
      ListeResultats.AddItem("  " + IntEnonce(k).Caption());
      ResultatAscii(Courbe(k).Tag());
    }
  ListeResultats.SetListIndex(0);
  CadreListe.SetVisible(true);
}

void PIF::MarqueIntervalles(const TextesEnonces& x) {
  for (int k = 1; k <= 3; ++k) {
    const size_t i = size_t(k);
    Limites1[i] = x.Limites1[i];
    Limites2[i] = x.Limites2[i];
    // Copied for curves without a mark as well. Kind 1 lies below a limit, 2 above one, 3 between
    // two, and 0 shades nothing: "0.500<δ<1.900" gives 0.5, 1.9 and kind 3.
    TypesIntervalle[i] = x.TypesIntervalle[i];
    if (!x.Marque[i]) continue;
    Courbe(k).SetDrawWidth(4);
    Courbe(k).Line(x.MarqueDebut[i], 0, x.MarqueFin[i], 0, kBleuFonce);
    // The thick pen is for the mark on the axis alone; later lines on this curve get the usual
    // width back.
    Courbe(k).SetDrawWidth(1);
  }
}
