// The main panel: the structure, count and comparison options, the
// conditions, the entry boxes, the decimals, the operation icons and
// "Effacer &Tout".
#include "app/groups/windows/group_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

void E(const std::function<void()>& step) { EtapeSansErreur(step); }

}  // namespace

void kgroupes::EffaceResultatsGroupes(int16_t Garde) {
  if (Garde != -1) E([this] { CadreResultats.SetVisible(false); });
  E([this] { EtiApprox.SetVisible(false); });
  E([this] {
    GrandeurEffet.SetText("");
    Ecarttype.SetText("");
    EffetCal.SetText("");
  });
  // The tag too, so that the listing never repeats an earlier test.
  E([this] {
    Test1.SetCaption("");
    Test1.SetTag("");
  });
  E([this] { ListeANOVA.Clear(); });
}

void kgroupes::Occasions_Click(int k) {
  if (!Occasions(k).Value()) return;
  E([] { tk::SetMousePointer(tk::vbDefault); });
  // The entry colour of text boxes; the window's own background marks a box not to type in.
  tk::Colour couleur = tk::kWindowBackground;
  if (k == 1) {
    Donnees.Structure = "o";
    E([this] { Cadrefg.SetCaption(Langue == 0 ? "po&Ids" : "weigh&T"); });
    E([this] {
      const std::string t = fg(1).Text();
      fg(1).SetText("a");
      fg(1).SetText(t);
    });
    E([this] { Egalite(1).SetValue(true); });
    CovariancesNecessaires = Donnees.NombreOccasions >= 2;
    if (CovariancesNecessaires) couleur = BackColor();
    E([this] { CadrePonderation.SetVisible(false); });
  } else {
    E([this] { Cadrefg.SetCaption(Langue == 0 ? "effect&If" : "coun&T"); });
    if (Donnees.Structure != "m") {
      Donnees.Structure = "g";
      E([this] { CadrePonderation.SetVisible(true); });
    } else {
      Donnees.ChoixComparaison = 2;
      E([this] { CadrePonderation.SetVisible(false); });
    }
    E([this] {
      if (Trim(Poids.Text()).empty()) Poids.SetText("1");
    });
    E([this] { ChoisitTypeComparaison(); });
    CovariancesNecessaires = false;
  }
  E([this] { CadreCov.SetVisible(CovariancesNecessaires); });
  E([this] { Cadredlq.SetVisible(Donnees.Structure == "o"); });
  E([this] { Cadre1(3).SetEnabled(!CovariancesNecessaires); });
  E([this] {
    if (Donnees.Structure == "g") GrandCadre.SetTag("structure S<G>");
    if (Donnees.Structure == "o") GrandCadre.SetTag("structure SxO");
    SetCaption(GrandCadre.Tag());
  });
  if (Donnees.Structure != "m") {
    E([this] {
      CadreOccasions.SetVisible(true);
      CadreType.SetVisible(true);
    });
    for (int i = 1; i <= kLignesGroupes; ++i)
      E([this, i, couleur] {
        sg(i).SetBackColor(couleur);
        Etig(i).SetCaption(Donnees.Structure + std::to_string(i));
      });
  } else {
    E([this] {
      CadreOccasions.SetVisible(false);
      CadreType.SetVisible(false);
      Etig(1).SetCaption("");
    });
  }
  if (Donnees.NGrOccasions == 0) Donnees.NGrOccasions = 2;
  E([this] {
    const int n = Donnees.NGrOccasions;
    if (NombredeGroupes(n).Value())
      NombredeGroupes_Click(n);
    else
      NombredeGroupes(n).SetValue(true);
  });
}

void kgroupes::ChoisitTypeComparaison() {
  const int t = Donnees.ChoixComparaison;
  if (TypeComparaison(t).Value())
    TypeComparaison_Click(t);
  else
    TypeComparaison(t).SetValue(true);
}

void kgroupes::NombredeGroupes_Click(int n) {
  const std::string& S = Donnees.Structure;
  if (S != "m") {
    Donnees.NGrOccasions = int16_t(n);
    E([this] {
      cadreGroupes(0).SetVisible(true);
      EtiStructure.SetVisible(true);
    });
    if (S == "g") Donnees.NombreGroupes = int16_t(n);
    if (S == "o") Donnees.NombreOccasions = int16_t(n);
    E([&] { EtiStructure.SetCaption(TexteStructure(S, int16_t(n))); });
  } else {
    Donnees.NGrOccasions = Donnees.NombreGroupes = Donnees.NombreOccasions = 1;
    E([this] { EtiStructure.SetVisible(false); });
  }
  const int rangs = Donnees.NGrOccasions;
  for (int i = 1; i <= kLignesGroupes; ++i)
    E([this, i, rangs] {
      const bool montre = i <= rangs;
      for (tk::Control* c : {static_cast<tk::Control*>(&Etig(i)), static_cast<tk::Control*>(&fg(i)),
                             static_cast<tk::Control*>(&yg(i)), static_cast<tk::Control*>(&sg(i)),
                             static_cast<tk::Control*>(&vg(i))})
        c->SetVisible(montre);
    });
  E([this, rangs] {
    const int h = fg(rangs).Top() + fg(rangs).Height() + 75;
    for (tk::Frame* cadre : {&Cadrefg, &Cadreyg, &Cadresg, &Cadrevg}) cadre->SetHeight(h);
    for (int k = 1; k <= 3; ++k) Cadre1(k).SetHeight(h);
    Panel3D2.SetHeight(h);
  });
  if (S == "o") {
    CovariancesNecessaires = rangs > 1;
    E([this, rangs] {
      const tk::Colour couleur = rangs < 2 ? tk::kWindowBackground : BackColor();
      CadreCov.SetVisible(rangs > 1);
      Cadre1(3).SetEnabled(rangs < 2);
      for (int i = 1; i <= kLignesGroupes; ++i) sg(i).SetBackColor(couleur);
    });
  }
  E([this] { BoutonRegression.SetEnabled(Donnees.NGrOccasions > 1); });
  E([this] { ChoisitTypeComparaison(); });
}

void kgroupes::InitGO_Change(int k) {
  const std::string texte = InitGO(k).Text();
  if (texte.empty()) return;
  Donnees.NGrOccasions = vb::CInt(vb::Val(texte));
  if (Occasions(k).Value())
    Occasions_Click(k);
  else
    Occasions(k).SetValue(true);
  InitGO(k).SetText("");
}

void kgroupes::TypeComparaison_Click(int t) {
  if (!TypeComparaison(t).Value()) return;
  Donnees.ChoixComparaison = int16_t(t);
  EffaceResultatsGroupes(0);
  const int k = Donnees.NGrOccasions;
  if (t == 1)
    E([this] {
      Cadrevg.SetVisible(false);
      CadreHypo.SetVisible(false);
    });
  if (t >= 2 && Donnees.Structure != "m") {
    E([this] { Cadrevg.SetVisible(true); });
    tk::Colour couleur = tk::kWindowBackground;
    if (t == 2) {
      E([this] { Cadrevg.SetEnabled(true); });
      E([this] { DonneFocus(vg(1)); });
    } else {
      E([this] { Cadrevg.SetEnabled(false); });
      couleur = BackColor();
      const DonneesGroupes d = DonneesCourantes();
      const std::vector<std::string> coefficients = CoefficientsDerives(d, int16_t(t));
      for (size_t i = 0; i < coefficients.size(); ++i)
        E([&, i] { vg(int(i) + 1).SetText(coefficients[i]); });
    }
    for (int i = 1; i <= k; ++i) E([this, i, couleur] { vg(i).SetBackColor(couleur); });
  } else if (t >= 2) {
    E([this] { Cadrevg.SetVisible(false); });
  }
  if (t >= 2) E([this] { CadreHypo.SetVisible(true); });
  for (int i = 1; i <= k; ++i) E([this, i, t] { vg(i).SetEnabled(t < 3); });
  const Visibilites v = VisibilitesGroupes(Donnees);
  E([&] { CadreConditions(1).SetVisible(v.Circularite); });
  E([&] { CadreConditions(2).SetVisible(v.Egalite); });
  E([this] { CaseSpecifique.SetVisible(Egalite(1).Value()); });
}

void kgroupes::Egalite_Click(int k) {
  E([&] { CaseSpecifique.SetVisible(k == 1 && Egalite(1).Value()); });
  E([this] {
    Test1.SetVisible(false);
    EtiApprox.SetVisible(false);
  });
  E([this] {
    ListeANOVA.Clear();
    ListeANOVA.SetVisible(false);
    AgranditANOVA.SetVisible(false);
    CadreResultats.SetVisible(false);
  });
  E([this] {
    if (CaseSpecifique.Value() == tk::vbUnchecked) {
      Ecarttype.SetText("");
      EffetCal.SetText("");
    }
  });
}

void kgroupes::CaseSpecifique_Click() {
  E([this] {
    CaseSpecifique.SetCaption(CaseSpecifique.Value() == tk::vbChecked ? MotsSpecifique[1]
                                                                       : MotsSpecifique[0] + MotsSpecifique[1]);
  });
  E([this] {
    Test1.SetVisible(false);
    ListeANOVA.SetVisible(false);
    AgranditANOVA.SetVisible(false);
  });
  E([this] {
    Ecarttype.SetText("");
    EffetCal.SetText("");
  });
}

void kgroupes::fg_Change(int i) {
  EffaceResultatsGroupes(0);
  if (Donnees.ChoixComparaison > 2) E([this] { TypeComparaison_Click(Donnees.ChoixComparaison); });
  if (Donnees.Structure != "o") return;
  const std::string texte = fg(i).Text();
  for (int j = 1; j <= kLignesGroupes; ++j)
    E([this, j, &texte] {
      if (fg(j).Text() != texte) fg(j).SetText(texte);
    });
}

void kgroupes::Decimales_Change() {
  try {
    const std::string corrige = DecimalesCorrigees(Decimales.Text());
    if (corrige != Decimales.Text()) {
      // The nested change finishes the work with the corrected text.
      Decimales.SetText(corrige);
      return;
    }
    Ascens.SetValue(int(vb::Val(corrige)));
    Donnees.NombreDecimales = vb::CInt(vb::Val(corrige));
  } catch (...) {
    // A decimals box being typed in stays as typed.
  }
}

void kgroupes::Decimales_LostFocus() {
  E([this] { Decimales.SetText(DecimalesEnSortant(Decimales.Text())); });
}

void kgroupes::DeposeOperation(tk::Control& cible, tk::Control& source) {
  source.Drag(0);
  AppliqueOperation(cible, -1);
}

void kgroupes::BoutonEfface_Click() {
  if (DemandeConfirmation(2, 1, "", "", 292) != 6) return;
  for (int i = 1; i <= kLignesGroupes; ++i)
    E([this, i] {
      fg(i).SetText("");
      yg(i).SetText("");
      sg(i).SetText("");
      vg(i).SetText("");
    });
  for (int i = 1; i <= kLignesGroupes; ++i)
    for (int j = i; j <= kLignesGroupes; ++j) E([this, i, j] { zg(CaseCovariance(i, j)).SetText(""); });
  E([this] { TCov.SetText(""); });
  E([this] { ImagecadreListeCoefficients.SetVisible(false); });
  E([this] { Occasions_Click(Occasions(1).Value() ? 1 : 0); });
  E([this] { DonneFocus(fg(1)); });
}

void kgroupes::BoutonDonnees_Click() {
  E([this] { BoutonDonnees.SetTag("d"); });
  InitialiseData1(Donnees.Structure, "", "", "");
}
