#pragma once
// Data pipelines: what a report reads its records from, addressed by a user name.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace zrep {

class Pipeline {
public:
    explicit Pipeline(QString userName) : m_userName(std::move(userName)) {}
    virtual ~Pipeline() = default;
    Pipeline(const Pipeline &) = delete;
    Pipeline &operator=(const Pipeline &) = delete;

    QString userName() const { return m_userName; }
    void setUserName(const QString &name) { m_userName = name; }

    virtual QStringList fieldNames() const = 0;
    bool hasField(const QString &field) const {
        return fieldNames().contains(field, Qt::CaseInsensitive);
    }

    virtual bool isOpen() const = 0;
    virtual void open() = 0; // errors are exceptions
    virtual void close() = 0;
    // Moves to the first record; a master-linked pipeline first re-reads the records of the
    // master's current row.
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // Value of a field of the current record; a null variant at eof or for an unknown field.
    virtual QVariant value(const QString &field) const = 0;

    // Run policies.
    bool openAtRunStart = true; // open it when a run starts and it is closed
    bool closeAtRunEnd = true;
    bool skipWhenEmpty =
        true; // an empty pipeline prints nothing (else its bands print once, empty)

private:
    QString m_userName;
};

// Records held in memory; a master link keeps only the rows whose `detailField` equals the
// master's current `masterField`, found through an index of the rows by that field.
class MemoryPipeline : public Pipeline {
public:
    MemoryPipeline(QString userName, QStringList fields, std::vector<QVariantList> rows = {});
    void setRows(std::vector<QVariantList> rows);
    void setMasterLink(const Pipeline *master, const QString &masterField,
                       const QString &detailField);

    QStringList fieldNames() const override { return m_fields; }
    bool isOpen() const override { return m_open; }
    void open() override;
    void close() override { m_open = false; }
    void first() override;
    void next() override;
    bool eof() const override;
    QVariant value(const QString &field) const override;

private:
    void buildIndex();
    void seek(); // m_pos to the row of the first matching candidate from m_next
    QStringList m_fields;
    std::vector<QVariantList> m_rows;
    const Pipeline *m_master = nullptr;
    QString m_masterField, m_detailField;
    bool m_open = false;
    size_t m_pos = 0;
    // Rows by the text of their link value; equal values have equal texts, and a candidate
    // is taken only when its value equals the master's.
    QHash<QString, std::vector<size_t>> m_index;
    bool m_indexed = false;
    const std::vector<size_t> *m_candidates = nullptr;
    size_t m_next = 0;
};

struct TextField {
    QString name;
    int size = 255;
};

// Records of a delimited text file (comma or semicolon), one a line, with declared fields.
class TextPipeline : public Pipeline {
public:
    TextPipeline(QString userName, std::vector<TextField> fields, QChar delimiter = u',');
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString fileName() const { return m_fileName; }

    QStringList fieldNames() const override;
    bool isOpen() const override { return m_open; }
    void open() override; // no file given: open and empty
    void close() override;
    void first() override { m_pos = 0; }
    void next() override {
        if (m_pos < m_rows.size())
            ++m_pos;
    }
    bool eof() const override { return !m_open || m_pos >= m_rows.size(); }
    QVariant value(const QString &field) const override;

private:
    std::vector<TextField> m_fields;
    QChar m_delimiter;
    QString m_fileName;
    std::vector<QStringList> m_rows;
    bool m_open = false;
    size_t m_pos = 0;
};

} // namespace zrep
