// The measure of the start-up benchmark: a bare Qt window, shown at once.
#include <QApplication>
#include <QWidget>

#include "app/platform/toolkit/error_reports.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  tarvo::tk::InstallErrorReports();
  QWidget window;
  window.resize(608, 484);
  window.show();
  return application.exec();
}
