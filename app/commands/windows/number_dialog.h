// DialogueEntier: the number and guarantee dialog of the commands, also the
// main window's option for the number of columns of the engine's outputs.
#pragma once

#include <cstdint>
#include <string>

#include "app/commands/windows/argument_dialogs.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class DialogueEntier : public DialogueArgument, public ContratDialogueEntier {
 public:
  DialogueEntier();

  // Colonnes 0: command mode, bounds 0 and 2147483647; otherwise options mode
  // between CMini and CMaxi on ColonnesImpression. Shows the dialog modal.
  void INitEntier(int16_t Colonnes, int16_t CMini, int16_t CMaxi) override;

  tarvo::tk::PictureBox ImageCadreEntier{this, "ImageCadreEntier"};
  tarvo::tk::TextBox NombreEntier{this, "NombreEntier"};
  tarvo::tk::HScrollBar Ascenseur{this, "Ascenseur"};
  tarvo::tk::PictureBox ImageCadreGarantie{this, "ImageCadreGarantie"};
  tarvo::tk::ComboBox ListeGaranties{this, "ListeGaranties"};
  tarvo::tk::PictureBox ImageCadreCommandes{this, "ImageCadreCommandes"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton Abandon{this, "Abandon"};
  tarvo::tk::CommandButton OK{this, "OK"};
  tarvo::tk::Frame CadreM{this, "CadreM"};

 protected:
  void Design() override;

 private:
  bool ModeOptions() const { return !CadreMessage.Visible(); }
  // The number shown, within the bounds, written back as a plain number.
  double Borne();
  void ModeCommandes();
  void Confirme();
  void Annule();
  double minimum_ = 0, maximum_ = 2147483647;
};

DialogueEntier& FeuilleDialogueEntier();

// mode -1 a whole number, 0 a guarantee level, other both fields (the number
// returned). "" when cancelled or closed.
std::string DemandeCommandeEntier(tarvo::tk::ListBox& paragraphList, int16_t mode, const std::string& keyword,
                                  const std::string& currentValue);
