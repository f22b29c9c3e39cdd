#pragma once
// TConexaoAntecipada: remivo's database connection begun on a thread of its own as the
// program starts, while the application object, the translations and the first window are
// made on the user-interface thread. The thread attaches by the installation settings and
// the location rule and asks whether the user list holds anyone; the data module takes the
// connection over where start-up first needs the database (Entrega).
//
// Nothing is begun when the settings are not ready without asking (no settings file, no
// database settings in it, a file refused): start-up then connects as usual, with the
// installation dialog or the message it shows. Made after the end signals are blocked (the
// thread inherits the mask) and the runtime folder is set, before anything else.

#include <QString>
#include <QStringList>

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

namespace zdb {
class Database;
}

class TConexaoAntecipada {
public:
    TConexaoAntecipada();
    ~TConexaoAntecipada(); // waits for the thread; a connection not taken over is closed
    TConexaoAntecipada(const TConexaoAntecipada &) = delete;
    TConexaoAntecipada &operator=(const TConexaoAntecipada &) = delete;

    bool Iniciada() const { return thread_.joinable() || banco_ != nullptr; }
    // Whether the thread has finished (Entrega would not wait).
    bool Respondida() const { return respondida_; }

    // Waits for the thread. Connected: `Db` takes the connection over and the answer is
    // whether the user list holds anyone. The attach or the read failed: its error is thrown
    // here, as the same attach made here would have thrown it. Nothing begun (or already
    // delivered): nothing, and the caller connects itself.
    std::optional<bool> Entrega(zdb::Database &Db);

private:
    void Trabalho();

    std::unique_ptr<zdb::Database> banco_;
    std::exception_ptr erro_;
    bool temUsuarios_ = false;
    std::atomic<bool> respondida_ = false;
    std::thread thread_;
};
