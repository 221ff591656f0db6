// The questions and window steps of the start-up and the shutdown, served by
// the support routines' numbered messages and window helpers.
#pragma once

// "quitter?" / "exit?", titled with the program's title; Yes and No, No by default.
bool ConfirmeQuitter();
// "continuer?" / "continue?" under "All windows will be closed"; Yes by default.
bool ConfirmeFermetureFenetres();
// Unloads every loaded form but the main window, the last loaded first; a
// window that refuses stays and the answer is false (when asked, the walk
// ends there, the windows not reached staying too).
bool FermeFenetresFilles(bool arreteAuRefus = false);
// True when a window other than the main window is loaded.
bool AutresFenetresChargees();
