// The server procedures on the demo data: what the payroll screens and reports rely on,
// and the figures of the formulas in database/README.md checked by hand.

#include "Rows.h"

#include "database/ZelvoraDatabase.h"
#include "database/ZelvoraSchema.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "platform/db/Win1252.h"
#include "tests/support/TestDatabase.h"

#include <QScopeGuard>
#include <QTest>

#include <cmath>

// Runs the payroll, access and login procedures against a temporary demo database and compares
// their rows with figures worked out by hand. One database, made in initTestCase and dropped in
// cleanupTestCase, serves the whole run, so a row written by one test is visible to those after
// it. Reads go through rows(), which opens and commits a transaction of its own per call. Expected
// counts and sums rest on the demo content, so tests that add employees or users delete them
// again. Qt Test runs the slots in the order they are declared and feeds each _data table to the
// slot of the same name.
class TestProcedures : public QObject {
    Q_OBJECT
    std::unique_ptr<ztest::TempDatabase> m_db;
    // Set once in initTestCase and bound as the period's two inclusive ends, DATAI and DATAF.
    QDate m_first, m_last; // the demo's current month

    // Valid only between initTestCase and cleanupTestCase, since the connection belongs to m_db.
    zdb::Database &db() { return m_db->connection(); }
    // A statement run here sees only what was committed before, because dbtest::rows starts a new
    // transaction. A failing statement is logged and the exception goes on to the caller.
    QList<QVariantMap> rows(const QString &sql, const QVariantMap &params = {}) {
        return dbtest::rows(db(), sql, params);
    }
    // The keys must match the :DATAI and :DATAF markers in the SQL. Tests that need one employee
    // insert CODFUNCIONARIO into their copy.
    QVariantMap period() const { return {{"DATAI", m_first}, {"DATAF", m_last}}; }

private slots:
    // Qt Test calls this before any _data function too, which salaryReceipts_data needs because it
    // reads m_db.
    void initTestCase() {
        m_db = std::make_unique<ztest::TempDatabase>(ztest::Content::Demo);
        m_first = m_db->demoMonth();
        m_last = m_first.addDays(27); // the demo's days end on the 28th
    }
    void cleanupTestCase() { m_db.reset(); }

    // SALARIO, TOTALCOMISSAO, TOTALACRESCIMO, TOTALDESCONTO, TOTALSALARIO of one employee.
    void totalsAreOneRow_data() {
        QTest::addColumn<int>("employee");
        // Five values in the order of the names list in totalsAreOneRow; they are matched by
        // index, so the two lists must change together.
        QTest::addColumn<QList<double>>("expected");
        // 2200 + 180 (horas extras) + 45 + 70.50 + 27 (3% of 1500, 2350, 900; the cancelled
        // sale does not count) - (176 = 8% INSS + 300 vale + 132 = 6% vale-transporte).
        QTest::newRow("percent and amount movements, % commission")
            << 2 << QList<double>{2200, 142.50, 180, 608, 1914.50};
        // 25 per sale on four sales; 176 INSS; 5% of 2200 = 110 prize.
        QTest::newRow("commission per sale") << 3 << QList<double>{2200, 100, 110, 176, 2234};
        // 7.5% INSS = 138.75, 150 copied vale without type (amount), 61.67 absence; a sale
        // but no commission.
        QTest::newRow("movement without type") << 4 << QList<double>{1850, 0, 0, 350.42, 1499.58};
        QTest::newRow("no movements") << 12 << QList<double>{2100, 0, 0, 0, 2100};
        // An employee that does not exist still gives one row, filled with zeros, instead of an
        // empty result.
        QTest::newRow("unknown employee") << 999 << QList<double>{0, 0, 0, 0, 0};
    }
    void totalsAreOneRow() {
        QFETCH(int, employee);
        QFETCH(QList<double>, expected);
        QVariantMap p = period();
        p.insert("CODFUNCIONARIO", employee);
        const auto r = rows("SELECT * FROM SPTOTALMOVFUNC(:DATAI, :DATAF, :CODFUNCIONARIO)", p);
        QCOMPARE(r.size(), 1);
        const QStringList names{"SALARIO", "TOTALCOMISSAO", "TOTALACRESCIMO", "TOTALDESCONTO",
                                "TOTALSALARIO"};
        // qFuzzyCompare is relative to the smaller value, so against an expected 0 even a tiny
        // rounding remainder would fail. Adding 1 to both sides gives the zeros a usable
        // tolerance.
        for (int i = 0; i < names.size(); ++i)
            QVERIFY2(qFuzzyCompare(1 + r[0].value(names[i]).toDouble(), 1 + expected[i]),
                     qPrintable(names[i] + " = " + r[0].value(names[i]).toString()));
    }

    // Employee 2 has commission and movements in the demo month (1914.50 in the table above); in
    // January 2001 both drop out and the bare 2200 remains.
    void totalsOfEmptyPeriodAreTheSalary() {
        const auto r = rows("SELECT * FROM SPTOTALMOVFUNC(:DATAI, :DATAF, 2)",
                            {{"DATAI", QDate(2001, 1, 1)}, {"DATAF", QDate(2001, 1, 31)}});
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].value("TOTALSALARIO").toDouble(), 2200.0);
    }

    void movementsOfThePeriod() {
        // The ORDER BY fixes which movement is r[0] and which is r[1]; the checks below depend on
        // it.
        const auto r = rows("SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAF)\n"
                            "WHERE CODFUNCIONARIO=4\nORDER BY TIPO, CODMOVFUNCIONARIO",
                            period());
        QCOMPARE(r.size(), 3);
        QCOMPARE(r[0].value("FUNCIONARIO").toString(), QStringLiteral("JOÃO BATISTA OLIVEIRA"));
        QCOMPARE(r[0].value("DESCTIPOMOV").toString(), QStringLiteral("INSS"));
        QCOMPARE(r[0].value("TIPOMOV").toString(), QStringLiteral("%"));
        // For a "%" movement VALOR holds the rate and VALORCALCULADO the money: 7.5% of the 1850
        // salary is 138.75.
        QCOMPARE(r[0].value("VALOR").toDouble(), 7.5);
        QCOMPARE(r[0].value("VALORCALCULADO").toDouble(), 138.75);
        QCOMPARE(r[0].value("FOLHA").toString(), QStringLiteral("S"));
        // The copied movement has no type: listed with empty type columns.
        QCOMPARE(r[1].value("CODMOVFUNCIONARIO").toInt(), 10);
        QVERIFY(r[1].value("DESCTIPOMOV").isNull());
        QVERIFY(r[1].value("CODTIPOMOVFUNC").isNull());
        QCOMPARE(r[1].value("VALORCALCULADO").toDouble(), 150.0);
        // Both ends of the period count.
        const auto edges = rows("SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAF)",
                                {{"DATAI", m_first.addDays(27)}, {"DATAF", m_first.addDays(27)}});
        QVERIFY(edges.isEmpty());
        // DATAI stands at both ends, so the period is a single day. Rows come back only if both
        // comparisons include the bound itself.
        const auto firstDay =
            rows("SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAI)", {{"DATAI", m_first}});
        QCOMPARE(firstDay.size(), 10); // the INSS and vale-transporte rows of the 1st
    }

    void commissionsOfThePeriod() {
        const auto r = rows("SELECT * FROM SPCOMISSAOMOV(:DATAI, :DATAF)\n"
                            "WHERE CODFUNCIONARIO=2",
                            period());
        // The cancelled sale is missing here as well: 45 + 70.50 + 27 make the 142.50 that
        // SPTOTALMOVFUNC reports as TOTALCOMISSAO.
        QCOMPARE(r.size(), 3);
        double sum = 0;
        for (const auto &row : r) {
            QCOMPARE(row.value("TIPOCOMISSAO").toString(), QStringLiteral("%"));
            QCOMPARE(row.value("NOMEFUNCIONARIO").toString(),
                     QStringLiteral("CARLOS EDUARDO SOUZA"));
            sum += row.value("VALORCOMISSAO").toDouble();
        }
        QCOMPARE(sum, 142.5);
        const auto fixed = rows("SELECT * FROM SPCOMISSAOMOV(:DATAI, :DATAF)\n"
                                "WHERE CODFUNCIONARIO=3",
                                period());
        // Four sales at a fixed 25 each give the 100 of the "commission per sale" row; "$" marks
        // the amount per sale, "%" a share of its value.
        QCOMPARE(fixed.size(), 4);
        QCOMPARE(fixed[0].value("VALORCOMISSAO").toDouble(), 25.0);
        QCOMPARE(fixed[0].value("TIPOCOMISSAO").toString(), QStringLiteral("$"));
        // A seller without commission (João) has no commissioned sale.
        QVERIFY(rows("SELECT * FROM SPCOMISSAOMOV(:DATAI, :DATAF) WHERE CODFUNCIONARIO=4", period())
                    .isEmpty());
    }

    void accessCheck_data() {
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("action");
        // A QVariant because there are three answers: "S", "N" and null. Null is what comes back
        // when the user has neither a row for the table and action nor full access.
        QTest::addColumn<QVariant>("permitted");
        QTest::newRow("admin on payroll") << 1 << "FOLHA DE PAGAMENTO"
                                          << "ACESSAR" << QVariant("S");
        QTest::newRow("caixa refused") << 2 << "FOLHA DE PAGAMENTO"
                                       << "ACESSAR" << QVariant("N");
        QTest::newRow("names compared in upper case") << 2 << "Folha de Pagamento"
                                                      << "Acessar" << QVariant("N");
        QTest::newRow("full access without a row") << 1 << "ESTOQUE"
                                                   << "EXCLUIR" << QVariant("S");
        QTest::newRow("no row, no full access") << 2 << "ESTOQUE"
                                                << "EXCLUIR" << QVariant();
        QTest::newRow("unknown user refused") << 77 << "FOLHA DE PAGAMENTO"
                                              << "ACESSAR" << QVariant("N");
    }
    void accessCheck() {
        QFETCH(int, user);
        QFETCH(QString, table);
        QFETCH(QString, action);
        QFETCH(QVariant, permitted);
        const auto r = rows("SELECT * FROM SPVERIFICAACESSO (:USUARIO, :TABELA, :ACAO)",
                            {{"USUARIO", user}, {"TABELA", table}, {"ACAO", action}});
        QCOMPARE(r.size(), 1);
        // Nullness is compared first, since a null turned into text is just an empty string and a
        // wrong value would be harder to tell from no answer.
        QCOMPARE(r[0].value("PERMITIDO").isNull(), permitted.isNull());
        if (!permitted.isNull())
            QCOMPARE(r[0].value("PERMITIDO").toString(), permitted.toString());
    }

    void userListAndLogin() {
        const auto all = rows("SELECT * FROM SPUSUARIOLOGADO");
        // Counts the demo's own users, so a test that adds one has to remove it, as
        // storedPasswordKeepsEveryByte does with user 300.
        QCOMPARE(all.size(), 2);
        const auto caixa =
            rows("SELECT * FROM SPUSUARIOLOGADO WHERE LOGIN = :LOGIN", {{"LOGIN", "CAIXA"}});
        QCOMPARE(caixa.size(), 1);
        QCOMPARE(caixa[0].value("CODUSUARIO").toInt(), 2);
        QCOMPARE(caixa[0].value("NOME").toString(), QStringLiteral("JOÃO BATISTA OLIVEIRA"));
        QCOMPARE(caixa[0].value("NRIDENTIFICACAO").toString(), QStringLiteral("0004"));
        QCOMPARE(caixa[0].value("SENHA").toString(), QStringLiteral("3456"));
        // The stored form moves each character up by the user code: with code 2, "1234" becomes
        // "3456".
        QCOMPARE(caixa[0].value("SENHA").toString(), zdatabase::storedPassword("1234", 2));
        // The quotes arrive inside a bound value, so the whole text is compared as one login name
        // and matches none.
        QVERIFY(
            rows("SELECT * FROM SPUSUARIOLOGADO WHERE LOGIN = :LOGIN", {{"LOGIN", "X'OR'1'='1"}})
                .isEmpty());
    }

    // Shifted bytes can be anything from 0 to 255, WIN1252's unassigned ones included.
    void storedPasswordKeepsEveryByte() {
        // The literal is split because a hex escape takes every hex digit that follows: \x93
        // directly before the "a" would be read as one longer escape.
        const QString typed = QString::fromUtf8("UÔ\xC3\x93"
                                                "a~"); // U Ô Ó A ~ after upper-casing
        const QString stored = zdatabase::storedPassword(typed, 300);
        const QByteArray bytes = zdb::win1252::encode(stored);
        // 44 is 0x2C: U 0x55 gives 0x81, Ô 0xD4 passes 255 and wraps to 0x00, Ó 0xD3 gives 0xFF, A
        // 0x41 gives 0x6D and ~ 0x7E gives 0xAA. The length 5 is spelled out because the text
        // would otherwise end at the zero byte.
        QCOMPARE(bytes, QByteArray("\x81\x00\xFF\x6D\xAA", 5)); // shifted by 300 % 256 = 44
        {
            // Committed before the read below, which runs in another transaction and would not see
            // the row otherwise. The password is bound, not written into the SQL, as it contains a
            // zero byte.
            zdb::Transaction tr(&db());
            tr.StartTransaction();
            tr.Execute("INSERT INTO USUARIOS (CODUSUARIO, LOGIN, SENHA) VALUES (300, 'TESTE', ?)",
                       {stored});
            tr.Commit();
        }
        const auto r =
            rows("SELECT * FROM SPUSUARIOLOGADO WHERE LOGIN = :LOGIN", {{"LOGIN", "TESTE"}});
        // Deleted before the checks: a failing QCOMPARE returns at once and would leave user 300
        // behind for later tests.
        db().Execute("DELETE FROM USUARIOS WHERE CODUSUARIO = 300");
        QCOMPARE(r.size(), 1);
        QCOMPARE(zdb::win1252::encode(r[0].value("SENHA").toString()), bytes);
    }

    void loginIsRecorded() {
        // The arguments are positional and end up in CODUSUARIO, LOGADO, NOMEPC and IP. The
        // station name is found nowhere else in these tests, which lets the query below expect
        // exactly one row.
        db().Execute("EXECUTE PROCEDURE SPLOGAUSURIO(?, ?, ?, ?)",
                     {1, "S", "ESTACAO-TESTE", "10.0.0.7"});
        const auto r = rows("SELECT * FROM LOGUSUARIOS WHERE NOMEPC = 'ESTACAO-TESTE'");
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].value("CODUSUARIO").toInt(), 1);
        QCOMPARE(r[0].value("LOGADO").toString(), QStringLiteral("S"));
        QCOMPARE(r[0].value("IP").toString(), QStringLiteral("10.0.0.7"));
    }

    void salaryReceipts_data() {
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("expectedMes");
        const QString two = m_db->demoMonth().toString("MM");
        QTest::newRow("two digits") << two << two;
        // From October to December the month has two digits anyway, so both rows then pass the
        // same text.
        QTest::newRow("without leading zero") << QString::number(m_db->demoMonth().month()) << two;
    }
    void salaryReceipts() {
        QFETCH(QString, mes);
        QFETCH(QString, expectedMes);
        const QString ano = QString::number(m_first.year());
        const auto r = rows("SELECT * FROM SPMOVSALARIOFUNC(:MES, :ANO)\nORDER BY NOME",
                            {{"MES", mes}, {"ANO", ano}});
        // Holds only while no extra active employee is in the table; moneyBoundStaysComputable
        // adds one and takes it out again.
        QCOMPARE(r.size(), 10); // the active employees; the two dismissed before are out
        QCOMPARE(r[0].value("NOME").toString(), QStringLiteral("ANA PAULA FERREIRA"));
        for (const auto &row : r) {
            // MESREF comes back with two digits whichever way the month was passed in.
            QCOMPARE(row.value("MESREF").toString(), expectedMes);
            QCOMPARE(row.value("ANOREF").toString(), ano);
            QCOMPARE(row.value("DATAI").toDate(), m_first);
        }
        const auto carlos =
            rows("SELECT * FROM SPMOVSALARIOFUNC(:MES, :ANO)\nWHERE CODFUNCIONARIO=2",
                 {{"MES", mes}, {"ANO", ano}});
        QCOMPARE(carlos.size(), 1);
        QCOMPARE(carlos[0].value("TOTALSALARIO").toDouble(), 1914.5);
        // Earnings before deductions: 2200 + 142.50 + 180 = 2522.50. Taking off the 608 of
        // deductions leaves the 1914.50 above, the same as SPTOTALMOVFUNC gives.
        QCOMPARE(carlos[0].value("TOTALVENCIMENTOS").toDouble(), 2522.5);
        QCOMPARE(carlos[0].value("CARGO").toString(), QStringLiteral("Vendedor"));
        QCOMPARE(carlos[0].value("FILIAL").toString(), QStringLiteral("Matriz Campinas"));
    }

    // The largest amount a money field takes: the month's figures of an employee whose salary,
    // "%" movement and "$" movements all stand at it still compute, for the employee and for
    // the whole month's receipts; the salary of 1e22 that used to be accepted stops them all.
    void moneyBoundStaysComputable() {
        const double bound = zelvora::schema::MaxMoneyAmount;
        // Set up before the first insert, so the rows go away even when a check returns early or a
        // statement throws. Movements are deleted ahead of the employee they refer to. A leftover
        // salary of 1e22 would stop later receipts.
        const auto cleanup = qScopeGuard([this] {
            db().Execute("DELETE FROM MOVFUNCIONARIO WHERE CODFUNCIONARIO = 950");
            db().Execute("DELETE FROM FUNCIONARIOS WHERE CODFUNCIONARIO = 950");
        });
        db().Execute(
            "INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME, STATUS, LIXEIRA, CODEMPRESA,"
            " SALARIO, COMISSAO, TIPOCOMISSAO) VALUES (950, 'TETO', 'A', 'N', 1, ?, ?, '%')",
            {bound, bound});
        int code = 9500;
        // Only the first entry spells out std::pair; the others take its type. The movements get
        // the keys 9500 to 9502 and are dated m_first to fall inside the period.
        for (const auto &[tipo, tipoMov] : {std::pair{"A", "%"}, {"A", "$"}, {"D", "$"}})
            db().Execute(
                "INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, VALOR, TIPO,"
                " TIPOMOV, DATA, PAGO) VALUES (?, 950, ?, ?, ?, ?, 'N')",
                {code++, bound, QString::fromLatin1(tipo), QString::fromLatin1(tipoMov), m_first});
        QVariantMap p = period();
        p.insert("CODFUNCIONARIO", 950);
        const auto totals =
            rows("SELECT * FROM SPTOTALMOVFUNC(:DATAI, :DATAF, :CODFUNCIONARIO)", p);
        QCOMPARE(totals.size(), 1);
        // salary + salary * bound / 100 (the "%" addition) + bound - bound
        const double percent = std::round(bound * bound / 100 * 100) / 100;
        // The "$" addition and the "$" deduction cancel out, and without sales there is no
        // commission, so the salary plus its percentage remains, rounded to two decimals.
        QVERIFY(qFuzzyCompare(totals[0].value("TOTALSALARIO").toDouble(), bound + percent));
        const QVariantMap month{{"MES", m_first.toString("MM")},
                                {"ANO", QString::number(m_first.year())}};
        // The ten active demo employees plus number 950.
        QCOMPARE(rows("SELECT * FROM SPMOVSALARIOFUNC(:MES, :ANO)", month).size(), 11);

        // Written straight to the table, far above MaxMoneyAmount, to show what one such salary
        // does to the whole month.
        db().Execute("UPDATE FUNCIONARIOS SET SALARIO = 1e22 WHERE CODFUNCIONARIO = 950");
        try {
            rows("SELECT * FROM SPMOVSALARIOFUNC(:MES, :ANO)", month);
            // QFAIL records the failure and returns; it does not throw, so the handler below sees
            // only database errors. The expected error still leaves a warning in the log, printed
            // by dbtest::rows.
            QFAIL("a salary of 1e22 was computed");
        } catch (const zdb::Error &e) {
            QVERIFY2(e.message().contains("out of range"), qPrintable(e.message()));
        }
    }

    void receiptsOfPreviousMonthIncludeTheDismissed() {
        // The year is taken from prev as well, because in January the previous month belongs to
        // the year before.
        const QDate prev = m_first.addMonths(-1);
        // Employee 10 was still employed then, so a receipt is due, though the current month
        // leaves the dismissed out.
        const auto r = rows("SELECT * FROM SPMOVSALARIOFUNC(:MES, :ANO) WHERE CODFUNCIONARIO=10",
                            {{"MES", prev.toString("MM")}, {"ANO", QString::number(prev.year())}});
        QCOMPARE(r.size(), 1);
    }

    // Uses a fixed month so that the result does not depend on the demo's date: "5" is padded to
    // "05" and the period starts on 2024-05-01.
    void monthIsPassedAsText() {
        const auto r = rows(
            "SELECT FIRST 1 MESREF, ANOREF, REFERENCIA, DATAI FROM SPMOVSALARIOFUNC(:MES, :ANO)",
            {{"MES", "5"}, {"ANO", "2024"}});
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].value("MESREF").toString(), QStringLiteral("05"));
        QCOMPARE(r[0].value("REFERENCIA").toString(), QStringLiteral("05/2024"));
        QCOMPARE(r[0].value("DATAI").toDate(), QDate(2024, 5, 1));
    }

    void februaryEndsOnThe28th() {
        const auto r = rows("SELECT FIRST 1 DATAF FROM SPMOVSALARIOFUNC('02', '2024')");
        // 2024 is a leap year, so this tells a fixed 28th from the calendar's last day. With no
        // row, value(0) yields an empty map and the comparison fails instead of reading out of
        // range.
        QCOMPARE(r.value(0).value("DATAF").toDate(), QDate(2024, 2, 28));
    }

    void badMonthIsRefused_data() {
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("ano");
        QTest::newRow("month 13") << "13"
                                  << "2024";
        QTest::newRow("month 0") << "0"
                                 << "2024";
        QTest::newRow("letters") << "ab"
                                 << "2024";
        QTest::newRow("two-digit year") << "05"
                                        << "24";
    }
    void badMonthIsRefused() {
        QFETCH(QString, mes);
        QFETCH(QString, ano);
        // Only a ServerError with the procedure's own message counts as a refusal; another kind of
        // exception leaves the test as a failure.
        try {
            rows("SELECT * FROM SPMOVSALARIOFUNC(:MES, :ANO)", {{"MES", mes}, {"ANO", ano}});
            QFAIL("accepted");
        } catch (const zdb::ServerError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("Mês ou ano de referência inválido")),
                     qPrintable(e.message()));
        }
    }

    void generatorsFollowTheDemoKeys() {
        // A step of 0 reads a generator without advancing it, and RDB$DATABASE serves as a table
        // with exactly one row. The explicit keys used by other tests, such as 950 and 9500, do
        // not move the generators.
        const auto r =
            rows("SELECT GEN_ID(GEN_FUNCIONARIOS, 0) AS F, GEN_ID(GEN_MOVFUNCIONARIO, 0) AS M,\n"
                 "GEN_ID(GEN_RELATORIOS, 0) AS R FROM RDB$DATABASE");
        QCOMPARE(r[0].value("F").toInt(), 12);
        QCOMPARE(r[0].value("M").toInt(), 29);
        QCOMPARE(r[0].value("R").toInt(), 4);
    }

    void handoverRows() {
        QCOMPARE(zdatabase::writeHandover(db(), 3, "00-1A-2B-3C-4D-5E"), 1);
        // Returns 1 for code 3 and code 1 alike, so the result is not the code that was passed.
        // The single rows checked below show that the second call replaced the first.
        QCOMPARE(zdatabase::writeHandover(db(), 1, "00-1A-2B-3C-4D-5E"), 1); // replaces
        const auto g = rows("SELECT * FROM VARSISGLOBAL");
        QCOMPARE(g.size(), 1);
        QCOMPARE(g[0].value("NOME").toString(), QStringLiteral("EMPRESA-00-1A-2B-3C-4D-5E"));
        // The "EMPRESA-" prefix has 8 characters and the station part 17, which makes 25.
        QCOMPARE(g[0].value("NOME").toString().size(), 25);
        QCOMPARE(g[0].value("VALOR").toString(), QStringLiteral("1"));
        const auto e = rows("SELECT * FROM VARSISEMPRESA");
        QCOMPARE(e.size(), 1);
        QCOMPARE(e[0].value("NOME").toString(), QStringLiteral("SCPCCLIENTE"));
        QCOMPARE(e[0].value("VALOR").toString(), QStringLiteral("1"));
        // An unknown code must throw and leave the earlier handover in place, which the next check
        // confirms by finding "1" again.
        QVERIFY_THROWS_EXCEPTION(zdatabase::DatabaseToolError,
                                 zdatabase::writeHandover(db(), 99, "00-1A-2B-3C-4D-5E"));
        QCOMPARE(rows("SELECT * FROM VARSISEMPRESA").value(0).value("VALOR").toString(),
                 QStringLiteral("1"));
    }

    void companyHasALogo() {
        const QByteArray logo =
            rows("SELECT LOGOTIPO FROM EMPRESA").value(0).value("LOGOTIPO").toByteArray();
        // A PNG file starts with the byte 0x89 followed by the letters PNG, so this also shows
        // that the binary column arrives undamaged at its start.
        QVERIFY(logo.startsWith("\x89PNG"));
    }

    // Customer 3 exists in CLIENTES without a row in CLIENTEFISICO; an inner join of the two would
    // lose this customer.
    void customerWithoutPersonRow() {
        QVERIFY(rows("SELECT * FROM CLIENTEFISICO WHERE CODCLIENTE = 3").isEmpty());
        QCOMPARE(rows("SELECT * FROM CLIENTES WHERE CODCLIENTE = 3").size(), 1);
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestProcedures)
#include "tst_procedures.moc"
