/*
 * Creates the application object before any window, wires the program, then runs the event loop
 * while main keeps the main window alive.
 */
#include "app/mainwindow/command_line.h"
#include "app/mainwindow/main_window.h"
#include "app/platform/toolkit/program_application.h"
#include "app/program_wiring.h"

int main(int argc, char** argv) {
  tarvo::tk::ProgramApplication app(argc, argv);
  FixeLigneCommande(argc, argv);
  InstalleProgramme();
  // Quitting from the start dialog ends here.
  const std::unique_ptr<frmMdi> main = DemarreProgramme();
  if (!main) return 0;
  return app.exec();
}
