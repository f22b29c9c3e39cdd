// The yardstick of the start-up benchmark: a bare Qt program that shows one maximized
// window and, with ZELVORA_QUIT_WHEN_SHOWN=1, quits once that window has been painted.
#include "payroll/shell/QuitWhenShown.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Janela"));
  QuitWhenShown::InstallIfRequested(&window);
  window.showMaximized();
  return app.exec();
}
