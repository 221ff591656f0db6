/*
 * Serves the data, Zadovud and command menus, the output context menu and the curve-file entries.
 * Opening one of the three main menus enables its save and run entries and refreshes the captions
 * of its window lists; a click then opens a file, brings a window forward or calls the current
 * window through its contract. The handlers share the current window numbers, such as
 * NumeroDonnees, and read them at the moment of the click. Curve files go through OuvreDensite,
 * which learns of a cancelled choice from ChoixCourbeAnnule.
 */
#include "app/mainwindow/file_openers.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/menu_handlers.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/support/file_kinds.h"
#include "app/support/remembered_files.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

// Nonzero after InitFichier means that the list of curves was cancelled; OuvreDensite sets it to 0
// before the call and again after reading it.
int16_t ChoixCourbeAnnule = 0;
FenetresUniques FenetresSeules;

namespace {

// The entries of open windows take four blanks and the window's caption.
void IntituleListe(tk::MenuArray& entries, TableFenetres& windows, const Tableau<std::string>& marks, int first,
                   int last) {
  // One index i serves the marks, the windows and the entries alike, so first and last must be
  // window numbers. Entries of closed windows keep their caption, and each caption is a step of
  // its own, so one failing window does not stop the rest.
  for (int i = first; i <= last; ++i)
    if (Ouvert(marks, i) && entries.Exists(i)) EtapeMenu([&] { entries(i).SetCaption("    " + windows(i).Caption()); });
}

// Entry i >= 1 brings window i of the kind to the front.
void ListeFenetres(tk::MenuArray& entries, TableFenetres& windows) {
  // The table is captured by reference and must outlive the menu. Entry 0 is ignored, as windows
  // are numbered from 1.
  entries.On(&tk::Menu::Click, [&windows](int i) {
    if (i >= 1) EtapeMenu([&] { ActiveFenetre(windows(i)); });
  });
}

// The opener takes nouvelle by reference; the by-value parameter gives it a variable to write to,
// and what it writes is dropped. Callers pass -1 for a new window and 0 to open a file.
void Ouvre(void (*opener)(std::string, int16_t&), const std::string& file, int16_t nouvelle) {
  opener(file, nouvelle);
}

// origine is "S" for the open entries, and FEXPRESS or FCOMZEP for a recent output file, after the
// menu it stands in.
void OuvreSortie(const std::string& origine, std::string file) {
  std::string name = file;
  OuvreFichierSortie(origine, file, name, 0, 0);
}

void MenuDonnees_Click(frmMdi& f) {
  const bool active = NomFenetreActive() == "KDVDATA";
  bool texte = false;
  EtapeMenu([&] {
    // texte stays false if there is no open data window or the step fails, so conversion is
    // offered for an active window holding more than blanks.
    if (NumeroDonnees >= 1 && Ouvert(EmplacementsDonnees, NumeroDonnees))
      texte = !Trim(Contrat<ContratDonnees>(FenetresDonnees(NumeroDonnees)).TexteDonnees()).empty();
  });
  f.MenuConvertirDonnees.SetEnabled(active && texte);
  for (int i : {1, 2}) f.MenuSauvegarderDonnees(i).SetEnabled(active);
  IntituleListe(f.MenuListeDonnees, FenetresDonnees, EmplacementsDonnees, 1, MaxFenetresDonnees);
}

void MenuZEPExpress_Click(frmMdi& f) {
  // Output windows of several origins share one table in consecutive ranges: a first, then e, then
  // the command windows up to r, then the rest. With a = 2, e = 3 and 4 command windows, r is 9:
  // Express outputs are 3 to 5, command outputs 6 to 9, the others from 10.
  const int a = MaxFenetresAnalyse, e = MaxFenetresExpress, r = a + e + MaxFenetresCommandes;
  const bool active = NomFenetreActive() == "FEXPRESS";
  for (int i : {1, 2}) f.MenuSauvegarderExpress(i).SetEnabled(active);
  f.MenuExecuterExpress(1).SetEnabled(active);
  IntituleListe(f.MenuListeExpress, FenetresExpress, EmplacementsExpress, 1, e);
  IntituleListe(f.MenuListeSortiesExpress, FenetresSorties, EmplacementsSorties, a + 1, a + e);
  IntituleListe(f.MenuListeSortiesExpress1, FenetresSorties, EmplacementsSorties, r + 1, r + MaxFenetresSorties);
}

void MenuZEP_Click(frmMdi& f) {
  const int a = MaxFenetresAnalyse, e = MaxFenetresExpress, r = a + e + MaxFenetresCommandes;
  const bool active = NomFenetreActive() == "FCOMZEP";
  for (int i : {1, 2}) f.MenuSauvegarderCommandes(i).SetEnabled(active);
  f.MenuExecuterCommandes(1).SetEnabled(f.MenuSauvegarderCommandes(1).Enabled());
  IntituleListe(f.menuListeCommandesZEP, FenetresCommandes, EmplacementsCommandes, 1, MaxFenetresCommandes);
  IntituleListe(f.MenuListeSortiesCommandesZEP, FenetresSorties, EmplacementsSorties, a + e + 1, r);
  IntituleListe(f.MenuListeSortiesCommandesZEP1, FenetresSorties, EmplacementsSorties, r + 1,
                r + MaxFenetresSorties);
}

void MenuExemplesDonnees_Click() {
  // The window is opened first, since NumeroDonnees is read below to find it.
  if (!OuvreNouvelleFenetre("D", 0)) return;
  if (!FenetresSeules.ChargeExempleDonnees) return;
  tk::Form& w = FenetresDonnees(NumeroDonnees);
  Contrat<ContratDonnees>(w).ChargeExemple(FenetresSeules.ChargeExempleDonnees);
}

void MenuBayes_Click(frmMdi& f, int i) {
  if (NomFenetreActive() != "SORTIE") return;
  tk::Form& w = FenetresSorties(NumeroSortie);
  auto& out = Contrat<ContratSortie>(w);
  switch (i) {
    case 1: {
      EtapeMenu([&] { out.AgranditDistributions_Click(); });
      tk::Control* list = out.Controle("VaDistribution");
      // The tag "n" on the list ends the click without Go_Click; it is cleared, so it counts once.
      if (list && list->Tag() == "n") {
        list->SetTag("");
        return;
      }
      EtapeMenu([&] { out.Go_Click(); });
      break;
    }
    case 2:
      if (!f.MenuBayes(2).Tag().empty()) {
        // The tag carries a number as text: Val reads "12" as 12 and CInt makes it an integer.
        EtapeMenu([&] { out.AffichePIFIni(vb::CInt(vb::Val(f.MenuBayes(2).Tag())), f.MenuBayes(2).Caption()); });
      } else {
        if (tk::Control* go = out.Controle("Go")) go->SetTag(" ");
        EtapeMenu([&] { out.Go_Click(); });
      }
      break;
    case 5:
      // Entry 4 holds the text in its tag; entry 5 copies it.
      tk::Clipboard::Clear();
      tk::Clipboard::SetText(f.MenuBayes(4).Tag());
      break;
  }
}

// The plot window on a curve file; false when the user cancelled its list of
// curves (the window is then unloaded).
bool OuvreDensite(const std::string& file) {
  if (!FenetresSeules.Densite) return false;
  ChoixCourbeAnnule = 0;
  tk::Form& plot = FenetresSeules.Densite();
  // An error in InitFichier is skipped, and the window is still shown below unless the choice was
  // cancelled.
  EtapeMenu([&] { Contrat<ContratDensite>(plot).InitFichier(file); });
  if (ChoixCourbeAnnule) {
    ChoixCourbeAnnule = 0;
    plot.Unload();
    return false;
  }
  AfficheFeuille(plot, 1);
  return true;
}

void M_Distributions_Click(frmMdi& f, int i) {
  ChoixCourbeAnnule = 0;
  std::string file;
  // Entry 3 holds the path of the last curve file as its whole caption, so it is read without
  // CheminRecent. The other entries pass an empty path.
  if (i == 3) {
    file = f.M_Distributions(3).Caption();
    if (!MemoriseDossier(file, 3)) {
      AfficheMessageNumero(6, 0, "", file);
      return;
    }
  }
  // FichierCourbes is tested after the window has run, and an empty name leaves the remembered
  // entry as it was.
  if (!OuvreDensite(file) || FichierCourbes.empty()) return;
  for (int k : {2, 3}) f.M_Distributions(k).SetVisible(true);
  f.M_Distributions(3).SetCaption(FichierCourbes);
}

void MenuFichiers_Click(frmMdi& f, int i) {
  ChoixCourbeAnnule = 0;
  const std::string file = i == 2 ? f.MenuFichiers(2).Caption() : std::string();
  if (!OuvreDensite(file) || FichierCourbes.empty()) return;
  f.MenuFichiers(2).SetVisible(true);
  f.MenuFichiers(2).SetCaption(FichierCourbes);
}

}  // namespace

std::string CheminRecent(tk::Menu& entry) {
  const std::string caption = entry.Caption();
  // The caption "&1 /d/a.txt" gives "/d/a.txt": three characters go, which fits one digit. A
  // caption of three characters or fewer gives an empty path, where substr(3) would throw on a
  // shorter one.
  return caption.size() > 3 ? caption.substr(3) : std::string();
}

void InstalleMenusFichiers(frmMdi& f) {
  f.MenuNouveauDonnees.SetShortcut("F8");
  f.MenuOuvrirDonnees(1).SetShortcut("Ctrl+F8");
  f.MenuConvertirDonnees.SetShortcut("Ctrl+Shift+F8");
  f.MenuListeExpress(0).SetShortcut("F11");
  f.MenuOuvrirExpress.SetShortcut("Ctrl+F11");
  f.menuListeCommandesZEP(0).SetShortcut("F12");
  f.MenuOuvrirCommandes.SetShortcut("Ctrl+F12");
  f.MenuSauvegarderCommandes(2).SetShortcut("Ctrl+S");
  f.M_Distributions(1).SetShortcut("Ctrl+U");
  f.MenuDonnees.Click = [&f] { MenuDonnees_Click(f); };
  f.MenuZEPExpress.Click = [&f] { MenuZEPExpress_Click(f); };
  f.MenuZEP.Click = [&f] { MenuZEP_Click(f); };

  f.MenuNouveauDonnees.Click = [] { Ouvre(OuvreFichierDonnees, "", -1); };
  f.MenuOuvrirDonnees.On(&tk::Menu::Click, [](int) { Ouvre(OuvreFichierDonnees, "", 0); });
  ListeFenetres(f.MenuListeDonnees, FenetresDonnees);
  f.MenuImporterBase.On(&tk::Menu::Click, [&f](int i) {
    std::string file;
    if (FenetresSeules.ImporteBaseDonnees) EtapeMenu([&] { FenetresSeules.ImporteBaseDonnees(f, int16_t(i), file); });
  });
  f.MenuConvertirDonnees.Click = [] {
    // Copied before the conversion starts and outside the step, so it stays set even if that
    // fails.
    FichierGenre[0] = FichierGenre[3];
    EtapeMenu([] { Contrat<ContratDonnees>(FenetresDonnees(NumeroDonnees)).InitialiseConversion(); });
  };
  f.MenuExemplesDonnees.On(&tk::Menu::Click, [](int i) {
    if (i == 1) EtapeMenu(MenuExemplesDonnees_Click);
  });
  f.MenuSauvegarderDonnees.On(&tk::Menu::Click, [](int i) {
    EtapeMenu([i] {
      tk::Form& w = FenetresDonnees(NumeroDonnees);
      if (i == 1) DechargeFeuille(w);
      if (i == 2) {
        int16_t cancel = 0;
        Contrat<ContratDonnees>(w).SauvegarderGData(cancel);
      }
    });
  });
  f.MenuListeFichiersDonnees.On(&tk::Menu::Click, [&f](int i) {
    Ouvre(OuvreFichierDonnees, CheminRecent(f.MenuListeFichiersDonnees(i)), 0);
  });
  f.MenuListeFichiersBases.On(&tk::Menu::Click, [&f](int i) {
    std::string file = CheminRecent(f.MenuListeFichiersBases(i));
    if (FenetresSeules.ImporteBaseDonnees) EtapeMenu([&] { FenetresSeules.ImporteBaseDonnees(f, 3, file); });
  });

  f.MenuListeExpress.On(&tk::Menu::Click, [](int i) {
    // Entry 0 makes a new window and the others bring window i forward, which is why this list has
    // its own handler instead of ListeFenetres.
    if (i == 0) Ouvre(OuvreFichierExpress, "", -1);
    else EtapeMenu([i] { ActiveFenetre(FenetresExpress(i)); });
  });
  f.MenuOuvrirExpress.Click = [] { Ouvre(OuvreFichierExpress, "", 0); };
  f.MenuGuideFichiersExpress.On(&tk::Menu::Click, [](int i) {
    if (i == 1) Ouvre(OuvreFichierExpress, "\u00A4", 0);
  });
  f.MenuSauvegarderExpress.On(&tk::Menu::Click, [](int i) {
    EtapeMenu([i] {
      tk::Form& w = FenetresExpress(NumeroExpress);
      if (i == 1) DechargeFeuille(w);
      if (i == 2) {
        int16_t cancel = 0;
        Contrat<ContratExpress>(w).SauvegarderExpress(cancel);
      }
    });
  });
  f.MenuExecuterExpress.On(&tk::Menu::Click, [](int) {
    EtapeMenu([] { Contrat<ContratExpress>(FenetresExpress(NumeroExpress)).ExecuterExpress(); });
  });
  ListeFenetres(f.MenuListeSortiesExpress, FenetresSorties);
  ListeFenetres(f.MenuListeSortiesExpress1, FenetresSorties);
  f.MenuOuvrirSortiesExpress.Click = [] { OuvreSortie("S", ""); };
  f.MenuListeFichiersExpress.On(&tk::Menu::Click, [&f](int i) {
    Ouvre(OuvreFichierExpress, CheminRecent(f.MenuListeFichiersExpress(i)), 0);
  });
  f.MenuListeFichiersSortiesExpress.On(&tk::Menu::Click, [&f](int i) {
    const std::string path = CheminRecent(f.MenuListeFichiersSortiesExpress(i));
    OuvreSortie("FEXPRESS", path);
  });

  f.menuListeCommandesZEP.On(&tk::Menu::Click, [](int i) {
    if (i == 0) Ouvre(OuvreFichierCommandes, "", -1);
    else EtapeMenu([i] { ActiveFenetre(FenetresCommandes(i)); });
  });
  f.MenuOuvrirCommandes.Click = [] { Ouvre(OuvreFichierCommandes, "", 0); };
  f.MenuGuideFichiersCommandes.On(&tk::Menu::Click, [](int i) {
    if (i == 1) Ouvre(OuvreFichierCommandes, "\u00A4", 0);
  });
  f.MenuSauvegarderCommandes.On(&tk::Menu::Click, [](int i) {
    EtapeMenu([i] {
      tk::Form& w = FenetresCommandes(NumeroCommandes);
      if (i == 1) DechargeFeuille(w);
      if (i == 2) {
        int16_t cancel = 0;
        Contrat<ContratCommandes>(w).SauvegarderCommandes(cancel);
      }
    });
  });
  f.MenuExecuterCommandes.On(&tk::Menu::Click, [](int) {
    EtapeMenu([] { Contrat<ContratCommandes>(FenetresCommandes(NumeroCommandes)).ExecuterCommandesZEP(); });
  });
  ListeFenetres(f.MenuListeSortiesCommandesZEP, FenetresSorties);
  ListeFenetres(f.MenuListeSortiesCommandesZEP1, FenetresSorties);
  f.MenuOuvrirSortiesCommandesZEP.Click = [] { OuvreSortie("S", ""); };
  f.MenuListeFichiersCommandesZEP.On(&tk::Menu::Click, [&f](int i) {
    Ouvre(OuvreFichierCommandes, CheminRecent(f.MenuListeFichiersCommandesZEP(i)), 0);
  });
  f.MenuListeFichiersSortiesCommandesZEP.On(&tk::Menu::Click, [&f](int i) {
    const std::string path = CheminRecent(f.MenuListeFichiersSortiesCommandesZEP(i));
    OuvreSortie("FCOMZEP", path);
  });

  // The outer step catches what the handler's own steps do not cover, such as an error from
  // Contrat on the output window.
  f.MenuBayes.On(&tk::Menu::Click, [&f](int i) { EtapeMenu([&f, i] { MenuBayes_Click(f, i); }); });
  f.M_Distributions.On(&tk::Menu::Click, [&f](int i) { EtapeMenu([&f, i] { M_Distributions_Click(f, i); }); });
  f.MenuFichiers.On(&tk::Menu::Click, [&f](int i) { EtapeMenu([&f, i] { MenuFichiers_Click(f, i); }); });
}
