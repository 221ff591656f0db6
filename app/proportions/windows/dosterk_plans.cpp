// Designs, models and parameters: the handlers that reshape the window, with
// the statement, curve and sample settings kept for each design.
#include <algorithm>

#include "app/platform/toolkit/colors.h"
#include "app/proportions/windows/dosterk.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// Backgrounds of the curve area. OptionModele_Click uses pale yellow for model 0, yellow for model
// 1 and orange for model 2, and OptionPlan_Click uses pale green for the implications design.
constexpr tk::Colour kJaunePale = tk::RGB(253, 255, 232);
constexpr tk::Colour kJaune = tk::RGB(255, 255, 128);
constexpr tk::Colour kOrange = tk::RGB(254, 217, 171);
constexpr tk::Colour kVertPale = tk::RGB(238, 253, 227);

// The two-groups parameters with the proportion's letter; Poisson puts "l".
struct ParametreDeux {
  // Number of the OptionInfG button. The numbers skip 8, so an entry is found by this field and
  // not by its position in the table.
  int index;
  const char* texte;
  bool poisson;  // offered under the Poisson model
};
const ParametreDeux kDeuxGroupes[] = {
    {1, "j1", true},
    {2, "j2", true},
    {3, "j1/(1-j1)", false},
    {4, "j2/(1-j2)", false},
    {5, "d = j1-j2", false},
    {6, "t=j1/j2", true},
    {7, "w = [j1/(1-j1)]/[j2/(1-j2)]", false},
    {9, "(j1-j2)/j1", true},
    {10, "(j1-j2)/j2", true},
    {11, "(j1-j2)/[(j1+j2)/2]", true},
    {12, "q[j0]=j0j1/[j0j1+(1-j0) j2]", false},
    {13, "j1/(j1+j2)", false},
    {14, "u = (w-1)/(w+1)", false},
};

// Model 0 offers the whole table, other models only the flagged entries. Under model 2, parameter
// 6 is offered and 5 is not; a number absent from the table is refused.
bool OffertDeuxGroupes(int k, int16_t modele) {
  for (const ParametreDeux& p : kDeuxGroupes)
    if (p.index == k) return modele == 0 || p.poisson;
  return false;
}

// Parameter 1 is offered under each model, 2 under models 1 and 2, and 3 under model 1 only.
bool OffertUnGroupe(int k, int16_t modele) { return k == 1 || (k == 2 && modele > 0) || (k == 3 && modele == 1); }

}  // namespace

void Dosterk::CouleurCourbe(tk::Colour c) {
  for (tk::Control* x : std::initializer_list<tk::Control*>{&Courbe, &Message(0), &MinAbs, &MaxAbs, &CadreCourbe,
                                                             &EnonceProba})
    EtapeSansErreur([x, c] { x->SetBackColor(c); });
}

// Makes the model handler run in both cases. A button that is already on is not changed by setting
// it, so its handler is called directly; otherwise setting it goes through the bound Click.
void Dosterk::AppliqueModele(int16_t m) {
  if (OptionModele(m).Value()) OptionModele_Click(m);
  else OptionModele(m).SetValue(true);
}

// Saves the settings of the design being left, loads those of design i, applies a model, then
// reshapes the tables, captions and buttons. The order matters because the later steps read
// PlanCourant and ModeleCourant, which the earlier ones set.
void Dosterk::OptionPlan_Click(int i) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  const bool anglais = Langue == 1;
  E([this] { CadreModele.SetVisible(true); });
  // While this is nonzero, CaseMelange_Click and OptionInfG_Click do not compute, although the
  // steps below set them off. It returns to 0 only at the very end.
  ChangementPlan = -1;
  if (CourbeChoisie == 0) CourbeChoisie = 1;
  if (PlanCourant == 0) PlanCourant = 1;
  // The design being left must be noted before PlanCourant changes, since the three blocks below
  // save under p and load under i.
  const int p = PlanCourant;
  E([&] {
    TirageParPlan[p] = int16_t(CaseTirer.Value());
    CaseTirer.SetValue(TirageParPlan[i]);
  });
  E([&] {
    EnonceParPlan[p] = TypeEnonce;
    InfSup(EnonceParPlan[i]).SetValue(true);
    TypeEnonce = EnonceParPlan[i];
  });
  E([&] {
    CourbeParPlan[p] = CourbeChoisie;
    // A design without a saved curve holds 0, which is read as curve 1.
    const int16_t c = std::max<int16_t>(1, CourbeParPlan[i]);
    VoirCourbe(c).SetValue(true);
    CourbeChoisie = c;
  });
  // Set before the model is applied, because OptionModele_Click chooses captions and visibility
  // from PlanCourant.
  PlanCourant = int16_t(i);
  if (i == 1) {
    E([this] { AppliqueModele(ModelePrecedent); });
    E([this] { NomDis.SetWidth(5900); });
  } else if (i == 2) {
    E([this] {
      // Model 1 is offered in one group only, so entering the two-groups design with it selected
      // falls back to model 0.
      if (OptionModele(1).Value()) OptionModele(0).SetValue(true);
      else AppliqueModele(ModelePrecedent);
    });
    E([this] { NomDis.SetWidth(Cadre.Width() - 300); });
  }
  E([this] { ListeBetasFinale.SetWidth(NomDis.Width()); });

  // True when the second row of the tables is needed, that is everywhere except one group under
  // model 0. It relies on the model applied just above.
  const bool R = i != 1 || ModeleCourant >= 1;
  E([&] { CadreModele.SetVisible(i == 1 || i == 2); });
  E([&] { OptionModele(1).SetVisible(i == 1); });
  for (tk::Control* c : std::initializer_list<tk::Control*>{
           &Etiqg(1), &Etiqg(2), &Etiqg(3), &Etiqg(4), &valeurD(3), &valeurD(4), &Etiqng2, &Etiqn1, &Etiqn0, &Etiqn,
           &BoutonPermute(1), &BoutonApriori(2), &OptionInf(2)})
    E([c, R] { c->SetVisible(R); });
  E([&] {
    // When group 2 has a mixture prior, its list takes the place of these two boxes even if the
    // row is shown.
    valeurI(3).SetVisible(R && !MelangeGroupe[2]);
    valeurI(4).SetVisible(R && !MelangeGroupe[2]);
  });
  E([&] { ListeBetas(2).SetVisible(MelangeGroupe[2] != 0); });
  E([&] { BoutonPermute(0).SetVisible(ModeleCourant < 2); });
  // The mixture is offered for one group, under models 0 and 1, and not for parameter 2.
  // OptionInf_Click applies the same limits when the parameter changes.
  E([&] { CaseMelange.SetVisible(i == 1 && ModeleCourant < 2 && ParametreUnGroupe != 2); });
  // The holders of the two tables keep their height; the tables take the design's,
  // with room for the second row wherever it shows.
  E([&] {
    CadreLesDonnees.SetHeight(R ? 1400 : 850);
    CadreLInitiale.SetHeight(R ? 1150 : 850);
  });

  tk::Colour fond = kJaunePale;
  if (i == 1 || i == 2) {
    E([&] {
      Etiqg(1).SetCaption("g1");
      Etiqg(3).SetCaption("g1");
      Etiqg(2).SetCaption(i == 2 ? "g2" : "");
      Etiqg(4).SetCaption(Etiqg(2).Caption());
    });
    E([&] {
      BoutonPermute(1).SetCaption(i == 2 ? "g1\\g2" : "");
      BoutonPermute(0).SetCaption("1\\0");
    });
    E([&] {
      InfSup(0).SetCaption("Pr(X<x)");
      InfSup(1).SetCaption("Pr(X>x)");
      InfSup(4).SetCaption("Pr(x1<X<x2)");
      InfSup(5).SetCaption(anglais ? "Pr(X<x1 or X>x2)" : "Pr(X<x1 ou X>x2)");
    });
    if (i == 1) E([this] { CadreIntegation.SetVisible(false); });
  } else {
    fond = kVertPale;
    E([&] {
      Etiqg(1).SetCaption("v1");
      Etiqg(3).SetCaption("v1");
      Etiqg(2).SetCaption("v0");
      Etiqg(4).SetCaption("v0");
      CadreValeur(1).SetCaption("w1");
      CadreValeur(2).SetCaption("w0");
    });
    E([&] {
      BoutonPermute(1).SetCaption("v1\\v0");
      BoutonPermute(0).SetCaption("w1\\w0");
    });
    E([&] {
      InfSup(0).SetCaption("h<");
      InfSup(1).SetCaption("h>");
      InfSup(4).SetCaption("<h<");
      InfSup(5).SetCaption("h< h>");
    });
    E([this] { CadreIntegation.SetVisible(true); });
    E([&] {
      CadreLesDonnees.SetCaption(anglais ? " cell counts" : " effectifs");
      CadreLInitiale.SetCaption(anglais ? "dirichlet pr&Ior" : "&Initiale dirichlet");
    });
    const char* boutons[] = {"½", "1", "1001", "0110"};
    for (int b = 3; b <= 6; ++b) E([&, b] { BoutonI(b).SetCaption(boutons[b - 3]); });
    // Button 1 may have been hidden by the Poisson model, so it is shown again here.
    for (int b : {1, 3, 4, 5}) E([&, b] { BoutonI(b).SetVisible(true); });
  }
  // In the Symbol font the letter h appears as eta, which gives the implication statements their
  // index. The other designs take back the ordinary font.
  for (int k : {0, 1, 4, 5})
    E([&, k] {
      if (i == 4) InfSup(k).SetFontName("Symbol");
      else InfSup(k).SetFont(BoutonCalcule.Font());
    });
  // Copies the column headings to the second table, so it must come after the branches that set
  // them.
  E([this] {
    CadreValeur(4).SetCaption(CadreValeur(1).Caption());
    CadreValeur(5).SetCaption(CadreValeur(2).Caption());
  });
  if (i == 1) {
    for (int k = 1; k <= 3; ++k)
      E([&, k] {
        // The parameter is read back from the buttons, because applying the model may have moved
        // the selection to one that is offered.
        if (OptionInf(k).Value()) ParametreUnGroupe = int16_t(k);
      });
  } else if (i == 2) {
    for (const ParametreDeux& d : kDeuxGroupes)
      E([&] {
        if (OptionInfG(d.index).Value()) ParametreDeuxGroupes = int16_t(d.index);
      });
    // Refreshes the controls that depend on the parameter. No computation follows, as
    // ChangementPlan is still set.
    E([this] { OptionInfG_Click(ParametreDeuxGroupes); });
  }
  EffaceResultats(-1);
  if (i > 1) {
    E([this] { CaseMelange.SetValue(tk::vbUnchecked); });
    E([this] { CadreMelange.SetVisible(false); });
  }
  E([&] { BoutonPredi.SetVisible(i == 1 || i == 4); });
  E([&] { BoutonFigurer.SetVisible(i == 2); });
  E([&] { BoutonPredi.SetEnabled(i == 1 && ModeleCourant == 0); });
  CouleurCourbe(fond);
  E([&] { CadreUnGroupe.SetVisible(i == 1); });
  E([&] { CadreGroupesIndependants.SetVisible(i == 2); });
  E([&] { CadreImplication.SetVisible(i == 4); });
  // Comes after the results are cleared, since it writes the index labels that clearing erases.
  if (i == 4) E([this] { OptionEta_Click(ImplicationChoisie); });
  // Placed 15 units under the prior frame, so this waits until the frame has its final height.
  E([this] { CadreBoutons(2).SetTop(CadreLInitiale.Top() + CadreLInitiale.Height() + 15); });
  ChangementPlan = 0;
}

// ModeleCourant takes the new model at once, because BoutonI_Click and the checks on offered
// parameters read it. ModelePrecedent keeps the old one until the last line, so that the data can
// be converted between the two.
void Dosterk::OptionModele_Click(int m) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  const bool anglais = Langue == 1;
  ModeleCourant = int16_t(m);
  E([&] { BoutonFigurer.SetEnabled(m < 2); });
  E([&] {
    OptionInf(2).SetVisible(m > 0);
    Etiqmu.SetVisible(m > 0);
  });
  E([&] { OptionInf(3).SetVisible(m == 1); });
  // Poisson holds sums and numbers of observations, the others successes and failures.
  const bool versPoisson = ModelePrecedent < 2 && m == 2, dePoisson = ModelePrecedent == 2 && m < 2;
  if (versPoisson || dePoisson) {
    for (int a : {1, 3})
      E([&, a] {
        // An empty pair is left empty; converting it would write a number into a blank table.
        if (valeurD(a).Text().empty() && valeurD(a + 1).Text().empty()) return;
        const double s = LitNombre(valeurD(a)), n = LitNombre(valeurD(a + 1));
        // Entering Poisson, 7 successes and 3 failures become a sum of 7 over 10 observations.
        // Leaving it, 10 - 7 gives the 3 failures back. The first box of the pair holds the same
        // number either way.
        valeurD(a + 1).SetText(FormateNombreLibre(versPoisson ? s + n : n - s));
      });
  }
  const bool poisson = m == 2;
  E([&] { OptionInf(1).SetCaption(poisson ? "l" : "j"); });
  E([&] {
    if (poisson) CadreLesDonnees.SetCaption(anglais ? " sum/number of observations" : " somme/nombre des observations");
    else CadreLesDonnees.SetCaption(anglais ? " cell counts" : " effectifs");
  });
  E([&] {
    if (poisson) CadreLInitiale.SetCaption(anglais ? "gamma pr&Ior" : "&Initiale gamma");
    else CadreLInitiale.SetCaption(anglais ? "beta pr&Ior" : "&Initiale bêta");
  });
  std::string melange;
  if (anglais) melange = poisson ? "mi&Xture of densities : gamma" : "mi&Xture of densities : beta";
  else melange = poisson ? "mé&Lange de densités : gamma" : "mé&Lange de densités : bêta";
  E([&] {
    CadreValeur(0).SetCaption(poisson ? "s/n" : "");
    CadreValeur(1).SetCaption(poisson ? "s" : "1");
    CadreValeur(2).SetCaption(poisson ? "n" : "0");
  });
  const bool unGroupe = PlanCourant == 1;
  E([&] {
    // These captions announce what BoutonI_Click writes for the model, so they must change
    // together with its table.
    BoutonI(3).SetCaption(poisson ? "0" : m == 0 ? "½" : "0 ½");
    BoutonI(4).SetCaption(poisson ? "½ 0" : "1");
    if (unGroupe) {
      BoutonI(5).SetCaption("10");
      if (!poisson) BoutonI(6).SetCaption("01");
    } else {
      BoutonI(5).SetCaption(poisson ? "1000" : "1001");
      BoutonI(6).SetCaption(poisson ? "0010" : "0110");
    }
  });
  for (const ParametreDeux& d : kDeuxGroupes)
    E([&] {
      // The replacement works on a copy, so the table keeps its j: "t=j1/j2" shows as "t=l1/l2"
      // under Poisson.
      std::string t = d.texte;
      if (poisson) std::replace(t.begin(), t.end(), 'j', 'l');
      OptionInfG(d.index).SetCaption(t);
    });
  const tk::Colour fond = poisson ? kOrange : m == 1 ? kJaune : kJaunePale;
  E([&] { CadreGroupesIndependants.SetHeight(poisson ? 900 : 1400); });
  // In one group the second row stays as the last design change left it (a
  // model other than the binomial shows it): the frame holds it while it shows.
  E([&] { CadreLesDonnees.SetHeight(unGroupe && !valeurD(3).Visible() ? 900 : 1475); });
  // Poisson columns hold a sum and a number of observations, which cannot trade places.
  E([&] { BoutonPermute(0).SetVisible(m < 2 && PlanCourant != 2); });
  // These are exactly the entries of kDeuxGroupes not flagged for Poisson, so a change in the
  // table has to be repeated here.
  for (int k : {3, 4, 5, 7, 12, 13, 14}) E([&, k] { OptionInfG(k).SetVisible(m == 0); });
  E([&] { EtiqYule.SetVisible(m == 0); });
  // A selected parameter that the new model does not offer falls back to parameter 1, for example
  // 3 when model 1 is left. The next block does the same for two groups.
  E([&] {
    for (int k = 1; k <= 3; ++k)
      if (OptionInf(k).Value() && !OffertUnGroupe(k, ModeleCourant)) OptionInf(1).SetValue(true);
  });
  E([&] {
    for (const ParametreDeux& d : kDeuxGroupes)
      if (OptionInfG(d.index).Value() && !OffertDeuxGroupes(d.index, ModeleCourant)) OptionInfG(1).SetValue(true);
  });
  CouleurCourbe(fond);
  // The prior boxes are overwritten on each application of a model, with button 4 under Poisson
  // and button 3 otherwise. It needs the new ModeleCourant to pick the right row.
  E([&] { BoutonI_Click(poisson ? 4 : 3); });
  E([this] { CaseMelange.SetValue(tk::vbUnchecked); });
  E([&] {
    CaseMelange.SetCaption(melange);
    // Kept for the mixture window's caption and the heading of the component list.
    TitreMelange = CapitaliseLibelle(melange);
  });
  E([&] { BoutonI(1).SetVisible(m < 2); });
  E([&] { BoutonI(6).SetVisible(m < 2 || PlanCourant == 2); });
  E([this] { CadreUnGroupe.SetVisible(OptionPlan(1).Value()); });
  E([this] { CadreGroupesIndependants.SetVisible(OptionPlan(2).Value()); });
  E([&] { BoutonPredi.SetEnabled(m == 0); });
  ModelePrecedent = int16_t(m);
}

void Dosterk::OptionInf_Click(int k) {
  ParametreUnGroupe = int16_t(k);
  EtapeSansErreur([&] { BoutonPredi.SetEnabled(k == 1 || k == 3); });
  EtapeSansErreur([&] { CaseMelange.SetVisible((k == 1 || k == 3) && ModeleCourant < 2); });
  EtapeSansErreur([&] {
    if (k == 2 && CaseMelange.Checked()) CaseMelange.SetValue(tk::vbUnchecked);
  });
  // Read before EffaceResultats hides the frame. The computation is repeated only if a curve was
  // on screen, so choosing a parameter on an empty window stays silent.
  const bool courbe = CadreCourbe.Visible();
  EffaceResultats(-1);
  if (courbe) {
    std::string enonce;
    calcul(enonce);
  }
}

void Dosterk::OptionInfG_Click(int k) {
  ParametreDeuxGroupes = int16_t(k);
  EtapeSansErreur([&] {
    // Only parameter 12 contains j0, entered in prior box 0.
    EtiqPhiZero.SetVisible(k == 12);
    valeurI(0).SetVisible(k == 12);
  });
  EtapeSansErreur([this] {
    const double phi0 = LitNombre(valeurI(0));
    // The value must lie strictly between 0 and 1: entries of 0, 1 or 1.2 are replaced by .5. The
    // negated test also catches a value that is not a number.
    if (!(phi0 > 0 && phi0 < 1)) valeurI(0).SetText(".5");
  });
  // Parameters 1 to 4 involve one group each, while the later ones combine both.
  EtapeSansErreur([&] { CadreIntegation.SetVisible(k > 4); });
  // The |X| statements are offered for the difference and the relative difference.
  const bool absolus = k == 5 || k == 11;
  EtapeSansErreur([&] {
    InfSup(6).SetCaption(absolus ? "Pr(|X|<x)" : "");
    InfSup(7).SetCaption(absolus ? "Pr(|X|>x)" : "");
    InfSup(6).SetVisible(absolus);
    InfSup(7).SetVisible(absolus);
    // If an |X| statement was selected and is now withdrawn, the choice returns to Pr(X<x) so that
    // no hidden button stays selected.
    if (!absolus && (InfSup(6).Value() || InfSup(7).Value())) InfSup(0).SetValue(true);
  });
  EffaceResultats(-1);
  if (!ChangementPlan) {
    std::string enonce;
    calcul(enonce);
  }
}

void Dosterk::EtiqYule_Click() { OptionInfG_Click(14); }

// Mode 1 clears the results and the stored curves without touching the caption or the moments. The
// labels must then be rewritten for the new choice, after the clearing that empties them.
void Dosterk::OptionEta_Click(int k) {
  ImplicationChoisie = int16_t(k);
  EffaceResultats(1);
  EtapeSansErreur([this] { PrepareImplication(); });
}

// AppliqueModele depends on the OptionModele binding made here, since it changes the model by
// setting the button.
void Dosterk::LieEvenementsPlans() {
  OptionPlan.On(&tk::OptionButton::Click, [this](int i) { OptionPlan_Click(i); });
  OptionModele.On(&tk::OptionButton::Click, [this](int i) { OptionModele_Click(i); });
  OptionInf.On(&tk::OptionButton::Click, [this](int i) { OptionInf_Click(i); });
  OptionInfG.On(&tk::OptionButton::Click, [this](int i) { OptionInfG_Click(i); });
  OptionEta.On(&tk::OptionButton::Click, [this](int i) { OptionEta_Click(i); });
  EtiqYule.Click = [this] { EtiqYule_Click(); };
}
