// Template files on disk: a full disk keeps the old template; only regular files are read.
#include "platform/report/TemplateFile.h"

#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zrep;

namespace {

// The text is the one thing that differs between two templates built here, so comparing a loaded
// template with withLabel of a given text shows which save is on disk.
Template withLabel(const QString &text) {
    Template t;
    Component label;
    label.kind = ComponentKind::Label;
    label.text = text;
    t.ensureBand(BandKind::Detail);
    t.band(BandKind::Detail)->components.push_back(label);
    return t;
}

} // namespace

class TestTemplateFile : public QObject {
    Q_OBJECT

private slots:
    // Anything but a regular file is refused by name, at once and without reading it; a link to
    // a regular file still loads.
    void onlyRegularFilesAreRead_data() {
        // Apart from "fifo", "folder" and "link", the value itself is the target of the symbolic
        // link the test makes.
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "/dev/zero";
        QTest::newRow("link to /dev/urandom") << "/dev/urandom";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a template") << "link";
    }
    void onlyRegularFilesAreRead() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString file = dir.filePath("Vales.rtm");
        if (kind == "fifo")
            QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(file));
        else if (kind == "link") {
            saveTemplate(withLabel("pelo link"), dir.filePath("alvo.rtm"));
            QVERIFY(QFile::link(dir.filePath("alvo.rtm"), file));
        } else
            QVERIFY(QFile::link(kind, file));

        // The load runs on its own thread so that one that never returns can be noticed. The error
        // is turned into text there, and "other" stands for a load that succeeded with different
        // content.
        auto load = std::async(std::launch::async, [&]() -> QString {
            try {
                return loadTemplate(file) == withLabel("pelo link") ? "loaded" : "other";
            } catch (const TemplateError &e) {
                return e.message();
            }
        });
        if (load.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Opening a FIFO to read waits for a writer. With O_NONBLOCK this open fails instead
            // of waiting when no reader is there, so the cleanup cannot hang in turn.
            if (kind == "fifo") // a writer lets the blocked open go on
                close(open(QFile::encodeName(file).constData(), O_WRONLY | O_NONBLOCK));
            // The thread uses file and dir by reference, so it has to end before QFAIL leaves the
            // function.
            load.wait();
            QFAIL("the load blocked");
        }
        const QString outcome = load.get();
        if (kind == "link")
            QCOMPARE(outcome, QString("loaded"));
        else
            QVERIFY2(outcome.contains(file) && outcome.contains("não é um arquivo comum"),
                     qPrintable(outcome));
    }

    void fullDiskKeepsTheTemplate() {
        ztest::SmallDisk disk(64 * 1024);
        if (!disk.mounted())
            QSKIP("mounting a small disk needs root");
        const QString file = disk.filePath("Vales.rtm");
        const Template old = withLabel("antes");
        saveTemplate(old, file);
        // The first save needs free room and the second must find none, so the disk is filled
        // between the two.
        disk.fill();
        try {
            saveTemplate(withLabel(QString(3700, u'x')), file);
            QFAIL("reported as saved");
        } catch (const TemplateError &e) {
            QVERIFY2(e.message().contains("o disco está cheio"), qPrintable(e.message()));
            QVERIFY2(e.message().contains(file), qPrintable(e.message()));
        }
        // Reading the file again after the failed save shows that the old content is still whole
        // under the same name.
        QVERIFY(loadTemplate(file) == old);
    }
};

QTEST_GUILESS_MAIN(TestTemplateFile)
#include "tst_template_file.moc"
