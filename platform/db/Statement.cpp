/*
 * Prepares one SQL statement on the server and moves values between QVariants and the message
 * buffers that Firebird reads and fills. The constructor prepares the statement and describes both
 * messages; bind encodes the parameters into the input message, execute or openCursor sends it,
 * and readValue decodes the output at the offsets the metadata gives. The input message and its
 * metadata are kept between runs, so a prepared statement can be bound again. The output buffer
 * holds a single row, which the next fetch or execute overwrites.
 */
#include "platform/db/Statement.h"

#include "platform/db/Errors.h"
#include "platform/db/FbValues.h"
#include "platform/db/Win1252.h"

#include <ibase.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <cstring>

namespace zdb::fb {

using namespace Firebird;

namespace {

QString paramName(int i) { return QStringLiteral("parâmetro %1").arg(i + 1); }

[[noreturn]] void badValue(int i, const QVariant &v) {
    throw DataError(QStringLiteral("O valor \"%1\" não serve para o %2 da instrução.")
                        .arg(v.toString(), paramName(i)));
}

} // namespace

// The scale tells a Numeric from a plain integer, as both share the storage types: SQL_LONG with
// scale -2 is Numeric, with scale 0 Integer.
FieldType fieldTypeOf(unsigned sqlType, int subType, int scale) {
    switch (sqlType) {
    case SQL_VARYING:
        return FieldType::String;
    case SQL_TEXT:
        return FieldType::FixedChar;
    case SQL_SHORT:
        return scale < 0 ? FieldType::Numeric : FieldType::SmallInt;
    case SQL_LONG:
        return scale < 0 ? FieldType::Numeric : FieldType::Integer;
    case SQL_INT64:
        return scale < 0 ? FieldType::Numeric : FieldType::LargeInt;
    case SQL_FLOAT:
        return FieldType::Float;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return FieldType::Double;
    case SQL_TYPE_DATE:
        return FieldType::Date;
    case SQL_TYPE_TIME:
        return FieldType::Time;
    case SQL_TIMESTAMP:
        return FieldType::DateTime;
    case SQL_BLOB:
        return subType == 1 ? FieldType::Memo : FieldType::Blob;
    case SQL_BOOLEAN:
        return FieldType::Boolean;
    default:
        return FieldType::Unknown;
    }
}

std::vector<Column> describe(IMessageMetadata *meta) {
    std::vector<Column> cols;
    if (!meta)
        return cols;
    Status st;
    const unsigned n = meta->getCount(&st);
    st.check();
    cols.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        Column c;
        c.name = win1252::decode(QByteArray(meta->getAlias(&st, i)));
        c.field = win1252::decode(QByteArray(meta->getField(&st, i)));
        c.sqlType = meta->getType(&st, i);
        c.subType = meta->getSubType(&st, i);
        c.length = int(meta->getLength(&st, i));
        c.scale = meta->getScale(&st, i);
        c.offset = meta->getOffset(&st, i);
        c.nullOffset = meta->getNullOffset(&st, i);
        c.nullable = meta->isNullable(&st, i);
        st.check();
        c.type = fieldTypeOf(c.sqlType, c.subType, c.scale);
        // An empty alias falls back to the field name, which can be empty as well.
        if (c.name.isEmpty())
            c.name = c.field;
        cols.push_back(std::move(c));
    }
    return cols;
}

QVariant readValue(const Column &c, const unsigned char *buffer, IAttachment *att,
                   ITransaction *tra) {
    // The null indicator is two bytes, nonzero for null. memcpy reads it without assuming that the
    // buffer is aligned.
    qint16 isNull;
    std::memcpy(&isNull, buffer + c.nullOffset, 2);
    if (isNull)
        return {};
    const unsigned char *p = buffer + c.offset;
    switch (c.sqlType) {
    // A VARCHAR is a two-byte length followed by its bytes: for "ABC" len is 3 and the text starts
    // at p + 2.
    case SQL_VARYING: {
        quint16 len;
        std::memcpy(&len, p, 2);
        return win1252::decode(reinterpret_cast<const char *>(p + 2), len);
    }
    // A CHAR has no length prefix: all c.length bytes are decoded, padding included.
    case SQL_TEXT:
        return win1252::decode(reinterpret_cast<const char *>(p), c.length);
    // The message holds only the blob's id; the content is fetched through att and tra, so the
    // transaction must still be active.
    case SQL_BLOB: {
        const QByteArray data = readBlob(p, att, tra);
        if (c.subType == 1)
            return win1252::decode(data);
        return data;
    }
    default:
        if (fixedSize(c.sqlType) > 0)
            return decodeFixed(c.sqlType, c.scale, p);
        throw DataError(QStringLiteral("A coluna %1 tem um tipo que não é suportado (%2).")
                            .arg(c.name)
                            .arg(c.sqlType));
    }
}

Statement::Statement(IAttachment *att, ITransaction *tra, const QString &sql)
    : m_sql(sql), m_att(att) {
    const QByteArray text = win1252::encode(sql, QStringLiteral("instrução SQL"));
    Status st;
    m_stmt.reset(att->prepare(&st, tra, unsigned(text.size()), text.constData(), 3,
                              IStatement::PREPARE_PREFETCH_METADATA));
    st.check();
    m_type = m_stmt->getType(&st);
    st.check();
    m_inMeta.reset(m_stmt->getInputMetadata(&st));
    st.check();
    m_outMeta.reset(m_stmt->getOutputMetadata(&st));
    st.check();
    m_inputs = describe(m_inMeta.get());
    m_columns = describe(m_outMeta.get());
    // Sized once for one output row; execute and the result set's fetches write straight into it.
    m_out.resize(int(m_outMeta->getMessageLength(&st)));
    st.check();
}

Statement::~Statement() {
    if (m_stmt) {
        Status st;
        m_stmt->free(&st);
        // A successful free has released the interface, so the Ref must not release it again;
        // after a failure the Ref still owns it.
        if (!st.failed())
            m_stmt.disown();
    }
}

bool Statement::returnsRows() const {
    return m_type == isc_info_sql_stmt_select || m_type == isc_info_sql_stmt_select_for_upd;
}

void Statement::bind(const QVariantList &values, ITransaction *tra) {
    // The count is checked here because buildInputMessage indexes the values by parameter with no
    // check of its own.
    if (values.size() != qsizetype(m_inputs.size()))
        throw DataError(QStringLiteral("A instrução espera %1 parâmetro(s), mas recebeu %2.")
                            .arg(m_inputs.size())
                            .arg(values.size()));
    buildInputMessage(values, tra);
}

// Works in three passes: encode the texts, settle the metadata and slot widths, then fill the
// buffer at the offsets of that metadata.
void Statement::buildInputMessage(const QVariantList &values, ITransaction *tra) {
    // Text values are encoded first: a refused character stops before anything is sent,
    // and the widths decide whether the text parameters must grow.
    std::vector<QByteArray> texts(m_inputs.size());
    // The first call has no metadata in use and must build it; later calls do so only when a text
    // is longer than its slot in m_sent.
    bool widen = !m_inUse;
    for (size_t i = 0; i < m_inputs.size(); ++i) {
        const Column &c = m_inputs[i];
        const QVariant &v = values[qsizetype(i)];
        if (v.isNull())
            continue;
        const bool textSlot = c.sqlType == SQL_TEXT || c.sqlType == SQL_VARYING;
        const bool textBlob = c.sqlType == SQL_BLOB && c.subType == 1;
        if (textSlot || textBlob) {
            // A QByteArray given for a text blob is passed on as it is, so it must already be
            // encoded; for a CHAR or VARCHAR the value goes through toString and encode.
            texts[i] = v.typeId() == QMetaType::QByteArray && !textSlot
                           ? v.toByteArray()
                           : win1252::encode(v.toString(), paramName(int(i)));
        }
    }
    Status st;
    if (m_inUse) {
        for (size_t i = 0; i < m_inputs.size() && !widen; ++i) {
            const Column &c = m_inputs[i];
            if ((c.sqlType == SQL_TEXT || c.sqlType == SQL_VARYING) &&
                texts[i].size() > m_sent[i].length)
                widen = true;
        }
    }
    if (widen) {
        // Text parameters go as VARCHAR wide enough for the value: the server, not the client,
        // judges a value too long for its column.
        Ref<IMetadataBuilder> builder(m_inMeta->getBuilder(&st));
        st.check();
        for (size_t i = 0; i < m_inputs.size(); ++i) {
            const Column &c = m_inputs[i];
            if (c.sqlType != SQL_TEXT && c.sqlType != SQL_VARYING)
                continue;
            // The builder starts again from the server's description, so the width reached earlier
            // is carried over and slots only grow. A 10-byte slot given 14 bytes becomes 14, then
            // 20 for a 20-byte text; a 5-byte text after that leaves it at 20.
            const int current = m_inUse ? m_sent[i].length : c.length;
            builder->setType(&st, unsigned(i), SQL_VARYING);
            builder->setLength(
                &st, unsigned(i),
                unsigned(std::max<qsizetype>(std::max(current, c.length), texts[i].size())));
            st.check();
        }
        m_inUse.reset(builder->getMetadata(&st));
        st.check();
        // New widths move the offsets, so the buffer and m_sent must be replaced together with the
        // metadata.
        m_in.resize(int(m_inUse->getMessageLength(&st)));
        st.check();
        m_sent = describe(m_inUse.get());
    }
    const std::vector<Column> &sent = m_sent;
    unsigned char *buf = reinterpret_cast<unsigned char *>(m_in.data());
    // Clears the previous run's bytes, so that null slots and the unused end of a text carry
    // nothing over.
    std::memset(buf, 0, size_t(m_in.size()));
    for (size_t i = 0; i < sent.size(); ++i) {
        const Column &c = sent[i];
        const QVariant &v = values[qsizetype(i)];
        qint16 nullFlag = v.isNull() ? -1 : 0;
        std::memcpy(buf + c.nullOffset, &nullFlag, 2);
        if (v.isNull())
            continue;
        unsigned char *p = buf + c.offset;
        bool ok = true;
        switch (c.sqlType) {
        // CHAR parameters arrive here too, since the metadata built above declares them as
        // SQL_VARYING.
        case SQL_VARYING: {
            const quint16 len = quint16(texts[i].size());
            std::memcpy(p, &len, 2);
            std::memcpy(p + 2, texts[i].constData(), len);
            break;
        }
        case SQL_BLOB:
            // The blob is written during the bind, in tra, so the statement must then run in the
            // same transaction.
            writeBlob(p, c.subType == 1 ? texts[i] : v.toByteArray(), m_att, tra);
            break;
        case SQL_NULL: // "? IS NULL": only the null flag counts
            break;
        default:
            if (fixedSize(c.sqlType) == 0)
                throw DataError(QStringLiteral("O %1 da instrução tem um tipo que não é suportado.")
                                    .arg(paramName(int(i))));
            ok = encodeFixed(c.sqlType, c.scale, v, p);
        }
        if (!ok)
            badValue(int(i), v);
    }
}

qint64 Statement::execute(ITransaction *tra) {
    // Lets a statement without parameters run without bind. One that has parameters must be bound
    // first, as the empty list holds no value for them.
    if (!m_inUse)
        buildInputMessage({}, tra);
    Status st;
    const bool hasOutput = !m_columns.empty();
    m_stmt->execute(&st, tra, m_inUse.get(), m_in.data(), hasOutput ? m_outMeta.get() : nullptr,
                    hasOutput ? m_out.data() : nullptr);
    st.check();
    const qint64 n = qint64(m_stmt->getAffectedRecords(&st));
    // The statement has already run by now, so a failure to read the count gives 0 instead of an
    // error.
    return st.failed() ? 0 : n;
}

// The caller owns the result set returned and must close or release it.
IResultSet *Statement::openCursor(ITransaction *tra) {
    if (!m_inUse)
        buildInputMessage({}, tra);
    Status st;
    IResultSet *rs = m_stmt->openCursor(&st, tra, m_inUse.get(), m_in.data(), m_outMeta.get(), 0);
    st.check();
    return rs;
}

QVariantList Statement::fetchFirstRow(ITransaction *tra) {
    Ref<IResultSet> rs(openCursor(tra));
    Status st;
    const int r = rs->fetchNext(&st, outputBuffer());
    st.check();
    QVariantList row;
    // The row is decoded before the cursor closes; any other result, such as no more data, leaves
    // the list empty.
    if (r == IStatus::RESULT_OK)
        row = outputRow(tra);
    // An error in closing is not raised, since the row is already read; the Ref then releases the
    // cursor.
    rs->close(&st);
    if (!st.failed())
        rs.disown(); // a successful close released it
    return row;
}

// Decodes what m_out holds at the moment, so it needs a successful execute or fetch before it.
QVariantList Statement::outputRow(ITransaction *tra) const {
    QVariantList row;
    for (const Column &c : m_columns)
        row << readValue(c, reinterpret_cast<const unsigned char *>(m_out.constData()), m_att, tra);
    return row;
}

} // namespace zdb::fb
