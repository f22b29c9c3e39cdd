#pragma once

// Internals of the data layer: the Firebird object API, its status and RAII holders.

#include <firebird/Interface.h>

#include <QString>

#include <utility>

namespace zdb::fb {

Firebird::IMaster *master();
Firebird::IUtil *util();

// A status vector to pass to the API. check() throws the matching ServerError.
class Status {
public:
    Status();
    ~Status();
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;

    Firebird::CheckStatusWrapper *operator&() { return &m_wrapper; }
    Firebird::CheckStatusWrapper *get() { return &m_wrapper; }
    bool failed() const;
    void check(); // throws when the last call failed
    [[noreturn]] void raise();

private:
    Firebird::IStatus *m_status;
    Firebird::CheckStatusWrapper m_wrapper;
};

// Ends the life of an interface: reference-counted ones are released, disposable
// ones (builders) are disposed.
template <class T> void releaseInterface(T *p) {
    if constexpr (requires { p->release(); })
        p->release();
    else
        p->dispose();
}

// Holds one reference of an interface and releases it on every path.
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
    T *release() { return std::exchange(m_p, nullptr); }
    void reset(T *p = nullptr) {
        if (m_p)
            releaseInterface(m_p);
        m_p = p;
    }

private:
    T *m_p = nullptr;
};

// The server's text as a QString (the client library's texts are UTF-8 or the
// connection's WIN1252).
QString serverText(const char *text);

} // namespace zdb::fb
