// The workbook open for import: the door of database_access.h opens it, the
// import window reads its tables and closes it when it unloads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/data/workbook/workbook.h"
#include "app/platform/toolkit/form.h"

// The main window's opener of data files (file, isNew), which the main
// window's menu module plugs in; left empty, a saved import opens nowhere.
struct SeamsImport {
  std::function<void(const std::string& file, int16_t isNew)> OuvreFichierDonnees;
};
extern SeamsImport ServicesImport;

// The open workbook, or none; at most one at a time.
extern std::unique_ptr<tarvo::data::Workbook> BaseOuverte;
// The spreadsheet's full path while it is open.
extern std::string NomBase;
// "Excel 5.0;" for kind 3; emptied only by a failure.
extern std::string ConnexionBase;

// The table name of a table-list entry ("x -> y" gives "x").
std::string EnleveConnexion(const std::string& text);
// Closes BaseOuverte; the import window has emptied its table list first.
void FermeBase();
// "L'erreur suivante s'est produite:" and the description, in an OK box.
void AfficheErreurBase(const std::string& description);

// The table of BaseOuverte by name; null when none is open or none has it.
const tarvo::data::WorkbookSheet* TableBase(const std::string& name);

// True for the Zadovud window (its name in upper case is "FEXPRESS").
bool EstFenetreExpress(const tarvo::tk::Form& form);
