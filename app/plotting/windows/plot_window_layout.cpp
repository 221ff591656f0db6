// The plot window's layout on resize, its size boxes with their scroll bars,
// the abscissa boxes and the top of the vertical axis.
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include "app/plotting/plot_window_rules.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/windows/legend_editor.h"
#include "app/plotting/windows/plot_window.h"
#include "app/support/number_display.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {
}

// Lays the window out from the right: the option column keeps its width, and the plot takes what
// is left. The order matters, since later steps read positions set by earlier ones and the redraw
// needs the final size.
void Densite::Disposition() {
  // -1 asks for exactly one layout to be skipped; the state is reset here so that the next one
  // runs.
  if (EtatChargement == -1) {
    EtatChargement = 0;
    return;
  }
  if (WindowState() == tk::vbMinimized) return;
  EtapeSansErreur([this] {
    // Keeps the window at least 6500 wide and 7500 high. A maximised window is first set back to
    // normal, then given its size.
    if (Width() < tk::AsHeld(6500)) {
      if (WindowState() == tk::vbMaximized) SetWindowState(tk::vbNormal);
      SetWidth(6500);
    }
  });
  EtapeSansErreur([this] {
    if (Height() < 7500) {
      if (WindowState() == tk::vbMaximized) SetWindowState(tk::vbNormal);
      SetHeight(7500);
    }
  });
  // A hidden window's inner area is laid out only when it is shown; the
  // layout of the load (and the first drawing before the showing) needs it now.
  EtapeSansErreur([this] {
    if (window() && window()->layout()) window()->layout()->activate();
  });
  EtapeSansErreur([this] {
    // Hiding a visible plot obliges the last step to draw it again; if it was already hidden, an
    // earlier request stays as it was.
    if (Graphique.Visible()) EtiquettesModifiees = -1;
    Graphique.SetVisible(false);
  });
  // Measured only now, after the size limits and the activation of the layout, both of which can
  // change the inner area.
  int W = ScaleWidth(), H = ScaleHeight();
  EtapeSansErreur([&] {
    // During a load that is to end maximised, the window does not have that size yet, so the
    // screen's size is used instead, turned from pixels into twips.
    if (EtatChargement == 1 && EtatFenetreMemorise == tk::vbMaximized) {
      const QRect ecran = QGuiApplication::primaryScreen()->geometry();
      W = ecran.width() * tk::kTwipsPerPixel;
      H = ecran.height() * tk::kTwipsPerPixel - 570;
    }
  });
  // Left edge of the dividing line and right edge of the plot. With W = 12000, a column of 2700
  // and a line of 30, Xt is 9245 and the column starts at 9285.
  const int Xt = W - CadreOptions(1).Width() - Trait.Width() - 25;
  EtapeSansErreur([&] {
    // Down to the foot of the inner area: the window's Height counts its borders too.
    Trait.Move(Xt, 30, Trait.Width(), H - 30);
    CadreHaut.SetWidth(Xt);
  });
  EtapeSansErreur([&] {
    int droite = Xt;
    // Each icon is set against the left edge of the one before, so the list runs from right to
    // left.
    for (tk::ImageBox* b : {&BoutonPressePapier, &BoutonBitmap, &BoutonTexte, &operation, &BoutonOK}) {
      b->SetLeft(droite - b->Width());
      droite = b->Left();
    }
  });
  const int Xr = Xt + Trait.Width() + 10;
  EtapeSansErreur([&] {
    CadreOptions(1).Move(Xr, 0);
    CadreOptions(2).Move(Xr, CadreOptions(1).Height() - 50);
    CadreOptions(3).Move(Xr, CadreOptions(1).Height() + CadreOptions(2).Height() - 50);
    // CadreActions goes to the foot of the column first, because CadreTable is stacked on its top
    // edge.
    CadreActions.Move(Xr, H - CadreActions.Height());
    CadreTable.Move(Xr, CadreActions.Top() - CadreTable.Height());
    EtatLegende.Move(50, ScaleHeight() - EtatLegende.Height());
  });
  int s = 0;
  EtapeSansErreur([&] {
    OptionRepartition(4).SetVisible(false);
    // The curve type buttons need 750 of free height between the last label and the action
    // buttons. With 900 free they are stacked in the column; with 600 they become a strip under
    // the plot, and s takes its 250 off the plot's height.
    if (CadreActions.Top() - (etiq(5).Top() + etiq(5).Height()) > 750) {
      CadreRepartition.SetWidth(1400);
      CadreRepartition.SetHeight(750);
      OptionRepartition(2).Move(50, 250);
      OptionRepartition(3).Move(50, 500);
      CadreRepartition.Move(Xr, CadreActions.Top() - 750);
    } else {
      CadreRepartition.SetWidth(2650);
      CadreRepartition.SetHeight(250);
      const int lefts[] = {0, 0, 725, 1700, 2650};
      for (int i = 2; i <= 4; ++i) OptionRepartition(i).Move(lefts[i], OptionRepartition(1).Top());
      CadreRepartition.Move(Trait.Left() - 2650 - 50, H - 250 - 50);
      s = 250;
    }
  });
  EtapeSansErreur([&] { Graphique.Move(0, 0, Xt, H - s); });
  int hmax = 0, wmax = 0;
  EtapeSansErreur([&] {
    hmax = HauteurMaximale((CadreActions.Top() + CadreActions.Height()) / tk::kTwipsPerCm,
                           CadreHaut.Height() / tk::kTwipsPerCm);
    // Bars count in tenths of a centimetre, and heights are negative so that moving up enlarges: a
    // limit of 12 cm gives -120, and a position of -75 means 7.5 cm.
    AscHauteur.SetMin(-10 * hmax);
  });
  EtapeSansErreur([&] {
    wmax = LargeurMaximale(Graphique.Width() / tk::kTwipsPerCm, CVarnoud != 0);
    AscLargeur.SetMax(10 * wmax);
  });
  EtapeSansErreur([&] {
    // Remembered sizes are fitted to the limits just found, and put in the boxes only when both
    // are known.
    HauteurMemorisee = TailleMemoriseeBornee(HauteurMemorisee, hmax);
    LargeurMemorisee = TailleMemoriseeBornee(LargeurMemorisee, wmax);
    if (!HauteurMemorisee.empty() && !LargeurMemorisee.empty()) {
      Dimension(1).SetText(HauteurMemorisee);
      Dimension(2).SetText(LargeurMemorisee);
    }
  });
  EtapeSansErreur([this] {
    if (EtiquettesModifiees != 0) Dessine_Click();
  });
}

void Densite::Dimension_Change(int i) {
  EtiquettesModifiees = -1;
  // While this guard is raised, Ascenseur_Change does not write back to the box. The bar holds
  // whole tenths, so without it a typed 7.25 would be altered under the user's hands.
  int16_t& garde = i == 1 ? SynchroHauteur : SynchroLargeur;
  garde = -1;
  EtapeSansErreur([&] {
    const int v = ValeurAscenseur(Dimension(i).Text(), i == 1);
    tk::RangeControl& bar = i == 1 ? static_cast<tk::RangeControl&>(AscHauteur) : AscLargeur;
    // A value outside the bar's range leaves the bar where it was.
    if (v >= bar.Min() && v <= bar.Max()) bar.SetValue(v);
  });
  garde = 0;
}

// With toujours set, the bar's value goes into the box even while the guard is raised.
void Densite::Ascenseur_Change(bool hauteur, bool toujours) {
  EtapeSansErreur([&] {
    if (hauteur) {
      if (toujours || SynchroHauteur == 0) Dimension(1).SetText(FormateNombre(-AscHauteur.Value() / 10.0, 1));
    } else if (toujours || SynchroLargeur == 0) {
      Dimension(2).SetText(FormateNombre(AscLargeur.Value() / 10.0, 1));
    }
  });
}

void Densite::Dimension_LostFocus(int i) {
  // The bar's size is handed over with the typed text, so that TailleQuittee can settle on one of
  // them. The result is remembered for the next layout.
  const double s = i == 1 ? -AscHauteur.Value() / 10.0 : AscLargeur.Value() / 10.0;
  Dimension(i).SetText(TailleQuittee(Dimension(i).Text(), s));
  (i == 1 ? HauteurMemorisee : LargeurMemorisee) = Dimension(i).Text();
}

void Densite::RegleBornes() {
  if (BornesModifiees == 0) return;
  // A discrete distribution needs whole bounds. They are written back to the boxes first, because
  // InitLimites below reads the boxes.
  if (DisDiscrete != 0) {
    MinAbs.SetText(BorneEntiereDensite(MinAbs.Text()));
    MaxAbs.SetText(BorneEntiereDensite(MaxAbs.Text()));
  }
  FeuilleEtiquettes().InitLimites(DisDiscrete, LitNombre(MinAbs), LitNombre(MaxAbs), Limite1, Limite2, DecDistri,
                                  Declim);
  // Cleared last, so that an error above leaves the bounds marked for another try.
  BornesModifiees = 0;
}
