// The main panel: the structure, count and comparison options, the
// conditions, the entry boxes, the decimals, the operation icons and
// "Effacer &Tout".
#include "app/groups/windows/group_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// Empties the results of the last comparison. Garde -1 leaves CadreResultats as it is, for a
// caller that wants the frame to stay on screen; another value, such as the 0 passed by fg_Change
// and TypeComparaison_Click, hides it as well.
void kgroupes::EffaceResultatsGroupes(int16_t Garde) {
  if (Garde != -1) EtapeSansErreur([this] { CadreResultats.SetVisible(false); });
  EtapeSansErreur([this] { EtiApprox.SetVisible(false); });
  EtapeSansErreur([this] {
    GrandeurEffet.SetText("");
    Ecarttype.SetText("");
    EffetCal.SetText("");
  });
  // The tag too, so that the listing never repeats an earlier test.
  EtapeSansErreur([this] {
    Test1.SetCaption("");
    Test1.SetTag("");
  });
  EtapeSansErreur([this] { ListeANOVA.Clear(); });
}

// Sets up the panel for the structure: k 1 gives "o", another k gives "g" unless the structure is
// already "m", which is kept. The last step goes on to NombredeGroupes_Click, and from there to
// TypeComparaison_Click, so one call refreshes structure, count and comparison in that order.
void kgroupes::Occasions_Click(int k) {
  // The button must be on, so a direct call for an unselected structure changes nothing.
  if (!Occasions(k).Value()) return;
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
  // The entry colour of text boxes; the window's own background marks a box not to type in.
  tk::Colour couleur = tk::kWindowBackground;
  if (k == 1) {
    // Stored before the fg step below, because fg_Change copies a text to the other rows only
    // under "o".
    Donnees.Structure = "o";
    EtapeSansErreur([this] { Cadrefg.SetCaption(Langue == 0 ? "po&Ids" : "weigh&T"); });
    EtapeSansErreur([this] {
      const std::string t = fg(1).Text();
      // Writing a letter and then the old text makes a change even when the text ends up the same.
      // With "12" in the first box and "15" in the second, fg_Change first spreads "a" and then
      // "12", so the rows agree.
      fg(1).SetText("a");
      fg(1).SetText(t);
    });
    EtapeSansErreur([this] { Egalite(1).SetValue(true); });
    // Provisional, as NombreOccasions still dates from before this click. NombredeGroupes_Click
    // works it out again at the end: with one occasion before and three chosen now, this gives
    // false and that call turns it to true.
    CovariancesNecessaires = Donnees.NombreOccasions >= 2;
    if (CovariancesNecessaires) couleur = BackColor();
    EtapeSansErreur([this] { CadrePonderation.SetVisible(false); });
  } else {
    EtapeSansErreur([this] { Cadrefg.SetCaption(Langue == 0 ? "effect&If" : "coun&T"); });
    if (Donnees.Structure != "m") {
      Donnees.Structure = "g";
      EtapeSansErreur([this] { CadrePonderation.SetVisible(true); });
    } else {
      // Set before ChoisitTypeComparaison is called below, since that method reads the choice from
      // here to know which button to select.
      Donnees.ChoixComparaison = 2;
      EtapeSansErreur([this] { CadrePonderation.SetVisible(false); });
    }
    EtapeSansErreur([this] {
      // A blank weight becomes 1; a text already entered is left alone.
      if (Trim(Poids.Text()).empty()) Poids.SetText("1");
    });
    EtapeSansErreur([this] { ChoisitTypeComparaison(); });
    CovariancesNecessaires = false;
  }
  EtapeSansErreur([this] { CadreCov.SetVisible(CovariancesNecessaires); });
  EtapeSansErreur([this] { Cadredlq.SetVisible(Donnees.Structure == "o"); });
  EtapeSansErreur([this] { Cadre1(3).SetEnabled(!CovariancesNecessaires); });
  EtapeSansErreur([this] {
    if (Donnees.Structure == "g") GrandCadre.SetTag("structure S<G>");
    if (Donnees.Structure == "o") GrandCadre.SetTag("structure SxO");
    // Under "m" neither assignment above applies, so the caption repeats the tag that was already
    // there.
    SetCaption(GrandCadre.Tag());
  });
  if (Donnees.Structure != "m") {
    EtapeSansErreur([this] {
      CadreOccasions.SetVisible(true);
      CadreType.SetVisible(true);
    });
    // Each row is labelled, for instance "g1" or "o3", even beyond the current count, so that a
    // row shown later by a larger count already has the right label and colour.
    for (int i = 1; i <= kLignesGroupes; ++i)
      EtapeSansErreur([this, i, couleur] {
        sg(i).SetBackColor(couleur);
        Etig(i).SetCaption(Donnees.Structure + std::to_string(i));
      });
  } else {
    EtapeSansErreur([this] {
      CadreOccasions.SetVisible(false);
      CadreType.SetVisible(false);
      Etig(1).SetCaption("");
    });
  }
  // Zero means that no count has been chosen yet; two is the starting value.
  if (Donnees.NGrOccasions == 0) Donnees.NGrOccasions = 2;
  EtapeSansErreur([this] {
    const int n = Donnees.NGrOccasions;
    // Setting a button that is already on would change nothing and so start nothing. The handler
    // is then called directly, so that the panel is refreshed in both cases.
    if (NombredeGroupes(n).Value())
      NombredeGroupes_Click(n);
    else
      NombredeGroupes(n).SetValue(true);
  });
}

// Applies the stored comparison choice again after the structure or count has changed. As with the
// count buttons, the handler is called directly when the button is already on.
void kgroupes::ChoisitTypeComparaison() {
  const int t = Donnees.ChoixComparaison;
  if (TypeComparaison(t).Value())
    TypeComparaison_Click(t);
  else
    TypeComparaison(t).SetValue(true);
}

// Fits the panel to n rows. Under "m" the argument is ignored and the three counts become 1. It
// ends by applying the comparison again, because coefficients and colours depend on the number of
// rows.
void kgroupes::NombredeGroupes_Click(int n) {
  const std::string& S = Donnees.Structure;
  if (S != "m") {
    Donnees.NGrOccasions = int16_t(n);
    EtapeSansErreur([this] {
      cadreGroupes(0).SetVisible(true);
      EtiStructure.SetVisible(true);
    });
    // The structure decides which count follows n; the other one keeps its earlier value.
    if (S == "g") Donnees.NombreGroupes = int16_t(n);
    if (S == "o") Donnees.NombreOccasions = int16_t(n);
    EtapeSansErreur([&] { EtiStructure.SetCaption(TexteStructure(S, int16_t(n))); });
  } else {
    Donnees.NGrOccasions = Donnees.NombreGroupes = Donnees.NombreOccasions = 1;
    EtapeSansErreur([this] { EtiStructure.SetVisible(false); });
  }
  // Read back from the data and not from n, so that "m" gives a single row.
  const int rangs = Donnees.NGrOccasions;
  for (int i = 1; i <= kLignesGroupes; ++i)
    EtapeSansErreur([this, i, rangs] {
      const bool montre = i <= rangs;
      for (tk::Control* c : {static_cast<tk::Control*>(&Etig(i)), static_cast<tk::Control*>(&fg(i)),
                             static_cast<tk::Control*>(&yg(i)), static_cast<tk::Control*>(&sg(i)),
                             static_cast<tk::Control*>(&vg(i))})
        c->SetVisible(montre);
    });
  EtapeSansErreur([this, rangs] {
    // The frames end 75 units below the last visible row: a last box at 1200 with a height of 300
    // gives 1575. The frames share this height, so rangs must be the number of an existing row.
    const int h = fg(rangs).Top() + fg(rangs).Height() + 75;
    for (tk::Frame* cadre : {&Cadrefg, &Cadreyg, &Cadresg, &Cadrevg}) cadre->SetHeight(h);
    for (int k = 1; k <= 3; ++k) Cadre1(k).SetHeight(h);
    Panel3D2.SetHeight(h);
  });
  // Repeats the covariance part of Occasions_Click, because a count button can be clicked without
  // a change of structure. A single occasion has no covariances: CadreCov disappears and the sg
  // boxes become open to typing again.
  if (S == "o") {
    CovariancesNecessaires = rangs > 1;
    EtapeSansErreur([this, rangs] {
      const tk::Colour couleur = rangs < 2 ? tk::kWindowBackground : BackColor();
      CadreCov.SetVisible(rangs > 1);
      Cadre1(3).SetEnabled(rangs < 2);
      for (int i = 1; i <= kLignesGroupes; ++i) sg(i).SetBackColor(couleur);
    });
  }
  // A regression needs at least two levels, so the single row of "m" disables the button.
  EtapeSansErreur([this] { BoutonRegression.SetEnabled(Donnees.NGrOccasions > 1); });
  EtapeSansErreur([this] { ChoisitTypeComparaison(); });
}

// Takes a count written into InitGO(k) and starts structure k with it: "3" in InitGO(1) gives
// structure "o" with three occasions. The count is stored before the click because Occasions_Click
// reads it to select the count button.
void kgroupes::InitGO_Change(int k) {
  const std::string texte = InitGO(k).Text();
  // The box is emptied at the end of this method, and the change this causes stops here.
  if (texte.empty()) return;
  Donnees.NGrOccasions = vb::CInt(vb::Val(texte));
  if (Occasions(k).Value())
    Occasions_Click(k);
  else
    Occasions(k).SetValue(true);
  InitGO(k).SetText("");
}

// Applies comparison t. With 1 there are no coefficients, with 2 the user types them, and from 3
// upwards they are derived from the data and the boxes are closed. It can be called again with the
// same t to refresh derived values, as fg_Change does.
void kgroupes::TypeComparaison_Click(int t) {
  if (!TypeComparaison(t).Value()) return;
  Donnees.ChoixComparaison = int16_t(t);
  // Results on display belong to the former choice, so they go before anything else is redrawn.
  EffaceResultatsGroupes(0);
  const int k = Donnees.NGrOccasions;
  if (t == 1)
    EtapeSansErreur([this] {
      Cadrevg.SetVisible(false);
      CadreHypo.SetVisible(false);
    });
  if (t >= 2 && Donnees.Structure != "m") {
    EtapeSansErreur([this] { Cadrevg.SetVisible(true); });
    tk::Colour couleur = tk::kWindowBackground;
    if (t == 2) {
      EtapeSansErreur([this] { Cadrevg.SetEnabled(true); });
      // Takes the focus as a side effect, so a caller that wants it elsewhere must set it
      // afterwards.
      EtapeSansErreur([this] { DonneFocus(vg(1)); });
    } else {
      EtapeSansErreur([this] { Cadrevg.SetEnabled(false); });
      couleur = BackColor();
      // The data are read after ChoixComparaison has been stored, and the texts are worked out
      // anew at each call. The list counts from 0 and the boxes from 1, so coefficients[0] goes to
      // vg(1).
      const DonneesGroupes d = DonneesCourantes();
      const std::vector<std::string> coefficients = CoefficientsDerives(d, int16_t(t));
      for (size_t i = 0; i < coefficients.size(); ++i)
        EtapeSansErreur([&, i] { vg(int(i) + 1).SetText(coefficients[i]); });
    }
    for (int i = 1; i <= k; ++i) EtapeSansErreur([this, i, couleur] { vg(i).SetBackColor(couleur); });
  } else if (t >= 2) {
    EtapeSansErreur([this] { Cadrevg.SetVisible(false); });
  }
  if (t >= 2) EtapeSansErreur([this] { CadreHypo.SetVisible(true); });
  for (int i = 1; i <= k; ++i) EtapeSansErreur([this, i, t] { vg(i).SetEnabled(t < 3); });
  // Depends on the structure, the counts and the choice held in Donnees, which is why it comes
  // after they are stored.
  const Visibilites v = VisibilitesGroupes(Donnees);
  EtapeSansErreur([&] { CadreConditions(1).SetVisible(v.Circularite); });
  EtapeSansErreur([&] { CadreConditions(2).SetVisible(v.Egalite); });
  EtapeSansErreur([this] { CaseSpecifique.SetVisible(Egalite(1).Value()); });
}

// A change of condition makes the shown test outdated, so the results are hidden. CaseSpecifique
// has a meaning only beside the first option and is hidden with the second.
void kgroupes::Egalite_Click(int k) {
  EtapeSansErreur([&] { CaseSpecifique.SetVisible(k == 1 && Egalite(1).Value()); });
  EtapeSansErreur([this] {
    Test1.SetVisible(false);
    EtiApprox.SetVisible(false);
  });
  EtapeSansErreur([this] {
    ListeANOVA.Clear();
    ListeANOVA.SetVisible(false);
    AgranditANOVA.SetVisible(false);
    CadreResultats.SetVisible(false);
  });
  EtapeSansErreur([this] {
    // Ecarttype and EffetCal keep their texts while the box is checked; unchecking it makes them
    // depend on the condition just changed.
    if (CaseSpecifique.Value() == tk::vbUnchecked) {
      Ecarttype.SetText("");
      EffetCal.SetText("");
    }
  });
}

void kgroupes::CaseSpecifique_Click() {
  EtapeSansErreur([this] {
    // The checked state shows the second word alone; otherwise the first is put in front of it.
    CaseSpecifique.SetCaption(CaseSpecifique.Value() == tk::vbChecked ? MotsSpecifique[1]
                                                                       : MotsSpecifique[0] + MotsSpecifique[1]);
  });
  EtapeSansErreur([this] {
    Test1.SetVisible(false);
    ListeANOVA.SetVisible(false);
    AgranditANOVA.SetVisible(false);
  });
  EtapeSansErreur([this] {
    // Emptied in both states, unlike in Egalite_Click, because here it is the box itself that has
    // changed.
    Ecarttype.SetText("");
    EffetCal.SetText("");
  });
}

void kgroupes::fg_Change(int i) {
  EffaceResultatsGroupes(0);
  // Derived coefficients are recalculated from the new entry; typed ones, under choice 2, are left
  // alone.
  if (Donnees.ChoixComparaison > 2) EtapeSansErreur([this] { TypeComparaison_Click(Donnees.ChoixComparaison); });
  if (Donnees.Structure != "o") return;
  const std::string texte = fg(i).Text();
  for (int j = 1; j <= kLignesGroupes; ++j)
    EtapeSansErreur([this, j, &texte] {
      // The comparison is what ends the recursion: each copy raises fg_Change for its own row, and
      // once the rows hold the same text nothing more is written.
      if (fg(j).Text() != texte) fg(j).SetText(texte);
    });
}

void kgroupes::Decimales_Change() {
  try {
    // The correction must leave its own output unchanged, or the nested change would correct again
    // without end.
    const std::string corrige = DecimalesCorrigees(Decimales.Text());
    if (corrige != Decimales.Text()) {
      // The nested change finishes the work with the corrected text.
      Decimales.SetText(corrige);
      return;
    }
    Ascens.SetValue(int(vb::Val(corrige)));
    // Assigned last, so a text that raises a runtime error leaves the former number of decimals in
    // force.
    Donnees.NombreDecimales = vb::CInt(vb::Val(corrige));
  } catch (const vb::RuntimeError&) {
    // A decimals box being typed in stays as typed.
  }
}

void kgroupes::Decimales_LostFocus() {
  EtapeSansErreur([this] { Decimales.SetText(DecimalesEnSortant(Decimales.Text())); });
}

void kgroupes::DeposeOperation(tk::Control& cible, tk::Control& source) {
  // As in Visual Basic, Drag with 0 cancels the drag, so the drop starts the operation on the
  // target without the icon being moved.
  source.Drag(0);
  AppliqueOperation(cible, -1);
}

void kgroupes::BoutonEfface_Click() {
  // The answer 6 goes on; another answer leaves the entries untouched.
  if (DemandeConfirmation(2, 1, "", "", 292) != 6) return;
  for (int i = 1; i <= kLignesGroupes; ++i)
    EtapeSansErreur([this, i] {
      fg(i).SetText("");
      yg(i).SetText("");
      sg(i).SetText("");
      vg(i).SetText("");
    });
  for (int i = 1; i <= kLignesGroupes; ++i)
    for (int j = i; j <= kLignesGroupes; ++j) EtapeSansErreur([this, i, j] { zg(CaseCovariance(i, j)).SetText(""); });
  EtapeSansErreur([this] { TCov.SetText(""); });
  EtapeSansErreur([this] { ImagecadreListeCoefficients.SetVisible(false); });
  // Runs the whole set-up again on the emptied boxes, with the structure button that is on.
  EtapeSansErreur([this] { Occasions_Click(Occasions(1).Value() ? 1 : 0); });
  // Must follow the set-up, which can give the focus to vg(1) under comparison 2.
  EtapeSansErreur([this] { DonneFocus(fg(1)); });
}

void kgroupes::BoutonDonnees_Click() {
  EtapeSansErreur([this] { BoutonDonnees.SetTag("d"); });
  InitialiseData1(Donnees.Structure, "", "", "");
}
