#pragma once
// Start-up timing aid: with the environment variable ZELVORA_QUIT_WHEN_SHOWN=1 the program
// writes the line "painted" on its standard output as soon as the watched window has been
// painted for the first time, and ends (the start-up benchmark stops its clock at that
// line). Without the variable nothing happens.

#include <QObject>

class QWidget;

class QuitWhenShown : public QObject {
public:
    static bool Requested();
    // Watches the window when the variable asks for it.
    static void InstallIfRequested(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
