// What a form shows, kept before a computation and put back whole when the
// computation fails, so that a failure leaves the window as it was: the
// caption, each control's place, order, visibility, enabled state and
// colours, the captions and tags of labels, frames and buttons, the
// pictures' drawings, the lists' items, the combo boxes' items and texts, and
// the texts of the boxes that show results. The boxes the user types in keep
// what was typed.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/platform/toolkit/picture_box.h"

namespace tarvo::tk {

class Control;
class Form;
class TextBox;

class ShownState {
 public:
  // results: the text boxes where the computation writes its results.
  explicit ShownState(Form& form, std::vector<TextBox*> results = {});
  // Puts everything back as it was kept, without running any event.
  void Restore() const;

 private:
  struct Kept {
    Control* control;
    QRect geometry;
    bool visible, enabled;
    std::int32_t foreColour, backColour;  // 0x00BBGGRR
    std::optional<std::string> caption, tag, text;
    std::optional<PictureBox::Contents> picture;
    std::optional<std::pair<std::vector<std::string>, int>> items;  // a list's, and its chosen one
    std::optional<std::string> comboText;                             // a combo box's text beside its items
  };
  Form& form_;
  std::string caption_;
  std::vector<Kept> kept_;
  // The controls of each container from the back to the front.
  std::vector<std::vector<QPointer<QWidget>>> stacks_;
};

}  // namespace tarvo::tk
