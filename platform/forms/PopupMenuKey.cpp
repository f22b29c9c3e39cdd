/*
 * Recognises the popup menu keys and sends the control a keyboard context menu event, placed at a
 * view's current item, else at the text cursor, else at the control's centre.
 */
#include "platform/forms/PopupMenuKey.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

namespace zforms {

bool IsPopupMenuKey(const QKeyEvent &key) {
    // The keypad flag is masked out so that it can't upset the exact comparisons below;
    // Ctrl+Shift+F10 still fails them.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

namespace {

// Where the menu opens, in the control's coordinates.
QPoint CurrentItemPoint(QWidget *control) {
    if (auto *view = qobject_cast<QAbstractItemView *>(control)) {
        const QRect shown = view->viewport()->rect();
        // With no current index, or a row scrolled out of view, the intersection is empty and the
        // menu opens 4 px inside the viewport's corner.
        const QRect item = view->visualRect(view->currentIndex()).intersected(shown);
        const QPoint inViewport = item.isValid() ? QPoint(item.left() + 4, item.bottom())
                                                 : shown.topLeft() + QPoint(4, 4);
        return view->viewport()->mapTo(view, inViewport);
    }
    const QRect cursor = control->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (cursor.isValid() && control->rect().contains(cursor.center()))
        return cursor.bottomLeft();
    return control->rect().center();
}

} // namespace

void RequestPopupMenu(QWidget *control) {
    const QPoint at = CurrentItemPoint(control);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &request);
}

} // namespace zforms
