// The captions of every label of a window, to compare a window after a
// computation, a closing or another window with a fresh one.
#pragma once

#include <QLabel>

#include <map>
#include <string>

#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"

inline std::map<std::string, std::string> LegendesFenetre(tarvo::tk::Form& w) {
  std::map<std::string, std::string> out;
  for (QLabel* l : w.window()->findChildren<QLabel*>())
    if (auto* label = dynamic_cast<tarvo::tk::Label*>(tarvo::tk::ControlOf(l)))
      out[label->Name() + "(" + std::to_string(label->Index()) + ")"] = label->Caption();
  return out;
}
