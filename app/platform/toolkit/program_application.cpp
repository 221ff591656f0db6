#include "app/platform/toolkit/program_application.h"

#include "app/platform/toolkit/errors.h"

namespace tarvo::tk {

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportUntrappedError(receiver);
    return false;
  }
}

}  // namespace tarvo::tk
