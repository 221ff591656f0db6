/*
 * Runs the modal statistics window: it copies a 2x2 table of counts from a proportions window,
 * transforms it and fills the cells, margins and lists. Initialise must set the plan, the decimals
 * and the counts before ChoisitStatistique, which leads to OptionStats_Click, where the display is
 * built. A change of statistic, percentage or decimals comes back to that same method. The flag
 * dessin_ is raised while code sets controls, so that their events do not start a display from
 * half-set data.
 */
#include "app/proportions/windows/dosterk_stats.h"

#include "app/mainwindow/help_contexts.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/proportions/windows/dosterk.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// The window is built at the first call and lives until the program ends, which is how the chosen
// statistic and the percentage setting carry over from one opening to the next.
DosterkStats& FenetreStatistiques() {
  static DosterkStats fenetre;
  return fenetre;
}

DosterkStats::DosterkStats() : Form("DosterkStats", tk::FormKind::Dialog) {
  // F1: its section of the proportions window's page.
  SetHelpContextID(kAideDosterkStatistiques);
  LieEvenements();
}

// Runs on loading. The percentage box is set from the kept choice with dessin_ raised, and the
// English texts come before the frame copies the caption of button 1, or it would keep the French
// one.
void DosterkStats::Charge() {
  dessin_ = true;
  EtapeSansErreur([this] { CasePourcent.SetValue(Pourcent ? 1 : 0); });
  dessin_ = false;
  if (Langue == 1) TextesDosterkStats(*this);
  EtapeSansErreur([this] { CadreEffectifs.SetCaption(OptionStats(1).Caption()); });
  tk::SetMousePointer(tk::vbDefault);
}

void DosterkStats::Initialise(Dosterk& F, int16_t& Plan) {
  LePlan = Plan;
  if (!Loaded()) Load();
  SetIcon(F.Icon());
  CentreFeuille(*this);
  // Plan 4 has its own row and column labels and is the one plan that offers statistic 6.
  const bool implications = LePlan == 4;
  const char* etiquettes[] = {implications ? "w1" : "1", implications ? "v1" : "g1", implications ? "w0" : "0",
                              implications ? "v0" : "g2"};
  for (int i = 0; i <= 3; ++i) EtiValeur(i).SetCaption(etiquettes[i]);
  CadreStatistiques.SetCaption(F.BoutonCalcule.Caption());
  SetCaption(FormateLibelle(F.BoutonStats.Caption(), 1));
  EtiqDecimales.SetCaption(F.CadreDecimales.Caption());
  // The kept choice may not suit this opening: 0 means none was made yet, and 6 left over from
  // plan 4 has a hidden button under plan 2. Both fall back to 1.
  if (ChoixStats == 0 || (ChoixStats == 6 && !implications)) ChoixStats = 1;
  tk::SetMousePointer(tk::vbDefault);
  try {
    DecimalesStats = vb::CInt(vb::Val(F.Decimales(0).Text()));
  } catch (...) {
    // The window was never shown: it goes as it came.
    Unload();
    throw;
  }
  if (DecimalesStats == 0) DecimalesStats = 2;
  // Writing the decimals now would start a display with the counts of the previous opening, so the
  // events are held off until both controls are set.
  dessin_ = true;
  Decimales.SetText(std::to_string(DecimalesStats));
  Ascens.SetValue(DecimalesStats >= 0 && DecimalesStats <= 9 ? DecimalesStats : Ascens.Value());
  dessin_ = false;
  OptionStats(6).SetVisible(implications);
  // The source boxes are numbered from 1 and the array from 0: box 1 goes to Effectifs[0], box 4
  // to Effectifs[3].
  for (int i = 0; i < 4; ++i) Effectifs[size_t(i)] = LitNombre(F.valeurD(i + 1));
  ChoisitStatistique();
  AfficheFeuille(*this, 1);
}

// Selecting a button that is already on would raise no Click, so its update is called directly;
// otherwise the Click that follows the selection runs it.
void DosterkStats::ChoisitStatistique() {
  if (OptionStats(ChoixStats).Value()) {
    OptionStats_Click(ChoixStats);
  } else {
    OptionStats(ChoixStats).SetValue(true);
  }
}

// Rebuilds the whole display for statistic k. The list and the labels are emptied first, so
// nothing of the previous statistic remains when the calculation gives no result.
void DosterkStats::OptionStats_Click(int k) {
  const bool anglais = Langue == 1;
  ListeStats.Clear();
  ListeStats.AddItem(Caption());
  ChoixStats = int16_t(k);
  CadreEffectifs.SetCaption(OptionStats(k).Caption());
  for (int i = 1; i <= 4; ++i) Y(i).SetCaption("");
  for (int i = 1; i <= 2; ++i) {
    YLigne(i).SetCaption("");
    Ycolonne(i).SetCaption("");
  }
  YTotal.SetCaption("");
  const bool pourcent = CasePourcent.Value() == 1;
  // A division by zero leaves the nine labels empty and the rest as it was.
  const std::optional<TableauStatistique> t = CalculeStatistiqueTableau(int16_t(k), Effectifs, pourcent);
  if (!t) return;
  if (LePlan == 2) {
    for (const std::string& entree : ListeDeuxEchantillons(Effectifs, DecimalesStats, anglais)) ListeStats.AddItem(entree);
    ListeStats.SetListIndex(0);
    CadreListe.SetVisible(true);
    CadreListe.ZOrder(0);
  }
  // The nine texts come in a fixed order: 0 to 3 the cells, 4 and 5 the row margins, 6 and 7 the
  // column margins, 8 the total. For i = 2 the loop below reads 5 for the row and 7 for the
  // column.
  const std::array<std::string, 9> textes = TextesTableau(*t, int16_t(k), DecimalesStats, pourcent);
  for (int i = 1; i <= 4; ++i) Y(i).SetCaption(textes[size_t(i - 1)]);
  for (int i = 1; i <= 2; ++i) {
    YLigne(i).SetCaption(textes[size_t(3 + i)]);
    Ycolonne(i).SetCaption(textes[size_t(5 + i)]);
  }
  YTotal.SetCaption(textes[8]);
  // Statistics 5 to 8 are shown without margins: the totals row, the totals heading and the row
  // margins are hidden, and the phi-square line appears instead.
  const bool ecarts = k >= 5 && k <= 8;
  CadreValeur(4).SetVisible(!ecarts);
  EtiValeur(5).SetVisible(!ecarts);
  for (int i = 1; i <= 2; ++i) ImageYLigne(i).SetVisible(!ecarts);
  if (ecarts) CPhi2.SetCaption(TexteCPhi2(*t, DecimalesStats, anglais));
  CPhi2.SetVisible(ecarts);
  CadreListe.SetVisible(LePlan == 2);
}

void DosterkStats::Decimales_Change() {
  const std::string texte = Decimales.Text();
  if (!EstNumerique(texte)) return;
  int16_t d = 0;
  try {
    d = vb::CInt(vb::Val(texte));
  } catch (const vb::RuntimeError&) {
    // A number beyond 16 bits, such as 40000, ends here with the previous decimals kept.
    return;  // the trap of this step: a run-time error ends it alone
  }
  DecimalesStats = d;
  const double v = vb::Val(texte);
  if (v >= 0 && v <= 9) {
    const std::string normal = std::to_string(d);
    if (texte != normal) Decimales.SetText(normal);
    Ascens.SetValue(d);
  } else {
    Decimales.SetText("");
  }
  ChoisitStatistique();
}

void DosterkStats::Decimales_LostFocus() {
  if (vb::Val(Decimales.Text()) == 0) Decimales.SetText("0");
}

void DosterkStats::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  KeyDown = [](int& keyCode, int shift) { GereToucheClavier(-1, keyCode, shift, -1); };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };
  OptionStats.On(&tk::OptionButton::Click, [this](int k) {
    // The Value test drops a click that does not leave its button selected.
    if (!dessin_ && OptionStats(k).Value()) EtapeSansErreur([this, k] { OptionStats_Click(k); });
  });
  CasePourcent.Click = [this] {
    if (dessin_) return;
    Pourcent = CasePourcent.Value() == 1;
    EtapeSansErreur([this] { ChoisitStatistique(); });
  };
  Decimales.Change = [this] {
    if (!dessin_) EtapeSansErreur([this] { Decimales_Change(); });
  };
  Decimales.GotFocus = [this] { SelectionneTout(Decimales); };
  Decimales.LostFocus = [this] { Decimales_LostFocus(); };
  // The bar changes only the text; storing the decimals and redrawing are left to the Change
  // handler of the box.
  auto ascenseur = [this] {
    if (!dessin_) Decimales.SetText(std::to_string(Ascens.Value()));
  };
  Ascens.Change = ascenseur;
  Ascens.Scroll = ascenseur;
  Ascens.LostFocus = [this] { Decimales_LostFocus(); };
  BoutonFermer.Click = [this] { DechargeFeuille(*this); };
  AgranditListeResultats.Click = [this] {
    int16_t choisi = 0;
    EtapeSansErreur([&] { AfficheListeAgrandie(ListeStats, ListeStats.List(0), "o", choisi, kAideDosterkStatistiques); });
  };
}
