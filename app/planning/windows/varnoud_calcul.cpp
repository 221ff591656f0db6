// The sample-size window's computations: P for one group size or a table of
// P by n with its curve, and the smallest n that reaches a target P.
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "app/distributions/evaluation/curve_points.h"
#include "app/planning/group_sizes.h"
#include "app/mainwindow/window_contracts.h"
#include "app/planning/windows/varnoud.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/shown_state.h"
#include "app/plotting/curve_plotter.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/control_captions.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The whole number of a decimals box; a text that is no number is the
// run-time error of the conversion.
int16_t EntierBoite(const tk::TextBox& box) {
  // Refusing here keeps a non-numeric text from reaching Val and CInt, so a bad decimals box ends
  // the computation rather than passing for some number of decimals.
  if (!EstNumerique(box.Text())) vb::Raise(13);
  return vb::CInt(vb::Val(box.Text()));
}

// Stops the computation after its message; nothing is shown as a failure.
struct Arret {};

}  // namespace

// calculP and calculN both reach the replaceable ProbabilitePredictive through this one call. If
// the member holds no function, std::function throws std::bad_function_call, which calcul turns
// into its failure text.
double Varnoud::Probabilite(const DonneesPredictives& d, double n, double& limite, int16_t& statut,
                            int16_t& erreur) {
  return ProbabilitePredictive(d, n, limite, statut, erreur);
}

// Builds one table of the boxes with the text to test and the field name for the message, then
// stops at the first bad entry. A box that the computation Index does not read gets the text "1"
// in place of its own, so what is left in the other panel cannot block this one.
bool Varnoud::RefuseIllisible(int16_t Index) {
  // An empty box has its own rule (a default, a correction or a message).
  struct Saisie {
    // Only a reference to the control is held, for the visibility test and the focus; the text and
    // the field name are copies.
    const tk::Control& boite;
    std::string texte, champ;
  };
  const bool table = CaseTable.Value() == tk::vbChecked;
  // s0 and b0 are read from their tags, which follow what is typed.
  auto typee = [](const tk::TextBox& b) { return Trim(b.Text()).empty() ? b.Tag() : b.Text(); };
  // The order of the rows decides which box is reported when several are unreadable. The second
  // group size counts only for Index 1 with CaseTable ticked, the target P only for Index 2.
  const Saisie saisies[] = {
      {TexteInitiale(1), TexteInitiale(1).Text(), "d0"},
      {TexteInitiale(2), typee(TexteInitiale(2)), "s0"},
      {TexteInitiale(3), TexteInitiale(3).Text(), "q0"},
      {TexteInitiale(4), typee(TexteInitiale(4)), "b0"},
      {Vg2, Vg2.Text(), NomDeChamp(CadreParam1)},
      {Groupes, Groupes.Text(), NomDeChamp(Etiqg)},
      {TexteX, TexteX.Text(), NomDeChamp(EtiIni(0))},
      {TexteEffectif(1), Index == 1 ? TexteEffectif(1).Text() : "1", NomDeChamp(Etiqn)},
      {TexteEffectif(2), Index == 1 && table ? TexteEffectif(2).Text() : "1", NomDeChamp(Etiqn)},
      {TexteP, Index == 2 ? TexteP.Text() : "1", NomDeChamp(EtiqProbaPredictive)},
  };
  for (const Saisie& s : saisies) {
    // A hidden box is skipped whatever it holds, since the user could neither see nor correct it.
    if (!s.boite.Visible() || Trim(s.texte).empty() || NombreLisible(s.texte)) continue;
    RefuseNombreIllisible(s.champ, s.texte);
    // The table holds const references, but the controls are members of this non-const window, so
    // casting the const away is well defined.
    EtapeSansErreur([&] { DonneFocus(const_cast<tk::Control&>(s.boite)); });
    return true;
  }
  return false;
}

// Runs in a fixed order: refuse unreadable boxes, take a snapshot, clear the old result, fill d
// from the boxes, check it, then hand it to calculP or calculN. Those two report failure by
// throwing, and the rollback is done here alone.
void Varnoud::calcul(int16_t Index, int16_t CDensite) {
  // A box that is no number is refused where it was typed, before anything
  // of the window changes: read as 0 it would be computed silently.
  if (RefuseIllisible(Index)) return;
  // What the window shows and what its read-out reads, put back whole when
  // the computation stops or fails.
  const tk::ShownState avant(*this, {&TexteIntervalle(1), &TexteIntervalle(2), &TexteProbaP, &TexteEffectifn,
                                     &TexteEffectif(1), &TexteEffectif(2)});
  // The tuple holds copies, the curve's vector included, so what calculP later assigns to the
  // members leaves it untouched.
  const auto etat = std::tuple{DecimalesLimites, DecimalesProbabilites, DecimalesListe, ProbabiliteCible,
                               ProbabilitesCourbe, PremierEffectif, DernierEffectif, PasEffectif};
  // The order in std::tie must match the order in etat. Several neighbours share a type, such as
  // the three int16_t decimals, so a swap would compile and restore the wrong values.
  auto remet = [&] {
    avant.Restore();
    std::tie(DecimalesLimites, DecimalesProbabilites, DecimalesListe, ProbabiliteCible, ProbabilitesCourbe,
             PremierEffectif, DernierEffectif, PasEffectif) = etat;
  };
  // Clearing comes after the snapshot, so a stopped computation gets its previous result back.
  // Only the panel being computed is emptied.
  if (Index == 1) {
    TexteIntervalle(1).SetText("");
    TexteProbaP.SetText("");
  } else {
    TexteIntervalle(2).SetText("");
    TexteEffectifn.SetText("");
  }
  // Each way out after this point has to set the default pointer again: the Arret handler does so
  // before its return, the other paths on the last line.
  tk::SetMousePointer(tk::vbHourglass);
  try {
    DonneesPredictives d;
    DecimalesLimites = EntierBoite(Decimales(1));
    DecimalesProbabilites = EntierBoite(Decimales(2));
    // The precision is never coarser than 0.0001: 3 decimals would give 0.001 and are held at
    // 0.0001, while 6 decimals give 0.000001.
    d.precision = std::min(0.0001, std::pow(10.0, -DecimalesProbabilites));
    d.gamma = LitNombre(Gamma);
    // The guarantee must lie above 0.5 and at most at 0.99999. Anything else, such as 95, becomes
    // 0.5, and the box is rewritten to show the value used.
    if (d.gamma <= 0.5 || d.gamma > 0.99999) {
      Gamma.SetText("0.50");
      d.gamma = 0.5;
    }
    d.x = LitNombre(TexteX);
    // A blank initial effect counts as 0, and the box is filled so that the window shows what was
    // computed.
    if (Trim(TexteInitiale(1).Text()).empty()) TexteInitiale(1).SetText("0");
    d.d0 = LitNombre(TexteInitiale(1));
    // With a known effect b0 is 0 and its box is not read.
    const bool effetConnu = CaseOptionEffetConnu.Value() == tk::vbChecked;
    d.qInfini = CaseqInfini.Value() == tk::vbChecked;
    d.s0 = std::fabs(LitTag(TexteInitiale(2)));
    d.Sv2 = std::fabs(LitNombre(Vg2));
    d.g = std::fabs(LitNombre(Groupes));
    d.b0 = effetConnu ? 0 : std::fabs(LitTag(TexteInitiale(4)));
    // Either tick, infinite q or known variance, makes q0 infinite, and TexteInitiale(3) is then
    // ignored.
    d.q0 = d.qInfini || CaseOptionVariance.Value() == tk::vbChecked ? kDegresInfinis
                                                                      : std::fabs(LitNombre(TexteInitiale(3)));
    d.standardise = InferenceSur == 2;
    d.TypeEnonce = TypeEnonce;
    // Zero degrees of freedom stop the computation. The focus is set before the throw because the
    // Arret handler returns without moving it.
    if (d.q0 == 0) {
      AfficheMessageNumero(21, 2);
      DonneFocus(TexteInitiale(3));
      throw Arret{};
    }
    // Statement types 2 and 3 use the size of the limit only: -0.5 is computed as 0.5, while
    // TexteX keeps what was typed.
    if (TypeEnonce == 2 || TypeEnonce == 3) d.x = std::fabs(d.x);
    if (InferenceSur == 1 && TypeEnonce == 2) {
      AfficheMessageNumero(901, 901);
      throw Arret{};
    }
    // A zero s0 passes only for inference 2 with a known effect. That is the case in which the
    // division below is skipped, so the divisor there is never 0.
    if (d.s0 == 0 && !(InferenceSur == 2 && effetConnu)) {
      AfficheMessageNumero(24, 2);
      DonneFocus(TexteInitiale(2));
      throw Arret{};
    }
    // For inference 2 the initial effect is expressed in units of s0: d0 = 2 with s0 = 4 becomes
    // 0.5. With a known effect d0 stays as typed.
    if (InferenceSur == 2 && !effetConnu) d.d0 = vb::Divide(d.d0, d.s0);
    if (Index == 1) calculP(d, CDensite);
    else calculN(d);
  } catch (const Arret&) {
    // Arret does not derive from std::exception, so it needs this handler of its own. The user has
    // already had a message, so no failure text is written.
    remet();
    tk::SetMousePointer(tk::vbDefault);
    return;
  } catch (const std::exception&) {
    // Restoring comes first: done after the failure text, it would put the old result back over
    // it.
    remet();
    EtapeSansErreur([&] {
      if (Index == 1) {
        TexteProbaP.SetText(CalculImpossible);
      } else {
        TexteIntervalle(2).SetText("/");
        TexteEffectifn.SetText(CalculImpossible);
      }
    });
  }
  // The casts give both branches the common type Control&. The focus goes to the input of the
  // panel just used, ready for another value.
  DonneFocus(Index == 1 ? static_cast<tk::Control&>(TexteEffectif(1)) : static_cast<tk::Control&>(TexteP));
  tk::SetMousePointer(tk::vbDefault);
}

// Treats a single size as a range of one point, so that one loop serves both cases; only the
// display afterwards differs.
void Varnoud::calculP(const DonneesPredictives& d, int16_t CDensite) {
  const bool table = CaseTable.Value() == tk::vbChecked;
  bool corrige = false;
  const int32_t n = EffectifLu(LitNombre(TexteEffectif(1)), d.qInfini, corrige);
  // When EffectifLu had to correct the size, the box takes the corrected one, so that the size
  // shown is the size computed.
  if (corrige) TexteEffectif(1).SetText(std::to_string(n));
  PlageEffectifs plage;
  plage.premier = plage.dernier = n;
  plage.points = 1;
  if (table) {
    const int32_t N = EffectifLu(LitNombre(TexteEffectif(2)), d.qInfini, corrige);
    if (corrige) TexteEffectif(2).SetText(std::to_string(N));
    plage = PlageTable(n, N);
    // After an exchange of the two ends both boxes are rewritten, so that they agree with the
    // range computed.
    if (plage.echange) {
      TexteEffectif(1).SetText(std::to_string(plage.premier));
      TexteEffectif(2).SetText(std::to_string(plage.dernier));
    }
  }
  const int32_t m = plage.points;
  PremierEffectif = plage.premier;
  PasEffectif = plage.pas;
  // Slot 0 is left unused so that the index is the point number: 5 points take 6 slots, 1 to 5.
  ProbabilitesCourbe.assign(size_t(m) + 1, 0.0);
  ListeP.Clear();
  ListeP.SetText("n -> P");
  // These keep the values of the last point after the loop. The single-size branches below rely on
  // that, their only point being the last.
  int16_t statut = 0, erreur = 0;
  double P = 0, L = 0;
  for (int32_t j = 1; j <= m; ++j) {
    const int32_t nj = EffectifPoint(plage, j);
    // The box serves as a progress display during the loop, and Refresh shows each size before its
    // computation starts.
    TexteEffectif(1).SetText(std::to_string(nj));
    Refresh();
    P = Probabilite(d, nj, L, statut, erreur);
    ProbabilitesCourbe[size_t(j)] = P;
    // A failed point would read as the probability -1.
    const std::string valeur = P < 0 ? CalculImpossible : FormateNombre(P, std::max<int16_t>(3, DecimalesProbabilites));
    // The list gives at least 3 decimals, even when the decimals box asks for fewer.
    ListeP.AddItem("n=" + std::to_string(nj) + " \t " + valeur);
  }
  if (table) {
    DecimalesListe = DecimalesProbabilites;
    // The loop left the last size in this box; the first one is put back so that the range reads
    // as it was entered.
    TexteEffectif(1).SetText(FormateNombreLibre(PremierEffectif));
    DernierEffectif = plage.dernier;
    // The target is taken from the other panel, to be drawn on the curve as XAxeSup.
    ProbabiliteCible = std::fabs(LitNombre(TexteP));
    Courbe.Cls();
    int16_t genre = 0, mode = 0, cible = 0, axe = 0;
    double maxOrd = 1;
    const std::vector<tk::Colour> couleurs{0, 0, 0};
    // subspan(1) drops the unused slot 0, so the curve's first value belongs to PremierEffectif.
    const TableCourbes courbe = CourbeUnique(std::span(ProbabilitesCourbe).subspan(1));
    const int16_t r = TraceGraphique({.Courbes = courbe,
                                      .DensRepartition = genre,
                                      .AvecCourbeAjoutee = 1,
                                      .Feuille = Courbe,
                                      .ModeTrace = mode,
                                      .EcranImprimante = cible,
                                      .BorneInferieure = PremierEffectif,
                                      .BorneSuperieure = DernierEffectif,
                                      .Minabscisse = PremierEffectif,
                                      .Maxabscisse = DernierEffectif,
                                      .MaxOrdonnee = maxOrd,
                                      .AvecAxe = 1,
                                      .CVarnoud = -1,
                                      .XAxeSup = ProbabiliteCible,
                                      .AxeOrdonnees = axe,
                                      .Limite1 = PremierEffectif,
                                      .Limite2 = DernierEffectif,
                                      .DecDistri = DecimalesLimites,
                                      .Declim = DecimalesListe,
                                      .Couleurs = couleurs});
    // A return of 0 from TraceGraphique hides the frame of the curve.
    ImageCadreCourbe.SetVisible(r != 0);
    // Brings the button to the front, or the curve could cover it.
    BoutonLoupe.ZOrder(0);
    // Without a plot window (the window tested on its own) the curve stays in the frame only.
    if (CDensite != 0 && FenetresSeules.Densite) {
      tk::Form& fenetre = FenetresSeules.Densite();
      const int16_t e = Contrat<ContratDensite>(fenetre).InitialiseDensiteVarnoud(
          *this, courbe, 0, 0, 0, EtiqProbaPredictive.Caption(), ProbabiliteCible, 0, PremierEffectif,
          DernierEffectif, 1, 0, DecimalesProbabilites, DecimalesProbabilites);
      // On -1 the plot window is unloaded after the message and not displayed; the curve in this
      // window stays.
      if (e == -1) {
        AfficheMessageNumero(4, 400);
        DechargeFeuille(fenetre);
      } else {
        AfficheFeuille(fenetre, 1);
      }
    }
  } else if ((TypeEnonce == 2 || TypeEnonce == 3) && statut == 99) {
    // For statement types 2 and 3, status 99 is a result and not a failure: no interval to write,
    // and a probability of 0.
    TexteIntervalle(1).SetText("/");
    TexteProbaP.SetText("0");
    return;
  } else {
    // The interval is written before the probability is checked. If that check throws, calcul's
    // rollback removes the interval again.
    if (statut == -1) throw std::runtime_error("limit");
    EcritIntervalle(1, TypeEnonce, L, DecimalesLimites);
    if (erreur == -1 || P < 0) throw std::runtime_error("probability");
    TexteProbaP.SetText("P = " + FormateNombre(P, DecimalesProbabilites));
  }
  // The list and the single P box exclude each other: a table shows the first, one size the
  // second.
  cadreListeP.SetVisible(table);
  TexteProbaP.SetVisible(!table);
}

// Leaves the search to RechercheEffectif, whose callback fixes d and varies only n. calcul has
// already emptied both result boxes, so a branch that writes no interval leaves that box blank.
void Varnoud::calculN(const DonneesPredictives& d) {
  const ResultatRecherche r = RechercheEffectif(
      LitNombre(TexteP), [&](double n, double& L, int16_t& s, int16_t& e) { return Probabilite(d, n, L, s, e); });
  switch (r.issue) {
    // Thrown so that calcul rolls back and writes its failure text.
    case ResultatRecherche::Echec: throw std::runtime_error("search");
    case ResultatRecherche::AuDela: {
      // A target at or above the limit of P is out of reach at any size,
      // not merely beyond the largest one tried.
      int16_t erreur = 0;
      const double limite = ProbabiliteLimite(d, erreur);
      // With a limit of 0.82, a target of 0.90 is reported as unreachable, while 0.80 gives "n >
      // 10000". A limit that could not be computed also ends in the second text.
      if (erreur != -1 && limite >= 0 && std::fabs(LitNombre(TexteP)) >= limite)
        TexteEffectifn.SetText((Langue == 0 ? "inaccessible : P tend vers " : "unreachable: P tends to ") +
                               FormateNombre(limite, DecimalesProbabilites));
      else
        TexteEffectifn.SetText("n > 10000");
      break;
    }
    case ResultatRecherche::Trouve:
      // The P shown is the one at the size found, not the target: n moves in whole steps, so the
      // two can differ.
      TexteEffectifn.SetText("n = " + std::to_string(r.n) + "  (P=" + FormateNombre(r.P, DecimalesProbabilites) + ")");
      EcritIntervalle(2, TypeEnonce, r.limite, DecimalesLimites);
      break;
  }
}
