// modVisData: the door to spreadsheet files. A request to import opens the
// workbook whole, read-only, lists its tables and hands over to the import
// window, whose unload closes the workbook again.
#pragma once

#include <cstdint>
#include <string>

#include "app/data/windows/open_workbook.h"
#include "app/platform/toolkit/form.h"

// Feuille: the main window or a Zadovud window; file "" lets the user choose,
// and the chosen path is written back. Only kind 3 (a spreadsheet) exists.
void ImporteBaseDonnees(tarvo::tk::Form& Feuille, int16_t kind, std::string& file);
