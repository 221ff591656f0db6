/*
 * Builds the main window's toolbar and turns its clicks and drops into work on the open windows.
 * InstalleOutils adds the buttons from a fixed table and ties the events; from then on a button is
 * known only by its one-based place in that table. A click goes through BoutonOutils_Click to
 * Dispatche, which cycles through the windows of a kind, clicks a menu entry or calls a window's
 * contract. The window tables and their current numbers are shared globals. The calculator buttons
 * drag an operation image, which the drop handlers pick up, so ChargeImagesOperation has to run
 * before such a click.
 */
#include "app/mainwindow/main_toolbar.h"

#include "app/mainwindow/calculator.h"
#include "app/mainwindow/file_openers.h"
#include "app/mainwindow/menu_handlers.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/toolbar_pictures.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/error_reports.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// Style and picture of buttons 1 to 41 (separators have none).
struct Bouton {
  int style;
  // One-based place of the picture in ImageList2; 0 means no picture, as for the separators and
  // button 8.
  int image;
};
constexpr int B = tk::tbrDefault, G = tk::tbrButtonGroup, S = tk::tbrSeparator;
// The place in this table is the button's index: the entry {B, 17} is the thirteenth, so it is
// button 13 in Dispatche and ActiveBoutonsOutils. Separators count too. An entry inserted in the
// middle shifts every later index, so new buttons are simplest to add at the end.
const Bouton kBoutons[] = {
    {B, 1},  {B, 2},  {B, 3},  {S, 0},  {G, 9},  {S, 0},  {G, 8},  {B, 0},  {S, 0},  {G, 4},  {G, 18},
    {S, 0},  {B, 17}, {G, 15}, {B, 19}, {B, 28}, {B, 29}, {S, 0},  {G, 21}, {S, 0},  {B, 22}, {S, 0},
    {B, 20}, {S, 0},  {B, 27}, {S, 0},  {B, 23}, {S, 0},  {B, 15}, {S, 0},  {B, 10}, {B, 11}, {B, 12},
    {S, 0},  {B, 13}, {B, 14}, {S, 0},  {B, 13}, {B, 25}, {B, 24}, {B, 26},
};

// The openers take their flag by reference, so a literal cannot be passed to them directly; the
// parameter gives them a variable, and whatever they write into it is dropped. The flag is -1 for
// a new document and 0 to open an existing one.
void Nouveau(void (*opener)(std::string, int16_t&), int16_t nouvelle) { opener("", nouvelle); }

// Cycling through the open windows of a kind.
void Parcourt(int first, int last, const Tableau<std::string>& marks, int16_t current, TableFenetres& windows,
              const std::string& name, const std::function<void()>& none, bool output = false) {
  // Zero stands for "not found", which works because the window numbers passed in start at 1 or
  // above.
  int lowest = 0, next = 0;
  for (int i = first; i <= last; ++i) {
    if (!Ouvert(marks, i)) continue;
    if (!lowest) lowest = i;
    if (!next && i > current) next = i;
  }
  if (!lowest) {
    none();
    return;
  }
  // With windows 2, 4 and 7 open and 4 current, the next is 7. From 7 nothing higher is open: if a
  // window of this kind is active the cycle wraps to 2, and if another kind is active window 7
  // itself is brought back first.
  if (next) {
    ActiveFenetre(windows(next));
    return;
  }
  if (NomFenetreActive() == name) {
    ActiveFenetre(windows(lowest));
    return;
  }
  ActiveFenetre(windows(current));
  if (output) tk::DoEvents();
}

// Quilvar windows of one mode: 0 normal, -1 flash.
void QuilvarParMode(const FenetreOutils& f, int16_t mode) {
  const int last = MaxFenetresAnalyse + MaxFenetresExpress + MaxFenetresCommandes + MaxFenetresSorties;
  // A window counts when its place is taken and its mode is recorded; Existe is asked before the
  // mode is read, so a window without a recorded mode is passed over.
  auto matches = [&](int i) {
    return Ouvert(EmplacementsMoyennes, i) && ModeEclairFenetres.Existe(i) && ModeEclairFenetres(i) == mode;
  };
  int next = 0, any = 0, lowest = 0;
  for (int i = 1; i <= last; ++i) {
    if (!lowest && Ouvert(EmplacementsMoyennes, i)) lowest = i;
    if (!matches(i)) continue;
    any = i;
    if (!next && i > NumeroMoyennes) next = i;
  }
  // With no window of the mode open, the menu entry for that mode is clicked, so the button and
  // the menu open a window by the same path.
  if (!any && VoirQuilvar) {
    if (mode == 0) f.MenuQuilvar(0).Click();
    else f.MenuQuilvarEclair.Click();
    return;
  }
  if (next) {
    ActiveFenetre(FenetresMoyennes(next));
    return;
  }
  if (NomFenetreActive() == "QUILVAR" && lowest) {
    ActiveFenetre(FenetresMoyennes(lowest));
    return;
  }
  if (NumeroMoyennes != 0) ActiveFenetre(FenetresMoyennes(NumeroMoyennes));
}

// Buttons 1, 2, 3 and 13 by the kind of the active window.
void ParFenetreActive(const FenetreOutils& f, int index) {
  const std::string name = NomFenetreActive();
  // Shared by two branches: button 2 opens a command file from a command window and also from
  // windows that have no files of their own.
  auto commandes = [] { Nouveau(OuvreFichierCommandes, 0); };
  if (name == "KDVDATA") {
    if (index == 1) Nouveau(OuvreFichierDonnees, -1);
    if (index == 2) Nouveau(OuvreFichierDonnees, 0);
    if (index == 3) {
      int16_t cancel = 0;
      Contrat<ContratDonnees>(FenetresDonnees(NumeroDonnees)).SauvegarderGData(cancel);
    }
  } else if (name == "FEXPRESS") {
    if (index == 1) Nouveau(OuvreFichierExpress, -1);
    if (index == 2) Nouveau(OuvreFichierExpress, 0);
    auto& w = Contrat<ContratExpress>(FenetresExpress(NumeroExpress));
    int16_t cancel = 0;
    if (index == 3) w.SauvegarderExpress(cancel);
    if (index == 13) w.ExecuterExpress();
  } else if (name == "FCOMZEP") {
    if (index == 1) Nouveau(OuvreFichierCommandes, -1);
    if (index == 2) commandes();
    auto& w = Contrat<ContratCommandes>(FenetresCommandes(NumeroCommandes));
    int16_t cancel = 0;
    if (index == 3) w.SauvegarderCommandes(cancel);
    if (index == 13) w.ExecuterCommandesZEP();
  } else if (name == "SORTIE") {
    std::string file, title;
    if (index == 1) OuvreFichierSortie("", file, title, 0, -1);
    if (index == 2) OuvreFichierSortie("S", file, title, 0, 0);
    if (index == 3) Contrat<ContratSortie>(FenetresSorties(NumeroSortie)).SauvegarderSorties(-1);
  } else {
    // For the remaining windows button 2 falls back to command files and button 1 clicks entry 0
    // of the active kind's own menu; buttons 3 and 13 do nothing here, and ActiveBoutonsOutils
    // disables them for these names.
    if (index == 2) commandes();
    if (index != 1) return;
    if (name == "QUILVAR") f.MenuQuilvar(0).Click();
    else if (name == "DOSTERK") f.MenuDosterk(0).Click();
    else if (name == "VARNOUD") f.MenuVarnoud(0).Click();
    else if (name == "BORMANE") f.MenuBormane(0).Click();
    else if (name == "ORVIQUE") f.MenuListeDistributions(0).Click();
  }
}

// A visible calculator is only brought to the front. Otherwise the button chooses the operation,
// 38 giving 0 and 41 giving 3, and the image of that number is moved under the button and starts a
// drag; the work itself waits for the drop.
void Calculatrice_Click(const FenetreOutils& f, int index) {
  Calc& calc = Calculatrice();
  if (calc.Loaded() && calc.Visible()) {
    calc.ZOrder(0);
    return;
  }
  TypeOperation = int16_t(index - 38);
  tk::ImageBox& image = f.operation(TypeOperation);
  image.SetLeft(f.Outils.Buttons(index).Left());
  // The toolkit drags a hidden control, its icon under the pointer: shown,
  // the image would stand on the frame over its menu bar, and stay there.
  image.Drag(1);
}

void Dispatche(const FenetreOutils& f, int index) {
  const int a = MaxFenetresAnalyse, e = MaxFenetresExpress, c = MaxFenetresCommandes;
  switch (index) {
    case 1: case 2: case 3: case 13: ParFenetreActive(f, index); break;
    case 5:
      Parcourt(1, MaxFenetresDonnees, EmplacementsDonnees, NumeroDonnees, FenetresDonnees, "KDVDATA",
               [] { Nouveau(OuvreFichierDonnees, -1); });
      break;
    case 7:
      Parcourt(1, e, EmplacementsExpress, NumeroExpress, FenetresExpress, "FEXPRESS",
               [] { Nouveau(OuvreFichierExpress, -1); });
      break;
    case 10:
      Parcourt(1, c, EmplacementsCommandes, NumeroCommandes, FenetresCommandes, "FCOMZEP",
               [] { Nouveau(OuvreFichierCommandes, -1); });
      break;
    // Acts on the command window of the current number without testing that one is open;
    // ActiveBoutonsOutils enables button 11 just for the FCOMZEP row.
    case 11: Contrat<ContratCommandes>(FenetresCommandes(NumeroCommandes)).VerifieSyntaxe(-1); break;
    case 14:
      // Output windows share one numbering with the others and start after the analysis windows,
      // hence a + 1. The final true lets pending events run after the current output window is
      // brought back.
      Parcourt(a + 1, a + e + c + MaxFenetresSorties, EmplacementsSorties, NumeroSortie, FenetresSorties, "SORTIE",
               [&f] { f.MenuOuvrirSortiesExpress.Click(); }, true);
      break;
    case 15: QuilvarParMode(f, 0); break;
    case 16: QuilvarParMode(f, -1); break;
    case 17:
      if (FenetresSeules.Kaduni) {
        tk::Form& w = FenetresSeules.Kaduni();
        w.Show();
        w.ZOrder(0);
      }
      break;
    case 19:
      Parcourt(1, a, EmplacementsEffectifs, NumeroEffectifs, FenetresEffectifs, "VARNOUD",
               [&f] { f.MenuVarnoud(0).Click(); });
      break;
    case 21:
      Parcourt(1, a, EmplacementsEchantillons, NumeroEchantillons, FenetresEchantillons, "BORMANE",
               [&f] { f.MenuBormane(0).Click(); });
      break;
    case 23:
      Parcourt(1, a, EmplacementsProportions, NumeroProportions, FenetresProportions, "DOSTERK",
               [&f] { f.MenuDosterk(0).Click(); });
      break;
    case 25: {
      tk::ToolButton& b = f.Outils.Buttons(25);
      // The menu opens just under the button: its height is the vertical offset, and the
      // horizontal one is shifted 100 from its left edge.
      f.fenetre.PopupMenu(f.MenuPelsodar, b.Left() + 100, b.Height());
      break;
    }
    case 27:
      Parcourt(1, MaxFenetresDistributions, EmplacementsDistributions, NumeroDistributions, FenetresDistributions,
               "ORVIQUE", [&f] { f.MenuListeDistributions(0).Click(); });
      break;
    case 29:
      if (FenetresSeules.SortieSimple) ActiveFenetre(FenetresSeules.SortieSimple());
      break;
    // Buttons 31, 32 and 33 map to entries 1, 2 and 3 of the edit menu, so both must keep the same
    // order.
    case 31: case 32: case 33: f.MenuCouperColler(index - 30).Click(); break;
    case 36: f.M_Aide(1).Click(); break;
    case 38: case 39: case 40: case 41: Calculatrice_Click(f, index); break;
  }
}

// Other dragged controls are ignored. The drag is ended before anything else, so it is over
// whatever the operation does; on the toolbar only operation 0 is applied, the other three are
// just dropped.
void Outils_DragDrop(const FenetreOutils& f, tk::Control& source) {
  if (source.Name() != "operation") return;
  source.Drag(0);
  if (source.Index() == 0) AppliqueOperation(f.Cadre, -9);
}

}  // namespace

void BoutonOutils_Click(const FenetreOutils& f, int index) {
  try {
    Dispatche(f, index);
  } catch (const vb::RuntimeError&) {
    // Skipped on purpose, as a menu step is: the window a button opens reports its own failures.
  } catch (const tarvo::LibraryError& e) {
    tk::ReportLibraryError(e);
  }
  // One exit for every path, a failed handler's included.
  tk::SetMousePointer(tk::vbDefault);
  // Buttons of the group style stay down after a click, so the button is raised again here; the
  // toolbar is used to launch actions, not to show a state.
  EtapeMenu([&] { f.Outils.Buttons(index).SetValue(tk::tbrUnpressed); });
}

void InstalleOutils(const FenetreOutils& f) {
  // The pictures go in before the buttons, because the table refers to them by their place in the
  // list.
  for (int i = 1; i <= NombreImagesOutils(); ++i) f.ImageList2.Add(ImageOutil(i));
  f.Outils.SetImageList(&f.ImageList2);
  for (const Bouton& b : kBoutons) f.Outils.Add(b.style, b.image);
  // Button 35 has neither action nor tool tip.
  f.Outils.Buttons(35).SetVisible(false);
  // The handlers copy f, which is a set of references: the caller passes a temporary that is gone
  // when an event arrives, while the controls behind the references live as long as the window.
  f.Outils.ButtonClick = [f](tk::ToolButton& b) { BoutonOutils_Click(f, b.Index()); };
  f.Outils.DragDrop = [f](tk::Control& source, double, double) { EtapeMenu([&] { Outils_DragDrop(f, source); }); };
  // A press on the toolbar ends the calculator's drag; the drag that button
  // 38's click has just begun started on the release and goes on.
  f.Outils.MouseDown = [f](int, int, double, double) {
    EtapeMenu([&f] {
      f.operation(0).SetVisible(false);
      f.operation(0).Drag(0);
    });
  };
  // A drop on the window itself applies the operation through image 0 with -1, where the toolbar's
  // drop passes Cadre with -9.
  f.fenetre.DragDrop = [f](tk::Control& source, double, double) {
    if (source.Name() != "operation") return;
    source.Drag(0);
    AppliqueOperation(f.operation(0), -1);
  };
}

// Creates images 0 to 3, the numbers that Calculatrice_Click derives from buttons 38 to 41. They
// stay hidden: the drag icon, the same picture, is what follows the pointer. The font given to
// Cadre is read back later by the main window as PoliceCadre.
void ChargeImagesOperation(const FenetreOutils& f) {
  f.Cadre.SetFontName("MS Sans Serif");
  f.Cadre.SetVisible(false);
  for (int i = 0; i <= 3; ++i) {
    tk::ImageBox& image = f.operation.Load(i);
    image.SetPicture(ImageOperation(i));
    image.SetDragIcon(ImageOperation(i));
    image.Move(0, 0, 360, 360);
    image.SetVisible(false);
  }
}

void ActiveBoutonsOutils(const FenetreOutils& f, const std::string& name, bool active, int number) {
  // Kept leaves a button as it stands. It is used for button 29, so that moving to a file window
  // or a QUILVAR window does not change its state.
  enum { Off = 0, On = 1, Kept = 2 };
  struct Rangee {
    const char* name;
    int nouveau, ouvrir, enregistrer, syntaxe, executer, resultats;
  };
  static const Rangee kRangees[] = {
      {"KDVDATA", On, On, On, Off, Off, Kept},  {"FCOMZEP", On, On, On, On, On, Kept},
      {"FEXPRESS", On, On, On, Off, On, Kept},  {"SORTIE", On, On, On, Off, Off, Kept},
      {"QUILVAR", On, Off, Off, Off, Off, Kept}, {"ORVIQUE", On, Off, Off, Off, Off, On},
      {"DOSTERK", On, Off, Off, Off, Off, Off}, {"BORMANE", On, Off, Off, Off, Off, Off},
      {"VARNOUD", On, Off, Off, Off, Off, Off}, {"", On, Off, Off, Off, Off, Off},
  };
  auto set = [&f](int index, int state) {
    if (state == Kept) return;
    EtapeMenu([&] { f.Outils.Buttons(index).SetEnabled(state == On); });
  };
  if (!active) {
    for (int i : {1, 2, 3, 11, 13, 29, 31, 32, 33}) set(i, Off);
  } else {
    // The last row, with the empty name, is the fallback: a name not in the table gets button 1
    // alone. It must therefore stay last.
    const Rangee* r = &kRangees[std::size(kRangees) - 1];
    for (const Rangee& k : kRangees)
      if (name == k.name) r = &k;
    int nouveau = r->nouveau, ouvrir = r->ouvrir;
    if (name == "SORTIE") {
      // Output windows numbered up to R belong to the express or command ranges and get buttons 1
      // and 2 disabled; those above R are the free ones. If the three limits were 10, 5 and 5,
      // window 20 would have them off and window 21 on.
      const int R = MaxFenetresAnalyse + MaxFenetresExpress + MaxFenetresCommandes;
      nouveau = ouvrir = number > R ? On : Off;
    }
    set(1, nouveau);
    set(2, ouvrir);
    set(3, r->enregistrer);
    set(11, r->syntaxe);
    set(13, r->executer);
    set(29, r->resultats);
    for (int i : {31, 32, 33}) set(i, name == "SORTIE" ? Off : On);
  }
  // Copies the state of button 11, so it has to come after the button has been set in either
  // branch.
  EtapeMenu([&f] { f.MenuSyntaxe(1).SetEnabled(f.Outils.Buttons(11).Enabled()); });
}

// Visibility follows the options and is separate from the enabled state set by
// ActiveBoutonsOutils. Buttons 15 and 16 need both their module and their mode, and button 8 is
// hidden whatever the options say.
void AfficheBoutonsOutils(const FenetreOutils& f) {
  const std::pair<int, bool> rows[] = {
      {7, VoirExpress != 0},  {10, VoirCommandes != 0}, {15, VoirQuilvar && VoirNormal},
      {16, VoirQuilvar && VoirEclair}, {19, VoirVarnoud != 0}, {21, VoirBormane != 0},
      {23, VoirDosterk != 0}, {25, VoirDidacticien != 0}, {27, VoirOrvique != 0}, {8, false},
  };
  for (const auto& [index, shown] : rows) EtapeMenu([&] { f.Outils.Buttons(index).SetVisible(shown); });
}
