// The yardstick of the start-up benchmark: a bare Qt program that shows one maximized
// window with a menu bar, a line of text and a status bar text, and, with
// ZELVORA_QUIT_WHEN_SHOWN=1, reports its first paint and quits.
#include "payroll/shell/QuitWhenShown.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Janela"));
    for (const char *menu : {"Cadastros", "Movimentação Financeira", "Impressão", "Sistema"})
        window.menuBar()->addMenu(QString::fromUtf8(menu))->addAction(QStringLiteral("Entrada"));
    window.setCentralWidget(new QLabel(QStringLiteral("Zelvora-Folha de Pagamento")));
    window.statusBar()->showMessage(QStringLiteral("Pronto"));
    QuitWhenShown::InstallIfRequested(&window);
    window.showMaximized();
    return app.exec();
}
