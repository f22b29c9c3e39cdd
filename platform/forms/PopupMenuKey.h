#pragma once
// The keyboard's way to a control's popup menu: the Menu key and Shift+F10, for every control
// of every window, opening the menu at the control's current item (a grid's current row, an
// edit's cursor) rather than at the mouse pointer.

class QKeyEvent;
class QWidget;

namespace zforms {

bool IsPopupMenuKey(const QKeyEvent &key);

// Sends `control` the popup menu request of the keyboard, at its current item; a control
// without a menu hands it on to its parents, up to its window.
void RequestPopupMenu(QWidget *control);

} // namespace zforms
