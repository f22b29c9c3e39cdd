/*
 * Turns laid-out pages into physical output, either a PDF file or a job on the default printer.
 * Both routes give the device the first page's layout before the painter begins, then share one
 * loop that paints pages and switches layout between them. Failures surface as std::runtime_error.
 */
#include "platform/report/Output.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <stdexcept>

namespace zrep {
namespace {

// The size is handed over in portrait form and the orientation turns it back: a 297 x 210 mm page
// becomes 210 x 297 plus Landscape. A square page counts as portrait.
QPageLayout layoutFor(const Page &page) {
    const bool landscape = page.size.width() > page.size.height();
    const QSizeF portrait = landscape ? page.size.transposed() : page.size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

[[noreturn]] void fail(const QString &text) { throw std::runtime_error(text.toStdString()); }

// Paints the pages `copies` times on a device whose first page already has its layout; each
// further page takes its own layout.
void paintPages(QPainter &painter, QPagedPaintDevice &device, const Document &doc, double pxPerMm,
                int copies) {
    // Declared outside the copy loop, so a second copy also starts on a new page.
    bool first = true;
    for (int copy = 0; copy < copies; ++copy)
        for (const Page &page : doc.pages) {
            if (!first) {
                // A layout change takes effect from the next page, so it must precede newPage().
                device.setPageLayout(layoutFor(page));
                device.newPage();
            }
            first = false;
            paintPage(painter, page, pxPerMm);
        }
}

} // namespace

void writePdf(const Document &doc, const QString &fileName, int copies) {
    {
        // Opening the file directly yields a system error text for the message. It also empties an
        // existing file; the block closes it before the writer opens it.
        QFile probe(fileName);
        if (!probe.open(QIODevice::WriteOnly))
            fail(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                     .arg(fileName, probe.errorString()));
    }
    QPdfWriter writer(fileName);
    writer.setResolution(600);
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("Zelvora"));
    if (!doc.pages.empty())
        writer.setPageLayout(layoutFor(doc.pages.front()));
    QPainter painter;
    if (!painter.begin(&writer))
        fail(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(fileName));
    // 600 dots per inch is about 23.6 per mm; keep it equal to the resolution set above.
    paintPages(painter, writer, doc, 600 / 25.4, std::max(1, copies));
    painter.end();
}

void printDocument(const Document &doc, const QString &documentName, int copies) {
    const QByteArray pdf = qgetenv("ZELVORA_PRINTER_PDF");
    if (!pdf.isEmpty()) {
        writePdf(doc, QString::fromLocal8Bit(pdf), copies);
        return;
    }
    if (QPrinterInfo::defaultPrinter().isNull())
        fail(QStringLiteral("Nenhuma impressora padrão instalada."));
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setCopyCount(std::max(1, copies));
    // Puts the origin at the paper's corner instead of the printable area's.
    printer.setFullPage(true);
    if (!doc.pages.empty())
        printer.setPageLayout(layoutFor(doc.pages.front()));
    QPainter painter;
    if (!painter.begin(&printer))
        fail(QStringLiteral("Não foi possível iniciar a impressão de \"%1\".").arg(documentName));
    // The printer makes the copies itself.
    paintPages(painter, printer, doc, printer.resolution() / 25.4, 1);
    painter.end();
}

} // namespace zrep
