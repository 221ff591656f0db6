// Showing, focusing, centring, loading and unloading windows and controls
// without failing, the enlarged list, fonts of controls and the manual documents.
#pragma once

#include <cstdint>
#include <exception>
#include <source_location>
#include <string>
#include <utility>

#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/control.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/text_box.h"

// The font of the main window's toolbar frame: the base font of typeset labels
// and the fallback face of AppliquePolice.
extern std::string PoliceCadre;
// -1: manual documents in the program's own browser window; 0: in the external one.
extern int16_t ManuelInterne;

// The height of a one-line box in the windows' designs, in twips.
inline constexpr int kBoite = 285;

// "function (file:line)" of a step, the file from the tree's root.
std::string PlaceEtape(const std::source_location& where);

// Runs one layout, display or event step of a window: a run-time error skips
// that step alone, since such steps never stop the window they belong to. Any
// other fault is one of the program: it goes on up with the step's place
// (tk::StepFault), to the report of the event that ran the step.
template <class F>
void EtapeSansErreur(F&& step, std::source_location where = std::source_location::current()) {
  try {
    step();
  } catch (const vb::RuntimeError&) {
    // Skipped on purpose, as the comment above says.
  } catch (const tarvo::LibraryError&) {
    throw;  // no fault of the program: the event's report names the file
  } catch (const std::exception&) {
    std::throw_with_nested(tarvo::tk::StepFault(PlaceEtape(where)));
  }
}

// Runs one step of which any standard exception skips that step alone.
template <class F>
void EtapeSansException(F step) {
  try {
    step();
  } catch (const std::exception&) {
    // Skipped on purpose, as the comment above says.
  }
}

// Sets a control's caption; a control that refuses it keeps its own.
template <class C>
void Legende(C& control, const std::string& text) {
  EtapeSansErreur([&] { control.SetCaption(text); });
}

// Places a control inside a container, at the container's coordinates.
template <class C, class K>
void Place(C& control, K& container, int left, int top, int width, int height) {
  control.Move(left, top, width, height);
  control.SetContainer(container);
}

// mode 0 modeless, 1 modal.
void AfficheFeuille(tarvo::tk::Form& form, int16_t mode);
void DechargeFeuille(tarvo::tk::Form& form);
void ChargeSansErreur(tarvo::tk::Form& form);
template <class T>
void ChargeSansErreur(tarvo::tk::ControlArray<T>& array, int index) {
  try {
    array.Load(index);
  } catch (const vb::RuntimeError&) {
    // Skipped on purpose: an element already loaded stays as it is.
  }
}
void DonneFocus(tarvo::tk::Control& control);
void DonneFocusFeuille(tarvo::tk::Form& form);
// Restored when minimised, shown, redrawn, brought forward and focused, then
// recorded as the active window of its kind.
void ActiveFenetre(tarvo::tk::Form& form);
void CentreFeuille(tarvo::tk::Form& form);
// Unloads every loaded form but the main window, the last loaded first; false
// when one refused (its save question cancelled), the walk ending there when
// asked to.
bool FermeToutesFenetres(bool arreteAuRefus = false);
// The main window's active child's name in upper case; "" when none.
std::string NomFenetreActive();
// The control's index in its array; -1 when it is in none.
int IndexControle(const tarvo::tk::Control& control);
void SelectionneTout(tarvo::tk::TextBox& box);

// Shows the list's items in the enlarged-list window; chosen gets the item's
// position from 1, or -1 when the window was closed without a choice.
void AfficheListeAgrandie(const tarvo::tk::ListBox& list, const std::string& title, const std::string& mode,
                          int16_t& chosen, int16_t helpPage);
void AfficheListeAgrandie(const tarvo::tk::ComboBox& list, const std::string& title, const std::string& mode,
                          int16_t& chosen, int16_t helpPage);

// Sets the control's face (selectionToo 0: pictures and labels, bold on;
// otherwise rich-text boxes, whose selection is reset too); ok becomes -1.
// A face that cannot be set falls back to PoliceCadre.
void AppliquePolice(int16_t selectionToo, tarvo::tk::Control& control, const std::string& fontName, int16_t& ok);

// Opens a manual document in the window that ManuelInterne chooses.
void OuvreDocumentManuel(const std::string& document);
