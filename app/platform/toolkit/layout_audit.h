// The layout audit of a form: captions that are not drawn whole in their
// controls, and captions whose drawn text runs into another's; scroll bars
// that a container cuts or a control covers, boxes that show the end of a
// text too long for them, controls over the menu bar, and child windows of
// a frame that stand out of its window area.
#pragma once

#include <string>
#include <vector>

namespace tarvo::tk {

class Form;

struct LayoutFault {
  enum Kind { Clipped, Overlapping };
  Kind kind = Clipped;
  std::string control;  // "Name" or "Name(index)"
  std::string caption;
  std::string other;  // the control overlapped
  std::string otherCaption;
  int needed = 0;  // twips across the clipped caption takes
  int room = 0;    // twips across its control gives it
  // The drawn texts that overlap, in twips of the form's inner area: left, top, right, bottom.
  int at[4] = {0, 0, 0, 0};
  int otherAt[4] = {0, 0, 0, 0};
  // What was seen, for the faults that are not about a caption's text.
  std::string detail;
};

// The faults of the visible captions of a loaded form, as drawn now.
std::vector<LayoutFault> AuditLayout(const Form& form);

// One line for a fault: what is cut or overlaps, and by how much.
std::string DescribeFault(const LayoutFault& fault);

}  // namespace tarvo::tk
