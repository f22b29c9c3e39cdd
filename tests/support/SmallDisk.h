#pragma once
// A folder on a small disk of its own, to see what a full disk does to a write:
//
//   ztest::SmallDisk disk(64 * 1024);
//   if (!disk.mounted()) QSKIP("...");  // mounting needs root
//   disk.fill();                         // nothing left free
//
// A tmpfs mounted for the test, in a mount namespace of the test process when it can have
// one (then nothing stays mounted whatever way the process ends).

#include <QString>
#include <QTemporaryDir>

namespace ztest {

class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Takes every byte still free, in a file of its own; free() gives them back.
    void fill();
    void free();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace ztest
