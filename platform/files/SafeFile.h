#pragma once
// Files that hold what the user saved: replaced whole or not at all, never half written, and
// a failure (a full disk above all) reported, never taken for success.

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <stdexcept>

namespace zfile {

// A file that could not be written. `reason()` says why in Portuguese, as the end of a
// sentence ("o disco está cheio"); `what()` is a whole sentence naming the file.
class FileError : public std::runtime_error {
public:
    FileError(const QString &path, const QString &reason, int error);
    QString path() const { return path_; }
    QString reason() const { return reason_; }
    QString message() const;
    // The system's error number (errno), 0 when the refusal is ours.
    int error() const { return error_; }

private:
    QString path_;
    QString reason_;
    int error_;
};

// Why a call failed with the system error `error`, in Portuguese ("o disco está cheio").
QString reasonFor(int error);

enum class Links {
    Follow, // a link at the path: the file it names is replaced
    Refuse, // a link at the path is refused, and nothing is ever written through one
};

struct WriteOptions {
    Links links = Links::Follow;
    // The mode of the new file (0600 for one that holds passwords); without it the old
    // file's mode is kept, and a new file gets 0666 less the umask.
    std::optional<unsigned> mode;
};

// Replaces the file at `path` with `content`: written into a temporary file beside it in the
// same folder, every write checked and the data flushed to the disk, then renamed over the
// old one. On any failure the old file stays as it was, the temporary is removed, and
// FileError is thrown. The folder is opened once and the temporary written, checked and
// renamed through it, so the checks and the write concern the same objects.
void replaceFile(const QString &path, QByteArrayView content, const WriteOptions &options = {});

// A file read whole, or why not.
struct RegularFile {
    enum Status { Read, Missing, Link, Folder, NotRegular, TooLarge, Failed };
    Status status = Missing;
    QByteArray bytes;  // Read: the whole content
    unsigned mode = 0; // Read: the file's mode
    int error = 0;     // Failed: the system's error number (see reasonFor)
};

// Reads the file at `path` when it is a regular file of at most `limit` bytes. It is opened
// without blocking (a FIFO or a device never holds the caller up), checked on the opened
// descriptor, and never read past `limit`. Links::Refuse does not open a link (Link).
RegularFile readRegularFile(const QString &path, qint64 limit, Links links = Links::Follow);

} // namespace zfile
