// The arrangement of the frame's child windows and the list of open child
// windows that a menu of the frame shows at its end.
#pragma once

namespace tarvo::tk {

class Form;
class Menu;

enum ArrangeValue { vbCascade = 0, vbTileHorizontal = 1, vbTileVertical = 2, vbArrangeIcons = 3 };

// 1: each shown child window takes the area's full width, one under the
// other; 2: side by side at full height; 0: cascaded; 3: the minimised ones
// lined up at the bottom of the area.
void Arrange(Form& frame, int code);
// The menu ends with a separator and one checkable entry per open child window
// (its caption, the active one ticked); choosing one activates that window.
void SetWindowList(Menu& menu);

}  // namespace tarvo::tk
