#include "tests/support/SmallDisk.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace ztest {

namespace {

const char *const Filler = ".enchimento";

// Once per process: mounts made from now on are this process's alone.
void privateMounts() {
    static const bool done = [] {
        return unshare(CLONE_NEWNS) == 0 &&
               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    (void)done; // without a namespace of its own the mount is undone by the destructor
}

} // namespace

SmallDisk::SmallDisk(qint64 bytes) {
    if (geteuid() != 0 || !m_dir.isValid())
        return;
    privateMounts();
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    m_mounted = mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                      options.constData()) == 0;
}

SmallDisk::~SmallDisk() {
    if (m_mounted)
        umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

void SmallDisk::fill() {
    const int fd = open(QFile::encodeName(filePath(Filler)).constData(),
                        O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const QByteArray block(512, 'x');
    for (qsizetype size = block.size(); size > 0;) {
        const ssize_t n = write(fd, block.constData(), size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            size /= 2; // the last few bytes of a page
    }
    close(fd);
}

void SmallDisk::free() { QFile::remove(filePath(Filler)); }

} // namespace ztest
