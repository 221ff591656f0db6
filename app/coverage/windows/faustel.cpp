/*
 * Keeps the coverage window's controls in step with the model, design and parameter studied. The
 * handlers bound at construction record a choice in Modele, Plan or Parametre, then call
 * MiseAJour, which settles combinations the model does not have, relabels the panels and rebuilds
 * the method menu held by the main window. A changed input clears the results, while a changed
 * rate or limit type only redraws a visible curve. Each EtapeSansErreur call is a trap of its own:
 * an error, or a return inside it, ends that step and the next one still runs.
 */
#include "app/coverage/windows/faustel.h"

#include <filesystem>

#include "app/coverage/coverage_curve.h"
#include "app/coverage/coverage_inputs.h"
#include "app/coverage/windows/la_coherence.h"
#include "app/distributions/evaluation/curve_points.h"
#include "app/frequentist/interval_lists.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/output/simple_results_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/plotting/curve_plotter.h"
#include "app/support/file_operations.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// The "&" of a caption removed.
std::string SansEsperluette(std::string s) {
  std::string r;
  for (char c : s)
    if (c != '&') r += c;
  return r;
}

// Changes ASCII letters only; the bytes of accented letters pass through untouched.
std::string Minuscules(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

}  // namespace

Faustel::Faustel() : Form("Faustel", tk::FormKind::MdiChild) { LieEvenements(); }

Faustel::~Faustel() = default;

int16_t Faustel::Numero() const { return int16_t(vb::Val(Tag())); }

// Gives nullptr for a name it does not list or an index that is not loaded, so callers must test
// the result. The control still belongs to the window.
tk::Control* Faustel::Controle(const std::string& nom, int index) {
  if (nom == "CadreConfiance") return &CadreConfiance;
  if (nom == "ListeConfiance") return &ListeConfiance;
  if (nom == "OptioncCouverture" && OptioncCouverture.Exists(index)) return &OptioncCouverture(index);
  return nullptr;
}

// ---- Life cycle ----

void Faustel::Charge() {
  // The number comes first because the caption below is built from Tag.
  EtapeSansErreur([this] { PrendNumeroFenetre(*this, "V"); });
  EtapeSansErreur([this] {
    if (Modele == 0) return;
    SetCaption("'Faustel " + Tag() + " [" + Minuscules(SansEsperluette(OptionModele(Modele).Caption())) + "]'");
  });
  EtapeSansErreur([this] { TextesFaustel(*this); });
  Parametre = 1;
  TypeTaux = 1;
  EtapeSansErreur([this] {
    ListeConfiance.Clear();
    for (const char* a : {"0.005", "0.01", "0.025", "0.05"}) ListeConfiance.AddItem(a);
    // Entry 2 is "0.025". The text is then replaced by the level kept from the last closing, which
    // may be a typed value absent from the list.
    ListeConfiance.SetListIndex(2);
    if (NiveauMemorise.empty()) NiveauMemorise = "0.025";
    ListeConfiance.SetText(NiveauMemorise);
  });
  // Set only when still 0, so the limit type chosen earlier outlives a reopening, unlike Parametre
  // and TypeTaux, which restart at 1.
  if (TypeLimite == 0) TypeLimite = 1;
}

void Faustel::Decharge() {
  // The level is saved in a step apart, so the window number is released even if reading the list
  // fails.
  EtapeSansErreur([this] { NiveauMemorise = ListeConfiance.Text(); });
  EtapeSansErreur([this] { LibereNumeroFenetre(*this, "V"); });
  NumeroCouvertures = 0;
}

void Faustel::InitialiseFaustel(int16_t Mode) {
  Modele = Mode;
  EtapeSansErreur([this] { OptionModele(4).SetVisible(false); });
  EtapeSansErreur([this, Mode] {
    // An option already on is handled by a direct call; otherwise setting it is left to raise the
    // click. Either way the layout is worked out for Mode.
    if (OptionModele(Mode).Value()) OptionModele_Click(Mode);
    else OptionModele(Mode).SetValue(true);
  });
  EtapeSansErreur([this] {
    CaseTable.SetValue(tk::vbUnchecked);
    // Called outright so the panels match the cleared box whatever it held before.
    CaseTable_Click();
  });
}

// ---- Models, designs, parameters ----

void Faustel::OptionModele_Click(int i) {
  Modele = int16_t(i);
  EtapeSansErreur([&] { CadreNHyperG.SetVisible(i == 4); });
  EtapeSansErreur([&] {
    std::string nom = Minuscules(SansEsperluette(OptionModele(i).Caption()));
    if (!nom.empty()) nom[0] = char(std::toupper(static_cast<unsigned char>(nom[0])));
    SetCaption("'Faustel " + Tag() + " [" + nom + "]'");
  });
  // Passing false goes back to design mode: MiseAJour clears the table box.
  MiseAJour(false);
}

void Faustel::OptionInf_Click(int i) {
  Plan = int16_t(i);
  EtapeSansErreur([&] { Cadregroupes.SetVisible(i == 0); });
  EtapeSansErreur([&] { CaseTable.SetVisible(i != 2); });
  // The design number doubles as the parameter number. Design 0 gives parameter 0, which MiseAJour
  // turns into 1 for models 1 and 2 but leaves alone for model 3.
  Parametre = int16_t(i);
  MiseAJour(false);
  VideResultats();
}

void Faustel::OptionP_Click(int i) {
  Parametre = int16_t(i);
  // These options sit in the grid panel, so the window stays in grid mode.
  MiseAJour(true);
  VideResultats();
}

void Faustel::AjusteTexte() {
  const bool g = CaseTable.Value() == tk::vbChecked;
  // With the box's top at 1000 and the curve's at 3000, grid mode gives a height of 1950; without
  // the table, the inner area's foot replaces the curve's top.
  EtapeSansErreur([&] { Texte.SetHeight((g ? ImageCadreCourbe.Top() : ScaleHeight()) - Texte.Top() - 50); });
}

void Faustel::CaseTable_Click() {
  const bool g = CaseTable.Value() == tk::vbChecked;
  VideResultats();
  EtapeSansErreur([&] {
    CadreTable.SetVisible(g);
    CadreCTaux.SetVisible(g);
    CadreLim.SetVisible(g);
    ImageCadreMethode.SetVisible(g);
    CadrePasTable.SetVisible(!g);
  });
  // An empty caption means the method menu has not been filled yet.
  if (BoutonMethode.Caption().empty()) InitialiseMenuMethode();
  AjusteTexte();
  if (g) EtapeSansErreur([this] {
      // Grid mode starts on parameter 1. If that option is already on, only this step ends, and
      // MiseAJour below still runs.
      if (OptionP(1).Value()) return;
      OptionP(1).SetValue(true);
    });
  MiseAJour(g);
}

void Faustel::Optionn_Click(int) {
  VideResultats();
  EtapeSansErreur([this] {
    // Option 1 runs the grid over the size and option 2 over the parameter; only the quantity that
    // varies shows its second bound.
    const bool taille = Optionn(1).Value();
    Texten(2).SetVisible(taille);
    EtiqTrait(1).SetVisible(taille);
    TextePhi(2).SetVisible(Optionn(2).Value());
    EtiqTrait(2).SetVisible(Optionn(2).Value());
  });
}

void Faustel::OptioncCouverture_Click(int i) {
  TypeTaux = int16_t(i);
  // The results are kept, since only the rate drawn changes.
  if (ImageCadreCourbe.Visible()) TraceCourbe();
}

void Faustel::OptionLim_Click(int i) {
  TypeLimite = int16_t(i);
  if (ImageCadreCourbe.Visible()) TraceCourbe();
}

void Faustel::Texten_LostFocus() {
  EtapeSansErreur([this] {
    // The numeric test comes first, so LitNombre is reached only for text that reads as a number.
    if (!EstNumerique(Texten(1).Text()) || LitNombre(Texten(1)) == 0) Texten(1).SetText("1");
  });
}

void Faustel::Activation() {
  EtapeSansErreur([this] { MiseAJourFenetreActive(*this, true); });
  if (TailleParDefaut == 0) TailleParDefaut = 30;
  EtapeSansErreur([this] {
    if (!EstNumerique(Texten(1).Text()) || LitNombre(Texten(1)) <= 0) Texten(1).SetText(std::to_string(TailleParDefaut));
  });
}

void Faustel::MiseEnPageUnParametre() {
  EtapeSansErreur([this] {
    // Undoes what a two-parameter layout left behind: both grid choices are enabled again and the
    // panel goes from 1350 back to 975.
    Optionn(1).SetEnabled(true);
    Optionn(2).SetEnabled(true);
    Optionn(3).SetVisible(false);
    CadreLambda.SetVisible(false);
    CadreOptionTable.SetHeight(975);
  });
}

// The order matters: designs are shown or hidden before Plan is checked against them, and
// Parametre is settled before the menu and captions that read it. Etable is true for grid mode and
// false for design mode.
void Faustel::MiseAJour(bool Etable) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([this] {
    OptionInf(1).SetVisible(Modele == 1 || Modele == 3);
    OptionInf(2).SetVisible(Modele == 3);
    OptionInf(3).SetVisible(Modele == 1);
    OptionInf(4).SetVisible(Modele == 1);
  });
  // A design the model has not (strata kept from a Poisson window of the same
  // number, or left by a change of model) gives way to the ratio, else to one
  // group: hidden, it left the window with no design shown and its Table box
  // hidden.
  E([this] {
    if (Plan >= 0 && Plan <= 4 && OptionInf(Plan).Visible() && OptionInf(Plan).Value()) return;
    const int plan = Plan >= 0 && Plan <= 4 && OptionInf(Plan).Visible() ? Plan : OptionInf(1).Visible() ? 1 : 0;
    // Plan 2 kept while Modele is 1 has its option hidden, so design 1 is chosen; under model 2,
    // design 1 is hidden too and design 0 is taken.
    OptionInf(plan).SetValue(true);
  });
  E([this] {
    OptionP(0).SetVisible(false);
    // Emptied here and refilled by InitialiseMenuMethode; if no menu could be built it stays
    // empty, and CaseTable_Click tries again.
    BoutonMethode.SetCaption("");
  });
  auto grandesProportions = [this] {
    // Values left from a model whose parameter may exceed 1 are replaced, so a rate of 3 becomes
    // .01 as the lower bound.
    if (LitNombre(TextePhi(1)) > 0.9999) TextePhi(1).SetText(".01");
    if (LitNombre(TextePhi(2)) > 0.9999) TextePhi(2).SetText(".99");
  };
  auto deuxParametres = [this](const std::string& etiquette) {
    // The parameter grid is selected before the size grid is disabled, so the disabled option is
    // not the one in force.
    Optionn(2).SetValue(true);
    Optionn(1).SetEnabled(false);
    EtiqParam2.SetCaption(etiquette);
    CadreLambda.SetVisible(true);
    CadreOptionTable.SetHeight(1350);
  };
  if (Modele == 3) {
    E([this] { CadreOptionParam.SetVisible(true); });
    E([this] { CadrePhi(1).SetCaption(" l1            l2 "); });
    E([this] {
      OptionP(1).SetCaption("l");
      OptionP(0).SetCaption("hl");
      OptionP(0).SetVisible(true);
      OptionP(2).SetCaption("t=l1/l2");
      OptionP(3).SetVisible(false);
      OptionP(4).SetVisible(false);
    });
    if (Parametre > 1) {
      E([this] {
        // Model 3 does the reverse of deuxParametres: with two rates the grid runs over the size,
        // and the parameter grid is disabled.
        Optionn(1).SetValue(true);
        Optionn(2).SetEnabled(false);
        EtiqParam2.SetCaption("l2");
        CadreLambda.SetVisible(true);
        CadreOptionTable.SetHeight(1350);
      });
    } else {
      MiseEnPageUnParametre();
    }
  } else if (Modele == 4) {
    E([this] { CadrePhi(1).SetCaption(" j1            j2 "); });
    E([this] { OptionInf(0).SetValue(true); });
    E([this] { OptionP(1).SetCaption("j"); });
    E(grandesProportions);
    E([this] {
      CadreLambda.SetVisible(false);
      CadreOptionTable.SetHeight(975);
      CadreOptionParam.SetVisible(false);
      OptionP(3).SetVisible(false);
      OptionP(4).SetVisible(false);
    });
    E([this] {
      Optionn(2).SetValue(true);
      Optionn(1).SetEnabled(false);
    });
  } else {
    E([this] { CadreOptionParam.SetVisible(Modele == 1); });
    E([this] { CadrePhi(1).SetCaption(" j1            j2 "); });
    // Parameter 0 exists for model 3 only, and model 2 has just parameter 1.
    if (Parametre == 0 || Modele == 2) Parametre = 1;
    E([this] {
      OptionP(1).SetCaption("j");
      OptionP(2).SetCaption("t=j1/j2");
      OptionP(3).SetVisible(Modele == 1);
      OptionP(4).SetVisible(Modele == 1);
    });
    if (Parametre == 1) {
      MiseEnPageUnParametre();
      E([&] {
        if (OptionP(1).Value()) grandesProportions();
      });
    } else {
      const bool odds = Parametre == 4;
      E([&] { deuxParametres(odds ? "j2/(1-j2)" : "j2"); });
      if (odds) E([this] { CadrePhi(1).SetCaption(" j1/(1-j1)  j2/(1-j2) "); });
    }
  }
  E([this] {
    Etiqn2.SetVisible(Parametre != 1);
    Texten(2).SetVisible(Parametre != 1);
  });
  // Must follow the choice of Parametre above, because the list of methods depends on it.
  InitialiseMenuMethode();
  E([this] {
    const bool negative = Modele == 2;
    Cadren(1).SetCaption(negative ? " a1            a2 " : " n1            n2 ");
    Optionn(1).SetCaption(Parametre == 1 ? (negative ? "a" : "n") : (negative ? "a1" : "n1"));
    Etiqn2.SetCaption(negative ? "a2" : "n2");
  });
  E([this] {
    const std::string p = OptionP(Parametre).Caption();
    // The first letter names the grid's axis: "t=j1/j2" gives "t".
    Optionn(2).SetCaption(p.substr(0, 1));
    OptionC(0).SetCaption(Optionn(2).Caption());
  });
  E([&] {
    // Design 2 has no table box, except when grid mode is already on and the box is needed to
    // leave it.
    CaseTable.SetVisible(Plan != 2 || Etable);
    CaseTable.SetValue(Etable ? tk::vbChecked : tk::vbUnchecked);
  });
  E([&] {
    BoutonCoherence.SetVisible(Parametre == 1 && Etable);
    BoutonCoherence.ZOrder(0);
  });
  // F1 opens the page of the design studied: one sample, or two (a ratio, a
  // difference, an odds ratio, strata).
  const bool deux = Etable ? Parametre >= 2 : Plan != 0;
  // Grid mode goes by the parameter and design mode by the design, so design 0 opens the
  // one-sample page even if two parameters were studied before.
  SetHelpContextID(deux ? kAideCouvertureDeuxEchantillons : kAideCouvertureUnEchantillon);
}

// ---- The method menu ----

void Faustel::InitialiseMenuMethode() {
  std::vector<std::string> L;
  try {
    AvisCalcul avis;
    const auto libelles = LibellesMethodes(Modele, Parametre, *Routines, avis);
    // Notices are shown before the test, so they appear even when no label came back. In that case
    // the earlier menu and indices stay.
    MontreAvis(avis);
    if (!libelles) return;
    L = *libelles;
  } catch (const vb::RuntimeError&) {
    return;  // the trap of this step: a run-time error ends it alone
  }
  // Set before the main window is looked for, so the indices are right even without a menu to show
  // them.
  IndicesMethodes = IndicesDesMethodes(L);
  if (!ExisteFenetreMdi()) return;
  tk::MenuArray& menu = FenetreMdi().MenuMethode;
  EtapeSansErreur([&] {
    // Goes down from the top and stops at 2; entry 1 is kept and reused for the first method.
    for (int i = menu.UBound(); i >= 2; --i)
      if (menu.Exists(i)) menu.Unload(i);
    if (!menu.Exists(1)) menu.Load(1);
  });
  for (size_t p = 1; p <= IndicesMethodes.size(); ++p)
    EtapeSansErreur([&] {
      tk::Menu& item = p == 1 ? menu(1) : menu.Load(int(p));
      // Menu positions start at 1 and the vector at 0. With indices {0, 3}, entry 2 shows L[3] and
      // carries the tag "3".
      const int16_t indice = IndicesMethodes[p - 1];
      item.SetCaption(L[size_t(indice)]);
      item.SetTag(std::to_string(indice));
    });
  // A rebuilt list goes back to its first method, since an old position could now name another
  // one.
  PositionMethode = 1;
  EtapeSansErreur([&] {
    BoutonMethode.SetCaption(menu(1).Caption());
    BoutonMethode.SetTag("1");
  });
}

// A dismissed menu leaves MethodeCouverture at 0 and the window keeps its method.
void Faustel::BoutonMethode_Click() {
  if (!ExisteFenetreMdi()) return;
  frmMdi& f = FenetreMdi();
  // Cleared before the popup so that a value left from an earlier choice is not taken for a new
  // one. Picking the current method again also leaves the results in place.
  MethodeCouverture = 0;
  EtapeSansErreur([&] { PopupMenu(f.MenuOptionCouverture, ImageCadreMethode.Left(), Texte.Top()); });
  if (MethodeCouverture == 0 || MethodeCouverture == PositionMethode) return;
  VideResultats();
  PositionMethode = MethodeCouverture;
  EtapeSansErreur([&] {
    BoutonMethode.SetCaption(f.MenuMethode(PositionMethode).Caption());
    BoutonMethode.SetTag(std::to_string(PositionMethode));
  });
}

void Faustel::VideResultats() {
  EtapeSansErreur([this] { Texte.SetText(""); });
  // A separate step, so the curve is hidden even if clearing the text fails.
  EtapeSansErreur([this] { CacheCourbe(); });
}

void Faustel::CacheCourbe() {
  ImageCadreCourbe.SetVisible(false);
  ImageCadreBoutonscourbe.SetVisible(false);
  ImageCadreOptions.SetVisible(false);
}

// ---- Events ----

void Faustel::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) { Decharge(); };
  Activate = [this] { Activation(); };
  OptionModele.On(&tk::OptionButton::Click, [this](int i) { OptionModele_Click(i); });
  OptionInf.On(&tk::OptionButton::Click, [this](int i) { OptionInf_Click(i); });
  OptionP.On(&tk::OptionButton::Click, [this](int i) { OptionP_Click(i); });
  Optionn.On(&tk::OptionButton::Click, [this](int i) { Optionn_Click(i); });
  OptioncCouverture.On(&tk::OptionButton::Click, [this](int i) { OptioncCouverture_Click(i); });
  OptionLim.On(&tk::OptionButton::Click, [this](int i) { OptionLim_Click(i); });
  Optiong.On(&tk::OptionButton::Click, [this](int) { VideResultats(); });
  CaseTable.Click = [this] { CaseTable_Click(); };
  // The window fitted to the frame after its opening is shorter than designed.
  Resize = [this] { AjusteTexte(); };
  // Shared by the input boxes: an edit removes results computed from the former values.
  auto vide = [this](int) { VideResultats(); };
  Texten.On(&tk::TextBox::Change, vide);
  Texteng.On(&tk::TextBox::Change, vide);
  TextePhi.On(&tk::TextBox::Change, vide);
  TextePhig.On(&tk::TextBox::Change, vide);
  Texten.On(&tk::TextBox::GotFocus, [this](int i) { EtapeSansErreur([this, i] { SelectionneTout(Texten(i)); }); });
  Texten.On(&tk::TextBox::LostFocus, [this](int) { Texten_LostFocus(); });
  ListeConfiance.Change = [this] { VideResultats(); };
  // Both events are bound because a level can be typed or picked from the list.
  ListeConfiance.Click = [this] { VideResultats(); };
  BoutonMethode.Click = [this] { BoutonMethode_Click(); };
  BoutonCouverture.Click = [this] { BoutonCouverture_Click(); };
  BoutonAnnuler.Click = [this] { DechargeFeuille(*this); };
  BoutonOptions.Click = [this] { BoutonOptions_Click(); };
  BoutonLoupe.Click = [this] { BoutonLoupe_Click(); };
  BoutonCoherence.Click = [this] { BoutonCoherence_Click(); };
  BoutonTexte.Click = [this] { BoutonTexte_Click(); };
  BoutonBitmap.Click = [this] { BoutonBitmap_Click(); };
  BoutonPressePapier.Click = [this] { BoutonPressePapier_Click(); };
  Chrono.TimerEvent = [this] {
    // The timer stops itself at its first tick, so the icon is hidden once per start.
    Chrono.SetEnabled(false);
    BoutonOK.SetVisible(false);
  };
  Courbe.MouseMove = [this](int, int, double x, double) { Courbe_MouseMove(x); };
}

void InstalleFenetresCouvertures() {
  FenetresCouvertures.Fabrique = [] { return std::make_unique<Faustel>(); };
  InitialiseFaustel = [](tk::Form& w, int modele) {
    // The hook receives a plain Form, and one of another kind is left alone. The set-up runs
    // before Show, so the window appears with its model in place.
    if (auto* f = dynamic_cast<Faustel*>(&w)) {
      f->InitialiseFaustel(int16_t(modele));
      f->Show();
    }
  };
}
