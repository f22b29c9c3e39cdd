#pragma once
// The hourglass cursor for long work: shown while the guard lives, restored on every exit
// path (exceptions included). Guards nest.

#include <QCursor>
#include <QGuiApplication>

namespace zforms {

class Hourglass {
public:
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

} // namespace zforms
