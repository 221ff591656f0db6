// The main window's toolbar Outils: its buttons, the dispatcher of their
// clicks, the calculator drag protocol and the rows of start-up and activation.
#pragma once

#include <string>

class frmMdi;

// Builds the buttons and the operation images, and ties the events.
void InstalleOutils(frmMdi& f);
// Loads the four operation images; run while the window loads.
void ChargeImagesOperation(frmMdi& f);
// The click of button `index`, as the toolbar runs it.
void BoutonOutils_Click(frmMdi& f, int index);
// The enabled buttons for the active window's upper-case name ("" none, with
// active false), and the syntax entry that follows button 11.
void ActiveBoutonsOutils(frmMdi& f, const std::string& name, bool active, int number);
// The buttons shown by the options (start-up).
void AfficheBoutonsOutils(frmMdi& f);
