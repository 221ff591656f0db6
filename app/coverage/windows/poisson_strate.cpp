/*
 * Turns rows of stratum inputs into pooled sums, a drawn law with its moments, or a simulated
 * coverage report. An opening through initialisePoissonStrate sizes the per-caller tables, refills
 * the controls from them, shows the window modally, and hands results back once it is closed with
 * OK. While the window is open, the handlers clear the old results with VideResultats and then
 * call dessinecourbe, which does nothing as long as ResultatsAffiches or EnInitialisation is
 * nonzero. The order clear, then draw, is therefore required after any change of input. Enregistre
 * copies the controls back into the caller's tables before OK or Close unloads the window.
 */
#include "app/coverage/windows/poisson_strate.h"

#include <algorithm>
#include <cmath>

#include "app/coverage/poisson_strata.h"
#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/draws/plotting_range.h"
#include "app/mainwindow/options.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/plotting/sample_plot/sample_plot.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The plotted range of the variable.
constexpr double kSupportMax = 1e100;
constexpr double kPrecision = 1e-10;

// A control the caller lacks is a run-time error of the set-up.
tk::Control& Exige(tk::Control* c) {
  if (!c) vb::Raise(vb::err::InvalidArgument);
  return *c;
}

// Gives the text of a box or list, and the caption of any other kind of control. A null control
// raises through Exige, so a missing caller control ends the set-up instead of being read as
// empty.
std::string TexteDe(tk::Control* c) {
  Exige(c);
  if (auto* b = dynamic_cast<tk::TextBox*>(c)) return b->Text();
  if (auto* l = dynamic_cast<tk::ComboBox*>(c)) return l->Text();
  if (auto* l = dynamic_cast<tk::ListBox*>(c)) return l->Text();
  return LibelleControle(*c);
}

}  // namespace

// The window is built at the first call and lives until the program ends, which is what lets the
// strata, the chosen row and the mode survive from one opening to the next.
PoissonStrate& FeuillePoissonStrate() {
  static PoissonStrate fenetre;
  return fenetre;
}

PoissonStrate::PoissonStrate() : FenetreMelange("PoissonStrate", tk::FormKind::Dialog) { LieEvenements(); }

// Looks up this window's controls by name. The index counts for Etiqmoments alone and is ignored
// for the single controls; an unknown name or an index not loaded gives null rather than an error.
tk::Control* PoissonStrate::Controle(const std::string& nom, int index) {
  auto element = [index](auto& array) -> tk::Control* { return array.Exists(index) ? &array(index) : nullptr; };
  if (nom == "BoutonAnnuler") return &BoutonAnnuler;
  if (nom == "BoutonF") return &BoutonF;
  if (nom == "BoutonSimuler") return &BoutonSimuler;
  if (nom == "EtiDeci") return &EtiDeci;
  if (nom == "BoutonCalcule") return &BoutonCalcule;
  if (nom == "Etiqmoments") return element(Etiqmoments);
  if (nom == "MessageCourbe") return &MessageCourbe;
  if (nom == "BoutonPressePapier") return &BoutonPressePapier;
  if (nom == "BoutonBitmap") return &BoutonBitmap;
  if (nom == "BoutonTexte") return &BoutonTexte;
  return nullptr;
}

// ---- Life cycle ----

void PoissonStrate::Charge() {
  // The boxes of an earlier opening are gone.
  BoiteActive = nullptr;
  EtapeSansErreur([this] { CentreFeuille(*this); });
  TextesPoissonStrate(*this);
  EtapeSansErreur([this] {
    // Index 2, counted from 0, is 0.025, the same value as the text set below.
    for (const char* n : {"0.005", "0.01", "0.025", "0.05"}) ListeConfiance.AddItem(n);
    ListeConfiance.SetListIndex(2);
    ListeConfiance.SetText("0.025");
  });
}

// Sized at the first opening; a caller numbered beyond them makes them grow,
// keeping what they hold.
void PoissonStrate::Tables(int16_t Nd) {
  // Caller numbers index the tables directly from 0, hence the extra place: with a maximum of 10
  // windows and caller 12, 13 entries are needed.
  const size_t appelants = size_t(std::max<int>(MaxFenetresAnalyse, NFeuille)) + 1;
  // Testing the first table alone is enough, because the tables are resized together and each
  // caller's row is given the same length.
  if (StratesCochees.size() >= appelants && !StratesCochees.empty() &&
      StratesCochees[0].size() >= size_t(Nd) + 1)
    return;
  // Both sizes are the larger of the need and the present size, so a caller with fewer strata
  // never cuts off what another caller kept. With 6 lines held and Nd at 3, the 6 lines stay.
  const size_t n = std::max(appelants, StratesCochees.size());
  const size_t lignes = std::max(size_t(Nd) + 1, StratesCochees.empty() ? 0 : StratesCochees[0].size());
  for (auto* t : {&StratesCochees, &StratesChoisies}) {
    t->resize(n);
    for (auto& r : *t) r.resize(lignes, 0);
  }
  for (auto* t : {&TextesParam0, &TextesParam1, &TextesParam2, &TextesParam3}) {
    t->resize(n);
    for (auto& r : *t) r.resize(lignes);
  }
  PlusieursStrates.resize(n, false);
}

// The reference arguments are written after the window has closed, and then only if OK was taken;
// Cancel, Close and a failed set-up leave them as the caller passed them. NF selects the caller's
// tables and also the mode, since 0 means simulation.
void PoissonStrate::initialisePoissonStrate(AppelantPoissonStrate& F, int16_t NF, int16_t, const std::string& CM,
                                            int16_t Nd, double& rP1, double& rQ1, double& rP2, double& rQ2,
                                            int16_t& OptionInfAppelant, std::string& TStrate) {
  tk::SetMousePointer(tk::vbHourglass);
  try {
    Feuille = &F;
    // Must be set before the first Simulation() below, which reads it, and before Tables, which
    // sizes by it.
    NFeuille = NF;
    // Cleared at each opening, since the object outlives the window and an earlier OK would
    // otherwise be taken for this one.
    OKStrates = 0;
    // A negative number would become a huge index once converted to size_t. The raise lands in the
    // handler below, which unloads the window.
    if (NF < 0) vb::Raise(vb::err::Subscript);
    Tables(Nd);
    if (TypeRepartition == 0) TypeRepartition = 1;
    OptionRepartition(TypeRepartition).SetValue(true);
    OptionRepartition_Click(TypeRepartition);
    if (!Simulation()) {
      const tk::Colour fond = dynamic_cast<tk::PictureBox&>(Exige(F.Controle("Courbe", -1))).BackColor();
      Courbe.SetBackColor(fond);
      Message(0).SetBackColor(fond);
      CadreCourbe.SetBackColor(fond);
    }
    Decimales.SetText(std::to_string(NombreDecimales));
    SetCaption(CM);
    NombreComposantes = Nd;
    EtiqParametre(1).SetCaption("n1");
    EtiqParametre(3).SetCaption("n2");
    if (!Simulation()) {
      EtiqParametre(0).SetCaption("S1");
      EtiqParametre(2).SetCaption("S2");
      Etiqmoments(1).SetCaption(TexteDe(F.Controle("Etiqmoments", 1)));
      Etiqmoments(2).SetCaption(TexteDe(F.Controle("Etiqmoments", 2)));
      EtiDeci.SetCaption(TexteDe(F.Controle("EtiDecimales", -1)));
      if (NombreDecimales == 0) NombreDecimales = int16_t(std::nearbyint(ValeurTexte(TexteDe(F.Controle("Decimales", 0)))));
    } else {
      for (int c : {0, 2}) {
        EtiqParametre(c).SetFontName("symbol");
        EtiqParametre(c).SetCaption(c == 0 ? "l1" : "l2");
      }
      CadreInference.SetVisible(false);
      for (const char* n : {"1000", "5000", "10000", "50000", "100000", "500000", "1000000"}) ListeTirages.AddItem(n);
      // Index 4, counted from 0, preselects 100000 draws.
      ListeTirages.SetListIndex(4);
      CadreSimulation.SetVisible(true);
      CadreConfiance.SetCaption(TexteDe(F.Controle("CadreConfiance", -1)));
      tk::Control* niveau = &Exige(F.Controle("ListeConfiance", -1));
      const std::string lu = FormateNombreLibre(LitNombre(TexteDe(niveau)));
      if (auto* l = dynamic_cast<tk::ComboBox*>(niveau)) l->SetText(lu);
      else if (auto* b = dynamic_cast<tk::TextBox*>(niveau)) b->SetText(lu);
    }
    // From here to the reset, dessinecourbe returns at once, so the clicks and text changes caused
    // by filling the rows do not compute on half-filled inputs.
    EnInitialisation = -1;

    // Rows 2 to Nd: copies of row 1, 320 twips apart.
    const int haut1 = Param1(1).Top();
    for (int l = 2; l <= Nd; ++l) {
      // Row 3, for example, sits 640 twips below row 1.
      const int haut = haut1 + 320 * (l - 1);
      CaseDistribution.Load(l).Move(CaseDistribution(1).Left(), haut);
      Param0.Load(l).Move(Param0(1).Left(), haut);
      Param1.Load(l).Move(Param1(1).Left(), haut);
      Param2.Load(l).Move(Param2(1).Left(), haut);
      Param3.Load(l).Move(Param3(1).Left(), haut);
      OptionDistribution.Load(l).Move(OptionDistribution(1).Left(), haut);
      // The ampersand makes the digit after it the access key of the button.
      CaseDistribution(l).SetCaption("&" + std::to_string(l));
      OptionDistribution(l).SetCaption("&" + std::to_string(l));
      for (tk::Control* c : std::initializer_list<tk::Control*>{&CaseDistribution(l), &Param0(l), &Param1(l), &Param2(l),
                                                                &Param3(l), &OptionDistribution(l)})
        c->SetVisible(true);
      CaseDistribution(l).SetValue(tk::vbUnchecked);
    }
    // The frame ends 400 twips below the top of the last row, and the operations box is then
    // placed 25 twips above its bottom edge, so the height has to be set first.
    CadreDistributions.SetHeight(Param1(Nd).Top() + 400);
    CadreOperations.SetTop(CadreDistributions.Height() - 25 - CadreOperations.Height());

    // The caller's inputs.
    const size_t a = size_t(NFeuille);
    CaseMelange(1).SetValue(PlusieursStrates[a]);
    for (int i = 1; i <= Nd; ++i) {
      const size_t r = size_t(i);
      if (StratesCochees[a][r] != 0) CaseDistribution(i).SetValue(tk::vbChecked);
      Param0(i).SetText(TextesParam0[a][r]);
      Param1(i).SetText(TextesParam1[a][r]);
      Param2(i).SetText(TextesParam2[a][r]);
      Param3(i).SetText(TextesParam3[a][r]);
    }
    // The buttons show the kept quantity; one of the other frame gives this
    // frame's design choice.
    const int16_t premier = Simulation() ? 3 : 0;
    // Modes 0 to 2 belong to inference and 3 to 5 to simulation. A mode 4 left by a simulation is
    // outside 0 to 2 when a proportions window opens, so mode 0 is shown; reopened for simulation,
    // 4 is kept.
    const int16_t montre = ModeInference >= premier && ModeInference <= premier + 2 ? ModeInference : premier;
    OptionInf(montre).SetValue(true);
    ModeInference = montre;

    // Both flags must be 0 before the clicks below, or dessinecourbe would return without drawing
    // the first curve.
    EnInitialisation = 0;
    ResultatsAffiches = 0;
    if (ChoixDistribution == 0) ChoixDistribution = 1;
    // A button already on is handled by a direct call; otherwise setting its value is left to
    // raise the click.
    if (OptionDistribution(ChoixDistribution).Value()) OptionDistribution_Click(ChoixDistribution);
    else OptionDistribution(ChoixDistribution).SetValue(true);
    // OptionDistribution_Click has just switched the window to single-row mode, so the caller's
    // kept mode has to be restored after it, not before.
    const int mode = PlusieursStrates[a] ? 1 : 0;
    if (CaseMelange(mode).Value()) CaseMelange_Click(mode);
    else CaseMelange(mode).SetValue(true);
  } catch (const vb::RuntimeError&) {
    EnInitialisation = 0;
    tk::SetMousePointer(tk::vbDefault);
    DechargeFeuille(*this);
    return;
  }
  tk::SetMousePointer(tk::vbDefault);
  // Opened modally: the lines below run once a handler has unloaded the window, and OKStrates then
  // tells how it was closed.
  AfficheFeuille(*this, 1);
  if (OKStrates == -1) {
    OptionInfAppelant = OptionInfRendue(ModeInference, OptionInfAppelant);
    // These sums come from the last dessinecourbe. They match the kept texts because Enregistre
    // calls it before OK is recorded, and it skips the work only when the results shown are still
    // current.
    rP1 = P1;
    rQ1 = Q1;
    rP2 = P2;
    rQ2 = Q2;
    std::vector<TextesStrate> prises;
    const size_t a = size_t(NFeuille);
    for (int k = 1; k <= NombreComposantes; ++k) {
      const size_t r = size_t(k);
      // The rows go back with their number, counted from 1, and their texts as typed, not as the
      // numbers read from them.
      if (StratesChoisies[a][r] != 0)
        prises.push_back({int16_t(k), TextesParam0[a][r], TextesParam1[a][r], TextesParam2[a][r], TextesParam3[a][r]});
    }
    TStrate = TexteStrates(prises);
  }
  DechargeFeuille(*this);
  tk::SetMousePointer(tk::vbDefault);
}

// ---- Rows and modes ----

bool PoissonStrate::PlusieursChoisies() { return CaseMelange(1).Value(); }

// Columns 0 to 3 follow the numbering of EtiqParametre, on which NomChamp also relies; any value
// other than 0 to 2 gives the last column.
tk::TextBox& PoissonStrate::Boite(int colonne, int Index) {
  switch (colonne) {
    case 0: return Param0(Index);
    case 1: return Param1(Index);
    case 2: return Param2(Index);
    default: return Param3(Index);
  }
}

// Greys and disables the rows that do not count. The check box decides when several strata are
// allowed, the option button otherwise, the same test as in LignesPrises and BoitesLues; the three
// must stay in step.
void PoissonStrate::CouleursTextes() {
  bool plusieurs = false;
  EtapeSansErreur([&] { plusieurs = PlusieursChoisies(); });
  for (int k = 1; k <= NombreComposantes; ++k) {
    bool active = true;
    EtapeSansErreur([&] {
      active = plusieurs ? CaseDistribution(k).Value() == tk::vbChecked : OptionDistribution(k).Value();
    });
    for (int c = 0; c <= 3; ++c)
      EtapeSansErreur([&] {
        Boite(c, k).SetEnabled(active);
        Boite(c, k).SetBackColor(active ? tk::kWindowBackground : tk::kButtonFace);
      });
  }
}

// Shows check boxes or option buttons according to Index. The steps after that read the mode from
// the CaseMelange button itself, so the button must already be on when this is called.
void PoissonStrate::CaseMelange_Click(int Index) {
  const bool plusieurs = Index == 1;
  for (int k = 1; k <= NombreComposantes; ++k) {
    EtapeSansErreur([&] { OptionDistribution(k).SetVisible(!plusieurs); });
    EtapeSansErreur([&] { CaseDistribution(k).SetVisible(plusieurs); });
  }
  CouleursTextes();
  VideResultats();
  dessinecourbe();
}

void PoissonStrate::OptionDistribution_Click(int Index) {
  // Ignores the button being turned off, so a change of row is handled once, by the row that was
  // chosen.
  if (!OptionDistribution(Index).Value()) return;
  // Choosing one row implies the single-row mode, whether or not it was on.
  EtapeSansErreur([this] {
    if (CaseMelange(0).Value()) CaseMelange_Click(0);
    else CaseMelange(0).SetValue(true);
  });
  CouleursTextes();
  VideResultats();
  dessinecourbe();
  // The focus moves last, to the first box of the chosen row, which CouleursTextes has enabled by
  // then.
  EtapeSansErreur([&] { DonneFocus(Param0(Index)); });
}

void PoissonStrate::CaseDistribution_Click(int Index) { ComposanteCochee(CaseDistribution, Param0, Index); }

void PoissonStrate::OptionInf_Click(int Index) {
  // Stored before the redraw, which reads it to pick the law.
  ModeInference = int16_t(Index);
  VideResultats();
  dessinecourbe();
}

// Exchanges the two samples in every row, taken or not: a row 5, 10, 8, 20 becomes 8, 20, 5, 10.
// Both texts are read before either is written, so neither is lost.
void PoissonStrate::BoutonPermute_Click(int) {
  for (int k = 1; k <= NombreComposantes; ++k)
    EtapeSansErreur([&] {
      for (auto [x, y] : {std::pair{0, 2}, std::pair{1, 3}}) {
        const std::string a = Boite(x, k).Text(), b = Boite(y, k).Text();
        Boite(x, k).SetText(b);
        Boite(y, k).SetText(a);
      }
    });
  VideResultats();
  dessinecourbe();
}

// Turns the buttons into marks of -1 or 0 in StratesChoisies, the table that the computation, the
// simulation and the returned strata read instead of the controls.
void PoissonStrate::LignesPrises() {
  const bool plusieurs = PlusieursChoisies();
  const size_t a = size_t(NFeuille);
  for (int i = 1; i <= NombreComposantes; ++i) {
    const bool prise = plusieurs ? CaseDistribution(i).Value() == tk::vbChecked : OptionDistribution(i).Value();
    StratesChoisies[a][size_t(i)] = prise ? -1 : 0;
  }
}

// ---- Closing ----

bool PoissonStrate::Enregistre() {
  // Refused before anything is written, so an unreadable box leaves the kept tables untouched.
  if (RefuseIllisible()) return false;
  try {
    const size_t a = size_t(NFeuille);
    for (int i = 1; i <= NombreComposantes; ++i) {
      // The ticks are kept apart from the rows taken, so they come back at the next opening even
      // if the window was closed in single-row mode.
      StratesCochees[a][size_t(i)] = CaseDistribution(i).Value() == tk::vbChecked ? -1 : 0;
      // Updated in single-row mode alone; with several strata the last single choice is
      // remembered.
      if (OptionDistribution(i).Value() && !PlusieursChoisies()) ChoixDistribution = int16_t(i);
    }
    LignesPrises();
    // Every value is accepted: the check reads the boxes of the rows taken.
    for (int i = 1; i <= NombreComposantes; ++i)
      if (StratesChoisies[a][size_t(i)] != 0)
        for (int c = 1; c <= 3; ++c) FixeValeurControle(Boite(c, i).Text(), bof);
    // Brings P1, Q1, P2 and Q2 up to date when typing has cleared the results; otherwise it
    // returns at once.
    dessinecourbe();
    for (int i = 1; i <= NombreComposantes; ++i) {
      const size_t r = size_t(i);
      TextesParam0[a][r] = Param0(i).Text();
      TextesParam1[a][r] = Param1(i).Text();
      TextesParam2[a][r] = Param2(i).Text();
      TextesParam3[a][r] = Param3(i).Text();
    }
    PlusieursStrates[a] = PlusieursChoisies();
  } catch (...) {
    // Anything thrown becomes a message and a false result, on which both callers leave the window
    // open.
    AfficheMessageNumero(3, 22, "", "");
    return false;
  }
  return true;
}

// OK is taken only once everything is kept: a failed OK followed by Cancel returns nothing.
void PoissonStrate::BoutonGo_Click() {
  if (!Enregistre()) return;
  // Set before the unload, because initialisePoissonStrate reads it as soon as the window is gone.
  OKStrates = -1;
  DechargeFeuille(*this);
}

void PoissonStrate::BoutonF_Click() {
  // Keeps the inputs for the next opening without setting OKStrates, so the caller's variables do
  // not change.
  if (Enregistre()) DechargeFeuille(*this);
}

// Nothing is kept: the next opening shows the inputs of the last successful Enregistre.
void PoissonStrate::BoutonAnnuler_Click() { DechargeFeuille(*this); }

// ---- Computing and drawing ----

void PoissonStrate::VideResultats() {
  EtapeSansErreur([this] {
    // Text and background take the same colour, which makes the message invisible without hiding
    // the label.
    MessageImpropre.SetBackColor(CaseMelange(1).BackColor());
    MessageImpropre.SetForeColor(CaseMelange(1).BackColor());
  });
  EtapeSansErreur([this] { ListeResultats.Clear(); });
  EtapeSansErreur([this] { ImageCadreMoments.SetVisible(false); });
  EtapeSansErreur([this] { Courbe.Cls(); });
  EtapeSansErreur([this] { CadreCourbe.SetVisible(false); });
  EtapeSansErreur([this] { Message(0).SetVisible(false); });
  // Lets the next dessinecourbe compute again.
  ResultatsAffiches = 0;
  ValeursCourbes.clear();
}

// Lists the boxes whose content counts, four for each row taken. It reads the buttons directly, so
// it does not depend on LignesPrises having run.
std::vector<tk::TextBox*> PoissonStrate::BoitesLues() {
  std::vector<tk::TextBox*> boites;
  const bool plusieurs = PlusieursChoisies();
  for (int i = 1; i <= NombreComposantes; ++i)
    if (plusieurs ? CaseDistribution(i).Value() == tk::vbChecked : OptionDistribution(i).Value())
      for (int c = 0; c <= 3; ++c) boites.push_back(&Boite(c, i));
  return boites;
}

std::string PoissonStrate::NomChamp(const tk::TextBox& box) {
  const std::string& nom = box.Name();
  // The names Param0 to Param3 have six characters, the last being the column. Param2 in row 3
  // thus gives the name of label 2 followed by ", ligne 3" in French; other boxes keep their own
  // name.
  if (nom.size() != 6 || nom.rfind("Param", 0) != 0) return box.Name();
  return NomDeChamp(EtiqParametre(nom[5] - '0')) + (Langue == 0 ? ", ligne " : ", row ") +
         std::to_string(box.Index());
}

void PoissonStrate::dessinecourbe() {
  // Nothing to do while the results shown are current, during the set-up, or before a caller has
  // given the number of rows.
  if (ResultatsAffiches != 0 || EnInitialisation != 0 || NombreComposantes == 0) return;
  // A box that is no number is refused where it is typed, never read as 0.
  if (BoiteIllisible()) return;
  const AvantDessin avant = GardeDessin();
  // A mode without a law code is a normal outcome with nothing to draw, whereas a law whose curve
  // is missing is a failure; the two flags tell these apart after the computation.
  bool dessine = false, loiSansCourbe = true;
  try {
    const int16_t d = NombreDecimales;
    // The marks must follow the buttons before the loop below reads them.
    LignesPrises();
    std::vector<StratePoisson> prises;
    const size_t a = size_t(NFeuille);
    for (int i = 1; i <= NombreComposantes; ++i) {
      if (StratesChoisies[a][size_t(i)] == 0) continue;
      prises.push_back({FixeValeurControle(Param0(i).Text(), bof), FixeValeurControle(Param1(i).Text(), bof),
                        FixeValeurControle(Param2(i).Text(), bof), FixeValeurControle(Param3(i).Text(), bof)});
    }
    const SommesStrates s = RegroupeStrates(prises);
    // Kept in members because OK returns them to the caller, even when the law has no curve.
    P1 = s.P1;
    P2 = s.P2;
    Q1 = s.Q1;
    Q2 = s.Q2;
    const LoiStrates loi = LoiDesStrates(ModeInference, s);
    loiSansCourbe = loi.code.empty();
    if (!loiSansCourbe) {
      // One component: weight 1, the scale as the component's.
      const std::vector<double> W{0, 1}, A{0, loi.a}, B{0, loi.b}, Z{0, 0}, S{0, loi.echelle};
      // The vectors above are filled from index 1: entry 1 holds the single component and entry 0
      // is a filler.
      SortiesMoments m;
      MomentsMelange(loi.code, "", 0, {W, A, B, Z, Z, Z, Z, S}, 0, 1, d, m);
      const EtendueLoi etendue = CalculeBornesEtQuartiles(
          {.code = loi.code, .composantes = {W, A, B, Z, Z, Z, Z, S}, .paramTransfo = 0, .E = kSupportMax, .O = 0,
           .P = kSupportMax},
          m.moyenne, m.variance, kPrecision);
      // A failed range gives no ends: the curve is asked over [0, 0].
      AbscisseMin = etendue.Echoue() ? 0 : etendue.lower;
      AbscisseMax = etendue.Echoue() ? 0 : etendue.upper;
      const double marque = etendue.marked.value_or(0);
      const bool moyenne = m.moyenne.statut == statut_loi::Succes, variance = m.variance.statut == statut_loi::Succes;
      // A moment that could not be computed leaves both caption and tag empty. The caption is
      // limited to the chosen decimals, while the tag carries the number in its free format.
      Moy.SetCaption(moyenne ? FormateNombre(m.moyenne.valeur, d) : "");
      Moy.SetTag(moyenne ? FormateNombreLibre(m.moyenne.valeur) : "");
      // The caption is a text prepared by MomentsMelange, but the tag holds the variance itself.
      Ety.SetCaption(variance ? m.textes[43] : "");
      Ety.SetTag(variance ? FormateNombreLibre(m.variance.valeur) : "");
      ImageCadreMoments.SetVisible(true);

      Message(0).SetTag(BoutonCalcule.Tag());
      // Draws the law under the same one-component description as the moments and the range, with
      // no transformation: position 0 and scale 1. Success and the ordinates come back in the
      // returned state.
      const EtatTirages etat = TraceTirages({.DensRepartition = TypeRepartition,
                                             .Fenetre = *this,
                                             .Feuille = Courbe,
                                             .DecDistri = d,
                                             .Declim = d,
                                             .ControleCache = MessageCourbe,
                                             .Message = Message(0),
                                             .Reglages = {.Tdis = loi.code,
                                                          .Transfo = "",
                                                          .ValTransPuissance = 0,
                                                          .Composantes = {W, A, B, Z, Z, Z, Z, S},
                                                          .TransPosition = 0,
                                                          .TransEchelle = 1,
                                                          .TronqueGauche = 0,
                                                          .TronqueDroite = 0,
                                                          .ProbaD = 0,
                                                          .ProbaDE = 1,
                                                          .D = 0,
                                                          .E = 0,
                                                          .DisMinimum = 0,
                                                          .DisMaximum = kSupportMax,
                                                          .Minabscisse = AbscisseMin,
                                                          .Maxabscisse = AbscisseMax,
                                                          .Centre = marque},
                                             .NomTirage = "",
                                             .Etat = {.Moyenne = m.moyenne.valeur, .Variance = m.variance.valeur}});
      dessine = etat.ResultatCourbe != 0;
      if (dessine) {
        const std::vector<double>& ordonnees = etat.Ordonnees;
        ValeursTracees valeurs(ordonnees.size(), std::vector<double>(2, 0.0));
        for (size_t i = 1; i < ordonnees.size(); ++i) valeurs[i][1] = ordonnees[i];
        ValeursCourbes = std::move(valeurs);
      }
      EtapeSansErreur([&] {
        EcritBornesAxe(Courbe, FormateNombre(AbscisseMin, int16_t(-d)), FormateNombre(AbscisseMax, int16_t(-d)),
                       AbscisseMin, AbscisseMax, marque, d);
      });
    }
  } catch (const vb::RuntimeError&) {
    // Returning before EtapeFinale leaves ResultatsAffiches unset here, so a later call does not
    // take the failed drawing for a finished one.
    EchecDessin(avant);
    return;
  }
  // A law whose curve could not be drawn: the computation failed.
  if (!loiSansCourbe && !dessine) {
    EchecDessin(avant);
    return;
  }
  // Also reached when the law has no code: the results then count as shown, with the curve frame
  // hidden.
  EtapeFinale(dessine);
}

// Marks the results as current, which blocks further drawing until VideResultats. The message
// replaces the curve when there is none and it has a text, and the focus returns to the last
// active box, if any.
void PoissonStrate::EtapeFinale(bool dessine) {
  ResultatsAffiches = -1;
  EtapeSansErreur([&] { MessageCourbe.SetVisible(!MessageCourbe.Caption().empty() && !dessine); });
  EtapeSansErreur([&] { CadreCourbe.SetVisible(dessine); });
  EtapeSansErreur([this] { CadreListe.ZOrder(0); });
  EtapeSansErreur([this] {
    if (BoiteActive) DonneFocus(*BoiteActive);
  });
}

void PoissonStrate::BoutonSimuler_Click() {
  if (RefuseIllisible()) return;
  std::string texte;
  try {
    std::vector<StratePoisson> prises;
    const size_t a = size_t(NFeuille);
    for (int i = 1; i <= NombreComposantes; ++i) {
      if (StratesChoisies[a][size_t(i)] == 0) continue;
      prises.push_back({FixeValeurControle(Param0(i).Text(), bof), FixeValeurControle(Param1(i).Text(), bof),
                        FixeValeurControle(Param2(i).Text(), bof), FixeValeurControle(Param3(i).Text(), bof)});
    }
    const double n = std::nearbyint(LitNombre(ListeTirages));
    // The bounds are those of the int32_t conversion below. Written as a negated test, it also
    // refuses a value that is not a number, for which both comparisons are false.
    if (!(n >= 0 && n <= 2147483647.0)) vb::Raise(vb::err::Overflow);
    const double alpha = LitNombre(ListeConfiance);
    // The choice is read from the caller's window; no caller, no such control, another kind of
    // control or an option that is off all give 0.
    tk::Control* c = Feuille ? Feuille->Controle("OptioncCouverture", 1) : nullptr;
    auto* option = dynamic_cast<tk::OptionButton*>(c);
    const int16_t couverture = option && option->Value() ? -1 : 0;
    // A simulation the user stops leaves the last report shown.
    SuiviCalcul suivi(FormateLibelle(Caption(), 0), this);
    AvisCalcul avis;
    // The hourglass while the study runs, the arrow back before its notices.
    tk::SetMousePointer(tk::vbHourglass);
    try {
      const RapportSimulation r =
          SimulationStrates(ModeInference, prises, int32_t(n), alpha, couverture, avis, suivi.Fonction());
      texte = r.texte;
      // The simulation ran before the exact computation: its failure is told first.
      if (r.Echoue()) avis.insert(avis.begin(), Avis::Numero(2, 2));
    } catch (...) {
      // The arrow is restored on failure too, then the error goes on to the outer handler, which
      // deals with run-time errors and lets others through.
      tk::SetMousePointer(tk::vbDefault);
      throw;
    }
    tk::SetMousePointer(tk::vbDefault);
    // The notices are shown even after a stop; the return that follows is what leaves the earlier
    // report in place.
    MontreAvis(avis);
    if (suivi.Arrete()) return;
  } catch (const vb::RuntimeError&) {
    // A failed simulation empties the report, so an earlier one cannot be read as its result.
    EtapeSansErreur([this] { Texte.SetText(""); });
    return;
  }
  EtapeSansErreur([&] { Texte.SetText(texte); });
}

// ---- Events ----

void PoissonStrate::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  // Clicks that turn a button off are filtered here, because CaseMelange_Click acts on the index
  // without testing the value. OptionDistribution_Click makes that test itself.
  CaseMelange.On(&tk::OptionButton::Click, [this](int i) {
    if (CaseMelange(i).Value()) CaseMelange_Click(i);
  });
  OptionDistribution.On(&tk::OptionButton::Click, [this](int i) { OptionDistribution_Click(i); });
  CaseDistribution.On(&tk::CheckBox::Click, [this](int i) { CaseDistribution_Click(i); });
  OptionInf.On(&tk::OptionButton::Click, [this](int i) {
    if (OptionInf(i).Value()) OptionInf_Click(i);
  });
  BoutonPermute.On(&tk::CommandButton::Click, [this](int i) { BoutonPermute_Click(i); });
  // The number is captured by value, so each column's handlers keep their own; the list below must
  // stay in the order used by Boite.
  int c = 0;
  for (auto* colonne : {&Param0, &Param1, &Param2, &Param3}) {
    // Typing clears the results at once but does not redraw, since a half-typed number should not
    // be computed.
    colonne->On(&tk::TextBox::Change, [this](int) { VideResultats(); });
    colonne->On(&tk::TextBox::GotFocus, [this, c](int i) { BoiteActivee(Boite(c, i), true); });
    colonne->On(&tk::TextBox::DragDrop, [this, c](int i, tk::Control& source, double, double) {
      // The drag is ended before the operation is applied to the box it was dropped on.
      EtapeSansErreur([&] { source.Drag(0); });
      EtapeSansErreur([&] { AppliqueOperation(Boite(c, i), -1); });
    });
    ++c;
  }
  LieOperations(BoutonGo);
  BoutonGo.Click = [this] { BoutonGo_Click(); };
  BoutonF.Click = [this] { BoutonF_Click(); };
  BoutonAnnuler.Click = [this] { BoutonAnnuler_Click(); };
  BoutonSimuler.Click = [this] { BoutonSimuler_Click(); };
}
