#pragma once
// Sending generated pages to a PDF file or to the printer.

#include "platform/report/Document.h"

#include <QString>

namespace zrep {

// Writes the pages to `fileName`; errors are exceptions naming the file.
void writePdf(const Document &doc, const QString &fileName, int copies = 1);

// Prints on the system's default printer. When the environment variable ZELVORA_PRINTER_PDF
// names a file, the pages go to that PDF file instead.
void printDocument(const Document &doc, const QString &documentName, int copies = 1);

} // namespace zrep
