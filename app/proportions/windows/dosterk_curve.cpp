// The posterior curve: its range, its draws, its drawing with the caption and
// the axis labels, and the marks of the statement's interval under it.
#include <cmath>

#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/draws/plotting_range.h"
#include "app/distributions/draws/sampling_run.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/colors.h"
#include "app/plotting/sample_plot/sample_plot.h"
#include "app/proportions/posterior_curve.h"
#include "app/proportions/windows/dosterk.h"
#include "app/support/number_display.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// Finds the range of abscissas for the posterior curve, draws the curve and an optional random
// sample, and dresses the drawing with caption, axis labels and interval marks. RechercheEtendue
// leaves the range in MinAbscisse, MaxAbscisse and CentreAbscisse; PlaceEtTraceCourbe saves it in
// the tags of two labels, has TraceCourbe draw, then adds the texts. MarqueEnonce relies on the
// same range, so it belongs after them. A nonzero NouvelleCourbe asks for a full redraw, and
// TraceCourbe sets it back to 0.
constexpr tk::Colour kMarine = tk::RGB(0, 0, 128);

// The height of a line of the statement and of the caption, both drawn at 8.25 points.
double HauteurLigneEnTete(tk::PictureBox& courbe) {
  // TextHeight measures in the box's current font, so the size is changed for the measurement and
  // then put back for later drawing.
  const double taille = courbe.FontSize();
  courbe.SetFontSize(8.25);
  const double h = courbe.TextHeight("P");
  courbe.SetFontSize(taille);
  return h;
}

}  // namespace

// Draws the text twice: the first pass, given a width of -1, serves to obtain the width through
// largeur, and the second draws at the centred place in navy. The box is taken to be 1 unit wide,
// so a text 0.4 wide starts at (1 - 0.4) * 0.5 = 0.3.
void Dosterk::CentreEnHaut(const std::string& texte, double y) {
  Courbe.SetCurrentX(0);
  float largeur = -1;
  DessineTexteEnrichi(0, 0, largeur, 8.25f, 6.0f, texte, Courbe);
  Courbe.SetCurrentX((1 - largeur) * 0.5);
  Courbe.SetCurrentY(y);
  // The pen colour is saved and restored so that later drawing in the box does not turn navy.
  const tk::Colour couleur = Courbe.ForeColor();
  Courbe.SetForeColor(kMarine);
  float large = 1000000;
  DessineTexteEnrichi(0, 0, large, 8.25f, 6.0f, texte, Courbe);
  Courbe.SetForeColor(couleur);
}

void Dosterk::RechercheEtendue(DescriptionCourbe& d) {
  // With the curve showing and no new one asked for, the range saved in the tags by
  // PlaceEtTraceCourbe is taken back, which spares the search and a possible sampling run.
  if (CadreCourbe.Visible() && NouvelleCourbe == 0) {
    MinAbscisse = vb::Val(MinAbs.Tag());
    MaxAbscisse = vb::Val(MaxAbs.Tag());
    return;
  }
  try {
    // Without a standard deviation the law is sampled and the sample's value is used. The sample
    // mean is taken only if the mean is missing too, and moyenneSimulee then records that it is an
    // estimate.
    if (!d.ecartDisponible) {
      const LoiDonnee loi{d.code, d.transfo, d.paramTransfo, 0, 0, 1, d.Inf, d.Sup, ComposantesDis(), 0, d.facteur};
      const EchantillonTire tirage = TireEchantillon(loi, 0, 0, 1000, 200, "P" + Tag(), d.Inf, d.Sup);
      EtatTirage = tirage.arret;
      const double m = tirage.moyenne, s = tirage.ecartType;
      // A failed draw, or a mean or standard deviation of exactly 0, leaves the range members as
      // they were.
      if (tirage.statut.statut != statut_loi::Succes || m == 0 || s == 0) return;
      if (!d.moyenneDisponible) {
        d.moyenne = m;
        d.moyenneSimulee = true;
      }
      d.ecartType = s;
    }
    CentreAbscisse = d.moyenne;
    // The flag is 0 when a mean is at hand, computed or simulated, and -1 when there is none.
    const int16_t drapeauMoyenne = d.moyenneDisponible || d.moyenneSimulee ? 0 : -1;
    // The second moment is passed as a variance: a standard deviation of 0.2 goes in as 0.04.
    const EtendueLoi r = CalculeBornesEtQuartiles(
        {.code = d.code, .composantes = ComposantesDis(), .transfo = d.transfo, .paramTransfo = d.paramTransfo,
         .transEchelle = d.facteur, .ProbaDE = 1, .D = d.Inf, .E = d.Sup, .O = d.Inf, .P = d.Sup},
        {d.moyenne, drapeauMoyenne}, {d.ecartType * d.ecartType, statut_loi::Succes}, d.precision);
    if (!r.Echoue()) {
      MinAbscisse = r.lower;
      MaxAbscisse = r.upper;
    }
    // The negated comparison also catches a width that is not a number, which a plain <= 0 would
    // let through. An empty or reversed range takes the fallback as well, built from the mean and
    // the standard deviation.
    if (r.Echoue() || !(MaxAbscisse - MinAbscisse > 0))
      EtendueRepli(d.code, d.moyenne, d.ecartType, d.Inf, MinAbscisse, MaxAbscisse);
  } catch (const vb::RuntimeError&) {
    // The search is abandoned with the range it reached.
  }
}

void Dosterk::PlaceEtTraceCourbe(DescriptionCourbe& d, bool melangeListe) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  // Saved before the drawing because RechercheEtendue reads these tags on the next pass, when the
  // curve is unchanged.
  E([this] {
    MinAbs.SetTag(vb::CStr(MinAbscisse));
    MaxAbs.SetTag(vb::CStr(MaxAbscisse));
  });
  const std::string gauche = LibelleExtremite(MinAbscisse, d.Inf, DecimalesLimite);
  const std::string droite = LibelleExtremite(MaxAbscisse, d.Sup, DecimalesLimite);
  // CalculEchoue is not caught here: it goes on to the caller, and neither caption nor axis labels
  // are written.
  TraceCourbe(d, DernierNombreTirages, true);
  // TraceCourbe can return early while only the statement frame is visible; there is then no curve
  // to caption.
  if (!CadreCourbe.Visible()) return;
  // The caption takes the line below the statement's, which begins at 2 % of the height.
  if (!melangeListe)
    E([this] {
      // One and a quarter lines under the statement's start: with a top of 0, a height of 100 and
      // a line of 8, the caption is at 0 + 2 + 10 = 12.
      CentreEnHaut(NomDis.Tag(), Courbe.ScaleTop() + 0.02 * Courbe.ScaleHeight() + 1.25 * HauteurLigneEnTete(Courbe));
    });
  E([&] { EcritBornesAxe(Courbe, gauche, droite, MinAbscisse, MaxAbscisse, CentreAbscisse, DecimalesLimite); });
}

// Decides whether anything must be redrawn, passes the stored curve and sample to TraceTirages,
// keeps what comes back, then shows the panel. The number of draws used is returned through
// dernierNombre, and moments says whether the sample's mean and standard deviation may fill the
// result boxes.
void Dosterk::TraceCourbe(DescriptionCourbe& d, int32_t& dernierNombre, bool moments) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  const bool demande = CaseTirer.Value() == tk::vbChecked;
  int32_t nombre = 0;
  if (demande) {
    nombre = int32_t(vb::CLng(LitNombre(ListeTirages)));
    // A request below 1 is raised to 1, and the list shows the number really used.
    if (nombre < 1) {
      nombre = 1;
      E([this] { ListeTirages.SetText("1"); });
    }
  }
  // A sample is drawn if none exists yet, or if the number changed and EtatTirage is not 1. With
  // 1000 draws made and 5000 asked for, state 0 draws again and state 1 keeps the old sample.
  const bool nouveaux = demande && (TirageFait == 0 || (nombre != dernierNombre && EtatTirage != 1));
  if (nouveaux) NouvelleCourbe = -1;
  // Nothing has changed, so Cls takes the box back to the picture stored by the last full drawing,
  // ready for fresh texts and marks.
  if (NouvelleCourbe == 0 && !nouveaux && (CadreCourbe.Visible() || CadreEnonce.Visible())) {
    E([this] { Courbe.Cls(); });
    return;
  }
  // The drawn range is kept apart from the working one: the pointer reading and the text export
  // need the limits that match OrdonneesCourbe, even after MinAbscisse and MaxAbscisse move on.
  MinAbscisseTrace = MinAbscisse;
  MaxAbscisseTrace = MaxAbscisse;
  EtatTirages etat = TraceTirages({.DensRepartition = CourbeChoisie,
                                   .Fenetre = *this,
                                   .Feuille = Courbe,
                                   .DecDistri = DecimalesDistribution,
                                   .Declim = DecimalesLimite,
                                   .ControleCache = MessageCourbe,
                                   .Message = Message(0),
                                   .Reglages = {.Tdis = d.code,
                                                .Transfo = d.transfo,
                                                .ValTransPuissance = d.paramTransfo,
                                                .Composantes = ComposantesDis(),
                                                .TransPosition = 0,
                                                .TransEchelle = d.facteur,
                                                .TronqueGauche = 0,
                                                .TronqueDroite = 0,
                                                .ProbaD = 0,
                                                .ProbaDE = 1,
                                                .D = d.Inf,
                                                .E = d.Sup,
                                                .DisMinimum = d.Inf,
                                                .DisMaximum = d.Sup,
                                                .Minabscisse = MinAbscisse,
                                                .Maxabscisse = MaxAbscisse,
                                                .Centre = CentreAbscisse},
                                   .NomTirage = "P" + Tag(),
                                   .MontreTirage = int16_t(demande ? -1 : 0),
                                   .Etat = {.Ordonnees = OrdonneesCourbe,
                                            .MoyenneTirage = MoyenneTirage,
                                            .EcartTypeTirage = EcartTypeTirage,
                                            .TirageDisponible = TirageFait,
                                            .NombreTirages = nombre,
                                            .Comptes = ValeursTirees,
                                            .CourbesStockees = CourbesCalculees}});
  // Ordinates, moments, counts and stored curves must all be taken back, since the next call hands
  // them in again as its starting state.
  OrdonneesCourbe = std::move(etat.Ordonnees);
  MoyenneTirage = etat.MoyenneTirage;
  EcartTypeTirage = etat.EcartTypeTirage;
  TirageFait = etat.TirageDisponible;
  ValeursTirees = std::move(etat.Comptes);
  CourbesCalculees = std::move(etat.CourbesStockees);
  const int16_t resultatCourbe = etat.ResultatCourbe, resultatTirage = etat.ResultatTirage;
  // The state becomes 1 if ArretTirage is 1, otherwise 0 when a sample came out and -1 when none
  // did. State 1 stops a mere change of number from starting a new sample.
  if (nouveaux) EtatTirage = ArretTirage == 1 ? 1 : resultatTirage != 0 ? 0 : -1;
  if (demande) dernierNombre = etat.NombreTirages;
  if (resultatTirage != 0 && moments) {
    E([&] {
      // Sample moments go only where no computed value exists, so they do not replace an exact
      // mean or standard deviation.
      if (!d.moyenneDisponible || d.moyenneSimulee) Moy.SetText(FormateNombre(MoyenneTirage, DecimalesDistribution));
      if (!d.ecartDisponible || d.moyenneSimulee) Ety.SetText(FormateNombre(EcartTypeTirage, DecimalesDistribution));
      MessageSimule.SetVisible(true);
    });
  }
  // Lowered before the throw below, so a failed computation uses up the request too.
  NouvelleCourbe = 0;
  // No ordinate and no sample: the computation failed, and says so.
  if (resultatCourbe == 0 && resultatTirage == 0) throw CalculEchoue{};
  // Makes the drawing so far the background that a later Cls returns to. It has to come before the
  // caption, labels and marks, or these would become part of it.
  E([this] { Courbe.SetPicture(Courbe.Image()); });
  // The statement frame starts at the same corner as the curve frame, so it gives way.
  E([this] { CadreEnonce.SetVisible(false); });
  E([this] {
    CadreCourbe.SetBackColor(Courbe.BackColor());
    CadreCourbe.SetVisible(true);
    CadreBoutonscourbe.SetVisible(true);
  });
}

void Dosterk::MarqueEnonce(double a, double b, bool exterieur) {
  // The marks are worked out within the current range; an empty result means there is nothing to
  // draw.
  const auto marques = MarquesEnonce(a, b, exterieur, MinAbscisse, MaxAbscisse);
  if (marques.empty()) return;
  // The thick pen is for these marks alone; the width returns to 1 so that later lines stay thin.
  Courbe.SetDrawWidth(4);
  for (const auto& [f1, f2] : marques) Courbe.Line(f1, 0, f2, 0, tk::QBColor(1));
  Courbe.SetDrawWidth(1);
}
