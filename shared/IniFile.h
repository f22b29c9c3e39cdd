#pragma once
// The settings file format: sections "[NAME]" and lines "key=value", Windows-1252 or UTF-8
// text (names and values are given and returned in the file's own encoding).
// Section and key names match without regard to letter case (accented letters too); the
// first matching section and the first matching key count. A value is read without the
// blanks around it and without one pair of matching quotes around it; a missing key reads
// empty. Writing one key keeps every other byte of the file as it was.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

class TIniFile {
public:
    enum class Encoding { Win1252, Utf8 };
    TIniFile() = default;
    explicit TIniFile(const QByteArray &content, Encoding encoding = Encoding::Win1252);
    Encoding encoding() const { return encoding_; }

    // The value, or nullopt when the section or the key is missing.
    std::optional<QByteArray> Find(QByteArrayView section, QByteArrayView key) const;
    QByteArray ReadString(QByteArrayView section, QByteArrayView key) const {
        return Find(section, key).value_or(QByteArray());
    }

    // Writes the key: replaces its line when present, else adds it at the end of the
    // section, else adds the section at the end. Throws std::invalid_argument for a name or
    // value the format cannot hold (line breaks, NUL, "=" in a key, "]" in a section).
    void WriteString(QByteArrayView section, QByteArrayView key, QByteArrayView value);

    QByteArray Content() const;

    // Letter-case-blind equality of Windows-1252 names.
    static bool SameName(QByteArrayView a, QByteArrayView b);

private:
    struct Line {
        QByteArray text;       // without its line end
        QByteArray terminator; // "\r\n", "\n" or empty (last line)
    };
    enum class Kind { Other, Section, Key };
    struct Parsed {
        Kind kind = Kind::Other;
        QByteArrayView name;  // section or key name, trimmed
        QByteArrayView value; // key value, trimmed and unquoted
    };
    static Parsed parse(const QByteArray &text);
    // Index of the first line of the first matching section's header, or -1.
    qsizetype findSection(QByteArrayView section) const;
    QByteArray newLineEnd() const;
    // SameName in the file's encoding.
    bool sameName(QByteArrayView a, QByteArrayView b) const;

    QList<Line> lines_;
    Encoding encoding_ = Encoding::Win1252;
};
