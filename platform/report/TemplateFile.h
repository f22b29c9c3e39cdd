#pragma once
// Reading and writing templates in the ".rtm" text format (see README.md in this folder).

#include "platform/report/Template.h"

#include <QString>
#include <stdexcept>

namespace zrep {

// A template file that cannot be read: missing, foreign, damaged or of a newer version.
// The message names the file.
class TemplateError : public std::runtime_error {
public:
    explicit TemplateError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

constexpr int TemplateFormatVersion = 1;

QString templateToText(const Template &t);
// `sourceName` names the file in error messages.
Template templateFromText(const QString &text, const QString &sourceName);

Template loadTemplate(const QString &fileName);
void saveTemplate(const Template &t, const QString &fileName);

} // namespace zrep
