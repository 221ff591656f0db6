// The program's application object. Every event goes through it, so that a
// fault escaping an event's handler is reported there, by the layer's error
// report, and the program goes on. Numbers keep "." as their decimal point in
// the process's C locale; the rest of the user's locale stays.
#pragma once

#include <QApplication>

namespace tarvo::tk {

class ProgramApplication : public QApplication {
 public:
  ProgramApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tarvo::tk
