#pragma once
// The designer's editors for the properties of one kind of object, built from its property
// table (Properties.h) as rows of a form: show() puts an object's values into them, store()
// writes the edited values back.

#include "platform/report/Properties.h"

#include <QFormLayout>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <functional>

class QComboBox;
class QDoubleSpinBox;

namespace zrep {

// How lengths show in the page's unit.
struct Measure {
    double mm = 1; // millimetres in one unit
    QString suffix = QStringLiteral(" mm");
    int decimals = 2;
};

// A spin box for a length in millimetres, from 0 to `max`.
QDoubleSpinBox *lengthSpin(QWidget *parent, const char *name, double max = 2000);

// A combo box offering the choices, each item carrying its enum value.
void fillChoices(QComboBox *combo, const Choices &values);
void selectChoice(QComboBox *combo, const QVariant &value);

// The editor of a property in a new row of `form`; `edited` runs when the user changes its
// value (a button: when clicked).
QWidget *addEditor(QFormLayout *form, const char *objectName, Editor editor, const char *caption,
                   const char *hint, const Choices *values, std::function<void()> edited);
// `names`: the pipelines or fields a Pipelines or Fields editor offers.
void showValue(QWidget *w, Editor editor, const QVariant &value, const QStringList &names,
               const Measure &m);
// The value edited; invalid for the buttons, which set their value when clicked.
QVariant editedValue(const QWidget *w, Editor editor, const Measure &m);
// A button's new value, asked of the user; invalid when none was chosen.
QVariant pickValue(QWidget *button, Editor editor, const char *caption, const QVariant &current);

// What the row of a property that does not apply to the object shown does.
enum class Rows { Hide, Disable };

template <typename T> class PropertyPanel {
public:
    struct Hooks {
        std::function<T *()> current;  // the object being edited, if any
        std::function<void()> edited;  // the user changed an editor
        std::function<void()> changed; // a button set a value on the current object
        std::function<QStringList(Editor, const T &)> names = {}; // pipelines or fields offered
    };
    PropertyPanel(QFormLayout *form, Rows rows, Hooks hooks)
        : m_form(form), m_rows(rows), m_hooks(std::move(hooks)) {
        std::vector<const Property<T> *> edited;
        for (const Property<T> &p : properties<T>())
            if (p.edit.editor != Editor::None)
                edited.push_back(&p);
        std::stable_sort(edited.begin(), edited.end(),
                         [](auto *a, auto *b) { return a->edit.row < b->edit.row; });
        for (const Property<T> *p : edited) {
            const Edit<T> &e = p->edit;
            const size_t i = m_editors.size();
            m_editors.push_back({p, addEditor(form, e.objectName, e.editor, e.caption, e.hint,
                                              p->values, [this, i] { onEdited(m_editors[i]); })});
        }
    }

    // The object's values into the editors; no object: the defaults, every editor disabled.
    void show(const T *o, const Measure &m) {
        static const T defaults;
        const T &shown = o ? *o : defaults;
        for (const auto &[p, w] : m_editors) {
            const Edit<T> &e = p->edit;
            const bool offersNames = e.editor == Editor::Pipelines || e.editor == Editor::Fields;
            showValue(w, e.editor, p->access.get(shown),
                      offersNames && m_hooks.names ? m_hooks.names(e.editor, shown) : QStringList(),
                      m);
            const bool applies = !e.applies || e.applies(shown);
            if (m_rows == Rows::Hide)
                m_form->setRowVisible(w, applies);
            else
                w->setEnabled(o && applies);
        }
    }

    void store(T &o, const Measure &m) const {
        for (const auto &[p, w] : m_editors)
            if (const QVariant v = editedValue(w, p->edit.editor, m); v.isValid())
                p->access.set(o, v);
    }

private:
    struct Row {
        const Property<T> *property;
        QWidget *widget;
    };

    void onEdited(const Row &row) {
        const Property<T> &p = *row.property;
        if (p.edit.editor != Editor::ColourButton && p.edit.editor != Editor::PictureButton) {
            m_hooks.edited();
            return;
        }
        T *o = m_hooks.current();
        if (!o)
            return;
        const QVariant v = pickValue(row.widget, p.edit.editor, p.edit.caption, p.access.get(*o));
        if (v.isValid()) {
            p.access.set(*o, v);
            m_hooks.changed();
        }
    }

    QFormLayout *m_form;
    Rows m_rows;
    Hooks m_hooks;
    std::vector<Row> m_editors;
};

} // namespace zrep
