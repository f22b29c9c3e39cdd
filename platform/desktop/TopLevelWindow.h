#pragma once
// Top-level windows of the desktop (X11): find one by class and title, bring it forward,
// give one of ours a class name. Without an X display every search finds nothing.

#include <QString>

#include <cstdint>

class QWidget;

namespace zdesktop {

using WindowId = std::uint32_t; // 0: no window

// The first top-level window whose WM_CLASS class equals className without regard to case
// and whose title equals title exactly.
WindowId FindTopLevelWindow(const QString &className, const QString &title);

// Maps the window when hidden or minimized, raises it and asks the window manager to
// activate it. Returns false when the window does not exist.
bool BringToFront(WindowId window);

// Gives an X window the class name (both parts of WM_CLASS).
bool SetWindowClass(WindowId window, const QString &className);

// Gives a widget's window the class name, now and whenever Qt re-creates its native window.
void SetWindowClass(QWidget *window, const QString &className);

// The class and title of a window as FindTopLevelWindow reads them.
QString WindowClassOf(WindowId window);
QString WindowTitleOf(WindowId window);

} // namespace zdesktop
