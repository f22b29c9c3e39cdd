#pragma once

// Internals of the data layer: Firebird's fixed-size values (numbers, dates, booleans)
// to and from QVariant, and blob contents.

#include <firebird/Interface.h>

#include <QByteArray>
#include <QVariant>

namespace zdb::fb {

// Bytes a fixed-size value of sqlType takes; 0 for texts, blobs and unknown types.
int fixedSize(unsigned sqlType);

// Reads a fixed-size value (scale < 0: an exact decimal, returned as double).
QVariant decodeFixed(unsigned sqlType, int scale, const unsigned char *p);
// Writes one; false when the value does not convert to the type.
bool encodeFixed(unsigned sqlType, int scale, const QVariant &value, unsigned char *p);

QByteArray readBlob(const unsigned char *blobId, Firebird::IAttachment *att,
                    Firebird::ITransaction *tra);
void writeBlob(unsigned char *blobId, const QByteArray &data, Firebird::IAttachment *att,
               Firebird::ITransaction *tra);

} // namespace zdb::fb
