/*
 * Gives the data layer its single entry to the Firebird client library and turns the library's
 * failures into exceptions. An API call fills a Status; check() then gathers the codes and the
 * text of an error and hands both to throwServerError.
 */
#include "platform/db/FbApi.h"

#include "platform/db/EmbeddedEngine.h"
#include "platform/db/Errors.h"
#include "platform/db/Win1252.h"

#include <QStringDecoder>

#include <vector>

namespace zdb::fb {

Firebird::IMaster *master() {
    static Firebird::IMaster *m = startClientLibrary();
    return m;
}

Firebird::IUtil *util() {
    static Firebird::IUtil *u = master()->getUtilInterface();
    return u;
}

Status::Status() : m_status(master()->getStatus()), m_wrapper(m_status.get()) {}

bool Status::failed() const {
    return (m_wrapper.getState() & Firebird::IStatus::STATE_ERRORS) != 0;
}

void Status::check() {
    if (failed())
        raise();
}

void Status::raise() {
    std::vector<std::intptr_t> codes;
    const std::intptr_t *v = m_wrapper.getErrors();
    while (v && *v != 0 /* isc_arg_end */) {
        const std::intptr_t kind = v[0];
        if (kind == 1 /* isc_arg_gds */) {
            codes.push_back(v[1]);
            v += 2;
        } else if (kind == 3 /* isc_arg_cstring */) {
            // A counted string takes three slots (kind, length, pointer) where the other kinds
            // take two; a step of two here would read the pointer as the next kind.
            v += 3;
        } else {
            v += 2;
        }
    }
    char text[2048];
    util()->formatStatus(text, sizeof text, &m_wrapper);
    const QString message = serverText(text).trimmed();
    // Clears the status so that it can serve another call, which is why codes and text are taken
    // out first.
    m_wrapper.init();
    throwServerError(message, std::move(codes));
}

QString serverText(const char *text) {
    const QByteArray bytes(text);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(bytes);
    if (!utf8.hasError())
        return s;
    // Bytes that are not valid UTF-8 are read as WIN1252: "ç" sent as the single byte E7 before a
    // plain letter ends up here.
    return win1252::decode(bytes);
}

} // namespace zdb::fb
