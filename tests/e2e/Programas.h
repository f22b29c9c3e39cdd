#pragma once
// What the end-to-end tests share beside the X tools (tests/support/Xvfb.h): running the
// database tool.

#include <QString>
#include <QStringList>

namespace ztest {

// zelvora-db with those arguments; true when it ends normally with exit code 0.
bool Ferramenta(const QStringList &args);

} // namespace ztest
