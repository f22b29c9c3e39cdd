// Replacing a file whole: on a full disk, through links, keeping or setting its mode.
#include "platform/files/SafeFile.h"

#include "tests/support/SmallDisk.h"
#include "tests/support/Workstation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using zfile::FileError;
using zfile::Links;
using zfile::replaceFile;
using ztest::readFile;

namespace {

// The file is closed when f goes out of scope, so the bytes are out of Qt's buffer before the
// caller uses the path. A failed check here leaves only this helper, not the test that called it.
void writeFile(const QString &path, const QByteArray &content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(content), content.size());
}

// Uses lstat, so a symbolic link is described itself and not its target. Mask 07777 drops the file
// type and keeps the permission bits; a path that can't be read gives 0.
unsigned modeOf(const QString &path) {
    struct stat st = {};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

class TestFiles : public QObject {
    Q_OBJECT

private slots:
    void fullDiskLeavesTheOldFileWhole_data() {
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<int>("newSize");
        QTest::addColumn<bool>("fill");
        // A small write stays in a buffer until the flush; a large one fails on the way.
        QTest::newRow("small write, nothing free") << 300 << 3700 << true;
        QTest::newRow("one byte, nothing free") << 300 << 1 << true;
        // Needs no filling: 70000 bytes exceed the 65536 of the whole disk.
        QTest::newRow("larger than the disk") << 24000 << 70000 << false;
    }
    void fullDiskLeavesTheOldFileWhole() {
        QFETCH(int, oldSize);
        QFETCH(int, newSize);
        QFETCH(bool, fill);
        ztest::SmallDisk disk(64 * 1024);
        if (!disk.mounted())
            QSKIP("mounting a small disk needs root");
        const QString file = disk.filePath("arquivo.txt");
        const QByteArray old(oldSize, 'a');
        writeFile(file, old);
        // Filling comes after the old file is written, which needs the space itself.
        if (fill)
            disk.fill();
        try {
            replaceFile(file, QByteArray(newSize, 'b'));
            QFAIL("reported as written");
        } catch (const FileError &e) {
            QCOMPARE(e.reason(), QString("o disco está cheio"));
            QVERIFY2(e.message().contains(file), qPrintable(e.message()));
        }
        QCOMPARE(readFile(file), old);
        disk.free();
        // Hidden entries are listed too, so a temporary file left behind by the failed replacement
        // would show up here.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"arquivo.txt"});
        replaceFile(file, "depois"); // once there is room again
        QCOMPARE(readFile(file), QByteArray("depois"));
    }

    void modeIsKeptOrSet() {
        QTemporaryDir dir;
        const QString file = dir.filePath("x");
        // With mask 022 a new file gets 0666 less 022, which is 0644, whatever mask the tests were
        // started with.
        const mode_t mask = umask(022);
        replaceFile(file, "1");
        QCOMPARE(modeOf(file), 0644u);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // No mode is passed, so the 0640 just set has to survive the replacement.
        replaceFile(file, "2");
        QCOMPARE(modeOf(file), 0640u);
        replaceFile(file, "3", {Links::Refuse, 0600});
        QCOMPARE(modeOf(file), 0600u);
        umask(mask);
        QCOMPARE(readFile(file), QByteArray("3"));
    }

    void missingFolderIsReported() {
        QTemporaryDir dir;
        QVERIFY_THROWS_EXCEPTION(FileError, replaceFile(dir.filePath("nada/x"), "1"));
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
