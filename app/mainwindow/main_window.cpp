/*
 * Creates the program's main frame, fills it, loads it again after a change of options or
 * language, and closes it. DemarreProgramme shows the start dialog, then builds and loads the
 * frame; the constructor sets the menus to their designed state and ties the events, and the load
 * runs Oncharge, which goes on to InitialiseFenetrePrincipale. The options and language menus
 * close the child windows and call Oncharge again on the same frame, with flags that keep one-time
 * steps from running twice. The window model reaches the frame through the CadreDuProgramme
 * adapter, and other code through FenetreMdi or the menus registered by name.
 */
#include "app/mainwindow/main_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QThread>
#include <memory>
#include <string>

#include "app/distributions/codes/distribution_codes.h"
#include "app/frequentist/two_sample_pvalues.h"
#include "app/mainwindow/about_box.h"
#include "app/mainwindow/calculator.h"
#include "app/mainwindow/captions.h"
#include "app/mainwindow/command_line.h"
#include "app/mainwindow/file_openers.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_toolbar.h"
#include "app/mainwindow/manual_windows.h"
#include "app/mainwindow/menu_handlers.h"
#include "app/mainwindow/model_frame.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/recent_files.h"
#include "app/mainwindow/settings_store.h"
#include "app/mainwindow/start_dialog.h"
#include "app/mainwindow/support_calls.h"
#include "app/mainwindow/window_model.h"
#include "app/mainwindow/working_folder_setup.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialog_language.h"
#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/settings.h"
#include "app/support/file_kinds.h"
#include "app/support/file_operations.h"
#include "app/support/windows/main_window_seams.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// Twips across and down that the child windows take in the frame's area: the
// widest (the output and coverage windows, 12300) and the tallest (the
// coverage window, 9350), with the offset at which the frame places a child.
constexpr int kAireFenetresFilles[2] = {12300 + 300, 9350 + 300};

// Holds the one current frame without owning it. It is returned by reference so that the
// constructor can set it and the destructor can clear it.
frmMdi*& Instance() {
  static frmMdi* instance = nullptr;
  return instance;
}

// A caption of a single dash is what makes a menu item a separator line.
void Trait(tk::Menu& item) { item.SetCaption("-"); }

// The frame as the window model sees it.
class CadreDuProgramme : public CadreModele {
 public:
  explicit CadreDuProgramme(frmMdi& f) : f_(f) {}
  void MontreEntree(ListeFenetres liste, int i, bool visible) override {
    tk::MenuArray& entries = Liste(liste);
    // Entries above 0 exist only once CreeMenusNumerotes has loaded them, so a number without an
    // entry is passed over instead of raising an error.
    if (entries.Exists(i)) entries(i).SetVisible(visible);
  }
  void ActiveBoutons(const std::string& name, bool active, int number) override {
    ActiveBoutonsOutils(f_.BarreOutils(), name, active, number);
  }
  int Gauche() override { return f_.Left(); }
  int Haut() override { return f_.Top(); }
  std::string ModeleCouverture() override { return f_.MenuCouvertureModele(1).Tag(); }
  tk::Form& Feuille() override { return f_; }
  tk::Menu& Guide(SousMenuManuel menu) override {
    switch (menu) {
      case SousMenuManuel::GuideExpress: return f_.M_GuideExpress;
      case SousMenuManuel::Guide: return f_.M_Guide;
      case SousMenuManuel::Procedures: return f_.M_Procedures;
      case SousMenuManuel::Formules: return f_.M_Formules;
      case SousMenuManuel::Commandes: return f_.M_Commandes;
    }
    // Reached only by a value outside the enumerators; it gives the function a result on every
    // path.
    return f_.M_Commandes;
  }
  // Chooses the menus that show a list of recent files: the entries, a second set of entries or
  // null, and the two items that go with them. Lists 'B' and 'D' have entries of their own but
  // share the same two items. Any other letter means the output files, shown in the express and
  // the command menus at once, which is why only that case fills the second pointer.
  MenusRecents ListeRecente(char list) override {
    switch (list) {
      case 'P':
        return {&f_.MenuListeFichiersCommandesZEP, nullptr,
                {&f_.MenuFichiersRecentsCommandes(0), &f_.MenuFichiersRecentsCommandes(1)}};
      case 'E':
        return {&f_.MenuListeFichiersExpress, nullptr,
                {&f_.MenuFichiersRecentsExpress(0), &f_.MenuFichiersRecentsExpress(1)}};
      case 'B':
        return {&f_.MenuListeFichiersBases, nullptr,
                {&f_.MenuFichiersRecentsDonnees(0), &f_.MenuFichiersRecentsDonnees(1)}};
      case 'D':
        return {&f_.MenuListeFichiersDonnees, nullptr,
                {&f_.MenuFichiersRecentsDonnees(0), &f_.MenuFichiersRecentsDonnees(1)}};
      default:
        return {&f_.MenuListeFichiersSortiesExpress, &f_.MenuListeFichiersSortiesCommandesZEP,
                {&f_.MenuFichiersRecentsSortiesExpress, &f_.MenuFichiersRecentsSortiesCommandesZEP}};
    }
  }

 private:
  tk::MenuArray& Liste(ListeFenetres liste) {
    switch (liste) {
      case ListeFenetres::Donnees: return f_.MenuListeDonnees;
      case ListeFenetres::Express: return f_.MenuListeExpress;
      case ListeFenetres::Commandes: return f_.menuListeCommandesZEP;
      case ListeFenetres::SortiesExpress: return f_.MenuListeSortiesExpress;
      case ListeFenetres::SortiesCommandes: return f_.MenuListeSortiesCommandesZEP;
      case ListeFenetres::SortiesExpress1: return f_.MenuListeSortiesExpress1;
      case ListeFenetres::SortiesCommandes1: return f_.MenuListeSortiesCommandesZEP1;
      case ListeFenetres::Distributions: return f_.MenuListeDistributions;
      case ListeFenetres::Quilvar: return f_.MenuQuilvar;
      case ListeFenetres::Dosterk: return f_.MenuDosterk;
      case ListeFenetres::Faustel: return f_.MenuFaustel;
      case ListeFenetres::Varnoud: return f_.MenuVarnoud;
      case ListeFenetres::Bormane: return f_.MenuBormane;
    }
    return f_.MenuBormane;
  }
  frmMdi& f_;
};

}  // namespace

// Raises an error when no frame exists, so callers that may run before the start or after the
// close should ask ExisteFenetreMdi first.
frmMdi& FenetreMdi() {
  if (!Instance()) vb::Raise(91);
  return *Instance();
}

bool ExisteFenetreMdi() { return Instance() != nullptr; }

// The dialog comes before the frame, and the flag tells Oncharge not to show it a second time. If
// the user chose to quit there, Oncharge unloads the frame during Load; the frame is then
// destroyed and a null pointer returned, which the caller must test.
std::unique_ptr<frmMdi> DemarreProgramme() {
  EtapeSansException([] { AfficheAstuces(); });
  auto frame = std::make_unique<frmMdi>();
  frame->AstucesMontrees = true;
  frame->Load();
  if (!frame->Loaded()) frame.reset();
  return frame;
}

frmMdi::frmMdi() : Form("frmMdi", tk::FormKind::MdiFrame) {
  Instance() = this;
  // The model is given a bare pointer, so the adapter is kept alive here, beyond the constructor.
  // A later frame replaces it with an adapter bound to itself.
  static std::unique_ptr<CadreDuProgramme> cadre;
  cadre = std::make_unique<CadreDuProgramme>(*this);
  DefinitCadreDuModele(cadre.get());
  // The hook passes the flag as -1 or 0, while the function behind it takes a bool.
  FenetresPrincipales.MiseAJourFenetreActive = [](tk::Form& form, int16_t active) {
    MiseAJourFenetreActive(form, active != 0);
  };
  // The recent lists live in this window's menus.
  NombreRecentsCommandes = NombreRecentsExpress = NombreRecentsBases = NombreRecentsDonnees = NombreRecentsSorties = 0;
  // Registers the single items so that Element and ExisteElement can find them by name. A new item
  // has to be added here, or a lookup of its name fails; the arrays are registered separately
  // below.
  for (tk::Menu* m : {&MenuDonnees, &MenuNouveauDonnees, &MenuImporterDonnees, &MenuConvertirDonnees,
                      &MenuZEPExpress, &MenuOuvrirExpress, &MenuOuvrirSortiesExpress,
                      &MenuFichiersRecentsSortiesExpress, &MenuZEP, &MenuOuvrirCommandes,
                      &MenuOuvrirSortiesCommandesZEP, &MenuFichiersRecentsSortiesCommandesZEP, &MenuSarvoni,
                      &MenuQuilvarEclair, &MenuYombert, &MenuTPrep, &MenuKaduni, &M_TraitB1, &M_TraitB2,
                      &M_TraitB3, &M_TraitB4, &MenuPelsodar, &MTraitCouverture, &MenuOptionCouverture, &MenuOrvique, &MenuEdition,
                      &MenuOptions, &M_traitL, &M_langue, &MenuTraitOptionsZEP, &M_OptionsZEP,
                      &MenuOptionSortiesZEP, &M_Bayes, &M_Ecran, &MenuVisualiser, &M_Fichiers, &M_Quitter, &M_Help,
                      &MenuAvantproposZEP, &M_GuideExpress, &M_Guide, &M_Procedures, &M_Formules, &M_Commandes,
                      &MenuBibliographie, &M_Trait, &M_Apropos, &M_Internet})
    Enregistre(*m);
  // Arrays are registered under the name written here, not one read from the control, so the
  // string has to match what callers look up, the lower-case initial of some names included.
  const std::pair<const char*, tk::MenuArray*> arrays[] = {
      {"MenuOuvrirDonnees", &MenuOuvrirDonnees},
      {"MenuListeDonnees", &MenuListeDonnees},
      {"MenuImporterBase", &MenuImporterBase},
      {"MenuFichiersRecentsDonnees", &MenuFichiersRecentsDonnees},
      {"MenuListeFichiersDonnees", &MenuListeFichiersDonnees},
      {"MenuListeFichiersBases", &MenuListeFichiersBases},
      {"MenuExemplesDonnees", &MenuExemplesDonnees},
      {"MenuSauvegarderDonnees", &MenuSauvegarderDonnees},
      {"MenuListeExpress", &MenuListeExpress},
      {"MenuFichiersRecentsExpress", &MenuFichiersRecentsExpress},
      {"MenuListeFichiersExpress", &MenuListeFichiersExpress},
      {"MenuGuideFichiersExpress", &MenuGuideFichiersExpress},
      {"MenuSauvegarderExpress", &MenuSauvegarderExpress},
      {"MenuExecuterExpress", &MenuExecuterExpress},
      {"MenuListeSortiesExpress", &MenuListeSortiesExpress},
      {"MenuListeSortiesExpress1", &MenuListeSortiesExpress1},
      {"MenuListeFichiersSortiesExpress", &MenuListeFichiersSortiesExpress},
      {"menuListeCommandesZEP", &menuListeCommandesZEP},
      {"MenuFichiersRecentsCommandes", &MenuFichiersRecentsCommandes},
      {"MenuListeFichiersCommandesZEP", &MenuListeFichiersCommandesZEP},
      {"MenuGuideFichiersCommandes", &MenuGuideFichiersCommandes},
      {"MenuSauvegarderCommandes", &MenuSauvegarderCommandes},
      {"MenuExecuterCommandes", &MenuExecuterCommandes},
      {"MenuListeSortiesCommandesZEP", &MenuListeSortiesCommandesZEP},
      {"MenuListeSortiesCommandesZEP1", &MenuListeSortiesCommandesZEP1},
      {"MenuListeFichiersSortiesCommandesZEP", &MenuListeFichiersSortiesCommandesZEP},
      {"MenuQuilvar", &MenuQuilvar},
      {"MenuDosterk", &MenuDosterk},
      {"MenuBormane", &MenuBormane},
      {"MenuVarnoud", &MenuVarnoud},
      {"MenuDidac", &MenuDidac},
      {"MenuFaustel", &MenuFaustel},
      {"MenuCouvertureModele", &MenuCouvertureModele},
      {"MenuMethode", &MenuMethode},
      {"MenuListeDistributions", &MenuListeDistributions},
      {"MenuAnnuler", &MenuAnnuler},
      {"MenuCouperColler", &MenuCouperColler},
      {"MenuSelectionner", &MenuSelectionner},
      {"MenuChercher", &MenuChercher},
      {"MenuSyntaxe", &MenuSyntaxe},
      {"MenuAstuces", &MenuAstuces},
      {"MenuLangue", &MenuLangue},
      {"MenuAfficheManuel", &MenuAfficheManuel},
      {"MenuCalculatrice", &MenuCalculatrice},
      {"MenuOut", &MenuOut},
      {"MenuBayes", &MenuBayes},
      {"M_Distributions", &M_Distributions},
      {"MenuEcran", &MenuEcran},
      {"MenuvisualiserFichiers", &MenuvisualiserFichiers},
      {"MenuvisualiserFichiersEncours", &MenuvisualiserFichiersEncours},
      {"MenuConvertirSortie", &MenuConvertirSortie},
      {"MenuFichiersRecentsVisualiser", &MenuFichiersRecentsVisualiser},
      {"MenuListeFichiersVisualiser", &MenuListeFichiersVisualiser},
      {"MenuFichiers", &MenuFichiers},
      {"M_Aide", &M_Aide},
      {"MenuManuel", &MenuManuel},
      {"MenuGuideExpress", &MenuGuideExpress},
      {"MenuGuideZEP", &MenuGuideZEP},
      {"menuProceduresZEP", &menuProceduresZEP},
      {"MenuFormulesZEP", &MenuFormulesZEP},
      {"MenuCommandesZEP", &MenuCommandesZEP},
  };
  for (auto& [name, items] : arrays) Enregistre(name, *items);

  // The designed state of the menus: separators, hidden and disabled items.
  for (tk::Menu* m : {&MenuTPrep, &M_TraitB1, &M_TraitB2, &M_TraitB3, &M_TraitB4, &MTraitCouverture, &M_traitL,
                      &MenuTraitOptionsZEP, &M_Trait})
    Trait(*m);
  // In these menus element 0 is the separator, and the real entries start at 1.
  for (auto* a : {&MenuFichiersRecentsDonnees, &MenuExemplesDonnees, &MenuSauvegarderDonnees,
                  &MenuFichiersRecentsExpress, &MenuGuideFichiersExpress, &MenuSauvegarderExpress,
                  &MenuExecuterExpress, &MenuFichiersRecentsCommandes, &MenuGuideFichiersCommandes,
                  &MenuSauvegarderCommandes, &MenuExecuterCommandes, &MenuSelectionner, &MenuChercher,
                  &MenuSyntaxe, &MenuAfficheManuel, &MenuCalculatrice, &MenuManuel})
    Trait((*a)(0));
  for (int i : {1, 3, 7, 10, 12}) Trait(MenuOut(i));
  Trait(MenuAnnuler(1));
  Trait(MenuChercher(4));
  Trait(MenuBayes(3));
  Trait(M_Distributions(0));
  Trait(M_Distributions(2));
  for (int i : {2, 3}) M_Distributions(i).SetVisible(false);
  Trait(MenuEcran(5));
  // Element 0 of the window lists starts hidden, and AppliqueOptionsMenus shows some of them again
  // according to the options. The numbered elements do not exist yet at this point.
  for (auto* a : {&MenuListeDonnees, &MenuListeExpress, &MenuListeSortiesExpress, &MenuListeSortiesExpress1,
                  &menuListeCommandesZEP, &MenuListeSortiesCommandesZEP, &MenuListeSortiesCommandesZEP1,
                  &MenuQuilvar, &MenuDosterk, &MenuBormane, &MenuVarnoud, &MenuFaustel, &MenuListeDistributions,
                  &MenuFichiersRecentsDonnees, &MenuFichiersRecentsExpress, &MenuFichiersRecentsCommandes})
    (*a)(0).SetVisible(false);
  // Entry 1 is the only designed one of each recent list; it stays hidden while there is no file
  // to name in it.
  for (auto* a : {&MenuListeFichiersDonnees, &MenuListeFichiersBases, &MenuListeFichiersExpress,
                  &MenuListeFichiersCommandesZEP, &MenuListeFichiersSortiesExpress,
                  &MenuListeFichiersSortiesCommandesZEP})
    (*a)(1).SetVisible(false);
  MenuFichiersRecentsDonnees(1).SetVisible(false);
  MenuFichiersRecentsExpress(1).SetVisible(false);
  MenuFichiersRecentsCommandes(1).SetVisible(false);
  MenuFichiersRecentsSortiesExpress.SetVisible(false);
  MenuFichiersRecentsSortiesCommandesZEP.SetVisible(false);
  // Of the nine import entries just number 3 is shown.
  for (int i = 1; i <= 9; ++i) MenuImporterBase(i).SetVisible(i == 3);
  MenuImporterBase(3).SetCaption("&Excel");
  // The whole of MenuOut starts hidden, its separators included.
  for (int i = 0; i <= 12; ++i) MenuOut(i).SetVisible(false);
  for (int i : {2, 3, 4}) MenuBayes(i).SetVisible(false);
  MTraitCouverture.SetVisible(false);
  MenuOptionCouverture.SetVisible(false);
  // These captions belong to the designed state; the fourth model is hidden later by
  // AppliqueOptionsMenus.
  MenuCouvertureModele(1).SetCaption("&Binomial");
  MenuCouvertureModele(2).SetCaption("binomial &Négatif");
  MenuCouvertureModele(3).SetCaption("&Poisson");
  MenuCouvertureModele(4).SetCaption("&Hypergéométrique");
  MenuKaduni.SetCaption("&Kaduni");
  M_Help.SetCaption("&?");
  for (tk::Menu* m : {&M_Bayes, &M_Fichiers}) m->SetVisible(false);
  MenuFichiers(1).SetCaption("");
  MenuFichiers(2).SetVisible(false);
  M_Fichiers.SetCaption("");
  // No results wait in the simple results window yet.
  MenuVisualiser.SetVisible(false);
  MenuVisualiser.SetEnabled(false);
  MenuvisualiserFichiersEncours(1).SetVisible(false);
  Trait(MenuConvertirSortie(0));
  Trait(MenuFichiersRecentsVisualiser(0));
  for (auto* a : {&MenuConvertirSortie, &MenuFichiersRecentsVisualiser})
    for (int i : {0, 1}) (*a)(i).SetVisible(false);
  MenuListeFichiersVisualiser(1).SetVisible(false);
  MenuConvertirDonnees.SetEnabled(false);
  MenuExecuterExpress(1).SetEnabled(false);
  MenuSauvegarderCommandes(2).SetEnabled(false);
  MenuChercher(5).SetEnabled(false);
  MenuChercher(6).SetEnabled(false);
  MenuSyntaxe(1).SetEnabled(false);
  MenuAfficheManuel(1).SetChecked(true);

  // The modules tie their own handlers to the menus, which are registered and in their designed
  // state by now. The toolbar comes last of them, as its clicks run those menu entries.
  InstalleAide();
  InstalleFenetresManuel();
  InstalleCalculatrice();
  AssocieMenuAide();
  InstalleMenusFichiers(*this);
  InstalleMenuVisualiser(*this);
  InstalleMenusModules(*this);
  InstalleMenusEdition(*this);
  InstalleMenuEcran(*this);
  InstalleOutils(BarreOutils());
  // The openers want a reference to an int16_t flag, -1 for new, so the bool is first put in a
  // variable.
  OuvertureParGenre.Commandes = [](const std::string& file, bool isNew) {
    int16_t nouvelle = int16_t(isNew ? -1 : 0);
    OuvreFichierCommandes(file, nouvelle);
  };
  OuvertureParGenre.Express = [](const std::string& file, bool isNew) {
    int16_t nouvelle = int16_t(isNew ? -1 : 0);
    OuvreFichierExpress(file, nouvelle);
  };
  MenuAstuces.On(&tk::Menu::Click, [this](int index) { MenuAstuces_Click(index); });
  MenuLangue.On(&tk::Menu::Click, [this](int index) { MenuLangue_Click(index); });
  // Quitting unloads the frame, so it passes through QueryUnload_ and can still be refused there.
  M_Quitter.Click = [this] { EtapeSansException([this] { Unload(); }); };
  // MenusCrees is set after the first Oncharge. Later calls made for new options or another
  // language reuse the frame, and the flag keeps them from loading the numbered menu entries a
  // second time.
  LoadEvent = [this] {
    Oncharge();
    MenusCrees = -1;
  };
  QueryUnload = [this](int& cancel, int mode) { QueryUnload_(cancel, mode); };
  UnloadEvent = [this](int& cancel) { Unload_(cancel); };
}

frmMdi::~frmMdi() {
  // A newer frame may already have taken the place of this one; clearing the pointers then would
  // cut the new frame off from the model.
  if (Instance() != this) return;
  Instance() = nullptr;
  DefinitCadreDuModele(nullptr);
  FenetresPrincipales.MiseAJourFenetreActive = nullptr;
}

// Prepares the frame before its load event: the operation images, a centred default size, and the
// link to the end of the desktop session. The link uses the window as its context object, so it
// ends with the window.
void frmMdi::Design() {
  ChargeImagesOperation(BarreOutils());
  // Designed placement, used while no placement is stored.
  SetWidth(12075);
  SetHeight(8685);
  Center();
  // The end of the desktop session takes the path of the close box.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QObject::connect(app, &QGuiApplication::commitDataRequest, window(), [this](QSessionManager& session) {
      // Unload returns false when the closing is refused, for instance by QueryUnload_; the
      // session is then asked not to end, so that unsaved work is kept.
      if (!Unload()) session.cancel();
    });
}

// Fills the structure by position, so the order must be that of the fields of FenetreOutils. Many
// of them are MenuArray references: two swapped ones would still compile, and buttons would click
// the wrong menu. The result holds references only and is cheap to build at each call.
FenetreOutils frmMdi::BarreOutils() {
  return {*this, Cadre, Outils, ImageList2, operation, MenuQuilvar, MenuQuilvarEclair, MenuDosterk, MenuVarnoud,
          MenuBormane, MenuListeDistributions, MenuOuvrirSortiesExpress, MenuPelsodar, MenuCouperColler, M_Aide,
          MenuSyntaxe};
}

void frmMdi::Enregistre(tk::Menu& item) { items_[item.Name()] = &item; }

void frmMdi::Enregistre(const std::string& name, tk::MenuArray& items) { arrays_[name] = &items; }

// A negative index asks for a single item and any other for an element of an array. The two live
// in separate maps, so the name of an array with index -1 is not found and raises the error.
tk::Menu& frmMdi::Element(const std::string& name, int index) const {
  if (index < 0) {
    auto it = items_.find(name);
    if (it == items_.end()) tk::RaiseError(340);
    return *it->second;
  }
  return Tableau(name)(index);
}

// Follows the same rule for the index as Element but answers false where Element would raise, so
// it can be used as the test before it.
bool frmMdi::ExisteElement(const std::string& name, int index) const {
  if (index < 0) return items_.count(name) != 0;
  auto it = arrays_.find(name);
  return it != arrays_.end() && it->second->Exists(index);
}

tk::MenuArray& frmMdi::Tableau(const std::string& name) const {
  auto it = arrays_.find(name);
  if (it == arrays_.end()) tk::RaiseError(340);
  return *it->second;
}

// Runs at the first load and again after a change of options or language. The start dialog is
// skipped on those later runs, and also when DemarreProgramme has just shown it; that last flag
// serves once and is cleared at once.
void frmMdi::Oncharge() {
  EtapeSansException([this] { SetCaption(TitreApplication() + " version " + VersionApplication()); });
  if (!RelanceOptions && !RelanceLangue && !AstucesMontrees) EtapeSansException([] { AfficheAstuces(); });
  AstucesMontrees = false;
  FixeFichierAide();
  // The user may have asked to quit in the dialog. The request is cleared first, then the frame
  // unloads; if it is still loaded, the closing was refused and the loading goes on as usual.
  if (QuitterDemande) {
    QuitterDemande = 0;
    Unload();
    if (!Loaded()) return;
  }
  EtapeSansException([this] {
    for (int i : {0, 1}) MenuLangue(i).SetChecked(i == Langue);
  });
  AppliqueOptionsOncharge();
  tk::SetMousePointer(tk::vbHourglass);
  EtapeSansException([this] { PoliceCadre = Cadre.FontName(); });
  InitialiseFenetrePrincipale();
}

// Sets the menu titles and designed entries from the Voir options before the long initialisation;
// AppliqueOptionsMenus completes it once the numbered entries exist. The analysis menu is shown as
// soon as one of its four modules is wanted.
void frmMdi::AppliqueOptionsOncharge() {
  MenuZEPExpress.SetVisible(VoirExpress);
  MenuZEP.SetVisible(VoirCommandes);
  for (int i : {0, 1}) MenuSyntaxe(i).SetVisible(VoirCommandes);
  MenuSarvoni.SetVisible(VoirQuilvar || VoirDosterk || VoirVarnoud || VoirBormane);
  MenuQuilvar(0).SetEnabled(VoirQuilvar);
  MenuDosterk(0).SetEnabled(VoirDosterk);
  MenuVarnoud(0).SetEnabled(VoirVarnoud);
  MenuOrvique.SetVisible(VoirOrvique);
  Trait(MenuDistributionsTrait);
  M_Bormane.SetVisible(false);
  M_TraitB4.SetVisible(VoirDidacticien);
  MenuPelsodar.SetVisible(VoirDidacticien);
  M_Aide(2).SetVisible(false);
  Outils.Buttons(8).SetVisible(false);
}

void frmMdi::AppliqueOptionsMenus() {
  MenuPelsodar.SetVisible(VoirDidacticien);
  MenuListeExpress(0).SetVisible(true);
  menuListeCommandesZEP(0).SetVisible(true);
  MenuListeDistributions(0).SetVisible(VoirOrvique);
  MenuQuilvar(0).SetVisible(VoirQuilvar && VoirNormal);
  MenuQuilvarEclair.SetVisible(VoirQuilvar && VoirEclair);
  MenuTPrep.SetVisible(VoirKaduni);
  MenuKaduni.SetVisible(VoirKaduni);
  // Each separator is shown only with something on both sides of it. With Quilvar, Varnoud and
  // Bormane wanted but not Dosterk, M_TraitB1 and M_TraitB3 are shown and M_TraitB2 is not, so no
  // two lines follow each other.
  M_TraitB1.SetVisible((VoirDosterk || VoirVarnoud || VoirBormane) && VoirQuilvar);
  MenuDosterk(0).SetVisible(VoirDosterk);
  M_TraitB2.SetVisible((VoirVarnoud || VoirBormane) && VoirDosterk);
  MenuVarnoud(0).SetVisible(VoirVarnoud);
  M_TraitB3.SetVisible(VoirVarnoud && VoirBormane);
  MenuBormane(0).SetVisible(VoirBormane);
  MTraitCouverture.SetVisible(true);
  MenuFaustel(0).SetVisible(true);
  MenuCouvertureModele(4).SetVisible(false);
  M_GuideExpress.SetVisible(VoirExpress);
  M_Guide.SetVisible(VoirCommandes);
}

// Loads one hidden entry for each possible window, so that a window's number is also the index of
// its entry. Output windows share one numbering: if the limits were 10, 5, 5 and 4 in the order a,
// e, c, outputs, express outputs would take 11 to 15, command outputs 16 to 20, and free outputs
// 21 to 24 in both of the lists ending in 1. It must run once per frame, which MenusCrees ensures.
void frmMdi::CreeMenusNumerotes() {
  const int a = MaxFenetresAnalyse, e = MaxFenetresExpress, c = MaxFenetresCommandes;
  const int r = int16_t(a + e + c), t = int16_t(r + MaxFenetresSorties);
  auto load = [](tk::MenuArray& items, int first, int last) {
    for (int i = first; i <= last; ++i)
      EtapeSansException([&] {
        tk::Menu& m = items.Load(i);
        m.SetVisible(false);
      });
  };
  load(MenuListeDonnees, 1, MaxFenetresDonnees);
  load(MenuListeExpress, 1, e);
  load(MenuListeSortiesExpress, a + 1, a + e);
  load(menuListeCommandesZEP, 1, c);
  load(MenuListeSortiesCommandesZEP, a + e + 1, r);
  load(MenuListeSortiesExpress1, r + 1, t);
  load(MenuListeSortiesCommandesZEP1, r + 1, t);
  // The QUILVAR entries cover the whole numbering up to t, since such a window can carry the
  // number of any analysis, express, command or output window.
  load(MenuQuilvar, 1, t);
  load(MenuListeDistributions, 1, MaxFenetresDistributions);
  for (auto* items : {&MenuDosterk, &MenuFaustel, &MenuVarnoud, &MenuBormane}) load(*items, 1, a);
  EtapeSansException([this] {
    MenuBayes.Load(5).SetCaption(Langue == 0 ? "&Copier dans le presse-papier" : "&Copy to clipboard");
  });
  // Loaded elements start hidden; these are shown.
  auto loadShown = [](tk::MenuArray& items, int first, int last) {
    for (int i = first; i <= last; ++i) EtapeSansException([&] { items.Load(i).SetVisible(true); });
  };
  // Loading starts at 2 because element 1 is already there. The last index of each range matters
  // elsewhere: InitialiseFenetrePrincipale writes captions to elements 16, 7 and 3 of the last
  // three series.
  loadShown(MenuDidac, 2, 5);
  loadShown(MenuGuideExpress, 2, 21);
  loadShown(MenuGuideZEP, 2, 21);
  loadShown(menuProceduresZEP, 2, 7);
  loadShown(MenuFormulesZEP, 2, 3);
  loadShown(MenuCommandesZEP, 2, 16);
}

// Does the long part of the loading in a fixed order: folders and options first, then the window
// tables sized and the numbered menus made, then the words and captions, and last the visibility
// of menus and buttons before the frame is shown. On a later run it works on the visible frame, so
// the steps that place the window are kept for the first one.
void frmMdi::InitialiseFenetrePrincipale() {
  tk::SetMousePointer(tk::vbHourglass);
  EtapeSansException([] { DossierGenre[1] = PrepareDossierTravail(); });
  FichierCourbesTemporaire = "DISTEMPO.DIS";
  EtapeSansException([this] {
    LitOptions(*this);
    // Set only when LitOptions has returned without an error. Otherwise it keeps its former value,
    // and a frame whose options were never read neither applies a stored placement nor writes
    // options over the stored ones when it closes.
    OptionsLues = true;
  });
  // Taken after the options step, so that it holds the language in force once they are read.
  LangueMotsCles = Langue;
  EtapeSansException([] {
    const std::string guide = DossierGuide(Langue);
    for (const size_t kind : {size_t(18), size_t(19)}) {
      DossierGenre[kind] = guide;
      // The last example chosen in the other language's folder would have the
      // dialog open there again: the folder of the language wins.
      if (ExtraitDossier(FichierGenre[kind]) != guide + "/") FichierGenre[kind].clear();
    }
  });
  EtapeSansException([] { DimensionneTablesFenetres(); });
  if (!MenusCrees) CreeMenusNumerotes();
  EtapeSansException([this] { MenuAfficheManuel(1).SetChecked(ManuelInterne != -1); });
  EtapeSansException([] { InitialiseTablesFichiers(); });
  EtapeSansException([this] { PoliceCadre = Cadre.FontName(); });
  ConstruitMotsEffet();
  ConstruitNotations();
  EtapeSansException([] {
    // A second run comes after the child windows have been closed, so the tables start afresh and
    // no command window is current.
    FenetresCommandes.Recree();
    FenetresExpress.Recree();
    NumeroCommandes = 0;
  });
  MemoriseBoutonsOutils();
  InitialiseAides();
  EtapeSansException([] { InitialiseMotsDefaut(); });
  EtapeSansException([this] { TextesfrmMdi(*this); });
  EtapeSansException([this] {
    // The two guides share their first 20 captions, and caption 20 also names the last entry of
    // the three other manuals. The copy follows TextesfrmMdi so that it takes the captions left by
    // that step.
    for (int i = 1; i <= 20; ++i) MenuGuideZEP(i).SetCaption(MenuGuideExpress(i).Caption());
    const std::string summary = MenuGuideExpress(20).Caption();
    MenuCommandesZEP(16).SetCaption(summary);
    menuProceduresZEP(7).SetCaption(summary);
    MenuFormulesZEP(3).SetCaption(summary);
  });
  EtapeSansException([] { InitialiseMotsCles(); });
  EtapeSansException([] { InitialiseCodesDistributions(); });
  EtapeSansException([] { EnregistreFonctionsPValeur(); });
  EtapeSansException([] {
    if (InitialiseMenuDistributions) InitialiseMenuDistributions();
  });
  EtapeSansException([this] { AppliqueOptionsMenus(); });
  EtapeSansException([this] { AfficheBoutonsOutils(BarreOutils()); });
  MiseAJourFenetreActive(*this, false);
  // Read before Show, after which the frame is always visible. A reload finds it visible already
  // and leaves the user's size and position alone.
  const bool first = !Visible();
  Show();
  // The designed size is too small for the largest child windows, whose
  // statements and close boxes would be cut: the first opening makes room
  // for them, within the screen; a stored placement still wins.
  if (first) EtapeSansException([this] { FitWindowArea(kAireFenetresFilles[0], kAireFenetresFilles[1]); });
  // A window's frame is known only once it is shown: the stored outer size is
  // applied again so that it reads back as it was stored.
  if (first && OptionsLues) LitPlacement(*this);
  tk::SetMousePointer(tk::vbDefault);
  // Comes last, when the tables, menus and frame that an opened file relies on are ready.
  EtapeSansException([] { OuvreFichierLigneCommande(); });
}

// Keeps pointers to the buttons that other code reaches by number. Separators are left out, and so
// are buttons 8 and 35, which are hidden, and 39 to 41. The pointers are good only as long as the
// toolbar keeps its buttons. Button 29 is shown or hidden here, as AfficheBoutonsOutils has no row
// for it.
void frmMdi::MemoriseBoutonsOutils() {
  for (int i : {1, 2, 3, 5, 7, 10, 11, 13, 14, 15, 16, 17, 19, 21, 23, 25, 27, 29, 31, 32, 33, 36, 38})
    EtapeSansException([&] { BoutonsOutils[i] = &Outils.Buttons(i); });
  BoutonOutils38 = BoutonsOutils[38];
  EtapeSansException([this] { BoutonsOutils.at(29)->SetVisible(VoirOrvique); });
  // Replaces the name given at the start of InitialiseFenetrePrincipale, so this is the one in
  // force once the frame is loaded.
  FichierCourbesTemporaire = "ZEPTEMPO.dis";
}

// Shows the start dialog again and reloads the frame with what was chosen there. Entry 1 also asks
// for the notations, a request that is withdrawn as soon as the dialog has closed.
void frmMdi::MenuAstuces_Click(int index) {
  // The windows go before the dialog, whose choices (the language among them)
  // they would not follow; one that stays (its save question cancelled)
  // leaves everything as it was.
  if (AutresFenetresChargees() && (!ConfirmeFermetureFenetres() || !FermeFenetresFilles(true))) return;
  DemandeNotations = int16_t(index == 1 ? -1 : 0);
  // Stored before the dialog because Oncharge leads to LitOptions, which reads them back; settings
  // changed since the start would otherwise be lost.
  EtapeSansException([this] { SauveOptions(*this); });
  RelanceOptions = -1;
  EtapeSansException([] { AfficheAstuces(); });
  DemandeNotations = 0;
  if (QuitterDemande) {
    QuitterDemande = 0;
    // If the closing is refused the frame stays, and it is reloaded like after any other choice.
    if (Unload()) return;
  }
  Oncharge();
  RelanceOptions = 0;
}

void frmMdi::AssocieMenuAide() {
  M_Aide(1).SetShortcut("F1");
  M_Aide(2).SetShortcut("Ctrl+F1");
  M_Aide(3).SetShortcut("Shift+F1");
  // The entry's index is passed on as the kind of help, with the context of the window active at
  // the time of the click.
  M_Aide.On(&tk::Menu::Click, [](int i) { AfficheAide(int16_t(i), ContexteAideFenetreActive()); });
  M_Apropos.Click = [] { AfficheFeuille(DialogueApropos(), 1); };
  M_Internet.Click = [] { AfficheAide(1, AideInternet); };
  MenuAvantproposZEP.Click = [] { OuvreDocumentManuel("A"); };
  MenuBibliographie.Click = [] { OuvreDocumentManuel("B"); };
  const std::pair<tk::MenuArray*, const char*> series[] = {{&MenuGuideExpress, "E"}, {&MenuGuideZEP, "G"},
                                                           {&menuProceduresZEP, "P"}, {&MenuFormulesZEP, "F"},
                                                           {&MenuCommandesZEP, "C"}};
  // A document is named by the letter of its series and the entry's index: entry 7 of MenuGuideZEP
  // opens "G7". The letters are string literals, so the captured pointer stays valid after the
  // table is gone.
  for (const auto& [items, letter] : series)
    items->On(&tk::Menu::Click, [letter](int i) { OuvreDocumentManuel(letter + std::to_string(i)); });
}

void frmMdi::MenuLangue_Click(int index) {
  if (index == Langue) return;
  const int16_t former = Langue;
  Langue = int16_t(index);
  // The questions of the switch, and the closing windows' own, speak the
  // chosen language, buttons included.
  tk::SetDialogLanguage(Langue == 0);
  // A window that stays (its save question cancelled) would keep the captions
  // of the former language and be handed out again: the switch happens only once
  // every window has gone; refused, nothing of it happens.
  if (AutresFenetresChargees() && (!ConfirmeFermetureFenetres() || !FermeFenetresFilles(true))) {
    Langue = former;
    tk::SetDialogLanguage(Langue == 0);
    return;
  }
  EtapeSansException([&] {
    MenuLangue(index).SetChecked(true);
    MenuLangue(former).SetChecked(false);
  });
  // The choice is stored before Oncharge runs, because the options are read again during the
  // reload. RelanceLangue then keeps the start dialog from appearing.
  EtapeSansException([] { tk::SaveSetting("Options", "L", std::to_string(Langue)); });
  RelanceLangue = -1;
  Oncharge();
  RelanceLangue = 0;
}

void frmMdi::QueryUnload_(int& cancel, int) {
  if (!ConfirmeQuitter()) cancel = 1;
}

void frmMdi::Unload_(int&) {
  // Without this test, a frame closed before its options were read would overwrite the stored ones
  // with defaults.
  if (OptionsLues) EtapeSansException([this] { SauveOptions(*this); });
  EtapeSansException([] { FermeAstuces(); });
  // Ends the program: every window goes with the frame. Before the event loop
  // runs (quitting from the start dialog) the start-up returns by itself.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}
