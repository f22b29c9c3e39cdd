#include "platform/db/Errors.h"

#include <algorithm>
#include <atomic>

namespace zdb {

namespace {
constexpr std::intptr_t lockCodes[] = {335544345 /* isc_lock_conflict */,
                                       335544451 /* isc_update_conflict */,
                                       335544336 /* isc_deadlock */};
constexpr std::intptr_t connectionCodes[] = {
    335544721 /* isc_network_error */, 335544726 /* isc_net_read_err */,
    335544727 /* isc_net_write_err */, 335544741 /* isc_lost_db_connection */,
    335544648 /* isc_conn_lost */,     335544528 /* isc_shutdown */,
    335544856 /* isc_att_shutdown */,  335544324 /* isc_bad_db_handle */};

bool anyOf(const std::vector<std::intptr_t> &codes, const auto &wanted) {
    return std::any_of(codes.begin(), codes.end(), [&](std::intptr_t c) {
        return std::find(std::begin(wanted), std::end(wanted), c) != std::end(wanted);
    });
}
} // namespace

Error::Error(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

namespace {
QString rowChangedMessage(const QStringList &fields) {
    QStringList quoted;
    for (const QString &f : fields)
        quoted << u'"' + f + u'"';
    const QString which = quoted.size() == 1
                              ? QStringLiteral("campo ") + quoted.first()
                              : QStringLiteral("campos ") + quoted.join(QStringLiteral(", "));
    return QStringLiteral(
               "O registro não foi gravado: ele foi alterado em outra estação depois de lido "
               "nesta (%1), e gravar agora desfaria essa alteração.\n"
               "Cancele para ver os valores gravados pela outra estação, digite de novo a "
               "sua alteração e grave.")
        .arg(which);
}
} // namespace

RowChanged::RowChanged(const QStringList &fields)
    : DataError(rowChangedMessage(fields)), m_fields(fields) {}

ServerError::ServerError(const QString &message, std::vector<std::intptr_t> codes)
    : Error(message), m_codes(std::move(codes)) {}

bool ServerError::hasCode(std::intptr_t code) const {
    return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

static std::atomic<unsigned> losses{0};

namespace {
QString connectionLostMessage(const QString &serverText, ConnectionLost::During during) {
    switch (during) {
    case ConnectionLost::During::Connecting:
        return serverText;
    case ConnectionLost::During::Work:
        return QStringLiteral("A conexão com o banco de dados foi perdida. O que foi digitado "
                              "continua na tela: quando o servidor voltar a responder, tente de "
                              "novo (a conexão é refeita).\n\n") +
               serverText;
    case ConnectionLost::During::Commit:
        break;
    }
    return QStringLiteral("A conexão com o banco de dados foi perdida antes de a gravação ser "
                          "confirmada: a alteração não foi gravada. O que foi digitado continua "
                          "na tela: quando o servidor voltar a responder, grave de novo (a "
                          "conexão é refeita).\n\n") +
           serverText;
}
} // namespace

ConnectionLost::ConnectionLost(const QString &serverText, std::vector<std::intptr_t> codes,
                               During during)
    : ServerError(connectionLostMessage(serverText, during), std::move(codes)),
      m_serverText(serverText) {}

void throwServerError(const QString &message, std::vector<std::intptr_t> codes) {
    if (anyOf(codes, lockCodes))
        throw LockConflict(message, std::move(codes));
    if (anyOf(codes, connectionCodes)) {
        ++losses;
        throw ConnectionLost(message, std::move(codes));
    }
    throw ServerError(message, std::move(codes));
}

unsigned detail::connectionLosses() { return losses; }

} // namespace zdb
