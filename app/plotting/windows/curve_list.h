// The curve list ListeDis, "Choisir une courbe": the records of the curve
// file FichierCourbes with a preview of the chosen one's labels, axis and
// size; it redraws a record in the plot window or adds it as a second curve.
// Modal; its values stay for the whole run.
#pragma once

#include <array>
#include <cstdint>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/text_box.h"

struct EnregistrementCourbe;

class ListeDis : public tarvo::tk::Form {
 public:
  ListeDis();

  // Lists FichierCourbes; shows the dialog modally unless CpasOK is -1.
  void InitListeD(int16_t& DisDiscrete, int16_t& CpasOK);

  // 1 redraw, 2 add, 3 preview (also the list's Click).
  void OK_Click(int Index);
  void Fermer_Click();
  void BoutonAide_Click();

  tarvo::tk::PictureBox cadreListeD{this, "cadreListeD"};
  tarvo::tk::ListBox ListeD{this, "ListeD"};
  tarvo::tk::PictureBox CadreLegende{this, "CadreLegende"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> etiq{this, "etiq"};
  tarvo::tk::Frame Panel3D1{this, "Panel3D1"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreOptions{this, "CadreOptions"};
  tarvo::tk::Label EtiMin{this, "EtiMin"};
  tarvo::tk::TextBox MinAbs{this, "MinAbs"};
  tarvo::tk::Label EtiMax{this, "EtiMax"};
  tarvo::tk::TextBox MaxAbs{this, "MaxAbs"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiDim{this, "EtiDim"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Dimension{this, "Dimension"};
  tarvo::tk::Frame CadreConditions{this, "CadreConditions"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> Garde{this, "Garde"};
  tarvo::tk::PictureBox CadreActions{this, "CadreActions"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton Fermer{this, "Fermer"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> OK{this, "OK"};

  // Kept for the whole run: the byte of each listed record's first line, the
  // discrete flag, the two "garder" boxes at the last closing (-1 ticked).
  std::array<int64_t, 1000> PositionsCourbes{};
  int16_t DisDiscrete = 0;
  int16_t GardeDimensions = 0, GardeAxe = 0;

 protected:
  void Design() override;

 private:
  void Charge();
  void Apercu(const EnregistrementCourbe& r);
  void Redessine(const EnregistrementCourbe& r);
  // False when the add is refused.
  bool Ajoute(const EnregistrementCourbe& r);
  void Termine(int16_t drapeau);
};

ListeDis& FeuilleListeDis();

// Sets the English captions of the curve list (called by its load when Langue is 1).
void TextesListeDis();
