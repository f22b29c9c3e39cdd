#pragma once
// Page generation: walks the template's bands over the pipelines and lays out light pages.

#include "platform/report/Document.h"
#include "platform/report/Pipeline.h"
#include "platform/report/Template.h"

#include <QDateTime>
#include <vector>

namespace zrep {

struct GenerateContext {
    std::vector<Pipeline *> pipelines; // what the run offers, by user name
    Pipeline *defaultMain = nullptr;   // used when the template names no main pipeline
    QDateTime printTime = QDateTime::currentDateTime();
    QString templateName; // the document's title and the name errors give; empty: the template's
};

// Opens the pipelines the template uses that ask for it (closing them again at the end, also
// on error),
// generates every page, then resolves page counts and totals shown before their rows.
Document generate(const Template &t, const GenerateContext &context);

// Looks a pipeline up by user name (letter case ignored); nullptr when the run has none.
Pipeline *findPipeline(const std::vector<Pipeline *> &pipelines, const QString &name);

} // namespace zrep
