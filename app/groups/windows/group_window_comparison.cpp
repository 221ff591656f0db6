// The comparison shown in the results frame, "o&K" and the hand-over of the
// comparison to the means window, and the enlarged lists.
#include "app/groups/windows/group_window.h"
#include "app/mainwindow/help_contexts.h"
#include "app/shared/windows/significance_panel.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// Clears the old results, gathers the boxes and options into one entry record, has the free
// function of the same name calculate, then writes its report back to the window. Returns true
// once the results are shown. On false, resultat has still been overwritten with what the
// calculation returned, so callers must go by the return value.
bool kgroupes::CalculeComparaison(int16_t ForceGlobale, ResultatComparaison& resultat,
                                  std::vector<double>& Covariances) {
  EffaceResultatsGroupes(-1);
  EntreesComparaison in;
  in.Donnees = DonneesCourantes();
  in.TexteDecimales = Decimales.Text();
  // Whether these frames are shown is itself an input, so changing the visibility rules also
  // changes what the calculation receives.
  in.CadreEgaliteVisible = CadreConditions(2).Visible();
  in.CadreHypotheseVisible = CadreHypo.Visible();
  in.ForceGlobale = ForceGlobale;
  // The leading :: is needed: inside the class the plain name would find this method instead of
  // the free function. Questions to the user come back through the lambda, which reduces the
  // answer to yes or no.
  const CompteRenduComparaison r = ::CalculeComparaison(
      in, [](int16_t question, int16_t titre) { return DemandeConfirmation(question, titre, "", "", 36) == 6; });

  // These write-backs come before the success check, so a calculation that stops still leaves the
  // values it worked out in the boxes. An absent value leaves its box as it is.
  if (r.Poids) Poids.SetText(*r.Poids);
  for (const auto& [n, texte] : r.Diagonale) {
    zg(n).SetText(texte);
    zg(n).SetTag(texte);
  }
  if (r.ChoixEgalite) Donnees.ChoixEgalite = r.ChoixEgalite;
  if (r.GrandeurEffet) GrandeurEffet.SetText(*r.GrandeurEffet);
  if (r.Ecarttype) Ecarttype.SetText(*r.Ecarttype);
  if (r.EffetCal) EffetCal.SetText(*r.EffetCal);
  resultat = r.Resultat;
  // An empty result leaves the caller's vector alone, such as the single zero it starts with.
  if (!r.Covariances.empty()) Covariances = r.Covariances;

  if (!r.Reussi) {
    // Message number 0 means stopping without a message; the focus step below still runs.
    if (r.Message) AfficheMessageNumero(r.Message, r.Titre);
    const int i = r.LigneFocus;
    switch (r.Focus) {
      case CibleFocus::Effectif: DonneFocus(fg(i)); break;
      case CibleFocus::EcartType: DonneFocus(sg(i)); break;
      case CibleFocus::Coefficient: DonneFocus(vg(i)); break;
      case CibleFocus::Dlq: DonneFocus(dlq); break;
      case CibleFocus::Covariances: OuvreCovariances(); break;
      case CibleFocus::Aucune: break;
    }
    return false;
  }

  // The size word is added only above one degree of freedom: v = 1 gives MotEffet alone, v = 2
  // gives MotEffet followed by MotGrandeur.
  const std::string grandeur = r.v > 1 ? MotGrandeur : "";
  EtiEffet.SetCaption(MotEffet + grandeur);
  EtiCal.SetCaption(IntituleEffet + grandeur);
  CadreResultats.SetVisible(true);
  double F = r.F;
  const double v = r.v;
  AfficheTestSignification(9, 9, ControlesTest::Seul(Test1), {r.d, r.e, 0, 0, v, r.q2, 1}, F, 0,
                           {r.D, r.D, r.D, r.D});
  // The test routine ends the F form by writing the significance mark into
  // its mark label, which is Test1 here too: the caption keeps the test.
  if (r.v > 1 && Test1.Caption() != CalculImpossible) Test1.SetCaption(Test1.Tag());
  Test1.SetVisible(true);
  if (r.Approximation) EtiApprox.SetVisible(true);
  ListeANOVA.Clear();
  // The listing takes the test's text from Test1's tag, so it must be filled after the test has
  // been displayed.
  for (const std::string& ligne : LignesANOVA(r, Test1.Tag())) ListeANOVA.AddItem(ligne);
  ListeANOVA.SetVisible(true);
  AgranditANOVA.SetVisible(true);
  ListeANOVA.SetListIndex(0);
  return true;
}

void kgroupes::BoutonCalcule_Click() {
  // The result goes to a local, so calculating here leaves Comparaison, the result meant for the
  // hand-over, unchanged.
  ResultatComparaison resultat;
  std::vector<double> covariances(1, 0.0);
  CalculeComparaison(0, resultat, covariances);
}

void kgroupes::BoutonGo_Click() {
  std::vector<double> covariances(1, 0.0);
  Comparaison = ResultatComparaison{};
  if (!CalculeComparaison(0, Comparaison, covariances)) {
    covariances.clear();
    DonneFocus(fg(1));
    return;
  }
  // Reached only after a successful calculation; a stopped one leaves the window open and Validee
  // untouched.
  Validee = true;
  MemoriseSaisie();
  // The hand-over runs after the unload, which brings the controls back as designed.
  EtapeSansErreur([this] {
    LegendeStructure = EtiStructure.Caption();
    LegendeComparaison = TypeComparaison(Donnees.ChoixComparaison).Caption();
  });
  DechargeFeuille(*this);
}

// Works from the kept result, entries and captions rather than from the boxes, since it runs after
// the unload. Feuille must already point to the means window, as it is used unchecked.
void kgroupes::MiseAJourQuilvar() {
  const ResultatComparaison& R = Comparaison;
  const int16_t egalite = Donnees.ChoixEgalite;
  const std::string P = "'Quilvar " + Tag() + "' ";
  std::string titre = P + Caption();
  if (Donnees.Structure != "m") {
    const int k = Donnees.NGrOccasions;
    // With structure "g", k = 3 and Langue 0 this ends as "3 groupes: "; k = 1 drops the plural s.
    // Structures other than "g" count occasions, spelled alike in both languages.
    const std::string W = Donnees.Structure != "g" ? " occasion" : Langue == 0 ? " groupe" : " group";
    titre = P + LegendeStructure + " - " + " " + std::to_string(k) + W + (k > 1 ? "s" : "") + ": " +
            FormateLibelle(LegendeComparaison, 0);
  }
  SaisieQuilvar s;
  s.origine = SaisieQuilvar::Origine::Groupes;
  s.Effet = R.Effet;
  s.EcartType = R.EcartTypeS;
  s.DlErreur = R.DlQ;
  // Equality choice 2 hands over Echelle; any other choice hands over ConstanteB as the scale.
  s.Echelle = egalite == 2 ? R.Echelle : R.ConstanteB;
  s.DlGroupes = R.DlGroupes;
  s.DlOccasions = R.DlOccasions;
  s.Egalite = egalite;
  Feuille->Recoit(s);
  Feuille->FixeDecimales(std::to_string(Donnees.NombreDecimales));
  Feuille->FixeTitre(titre);
}

void kgroupes::AgranditANOVA_Click() {
  AideListe = 1005;
  // Not read after the call, so a choice made in the enlarged list changes nothing here.
  int16_t choisi = -1;
  AfficheListeAgrandie(ListeANOVA, Langue == 0 ? "résultats" : "results", "o", choisi, 0);
}

void kgroupes::AgranditCoefficients_Click() {
  AideListe = 1005;
  int16_t choisi = -1;
  AfficheListeAgrandie(ListeCoefficients, Langue == 0 ? "coefficients de dérivation" : "derivation coefficients",
                       "o", choisi, 0);
}
