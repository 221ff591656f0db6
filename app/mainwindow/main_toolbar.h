// The main window's toolbar Outils: its buttons, the dispatcher of their
// clicks, the calculator drag protocol and the rows of start-up and activation.
#pragma once

#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/menus.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/toolbar.h"

// What the toolbar reaches of the main window: the window, the toolbar's own
// controls, and the menus that its buttons click or pop up.
struct FenetreOutils {
  tarvo::tk::Form& fenetre;
  tarvo::tk::PictureBox& Cadre;
  tarvo::tk::Toolbar& Outils;
  tarvo::tk::ImageList& ImageList2;
  tarvo::tk::ControlArray<tarvo::tk::ImageBox>& operation;
  tarvo::tk::MenuArray& MenuQuilvar;
  tarvo::tk::Menu& MenuQuilvarEclair;
  tarvo::tk::MenuArray& MenuDosterk;
  tarvo::tk::MenuArray& MenuVarnoud;
  tarvo::tk::MenuArray& MenuBormane;
  tarvo::tk::MenuArray& MenuListeDistributions;
  tarvo::tk::Menu& MenuOuvrirSortiesExpress;
  tarvo::tk::Menu& MenuPelsodar;
  tarvo::tk::MenuArray& MenuCouperColler;
  tarvo::tk::MenuArray& M_Aide;
  tarvo::tk::MenuArray& MenuSyntaxe;
};

// Builds the buttons and the operation images, and ties the events.
void InstalleOutils(const FenetreOutils& f);
// Loads the four operation images; run while the window loads.
void ChargeImagesOperation(const FenetreOutils& f);
// The click of button `index`, as the toolbar runs it.
void BoutonOutils_Click(const FenetreOutils& f, int index);
// The enabled buttons for the active window's upper-case name ("" none, with
// active false), and the syntax entry that follows button 11.
void ActiveBoutonsOutils(const FenetreOutils& f, const std::string& name, bool active, int number);
// The buttons shown by the options (start-up).
void AfficheBoutonsOutils(const FenetreOutils& f);
