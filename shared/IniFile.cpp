#include "shared/IniFile.h"

#include <QString>

#include <algorithm>
#include <stdexcept>

namespace {

unsigned char foldCase(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 'A';
    // Windows-1252: à..þ → À..Þ (not ÷), š œ ž → Š Œ Ž, ÿ → Ÿ.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    switch (c) {
    case 0x9A:
        return 0x8A;
    case 0x9C:
        return 0x8C;
    case 0x9E:
        return 0x8E;
    case 0xFF:
        return 0x9F;
    default:
        return c;
    }
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

QByteArrayView trimmed(QByteArrayView v) {
    qsizetype begin = 0, end = v.size();
    while (begin < end && isBlank(v[begin]))
        ++begin;
    while (end > begin && isBlank(v[end - 1]))
        --end;
    return v.sliced(begin, end - begin);
}

QByteArrayView unquoted(QByteArrayView v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.sliced(1, v.size() - 2);
    return v;
}

bool hasLineBreakOrNul(QByteArrayView v) {
    for (char c : v)
        if (c == '\n' || c == '\r' || c == '\0')
            return true;
    return false;
}

} // namespace

TIniFile::TIniFile(const QByteArray &content, Encoding encoding) : encoding_(encoding) {
    // Lines end in CR LF, LF or a lone CR (files of old editors).
    qsizetype start = 0;
    const qsizetype size = content.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && content.at(end) != '\n' && content.at(end) != '\r')
            ++end;
        if (end == size) {
            lines_.append({content.mid(start), QByteArray()});
            break;
        }
        const bool crlf = content.at(end) == '\r' && end + 1 < size && content.at(end + 1) == '\n';
        const QByteArray terminator = crlf ? QByteArray("\r\n") : QByteArray(1, content.at(end));
        lines_.append({content.mid(start, end - start), terminator});
        start = end + terminator.size();
    }
}

bool TIniFile::SameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (foldCase(static_cast<unsigned char>(a[i])) !=
            foldCase(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool TIniFile::sameName(QByteArrayView a, QByteArrayView b) const {
    const auto ascii = [](QByteArrayView v) {
        return std::all_of(v.begin(), v.end(), [](char c) { return (c & 0x80) == 0; });
    };
    if (encoding_ == Encoding::Win1252 || (ascii(a) && ascii(b)))
        return SameName(a, b);
    return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

TIniFile::Parsed TIniFile::parse(const QByteArray &text) {
    const QByteArrayView line = trimmed(text);
    if (line.isEmpty() || line.front() == ';')
        return {};
    if (line.front() == '[') {
        QByteArrayView name = line.sliced(1);
        const qsizetype close = name.indexOf(']');
        if (close >= 0)
            name = name.first(close);
        return {Kind::Section, trimmed(name), {}};
    }
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return {};
    return {Kind::Key, trimmed(line.first(eq)), unquoted(trimmed(line.sliced(eq + 1)))};
}

qsizetype TIniFile::findSection(QByteArrayView section) const {
    const QByteArrayView wanted = trimmed(section);
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const Parsed p = parse(lines_[i].text);
        if (p.kind == Kind::Section && sameName(p.name, wanted))
            return i;
    }
    return -1;
}

std::optional<QByteArray> TIniFile::Find(QByteArrayView section, QByteArrayView key) const {
    const qsizetype header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const QByteArrayView wanted = trimmed(key);
    for (qsizetype i = header + 1; i < lines_.size(); ++i) {
        const Parsed p = parse(lines_[i].text);
        if (p.kind == Kind::Section)
            break;
        if (p.kind == Kind::Key && sameName(p.name, wanted))
            return p.value.toByteArray();
    }
    return std::nullopt;
}

QByteArray TIniFile::newLineEnd() const {
    for (const Line &line : lines_)
        if (!line.terminator.isEmpty())
            return line.terminator;
    return "\r\n";
}

void TIniFile::WriteString(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    const QByteArrayView sectionName = trimmed(section);
    const QByteArrayView keyName = trimmed(key);
    if (sectionName.isEmpty() || hasLineBreakOrNul(sectionName) || sectionName.contains(']'))
        throw std::invalid_argument("nome de seção inválido");
    if (keyName.isEmpty() || hasLineBreakOrNul(keyName) || keyName.contains('=') ||
        keyName.front() == '[' || keyName.front() == ';')
        throw std::invalid_argument("nome de chave inválido");
    if (hasLineBreakOrNul(value))
        throw std::invalid_argument("o valor não pode conter quebras de linha");

    const QByteArray eol = newLineEnd();
    QByteArray entry = keyName.toByteArray();
    entry += '=';
    entry += value;

    qsizetype header = findSection(sectionName);
    if (header < 0) {
        if (!lines_.isEmpty() && lines_.last().terminator.isEmpty()) {
            if (lines_.last().text.isEmpty())
                lines_.removeLast();
            else
                lines_.last().terminator = eol;
        }
        lines_.append({"[" + sectionName.toByteArray() + "]", eol});
        lines_.append({entry, eol});
        return;
    }

    qsizetype lastContent = header;
    for (qsizetype i = header + 1; i < lines_.size(); ++i) {
        const Parsed p = parse(lines_[i].text);
        if (p.kind == Kind::Section)
            break;
        if (p.kind == Kind::Key && sameName(p.name, keyName)) {
            lines_[i].text = entry;
            return;
        }
        if (!trimmed(lines_[i].text).isEmpty())
            lastContent = i;
    }
    if (lines_[lastContent].terminator.isEmpty())
        lines_[lastContent].terminator = eol;
    lines_.insert(lastContent + 1, {entry, eol});
}

QByteArray TIniFile::Content() const {
    QByteArray out;
    for (const Line &line : lines_) {
        out += line.text;
        out += line.terminator;
    }
    return out;
}
