#pragma once
// The application object of both programs. An exception that reaches the event loop is
// shown in the standard error box (its text, an error icon, "OK") and the event loop goes
// on: the window it came from stays as it was. Each delivered event is reported to the
// windows' key preview (KeyDeliveryEnded), which tells a key handed on from a new one by it.

#include <QApplication>

#include <exception>

namespace zforms {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The standard error box; also for code that catches and reports by itself.
    static void ShowException(const std::exception &error);
    static void ShowException(const QString &text);
};

// Loads Qt's own Brazilian Portuguese texts (qtbase_pt_BR) so that Qt's dialogs speak
// Portuguese. Returns false when the translation is not installed.
bool LoadPortugueseTranslations();

} // namespace zforms
