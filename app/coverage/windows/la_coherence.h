// LaCoherence: the table of one interval method's limits while one quantity
// of the data, or alpha, varies, with the rows where a limit moved the wrong
// way marked. Texts in French only. A coverage window keeps one of its own.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/platform/toolkit/text_box.h"

struct CataloguesCoherence;

class LaCoherence : public tarvo::tk::Form {
 public:
  LaCoherence();

  // Keeps the table shown while the method's label is the same.
  void InitCoherence(int16_t Modele, const std::string& XFreq, int16_t YFreq, int32_t N, int32_t NN, double XAlpha);

  int16_t Modele = 0;
  std::string XFreq;
  int16_t YFreq = 0;
  int32_t N = 0, NN = 0;
  double XAlpha = 0;
  // The catalogues the tables call; the interval catalogues unless a test chose others.
  const CataloguesCoherence* Catalogues = nullptr;

  tarvo::tk::PictureBox ImageCadreBoutons{this, "ImageCadreBoutons"};
  tarvo::tk::CommandButton BoutonCalculer{this, "BoutonCalculer"};
  tarvo::tk::Frame Cadrea{this, "Cadrea"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> Optionx{this, "Optionx"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Textex{this, "Textex"};
  tarvo::tk::Frame Cadren{this, "Cadren"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> Optionn{this, "Optionn"};
  tarvo::tk::TextBox Texten{this, "Texten"};
  tarvo::tk::CheckBox CaseIntervalles{this, "CaseIntervalles"};
  tarvo::tk::RichTextBox Texte{this, "Texte"};

  // The handlers, public for the tests that fire them.
  void Optionn_Click(int Index);
  void Optionx_Click(int Index);
  void BoutonCalculer_Click();
  void Form_Resize();
  // True while a table is being computed.
  bool EnCalcul() const { return enCalcul_; }

 protected:
  void Design() override;

 private:
  void LieEvenements();
  bool enCalcul_ = false;
  bool arret_ = false;
};
