/*
 * Keeps an XDG_RUNTIME_DIR that has a value, else points it at a per-user folder under TMPDIR or
 * /tmp; when no folder can be made it stays as it was.
 */
#include "platform/desktop/RuntimeFolder.h"

#include "platform/db/PrivateFolder.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdlib>

#include <unistd.h>

namespace zdesktop {

void EnsureRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    QByteArray tmp = qgetenv("TMPDIR");
    if (tmp.isEmpty())
        tmp = "/tmp";
    QByteArray path = tmp + "/zelvora-runtime-" + QByteArray::number(geteuid());
    if (!zdb::MakePrivateFolder(path)) {
        // Someone else holds that name: a fresh folder of ours.
        path = tmp + "/zelvora-runtime-XXXXXX";
        // mkdtemp writes the chosen name over the X's in path itself, so the variable set below
        // names the real folder.
        if (!mkdtemp(path.data()))
            return;
    }
    qputenv("XDG_RUNTIME_DIR", path);
}

} // namespace zdesktop
