// TBtnMetal's keyboard roles: the window's Enter and Esc reach the button that takes them
// (the active one, the cancel one), and the modal result goes to the window once every
// handler of the click has run.

#include "shared/BtnMetal.h"

#include <QDialog>
#include <QKeyEvent>

// Runs Work (an event of the button, or the window's Enter/Esc); a click made inside it has run
// all its handlers when Work returns, and only then does the window receive the modal result.
bool TBtnMetal::Dispatch(const std::function<bool()> &Work) {
    const QPointer<TBtnMetal> Self(this);
    const int Before = clicks_;
    ++dispatching_;
    const bool Result = Work();
    if (!Self)
        return Result;
    --dispatching_;
    if (clicks_ != Before)
        ApplyModalResult();
    return Result;
}

bool TBtnMetal::event(QEvent *event) {
    if (event->type() == QEvent::ParentChange)
        WatchWindow();
    return Dispatch([&] { return QPushButton::event(event); });
}

// The window's Enter and Esc arrive here once the focused control has left them unhandled.
void TBtnMetal::WatchWindow() {
    QWidget *Window = window();
    if (Window == watchedWindow_)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = Window;
    if (Window != this)
        Window->installEventFilter(this);
}

bool TBtnMetal::eventFilter(QObject *watched, QEvent *event) {
    if (watched != watchedWindow_ || event->type() != QEvent::KeyPress)
        return QPushButton::eventFilter(watched, event);
    auto *Key = static_cast<QKeyEvent *>(event);
    if ((Key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !isVisible() || !isEnabled())
        return false;
    const bool Return = Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter;
    const bool Escape = Key->key() == Qt::Key_Escape;
    if (!((Return && active_) || (Escape && cancel_)))
        return false;
    return Dispatch([this] {
        click();
        return true;
    });
}

void TBtnMetal::keyPressEvent(QKeyEvent *event) {
    // A focused button pressed with Enter is clicked by the window's Enter (active flag).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TBtnMetal::ApplyModalResult() {
    if (modalResult_ == 0 || dispatching_ > 0)
        return;
    QWidget *Window = window();
    if (Window->metaObject()->indexOfProperty("ModalResult") >= 0)
        Window->setProperty("ModalResult", modalResult_);
    else if (auto *Dialog = qobject_cast<QDialog *>(Window))
        Dialog->done(modalResult_);
}
