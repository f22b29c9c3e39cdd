#pragma once

// Internals of the data layer: one prepared statement with its message buffers.

#include "platform/db/FbApi.h"
#include "platform/db/FieldType.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

#include <vector>

namespace zdb::fb {

struct Column {
    QString name;  // alias as the statement names it
    QString field; // column of the table behind it, when there is one
    FieldType type = FieldType::Unknown;
    unsigned sqlType = 0;
    int subType = 0;
    int length = 0; // bytes in the message
    int scale = 0;  // negative for Numeric, as Firebird reports it
    unsigned offset = 0;
    unsigned nullOffset = 0;
    bool nullable = true;
};

// Reads the value of a column out of a message buffer. Blob values are read with att/tra.
QVariant readValue(const Column &c, const unsigned char *buffer, Firebird::IAttachment *att,
                   Firebird::ITransaction *tra);
FieldType fieldTypeOf(unsigned sqlType, int subType, int scale);

class Statement {
public:
    Statement(Firebird::IAttachment *att, Firebird::ITransaction *tra, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    const QString &sql() const { return m_sql; }
    int inputCount() const { return int(m_inputs.size()); }
    const std::vector<Column> &columns() const { return m_columns; }
    bool returnsRows() const; // a select (or select of a procedure)
    unsigned type() const { return m_type; }

    // Binds values (one per "?", in order) into the input message; text is sent as
    // WIN1252 and refused beforehand when it cannot be.
    void bind(const QVariantList &values, Firebird::ITransaction *tra);

    // Executes a statement without a cursor; the output row (EXECUTE PROCEDURE,
    // RETURNING) lands in outputBuffer(). Returns the rows affected.
    qint64 execute(Firebird::ITransaction *tra);
    // Opens a cursor; fetch with the result set into outputBuffer().
    Firebird::IResultSet *openCursor(Firebird::ITransaction *tra);
    // Opens a cursor, reads its first row (empty when there is none) and closes it.
    QVariantList fetchFirstRow(Firebird::ITransaction *tra);

    unsigned char *outputBuffer() { return reinterpret_cast<unsigned char *>(m_out.data()); }
    Firebird::IMessageMetadata *outputMetadata() const { return m_outMeta.get(); }
    Firebird::IAttachment *attachment() const { return m_att; }
    QVariantList outputRow(Firebird::ITransaction *tra) const;

private:
    void buildInputMessage(const QVariantList &values, Firebird::ITransaction *tra);

    QString m_sql;
    Firebird::IAttachment *m_att;
    Ref<Firebird::IStatement> m_stmt;
    Ref<Firebird::IMessageMetadata> m_inMeta; // as the server described the parameters
    Ref<Firebird::IMessageMetadata> m_inUse;  // the one sent (text slots may be widened)
    Ref<Firebird::IMessageMetadata> m_outMeta;
    std::vector<Column> m_inputs; // as described by the server
    std::vector<Column> m_sent;   // as sent (m_inUse)
    std::vector<Column> m_columns;
    QByteArray m_in;
    QByteArray m_out;
    unsigned m_type = 0;
};

// Describes the columns of a message.
std::vector<Column> describe(Firebird::IMessageMetadata *meta);

} // namespace zdb::fb
