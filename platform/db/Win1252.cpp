/*
 * Converts between QString and Windows-1252, one byte per UTF-16 unit, with one table serving both
 * directions. Text to be stored is composed first, and a character without a byte raises an error
 * instead of being replaced. The check for typed text adds a ban on control characters and then
 * runs the encoder.
 */
#include "platform/db/Win1252.h"

#include "platform/db/Errors.h"

#include <QList>

namespace zdb::win1252 {

namespace {
// Code points of bytes 0x80..0x9F; the five unassigned bytes stand for themselves.
constexpr char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Composed (NFC) when it may need it: every character below U+0300 (the first combining
// mark) is composed already and composes with nothing before it.
QString composed(const QString &text) {
    for (QChar c : text)
        if (c.unicode() >= 0x300)
            return text.normalized(QString::NormalizationForm_C);
    return text;
}

// Joins a surrogate pair into one code point: D83D DE00 gives "1F600". Short values are padded, so
// U+141 gives "0141".
QString codePoint(const QString &shown) {
    return QString::number(uint(shown.toUcs4().value(0)), 16).toUpper().rightJustified(4, u'0');
}

// Byte for a code point, or -1.
int byteOf(char16_t u) {
    // In these ranges the byte equals the code point.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // The position in the table gives the byte: U+201C is entry 19, so 0x80 + 19 = 0x93.
    for (int i = 0; i < 32; ++i)
        if (high[i] == u)
            return 0x80 + i;
    return -1;
}
} // namespace

QByteArray encode(const QString &original, const QString &what) {
    const QString text = composed(original);
    QByteArray out;
    // Sized from the composed text: "e" plus U+0301 is two units before composing and one byte
    // here.
    out.resize(text.size());
    char *p = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        const int b = byteOf(u);
        if (b < 0) {
            // Keeps both halves of a surrogate pair, so the message shows the whole character.
            QString shown = text.at(i).isHighSurrogate() && i + 1 < text.size()
                                ? text.mid(i, 2)
                                : QString(text.at(i));
            throw DataError(
                QStringLiteral("O caractere \"%1\" (U+%2)%3 não pode ser gravado: o banco de "
                               "dados aceita apenas caracteres do conjunto Windows-1252.")
                    .arg(shown, codePoint(shown),
                         what.isEmpty() ? QString() : QStringLiteral(" em %1").arg(what)));
        }
        p[i] = char(b);
    }
    return out;
}

QString decode(const char *data, qsizetype size) {
    QString out(size, Qt::Uninitialized);
    QChar *q = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and miss the table without
        // this cast.
        const unsigned char b = static_cast<unsigned char>(data[i]);
        q[i] = QChar(b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b));
    }
    return out;
}

bool canEncode(const QString &text) {
    for (QChar c : composed(text))
        if (byteOf(c.unicode()) < 0)
            return false;
    return true;
}

QString typedText(const QString &text, const QString &what) {
    const QString typed = composed(text);
    for (QChar c : typed) {
        const char16_t u = c.unicode();
        // U+0081 and the other code points of unassigned bytes would pass the encoder, so they are
        // stopped here.
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x7F && u < 0xA0))
            throw DataError(QStringLiteral("O caractere de controle U+%1 em %2 não pode ser "
                                           "gravado: ele não aparece na tela. Apague-o e digite "
                                           "o texto de novo.")
                                .arg(codePoint(QString(c)), what));
    }
    // Called only for its exception; the bytes are dropped.
    encode(typed, what);
    return typed;
}

} // namespace zdb::win1252
