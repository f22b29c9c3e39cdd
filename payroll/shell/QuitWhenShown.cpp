/*
 * Reports the first paint of a window through an event filter and ends the program from the event
 * loop.
 */
#include "payroll/shell/QuitWhenShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

bool QuitWhenShown::Requested() {
    return qEnvironmentVariable("ZELVORA_QUIT_WHEN_SHOWN") == QLatin1String("1");
}

// The window is the filter's parent and so frees it.
void QuitWhenShown::InstallIfRequested(QWidget *window) {
    if (Requested())
        window->installEventFilter(new QuitWhenShown(window));
}

bool QuitWhenShown::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Paint) {
        // Only the first paint counts; later ones would queue the line again.
        watched->removeEventFilter(this);
        // After the paint has been flushed to the screen.
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return false;
}
