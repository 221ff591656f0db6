// The toolkit layer in one include, for the windows.
//
// A window is a Form with its controls as members, designed in Design and
// wired in its constructor:
//
//   class Dialogue : public tk::Form {
//    public:
//     Dialogue() : Form("Dialogue") {
//       Bouton.On(&tk::CommandButton::Click, [this](int i) { ReponseDialogue = i; Unload(); });
//     }
//     tk::Label Etiquette{this, "Etiquette"};
//     tk::ControlArray<tk::CommandButton> Bouton{this, "Bouton"};
//    protected:
//     void Design() override {
//       SetCaption(""); Move(0, 0, 5790, 1425); SetFixedBorder(true);
//       Etiquette.Move(100, 100, 5600, 500);
//       for (int i = 0; i <= 2; ++i) Bouton.Load(i);
//     }
//   };
//
// Places are in twips; touching a control of an unloaded form loads it; a
// value set from code runs the control's event at once.
#pragma once

#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/control.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/document_view.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/grid.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/line.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/menus.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/printer.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/settings.h"
#include "app/platform/toolkit/surface.h"
#include "app/platform/toolkit/tab_strip.h"
#include "app/platform/toolkit/text_box.h"
