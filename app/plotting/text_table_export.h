// The text-file export of a curve window's values, shared by the windows
// whose button writes the table of their curve.
#pragma once

#include <functional>
#include <string>

// The table made by table() (a run-time error there ends the export), a file
// chosen, the table written to it in Windows-1252, as every text file the
// program writes, through a file
// beside it; a failed write shows run-time error 75. True once written.
bool ExporteTableTexte(const std::function<std::string()>& table);
