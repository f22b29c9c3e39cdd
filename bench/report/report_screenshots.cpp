// Opens the preview and the designer on a demo template with sample data and saves a
// screenshot of each: report_screenshots <output folder> [template]. Run under xvfb-run.

#include "DemoData.h"

#include "platform/report/DesignCanvas.h"
#include "platform/report/Designer.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>

static void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString templ = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                   : QStringLiteral(ZELVORA_SOURCE_DIR
                                                    "/payroll/reports/Relatorios/Folha Mensal.rtm");
    QTemporaryDir dir;
    QFile period(QDir(dir.path()).filePath(QStringLiteral("Exporta.txt")));
    period.open(QIODevice::WriteOnly);
    period.write("JANEIRO de 2005\n");
    period.close();

    DemoData data(14, 5);
    data.periodo.setFileName(period.fileName());
    zrep::Report report;
    for (zrep::Pipeline *p : data.all())
        report.addPipeline(p);
    report.setTemplateFileName(templ);
    report.loadFromFile();
    report.setDocumentName(QStringLiteral("Zelvora - Imprimir"));

    {
        zrep::PreviewWindow preview(report.generate(), report.documentName());
        preview.showMaximized();
        settle(800);
        preview.setZoomPercent(100);
        settle(500);
        preview.grab().save(QDir(out).filePath(QStringLiteral("preview.png")));
    }
    {
        zrep::Designer designer(report);
        designer.showMaximized();
        settle(500);
        auto *canvas = designer.findChild<zrep::DesignCanvas *>(QStringLiteral("CanvasRelatorio"));
        for (size_t i = 0; i < canvas->entries().size(); ++i)
            if (canvas->entries()[i].band->kind == zrep::BandKind::Detail) {
                canvas->select(int(i), 1);
                break;
            }
        settle(500);
        designer.grab().save(QDir(out).filePath(QStringLiteral("designer.png")));
    }
    std::printf("saved %s/preview.png and %s/designer.png\n", qPrintable(out), qPrintable(out));
    return 0;
}
