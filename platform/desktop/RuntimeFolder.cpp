#include "platform/desktop/RuntimeFolder.h"

#include <QByteArray>
#include <QDir>
#include <QtGlobal>

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace zdesktop {
namespace {

// A folder of this user alone: created 0700, or already there as a real folder of this
// user (its mode then narrowed to 0700).
bool privateFolder(const QByteArray &path) {
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st = {};
    if (lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    return (st.st_mode & 0777) == 0700 || chmod(path.constData(), 0700) == 0;
}

} // namespace

void EnsureRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    QByteArray tmp = qgetenv("TMPDIR");
    if (tmp.isEmpty())
        tmp = "/tmp";
    QByteArray path = tmp + "/zelvora-runtime-" + QByteArray::number(geteuid());
    if (!privateFolder(path)) {
        // Someone else holds that name: a fresh folder of ours.
        path = tmp + "/zelvora-runtime-XXXXXX";
        if (!mkdtemp(path.data()))
            return;
    }
    qputenv("XDG_RUNTIME_DIR", path);
}

} // namespace zdesktop
