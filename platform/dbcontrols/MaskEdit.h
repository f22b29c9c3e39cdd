#pragma once

#include "platform/dbcontrols/EditMask.h"

#include <QLineEdit>

namespace zdbctl {

// A one-line edit that may carry an edit mask such as "!99/99/00;1;_": typing fills the
// positions and skips the literals, the blanks show as the mask's blank char, and the text
// reads back in the mask's layout ("  /  /  " when nothing was typed).
class MaskEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString editMask READ editMask WRITE setEditMask)
public:
    explicit MaskEdit(QWidget *parent = nullptr);

    void setEditMask(const QString &mask);
    QString editMask() const { return mask_.mask(); }
    bool hasEditMask() const { return !mask_.isEmpty(); }

    // The text in the mask's layout, blanks as spaces ("01/02/05", " 1/ 2/05", "  /  /  ").
    QString maskedText() const;
    // Shows a value through the mask; "01/02/2005" shows as "01/02/05".
    void setMaskedText(const QString &value);

protected:
    const EditMask &mask() const { return mask_; }
    // A character typed at the end of a full masked text goes into the last part, which keeps
    // its right-hand end (a four-digit year typed shows its last two digits).
    void keyPressEvent(QKeyEvent *event) override;
    // A click past what was typed puts the cursor at the first empty position, where the
    // digits typed next go (at the end of the mask they would be dropped).
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    EditMask mask_;
};

} // namespace zdbctl
