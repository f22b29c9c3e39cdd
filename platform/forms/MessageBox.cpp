/*
 * Asks the user a question or for a line of text, in a real Qt dialog or through an installed
 * handler. The message helpers lead to MessageBox, which packs its arguments into a request and
 * passes it to g_handler when one is set, else to showRealBox; InputBox makes the same choice.
 * ScriptedPrompts is such a handler: it installs itself on construction, records the requests and
 * answers from two queues. EscapeAnswer supplies the answer both for a dismissed real box and for
 * a message queue that has run out.
 */
#include "platform/forms/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zforms {

namespace {

// Not owned: a handler must be replaced here before it is destroyed.
PromptHandler *g_handler = nullptr;

// The order in which buttons are added, whatever the caller's flags; the widget style may still
// arrange them by role.
constexpr MsgButton kOrder[] = {Yes, No, Ok, Cancel};

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole role(MsgButton button) {
    switch (button) {
    case Yes:
        return QMessageBox::YesRole;
    case No:
        return QMessageBox::NoRole;
    case Cancel:
        return QMessageBox::RejectRole;
    default:
        return QMessageBox::AcceptRole;
    }
}

MsgButton showRealBox(const MessageBoxRequest &request) {
    QMessageBox box(qtIcon(request.icon), request.caption, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton *chosenDefault = nullptr;
    // Pairs each button with its answer, so that the clicked button can be mapped back after exec.
    QList<QPair<QAbstractButton *, MsgButton>> made;
    for (MsgButton b : kOrder) {
        if (!(request.buttons & b))
            continue;
        QPushButton *button = box.addButton(ButtonText(b), role(b));
        made.append({button, b});
        if (b == request.defaultButton)
            chosenDefault = button;
    }
    if (chosenDefault)
        box.setDefaultButton(chosenDefault);
    // With Yes | No, Esc presses No; with Ok alone, it presses Ok.
    const MsgButton escape = EscapeAnswer(request.buttons);
    for (const auto &[button, b] : made)
        if (b == escape)
            box.setEscapeButton(button);
    box.exec();
    for (const auto &[button, b] : made)
        if (box.clickedButton() == button)
            return b;
    return escape;
}

// A scripted box's stand-in window: shown modally over the active window until it has
// been active for a moment (at most two seconds), then closed; the window that was active
// is activated again, as a window manager does.
void showStandIn(const MessageBoxRequest &request) {
    QPointer<QWidget> behind = QApplication::activeWindow();
    QDialog box(behind);
    box.setObjectName(QStringLiteral("CaixaRoteirizada"));
    box.setWindowTitle(request.caption);
    box.setModal(true);
    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(request.text, &box));
    box.show();
    box.activateWindow();
    QEventLoop loop;
    QElapsedTimer since;
    since.start();
    // -1 until the box is first seen active. The time is then stored once, so losing the
    // activation later does not restart the wait.
    qint64 activeSince = -1;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (box.isActiveWindow() && activeSince < 0)
            activeSince = since.elapsed();
        // A box first seen active at 40 ms closes on the first tick after 70 ms. The 2000 ms limit
        // ends the wait when the window system never activates the box.
        if ((activeSince >= 0 && since.elapsed() - activeSince > 30) || since.elapsed() > 2000)
            loop.quit();
    });
    poll.start();
    // Only the poll ends this loop; closing the box by hand does not.
    loop.exec(QEventLoop::DialogExec);
    box.hide();
    if (behind)
        behind->activateWindow();
}

} // namespace

QString ButtonText(MsgButton button) {
    switch (button) {
    case Yes:
        return QStringLiteral("Sim");
    case No:
        return QStringLiteral("Não");
    case Cancel:
        return QStringLiteral("Cancelar");
    case Ok:
        return QStringLiteral("OK");
    case NoButton:
        break;
    }
    return QString();
}

MsgButton EscapeAnswer(int buttons) {
    // Cancel goes before No, so Yes | No | Cancel gives Cancel. Ok is the last resort even when it
    // was not offered: Yes alone gives Ok.
    if (buttons & Cancel)
        return Cancel;
    if (buttons & No)
        return No;
    return Ok;
}

PromptHandler *SetPromptHandler(PromptHandler *handler) {
    PromptHandler *previous = g_handler;
    g_handler = handler;
    return previous;
}

MsgButton MessageBox(const QString &caption, const QString &text, MsgIcon icon, int buttons,
                     MsgButton defaultButton) {
    // An empty set becomes Ok before the request is built, so a handler sees the same buttons as a
    // real box would show.
    if (buttons == NoButton)
        buttons = Ok;
    const MessageBoxRequest request{caption, text, icon, buttons, defaultButton};
    if (g_handler)
        return g_handler->answerMessage(request);
    return showRealBox(request);
}

MsgButton Atencao(const QString &text, MsgIcon icon, int buttons, MsgButton defaultButton) {
    return MessageBox(QStringLiteral("Atenção"), text, icon, buttons, defaultButton);
}

MsgButton PerguntaSalvar(const QString &text) {
    // Enter starts on Yes, while Esc gives Cancel.
    return Atencao(text, MsgIcon::Question, Yes | No | Cancel, Yes);
}

std::optional<QString> InputBox(const QString &caption, const QString &prompt,
                                const QString &initial) {
    const InputBoxRequest request{caption, prompt, initial};
    if (g_handler)
        return g_handler->answerInput(request);
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(ButtonText(Ok));
    dialog.setCancelButtonText(ButtonText(Cancel));
    // An accepted empty line comes back as an empty string, distinct from the nullopt of a
    // cancelled box.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

ScriptedPrompts::ScriptedPrompts() { previous_ = SetPromptHandler(this); }

// Puts back the handler found at construction, so nested instances must be destroyed in reverse
// order.
ScriptedPrompts::~ScriptedPrompts() { SetPromptHandler(previous_); }

MsgButton ScriptedPrompts::answerMessage(const MessageBoxRequest &request) {
    messages.append(request);
    if (showWindows_)
        showStandIn(request);
    if (answers_.empty()) {
        ++unanswered;
        return EscapeAnswer(request.buttons);
    }
    const MsgButton answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::answerInput(const InputBoxRequest &request) {
    inputs.append(request);
    if (inputAnswers_.empty()) {
        ++unanswered;
        return std::nullopt;
    }
    // Both parts are copied out before pop_front destroys the entry. A queued nullopt plays a
    // cancelled box and does not count as unanswered.
    const bool given = inputAnswers_.front().has_value();
    const QString text = inputAnswers_.front().value_or(QString());
    inputAnswers_.pop_front();
    if (!given)
        return std::nullopt;
    return text;
}

} // namespace zforms
