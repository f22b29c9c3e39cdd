/*
 * Joins a template, its file name and the caller's pipelines to the loader, generator, designer
 * and output devices. generate() packs the pipelines and name into a context, and print() runs it
 * afresh on each call before handing the document to the chosen device. Loading and saving throw
 * unless a file name was set first.
 */
#include "platform/report/Report.h"

#include "platform/report/Designer.h"
#include "platform/report/Generator.h"
#include "platform/report/Output.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/TemplateFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace zrep {

void Report::loadFromFile() {
    if (m_fileName.isEmpty())
        throw TemplateError(QStringLiteral("Nenhum modelo de relatório foi indicado."));
    // Assigned only once loadTemplate returns, so a load that throws leaves the previous template
    // in place.
    m_template = loadTemplate(m_fileName);
}

void Report::saveToFile() const {
    if (m_fileName.isEmpty())
        throw TemplateError(QStringLiteral("Nenhum arquivo de modelo de relatório foi indicado."));
    saveTemplate(m_template, m_fileName);
}

void Report::addPipeline(Pipeline *p) {
    // Null and already listed pipelines are ignored; the rest keep the order they were added in.
    if (p && std::find(m_pipelines.begin(), m_pipelines.end(), p) == m_pipelines.end())
        m_pipelines.push_back(p);
}

QString Report::templateName() const {
    // Only the last suffix is dropped: "a.b.rtm" gives "a.b".
    return m_fileName.isEmpty() ? m_template.name : QFileInfo(m_fileName).completeBaseName();
}

Pipeline *Report::pipeline(const QString &userName) const {
    return findPipeline(m_pipelines, userName);
}

Document Report::generate() const {
    GenerateContext ctx;
    ctx.pipelines = m_pipelines;
    // The main pipeline joins the context's copy of the list, so m_pipelines stays as the caller
    // filled it.
    if (m_main &&
        std::find(ctx.pipelines.begin(), ctx.pipelines.end(), m_main) == ctx.pipelines.end())
        ctx.pipelines.push_back(m_main);
    ctx.defaultMain = m_main;
    ctx.templateName = templateName();
    return zrep::generate(m_template, ctx);
}

void Report::print(QWidget *parent) {
    switch (m_device) {
    case Device::Screen: {
        PreviewWindow preview(generate(), m_documentName, parent);
        preview.exec();
        break;
    }
    case Device::Printer:
        printDocument(generate(), m_documentName, m_copies);
        break;
    case Device::Pdf:
        // Checked before generate(), so a missing name fails without running the report.
        if (m_pdfFileName.isEmpty())
            throw std::runtime_error("Nenhum arquivo PDF foi indicado.");
        writePdf(generate(), m_pdfFileName, m_copies);
        break;
    }
}

bool Report::design(QWidget *parent) {
    Designer designer(*this, parent);
    designer.exec();
    return designer.saved();
}

QString engineSettingsFile() {
    QString home = qEnvironmentVariable("ZELVORA_HOME");
    if (home.isEmpty())
        home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/zelvora");
    QDir().mkpath(home);
    return QDir(home).filePath(QStringLiteral("ZelvoraRelatorios.ini"));
}

} // namespace zrep
