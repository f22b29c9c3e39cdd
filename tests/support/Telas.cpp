#include "tests/support/Telas.h"

#include "platform/forms/Form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace ztest {

void Redigita(QWidget *campo, const QString &texto) {
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Backspace);
    QTest::keyClick(campo, Qt::Key_Home);
    QTest::keyClicks(campo, texto);
}

void QuandoAbrir(std::function<void(zforms::Form *)> acao) {
    QWidget *antes = QApplication::activeModalWidget();
    auto *relogio = new QTimer;
    relogio->setInterval(5);
    QObject::connect(relogio, &QTimer::timeout, [relogio, antes, acao] {
        auto *janela = qobject_cast<zforms::Form *>(QApplication::activeModalWidget());
        if (!janela || janela == antes || !janela->isVisible())
            return;
        // Activation is asynchronous: until it arrives, a focus change inside the window sends
        // no focus events (no leave check), as no key could reach it in front of a user.
        if (QApplication::activeWindow() != janela) {
            // Offscreen, a window hidden while active stays the platform's focus window, and a
            // new request for it is dropped: only the widgets are told then.
            if (QGuiApplication::focusWindow() == janela->windowHandle())
                QApplication::setActiveWindow(janela);
            else
                janela->activateWindow();
            return;
        }
        relogio->stop();
        relogio->deleteLater();
        const QPointer<zforms::Form> aberta(janela);
        acao(janela);
        if (QTest::currentTestFailed() && aberta && aberta->isVisible())
            aberta->hide();
    });
    relogio->start();
}

} // namespace ztest
