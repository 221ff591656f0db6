/*
 * Carries out one calculation of a distribution window, from reading its boxes to the curve, the
 * moments and the probability statement or table of values. A Calcul object lives for one call:
 * Execute keeps a copy of the state, then Etapes runs the steps in a fixed order, each leaving its
 * results in members that later steps read. The support and the truncated masses must be known
 * before a truncated probability is asked, and the range before the drawing. Steps leave early by
 * throwing Arret, Retour or Echec, which Execute turns into different endings.
 */
#include "app/explorer/windows/distribution_calculation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/evaluation/discrete_quantile.h"
#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/evaluation/ordinates_by_code.h"
#include "app/distributions/draws/plotting_range.h"
#include "app/distributions/evaluation/quantile_by_code.h"
#include "app/distributions/draws/sample_readers.h"
#include "app/distributions/evaluation/support_bounds.h"
#include "app/explorer/calculation_inputs.h"
#include "app/explorer/characteristics_grid.h"
#include "app/explorer/confidence_band_table.h"
#include "app/explorer/plotted_range.h"
#include "app/explorer/statement_probability.h"
#include "app/explorer/statement_text.h"
#include "app/explorer/value_table.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_model.h"
#include "app/output/simple_results_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/shown_state.h"
#include "app/plotting/picture_ordinates.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/sample_plot/distribution_caption.h"
#include "app/plotting/sample_plot/sample_plot.h"
#include "app/support/number_display.h"
#include "app/support/numeric_constants.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The common exit, with nothing further done.
struct Arret {};
// The failure path: "calcul impossible" beside the statement.
struct Echec {};
// Nothing more, not even the common exit.
struct Retour {};

// The mass each tail may leave out of the summed moments: below what the
// moments' decimals can show, the fourth's too, whose terms weigh x^4.
constexpr double kQueueMoments = 1E-17;
// The mass each tail may leave out of the first three moments alone.
constexpr double kQueueTroisMoments = 1E-14;
constexpr tk::Colour kBleuFonce = 0x800000;

// What the window shows (its title, boxes, curve and statement) and what its
// read-out and later calculations read of the last one: kept before a
// calculation and put back whole when it fails, so that only a calculation
// that succeeded changes them.
class EtatGarde {
 public:
  // Copies everything at once, so success needs no further call: the object is simply dropped. A
  // window value that a calculation changes and a failure must undo has to be added here, in Remet
  // and among the fields. ValeursCourbe is shared rather than a member of the window, and is kept
  // as well.
  explicit EtatGarde(Orvique& w)
      : w_(w),
        ecran_(w, {&w.Prob, &w.Limite(1), &w.Limite(2), &w.Moy, &w.Ety}),
        etatCourbe_(w.EtatCourbe),
        ordonneesMax_(w.OrdonneesMax),
        valeursCourbe_(ValeursCourbe),
        distribution_(w.DistributionFenetre),
        courbesStockees_(w.CourbesStockees),
        valeursLecture_(w.ValeursLecture),
        tirageCourant_(w.TirageCourant),
        transformation_(w.TransformationCourante),
        abscisses_{w.AbscisseMinCourbe, w.AbscisseMaxCourbe, w.BorneInf, w.BorneSup, w.LectureMin, w.LectureMax,
                   w.MarqueDebut, w.MarqueFin},
        entiers_{w.DecimalesDistribution, w.DecimalesLimite, w.DecimalesProbabilite, w.TypeCourbe,
                 w.CourbeARetracer, w.TirageDisponible, w.DistributionDiscrete} {}

  // The two tuples are unpacked in the same order as the constructor fills them. Their items share
  // a type, so a pair swapped in one list alone would still compile and put values back in the
  // wrong members.
  void Remet() const {
    ecran_.Restore();
    w_.EtatCourbe = etatCourbe_;
    w_.OrdonneesMax = ordonneesMax_;
    ValeursCourbe = valeursCourbe_;
    w_.DistributionFenetre = distribution_;
    w_.CourbesStockees = courbesStockees_;
    w_.ValeursLecture = valeursLecture_;
    w_.TirageCourant = tirageCourant_;
    w_.TransformationCourante = transformation_;
    std::tie(w_.AbscisseMinCourbe, w_.AbscisseMaxCourbe, w_.BorneInf, w_.BorneSup, w_.LectureMin, w_.LectureMax,
             w_.MarqueDebut, w_.MarqueFin) = abscisses_;
    std::tie(w_.DecimalesDistribution, w_.DecimalesLimite, w_.DecimalesProbabilite, w_.TypeCourbe,
             w_.CourbeARetracer, w_.TirageDisponible, w_.DistributionDiscrete) = entiers_;
  }

 private:
  Orvique& w_;
  tk::ShownState ecran_;
  EtatCourbeDistribution etatCourbe_;
  std::array<double, 6> ordonneesMax_;
  std::array<double, 17> valeursCourbe_;
  DescriptionFenetre distribution_;
  TableCourbesStockees courbesStockees_;
  std::vector<double> valeursLecture_, tirageCourant_;
  std::string transformation_;
  std::tuple<double, double, double, double, double, double, double, double> abscisses_;
  std::tuple<int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t> entiers_;
};

void AjouteResultats(tk::Form& fenetre, const std::string& texte) {
  AjouteTexteResultats(fenetre, texte);
  ActiveVisualiser();
}

// One calculation of one window. Members carry what one step finds to the next, and some, such as
// changementCourbe_, are set and not cleared again, so an object serves a single Execute.
class Calcul {
 public:
  Calcul(Orvique& w, int16_t appel) : w_(w), appel_(appel) {}

  // The endings differ in what still runs. Arret, like a normal end, goes on to restore the
  // pointer and raise the curve's frames; Retour restores the pointer alone; Echec, a
  // std::exception or a thrown int puts the kept state back and shows the failure. CalculSuspendu
  // is cleared as it is obeyed, so it skips just one call.
  void Execute() {
    const EtatGarde avant(w_);
    EtapeSansErreur([this] { w_.MessageSimule.SetVisible(false); });
    FixeMotInfini();
    if (w_.CalculSuspendu) {
      w_.CalculSuspendu = 0;
      return;
    }
    try {
      Etapes();
    } catch (const Arret&) {
    } catch (const Retour&) {
      tk::SetMousePointer(tk::vbDefault);
      return;
    } catch (const Echec&) {
      EchecCalcul(avant);
      return;
    } catch (const std::exception&) {
      // A run-time error (the range, an index) fails the calculation alike.
      EchecCalcul(avant);
      return;
    } catch (int) {
      EchecCalcul(avant);
      return;
    }
    tk::SetMousePointer(tk::vbDefault);
    EtapeSansErreur([this] {
      w_.MessageCourbe.ZOrder(0);
      w_.CadreBoutonscourbe.ZOrder(0);
    });
  }

 private:
  // The calculation failed: the window as it was, and "calcul impossible"
  // beside the statement, in the interface language.
  void EchecCalcul(const EtatGarde& avant) {
    // The state goes back before the message is written, so that restoring the window cannot undo
    // the message.
    avant.Remet();
    EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
    EtapeSansErreur([this] {
      w_.Message(2).SetCaption(CalculImpossible);
      w_.Message(2).SetVisible(true);
    });
    // The focus returns to the box that holds the question: the limit when Lim(1) is chosen,
    // otherwise the probability.
    EtapeSansErreur([this] {
      if (w_.Lim(1).Value())
        DonneFocus(w_.Limite(1));
      else
        DonneFocus(w_.Prob);
    });
    EtapeSansErreur([this] { w_.CadreBoutonscourbe.ZOrder(0); });
  }

  bool Discret() const { return w_.DistributionDiscrete != 0; }
  // Flags handed to the evaluation routines are int16_t, with -1 for true and 0 for false.
  int16_t Tronc() const { return tr_.gauche || tr_.droite ? -1 : 0; }
  // Trace hands this name to the drawing of the sample, and later steps ask for the sample's
  // moments, probabilities and quantiles by the same name.
  std::string NomTirage() const { return "D" + w_.Tag(); }
  const DescriptionFenetre& D() const { return w_.DistributionFenetre; }

  // F of the distribution at x: truncated or not, Pr(|X| < x) when symetrique.
  ValeurRepartition F(double x, bool symetrique, bool tronque, double precision) const {
    // With tronque false the law is taken whole, with zero masses: Support needs that form while
    // it is still working out Fg_ and conservee_. A negative code in the result means failure and
    // must be checked before the value is used.
    int32_t pas = 0;
    const DescriptionFenetre& d = D();
    const ResultatLoi v = CalculeRepartition(
        pas,
        {code_, transfo_, r_, tronque ? Tronc() : int16_t(0), tronque ? Fg_ : 0, tronque ? conservee_ : 0, tr_.bas,
         tr_.haut, d.Composantes(), transPosition_, transEchelle_},
        x, int16_t(symetrique ? -1 : 0), precision);
    return {v.valeur, v.statut};
  }

  // The ordinates routine on this distribution: one point, the moments or the
  // screen curve, over the plotted range unless another one is given.
  StatutLoi Ordonnees(int16_t cible, int16_t genre, double x, double& valeur, double& maxOrdonnee, double& moyenne,
                      double& variance, double& mu3, SurfaceOrdonnees& surface,
                      std::optional<PlageEntiere> plage = std::nullopt, double* mu4 = nullptr,
                      double* masse = nullptr) {
    const DescriptionFenetre& d = D();
    TableCourbes courbes;
    TableCourbesStockees stockees;
    // The reference arguments go in as starting values and are written back whatever the status,
    // so a caller must look at the status before using them. The curve tables are local and are
    // dropped at the end: this routine is for values, not for keeping a curve.
    ResultatsOrdonnees resultats{valeur, maxOrdonnee, 0, moyenne, variance, mu3};
    const StatutLoi fait = CalculeOrdonnees(
        {1, cible, genre,
         {code_, transfo_, r_, Tronc(), Fg_, conservee_, tr_.bas, tr_.haut, d.Composantes(), transPosition_,
          transEchelle_},
         inf_, sup_, x, plage ? plage->bas : w_.EtatCourbe.AbscisseMin,
         plage ? plage->haut : w_.EtatCourbe.AbscisseMax, 0},
        surface, resultats, courbes, stockees, mu4);
    valeur = resultats.OrdonneeUnique;
    maxOrdonnee = resultats.MaxOrdonnee;
    moyenne = resultats.Moyenne;
    variance = resultats.Variance;
    mu3 = resultats.MomentCentre3;
    MontreAvis(surface.avis);
    if (masse) *masse = resultats.IntegraleCourbe;
    return fait;
  }

  // A shown parameter, position, scale, limit or probability that is no
  // number is refused where it was typed, before anything of the window
  // changes: read as 0 it would be computed silently.
  void RefuseNombresIllisibles() {
    // Gathered in a fixed order: parameters, position and scale, limits, probability. The first
    // box that cannot be read is named in the message, gets the focus and ends the calculation;
    // hidden boxes are not checked.
    std::vector<std::pair<tk::TextBox*, std::string>> saisies;
    for (int i = 1; i <= 7; ++i)
      if (w_.Param.Exists(i) && w_.Param(i).Visible())
        saisies.emplace_back(&w_.Param(i), w_.EtiParam.Exists(i) ? w_.EtiParam(i).Caption() : "");
    if (w_.CadrePosition.Visible()) {
      saisies.emplace_back(&w_.Position, w_.EtiqPosition.Exists(0) ? w_.EtiqPosition(0).Caption() : "");
      saisies.emplace_back(&w_.Echelle, w_.EtiqEchelle.Exists(0) ? w_.EtiqEchelle(0).Caption() : "");
    }
    for (int i = 1; i <= 2; ++i)
      if (w_.Limite.Exists(i) && w_.Limite(i).Visible()) saisies.emplace_back(&w_.Limite(i), "x");
    if (w_.Prob.Visible()) saisies.emplace_back(&w_.Prob, "P");
    for (const auto& [boite, champ] : saisies) {
      // An empty box takes its default, as the reading of the parameters says.
      if (Trim(boite->Text()).empty() || NombreLisible(boite->Text())) continue;
      // The & of a caption marks its access key and is taken out of the message. A box without a
      // caption is named by its control name.
      RefuseNombreIllisible(Trim(champ).empty() ? boite->Name() : RemplaceTexte(champ, "&", ""), boite->Text());
      DonneFocus(*boite);
      throw Retour{};
    }
    // A scale of 0 leaves no law to compute: refused as typed.
    if (w_.CadrePosition.Visible() && !Trim(w_.Echelle.Text()).empty() && LitNombre(w_.Echelle) == 0) {
      const std::string champ = w_.EtiqEchelle.Exists(0) ? w_.EtiqEchelle(0).Caption() : "";
      RefuseEchelleNulle(Trim(champ).empty() ? w_.Echelle.Name() : RemplaceTexte(champ, "&", ""), w_.Echelle.Text());
      DonneFocus(w_.Echelle);
      throw Retour{};
    }
  }

  void Etapes() {
    RefuseNombresIllisibles();
    // Remembered at the start, because later steps change what is shown. With the grid already in
    // view, the step that fills it is skipped.
    grilleVisible_ = w_.CadreGrille.Visible() && w_.WindowState() != tk::vbMinimized;
    // The call kind; each new calculation starts from the normal curve size.
    if (appel_ == 23) {
      // The confidence bands go around a continuous law of data typed.
      const Famille* loi = TrouveFamille(w_.CodeDistributionCourante());
      // A code without a family record, or an integer-valued law, gets no bands and is calculated
      // like any other call.
      bandes_ = loi && loi->etendue.valeursDonnees && !loi->entiere;
      appel_ = 0;
    }
    // Kind -9 comes from the zoom itself, so it must leave the size alone; it then joins kind 9, a
    // changed curve. For the other kinds a Top under 1000 means an enlarged frame, and the zoom
    // button is clicked to bring it back. ZoomInterne is set around the click so that it resizes
    // without starting a second calculation inside this one.
    if (appel_ == -9) {
      appel_ = 9;
    } else if (w_.CadreCourbe.Top() < 1000) {
      w_.ZoomInterne = -1;
      EtapeSansErreur([this] { w_.BoutonLoupe.Click(); });
      w_.ZoomInterne = 0;
    }
    if (appel_ == 9) {
      changementCourbe_ = true;
      appel_ = 0;
    }
    LitTroncatures();
    // table says the box is ticked, table_ that this call is to fill the table. Lim(1) is forced
    // on because a table runs over given limits and does not search for one.
    const bool table = w_.CaseTable.Value() == tk::vbChecked;
    table_ = table && appel_ == 0;
    if (table) EtapeSansErreur([this] { w_.Lim(1).SetValue(true); });
    for (int k = 1; k <= 5; ++k)
      if (w_.VoirCourbe.Exists(k) && w_.VoirCourbe(k).Value()) w_.TypeCourbe = int16_t(k);
    tk::SetMousePointer(tk::vbHourglass);
    w_.DecimalesDistribution = vb::CInt(LitNombre(w_.Decimales(0)));
    w_.DecimalesLimite = vb::CInt(LitNombre(w_.Decimales(1)));
    w_.DecimalesProbabilite = vb::CInt(LitNombre(w_.Decimales(2)));
    EtapeSansErreur([this] {
      w_.CadreEnonce.SetVisible(false);
      w_.EnonceProba(0).Cls();
      w_.EnonceProba(1).Cls();
      // The statement later takes its suffix from this caption, so a message left from the last
      // calculation would be written into the new results.
      w_.Message(2).SetCaption("");
      w_.ListePlus.Clear();
    });
    // One decimal finer than what is shown: 3 probability decimals give an accuracy of 10^-4.
    tau_ = std::pow(10.0, -(w_.DecimalesProbabilite + 1));

    // The order matters from here on. The notation shows the parameters just read, Support needs a
    // transformation that has been accepted, SommeMoments sums between inf_ and sup_, and Etendue
    // starts from the mean and variance that SommeMoments may have supplied.
    LitEntrees();
    Notation();
    DomaineTransformation();
    Support();
    w_.BorneInf = inf_;
    w_.BorneSup = sup_;
    SommeMoments();
    Etendue();
    // Kind 99 wants just the range and the largest ordinate, which Etendue has left in EtatCourbe
    // and OrdonneesMax.
    if (appel_ == 99) throw Arret{};
    // Tested after the exit of kind 99: that call hands a failed range on in EchecBornes, while an
    // ordinary one fails here and is undone.
    if (w_.EtatCourbe.EchecBornes) throw std::runtime_error("range");
    Mediane();
    Courbe();
    MoyenneEtEcart();
    if (!grilleVisible_) Grille();
    MarquesTroncature();
    // A change of curve redraws the picture but does not fill the table again, which would also
    // open its list once more.
    if (table_ && changementCourbe_) throw Arret{};
    if (table_)
      Table();
    else
      EnonceProbabilite();
  }

  // ---- Inputs ----

  void LitTroncatures() {
    const bool g = w_.CaseTronquer(1).Value() == tk::vbChecked, d = w_.CaseTronquer(2).Value() == tk::vbChecked;
    if (!g && !d)
      EtapeSansErreur([this] {
        w_.CadreTroncature.SetVisible(false);
        w_.CadreTronca.SetVisible(true);
        w_.CaseTroncature.SetValue(tk::vbUnchecked);
        w_.CaseTroncature.SetVisible(true);
      });
    // A ticked side whose text reads as 0 gets a written 0, so that the bound in force can be
    // seen.
    for (int i = 1; i <= 2; ++i)
      if ((i == 1 ? g : d) && LitNombre(w_.TexteTronquer(i)) == 0) Ecrit(w_.TexteTronquer(i), "0");
    tr_ = LitTroncature(g, w_.TexteTronquer(1).Text(), d, w_.TexteTronquer(2).Text());
    // The bounds were typed in the wrong order and taken the other way round, so the two boxes are
    // exchanged to agree with tr_.
    if (tr_.echangees) {
      const std::string gauche = w_.TexteTronquer(1).Text();
      w_.TexteTronquer(1).SetText(w_.TexteTronquer(2).Text());
      w_.TexteTronquer(2).SetText(gauche);
    }
  }

  void LitEntrees() {
    // Standardising takes two passes. The first computes the moments with the typed position and
    // scale; Standardise derives new ones, which are written into the boxes, and the second pass
    // reads everything again as if they had been typed. Without standardising, the method returns
    // at the end of the first pass.
    const bool standardiser = w_.CaseStandardiser.Value() == tk::vbChecked;
    double a0 = 0, b0 = 1;
    for (int passe = 1; passe <= 2; ++passe) {
      code_ = w_.CodeDistributionCourante();
      w_.DistributionDiscrete = LoiEntiere(code_) ? -1 : 0;
      if (w_.CaseTransformation.Value() == tk::vbChecked) {
        transfo_ = w_.ListeTrans.Text();
        r_ = LitNombre(w_.TexteTrans);
        transPosition_ = LitNombre(w_.TransPosition);
        transEchelle_ = LitNombre(w_.TransEchelle);
        // A scale of 0 would shrink the transformed variable to a point, so it is replaced by 1,
        // in the box as well.
        if (transEchelle_ == 0) {
          transEchelle_ = 1;
          Ecrit(w_.TransEchelle, "1");
        }
      } else {
        transfo_.clear();
        r_ = 0;
        transPosition_ = 0;
        transEchelle_ = 1;
      }
      w_.TransformationCourante = transfo_;
      // A typed mixture keeps its components; its curve is stored with zero parameters.
      std::array<double, 6> p{};
      if (!w_.ModeMelange) LitDistribution(p);
      // The order is not that of the parameters: the fifth one sits in item 7, after the position
      // and scale of the transformation.
      ValeursCourbe[1] = p[1];
      ValeursCourbe[2] = p[2];
      ValeursCourbe[3] = p[3];
      ValeursCourbe[4] = p[4];
      ValeursCourbe[5] = transPosition_;
      ValeursCourbe[6] = transEchelle_;
      ValeursCourbe[7] = p[5];
      if (Discret()) {
        // For an integer-valued law, position and scale make a lattice a + b*k. The calculation
        // itself runs on k, and typed limits and axis texts are converted: with a = 1 and b = 2,
        // the value 7 is k = 3. With a = 0 and b = 1 nothing changes, and reseau_ stays false.
        if (w_.CasePositionEchelle.Value() == tk::vbChecked) {
          a_ = LitNombre(w_.Position);
          b_ = LitNombre(w_.Echelle);
          reseau_ = a_ != 0 || b_ != 1;
        }
        TroncatureEntiere(tr_);
      }
      if (passe == 1 && standardiser) {
        a0 = LitNombre(w_.Position);
        b0 = LitNombre(w_.Echelle);
      }
      Moments();
      EtapeSansErreur([this] { w_.CadreMoments.SetEnabled(true); });
      if (!standardiser) return;
      if (passe == 2) {
        // The standardised mean is 0 apart from rounding, so its texts show a plain 0 instead of a
        // tiny remainder.
        if (moyenne_ < 1E-14) textes_.moyenne = textes_.brut[1] = textes_.cumulant[1] = "0";
        return;
      }
      const std::optional<Standardisation> s =
          Standardise(a0, b0, moyenne_, variance_, moyenneIndefinie_, varianceIndefinie_);
      // When no standardisation can be derived, the box is unticked and the values of the first
      // pass stand.
      if (!s) {
        EtapeSansErreur([this] { w_.CaseStandardiser.SetValue(tk::vbUnchecked); });
        tk::MsgBox("impossible de standardiser la distribution");
        return;
      }
      Ecrit(w_.Echelle, s->echelle);
      Ecrit(w_.Position, s->position);
      EtapeSansErreur([this] { w_.Refresh(); });
    }
  }

  // Reads the parameters into p (items 1 to 5) and the window's description.
  void LitDistribution(std::array<double, 6>& p) {
    std::vector<double> donnees;
    // Any result but 0 means the parameters were not accepted. Retour leaves without "calcul
    // impossible" and without putting the earlier state back.
    if (w_.LitParametresDistribution(code_, transfo_, r_, p[1], p[2], p[3], p[4], p[5], donnees) != 0) throw Retour{};
    const Famille* loi = TrouveEnregistrement(code_);
    // A law marked parTirages is calculated with a sample whether or not the user ticked the box.
    if (loi && loi->parTirages && w_.CaseTirer.Value() != tk::vbChecked) w_.CaseTirer.SetValue(tk::vbChecked);
    DescriptionFenetre& d = w_.DistributionFenetre;
    // A plain law is described as a mixture of one component: item 0 of each vector is a filler,
    // and item 1 holds the component, here with weight 1.
    d.PoidsMelange = {0, 1};
    d.ValeursParam1 = {0, p[1]};
    // For a law of data, ValeursParam1 holds the whole sample from item 1 on instead of a single
    // parameter.
    if (loi && loi->etendue.valeursDonnees) {
      d.ValeursParam1.assign(1, 0.0);
      d.ValeursParam1.insert(d.ValeursParam1.end(), donnees.begin(), donnees.end());
      // The empirical laws read their values in ascending order: values typed
      // in another order drew no curve.
      std::sort(d.ValeursParam1.begin() + 1, d.ValeursParam1.end());
    }
    d.ValeursParam2 = {0, p[2]};
    d.ValeursParam3 = {0, p[3]};
    d.ValeursParam4 = {0, p[4]};
    d.ValeursParam5 = {0, p[5]};
    d.ValeursPosition = {0, 0};
    d.ValeursEchelle = {0, 1};
    // An integer-valued law keeps position 0 and scale 1 here, because its own are applied outside
    // the law, through a_ and b_.
    if (w_.CadrePosition.Visible() && !Discret()) {
      d.ValeursPosition[1] = LitNombre(w_.Position);
      d.ValeursEchelle[1] = LitNombre(w_.Echelle);
    }
  }

  void Moments() {
    const DescriptionFenetre& d = D();
    // Starts from an empty result, so no text of an earlier pass can remain.
    m_ = SortiesMoments{};
    MomentsMelange(code_, transfo_, Tronc(), d.Composantes(), transPosition_, transEchelle_, w_.DecimalesDistribution,
                   m_);
    moyenne_ = m_.moyenne.valeur;
    variance_ = m_.variance.valeur;
    mu3_ = m_.mu3.valeur;
    moyenneIndefinie_ = m_.moyenne.statut != statut_loi::Succes;
    varianceIndefinie_ = m_.variance.statut != statut_loi::Succes;
    // The flags build on each other: the third moment counts as undefined with the variance, and
    // the fourth with the third. SommeMoments later fills in what is flagged.
    troisiemeIndefini_ = varianceIndefinie_ || m_.bruts[3].statut != statut_loi::Succes;
    quatriemeIndefini_ = troisiemeIndefini_ || m_.bruts[4].statut != statut_loi::Succes;
    // The texts sit at fixed places: raw moment k at 27 + k, central moment k at 23 + k, cumulant
    // k at 31 + k. The mean is raw moment 1, so both read t[28].
    const auto& t = m_.textes;
    textes_ = TextesMoments{};
    textes_.moyenne = t[28];
    textes_.ecartType = t[43];
    textes_.asymetrie = t[44];
    textes_.aplatissement = t[45];
    textes_.brut[1] = t[28];
    for (int k = 2; k <= 4; ++k) {
      textes_.brut[k] = t[size_t(27 + k)];
      textes_.centre[k] = t[size_t(23 + k)];
    }
    for (int k = 1; k <= 4; ++k) textes_.cumulant[k] = t[size_t(31 + k)];
    textes_.mode1 = t[47];
    textes_.mode2 = t[48];
    textes_.inflexion1 = t[49];
    textes_.inflexion2 = t[50];
  }

  void Notation() {
    const DescriptionFenetre& d = D();
    EtapeSansErreur([&] {
      // at(1) checks the index: a law of data without values has no item 1 in ValeursParam1.
      notation_ = NotationDistribution(1, w_.NomDis,
                                       {.variable = w_.NomVariable,
                                        .Tdis = code_,
                                        .Transfo = transfo_,
                                        .ValTransPuissance = r_,
                                        .CTronc = Tronc(),
                                        .a1 = d.ValeursParam1.at(1),
                                        .a2 = d.ValeursParam2.at(1),
                                        .a3 = d.ValeursParam3.at(1),
                                        .a4 = d.ValeursParam4.at(1),
                                        .a5 = d.ValeursParam5.at(1),
                                        .c = d.ValeursPosition.at(1),
                                        .d = d.ValeursEchelle.at(1),
                                        .cTrans = transPosition_,
                                        .dTrans = transEchelle_,
                                        .decimals = w_.DecimalesDistribution})
                      .texte;
    });
    EtapeSansErreur([this] {
      w_.NomDis.SetVisible(true);
      w_.TexteListeDistributions.SetVisible(false);
    });
  }

  // A transformation asks its own domain of V, whose support is taken bare.
  void DomaineTransformation() {
    if (transfo_.empty()) return;
    const DescriptionFenetre& d = D();
    double r = r_, bas = 0, haut = 0;
    int16_t f1 = 0, f2 = 0;
    // Asked without transformation or truncation, so that bas and haut are the ends of V itself;
    // the transformed support could not tell whether the transformation is allowed.
    BornesDistribution(code_, 0, "", r, 0, -kBorneInfinie, kBorneInfinie, d.Composantes(), 0, 1, bas, f1, haut, f2);
    // The result is the number of the message to show, or 0 when the transformation suits the
    // range. As the user is told here, the method leaves by Retour and not by the failure path.
    const int refus = RefusTransformation(transfo_, bas, haut);
    if (refus == 0) return;
    tk::SetMousePointer(tk::vbDefault);
    AfficheMessageNumero(int16_t(refus), 2);
    DonneFocus(w_.TexteTrans);
    w_.EffaceResultats(1);
    throw Retour{};
  }

  void Support() {
    const DescriptionFenetre& d = D();
    // An uncut side keeps the law's own end: an integer-valued law's uncut
    // side holds the 32-bit clamp, which is no bound of its support.
    const double bas = tr_.gauche ? tr_.bas : -kBorneInfinie, haut = tr_.droite ? tr_.haut : kBorneInfinie;
    // inf_ and sup_ become the ends that the later steps clamp limits to, sum over and plot
    // within.
    if (BornesDistribution(code_, 0, transfo_, r_, Tronc(), bas, haut, d.Composantes(), transPosition_, transEchelle_,
                           inf_, infInfinie_, sup_, supInfinie_) != 0)
      throw Echec{};
    // AppliqueSupport can switch off sides of tr_, so the former state of the right side is kept.
    // If giving up the left bound took the right one along without reporting it, the box of the
    // right side is unticked as well.
    const bool droiteAvant = tr_.droite;
    const TroncatureSupport abandon = AppliqueSupport(tr_, inf_, sup_);
    if (abandon.gaucheAbandonnee) {
      EtapeSansErreur([this] { w_.CaseTronquer(1).SetValue(tk::vbUnchecked); });
      // The box of the abandoned bound shows the end of the support in its place.
      Ecrit(w_.TexteTronquer(1), FormateNombre(inf_, -16));
      if (droiteAvant && !tr_.droite && !abandon.droiteAbandonnee)
        EtapeSansErreur([this] { w_.CaseTronquer(2).SetValue(tk::vbUnchecked); });
    }
    if (abandon.droiteAbandonnee) {
      EtapeSansErreur([this] { w_.CaseTronquer(2).SetValue(tk::vbUnchecked); });
      Ecrit(w_.TexteTronquer(2), FormateNombre(sup_, -16));
    }
    // An integer-valued law keeps the left bound itself, so the mass cut off is F one step below
    // it: a bound of 3 leaves out Pr(X<=2). In a continuous law a single point has no mass.
    const double pas = Discret() ? 1 : 0;
    Fg_ = 0;
    Fd_ = 0;
    if (tr_.gauche) {
      const ValeurRepartition v = F(tr_.bas - pas, false, false, 1E-9);
      if (v.code < 0) throw Echec{};
      Fg_ = v.F;
    }
    if (tr_.droite) {
      const ValeurRepartition v = F(tr_.haut, false, false, tau_);
      if (v.code < 0) throw Echec{};
      Fd_ = 1 - v.F;
    }
    // What remains between the bounds, for example 1 - 0.1 - 0.2 = 0.7. Below 1E-9 the truncation
    // leaves too little to compute with; the user is told and Arret ends the calculation without
    // putting the earlier state back.
    conservee_ = 1 - Fg_ - Fd_;
    if (conservee_ < 1E-9) {
      tk::SetMousePointer(tk::vbDefault);
      DonneFocus(w_.TexteTronquer(1).Visible() ? w_.TexteTronquer(1) : w_.TexteTronquer(2));
      AfficheMessageNumero(3, 2, "probabilité de troncature trop faible");
      EtapeSansErreur([this] { w_.CadreCourbe.SetVisible(false); });
      throw Arret{};
    }
  }

  // What the closed forms leave undefined for an integer-valued law, by summation.
  void SommeMoments() {
    // Nothing is summed for a continuous law, or when the closed forms gave all the moments.
    // Further down, only the moments still flagged are replaced.
    if (!Discret() || !(moyenneIndefinie_ || varianceIndefinie_ || troisiemeIndefini_ || quatriemeIndefini_)) return;
    // Over the whole support, or as far as its tails count: the plotted range
    // is that of the last curve drawn, maybe of another law.
    const auto plageDe = [this](double queue) {
      // Looks for the integers that leave out no more than queue in each tail, using the truncated
      // F. A failing F gives nullopt to the search; no range, or one of too many points, comes
      // back empty.
      return PlageMomentsDiscrets(
          inf_, sup_,
          [this](double x) -> std::optional<double> {
            const ValeurRepartition v = F(x, false, true, 1E-14);
            if (v.code < 0) return std::nullopt;
            return v.F;
          },
          queue, kMaxPointsOrdonnees);
    };
    // The fourth moments need thinner tails, so more points: where these
    // pass the limit, the first three are still summed as before.
    bool quatrieme = quatriemeIndefini_;
    std::optional<PlageEntiere> plage = plageDe(quatrieme ? kQueueMoments : kQueueTroisMoments);
    if (!plage && quatrieme) {
      // If only the fourth moment was missing, there is nothing left to sum. Otherwise the looser
      // tail of 1E-14, which needs fewer points, is tried for the first three.
      if (!(moyenneIndefinie_ || varianceIndefinie_ || troisiemeIndefini_)) return;
      quatrieme = false;
      plage = plageDe(kQueueTroisMoments);
    }
    if (!plage) return;
    double valeur = 0, maxOrd = 0, m = 0, v = 0, mu3 = 0, mu4 = 0, masse = 0;
    SurfaceSansFenetre surface;
    // Sums of probabilities that did not converge tell no moment.
    if (Ordonnees(10, 1, 0, valeur, maxOrd, m, v, mu3, surface, plage, &mu4, &masse).statut != statut_loi::Succes)
      return;
    // Each text shows only the decimals its sum holds.
    const ErreursMomentsSommes e = ErreursSommes(m, v, masse, int32_t(plage->haut - plage->bas + 1));
    const int16_t d = w_.DecimalesDistribution;
    const auto texte = [d](double x, double erreur) { return TexteValeurGrille(x, DecimalesSomme(erreur, d)); };
    if (moyenneIndefinie_) {
      moyenne_ = m;
      moyenneIndefinie_ = false;
      textes_.moyenne = textes_.brut[1] = textes_.cumulant[1] = texte(m, e.moyenne);
    }
    if (varianceIndefinie_) {
      if (v > 0) {
        variance_ = v;
        varianceIndefinie_ = false;
        // The error of a square root is the error of v divided by twice the root: 0.001 on v = 4
        // becomes 0.00025 on the standard deviation.
        textes_.ecartType = texte(std::sqrt(v), e.variance / (2 * std::sqrt(v)));
        textes_.centre[2] = textes_.cumulant[2] = texte(v, e.variance);
        // The second raw moment is the squared mean plus the variance. moyenne_ is used rather
        // than m, since the mean may come from a closed form.
        textes_.brut[2] = texte(moyenne_ * moyenne_ + v, e.brut2);
      } else {
        textes_.ecartType = "/";
        // varianceIndefinie_ stays set, but later steps are still handed variance_, so it gets a
        // rough size: 100 when the support has no practical upper end, otherwise a tenth of its
        // width, such as 5 for 0 to 50.
        variance_ = sup_ >= 1E10 ? 100 : (sup_ - inf_) / 10;
      }
    }
    if (troisiemeIndefini_) {
      textes_.centre[3] = textes_.cumulant[3] = texte(mu3, e.troisieme);
      // The third raw moment is m^3 + 3*v*m + mu3: with m = 2, v = 1 and mu3 = 0 it is 8 + 6 + 0 =
      // 14.
      textes_.brut[3] = texte(moyenne_ * moyenne_ * moyenne_ + 3 * variance_ * moyenne_ + mu3, e.troisieme);
      textes_.asymetrie = v > 0 ? TexteAsymetrieSommee(mu3, v, DecimalesSomme(e.Asymetrie(mu3, v), d))
                                : TexteAsymetrieSommee(mu3, v, d);
    }
    // The sum that gives the third moment gives the fourth as well; the raw
    // moment is the sum's own, from its mean, variance and central moments.
    if (quatrieme) {
      textes_.centre[4] = FormateNombre(mu4, DecimalesSomme(e.quatrieme, d));
      // The fourth cumulant is mu4 - 3*v^2. Squaring v passes its error on 6*|v| times, which is
      // added to the error of mu4 before the decimals are chosen.
      textes_.cumulant[4] = FormateNombre(mu4 - 3 * v * v, DecimalesSomme(e.quatrieme + 6 * std::abs(v) * e.variance, d));
      // With m = 1, v = 1, mu3 = 0 and mu4 = 3, the sum is 3 + 0 + 6 + 1 = 10.
      textes_.brut[4] = FormateNombre(mu4 + 4 * m * mu3 + 6 * m * m * v + m * m * m * m, DecimalesSomme(e.quatrieme, d));
      textes_.aplatissement = v > 0 ? TexteAplatissementSomme(mu4, v, DecimalesSomme(e.Aplatissement(mu4, v), d))
                                    : TexteAplatissementSomme(mu4, v, d);
    }
  }

  // ---- The curve ----

  void Etendue() {
    EtatCourbeDistribution& e = w_.EtatCourbe;
    const bool aucuneCourbe = w_.BarreCourbe.Visible() || !w_.CadreCourbe.Visible();
    // The range is searched when no curve is on show and none waits to be redrawn, or when kind 99
    // asks for it. Otherwise the range, median and quartiles already in EtatCourbe are used again.
    if ((aucuneCourbe && !w_.CourbeARetracer) || appel_ == 99) {
      const DescriptionFenetre& d = D();
      const EtendueLoi r = CalculeBornesEtQuartiles(
          {.code = code_, .composantes = d.Composantes(), .transfo = transfo_, .paramTransfo = r_,
           .transPosition = transPosition_, .transEchelle = transEchelle_, .CTronc = Tronc(), .ProbaD = Fg_,
           .ProbaDE = conservee_, .D = tr_.bas, .E = tr_.haut, .O = inf_, .P = sup_},
          {moyenne_, int16_t(moyenneIndefinie_ ? -1 : 0)}, {variance_, int16_t(varianceIndefinie_ ? -1 : 0)}, tau_);
      // A failed range leaves the ends the curve had.
      e.EchecBornes = r.Echoue();
      if (!r.Echoue()) {
        e.AbscisseMin = r.lower;
        e.AbscisseMax = r.upper;
      }
      e.MedianeTrouvee = r.median.valeur;
      e.MedianeConnue = r.median.statut == 0;
      e.Quartile1 = r.q1.valeur;
      e.Quartile1Connu = r.q1.statut == 0;
      e.Quartile3 = r.q3.valeur;
      e.Quartile3Connu = r.q3.statut == 0;
    }
    // p carries the range through the rule of the custom axis, which may change it; its five
    // values are copied back below. What the rule returns is the largest ordinate to draw with.
    PlageTracee p{e.AbscisseMin, e.AbscisseMax, w_.AbscisseMinPersonnelle, w_.AbscisseMaxPersonnelle, e.EchecBornes};
    ordonneeMax_ = RegleAxePersonnalise(p, w_.AxePersonnalise != 0, inf_, sup_, w_.TypeCourbe, w_.OrdonneesMax);
    e.AbscisseMin = p.AbscisseMin;
    e.AbscisseMax = p.AbscisseMax;
    w_.AbscisseMinPersonnelle = p.AbscisseMinPersonnelle;
    w_.AbscisseMaxPersonnelle = p.AbscisseMaxPersonnelle;
    e.EchecBornes = p.EchecBornes;
    if (Discret()) ElargitPlageDiscrete(e.AbscisseMin, e.AbscisseMax, inf_, sup_);
    if (appel_ != 99) return;
    const int k = w_.TypeCourbe;
    // These kinds have no natural ceiling, so the largest ordinate is found by computing the
    // curve. A failed computation leaves 0.
    if ((k == 1 || k == 4 || k == 5) && !w_.AxePersonnalise && !e.EchecBornes) {
      double valeur = 0, m = 0, v = 0, mu3 = 0;
      ordonneeMax_ = 0;
      SurfaceFeuille surface(w_.Courbe);
      if (Ordonnees(0, int16_t(k), 0, valeur, ordonneeMax_, m, v, mu3, surface).Echoue()) ordonneeMax_ = 0;
    }
    w_.OrdonneesMax[size_t(k)] = ordonneeMax_;
  }

  void Mediane() {
    EtatCourbeDistribution& e = w_.EtatCourbe;
    // A median text that came with the moments is preferred; otherwise the median found with the
    // range is formatted. If neither is known the text stays empty, and Grille then leaves out the
    // quartiles.
    texteMediane_ = m_.textes[46];
    if (!texteMediane_.empty() || !e.MedianeConnue) {
      e.Mediane = m_.mediane;
    } else {
      texteMediane_ = TexteValeurGrille(e.MedianeTrouvee, w_.DecimalesLimite);
      e.Mediane = e.MedianeTrouvee;
    }
  }

  void Courbe() {
    EtatCourbeDistribution& e = w_.EtatCourbe;
    const bool discret = Discret();
    if (!w_.CadreCourbe.Visible() || w_.BarreCourbe.Visible() || changementCourbe_)
      EtapeSansErreur([&] {
        // The tags hold the range and the median without the rounding of the shown decimals.
        w_.MinAbs.SetTag(vb::CStr(e.AbscisseMin));
        w_.MaxAbs.SetTag(vb::CStr(e.AbscisseMax));
        w_.CadreCourbe.SetTag(vb::CStr(e.Mediane));
      });
    std::pair<std::string, std::string> bornes =
        TextesBornesAxe(e.AbscisseMin, e.AbscisseMax, discret, w_.DecimalesLimite);
    const bool tirer = w_.CaseTirer.Value() == tk::vbChecked && w_.CaseTirer.Visible();
    const NombreTirages lu = LitNombreTirages(w_.ListeTirages.Text());
    if (lu.corrige) EtapeSansErreur([this] { w_.ListeTirages.SetText("1"); });
    // A new sample depends on the box, the number asked for, the number last drawn and whether a
    // sample exists. It also marks the curve for redrawing, as both share one picture.
    const bool nouveau = NouveauTirage(tirer, lu.n, e.NombreTirages, w_.TirageDisponible != 0);
    if (nouveau) w_.CourbeARetracer = -1;
    const bool montree = w_.CadreCourbe.Visible() && !w_.BarreCourbe.Visible();
    if (!RedessineCourbe(w_.CourbeARetracer != 0, nouveau, montree)) {
      // Cls wipes what was drawn over the curve, such as the last statement and its marks. The
      // curve stays, because Trace made it the background of the picture.
      EtapeSansErreur([this] { w_.Courbe.Cls(); });
      w_.CourbeARetracer = 0;
    } else {
      Trace(tirer, lu.n);
    }
    tirageFait_ = tirer && w_.TirageDisponible != 0;
    // The curve was drawn over the indices k, so the axis texts and the bounds for reading are
    // converted: with a = 1 and b = 2, the range 0 to 10 is shown as 1 to 21.
    if (reseau_) {
      a_ = LitNombre(w_.Position);
      b_ = LitNombre(w_.Echelle);
      w_.AbscisseMinCourbe = a_ + b_ * e.AbscisseMin;
      w_.AbscisseMaxCourbe = a_ + b_ * e.AbscisseMax;
      bornes = TextesBornesReseau(w_.AbscisseMinCourbe, w_.AbscisseMaxCourbe, w_.DecimalesLimite);
    }
    if (w_.CadreCourbe.Visible()) {
      EtapeSansErreur([&] {
        EcritBornesAxe(w_.Courbe, bornes.first, bornes.second, e.AbscisseMin, e.AbscisseMax, e.Mediane,
                       w_.DecimalesLimite);
      });
      EtapeSansErreur([this] { DessineCentre(w_.NomDis.Tag(), 1 - 1.6 * w_.Courbe.TextHeight("P")); });
      EtapeSansErreur([this] {
        w_.CadreBoutonscourbe.ZOrder(0);
        w_.BoutonLoupe.ZOrder(0);
      });
    }
    if (bandes_) w_.Cbandes(-1);
  }

  void Trace(bool tirer, int32_t n) {
    EtatCourbeDistribution& e = w_.EtatCourbe;
    const DescriptionFenetre& d = D();
    w_.AbscisseMinCourbe = e.AbscisseMin;
    w_.AbscisseMaxCourbe = e.AbscisseMax;
    // The call is given the present sample and stored curves and returns their new state, which
    // replaces them below. EtatGarde still holds the former ones in case a later step fails.
    EtatTirages etat = TraceTirages({.DensRepartition = w_.TypeCourbe,
                                     .Fenetre = w_,
                                     .Feuille = w_.Courbe,
                                     .DecDistri = w_.DecimalesDistribution,
                                     .Declim = w_.DecimalesLimite,
                                     .ControleCache = w_.MessageCourbe,
                                     .Message = w_.Message(0),
                                     .Reglages = {.Tdis = code_,
                                                  .Transfo = transfo_,
                                                  .ValTransPuissance = r_,
                                                  .Composantes = d.Composantes(),
                                                  .TransPosition = transPosition_,
                                                  .TransEchelle = transEchelle_,
                                                  .TronqueGauche = int16_t(tr_.gauche ? -1 : 0),
                                                  .TronqueDroite = int16_t(tr_.droite ? -1 : 0),
                                                  .ProbaD = Fg_,
                                                  .ProbaDE = conservee_,
                                                  .D = tr_.bas,
                                                  .E = tr_.haut,
                                                  .DisMinimum = inf_,
                                                  .DisMaximum = sup_,
                                                  .Minabscisse = e.AbscisseMin,
                                                  .Maxabscisse = e.AbscisseMax,
                                                  .Centre = e.Mediane},
                                     .NomTirage = NomTirage(),
                                     .DepuisStockees = w_.CourbeARetracer,
                                     .MontreTirage = int16_t(tirer ? -1 : 0),
                                     .Etat = {.Moyenne = moyenne_,
                                              .Variance = variance_,
                                              .MaxOrdonnee = ordonneeMax_,
                                              .TirageDisponible = w_.TirageDisponible,
                                              .NombreTirages = n,
                                              .Comptes = w_.TirageCourant,
                                              .CourbesStockees = w_.CourbesStockees}});
    w_.TirageCourant = std::move(etat.Comptes);
    w_.CourbesStockees = std::move(etat.CourbesStockees);
    w_.TirageDisponible = etat.TirageDisponible;
    const int k = w_.TypeCourbe;
    // Kept per curve kind, for the same kinds whose maximum Etendue computes; the other entries
    // are left alone.
    if (k == 1 || k == 4 || k == 5) w_.OrdonneesMax[size_t(k)] = etat.MaxOrdonnee;
    e.NombreTirages = n;
    w_.CourbeARetracer = 0;
    // The ordinates are stored together with the range they were computed on, since a reading at
    // some x needs both.
    w_.ValeursLecture = std::move(etat.Ordonnees);
    w_.LectureMin = e.AbscisseMin;
    w_.LectureMax = e.AbscisseMax;
    // Either result is enough: a curve without a sample, or a sample without a curve, is still
    // shown.
    if (etat.ResultatCourbe != 0 || etat.ResultatTirage != 0) {
      // Turns the finished drawing into the background, so that a later Cls removes just what is
      // written over it.
      EtapeSansErreur([this] { w_.Courbe.SetPicture(w_.Courbe.Image()); });
      EtapeSansErreur([this] {
        w_.CadreEnonce.SetVisible(false);
        w_.BarreCourbe.SetVisible(false);
        w_.CadreCourbe.SetBackColor(w_.Courbe.BackColor());
        w_.CadreCourbe.SetVisible(true);
        w_.CadreBoutonscourbe.SetEnabled(true);
        w_.BoutonLoupe.SetEnabled(true);
      });
    } else {
      // Neither curve nor sample: the calculation failed.
      throw Echec{};
    }
    if (const std::optional<std::string> t = TexteListeTirages(Trim(notation_), n, etat.Liste)) {
      e.TexteResultats = *t;
      AjouteResultats(w_, SautLigne + *t);
    }
  }

  // A text in markup centred over the curve at height y, in dark blue.
  void DessineCentre(const std::string& texte, double y) {
    tk::PictureBox& c = w_.Courbe;
    // Drawn twice: the first pass, started with -1, serves to measure and leaves the width in
    // largeur as a share of the picture. The second starts at (1 - largeur) / 2, so a width of 0.4
    // begins at 0.3. The former text colour is put back at the end.
    float largeur = -1;
    c.SetCurrentX(0);
    DessineTexteEnrichi(0, 0, largeur, 8.25f, 6, texte, c);
    const tk::Colour avant = c.ForeColor();
    c.SetForeColor(kBleuFonce);
    c.SetCurrentX((1 - largeur) / 2);
    c.SetCurrentY(y);
    float maximum = 1000000;
    DessineTexteEnrichi(0, 0, maximum, 8.25f, 6, texte, c);
    c.SetForeColor(avant);
  }

  void MoyenneEtEcart() {
    // A law without a known mean takes mean and standard deviation from its sample, when one was
    // drawn, and MessageSimule is shown with them. Clearing both flags lets the boxes below show
    // the values instead of "/". Grille runs afterwards and uses the same texts.
    if (tirageFait_ && moyenneIndefinie_) {
      double m = 0, et = 0;
      if (MomentsTirage(NomTirage(), m, et) == 0) {
        textes_.moyenne = TexteValeurGrille(m, w_.DecimalesDistribution);
        textes_.ecartType = TexteValeurGrille(et, w_.DecimalesDistribution);
        moyenneIndefinie_ = varianceIndefinie_ = false;
        EtapeSansErreur([this] { w_.MessageSimule.SetVisible(true); });
      } else {
        textes_.moyenne = textes_.ecartType = "/";
      }
    }
    EtapeSansErreur([this] {
      w_.CadreCourbe.ZOrder(0);
      Ecrit(w_.Moy, moyenneIndefinie_ ? "/" : textes_.moyenne);
      Ecrit(w_.Ety, varianceIndefinie_ ? "/" : textes_.ecartType);
      for (int i = 1; i <= 2; ++i) w_.Etiqmoments(i).SetCaption(w_.Etiqmoments(i).Tag());
    });
  }

  void Grille() {
    const EtatCourbeDistribution& e = w_.EtatCourbe;
    EtapeSansErreur([&] {
      tk::Grid& g = w_.Grille;
      std::optional<LignesQuartiles> quartiles;
      if (e.MedianeConnue && !texteMediane_.empty())
        quartiles = QuartilesGrille(e.Quartile1Connu, e.Quartile1, texteMediane_, e.Quartile3Connu, e.Quartile3,
                                    w_.DecimalesLimite, Langue);
      const std::vector<LigneGrille> lignes =
          LignesGrille(textes_, inf_, sup_, w_.DecimalesDistribution, quartiles ? &*quartiles : nullptr, Langue);
      g.Clear();
      g.SetCols(5);
      g.SetRows(1);
      g.SetFixedRows(1);
      g.SetFixedCols(0);
      g.SetColWidth(0, 2500);
      const int largeur = LargeurColonneGrille(g.Width());
      for (int c = 1; c <= 4; ++c) g.SetColWidth(c, largeur);
      for (int c = 0; c <= 4; ++c) g.SetColAlignment(c, 1);
      PoseLigne(0, lignes.front().texte, StyleLigneGrille::Entete);
      for (size_t i = 1; i < lignes.size(); ++i) {
        g.AddItem(lignes[i].texte);
        PoseLigne(int(i), lignes[i].texte, lignes[i].style);
      }
      // Without fixed columns the row labels are column 0: a grid left
      // scrolled to its first column after the fixed one would hide them.
      g.SetLeftCol(0);
    });
    EtapeSansErreur([this] { w_.CadreMoments.SetVisible(true); });
  }

  void PoseLigne(int ligne, const std::string& texte, StyleLigneGrille style) {
    tk::Grid& g = w_.Grille;
    // Cuts the text at its tabs into five cells. After the last piece debut becomes npos, so that
    // the remaining cells are emptied instead of keeping old text.
    size_t debut = 0;
    for (int c = 0; c <= 4; ++c) {
      const size_t fin = texte.find('\t', debut);
      g.SetTextMatrix(ligne, c, debut == std::string::npos ? "" : texte.substr(debut, fin - debut));
      debut = fin == std::string::npos ? std::string::npos : fin + 1;
    }
    if (style == StyleLigneGrille::Defaut) return;
    g.SetRow(ligne);
    // The style covers the four value columns; the labels in column 0 keep the grid's own look.
    for (int c = 1; c <= 4; ++c) {
      g.SetCol(c);
      if (style == StyleLigneGrille::Entete) {
        g.SetCellAlignment(4);
        g.SetCellBackColor(w_.CadreGrille.BackColor());
        g.SetCellForeColor(tk::kWindowBackground);
      } else {
        // The grid takes its frame's light text colour, which would vanish
        // on the boxes' light background.
        g.SetCellBackColor(w_.Position.BackColor());
        g.SetCellForeColor(tk::kWindowText);
      }
    }
  }

  void MarquesTroncature() {
    if (!w_.CadreCourbe.Visible()) return;
    EtapeSansErreur([this] {
      tk::PictureBox& c = w_.Courbe;
      const double W = c.ScaleWidth(), H = c.ScaleHeight();
      c.SetDrawWidth(5);
      // A thick upright line just outside the curve marks a truncated side, provided its bound is
      // finite. The pen goes back to 1 for whatever is drawn next.
      if (tr_.gauche && tr_.bas > -kBorneInfinie) c.Line(-0.01 * W, -0.65 * H, -0.01 * W, 0, tk::QBColor(5));
      if (tr_.droite && tr_.haut < kBorneInfinie) c.Line(1 + 0.01 * W, -0.65 * H, 1 + 0.01 * W, 0, tk::QBColor(5));
      c.SetDrawWidth(1);
    });
  }

  // ---- The statement ----

  bool RepliTirages() const { return tirageFait_ && (moyenneIndefinie_ || !transfo_.empty() || Tronc() != 0); }

  // The value of kinds 0 and 9 at x: the density (or probability) or the hazard.
  std::pair<double, int> ValeurPonctuelle(int kind, double x, bool& approximation) {
    double valeur = 0, maxOrd = 0, m = 0, v = 0, mu3 = 0;
    SurfaceSansFenetre surface;
    // The hazard is curve kind 5, the kind that "h(x)" names.
    const StatutLoi s = Ordonnees(-1, int16_t(kind == 0 ? 1 : 5), x, valeur, maxOrd, m, v, mu3, surface);
    // An approximate value is accepted, but reported so that the statement can say so.
    approximation = s.statut == statut_loi::Approche;
    // Neither a density nor a hazard can be negative, so such a value counts as a failure: the -1
    // sends MontreCodes to the failure path.
    if (s.Echoue() || valeur < 0) return {0, -1};
    return {valeur, 0};
  }

  struct Evaluation {
    double P = 0;
    int code = 0, code2 = 0;
  };

  Evaluation ProbabiliteEnX(int kind, double x, double x2) {
    const FonctionRepartition f = [this](double v, bool s) { return F(v, s, true, tau_); };
    const std::string nom = NomTirage();
    const FonctionRepartition tirages = [nom](double v, bool) {
      int16_t err = 0;
      const double p = RepartitionTirages(v, nom, err);
      return ValeurRepartition{p, err};
    };
    // The sample's own distribution function is offered as a second source when a sample was drawn
    // and the law has no known mean, is transformed or is truncated. In other cases the pointer is
    // null and F stands alone.
    const ProbabiliteEnonce p = ProbabiliteDepuisValeurs(kind, Discret(), x, x2, f, RepliTirages() ? &tirages : nullptr);
    return {p.P, p.echec ? -1 : p.code, p.code2};
  }

  // Shows the codes of an evaluation; a failure takes the failure path.
  void MontreCodes(int code, int code2) {
    // A negative code from either limit is enough to fail; the remaining codes can at most bring a
    // message.
    if (code < 0 || code2 < 0) throw Echec{};
    const char* message = MessageCodeEnonce(code, code2, Langue);
    if (*message) EtapeSansErreur([&] { w_.Message(2).SetCaption(message); });
  }

  void MarqueTick(double x) {
    const EtatCourbeDistribution& e = w_.EtatCourbe;
    // A value outside the range has no place on the axis, and a range of no width would divide by
    // 0. Otherwise t is the fraction of the axis: x = 1 on -3 to 5 gives 0.5.
    if (x < e.AbscisseMin || x > e.AbscisseMax || e.AbscisseMax == e.AbscisseMin) return;
    EtapeSansErreur([&] {
      tk::PictureBox& c = w_.Courbe;
      const double t = (x - e.AbscisseMin) / (e.AbscisseMax - e.AbscisseMin), h = std::fabs(c.ScaleHeight());
      c.SetDrawWidth(4);
      c.Line(t, Discret() ? 0 : -0.015 * h, t, 0.015 * h, tk::QBColor(1));
      c.SetDrawWidth(1);
    });
  }

  void MarqueIntervalle(int kind, double v, double x2) {
    const EtatCourbeDistribution& e = w_.EtatCourbe;
    // Works out the strokes as fractions of the axis, like the tick of MarqueTick, and keeps the
    // start and end of the mark in the window beyond the drawing.
    const MarqueAxe m = MarqueEnonce(kind, Discret(), v, x2, e.AbscisseMin, e.AbscisseMax, inf_, sup_);
    w_.MarqueDebut = m.MarqueDebut;
    w_.MarqueFin = m.MarqueFin;
    EtapeSansErreur([&] {
      tk::PictureBox& c = w_.Courbe;
      c.SetDrawWidth(4);
      for (const auto& [s, f] : m.traits) c.Line(s, 0, f, 0, tk::QBColor(1));
      c.SetDrawWidth(1);
    });
  }

  void DessineEnonce(const std::string& texte) {
    // With a curve on show the statement is written over it and kept in the picture's Tag; without
    // one it goes to the separate frame below.
    if (w_.CadreCourbe.Visible()) {
      EtapeSansErreur([&] { DessineCentre(texte, w_.Courbe.ScaleTop() + 0.02 * w_.Courbe.ScaleHeight()); });
      EtapeSansErreur([this] {
        w_.CadreBoutonscourbe.ZOrder(0);
        w_.BoutonLoupe.ZOrder(0);
      });
      w_.Courbe.SetTag(texte);
    } else {
      EtapeSansErreur([&] {
        w_.CadreEnonce.SetVisible(true);
        float largeur = 20000;
        DessineTexteEnrichi(0, 2, largeur, 8.25f, 6, texte, w_.EnonceProba(1));
      });
    }
  }

  // Works both ways: with Lim(1) chosen the limit is given and the probability computed; otherwise
  // the probability is given and Limite finds the limit. Kinds 0 and 9 are the values p(x) and
  // h(x), 1 and 2 the lower and upper side, 3 and 4 the same for |X| (X<x and X>=x for
  // integer-valued laws), 5 and 6 the inside and outside of x to x2. Inputs are first corrected in
  // their boxes, then the result is computed, marked on the curve and written out.
  void EnonceProbabilite() {
    const int kind = w_.TypeEnonce;
    const bool discret = Discret();
    const bool versLimite = !w_.Lim(1).Value();
    const int16_t decLim = w_.DecimalesLimite;
    const int decEnonce = DecimalesEnonce(discret, decLim);
    double x = LitNombre(w_.Limite(1)), x2 = 0, p = 0;
    // A limit between two lattice values goes to the lower one: with a = 1 and b = 2, a typed 6
    // gives floor(2.5) = 2, which is the value 5.
    if (reseau_) x = std::floor((x - a_) / b_);
    if (!versLimite) {
      // |X| is not compared with a negative limit, so the sign is dropped, in the box too.
      if ((kind == 3 || kind == 4) && x < 0) {
        x = std::fabs(x);
        Ecrit(w_.Limite(1), FormateNombre(x, decLim));
      }
      // A density or hazard is asked for inside the support; a value beyond it moves to the nearer
      // end.
      if ((kind == 0 || kind == 9) && (x < inf_ || x > sup_)) {
        x = x < inf_ ? inf_ : sup_;
        Ecrit(w_.Limite(1), FormateNombre(x, int16_t(-decLim)));
      }
    }
    if (kind == 5 || kind == 6) {
      x2 = LitNombre(w_.Limite(2));
      if (x2 < inf_ || x2 > sup_) {
        x2 = x2 < inf_ ? inf_ : sup_;
        Ecrit(w_.Limite(2), FormateNombre(x2, decLim));
      }
      if (discret) {
        x2 = std::nearbyint(std::fabs(x2));
        Ecrit(w_.Limite(2), FormateNombre(x2, 0));
      }
      // The interval kinds need x <= x2. Only the values are swapped; the boxes keep the order
      // typed.
      if (x2 < x) std::swap(x, x2);
    }
    if (!versLimite) {
      Ecrit(w_.Prob, "");
      // An empty limit asks no question: the curve and the moments stay, and the statement is left
      // out. A truncated law goes on all the same.
      if (Trim(w_.Limite(1).Text()).empty() && Tronc() == 0) throw Arret{};
    } else {
      Ecrit(w_.Limite(1), "");
      p = LitNombre(w_.Prob);
      // Written with the shown decimals and read back, so that the search uses the very
      // probability on display: 0.12345 with 3 decimals becomes 0.123.
      Ecrit(w_.Prob, FormateNombre(p, w_.DecimalesProbabilite));
      p = LitNombre(w_.Prob);
      // Limite works with the lower probability, so an upper-side statement of 0.05 searches for
      // 0.95.
      if (kind == 2 || kind == 4) p = 1 - p;
    }

    Enonce e;
    e.type = kind;
    e.discret = discret;
    e.versLimite = versLimite;
    e.variable = w_.NomVariable;
    e.x = x;
    e.x2 = x2;
    e.langue = Langue;
    double marque = x;
    bool approximation = false;
    if (kind == 0 || kind == 9) {
      const auto [valeur, code] = ValeurPonctuelle(kind, x, approximation);
      MontreCodes(code, 0);
      e.P = valeur;
    } else if (!versLimite) {
      const Evaluation v = ProbabiliteEnX(kind, x, x2);
      MontreCodes(v.code, v.code2);
      e.P = v.P;
    } else {
      int code = 0;
      Limite(kind, p, e, code);
      MontreCodes(code, 0);
      // Must come before the complements below: p, F1 and F2 are all lower probabilities here, and
      // the mark is chosen from them together. Afterwards F1 and F2 are turned into the upper
      // probabilities that the statement shows.
      marque = ValeurMarquee(e.L, p, e.F1, e.F2, discret);
      if (discret && (kind == 2 || kind == 4)) {
        e.F1 = 1 - e.F1;
        e.F2 = 1 - e.F2;
      }
    }
    // Set only now, because Limite may have lowered DecimalesProbabilite by two during its search.
    e.decimalesLimite = w_.DecimalesLimite;
    e.decimalesProbabilite = w_.DecimalesProbabilite;
    if (!versLimite) {
      Ecrit(w_.Prob, FormateNombre(e.P, w_.DecimalesProbabilite));
      DonneFocus(w_.Limite(1));
    } else {
      Ecrit(w_.Limite(1), FormateNombre(e.L, decLim));
      e.P = LitNombre(w_.Prob);
      DonneFocus(w_.Prob);
    }
    // A probability of 0 covers nothing that could be marked.
    if (w_.CadreCourbe.Visible() && e.P != 0) {
      if (kind == 0 || kind == 9) {
        if (approximation) EtapeSansErreur([this] { w_.Message(2).SetCaption("approximation"); });
        MarqueTick(x);
      } else {
        MarqueIntervalle(kind, marque, x2);
      }
    }
    const std::string texte = TexteEnonce(e);
    // Read after the last step that can write a message, so the suffix repeats what is shown
    // beside the statement.
    const std::string suffixe = SuffixeEnonce(w_.Message(2).Caption());
    DessineEnonce(texte);
    EtapeSansErreur([&] {
      w_.ListePlus.AddItem(LigneValeurEnonce(versLimite ? e.L : x, e.P, decEnonce, w_.DecimalesProbabilite));
    });
    const std::string ligne = LigneResultatsEnonce(notation_, FormeSimpleEnonce(texte, Langue), suffixe);
    // A line equal to the last one written is not added again, so repeating a calculation does not
    // fill the results with copies.
    if (ligne != w_.EtatCourbe.TexteResultats && appel_ == 0) {
      AjouteTexteResultats(w_, ligne);
      w_.EtatCourbe.TexteResultats = ligne;
    }
    ActiveVisualiser();
  }

  // The limit of probability p; a continuous search that fails is tried once
  // more at a coarser accuracy, shown with two probability decimals less.
  void Limite(int kind, double p, Enonce& e, int& code) {
    const DescriptionFenetre& d = D();
    int16_t err = 0;
    if (Discret()) {
      // The search runs over the 32-bit integers of the support: its bisection
      // cannot cross an unbounded one within its count of steps.
      const double bas = PlusGrand(-2147483648.0, inf_), haut = PlusPetit(2147483647.0, sup_);
      // The result holds two integers around p with their probabilities, since a discrete law
      // usually jumps over p between two values.
      const QuantileDiscretTrouve t = CalculeQuantileDiscret(
          p, {code_, Tronc(), Fg_, conservee_, tr_.bas, tr_.haut, d.Composantes(), transPosition_, transEchelle_}, bas,
          haut, tau_);
      err = t.Resultat.statut;
      e.F1 = t.ProbaInf;
      e.F2 = t.ProbaSup;
      // Strict statements (X < x, X >= x) are answered at the upper integer.
      e.L = kind == 3 || kind == 4 ? t.EntierSup : t.EntierInf;
      // When the search ends on a single integer there is no second probability to give.
      if (t.EntierSup <= t.EntierInf) e.F2 = 0;
      code = err;
      return;
    }
    // -1 asks for the limit of |X| instead of X.
    const int16_t mode = kind == 3 || kind == 4 ? -1 : 0;
    // err is cleared before each search and then takes its status, so the tests below speak of the
    // latest attempt.
    auto quantile = [&](double precision) {
      int32_t pas = 0;
      err = 0;
      return ValeurEtStatut(CalculeQuantile(pas,
                                            {code_, transfo_, r_, Tronc(), Fg_, conservee_, tr_.bas, tr_.haut,
                                             d.Composantes(), transPosition_, transEchelle_},
                                            mode, p, precision),
                            err);
    };
    e.L = quantile(tau_);
    // With 5 decimals the first search runs at 10^-6, the second at 10^-4, and 3 decimals are
    // shown. With 4 or fewer there is no second try. If the whole calculation fails, EtatGarde
    // puts the number of decimals back.
    if (err != 0 && w_.DecimalesProbabilite > 4) {
      e.L = quantile(std::pow(10.0, 1 - w_.DecimalesProbabilite));
      w_.DecimalesProbabilite = int16_t(w_.DecimalesProbabilite - 2);
    }
    // The last resort is the quantile of the drawn sample, under the same conditions as for
    // probabilities.
    if (err != 0 && RepliTirages()) {
      err = 0;
      e.L = QuantileTirages(p, NomTirage(), err);
    }
    code = err;
  }

  // ---- The table of values ----

  void Table() {
    // Corrects the bounds and the step in their boxes, then sends each row through the same
    // evaluation as a single statement. A row that fails ends the whole table by way of
    // MontreCodes.
    const int kind = w_.TypeEnonce;
    const bool discret = Discret();
    const int16_t decLim = w_.DecimalesLimite;
    const int decEnonce = DecimalesEnonce(discret, decLim);
    double x1 = LitNombre(w_.Limite(1));
    if (reseau_) x1 = std::floor((x1 - a_) / b_);
    double x2 = LitNombre(w_.Limite(2));
    if (x2 < inf_ || x2 > sup_) {
      x2 = x2 < inf_ ? inf_ : sup_;
      Ecrit(w_.Limite(2), FormateNombre(x2, int16_t(-decLim)));
    }
    if (discret) {
      x2 = std::nearbyint(std::fabs(x2));
      Ecrit(w_.Limite(2), FormateNombre(x2, 0));
    }
    const double pas = PasTable(LitNombre(w_.Limite(0)), discret, x1, x2);
    // Shows the step really used: a whole number, without its sign.
    if (discret) Ecrit(w_.Limite(0), FormateNombre(std::fabs(pas), 0));
    if (kind == 3 || kind == 4) {
      if (x1 < 0) Ecrit(w_.Limite(1), FormateNombre(x1 = std::fabs(x1), decLim));
      if (x2 < 0) Ecrit(w_.Limite(2), FormateNombre(x2 = std::fabs(x2), decLim));
    }
    if ((kind == 0 || kind == 9) && (x1 < inf_ || x1 > sup_)) {
      x1 = x1 < inf_ ? inf_ : sup_;
      Ecrit(w_.Limite(1), FormateNombre(x1, int16_t(-decLim)));
    }
    // Kinds 3 and 4 have just dropped negative signs, which can reverse the order of the bounds,
    // so the sign of the step is worked out again: -5 to 2 by 1 has become 5 to 2 by -1.
    const LignesTable lignes = ValeursTable(x1, x2, PasTable(pas, false, x1, x2), discret);
    // Kinds 5 and 6 give F at x, complemented for 6.
    const int kindValeur = kind == 5 ? 1 : kind == 6 ? 2 : kind;
    std::string resultats, suffixe;
    for (size_t h = 0; h < lignes.x.size(); ++h) {
      const double x = lignes.x[h];
      Ecrit(w_.Prob, "");
      if (Trim(w_.Limite(1).Text()).empty() && Tronc() == 0) throw Arret{};
      double P = 0;
      bool approximation = false;
      if (kind == 0 || kind == 9) {
        const auto [valeur, code] = ValeurPonctuelle(kind, x, approximation);
        MontreCodes(code, 0);
        P = valeur;
      } else {
        const Evaluation v = ProbabiliteEnX(kindValeur, x, x);
        MontreCodes(v.code, v.code2);
        P = v.P;
      }
      Ecrit(w_.Prob, FormateNombre(P, w_.DecimalesProbabilite));
      const std::string texteX = FormateNombre(x, int16_t(decEnonce));
      const std::string entete = FormeSimpleEnonce(EnteteTable(kind, discret, w_.NomVariable, texteX, Langue), Langue);
      // The first row alone is drawn on the curve and opens the list with the notation and the
      // header. The suffix read here serves the rows that follow.
      if (h == 0) {
        Enonce e;
        e.type = kindValeur;
        e.discret = discret;
        e.variable = w_.NomVariable;
        e.x = x;
        e.x2 = x;
        e.P = P;
        e.decimalesLimite = decLim;
        e.decimalesProbabilite = w_.DecimalesProbabilite;
        e.langue = Langue;
        if (w_.CadreCourbe.Visible() && P != 0) {
          if (kind == 0 || kind == 9)
            MarqueTick(x);
          else
            MarqueIntervalle(kindValeur, x, x);
        }
        DessineEnonce(TexteEnonce(e));
        suffixe = SuffixeEnonce(w_.Message(2).Caption());
        EtapeSansErreur([&] {
          w_.ListePlus.AddItem(notation_);
          w_.ListePlus.AddItem(entete + suffixe);
        });
        resultats = DebutResultatsTable(entete);
      }
      const std::string ligne = LigneValeurEnonce(x, P, decEnonce, w_.DecimalesProbabilite);
      EtapeSansErreur([&] { w_.ListePlus.AddItem(ligne); });
      // The rows are gathered and handed to the results once, after the loop, so a table that
      // fails halfway adds nothing there.
      resultats += LigneResultatsTable(ligne, suffixe);
      ActiveVisualiser();
    }
    if (resultats != w_.EtatCourbe.TexteResultats) {
      AjouteTexteResultats(w_, resultats);
      w_.EtatCourbe.TexteResultats = resultats;
    }
    ActiveVisualiser();
    // Put back here and not left to Execute, because the enlarged list opens before this method
    // returns.
    tk::SetMousePointer(tk::vbDefault);
    int16_t choisi = 0;
    EtapeSansErreur([&] { AfficheListeAgrandie(w_.ListePlus, TitreTable(lignes.coupee, notation_), "o", choisi, 0); });
  }

  Orvique& w_;
  // The kind of call. Etapes turns 23, 9 and -9 into 0 and remembers them in bandes_ and
  // changementCourbe_, so later steps see an ordinary call.
  int16_t appel_;
  bool table_ = false, changementCourbe_ = false, bandes_ = false, grilleVisible_ = false, tirageFait_ = false;
  std::string code_, transfo_, notation_, texteMediane_;
  double r_ = 0, transPosition_ = 0, transEchelle_ = 1;
  Troncature tr_;
  // Set for an integer-valued law with its own position or scale; x = a_ + b_*k then links the
  // shown values to the indices used inside.
  bool reseau_ = false;
  double a_ = 0, b_ = 1;
  // The ends of the support; for a law on a lattice they are indices k, not shown values.
  double inf_ = 0, sup_ = 0;
  int16_t infInfinie_ = 0, supInfinie_ = 0;
  // Fg_ and Fd_ are the masses cut off on the left and right, conservee_ what is left between
  // them; tau_ is the accuracy asked of probabilities and limits.
  double Fg_ = 0, Fd_ = 0, conservee_ = 1, tau_ = 1E-4;
  SortiesMoments m_;
  double moyenne_ = 0, variance_ = 0, mu3_ = 0, ordonneeMax_ = 0;
  // These start as undefined, so no moment counts as known until Moments has run.
  bool moyenneIndefinie_ = true, varianceIndefinie_ = true, troisiemeIndefini_ = true, quatriemeIndefini_ = true;
  TextesMoments textes_;
};

// The shared pointer CalculsDistribution is set to this object, so it has to last as long as the
// program.
CalculDistribution calculs;

}  // namespace

void CalculDistribution::CalculeLaDistribution(Orvique& fenetre, int16_t mode) { Calcul(fenetre, mode).Execute(); }

// Resizes the curve's frame and, unless ZoomInterne says that a calculation asked for it,
// calculates again. The sample and the stored curves are dropped first, so that both are made
// afresh at the new size; -9 keeps that calculation from changing the size back.
void CalculDistribution::ZoomCourbeDistribution(Orvique& fenetre) {
  fenetre.DisposeCadreCourbe(-1);
  if (fenetre.ZoomInterne) return;
  fenetre.TirageCourant.clear();
  fenetre.TirageDisponible = 0;
  fenetre.CourbesStockees.clear();
  fenetre.CalculeLaDistribution(-9);
}

// Connects this code to the shared pointer and function objects through which other code
// calculates, makes windows and fills the simple results window. It must run before those are
// used.
void InstalleFenetresDistributions() {
  CalculsDistribution = &calculs;
  InstalleModeEspacement();
  FenetresDistributions.Fabrique = [] { return std::make_unique<Orvique>(); };
  RemplitSortieSimple = [](const std::string& texte) {
    SortieSimpleForm& s = SortieSimple();
    EtapeSansErreur([&] { s.Texte.SetText(texte); });
    EtapeSansErreur([&] { s.SetWindowState(tk::vbNormal); });
    EtapeSansErreur([&] { s.Show(); });
    EtapeSansErreur([&] { s.ZOrder(0); });
  };
}
