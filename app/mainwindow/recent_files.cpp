#include "app/mainwindow/recent_files.h"

#include "app/mainwindow/main_window.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/file_operations.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

int16_t NombreRecentsCommandes = 0, NombreRecentsExpress = 0, NombreRecentsBases = 0, NombreRecentsDonnees = 0,
        NombreRecentsSorties = 0;

namespace {

struct Liste {
  tk::MenuArray* entries;
  tk::MenuArray* mirror;  // the outputs list shown a second time
  int16_t* count;
  int maximum;
  std::vector<tk::Menu*> shown;  // separator and submenu made visible with the list
};

Liste ListeDe(char list) {
  frmMdi& f = FenetreMdi();
  switch (list) {
    case 'P':
      return {&f.MenuListeFichiersCommandesZEP, nullptr, &NombreRecentsCommandes, 9,
              {&f.MenuFichiersRecentsCommandes(0), &f.MenuFichiersRecentsCommandes(1)}};
    case 'E':
      return {&f.MenuListeFichiersExpress, nullptr, &NombreRecentsExpress, 9,
              {&f.MenuFichiersRecentsExpress(0), &f.MenuFichiersRecentsExpress(1)}};
    case 'B':
      return {&f.MenuListeFichiersBases, nullptr, &NombreRecentsBases, 6,
              {&f.MenuFichiersRecentsDonnees(0), &f.MenuFichiersRecentsDonnees(1)}};
    case 'D':
      return {&f.MenuListeFichiersDonnees, nullptr, &NombreRecentsDonnees, 6,
              {&f.MenuFichiersRecentsDonnees(0), &f.MenuFichiersRecentsDonnees(1)}};
    default:
      return {&f.MenuListeFichiersSortiesExpress, &f.MenuListeFichiersSortiesCommandesZEP, &NombreRecentsSorties, 6,
              {&f.MenuFichiersRecentsSortiesExpress, &f.MenuFichiersRecentsSortiesCommandesZEP}};
  }
}

std::string Entree(int i, const std::string& path) { return "&" + std::to_string(i) + " " + path; }

void Ajoute(char list, const std::string& path) {
  if (EstFichierAbsent(path) || !ExisteFenetreMdi()) return;
  Liste l = ListeDe(list);
  auto arrays = [&](auto action) {
    action(*l.entries);
    if (l.mirror) action(*l.mirror);
  };
  int p = 0;
  for (int i = 1; i <= *l.count; ++i)
    EtapeSansErreur([&] {
      if (LowerCase((*l.entries)(i).Caption()) == LowerCase(Entree(i, path))) p = i;
    });
  if (p == 1) return;
  if (p == 0) {
    if (*l.count < l.maximum) {
      ++*l.count;
      arrays([&](tk::MenuArray& a) { EtapeSansErreur([&] { if (!a.Exists(*l.count)) a.Load(*l.count); }); });
    }
    p = *l.count;
  }
  for (int i = p; i >= 2; --i)
    arrays([&](tk::MenuArray& a) {
      EtapeSansErreur([&] { a(i).SetCaption(Entree(i, TrimLeft(a(i - 1).Caption()).substr(3))); });
    });
  arrays([&](tk::MenuArray& a) { EtapeSansErreur([&] { a(*l.count).SetVisible(true); }); });
  for (tk::Menu* m : l.shown) m->SetVisible(true);
  arrays([&](tk::MenuArray& a) { EtapeSansErreur([&] { a(1).SetCaption(Entree(1, path)); }); });
}

}  // namespace

void AjouteRecentCommandes(const std::string& path) { Ajoute('P', path); }
void AjouteRecentExpress(const std::string& path) { Ajoute('E', path); }
void AjouteRecentBase(const std::string& path) { Ajoute('B', path); }
void AjouteRecentDonnees(const std::string& path) { Ajoute('D', path); }
void AjouteRecentSortie(const std::string& path) { Ajoute('S', path); }

std::vector<std::string> CheminsRecents(char list) {
  std::vector<std::string> paths;
  if (!ExisteFenetreMdi()) return paths;
  Liste l = ListeDe(list);
  for (int i = 1; i <= *l.count; ++i)
    EtapeSansErreur([&] {
      const std::string caption = (*l.entries)(i).Caption();
      paths.push_back(caption.size() > 3 ? caption.substr(3) : std::string());
    });
  return paths;
}
