// The implications design: the labels of the implication index and of its
// observed value, and the posterior analysis of the index.
#include <cmath>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/quantile_by_code.h"
#include "app/distributions/draws/sampling_run.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/sample_plot/distribution_caption.h"
#include "app/proportions/implication_design.h"
#include "app/proportions/implication_frequentist.h"
#include "app/proportions/posterior_curve.h"
#include "app/proportions/windows/dosterk.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// Stands for minus infinity, the lower end of the index's support, whose upper end is 1. It is
// negative despite its name, and the code below tests it with ==, so it must be passed on
// unchanged.
constexpr double kInfini = -1e100;

// Ends the computation quietly; the final step still runs.
struct Fin {};

}  // namespace

// Both texts come back through the reference parameters. A caption of CadreI that cannot be read
// stays an empty string, and the others are still used. PrepareImplication passes the observed
// counts.
void Dosterk::CalculeEta(double a1b1, double a1b0, double a0b1, double a0b0, std::string& IndiceEta,
                         std::string& IndiceH) {
  std::array<std::string, 12> legendes;
  for (int i = 0; i < 12; ++i) EtapeSansErreur([&, i] { legendes[size_t(i)] = CadreI(i).Caption(); });
  const LibellesImplication l = LibellesEta(ImplicationChoisie, a1b1, a1b0, a0b1, a0b0, legendes,
                                            DecimalesDistribution);
  IndiceEta = l.eta;
  IndiceH = l.h;
}

// The displayed results are saved before anything changes, so that EchecCalcul receives them if
// the computation fails. Fin does not derive from std::exception and needs its own handler. The
// last two steps run on each of these paths, since EtapesImpli sets the hourglass and can leave at
// several points.
void Dosterk::calculImpli() {
  const ResultatsGardes avant = GardeResultats();
  try {
    EtapesImpli();
  } catch (const Fin&) {
    // Stopped where the statement asks nothing more: what is shown stays.
  } catch (const CalculEchoue&) {
    EchecCalcul(avant);
  } catch (const std::exception&) {
    EchecCalcul(avant);
  }
  EtapeSansErreur([this] { CadreBoutonscourbe.ZOrder(0); });
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
}

// Works in a fixed order: the cells, the axis range from a small sample, the curve, the
// frequentist results, then the probability statement. Only the statement needs a filled box, so
// the earlier parts stay on screen when Fin ends the run early.
void Dosterk::EtapesImpli() {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  const bool anglais = Langue == 1;
  // At least 10 integration points are used: a setting of 4 gives 40, a setting of 0 gives 10.
  int32_t points = std::max(10 * PointsIntegre.Value(), 10);
  // One decimal finer than the probability shown: with 3 decimals displayed, the precision is
  // 0.0001.
  const double precision = std::pow(10.0, -(DecimalesProba + 1));
  tk::SetMousePointer(tk::vbHourglass);
  E([this] { EnonceProba.Cls(); });
  E([this] {
    Message(0).SetCaption("");
    Message(0).Refresh();
  });

  // The posterior Dirichlet of the cells, ordered for the implication.
  const Implication c = PrepareImplication();
  // These arrays are read from index 1, so size 2 means one component with slot 0 unused. The
  // posterior is a single Dirichlet, hence the weight of 1 below.
  for (auto* a : {&PoidsDis, &Param1Dis, &Param2Dis, &Param3Dis, &Param4Dis, &Param5Dis, &PositionDis, &EchelleDis})
    a->assign(2, 0.0);
  PoidsDis[1] = 1;
  Param1Dis[1] = c.P[0];
  Param2Dis[1] = c.P[1];
  Param3Dis[1] = c.P[2];
  Param4Dis[1] = c.P[3];
  EchelleDis[1] = 1;
  DescriptionCourbe d;
  d.code = c.Code;
  d.Inf = kInfini;
  d.Sup = 1;
  d.precision = precision;

  // The range, from 1000 draws of eta; their mean and deviation start the quantile searches.
  double m = 0, ecart = 0;
  {
    EchantillonTire tirage;
    // The status starts as a failure, so if the drawing step throws, m and ecart stay 0 and are
    // not taken from an empty sample.
    tirage.statut = StatutLoi{statut_loi::Echec};
    E([&] {
      tirage = TireEchantillon({d.code, "", 0, 0, 0, 1, kInfini, 1, ComposantesDis(), 0, 1}, 0, 0, 1000, 200,
                               "P" + Tag(), kInfini, 1);
    });
    EtatTirage = tirage.arret;
    if (tirage.statut.statut == statut_loi::Succes) {
      m = tirage.moyenne;
      ecart = tirage.ecartType;
    }
    EtendueImplication(m, ecart, MinAbscisse, MaxAbscisse);
  }
  const std::string gauche = FormateNombre(MinAbscisse, int16_t(-DecimalesLimite));
  const std::string droite = TexteFinImplication(MaxAbscisse, DecimalesLimite);
  E([this] {
    MinAbs.SetTag(vb::CStr(MinAbscisse));
    MaxAbs.SetTag(vb::CStr(MaxAbscisse));
  });

  // The curve; the density comes with a sample.
  if (CaseTirer.Value() != tk::vbChecked && CourbeChoisie == 1) {
    E([this] { CaseTirer.SetValue(tk::vbChecked); });
    // Ticking the box cleared the results, the labels of the index with them.
    E([this] { PrepareImplication(); });
  }
  TraceCourbe(d, DernierNombreTiragesImpli, false);

  // The caption, the axis and the title over the curve.
  E([&] {
    // The caption shows the cells in table order (A), while the computations use the reordered
    // cells (P).
    NotationDistribution(-1, NomDis,
                         {.variable = "¤F",
                          .Tdis = d.code,
                          .ValTransPuissance = 0,
                          .a1 = c.A[0],
                          .a2 = c.A[1],
                          .a3 = c.A[2],
                          .a4 = c.A[3],
                          .decimals = DecimalesDistribution});
    NomDis.SetVisible(true);
  });
  if (CadreCourbe.Visible()) {
    E([&] { EcritBornesAxe(Courbe, gauche, droite, MinAbscisse, MaxAbscisse, CentreAbscisse, DecimalesLimite); });
    E([this] { CentreEnHaut(NomDis.Tag(), Courbe.ScaleTop() + 1.5 * Courbe.TextHeight("P")); });
  }

  // The frequentist results, under their own trap.
  const int16_t s = TypeEnonce;
  const bool limiteDonnee = OptionLimite(0).Value();
  // These results use D, the observed cells without the prior, so they are skipped when the data
  // box is unticked.
  if (CaseDonnees.Value() == tk::vbChecked) {
    try {
      const ResultatsImplication r = ResultatsFrequentistesImplication(
          c.D[0], c.D[1], c.D[2], c.D[3], Probabilite.Text(), s == 1, limiteDonnee, DecimalesLimite, DecimalesProba);
      // This happens before the statement reads its input, so when the probability is the given
      // side, a value written here is the one used below.
      if (!r.Probabilite.empty()) Probabilite.SetText(r.Probabilite);
      if (!r.lignes.empty()) {
        ListeResultats.Clear();
        for (const std::string& l : r.lignes) ListeResultats.AddItem(l);
        ListeResultats.SetListIndex(0);
        CadreListe.SetVisible(true);
        CadreListe.ZOrder(0);
      }
    } catch (const vb::RuntimeError&) {
      // A list that cannot be shown leaves the results as computed.
    }
  }

  // The statement.
  const std::string boite = limiteDonnee ? Limite(1).Text() : Probabilite.Text();
  // Without a limit or a probability there is nothing to state, and the curve already drawn
  // remains.
  if (Trim(boite).empty()) throw Fin{};
  // The support of the index, kept with the curve.
  ValeursCourbe[13] = kInfini;
  ValeursCourbe[14] = 1;
  // Cumulative probability of the index at v. The status comes back in err, and 0 means success.
  auto F = [&](double v, int16_t& err) {
    return ValeurEtStatut(
        CalculeRepartition(points, {d.code, "", 0, 0, 0, 0, kInfini, 1, ComposantesDis(), 0, 1}, v, 0, precision), err);
  };
  // Quantile of the index, searched from the mean and deviation of the sample. The local status is
  // merged into err, so a second call cannot hide the failure of the first.
  auto Q = [&](double p, int16_t& err) {
    int16_t e = 0;
    const double r = ValeurEtStatut(
        CalculeQuantile(points, {d.code, "", 0, 0, m, ecart, kInfini, 1, ComposantesDis(), 0, 1}, 0, p, 0.0001), e);
    err = StatutCommun(err, e);
    return r;
  };
  auto ecrit = [this](const std::string& texte, float taille, float indices) {
    float largeur = 20000;
    DessineTexteEnrichi(0, -1, largeur, taille, indices, texte, EnonceProba);
    EnonceProba.SetVisible(true);
    CadreEnonce.SetVisible(true);
  };
  // Statement types: 0 is below x1, 1 above x1, 4 between the two limits, 5 outside them.
  const bool deuxLimites = s == 4 || s == 5;
  double x1 = 0, x2 = 0, P = 0;
  bool enonce = true;
  if (limiteDonnee) {
    x1 = LitNombre(Limite(1));
    if (deuxLimites) {
      x2 = LitNombre(Limite(2));
      // The second limit is held inside the support and its box corrected: 1.5 becomes 1.
      const double borne = std::clamp(x2, ValeursCourbe[13], ValeursCourbe[14]);
      if (borne != x2) E([&] { Limite(2).SetText(FormateNombre(borne, DecimalesLimite)); });
      x2 = borne;
      // Two equal limits enclose no interval, so the user is told and sent back to the second box.
      if (x2 == x1) {
        AfficheMessageNumero(3, 1);
        DonneFocus(Limite(2));
        throw Fin{};
      }
      if (x2 < x1) std::swap(x1, x2);
    }
    int16_t err = 0;
    // At the ends of the support the cumulative value is known, 0 at kInfini and 1 at 1, and no
    // evaluation is made there.
    P = x1 == kInfini ? 0 : F(x1, err);
    if (deuxLimites) {
      double F2 = 0;
      int16_t e2 = 0;
      if (x2 == 1) F2 = 1;
      else if (x2 != kInfini) F2 = F(x2, e2);
      // Either evaluation's failure is the pair's.
      err = StatutCommun(err, e2);
      // With cumulative values 0.20 and 0.90 the interval holds 0.70. For type 5 the complement
      // taken further down gives 0.30.
      P = std::fabs(F2 - P);
    }
    // Status 3 only warns about the precision and the value is still used. Another nonzero status
    // ends the run with the focus on the first limit.
    if (err == 3) {
      E([&] { ecrit(anglais ? "unwarranted precision" : "précision non garantie", 9.75f, 8.25f); });
    } else if (err != 0) {
      E([&] { ecrit(CalculImpossible, 9.75f, 8.25f); });
      DonneFocus(Limite(1));
      throw Fin{};
    }
    if (s == 1 || s == 5) P = 1 - P;
    DonneFocus(Limite(1));
  } else {
    P = LitNombre(Probabilite);
    // The quantile works on the lower tail, so Pr(X>x) = 0.95 asks for the 0.05 quantile.
    const double pp = s == 1 ? 1 - P : P;
    int16_t err = 0;
    if (deuxLimites) {
      // t is the probability left outside the limits and is split equally between the tails. Type
      // 4 with 0.95 and type 5 with 0.05 both give t = 0.05, hence the 0.025 and 0.975 quantiles.
      const double t = s == 4 ? 1 - pp : pp;
      x1 = Q(t / 2, err);
      x2 = Q(1 - t / 2, err);
    } else {
      x1 = Q(pp, err);
    }
    if (err != 0) {
      E([&] { ecrit(CalculImpossible, 8.25f, 6.25f); });
      enonce = false;
    }
  }

  // The interval under the curve, the boxes and the statement text.
  if (P != 0 && CadreCourbe.Visible()) {
    E([&] {
      // One-sided statements are marked up to the end of the drawn axis, as the support itself has
      // no finite lower end.
      if (s == 0) MarqueEnonce(MinAbscisse, x1, false);
      else if (s == 1) MarqueEnonce(x1, MaxAbscisse, false);
      else MarqueEnonce(std::min(x1, x2), std::max(x1, x2), s == 5);
    });
  }
  // Only the computed side is written back, and the side the user gave is left as typed.
  if (limiteDonnee) {
    E([&] { Probabilite.SetText(FormateNombre(P, DecimalesProba)); });
  } else {
    E([&] { Limite(1).SetText(FormateNombre(x1, DecimalesLimite)); });
    if (deuxLimites) E([&] { Limite(2).SetText(FormateNombre(x2, DecimalesLimite)); });
  }
  // After a failed quantile search the run stops here, so the message written above is not
  // replaced by a statement.
  if (!enonce) throw Fin{};
  const TexteEnonceImplication t =
      EnonceImplication(s, x1, x2, FormateNombre(P, DecimalesProba), DecimalesLimite, anglais);
  if (CadreCourbe.Visible()) {
    E([&] {
      Courbe.SetCurrentX(0);
      Courbe.SetCurrentY(Courbe.ScaleTop() + 0.01 * Courbe.ScaleHeight());
      afficheEnonceProba(t.texte);
      Courbe.SetTag(t.condition);
    });
  } else {
    E([&] { ecrit(t.texte, 8.25f, 6.0f); });
  }
}
