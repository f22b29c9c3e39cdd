#pragma once

#include <QByteArray>
#include <QString>

namespace zdb::win1252 {

// Encodes text as Windows-1252. A character that Windows-1252 cannot hold is refused
// with a DataError in Portuguese naming the character (and `what`, when given).
QByteArray encode(const QString &text, const QString &what = {});
// Decodes Windows-1252 bytes (the five unassigned bytes map to the same code points).
QString decode(const char *data, qsizetype size);
inline QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }
// Whether every character of text has a Windows-1252 form.
bool canEncode(const QString &text);

} // namespace zdb::win1252
