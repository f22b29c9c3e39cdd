#include "platform/dbcontrols/MaskEdit.h"

namespace zdbctl {

MaskEdit::MaskEdit(QWidget *parent) : QLineEdit(parent) {}

void MaskEdit::setEditMask(const QString &mask)
{
    if (mask == mask_.mask())
        return;
    const QString value = maskedText();
    mask_ = EditMask(mask);
    setInputMask(mask_.isEmpty() ? QString() : mask_.qtInputMask());
    setMaskedText(value);
}

QString MaskEdit::maskedText() const
{
    if (mask_.isEmpty())
        return text();
    return mask_.apply(mask_.fromEditText(displayText()));
}

void MaskEdit::setMaskedText(const QString &value)
{
    if (mask_.isEmpty())
        setText(value);
    else
        setText(mask_.editText(mask_.apply(value)));
}

} // namespace zdbctl
