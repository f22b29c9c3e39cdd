// Template files on disk: a full disk keeps the old template; only regular files are read.
#include "platform/report/TemplateFile.h"

#include "tests/support/SmallDisk.h"

#include <QFile>
#include <QtTest>

using namespace zrep;

namespace {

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
    void fullDiskKeepsTheTemplate() {
        ztest::SmallDisk disk(64 * 1024);
        if (!disk.mounted())
            QSKIP("mounting a small disk needs root");
        const QString file = disk.filePath("Vales.rtm");
        const Template old = withLabel("antes");
        saveTemplate(old, file);
        disk.fill();
        try {
            saveTemplate(withLabel(QString(3700, u'x')), file);
            QFAIL("reported as saved");
        } catch (const TemplateError &e) {
            QVERIFY2(e.message().contains("o disco está cheio"), qPrintable(e.message()));
            QVERIFY2(e.message().contains(file), qPrintable(e.message()));
        }
        QVERIFY(loadTemplate(file) == old);
    }
};

QTEST_GUILESS_MAIN(TestTemplateFile)
#include "tst_template_file.moc"
