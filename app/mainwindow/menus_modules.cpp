#include "app/mainwindow/main_window.h"
#include "app/mainwindow/menu_handlers.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

int16_t DemandeEclair = 0, DemandeCorrelation = 0, MethodeCouverture = 0;
Tableau<int16_t> EmplacementsMelange;
std::vector<std::unique_ptr<tk::Form>> FenetresMelange;

namespace {

// Refreshes the entries of the open windows of a kind; their count.
int CompteEtIntitule(tk::MenuArray& entries, TableFenetres& windows, const Tableau<std::string>& marks, int last,
                     const std::string& before) {
  int count = 0;
  for (int i = 1; i <= last; ++i) {
    if (!Ouvert(marks, i)) continue;
    EtapeMenu([&] { entries(i).SetCaption(before + windows(i).Caption()); });
    ++count;
  }
  return count;
}

void MenuSarvoni_Click(frmMdi& f) {
  const int a = MaxFenetresAnalyse, r = a + MaxFenetresExpress + MaxFenetresCommandes;
  const int moyennes = CompteEtIntitule(f.MenuQuilvar, FenetresMoyennes, EmplacementsMoyennes, r, "    ");
  const int proportions = CompteEtIntitule(f.MenuDosterk, FenetresProportions, EmplacementsProportions, a, "    ");
  const int couvertures = CompteEtIntitule(f.MenuFaustel, FenetresCouvertures, EmplacementsCouvertures, a, "    ");
  const int effectifs = CompteEtIntitule(f.MenuVarnoud, FenetresEffectifs, EmplacementsEffectifs, a, "    ");
  const int echantillons = CompteEtIntitule(f.MenuBormane, FenetresEchantillons, EmplacementsEchantillons, a, "    ");
  f.MenuQuilvar(0).SetEnabled(moyennes < a && VoirQuilvar);
  f.MenuDosterk(0).SetEnabled(proportions < a && VoirDosterk);
  f.MenuVarnoud(0).SetEnabled(effectifs < a && VoirVarnoud);
  f.MenuBormane(0).SetEnabled(echantillons < a && VoirBormane);
  f.MenuFaustel(0).SetEnabled(couvertures < a);
}

void MenuOrvique_Click(frmMdi& f) {
  const int count = CompteEtIntitule(f.MenuListeDistributions, FenetresDistributions, EmplacementsDistributions,
                                     MaxFenetresDistributions, "");
  f.MenuListeDistributions(0).SetEnabled(count < MaxFenetresDistributions);
}

// Entry 0 a new window of the kind; entry i brings window i to the front.
void NouvelleOuListe(tk::MenuArray& entries, const char* kind, TableFenetres& windows) {
  entries.On(&tk::Menu::Click, [kind, &windows](int i) {
    if (i == 0) OuvreNouvelleFenetre(kind, 0);
    else EtapeMenu([&] { ActiveFenetre(windows(i)); });
  });
}

void MenuDidac_Click(int i) {
  if (i < 1 || i > 5) return;
  EmplacementsMelange.RedimensionneEnGardant(1, 5);
  if (FenetresMelange.size() < 6) FenetresMelange.resize(6);
  auto& window = FenetresMelange[size_t(i)];
  if (EmplacementsMelange(i) == 0 || !window || !window->Loaded()) {
    // The window object outlives its closings: it keeps what was typed in it.
    if (!window) {
      if (!FenetresSeules.Melange) return;
      window = FenetresSeules.Melange();
    }
    EmplacementsMelange(i) = -1;
    Contrat<ContratMelange>(*window).initialiseMelange(int16_t(i), 10);
    return;
  }
  if (window->WindowState() == tk::vbMinimized) window->SetWindowState(tk::vbNormal);
  window->ZOrder(0);
}

}  // namespace

void InstalleMenusModules(frmMdi& f) {
  f.MenuSarvoni.Click = [&f] { MenuSarvoni_Click(f); };
  f.MenuOrvique.Click = [&f] { MenuOrvique_Click(f); };
  NouvelleOuListe(f.MenuQuilvar, "B", FenetresMoyennes);
  NouvelleOuListe(f.MenuDosterk, "P", FenetresProportions);
  NouvelleOuListe(f.MenuBormane, "H", FenetresEchantillons);
  NouvelleOuListe(f.MenuVarnoud, "F", FenetresEffectifs);
  NouvelleOuListe(f.MenuListeDistributions, "L", FenetresDistributions);
  f.MenuFaustel.On(&tk::Menu::Click, [](int i) {
    if (i >= 1) EtapeMenu([i] { ActiveFenetre(FenetresCouvertures(i)); });
  });
  f.MenuQuilvarEclair.Click = [] {
    DemandeEclair = -1;
    EtapeMenu([] { OuvreNouvelleFenetre("B", 0); });
    DemandeEclair = 0;
  };
  f.MenuYombert.Click = [] {
    DemandeCorrelation = -1;
    bool opened = false;
    EtapeMenu([&] { opened = OuvreNouvelleFenetre("B", 0); });
    if (!opened) DemandeCorrelation = 0;
  };
  f.MenuKaduni.Click = [] {
    if (!FenetresSeules.Kaduni) return;
    EtapeMenu([] {
      tk::Form& w = FenetresSeules.Kaduni();
      w.Show();
      w.ZOrder(0);
    });
  };
  f.MenuCouvertureModele.On(&tk::Menu::Click, [&f](int i) {
    f.MenuCouvertureModele(1).SetTag(std::to_string(i));
    OuvreNouvelleFenetre("V", 0);
  });
  // The coverage window reads the method once its pop-up menu has closed.
  f.MenuMethode.On(&tk::Menu::Click, [](int i) { MethodeCouverture = int16_t(i); });
  f.MenuDidac.On(&tk::Menu::Click, [](int i) { EtapeMenu([i] { MenuDidac_Click(i); }); });
}
