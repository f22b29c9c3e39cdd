/*
 * Replaces a file by building a complete temporary beside it and renaming that over the old entry,
 * so whoever opens the name finds the old content or the new, not a part of it. It also reads a
 * regular file up to a size limit. Writing reports failure by throwing FileError, with a
 * Portuguese reason made from errno; reading reports it as a status in the returned record. The
 * order in replaceFile matters: write, fsync, close, look for a link, rename, then fsync the
 * folder.
 */
#include "platform/files/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zfile {

namespace {

// A descriptor closed on every path.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, reporting what close() says (a delayed write error shows here on some
    // file systems).
    int close() {
        const int r = ::close(fd_);
        // Cleared even when close fails, so the destructor cannot close a number the system may
        // already have given to another file.
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

// The file the path names once links are followed; the path itself when it is no link.
QString followed(const QString &path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical; // dangling: its target
}

bool isLink(int folder, const QByteArray &name) {
    struct stat st = {};
    return fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

// Both values go into one arg() call, so a "%2" inside a file name stays as text instead of being
// filled with the reason.
FileError::FileError(const QString &path, const QString &reason, int error)
    : std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                             .arg(QDir::toNativeSeparators(path), reason)
                             .toStdString()),
      path_(path), reason_(reason), error_(error) {}

QString FileError::message() const { return QString::fromStdString(what()); }

QString reasonFor(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("o disco está cheio");
    case EFBIG:
        return QStringLiteral("o arquivo passaria do tamanho que o sistema permite");
    case EACCES:
    case EPERM:
        return QStringLiteral("não há permissão de acesso a essa pasta ou a esse arquivo");
    case EROFS:
        return QStringLiteral("o disco só permite leitura");
    case EIO:
        return QStringLiteral("o disco falhou ao gravar (erro de entrada e saída)");
    case ENOENT:
        return QStringLiteral("a pasta não existe");
    case ENOTDIR:
        return QStringLiteral("o caminho passa por algo que não é uma pasta");
    case EISDIR:
        return QStringLiteral("é uma pasta, não é um arquivo comum");
    default:
        return QStringLiteral("erro %1 do sistema (%2)")
            .arg(error)
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

void replaceFile(const QString &path, QByteArrayView content, const WriteOptions &options) {
    // Following a link first puts the temporary and the rename in the target's folder, so the link
    // itself stays a link. Errors still name the path the caller gave.
    const QFileInfo target(options.links == Links::Follow ? followed(path)
                                                          : QFileInfo(path).absoluteFilePath());
    const QByteArray name = QFile::encodeName(target.fileName());
    const auto fail = [&](int error) { return FileError(path, reasonFor(error), error); };
    const auto refuseLink = [&] {
        // No system call failed in this case, so the error number is 0.
        return FileError(
            path, QStringLiteral("é um link simbólico: ele precisa ser um arquivo comum"), 0);
    };

    // The later steps name entries relative to this descriptor, so they stay in the same folder
    // even if its path is renamed meanwhile.
    Descriptor folder(::open(QFile::encodeName(target.absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        throw fail(errno);
    struct stat old = {};
    const bool exists = fstatat(folder.get(), name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISLNK(old.st_mode) && options.links == Links::Refuse)
        throw refuseLink();
    if (exists && S_ISDIR(old.st_mode))
        throw fail(EISDIR);
    // A mode asked for by the caller wins, then that of the regular file being replaced: an old
    // 0640 file is followed by a 0640 one. With neither, mode stays empty and the umask decides.
    std::optional<unsigned> mode = options.mode;
    if (!mode && exists && S_ISREG(old.st_mode))
        mode = old.st_mode & 07777;

    // The temporary: a name of its own beside the file, never an existing entry.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = '.' + name + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        // With a mode to set, the file starts as 0600, so it is not open to other users before
        // fchmod; otherwise it gets 0666 less the umask, like any new file.
        fd = openat(folder.get(), temporary.constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode ? 0600 : 0666);
        // Only a name already taken is worth another try; after 100 of them the loop gives up.
        if (fd < 0 && errno != EEXIST)
            throw fail(errno);
    }
    if (fd < 0)
        throw fail(EEXIST);
    Descriptor file(fd);
    const auto discard = [&](int error) {
        // The caller's errno was copied into error before this call, which may change errno.
        unlinkat(folder.get(), temporary.constData(), 0);
        return fail(error);
    };
    if (mode && fchmod(file.get(), *mode) != 0)
        throw discard(errno);
    const char *data = content.data();
    qsizetype left = content.size();
    while (left > 0) {
        // write may take only a part: of 10000 bytes with 4096 taken, 5904 are left for the next
        // round. A result of 0 would repeat for ever, so it is reported as a full disk.
        const ssize_t n = ::write(file.get(), data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw discard(n < 0 ? errno : ENOSPC);
        data += n;
        left -= n;
    }
    // The content must reach the disk before the rename; the other way round, a crash could leave
    // the name on an empty or partial file.
    if (fsync(file.get()) != 0)
        throw discard(errno);
    if (file.close() != 0)
        throw discard(errno);
    // Right before the rename, which replaces the entry itself and never writes through it.
    if (options.links == Links::Refuse && isLink(folder.get(), name)) {
        unlinkat(folder.get(), temporary.constData(), 0);
        throw refuseLink();
    }
    if (renameat(folder.get(), temporary.constData(), folder.get(), name.constData()) != 0)
        throw discard(errno);
    fsync(folder.get()); // the rename itself on the disk; the new file is in place either way
}

RegularFile readRegularFile(const QString &path, qint64 limit, Links links) {
    RegularFile file;
    // O_NONBLOCK keeps the open from waiting for a writer when the path names a FIFO, which is
    // then turned away by its type.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    Descriptor fd(::open(QFile::encodeName(path).constData(), flags));
    if (fd.get() < 0) {
        file.error = errno;
        // Under O_NOFOLLOW, open fails with ELOOP when the last part of the path is a link; when
        // links are followed, ELOOP is an ordinary failure.
        file.status = file.error == ENOENT || file.error == ENOTDIR   ? RegularFile::Missing
                      : file.error == ELOOP && links == Links::Refuse ? RegularFile::Link
                                                                      : RegularFile::Failed;
        return file;
    }
    // Asks about the opened file rather than the path, so the type and size belong to the file
    // that is read.
    struct stat st = {};
    if (fstat(fd.get(), &st) != 0) {
        file.error = errno;
        file.status = RegularFile::Failed;
        return file;
    }
    if (S_ISDIR(st.st_mode) || !S_ISREG(st.st_mode)) {
        file.status = S_ISDIR(st.st_mode) ? RegularFile::Folder : RegularFile::NotRegular;
        return file;
    }
    // Set ahead for both size checks, before and after reading; a read error or success overwrites
    // it.
    file.status = RegularFile::TooLarge;
    if (st.st_size > limit)
        return file;
    // Room for what the file holds and one byte more, which tells a file that grew meanwhile;
    // never more than one byte past the limit.
    const qsizetype most = qsizetype(limit) + 1;
    // With a limit of 100 and a file of 40 bytes, most is 101 and the buffer 41. If the file grows
    // to 200, the buffer goes to 82, then 101, and the 101st byte proves it too large. A reported
    // size of 0 still gets one byte, so the doubling works.
    QByteArray bytes(std::min<qsizetype>(st.st_size + 1, most), Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size == most)
                break;
            bytes.resize(std::min<qsizetype>(size * 2, most));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + size, size_t(bytes.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            file.error = errno;
            file.status = RegularFile::Failed;
            return file;
        }
        if (n == 0)
            break;
        size += n;
    }
    if (size > limit)
        return file;
    bytes.truncate(size);
    file.status = RegularFile::Read;
    file.bytes = std::move(bytes);
    // Keeps the permission bits and drops the file type bits, the same form that replaceFile gives
    // to fchmod.
    file.mode = st.st_mode & 07777;
    return file;
}

} // namespace zfile
