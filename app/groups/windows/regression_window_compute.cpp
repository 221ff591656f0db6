// The regression window's computation: the fit of the group window's means
// over the typed abscissae, its result frames, usual tests and listing, and
// with "o&K régression" or "ok &Résiduelle" the writes into the means window.
#include <cmath>
#include <exception>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/groups/regression_listing.h"
#include "app/groups/windows/group_window.h"
#include "app/groups/windows/regression_window.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/shown_state.h"
#include "app/shared/windows/significance_panel.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/control_captions.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The usual test of one comparison in its label: the caption keeps the test
// where the routine's mark, written into the same label, would replace it.
void TestUsuel(tk::Label& test, double d, double e, double dl1, double dl2, int16_t D) {
  double F = std::pow(vb::Divide(d, e), 2);
  AfficheTestSignification(9, 9, ControlesTest::Seul(test), {d, e, 0, 0, dl1, dl2, 1}, F, 0, {D, D, 0, 0});
  if (dl1 > 1 && test.Caption() != CalculImpossible) test.SetCaption(test.Tag());
  test.SetVisible(true);
}

}  // namespace

bool Reg::RefuseIllisible() {
  std::vector<std::pair<tk::TextBox*, std::string>> boites;
  for (int g = 1; g <= NGrOccasions; ++g)
    boites.push_back({&zg(g), NomDeChamp(CadreAbscisse) + " " + NomDeChamp(Etig(g))});
  if (CadreCalculs.Visible()) boites.push_back({&Hypo, NomDeChamp(EtiH)});
  const int16_t option = ModeleChoisi();
  if (option == 4 || option == 14) boites.push_back({&Nombre(option == 4 ? 1 : 2), NomDeChamp(OptionDeg(option))});
  // An empty box has its own rule; a text that is no number is refused.
  for (auto& [boite, champ] : boites) {
    if (!boite->Visible() || Trim(boite->Text()).empty() || NombreLisible(boite->Text())) continue;
    RefuseNombreIllisible(champ, boite->Text());
    EtapeSansErreur([&] { DonneFocus(*boite); });
    return true;
  }
  return false;
}

bool Reg::CalculeRegression(int16_t Mode) {
  // A box that is no number is refused where it was typed, never read as 0.
  if (RefuseIllisible()) return false;
  // What the window shows and what its graphs and hand-over read, put back
  // whole when the fit is refused or fails.
  const tk::ShownState avant(*this);
  const auto etat = std::tuple{Entrees, Ajustement, TitreModele, OrdonneesGraphe};
  auto remet = [&] {
    avant.Restore();
    std::tie(Entrees, Ajustement, TitreModele, OrdonneesGraphe) = etat;
  };
  try {
    NombreDecimales = vb::CInt(LitNombre(Decimales));
    const int16_t D = NombreDecimales;
    VideResultatsReg(-1);

    kgroupes& G = *FeuilleGroupes;
    const int k = NGrOccasions;
    EntreesRegression e;
    e.structure = kstruc;
    e.decimales = D;
    for (int g = 1; g <= k; ++g) {
      e.n.push_back(LitNombre(G.fg(g)));
      e.y.push_back(LitNombre(G.yg(g)));
      e.s.push_back(LitNombre(G.sg(g)));
      yg(g).SetCaption(FormateNombre(e.y.back(), D));
      e.z.push_back(LitNombre(zg(g)));
    }
    e.covariances = CCov;
    e.poids = LitNombre(G.Poids);
    e.dlq = LitNombre(G.dlq);
    if (!CadreCalculs.Visible()) Hypo.SetText("");
    e.hypo = LitNombre(Hypo);
    e.egalite = OptionEgalite(1).Value();
    e.specifique = CaseSpecifique.Value() == tk::vbChecked;
    e.legendeSans = OptionEgalite(2).Caption();
    e.option = ModeleChoisi();
    if (e.option >= 0) e.legende = OptionDeg(e.option).Caption();
    if (e.option == 4 || e.option == 14) e.nombre = vb::CInt(vb::Val(Nombre(e.option == 4 ? 1 : 2).Text()));
    for (int j = 1; j <= k - 1; ++j) e.degres.push_back(CaseDegre(j).Value() == tk::vbChecked && CaseDegre(j).Visible());

    Entrees = e;
    Ajustement = AjusteRegression(e);
    const AjustementRegression& r = Ajustement;
    if (!r.titreModele.empty()) {
      TitreModele = r.titreModele;
      SetCaption(TitreModele);
    }
    for (int g = 1; g <= k; ++g)
      if (!r.textesAjustees[size_t(g)].empty()) {
        AJ(g).SetCaption(r.textesAjustees[size_t(g)]);
        yd(g).SetCaption(r.textesEcarts[size_t(g)]);
      }
    if (r.message != 0) {
      // The rows come back to mend the abscissae. The panel tells whether the
      // large graph is shown: the graph itself stays visible once enlarged.
      // r is the fit kept, which the window's put-back replaces.
      const auto [message, titre, groupe] = std::tuple{r.message, r.titre, r.groupe};
      remet();
      if (message == 402 && ImageCadreGraphe(2).Visible()) Graphe_Click(2);
      AfficheMessageNumero(message, titre);
      if (message == 402) DonneFocus(zg(groupe));
      return false;
    }

    // The two result frames and their tests.
    const int q = r.nbComposantes, dlr = r.dlResiduelle;
    for (int j = 1; j <= 2; ++j) {
      const CadreResultatRegression c = TextesCadreRegression(e, r, j == 2);
      EtiEffet(j).SetCaption(c.EtiEffet);
      EtiCal(j).SetCaption(c.EtiCal);
      GrandeurEffet(j).SetCaption(c.GrandeurEffet);
      EcartType(j).SetCaption(c.EcartType);
      EffetCal(j).SetCaption(c.EffetCal);
    }
    const auto& R = r.regression;
    TestUsuel(test1(1), R.effet, R.ecartTypeEffet, q, R.dlTest, D);
    if (!R.texteCondition.empty()) EtiApprox.SetVisible(true);
    if (dlr != 0) {
      const auto& Q = r.residuelle;
      TestUsuel(test1(2), Q.effet, Q.ecartTypeEffet, dlr, Q.dlTest, D);
      if (!Q.texteCondition.empty()) EtiApprox.SetVisible(true);
    }

    const LibellesListeRegression libelles{OptionDeg(0).Caption(), OptionDeg(1).Caption(), CadreMoy(2).Caption(),
                                           CadreMoy(1).Caption(), CadreResultats(2).Caption()};
    ListeANOVA.Clear();
    for (const std::string& ligne : LignesListeRegression(e, r, libelles, test1(1).Tag(), test1(2).Tag()))
      ListeANOVA.AddItem(ligne);
    ListeANOVA.SetListIndex(0);
    if (Mode == 0) TraceGraphesRegression();

    CadreHypo.SetVisible(q == 1);
    CadreCalculs.SetVisible(true);
    ImageCadreANOVA.SetVisible(true);

    if (Mode == 2 && dlr == 0) {
      AfficheMessageNumero(401, 0);
      return false;
    }
    if (Mode == 1 || Mode == 2) EcritTransmission(Mode);
    return true;
  } catch (const std::exception&) {
    remet();
    AfficheMessageNumero(3, 22);
    return false;
  }
}

// The regression or residual comparison handed to the means window, then
// the description its caption takes.
void Reg::EcritTransmission(int16_t Mode) {
  const TransmissionRegression t = TransmetRegression(Ajustement, Mode == 2, CadreResultats(2).Caption());
  SaisieQuilvar s;
  s.origine = SaisieQuilvar::Origine::Regression;
  s.Effet = t.Effet;
  s.EcartType = t.EcartType;
  s.DlErreur = t.DlErreur;
  s.Echelle = t.Echelle;
  s.DlGroupes = t.DlGroupes;
  s.DlOccasions = t.DlOccasions;
  s.Egalite = t.ChoixEgalite;
  FeuillePif->Recoit(s);
  BoutonCalcule.SetTag(t.Description);
}
