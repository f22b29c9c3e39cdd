#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace zdb {

// Every error of the data layer. what() is the UTF-8 form of message().
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The client refused something before anything reached the server: a text that
// Windows-1252 cannot hold, a declared column missing from a result, a required field
// left empty, an operation the dataset's state does not allow.
class DataError : public Error {
public:
    using Error::Error;
};

// A save refused because another workstation changed, after this one read the row, a
// column this one changed: writing it would undo what the other saved. fields() are the
// display labels of those columns. Not to be confused with a row that is gone (a DataError
// saying it no longer exists).
class RowChanged : public DataError {
public:
    explicit RowChanged(const QStringList &fields);
    const QStringList &fields() const { return m_fields; }

private:
    QStringList m_fields;
};

// The server (or the client library on its behalf) reported an error. message() is the
// server's own text, below a sentence in Portuguese for the texts users meet most (a value
// too long, a repeated key, a statement that no longer holds, ...); serverText() is that
// text alone; codes() holds every code of the status vector in order.
class ServerError : public Error {
public:
    ServerError(const QString &serverText, std::vector<std::intptr_t> codes);
    const QString &serverText() const { return m_serverText; }
    const std::vector<std::intptr_t> &codes() const { return m_codes; }
    bool hasCode(std::intptr_t code) const;
    // A number left the range the server computes in (isc_arith_except, the overflow of a
    // sum or a ROUND; isc_numeric_out_of_range).
    bool numericOverflow() const;
    // Only the transaction is affected; the connection is still usable.
    virtual bool connectionBroken() const { return false; }

protected:
    ServerError(const QString &message, const QString &serverText,
                std::vector<std::intptr_t> codes);

private:
    QString m_serverText;
    std::vector<std::intptr_t> m_codes;
};

// Another transaction holds the row (isc_lock_conflict, isc_update_conflict, isc_deadlock).
class LockConflict : public ServerError {
public:
    using ServerError::ServerError;
};

// The connection to the database is gone (network errors, shutdown, lost connection).
// message() says so in Portuguese, with the server's text below it (only the server's text
// when no connection was established yet; for a commit, that the change was not saved);
// serverText() is that text alone. The next use of the connection makes it again when the
// server answers (Database).
class ConnectionLost : public ServerError {
public:
    // What was under way when the connection went.
    enum class During { Connecting, Work, Commit };
    ConnectionLost(const QString &serverText, std::vector<std::intptr_t> codes,
                   During during = During::Work);
    bool connectionBroken() const override { return true; }
};

// Builds the exception that matches the codes, with the server's text given.
[[noreturn]] void throwServerError(const QString &serverText, std::vector<std::intptr_t> codes);

namespace detail {
// How many lost connections were reported so far in this process: a connection checks
// itself before its next use when the count moved (Database).
unsigned connectionLosses();
} // namespace detail

} // namespace zdb
