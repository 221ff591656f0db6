/*
 * Runs an MDI child window that takes rows of parameters and weights for one of five distribution
 * families and draws a single law or a mixture of them. initialiseMelange builds the rows,
 * restores the saved entries and then opens the way to drawing. From there an edit goes through a
 * Change handler to VideResultats, which drops the old results and fills the derived box, then to
 * dessinecourbe, which reads the form, computes and shows. Rows 1 to NombreComposantes are
 * components and the row after them holds the data. Members such as EnInitialisation,
 * ResultatsAffiches and the LigneParam and BloqueParam fields decide whether an event has an
 * effect.
 */
#include "app/mixtures/windows/melange.h"

#include <cmath>

#include "app/mainwindow/main_window.h"
#include "app/mixtures/mixture_computation.h"
#include "app/mixtures/windows/mixture_inputs.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The family key, the code copied to CodeInitiale and the ending added to the caption of
// OptionFinale(1).
struct FamilleTuteur {
  const char *famille, *code, *suffixe;
};
// Order matters: initialiseMelange reads entry CF - 1, so CF = 4 gives "n" and CF = 5 gives "p".
// kTextesFamilles has another order, which is harmless because it is searched by key.
const FamilleTuteur kFamilles[] = {
    {"b", "Bet", " n ="}, {"bn", "Bet", " s ="}, {"g", "Gamma", " n ="}, {"n", "nor", " n ="}, {"p", "Gamma", " n ="}};

// Captions by family: parameters 1 and 2, the reference check box, the
// mixture suffix, the third column's caption, in French and English; the
// curve area's colour.
struct TextesFamille {
  const char* famille;
  // In these pairs, element 0 is French and element 1 English, the index that L() returns.
  const char *param1[2], *param2[2], *jeffreys[2], *suffixe[2], *troisieme[2];
  tk::Colour fond;
};
const TextesFamille kTextesFamilles[] = {
    {"b",
     {"1", "1"},
     {"0", "0"},
     {"finale / initiale &Bêta(1/2,1/2)", "posterior / prior &Beta(1/2,1/2)"},
     {": bêta", ": beta"},
     {"n [somme]", "n [sum]"},
     tk::Colour(0xE8FFFD)},
    {"bn",
     {"1", "1"},
     {"0", "0"},
     {"finale / initiale &Bêta(0,1/2)", "posterior / prior &Beta(0,1/2)"},
     {": bêta", ": beta"},
     {"n [somme]", "n [sum]"},
     tk::Colour(0x80FFFF)},
    {"g",
     {"a (forme)", "shape"},
     {"e (échelle)", "scale"},
     {"finale / initiale a=0 e=infini", "posterior / prior a=0 e=infinity"},
     {": gamma", ": gamma"},
     {"1/e", "1/e"},
     tk::Colour(0xECF2FF)},
    {"p",
     {"n", "n"},
     {"S (somme)", "S (sum)"},
     {"finale / initiale n=0 S=½", "posterior / prior n=0 S=½"},
     {": gamma", ": gamma"},
     {"S/n (moyenne)", "S/n (mean)"},
     tk::Colour(0xABD9FE)},
    {"n",
     {"moyenne", "mean"},
     {"écart-type", "standard deviation"},
     {"finale / initiale &Uniforme", "posterior / &Uniform prior"},
     {": normale", ": normal"},
     {"variance", "variance"},
     tk::Colour(0xFFFFF2)},
};

// Returns a pointer into the static table, so the caller frees nothing, or null for an unknown
// key. A family added to kFamilles needs an entry here too: initialiseMelange uses the result
// without testing it.
const TextesFamille* Textes(const std::string& famille) {
  for (const TextesFamille& t : kTextesFamilles)
    if (famille == t.famille) return &t;
  return nullptr;
}

// Langue 1 selects the English column; other values fall back to French.
int L() { return Langue == 1 ? 1 : 0; }

// A run-time error of the set-up, and of the restore after it.
struct EchecMiseEnPlace {};
// Kept apart from EchecMiseEnPlace because the outcomes differ: a failed set-up unloads the
// window, a failed restore still shows it.
struct EchecRestitution {};

// Runs f and turns a vb::RuntimeError into an E, so that one outer try can tell by type which
// stage failed. Other exceptions pass through unchanged.
template <class E, class F>
void Etape(F&& f) {
  try {
    f();
  } catch (const vb::RuntimeError&) {
    throw E{};
  }
}

}  // namespace

// The handlers are bound in the constructor because LoadEvent is among them: bound later, Charge
// could miss the load.
Melange::Melange() : FenetreMelange("Melange", tk::FormKind::MdiChild) { LieEvenements(); }

// Finds a control by name, and by index for the control arrays. An array element that does not
// exist gives null rather than an error; names not listed here are passed on to ControleCommun.
tk::Control* Melange::Controle(const std::string& nom, int index) {
  auto element = [index](auto& array) -> tk::Control* { return array.Exists(index) ? &array(index) : nullptr; };
  if (nom == "BoutonGo") return &BoutonGo;
  if (nom == "CaseMelange") return element(CaseMelange);
  if (nom == "EtiDeci") return &EtiDeci;
  if (nom == "OptionFinale") return element(OptionFinale);
  if (nom == "MessageInitiale") return &MessageInitiale;
  if (nom == "MessageImpropre") return &MessageImpropre;
  if (nom == "BoutonPoids") return &BoutonPoids;
  if (nom == "CaseDonnees") return &CaseDonnees;
  if (nom == "BoutonDonnees") return &BoutonDonnees;
  if (nom == "EtiqPoids") return &EtiqPoids;
  return ControleCommun(nom, index);
}

// ---- Life cycle ----

void Melange::Charge() {
  // Gives the focus handlers a previous control to compare with before a box has been entered.
  BoiteActive = &CaseMelange(0);
  TextesMelange(*this, 0);
  // Holds dessinecourbe back until initialiseMelange has filled the rows and set this to 0.
  EnInitialisation = -1;
}

void Melange::Decharge() {
  EtapeSansErreur([this] {
    // The tag holds the family number written by initialiseMelange, which is also the index of the
    // slot to free. The Existe test covers a window unloaded before its tag was set.
    const int i = int(vb::Val(Tag()));
    if (EmplacementsMelange.Existe(i)) EmplacementsMelange(i) = 0;
  });
}

// Works in two stages: the first builds the window for family CF with Nd components, the second
// puts back what BoutonGo_Click saved. Both run with drawing held back, so the many SetText and
// SetValue calls do not each start a computation; one drawing follows at the end.
void Melange::initialiseMelange(int16_t CF, int16_t Nd) {
  tk::SetMousePointer(tk::vbHourglass);
  try {
    Etape<EchecMiseEnPlace>([&] {
      // Must come before kFamilles[CF - 1] is read. The error raised here ends the set-up, and the
      // window is unloaded.
      if (CF < 1 || CF > 5) vb::Raise(vb::err::Subscript);
      SetTag(std::to_string(CF));
      frmMdi& m = FenetreMdi();
      SetCaption(CapitaliseLibelle(m.MenuPelsodar.Caption()) + " - " + CapitaliseLibelle(m.MenuDidac(CF).Caption()));
      const FamilleTuteur& f = kFamilles[CF - 1];
      Famille = f.famille;
      CodeInitiale = f.code;
      OptionFinale(1).SetCaption(OptionFinale(1).Tag() + f.suffixe);
      BoutonPermute.SetVisible(CF == 1 || CF == 2);
      // Zero stands for no choice made yet; a value already there is kept. The same holds for
      // NombreDecimales and ChoixDistribution below.
      if (TypeRepartition == 0) TypeRepartition = 1;
      OptionRepartition(TypeRepartition).SetValue(true);
      if (NombreDecimales == 0) NombreDecimales = 3;
      Decimales.SetText(std::to_string(NombreDecimales));
      NombreComposantes = Nd;
      // Indexed by column from 1, hence the extra element. A value of -1 makes Param_LostFocus
      // turn a negative entry positive.
      ParametrePositif.assign(size_t(Nd) + 1, 0);
      for (int c = 1; c <= 3 && c <= Nd; ++c) ParametrePositif[size_t(c)] = -1;
      EnInitialisation = -1;
      Param2(1).Move(NonCentre(1).Left(), NonCentre(1).Top());
      Trait(1).SetVisible(false);
      // The first parameter of this family is a mean, which may be negative, so its sign is left
      // alone.
      if (Famille == "n") ParametrePositif[1] = 0;
      const TextesFamille* t = Textes(Famille);
      EtiqPositionEchelle.SetCaption(t->troisieme[L()]);
      EtiqPositionEchelle.SetVisible(true);
      EtiqSlash.SetVisible(true);

      // The rows: copies of row 1, 320 twips apart, the data row 420 below the last.
      const int gauche[] = {CaseDistribution(1).Left(), Poids(1).Left(), Param1(1).Left(), Param2(1).Left(),
                            Param3(1).Left(), OptionDistribution(1).Left()};
      const int haut1 = Param1(1).Top();
      for (int k = 2; k <= Nd + 1; ++k) {
        // With Nd = 3 and row 1 at height H, rows 2 and 3 stand at H + 320 and H + 640, and the
        // data row, k = 4, at H + 640 + 420 = H + 1060.
        const int haut = k <= Nd ? haut1 + 320 * (k - 1) : haut1 + 320 * (Nd - 1) + 420;
        CaseDistribution.Load(k).Move(gauche[0], haut);
        Poids.Load(k).Move(gauche[1], haut);
        Param1.Load(k).Move(gauche[2], haut);
        Param2.Load(k).Move(gauche[3], haut);
        Param3.Load(k).Move(gauche[4], haut);
        OptionDistribution.Load(k).Move(gauche[5], haut);
        // The data row is left out: its boxes are shown or hidden by CaseDonnees_Click.
        if (k <= Nd) {
          CaseDistribution(k).SetVisible(true);
          OptionDistribution(k).SetVisible(true);
          Poids(k).SetVisible(true);
          CaseDistribution(k).SetValue(tk::vbUnchecked);
        }
      }
      for (int k = 1; k <= Nd; ++k) {
        CaseDistribution(k).SetCaption("&" + std::to_string(k));
        OptionDistribution(k).SetCaption("& " + std::to_string(k));
      }
      const int donnees = Param1(Nd + 1).Top();
      CaseDonnees.SetTop(donnees);
      BoutonDonnees.SetTop(donnees);
      for (int c = 1; c <= 3; ++c) {
        // CouleursTextes stops at the last component, so the data row gets its enabled state and
        // colour here.
        Boite(c, Nd + 1).SetEnabled(true);
        Boite(c, Nd + 1).SetBackColor(tk::kWindowBackground);
      }
      Param3(Nd + 1).SetForeColor(tk::kWindowText);
      CadreDistributions.SetHeight(donnees + 400);
      Trait.Load(Nd + 1);
      // Midway between the last component's row and the data row, which stands
      // 420 below it: 320 rows below the first rule, it struck through the data row.
      const int entre = donnees - 70;
      Trait(Nd + 1).SetEnds(Trait(0).X1(), entre, Trait(0).X2(), entre);
      Trait(Nd + 1).SetVisible(true);
      BoutonPoids.SetTop(CadreDistributions.Height() - 75 - BoutonPoids.Height());
      for (int k = 1; k <= Nd; ++k) {
        Poids(k).SetText("1");
        for (int c = 1; c <= 3; ++c) Boite(c, k).SetVisible(true);
      }
      Param1(Nd + 1).SetText("");
      Param2(Nd + 1).SetText("");
      // Needs Famille and NombreComposantes set and the data row loaded, since it also writes that
      // row's tool tips. The argument is not read.
      ChangeDis(CodeInitiale);
      if (ChoixDistribution == 0) ChoixDistribution = 1;
      OptionDistribution(ChoixDistribution).SetValue(true);
      const int mode = SauveMelange != 0 ? 1 : 0;
      CaseMelange(mode).SetValue(true);
      // Called directly so that the mode is applied whether or not setting the value raised a
      // Click.
      CaseMelange_Click(mode);
    });
    Etape<EchecRestitution>([&] {
      const size_t n = size_t(Nd);
      // The saved vectors are indexed from 1: Nd = 3 needs at least 4 elements, and 5 for the
      // parameters because of the data row. When they are shorter, the error leads to the second
      // catch and the window opens with its defaults. BoutonGo_Click sizes the three parameter
      // vectors alike, so testing one stands for the others.
      if (SauveCochees.size() <= n || SauveChoisies.size() <= n || SauveParam1.size() <= n + 1 ||
          SauvePoids.size() <= n)
        vb::Raise(vb::err::Subscript);
      ComposantesChoisies.assign(n + 1, 0);
      for (int k = 1; k <= Nd; ++k) {
        // A saved choice is 1 when it came from a check box and -1 when it came from an option
        // button; the absolute value turns both into a check box value.
        CaseDistribution(k).SetValue(std::abs(SauveCochees[size_t(k)]));
        ComposantesChoisies[size_t(k)] = SauveChoisies[size_t(k)];
      }
      for (int k = 1; k <= Nd; ++k) {
        CaseDistribution(k).SetValue(std::abs(SauveChoisies[size_t(k)]));
        Param1(k).SetText(SauveParam1[size_t(k)]);
        Param2(k).SetText(SauveParam2[size_t(k)]);
        Param3(k).SetText(SauveParam3[size_t(k)]);
        Poids(k).SetText(SauvePoids[size_t(k)]);
      }
      Param1(Nd + 1).SetText(SauveParam1[n + 1]);
      Param2(Nd + 1).SetText(SauveParam2[n + 1]);
      Param3(Nd + 1).SetText(SauveParam3[n + 1]);
    });
    // Must precede dessinecourbe, which returns at once while this is not 0.
    EnInitialisation = 0;
    dessinecourbe();
    tk::SetMousePointer(tk::vbDefault);
    Show();
  } catch (const EchecMiseEnPlace&) {
    tk::SetMousePointer(tk::vbDefault);
    DechargeFeuille(*this);
  } catch (const EchecRestitution&) {
    // Without this, later edits would never draw. What was restored before the error stays in the
    // boxes.
    EnInitialisation = 0;
    tk::SetMousePointer(tk::vbDefault);
    EtapeSansErreur([this] { Show(); });
  }
}

// Puts the family's captions, tool tips and colours on the controls. Each step stands alone, so
// one that fails does not stop the others.
void Melange::ChangeDis(const std::string&) {
  const TextesFamille* t = Textes(Famille);
  if (!t) return;
  const int l = L();
  EtapeSansErreur([&] { EtiqParametre(1).SetCaption(t->param1[l]); });
  EtapeSansErreur([&] { EtiqParametre(2).SetCaption(t->param2[l]); });
  EtapeSansErreur([&] { CaseJeffreys.SetCaption(t->jeffreys[l]); });
  // Adds to the caption already there, so a second call with no reset between would repeat the
  // suffix.
  EtapeSansErreur([&] { CaseMelange(1).SetCaption(CaseMelange(1).Caption() + t->suffixe[l]); });
  const int d = NombreComposantes + 1;
  const std::string sur = Famille == "n" ? (l == 0 ? " de la distribution d'échantillonnage de la moyenne"
                                                   : " of the sampling distribution of the mean")
                                         : "";
  EtapeSansErreur([&] { Param1(d).SetToolTipText("moyenne de l'échantillon"); });
  EtapeSansErreur([&] { Param2(d).SetToolTipText(EtiqParametre(2).Caption() + sur); });
  EtapeSansErreur([&] { Param3(d).SetToolTipText(EtiqPositionEchelle.Caption() + sur); });
  EtapeSansErreur([&] { Courbe.SetBackColor(t->fond); });
  EtapeSansErreur([&] { CadreCourbe.SetBackColor(t->fond); });
  EtapeSansErreur([&] { Message(0).SetBackColor(t->fond); });
}

// ---- Rows, modes and clearing ----

bool Melange::MelangeChoisi() { return CaseMelange(1).Value(); }

// Maps a column number to its box; a number other than 1 or 2 gives the third column.
tk::TextBox& Melange::Boite(int colonne, int Index) {
  return colonne == 1 ? Param1(Index) : colonne == 2 ? Param2(Index) : Param3(Index);
}

// The row being edited in that column, or 0 for none. Returned by reference so that callers can
// set it.
int16_t& Melange::LigneParam(int colonne) {
  return colonne == 1 ? LigneParam1 : colonne == 2 ? LigneParam2 : LigneParam3;
}

// While this is not 0, Param_Change ignores changes in that column.
int16_t& Melange::BloqueParam(int colonne) {
  return colonne == 1 ? BloqueParam1 : colonne == 2 ? BloqueParam2 : BloqueParam3;
}

void Melange::CaseMelange_Click(int Index) {
  MelangeOuLoiSimple(Index, NombreComposantes, BoutonPoids, EtiqPoids, Poids, CaseDistribution, OptionDistribution);
}

// Enables and whitens the rows in use and greys the others. A row counts as chosen by its check
// box in mixture mode and by its option button otherwise; if that cannot be read, it is treated as
// chosen.
void Melange::CouleursTextes() {
  bool melange = false;
  EtapeSansErreur([&] { melange = MelangeChoisi(); });
  for (int k = 1; k <= NombreComposantes; ++k) {
    bool choisie = true;
    EtapeSansErreur([&] { choisie = melange ? CaseDistribution(k).Value() == tk::vbChecked : OptionDistribution(k).Value(); });
    // The rows beyond the first do not exist yet while the design checks row 1.
    for (auto* a : {&Param1, &Param2, &Param3, &Poids})
      EtapeSansErreur([&] {
        (*a)(k).SetEnabled(choisie);
        (*a)(k).SetBackColor(choisie ? tk::kWindowBackground : tk::kButtonFace);
      });
  }
}

void Melange::CaseDonnees_Click() {
  const bool donnees = CaseDonnees.Value() == tk::vbChecked;
  // CaseInitiale is hidden without data, so it is ticked first: otherwise it could stay off with
  // no way for the user to tick it.
  if (!donnees) EtapeSansErreur([this] { CaseInitiale.SetValue(tk::vbChecked); });
  EtapeSansErreur([&] { BoutonDonnees.SetVisible(donnees && CodeInitiale == "nor"); });
  EtapeSansErreur([&] { CaseInitiale.SetVisible(donnees && TypeFinale == 0); });
  EtapeSansErreur([&] { CaseJeffreys.SetVisible(donnees && TypeFinale == 0); });
  for (int c = 1; c <= 3; ++c) EtapeSansErreur([&] { Boite(c, NombreComposantes + 1).SetVisible(donnees); });
  VideResultats();
  dessinecourbe();
  EtapeSansErreur([this] { DonneFocus(Param1(NombreComposantes + 1)); });
}

void Melange::OptionFinale_Click(int Index) {
  // Ignores a Click from a button that is not the selected one, which would otherwise store the
  // wrong index in TypeFinale.
  if (!OptionFinale(Index).Value()) return;
  const bool donnees = CaseDonnees.Value() == tk::vbChecked;
  EtapeSansErreur([&] { CaseInitiale.SetVisible(Index == 0 && donnees); });
  EtapeSansErreur([&] { CaseJeffreys.SetVisible(Index == 0 && donnees); });
  EtapeSansErreur([&] { CadrePrediction.SetVisible(Index == 1); });
  // Stored before the redraw, and read again by CaseDonnees_Click to decide what to show.
  TypeFinale = int16_t(Index);
  VideResultats();
  dessinecourbe();
}

void Melange::OptionDistribution_Click(int Index) { ComposanteChoisie(OptionDistribution, Param1, Index); }

void Melange::CaseDistribution_Click(int Index) { ComposanteCochee(CaseDistribution, Poids, Index); }

// Comes before dessinecourbe wherever an entry has changed, since a drawing is skipped while
// results are still marked as shown. It ends with TroisiemeBoite so that the derived box is up to
// date when the inputs are read.
void Melange::VideResultats() {
  EtapeSansErreur([this] { MessageImpropre.SetVisible(false); });
  EtapeSansErreur([this] { MessageInitiale.SetVisible(true); });
  EtapeSansErreur([this] { ListeResultats.Clear(); });
  EtapeSansErreur([this] { ImageCadreMoments.SetVisible(false); });
  EtapeSansErreur([this] {
    TraitCourbe.SetVisible(true);
    TraitCourbe.ZOrder(0);
  });
  EtapeSansErreur([this] { CadreListe.SetVisible(false); });
  EtapeSansErreur([this] { Message(0).SetVisible(false); });
  ResultatsAffiches = 0;
  ValeursCourbes.clear();
  TroisiemeBoite();
}

// Writes a box from code with its column blocked, so the Change it raises does not come back
// through VideResultats and TroisiemeBoite. The former flag is restored rather than cleared, which
// keeps nested writes blocked.
void Melange::Ecrit(int colonne, int r, const std::string& texte) {
  int16_t& bloque = BloqueParam(colonne);
  const int16_t avant = bloque;
  bloque = -1;
  EtapeSansErreur([&] { Boite(colonne, r).SetText(texte); });
  bloque = avant;
}

// Keeps the third column in step with the first two. The LigneParam values tell which box is being
// typed in, and so which way to compute; with all three at 0 nothing is written. Results go
// through Ecrit, so they start no new round.
void Melange::TroisiemeBoite() {
  auto pas = [this](auto&& f) { EtapeSansErreur(f); };
  auto v = [this](int c, int r) { return LitNombre(Boite(c, r)); };
  if (Famille == "b" || Famille == "bn") {
    if (LigneParam1 > 0 || LigneParam2 > 0) {
      // The row not in use is 0, so the larger one is the row being edited.
      const int r = std::max(LigneParam1, LigneParam2);
      pas([&] { if (Blanc(Param1(r))) Ecrit(1, r, ""); });
      pas([&] { if (Blanc(Param2(r))) Ecrit(2, r, ""); });
      pas([&] {
        const double s = v(1, r) + v(2, r);
        // Parameters 2 and 3 give 5. If the sum is not positive, the third box keeps its text.
        if (s > 0) Ecrit(3, r, FormateNombreLibre(s));
      });
    }
    if (LigneParam3 > 0) {
      const int r = LigneParam3;
      pas([&] {
        if (Blanc(Param3(r))) {
          Ecrit(3, r, "");
          return;
        }
        const double d = v(3, r) - v(1, r);
        // The sum typed, less the first parameter, gives the second: 5 with 2 gives 3. A sum of 2
        // or less would leave nothing positive, so the box is emptied.
        Ecrit(2, r, d > 0 ? FormateNombreLibre(d) : "");
      });
    }
  } else if (Famille == "g") {
    if (LigneParam2 > 0) {
      const int r = LigneParam2;
      // The two boxes are reciprocals: 4 gives 0.25. Zero, a negative or a blank empties the other
      // box, which also avoids dividing by zero.
      pas([&] { Ecrit(3, r, Blanc(Param2(r)) || !(v(2, r) > 0) ? "" : FormateNombreLibre(1 / v(2, r))); });
    }
    if (LigneParam3 > 0) {
      const int r = LigneParam3;
      pas([&] { Ecrit(2, r, Blanc(Param3(r)) || !(v(3, r) > 0) ? "" : FormateNombreLibre(1 / v(3, r))); });
    }
  } else if (Famille == "n") {
    if (LigneParam2 > 0) {
      const int r = LigneParam2;
      // Standard deviation to variance, 3 giving 9; the branch below goes back by the square root.
      pas([&] { Ecrit(3, r, Blanc(Param2(r)) ? "" : FormateNombreLibre(v(2, r) * v(2, r))); });
    }
    if (LigneParam3 > 0) {
      const int r = LigneParam3;
      // The absolute value keeps the root defined while a negative variance is being typed: -9
      // gives 3, and Param_LostFocus later turns the -9 into 9.
      pas([&] { Ecrit(2, r, Blanc(Param3(r)) ? "" : FormateNombreLibre(std::sqrt(std::fabs(v(3, r))))); });
    }
  } else if (Famille == "p") {
    if (LigneParam1 > 0 || LigneParam2 > 0) {
      const int r = std::max(LigneParam1, LigneParam2);
      pas([&] { if (Blanc(Param1(r))) Ecrit(1, r, ""); });
      pas([&] {
        if (Blanc(Param2(r))) {
          Ecrit(2, r, "");
          Ecrit(3, r, "");
        }
      });
      pas([&] {
        // The sum divided by n is the mean: S = 10 with n = 4 gives 2.5. The test on n prevents a
        // division by zero.
        if (!Param2(r).Text().empty() && v(1, r) > 0) Ecrit(3, r, FormateNombreLibre(v(2, r) / v(1, r)));
      });
    }
    if (LigneParam3 > 0) {
      const int r = LigneParam3;
      // The reverse: n = 4 and a mean of 2.5 give S = 10.
      pas([&] { Ecrit(2, r, Blanc(Param3(r)) ? "" : FormateNombreLibre(v(1, r) * v(3, r))); });
    }
  }
}

// ---- Boxes ----

void Melange::Param_Change(int colonne, int) {
  // The change was written by Ecrit, whose caller is already bringing the row up to date.
  if (BloqueParam(colonne) != 0) return;
  VideResultats();
  dessinecourbe();
}

void Melange::Param_GotFocus(int colonne, int Index) {
  // Set on entry, so that the first keystroke already finds the row for TroisiemeBoite.
  LigneParam(colonne) = int16_t(Index);
  tk::TextBox& box = Boite(colonne, Index);
  // Moving down a column keeps the caret: the text is selected only when both
  // the array and the row change.
  const bool selection =
      !BoiteActive || (BoiteActive->Name() != box.Name() && BoiteActive->Index() != Index);
  // From Param1(1), going to Param1(2) or Param2(1) keeps the caret, while going to Param2(2)
  // selects the text.
  BoiteActivee(box, selection);
}

void Melange::Param_LostFocus(int colonne, int Index) {
  // An unreadable entry leaves the row marked as being edited and starts no drawing.
  if (RefuseIllisible(&Boite(colonne, Index))) return;
  int16_t& ligne = LigneParam(colonne);
  ligne = 0;
  EtapeSansErreur([&] {
    tk::TextBox& box = Boite(colonne, Index);
    const double v = LitNombre(box);
    if (size_t(colonne) < ParametrePositif.size() && ParametrePositif[size_t(colonne)] == -1 && v < 0) {
      // Marks the row again just for this write: the Change it raises then recomputes the linked
      // box. In family "g", -2 in the second column becomes 2 and the third box becomes 0.5.
      ligne = int16_t(Index);
      box.SetText(FormateNombre(-v, -20));
    }
  });
  ligne = 0;
  // Has an effect only if no results are shown, for instance when an earlier drawing was refused.
  dessinecourbe();
}

void Melange::Param_DragDrop(int colonne, int Index, tk::Control& Source) {
  // A drop may come without the box having had the focus, so the row is marked here for the
  // derived box to follow.
  LigneParam(colonne) = int16_t(Index);
  EtapeSansErreur([&] { Source.Drag(0); });
  EtapeSansErreur([&] { AppliqueOperation(Boite(colonne, Index), -1); });
}

void Melange::Poids_LostFocus(int Index) {
  if (RefuseIllisible(&Poids(Index))) return;
  EtapeSansErreur([&] {
    const double v = LitNombre(Poids(Index));
    // A weight ends up positive: -2 becomes 2, and 0 becomes 1 on the next line.
    if (v < 0) Poids(Index).SetText(FormateNombreLibre(-v));
    if (LitNombre(Poids(Index)) == 0) Poids(Index).SetText("1");
  });
  dessinecourbe();
}

void Melange::BoutonPoids_Click() { NormalisePoids(NombreComposantes, CaseDistribution, Poids); }

void Melange::BoutonPermute_Click() {
  for (int k = 1; k <= NombreComposantes + 1; ++k)
    EtapeSansErreur([&] {
      // Both texts are read before either is written, or the first would be lost. The data row is
      // swapped too. The button is visible just for families 1 and 2, whose third column is a sum
      // and so does not change: 2 and 3 give 5 either way.
      const std::string a = Param1(k).Text(), b = Param2(k).Text();
      Param1(k).SetText(b);
      Param2(k).SetText(a);
    });
}

void Melange::BoutonDonnees_Click() {
  std::string QEty, QVar;
  // The two strings are filled by reference and read as soon as the call returns. An empty first
  // one leaves the data row as it was.
  FeuilleMelangeMoyenne().Initialise(*this, QEty, QVar);
  if (QEty.empty()) return;
  const int d = NombreComposantes + 1;
  EtapeSansErreur([&] { Param2(d).SetText(QEty); });
  EtapeSansErreur([&] { Param3(d).SetText(QVar); });
  dessinecourbe();
}

// Saves the entries in the form initialiseMelange expects, then unloads the window. Sizes must
// match the tests there: Nd + 1 elements, or Nd + 2 for the parameters, with element 0 unused.
void Melange::BoutonGo_Click() {
  try {
    const int Nd = NombreComposantes;
    SauveCochees.assign(size_t(Nd) + 1, 0);
    SauveChoisies.assign(size_t(Nd) + 1, 0);
    const bool melange = MelangeChoisi();
    for (int k = 1; k <= Nd; ++k) {
      SauveCochees[size_t(k)] = int16_t(CaseDistribution(k).Value());
      SauveChoisies[size_t(k)] =
          melange ? int16_t(CaseDistribution(k).Value()) : int16_t(OptionDistribution(k).Value() ? -1 : 0);
    }
    SauveParam1.assign(size_t(Nd) + 2, "");
    SauveParam2.assign(size_t(Nd) + 2, "");
    SauveParam3.assign(size_t(Nd) + 2, "");
    SauvePoids.assign(size_t(Nd) + 1, "");
    for (int k = 1; k <= Nd; ++k) {
      SauveParam1[size_t(k)] = Param1(k).Text();
      SauveParam2[size_t(k)] = Param2(k).Text();
      SauveParam3[size_t(k)] = Param3(k).Text();
      SauvePoids[size_t(k)] = Poids(k).Text();
      // Remembers the selected row, counted from 1, which leaves 0 free to mean no choice.
      if (OptionDistribution(k).Value()) ChoixDistribution = int16_t(k);
    }
    SauveParam1[size_t(Nd) + 1] = Param1(Nd + 1).Text();
    SauveParam2[size_t(Nd) + 1] = Param2(Nd + 1).Text();
    SauveParam3[size_t(Nd) + 1] = Param3(Nd + 1).Text();
    SauveMelange = melange ? -1 : 0;
  } catch (const vb::RuntimeError&) {
    // Values that cannot be kept are those of controls already unloaded.
  }
  // Outside the try, so the window closes even when saving stopped halfway.
  DechargeFeuille(*this);
}

// ---- Computing and drawing ----

void Melange::dessinecourbe() {
  // Nothing to do while results are shown, while the window is being set up, or before the number
  // of components is known.
  if (ResultatsAffiches != 0 || EnInitialisation != 0 || NombreComposantes == 0) return;
  // A box that is no number is refused where it is typed, never read as 0.
  if (BoiteIllisible()) return;
  // Taken before the curve is hidden and cleared below, so that EchecDessin has the earlier state
  // to work from if the computation fails.
  const AvantDessin avant = GardeDessin();
  ResultatsMelange r;
  int16_t D = 0;
  try {
    // Rounds to a whole number, halves going to the even one in the default rounding mode: 2.5
    // gives 2. It sits inside the try because reading the box can raise an error.
    D = int16_t(std::nearbyint(LitNombre(Decimales)));
    TraitCourbe.SetVisible(false);
    Courbe.Cls();
    r = CalculeMelange(LitEntreesMelange(*this, MelangeChoisi(), D));
  } catch (const vb::RuntimeError&) {
    EchecDessin(avant);
    return;
  }
  // Reached only after a successful computation, so a failed one leaves the former choice in
  // place.
  ComposantesChoisies = r.ComposantesChoisies;
  MontreResultats(r, D, avant);
  // Told after the results, so that a drawing put back still shows it.
  if (r.impropre) {
    EtapeSansErreur([this] { MessageInitiale.SetVisible(false); });
    EtapeSansErreur([this] { MessageImpropre.SetVisible(true); });
  }
}

bool Melange::RendFocus(const tk::Control& boite) const {
  const std::string& nom = boite.Name();
  // True for names starting with P, which covers the parameter and weight boxes, and for the two
  // names given. The empty test protects nom[0].
  return (!nom.empty() && nom[0] == 'P') || nom == "NonCentre" || nom == "Echelle";
}

// ---- Events ----

void Melange::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) { Decharge(); };
  CaseMelange.On(&tk::OptionButton::Click, [this](int i) {
    // Lets through just the button that has become selected, so the mode is applied once per
    // change.
    if (CaseMelange(i).Value()) CaseMelange_Click(i);
  });
  CaseDonnees.Click = [this] { CaseDonnees_Click(); };
  OptionFinale.On(&tk::OptionButton::Click, [this](int i) { OptionFinale_Click(i); });
  OptionDistribution.On(&tk::OptionButton::Click, [this](int i) { OptionDistribution_Click(i); });
  CaseDistribution.On(&tk::CheckBox::Click, [this](int i) { CaseDistribution_Click(i); });
  // The column number is captured by value, so the handlers of Param1, Param2 and Param3 keep 1, 2
  // and 3 although c goes on changing.
  int c = 1;
  for (auto* colonne : {&Param1, &Param2, &Param3}) {
    colonne->On(&tk::TextBox::Change, [this, c](int i) { Param_Change(c, i); });
    colonne->On(&tk::TextBox::GotFocus, [this, c](int i) { Param_GotFocus(c, i); });
    colonne->On(&tk::TextBox::LostFocus, [this, c](int i) { Param_LostFocus(c, i); });
    colonne->On(&tk::TextBox::DragDrop,
                [this, c](int i, tk::Control& source, double, double) { Param_DragDrop(c, i, source); });
    ++c;
  }
  // Weights have no derived box, so no blocking flag is needed here.
  Poids.On(&tk::TextBox::Change, [this](int) {
    VideResultats();
    dessinecourbe();
  });
  Poids.On(&tk::TextBox::GotFocus, [this](int i) {
    // The same rule as in Param_GotFocus: the text is selected when both the array and the row
    // differ.
    const bool selection = !BoiteActive || (BoiteActive->Name() != "Poids" && BoiteActive->Index() != i);
    BoiteActivee(Poids(i), selection);
  });
  Poids.On(&tk::TextBox::LostFocus, [this](int i) { Poids_LostFocus(i); });
  Poids.On(&tk::TextBox::DragDrop, [this](int i, tk::Control& source, double, double) {
    EtapeSansErreur([&] { source.Drag(0); });
    EtapeSansErreur([&] { AppliqueOperation(Poids(i), -1); });
  });
  BoutonPoids.Click = [this] { BoutonPoids_Click(); };
  BoutonPermute.Click = [this] { BoutonPermute_Click(); };
  BoutonDonnees.Click = [this] { BoutonDonnees_Click(); };
  BoutonGo.Click = [this] { BoutonGo_Click(); };
}

void InstalleFenetresMelange() {
  // Registers a factory that makes a new window at each call; it has to run before
  // FenetresSeules.Melange is used.
  FenetresSeules.Melange = [] { return std::make_unique<Melange>(); };
}

// The boxes to read depend on the mode, so the list is built anew at each call.
std::vector<tk::TextBox*> Melange::BoitesLues() { return BoitesMelange(*this, MelangeChoisi()); }

std::string Melange::NomChamp(const tk::TextBox& box) { return ChampMelange(*this, box); }
