/*
 * Serves records one at a time from two sources: rows held in memory, which can be narrowed to
 * those matching a master pipeline's current row, and a delimited text file loaded whole when
 * opened. Reading goes open(), first(), then value() and next() until eof(). A linked pipeline
 * looks up its matches in first(), so first() has to run again each time the master moves.
 */
#include "platform/report/Pipeline.h"

#include <QFile>
#include <QStringDecoder>

#include <stdexcept>

namespace zrep {

// ---- MemoryPipeline ----------------------------------------------------------------------

MemoryPipeline::MemoryPipeline(QString userName, QStringList fields, std::vector<QVariantList> rows)
    : Pipeline(std::move(userName)), m_fields(std::move(fields)), m_rows(std::move(rows)) {}

void MemoryPipeline::setRows(std::vector<QVariantList> rows) {
    m_rows = std::move(rows);
    // m_candidates points into m_index, and the index holds positions in the old rows, so both are
    // given up together. Placing m_pos at the end keeps eof() true until first() runs.
    m_indexed = false;
    m_candidates = nullptr;
    m_pos = m_rows.size();
}

// The master is kept as a bare pointer that first() and seek() read through, so it has to outlive
// the link. A null master makes the pipeline walk its whole row list.
void MemoryPipeline::setMasterLink(const Pipeline *master, const QString &masterField,
                                   const QString &detailField) {
    m_master = master;
    m_masterField = masterField;
    m_detailField = detailField;
    m_indexed = false;
    m_candidates = nullptr;
}

void MemoryPipeline::open() {
    m_open = true;
    first();
}

void MemoryPipeline::buildIndex() {
    m_index.clear();
    // An unknown link field leaves the index empty, so a linked pipeline finds no candidates and
    // is at eof. Rows too short to hold the field are left out.
    const qsizetype i = m_fields.indexOf(m_detailField);
    if (i >= 0)
        for (size_t r = 0; r < m_rows.size(); ++r)
            if (i < m_rows[r].size())
                m_index[m_rows[r][i].toString()].push_back(r);
    m_indexed = true;
}

void MemoryPipeline::seek() {
    // Starts from eof, so running out of candidates needs no handling after the loop.
    m_pos = m_rows.size();
    if (!m_candidates)
        return;
    const QVariant key = m_master->value(m_masterField);
    const qsizetype field = m_fields.indexOf(m_detailField);
    for (; m_next < m_candidates->size(); ++m_next) {
        const QVariantList &row = m_rows[(*m_candidates)[m_next]];
        if (field < row.size() && row[field] == key) {
            m_pos = (*m_candidates)[m_next];
            return;
        }
    }
}

void MemoryPipeline::first() {
    if (!m_master) {
        m_pos = 0;
        return;
    }
    if (!m_indexed)
        buildIndex();
    auto it = m_index.constFind(m_master->value(m_masterField).toString());
    m_candidates = it == m_index.constEnd() ? nullptr : &*it;
    m_next = 0;
    seek();
}

void MemoryPipeline::next() {
    if (m_pos >= m_rows.size())
        return;
    if (!m_master) {
        ++m_pos;
        return;
    }
    ++m_next;
    seek();
}

bool MemoryPipeline::eof() const { return !m_open || m_pos >= m_rows.size(); }

QVariant MemoryPipeline::value(const QString &field) const {
    if (eof())
        return {};
    // An exact name wins; only without one does the loop take the first name that differs merely
    // in case.
    int i = m_fields.indexOf(field);
    for (int k = 0; i < 0 && k < m_fields.size(); ++k)
        if (m_fields[k].compare(field, Qt::CaseInsensitive) == 0)
            i = k;
    const QVariantList &row = m_rows[m_pos];
    return i >= 0 && i < row.size() ? row[i] : QVariant();
}

// ---- TextPipeline ------------------------------------------------------------------------

TextPipeline::TextPipeline(QString userName, std::vector<TextField> fields, QChar delimiter)
    : Pipeline(std::move(userName)), m_fields(std::move(fields)), m_delimiter(delimiter) {}

QStringList TextPipeline::fieldNames() const {
    QStringList names;
    for (const TextField &f : m_fields)
        names << f.name;
    return names;
}

// A quote opens a quoted part only at the start of a value, and inside it a doubled quote stands
// for one. The record 1,"a,""b""",2 gives 1, then a,"b", then 2. The last value is added after the
// loop, so a trailing delimiter yields an empty one.
static QStringList splitRecord(const QString &line, QChar delimiter) {
    QStringList out;
    QString cur;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"')
                cur += u'"', ++i;
            else if (c == u'"')
                quoted = false;
            else
                cur += c;
        } else if (c == u'"' && cur.isEmpty()) {
            quoted = true;
        } else if (c == delimiter) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

void TextPipeline::open() {
    m_rows.clear();
    m_pos = 0;
    if (!m_fileName.isEmpty()) {
        QFile f(m_fileName);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                                         .arg(m_fileName, f.errorString())
                                         .toStdString());
        QStringDecoder decode("windows-1252");
        const QString text = decode(f.readAll());
        // Lines are split before quotes are looked at, so a quoted value cannot contain a line
        // break.
        for (QString line : text.split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (line.isEmpty())
                continue;
            QStringList values = splitRecord(line, m_delimiter);
            for (size_t i = 0; i < m_fields.size() && i < size_t(values.size()); ++i)
                values[int(i)] = values[int(i)].left(m_fields[i].size);
            m_rows.push_back(values);
        }
    }
    m_open = true;
}

void TextPipeline::close() {
    m_open = false;
    m_rows.clear();
}

QVariant TextPipeline::value(const QString &field) const {
    if (eof())
        return {};
    // A record shorter than the field list gives an empty string for the missing value; an
    // undeclared name gives a null variant.
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return m_rows[m_pos].value(int(i));
    return {};
}

} // namespace zrep
