// Data files found from a name given with or without its folder and read for
// the argument dialogs, the command window and the Zadovud window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/platform/toolkit/rich_text_box.h"

// The data view of the argument dialog of destination kind 2 to 6 (set by
// InstalleDialoguesArguments; null until then).
extern std::function<tarvo::tk::RichTextBox*(int16_t kind)> VueDonneesDialogue;

// -1 when the file was found and read into the destination of kind (2 to 6 a
// dialog's data view, 7 a check only), 0 otherwise. firstLine gets its first
// non-empty line.
int16_t LitFichierDonnees(int16_t kind, const std::string& name, std::string& firstLine);
// -1 when the file was found and loaded into box, 0 otherwise; no message.
int16_t ChargeFichierDonnees(int16_t ignored, const std::string& name, tarvo::tk::RichTextBox& box);
