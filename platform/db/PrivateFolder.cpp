/*
 * Creates the folder or takes the one already there, and checks what really stands at the path
 * before touching its mode.
 */
#include "platform/db/PrivateFolder.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace zdb {

bool MakePrivateFolder(const QByteArray &path) {
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st = {};
    // lstat does not follow a link, so a link to a folder fails S_ISDIR.
    if (lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    return (st.st_mode & 0777) == 0700 || chmod(path.constData(), 0700) == 0;
}

} // namespace zdb
