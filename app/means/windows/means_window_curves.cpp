// The curve plotter of the means window: the final distributions of the
// effect, of the standard deviation and of the standardized effect (or of the
// correlation) drawn in their pictures, alone, with a sample, or with the
// fiducial-Bayesian and initial distributions superimposed; their titles,
// legends and axis texts, the enlarged picture with its heading, and what the
// read-out and the exports find afterwards.
#include <algorithm>
#include <utility>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>

#include "app/distributions/evaluation/curve_points.h"
#include "app/means/effect_notation.h"
#include "app/means/windows/means_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/plotting/sample_plot/distribution_curves.h"
#include "app/plotting/sample_plot/sample_plot.h"
#include "app/support/number_display.h"
#include "app/support/windows/caught_errors.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// Draws the curves in pictures 1 to 3, in the second pictures 4 and 5 or, enlarged, in picture 0,
// and keeps the tables that the mouse reading and the exports use. TraceDistributionsEffet guards
// the earlier results around TraceDistributions, which prepares the run, treats curves 1, 2 and 3
// in that order and writes the heading. For each curve TraiteCourbe makes the titles, finds the
// range, draws and stores, with one TraceEnCours handed along. A failure goes through SortieEchec
// into echec_, read once the run is over. The tag "n" marks a picture without a curve.
constexpr tk::Colour kCouleurFinale = tk::RGB(74, 85, 221);
constexpr tk::Colour kCouleurFiducio = tk::RGB(177, 37, 75);
constexpr tk::Colour kCouleurInitiale = tk::RGB(0, 0, 0);
constexpr tk::Colour kBleuFonce = 0x800000;
// The heading is measured, then printed, with this same pair of sizes; another size in one of the
// two passes would put it off centre.
constexpr float kTaille = 8.25f, kIndice = 6.0f;

// Curve 3's range or the heading failed: the computation failed.
struct EchecTrace {};

// The pictures of curve j: its own, then its second one.
std::vector<int> Images(int j, bool correlation) {
  // Correlation uses picture 3 alone. Otherwise curve 1 gives {1, 4}, curve 2 gives {2} and curve
  // 3 gives {3, 5}.
  if (correlation) return {3};
  if (const int q = SecondeImage(j)) return {j, q};
  return {j};
}

}  // namespace

// State of a single TraceDistributions call, handed by reference from step to step. What one curve
// writes is seen by the next, so the order of the curves matters.
struct Quilvar::TraceEnCours {
  bool Loupe = false;
  // The curve asked for, 1 to 3, once PrepareTrace has removed the sign; 0 singles out no curve.
  int k = 0;
  bool TitresSeuls = false;
  Superposition Superposees;
  std::vector<tk::Colour> Couleurs;
  bool Tirer = false;
  int32_t N = 1;
  // Parts of the heading, printed one after the other: final, fiducial and initial distribution. A
  // correlation puts its notation in the third.
  std::array<std::string, 3> EnteteLoupe;
  // The drawing services' two reports, curve drawn and sample drawn: each
  // keeps its value until a later drawing writes it again.
  int16_t CourbeTracee = 0, TirageTrace = 0;
  // A panel whose curve had no ordinate: the computation failed.
  bool SansOrdonnees = false;
  // A panel drawn for with its ordinates, where nothing came out.
  bool SansDessin = false;
  // The run-time error of curve 1 or 2.
  std::optional<int> Echec;
};

void Quilvar::TraceDistributionsEffet(int16_t& NumeroCourbe, int16_t TitresSeuls) {
  // The results are already guarded further out: a failure stays in echec_ for that caller, and
  // nothing is put back here.
  if (resultatsGardes_) {
    TraceDistributions(NumeroCourbe, TitresSeuls);
    return;
  }
  // A redraw of its own (the decimals): its failure puts the curves back too.
  const std::unique_ptr<ResultatsGardes> avant = GardeResultats();
  // Cleared first, so that an error left by an earlier run is not taken for one of this drawing.
  echec_.reset();
  {
    // The block ends this guard before TermineEchec is called with the saved results.
    const CalculGarde garde(resultatsGardes_);
    TraceDistributions(NumeroCourbe, TitresSeuls);
  }
  // The exchange empties echec_ before TermineEchec runs, so the same failure is not handled
  // twice.
  if (echec_) TermineEchec(*avant, *std::exchange(echec_, std::nullopt));
}

void Quilvar::TraceDistributions(int16_t& NumeroCourbe, int16_t TitresSeuls) {
  TraceEnCours t;
  t.TitresSeuls = TitresSeuls != 0;
  try {
    tk::SetMousePointer(tk::vbHourglass);
    PrepareTrace(NumeroCourbe, t);
  } catch (const std::exception& e) {
    SortieEchec(NumeroErreur(e));
    return;
  }
  for (int j = 1; j <= 3; ++j) {
    try {
      TraiteCourbe(j, t);
    } catch (const EchecTrace&) {
      // EchecTrace is not a std::exception: without its own handler it would leave the method with
      // the hourglass still showing.
      SortieEchec(vb::err::Overflow);
      return;
    } catch (const std::exception& e) {
      // Curves 1 and 2 give way to the next one, and their failure is told
      // once the others are drawn.
      if (j == 3) {
        SortieEchec(NumeroErreur(e));
        return;
      }
      // The first error is kept: if curves 1 and 2 both fail, that of curve 1 is told.
      if (!t.Echec) t.Echec = NumeroErreur(e);
    }
  }
  if (t.Echec) {
    SortieEchec(*t.Echec);
    return;
  }
  // Told once, as the final distribution's failure is.
  if (t.SansOrdonnees) {
    SortieEchec(vb::err::Overflow);
    return;
  }
  try {
    EcritEnteteLoupe(t);
    // While the enlarged view is open, the inputs stay disabled as BoutonLoupe_Click left them.
    if (!CadreCourbe(0).Visible()) {
      ActiveSaisies(true);
    }
    // One picture without the tag "n" is enough: with "n", "" and "n" the run ends well at picture
    // 2.
    for (int j = 1; j <= 3; ++j) {
      if (Courbe(j).Tag() == "n") continue;
      Enonces.SetVisible(true);
      tk::SetMousePointer(tk::vbDefault);
      return;
    }
    // No picture holds a curve. When one was drawn for, the plotter gave up
    // (it says nothing of a range it cannot scale): told here, once. Else
    // nothing was asked (titles only, a zero scale shows its titles).
    SortieEchec(t.SansDessin ? vb::err::Overflow : 0);
  } catch (const std::exception& e) {
    SortieEchec(NumeroErreur(e));
  }
}

// Closes the enlarged view and gives back the inputs that BoutonLoupe_Click disabled before
// drawing. The two steps are trapped separately, so that the pointer is restored even if one
// fails. With 0 the run closes the same way and echec_ keeps its value.
void Quilvar::SortieEchec(int erreur) {
  EtapeSansErreur([this] { CadreCourbe(0).SetVisible(false); });
  EtapeSansErreur([this] { ActiveSaisies(true); });
  tk::SetMousePointer(tk::vbDefault);
  if (erreur != 0) echec_ = erreur;
}

void Quilvar::PrepareTrace(int16_t& NumeroCourbe, TraceEnCours& t) {
  // The caller's variable changes too: a negative number asks for the enlarged view and comes back
  // positive, a second picture being replaced by its curve. So -2 gives 2, and -5 gives 3.
  if (NumeroCourbe < 0) {
    t.Loupe = true;
    NumeroCourbe = int16_t(-NumeroCourbe);
    if (NumeroCourbe == 4) NumeroCourbe = 1;
    if (NumeroCourbe == 5) NumeroCourbe = 3;
  }
  t.k = NumeroCourbe;
  if (t.k != 0) {
    for (int j = 1; j <= 3; ++j) {
      if (j == t.k) {
        // Hiding the frame is what makes TraiteCourbe draw the curve again. For the enlarged view
        // the small frame stays, as the drawing goes to picture 0.
        if (!t.Loupe) CadreCourbe(j).SetVisible(false);
        continue;
      }
      BoutonLoupe(j).ZOrder(0);
      CadreCourbe(j).SetVisible(CourbesAffichees[j]);
      CadreCourbe(j).SetBackColor(Courbe(t.k).BackColor());
      BoutonLoupe(j).ZOrder(0);
      // Cleared after the frame has taken its value. TraiteCourbe sets it again when it finds the
      // frame visible, so a curve that was not shown stays out of this run.
      CourbesAffichees[j] = false;
    }
  }

  // Undoes the cut that Courbe_MouseMove makes for its message, before anything is drawn.
  for (int p = 1; p <= 5; ++p) Courbe(p).SetHeight(CadreCourbe(1).Height());
  const bool V0 = CaseDistribution(0).Value() == tk::vbChecked, V1 = CaseDistribution(1).Value() == tk::vbChecked;
  const bool fiducioSeule = V1 && !V0 && CaseDistribution(1).Visible();
  const bool initialeSeule = V0 && !V1 && CaseDistribution(0).Visible();
  // Both: CaseDistribution(0)'s visibility is not looked at.
  const bool deux = V0 && V1 && CaseDistribution(1).Visible();
  t.Superposees.Fiducio = fiducioSeule || deux;
  t.Superposees.Initiale = initialeSeule || deux;
  // Entry 0 is a filler, as curves count from 1: with both superpositions the list is 0, final,
  // fiducial, initial. Colours go by position, so this order must stay that of the curves given to
  // DessineSuperposees.
  t.Couleurs = {0, kCouleurFinale};
  if (t.Superposees.Fiducio) t.Couleurs.push_back(kCouleurFiducio);
  if (t.Superposees.Initiale) t.Couleurs.push_back(kCouleurInitiale);

  t.Tirer = CaseTirer.Value() == tk::vbChecked;
  t.N = vb::CLng(LitNombre(ListeTirages));
  // At least one draw: 0 or -3 in the list becomes 1, on screen too.
  if (t.N < 1) {
    ListeTirages.SetText("1");
    t.N = 1;
  }
}

void Quilvar::TraiteCourbe(int j, TraceEnCours& t) {
  const bool correlation = j == 3 && ModeCorrelation != 0;
  // The picture drawn in: the curve's own, or 0 for the enlarged view.
  int a = j;
  bool reste = false;
  if (t.Loupe && j == t.k) {
    a = 0;
    CourbesAffichees[j] = true;
  } else if (CadreCourbe(j).Visible()) {
    reste = true;
    CourbesAffichees[j] = true;
    // t is shared, so this also holds for the curves that follow: a titles-only run ends at the
    // first frame found visible.
    t.TitresSeuls = false;
  }
  if (!t.TitresSeuls && CourbesAffichees[j] && !correlation) TitresCourbe(j, a, t);

  // A frame that stayed visible keeps its drawing and only its titles are made again; a
  // correlation is drawn each time.
  bool trace = !t.TitresSeuls && CourbesAffichees[j] && (correlation || !reste);
  if (!trace) return;
  // With a scale of 0 there is nothing to draw. Curve 3 stops here, while curves 1 and 2 go on to
  // StockeCourbe for their texts and frame.
  const bool echelleNulle = DistributionsFinales(j).P[7] == 0 && !correlation;
  if (echelleNulle && j == 3) return;
  if (!echelleNulle) {
    CacheCourbe(int16_t(a));
    // Cls erases what was drawn over the picture; the empty image also removes the previous curve,
    // which StockeCourbe had made part of it.
    CourbeTempo.Cls();
    CourbeTempo.SetPicture(QImage());
    if (correlation)
      Titres[3] = NotationDistributionEffet(-1, SymbolesEffet(3), Finale3.P[1], Finale3.P[2], Finale3.P[3],
                                            Finale3.P[5], Finale3.P[6], Finale3.P[7], NombreDecimales);
    PlageCourbe c;
    bool plage = PlagePrincipale(j, correlation, NombreDecimales, *this, *this, c);
    // StockeCourbe leaves these tags out for curve 2: they are written here, once its range is
    // known.
    if (plage && j == 2) {
      MinAbs(2).SetTag(vb::CStr(AbscisseMin[2]));
      MaxAbs(2).SetTag(vb::CStr(AbscisseMax[2]));
    }
    if (plage && !correlation) {
      const bool seconde = j == 1 ? CadreDelta.Visible() : j == 3 && CadreDeltaCal.Visible();
      plage = PlageSecondeEtSuperposition(j, seconde, t.Superposees, NombreDecimales, *this, *this, c);
    }
    if (!plage) {
      if (j == 3) throw EchecTrace{};
      // A curve whose range failed has no ordinate, told once as the final
      // distribution's failure: its picture kept its last tag and the exit
      // said nothing.
      Courbe(a).SetTag("n");
      t.SansOrdonnees = true;
      return;
    }
    // TitresCourbe does not run for a correlation, so its heading is set here. EcritEnteteLoupe
    // prints this part in the colour of CaseDistribution(0).
    if (correlation) t.EnteteLoupe[2] = Titres[3];
    DessineCourbe(j, a, c, t);
  }
  StockeCourbe(j, a, t);
  // Raised only where a drawing was tried, so that a zero scale is not told as a failure.
  if (!echelleNulle && Courbe(a).Tag() == "n") t.SansDessin = true;
}

void Quilvar::TitresCourbe(int j, int a, TraceEnCours& t) {
  auto N = [this](bool avec, const std::string& S, const Descripteur& d, bool sansDecentrage = false) {
    return NotationDistributionEffet(avec ? -1 : 0, S, d.P[1], d.P[2], d.P[3], sansDecentrage ? 0 : d.P[5], d.P[6],
                                     d.P[7], NombreDecimales);
  };
  auto parties = [&] {
    // The heading belongs to the curve asked for; the others would overwrite its parts.
    if (t.k != j) return;
    if (t.Superposees.Fiducio) t.EnteteLoupe[1] = "# | " + N(false, SymbolesEffet(j), DistributionsFiducio(j));
    if (t.Superposees.Initiale) t.EnteteLoupe[2] = "# | " + N(false, SymbolesEffet(j), DistributionsInitiales(j));
  };
  const Descripteur& finale = DistributionsFinales(j);
  // Curve 2 and superposed curves have one picture, hence one title. Past this branch j is 1 or 3,
  // and q is 4 or 5.
  if (j == 2 || t.Superposees.Nombre() > 1) {
    Titres[j] = N(true, SymbolesEffet(j), finale);
    if (t.k == j) t.EnteteLoupe[0] = Titres[j];
    parties();
    return;
  }
  const int q = SecondeImage(j);
  auto& options = j == 1 ? OptionDelta : OptionDeltaCal;
  tk::Frame& cadre = j == 1 ? CadreDelta : CadreDeltaCal;
  // When the enlarged view shows the second picture, the curve's own title is left as it was.
  if (a == j || (a == 0 && options(1).Value())) Titres[j] = N(true, SymbolesEffet(j), finale);
  // The second picture shows the deviation, without the noncentrality.
  if (cadre.Visible()) Titres[q] = N(true, SymbolesEffet(q), finale, true);
  if (t.k == j) t.EnteteLoupe[0] = N(true, options(2).Value() ? SymbolesEffet(q) : SymbolesEffet(j), finale);
}

void Quilvar::DessineCourbe(int j, int a, const PlageCourbe& c, TraceEnCours& t) {
  const bool correlation = j == 3 && ModeCorrelation != 0;
  // Ordonnees[1] is passed by reference below, and StockeCourbe empties the table after curves 2
  // and 3: entry 1 must exist before the drawing.
  if (Ordonnees.size() < 2) Ordonnees.resize(2);
  if (t.Superposees.Nombre() > 1 && !correlation) {
    DessineSuperposees(Courbe(a), j, c, t);
    // The clipboard and bitmap exports of the enlarged view take their image from CourbeTempo, so
    // the drawing is repeated there.
    if (a == 0) DessineSuperposees(CourbeTempo, j, c, t);
    return;
  }
  const int q = SecondeImage(j);
  auto choisie = [&](int i) { return (j == 1 ? OptionDelta : OptionDeltaCal)(i).Value(); };
  // Curve 2 is tested first as it has no option buttons: choisie(1) would read those of curve 3
  // for it.
  const bool principaleAgrandie = j == 2 || choisie(1);
  if (a == j) {
    DessineUne(Courbe(j), c.Finale, c.MomentsFinale, j, j, Ordonnees[1], t);
  } else if (principaleAgrandie || correlation) {
    DessineUne(Courbe(0), c.Finale, c.MomentsFinale, j, j, Ordonnees[1], t);
    if (principaleAgrandie) DessineUne(CourbeTempo, c.Finale, c.MomentsFinale, j, j, Ordonnees[1], t);
  }
  const bool seconde = !correlation && (j == 1 ? CadreDelta.Visible() : j == 3 && CadreDeltaCal.Visible());
  if (!seconde) return;
  if (a == j) {
    DessineUne(Courbe(q), c.Seconde, c.MomentsSeconde, q, j, OrdonneesSecondes, t);
  } else if (choisie(2)) {
    DessineUne(Courbe(0), c.Seconde, c.MomentsSeconde, q, j, OrdonneesSecondes, t);
    DessineUne(CourbeTempo, c.Seconde, c.MomentsSeconde, q, j, OrdonneesSecondes, t);
  }
  // Tells StockeCourbe that OrdonneesSecondes can be copied into row q of TableCourbes.
  SecondeCourbeTracee[j] = -1;
}

// Draws one distribution in cible. p chooses the bounds and the centre, j the message label: for
// the second picture of curve 3 they are 5 and 3.
void Quilvar::DessineUne(tk::PictureBox& cible, const DistributionTracee& d, const MomentsTraces& m, int p, int j,
                         std::vector<double>& ordonnees, TraceEnCours& t) {
  // Each drawing draws a sample of its own when CaseTirer is ticked.
  TirageDisponible = 0;
  // Untruncated: the run keeps a value drawn only within [D, E], so these
  // bounds are wide open (at 0 and 0 no value was ever kept).
  EtatTirages etat = TraceTirages({.DensRepartition = TypeCourbe,
                                   .Fenetre = *this,
                                   .Feuille = cible,
                                   .DecDistri = NombreDecimales,
                                   .Declim = DecimalesAbscisse,
                                   .ControleCache = MessageCourbe(j),
                                   .Message = MessageCourbe(j),
                                   .Reglages = {.Tdis = d.Code,
                                                .Transfo = "",
                                                .ValTransPuissance = 1,
                                                .Composantes = d.Composantes(),
                                                .TransPosition = d.TransPosition,
                                                .TransEchelle = d.TransEchelle,
                                                .TronqueGauche = 0,
                                                .TronqueDroite = 0,
                                                .ProbaD = 0,
                                                .ProbaDE = 0,
                                                .D = -1e308,
                                                .E = 1e308,
                                                .DisMinimum = BorneInf[p],
                                                .DisMaximum = BorneSup[p],
                                                .Minabscisse = AbscisseMin[p],
                                                .Maxabscisse = AbscisseMax[p],
                                                .Centre = ValeurCentrale(p)},
                                   .NomTirage = "Quilvar",
                                   .MontreTirage = int16_t(t.Tirer ? -1 : 0),
                                   .Etat = {.ResultatCourbe = t.CourbeTracee,
                                            .ResultatTirage = t.TirageTrace,
                                            .Ordonnees = ordonnees,
                                            .Moyenne = m.Moyenne.valeur,
                                            .Variance = m.Variance.valeur,
                                            .TirageDisponible = TirageDisponible,
                                            .NombreTirages = t.N,
                                            .Comptes = ValeursTirees}});
  // The service hands its state back as a whole; it is stored again because the next drawing
  // starts from these values.
  t.CourbeTracee = etat.ResultatCourbe;
  t.TirageTrace = etat.ResultatTirage;
  ordonnees = std::move(etat.Ordonnees);
  TirageDisponible = etat.TirageDisponible;
  ValeursTirees = std::move(etat.Comptes);
  // Raised but not lowered: a later panel that succeeds does not hide one that had no ordinate.
  if (t.CourbeTracee == 0 && etat.SansOrdonnees) t.SansOrdonnees = true;
}

void Quilvar::DessineSuperposees(tk::PictureBox& cible, int j, const PlageCourbe& c, TraceEnCours& t) {
  // Entry 0 is a filler in the three lists, so that entry i describes curve i: three curves make
  // lists of four.
  std::vector<LoiMelange> lois(1);
  std::vector<double> positions{0}, echelles{0};
  for (const DistributionTracee& d : c.Superposees) {
    lois.push_back(d);
    positions.push_back(d.TransPosition);
    echelles.push_back(d.TransEchelle);
  }
  // A copy, so TypeCourbe keeps its value whatever the plotter does with its argument.
  int16_t genre = TypeCourbe;
  bool sansOrdonnees = false;
  TraceCourbesDistributions(genre, cible, NombreDecimales, DecimalesAbscisse, t.CourbeTracee, Ordonnees,
                            MessageCourbe(j), MessageCourbe(j),
                            {lois, "", 1, positions, echelles, PositionsFinales(j), 0, 0, 0, 0, 0, 0, BorneInf[j],
                             BorneSup[j], AbscisseMin[j], AbscisseMax[j]},
                            t.Couleurs, &sansOrdonnees);
  if (t.CourbeTracee == 0 && sansOrdonnees) t.SansOrdonnees = true;
}

void Quilvar::StockeCourbe(int j, int a, TraceEnCours& t) {
  const bool correlation = j == 3 && ModeCorrelation != 0;
  const std::vector<int> images = Images(j, correlation);
  // Both pictures get their bounds, even for a correlation, whose images hold 3 alone.
  // Courbe_MouseMove and TableTexteLoupe take the abscissas from them.
  for (int r : Images(j, false)) {
    AbscisseMinTrace[r] = AbscisseMin[r];
    AbscisseMaxTrace[r] = AbscisseMax[r];
    if (j != 2) {
      MinAbs(r).SetTag(vb::CStr(AbscisseMin[r]));
      MaxAbs(r).SetTag(vb::CStr(AbscisseMax[r]));
    }
  }

  const int q = correlation ? 0 : SecondeImage(j);
  const bool superposees = t.Superposees.Nombre() > 1 && !correlation;
  auto choisie = [&](int i) { return (j == 1 ? OptionDelta : OptionDeltaCal)(i).Value(); };
  const bool secondeAgrandie = q != 0 && choisie(2);
  if (t.CourbeTracee != 0 || t.TirageTrace != 0) {
    Courbe(a).SetTag("");
    // Later overlays are then erased without losing the curve.
    Courbe(a).SetPicture(Courbe(a).Image());
    CourbeTempo.SetPicture(CourbeTempo.Image());
    if (q != 0 && !(a == 0 && j == 1)) {
      // With a at 0, picture q was not drawn in this run: its overlays go first, or SetPicture
      // would make them part of the image.
      if (a == 0) Courbe(q).Cls();
      Courbe(q).SetPicture(Courbe(q).Image());
      Courbe(q).SetTag("");
    }
    const std::vector<double> vide;
    // A column that does not exist reads as empty instead of out of range. vide is declared
    // outside because the lambda returns a reference to it.
    auto colonne = [&](size_t c) -> const std::vector<double>& { return c < Ordonnees.size() ? Ordonnees[c] : vide; };
    if (a == 0) {
      const size_t m = superposees ? size_t(t.Superposees.Nombre()) : 1;
      const std::vector<double>& premiere = superposees || !secondeAgrandie ? colonne(1) : OrdonneesSecondes;
      const size_t n = premiere.empty() ? 0 : premiere.size() - 1;
      // Rows are points and columns are curves, both counted from 1; row 0 and column 0 stay at
      // zero. Two curves with 201 ordinates each, entry 0 included, give 201 rows of 3 values for
      // 200 points.
      TableLoupe.assign(n + 1, std::vector<double>(m + 1, 0.0));
      for (size_t c = 1; c <= m; ++c) {
        const std::vector<double>& v = superposees ? colonne(c) : premiere;
        // A shorter column leaves zeros in its last rows; a longer one is cut at the length of the
        // first.
        for (size_t i = 1; i <= n && i < v.size(); ++i) TableLoupe[i][c] = v[i];
      }
    } else {
      const std::vector<double>& premiere = colonne(1);
      const size_t n = premiere.empty() ? 0 : premiere.size() - 1;
      // The first index is the picture and the second the point, the reverse of TableLoupe. Curve
      // 1 starts the table anew with zeros; curves 2 and 3 keep the other rows and bring each to
      // their own number of points.
      if (j == 1) {
        TableCourbes.assign(6, std::vector<double>(n + 1, 0.0));
      } else {
        TableCourbes.resize(6);
        for (auto& ligne : TableCourbes) ligne.resize(n + 1, 0.0);
      }
      for (size_t i = 1; i <= n; ++i) TableCourbes[j][i] = premiere[i];
      // Only the points both hold: the rest of the row keeps its value.
      if (!superposees && q != 0 && SecondeCourbeTracee[j] != 0 && OrdonneesSecondes.size() > 1)
        for (size_t i = 1; i <= n && i < OrdonneesSecondes.size(); ++i) TableCourbes[q][i] = OrdonneesSecondes[i];
    }
    if (j != 1) {
      Ordonnees.clear();
      OrdonneesSecondes.clear();
    }
  } else {
    Courbe(a).SetTag("n");
  }

  for (int p : images) {
    // The call writes a width back into this argument, so each legend starts from a fresh value.
    float largeur = 20000;
    DessineTexteEnrichi(1, -1, largeur, kTaille, kIndice, LegendesCourbes(p), Dis(p));
  }
  auto axe = [this](tk::PictureBox& image, int r) {
    EcritBornesAxe(image, FormateNombre(AbscisseMin[r], NombreDecimales), FormateNombre(AbscisseMax[r], NombreDecimales),
                   AbscisseMin[r], AbscisseMax[r], ValeurCentrale(r), NombreDecimales);
  };
  // Bounds and titles come after the curve has become the picture itself, so that Cls can remove
  // them alone.
  if (a == j) {
    for (int r : images) {
      TagGarde garde(Courbe(r));
      axe(Courbe(r), r);
    }
    for (int p : images) {
      TagGarde garde(Courbe(p));
      AfficheIntituleDis(Courbe(p), Titres[p]);
    }
  } else {
    TagGarde garde(Courbe(0));
    // If its second picture is the enlarged one, curve 3 takes the bounds of picture 5, otherwise
    // its own. CourbeTempo gets its bounds later, in BoutonLoupe_Click.
    axe(Courbe(0), secondeAgrandie ? q : j);
  }

  // Each call brings its control to the front: in this order the magnifier ends above the legend,
  // and the legend above the picture.
  Courbe(j).ZOrder(0);
  Dis(j).ZOrder(0);
  BoutonLoupe(j).ZOrder(0);
  if (a != 0) {
    CadreCourbe(0).SetVisible(false);
    CadreCourbe(j).SetVisible(true);
    CadreCourbe(j).SetBackColor(Courbe(a).BackColor());
  } else {
    // BoutonLoupe_Click tests this frame's visibility after the computation to know whether the
    // view opened.
    CadreCourbe(0).ZOrder(0);
    CadreCourbe(0).SetVisible(true);
  }
}

void Quilvar::EcritEnteteLoupe(const TraceEnCours& t) {
  const std::string H = t.EnteteLoupe[0] + t.EnteteLoupe[1] + t.EnteteLoupe[2];
  tk::PictureBox& loupe = Courbe(0);
  TagGarde garde(loupe), gardeTempo(CourbeTempo);
  loupe.SetCurrentX(0);
  // The whole heading is measured at once, before its parts are printed: -1 goes in and the width
  // comes out as a fraction of the picture. A width of 0.6 gives x = 0.2, with equal margins.
  float w = -1;
  DessineTexteEnrichi(0, 0, w, kTaille, kIndice, H, loupe);
  const double x = (1 - w) * 0.5;
  // The toolkit's TextHeight is signed in the picture's scale, as the formula takes it.
  const double y = 1.08 - loupe.TextHeight("P");
  for (tk::PictureBox* image : {&loupe, &CourbeTempo}) {
    image->SetCurrentX(x);
    image->SetCurrentY(y);
  }
  const tk::Colour couleur = loupe.ForeColor();
  // Each part starts where the previous one ended, as the position is set only once above: the
  // order of the calls is the order on the line.
  auto imprime = [&](const std::string& partie, tk::Colour c) {
    float largeurLoupe = 1000000, largeurTempo = 20000;
    loupe.SetForeColor(c);
    CourbeTempo.SetForeColor(c);
    DessineTexteEnrichi(0, 0, largeurLoupe, kTaille, kIndice, partie, loupe);
    DessineTexteEnrichi(0, 0, largeurTempo, kTaille, kIndice, partie, CourbeTempo);
  };
  imprime(t.EnteteLoupe[0], kBleuFonce);
  // Printed in the colour of the check box that asks for the curve, not in the constant used for
  // drawing it.
  if (!t.EnteteLoupe[1].empty()) imprime(t.EnteteLoupe[1], CaseDistribution(1).ForeColor());
  if (!t.EnteteLoupe[2].empty()) imprime(t.EnteteLoupe[2], CaseDistribution(0).ForeColor());
  loupe.SetForeColor(couleur);
  BoutonLoupe(0).ZOrder(0);
}
