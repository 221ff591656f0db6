// The posterior analysis of one group and two independent groups: the
// description, moments, the statement's limit or probability and its text.
#include <cmath>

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
  explicit Description(Dosterk& w) : w_(w) {}
  std::string valeurD(int i) override { return w_.valeurD(i).Text(); }
  std::string valeurI(int i) override { return w_.valeurI(i).Text(); }
  void FixeValeurD(int i, const std::string& text) override { w_.valeurD(i).SetText(text); }
  void FixeValeurI(int i, const std::string& text) override { w_.valeurI(i).SetText(text); }
  bool CaseDonnees() override { return w_.CaseDonnees.Value() == tk::vbChecked; }
  void DecocheMelange() override { w_.CaseMelange.SetValue(tk::vbUnchecked); }
  void AfficheCalculImpossible() override { w_.Message(3).SetCaption(CalculImpossible); }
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

void Dosterk::calcul(std::string& CEnonceProba) {
  try {
    EtapesCalcul(CEnonceProba);
  } catch (...) {
    // The results stay as the last complete calculation left them.
  }
  EtapeSansErreur([this] { Message(3).SetVisible(!Message(3).Caption().empty()); });
  // Over the notation strip, which its drawing brought forward and which
  // spans the frame with two groups.
  EtapeSansErreur([this] { Message(3).ZOrder(0); });
  EtapeSansErreur([this] { CadreBoutonscourbe.ZOrder(0); });
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
}

void Dosterk::EtapesCalcul(std::string& CEnonceProba) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  const bool anglais = Langue == 1;
  // At large counts the frequentist list is the long part: it comes first,
  // so that a stop leaves the window as it was.
  std::optional<std::string> intervalles;
  if (!OptionLimite(0).Value()) {
    intervalles = TexteIntervalles(LitNombre(Probabilite));
    if (!intervalles) {
      BoutonPredi.SetTag("n");
      throw Arret{};
    }
  }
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

  // The posterior of the parameter of interest.
  const double precision = std::min(0.00001, std::pow(10.0, -(DecimalesProba + 1)));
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
  std::vector<std::string> lignes;
  std::string code, transfo;
  double paramTransfo = 0, facteur = 1;
  int16_t K = 0, colonne = 1, integrer = 0;
  if (DecritFinale(fenetre, etat, Finale, lignes, code, transfo, paramTransfo, facteur, K, colonne, integrer) != 0) {
    E([this] { BoutonPredi.SetTag("n"); });
    E([this] { Message(3).SetCaption(CalculImpossible); });
    throw Arret{};
  }
  for (int g = 1; g <= 2; ++g) MelangeGroupe[g] = etat.MelangeGroupe[g];
  int32_t points = integrer ? std::max(90, 80 * PointsIntegre.Value()) : 0;
  for (auto* a : {&PoidsDis, &Param1Dis, &Param2Dis, &Param3Dis, &Param4Dis, &Param5Dis, &PositionDis, &EchelleDis})
    a->assign(size_t(K) + 1, 0.0);
  for (int k = 1; k <= K; ++k) {
    PoidsDis[k] = Finale.PoidsFinale(k, colonne);
    Param1Dis[k] = Finale.Param1Finale(k, colonne);
    Param2Dis[k] = Finale.Param2Finale(k, colonne);
    Param3Dis[k] = Finale.Param3Finale(k, colonne);
    Param4Dis[k] = Finale.Param4Finale(k, colonne);
    PositionDis[k] = Finale.PositionFinale(k, colonne);
    EchelleDis[k] = Finale.EchelleFinale(k, colonne);
  }
  ValeursCourbe[1] = Param1Dis[1];
  ValeursCourbe[2] = Param2Dis[1];
  ValeursCourbe[3] = Param3Dis[1];
  ValeursCourbe[4] = Param4Dis[1];
  ValeursCourbe[5] = 0;
  ValeursCourbe[6] = facteur;

  // Moments; without a closed form, those of the window's sample.
  DescriptionCourbe d;
  d.code = code;
  d.transfo = transfo;
  d.paramTransfo = paramTransfo;
  d.facteur = facteur;
  d.precision = precision;
  E([&] {
    SortiesMoments m;
    const int16_t r = MomentsMelange(code, transfo, 0, PoidsDis, Param1Dis, Param2Dis, Param3Dis, Param4Dis,
                                     Param5Dis, PositionDis, EchelleDis, 0, facteur, DecimalesDistribution, m);
    d.moyenneDisponible = r == 0 && m.drapeauMoyenne == 0;
    d.ecartDisponible = r == 0 && m.drapeauVariance == 0 && m.variance > 0;
    d.moyenne = m.moyenne;
    d.ecartType = d.ecartDisponible ? std::sqrt(m.variance) : 0;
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
        MessageSimule.SetVisible(true);
      }
    }
    Moy.SetText(texteMoyenne);
    Ety.SetText(texteEcart);
    CadreMoments.SetVisible(true);
  });
  // The caption of the distribution, or the list of a mixture's components.
  const bool melangeListe = MelangeGroupe[colonne] == -1;
  if (melangeListe) {
    E([&] {
      ListeBetasFinale.Clear();
      for (const std::string& l : lignes) ListeBetasFinale.AddItem(l);
      ListeBetasFinale.SetListIndex(0);
      NomDis.SetVisible(false);
      ListeBetasFinale.SetVisible(true);
    });
  } else {
    E([&] { AfficheNomDis(code, transfo, paramTransfo, facteur); });
  }

  // The statement's inputs and the support.
  const int16_t s = TypeEnonce;
  const bool limiteDonnee = OptionLimite(0).Value();
  const bool superieur = s == 1 || s == 5 || s == 7;
  const bool deuxLimites = s == 4 || s == 5;
  const bool absolu = s == 6 || s == 7;
  const bool difference = PlanCourant == 2 && (ParametreDeuxGroupes == 5 || ParametreDeuxGroupes == 11);
  double x = LitNombre(Limite(1)), p = 0;
  if (limiteDonnee) {
    E([this] { Probabilite.SetText(""); });
  } else {
    E([this] { Limite(1).SetText(""); });
    p = LitNombre(Probabilite);
  }
  const double pp = superieur ? 1 - p : p;
  double Inf = 0, Sup = 0;
  BornesSupport(code, transfo, facteur, PositionDis.size() > 1 ? PositionDis[1] : 0,
                EchelleDis.size() > 1 ? EchelleDis[1] : 0, Inf, Sup);
  d.Inf = Inf;
  d.Sup = Sup;

  // The curve; an empty range leaves nothing to compute the statement on.
  if (!PlaceEtTraceCourbe(d, melangeListe)) {
    if (!intervalles) intervalles = TexteIntervalles(p);
    if (intervalles) ListeIntervalles(*intervalles);
    E([this] { Message(3).SetCaption(CalculImpossible); });
    throw Arret{};
  }

  auto F = [&](double v, int16_t& err) {
    int16_t e = 0;
    const double r = CalculeRepartition(points, code, transfo, paramTransfo, 0, 0, 0, Inf, Sup, v, 0, PoidsDis,
                                        Param1Dis, Param2Dis, Param3Dis, Param4Dis, Param5Dis, PositionDis,
                                        EchelleDis, 0, facteur, precision, e);
    err |= e;
    return r;
  };
  auto Q = [&](double prob, int16_t mode, int16_t& err) {
    int16_t e = 0;
    const double r = CalculeQuantile(points, code, mode, transfo, paramTransfo, 0, 0, 0, Inf, Sup, prob, PoidsDis,
                                     Param1Dis, Param2Dis, Param3Dis, Param4Dis, Param5Dis, PositionDis, EchelleDis,
                                     0, facteur, precision, e);
    err |= e;
    return r;
  };

  double x1 = x, x2 = x, P = 0;
  int16_t err = 0;
  if (limiteDonnee) {
    if (Trim(Limite(1).Text()).empty()) throw Arret{};
    auto borne = [&](int i, double& v) {
      const double c = std::clamp(v, Inf, Sup);
      if (c != v) E([&] { Limite(i).SetText(FormateNombre(c, DecimalesLimite)); });
      v = c;
    };
    borne(1, x);
    x1 = x2 = x;
    if (deuxLimites) {
      x2 = LitNombre(Limite(2));
      borne(2, x2);
      if (x2 < x1) std::swap(x1, x2);
    } else if (absolu) {
      if (difference) {
        if (std::fabs(x) == 1 || x == 0) throw Arret{};
        x1 = -std::fabs(x);
        x2 = std::fabs(x);
      } else {
        if (x == 0 || x == 1) throw Arret{};
        x1 = std::min(x, 1 / x);
        x2 = std::max(x, 1 / x);
      }
    }
    if (deuxLimites || absolu) P = std::fabs(F(x2, err) - F(x1, err));
    else P = F(x, err);
    if (err == 3) {
      E([&] { Message(3).SetCaption(anglais ? "unwarranted precision" : "précision non garantie"); });
    } else if (err != 0) {
      E([this] { Message(3).SetCaption(CalculImpossible); });
      E([this] { Probabilite.SetText(""); });
      DonneFocus(Limite(1));
      throw Arret{};
    }
    if (superieur) P = 1 - P;
    E([&] { Probabilite.SetText(FormateNombre(P, DecimalesProba)); });
    DonneFocus(Limite(1));
  } else {
    const int16_t m = absolu ? (difference ? -1 : 1) : 0;
    if (deuxLimites) {
      const double a = (1 - pp) / 2;
      x1 = Q(a, 0, err);
      x2 = Q(1 - a, 0, err);
    } else {
      x = Q(pp, m, err);
      x1 = x2 = x;
      if (m == -1) {
        x1 = -x;
      } else if (m == 1) {
        if (x == 0 && err == 0) throw Arret{};
        x1 = std::min(x, 1 / x);
        x2 = std::max(x, 1 / x);
      }
    }
    ListeIntervalles(*intervalles);
    auto montre = [&] {
      E([&] { Limite(1).SetText(FormateNombre(deuxLimites ? x1 : x, DecimalesLimite)); });
      if (deuxLimites) E([&] { Limite(2).SetText(FormateNombre(x2, DecimalesLimite)); });
      else if (m == -1) E([&] { Limite(2).SetText(FormateNombre(-x, DecimalesLimite)); });
      else if (m == 1) E([&] { Limite(2).SetText(FormateNombre(1 / x, DecimalesLimite)); });
    };
    montre();
    if (err != 0) {
      E([this] { Message(3).SetCaption(CalculImpossible); });
      DonneFocus(Probabilite);
      throw Arret{};
    }
    P = LitNombre(Probabilite);
    DonneFocus(Probabilite);
  }

  // The statement's interval under the curve.
  const bool courbe = CadreCourbe.Visible();
  if (P != 0 && courbe) {
    E([&] {
      if (s == 0) MarqueEnonce(MinAbscisse, x1, false);
      else if (s == 1) MarqueEnonce(x1, MaxAbscisse, false);
      else MarqueEnonce(x1, x2, s == 5 || s == 7);
    });
  }

  // The statement text, on the curve or in its place while the curve is hidden.
  std::string legende;
  if (PlanCourant == 1) legende = OptionInf(std::clamp<int16_t>(ParametreUnGroupe, 1, 3)).Caption();
  else legende = OptionInfG(ParametreDeuxGroupes).Caption();
  const std::string L = LibelleEnonce(PlanCourant == 1, ModeleCourant, ParametreDeuxGroupes, legende);
  const TexteEnonce t = ComposeEnonce(s, L, x1, x2, FormateNombre(P, DecimalesProba), difference, DecimalesLimite,
                                      anglais);
  CEnonceProba = t.texte;
  if (courbe) {
    E([&] {
      Courbe.SetCurrentX(0);
      Courbe.SetCurrentY(Courbe.ScaleTop() + 0.01 * Courbe.ScaleHeight());
      afficheEnonceProba(t.texte);
      Courbe.SetTag(t.prefixe);
    });
  } else {
    E([&] {
      float largeur = 20000;
      DessineTexteEnrichi(0, -1, largeur, 8.25f, 6.0f, t.texte, EnonceProba);
      EnonceProba.SetVisible(true);
      CadreEnonce.SetVisible(true);
    });
  }
  E([this] { CadreBoutonscourbe.ZOrder(0); });
}

std::optional<std::string> Dosterk::TexteIntervalles(double p) {
  ChoixIntervalles choix;
  choix.unGroupe = PlanCourant == 1;
  choix.modele = ModeleCourant;
  choix.parametre = choix.unGroupe ? ParametreUnGroupe : ParametreDeuxGroupes;
  // The counts as the description leaves their boxes.
  std::array<double, 4> d{};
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
  if (suivi.Arrete()) return std::nullopt;
  return texte;
}

void Dosterk::ListeIntervalles(const std::string& texte) {
  try {
    ListeResultats.AddItem(Langue == 1 ? "confidence intervals " : "Intervalles de confiance ");
    if (texte.empty()) return;
    std::string lignes = texte, separateur = SautLigne;
    RemplitListe(ListeResultats, lignes, separateur, 0, 0, 0);
    ListeResultats.SetListIndex(0);
    CadreListe.SetVisible(true);
    CadreListe.ZOrder(0);
  } catch (...) {
    // A list that cannot be shown leaves the results as computed.
  }
}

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
    int16_t style = 0;
    NotationDistribution(style, i == 0 ? -1 : 0, 0, NomDis, i == 0 ? a.libelle : "| " + a.libelle, a.sousJacente,
                         a.code, a.transformation, paramTransfo, 0, a.a1, a.a2, a.a3, a.a4, 0, 0, a.echelle, 0, 1,
                         DecimalesDistribution);
    tag += (i == 0 ? "" : " ") + NomDis.Tag();
  }
  if (n.size() == 2) tag = LibelleEnonce(unGroupe, ModeleCourant, k, legende(k)) + " : " + tag;
  else if (n.size() == 1) tag += " ";
  NomDis.SetTag(tag);
  NomDis.SetVisible(true);
  ListeBetasFinale.SetVisible(false);
}
