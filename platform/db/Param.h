#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace zdb {

// A named parameter of a statement (":NAME" in the text). Its value is sent as a real
// parameter, never spliced into the text.
class Param {
public:
    explicit Param(const QString &name) : m_name(name) {}
    QString Name() const { return m_name; }
    QVariant Value() const { return m_value; }
    void SetValue(const QVariant &value) { m_value = value; }
    bool IsNull() const { return m_value.isNull(); }
    void Clear() { m_value = QVariant(); }

    QString AsString() const { return m_value.toString(); }
    void SetAsString(const QString &v) { SetValue(v); }
    int AsInteger() const { return m_value.toInt(); }
    void SetAsInteger(int v) { SetValue(v); }
    double AsFloat() const { return m_value.toDouble(); }
    void SetAsFloat(double v) { SetValue(v); }
    QDate AsDate() const { return m_value.toDate(); }
    void SetAsDate(const QDate &v) { SetValue(v); }
    QDateTime AsDateTime() const { return m_value.toDateTime(); }
    void SetAsDateTime(const QDateTime &v) { SetValue(v); }

private:
    friend class ParamList;
    QString m_name;
    QVariant m_value;
};

// The parameters of a statement, by name (upper case; one Param per distinct name).
class ParamList {
public:
    int Count() const { return int(m_params.size()); }
    Param &operator[](int i) { return *m_params[size_t(i)]; }
    const Param &operator[](int i) const { return *m_params[size_t(i)]; }
    Param *FindParam(const QString &name) const;
    Param &ParamByName(const QString &name) const; // throws DataError when unknown
    // Keeps the values of names that stay, drops the others, adds new ones.
    void Reset(const QStringList &names);
    void ClearValues();

private:
    std::vector<std::unique_ptr<Param>> m_params;
};

// The text of a statement with ":NAME" markers rewritten to "?" (outside quoted texts,
// quoted identifiers and comments), with the name of each position in order.
struct PositionalSql {
    QString sql;
    QStringList names; // upper case, one per "?", repeated names repeat
};
PositionalSql toPositional(const QString &sql);

} // namespace zdb
