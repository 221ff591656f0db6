// OrviqueOptions: the modal dialog of the axis bounds of a plotted curve. In
// abscissa mode it offers automatic or custom bounds of the horizontal axis
// and, for the curves without a natural upper bound, a custom maximum of the
// vertical axis; in ordinate mode the two bounds of the vertical axis. The
// choice is handed back through the shared results of its contract.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/mainwindow/window_contracts.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/tab_strip.h"
#include "app/platform/toolkit/text_box.h"

class OrviqueOptionsForm : public tarvo::tk::Form, public ContratOptionsAxes {
 public:
  OrviqueOptionsForm();

  // Shows the dialog modally for the window F and returns once it has closed.
  // FRepartition -1 is ordinate mode, 1 to 5 the curve kind shown.
  void initialiseLDOptions(tarvo::tk::Form& F, double XMin, double XMax, double XMinOrd, double XMaxOrd,
                           int16_t FRepartition, int16_t Discrete) override;

  int16_t FRepartition = 1;
  int16_t Discrete = 0;
  int16_t OptionParBoite = 0;
  // The comma-separated history of each bound box (0 ordinate maximum, 1 and
  // 2 abscissa minimum and maximum), kept while the program runs.
  std::array<std::string, 3> HistoriqueBornes;

  tarvo::tk::TabStrip Tabul{this, "Tabul"};
  tarvo::tk::Frame CadreOptions{this, "CadreOptions"};
  tarvo::tk::Frame CadreMinMax{this, "CadreMinMax"};
  tarvo::tk::Frame CadreMaxOrd{this, "CadreMaxOrd"};
  tarvo::tk::Frame CadreOrdonnee{this, "CadreOrdonnee"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionMinMax{this, "OptionMinMax"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiqPosition{this, "EtiqPosition"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiqEchelle{this, "EtiqEchelle"};
  tarvo::tk::ControlArray<tarvo::tk::ComboBox> TexteMinMax{this, "TexteMinMax"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TexteMinMaxOrd{this, "TexteMinMaxOrd"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton BoutonAnnule{this, "BoutonAnnule"};
  tarvo::tk::CommandButton OK{this, "OK"};
  tarvo::tk::ImageBox operation{this, "operation"};

 protected:
  void Design() override;

 private:
  void LieEvenements();
  void Charge();
  void Ferme();
  void ChoisitParBoite(int k);
  bool dessin_ = false;
};

// The program's one dialog.
OrviqueOptionsForm& OrviqueOptions();
