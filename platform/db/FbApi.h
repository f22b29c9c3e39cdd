#pragma once

// Internals of the data layer: the Firebird object API, its status and RAII holders.

#include "platform/db/FbRef.h"

#include <firebird/Interface.h>

#include <QString>

namespace zdb::fb {

Firebird::IMaster *master();
Firebird::IUtil *util();

// A status vector to pass to the API. check() throws the matching ServerError.
class Status {
public:
    Status();
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;

    Firebird::CheckStatusWrapper *operator&() { return &m_wrapper; }
    Firebird::CheckStatusWrapper *get() { return &m_wrapper; }
    bool failed() const;
    void check(); // throws when the last call failed
    [[noreturn]] void raise();

private:
    Ref<Firebird::IStatus> m_status;
    Firebird::CheckStatusWrapper m_wrapper;
};

// The server's text as a QString (the client library's texts are UTF-8 or the
// connection's WIN1252).
QString serverText(const char *text);

} // namespace zdb::fb
