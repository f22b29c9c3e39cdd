/*
 * Runs a line edit through an EditMask. The widget itself holds the text with the mask's blank
 * char, while maskedText and setMaskedText convert between that and the layout with spaces. Typing
 * at the end of the mask and clicks past the typed text get special handling; without a mask the
 * plain QLineEdit behaviour applies.
 */
#include "platform/dbcontrols/MaskEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zdbctl {

MaskEdit::MaskEdit(QWidget *parent) : QLineEdit(parent) {}

void MaskEdit::setEditMask(const QString &mask) {
    if (mask == mask_.mask())
        return;
    // Read before mask_ changes, because the shown text can only be decoded with the mask that
    // laid it out.
    const QString value = maskedText();
    mask_ = EditMask(mask);
    setInputMask(mask_.isEmpty() ? QString() : mask_.qtInputMask());
    setMaskedText(value);
}

QString MaskEdit::maskedText() const {
    if (mask_.isEmpty())
        return text();
    return mask_.apply(mask_.fromEditText(displayText()));
}

void MaskEdit::setMaskedText(const QString &value) {
    if (mask_.isEmpty())
        setText(value);
    else
        setText(mask_.editText(mask_.apply(value)));
}

void MaskEdit::keyPressEvent(QKeyEvent *event) {
    const QString typed = event->text();
    if (!mask_.isEmpty() && !isReadOnly() && typed.size() == 1 && !hasSelectedText() &&
        cursorPosition() >= mask_.length()) {
        const QString shifted = mask_.typedAfterEnd(maskedText(), typed.at(0));
        if (!shifted.isNull()) {
            setText(mask_.editText(shifted));
            setCursorPosition(mask_.length());
            event->accept();
            // setText does not emit textEdited, so listeners would miss this change by the user.
            emit textEdited(text());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void MaskEdit::mouseReleaseEvent(QMouseEvent *event) {
    QLineEdit::mouseReleaseEvent(event);
    if (mask_.isEmpty() || isReadOnly() || hasSelectedText() || event->button() != Qt::LeftButton)
        return;
    const int position = mask_.typingPosition(maskedText(), cursorPosition());
    if (position != cursorPosition())
        setCursorPosition(position);
}

} // namespace zdbctl
