// The settings file of the engine inside our programs.
#include "platform/db/EmbeddedEngine.h"
#include "platform/db/Errors.h"

#include "tests/support/SmallDisk.h"
#include "tests/support/Workstation.h"

#include <QFile>
#include <QtTest>

using ztest::readFile;

// Fills a small mounted disk, so that the write of new settings fails with a real error of the
// system.
class TestDbEngine : public QObject {
    Q_OBJECT

private slots:
    void settingsOnAFullDiskAreReportedAndKeptWhole() {
        ztest::SmallDisk disk(64 * 1024);
        if (!disk.mounted())
            QSKIP("mounting a small disk needs root");
        const QString conf = disk.filePath("firebird.conf");
        const QByteArray old = "ServerMode = SuperClassic\ninclude /antiga/firebird.conf\n";
        zdb::fb::writeEngineSettings(conf, old);
        disk.fill();
        // On a full disk this call passes only because equal contents are recognised before
        // anything is written.
        zdb::fb::writeEngineSettings(conf, old); // the same: nothing to write
        try {
            // Only the include path differs, which is enough to require a write.
            zdb::fb::writeEngineSettings(
                conf, "ServerMode = SuperClassic\ninclude /nova/firebird.conf\n");
            QFAIL("reported as written");
        } catch (const zdb::Error &e) {
            QVERIFY2(e.message().contains("o disco está cheio"), qPrintable(e.message()));
            QVERIFY2(e.message().contains(conf), qPrintable(e.message()));
        }
        // The old settings must survive the failed write whole, neither emptied nor cut short.
        QCOMPARE(readFile(conf), old);
    }
};

QTEST_GUILESS_MAIN(TestDbEngine)
#include "tst_db_engine.moc"
