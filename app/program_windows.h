// The windows of the program as its start-up installs them: the factories of
// the window model, the single windows and what the main window's menus call.
#pragma once

void InstalleFenetresProgramme();
