/*
 * Turns an exception that escapes an event handler into an error box, and loads Qt's own
 * Portuguese texts into the running application.
 */
#include "platform/forms/Application.h"

#include "platform/forms/Form.h"
#include "platform/forms/MessageBox.h"

#include <QLibraryInfo>
#include <QScopeGuard>
#include <QTranslator>

namespace zforms {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event) {
    // Declared outside the try block, so it runs on leaving the function by any path. After an
    // exception the key is still remembered while the error box is open, and forgotten once that
    // box has returned.
    const auto delivered = qScopeGuard([event] { KeyDeliveryEnded(event); });
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowException(error);
    } catch (...) {
        ShowException(QStringLiteral("Erro desconhecido."));
    }
    return false;
}

void Application::ShowException(const std::exception &error) {
    ShowException(QString::fromUtf8(error.what()));
}

void Application::ShowException(const QString &text) {
    QString caption = QGuiApplication::applicationDisplayName();
    if (caption.isEmpty())
        caption = QCoreApplication::applicationName();
    MessageBox(caption, text, MsgIcon::Error, Ok);
}

bool LoadPortugueseTranslations() {
    if (!QCoreApplication::instance())
        return false;
    // The translator must outlive this call, because installing it does not copy it; the
    // application owns it as its parent.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_pt_BR"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace zforms
