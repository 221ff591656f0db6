#include "app/mainwindow/main_window.h"
#include "app/mainwindow/menu_handlers.h"
#include "app/platform/toolkit/arrangement.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

void InstalleMenuEcran(frmMdi& f) {
  tk::SetWindowList(f.M_Ecran);
  f.MenuEcran.On(&tk::Menu::Click, [&f](int i) {
    // Tiled horizontally, vertically, cascaded, icons lined up.
    const int codes[] = {-1, tk::vbTileHorizontal, tk::vbTileVertical, tk::vbCascade, tk::vbArrangeIcons};
    if (i >= 1 && i <= 4) tk::Arrange(f, codes[i]);
    if (i == 6) FermeToutesFenetres();
  });
}
