// The about box Apropos: the program's title and version, its authors and
// terms of use, and the way to the help pages.
#pragma once

#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/text_box.h"

class Apropos : public tarvo::tk::Form {
 public:
  Apropos();

  tarvo::tk::CommandButton BoutonNouveau{this, "BoutonNouveau"};
  tarvo::tk::CommandButton Internet{this, "Internet"};
  tarvo::tk::CommandButton OK{this, "OK"};
  tarvo::tk::TextBox Copyr{this, "Copyr"};
  tarvo::tk::PictureBox Image1{this, "Image1"};
  tarvo::tk::ImageBox IconeBayes{this, "IconeBayes"};
  tarvo::tk::Label Label1{this, "Label1"};

 protected:
  void Design() override;

 private:
  void Charge();
  void DessineImage();
};

// The program's one about box.
Apropos& DialogueApropos();
