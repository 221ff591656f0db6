/*
 * Passes the closing questions and the unloading of windows on to the support routines, and
 * searches the loaded forms itself.
 */
#include "app/mainwindow/support_calls.h"

#include "app/mainwindow/options.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/form.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

bool ConfirmeQuitter() { return ConfirmeFermeture("A", TitreApplication()); }

// Any answer but Yes counts as a refusal.
bool ConfirmeFermetureFenetres() {
  return DemandeConfirmation(5, 22, "", "", tk::vbYesNo + tk::vbQuestion) == tk::vbYes;
}

bool FermeFenetresFilles(bool arreteAuRefus) { return FermeToutesFenetres(arreteAuRefus); }

// The main window is told apart by its MdiFrame kind, and the first other form settles the answer.
bool AutresFenetresChargees() {
  for (tk::Form* f : tk::LoadedForms())
    if (f->Kind() != tk::FormKind::MdiFrame) return true;
  return false;
}
