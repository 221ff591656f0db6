#include "app/platform/toolkit/program_application.h"

#include <clocale>

#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/error_reports.h"
#include "app/platform/toolkit/errors.h"

namespace tarvo::tk {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Qt has just set the C library's locale from the environment: a French
  // desktop's decimal comma would reach every C conversion of the process and
  // of the libraries it loads. Qt's own texts and collation keep the user's.
  std::setlocale(LC_NUMERIC, "C");
  InstallErrorReports();
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // The one handler of the faults no step trapped: reported, the event ends,
    // the program goes on. The step may have left the hourglass: the box is
    // answered with the arrow.
    SetMousePointer(vbDefault);
    ReportUntrappedError(receiver);
    return false;
  }
}

}  // namespace tarvo::tk
