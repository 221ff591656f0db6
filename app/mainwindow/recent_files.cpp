#include "app/mainwindow/recent_files.h"

#include <utility>

#include "app/mainwindow/model_frame.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/menus.h"
#include "app/support/file_operations.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

int16_t NombreRecentsCommandes = 0, NombreRecentsExpress = 0, NombreRecentsBases = 0, NombreRecentsDonnees = 0,
        NombreRecentsSorties = 0;

namespace {

struct Liste {
  MenusRecents menus;
  int16_t* count;
  int maximum;
};

// Only called while a frame exists.
Liste ListeDe(char list) {
  MenusRecents menus = CadreDuModele()->ListeRecente(list);
  switch (list) {
    case 'P': return {std::move(menus), &NombreRecentsCommandes, 9};
    case 'E': return {std::move(menus), &NombreRecentsExpress, 9};
    case 'B': return {std::move(menus), &NombreRecentsBases, 6};
    case 'D': return {std::move(menus), &NombreRecentsDonnees, 6};
    default: return {std::move(menus), &NombreRecentsSorties, 6};
  }
}

std::string Entree(int i, const std::string& path) { return "&" + std::to_string(i) + " " + path; }

void Ajoute(char list, const std::string& path) {
  if (EstFichierAbsent(path) || !CadreDuModele()) return;
  Liste l = ListeDe(list);
  auto arrays = [&](auto action) {
    action(*l.menus.entries);
    if (l.menus.mirror) action(*l.menus.mirror);
  };
  int p = 0;
  for (int i = 1; i <= *l.count; ++i)
    EtapeSansErreur([&] {
      if (LowerCase((*l.menus.entries)(i).Caption()) == LowerCase(Entree(i, path))) p = i;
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
  for (tk::Menu* m : l.menus.shown) m->SetVisible(true);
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
  if (!CadreDuModele()) return paths;
  Liste l = ListeDe(list);
  for (int i = 1; i <= *l.count; ++i)
    EtapeSansErreur([&] {
      const std::string caption = (*l.menus.entries)(i).Caption();
      paths.push_back(caption.size() > 3 ? caption.substr(3) : std::string());
    });
  return paths;
}
