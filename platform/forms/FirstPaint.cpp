/*
 * Runs an action once after a window's first paint, through an event filter that removes itself
 * and leaves the action to the event loop.
 */
#include "platform/forms/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace zforms {

namespace {

class FirstPaintWatcher : public QObject {
public:
    // Parented to the window, so a window destroyed unpainted takes the waiting action with it.
    FirstPaintWatcher(QWidget *window, std::function<void()> action)
        : QObject(window), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            // Removed first: a second paint would find action_ already moved from.
            watched->removeEventFilter(this);
            // Queued: the paint is finished and flushed by the time it runs.
            QTimer::singleShot(0, watched, std::move(action_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void AfterFirstPaint(QWidget *window, std::function<void()> action) {
    window->installEventFilter(new FirstPaintWatcher(window, std::move(action)));
}

} // namespace zforms
