#include "platform/forms/Form.h"

#include "platform/forms/FormRegistry.h"
#include "platform/forms/PopupMenuKey.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QVariantAnimation>

namespace zforms {

namespace {

// Sends key presses to the window of the control they are for before the control sees them.
// Qt hands a key that a control ignores on to its parents, each time through the
// application's filters again; such a hand-on is recognised and not previewed twice. The
// window's key handler may run a nested modal loop that delivers other keys before the first
// one is handed on, so the last few deliveries are remembered, not only the latest. A key is
// known by its event's address, which a later key made in the same place reuses once the
// first is delivered: the application tells when a delivery has ended (KeyDeliveryEnded),
// and the key is forgotten then.
// A key that the window leaves alone and that asks for a popup menu (Menu, Shift+F10) then
// opens the control's, at its current item.
class KeyPreviewFilter : public QObject {
public:
    static void ensureInstalled() {
        if (!instance_ && qApp) {
            instance_ = new KeyPreviewFilter(qApp);
            qApp->installEventFilter(instance_);
        }
    }

    static void forget(const QEvent *key) {
        if (instance_)
            instance_->deliveries_.removeIf([key](const Delivery &d) { return d.key == key; });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The platform's own menu request for the Menu key opens at the mouse pointer; the
        // key itself opens the menu below, at the control's current item.
        if (event->type() == QEvent::ContextMenu && event->spontaneous() &&
            static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
            QWidget *focus = QApplication::focusWidget();
            return focus && qobject_cast<Form *>(focus->window());
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (handedOn(widget, key))
            return false;
        remember(widget, key);
        auto *form = qobject_cast<Form *>(widget->window());
        if (form && form->KeyPreview() && form->PreviewKeyPress(key))
            return true;
        if (form && IsPopupMenuKey(*key)) {
            RequestPopupMenu(widget);
            return true;
        }
        return false;
    }

private:
    using QObject::QObject;

    struct Delivery {
        const QKeyEvent *key = nullptr;
        QPointer<QWidget> receiver;
        quint64 timestamp = 0;
    };

    // Deep enough for the modal loops one key handler can nest.
    static constexpr qsizetype RememberedDeliveries = 16;

    bool handedOn(QWidget *widget, const QKeyEvent *key) {
        for (Delivery &d : deliveries_) {
            if (d.key == key && d.receiver && d.timestamp == key->timestamp() &&
                widget != d.receiver && widget->isAncestorOf(d.receiver)) {
                d.receiver = widget;
                return true;
            }
        }
        return false;
    }

    void remember(QWidget *widget, const QKeyEvent *key) {
        deliveries_.removeIf([key](const Delivery &d) { return d.key == key || !d.receiver; });
        if (deliveries_.size() >= RememberedDeliveries)
            deliveries_.removeFirst();
        deliveries_.append({key, widget, key->timestamp()});
    }

    QList<Delivery> deliveries_;
    static inline QPointer<KeyPreviewFilter> instance_;
};

} // namespace

void KeyDeliveryEnded(const QEvent *event) {
    if (event->type() == QEvent::KeyPress)
        KeyPreviewFilter::forget(event);
}

Form::Form(QWidget *parent) : QWidget(parent, Qt::Window) {
    KeyPreviewFilter::ensureInstalled();
    FormRegistry::add(this);
}

Form::~Form() {
    FormRegistry::remove(this);
    if (loop_) // destroyed while shown modally: ShowModal returns
        loop_->quit();
}

bool Form::PreviewKeyPress(QKeyEvent *event) {
    int key = event->key();
    FormKeyDown(key, event->modifiers());
    if (key == 0)
        return true;
    const QString text = event->text();
    if (text.size() == 1) {
        QChar ch = text.at(0);
        FormKeyPress(ch);
        if (ch.isNull())
            return true;
    }
    return false;
}

int Form::ShowModal() {
    if (loop_)
        return modalResult_;
    modalResult_ = mrNone;
    freeAfterModal_ = false;
    const Qt::WindowModality previous = windowModality();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    loop_ = &loop;
    QPointer<Form> self(this);
    show();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (!self)
        return mrCancel;
    loop_ = nullptr;
    setWindowModality(previous);
    const int result = modalResult_;
    if (freeAfterModal_)
        deleteLater();
    return result;
}

void Form::Show() { show(); }

void Form::SetModalResult(int result) {
    modalResult_ = result;
    if (result != mrNone && loop_ && !closing_) {
        if (!Close())
            modalResult_ = mrNone;
    }
}

bool Form::Close() {
    if (closing_)
        return false;
    bool canClose = false;
    CloseAction action = defaultAction_;
    {
        // Reset on every exit: an exception from the close hooks leaves the window open and
        // closable again.
        struct ClosingFlag {
            bool &flag;
            explicit ClosingFlag(bool &f) : flag(f) { flag = true; }
            ~ClosingFlag() { flag = false; }
        } closing(closing_);
        canClose = FormCloseQuery();
        if (canClose)
            FormClose(action);
    }
    if (!canClose || action == CloseAction::None)
        return false;

    if (loop_ && modalResult_ == mrNone)
        modalResult_ = mrCancel;
    switch (action) {
    case CloseAction::Minimize:
        showMinimized();
        break;
    case CloseAction::Free:
        if (loop_) {
            freeAfterModal_ = true;
            hide();
        } else {
            hide();
            deleteLater();
        }
        break;
    case CloseAction::Hide:
    case CloseAction::None:
        hide();
        break;
    }
    return true;
}

void Form::SetBorderless(bool on) { setWindowFlag(Qt::FramelessWindowHint, on); }

void Form::SetStaysOnTop(bool on) { setWindowFlag(Qt::WindowStaysOnTopHint, on); }

void Form::SetAlphaBlend(int value) {
    alpha_ = qBound(0, value, 255);
    setWindowOpacity(alpha_ / 255.0);
}

void Form::centreOnScreen() {
    ensurePolished();
    if (!testAttribute(Qt::WA_Resized)) {
        adjustSize();
        setAttribute(Qt::WA_Resized, false); // still sized by its contents, as Qt's show does
    }
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    // The place of the client area (a frame not yet known counts as none): a window manager
    // then maps the window exactly there, instead of fitting a frame at the place and moving
    // the window inside it, a move that Qt is not always told of.
    setGeometry(
        QRect(frame.topLeft() + (geometry().topLeft() - frameGeometry().topLeft()), size()));
}

// The window is placed before the platform window is shown, so that it is mapped where it
// belongs. Placed later (in the show event, once the native window exists), the place reaches a
// window manager as a move that races its own placement of the frame: Qt may keep the frame's
// first place as the window's while the window shows elsewhere, and popups, message boxes and
// the accessibility interface then follow that wrong place until the window is moved again.
void Form::setVisible(bool visible) {
    if (visible && centred_ && !isVisible())
        centreOnScreen();
    QWidget::setVisible(visible);
}

void Form::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    if (animationMs_ > 0)
        animateOpening();
    FormShow();
}

void Form::animateOpening() {
    if (effect_ == OpeningEffect::Fade) {
        auto *fade = new QPropertyAnimation(this, "windowOpacity", this);
        fade->setDuration(animationMs_);
        fade->setStartValue(0.0);
        fade->setEndValue(alpha_ / 255.0);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
    // Grows from the centre: the visible part of the window widens to its whole size.
    auto *grow = new QVariantAnimation(this);
    grow->setDuration(animationMs_);
    grow->setStartValue(0.0);
    grow->setEndValue(1.0);
    connect(grow, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const double f = value.toDouble();
        const QSize s(qMax(1, qRound(width() * f)), qMax(1, qRound(height() * f)));
        QRect visible(QPoint(0, 0), s);
        visible.moveCenter(rect().center());
        setMask(QRegion(visible));
    });
    connect(grow, &QVariantAnimation::finished, this, [this] { clearMask(); });
    setMask(QRegion(QRect(rect().center(), QSize(1, 1))));
    grow->start(QAbstractAnimation::DeleteWhenStopped);
}

void Form::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    if (loop_ && !event->spontaneous())
        loop_->quit();
}

void Form::closeEvent(QCloseEvent *event) {
    // A close from outside (window manager, QWidget::close) runs the same rules as Close().
    const bool closed = Close();
    event->setAccepted(closed && isHidden());
}

} // namespace zforms
