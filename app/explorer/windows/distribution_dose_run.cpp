// The distribution window's dose-simulation run and the histogram of its
// counts; its messages are French only.
#include <QImage>

#include <array>
#include <exception>
#include <string>

#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/draws/dose_simulations.h"
#include "app/explorer/dose_histogram.h"
#include "app/explorer/windows/distribution_window.h"
#include "app/mainwindow/main_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/plotting/abscissa_helpers.h"
#include "app/plotting/curve_plotter.h"
#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "app/support/windows/main_window_seams.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// The run ends before anything was drawn.
struct Fin {};

// Every control is switched in a step of its own, so one that fails does not keep the others from
// being given back. The run calls this with false before simulating and with true afterwards.
void ActiveFenetres(Orvique& w, bool on) {
  if (ExisteFenetreMdi()) {
    frmMdi& m = FenetreMdi();
    EtapeSansErreur([&] { m.SetEnabled(on); });
    EtapeSansErreur([&] { m.M_langue.SetEnabled(on); });
    EtapeSansErreur([&] { m.M_Ecran.SetEnabled(on); });
    EtapeSansErreur([&] { m.M_Fichiers.SetEnabled(on); });
  }
  EtapeSansErreur([&] { w.SetEnabled(on); });
}

// The window given back as it was before the run, nothing drawn.
void AbandonneDoses(Orvique& w) {
  ActiveFenetres(w, true);
  tk::SetMousePointer(tk::vbDefault);
  EtapeSansErreur([&w] { w.CadreCourbe.SetVisible(false); });
  EtapeSansErreur([&w] { w.CadreBoutonscourbe.ZOrder(0); });
}

// Shows the progress window with the number of draws in its title. It is called before each of the
// two simulations, since the caption and the window have to be set again for the second.
void MontreTirages(int32_t N) {
  EtapeSansErreur([&] {
    Tirages& t = FenetreTirages();
    t.SetCaption(std::to_string(N) + " tirages");
    t.Show(0);
  });
  tk::SetMousePointer(tk::vbDefault);
}

}  // namespace

// OptionTrace went only into the plotter's reserve argument, which the plotter
// never read.
void Orvique::TraceTiragesDoses(int16_t& GenreCourbe, std::string& CodeDis, int32_t& NTirages, double MuMoyenne,
                                double MuEcartType, double BetaMoyenne, double BetaEcartType, double Sigma,
                                double Repere, int16_t /*OptionTrace*/, double& BorneInf, double& BorneSup,
                                int16_t& NClasses, double& PasClasse) {
  // DistributionDiscrete is lent to the plotter further down, where it takes the value -2 or 1.
  // The entry value is kept here so that it can be put back, because the rest of the window reads
  // it as -1 or 0.
  const int16_t discreteAvant = DistributionDiscrete;
  const bool discrete = DistributionDiscrete != 0;
  BornesDoses bornes;
  DosesObservees doses;
  try {
    // A new simulation is wanted only when the box is ticked and no earlier draw can still serve;
    // TirageDisponible goes back to 0 in EffaceResultats and after a failed run.
    const bool demande = TirageDisponible == 0 && CaseTirer.Value() == tk::vbChecked;
    bornes = TextesBornesDoses(BorneInf, BorneSup, Repere, discrete, DecimalesLimite);
    if (bornes.decimales >= 0) {
      const std::string d = std::to_string(bornes.decimales);
      // The box's change would run the main calculation: the window's guard swallows it.
      if (Decimales(1).Text() != d) {
        // Decimales_Change ends in CalculeLaDistribution(0), so the flag has to be up before the
        // text is written.
        CalculSuspendu = -1;
        Decimales(1).SetText(d);
      }
    }
    // Short way out: the curve is on view, not crossed out, needs no redrawing and no draw is
    // asked for. Only the bounds and the mark of Repere are then refreshed, and neither the
    // simulation nor the histogram runs.
    if (CourbeARetracer == 0 && !BarreCourbe.Visible() && !demande && CadreCourbe.Visible()) {
      Courbe.Cls();
      MinAbs.SetText(bornes.inf);
      MaxAbs.SetText(bornes.sup);
      PlaceValeurAbscisse(1, Courbe, Repere, "", BorneInf, BorneSup, DecimalesLimite);
      CourbeARetracer = 0;
      return;
    }
    // A full redraw drops the picture as well as the drawing, since the previous run stored its
    // finished curve as the picture of the box.
    Courbe.SetPicture(QImage());
    Courbe.Cls();
    Message(0).SetCaption("");
    for (size_t i = 0; i < doses.a.size(); ++i) {
      // A count a may equal its total n but not exceed it: 3 out of 10 gives the label "3/10",
      // while 11 out of 10 shows the message and leaves through Fin, before the menus are
      // disabled.
      if (doses.a[i] > doses.n[i]) {
        tk::MsgBox("erreur données: a > n", tk::vbOKOnly);
        throw Fin{};
      }
      doses.etiquettes[i] = std::to_string(doses.a[i]) + "/" + std::to_string(doses.n[i]);
    }
  } catch (const Fin&) {
    AbandonneDoses(*this);
    return;
  } catch (const vb::RuntimeError&) {
    AbandonneDoses(*this);
    return;
  }

  // From here on a failing step is passed over.
  NClasses = 400;
  // Back to zero until the simulation has returned, so a run that goes no further does not show
  // the former number of draws.
  EtatCourbe.TiragesEffectues = 0;
  ActiveFenetres(*this, false);
  int16_t statut = 0;
  bool annule = false;
  // With the code "Special" nothing is simulated: the histogram is built from the ComptesSpeciaux
  // read earlier, and EtatCourbe.EtatTirage keeps the value it had on entry.
  if (CodeDis != "Special") {
    int16_t etat = 0;
    if (SimulationDoses) {
      MontreTirages(NTirages);
      EtapeSansErreur([] {
        if (FenetresPrincipales.Calc && FenetresPrincipales.Calc->Feuille().Loaded())
          FenetresPrincipales.Calc->Feuille().Unload();
      });
      EtapeSansErreur([&] {
        SimulationDoses->SimuleDosesNonInformatif(doses, NTirages, NClasses, BorneInf, BorneSup, statut, etat);
      });
      // A cancelled first simulation (statut -1) stops the run here. Any other outcome clears
      // statut and goes on to the second simulation, which shares the bounds, the class count and
      // etat with the first.
      if (statut != -1) {
        statut = 0;
        MontreTirages(NTirages);
        EtapeSansErreur([&] {
          SimulationDoses->SimuleDoses(doses, MuMoyenne, MuEcartType, BetaMoyenne, BetaEcartType, Sigma, NTirages,
                                       NClasses, BorneInf, BorneSup, statut, etat);
        });
      }
    } else {
      // No simulator is installed: -2 leads to the message "Tirage non disponible" below and to
      // the drawing box being unticked and disabled.
      etat = -2;
    }
    ActiveFenetres(*this, true);
    tk::SetMousePointer(tk::vbHourglass);
    // A negative etat marks the draw as unusable, so the next call with the box ticked simulates
    // again.
    TirageDisponible = etat >= 0 ? -1 : 0;
    EtatCourbe.EtatTirage = etat;
    EtatCourbe.TiragesEffectues = NTirages;
    if (statut == -1) {
      tk::MsgBox("Tirage annulé", tk::vbOKOnly);
      annule = true;
    } else if (statut == 1) {
      tk::MsgBox(std::to_string(NTirages) + " tirages", tk::vbOKOnly);
    }
  }

  bool dessine = false;
  if (!annule && (CodeDis == "Special" || CaseTirer.Value() == tk::vbChecked)) {
    if (EtatCourbe.EtatTirage == -1) {
      tk::MsgBox("Erreur Tirage", tk::vbOKOnly);
    } else if (EtatCourbe.EtatTirage == -2) {
      tk::MsgBox("Tirage non disponible", tk::vbOKOnly);
      EtapeSansErreur([this] {
        CaseTirer.SetEnabled(false);
        CaseTirer.SetValue(tk::vbUnchecked);
      });
    } else {
      // Class width over the whole range: bounds 0 and 2 with 400 classes give 0.005.
      PasClasse = (BorneSup - BorneInf) / NClasses;
      AbscisseMinCourbe = BorneInf;
      AbscisseMaxCourbe = BorneSup;
      double s = 0;
      // A discrete law takes its classes from the counts instead of the fixed 400: 21 entries make
      // 20 classes, and with bounds 1 and 20 the step s is (20 - 1 + 1) / 20 = 1.
      if (discrete && !ComptesSpeciaux.empty()) {
        NClasses = int16_t(ComptesSpeciaux.size() - 1);
        s = vb::CLng((BorneSup - BorneInf + 1) / NClasses);
      }
      const HistogrammeDoses h = CalculeHistogrammeDoses(ComptesSpeciaux, GenreCourbe, NTirages, NClasses, PasClasse,
                                                         discrete, s);
      const int32_t points = int32_t(h.points.size()) - 1;
      // Stays 0 if the plotting step fails before it returns, so a failure and a plot that returns
      // 0 end in the same branch, with no curve shown.
      int16_t resultat = 0;
      EtapeSansErreur([&] {
        // Entry 0 of the points is left out; the plotted curve starts at entry 1.
        const TableCourbes courbes = CourbeUnique(std::span(h.points).subspan(1));
        DistributionDiscrete = discrete ? -2 : 1;
        int16_t genre = GenreCourbe, mode = DistributionDiscrete, cible = 0, axe = 0;
        double maximum = h.maximum;
        resultat = TraceGraphique({.Courbes = courbes,
                                   .DensRepartition = genre,
                                   .AvecCourbeAjoutee = 1,
                                   .Feuille = Courbe,
                                   .ModeTrace = mode,
                                   .EcranImprimante = cible,
                                   .BorneInferieure = BorneInf,
                                   .BorneSuperieure = BorneSup,
                                   .Minabscisse = BorneInf,
                                   .Maxabscisse = BorneSup,
                                   .MaxOrdonnee = maximum,
                                   .AvecAxe = -1,
                                   .AxeOrdonnees = axe,
                                   .DisCentre = Repere,
                                   .DecDistri = DecimalesDistribution,
                                   .Declim = DecimalesLimite,
                                   .Couleurs = {0, tk::QBColor(8)}});
      });
      // Put back outside the step above, so it is restored even when the plotting fails.
      DistributionDiscrete = discreteAvant;
      if (resultat == 0) {
        if (statut != -1) tk::MsgBox("Erreur Tirage", tk::vbOKOnly);
      } else {
        dessine = true;
        EtapeSansErreur([this] { Courbe.SetPicture(Courbe.Image()); });
        // For kinds 2 and 3 the ordinates are kept as they are; for the others each is multiplied
        // by the class width, so 0.8 with a width of 0.005 is stored as 0.004. PasClasse is a
        // reference, so the caller sees the 1 too.
        if (GenreCourbe == 2 || GenreCourbe == 3) PasClasse = 1;
        TirageCourant.assign(size_t(points) + 1, 0.0);
        // The copy is shifted by one place: entry 2 receives point 1, and entries 0 and 1 stay at
        // zero.
        for (int32_t j = 2; j <= points; ++j) TirageCourant[size_t(j)] = h.points[size_t(j) - 1] * PasClasse;
        if (ExisteFenetreMdi()) EtapeSansErreur([] { FenetreMdi().MenuVisualiser.SetEnabled(true); });
      }
    }
  }

  ActiveFenetres(*this, true);
  tk::SetMousePointer(tk::vbDefault);
  if (dessine) {
    EtapeSansErreur([&] {
      MinAbs.SetText(bornes.inf);
      MaxAbs.SetText(bornes.sup);
    });
    EtapeSansErreur([this] {
      CadreEnonce.SetVisible(false);
      // Hiding BarreCourbe is what declares the curve valid again: InfSup_Click and the short way
      // out above both test it.
      BarreCourbe.SetVisible(false);
      CadreCourbe.SetBackColor(Courbe.BackColor());
      CadreCourbe.SetVisible(true);
      CadreBoutonscourbe.SetEnabled(true);
      BoutonLoupe.SetEnabled(true);
    });
    PlaceValeurAbscisse(1, Courbe, Repere, "", BorneInf, BorneSup, DecimalesLimite);
    EtapeSansErreur([this] {
      // A top of 0 means that the curve frame fills the window and covers the notation, which is
      // therefore written again inside the curve, 1% from its left edge and 5% from its top.
      if (CadreCourbe.Visible() && CadreCourbe.Top() == 0) {
        Courbe.SetCurrentX(Courbe.ScaleLeft() + 0.01 * Courbe.ScaleWidth());
        Courbe.SetCurrentY(Courbe.ScaleTop() + 0.05 * Courbe.ScaleHeight());
        float largeur = 1000000;
        DessineTexteEnrichi(0, 0, largeur, 8.25f, 6, NomDis.Tag(), Courbe);
      }
    });
  } else {
    EtapeSansErreur([this] { CadreCourbe.SetVisible(false); });
  }
  EtapeSansErreur([this] { CadreBoutonscourbe.ZOrder(0); });
}
