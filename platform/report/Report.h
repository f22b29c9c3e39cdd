#pragma once
// The report: a template (loaded from and saved to its file), the pipelines a run offers,
// and the output device. The object the rest of the program talks to.

#include "platform/report/Document.h"
#include "platform/report/Pipeline.h"
#include "platform/report/Template.h"

#include <QString>
#include <vector>

class QWidget;

namespace zrep {

enum class Device { Screen, Printer, Pdf };

class Report {
public:
    Template &templ() { return m_template; }
    const Template &templ() const { return m_template; }
    void setTemplate(const Template &t) { m_template = t; }

    QString templateFileName() const { return m_fileName; }
    void setTemplateFileName(const QString &fileName) { m_fileName = fileName; }
    void loadFromFile(); // TemplateError naming the file
    // The name users know the template by: its file's, without folder and ".rtm" (else the
    // template's own). The title of the preview and of a PDF.
    QString templateName() const;
    void saveToFile() const;

    // Pipelines are owned by the caller; user names may change at any time.
    void addPipeline(Pipeline *p);
    const std::vector<Pipeline *> &pipelines() const { return m_pipelines; }
    Pipeline *pipeline(const QString &userName) const;
    void setMainPipeline(Pipeline *p) { m_main = p; }
    Pipeline *mainPipeline() const { return m_main; }

    Device device() const { return m_device; }
    void setDevice(Device d) { m_device = d; }
    QString documentName() const { return m_documentName; }
    void setDocumentName(const QString &name) { m_documentName = name; }
    QString pdfFileName() const { return m_pdfFileName; }
    void setPdfFileName(const QString &fileName) { m_pdfFileName = fileName; }
    int copies() const { return m_copies; }
    void setCopies(int copies) { m_copies = copies; }

    Document generate() const;
    // Runs the report on the output device (Screen: the preview window, modal).
    void print(QWidget *parent = nullptr);
    // The designer, modal; true when the template was saved.
    bool design(QWidget *parent = nullptr);

private:
    Template m_template;
    QString m_fileName;
    std::vector<Pipeline *> m_pipelines;
    Pipeline *m_main = nullptr;
    Device m_device = Device::Screen;
    QString m_documentName = QStringLiteral("Report");
    QString m_pdfFileName;
    int m_copies = 1;
};

// The engine's own settings file (window places of the preview and the designer).
QString engineSettingsFile();

} // namespace zrep
