/*
 * Hands out and takes back the numbers that identify the main window's child windows, by kind. A
 * one-letter kind selects a row of one table, which points to the kind's window table, current
 * number and marks of taken numbers. Opening finds a free number, makes it current and grows the
 * window table; the window then takes that number into its Tag and marks it, and releasing it
 * clears the mark through the Tag. Each change of marks also refreshes the window lists of the
 * frame, and activation makes the active window's Tag number current again. The marks must be
 * dimensioned from the configured limits before numbers are taken.
 */
#include "app/mainwindow/window_model.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/mainwindow/model_frame.h"
#include "app/mainwindow/options.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/number_display.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

TableFenetres FenetresDonnees, FenetresExpress, FenetresCommandes, FenetresSorties, FenetresMoyennes,
    FenetresProportions, FenetresCouvertures, FenetresDistributions, FenetresEffectifs, FenetresEchantillons;
// The current number of each kind: set when a number is reserved for a new window, set again from
// the Tag of a window that becomes active, and put back to 0 when a window of the kind is
// released.
int16_t NumeroDonnees = 0, NumeroExpress = 0, NumeroCommandes = 0, NumeroSortie = 0, NumeroMoyennes = 0,
        NumeroProportions = 0, NumeroCouvertures = 0, NumeroDistributions = 0, NumeroEffectifs = 0,
        NumeroEchantillons = 0;
// A number is taken when its text is not empty; "o" is the mark written here.
Tableau<std::string> EmplacementsDonnees, EmplacementsExpress, EmplacementsCommandes, EmplacementsSorties,
    EmplacementsMoyennes, EmplacementsProportions, EmplacementsCouvertures, EmplacementsDistributions,
    EmplacementsEffectifs, EmplacementsEchantillons;
Tableau<int16_t> ErreurSyntaxeCommandes, ModeEclairFenetres, EchelleModeEntree, EchelleOption;
Tableau<std::string> EchelleTexte1, EchelleTexte2, EchelleEffectif, EchelleTexteEntree;
// Prepares a new coverage window for a model number; while it is empty that step is skipped.
std::function<void(tk::Form&, int)> InitialiseFaustel;

namespace {

// One kind of window. The pointers lead to the global tables above, so a change made through a row
// is seen by code that uses the globals directly.
struct Genre {
  char lettre;
  TableFenetres* fenetres;
  int16_t* numero;
  Tableau<std::string>* emplacements;
  const char* nom;     // in the refusal message, the same in both languages
  const char* classe;  // upper-case class name reported at activation
};

// Kind V has no class name, so activating such a window never changes NumeroCouvertures.
const Genre kGenres[] = {
    {'D', &FenetresDonnees, &NumeroDonnees, &EmplacementsDonnees, "'Données'", "KDVDATA"},
    {'E', &FenetresExpress, &NumeroExpress, &EmplacementsExpress, "'ZEP Zadovud'", "FEXPRESS"},
    {'C', &FenetresCommandes, &NumeroCommandes, &EmplacementsCommandes, "'Commandes ZEP'", "FCOMZEP"},
    {'S', &FenetresSorties, &NumeroSortie, &EmplacementsSorties, "'Visualiser sorties ZEP'", "SORTIE"},
    {'B', &FenetresMoyennes, &NumeroMoyennes, &EmplacementsMoyennes, "'Quilvar'", "QUILVAR"},
    {'P', &FenetresProportions, &NumeroProportions, &EmplacementsProportions, "'Dosterk'", "DOSTERK"},
    {'V', &FenetresCouvertures, &NumeroCouvertures, &EmplacementsCouvertures, "'Faustel'", ""},
    {'L', &FenetresDistributions, &NumeroDistributions, &EmplacementsDistributions, "'Orvique'", "ORVIQUE"},
    {'F', &FenetresEffectifs, &NumeroEffectifs, &EmplacementsEffectifs, "'Varnoud'", "VARNOUD"},
    {'H', &FenetresEchantillons, &NumeroEchantillons, &EmplacementsEchantillons, "'Bormane'", "BORMANE"},
};

// Null for an unknown letter or a text that is not exactly one character long; callers must test
// for it.
const Genre* TrouveGenre(const std::string& kind) {
  if (kind.size() != 1) return nullptr;
  for (const Genre& g : kGenres)
    if (g.lettre == kind[0]) return &g;
  return nullptr;
}

// A, R and T bound the shared numbering of output windows: A+1 up to R belong to the outputs of
// the Zadovud and command windows, R+1 to T to the other output windows. With limits of 10
// analysis, 5 Zadovud, 5 command and 4 output windows, A is 10, R is 20 and T is 24.
int A() { return MaxFenetresAnalyse; }
int R() { return int16_t(MaxFenetresAnalyse + MaxFenetresExpress + MaxFenetresCommandes); }
int T() { return int16_t(R() + MaxFenetresSorties); }

// The count a kind allows, as the refusal shows it.
int Maximum(char kind) {
  switch (kind) {
    case 'D': return MaxFenetresDonnees;
    case 'E': return MaxFenetresExpress;
    case 'C': return MaxFenetresCommandes;
    case 'S': return MaxFenetresSorties;
    case 'L': return MaxFenetresDistributions;
    default: return MaxFenetresAnalyse;
  }
}

// The numbers a new window of the kind may take.
void Plage(char kind, int& first, int& last) {
  first = 1;
  switch (kind) {
    // This first number equals R() + 1. The last one is T(), not the count from Maximum, because
    // output numbers do not start at 1.
    case 'S': first = A() + 1 + MaxFenetresExpress + MaxFenetresCommandes; last = T(); break;
    case 'D': case 'E': case 'C': case 'L': last = Maximum(kind); break;
    default: last = A();
  }
}

// The warning of one window too many.
void AfficheRefus(int count, const std::string& name) { AfficheMessageFichier(999, 21, std::to_string(count), name); }

// Takes the larger of the two bounds, so asking for a low number never shrinks the table and drops
// windows above it.
void Agrandit(const Genre& g, int n) { g.fenetres->Agrandit(std::max(n, g.fenetres->UBound())); }

// Marks again the numbers of the windows of a kind that are still open.
void RemarqueOuvertes(const Genre& g) {
  for (int i = 1; i <= g.fenetres->UBound(); ++i) {
    // Cree is asked before the element is reached, so slots without a window are passed over.
    if (!g.fenetres->Cree(i) || !(*g.fenetres)(i).Loaded()) continue;
    const std::string tag = (*g.fenetres)(i).Tag();
    if (!EstNumerique(tag)) continue;
    // The mark goes to the number in the Tag, not to the table index.
    int number = int(vb::Val(tag));
    // An open window may carry a number outside freshly set bounds. The marks are then stretched
    // to include it: with bounds 1 to 3 and Tag 5 they become 1 to 5, and the marks already there
    // are kept.
    if (!g.emplacements->Existe(number))
      g.emplacements->RedimensionneEnGardant(std::min(number, g.emplacements->LBound()),
                                             std::max(number, g.emplacements->UBound()));
    (*g.emplacements)(number) = "o";
  }
}

}  // namespace

// The letters come in table order: "DECSBPVLFH".
std::string GenresFenetres() {
  std::string letters;
  for (const Genre& g : kGenres) letters += g.lettre;
  return letters;
}

// A number outside the bounds counts as free, so callers may test any number without an index
// error.
bool Ouvert(const Tableau<std::string>& marks, int i) { return marks.Existe(i) && !marks(i).empty(); }

// Sizes the tables from the limits in force at the call, so it has to run again after a limit
// changes.
void DimensionneTablesFenetres() {
  const int a = A(), e = MaxFenetresExpress, c = MaxFenetresCommandes, t = T();
  ErreurSyntaxeCommandes.Redimensionne(1, c);
  EmplacementsDonnees.Redimensionne(1, MaxFenetresDonnees);
  EmplacementsExpress.Redimensionne(1, e);
  EmplacementsCommandes.Redimensionne(1, c);
  EmplacementsSorties.Redimensionne(a + 1, t);
  EmplacementsDistributions.Redimensionne(1, MaxFenetresDistributions);
  // These marks reach up to T, beyond the analysis range, since the list of means windows is
  // refreshed up to R.
  EmplacementsMoyennes.Redimensionne(1, t);
  for (auto* marks : {&EmplacementsProportions, &EmplacementsCouvertures, &EmplacementsEffectifs,
                      &EmplacementsEchantillons})
    marks->Redimensionne(1, a);
  ModeEclairFenetres.RedimensionneEnGardant(1, t);
  EchelleModeEntree.Redimensionne(1, a);
  EchelleOption.Redimensionne(1, a);
  for (auto* texts : {&EchelleTexte1, &EchelleTexte2, &EchelleEffectif, &EchelleTexteEntree})
    texts->Redimensionne(1, a);
  // Must come last: the resizing above does not keep the marks, and without this step the numbers
  // of open windows would be given out a second time.
  for (const Genre& g : kGenres) RemarqueOuvertes(g);
}

// With A at 10, Zadovud window 2 has output number 12. The command windows' outputs follow after
// the whole Zadovud range.
int16_t NumeroSortieExpress(int16_t k) { return int16_t(A() + k); }
int16_t NumeroSortieCommandes(int16_t k) { return int16_t(A() + MaxFenetresExpress + k); }

// Returns the lowest free number, one past the last when all are taken, or 0 for an unknown kind.
// Nothing is reserved: until the number is marked, a second call returns the same one.
int16_t ChercheNumeroLibre(const std::string& kind) {
  const Genre* g = TrouveGenre(kind);
  if (!g) return 0;
  int first, last;
  Plage(g->lettre, first, last);
  for (int i = first; i <= last; ++i)
    if (!Ouvert(*g->emplacements, i)) return int16_t(i);
  return int16_t(last + 1);
}

// False only when the kind is full, after the warning has been shown. An unknown kind returns true
// and changes nothing.
bool OuvreNouvelleFenetre(const std::string& kind, int16_t nouvelle) {
  const int n = ChercheNumeroLibre(kind);
  const std::string active = ClasseFenetreActive();
  const Genre* g = TrouveGenre(kind);
  if (!g) return true;
  switch (g->lettre) {
    case 'D': case 'E': case 'C':
      // Unless a new window is demanded, an active window of the same kind is reused, and its
      // number stays current.
      if (!nouvelle && active == g->classe) return true;
      if (Maximum(g->lettre) < n) break;
      *g->numero = int16_t(n);
      // For kinds D, E, C and S only the number and the table slot are prepared here; showing the
      // window is left to the caller.
      Agrandit(*g, n);
      return true;
    case 'S':
      // Only an output window numbered above R is reused; one that belongs to a Zadovud or command
      // window is left alone.
      if (!nouvelle && active == "SORTIE" && NumeroSortie > R()) return true;
      if (T() < n) break;
      NumeroSortie = int16_t(n);
      Agrandit(*g, n);
      return true;
    case 'V':
      if (A() < n) break;
      NumeroCouvertures = int16_t(n);
      Agrandit(*g, n);
      try {
        tk::Form& w = FenetresCouvertures(n);
        CadreModele* cadre = CadreDuModele();
        // The error raised without a frame is caught just below, so the function still returns
        // true with the number already set.
        if (!cadre) vb::Raise(91);
        int model = int(vb::Val(cadre->ModeleCouverture()));
        if (InitialiseFaustel) InitialiseFaustel(w, model);
        w.ZOrder(0);
      } catch (const vb::RuntimeError&) {
      }
      return true;
    default:
      if (Maximum(g->lettre) < n) break;
      *g->numero = int16_t(n);
      Agrandit(*g, n);
      // A failure while the window is made or shown is swallowed: the result is still true, and
      // the number and table size stay changed.
      try {
        tk::Form& w = (*g->fenetres)(n);
        w.Show();
        w.ZOrder(0);
      } catch (const vb::RuntimeError&) {
      }
      return true;
  }
  // Reached by each break above. The message gives the count the kind allows, which for outputs
  // differs from the highest number T.
  AfficheRefus(Maximum(g->lettre), g->nom);
  return false;
}

// The upper bound of the window table, not the number of open windows; 0 for an unknown kind.
int16_t DernierNumeroFenetre(const std::string& kind) {
  const Genre* g = TrouveGenre(kind);
  return g ? int16_t(g->fenetres->UBound()) : 0;
}

void MiseAJourListeFenetres(const std::string& kind) {
  const Genre* g = TrouveGenre(kind);
  CadreModele* cadre = CadreDuModele();
  if (!g || !cadre) return;
  const int a = A(), e = MaxFenetresExpress, r = R(), t = T();
  // Shows the list entries whose number is marked and hides the others, so the marks must be up to
  // date before the call.
  auto update = [&](ListeFenetres liste, int first, int last) {
    for (int i = first; i <= last; ++i) cadre->MontreEntree(liste, i, Ouvert(*g->emplacements, i));
  };
  switch (g->lettre) {
    case 'D': update(ListeFenetres::Donnees, 1, MaxFenetresDonnees); break;
    case 'E': update(ListeFenetres::Express, 1, e); break;
    case 'C': update(ListeFenetres::Commandes, 1, MaxFenetresCommandes); break;
    case 'S':
      update(ListeFenetres::SortiesExpress, a + 1, a + e);
      update(ListeFenetres::SortiesCommandes, a + e + 1, r);
      // The numbers above R appear in two lists of the frame, and both must be refreshed together.
      update(ListeFenetres::SortiesExpress1, r + 1, t);
      update(ListeFenetres::SortiesCommandes1, r + 1, t);
      break;
    case 'L': update(ListeFenetres::Distributions, 1, MaxFenetresDistributions); break;
    case 'B': update(ListeFenetres::Quilvar, 1, r); break;
    case 'P': update(ListeFenetres::Dosterk, 1, a); break;
    case 'V': update(ListeFenetres::Faustel, 1, a); break;
    case 'F': update(ListeFenetres::Varnoud, 1, a); break;
    case 'H': update(ListeFenetres::Bormane, 1, a); break;
  }
}

// Makes the active window's number current and tells the frame. A window named "Quilvar" with Tag
// "3" sets NumeroMoyennes to 3 and reports "QUILVAR" and 3. On deactivation the frame gets an
// empty name and 0, and the current numbers stay.
void MiseAJourFenetreActive(tk::Form& window, bool active) {
  std::string name;
  int number = 0;
  if (active) {
    name = UpperCase(window.Name());
    for (const Genre& g : kGenres) {
      if (name != g.classe || *g.classe == 0) continue;
      if (EstNumerique(window.Tag())) {
        // A Tag too large for a 16-bit integer raises an error before the assignment, so the
        // current number is kept and 0 is reported.
        try {
          *g.numero = vb::CInt(vb::Val(window.Tag()));
          number = *g.numero;
        } catch (const vb::RuntimeError&) {
        }
      }
    }
  }
  if (CadreModele* cadre = CadreDuModele()) cadre->ActiveBoutons(name, active, number);
}

// Uses the current numbers, so the window's own number must be current when this is called. "V"
// here means an output window above R, not the coverage kind: with R at 20, output 22 is titled
// 'Display 2'.
void AfficheTitreFenetre(const std::string& kind, tk::Form& window, const std::string& text) {
  const bool french = Langue == 0;
  auto quoted = [](const std::string& label, int number) { return "'" + label + " " + std::to_string(number) + "'"; };
  std::string label;
  if (kind == "D") label = quoted(french ? "Données" : "Data", NumeroDonnees);
  else if (kind == "C") label = quoted(french ? "Commandes ZEP" : "Commands ZEP", NumeroCommandes);
  else if (kind == "E") label = quoted("Zadovud ZEP", NumeroExpress);
  else if (kind == "S") label = french ? "Sorties ZEP " : "Outputs ZEP ";
  else if (kind == "V") label = quoted(french ? "Visualiser" : "Display", NumeroSortie - R());
  else if (kind == "B") label = "'Quilvar'";
  window.SetCaption(label + " - " + text);
}

// Offsets the window from the frame's own position; without a frame it stays where it is.
void PlaceFeuille(tk::Form& window) {
  CadreModele* cadre = CadreDuModele();
  if (!cadre) return;
  window.SetLeft(cadre->Gauche() + 150);
  window.SetTop(cadre->Haut() + 600);
}

// The kind's current number must already be the one reserved for this window. It is stored in the
// Tag, from which release, activation and re-marking read it later. A number outside the marks
// still goes into the Tag but is not marked.
void PrendNumeroFenetre(tk::Form& window, const std::string& kind) {
  const Genre* g = TrouveGenre(kind);
  if (!g) return;
  window.SetTag(std::to_string(*g->numero));
  if (g->emplacements->Existe(*g->numero)) (*g->emplacements)(*g->numero) = "o";
  MiseAJourListeFenetres(kind);
}

void LibereNumeroFenetre(tk::Form& window, const std::string& kind) {
  const Genre* g = TrouveGenre(kind);
  if (!g) return;
  if (EstNumerique(window.Tag())) {
    // The number to free comes from the Tag, because the current number may by now be that of
    // another window of the kind.
    int number = int(vb::Val(window.Tag()));
    if (g->emplacements->Existe(number)) (*g->emplacements)(number).clear();
  }
  MiseAJourListeFenetres(kind);
  // For these kinds the frame's buttons are also told that no window is active. The current number
  // then becomes 0 for every kind, even while other windows of it remain open, until a reservation
  // or an activation sets it.
  if (std::string("DECSL").find(g->lettre) != std::string::npos) MiseAJourFenetreActive(window, false);
  *g->numero = 0;
}

// The upper-case name of the current child window, in the form of the class names in kGenres.
// Empty when there is no frame, no MDI area or no current child.
std::string ClasseFenetreActive() {
  tk::Form* frame = tk::MdiFrame();
  if (!frame || !frame->mdiArea()) return {};
  QMdiSubWindow* sub = frame->mdiArea()->currentSubWindow();
  if (!sub) return {};
  tk::Form* child = tk::FormOf(sub->widget());
  return child && child != frame ? UpperCase(child->Name()) : std::string();
}
