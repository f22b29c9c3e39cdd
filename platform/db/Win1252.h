#pragma once

#include <QByteArray>
#include <QString>

namespace zdb::win1252 {

// Encodes text as Windows-1252, composed first (NFC: "e" and a combining acute accent are
// the "é" Windows-1252 holds). A character that Windows-1252 cannot hold is refused with a
// DataError in Portuguese naming the character (and `what`, when given).
QByteArray encode(const QString &text, const QString &what = {});
// Decodes Windows-1252 bytes (the five unassigned bytes map to the same code points).
QString decode(const char *data, qsizetype size);
inline QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }
// Whether every character of text, composed, has a Windows-1252 form.
bool canEncode(const QString &text);
// Text typed or pasted by the user for a field named `what`, composed (NFC). Control
// characters (C0 and C1) other than tab and line breaks show nothing and are refused, as a
// character that Windows-1252 cannot hold is, with a DataError naming it.
QString typedText(const QString &text, const QString &what);

} // namespace zdb::win1252
