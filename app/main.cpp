#include <QApplication>

#include "app/data/windows/data_window.h"
#include "app/explorer/windows/distribution_window.h"
#include "app/express/windows/express_window.h"
#include "app/explorer/windows/distributions_menu.h"
#include "app/mainwindow/main_window.h"
#include "app/output/list_window.h"
#include "app/output/output_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The windows that the window model and the support routines create or show.
  InstalleFenetresDonnees();
  InstalleFenetresExpress();
  InstalleListeGene();
  InstalleFenetresSorties();
  InstalleMenuDistributions();
  InstalleFenetresDistributions();
  frmMdi main;
  // Its load runs the start-up steps; quitting from the start dialog ends here.
  main.Load();
  if (!main.Loaded()) return 0;
  return app.exec();
}
