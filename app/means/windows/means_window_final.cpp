// The computation of the final distribution: the boxes read, the corrections
// written back before anything is shown, the final parameters and the
// descriptors handed to the plotter.
#include <cmath>
#include <utility>

#include "app/means/data_conversions.h"
#include "app/means/windows/means_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// A design number: the leading number, positive, rounded halves to even.
double Entier(const tk::TextBox& box) { return std::nearbyint(std::fabs(vb::Val(box.Text()))); }

}  // namespace

bool Quilvar::RefuseNombresIllisibles(bool prep) {
  // The correlation mode computes from TexteEffectif and TexteCorrel, which CalculeCorrelation
  // corrects itself, so the effect boxes do not matter there.
  if (ModeCorrelation != 0) return false;
  struct Saisie {
    tk::TextBox& boite;
    tk::Label& champ;
    bool videPermis;  // an empty initial box takes its default
  };
  const bool initiale = CaseInitiale.Visible() && CaseInitiale.Checked();
  // The effects: the other boxes have their own corrections and messages
  // (letters in q are 0 degrees of freedom, which is refused as such).
  const Saisie saisies[] = {{Don(1), EtiEff, false}, {Init(1), EtiEff, true}};
  for (const Saisie& s : saisies) {
    // A hidden box is not checked, and the initial effect counts only under the same condition
    // that sets c.Initiale in ExecuteCalcul.
    if (!s.boite.Visible() || (s.videPermis && !initiale)) continue;
    const std::string texte = s.boite.Text();
    if (NombreLisible(texte) || (s.videPermis && Trim(texte).empty())) continue;
    if (!prep) {
      // The ampersand marks the access key in the caption and would look odd in the message.
      RefuseNombreIllisible(RemplaceTexte(s.champ.Caption(), "&", ""), texte);
      DonneFocus(s.boite);
    }
    // A replication-only run is refused too, but without message or change of focus, since it can
    // start at each keystroke.
    return true;
  }
  return false;
}


std::unique_ptr<Quilvar::ResultatsGardes> Quilvar::GardeResultats() {
  // The values follow the order of the fields of ResultatsGardes, the two *this after the screen
  // state filling the DistributionsEffet and PlagesCourbes parts. A field added here needs its
  // counterpart in TermineEchec, or a failed computation leaves it changed.
  return std::unique_ptr<ResultatsGardes>(new ResultatsGardes{
      tk::ShownState(*this), *this, *this, SaisieModifiee, TirageDisponible, CalculFait, SecondeCourbeTracee,
      CourbesDisponibles, CoordonneesCourbe, CoordonneesEcart, Titres, AbscisseMinTrace, AbscisseMaxTrace,
      TableCourbes, TableLoupe, Ordonnees, OrdonneesSecondes, ValeursTirees});
}

void Quilvar::TermineEchec(const ResultatsGardes& avant, std::optional<int> erreur) {
  // The screen comes first and the members after it, so that the saved values stand whatever a
  // handler run by the restore may have set.
  avant.ecran.Restore();
  // The cast assigns the base part alone; the rest of the window is left as it is.
  static_cast<DistributionsEffet&>(*this) = avant.distributions;
  static_cast<PlagesCourbes&>(*this) = avant.plages;
  SaisieModifiee = avant.saisieModifiee;
  TirageDisponible = avant.tirageDisponible;
  CalculFait = avant.calculFait;
  SecondeCourbeTracee = avant.secondeCourbeTracee;
  CourbesDisponibles = avant.courbesDisponibles;
  CoordonneesCourbe = avant.coordonneesCourbe;
  CoordonneesEcart = avant.coordonneesEcart;
  Titres = avant.titres;
  AbscisseMinTrace = avant.abscisseMinTrace;
  AbscisseMaxTrace = avant.abscisseMaxTrace;
  TableCourbes = avant.tableCourbes;
  TableLoupe = avant.tableLoupe;
  Ordonnees = avant.ordonnees;
  OrdonneesSecondes = avant.ordonneesSecondes;
  ValeursTirees = avant.valeursTirees;
  // The enlarged view, opened for this computation, holds off no input.
  if (!CadreCourbe(0).Visible()) ActiveSaisies(true);
  tk::SetMousePointer(tk::vbDefault);
  if (!erreur) return;
  // A value the curves cannot take (an index or a number out of range) is a
  // computation that failed, told as the final distribution's failure is,
  // never by the run-time error's own text.
  if (*erreur == vb::err::OutOfMemory)
    AfficheErreurExecution(*erreur);
  else
    EtapeSansErreur([this] { AfficheMessageNumero(0, 2, EtiFinale.Caption()); });
}

// Returns -1 once the curves are drawn and 0 when the input is refused, the computation fails or
// cPrep asks for the replication probability only. The outermost call keeps a copy of the results
// and puts it back on failure; the work itself is in ExecuteCalcul.
int16_t Quilvar::CalculeFinale(int16_t CLaCourbe, int16_t cPrep) {
  const bool prep = cPrep != 0;
  // A value that is no number is refused where it was typed, before anything
  // of the window changes: read as 0 it would be computed silently.
  if (RefuseNombresIllisibles(prep)) return 0;
  // Inside another computation, which keeps the results and tells its failure.
  if (resultatsGardes_) return ExecuteCalcul(CLaCourbe, prep);
  // Taken before ExecuteCalcul touches a box or a member, so it holds the state the user last saw.
  const std::unique_ptr<ResultatsGardes> avant = GardeResultats();
  echec_.reset();
  int16_t fait = 0;
  try {
    // Limited to the try block, so it is already gone when TermineEchec writes the boxes back.
    const CalculGarde garde(resultatsGardes_);
    fait = ExecuteCalcul(CLaCourbe, prep);
  } catch (const vb::RuntimeError&) {
    // The number of the run-time error is dropped: 0 makes TermineEchec show the general message
    // of the final distribution.
    echec_ = 0;
  }
  if (!echec_) return fait;
  // Reads the failure and clears it in one step, so that none is left over for the next
  // computation.
  const int erreur = *std::exchange(echec_, std::nullopt);
  // A replication-only run fails without a word, its box left as it was.
  TermineEchec(*avant, prep ? std::nullopt : std::optional<int>(erreur));
  return 0;
}

void Quilvar::RefuseCalcul(const Echec& echec, bool prep) {
  // Nothing is said during a replication-only run, which may only be reading a value still being
  // typed.
  if (prep) return;
  AfficheMessageNumero(echec.Message, 2);
  // Echec's Cible indexes this table and must stay within 0 to 6: 0 moves no focus, 1 to 4 are the
  // observed boxes, 5 is Init(2) and 6 is Init(4).
  tk::Control* boites[] = {nullptr, &Don(1), &Don(2), &Don(3), &Don(4), &Init(2), &Init(4)};
  if (tk::Control* boite = boites[echec.Cible]) DonneFocus(*boite);
}

// Reads the boxes, checks and corrects them, combines the distributions, then shows and draws. A
// refused input returns 0 with echec_ unset, so CalculeFinale restores nothing and the corrected
// boxes stay; a failure in Combine sets echec_ and everything is put back.
int16_t Quilvar::ExecuteCalcul(int16_t& CLaCourbe, bool prep) {
  CalculFinal c;
  c.Initiale = CaseInitiale.Visible() && CaseInitiale.Checked();
  if (!prep) AfficheCadres();
  if (ModeCorrelation != 0) CalculeTestrho();
  const MotsCourbes mots{MotEffetMoyennes, MotPar, MotEcart, MotEcartType, MotVariance, " " + EtiFutur.Caption()};
  SaisieModifiee = 0;
  RapportFinal = -1;
  // Done before the future boxes are read, because the replication decides what they hold.
  if (!CaseOptionVariance.Checked() && CasePredictive.Checked() && EtiTest.Visible()) CaseReplique.SetValue(tk::vbChecked);
  Renouvelle();
  CalculFait = true;
  // From here on the correlation has its own short path; it needs none of the values gathered in c
  // below.
  if (ModeCorrelation != 0) return CalculeCorrelation(CLaCourbe);

  // A tick left in a hidden frame does not count.
  c.VarianceConnue = CaseOptionVariance.Checked() && CadreVariance.Visible();
  c.ModeEntree = ModeEntree;
  c.Observations = CaseDonnees.Checked();
  c.Predictive = CasePredictive.Checked();
  c.Circularite = OptionCircularite(1).Value();
  c.EgaliteSupposee = OptionEgalite(1).Value();
  c.EgaliteRefusee = OptionEgalite(2).Value();
  c.EcartTypeChoisi = OptionSigma(1).Value();
  c.ChoixPrediction = ChoixPrediction;
  c.Anglais = Langue == 1;
  c.d = LitNombre(Don(1));
  // The boxes that can show another form, such as s² for s, are read through Gardee; d and q have
  // one form and are read as typed.
  c.s = Gardee(Don(2));
  c.b = Gardee(Don(4));
  // With a known variance the box of q is ignored in favour of the fixed constant, and the same
  // holds for qf and q0 below.
  c.q = c.VarianceConnue ? kDegresLiberteVarianceConnue : LitNombre(Don(3));
  // Entier makes the typed text a usable whole number: "-2.5" gives 2, "3.5" gives 4, and letters
  // give 0, which the check below has to deal with.
  c.v = Entier(Dl1(1));
  c.w = Entier(Dl1(2));
  c.R = Entier(Variables(1));

  // Each corrected box raises its change handling at once, so the
  // corrections all come before any result is shown.
  const Echec observations = VerifieObservations(c, *this);
  if (c.qCorrige) Don(3).SetText(FormateNombreLibre(c.q));
  // Same order as PlanCorrige: the two Dl1 boxes, then Variables(1). Each entry flagged there is
  // written back as 1.
  tk::TextBox* plan[] = {&Dl1(1), &Dl1(2), &Variables(1)};
  for (int i = 0; i < 3; ++i)
    if (c.PlanCorrige[i]) plan[i]->SetText("1");
  Dl1(1).SetTag(FormateNombreLibre(DlComparaison));
  if (c.dCorrige) Don(1).SetText(FormateNombreLibre(c.d));
  if (c.EcartNul) CaseDistribution(1).SetValue(tk::vbUnchecked);
  // Tested only after the corrections are written, so a refused input still shows them.
  if (observations()) {
    RefuseCalcul(observations, prep);
    return 0;
  }

  if (c.Predictive) {
    // Written as a negation so that a value that is not a number is replaced as well as zero or a
    // negative one. Text and tag both become 1 before Gardee reads the box.
    if (!(LitNombre(Futurb) > 0)) {
      Futurb.SetText("1");
      Futurb.SetTag("1");
    }
    c.bf = Gardee(Futurb);
    c.qf = c.VarianceConnue ? kDegresLiberteVarianceConnue : LitNombre(FuturQ);
    c.TexteProba = ListeProba.Text();
    c.p = LitNombre(ListeProba);
    const int choisie = ChoixPrediction;
    // ChoixPrediction may name an option this window does not have; FinOption then keeps its
    // initial value.
    if (OptionPrediction.Exists(choisie)) {
      const std::string legende = OptionPrediction(choisie).Caption();
      // Keeps the last three characters, "abcde" giving "cde". The length test matters because
      // size() is unsigned, and subtracting 3 from a shorter length would wrap round.
      c.FinOption = legende.size() >= 3 ? legende.substr(legende.size() - 3) : legende;
    }
  }
  VerifieFutur(c);

  if (c.Initiale) {
    c.d0 = LitNombre(Init(1));
    c.b0 = Gardee(Init(4));
    // Whether the box was filled is kept apart from its value, since an empty box and a typed 0
    // are not the same answer.
    c.b0Saisi = !Trim(Init(4).Text()).empty();
    c.s0 = ModeEntree == 6 && c.VarianceConnue ? 1 : Gardee(Init(2));
    c.q0 = c.VarianceConnue ? kDegresLiberteVarianceConnue : LitNombre(Init(3));
    c.s0Saisi = !Trim(Init(2).Text()).empty();
    // The initial standard deviation defaults to the observed one.
    if (c.Observations && !c.s0Saisi) {
      // The tag is copied with the text so that Gardee finds the same value as in Don(2). s0Saisi
      // stays false, which still tells the later steps that the value was not typed.
      Init(2).SetText(Don(2).Text());
      Init(2).SetTag(Don(2).Tag());
      c.s0 = Gardee(Init(2));
    }
    const Echec initiale = VerifieInitiale(c, *this);
    if (initiale()) {
      RefuseCalcul(initiale, prep);
      return 0;
    }
    if (c.q0Releve) Init(3).SetText(FormateNombreLibre(c.q0));
    if (c.s0Annule) {
      Init(2).SetText("0");
      Init(2).SetTag("0");
    }
  }

  if (!Combine(c, *this)) {
    // Sets the failure that makes CalculeFinale restore the former results, unlike the refusals
    // above.
    echec_ = 0;
    return 0;
  }
  // A capped value is written back so that the box agrees with what was computed.
  if (c.b0Plafonne) Init(4).SetText("1E100");
  if (c.bPlafonne) Don(4).SetText("1E100");
  if (c.q0Plafonne) Init(3).SetText("1E100");
  // With a known variance q is the constant and not the content of Don(3), so the box is left
  // alone.
  if (c.qPlafonne && !c.VarianceConnue) Don(3).SetText("1E100");
  ElargitEtPlafonne(c);

  const auto tags = TagsFinals(c, *this, MotInfini);
  // The tags keep the unformatted results; AfficheValeursFinales and OptionAfficheEty_Click derive
  // the shown figures from them, without computing again.
  for (int i = 1; i <= 4; ++i) Fin(i).SetTag(tags[i]);
  AfficheValeursFinales();

  double t = 0;
  const bool rapport = DecritCourbe1(c, *this, mots, t);
  if (c.PrepVide) EtiPrep.SetCaption("");
  // A replication-only run stops at the probability and draws nothing.
  if (prep) {
    // t comes from DecritCourbe1 and is used only when that call reports success.
    if (rapport) CalculePrep(t);
    return 0;
  }
  DecritCourbes235(c, *this, mots, CourbesDisponibles);

  // A curve without a positive scale cannot be drawn, so one left from an earlier computation is
  // hidden; the negated test also catches a value that is not a number.
  if (!(c.eF > 0) && CadreCourbe(1).Visible()) CacheCourbe(1);
  if (!(c.bF > 0) && CadreCourbe(3).Visible()) CacheCourbe(3);
  BoutonFinaleInitiale.SetVisible(!c.Predictive);
  TraceDistributionsEffet(CLaCourbe, 0);
  // The corrections written above run the change handlers, which mark the input as modified again.
  // Without this second reset, leaving a box would clear the results just shown.
  SaisieModifiee = 0;
  return -1;
}

int16_t Quilvar::CalculeCorrelation(int16_t& CLaCourbe) {
  double n = LitNombre(TexteEffectif);
  // Anything up to 3, or unreadable, becomes 3: a typed 2 is replaced, while 10 is kept.
  if (!(n > 3)) {
    n = 3;
    TexteEffectif.SetText("3");
  }
  double r = LitNombre(TexteCorrel);
  if (r == 0) {
    // An empty or unreadable box read as 0 now shows the value used.
    TexteCorrel.SetText("0");
  } else if (std::fabs(r) >= 1) {
    // Keeps the coefficient strictly between -1 and 1 with its sign: 1.2 becomes 0.999 and -1
    // becomes -0.999.
    r = std::copysign(0.999, r);
    TexteCorrel.SetText(FormateNombreLibre(r));
  }
  DecritCorrelation(n, r, Entree(11).Caption(), *this, CourbesDisponibles);
  TraceDistributionsEffet(CLaCourbe, 0);
  SaisieModifiee = 0;
  return -1;
}

void Quilvar::AfficheValeursFinales() {
  const int16_t d = NombreDecimales;
  auto choisie = [](tk::ControlArray<tk::OptionButton>& options, int i) {
    // Exists comes first because not every window has each option, and asking a missing one for
    // its value would fail.
    return options.Exists(i) && options(i).Value();
  };
  for (int i = 1; i <= 4; ++i) {
    const std::string t = Fin(i).Tag();
    // Without a tag there is no result for this place, and its caption is left untouched.
    if (t.empty()) continue;
    // Such a tag is a text and not a number, so it is shown as it stands.
    if (t[0] == 'i' || t[0] == '/') {
      Fin(i).SetCaption(t);
      continue;
    }
    const double x = LitNombre(t);
    switch (i) {
      case 1:
        Fin(1).SetCaption(FormateNombre(x, d));
        break;
      case 2:
        // If neither option is selected the caption is left as it was. For a tag of 3 the first
        // shows 3 and the second 9.
        if (choisie(OptionAfficheEty, 0))
          Fin(2).SetCaption(FormateNombre(x, d));
        else if (choisie(OptionAfficheEty, 1))
          Fin(2).SetCaption(FormateNombre(x * x, d));
        break;
      case 3:
        Fin(3).SetCaption(FormateNombre(x, int16_t(-d)));
        break;
      default: {
        // The visible label decides which group of options gives the form. A value of 2 appears as
        // 2, as 4, or as 0.25 for the inverse of the square; zero has no such inverse, so the word
        // for infinity replaces a caption already shown.
        auto& options = Etib.Visible() ? OptionAfficheb : OptionAfficheEchelle;
        if (choisie(options, 0))
          Fin(4).SetCaption(FormateNombre(x, d));
        else if (choisie(options, 1))
          Fin(4).SetCaption(FormateNombre(x * x, d));
        else if (x != 0)
          Fin(4).SetCaption(FormateNombre(1 / (x * x), d));
        else if (!Fin(4).Caption().empty())
          Fin(4).SetCaption(MotInfini);
      }
    }
  }
}

// The handlers of the results, the decimals, the predictive inference and the
// correlation frame; those the design's values raise wait for its end.
void Quilvar::LieEvenementsResultats() {
  Decimales.Change = [this] {
    if (!dessin_) Decimales_Change();
  };
  Decimales.GotFocus = [this] { SelectionneTout(Decimales); };
  Decimales.LostFocus = [this] { Decimales_LostFocus(); };
  // Shared by Change and Scroll, so the number follows the bar while it is dragged. Writing the
  // text raises Decimales.Change, which does the rest.
  auto ecritDecimales = [this] {
    if (!dessin_) Decimales.SetText(std::to_string(Ascens.Value()));
  };
  Ascens.Change = ecritDecimales;
  Ascens.Scroll = ecritDecimales;

  CasePredictive.Click = [this] {
    if (!dessin_) CasePredictive_Click();
  };
  CaseReplique.Click = [this] {
    if (!dessin_) CaseReplique_Click();
  };
  // The handlers copy the pointer, because the loop variable is gone by the time they run; the
  // boxes themselves are members of the window.
  for (tk::TextBox* box : {&Futurb, &FuturQ}) {
    box->Change = [this, box] {
      if (!dessin_) Futur_Change(*box);
    };
    box->GotFocus = [box] { SelectionneTout(*box); };
    box->DragDrop = [this, box](tk::Control& source, double, double) {
      source.Drag(0);
      AppliqueOperation(*box, -1);
      if (SaisieModifiee == -1) AfficheCadres();
    };
  }
  Futurb.LostFocus = [this] { Futurb_LostFocus(); };
  FuturQ.LostFocus = [this] { FuturQ_LostFocus(); };
  OptionPrediction.On(&tk::OptionButton::Click, [this](int i) {
    if (!dessin_) OptionPrediction_Click(i);
  });
  // A probability can be typed or picked from the list, so both events lead to the same handler.
  ListeProba.Change = [this] { ListeProba_Change(); };
  ListeProba.Click = [this] { ListeProba_Change(); };
  ListeProba.LostFocus = [this] { ListeProba_LostFocus(); };
  ListeProba.GotFocus = [this] {
    ListeProba.SetSelStart(0);
    ListeProba.SetSelLength(int(ListeProba.Text().size()));
  };
  ListeProba.DragDrop = [this](tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(ListeProba, -1);
  };

  TexteCorrel.Change = [this] {
    if (!dessin_) TexteCorrel_Change();
  };
  TexteCorrel.GotFocus = [this] { SelectionneTout(TexteCorrel); };
  // The curve is hidden only when the input was changed since the last computation.
  TexteCorrel.LostFocus = [this] {
    if (SaisieModifiee != 0) CacheCourbe(3);
  };
  TexteCorrel.DragDrop = [this](tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(TexteCorrel, -1);
  };
  TexteEffectif.Change = [this] {
    if (!dessin_) TexteEffectif_Change();
  };
  TexteEffectif.GotFocus = [this] { SelectionneTout(TexteEffectif); };
  TexteEffectif.KeyPress = [this](int& key) { TexteEffectif_KeyPress(key); };
  TexteEffectif.LostFocus = [this] { TexteEffectif_LostFocus(); };
  AscTexteEffectif.Change = [this] {
    if (!dessin_) EtapeSansErreur([this] { IncrementeParAscenseur(AscTexteEffectif, TexteEffectif, 3); });
  };
  TexteHypoR.Change = [this] {
    if (!dessin_) TexteHypoR_Change();
  };
  // The index is not needed: CalculeTestrho runs whichever option is chosen, and the curves are
  // not drawn again from here.
  OptionH.On(&tk::OptionButton::Click, [this](int) {
    if (!dessin_) CalculeTestrho();
  });
}
