// Connection, transactions, statements with parameters and the error classes.

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/ProgramEnd.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>

using namespace zdb;

namespace {
// What the tests below rely on: only COD is mandatory, so a row can be inserted with nothing else;
// SIGLA is a CHAR and comes back padded; DOBRO has SUSPEND and can be selected from, while GRAVA
// returns nothing and is run with EXECUTE PROCEDURE.
const QStringList schema{
    QStringLiteral("CREATE TABLE PESSOA (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), "
                   "SIGLA CHAR(3), VALOR NUMERIC(18,2), NASC DATE)"),
    QStringLiteral("CREATE PROCEDURE DOBRO (X INTEGER) RETURNS (Y INTEGER) AS "
                   "BEGIN Y = X * 2; SUSPEND; END"),
    QStringLiteral("CREATE PROCEDURE GRAVA (C INTEGER, N VARCHAR(40)) AS "
                   "BEGIN INSERT INTO PESSOA (COD, NOME) VALUES (:C, :N); END"),
};
}

// A slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row. Apart from the library texts, each test builds its own TempDatabase, so rows
// committed by one test or data row do not reach the next.
class TestDbCore : public QObject {
    Q_OBJECT
private slots:
    void createdDatabaseSpeaksWin1252();
    void parametersReachTheServerAsValues_data();
    void parametersReachTheServerAsValues();
    void textThatWin1252CannotHoldIsRefusedBeforeSending();
    void typedTextIsComposedAndControlsRefused_data();
    void typedTextIsComposedAndControlsRefused();
    void executeProcedureReturnsItsOutput();
    void closeCommitsActiveTransactions();
    void rollbackDiscards();
    void endingOnASignalRollsBackAndDetaches();
    void lockConflictFailsAtOnceWithServerText();
    void otherServerErrorsCarryTextAndCodes();
    void commonServerTextsGetAPortugueseSentence_data();
    void commonServerTextsGetAPortugueseSentence();
    void commonLibraryTextsGetAPortugueseSentence_data();
    void commonLibraryTextsGetAPortugueseSentence();
};

void TestDbCore::createdDatabaseSpeaksWin1252() {
    ztest::TempDatabase f(schema);
    // RDB$DATABASE has a single row, which names the default character set of the database. The
    // names in the system tables are padded with blanks, hence the TRIM.
    const QVariantList row = f.transaction().Execute(QStringLiteral(
        "SELECT TRIM(C.RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE D "
        "JOIN RDB$CHARACTER_SETS C ON C.RDB$CHARACTER_SET_NAME = D.RDB$CHARACTER_SET_NAME"));
    QCOMPARE(row.value(0).toString(), QStringLiteral("WIN1252"));
    // The connection has a character set of its own, which may differ from that of the database,
    // so it is checked apart. MON$ATTACHMENTS lists the attachments; CURRENT_CONNECTION picks the
    // one that is asking.
    const QVariantList conn = f.transaction().Execute(QStringLiteral(
        "SELECT TRIM(C.RDB$CHARACTER_SET_NAME) FROM MON$ATTACHMENTS A JOIN RDB$CHARACTER_SETS C "
        "ON C.RDB$CHARACTER_SET_ID = A.MON$CHARACTER_SET_ID WHERE A.MON$ATTACHMENT_ID = "
        "CURRENT_CONNECTION"));
    QCOMPARE(conn.value(0).toString(), QStringLiteral("WIN1252"));
}

void TestDbCore::parametersReachTheServerAsValues_data() {
    QTest::addColumn<QString>("nome");
    // Pasted into the statement, the first quote would end the literal and the DELETE would
    // follow. As a parameter it is plain text, and the count of 2 in the test shows that no row
    // was deleted.
    QTest::newRow("apóstrofo") << QStringLiteral("D'Ávila'; DELETE FROM PESSOA; --");
    // The euro sign, œ and the curly quotes exist in Windows-1252 but not in Latin-1, so a
    // conversion through Latin-1 would lose them here.
    QTest::newRow("acentos e euro") << QStringLiteral("João Conceição € œ “aspas”");
    QTest::newRow("vazio") << QString(QStringLiteral(""));
}

void TestDbCore::parametersReachTheServerAsValues() {
    QFETCH(QString, nome);
    ztest::TempDatabase f(schema);
    f.transaction().Execute(
        QStringLiteral("INSERT INTO PESSOA (COD, NOME, SIGLA, VALOR, NASC) VALUES (?, ?, ?, ?, ?)"),
        {1, nome, QStringLiteral("AB"), 1234.56, QDate(1980, 2, 29)});
    // A second row with no name: NULL never equals the parameter, so the WHERE below still finds
    // only row 1, while the subselect counts 2.
    f.transaction().Execute(QStringLiteral("INSERT INTO PESSOA (COD) VALUES (?)"), {2});
    const QVariantList row = f.transaction().Execute(
        QStringLiteral("SELECT NOME, SIGLA, VALOR, NASC, (SELECT COUNT(*) FROM "
                       "PESSOA) FROM PESSOA WHERE NOME = ?"),
        {nome});
    QCOMPARE(row.value(0).toString(), nome);
    QCOMPARE(row.value(1).toString(), QStringLiteral("AB ")); // CHAR keeps its padding
    QCOMPARE(row.value(2).toDouble(), 1234.56);
    QCOMPARE(row.value(3).toDate(), QDate(1980, 2, 29));
    QCOMPARE(row.value(4).toInt(), 2);
}

void TestDbCore::textThatWin1252CannotHoldIsRefusedBeforeSending() {
    ztest::TempDatabase f(schema);
    try {
        // Ω has no place in Windows-1252. The refusal has to be a DataError, raised on our side,
        // and not a ServerError; its message names both the character set and the character.
        f.transaction().Execute(QStringLiteral("INSERT INTO PESSOA (COD, NOME) VALUES (?, ?)"),
                                {1, QStringLiteral("Ωmega")});
        QFAIL("the text was accepted");
    } catch (const DataError &e) {
        QVERIFY2(e.message().contains(QStringLiteral("Windows-1252")), qPrintable(e.message()));
        QVERIFY(e.message().contains(QStringLiteral("Ω")));
    }
    // The refused insert left no row behind, and the transaction still takes statements.
    QCOMPARE(
        f.transaction().Execute(QStringLiteral("SELECT COUNT(*) FROM PESSOA")).value(0).toInt(), 0);
}

// What the user types or pastes into a field: composed before it is checked, so a decomposed
// "é" is the Windows-1252 "é"; a control character, which shows nothing, is refused by name.
void TestDbCore::typedTextIsComposedAndControlsRefused_data() {
    // One row per text: what is typed, what the field must then hold, and, for a refused text, the
    // code point its message must name.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused
    QTest::addColumn<QString>("named");
    // The e and the accent U+0301 are two characters that become one: five typed, four stored.
    QTest::newRow("decomposed é") << QStringLiteral("Jose\u0301") << QStringLiteral("José") << "";
    // Two compositions in one word: eight characters typed, six stored.
    QTest::newRow("decomposed ç and ã")
        << QStringLiteral("Conc\u0327a\u0303o") << QStringLiteral("Conção") << "";
    // Tab, carriage return and line feed are control characters too, but they belong in a text of
    // several lines and must pass unchanged.
    QTest::newRow("tab and line breaks")
        << QStringLiteral("a\tb\r\nc") << QStringLiteral("a\tb\r\nc") << "";
    // U+0085 is a control, although byte 85 in Windows-1252 is the ellipsis: the check has to look
    // at the code point, not at the byte.
    QTest::newRow("C1 U+0085") << QStringLiteral("A\u0085B") << ""
                               << "U+0085";
    // Windows-1252 assigns no character to bytes 81 and 9D, and some converters let them through
    // as they are; encoding alone would therefore not be a sure way to refuse this text or the
    // next.
    QTest::newRow("C1 U+0081, a Windows-1252 byte") << QStringLiteral("A\u0081B") << ""
                                                    << "U+0081";
    QTest::newRow("C1 U+009D") << QStringLiteral("\u009D") << ""
                               << "U+009D";
    QTest::newRow("C0 U+0001") << QStringLiteral("A\u0001") << ""
                               << "U+0001";
    QTest::newRow("DEL") << QStringLiteral("A\u007F") << ""
                         << "U+007F";
    // With no letter before it the accent has nothing to compose with, and Windows-1252 has no
    // combining accents, so it is refused like the controls.
    QTest::newRow("lone combining accent") << QStringLiteral("\u0301") << ""
                                           << "U+0301";
}

void TestDbCore::typedTextIsComposedAndControlsRefused() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, named);
    ztest::TempDatabase f(schema);
    Query q;
    q.SetDatabase(&f.connection());
    q.SetSQL({QStringLiteral("select COD, NOME from PESSOA")});
    q.Open();
    // The new row only gives the field a place to hold the text; it is never posted.
    q.Append();
    Field *nome = q.FieldByName(QStringLiteral("NOME"));
    // The message has to quote this label, the name the user sees, and not the column name NOME.
    nome->SetDisplayLabel(QStringLiteral("Nome"));
    if (stored.isEmpty()) {
        try {
            nome->SetAsString(typed);
            QFAIL("refused text accepted");
        } catch (const DataError &e) {
            QVERIFY2(e.message().contains(named) &&
                         e.message().contains(QStringLiteral("\"Nome\"")),
                     qPrintable(e.message()));
        }
        // A refused text leaves the field as it was, here still NULL in the new row.
        QVERIFY(nome->IsNull());
        return;
    }
    // The field gives back the composed text at once, before anything is posted.
    nome->SetAsString(typed);
    QCOMPARE(nome->AsString(), stored);
    // A statement's parameter is composed too.
    f.transaction().Execute(QStringLiteral("INSERT INTO PESSOA (COD, NOME) VALUES (1, ?)"),
                            {typed});
    QCOMPARE(f.transaction().Execute(QStringLiteral("SELECT NOME FROM PESSOA")).value(0).toString(),
             stored);
}

void TestDbCore::executeProcedureReturnsItsOutput() {
    ztest::TempDatabase f(schema);
    // The SUSPEND in DOBRO sends one row, so its output is read like a table: 21 gives 42.
    QCOMPARE(
        f.transaction().Execute(QStringLiteral("SELECT Y FROM DOBRO(?)"), {21}).value(0).toInt(),
        42);
    // The statement ends in a semicolon, as in a script, and must be accepted so; the SELECT after
    // it does the same.
    f.transaction().Execute(QStringLiteral("EXECUTE PROCEDURE GRAVA(?, ?);"),
                            {7, QStringLiteral("Sete")});
    QCOMPARE(
        f.transaction().Execute(QStringLiteral("SELECT * FROM DOBRO(?);"), {4}).value(0).toInt(),
        8);
    // Read in the same transaction that ran GRAVA, which sees its own row without a commit.
    QCOMPARE(f.transaction()
                 .Execute(QStringLiteral("SELECT NOME FROM PESSOA WHERE COD = 7"))
                 .value(0)
                 .toString(),
             QStringLiteral("Sete"));
}

void TestDbCore::closeCommitsActiveTransactions() {
    ztest::TempDatabase f(schema);
    f.transaction().Execute(QStringLiteral("INSERT INTO PESSOA (COD, NOME) VALUES (1, 'Ana')"));
    // The insert started the transaction by itself; there was no explicit start.
    QVERIFY(f.transaction().Active());
    // Nothing was committed by hand, so the name found after reopening can only come from the
    // commit made by Close().
    f.connection().Close();
    QVERIFY(!f.transaction().Active());
    f.connection().Open();
    QCOMPARE(f.transaction().Execute(QStringLiteral("SELECT NOME FROM PESSOA")).value(0).toString(),
             QStringLiteral("Ana"));
}

void TestDbCore::rollbackDiscards() {
    ztest::TempDatabase f(schema);
    f.transaction().Execute(QStringLiteral("INSERT INTO PESSOA (COD) VALUES (1)"));
    // The retaining form drops row 1 but keeps the transaction active for the next insert; the
    // plain Rollback() further down drops row 2 and ends it.
    f.transaction().RollbackRetaining();
    QVERIFY(f.transaction().Active());
    f.transaction().Execute(QStringLiteral("INSERT INTO PESSOA (COD) VALUES (2)"));
    f.transaction().Rollback();
    QVERIFY(!f.transaction().Active());
    // This select starts a new transaction. A count of 0 shows that both rollbacks discarded their
    // row; had either one kept it, the count would be 1.
    QCOMPARE(
        f.transaction().Execute(QStringLiteral("SELECT COUNT(*) FROM PESSOA")).value(0).toInt(), 0);
}

// What a program does when a signal ends it: nothing unsaved is kept, the file is let go.
void TestDbCore::endingOnASignalRollsBackAndDetaches() {
    ztest::TempDatabase f(schema);
    f.transaction().Execute(QStringLiteral("INSERT INTO PESSOA (COD, NOME) VALUES (1, 'Ana')"));
    // Makes row 1 permanent. Without this the second transaction would find no row to update, and
    // the rollback would take Ana too.
    f.transaction().CommitRetaining();
    f.transaction().Execute(QStringLiteral("INSERT INTO PESSOA (COD, NOME) VALUES (2, 'Bia')"));
    // A second transaction on the same connection: ending has to undo this one as well, not just
    // the fixture's own.
    Transaction other(&f.connection());
    other.Execute(QStringLiteral("UPDATE PESSOA SET NOME = 'Ana Maria' WHERE COD = 1"));
    // A plain Close() would commit, as closeCommitsActiveTransactions shows; here both pending
    // changes must be rolled back before the connection is closed.
    zdb::RollBackAndClose(f.connection());
    QVERIFY(!f.connection().Connected());
    QVERIFY(!f.transaction().Active());
    QVERIFY(!other.Active());
    f.connection().Open();
    // Each leftover would show: Bia as a count of 2 and the greatest name, the update of the
    // second transaction as 'Ana Maria' in place of 'Ana'.
    QCOMPARE(f.transaction().Execute(QStringLiteral("SELECT COUNT(*), MAX(NOME) FROM PESSOA")),
             (QVariantList{1, QStringLiteral("Ana")}));
}

void TestDbCore::lockConflictFailsAtOnceWithServerText() {
    ztest::TempDatabase f(schema);
    // Run on the connection and not on the open transaction: the row must be committed by now, or
    // the other connection would not see it and there would be nothing to conflict over.
    f.connection().Execute(QStringLiteral("INSERT INTO PESSOA (COD, NOME) VALUES (1, 'Ana')"));
    auto other = f.connect();
    Transaction otherTr(other.get());
    // Left uncommitted on purpose, so that this transaction holds the row while the fixture's
    // tries to change it.
    otherTr.Execute(QStringLiteral("UPDATE PESSOA SET NOME = 'Bia' WHERE COD = 1"));
    QElapsedTimer clock;
    clock.start();
    try {
        f.transaction().Execute(QStringLiteral("UPDATE PESSOA SET NOME = 'Carla' WHERE COD = 1"));
        QFAIL("no conflict");
    } catch (const LockConflict &e) {
        // One of the three codes is enough. The connection must not count as broken, since the
        // same one repeats the update below.
        QVERIFY(e.hasCode(335544345) || e.hasCode(335544451) || e.hasCode(335544336));
        QVERIFY2(e.message().contains(QStringLiteral("conflict")), qPrintable(e.message()));
        QVERIFY(!e.connectionBroken());
    }
    QVERIFY(clock.elapsed() < 5000); // nowait: no waiting for the other transaction
    // Both connections live in this one thread, so an update that waited for this commit would
    // never get here. Once the row is free the same update passes.
    otherTr.Commit();
    f.transaction().Execute(QStringLiteral("UPDATE PESSOA SET NOME = 'Carla' WHERE COD = 1"));
    f.transaction().Commit();
    // Read through the other connection, so Carla must really have been committed, over the Bia
    // written before.
    QCOMPARE(other->Execute(QStringLiteral("SELECT NOME FROM PESSOA")).value(0).toString(),
             QStringLiteral("Carla"));
}

void TestDbCore::otherServerErrorsCarryTextAndCodes() {
    ztest::TempDatabase f(schema);
    f.connection().Execute(QStringLiteral("INSERT INTO PESSOA (COD) VALUES (1)"));
    try {
        f.connection().Execute(QStringLiteral("INSERT INTO PESSOA (COD) VALUES (1)"));
        // Handlers are tried in order: the lock conflict is caught first to show that a duplicate
        // key is not taken for one, and must fall through to the general server error.
        QFAIL("duplicate key accepted");
    } catch (const LockConflict &) {
        QFAIL("a constraint is no lock conflict");
    } catch (const ServerError &e) {
        QVERIFY2(e.message().contains(QStringLiteral("PRIMARY")) ||
                     e.message().contains(QStringLiteral("PESSOA")),
                 qPrintable(e.message()));
        QVERIFY(!e.codes().empty());
    }
    // This one fails while the statement is prepared, not while it runs, and must reach the caller
    // as the same class.
    QVERIFY_THROWS_EXCEPTION(ServerError,
                             f.connection().Execute(QStringLiteral("SELECT * FROM NAO_EXISTE")));
}

namespace {
// message() is the sentence with the server's text below it, or that text alone.
void checkWording(const ServerError &e, const QString &serverSays, const QString &sentence) {
    // Without a sentence the heading is empty, each message starts with it, and the whole message
    // counts as the server's text. With one, the text is what follows the sentence and the blank
    // line.
    const QString heading = sentence.isEmpty() ? QString() : sentence + QStringLiteral("\n\n");
    QVERIFY2(e.message().startsWith(heading), qPrintable(e.message()));
    const QString serverText = e.message().mid(heading.size());
    // The server writes in English, so an ã in its part means that Portuguese wording slipped in
    // there. A failed check returns only from this helper, but Qt Test still marks the test as
    // failed.
    QVERIFY2(serverText.contains(serverSays) && !serverText.contains(u'\u00e3'),
             qPrintable(e.message()));
}
} // namespace

// The texts a user meets most come with a sentence in Portuguese above the server's own.
void TestDbCore::commonServerTextsGetAPortugueseSentence_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("serverSays");
    QTest::addColumn<QString>("sentence");
    const QString tooBig = QStringLiteral(
        "Um valor não cabe no banco de dados: número grande demais, divisão por zero ou texto "
        "longo demais.");
    // Five letters for a CHAR(3). Firebird puts this under the same general arithmetic error as
    // the division by zero below, so the narrower sentence has to win over the broad one.
    QTest::newRow("texto longo demais")
        << "INSERT INTO PESSOA (COD, SIGLA) VALUES (2, 'ABCDE')"
        << "string right truncation"
        << "Um texto é mais longo do que o banco de dados aceita nesse campo.";
    QTest::newRow("divisão por zero") << "SELECT 1 / 0 FROM RDB$DATABASE"
                                      << "arithmetic exception" << tooBig;
    // Code 1 is already there: the test inserts it before running the statement.
    QTest::newRow("chave repetida") << "INSERT INTO PESSOA (COD) VALUES (1)"
                                    << "violation of PRIMARY or UNIQUE KEY"
                                    << "Já existe um registro com a mesma chave no banco de dados.";
    // No PESSOA has code 99. The next row breaks the same key from the other side, as FILHO 10
    // depends on PESSOA 1; the sentence has to fit both.
    QTest::newRow("referência a um registro que não existe")
        << "INSERT INTO FILHO (COD, PESSOA) VALUES (1, 99)"
        << "violation of FOREIGN KEY"
        << "O registro se refere a outro que não existe no banco de dados, ou outros registros "
           "dependem dele.";
    QTest::newRow("registro de que outros dependem")
        << "DELETE FROM PESSOA WHERE COD = 1"
        << "violation of FOREIGN KEY"
        << "O registro se refere a outro que não existe no banco de dados, ou outros registros "
           "dependem dele.";
    // PESSOA 1 exists, so the foreign key is satisfied and only the negative QTD is at fault.
    QTest::newRow("regra do banco") << "INSERT INTO FILHO (COD, PESSOA, QTD) VALUES (2, 1, -1)"
                                    << "CHECK constraint"
                                    << "Um valor não atende a uma regra do banco de dados.";
    QTest::newRow("obrigatório vazio")
        << "INSERT INTO FILHO (COD) VALUES (NULL)"
        << "validation error"
        << "Um campo obrigatório ficou vazio, ou um valor não é aceito pelo banco de dados.";
    QTest::newRow("conversão")
        << "SELECT CAST('x' AS INTEGER) FROM RDB$DATABASE"
        << "conversion error"
        << "Um valor não pôde ser convertido para o tipo do campo no banco de dados.";
    QTest::newRow("tabela que o banco não tem")
        << "SELECT * FROM NAO_EXISTE"
        << "Table unknown"
        << "O banco de dados não tem uma tabela, coluna ou procedimento que o programa usa: "
           "confira se ele está atualizado.";
    // An error with no sentence of its own: the message must be the server's text alone.
    QTest::newRow("erro de sintaxe, só o texto do servidor") << "SELECT FROM"
                                                             << "Token unknown"
                                                             << "";
}

void TestDbCore::commonServerTextsGetAPortugueseSentence() {
    QFETCH(QString, sql);
    QFETCH(QString, serverSays);
    QFETCH(QString, sentence);
    ztest::TempDatabase f(schema);
    // FILHO and the two rows are what the statements of the table count on. PESSOA 1 goes in
    // first, because FILHO 10 refers to it.
    f.connection().Execute(QStringLiteral("CREATE TABLE FILHO (COD INTEGER NOT NULL PRIMARY KEY, "
                                          "PESSOA INTEGER REFERENCES PESSOA (COD), QTD INTEGER "
                                          "CHECK (QTD IS NULL OR QTD >= 0))"));
    f.connection().Execute(QStringLiteral("INSERT INTO PESSOA (COD) VALUES (1)"));
    f.connection().Execute(QStringLiteral("INSERT INTO FILHO (COD, PESSOA) VALUES (10, 1)"));
    try {
        f.connection().Execute(sql);
        QFAIL("the server accepted it");
    } catch (const ServerError &e) {
        checkWording(e, serverSays, sentence);
    }
}

// Texts of the client library about the state of a statement or of itself.
void TestDbCore::commonLibraryTextsGetAPortugueseSentence_data() {
    QTest::addColumn<qint64>("code");
    QTest::addColumn<QString>("serverText");
    QTest::addColumn<QString>("sentence");
    const QString statement = QStringLiteral(
        "Uma consulta ao banco de dados deixou de valer (a conexão pode ter sido refeita): tente "
        "de novo; se o erro continuar, feche a tela e abra-a de novo.");
    // Two different codes lead to the same sentence, since the user can do the same about both.
    QTest::newRow("resultset") << qint64(335545049) << "Invalid resultset interface" << statement;
    QTest::newRow("cursor sem nome")
        << qint64(336003089) << "Empty cursor name is not allowed" << statement;
    QTest::newRow("texto longo para a biblioteca")
        << qint64(335544382) << "Firebird::string - length exceeds predefined limit"
        << "Um texto é longo demais para a biblioteca do banco de dados.";
    // Code 0 means that no code is passed at all, so the sentence has to be found from the text.
    QTest::newRow("erro desconhecido") << qint64(0) << "Unknown error"
                                       << "O banco de dados informou um erro sem descrição.";
}

void TestDbCore::commonLibraryTextsGetAPortugueseSentence() {
    QFETCH(qint64, code);
    QFETCH(QString, serverText);
    QFETCH(QString, sentence);
    try {
        // No database is needed: the code and the text are handed over as if the library had
        // reported them, and the resulting message is checked like one from the server.
        throwServerError(serverText, code ? std::vector<std::intptr_t>{std::intptr_t(code)}
                                          : std::vector<std::intptr_t>{});
    } catch (const ServerError &e) {
        checkWording(e, serverText, sentence);
    }
}

// Makes a main() with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestDbCore)
#include "tst_db_core.moc"
