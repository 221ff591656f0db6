// The exchange with the mixture-prior window: the ten-row table kept by the
// window, its conversion into the prior's components, and the group's prior
// boxes or component list.
#include "app/distributions/evaluation/mixture_components.h"
#include "app/platform/toolkit/application.h"
#include "app/proportions/windows/dosterk.h"
#include "app/mainwindow/window_contracts.h"
#include "app/support/number_display.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

// Supplies the mixture window. BoutonApriori_Click returns without touching anything while this is
// empty or when it yields null.
std::function<ContratMelangeProp*()> FenetreMelangeProp;

namespace {

constexpr int kLignes = 10;

// Copies rows 1 to kLignes into a vector with the same numbering, leaving slot 0 unused. The table
// must already have those rows, which BoutonApriori_Click ensures by resizing before it converts.
template <class T>
std::vector<T> Vecteur(const Tableau<T>& t) {
  std::vector<T> v(size_t(kLignes) + 1);
  for (int i = 1; i <= kLignes; ++i) v[size_t(i)] = t(i);
  return v;
}

}  // namespace

// Finds a control of this window by name. The index matters only for Etiqmoments and Decimales,
// and an unknown name or absent index gives null, which callers have to expect.
tk::Control* Dosterk::ControleAppelant(const std::string& nom, int index) {
  if (nom == "Courbe") return &Courbe;
  if (nom == "CadreDecimales") return &CadreDecimales;
  if (nom == "CaseMelange") return &CaseMelange;
  if (nom == "Etiqmoments") return Etiqmoments.Exists(index) ? &Etiqmoments(index) : nullptr;
  if (nom == "Decimales") return Decimales.Exists(index) ? &Decimales(index) : nullptr;
  return nullptr;
}

// Returns the number of components K and fills the component arrays. When K is 1, derniere is the
// table row that holds the component, which BoutonApriori_Click reads instead of assuming row 1.
int16_t Dosterk::ConvertitMelange(int16_t& derniere) {
  int16_t K = 0;
  derniere = 0;
  const EchangeMelangeProp& e = EchangeMelange;
  // The final column feeds EchelleDis. Under model 2 it is taken from Param1M, since a gamma row
  // keeps its n there, and from EchelleM otherwise.
  const std::vector<std::string> p1 = Vecteur(e.Param1M), p2 = Vecteur(e.Param2M), p3 = Vecteur(e.Param3M),
                                 sup = Vecteur(ParamSupMelange), nc = Vecteur(e.NonCentreM), pos = Vecteur(e.PositionM),
                                 dernier = Vecteur(ModeleCourant == 2 ? e.Param1M : e.EchelleM),
                                 poids = Vecteur(e.PoidsM);
  ConvertitComposantesMelange(kLignes, K, derniere, bof, Vecteur(e.ChoixM), poids,
                              {&p1, &p2, &p3, &sup, &nc, &pos, &dernier}, PoidsDis,
                              {&Param1Dis, &Param2Dis, &Param3Dis, &Param4Dis, &Param5Dis, &PositionDis, &EchelleDis});
  return K;
}

// Stores the current components as the prior of group g. A new table is built so the old one can
// still be read while the other group's rows are copied. With 2 rows before and 3 components now,
// it has 3 rows.
void Dosterk::GardeApriori(int g) {
  // The other group's components stay; rows past a group's own count weigh 0.
  const int K = int(PoidsDis.size()) - 1, avant = Apriori.PoidsApriori.K(), n = std::max(K, avant);
  MelangeApriori nouveau;
  for (TableauComposantes* t : {&nouveau.PoidsApriori, &nouveau.PApriori, &nouveau.QApriori, &nouveau.AApriori})
    t->Redimensionne(n);
  // Maps group 1 to 2 and group 2 to 1.
  const int autre = 3 - g;
  for (int k = 1; k <= avant; ++k) {
    nouveau.PoidsApriori(k, autre) = Apriori.PoidsApriori(k, autre);
    nouveau.PApriori(k, autre) = Apriori.PApriori(k, autre);
    nouveau.QApriori(k, autre) = Apriori.QApriori(k, autre);
    nouveau.AApriori(k, autre) = Apriori.AApriori(k, autre);
  }
  for (int k = 1; k <= K; ++k) {
    nouveau.PoidsApriori(k, g) = PoidsDis[size_t(k)];
    nouveau.PApriori(k, g) = Param1Dis[size_t(k)];
    nouveau.QApriori(k, g) = Param2Dis[size_t(k)];
    nouveau.AApriori(k, g) = EchelleDis[size_t(k)];
  }
  Apriori = nouveau;
}

// Opens the window on the kept table, then shows the result as two boxes (one component) or a list
// (several), stores it through GardeApriori and recomputes.
void Dosterk::BoutonApriori_Click(int g) {
  if (!FenetreMelangeProp) return;
  ContratMelangeProp* fenetre = FenetreMelangeProp();
  if (!fenetre) return;
  GroupeMelange = int16_t(g);
  for (auto* a : {&PoidsDis, &Param1Dis, &Param2Dis, &Param3Dis, &Param4Dis, &Param5Dis, &PositionDis, &EchelleDis})
    a->assign(2, 0.0);
  EchangeMelangeProp& e = EchangeMelange;
  for (auto* t : {&e.Param1M, &e.Param2M, &e.Param3M, &ParamSupMelange, &e.NonCentreM, &e.PositionM, &e.EchelleM,
                  &e.PoidsM})
    t->RedimensionneEnGardant(1, kLignes);
  e.ChoixM.RedimensionneEnGardant(1, kLignes);
  e.CaseM.RedimensionneEnGardant(1, kLignes);
  // Assigning the whole structure also resets the members not named here, so the two flags tested
  // below cannot carry over from an earlier opening.
  e.Appel = {.LeModele = ModeleCourant,
             .Voirparam = {-1, -1, -1},
             .CM = Caption() + " - " + TitreMelange,
             .QParametres = CadreValeur(1).Caption(),
             .QNonCentre = CadreValeur(2).Caption(),
             .CMaximumP = {1e100, 1e100, 0},
             .Nd = kLignes,
             .A = valeurD(1).Text(),
             .B = valeurD(2).Text()};
  fenetre->initialiseMelangeProp(*this, e);
  // Edited data are taken over even if the mixture itself was not confirmed.
  if (e.Appel.CChangeDonnees) {
    EtapeSansErreur([&] { valeurD(1).SetText(e.Appel.A); });
    EtapeSansErreur([&] { valeurD(2).SetText(e.Appel.B); });
  }
  int16_t derniere = 0;
  if (e.Appel.COKMel) {
    EffaceResultats(-1);
    // Must follow EffaceResultats(-1), which sets this flag to 0.
    NouvelleCourbe = -1;
    const int16_t K = ConvertitMelange(derniere);
    // First prior box of the group: 1 for group 1, 3 for group 2.
    const int i = 2 * g - 1;
    if (K == 1) {
      MelangeGroupe[size_t(g)] = 0;
      // The window holds a gamma row as (n, S): the boxes read (shape, rate).
      const bool gamma = ModeleCourant == 2;
      EtapeSansErreur([&] {
        valeurI(i).SetText(gamma ? e.Param2M(derniere) : e.Param1M(derniere));
        valeurI(i + 1).SetText(gamma ? e.Param1M(derniere) : e.Param2M(derniere));
        valeurI(i).SetVisible(true);
        valeurI(i + 1).SetVisible(true);
      });
      EtapeSansErreur([&] { ListeBetas(g).SetVisible(false); });
    } else if (K >= 2) {
      // OptionPlan_Click reads this flag for group 2, to keep its boxes hidden and its list shown.
      MelangeGroupe[size_t(g)] = -1;
      EtapeSansErreur([&] {
        valeurI(i).SetVisible(false);
        valeurI(i + 1).SetVisible(false);
      });
      EtapeSansErreur([this] {
        // This button adds the counts to the visible prior boxes, which a mixture replaces with a
        // list.
        BoutonFinaleInitiale.SetVisible(false);
        CadreLInitiale.SetVisible(false);
      });
      EtapeSansErreur([this] { BoutonPredi.SetEnabled(false); });
      EtapeSansErreur([&] {
        ListeBetas(g).SetVisible(true);
        ListeBetas(g).Clear();
        ListeBetas(g).AddItem(TitreMelange);
        const int16_t d = DecimalesDistribution;
        const bool gamma = ModeleCourant == 2;
        for (int k = 1; k <= K; ++k) {
          const size_t j = size_t(k);
          // Same reading as in the boxes: for a gamma the shape is in Param2Dis and the rate in
          // EchelleDis.
          const double a = gamma ? Param2Dis[j] : Param1Dis[j], b = gamma ? EchelleDis[j] : Param2Dis[j];
          ListeBetas(g).AddItem(FormateNombre(PoidsDis[j], d) + (gamma ? "Gamma(" : "Beta(") + FormateNombre(a, d) +
                                "," + FormateNombre(b, d) + ")");
        }
        ListeBetas(g).SetListIndex(0);
      });
    } else {
      // No usable component: the stored prior stays as it was and nothing is computed, though the
      // results are already cleared.
      MelangeGroupe[size_t(g)] = 0;
      tk::SetMousePointer(tk::vbDefault);
      return;
    }
  } else {
    // The component arrays were zeroed before the window opened, so they are rebuilt from the
    // table before GardeApriori reads them.
    ConvertitMelange(derniere);
  }
  GardeApriori(g);
  std::string enonce;
  calcul(enonce);
  tk::SetMousePointer(tk::vbDefault);
}
