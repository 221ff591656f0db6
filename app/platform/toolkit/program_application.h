// The program's application object. Every event goes through it, so that a
// fault escaping an event's handler is reported there, by the layer's error
// report, and the program goes on.
#pragma once

#include <QApplication>

namespace tarvo::tk {

class ProgramApplication : public QApplication {
 public:
  ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tarvo::tk
