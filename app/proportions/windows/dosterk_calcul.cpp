// The posterior analysis of one group and two independent groups: the
// description, moments, the statement's limit or probability and its text.
#include <cmath>
#include <optional>
#include <tuple>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/evaluation/quantile_by_code.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/plotting/sample_plot/distribution_caption.h"
#include "app/proportions/posterior_analysis.h"
#include "app/proportions/posterior_curve.h"
#include "app/proportions/posterior_description.h"
#include "app/proportions/windows/dosterk.h"
#include "app/support/list_helpers.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The window as the description reads it.
class Description : public FenetreDescription {
 public:
  // Holds a reference, not a copy: the description reads the live boxes and its Fixe calls rewrite
  // them at once, so the object must not outlive the window. DecritPosterieure builds one for a
  // single call.
  explicit Description(Dosterk& w) : w_(w) {}
  std::string valeurD(int i) override { return w_.valeurD(i).Text(); }
  std::string valeurI(int i) override { return w_.valeurI(i).Text(); }
  void FixeValeurD(int i, const std::string& text) override { w_.valeurD(i).SetText(text); }
  void FixeValeurI(int i, const std::string& text) override { w_.valeurI(i).SetText(text); }
  bool CaseDonnees() override { return w_.CaseDonnees.Value() == tk::vbChecked; }
  void DecocheMelange() override { w_.CaseMelange.SetValue(tk::vbUnchecked); }
  void AfficheCalculImpossible() override { w_.Message(3).SetCaption(CalculImpossible); }
  // The pointer goes back to the default first, because EtapesCalcul has already set the hourglass
  // and the message would otherwise come up under it.
  void AfficheParametresInvalides() override {
    tk::SetMousePointer(tk::vbDefault);
    AfficheMessageNumero(10001, 1);
  }

 private:
  Dosterk& w_;
};

// Stops the computation; the final step still runs.
struct Arret {};

}  // namespace

// The braces fill ResultatsGardes by position, so their order must follow the struct, and within
// each group the order of the std::tie lists in EchecCalcul. A result field added to the window
// needs a place in all three, or a failed computation leaves its new value beside the old ones.
// The vectors and tables are copied, since the steps overwrite them in place.
Dosterk::ResultatsGardes Dosterk::GardeResultats() {
  return {tk::ShownState(*this, {&Moy, &Ety, &Probabilite, &Limite(1), &Limite(2)}),
          {MinAbscisse, MaxAbscisse, CentreAbscisse, BorneInfEnonce, MinAbscisseTrace, MaxAbscisseTrace, MoyenneTirage,
           EcartTypeTirage},
          OrdonneesCourbe,
          ValeursTirees,
          CourbesCalculees,
          {NouvelleCourbe, TirageFait, EtatTirage},
          {DernierNombreTirages, DernierNombreTiragesImpli},
          MelangeGroupe,
          Finale,
          {PoidsDis, Param1Dis, Param2Dis, Param3Dis, Param4Dis, Param5Dis, PositionDis, EchelleDis},
          ValeursCourbe};
}

// The screen is restored first and the message set last, so that "calcul impossible" is written
// over the restored state and not replaced by it.
void Dosterk::EchecCalcul(const ResultatsGardes& avant) {
  avant.ecran.Restore();
  // tuple_cat turns the kept array into a tuple that std::tie assigns name by name; two names
  // swapped here would compile and exchange their values silently.
  std::tie(MinAbscisse, MaxAbscisse, CentreAbscisse, BorneInfEnonce, MinAbscisseTrace, MaxAbscisseTrace, MoyenneTirage,
           EcartTypeTirage) = std::tuple_cat(avant.abscisses);
  OrdonneesCourbe = avant.ordonnees;
  ValeursTirees = avant.tirees;
  CourbesCalculees = avant.courbes;
  std::tie(NouvelleCourbe, TirageFait, EtatTirage) = std::tuple_cat(avant.etats);
  std::tie(DernierNombreTirages, DernierNombreTiragesImpli) = std::tuple_cat(avant.nombres);
  MelangeGroupe = avant.melange;
  Finale = avant.finale;
  std::tie(PoidsDis, Param1Dis, Param2Dis, Param3Dis, Param4Dis, Param5Dis, PositionDis, EchelleDis) =
      std::tuple_cat(avant.dis);
  ValeursCourbe = avant.valeursCourbe;
  EtapeSansErreur([this] { BoutonPredi.SetTag("n"); });
  EtapeSansErreur([this] {
    Message(3).SetCaption(CalculImpossible);
    Message(3).SetVisible(true);
  });
}

// Runs EtapesCalcul and sorts its endings. Arret keeps whatever is on screen at that moment, while
// CalculEchoue or a standard exception puts the snapshot back. Arret and CalculEchoue do not
// derive from std::exception, so each needs its own handler. The lines after the handlers run for
// all these endings.
void Dosterk::calcul(std::string& CEnonceProba) {
  // Taken before the first step, because DecritPosterieure already overwrites Finale and the
  // component arrays, well before EffaceCalcul clears the screen.
  const ResultatsGardes avant = GardeResultats();
  try {
    EtapesCalcul(CEnonceProba);
  } catch (const Arret&) {
    // Stopped, or nothing to compute the statement on: what is shown stays.
  } catch (const CalculEchoue&) {
    EchecCalcul(avant);
  } catch (const std::exception&) {
    // A run-time error (an index, a number out of range) fails it alike.
    EchecCalcul(avant);
  }
  // The caption alone decides whether the message shows: EffaceCalcul empties it, and a step with
  // something to report fills it again.
  EtapeSansErreur([this] { Message(3).SetVisible(!Message(3).Caption().empty()); });
  // Over the notation strip, which its drawing brought forward and which
  // spans the frame with two groups.
  EtapeSansErreur([this] { Message(3).ZOrder(0); });
  // Raised after the message, so the export buttons end up above it.
  EtapeSansErreur([this] { CadreBoutonscourbe.ZOrder(0); });
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
}

// One computation's description of the posterior and its statement.
struct Dosterk::CalculPosterieur {
  DescriptionCourbe d;
  std::vector<std::string> lignes;
  // K counts the posterior's components, numbered from 1; colonne is the column of the Finale
  // tables they are read from; a non-zero integrer asks for numerical integration, and points is
  // then its size, otherwise 0.
  int16_t K = 0, colonne = 1, integrer = 0;
  int32_t points = 0;
  bool melangeListe = false;
  // The statement: its type and its kind.
  int16_t s = 0;
  bool limiteDonnee = false, superieur = false, deuxLimites = false, absolu = false, difference = false;
  // The limit and probability read, the probability worked with, and the
  // limits and probability found.
  double x = 0, p = 0, pp = 0, x1 = 0, x2 = 0, P = 0;
  // The support as the code gives it: the curve's drawing narrows d's.
  double Inf = 0, Sup = 0;
  // Gathers the status of each evaluation, so that one test after the last of them is enough. Zero
  // means that none reported anything.
  int16_t err = 0;
  // The curve's frame as the statement found it.
  bool courbe = false;
  // The frequentist list, worked out before anything is cleared.
  std::optional<std::string> intervalles;
  // The moments' texts, shown once the window is cleared; the sample's
  // moments stood for the posterior's.
  std::optional<std::pair<std::string, std::string>> moments;
  bool momentsSimules = false;
};

// The order protects the screen: reading, describing and searching the range come first,
// EffaceCalcul marks the point where old results go, and only then are the curve, the limit or
// probability and the statement produced. A failure after that point relies on the snapshot held
// by calcul.
void Dosterk::EtapesCalcul(std::string& CEnonceProba) {
  CalculPosterieur c;
  // At large counts the frequentist list is the long part: it comes first,
  // so that a stop leaves the window as it was.
  if (!OptionLimite(0).Value()) {
    // Done only when the probability is the given value, since the list is built on it. No value
    // back means the user stopped; the tag "n" then tells that there is no statement for the
    // predictive window.
    c.intervalles = TexteIntervalles(LitNombre(Probabilite));
    if (!c.intervalles) {
      BoutonPredi.SetTag("n");
      throw Arret{};
    }
  }
  tk::SetMousePointer(tk::vbHourglass);
  DecritPosterieure(c);
  MomentsPosterieure(c);
  LitEnonce(c);
  // Must follow LitEnonce, which puts the support into c.d. It sets MinAbscisse and MaxAbscisse,
  // tested just below in a negated form so that a NaN width also counts as empty.
  RechercheEtendue(c.d);
  // An empty range leaves nothing to compute the statement on, only the list,
  // which the limit-given mode works out here: still before anything is
  // cleared, so that a stop leaves the window as it was.
  const bool etendueVide = !(MaxAbscisse - MinAbscisse > 0);
  if (etendueVide && !c.intervalles) {
    c.intervalles = TexteIntervalles(c.p);
    if (!c.intervalles) {
      BoutonPredi.SetTag("n");
      throw Arret{};
    }
  }
  EffaceCalcul();
  MontreMoments(c);
  LegendePosterieure(c);
  EffaceEnonce(c);
  if (etendueVide) {
    ListeIntervalles(*c.intervalles);
    EtapeSansErreur([this] { Message(3).SetCaption(CalculImpossible); });
    throw Arret{};
  }
  // The limits are worked out after the drawing, which may narrow the support in c.d; the
  // evaluations therefore use c.Inf and c.Sup.
  PlaceEtTraceCourbe(c.d, c.melangeListe);
  if (c.limiteDonnee) ProbabiliteDeLimite(c);
  else LimiteDeProbabilite(c);
  c.courbe = CadreCourbe.Visible();
  MarqueIntervalleEnonce(c);
  MontreEnonce(c, CEnonceProba);
}

void Dosterk::EffaceCalcul() {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([this] { Message(3).SetCaption(""); });
  E([this] { MessageSimule.SetVisible(false); });
  tk::SetMousePointer(tk::vbHourglass);
  E([this] { CadreListe.SetVisible(false); });
  E([this] { ListeResultats.Clear(); });
  E([this] { EnonceProba.Cls(); });
  E([this] { Courbe.Cls(); });
  E([this] {
    Proba(1).SetCaption("");
    Proba(2).SetCaption("");
  });
}

// The posterior of the parameter of interest, into the description arrays.
void Dosterk::DecritPosterieure(CalculPosterieur& c) {
  // At least one digit finer than the probability shown, and never coarser than 0.00001: with 3
  // decimals 0.0001 is replaced by 0.00001, with 6 decimals 0.0000001 is used.
  c.d.precision = std::min(0.00001, std::pow(10.0, -(DecimalesProba + 1)));
  Description fenetre(*this);
  EtatDescription etat;
  etat.UnGroupe = PlanCourant == 1;
  etat.ParametreUnGroupe = ParametreUnGroupe;
  etat.ParametreDeuxGroupes = ParametreDeuxGroupes;
  etat.ModeleCourant = ModeleCourant;
  for (int g = 1; g <= 2; ++g) etat.MelangeGroupe[g] = MelangeGroupe[g];
  etat.Apriori = Apriori;
  etat.TitreMelange = TitreMelange;
  etat.TitreMelangeBetaII = TitreMelangeBetaII;
  etat.DecimalesDistribution = DecimalesDistribution;
  DescriptionCourbe& d = c.d;
  // Finale is written in place, while the rest of the window's state goes in as copies inside
  // etat. Of those only MelangeGroupe is copied back, and only on success.
  if (DecritFinale(fenetre, etat, Finale, c.lignes, d.code, d.transfo, d.paramTransfo, d.facteur, c.K, c.colonne,
                   c.integrer) != 0)
    throw CalculEchoue{};
  for (int g = 1; g <= 2; ++g) MelangeGroupe[g] = etat.MelangeGroupe[g];
  // With integration, the slider gives 80 points per step with a floor of 90: position 1 gives 90,
  // position 2 gives 160.
  c.points = c.integrer ? std::max(90, 80 * PointsIntegre.Value()) : 0;
  // One slot more than K, because components are numbered from 1 and slot 0 stays at zero.
  // Param5Dis is sized here too but keeps its zeros, as the loop below does not fill it.
  // Reassigning also drops the components of a longer previous mixture.
  for (auto* a : {&PoidsDis, &Param1Dis, &Param2Dis, &Param3Dis, &Param4Dis, &Param5Dis, &PositionDis, &EchelleDis})
    a->assign(size_t(c.K) + 1, 0.0);
  for (int k = 1; k <= c.K; ++k) {
    PoidsDis[k] = Finale.PoidsFinale(k, c.colonne);
    Param1Dis[k] = Finale.Param1Finale(k, c.colonne);
    Param2Dis[k] = Finale.Param2Finale(k, c.colonne);
    Param3Dis[k] = Finale.Param3Finale(k, c.colonne);
    Param4Dis[k] = Finale.Param4Finale(k, c.colonne);
    PositionDis[k] = Finale.PositionFinale(k, c.colonne);
    EchelleDis[k] = Finale.EchelleFinale(k, c.colonne);
  }
  // The shared curve values describe the first component only, even for a mixture.
  ValeursCourbe[1] = Param1Dis[1];
  ValeursCourbe[2] = Param2Dis[1];
  ValeursCourbe[3] = Param3Dis[1];
  ValeursCourbe[4] = Param4Dis[1];
  ValeursCourbe[5] = 0;
  ValeursCourbe[6] = d.facteur;
}

// Moments; without a closed form, those of the window's sample.
void Dosterk::MomentsPosterieure(CalculPosterieur& c) {
  DescriptionCourbe& d = c.d;
  // The call's own status and that of each moment must both be successful, and a deviation also
  // needs a variance above zero. The sample is consulted only when the mean is missing, and it
  // then replaces both moments; with a mean but no variance the deviation stays "/".
  EtapeSansErreur([&] {
    SortiesMoments m;
    const int16_t r = MomentsMelange(d.code, d.transfo, 0, ComposantesDis(), 0, d.facteur, DecimalesDistribution, m);
    d.moyenneDisponible = r == statut_loi::Succes && m.moyenne.statut == statut_loi::Succes;
    d.ecartDisponible = r == statut_loi::Succes && m.variance.statut == statut_loi::Succes && m.variance.valeur > 0;
    d.moyenne = m.moyenne.valeur;
    d.ecartType = d.ecartDisponible ? std::sqrt(m.variance.valeur) : 0;
    std::string texteMoyenne = d.moyenneDisponible ? FormateNombre(d.moyenne, DecimalesDistribution) : "/";
    std::string texteEcart = d.ecartDisponible ? FormateNombre(d.ecartType, DecimalesDistribution) : "/";
    if (!d.moyenneDisponible) {
      double mt = 0, et = 0;
      if (MomentsTirage("P" + Tag(), mt, et) == 0) {
        d.moyenne = mt;
        d.ecartType = et;
        d.moyenneDisponible = d.ecartDisponible = true;
        texteMoyenne = FormateNombre(mt, DecimalesDistribution);
        texteEcart = FormateNombre(et, DecimalesDistribution);
        c.momentsSimules = true;
      }
    }
    // Last on purpose: if anything above throws, c.moments stays empty and MontreMoments leaves
    // the boxes alone.
    c.moments.emplace(texteMoyenne, texteEcart);
  });
}

void Dosterk::MontreMoments(const CalculPosterieur& c) {
  if (!c.moments) return;
  EtapeSansErreur([&] {
    if (c.momentsSimules) MessageSimule.SetVisible(true);
    Moy.SetText(c.moments->first);
    Ety.SetText(c.moments->second);
    CadreMoments.SetVisible(true);
  });
}

// The caption of the distribution, or the list of a mixture's components.
void Dosterk::LegendePosterieure(CalculPosterieur& c) {
  // The flag -1 on the column in use means the posterior is shown as a list of components. The
  // list and the caption strip share the role, so each branch hides the other; for the caption,
  // AfficheNomDis does it.
  c.melangeListe = MelangeGroupe[c.colonne] == -1;
  if (c.melangeListe) {
    EtapeSansErreur([&] {
      ListeBetasFinale.Clear();
      for (const std::string& l : c.lignes) ListeBetasFinale.AddItem(l);
      ListeBetasFinale.SetListIndex(0);
      NomDis.SetVisible(false);
      ListeBetasFinale.SetVisible(true);
    });
  } else {
    const DescriptionCourbe& d = c.d;
    EtapeSansErreur([&] { AfficheNomDis(d.code, d.transfo, d.paramTransfo, d.facteur); });
  }
}

// The statement's inputs and the support.
void Dosterk::LitEnonce(CalculPosterieur& c) {
  c.s = TypeEnonce;
  c.limiteDonnee = OptionLimite(0).Value();
  // Types 1, 5 and 7 state the complement: above the limit for 1, outside the interval for 5 and
  // 7. Types 4 and 5 take two free limits, 6 and 7 a symmetric pair built from one value.
  c.superieur = c.s == 1 || c.s == 5 || c.s == 7;
  c.deuxLimites = c.s == 4 || c.s == 5;
  c.absolu = c.s == 6 || c.s == 7;
  // Decides the symmetry of types 6 and 7: these two parameters pair x with -x, the others pair x
  // with 1/x.
  c.difference = PlanCourant == 2 && (ParametreDeuxGroupes == 5 || ParametreDeuxGroupes == 11);
  c.x = LitNombre(Limite(1));
  if (!c.limiteDonnee) c.p = LitNombre(Probabilite);
  // Brings the complement types back to a probability below the limit or inside the interval: 0.95
  // above a limit becomes the quantile at 0.05.
  c.pp = c.superieur ? 1 - c.p : c.p;
  DescriptionCourbe& d = c.d;
  // Position and scale come from the first component, or 0 when there is none.
  BornesSupport(d.code, d.transfo, d.facteur, PositionDis.size() > 1 ? PositionDis[1] : 0,
                EchelleDis.size() > 1 ? EchelleDis[1] : 0, c.Inf, c.Sup);
  d.Inf = c.Inf;
  d.Sup = c.Sup;
  c.x1 = c.x2 = c.x;
}

// The box of the value to be found.
void Dosterk::EffaceEnonce(const CalculPosterieur& c) {
  // Runs after LitEnonce has read the inputs. Only the box to be found is emptied, so the given
  // value stays visible.
  if (c.limiteDonnee) EtapeSansErreur([this] { Probabilite.SetText(""); });
  else EtapeSansErreur([this] { Limite(1).SetText(""); });
}

// Takes the support from c and not from c.d, whose bounds the drawing may have narrowed.
double Dosterk::RepartitionPosterieure(CalculPosterieur& c, double v) {
  const DescriptionCourbe& d = c.d;
  const ResultatLoi r = CalculeRepartition(
      c.points, {d.code, d.transfo, d.paramTransfo, 0, 0, 0, c.Inf, c.Sup, ComposantesDis(), 0, d.facteur}, v, 0,
      d.precision);
  c.err = StatutCommun(c.err, r.statut);
  return r.valeur;
}

double Dosterk::QuantilePosterieur(CalculPosterieur& c, double prob, int16_t mode) {
  const DescriptionCourbe& d = c.d;
  int16_t e = 0;
  const double r = ValeurEtStatut(
      CalculeQuantile(c.points,
                      {d.code, d.transfo, d.paramTransfo, 0, 0, 0, c.Inf, c.Sup, ComposantesDis(), 0, d.facteur}, mode,
                      prob, d.precision),
      e);
  c.err = StatutCommun(c.err, e);
  return r;
}

// The limit given: the limits clamped into the support, the probability
// computed and shown.
void Dosterk::ProbabiliteDeLimite(CalculPosterieur& c) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  // Without a limit there is no statement, but the curve just drawn stays and the caller's text is
  // untouched.
  if (Trim(Limite(1).Text()).empty()) throw Arret{};
  // Clamps the limit into the support and rewrites its box only when the value moved: 1.2 on a
  // support of 0 to 1 becomes 1, in the box as well.
  auto borne = [&](int i, double& v) {
    const double b = std::clamp(v, c.Inf, c.Sup);
    if (b != v) E([&] { Limite(i).SetText(FormateNombre(b, DecimalesLimite)); });
    v = b;
  };
  double& x = c.x;
  borne(1, x);
  c.x1 = c.x2 = x;
  if (c.deuxLimites) {
    c.x2 = LitNombre(Limite(2));
    borne(2, c.x2);
    // Limits typed in reverse give the same interval: 0.6 and 0.2 are worked as 0.2 to 0.6, while
    // the boxes keep the typed order.
    if (c.x2 < c.x1) std::swap(c.x1, c.x2);
  } else if (c.absolu) {
    // One value gives both ends: 0.3 becomes -0.3 to 0.3 for a difference, 0.5 becomes 0.5 to 2
    // otherwise. The values refused are those whose interval shrinks to a point, reaches -1 and 1,
    // or has no reciprocal.
    if (c.difference) {
      if (std::fabs(x) == 1 || x == 0) throw Arret{};
      c.x1 = -std::fabs(x);
      c.x2 = std::fabs(x);
    } else {
      if (x == 0 || x == 1) throw Arret{};
      c.x1 = std::min(x, 1 / x);
      c.x2 = std::max(x, 1 / x);
    }
  }
  if (c.deuxLimites || c.absolu) c.P = std::fabs(RepartitionPosterieure(c, c.x2) - RepartitionPosterieure(c, c.x1));
  else c.P = RepartitionPosterieure(c, x);
  // Status 3 is a warning here: the probability is still shown, with the message beside it. Other
  // non-zero statuses fail the computation.
  if (c.err == 3) {
    E([&] { Message(3).SetCaption(Langue == 1 ? "unwarranted precision" : "précision non garantie"); });
  } else if (c.err != 0) {
    DonneFocus(Limite(1));
    throw CalculEchoue{};
  }
  // Up to here P is the probability below the limit or inside the interval: 0.03 below becomes
  // 0.97 above.
  if (c.superieur) c.P = 1 - c.P;
  E([&] { Probabilite.SetText(FormateNombre(c.P, DecimalesProba)); });
  DonneFocus(Limite(1));
}

// The probability given: the limits computed and shown, with the
// frequentist lists.
void Dosterk::LimiteDeProbabilite(CalculPosterieur& c) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  // The quantile's mode: 0 for an ordinary quantile, -1 for the x whose interval -x to x holds the
  // probability, 1 for the x paired with 1/x.
  const int16_t m = c.absolu ? (c.difference ? -1 : 1) : 0;
  double& x = c.x;
  // Equal tails: pp = 0.95 leaves a = 0.025, hence the quantiles at 0.025 and 0.975. Type 5 with
  // 0.05 outside has the same pp and so the same limits.
  if (c.deuxLimites) {
    const double a = (1 - c.pp) / 2;
    c.x1 = QuantilePosterieur(c, a, 0);
    c.x2 = QuantilePosterieur(c, 1 - a, 0);
  } else {
    x = QuantilePosterieur(c, c.pp, m);
    c.x1 = c.x2 = x;
    if (m == -1) {
      c.x1 = -x;
    } else if (m == 1) {
      // Stops before the reciprocal of zero is used. A zero that comes with an error goes on
      // instead, to be reported as a failure below.
      if (x == 0 && c.err == 0) throw Arret{};
      c.x1 = std::min(x, 1 / x);
      c.x2 = std::max(x, 1 / x);
    }
  }
  // EtapesCalcul has filled the list beforehand in this mode, which is what allows the
  // dereference.
  ListeIntervalles(*c.intervalles);
  E([&] { Limite(1).SetText(FormateNombre(c.deuxLimites ? c.x1 : x, DecimalesLimite)); });
  if (c.deuxLimites) E([&] { Limite(2).SetText(FormateNombre(c.x2, DecimalesLimite)); });
  else if (m == -1) E([&] { Limite(2).SetText(FormateNombre(-x, DecimalesLimite)); });
  else if (m == 1) E([&] { Limite(2).SetText(FormateNombre(1 / x, DecimalesLimite)); });
  // Tested after the boxes are written, as EchecCalcul puts their former contents back. Unlike the
  // limit-given branch, status 3 fails here too.
  if (c.err != 0) {
    DonneFocus(Probabilite);
    throw CalculEchoue{};
  }
  // The statement quotes the probability as entered, not pp, which is its complement for types 1,
  // 5 and 7.
  c.P = LitNombre(Probabilite);
  DonneFocus(Probabilite);
}

// The statement's interval under the curve.
void Dosterk::MarqueIntervalleEnonce(const CalculPosterieur& c) {
  // Type 0 is marked from the left end of the range to the limit, type 1 from the limit to the
  // right end, the others between their two limits, or outside them for 5 and 7.
  if (c.P == 0 || !c.courbe) return;
  EtapeSansErreur([&] {
    if (c.s == 0) MarqueEnonce(MinAbscisse, c.x1, false);
    else if (c.s == 1) MarqueEnonce(c.x1, MaxAbscisse, false);
    else MarqueEnonce(c.x1, c.x2, c.s == 5 || c.s == 7);
  });
}

// The statement text, on the curve or in its place while the curve is hidden.
void Dosterk::MontreEnonce(const CalculPosterieur& c, std::string& CEnonceProba) {
  std::string legende;
  if (PlanCourant == 1) legende = OptionInf(std::clamp<int16_t>(ParametreUnGroupe, 1, 3)).Caption();
  else legende = OptionInfG(ParametreDeuxGroupes).Caption();
  const std::string L = LibelleEnonce(PlanCourant == 1, ModeleCourant, ParametreDeuxGroupes, legende);
  const TexteEnonce t = ComposeEnonce(c.s, L, c.x1, c.x2, FormateNombre(c.P, DecimalesProba), c.difference,
                                      DecimalesLimite, Langue == 1);
  // Assigned only here, after the last step that can stop or fail on purpose, which is how the
  // caller's text stays unchanged in those cases.
  CEnonceProba = t.texte;
  if (c.courbe) {
    EtapeSansErreur([&] {
      Courbe.SetCurrentX(0);
      Courbe.SetCurrentY(Courbe.ScaleTop() + 0.01 * Courbe.ScaleHeight());
      afficheEnonceProba(t.texte);
      Courbe.SetTag(t.prefixe);
    });
  } else {
    EtapeSansErreur([&] {
      float largeur = 20000;
      DessineTexteEnrichi(0, -1, largeur, 8.25f, 6.0f, t.texte, EnonceProba);
      EnonceProba.SetVisible(true);
      CadreEnonce.SetVisible(true);
    });
  }
  EtapeSansErreur([this] { CadreBoutonscourbe.ZOrder(0); });
}

// Three results to tell apart: no value when the user stopped, an empty text when the list could
// not be computed, and otherwise the list itself. Only the first ends the analysis.
std::optional<std::string> Dosterk::TexteIntervalles(double p) {
  ChoixIntervalles choix;
  choix.unGroupe = PlanCourant == 1;
  choix.modele = ModeleCourant;
  choix.parametre = choix.unGroupe ? ParametreUnGroupe : ParametreDeuxGroupes;
  // The counts as the description leaves their boxes.
  std::array<double, 4> d{};
  // Normalises a copy of each text without touching the box, because this can run before
  // DecritPosterieure has rewritten the boxes. Boxes 1 to 4 fill d[0] to d[3].
  for (int i = 0; i < 4; ++i) d[size_t(i)] = LitNombre(NormaliseBoiteNombre(valeurD(i + 1).Text()));
  SuiviCalcul suivi(FormateLibelle(Caption(), 0), this);
  std::string texte;
  try {
    texte = ListeIntervallesFrequentistes(choix, TypeEnonce, p, d, DecimalesLimite, DecimalesProba, Langue == 1,
                                          suivi.Fonction());
  } catch (const vb::RuntimeError&) {
    // A list that cannot be computed is not shown; the results go on.
    texte.clear();
  }
  // Asked after the handler, so a stop counts even when the computation ended in a run-time error.
  if (suivi.Arrete()) return std::nullopt;
  return texte;
}

void Dosterk::ListeIntervalles(const std::string& texte) {
  try {
    // The heading goes in even for an empty text, but the frame, hidden by EffaceCalcul, is then
    // not shown again.
    ListeResultats.AddItem(Langue == 1 ? "confidence intervals " : "Intervalles de confiance ");
    if (texte.empty()) return;
    // Local copies, because the text received is const.
    std::string lignes = texte, separateur = SautLigne;
    RemplitListe(ListeResultats, lignes, separateur, 0, 0, 0);
    ListeResultats.SetListIndex(0);
    CadreListe.SetVisible(true);
    CadreListe.ZOrder(0);
  } catch (const vb::RuntimeError&) {
    // A list that cannot be shown leaves the results as computed.
  }
}

// Draws the notations side by side in one strip and builds a plain text of the whole in its tag.
// It reads slot 1 of the component arrays, so DecritPosterieure must have run.
void Dosterk::AfficheNomDis(const std::string& code, const std::string& transfo, double paramTransfo,
                            double facteur) {
  const bool unGroupe = PlanCourant == 1;
  const int16_t k = unGroupe ? ParametreUnGroupe : ParametreDeuxGroupes;
  auto legende = [&](int i) { return unGroupe ? OptionInf(i).Caption() : OptionInfG(i).Caption(); };
  const std::vector<NotationLegende> n =
      NotationsLegende(unGroupe, ModeleCourant, k, legende, code, transfo, Param1Dis[1], Param2Dis[1], Param3Dis[1],
                       Param4Dis[1], EchelleDis[1], facteur);
  NomDis.Cls();
  std::string tag;
  for (size_t i = 0; i < n.size(); ++i) {
    NotationLegende a = n[i];
    NotationDistribution(i == 0 ? -1 : 0, NomDis,
                         {.variable = i == 0 ? a.libelle : "| " + a.libelle,
                          .underlying = a.sousJacente,
                          .Tdis = a.code,
                          .Transfo = a.transformation,
                          .ValTransPuissance = paramTransfo,
                          .a1 = a.a1,
                          .a2 = a.a2,
                          .a3 = a.a3,
                          .a4 = a.a4,
                          .d = a.echelle,
                          .decimals = DecimalesDistribution});
    // The tag is collected after each drawing and the joined text is written back once the loop
    // ends.
    tag += (i == 0 ? "" : " ") + NomDis.Tag();
  }
  // Two notations are introduced by the label of the parameter they belong to; a single one just
  // gets a trailing space.
  if (n.size() == 2) tag = LibelleEnonce(unGroupe, ModeleCourant, k, legende(k)) + " : " + tag;
  else if (n.size() == 1) tag += " ";
  NomDis.SetTag(tag);
  NomDis.SetVisible(true);
  ListeBetasFinale.SetVisible(false);
}
