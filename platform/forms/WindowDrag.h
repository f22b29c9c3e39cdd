#pragma once
// A control that moves its window when dragged with the left button, as the picture band of
// a borderless screen does. The move is made by the program itself (no window manager
// request), so it works the same on every desktop and under Xvfb.

class QWidget;

namespace zforms {

// Makes `handle` a drag handle of its window. The handle keeps its own mouse handling; the
// behaviour ends with the handle.
void MoveWindowByDragging(QWidget *handle);

} // namespace zforms
