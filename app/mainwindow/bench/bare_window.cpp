// The measure of the start-up benchmark: a bare Qt window, shown at once. It
// links Qt alone: none of the program's layers, whose loading is part of what
// the benchmark measures.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(608, 484);
  window.show();
  return application.exec();
}
