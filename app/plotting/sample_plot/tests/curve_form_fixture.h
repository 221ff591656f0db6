// A bare form with the picture box and the labels the curve routines draw on.
#pragma once

#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/picture_box.h"

class FenetreCourbe : public tarvo::tk::Form {
 public:
  FenetreCourbe() : Form("FCourbe") {}
  tarvo::tk::PictureBox Courbe{this, "Courbe"};
  tarvo::tk::Label Cache{this, "Cache"};
  tarvo::tk::Label Message{this, "Message"};

 protected:
  void Design() override {
    Move(0, 0, 9000, 6000);
    Courbe.Move(0, 0, 6240, 3855);
    Courbe.SetBackColor(tarvo::tk::RGB(255, 255, 255));
  }
};
