/*
 * Turns Firebird status codes and text into the exceptions of this layer, with messages in
 * Portuguese for users. throwServerError picks the type from the codes; a plain ServerError looks
 * its sentence up in the wordings table and appends the server's text, while ConnectionLost brings
 * a message suited to the moment of the loss. The raw text and codes stay in the exception for
 * callers. Losses thrown here also raise a process-wide counter, which Database reads to decide
 * when to test its connection.
 */
#include "platform/db/Errors.h"

#include <ibase.h>

#include <algorithm>
#include <atomic>

namespace zdb {

namespace {
constexpr std::intptr_t lockCodes[] = {335544345 /* isc_lock_conflict */,
                                       335544451 /* isc_update_conflict */,
                                       335544336 /* isc_deadlock */};
// One of these codes makes the error a ConnectionLost and raises the loss counter, so adding a
// code here also makes connected Database objects ping at their next use.
constexpr std::intptr_t connectionCodes[] = {
    335544721 /* isc_network_error */, 335544726 /* isc_net_read_err */,
    335544727 /* isc_net_write_err */, 335544741 /* isc_lost_db_connection */,
    335544648 /* isc_conn_lost */,     335544528 /* isc_shutdown */,
    335544856 /* isc_att_shutdown */,  335544324 /* isc_bad_db_handle */};

// One match anywhere in the list is enough, since a status may carry several codes. `wanted` must
// stay an array: std::begin and std::end do not take a plain pointer.
bool anyOf(const std::vector<std::intptr_t> &codes, const auto &wanted) {
    return std::any_of(codes.begin(), codes.end(), [&](std::intptr_t c) {
        return std::find(std::begin(wanted), std::end(wanted), c) != std::end(wanted);
    });
}
} // namespace

// what() carries the text as UTF-8; the QString is kept beside it so that no conversion back is
// needed.
Error::Error(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

namespace {
QString rowChangedMessage(const QStringList &fields) {
    QStringList quoted;
    for (const QString &f : fields)
        quoted << u'"' + f + u'"';
    // One field NOME gives: campo "NOME". Two fields NOME and UF give: campos "NOME", "UF".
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

namespace {

// A sentence in Portuguese for the server's and the client library's texts users meet most,
// by code, the more particular first (a string truncation also carries the general
// arithmetic code).
struct Wording {
    std::intptr_t code;
    const char16_t *sentence;
};

constexpr char16_t staleStatement[] =
    u"Uma consulta ao banco de dados deixou de valer (a conexão pode ter sido refeita): tente "
    u"de novo; se o erro continuar, feche a tela e abra-a de novo.";
constexpr char16_t lockedRow[] = u"O registro está sendo alterado em outra estação: tente de "
                                 u"novo depois que ela gravar ou cancelar.";
constexpr char16_t foreignKey[] = u"O registro se refere a outro que não existe no banco de "
                                  u"dados, ou outros registros dependem dele.";
constexpr char16_t invalidValue[] =
    u"Um campo obrigatório ficou vazio, ou um valor não é aceito pelo banco de dados.";
constexpr char16_t unknownObject[] = u"O banco de dados não tem uma tabela, coluna ou "
                                     u"procedimento que o programa usa: confira se ele está "
                                     u"atualizado.";

constexpr Wording wordings[] = {
    {isc_string_truncation, u"Um texto é mais longo do que o banco de dados aceita nesse campo."},
    {isc_numeric_out_of_range, u"Um número está fora da faixa que o banco de dados aceita."},
    {isc_arith_except,
     u"Um valor não cabe no banco de dados: número grande demais, divisão por zero ou texto "
     u"longo demais."},
    {isc_unique_key_violation, u"Já existe um registro com a mesma chave no banco de dados."},
    {isc_foreign_key, foreignKey},
    {isc_foreign_key_target_doesnt_exist, foreignKey},
    {isc_foreign_key_references_present, foreignKey},
    {isc_check_constraint, u"Um valor não atende a uma regra do banco de dados."},
    {isc_not_valid, invalidValue},
    {isc_not_valid_for_var, invalidValue},
    {isc_not_valid_for, invalidValue},
    {isc_convert_error,
     u"Um valor não pôde ser convertido para o tipo do campo no banco de dados."},
    {isc_lock_conflict, lockedRow},
    {isc_update_conflict, lockedRow},
    {isc_deadlock, lockedRow},
    {isc_record_lock, lockedRow},
    {isc_no_priv, u"O usuário do banco de dados não tem permissão para esta operação."},
    {isc_login, u"O servidor recusou o usuário ou a senha do banco de dados."},
    {isc_dsql_field_err, unknownObject},
    {isc_dsql_relation_err, unknownObject},
    {isc_dsql_procedure_err, unknownObject},
    {isc_io_error,
     u"O arquivo do banco de dados não pôde ser lido ou gravado (disco cheio, falta de "
     u"permissão ou arquivo ausente)."},
    {isc_unavailable, u"O banco de dados não está disponível."},
    {isc_except, u"Um procedimento do banco de dados recusou a operação."},
    {isc_except2, u"Um procedimento do banco de dados recusou a operação."},
    {isc_bad_result_set, staleStatement},
    {isc_dsql_cursor_invalid, staleStatement},
    {isc_cursor_not_open, staleStatement},
    {isc_bad_trans_handle, staleStatement},
    {isc_bad_stmt_handle, staleStatement},
    {isc_dsql_stmt_handle, staleStatement},
};

// The sentence for the codes and text, empty when there is none.
QString portugueseFor(const QString &serverText, const std::vector<std::intptr_t> &codes) {
    // The outer loop walks the table, not the codes, so table position decides: for the codes
    // isc_arith_except, isc_numeric_out_of_range the out-of-range sentence is returned, although
    // the arithmetic code comes first in the list.
    for (const Wording &w : wordings)
        if (std::find(codes.begin(), codes.end(), w.code) != codes.end())
            return QString::fromUtf16(w.sentence);
    // Texts of the client library's own exceptions (code isc_random, text only).
    if (serverText.contains(u"length exceeds predefined limit"))
        return QStringLiteral("Um texto é longo demais para a biblioteca do banco de dados.");
    // Reached when no table entry matched. Without codes even a nonempty text gets this sentence,
    // and worded still appends that text below it.
    if (codes.empty() || serverText.isEmpty() || serverText == u"Unknown error")
        return QStringLiteral("O banco de dados informou um erro sem descrição.");
    // There are codes and a text, but no sentence for them: the empty result tells worded to show
    // the server's text alone.
    return {};
}

QString worded(const QString &serverText, const std::vector<std::intptr_t> &codes) {
    const QString sentence = portugueseFor(serverText, codes);
    return sentence.isEmpty() ? serverText : sentence + QStringLiteral("\n\n") + serverText;
}

} // namespace

// The base class is initialised first, so worded reads the codes before they are moved into
// m_codes.
ServerError::ServerError(const QString &serverText, std::vector<std::intptr_t> codes)
    : Error(worded(serverText, codes)), m_serverText(serverText), m_codes(std::move(codes)) {}

// For errors that word the message themselves: the table is not consulted, but the server's text
// and codes are kept all the same.
ServerError::ServerError(const QString &message, const QString &serverText,
                         std::vector<std::intptr_t> codes)
    : Error(message), m_serverText(serverText), m_codes(std::move(codes)) {}

bool ServerError::hasCode(std::intptr_t code) const {
    return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

bool ServerError::numericOverflow() const {
    return hasCode(isc_arith_except) || hasCode(isc_numeric_out_of_range);
}

// Atomic because connections may be used on different threads. Database compares it for inequality
// only, so wrapping to 0 still counts as a change.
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
        // The Commit text stands after the switch, so the function returns a message on every
        // path, even for a value outside the enumerators.
        break;
    }
    return QStringLiteral("A conexão com o banco de dados foi perdida antes de a gravação ser "
                          "confirmada: a alteração não foi gravada. O que foi digitado continua "
                          "na tela: quando o servidor voltar a responder, grave de novo (a "
                          "conexão é refeita).\n\n") +
           serverText;
}
} // namespace

// The counter is not touched here, so Database::Open can build a second exception for the same
// loss without counting it twice.
ConnectionLost::ConnectionLost(const QString &serverText, std::vector<std::intptr_t> codes,
                               During during)
    : ServerError(connectionLostMessage(serverText, during), serverText, std::move(codes)) {}

void throwServerError(const QString &serverText, std::vector<std::intptr_t> codes) {
    // Locks are tested first: a list holding both a lock code and a connection code becomes
    // LockConflict and leaves the counter alone.
    if (anyOf(codes, lockCodes))
        throw LockConflict(serverText, std::move(codes));
    if (anyOf(codes, connectionCodes)) {
        // Raised before the throw, so whoever catches the exception and uses a Database again
        // already meets the new count.
        ++losses;
        throw ConnectionLost(serverText, std::move(codes));
    }
    throw ServerError(serverText, std::move(codes));
}

unsigned detail::connectionLosses() { return losses; }

} // namespace zdb
