#include "platform/forms/MessageBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace zforms {

namespace {

PromptHandler *g_handler = nullptr;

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
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog.textValue();
}

ScriptedPrompts::ScriptedPrompts() { previous_ = SetPromptHandler(this); }

ScriptedPrompts::~ScriptedPrompts() { SetPromptHandler(previous_); }

MsgButton ScriptedPrompts::answerMessage(const MessageBoxRequest &request) {
  messages.append(request);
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
  const bool given = inputAnswers_.front().has_value();
  const QString text = inputAnswers_.front().value_or(QString());
  inputAnswers_.pop_front();
  if (!given)
    return std::nullopt;
  return text;
}

} // namespace zforms
