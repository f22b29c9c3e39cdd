#include "platform/db/RowLayout.h"

#include "platform/db/Errors.h"
#include "platform/db/FbValues.h"
#include "platform/db/Win1252.h"

#include <ibase.h>

#include <cstring>

namespace zdb::detail {

using namespace Firebird;

namespace {
bool isVariable(unsigned sqlType) {
    return sqlType == SQL_TEXT || sqlType == SQL_VARYING || sqlType == SQL_BLOB;
}

// Texts and blobs keep the end offset of their bytes in the fixed part.
int slotSize(unsigned sqlType) {
    return isVariable(sqlType) ? 4 : std::max(fb::fixedSize(sqlType), 1);
}
} // namespace

void RowLayout::build(const std::vector<fb::Column> &columns,
                      const std::vector<int> &columnOfSlot) {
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
        offset += std::uint32_t(slotSize(c.sqlType));
        m_slots.push_back(s);
    }
    m_fixedEnd = offset;
}

std::uint32_t RowLayout::varEnd(const char *row, const Slot &s) const {
    std::uint32_t end;
    std::memcpy(&end, row + s.fixedOffset, 4);
    return end;
}

std::uint32_t RowLayout::varStart(const char *row, const Slot &s) const {
    return s.previousVariable < 0 ? m_fixedEnd : varEnd(row, m_slots[size_t(s.previousVariable)]);
}

std::uint32_t RowLayout::rowSize(const char *row) const {
    return m_lastVariable < 0 ? m_fixedEnd : varEnd(row, m_slots[size_t(m_lastVariable)]);
}

RowData RowLayout::packMessage(const unsigned char *msg, IAttachment *att,
                               ITransaction *tra) const {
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
            blobs[i] = fb::readBlob(msg + s.msgOffset, att, tra);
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
            std::memcpy(r + s.fixedOffset, msg + s.msgOffset, size_t(fb::fixedSize(s.sqlType)));
        }
    }
    return row;
}

RowData RowLayout::packValues(const std::vector<QVariant> &values) const {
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
        if (!v.isNull())
            fb::encodeFixed(s.sqlType, s.scale, v, reinterpret_cast<unsigned char *>(p));
    }
    return row;
}

RowData RowLayout::copy(const char *row) const {
    const std::uint32_t size = rowSize(row);
    RowData out(new char[size]);
    std::memcpy(out.get(), row, size);
    return out;
}

QVariant RowLayout::value(const char *row, int slot) const {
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
    return fb::decodeFixed(s.sqlType, s.scale, reinterpret_cast<const unsigned char *>(p));
}

std::vector<QVariant> RowLayout::values(const char *row) const {
    std::vector<QVariant> out(m_slots.size());
    if (!row)
        return out;
    for (size_t i = 0; i < m_slots.size(); ++i)
        out[i] = value(row, int(i));
    return out;
}

} // namespace zdb::detail
