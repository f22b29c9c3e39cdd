/*
 * Converts between the raw bytes of Firebird values and Qt types, and copies whole blobs in and
 * out. fixedSize tells how many bytes a value takes, while decodeFixed and encodeFixed mirror each
 * other, using the same day offset, time unit and decimal scale, so a change to one needs the same
 * change in the other. Blobs are reached through an id of type ISC_QUAD and need an attachment and
 * a transaction; their failures are thrown, whereas encodeFixed reports its own by returning
 * false.
 */
#include "platform/db/FbValues.h"

#include "platform/db/FbApi.h"

#include <ibase.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <cstring>

namespace zdb::fb {

using namespace Firebird;

namespace {

// 2000-01-01 is Julian day 2451545, so its ISC_DATE is 51544.
constexpr qint64 julianOfIscZero = 2400001; // QDate Julian day of ISC_DATE 0 (1858-11-17)

// A scale of -2 gives 100; zero or a positive scale gives 1.
double scaleFactor(int scale) {
    double f = 1;
    for (int i = 0; i < -scale; ++i)
        f *= 10;
    return f;
}

// Copies the bytes instead of casting the pointer, because a value inside a message buffer need
// not be aligned for its type.
template <class T> T load(const unsigned char *p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T> void store(unsigned char *p, T v) { std::memcpy(p, &v, sizeof v); }

} // namespace

int fixedSize(unsigned sqlType) {
    switch (sqlType) {
    case SQL_SHORT:
        return 2;
    case SQL_LONG:
    case SQL_FLOAT:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
        return 4;
    case SQL_INT64:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
    case SQL_TIMESTAMP:
        return 8;
    case SQL_BOOLEAN:
        return 1;
    default:
        return 0;
    }
}

QVariant decodeFixed(unsigned sqlType, int scale, const unsigned char *p) {
    switch (sqlType) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const qint64 n = sqlType == SQL_SHORT  ? load<qint16>(p)
                         : sqlType == SQL_LONG ? load<qint32>(p)
                                               : load<qint64>(p);
        // An exact decimal is kept as a scaled integer: 195050 with scale -2 is 1950.5.
        if (scale < 0)
            return double(n) / scaleFactor(scale);
        // Stays 64-bit, as a double would lose digits past 2^53.
        if (sqlType == SQL_INT64)
            return n;
        return int(n);
    }
    case SQL_FLOAT:
        return double(load<float>(p));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return load<double>(p);
    case SQL_TYPE_DATE:
        return QDate::fromJulianDay(load<ISC_DATE>(p) + julianOfIscZero);
    case SQL_TYPE_TIME:
        // ISC_TIME counts tenths of a millisecond, so 12:30:00 is 450000000 and becomes 45000000
        // ms; anything finer than a millisecond is dropped.
        return QTime::fromMSecsSinceStartOfDay(int(load<ISC_TIME>(p) / 10));
    case SQL_TIMESTAMP: {
        const auto ts = load<ISC_TIMESTAMP>(p);
        return QDateTime(QDate::fromJulianDay(ts.timestamp_date + julianOfIscZero),
                         QTime::fromMSecsSinceStartOfDay(int(ts.timestamp_time / 10)));
    }
    case SQL_BOOLEAN:
        return bool(*p);
    default:
        return {};
    }
}

// The numeric and date cases write to p even when they return false, so the result must be checked
// before the bytes are used.
bool encodeFixed(unsigned sqlType, int scale, const QVariant &v, unsigned char *p) {
    bool ok = true;
    switch (sqlType) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        qint64 n;
        if (v.typeId() == QMetaType::Bool) {
            n = v.toBool() ? 1 : 0;
        } else {
            const double d = v.toDouble(&ok);
            if (scale < 0) {
                // Rounds instead of cutting, since a product such as 1950.56 * 100 may land just
                // below 195056.
                n = qint64(std::llround(d * scaleFactor(scale)));
            } else {
                n = v.toLongLong();
                // The integer reading is kept when it agrees with the double, which preserves
                // large values exactly. Text such as "2.6" reads as integer 0, differs from 2.6,
                // and is rounded to 3.
                if (ok && double(n) != d)
                    n = qint64(std::llround(d));
            }
        }
        if (sqlType == SQL_SHORT)
            store(p, qint16(n));
        else if (sqlType == SQL_LONG)
            store(p, qint32(n));
        else
            store(p, n);
        return ok;
    }
    case SQL_FLOAT:
        store(p, float(v.toDouble(&ok)));
        return ok;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        store(p, v.toDouble(&ok));
        return ok;
    case SQL_TYPE_DATE: {
        const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        store(p, ISC_DATE(d.toJulianDay() - julianOfIscZero));
        return d.isValid();
    }
    case SQL_TYPE_TIME: {
        const QTime t = v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
        store(p, ISC_TIME(t.msecsSinceStartOfDay()) * 10);
        return t.isValid();
    }
    case SQL_TIMESTAMP: {
        const QDateTime dt =
            v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
        ISC_TIMESTAMP ts;
        ts.timestamp_date = ISC_DATE(dt.date().toJulianDay() - julianOfIscZero);
        ts.timestamp_time = ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10;
        store(p, ts);
        return dt.isValid();
    }
    case SQL_BOOLEAN: {
        bool b = v.toBool();
        // Text needs its own test because QVariant counts nearly any non-empty text, "N" included,
        // as true.
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed().toUpper();
            b = s == u"S" || s == u"T" || s == u"TRUE" || s == u"1";
        }
        *p = b ? 1 : 0;
        return true;
    }
    default:
        return false;
    }
}

QByteArray readBlob(const unsigned char *blobId, IAttachment *att, ITransaction *tra) {
    ISC_QUAD id;
    std::memcpy(&id, blobId, sizeof id);
    Status st;
    Ref<IBlob> blob(att->openBlob(&st, tra, &id, 0, nullptr));
    st.check();
    QByteArray data;
    char chunk[32768];
    for (;;) {
        unsigned got = 0;
        const int r = blob->getSegment(&st, sizeof chunk, chunk, &got);
        // The end of the data is a result, not an error, so it is tested before the status.
        if (r == IStatus::RESULT_NO_DATA)
            break;
        st.check();
        data.append(chunk, got);
    }
    blob->close(&st);
    // When the close fails the contents are already complete, so they are still returned and the
    // Ref releases the blob.
    if (!st.failed())
        blob.disown(); // a successful close released it
    return data;
}

void writeBlob(unsigned char *blobId, const QByteArray &data, IAttachment *att, ITransaction *tra) {
    ISC_QUAD id;
    Status st;
    Ref<IBlob> blob(att->createBlob(&st, tra, &id, 0, nullptr));
    st.check();
    // 70000 bytes go out as 32768, 32768 and 4464; empty data skips the loop and still creates an
    // empty blob.
    for (qsizetype pos = 0; pos < data.size(); pos += 32768) {
        const unsigned n = unsigned(std::min<qsizetype>(32768, data.size() - pos));
        blob->putSegment(&st, n, data.constData() + pos);
        st.check();
    }
    blob->close(&st);
    // Unlike in readBlob, a failed close throws here. The id is copied out only afterwards, so
    // blobId is untouched on any failure.
    st.check();
    blob.disown();
    std::memcpy(blobId, &id, sizeof id);
}

} // namespace zdb::fb
