#pragma once

// Internals of the data layer: the holder of a Firebird interface. It needs only the
// interface's name where it is declared, so public headers hold one without the API.

#include <utility>

namespace zdb::fb {

// Ends the life of an interface: reference-counted ones are released, disposable
// ones (builders, status) are disposed.
template <class T> void releaseInterface(T *p) {
    if constexpr (requires { p->release(); })
        p->release();
    else
        p->dispose();
}

// Holds one reference of an interface and releases it on every path. A call that ends the
// interface itself when it succeeds (commit, detach, close, free) is followed by disown(),
// which lets go of it without releasing it again.
template <class T> class Ref {
public:
    Ref() = default;
    explicit Ref(T *p) : m_p(p) {}
    ~Ref() { reset(); }
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
    Ref(Ref &&o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    Ref &operator=(Ref &&o) noexcept {
        if (this != &o) {
            reset();
            m_p = std::exchange(o.m_p, nullptr);
        }
        return *this;
    }
    T *get() const { return m_p; }
    T *operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    T *disown() { return std::exchange(m_p, nullptr); }
    void reset(T *p = nullptr) {
        if (m_p)
            releaseInterface(m_p);
        m_p = p;
    }

private:
    T *m_p = nullptr;
};

} // namespace zdb::fb
