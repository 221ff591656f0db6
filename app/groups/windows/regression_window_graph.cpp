// The regression window's graphs: the small one drawn after each computation,
// the large one in the place of the rows with the read-out under the pointer,
// and its copy to the clipboard, bitmap file and text table, each confirmed
// by a tick for two seconds.
#include <vector>

#include "app/distributions/evaluation/curve_points.h"
#include "app/groups/regression_graph.h"
#include "app/groups/windows/regression_window.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/plotting/curve_plotter.h"
#include "app/plotting/plot_window_rules.h"
#include "app/support/windows/caught_errors.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"

namespace tk = tarvo::tk;

// For the Graphe array the handler receives the element's index first, so one method serves both
// graphs. Of the mouse position only the horizontal part is passed on, because the read-out
// depends on the abscissa alone.
void Reg::LieEvenementsGraphe() {
  BoutonLoupe.Click = [this] { BoutonLoupe_Click(); };
  Graphe.On(&tk::PictureBox::Click, [this](int j) { Graphe_Click(j); });
  Graphe.On(&tk::Control::MouseMove, [this](int j, int, int, double x, double) { Graphe_MouseMove(j, x); });
  BoutonPressePapier.Click = [this] { BoutonPressePapier_Click(); };
  BoutonBitmap.Click = [this] { BoutonBitmap_Click(); };
  BoutonTexte.Click = [this] { BoutonTexte_Click(); };
  Chrono.TimerEvent = [this] { Chrono_Timer(); };
}

// Runs inside the computation's error trap: a failure here is its message 3.
void Reg::TraceGraphesRegression() {
  const AjustementRegression& r = Ajustement;
  // Option 8 gets no curve: both pictures are wiped and the exports hidden, so that an empty graph
  // cannot be exported.
  if (OptionDeg(8).Value()) {
    Graphe(1).Cls();
    Graphe(2).Cls();
    BoutonPressePapier.SetVisible(false);
    BoutonBitmap.SetVisible(false);
    BoutonTexte.SetVisible(false);
  } else {
    const std::vector<tk::Colour> couleurs{0, tk::RGB(74, 85, 221)};
    const int16_t D = NombreDecimales;

    const CourbeRegression petit = PetitGrapheRegression(r);
    tk::PictureBox& g1 = Graphe(1);
    g1.SetScaleMode(tk::vbCentimeters);
    // The sizes must be read while the scale is still in centimetres; SetScaleWidth(1) just below
    // replaces that scale with one of its own. Half a centimetre is kept free in each direction.
    double hauteur = g1.ScaleHeight() - 0.5, largeur = g1.ScaleWidth() - 0.5;
    g1.SetScaleWidth(1);
    g1.SetForeColor(tk::QBColor(4));
    int16_t dens = 1, mode = 9, ecran = 0, axe = 1;
    double haut = petit.ordonneeMax;
    TraceGraphique({.Courbes = CourbeUnique(petit.ordonnees),
                    .DensRepartition = dens,
                    .Feuille = g1,
                    .ModeTrace = mode,
                    .EcranImprimante = ecran,
                    .Redessine = 2,
                    .Hauteur = hauteur,
                    .Largeur = largeur,
                    .BorneInferieure = r.abscisseTraceMin,
                    .BorneSuperieure = r.abscisseMax,
                    .Minabscisse = r.abscisseMin,
                    .Maxabscisse = r.abscisseMax,
                    .MinOrdonnee = petit.ordonneeMin,
                    .MaxOrdonnee = haut,
                    .AxeOrdonnees = axe,
                    .Limite1 = r.abscisseMin,
                    .Limite2 = r.abscisseMax,
                    .DecDistri = D,
                    .Declim = D,
                    .Couleurs = couleurs});
    ImageCadreGraphe(1).SetVisible(true);
    BoutonLoupe.SetVisible(true);
    // The marks are placed in units of the data, so they can only be drawn once the curve's plot
    // has set the picture's scale.
    MarqueMoyennes(g1);

    // The large graph takes the ordinate range found for the small one as its starting point.
    // Graphe_Click makes the picture visible before it computes, which is what brings the drawing
    // here.
    if (Graphe(2).Visible()) {
      const CourbeRegression grand = GrandGrapheRegression(r, petit.ordonneeMin, petit.ordonneeMax);
      // Kept because the read-out and the text table work from these ordinates without a new fit.
      OrdonneesGraphe = grand.ordonnees;
      tk::PictureBox& g2 = Graphe(2);
      g2.SetScaleMode(tk::vbCentimeters);
      hauteur = g2.ScaleHeight() - 1;
      largeur = g2.ScaleWidth() - 5.5;
      g2.SetScaleWidth(1);
      g2.SetForeColor(tk::QBColor(4));
      // The variables shared with the first plot are set again, so the second does not depend on
      // what the first left in them.
      dens = 1, mode = 9, ecran = 0, axe = -1;
      haut = grand.ordonneeMax;
      // The large curve runs up to abscisseTraceMax, where the small one stops at abscisseMax. The
      // read-out and the text table use these same two bounds with the stored ordinates; changing
      // them here alone would shift every value read.
      const double a = r.abscisseTraceMin, b = r.abscisseTraceMax;
      // A result of 0 leaves the exports as they were and draws no marks.
      if (TraceGraphique({.Courbes = CourbeUnique(grand.ordonnees),
                          .DensRepartition = dens,
                          .Feuille = g2,
                          .ModeTrace = mode,
                          .EcranImprimante = ecran,
                          .Redessine = 2,
                          .Hauteur = hauteur,
                          .Largeur = largeur,
                          .BorneInferieure = a,
                          .BorneSuperieure = b,
                          .Minabscisse = a,
                          .Maxabscisse = b,
                          .MinOrdonnee = grand.ordonneeMin,
                          .MaxOrdonnee = haut,
                          .AvecAxe = -1,
                          .AxeOrdonnees = axe,
                          .Limite1 = a,
                          .Limite2 = b,
                          .DecDistri = D,
                          .Declim = D,
                          .Couleurs = couleurs}) != 0) {
        BoutonPressePapier.SetVisible(true);
        BoutonBitmap.SetVisible(true);
        BoutonTexte.SetVisible(true);
        MarqueMoyennes(g2);
      }
    }
  }
  Graphe(1).SetDrawWidth(6);
  Graphe(2).SetDrawWidth(6);
}

// An "o" centred on each observed mean.
void Reg::MarqueMoyennes(tk::PictureBox& graphe) {
  // Entrees is filled row by row, so z and y have the same length, and element 0 is the window's
  // row 1. Half the size of a character is taken off because printing starts at its corner: for z
  // = 3 and a width of 0.2, it starts at 2.9.
  for (size_t g = 0; g < Entrees.z.size(); ++g) {
    graphe.SetCurrentX(Entrees.z[g] - graphe.TextWidth("0") / 2);
    graphe.SetCurrentY(Entrees.y[g] - graphe.TextHeight("0") / 2);
    graphe.Print("o");
  }
}

void Reg::BoutonLoupe_Click() { Graphe_Click(ImageCadreGraphe(2).Visible() ? 2 : 1); }

// The index is ignored: the visibility of the large graph's container decides the direction, so a
// click on either graph or on the magnifier toggles the view. Container and picture are shown
// before the computation, which would otherwise skip the large drawing.
void Reg::Graphe_Click(int) {
  if (!ImageCadreGraphe(2).Visible()) {
    ImageCadreGraphe(2).SetVisible(true);
    Graphe(2).SetVisible(true);
    CalculeRegression(0);
    ImageCadreGraphe(0).SetVisible(false);
  } else {
    // Going back needs no computation. Graphe(2) itself is left visible, so later computations go
    // on redrawing it behind the rows.
    ImageCadreGraphe(0).SetVisible(true);
    ImageCadreGraphe(2).SetVisible(false);
  }
}

void Reg::Graphe_MouseMove(int Index, double X) {
  if (OrdonneesGraphe.empty()) return;  // before the large graph has been drawn there is nothing to read
  try {
    // X is already an abscissa, in the scale of the graph under the pointer. Both graphs are read
    // from the large one's ordinates, so the small one gives no value until the large has been
    // drawn.
    const std::string texte = ReleveGrapheRegression(X, Ajustement.abscisseTraceMin, Ajustement.abscisseTraceMax,
                                                     OrdonneesGraphe, NombreDecimales);
    Graphe(Index).SetToolTipText(texte);
    // The tooltip serves both graphs; the label lies over the large one and is raised in front of
    // it.
    if (Index == 2) {
      Message.SetCaption(texte);
      Message.SetVisible(true);
      Message.ZOrder(0);
    }
  } catch (const vb::RuntimeError&) {
    // A point the pointer cannot be read at (a range of no width) shows no value.
  }
}

// The three exports end without a word on a failure, as they always did;
// only a success shows the tick.
void Reg::BoutonPressePapier_Click() {
  try {
    tk::Clipboard::Clear();
    tk::Clipboard::SetData(Graphe(2).Image());
    // Comes last, so an exception in the copy skips the tick.
    MontreCoche(BoutonPressePapier);
  } catch (...) {
    SignaleErreurCapturee();
  }
}

void Reg::BoutonBitmap_Click() {
  try {
    const std::string chemin = ChoisitFichier("", "", 10, "C", "?");
    // An empty path means no file was chosen: nothing is written and no tick appears.
    if (chemin.empty()) return;
    // A failed write can come back as a number, which is displayed, or as an exception, which goes
    // to the handler below.
    const int erreur = EcritImage(Graphe(2).Image(), chemin);
    if (erreur != 0) {
      AfficheErreurExecution(erreur);
      return;
    }
    MontreCoche(BoutonBitmap);
  } catch (...) {
    SignaleErreurCapturee();
  }
}

void Reg::BoutonTexte_Click() {
  try {
    const std::string chemin = ChoisitFichier("", "", 11, "C", "?");
    if (chemin.empty()) return;
    // Built from the ordinates of the last large drawing, with the bounds they were computed for,
    // and complete before the file is written.
    const std::string table = TableGrapheRegression(Ajustement.abscisseTraceMin, Ajustement.abscisseTraceMax,
                                                    OrdonneesGraphe, NombreDecimales);
    // Only success or failure is returned here, so every failed write is reported as the same path
    // or file access error.
    if (!EcritFichierEntier(chemin, table)) {
      AfficheErreurExecution(vb::err::PathFileAccess);
      return;
    }
    MontreCoche(BoutonTexte);
  } catch (...) {
    SignaleErreurCapturee();
  }
}

// One tick serves the three exports: it is moved level with the button just used and raised in
// front, then the timer is started to remove it.
void Reg::MontreCoche(tk::PictureBox& bouton) {
  BoutonOK.SetTop(bouton.Top());
  BoutonOK.SetVisible(true);
  BoutonOK.ZOrder(0);
  Chrono.SetEnabled(true);
}

void Reg::Chrono_Timer() {
  // The timer would otherwise fire again at each interval; switching it off makes it run once per
  // tick.
  Chrono.SetEnabled(false);
  BoutonOK.SetVisible(false);
}
