#include "database/SqlScript.h"

#include <QRegularExpression>

namespace zdatabase {
namespace {

// True when text holds something besides blanks and comments.
bool hasCode(const QString &text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            while (i < n && text[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else {
            return true;
        }
    }
    return false;
}

// "SET TERM x" (the statement without its terminator): returns x, or an empty text.
QString setTermOf(const QString &statement) {
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(?:(?:--[^\n]*\n)|(?:/\*.*?\*/)|\s)*SET\s+TERM\s+(\S+)\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(statement);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

QStringList splitScript(const QString &script) {
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    const qsizetype n = script.size();
    qsizetype i = 0;

    auto finish = [&]() {
        const QString term = setTermOf(current);
        if (!term.isEmpty())
            terminator = term;
        else if (hasCode(current))
            statements << current.trimmed();
        current.clear();
    };

    while (i < n) {
        const QChar c = script[i];
        if (c == u'\'' || c == u'"') {
            // A quoted text or identifier; a doubled quote stays inside it.
            qsizetype j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    if (j + 1 < n && script[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            j = qMin(j + 1, n);
            current += script.mid(i, j - i);
            i = j;
        } else if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            qsizetype j = script.indexOf(u'\n', i);
            j = j < 0 ? n : j + 1;
            current += script.mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
            const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype j = end < 0 ? n : end + 2;
            current += script.mid(i, j - i);
            i = j;
        } else if (QStringView(script).mid(i).startsWith(terminator)) {
            i += terminator.size();
            finish();
        } else {
            current += c;
            ++i;
        }
    }
    finish();
    return statements;
}

} // namespace zdatabase
