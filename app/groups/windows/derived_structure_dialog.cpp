/*
 * Lets the user choose how data of several groups on several occasions are reduced, and turns that
 * choice into a row of coefficients. InitialisePlan fills the controls from the values kept for
 * the current means window, shows the dialog and, after it closes, copies the code and
 * coefficients to the caller. Choosing an option records the code at once, whereas the
 * coefficients are stored only when o&K is pressed. The kept rows are selected by NumeroMoyennes,
 * so that number must be right before the dialog opens.
 */
#include "app/groups/windows/derived_structure_dialog.h"

#include <cmath>

#include "app/groups/windows/group_window.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// Row i of the coefficient boxes; their labels stand in a column that starts
// 250 lower, below the caption of the boxes' frame.
int RangeeCoefficient(int i) { return 240 + 330 * (i - 1); }

}  // namespace

// The dialog is built at the first call and lives until the program ends. The remembered codes and
// coefficients are its members, so callers must share this object; a separate PIFPlan would start
// with none.
PIFPlan& DialoguePlan() {
  static PIFPlan dialogue;
  return dialogue;
}

PIFPlan::PIFPlan() : Form("PIFPlan", tk::FormKind::Dialog) { LieEvenements(); }

void PIFPlan::Design() {
  SetKeyPreview(true);
  SetFixedBorder(true);
  Move(0, 0, 8700, 4900);
  SetCaption("PIFPlan");

  Cadre1.Load(1).Move(120, 120, 4700, 2200);
  Cadre1(1).SetCaption("&Structure dérivée");
  const char* plans[] = {" S<G>  moyennage sur toutes les occasions", " S<G>  moyennage sur une partie des occasions",
                         " S<G>  dérivation sur les occasions",      " SxO    moyennage sur tous les groupes",
                         " SxO    moyennage sur une partie des groupes", " SxO    dérivation sur les groupes"};
  for (int k = 1; k <= 6; ++k) {
    // Rows are 280 apart, with 120 more before the fourth to part the two families: option 3
    // stands at 860 and option 4 at 1260.
    Place(OptionPlan.Load(k), Cadre1(1), 120, 300 + 280 * (k - 1) + (k > 3 ? 120 : 0), 4480, 260);
    OptionPlan(k).SetCaption(plans[k - 1]);
  }
  OptionPlan(4).SetValue(true);
  CadrePonderation.Move(120, 2420, 4700, 900);
  Place(OptionMoyennage.Load(1), CadrePonderation, 120, 250, 4000, 260);
  Place(OptionMoyennage.Load(2), CadrePonderation, 120, 550, 4000, 260);
  OptionMoyennage(1).SetCaption("&Equipondération");
  OptionMoyennage(2).SetCaption("&Pondération par les effectifs");
  OptionMoyennage(1).SetValue(true);

  // The frame index is the code it serves. Codes 1 and 4 take all occasions or all groups, need no
  // further entry and so have no frame.
  for (int k : {2, 3, 5, 6}) {
    // Tall enough for the eighth coefficient and its label.
    CadreChoix.Load(k).Move(4940, 120, 3520, 3380);
    CadreChoix(k).SetVisible(false);
  }
  CadreChoix(2).SetCaption("&Sélectionner les occasions");
  CadreChoix(5).SetCaption("&Sélectionner les groupes");
  CadreChoix(3).SetCaption("&Dérivation sur les occasions");
  CadreChoix(6).SetCaption("&Dérivation sur les groupes");
  // The lists are numbered apart from the codes: list 1, the occasions, goes into frame 2 and list
  // 2, the groups, into frame 5.
  for (int l = 1; l <= 2; ++l) {
    Place(Liste.Load(l), CadreChoix(l == 1 ? 2 : 5), 120, 300, 3160, 420);
    Liste(l).SetColumns(8);
    Liste(l).SetMultiSelect(1);
  }
  // Eight rows of boxes and labels, as the opening fits them to their count.
  Place(cadreO, CadreChoix(3), 120, 550, 700, 2760);
  Place(Cadrewo, CadreChoix(3), 900, 300, 2380, 2910);
  Place(CadreG, CadreChoix(6), 120, 550, 700, 2760);
  Place(cadrevg, CadreChoix(6), 900, 300, 2380, 2910);
  for (tk::Frame* f : {&cadreO, &CadreG}) f->SetCaption("");
  Cadrewo.SetCaption("coefficients");
  cadrevg.SetCaption("coefficients");
  for (int i = 1; i <= 8; ++i) {
    // The label's 220 less offsets most of its frame's 250 lower start: in row 1 the box stands at
    // 300 + 240 = 540 and its label at 550 + 20 = 570.
    Place(EtiOc.Load(i), cadreO, 120, RangeeCoefficient(i) - 220, 450, 240);
    EtiOc(i).SetCaption("o" + std::to_string(i));
    Place(wo.Load(i), Cadrewo, 120, RangeeCoefficient(i), 2140, kBoite);
    Place(etig.Load(i), CadreG, 120, RangeeCoefficient(i) - 220, 450, 240);
    etig(i).SetCaption("g" + std::to_string(i));
    Place(vg.Load(i), cadrevg, 120, RangeeCoefficient(i), 2140, kBoite);
  }

  struct Bouton {
    tk::CommandButton* bouton;
    const char* texte;
  };
  const Bouton boutons[] = {
      {&BoutonAide, "Aide"}, {&BoutonEfface, "e&Ffacer"}, {&BoutonAbandonner, "&Annuler"}, {&BoutonGo, "o&K"}};
  int x = 120;
  // With a step of 2110 the fourth button starts at 6450 and ends at 8450, inside the width of
  // 8700.
  for (const Bouton& b : boutons) {
    b.bouton->Move(x, 3600, 2000, 380);
    b.bouton->SetCaption(b.texte);
    x += 2110;
  }
}

void PIFPlan::LieEvenements() {
  LoadEvent = [this] {
    if (Langue == 1) EtapeSansErreur([this] { TextesPIFPlan(*this); });
    EtapeSansErreur([this] { PlaceFeuille(*this); });
  };
  KeyDown = [this](int& keyCode, int shift) { ToucheEnfoncee(keyCode, shift); };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };
  OptionPlan.On(&tk::OptionButton::Click, [this](int k) { OptionPlan_Click(k); });
  OptionMoyennage.On(&tk::OptionButton::Click, [this](int i) { OptionMoyennage_Click(i); });
  wo.On(&tk::TextBox::GotFocus, [this](int j) { SelectionneTout(wo(j)); });
  BoutonGo.Click = [this] { BoutonGo_Click(); };
  BoutonEfface.Click = [this] { BoutonEfface_Click(); };
  // Cancelling stores no coefficients and leaves the tag that InitialisePlan emptied; the code
  // stays as last selected, since OptionPlan_Click has already recorded it.
  BoutonAbandonner.Click = [this] { DechargeFeuille(*this); };
  BoutonAide.Click = [] { AfficheAide(1, kAideStructureGroupes); };
}

void PIFPlan::ToucheEnfoncee(int& keyCode, int shift) {
  if (keyCode == tk::vbKeyF1) {
    SetHelpContextID(kAideStructureGroupes);
    return;
  }
  if (keyCode == tk::vbKeyReturn) {
    // Enter on an option that shows a frame goes into that frame.
    tk::Control* actif = ActiveControl();
    tk::Control* cible = nullptr;
    if (actif == &OptionPlan(2)) cible = &Liste(1);
    if (actif == &OptionPlan(3)) cible = &wo(1);
    if (actif == &OptionPlan(5)) cible = &Liste(2);
    // The key is cleared when the focus moves, so that Enter has no second effect; without a
    // target it goes on to the general key handling.
    if (cible) {
      keyCode = 0;
      EtapeSansErreur([cible] { DonneFocus(*cible); });
      return;
    }
  }
  GereToucheClavier(-1, keyCode, shift, -1);
}

int16_t& PIFPlan::ChoixCourant() {
  // The list grows on demand with zeros: for window 3 an empty list gets 4 places, as place 0 is
  // not used for a window numbered from 1. A code of 0 means that nothing has been chosen yet.
  // NumeroMoyennes must not be negative, and the reference holds only until the list next grows.
  if (ChoixPlanFenetres.size() <= size_t(NumeroMoyennes)) ChoixPlanFenetres.resize(size_t(NumeroMoyennes) + 1, 0);
  return ChoixPlanFenetres[size_t(NumeroMoyennes)];
}

bool PIFPlan::Coefficient(const std::vector<std::vector<double>>& table, int i, double& c) const {
  // On false, c is left untouched, which callers rely on to keep their own value. Rows are indexed
  // by the window number itself, but columns by i - 1.
  if (!TablesCreees || NumeroMoyennes < 1 || size_t(NumeroMoyennes) >= table.size()) return false;
  const std::vector<double>& rang = table[size_t(NumeroMoyennes)];
  if (i < 1 || size_t(i) > rang.size()) return false;
  c = rang[size_t(i - 1)];
  return true;
}

// A window above the table's rows keeps nothing; its value goes to a scratch place.
double& PIFPlan::CoefficientStocke(std::vector<std::vector<double>>& table, int i) {
  // The scratch value is shared and set back to 0 at each such call, so nothing written there can
  // be read back later.
  static double horsTable = 0;
  if (NumeroMoyennes < 1 || size_t(NumeroMoyennes) >= table.size()) return horsTable = 0;
  // Only the row is checked here: i must lie between 1 and the count the table was last sized to,
  // which BoutonGo_Click sees to before it stores.
  return table[size_t(NumeroMoyennes)][size_t(i - 1)];
}

void PIFPlan::InitialisePlan(kgroupes& F, int16_t LeNGr, int16_t LeNOcc, int16_t& LeChoixPlan,
                             std::vector<double>& LesvCoeff, std::vector<double>& LeswCoeff) {
  ChoixCourant();
  Feuille = &F;
  NGr = LeNGr;
  NOcc = LeNOcc;
  EtapeSansErreur([this] { BoutonAide.SetCaption(FenetreMdi().M_Aide(1).Tag()); });
  EtapeSansErreur([this] { OptionMoyennage(PonderationPlan).SetValue(true); });
  EtapeSansErreur([this] {
    Liste(1).Clear();
    Liste(2).Clear();
  });
  EtapeSansErreur([this] {
    SetCaption("S<G" + std::to_string(NGr) + ">xO" + std::to_string(NOcc) +
               (Langue == 1 ? ": select the derived structure" : ": choix de la structure dérivée"));
  });
  EtapeSansErreur([this] { Feuille->BoutonGoGdata.SetTag(""); });
  // With two groups the boxes start as the difference 1, -1. This has to come before Remplit,
  // which puts the remembered values over it.
  if (NGr == 2)
    EtapeSansErreur([this] {
      vg(1).SetText("1");
      vg(2).SetText("-1");
    });
  if (NOcc == 2)
    EtapeSansErreur([this] {
      wo(1).SetText("1");
      wo(2).SetText("-1");
    });
  // Each part: its list, its boxes with the remembered values, its labels.
  auto Remplit = [this](int n, int l, const char* lettre, tk::ControlArray<tk::TextBox>& boites,
                        tk::ControlArray<tk::Label>& etiquettes, const std::vector<std::vector<double>>& table) {
    // All 8 rows are visited, so that those beyond the count are hidden: with n = 3, rows 1 to 3
    // show and get a list entry, rows 4 to 8 disappear.
    for (int i = 1; i <= 8; ++i)
      EtapeSansErreur([&, i] {
        const bool montre = i <= n;
        if (montre) Liste(l).AddItem(lettre + std::to_string(i));
        boites(i).SetVisible(montre);
        etiquettes(i).SetVisible(montre);
        double c = 0;
        // Coefficient gives nothing before the first o&K, and the box then keeps its text.
        if (montre && Coefficient(table, i, c)) boites(i).SetText(Trim(vb::Str(c)));
      });
  };
  Remplit(NOcc, 1, "o", wo, EtiOc, wCoeffFenetres);
  EtapeSansErreur([this] {
    Cadrewo.SetHeight(wo(NOcc).Top() + wo(NOcc).Height() + 75);
    // Down to the foot of the boxes' frame, with the last label clear of its border.
    cadreO.SetHeight(Cadrewo.Height() - 150);
  });
  // A window opened for the first time starts with code 1.
  if (ChoixCourant() == 0) ChoixCourant() = 1;
  EtapeSansErreur([this] {
    const int k = ChoixCourant();
    // Setting an option that is already on raises no Click, so the handler is then called
    // directly; otherwise the frames would not follow the code.
    if (OptionPlan(k).Value())
      OptionPlan_Click(k);
    else
      OptionPlan(k).SetValue(true);
  });
  Remplit(NGr, 2, "g", vg, etig, vCoeffFenetres);
  EtapeSansErreur([this] {
    cadrevg.SetHeight(vg(NGr).Top() + vg(NGr).Height() + 75);
    CadreG.SetHeight(cadrevg.Height() - 150);
  });
  EtapeSansErreur([this] { AfficheFeuille(*this, 1); });

  // Reached once the dialog is closed, by whatever button. After a cancel the caller thus gets the
  // coefficients of an earlier o&K if there are any, and keeps its own values otherwise; the loops
  // also stop at the size of the caller's vectors.
  LeChoixPlan = ChoixCourant();
  for (int i = 1; i <= NGr && size_t(i) <= LesvCoeff.size(); ++i) Coefficient(vCoeffFenetres, i, LesvCoeff[size_t(i - 1)]);
  for (int j = 1; j <= NOcc && size_t(j) <= LeswCoeff.size(); ++j)
    Coefficient(wCoeffFenetres, j, LeswCoeff[size_t(j - 1)]);
}

// The design's selections are no choice of the user.
void PIFPlan::OptionPlan_Click(int k) {
  if (loading() || !OptionPlan(k).Value()) return;
  ChoixCourant() = int16_t(k);
  // The frame whose index equals the code is shown; codes 1 and 4 match none, so all four are
  // hidden. They have nothing to erase either, hence the disabled button below.
  for (int c : {2, 3, 5, 6}) EtapeSansErreur([this, c, k] { CadreChoix(c).SetVisible(c == k); });
  EtapeSansErreur([this, k] { BoutonEfface.SetEnabled(k != 1 && k != 4); });
  // Weighting by group sizes matters only where groups are averaged, in codes 4 and 5.
  EtapeSansErreur([this, k] { CadrePonderation.SetVisible(k == 4 || k == 5); });
}

void PIFPlan::OptionMoyennage_Click(int i) {
  if (!loading() && OptionMoyennage(i).Value()) PonderationPlan = int16_t(i);
}

void PIFPlan::BoutonGo_Click() {
  // One row for each possible window plus the unused row 0: a maximum of 4 windows gives 5 rows.
  const size_t lignes = size_t(std::max<int>(MaxFenetresAnalyse, 0)) + 1;
  // Re-dimensioned to the current counts, stored values kept, new ones 0.
  auto Redimensionne = [lignes](std::vector<std::vector<double>>& table, int n) {
    table.resize(lignes);
    // Every window's row is cut or extended to the current count: going from 5 groups to 3 drops
    // coefficients 4 and 5 in all rows.
    for (auto& rang : table) rang.resize(size_t(n), 0.0);
  };
  Redimensionne(vCoeffFenetres, NGr);
  Redimensionne(wCoeffFenetres, NOcc);
  // From here on Coefficient reads the tables; they must have been sized before.
  TablesCreees = true;
  const int code = ChoixCourant();
  double somme = 0;
  // The entries ticked in list l: 1/count each for occasions, 1 for groups.
  auto Selection = [&](int l, int n, std::vector<std::vector<double>>& table, int16_t message, bool unite) {
    int compte = 0;
    for (int i = 0; i < n; ++i)
      if (Liste(l).Selected(i)) ++compte;
    // With nothing ticked the user is told and the dialog stays open, and the division below never
    // meets a count of 0. With o1 and o3 ticked out of 4, the occasions get 0.5, 0, 0.5, 0; the
    // same ticks on groups give 1, 0, 1, 0.
    if (compte == 0) {
      AfficheMessageNumero(message, 2);
      return false;
    }
    for (int i = 1; i <= n; ++i)
      CoefficientStocke(table, i) = Liste(l).Selected(i - 1) ? (unite ? 1.0 : 1.0 / compte) : 0.0;
    return true;
  };
  // Codes 1 to 3 write only the occasion table and codes 4 to 6 only the group table; the other
  // one keeps its earlier values.
  switch (code) {
    case 1:
      for (int j = 1; j <= NOcc; ++j) CoefficientStocke(wCoeffFenetres, j) = 1.0 / NOcc;
      break;
    case 2:
      if (!Selection(1, NOcc, wCoeffFenetres, 202, false)) return;
      break;
    case 3:
      for (int j = 1; j <= NOcc; ++j) {
        const double c = LitNombre(wo(j));
        CoefficientStocke(wCoeffFenetres, j) = c;
        // Absolute values are added, because a contrast such as 1, -1 sums to 0 but is valid; here
        // it gives 2.
        somme += std::fabs(c);
      }
      break;
    case 4:
      for (int i = 1; i <= NGr; ++i) CoefficientStocke(vCoeffFenetres, i) = 1;
      break;
    case 5:
      if (!Selection(2, NGr, vCoeffFenetres, 203, true)) return;
      break;
    case 6:
      for (int i = 1; i <= NGr; ++i) {
        const double c = LitNombre(vg(i));
        CoefficientStocke(vCoeffFenetres, i) = c;
        somme += std::fabs(c);
      }
      break;
    default:
      break;
  }
  // A derivation with all coefficients at 0 is refused. Each of the two steps below tests
  // visibility, so that the focus goes to the frame on show.
  if ((code == 3 || code == 6) && somme == 0) {
    EtapeSansErreur([this] {
      if (vg(1).Visible() && cadrevg.Visible() && CadreChoix(6).Visible()) DonneFocus(vg(1));
    });
    EtapeSansErreur([this] {
      if (wo(1).Visible() && CadreChoix(3).Visible()) DonneFocus(wo(1));
    });
    AfficheMessageNumero(311, 2);
    return;
  }
  // A filled tag marks the choice as confirmed; it holds the caption as displayed, hence in the
  // interface language.
  EtapeSansErreur([this, code] { Feuille->BoutonGoGdata.SetTag(OptionPlan(code).Caption()); });
  Feuille->PonderationEffectifs = PonderationPlan == 2;
  DechargeFeuille(*this);
}

void PIFPlan::BoutonEfface_Click() {
  for (int l = 1; l <= 2; ++l)
    EtapeSansErreur([this, l] {
      for (int i = 0; i < Liste(l).ListCount(); ++i) Liste(l).SetSelected(i, false);
    });
  const int code = ChoixCourant();
  // The ticks go in both lists whatever the code, but coefficient boxes are emptied only for the
  // code on show. The stored tables change only at the next o&K.
  for (int i = 1; i <= 8; ++i)
    EtapeSansErreur([this, i, code] {
      if (code == 6) vg(i).SetText("");
      if (code == 3) wo(i).SetText("");
    });
}
