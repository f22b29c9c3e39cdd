/*
 * Turns one property at a time into a form row and carries its value between widget and QVariant.
 * addEditor picks the widget class from the Editor value; showValue and editedValue cast back with
 * static_cast on that same value, so the three switches must agree on the class. Lengths are
 * millimetres outside the widgets and the page's unit inside Measure editors. Buttons hold no
 * value: pickValue asks for one in a dialog, and an invalid QVariant means there is nothing to
 * set.
 */
#include "platform/report/PropertyPanel.h"

#include <QBuffer>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace zrep {

// The suffix and decimals are a starting state: showValue replaces them on a Measure editor, while
// a Millimetres editor keeps them.
QDoubleSpinBox *lengthSpin(QWidget *parent, const char *name, double max) {
    auto *s = new QDoubleSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, max);
    s->setDecimals(2);
    s->setSingleStep(0.5);
    s->setSuffix(QStringLiteral(" mm"));
    return s;
}

void fillChoices(QComboBox *combo, const Choices &values) {
    for (const Choice &c : values)
        combo->addItem(QString::fromUtf8(c.label), c.value);
}

// A value missing from the list gives index -1 and clears the selection. editedValue then returns
// an invalid QVariant, which PropertyPanel::store() skips, so the property keeps its value.
void selectChoice(QComboBox *combo, const QVariant &value) {
    combo->setCurrentIndex(combo->findData(value));
}

// `values` is dereferenced for a ComboBox only and must not be null there. Check boxes and buttons
// return early because they carry their own caption; the other widgets share the labelled row
// added at the end.
QWidget *addEditor(QFormLayout *form, const char *objectName, Editor editor, const char *caption,
                   const char *hint, const Choices *values, std::function<void()> edited) {
    QWidget *parent = form->parentWidget();
    const QString text = QString::fromUtf8(caption);
    QWidget *w = nullptr;
    switch (editor) {
    case Editor::None:
        return nullptr;
    case Editor::LineEdit: {
        auto *e = new QLineEdit(parent);
        if (hint)
            e->setPlaceholderText(QString::fromUtf8(hint));
        // editingFinished waits for Enter or loss of focus, so half-typed text does not run
        // `edited`.
        QObject::connect(e, &QLineEdit::editingFinished, e, edited);
        w = e;
        break;
    }
    case Editor::Measure:
    case Editor::Millimetres: {
        auto *s = lengthSpin(parent, objectName, editor == Editor::Measure ? 2000 : 10);
        QObject::connect(s, &QDoubleSpinBox::editingFinished, s, edited);
        w = s;
        break;
    }
    case Editor::Points: {
        auto *s = new QDoubleSpinBox(parent);
        s->setRange(2, 200);
        s->setSuffix(QStringLiteral(" pt"));
        QObject::connect(s, &QDoubleSpinBox::editingFinished, s, edited);
        w = s;
        break;
    }
    case Editor::CheckBox: {
        auto *c = new QCheckBox(text, parent);
        QObject::connect(c, &QCheckBox::toggled, c, edited);
        c->setObjectName(QString::fromLatin1(objectName));
        form->addRow(c);
        return c;
    }
    case Editor::ComboBox: {
        auto *c = new QComboBox(parent);
        fillChoices(c, *values);
        // activated fires on a user's choice only, so selectChoice does not run `edited`. The
        // toggled, currentFontChanged and currentTextChanged signals used for other editors also
        // fire when showValue changes the widget.
        QObject::connect(c, &QComboBox::activated, c, edited);
        w = c;
        break;
    }
    case Editor::FontBox: {
        auto *f = new QFontComboBox(parent);
        QObject::connect(f, &QFontComboBox::currentFontChanged, f, edited);
        w = f;
        break;
    }
    case Editor::Pipelines:
    case Editor::Fields: {
        auto *c = new QComboBox(parent);
        // Editable, so that a name outside the offered list can still be shown and typed.
        c->setEditable(true);
        QObject::connect(c, &QComboBox::currentTextChanged, c, edited);
        w = c;
        break;
    }
    case Editor::ColourButton:
    case Editor::PictureButton: {
        auto *b = new QPushButton(
            editor == Editor::ColourButton ? text + QStringLiteral("...") : text, parent);
        b->setObjectName(QString::fromLatin1(objectName));
        QObject::connect(b, &QPushButton::clicked, b, edited);
        if (editor == Editor::ColourButton)
            form->addRow(text, b);
        else
            form->addRow(b);
        return b;
    }
    }
    w->setObjectName(QString::fromLatin1(objectName));
    form->addRow(text, w);
    return w;
}

void showValue(QWidget *w, Editor editor, const QVariant &value, const QStringList &names,
               const Measure &m) {
    switch (editor) {
    case Editor::LineEdit:
        static_cast<QLineEdit *>(w)->setText(value.toString());
        break;
    case Editor::Measure: {
        auto *s = static_cast<QDoubleSpinBox *>(w);
        // Decimals and maximum come before the value, because setValue rounds to the one and
        // clamps to the other. With 10 mm to the unit the maximum becomes 200, and 55 mm shows as
        // 5.5.
        s->setSuffix(m.suffix);
        s->setDecimals(m.decimals);
        s->setMaximum(2000 / m.mm);
        s->setValue(value.toDouble() / m.mm);
        break;
    }
    case Editor::Millimetres:
    case Editor::Points:
        static_cast<QDoubleSpinBox *>(w)->setValue(value.toDouble());
        break;
    case Editor::CheckBox:
        static_cast<QCheckBox *>(w)->setChecked(value.toBool());
        break;
    case Editor::ComboBox:
        selectChoice(static_cast<QComboBox *>(w), value);
        break;
    case Editor::FontBox:
        static_cast<QFontComboBox *>(w)->setCurrentFont(QFont(value.toString()));
        break;
    case Editor::Pipelines:
    case Editor::Fields: {
        auto *c = static_cast<QComboBox *>(w);
        c->clear();
        c->addItems(names);
        // Set last, since filling an emptied combo selects its first entry, which would otherwise
        // replace the object's own name.
        c->setCurrentText(value.toString());
        break;
    }
    case Editor::None:
    case Editor::ColourButton:
    case Editor::PictureButton:
        break;
    }
}

QVariant editedValue(const QWidget *w, Editor editor, const Measure &m) {
    switch (editor) {
    case Editor::LineEdit:
        return static_cast<const QLineEdit *>(w)->text();
    case Editor::Measure:
        return static_cast<const QDoubleSpinBox *>(w)->value() * m.mm;
    case Editor::Millimetres:
    case Editor::Points:
        return static_cast<const QDoubleSpinBox *>(w)->value();
    case Editor::CheckBox:
        return static_cast<const QCheckBox *>(w)->isChecked();
    case Editor::ComboBox:
        return static_cast<const QComboBox *>(w)->currentData();
    case Editor::FontBox:
        return static_cast<const QFontComboBox *>(w)->currentFont().family();
    case Editor::Pipelines:
    case Editor::Fields:
        return static_cast<const QComboBox *>(w)->currentText();
    case Editor::None:
    case Editor::ColourButton:
    case Editor::PictureButton:
        break;
    }
    return {};
}

QVariant pickValue(QWidget *button, Editor editor, const char *caption, const QVariant &current) {
    QWidget *window = button->window();
    if (editor == Editor::ColourButton) {
        const QColor c =
            QColorDialog::getColor(current.value<QColor>(), window, QString::fromUtf8(caption));
        // A cancelled dialog returns an invalid QColor, but a QVariant holding one still counts as
        // valid, so the empty QVariant has to be returned explicitly.
        return c.isValid() ? QVariant(c) : QVariant();
    }
    const QString file =
        QFileDialog::getOpenFileName(window, QStringLiteral("Imagem"), QString(),
                                     QStringLiteral("Imagens (*.png *.jpg *.jpeg *.bmp)"));
    if (file.isEmpty())
        return {};
    // Decoded here so that a file that is no image is reported to the user and leaves the property
    // unchanged.
    const QImage img(file);
    if (img.isNull()) {
        QMessageBox::warning(window, window->windowTitle(),
                             QStringLiteral("O arquivo \"%1\" não é uma imagem.").arg(file));
        return {};
    }
    // The property receives the picture itself, re-encoded as PNG whatever the source format, so
    // the template does not depend on the chosen file afterwards.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return png;
}

} // namespace zrep
