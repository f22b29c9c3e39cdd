// Generates the payroll template over 1,000 employees with 5 movements each and writes it
// to PDF; then draws the already generated pages to PDF again. Prints pages per second,
// peak memory and the ratio of the whole run to the redraw.

#include "DemoData.h"

#include "platform/report/Generator.h"
#include "platform/report/Output.h"
#include "platform/report/TemplateFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const QString templ = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QStringLiteral(ZELVORA_SOURCE_DIR
                                                    "/payroll/reports/Relatorios/Folha Mensal.rtm");
    const int employees = argc > 2 ? atoi(argv[2]) : 1000;
    const zrep::Template t = zrep::loadTemplate(templ);
    DemoData data(employees, 5);
    zrep::GenerateContext ctx;
    ctx.pipelines = data.all();
    QTemporaryDir dir;
    // bench_report [template] [employees] [pdf to keep]
    const QString pdf = argc > 3 ? QString::fromLocal8Bit(argv[3])
                                 : QDir(dir.path()).filePath(QStringLiteral("bench.pdf"));

    QElapsedTimer clock;
    clock.start();
    const zrep::Document doc = zrep::generate(t, ctx);
    const qint64 generateMs = clock.elapsed();
    zrep::writePdf(doc, pdf);
    const qint64 wholeMs = clock.elapsed();
    clock.restart();
    zrep::writePdf(doc, pdf);
    const qint64 redrawMs = clock.elapsed();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double pages = double(doc.pages.size());
    std::printf("template          %s\n", qPrintable(templ));
    std::printf("rows              %d employees x 5 movements\n", employees);
    std::printf("pages             %.0f\n", pages);
    std::printf("generation        %lld ms\n", generateMs);
    std::printf("whole run (PDF)   %lld ms  = %.1f pages/s\n", wholeMs,
                pages * 1000.0 / std::max<qint64>(1, wholeMs));
    std::printf("redraw to PDF     %lld ms\n", redrawMs);
    std::printf("ratio whole/redraw %.2f (goal <= 3)\n",
                double(wholeMs) / std::max<qint64>(1, redrawMs));
    std::printf("peak memory       %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
