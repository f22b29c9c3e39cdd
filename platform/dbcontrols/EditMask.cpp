/*
 * Interprets an edit mask as a list of slots, one per character position, each either a fixed
 * literal or a place for one kind of character. Text moves between three forms: the stored value,
 * the masked text with spaces for empty places, and the edit text with the mask's blank character
 * in those places. apply and editText lead towards the display, fromEditText and value lead back.
 * Apart from apply, which lays out any value, the methods expect text whose positions line up with
 * the slots.
 */
#include "platform/dbcontrols/EditMask.h"

#include <QStringList>

namespace zdbctl {

EditMask::EditMask(const QString &mask) : mask_(mask) {
    // "picture;save;blank" — the picture itself may hold an escaped ';'.
    QString picture;
    QStringList rest;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        // The backslash stays with its character, so an escaped ';' does not end the picture and
        // the second pass still sees it as a literal.
        if (mask.at(i) == u'\\' && i + 1 < mask.size()) {
            picture += mask.mid(i, 2);
            ++i;
        } else if (mask.at(i) == u';') {
            rest = mask.mid(i + 1).split(u';');
            break;
        } else {
            picture += mask.at(i);
        }
    }
    // For "00/00;0;_" the picture is 00/00, literals are not saved and the blank is '_'. A missing
    // or empty part leaves that setting at its initial value.
    if (!rest.isEmpty() && !rest.at(0).isEmpty())
        saveLiterals_ = rest.at(0) != u"0";
    if (rest.size() > 1 && !rest.at(1).isEmpty())
        blank_ = rest.at(1).at(0);

    Case letterCase = Case::Keep;
    for (qsizetype i = 0; i < picture.size(); ++i) {
        const QChar c = picture.at(i);
        Slot slot;
        slot.letterCase = letterCase;
        // In this switch, continue goes on to the next picture character without adding a slot, so
        // the directives take up no position in the text. The case set by '>' or '<' applies to
        // the slots after it, while '!' applies to the whole mask wherever it stands.
        switch (c.unicode()) {
        case '!':
            keepRight_ = true;
            continue;
        case '>':
            letterCase = Case::Upper;
            continue;
        case '<':
            // The pair "<>" ends case conversion, so it has to be recognised before a lone '<' is
            // taken as lower case.
            if (i + 1 < picture.size() && picture.at(i + 1) == u'>') {
                ++i;
                letterCase = Case::Keep;
            } else {
                letterCase = Case::Lower;
            }
            continue;
        case '\\':
            if (i + 1 >= picture.size())
                continue;
            slot.literal = picture.at(++i);
            break;
        case '0':
            slot.kind = Kind::Digit;
            slot.required = true;
            break;
        case '9':
            slot.kind = Kind::Digit;
            break;
        case '#':
            slot.kind = Kind::DigitOrSign;
            break;
        case 'L':
            slot.kind = Kind::Letter;
            slot.required = true;
            break;
        case 'l':
            slot.kind = Kind::Letter;
            break;
        case 'A':
            slot.kind = Kind::AlphaNum;
            slot.required = true;
            break;
        case 'a':
            slot.kind = Kind::AlphaNum;
            break;
        case 'C':
            slot.kind = Kind::Any;
            slot.required = true;
            break;
        case 'c':
            slot.kind = Kind::Any;
            break;
        default:
            slot.literal = c;
            break;
        }
        slots_.append(slot);
    }
}

bool EditMask::accepts(const Slot &slot, QChar c) const {
    switch (slot.kind) {
    case Kind::Literal:
        return c == slot.literal;
    case Kind::Digit:
        return c.isDigit();
    case Kind::DigitOrSign:
        return c.isDigit() || c == u'+' || c == u'-';
    case Kind::Letter:
        return c.isLetter();
    case Kind::AlphaNum:
        return c.isLetterOrNumber();
    case Kind::Any:
        return c.isPrint();
    }
    return false;
}

QChar EditMask::converted(const Slot &slot, QChar c) const {
    switch (slot.letterCase) {
    case Case::Upper:
        return c.toUpper();
    case Case::Lower:
        return c.toLower();
    case Case::Keep:
        break;
    }
    return c;
}

// Fits one run of slots between literals. Too long a piece loses its far end: "123" in two places
// becomes "23" with "!" and "12" without. A character its slot refuses becomes a space, so the
// others keep their places.
void EditMask::fillPart(QString &out, int first, int count, const QString &piece) const {
    // With "!" a part is right-aligned: its own blanks do not count ("1 " -> " 1").
    QString fitted = keepRight_ ? piece.trimmed() : piece;
    if (fitted.size() > count)
        fitted = keepRight_ ? fitted.right(count) : fitted.left(count);
    const int pad = count - int(fitted.size());
    if (keepRight_)
        fitted.prepend(QString(pad, u' '));
    else
        fitted.append(QString(pad, u' '));
    for (int k = 0; k < count; ++k) {
        const Slot &slot = slots_.at(first + k);
        const QChar c = fitted.at(k);
        out[first + k] = accepts(slot, c) ? converted(slot, c) : QChar(u' ');
    }
}

// Lays out a value in one of two ways. If it contains none of the mask's literals, its characters
// are dealt into the open slots in turn: "01022024" in 00/00/0000 gives "01/02/2024". If it
// contains one, the literals divide it into parts: "1/2/2024" gives "1 /2 /2024", or " 1/ 2/2024"
// with "!".
QString EditMask::apply(const QString &value) const {
    const int n = length();
    QString out(n, u' ');
    bool valueHasLiterals = false;
    for (int i = 0; i < n; ++i) {
        if (slots_.at(i).kind == Kind::Literal) {
            out[i] = slots_.at(i).literal;
            valueHasLiterals = valueHasLiterals || value.contains(slots_.at(i).literal);
        }
    }
    if (!valueHasLiterals) {
        int pos = 0;
        for (QChar c : value) {
            while (pos < n && slots_.at(pos).kind == Kind::Literal)
                ++pos;
            if (pos >= n)
                break;
            // A space uses up a slot and leaves it empty, which keeps later characters in place; a
            // refused character is dropped without using one.
            if (c == u' ' || accepts(slots_.at(pos), c)) {
                out[pos] = c == u' ' ? c : converted(slots_.at(pos), c);
                ++pos;
            }
        }
        return out;
    }
    qsizetype valuePos = 0;
    int i = 0;
    while (i < n) {
        if (slots_.at(i).kind == Kind::Literal) {
            if (valuePos < value.size() && value.at(valuePos) == slots_.at(i).literal)
                ++valuePos;
            ++i;
            continue;
        }
        int end = i;
        while (end < n && slots_.at(end).kind != Kind::Literal)
            ++end;
        QString piece;
        if (end < n) {
            const qsizetype at = value.indexOf(slots_.at(end).literal, valuePos);
            // If the next literal is not found, this part takes the rest of the value and the
            // parts after it stay blank.
            piece = value.mid(valuePos, at < 0 ? -1 : at - valuePos);
            valuePos = at < 0 ? value.size() : at;
        } else {
            piece = value.mid(valuePos);
            valuePos = value.size();
        }
        fillPart(out, i, end - i, piece);
        i = end;
    }
    return out;
}

// Typing at the end of a full-width text shifts its last part left, as on a calculator: with
// "!99", typing 2 after " 1" gives "12", and then 3 gives "23". An empty result means the key
// cannot be handled this way.
QString EditMask::typedAfterEnd(const QString &maskedText, QChar c) const {
    const int n = length();
    if (!keepRight_ || n == 0 || slots_.at(n - 1).kind == Kind::Literal || maskedText.size() != n)
        return {};
    int first = n;
    while (first > 0 && slots_.at(first - 1).kind != Kind::Literal)
        --first;
    // Further typing moves the character through every slot of the part, so all of them must
    // accept it, not just the last.
    for (int i = first; i < n; ++i)
        if (!accepts(slots_.at(i), c))
            return {};
    QString out = maskedText;
    for (int i = first; i < n - 1; ++i)
        out[i] = maskedText.at(i + 1);
    out[n - 1] = converted(slots_.at(n - 1), c);
    return out;
}

QString EditMask::editText(const QString &maskedText) const {
    QString out = apply(maskedText);
    for (int i = 0; i < length(); ++i)
        if (slots_.at(i).kind != Kind::Literal && out.at(i) == u' ')
            out[i] = blank_;
    return out;
}

QString EditMask::fromEditText(const QString &editText) const {
    // Pads or cuts the text to exactly one character per slot, so the loop can index it freely.
    // Literals are then restored even if the text had lost them.
    QString out = editText.leftJustified(length(), u' ', true);
    for (int i = 0; i < length(); ++i) {
        const Slot &slot = slots_.at(i);
        if (slot.kind == Kind::Literal)
            out[i] = slot.literal;
        else if (out.at(i) == blank_ || !accepts(slot, out.at(i)))
            out[i] = u' ';
    }
    return out;
}

QString EditMask::value(const QString &maskedText) const {
    if (saveLiterals_)
        return maskedText;
    QString out;
    // Only literals are dropped; spaces stay, so "1 /02" becomes "1 02" and apply can put each
    // character back in its place.
    for (int i = 0; i < length() && i < maskedText.size(); ++i)
        if (slots_.at(i).kind != Kind::Literal)
            out += maskedText.at(i);
    return out;
}

bool EditMask::isBlank(const QString &maskedText) const {
    for (int i = 0; i < length() && i < maskedText.size(); ++i)
        if (slots_.at(i).kind != Kind::Literal && maskedText.at(i) != u' ')
            return false;
    return true;
}

// Only required slots count; text too short to reach one is incomplete, while an empty optional
// slot is ignored.
bool EditMask::isComplete(const QString &maskedText) const {
    for (int i = 0; i < length(); ++i)
        if (slots_.at(i).required && (i >= maskedText.size() || maskedText.at(i) == u' '))
            return false;
    return true;
}

// Keeps the cursor from leaving a gap. In 00/00 with "12/  ", position 5 lies past the typed text
// and becomes 3, the first empty slot, while position 1 stays so that typed text can be corrected.
int EditMask::typingPosition(const QString &maskedText, int position) const {
    int typedEnd = 0;
    int firstEmpty = -1;
    for (int i = 0; i < length(); ++i) {
        if (slots_.at(i).kind == Kind::Literal)
            continue;
        if (i < maskedText.size() && maskedText.at(i) != u' ')
            typedEnd = i + 1;
        else if (firstEmpty < 0)
            firstEmpty = i;
    }
    if (position <= typedEnd)
        return position;
    return firstEmpty >= 0 ? firstEmpty : length();
}

// Translates the slots into Qt's input mask language, where '9' is a required digit and '0' an
// optional one, the reverse of this mask's meaning. Case marks are written only where the case
// changes, and '!' ends conversion: ">L<>00" becomes ">A!99", followed by ';' and the blank
// character.
QString EditMask::qtInputMask() const {
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;");
    QString out;
    Case current = Case::Keep;
    for (const Slot &slot : slots_) {
        if (slot.letterCase != current) {
            out += slot.letterCase == Case::Upper   ? u'>'
                   : slot.letterCase == Case::Lower ? u'<'
                                                    : u'!';
            current = slot.letterCase;
        }
        switch (slot.kind) {
        case Kind::Literal:
            // A literal that Qt would read as a mask character needs a backslash to stand for
            // itself.
            if (special.contains(slot.literal))
                out += u'\\';
            out += slot.literal;
            break;
        case Kind::Digit:
            out += slot.required ? u'9' : u'0';
            break;
        case Kind::DigitOrSign:
            out += u'#';
            break;
        case Kind::Letter:
            out += slot.required ? u'A' : u'a';
            break;
        case Kind::AlphaNum:
            out += slot.required ? u'N' : u'n';
            break;
        case Kind::Any:
            out += slot.required ? u'X' : u'x';
            break;
        }
    }
    return out + u';' + blank_;
}

} // namespace zdbctl
