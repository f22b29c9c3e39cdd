#pragma once

#include <QString>
#include <QVector>

namespace zdbctl {

// An edit mask in the form "picture;save-literals;blank", e.g. "!99/99/00;1;_".
// Picture characters: 0 digit required, 9 digit optional, # digit or sign optional,
// L/l letter, A/a letter or digit, C/c any character (upper case required, lower optional),
// > upper-case what follows, < lower-case, <> no conversion, \x the literal x, and a leading
// "!" that keeps the right-hand end of a part that is too long and puts the blanks of a short
// part on its left. Anything else is a literal kept in place ("/" and ":" included).
class EditMask {
public:
    EditMask() = default;
    explicit EditMask(const QString &mask);

    bool isEmpty() const { return slots_.isEmpty(); }
    QString mask() const { return mask_; }
    QChar blank() const { return blank_; }
    bool savesLiterals() const { return saveLiterals_; }
    int length() const { return int(slots_.size()); }

    // The masked text for a value: each part between literals takes the matching part of the
    // value ("01/02/2005" -> "01/02/05"); a value without the literals fills the positions in
    // order ("010205" -> "01/02/05"). Empty positions are blanks (spaces).
    QString apply(const QString &value) const;
    // What the user sees while editing: the masked text with its blanks as the blank char.
    QString editText(const QString &maskedText) const;
    // The masked text back from what is shown while editing.
    QString fromEditText(const QString &editText) const;
    // The value to store: the masked text, without the literals unless they are saved.
    QString value(const QString &maskedText) const;
    // Nothing typed in any position.
    bool isBlank(const QString &maskedText) const;
    // Every required position holds a character.
    bool isComplete(const QString &maskedText) const;
    // Where typing goes at a cursor `position`: kept up to the end of what was typed; past it,
    // the first position not typed yet (the end when every position holds a character).
    int typingPosition(const QString &maskedText, int position) const;
    // A character typed after the last position of a full masked text: with the leading "!"
    // the last part keeps its right-hand end ("15/03/20" + '2' -> "15/03/02", + '6' ->
    // "15/03/26"), so a four-digit year typed ends as its last two digits. Null when the
    // mask has no "!" or the character does not fit the last position.
    QString typedAfterEnd(const QString &maskedText, QChar c) const;
    // The same picture as a QLineEdit input mask.
    QString qtInputMask() const;

private:
    enum class Kind { Literal, Digit, DigitOrSign, Letter, AlphaNum, Any };
    enum class Case { Keep, Upper, Lower };
    struct Slot {
        Kind kind = Kind::Literal;
        bool required = false;
        Case letterCase = Case::Keep;
        QChar literal;
    };
    bool accepts(const Slot &slot, QChar c) const;
    QChar converted(const Slot &slot, QChar c) const;
    void fillPart(QString &out, int first, int count, const QString &piece) const;

    QString mask_;
    QVector<Slot> slots_;
    bool keepRight_ = false;
    bool saveLiterals_ = true;
    QChar blank_ = u'_';
};

} // namespace zdbctl
