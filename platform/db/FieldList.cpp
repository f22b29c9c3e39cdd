/*
 * Keeps a dataset's fields in order and matches them to the columns of a result. Fields come from
 * one of two sources, told apart by m_fromResult: declared beforehand, or made from the columns by
 * bind. declare drops fields of the second kind before it adds its own, so the two never mix. bind
 * returns, for each field index, the column to read.
 */
#include "platform/db/FieldList.h"

#include "platform/db/Errors.h"

#include <QSet>

namespace zdb::detail {

namespace {

// Field names for the result's columns: a name already used (case aside) gets the first
// free number, "TIPO" -> "TIPO_1", "TIPO_2"; names the result holds itself are not free.
QStringList distinctFieldNames(const std::vector<fb::Column> &cols) {
    // The result's own names are reserved up front, so a column further on keeps its name: TIPO,
    // TIPO, TIPO_1 become TIPO, TIPO_2, TIPO_1.
    QSet<QString> taken;
    for (const fb::Column &c : cols)
        taken.insert(c.name.toUpper());
    QSet<QString> given;
    QStringList names;
    for (const fb::Column &c : cols) {
        QString n = c.name;
        if (given.contains(n.toUpper()))
            for (int k = 1; taken.contains(n.toUpper()); ++k)
                n = QStringLiteral("%1_%2").arg(c.name).arg(k);
        taken.insert(n.toUpper());
        given.insert(n.toUpper());
        names << n;
    }
    return names;
}

} // namespace

Field &FieldList::declare(const QString &name, FieldType type, int size, int scale,
                          const QString &datasetName) {
    // Destroys the fields of an earlier result; pointers to them must not be used afterwards.
    if (m_fromResult)
        clear();
    if (find(name))
        throw DataError(
            QStringLiteral("O campo %1 já foi declarado em %2.").arg(name, datasetName));
    m_fields.push_back(std::make_unique<Field>(&m_dataset, name, type, size, scale));
    m_fields.back()->m_index = count() - 1;
    return *m_fields.back();
}

void FieldList::clear() {
    m_fields.clear();
    m_fromResult = false;
}

Field *FieldList::find(const QString &name) const {
    for (const auto &f : m_fields)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

std::vector<int> FieldList::bind(const std::vector<fb::Column> &cols, const QString &datasetName) {
    // The first column with the name, case aside, or -1. When two columns share a name, a declared
    // field gets the first.
    auto columnOf = [&](const QString &n) {
        for (size_t i = 0; i < cols.size(); ++i)
            if (cols[i].name.compare(n, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    };
    if (m_fields.empty() || m_fromResult) {
        const QStringList names = distinctFieldNames(cols);
        std::vector<std::unique_ptr<Field>> next;
        for (size_t i = 0; i < cols.size(); ++i) {
            const fb::Column &c = cols[i];
            std::unique_ptr<Field> f;
            // A field with the same name and type is moved over, so its address stays valid across
            // opens. Slots already moved out are null, hence the test of `old`.
            for (auto &old : m_fields)
                if (old && old->FieldName() == names[qsizetype(i)] && old->DataType() == c.type)
                    f = std::move(old);
            if (!f) {
                const int size = isTextType(c.type) && c.type != FieldType::Memo ? c.length : 0;
                // The sign is turned: a column scale of -2 gives a field scale of 2.
                f = std::make_unique<Field>(&m_dataset, names[qsizetype(i)], c.type, size,
                                            -c.scale);
            }
            next.push_back(std::move(f));
        }
        m_fields = std::move(next);
        m_fromResult = true;
    }
    std::vector<int> columnOfField;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        Field &f = *m_fields[i];
        // Fields made from the result stand in column order, and a numbered name such as TIPO_1
        // may be in no column, so the position serves instead of a search.
        const int c = m_fromResult ? int(i) : columnOf(f.FieldName());
        if (c < 0)
            throw DataError(
                QStringLiteral(
                    "A consulta %1 não pôde ser aberta: o campo %2%3 não está no resultado.")
                    .arg(datasetName, f.FieldName(),
                         f.DisplayLabel() == f.FieldName()
                             ? QString()
                             : QStringLiteral(" (\"%1\")").arg(f.DisplayLabel())));
        f.m_index = int(i);
        columnOfField.push_back(c);
    }
    return columnOfField;
}

} // namespace zdb::detail
