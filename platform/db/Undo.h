#pragma once

// Internals of the data layer: putting back what a step changed when the step fails.

#include <functional>
#include <utility>

namespace zdb::detail {

// Runs `restore` when it goes out of scope, unless dismissed first: a step that may fail
// changes the dataset, sets up an Undo, and dismisses it once it succeeded. The restore
// never throws: the step's own error is the one that propagates.
class Undo {
public:
    explicit Undo(std::function<void()> restore) : m_restore(std::move(restore)) {}
    Undo(const Undo &) = delete;
    Undo &operator=(const Undo &) = delete;
    ~Undo() {
        if (!m_restore)
            return;
        try {
            m_restore();
        } catch (...) {
            // The connection may be gone; the step's error is the one to report.
        }
    }

    void dismiss() { m_restore = nullptr; }

private:
    std::function<void()> m_restore;
};

} // namespace zdb::detail
