#pragma once
// The application's list of existing windows (every zforms::Form from construction to
// destruction), searched first to last like the screen's form list of the old platform.

#include <QList>
#include <QString>

class QWidget;

namespace zforms {

class FormRegistry {
public:
    static void add(QWidget *form);
    static void remove(QWidget *form);
    // True when that very instance exists now. Takes any pointer, dangling ones included.
    static bool contains(const void *form);
    static QList<QWidget *> forms();
    // The name a new window of a kind gets: `base` when no other existing window holds it,
    // else the first free of base_1, base_2, ... (names compared without regard to case).
    static QString freeName(const QString &base, const QWidget *except = nullptr);
};

} // namespace zforms
