#pragma once
// Window base of both programs: key preview, modal result, close query / close action,
// show hook and the window options of the suite's screens (borderless, centred, opacity,
// opening animation, stays on top).
//
// Creation hook: the derived class's constructor. Show hook: FormShow().

#include <QPointer>
#include <QWidget>

class QEventLoop;

namespace zforms {

// What Close() does with the window once FormClose has run.
enum class CloseAction { None, Hide, Free, Minimize };

// How a window opens when it has an opening animation.
enum class OpeningEffect { Fade, GrowFromCentre };

// Modal results (ShowModal's value). 0 keeps a modal window open.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

class Form : public QWidget {
    Q_OBJECT
    // Buttons with a modal result write it here when clicked.
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // Shows the window modally; returns its modal result once it has closed.
    int ShowModal();
    // Shows the window modelessly.
    void Show();
    // Runs FormCloseQuery, then FormClose, then applies the close action.
    // Returns false when the window stayed open.
    bool Close();

    int ModalResult() const { return modalResult_; }
    // Setting a non-zero result on a modal window closes it (through Close()).
    void SetModalResult(int result);
    bool IsModal() const { return loop_ != nullptr; }

    // Options; set them before the window is shown.
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    bool KeyPreview() const { return keyPreview_; }
    void SetBorderless(bool on);
    void SetStaysOnTop(bool on);
    void SetCentred(bool on) { centred_ = on; }
    // 0..255 like the alpha of the old window options; 255 is opaque.
    void SetAlphaBlend(int value);
    // Animates the window open over the given time when it is shown (0: no animation).
    void SetOpeningAnimation(int milliseconds, OpeningEffect effect = OpeningEffect::Fade) {
        animationMs_ = milliseconds;
        effect_ = effect;
    }
    // What Close() does when FormClose leaves the action untouched.
    void SetDefaultCloseAction(CloseAction action) { defaultAction_ = action; }

    // Called for every key press that reaches a control of this window, before the control.
    // Returns true when the key was consumed by the window.
    bool PreviewKeyPress(class QKeyEvent *event);

protected:
    // Key preview hooks. Set key to 0 to consume the key (FormKeyDown), or key to QChar()
    // to swallow a character (FormKeyPress). FormKeyPress sees "\r" for Enter, 0x1b for Esc.
    virtual void FormKeyDown(int &key, Qt::KeyboardModifiers shift) {}
    virtual void FormKeyPress(QChar &key) {}
    virtual void FormShow() {}
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose(CloseAction &action) {}

    void setVisible(bool visible) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Moves the window to the centre of its screen, sized as it will be shown.
    void centreOnScreen();
    void animateOpening();

    int modalResult_ = mrNone;
    bool keyPreview_ = true;
    bool centred_ = false;
    bool closing_ = false;
    bool freeAfterModal_ = false;
    int alpha_ = 255;
    int animationMs_ = 0;
    OpeningEffect effect_ = OpeningEffect::Fade;
    CloseAction defaultAction_ = CloseAction::Hide;
    QEventLoop *loop_ = nullptr;
};

// Told by the application object when it has delivered an event (handed on as far as Qt
// took it): a key press is forgotten by the key preview then, so that a later key whose event
// happens to reuse its address is previewed as a key of its own.
void KeyDeliveryEnded(const QEvent *event);

} // namespace zforms
