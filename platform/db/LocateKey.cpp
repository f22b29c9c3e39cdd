/*
 * Holds a search key and tests one visible row at a time against it. The constructor looks up the
 * fields and requires one value for each; matches then compares them pairwise, by the kind of
 * field, and stops at the first difference. The dataset is kept by reference and its fields as
 * bare pointers, so a key must not outlive either.
 */
#include "platform/db/LocateKey.h"

#include "platform/db/Errors.h"

namespace zdb::detail {

namespace {

QString trimTrailingBlanks(const QString &s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}

} // namespace

LocateKey::LocateKey(const Query &dataset, const QString &fieldNames, const QVariant &values,
                     LocateOptions options, const QString &datasetName)
    : m_dataset(dataset),
      m_case(options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive
                                                             : Qt::CaseSensitive),
      m_partial(options.testFlag(LocateOption::PartialKey)) {
    for (const QString &n : fieldNames.split(u';', Qt::SkipEmptyParts))
        m_fields << dataset.FieldByName(n.trimmed());
    // With one field the value is taken as it is, never unpacked; "CODIGO;TIPO" needs a list of
    // two.
    if (m_fields.size() == 1)
        m_wanted << values;
    else
        m_wanted = values.toList();
    if (m_wanted.size() != m_fields.size())
        throw DataError(QStringLiteral("Locate em %1: %2 campo(s) e %3 valor(es).")
                            .arg(datasetName)
                            .arg(m_fields.size())
                            .arg(m_wanted.size()));
}

bool LocateKey::matches(int row) const {
    for (qsizetype k = 0; k < m_fields.size(); ++k) {
        const Field *f = m_fields[k];
        const QVariant have = m_dataset.RowValue(row, f);
        const QVariant want = m_wanted[k];
        // Two NULLs agree and the next field is tried; NULL against a value rules the row out.
        if (have.isNull() || want.isNull()) {
            if (have.isNull() != want.isNull())
                return false;
            continue;
        }
        if (isTextType(f->DataType())) {
            const QString h = trimTrailingBlanks(have.toString()), w = want.toString();
            // Blanks at the end of a wanted prefix count: "AB " finds "AB C" but not "AB". A full
            // comparison drops them on both sides.
            if (m_partial ? !h.startsWith(w, m_case)
                          : h.compare(trimTrailingBlanks(w), m_case) != 0)
                return false;
        } else if (isNumericType(f->DataType())) {
            bool ok = false;
            const double w = f->convert(want).toDouble(&ok);
            if (!ok || have.toDouble() != w)
                return false;
        } else if (f->convert(want) != have) {
            return false;
        }
    }
    return true;
}

} // namespace zdb::detail
