#pragma once
// What the end-to-end tests share: running the database tool, and the programs' windows on
// the X display as xdotool finds them.

#include <QString>
#include <QStringList>

namespace ztest {

// zelvora-db with those arguments; true when it ends normally with exit code 0.
bool Ferramenta(const QStringList &args);

// xdotool with those arguments: the lines it prints (window ids for "search").
QStringList Xdotool(const QStringList &args);

// The visible windows of process `pid` with exactly that title.
QStringList JanelasDe(qint64 pid, const QString &titulo);

} // namespace ztest
