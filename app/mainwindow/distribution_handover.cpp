#include "app/mainwindow/distribution_handover.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/windows/numbered_messages.h"

namespace tk = tarvo::tk;

std::function<void()> InitialiseMenuDistributions;

namespace {

// The call on the active child; one that cannot take it raises the error of a
// method the object does not have.
void RemetAFenetreActive(tk::Menu& M) {
  tk::Form* frame = tk::MdiFrame();
  QMdiSubWindow* sub = frame && frame->mdiArea() ? frame->mdiArea()->currentSubWindow() : nullptr;
  auto* window = sub ? dynamic_cast<ChoixDistribution*>(tk::FormOf(sub->widget())) : nullptr;
  if (!window) vb::Raise(438);
  window->ChangeLaDistribution(M);
}

}  // namespace

void frmMdi::ChangeLaDistribution(tk::Menu& M) {
  try {
    if (ClasseFenetreActive() != "ORVIQUE" && !OuvreNouvelleFenetre("L", -1)) return;
    RemetAFenetreActive(M);
    return;
  } catch (const vb::RuntimeError&) {
  }
  // One more window, once; when that fails too the user is told.
  try {
    if (!OuvreNouvelleFenetre("L", -1)) return;
    RemetAFenetreActive(M);
  } catch (const vb::RuntimeError&) {
    AfficheMessageNumero(10005, 22);
  }
}

void RemetParentEchantillonnage(tk::Menu& M) {
  tk::Form* frame = tk::MdiFrame();
  QMdiSubWindow* sub = frame && frame->mdiArea() ? frame->mdiArea()->currentSubWindow() : nullptr;
  auto* window = sub ? dynamic_cast<ChoixParentEchantillonnage*>(tk::FormOf(sub->widget())) : nullptr;
  // Errors of the call are ignored: the menu pops up only from a sampling window.
  if (!window) return;
  try {
    window->ChangeLaDistribution(0, M);
  } catch (const vb::RuntimeError&) {
  }
}
