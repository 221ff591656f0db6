#include <QApplication>

#include "app/mainwindow/main_window.h"
#include "app/program_windows.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstalleFenetresProgramme();
  frmMdi main;
  // Its load runs the start-up steps; quitting from the start dialog ends here.
  main.Load();
  if (!main.Loaded()) return 0;
  return app.exec();
}
