/*
 * An event filter on the handle turns left-button dragging into moves of its top-level window: the
 * press stores an offset, moves apply it and the release ends the drag.
 */
#include "platform/forms/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

namespace zforms {

namespace {

class WindowDragger : public QObject {
public:
    explicit WindowDragger(QWidget *handle) : QObject(handle), handle_(handle) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            dragging_ = true;
            // The offset stays fixed during a drag: a window at 100,100 pressed at 130,110 gives
            // 30,10, so a pointer at 200,150 puts the window at 170,140.
            offset_ = mouse->globalPosition().toPoint() - handle_->window()->pos();
            return true;
        }
        case QEvent::MouseMove:
            // The live button state is tested too, so a release that never arrived here doesn't
            // leave the window following the pointer.
            if (dragging_ && (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)) {
                handle_->window()->move(
                    static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - offset_);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (dragging_ && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                dragging_ = false;
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    QWidget *handle_;
    QPoint offset_;
    bool dragging_ = false;
};

} // namespace

void MoveWindowByDragging(QWidget *handle) {
    if (!handle)
        return;
    handle->installEventFilter(new WindowDragger(handle));
}

} // namespace zforms
