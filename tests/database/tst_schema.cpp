// A new database holds exactly the tables, columns, generators and procedures of
// database/ZelvoraSchema.h (the movement procedures also as the suite's own database has them);
// the script splitter cuts scripts the way isql does.

#include "Rows.h"

#include "database/SqlScript.h"
#include "database/ZelvoraSchema.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace zelvora::schema;

Q_DECLARE_METATYPE(const TableLayout *)
Q_DECLARE_METATYPE(const ProcedureLayout *)

namespace {

// The declared form of a column as the system tables describe it.
QString describe(const ColumnLayout &c) {
    const QString charset =
        c.charset == CharacterSet::Octets ? QStringLiteral("OCTETS") : QStringLiteral("WIN1252");
    switch (c.type) {
    case FieldType::Integer:
        return QStringLiteral("INTEGER");
    case FieldType::SmallInt:
        return QStringLiteral("SMALLINT");
    case FieldType::Double:
        return QStringLiteral("DOUBLE");
    case FieldType::Numeric:
        return QStringLiteral("NUMERIC(%1,%2)").arg(c.size).arg(c.scale);
    case FieldType::Date:
        return QStringLiteral("DATE");
    case FieldType::DateTime:
        return QStringLiteral("TIMESTAMP");
    case FieldType::String:
        return QStringLiteral("VARCHAR(%1) %2").arg(c.size).arg(charset);
    case FieldType::FixedChar:
        return QStringLiteral("CHAR(%1) %2").arg(c.size).arg(charset);
    case FieldType::Blob:
        return QStringLiteral("BLOB 0");
    default:
        return QStringLiteral("tipo sem coluna %1").arg(int(c.type));
    }
}

QString describe(const QVariantMap &f) {
    const int type = f.value("FTYPE").toInt();
    const int scale = f.value("FSCALE").toInt();
    const QString charset = f.value("CHARSET").toString().trimmed();
    switch (type) {
    case 7:
        return scale ? QStringLiteral("NUMERIC?") : QStringLiteral("SMALLINT");
    case 8:
        return scale ? QStringLiteral("NUMERIC?") : QStringLiteral("INTEGER");
    case 16:
        return QStringLiteral("NUMERIC(%1,%2)").arg(f.value("FPRECISION").toInt()).arg(-scale);
    case 27:
        return QStringLiteral("DOUBLE");
    case 12:
        return QStringLiteral("DATE");
    case 35:
        return QStringLiteral("TIMESTAMP");
    case 37:
        return QStringLiteral("VARCHAR(%1) %2").arg(f.value("CHARLEN").toInt()).arg(charset);
    case 14:
        return QStringLiteral("CHAR(%1) %2").arg(f.value("CHARLEN").toInt()).arg(charset);
    case 261:
        return QStringLiteral("BLOB %1").arg(f.value("FSUBTYPE").toInt());
    }
    return QStringLiteral("tipo %1").arg(type);
}

QStringList declared(std::span<const ColumnLayout> columns, bool withRequired) {
    QStringList out;
    for (const ColumnLayout &c : columns)
        out << QStringLiteral("%1 %2%3").arg(
            QString::fromLatin1(c.name), describe(c),
            withRequired && c.required ? QStringLiteral(" NOT NULL") : QString());
    return out;
}

} // namespace

class TestSchema : public QObject {
    Q_OBJECT
    std::unique_ptr<ztest::TempDatabase> m_db, m_contract;

private slots:
    void initTestCase() {
        m_db = std::make_unique<ztest::TempDatabase>(ztest::Content::Empty);
        m_contract = std::make_unique<ztest::TempDatabase>(ztest::Content::Empty,
                                                           zdatabase::Procedures::ContractOnly);
    }
    void cleanupTestCase() {
        m_db.reset();
        m_contract.reset();
    }

    void databaseSpeaksWin1252() {
        const auto r = dbtest::rows(m_db->connection(),
                                    "SELECT RDB$CHARACTER_SET_NAME AS CS FROM RDB$DATABASE");
        QCOMPARE(r.value(0).value("CS").toString().trimmed(), QStringLiteral("WIN1252"));
    }

    void tableMatchesHeader_data() {
        QTest::addColumn<const TableLayout *>("layout");
        for (const TableLayout *t : Tables)
            QTest::newRow(t->name) << t;
    }
    void tableMatchesHeader() {
        QFETCH(const TableLayout *, layout);
        const auto fields = dbtest::rows(
            m_db->connection(),
            "SELECT TRIM(RF.RDB$FIELD_NAME) AS NAME, F.RDB$FIELD_TYPE AS FTYPE,\n"
            " F.RDB$FIELD_SUB_TYPE AS FSUBTYPE, F.RDB$FIELD_SCALE AS FSCALE,\n"
            " F.RDB$FIELD_PRECISION AS FPRECISION, F.RDB$CHARACTER_LENGTH AS CHARLEN,\n"
            " CS.RDB$CHARACTER_SET_NAME AS CHARSET, COALESCE(RF.RDB$NULL_FLAG, 0) AS NOTNULL\n"
            "FROM RDB$RELATION_FIELDS RF\n"
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE\n"
            "LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID\n"
            "WHERE RF.RDB$RELATION_NAME = :T ORDER BY RF.RDB$FIELD_POSITION",
            {{"T", QString::fromLatin1(layout->name)}});
        QStringList actual;
        for (const auto &f : fields)
            actual << QStringLiteral("%1 %2%3").arg(
                f.value("NAME").toString(), describe(f),
                f.value("NOTNULL").toInt() ? QStringLiteral(" NOT NULL") : QString());
        QCOMPARE(actual, declared(layout->columns, true));

        const auto key = dbtest::rows(
            m_db->connection(),
            "SELECT TRIM(S.RDB$FIELD_NAME) AS NAME FROM RDB$RELATION_CONSTRAINTS RC\n"
            "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME\n"
            "WHERE RC.RDB$RELATION_NAME = :T AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'\n"
            "ORDER BY S.RDB$FIELD_POSITION",
            {{"T", QString::fromLatin1(layout->name)}});
        QStringList keyColumns, expectedKey;
        for (const auto &k : key)
            keyColumns << k.value("NAME").toString();
        for (const char *k : layout->key)
            expectedKey << QString::fromLatin1(k);
        QCOMPARE(keyColumns, expectedKey);

        if (layout->generator) {
            const auto g = dbtest::rows(
                m_db->connection(),
                "SELECT COUNT(*) AS N FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :G",
                {{"G", QString::fromLatin1(layout->generator)}});
            QCOMPARE(g.value(0).value("N").toInt(), 1);
        }
    }

    void noTableBeyondHeader() {
        const auto r = dbtest::rows(
            m_db->connection(), "SELECT COUNT(*) AS N FROM RDB$RELATIONS\n"
                                "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL");
        QCOMPARE(r.value(0).value("N").toInt(), int(std::size(Tables)));
    }

    // Ours, and the movement procedures as the suite's own database has them.
    void procedureMatchesHeader_data() {
        QTest::addColumn<const ProcedureLayout *>("layout");
        QTest::addColumn<bool>("contract");
        for (const ProcedureLayout *p : Procedures)
            QTest::newRow(p->name) << p << false;
        QTest::newRow("SPACRESDESCFUNC, contract") << &SPACRESDESCFUNC::ContractLayout << true;
        QTest::newRow("SPCOMISSAOMOV, contract") << &SPCOMISSAOMOV::ContractLayout << true;
    }
    void procedureMatchesHeader() {
        QFETCH(const ProcedureLayout *, layout);
        QFETCH(bool, contract);
        const auto params = dbtest::rows(
            (contract ? m_contract : m_db)->connection(),
            "SELECT TRIM(P.RDB$PARAMETER_NAME) AS NAME, P.RDB$PARAMETER_TYPE AS PTYPE,\n"
            " F.RDB$FIELD_TYPE AS FTYPE, F.RDB$FIELD_SUB_TYPE AS FSUBTYPE,\n"
            " F.RDB$FIELD_SCALE AS FSCALE, F.RDB$FIELD_PRECISION AS FPRECISION,\n"
            " F.RDB$CHARACTER_LENGTH AS CHARLEN, CS.RDB$CHARACTER_SET_NAME AS CHARSET\n"
            "FROM RDB$PROCEDURE_PARAMETERS P\n"
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = P.RDB$FIELD_SOURCE\n"
            "LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID\n"
            "WHERE P.RDB$PROCEDURE_NAME = :P\n"
            "ORDER BY P.RDB$PARAMETER_TYPE, P.RDB$PARAMETER_NUMBER",
            {{"P", QString::fromLatin1(layout->name)}});
        QStringList in, out;
        for (const auto &p : params)
            (p.value("PTYPE").toInt() == 0 ? in : out)
                << QStringLiteral("%1 %2").arg(p.value("NAME").toString(), describe(p));
        QCOMPARE(in, declared(layout->params, false));
        QCOMPARE(out, declared(layout->results, false));
        // Selectable procedures are read with SELECT, the others run with EXECUTE PROCEDURE.
        const auto kind = dbtest::rows((contract ? m_contract : m_db)->connection(),
                                       "SELECT RDB$PROCEDURE_TYPE AS KIND FROM RDB$PROCEDURES\n"
                                       "WHERE RDB$PROCEDURE_NAME = :P",
                                       {{"P", QString::fromLatin1(layout->name)}});
        QCOMPARE(kind.size(), 1);
        QCOMPARE(kind.first().value("KIND").toInt() == 1, layout->selectable);
    }

    void splitScript_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("plain") << "A;\n B ;\n\n" << QStringList{"A", "B"};
        QTest::newRow("terminator in text")
            << "INSERT 'a;b''c;';X;" << QStringList{"INSERT 'a;b''c;'", "X"};
        QTest::newRow("terminator in identifier")
            << "SELECT \"A;B\" FROM T;" << QStringList{"SELECT \"A;B\" FROM T"};
        QTest::newRow("comments") << "-- a; b\nA; /* c; d */ B;\n-- only a comment;\n"
                                  << QStringList{"-- a; b\nA", "/* c; d */ B"};
        QTest::newRow("set term") << "SET TERM ^ ;\nCREATE P AS BEGIN X; Y; END^\nSET TERM ; ^\nZ;"
                                  << QStringList{"CREATE P AS BEGIN X; Y; END", "Z"};
        QTest::newRow("last without terminator") << "A;B" << QStringList{"A", "B"};
    }
    void splitScript() {
        QFETCH(QString, script);
        QFETCH(QStringList, statements);
        QCOMPARE(zdatabase::splitScript(script), statements);
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
