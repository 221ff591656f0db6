// The count and prior tables, the prior and swap buttons, and the clearing of
// results that every change of an input runs.
#include <cmath>

#include "app/distributions/draws/sampling_run.h"
#include "app/platform/toolkit/application.h"
#include "app/proportions/posterior_description.h"
#include "app/proportions/table_entry.h"
#include "app/proportions/windows/dosterk.h"
#include "app/support/file_operations.h"
#include "app/support/number_display.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

}  // namespace

// The "P" + Tag() key must match the one EtapesImpli passes to TireEchantillon, because
// EffaceResultats deletes the file found under this name.
std::string Dosterk::FichierTirage() const { return CheminFichierTirage("P" + Tag()); }

// Each step is wrapped on its own, so one that fails does not keep the following ones from
// running. Mode -1 clears everything, including the caption, the moments and their frames. Mode 2
// keeps the computed curves and asks for a new one if a curve was showing. Other values drop the
// curves but leave the caption and the moments. The curve frame ends up hidden whatever the mode.
void Dosterk::EffaceResultats(int16_t Mode) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([this] { EtiIndice.Cls(); });
  E([this] { SupprimeFichier(FichierTirage()); });
  E([this] {
    // With OptionLimite(0) on, the limits are the input and the probability is the result,
    // otherwise the reverse. Only the result side is emptied, so what the user typed survives.
    if (OptionLimite(0).Value()) {
      Probabilite.SetText("");
    } else {
      Limite(1).SetText("");
      Limite(2).SetText("");
    }
  });
  E([this] {
    Proba(1).SetCaption("");
    Proba(2).SetCaption("");
  });
  E([this] { ListeStats.Clear(); });
  E([this] { ListeResultats.Clear(); });
  E([this] {
    CadreEnonce.SetVisible(false);
    EtiIndice.SetVisible(false);
  });
  E([this] { BoutonFinaleInitiale.SetVisible(CaseDonnees.Checked()); });
  E([this] { CaseTirer.SetEnabled(true); });
  TirageFait = 0;
  ValeursTirees.clear();
  if (Mode == 2) {
    // This must be read before the last step hides CadreCourbe, or it would come out as 0 each
    // time.
    NouvelleCourbe = CadreCourbe.Visible() ? -1 : 0;
  } else {
    NouvelleCourbe = 0;
    CourbesCalculees.clear();
  }
  if (Mode == -1) {
    E([this] { NomDis.Cls(); });
    E([this] { ListeBetasFinale.SetVisible(false); });
    E([this] {
      Moy.SetText("");
      Ety.SetText("");
    });
    for (tk::Control* c : std::initializer_list<tk::Control*>{&CadreCourbe, &CadreBoutonscourbe, &CadreMoments,
                                                               &CadreEnonce, &CadreListe})
      E([c] { c->SetVisible(false); });
  }
  E([this] {
    CadreCourbe.SetVisible(false);
    CadreBoutonscourbe.SetVisible(false);
  });
}

// The g1, g2 and n margins are optional, and a caption whose margin is absent keeps its text.
// Clearing the results also wipes EtiIndice, so in design 4 PrepareImplication has to come after
// EffaceResultats to write the index labels again.
void Dosterk::valeurD_Change() {
  EtapeSansErreur([this] {
    const MargesTableau m = CalculeMarges(LitNombre(valeurD(1)), LitNombre(valeurD(2)), LitNombre(valeurD(3)),
                                          LitNombre(valeurD(4)), OptionModele(2).Value());
    Etiqn1.SetCaption(m.n1);
    Etiqn0.SetCaption(m.n0);
    if (m.g1) Etiqng1.SetCaption(*m.g1);
    if (m.g2) Etiqng2.SetCaption(*m.g2);
    if (m.n) Etiqn.SetCaption(*m.n);
  });
  EffaceResultats(-1);
  if (PlanCourant == 4) EtapeSansErreur([this] { PrepareImplication(); });
}

void Dosterk::Boite_LostFocus(tk::TextBox& box) {
  // SetText is reached only when the normalised text differs. The Change handlers of these boxes
  // clear the results, so leaving a box that is already well formed must not rewrite it.
  const std::string t = NormaliseBoiteNombre(box.Text());
  if (t != box.Text()) box.SetText(t);
}

void Dosterk::CaseDonnees_Click() {
  const bool coche = CaseDonnees.Checked();
  EtapeSansErreur([this, coche] { CadreLesDonnees.SetVisible(coche); });
  // PrepareImplication counts unticked data as zeros, so the index labels depend on this box and
  // are rebuilt below once the results are cleared.
  EffaceResultats(-1);
  EtapeSansErreur([this, coche] { DonneFocus(coche ? static_cast<tk::Control&>(valeurD(1)) : valeurI(1)); });
  if (PlanCourant == 4) EtapeSansErreur([this] { PrepareImplication(); });
  EtapeSansErreur([this, coche] { BoutonStats.SetEnabled(coche); });
}

// The table is indexed by button, model, then box. Button 5 writes 1, 0, 0, 1 under model 0 and 1,
// 0, 0, 0 under model 2. OptionModele_Click also calls this to set a starting prior whenever the
// model is applied.
void Dosterk::BoutonI_Click(int b) {
  // The prior that button b writes into the four boxes under the current model
  // (0 to 2); button 2 has none.
  static const char* const kPriors[7][3][4] = {
      {},
      {{"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}},
      {},
      {{"1/2", "1/2", "1/2", "1/2"}, {"0", "1/2", "1/2", "0"}, {"0", "0", "0", "0"}},
      {{"1", "1", "1", "1"}, {"1", "1", "1", "1"}, {"1/2", "0", "1/2", "0"}},
      {{"1", "0", "0", "1"}, {"1", "0", "0", "1"}, {"1", "0", "0", "0"}},
      {{"0", "1", "1", "0"}, {"0", "1", "1", "0"}, {"0", "0", "1", "0"}},
  };
  // Rows 0 and 2 of the table hold null pointers, so those buttons must stop here before SetText
  // receives one.
  if (b < 1 || b > 6 || b == 2) return;
  const int m = ModeleCourant >= 0 && ModeleCourant <= 2 ? ModeleCourant : 0;
  for (int i = 1; i <= 4; ++i) EtapeSansErreur([&, i] { valeurI(i).SetText(kPriors[b][m][i - 1]); });
}

// Index 1 swaps the rows, boxes 1 with 3 and 2 with 4. Any other index swaps the columns, 1 with 2
// and 3 with 4. Data and prior move together, and it is the text that is exchanged, so an entry
// such as 1/2 keeps its typed form.
void Dosterk::BoutonPermute_Click(int Index) {
  auto echange = [](tk::TextBox& a, tk::TextBox& b) {
    const std::string t = a.Text();
    a.SetText(b.Text());
    b.SetText(t);
  };
  const int ecart = Index == 1 ? 2 : 1;
  for (int premier : Index == 1 ? std::array<int, 2>{1, 2} : std::array<int, 2>{1, 3}) {
    EtapeSansErreur([&] { echange(valeurD(premier), valeurD(premier + ecart)); });
    EtapeSansErreur([&] { echange(valeurI(premier), valeurI(premier + ecart)); });
  }
}

// The posterior becomes the new prior by adding the counts to the prior boxes: a count of 7 over a
// prior of 1 gives 8. The data stay in place, so a second click adds them again. Hidden boxes are
// skipped.
void Dosterk::BoutonFinaleInitiale_Click() {
  for (int i = 1; i <= 4; ++i)
    EtapeSansErreur([this, i] {
      if (valeurI(i).Visible())
        valeurI(i).SetText(FormateNombre(LitNombre(valeurD(i)) + LitNombre(valeurI(i)), -20));
    });
}

void Dosterk::CaseMelange_Click() {
  EtapeSansErreur([this] { CadreMelange.SetVisible(CaseMelange.Checked()); });
  EffaceResultats(-1);
  // Ticking only shows the mixture frame. Unticking goes on to give group 1 its two plain prior
  // boxes back, undoing what BoutonApriori_Click did for a mixture of several components.
  if (CaseMelange.Checked()) return;
  GroupeMelange = 1;
  MelangeGroupe[1] = 0;
  EtapeSansErreur([this] {
    valeurI(1).SetVisible(true);
    valeurI(2).SetVisible(true);
  });
  EtapeSansErreur([this] {
    BoutonFinaleInitiale.SetVisible(true);
    CadreLInitiale.SetVisible(true);
  });
  EtapeSansErreur([this] { BoutonPredi.SetEnabled(true); });
  EtapeSansErreur([this] { ListeBetas(1).SetVisible(false); });
  // OptionPlan_Click unticks this box while it is still rearranging the window, and no computation
  // may start from that half-changed state.
  if (!ChangementPlan) {
    std::string enonce;
    calcul(enonce);
  }
}

// Rewrites the index labels and returns three sets of cells. A is data plus prior in table order,
// P is A ordered for the chosen implication, and D is the data alone in that same ordering. Data
// 10, 2, 3, 5 with a prior of 1 everywhere give A = 11, 3, 4, 6.
Implication Dosterk::PrepareImplication() {
  for (auto* boites : {&valeurD, &valeurI})
    for (int i = 1; i <= 4; ++i)
      EtapeSansErreur([&, i] {
        const double v = LitNombre((*boites)(i));
        // A negative cell is replaced in its box by its absolute value, before the cells are read
        // below, so -3 counts as 3.
        if (v < 0) (*boites)(i).SetText(FormateNombre(std::fabs(v), -20));
      });
  Implication r;
  std::array<double, 4> a{}, d{};
  const bool donnees = CaseDonnees.Checked();
  for (int i = 0; i < 4; ++i) {
    EtapeSansErreur([&, i] { a[i] = donnees ? LitNombre(valeurD(i + 1)) : 0; });
    EtapeSansErreur([&, i] { d[i] = LitNombre(valeurI(i + 1)); });
  }
  r.Code = "imp";
  for (int i = 0; i < 4; ++i) r.A[i] = a[i] + d[i];
  r.P = OrdonneImplication(ImplicationChoisie, r.A[0], r.A[1], r.A[2], r.A[3]);
  r.D = OrdonneImplication(ImplicationChoisie, a[0], a[1], a[2], a[3]);
  std::string eta, h;
  // The labels describe the observed table, so they take the counts without the prior.
  CalculeEta(a[0], a[1], a[2], a[3], eta, h);
  CentreAbscisse = 0;
  EtapeSansErreur([&] {
    float largeur = 20000;
    DessineTexteEnrichi(0, -1, largeur, 8.25f, 6.0f, h, EtiIndice);
    EtiIndice.SetVisible(true);
  });
  EtapeSansErreur([&] {
    float largeur = 20000;
    DessineTexteEnrichi(0, -1, largeur, 8.25f, 6.0f, eta, EtiEta);
  });
  return r;
}

void Dosterk::LieEvenementsEntrees() {
  valeurD.On(&tk::TextBox::Change, [this](int) { valeurD_Change(); });
  valeurI.On(&tk::TextBox::Change, [this](int) { EffaceResultats(-1); });
  // The handlers capture the pointer boites by value, so they stay bound to the right box array
  // after the loop ends.
  for (auto* boites : {&valeurD, &valeurI}) {
    boites->On(&tk::TextBox::GotFocus, [this, boites](int i) { SelectionneTexte((*boites)(i)); });
    boites->On(&tk::TextBox::LostFocus, [this, boites](int i) { Boite_LostFocus((*boites)(i)); });
    boites->On(&tk::Control::DragDrop, [boites](int i, tk::Control& source, double, double) {
      EtapeSansErreur([&] { source.Drag(0); });
      EtapeSansErreur([&] { AppliqueOperation((*boites)(i), -1); });
    });
  }
  CaseDonnees.Click = [this] { CaseDonnees_Click(); };
  BoutonI.On(&tk::CommandButton::Click, [this](int b) { BoutonI_Click(b); });
  BoutonPermute.On(&tk::CommandButton::Click, [this](int i) { BoutonPermute_Click(i); });
  BoutonFinaleInitiale.Click = [this] { BoutonFinaleInitiale_Click(); };
  CaseMelange.Click = [this] { CaseMelange_Click(); };
  BoutonApriori.On(&tk::CommandButton::Click, [this](int g) { BoutonApriori_Click(g); });
  // The index is ignored: this control opens the mixture window for group 1.
  EtiMelange.On(&tk::CommandButton::Click, [this](int) { BoutonApriori_Click(1); });
}
