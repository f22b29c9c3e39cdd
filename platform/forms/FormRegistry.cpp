/*
 * Keeps one process-wide list of window pointers in order of registration, for lookup by address
 * and for choosing unused object names.
 */
#include "platform/forms/FormRegistry.h"

#include <QWidget>

namespace zforms {

namespace {
QList<QWidget *> &registry() {
    static QList<QWidget *> list;
    return list;
}
} // namespace

void FormRegistry::add(QWidget *form) {
    if (!registry().contains(form))
        registry().append(form);
}

void FormRegistry::remove(QWidget *form) { registry().removeAll(form); }

bool FormRegistry::contains(const void *form) {
    if (!form)
        return false;
    // Compares addresses without dereferencing form, which is why a dangling pointer can be asked
    // about.
    for (QWidget *existing : registry())
        if (static_cast<const void *>(existing) == form)
            return true;
    return false;
}

// Returns a copy, so windows may come and go while the caller iterates.
QList<QWidget *> FormRegistry::forms() { return registry(); }

QString FormRegistry::freeName(const QString &base, const QWidget *except) {
    const auto taken = [except](const QString &name) {
        for (const QWidget *form : registry())
            if (form != except && form->objectName().compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QString name = base;
    // With "Main" and "main_1" taken, a base of "Main" gives "Main_2".
    for (int n = 1; taken(name); ++n)
        name = base + u'_' + QString::number(n);
    return name;
}

} // namespace zforms
