#pragma once
// Message boxes and the input box of both programs, with Portuguese buttons.
//
// Every box goes through one seam: the installed PromptHandler. Without one, a real box is
// shown; tests install a ScriptedPrompts that records each box and gives scripted answers.

#include <QList>
#include <QString>

#include <deque>
#include <optional>

namespace zforms {

enum class MsgIcon { None, Information, Warning, Question, Error };

// Buttons, combined with | in the buttons argument.
enum MsgButton : int {
    NoButton = 0,
    Ok = 0x1,
    Cancel = 0x2,
    Yes = 0x4,
    No = 0x8,
};

// The texts the boxes show on their buttons.
QString ButtonText(MsgButton button);

struct MessageBoxRequest {
    QString caption;
    QString text;
    MsgIcon icon = MsgIcon::None;
    int buttons = Ok;
    MsgButton defaultButton = NoButton;
};

struct InputBoxRequest {
    QString caption;
    QString prompt;
    QString initial;
};

class PromptHandler {
public:
    virtual ~PromptHandler() = default;
    virtual MsgButton answerMessage(const MessageBoxRequest &request) = 0;
    // nullopt: the box was cancelled.
    virtual std::optional<QString> answerInput(const InputBoxRequest &request) = 0;
};

// Installs a handler (nullptr: real boxes again). Returns the previous one.
PromptHandler *SetPromptHandler(PromptHandler *handler);

// Shows a box; returns the button chosen (Esc or closing gives Cancel when offered, else
// No when offered, else Ok).
MsgButton MessageBox(const QString &caption, const QString &text, MsgIcon icon, int buttons = Ok,
                     MsgButton defaultButton = NoButton);

// The suite's usual box: caption "Atenção".
MsgButton Atencao(const QString &text, MsgIcon icon = MsgIcon::Warning, int buttons = Ok,
                  MsgButton defaultButton = NoButton);

// Caption "Atenção", buttons Sim/Não/Cancelar; the answer to "O Arquivo foi alterado! ...".
MsgButton PerguntaSalvar(const QString &text);

// A line of text from the user; nullopt when cancelled.
std::optional<QString> InputBox(const QString &caption, const QString &prompt,
                                const QString &initial = QString());

// Test seam: records every box and answers from queues. Installs itself for its lifetime.
// A box with no scripted answer is recorded in `unanswered` and gets the box's default
// answer (Cancel / No / Ok), so a test can fail on it instead of hanging.
// With ShowWindows(true) each message box also opens a real modal window for a moment, as a
// real box does: it takes the activation (and with it the focus) from the window behind it,
// runs a nested event loop, and gives the activation back when it closes.
class ScriptedPrompts : public PromptHandler {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts &) = delete;
    ScriptedPrompts &operator=(const ScriptedPrompts &) = delete;

    void answer(MsgButton button) { answers_.push_back(button); }
    void ShowWindows(bool on) { showWindows_ = on; }
    void answerInput(std::optional<QString> text) { inputAnswers_.push_back(std::move(text)); }

    QList<MessageBoxRequest> messages;
    QList<InputBoxRequest> inputs;
    int unanswered = 0;

    MsgButton answerMessage(const MessageBoxRequest &request) override;
    std::optional<QString> answerInput(const InputBoxRequest &request) override;

private:
    std::deque<MsgButton> answers_;
    std::deque<std::optional<QString>> inputAnswers_;
    PromptHandler *previous_ = nullptr;
    bool showWindows_ = false;
};

// The answer a box gives when closed without choosing.
MsgButton EscapeAnswer(int buttons);

} // namespace zforms
