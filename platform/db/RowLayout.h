#pragma once

// Internals of the data layer: the compact form in which a dataset keeps its rows.
// A row is one allocation: null bits, a fixed part (numbers, dates, and for each text or
// blob the end of its bytes), then the text and blob bytes (texts as WIN1252).

#include "platform/db/Statement.h"

#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace zdb::detail {

using RowData = std::unique_ptr<char[]>;

class RowLayout {
public:
    // One slot per column given (indexes into the statement's columns).
    void build(const std::vector<fb::Column> &columns, const std::vector<int> &columnOfSlot);
    int count() const { return int(m_slots.size()); }
    bool hasBlobs() const { return m_hasBlobs; }

    RowData packMessage(const unsigned char *message, Firebird::IAttachment *att,
                        Firebird::ITransaction *tra) const;
    RowData packValues(const std::vector<QVariant> &values) const; // DataError on bad text
    RowData copy(const char *row) const;

    bool isNull(const char *row, int slot) const {
        return (static_cast<unsigned char>(row[slot >> 3]) >> (slot & 7)) & 1;
    }
    QVariant value(const char *row, int slot) const;
    std::vector<QVariant> values(const char *row) const;

private:
    struct Slot {
        unsigned sqlType = 0;
        int subType = 0;
        int scale = 0;
        int length = 0;
        unsigned msgOffset = 0;
        unsigned msgNullOffset = 0;
        std::uint32_t fixedOffset = 0;
        int previousVariable = -1; // slot whose bytes come just before this one's
        bool variable = false;
    };
    std::uint32_t varStart(const char *row, const Slot &s) const;
    std::uint32_t varEnd(const char *row, const Slot &s) const;
    std::uint32_t rowSize(const char *row) const;

    std::vector<Slot> m_slots;
    std::uint32_t m_nullBytes = 0;
    std::uint32_t m_fixedEnd = 0; // null bits + fixed part
    int m_lastVariable = -1;
    bool m_hasBlobs = false;
};

} // namespace zdb::detail
