#include "database/tool/ZelvoraDbTool.h"
#include "platform/desktop/EndSignals.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv) {
    // SIGINT, SIGTERM, SIGHUP: a database being made is removed (ZelvoraDbTool.h).
    zdesktop::CatchEndSignals();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return zdatabase::runTool(app.arguments().mid(1), out, err);
}
