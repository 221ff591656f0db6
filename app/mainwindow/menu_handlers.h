// The handlers of the main window's menus, one file per menu group; each
// installer ties the entries' Click events to their handlers.
#pragma once

#include <string>

#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/error_reports.h"

namespace tarvo::tk {
class Menu;
}
class frmMdi;

// The path of a recent-file entry: its caption less "&", the digit and the blank.
std::string CheminRecent(tarvo::tk::Menu& entry);

// Data, Zadovud and command-language menus, the output window's context
// menu and the hidden curve-files menu.
void InstalleMenusFichiers(frmMdi& f);
// The hidden viewing menu.
void InstalleMenuVisualiser(frmMdi& f);
// The menu of the Bayesian analysis windows and the Distributions window list.
void InstalleMenusModules(frmMdi& f);
// Edit and options menus.
void InstalleMenusEdition(frmMdi& f);
// The windows menu.
void InstalleMenuEcran(frmMdi& f);

// Each step of a handler on its own: the run-time errors of the windows
// called are skipped, and a missing library is named; any other failure is a
// fault for the untrapped-error report.
template <class F>
void EtapeMenu(F step) {
  try {
    step();
  } catch (const vb::RuntimeError&) {
    // Skipped on purpose: a failing step of a menu handler leaves the next ones to run.
  } catch (const tarvo::LibraryError& e) {
    tarvo::tk::ReportLibraryError(e);
  }
}
