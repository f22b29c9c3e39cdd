#pragma once
// Work that waits until a window has first been painted: start-up shows its first window
// sooner and does the rest right after.

#include <functional>

class QWidget;

namespace zforms {

// Runs `action` once, from the event loop, right after `window` has been painted for the
// first time (not at all when the window goes away before).
void AfterFirstPaint(QWidget *window, std::function<void()> action);

} // namespace zforms
