#include "platform/db/RowLayout.h"

#include "platform/db/Errors.h"
#include "platform/db/Win1252.h"

#include <ibase.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <cstring>

namespace zdb::detail {

using namespace Firebird;

namespace {
constexpr qint64 julianOfIscZero = 2400001;

int fixedSizeOf(unsigned sqlType)
{
    switch (sqlType) {
    case SQL_SHORT: return 2;
    case SQL_LONG: case SQL_FLOAT: case SQL_TYPE_DATE: case SQL_TYPE_TIME: return 4;
    case SQL_INT64: case SQL_DOUBLE: case SQL_D_FLOAT: case SQL_TIMESTAMP: return 8;
    case SQL_BOOLEAN: return 1;
    default: return 4; // texts and blobs: end offset of their bytes
    }
}

bool isVariable(unsigned sqlType)
{
    return sqlType == SQL_TEXT || sqlType == SQL_VARYING || sqlType == SQL_BLOB;
}

qint64 scaleFactor(int scale)
{
    qint64 p = 1;
    for (int i = 0; i < -scale; ++i)
        p *= 10;
    return p;
}

QByteArray readBlob(const unsigned char *idPtr, IAttachment *att, ITransaction *tra)
{
    ISC_QUAD id;
    std::memcpy(&id, idPtr, sizeof id);
    fb::Status st;
    fb::Ref<IBlob> blob(att->openBlob(&st, tra, &id, 0, nullptr));
    st.check();
    QByteArray data;
    char chunk[32768];
    for (;;) {
        unsigned got = 0;
        const int r = blob->getSegment(&st, sizeof chunk, chunk, &got);
        if (r == IStatus::RESULT_NO_DATA)
            break;
        st.check();
        data.append(chunk, got);
    }
    blob->close(&st);
    if (!st.failed())
        blob.release();
    return data;
}
} // namespace

void RowLayout::build(const std::vector<fb::Column> &columns, const std::vector<int> &columnOfSlot)
{
    m_slots.clear();
    m_hasBlobs = false;
    m_lastVariable = -1;
    const int n = int(columnOfSlot.size());
    m_nullBytes = std::uint32_t((n + 7) / 8);
    std::uint32_t offset = m_nullBytes;
    for (int i = 0; i < n; ++i) {
        const fb::Column &c = columns[size_t(columnOfSlot[size_t(i)])];
        Slot s;
        s.sqlType = c.sqlType;
        s.subType = c.subType;
        s.scale = c.scale;
        s.length = c.length;
        s.msgOffset = c.offset;
        s.msgNullOffset = c.nullOffset;
        s.fixedOffset = offset;
        s.variable = isVariable(c.sqlType);
        if (s.variable) {
            s.previousVariable = m_lastVariable;
            m_lastVariable = i;
        }
        m_hasBlobs = m_hasBlobs || c.sqlType == SQL_BLOB;
        offset += std::uint32_t(fixedSizeOf(c.sqlType));
        m_slots.push_back(s);
    }
    m_fixedEnd = offset;
}

std::uint32_t RowLayout::varEnd(const char *row, const Slot &s) const
{
    std::uint32_t end;
    std::memcpy(&end, row + s.fixedOffset, 4);
    return end;
}

std::uint32_t RowLayout::varStart(const char *row, const Slot &s) const
{
    return s.previousVariable < 0 ? m_fixedEnd : varEnd(row, m_slots[size_t(s.previousVariable)]);
}

std::uint32_t RowLayout::rowSize(const char *row) const
{
    return m_lastVariable < 0 ? m_fixedEnd : varEnd(row, m_slots[size_t(m_lastVariable)]);
}

RowData RowLayout::packMessage(const unsigned char *msg, IAttachment *att, ITransaction *tra) const
{
    // First the size: the text lengths of this row (blobs are read once, here).
    std::vector<QByteArray> blobs;
    if (m_hasBlobs)
        blobs.resize(m_slots.size());
    std::uint32_t size = m_fixedEnd;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const Slot &s = m_slots[i];
        if (!s.variable)
            continue;
        qint16 isNull;
        std::memcpy(&isNull, msg + s.msgNullOffset, 2);
        if (isNull)
            continue;
        if (s.sqlType == SQL_VARYING) {
            quint16 len;
            std::memcpy(&len, msg + s.msgOffset, 2);
            size += len;
        } else if (s.sqlType == SQL_TEXT) {
            size += std::uint32_t(s.length);
        } else {
            blobs[i] = readBlob(msg + s.msgOffset, att, tra);
            size += std::uint32_t(blobs[i].size());
        }
    }
    RowData row(new char[size]);
    char *r = row.get();
    std::memset(r, 0, m_nullBytes);
    std::uint32_t pos = m_fixedEnd;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const Slot &s = m_slots[i];
        qint16 isNull;
        std::memcpy(&isNull, msg + s.msgNullOffset, 2);
        if (isNull)
            r[i >> 3] = char(static_cast<unsigned char>(r[i >> 3]) | (1u << (i & 7)));
        if (s.variable) {
            if (!isNull) {
                if (s.sqlType == SQL_VARYING) {
                    quint16 len;
                    std::memcpy(&len, msg + s.msgOffset, 2);
                    std::memcpy(r + pos, msg + s.msgOffset + 2, len);
                    pos += len;
                } else if (s.sqlType == SQL_TEXT) {
                    std::memcpy(r + pos, msg + s.msgOffset, size_t(s.length));
                    pos += std::uint32_t(s.length);
                } else {
                    std::memcpy(r + pos, blobs[i].constData(), size_t(blobs[i].size()));
                    pos += std::uint32_t(blobs[i].size());
                }
            }
            std::memcpy(r + s.fixedOffset, &pos, 4);
        } else {
            std::memcpy(r + s.fixedOffset, msg + s.msgOffset, size_t(fixedSizeOf(s.sqlType)));
        }
    }
    return row;
}

RowData RowLayout::packValues(const std::vector<QVariant> &values) const
{
    std::vector<QByteArray> bytes(m_slots.size());
    std::uint32_t size = m_fixedEnd;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const Slot &s = m_slots[i];
        const QVariant &v = values[i];
        if (!s.variable || v.isNull())
            continue;
        if (s.sqlType == SQL_BLOB && s.subType != 1)
            bytes[i] = v.toByteArray();
        else
            bytes[i] = win1252::encode(v.toString());
        size += std::uint32_t(bytes[i].size());
    }
    RowData row(new char[size]);
    char *r = row.get();
    std::memset(r, 0, m_fixedEnd);
    std::uint32_t pos = m_fixedEnd;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const Slot &s = m_slots[i];
        const QVariant &v = values[i];
        if (v.isNull())
            r[i >> 3] = char(static_cast<unsigned char>(r[i >> 3]) | (1u << (i & 7)));
        char *p = r + s.fixedOffset;
        if (s.variable) {
            std::memcpy(r + pos, bytes[i].constData(), size_t(bytes[i].size()));
            pos += std::uint32_t(bytes[i].size());
            std::memcpy(p, &pos, 4);
            continue;
        }
        if (v.isNull())
            continue;
        switch (s.sqlType) {
        case SQL_SHORT: case SQL_LONG: case SQL_INT64: {
            const qint64 n = s.scale < 0 ? qint64(std::llround(v.toDouble() * double(scaleFactor(s.scale))))
                                         : v.toLongLong();
            if (s.sqlType == SQL_SHORT) { const qint16 x = qint16(n); std::memcpy(p, &x, 2); }
            else if (s.sqlType == SQL_LONG) { const qint32 x = qint32(n); std::memcpy(p, &x, 4); }
            else std::memcpy(p, &n, 8);
            break;
        }
        case SQL_FLOAT: { const float f = v.toFloat(); std::memcpy(p, &f, 4); break; }
        case SQL_DOUBLE: case SQL_D_FLOAT: { const double d = v.toDouble(); std::memcpy(p, &d, 8); break; }
        case SQL_TYPE_DATE: {
            const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
            const ISC_DATE x = ISC_DATE(d.toJulianDay() - julianOfIscZero);
            std::memcpy(p, &x, 4);
            break;
        }
        case SQL_TYPE_TIME: {
            const ISC_TIME x = ISC_TIME(v.toTime().msecsSinceStartOfDay()) * 10;
            std::memcpy(p, &x, 4);
            break;
        }
        case SQL_TIMESTAMP: {
            const QDateTime dt = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
            ISC_TIMESTAMP x;
            x.timestamp_date = ISC_DATE(dt.date().toJulianDay() - julianOfIscZero);
            x.timestamp_time = ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10;
            std::memcpy(p, &x, 8);
            break;
        }
        case SQL_BOOLEAN: *p = v.toBool() ? 1 : 0; break;
        default: break;
        }
    }
    return row;
}

RowData RowLayout::copy(const char *row) const
{
    const std::uint32_t size = rowSize(row);
    RowData out(new char[size]);
    std::memcpy(out.get(), row, size);
    return out;
}

QVariant RowLayout::value(const char *row, int slot) const
{
    if (isNull(row, slot))
        return {};
    const Slot &s = m_slots[size_t(slot)];
    const char *p = row + s.fixedOffset;
    if (s.variable) {
        const std::uint32_t start = varStart(row, s), end = varEnd(row, s);
        if (s.sqlType == SQL_BLOB && s.subType != 1)
            return QByteArray(row + start, qsizetype(end - start));
        return win1252::decode(row + start, qsizetype(end - start));
    }
    switch (s.sqlType) {
    case SQL_SHORT: case SQL_LONG: case SQL_INT64: {
        qint64 n;
        if (s.sqlType == SQL_SHORT) { qint16 x; std::memcpy(&x, p, 2); n = x; }
        else if (s.sqlType == SQL_LONG) { qint32 x; std::memcpy(&x, p, 4); n = x; }
        else std::memcpy(&n, p, 8);
        if (s.scale < 0)
            return double(n) / double(scaleFactor(s.scale));
        if (s.sqlType == SQL_INT64)
            return n;
        return int(n);
    }
    case SQL_FLOAT: { float f; std::memcpy(&f, p, 4); return double(f); }
    case SQL_DOUBLE: case SQL_D_FLOAT: { double d; std::memcpy(&d, p, 8); return d; }
    case SQL_TYPE_DATE: { ISC_DATE d; std::memcpy(&d, p, 4); return QDate::fromJulianDay(d + julianOfIscZero); }
    case SQL_TYPE_TIME: { ISC_TIME t; std::memcpy(&t, p, 4); return QTime::fromMSecsSinceStartOfDay(int(t / 10)); }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, p, 8);
        return QDateTime(QDate::fromJulianDay(ts.timestamp_date + julianOfIscZero),
                         QTime::fromMSecsSinceStartOfDay(int(ts.timestamp_time / 10)));
    }
    case SQL_BOOLEAN: return bool(*p);
    default: return {};
    }
}

std::vector<QVariant> RowLayout::values(const char *row) const
{
    std::vector<QVariant> out(m_slots.size());
    if (!row)
        return out;
    for (size_t i = 0; i < m_slots.size(); ++i)
        out[i] = value(row, int(i));
    return out;
}

} // namespace zdb::detail
