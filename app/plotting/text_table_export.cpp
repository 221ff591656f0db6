/*
 * Builds the complete table text before asking for a file, so a table that raises a run-time error
 * never reaches the file choice, and returns true only after the file is written.
 */
#include "app/plotting/text_table_export.h"

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/plotting/plot_window_rules.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

bool ExporteTableTexte(const std::function<std::string()>& table) {
  std::string texte;
  try {
    texte = table();
  } catch (const vb::RuntimeError&) {
    return false;  // the trap of this step: a run-time error ends it alone
  }
  const std::string chemin = ChoisitFichier("", "", 11, "C", "?");
  // An empty path ends the export without any message.
  if (chemin.empty()) return false;
  if (!EcritFichierEntier(chemin, vb::ToWindows1252(texte))) {
    EtapeSansErreur([] { AfficheErreurExecution(vb::err::PathFileAccess); });
    return false;
  }
  return true;
}
