// The computation of the coverage window, its curve, read-out and exports,
// and the windows opened from it.

#include <exception>
#include <tuple>
#include <utility>
#include <vector>

#include "app/coverage/coverage_curve.h"
#include "app/coverage/coverage_inputs.h"
#include "app/coverage/windows/faustel.h"
#include "app/coverage/windows/la_coherence.h"
#include "app/distributions/evaluation/curve_points.h"
#include "app/frequentist/interval_lists.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_contracts.h"
#include "app/output/simple_results_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/shown_state.h"
#include "app/plotting/curve_plotter.h"
#include "app/plotting/plot_window_rules.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/plotting/text_table_export.h"
#include "app/texts/interface_words.h"
#include "app/support/file_operations.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/control_captions.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// Sizes typed in the boxes go through this one conversion, in the study as in
// BoutonCoherence_Click, so both read a box the same way.
int32_t EntierLong(const tk::TextBox& box) { return int32_t(vb::CLng(LitNombre(box))); }

}  // namespace

double Faustel::Niveau() { return LitNombre(ListeConfiance.Text()); }

// Returns true once a box has been refused, and the caller must then stop. The boxes checked are
// those of the mode in use plus the N box, which serves both modes; the first one that fails ends
// the search.
bool Faustel::RefuseIllisible() {
  // One frame names both parameters: " φ1   φ2 ".
  const std::string phis = NomDeChamp(CadrePhi(1));
  // The name is cut at its first space: "φ1   φ2" gives "φ1" and, once trimmed, "φ2". Without a
  // space, find returns npos, npos + 1 wraps to 0, and both names become the whole text.
  const std::string phi1 = phis.substr(0, phis.find(' ')), phi2 = Trim(phis.substr(phis.find(' ') + 1));
  const bool grille = CaseTable.Value() == tk::vbChecked;
  std::vector<std::pair<const tk::TextBox*, std::string>> boites{{&TexteNN, NomDeChamp(EtiqNN)}};
  if (grille) {
    boites.insert(boites.end(), {{&Texten(1), "n1"}, {&Texten(2), "n2"}, {&TextePhi(1), phi1},
                                 {&TextePhi(2), phi2}, {&TexteRho(2), NomDeChamp(EtiqParam2)},
                                 {&TexteCPhi, NomDeChamp(CadreOptionPhi)}});
  } else {
    boites.insert(boites.end(), {{&Texteng(1), "n1"}, {&Texteng(2), "n2"}, {&TextePhig(1), phi1},
                                 {&TextePhig(2), phi2}});
  }
  // An empty box has its own rule; a text that is no number is refused.
  for (const auto& [boite, champ] : boites) {
    // A hidden box is passed over, so a text left in it cannot block a study that does not show
    // it.
    if (!boite->Visible() || Trim(boite->Text()).empty() || NombreLisible(boite->Text())) continue;
    RefuseNombreIllisible(champ, boite->Text());
    EtapeSansErreur([&] { DonneFocus(const_cast<tk::TextBox&>(*boite)); });
    return true;
  }
  return false;
}

// Runs one study from the boxes to the curve: gather and correct the request, compute it, then
// replace the text and the members behind the curve. Those members change only after the test for
// a stopped study, so that leaving there needs no undoing of them.
void Faustel::BoutonCouverture_Click() {
  // A box that is no number is refused where it was typed, never read as 0.
  if (RefuseIllisible()) return;
  // What the window shows and what its curve, read-out and exports read, put
  // back whole when the study fails.
  const tk::ShownState avant(*this);
  const std::string texteAvant = Texte.Text();
  // The tuple is deduced by value, so it holds copies, not references. Its order must match the
  // std::tie in the handler below: two neighbours of the same type swapped there would still
  // compile.
  const auto etat = std::tuple{OrdonneeBasse, OrdonneeHaute, AbscisseDebut, AbscisseFin, PhiAffiche,
                               ResultatsCouverture, AbscisseDebutTracee, AbscisseFinTracee, PasAbscisse,
                               OrdonneeBasseTracee, OrdonneeHauteTracee, ValeursTracees};
  std::string titreEchec = FormateLibelle(Caption(), 0);
  try {
    std::optional<std::string> texte;
    DemandeCouverture d;
    // CorrigeNiveau returns the level to use and may fill texte; writing that text back keeps the
    // list in step with the level computed.
    d.alpha = CorrigeNiveau(Niveau(), texte);
    if (texte) ListeConfiance.SetText(*texte);
    d.Modele = Modele;
    d.Plan = Plan;
    d.Parametre = Parametre;
    d.grille = CaseTable.Value() == tk::vbChecked;
    d.N = EntierLong(TexteNN);
    if (d.grille) {
      d.n1 = EntierLong(Texten(1));
      d.n2 = EntierLong(Texten(2));
      d.a = LitNombre(TextePhi(1));
      d.b = LitNombre(TextePhi(2));
      d.c = LitNombre(TexteRho(2));
      d.fixe = OptionC(1).Value();
      d.valeur = LitNombre(TexteCPhi);
      d.tailleVarie = Optionn(1).Value();
      // The grid bounds are corrected on a copy. Its numbers go back into the request, and a box
      // is rewritten only where g carries a new text.
      GrilleCouverture g{d.a, d.b, d.c, {}, {}, {}};
      CorrigeGrille(Modele, Parametre, g);
      if (g.texteA) TextePhi(1).SetText(*g.texteA);
      if (g.texteB) TextePhi(2).SetText(*g.texteB);
      if (g.texteC) TexteRho(2).SetText(*g.texteC);
      d.a = g.a, d.b = g.b, d.c = g.c;
    } else {
      d.n1 = EntierLong(Texteng(1));
      d.n2 = EntierLong(Texteng(2));
      d.a = LitNombre(TextePhig(1));
      d.b = LitNombre(TextePhig(2));
      d.groupe1 = Optiong(1).Value();
    }
    // Local copies: the members receive these bounds further down, once the study is known to have
    // run to its end.
    double debut = AbscisseDebut, fin = AbscisseFin;
    PrepareDemande(d, debut, fin);
    // Plan 0 with parameter 2 counts as plan 1 for the title and the choice of method, while
    // d.Plan keeps the chosen value. Plan 2 stays 2 whatever the parameter.
    const int16_t plan = Plan < 2 && Parametre == 2 ? 1 : Plan;
    std::string titre =
        FormateLibelle(OptionModele(Modele).Caption(), 1) + " - " + FormateLibelle(OptionInf(plan).Caption(), 1);
    titreEchec = titre;
    // Position 0 is treated as 1. Positions count from 1 and the vector from 0: position 3 reads
    // IndicesMethodes[2], and a position past the end gives method 0.
    const int p = PositionMethode == 0 ? 1 : PositionMethode;
    if (Modele == 1 && plan == 0) {
      d.methode = p <= int(IndicesMethodes.size()) ? IndicesMethodes[size_t(p - 1)] : 0;
    } else {
      d.methode = 0;
      // Outside the case above, the method number is the Tag of the main window's menu entry at
      // this position. With position 0, or without a main window, it stays 0.
      if (PositionMethode != 0 && ExisteFenetreMdi())
        d.methode = int16_t(vb::Val(FenetreMdi().MenuMethode(PositionMethode).Tag()));
    }
    ResultatCouverture r;
    bool arrete = false;
    {
      // A study the user stops leaves the text, the curve and what they
      // were drawn from as the last complete one left them.
      SuiviCalcul suivi(FormateLibelle(Caption(), 0), this);
      tk::SetMousePointer(tk::vbHourglass);
      try {
        r = CalculeCouverture(d, *Routines, suivi.Fonction());
        // A study that asks first runs on Yes; on No it stays empty.
        if (r.question && DemandeConfirmation(r.question->question, r.question->titre, "", "",
                                              r.question->boutons) == tk::vbYes) {
          d.confirme = true;
          r = CalculeCouverture(d, *Routines, suivi.Fonction());
        }
      } catch (...) {
        // The pointer is put back on this path too, then the error goes on to the outer handler,
        // which restores the results.
        tk::SetMousePointer(tk::vbDefault);
        throw;
      }
      tk::SetMousePointer(tk::vbDefault);
      arrete = suivi.Arrete();
    }
    // What the study met is told even when it was stopped after meeting it.
    MontreAvis(r.avis);
    if (arrete) return;
    // Ordinate bounds chosen in BoutonOptions_Click were meant for the previous curve, so a new
    // study starts again from -1.
    OrdonneeBasse = OrdonneeHaute = -1;
    AbscisseDebut = debut;
    AbscisseFin = fin;
    PhiAffiche = Optiong(1).Value() ? d.a : d.b;
    Texte.SetText("");
    Courbe.Cls();
    if (r.strates) {
      double P1 = 0, Q1 = 0, P2 = 0, Q2 = 0;
      int16_t option = 0;
      std::string strates;
      const std::string caption = FormateLibelle(Caption(), 0);
      FeuillePoissonStrate().initialisePoissonStrate(*this, 0, 2, caption, 10, P1, Q1, P2, Q2, option, strates);
    }
    ResultatsCouverture = r.grille;
    if (plan == 0) titre += FinTitreCouverture(Modele, d.a, d.b, PhiAffiche, d.n1, r.erreurMoyenne, ParametreU);
    Texte.SetText(titre + SautLigne + r.texte);
    Texte.SetVisible(true);
    BoutonLoupe.SetVisible(true);
    // TraceCourbe takes its grid and bounds from the members set above, so it must come after
    // them. A single case gives text without a curve.
    if (d.grille) TraceCourbe();
  } catch (const std::exception&) {
    // The results as the last complete study left them, and the failure told.
    avant.Restore();
    // Guarded so that a failure here cannot keep the members from being restored and the message
    // from being shown.
    EtapeSansErreur([&] { Texte.SetText(texteAvant); });
    std::tie(OrdonneeBasse, OrdonneeHaute, AbscisseDebut, AbscisseFin, PhiAffiche, ResultatsCouverture,
             AbscisseDebutTracee, AbscisseFinTracee, PasAbscisse, OrdonneeBasseTracee, OrdonneeHauteTracee,
             ValeursTracees) = etat;
    AfficheMessageNumero(0, 2, titreEchec);
  }
}

// Draws from ResultatsCouverture, the stored grid, without computing the study again, so a new
// ordinate range costs only a redraw. It also leaves behind what the mouse read-out and the text
// export need: the drawn bounds, the values and two names kept in Tags.
void Faustel::TraceCourbe() {
  try {
    const std::vector<tk::Colour> couleurs{0, tk::RGB(167, 67, 113)};
    Courbe.Cls();
    Courbe.SetPicture(QImage());
    // The scale must be in centimetres before the sizes are read, since the margins taken off are
    // 1 and 2.5 in that unit: a picture 11 wide and 4 high leaves 8.5 by 3 for the curve.
    Courbe.SetScaleMode(tk::vbCentimeters);
    const double hauteur = Courbe.ScaleHeight() - 1, largeur = Courbe.ScaleWidth() - 2.5;
    const double alpha = Niveau();
    // This Tag and the one on BoutonCouverture carry the names of the rate and of the abscissa to
    // Courbe_MouseMove.
    Message(0).SetTag(OptioncCouverture(TypeTaux).Caption());
    const bool tailleVarie = Optionn(1).Value();
    std::string abscisse = "n";
    if (!tailleVarie) abscisse = Modele != 3 ? "phi" : OptionP(1).Value() ? "lambda" : "tau";
    BoutonCouverture.SetTag(abscisse);
    const int N = int(ResultatsCouverture.size());
    AbscisseDebutTracee = AbscisseDebut;
    AbscisseFinTracee = AbscisseFin;
    // N points make N - 1 steps: 99 points from 0.01 to 0.99 are 0.98 / 98 = 0.01 apart. A single
    // point, or none, gives 0 instead of a division by zero.
    PasAbscisse = N > 1 ? (AbscisseFin - AbscisseDebut) / (N - 1) : 0;
    const CourbeCouvertureTracee c = ValeursCourbeCouverture(ResultatsCouverture, TypeTaux, TypeLimite, alpha,
                                                             tailleVarie, OptionC(1).Value(), OrdonneeBasse,
                                                             OrdonneeHaute);
    ValeursTracees = c.valeurs;
    OrdonneeBasseTracee = c.bas;
    OrdonneeHauteTracee = c.haut;
    // A study that failed leaves no grid: there is no curve, and the plotter
    // would tell the empty one as a second failure.
    if (N == 0) {
      CacheCourbe();
      return;
    }
    // An empty or reversed range has no width to draw on. The values were stored before this test,
    // so the text export can still read them.
    if (AbscisseFin <= AbscisseDebut) return;
    int16_t dens = 1, genre = c.genre, ecran = 0, axe = -1;
    double haut = c.haut;
    // The span is cut to the N points of the grid, so c.valeurs must hold at least N values.
    TraceGraphique({.Courbes = CourbeUnique(std::span(c.valeurs).first(size_t(N))),
                    .DensRepartition = dens,
                    .Feuille = Courbe,
                    .ModeTrace = genre,
                    .EcranImprimante = ecran,
                    .Redessine = 2,
                    .Hauteur = hauteur,
                    .Largeur = largeur,
                    .BorneInferieure = AbscisseDebutTracee,
                    .BorneSuperieure = AbscisseFinTracee,
                    .Minabscisse = AbscisseDebut,
                    .Maxabscisse = AbscisseFin,
                    .MinOrdonnee = c.bas,
                    .MaxOrdonnee = haut,
                    .AvecAxe = -1,
                    .XAxeSup = c.reference,
                    .AxeOrdonnees = axe,
                    .Limite1 = AbscisseDebutTracee,
                    .Limite2 = AbscisseFinTracee,
                    .DecDistri = 4,
                    .Declim = 4,
                    .Couleurs = couleurs});
    Courbe.SetPicture(Courbe.Image());
    ImageCadreCourbe.SetVisible(true);
    ImageCadreBoutonscourbe.SetVisible(true);
    ImageCadreOptions.SetVisible(true);
  } catch (const vb::RuntimeError&) {
    // A curve that cannot be drawn leaves the results in the text.
  }
}

// The hook through which the axis options window is reached. While it is empty the Options button
// does nothing.
std::function<ContratOptionsAxes*()> FenetreOptionsAxes;

// The options window answers through members of this one, read straight after the call, so the
// call must not return before the user has finished.
void Faustel::BoutonOptions_Click() {
  if (!FenetreOptionsAxes) return;
  FenetreOptionsAxes()->initialiseLDOptions(*this, 0, 0, OrdonneeBasseTracee, OrdonneeHauteTracee, -1, 0);
  // The cancel mark is cleared as it is read; left set, it would make the next choice of bounds
  // look cancelled.
  if (AnnulationOptions != 0) {
    AnnulationOptions = 0;
    return;
  }
  BornesChoisiesCouverture(TypeTaux, OrdonneeMinOption, OrdonneeMaxOption, OrdonneeBasse, OrdonneeHaute);
  TraceCourbe();
}

void Faustel::Courbe_MouseMove(double x) {
  try {
    const std::string texte = ReleveCouverture(x, AbscisseDebutTracee, AbscisseFinTracee, ValeursTracees,
                                               BoutonCouverture.Tag(), Message(0).Tag());
    // Small moves of the mouse often give the same text, and skipping it avoids rewriting the
    // label and the tool tip.
    if (texte == DernierReleve) return;
    DernierReleve = texte;
    Message(0).SetCaption(texte);
    Message(0).SetVisible(true);
    Message(0).ZOrder(0);
    Courbe.SetToolTipText(texte);
  } catch (const vb::RuntimeError&) {
    // The readout under the mouse is a display step.
  }
}

// Places the tick just left of the icon that was used and starts the timer. Both must lie in the
// same frame for the subtraction to hold: the bitmap icon at 850 with a tick 380 wide puts it at
// 470.
void Faustel::MontreCoche(tk::ImageBox& icone) {
  EtapeSansErreur([&] {
    BoutonOK.SetLeft(icone.Left() - BoutonOK.Width());
    BoutonOK.SetVisible(true);
    BoutonOK.ZOrder(0);
    Chrono.SetEnabled(true);
  });
}

// The table goes to a new file beside the chosen one, which replaces it only
// when complete: a failed write leaves no partial file.
void Faustel::BoutonTexte_Click() {
  // The table is built from the values last drawn, not from the boxes, which may have been edited
  // since. The tick appears only when the export reports success.
  if (ExporteTableTexte([this] { return TableCourbeCouverture(AbscisseDebutTracee, AbscisseFinTracee, ValeursTracees); }))
    MontreCoche(BoutonTexte);
}

void Faustel::BoutonBitmap_Click() {
  if (!EnregistreImageChoisie(Courbe.Image())) return;
  MontreCoche(BoutonBitmap);
}

void Faustel::BoutonPressePapier_Click() {
  try {
    tk::Clipboard::Clear();
    tk::Clipboard::SetData(Courbe.Image());
  } catch (const vb::RuntimeError&) {
    return;  // the trap of this step: a run-time error ends it alone
  }
  MontreCoche(BoutonPressePapier);
}

void Faustel::BoutonLoupe_Click() {
  SortieSimpleForm& s = SortieSimple();
  EtapeSansErreur([&] { s.Texte.SetText(Texte.Text()); });
  EtapeSansErreur([&] { s.ZOrder(0); });
  EtapeSansErreur([&] { s.Show(); });
}

// Each window number has its own table, computed for the method on this window's button.
void Faustel::BoutonCoherence_Click() {
  std::string methode;
  double alpha = 0;
  int32_t n = 0, N = 0;
  // Each reading has its own guard, so one that fails leaves the starting value above and the
  // others still go through.
  EtapeSansErreur([&] { methode = BoutonMethode.Caption(); });
  EtapeSansErreur([&] { alpha = Niveau(); });
  EtapeSansErreur([&] { n = EntierLong(Texten(1)); });
  EtapeSansErreur([&] { N = EntierLong(TexteNN); });
  const int p = PositionMethode == 0 ? 1 : PositionMethode;
  // The position is read as in the study, but one past the end of the list falls back to method 1
  // here, not to 0.
  const int16_t indice = p <= int(IndicesMethodes.size()) ? IndicesMethodes[size_t(p - 1)] : 1;
  // Created at the first use and then kept, so what was typed in it is still there the next time.
  // InitCoherence is called at every opening to bring it up to date.
  if (!Coherence) Coherence = std::make_unique<LaCoherence>();
  EtapeSansErreur([&] { Coherence->InitCoherence(Modele, methode, indice, n, N, alpha); });
  EtapeSansErreur([&] { Coherence->ZOrder(0); });
  EtapeSansErreur([&] { Coherence->Show(); });
  EtapeSansErreur([&] { Coherence->ZOrder(0); });
}
