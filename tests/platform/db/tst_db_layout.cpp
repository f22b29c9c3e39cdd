// Record layouts: the fields a query declares from one, and the four statements of a table
// written from one, which save only the changed columns of a row with a compound key.

#include "platform/db/Database.h"
#include "platform/db/DeclareFields.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/SelectSql.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>

using namespace zdb;

// Lets a pointer to a layout travel in a Qt Test data column. The macro has to stand outside any
// namespace; the layouts are constants that last as long as the program, so the pointers stay
// valid.
Q_DECLARE_METATYPE(const TableLayout *)

namespace {

// In each row: name, type, size, scale and whether a value is required. What is left out takes its
// default, so NOME and VALOR are optional.
constexpr ColumnLayout CadColumns[] = {
    {"COD", FieldType::Integer, 0, 0, true},
    {"NOME", FieldType::String, 40},
    {"VALOR", FieldType::Numeric, 18, 2},
};
constexpr const char *CadKey[] = {"COD"};
constexpr TableLayout Cad{"CAD", CadColumns, CadKey, "GEN_CAD"};

// Variables per company: a key of two columns.
constexpr ColumnLayout VarColumns[] = {
    {"CODEMPRESA", FieldType::Integer, 0, 0, true},
    {"NOME", FieldType::String, 20, 0, true},
    {"VALOR", FieldType::String, 30},
    {"OBS", FieldType::String, 30},
};
constexpr const char *VarKey[] = {"CODEMPRESA", "NOME"};
constexpr TableLayout Var{"VAR", VarColumns, VarKey, nullptr};

// Checked while compiling: Through() keeps the columns up to and including the one named, here
// three of the four.
static_assert(Var.Through("VALOR").columns.size() == 3);

// One CHAR and one VARCHAR column, for the tests that tell a blank from a NULL.
constexpr ColumnLayout SigColumns[] = {
    {"COD", FieldType::Integer, 0, 0, true},
    {"SIGLA", FieldType::FixedChar, 3},
    {"NOME", FieldType::String, 20},
};
constexpr const char *SigKey[] = {"COD"};
constexpr TableLayout Sig{"SIG", SigColumns, SigKey, nullptr};

} // namespace

// The tests of statements, selects and fields compare what is built from a layout and open no
// database; the two that save rows create their own.
class TestDbLayout : public QObject {
    Q_OBJECT
private slots:
    void statementsFromLayout_data();
    void statementsFromLayout();
    void fieldsFromLayout();
    void selectsFromLayout();
    void savesOnlyTheChangedColumnsByTheCompoundKey();
    void blankAndNullAreDifferentValues_data();
    void blankAndNullAreDifferentValues();
};

void TestDbLayout::statementsFromLayout_data() {
    QTest::addColumn<const TableLayout *>("layout");
    QTest::addColumn<QStringList>("refresh");
    QTest::addColumn<QStringList>("modify");
    QTest::addColumn<QStringList>("insert");
    QTest::addColumn<QStringList>("remove");
    // The WHERE of the update and of the delete uses the OLD_ values, the key as it was read,
    // while SET takes the new ones: a row is still found when its key is edited. The refresh looks
    // for the current key.
    QTest::newRow("one key column")
        << &Cad << QStringList{"SELECT COD, NOME, VALOR FROM CAD", "WHERE COD = :COD"}
        << QStringList{"UPDATE CAD SET", "  COD = :COD,\n  NOME = :NOME,\n  VALOR = :VALOR",
                       "WHERE COD = :OLD_COD"}
        << QStringList{"INSERT INTO CAD", "  (COD, NOME, VALOR)", "VALUES",
                       "  (:COD, :NOME, :VALOR)"}
        << QStringList{"DELETE FROM CAD", "WHERE COD = :OLD_COD"};
    // With two key columns the conditions are joined by AND in each of the three statements that
    // look for a row.
    QTest::newRow("two key columns")
        << &Var
        << QStringList{"SELECT CODEMPRESA, NOME, VALOR, OBS FROM VAR",
                       "WHERE CODEMPRESA = :CODEMPRESA AND NOME = :NOME"}
        << QStringList{"UPDATE VAR SET",
                       "  CODEMPRESA = :CODEMPRESA,\n  NOME = :NOME,\n  VALOR = :VALOR,\n"
                       "  OBS = :OBS",
                       "WHERE CODEMPRESA = :OLD_CODEMPRESA AND NOME = :OLD_NOME"}
        << QStringList{"INSERT INTO VAR", "  (CODEMPRESA, NOME, VALOR, OBS)", "VALUES",
                       "  (:CODEMPRESA, :NOME, :VALOR, :OBS)"}
        << QStringList{"DELETE FROM VAR",
                       "WHERE CODEMPRESA = :OLD_CODEMPRESA AND NOME = :OLD_NOME"};
}

void TestDbLayout::statementsFromLayout() {
    QFETCH(const TableLayout *, layout);
    UpdateSql up;
    up.SetFromLayout(*layout);
    // QTEST compares with the column of that name in the current data row.
    QTEST(up.RefreshSQL(), "refresh");
    QTEST(up.ModifySQL(), "modify");
    QTEST(up.InsertSQL(), "insert");
    QTEST(up.DeleteSQL(), "remove");
}

// A table's columns by name, with a condition and an order when given; a procedure called
// with its parameters by name.
void TestDbLayout::selectsFromLayout() {
    QCOMPARE(SelectFrom(Cad), QStringList{"SELECT COD, NOME, VALOR FROM CAD"});
    // Cut at NOME, the second column, so VALOR and OBS are not selected.
    QCOMPARE(SelectFrom(Var.Through("NOME"), "CODEMPRESA = :CODEMPRESA", "NOME"),
             (QStringList{"SELECT CODEMPRESA, NOME FROM VAR", "WHERE CODEMPRESA = :CODEMPRESA",
                          "ORDER BY NOME"}));
    // An empty condition leaves out the WHERE line altogether, and the order still follows.
    QCOMPARE(SelectFrom(Cad, {}, "NOME DESC"),
             (QStringList{"SELECT COD, NOME, VALOR FROM CAD", "ORDER BY NOME DESC"}));
    constexpr ColumnLayout params[] = {{"DATAI", FieldType::Date}, {"CODIGO", FieldType::Integer}};
    // The last member chooses the form: true selects from the procedure, false executes it.
    // Without parameters the parentheses go too.
    QCOMPARE(CallOf(ProcedureLayout{"SPTOTAL", params, CadColumns, true}),
             QStringLiteral("SELECT * FROM SPTOTAL(:DATAI, :CODIGO)"));
    QCOMPARE(CallOf(ProcedureLayout{"SPLISTA", {}, CadColumns, true}),
             QStringLiteral("SELECT * FROM SPLISTA"));
    QCOMPARE(CallOf(ProcedureLayout{"SPGRAVA", params, {}, false}),
             QStringLiteral("EXECUTE PROCEDURE SPGRAVA(:DATAI, :CODIGO)"));
}

// Name, type, size, scale and NOT NULL as required, in order; a leading part of a layout.
void TestDbLayout::fieldsFromLayout() {
    // The query is never opened; the fields come from the layout alone.
    Query q;
    DeclareFields(q, Cad);
    QCOMPARE(q.FieldCount(), 3);
    const Field *cod = q.Fields().at(0), *nome = q.Fields().at(1), *valor = q.Fields().at(2);
    QCOMPARE(cod->FieldName(), QStringLiteral("COD"));
    QCOMPARE(cod->DataType(), FieldType::Integer);
    QVERIFY(cod->Required());
    QCOMPARE(nome->DataType(), FieldType::String);
    QCOMPARE(nome->Size(), 40);
    QVERIFY(!nome->Required());
    QCOMPARE(valor->DataType(), FieldType::Numeric);
    QCOMPARE(valor->Size(), 18);
    QCOMPARE(valor->Scale(), 2);

    // A part of a layout declares just its own fields, ending with the column named.
    Query parte;
    DeclareFields(parte, Var.Through("NOME"));
    QCOMPARE(parte.FieldCount(), 2);
    QCOMPARE(parte.Fields().at(1)->FieldName(), QStringLiteral("NOME"));
}

// A row found by both key columns is inserted, then saved with only the column that changed:
// a column another workstation wrote meanwhile keeps its value. Refresh reads it back; delete
// removes that row alone.
void TestDbLayout::savesOnlyTheChangedColumnsByTheCompoundKey() {
    // Row B shares the first half of the key with the row the test adds. It must come out
    // untouched, which a statement using CODEMPRESA alone would not allow.
    ztest::TempDatabase fx(
        {QStringLiteral("CREATE TABLE VAR (CODEMPRESA INTEGER NOT NULL, NOME "
                        "VARCHAR(20) NOT NULL, VALOR VARCHAR(30), OBS VARCHAR(30), "
                        "PRIMARY KEY (CODEMPRESA, NOME))"),
         QStringLiteral("INSERT INTO VAR VALUES (1, 'B', 'outra', NULL)")});
    Query q;
    UpdateSql up;
    q.SetDatabase(&fx.connection());
    q.SetTransaction(&fx.transaction());
    q.SetSQL({QStringLiteral("SELECT * FROM VAR WHERE CODEMPRESA = 1 ORDER BY NOME")});
    DeclareFields(q, Var);
    up.SetFromLayout(Var);
    q.SetUpdateObject(&up);
    // With cached updates Post and Delete only record the change; the two handlers below apply it
    // at once, so each one reaches the database inside the open transaction.
    q.SetCachedUpdates(true);
    q.AfterPost = [](Query &self) { self.ApplyUpdates(); };
    q.AfterDelete = [](Query &self) { self.ApplyUpdates(); };
    q.Open();

    q.Insert();
    q.FieldByName(QStringLiteral("CODEMPRESA"))->SetAsInteger(1);
    q.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("A"));
    q.FieldByName(QStringLiteral("VALOR"))->SetAsString(QStringLiteral("um"));
    q.Post();
    // Until this commit the other connection cannot see row A, and its update would change
    // nothing.
    fx.transaction().CommitRetaining();

    auto other = fx.connect();
    other->Execute(
        QStringLiteral("UPDATE VAR SET OBS = 'de lá' WHERE CODEMPRESA = 1 AND NOME = 'A'"));

    // The query still stands on row A as it was inserted, with OBS empty; it knows nothing yet of
    // what the other connection wrote.
    q.Edit();
    q.FieldByName(QStringLiteral("VALOR"))->SetAsString(QStringLiteral("dois"));
    // Only VALOR differs from what was read, so only it is written. The whole statement of the
    // layout would also put the old, empty OBS back over 'de lá'. The check on the next line sees
    // the new OBS because the row is read again after saving.
    q.Post();
    QCOMPARE(q.FieldByName(QStringLiteral("OBS"))->AsString(), QStringLiteral("de lá"));
    fx.transaction().CommitRetaining();
    // Reads the row from the database itself, not from the query's copy; the list is empty when
    // there is no such row.
    const auto valorObs = [&](const char *nome) {
        return fx.connection().Execute(
            QStringLiteral("SELECT VALOR, OBS FROM VAR WHERE CODEMPRESA = 1 AND "
                           "NOME = ?"),
            {QString::fromLatin1(nome)});
    };
    const QVariantList a = valorObs("A");
    QCOMPARE(a.value(0).toString(), QStringLiteral("dois"));
    QCOMPARE(a.value(1).toString(), QStringLiteral("de lá"));

    // The delete acts on the current row, so the query is first placed on A by name.
    QVERIFY(q.Locate(QStringLiteral("NOME"), QStringLiteral("A")));
    q.Delete();
    fx.transaction().CommitRetaining();
    QVERIFY(valorObs("A").isEmpty());
    const QVariantList b = valorObs("B");
    QCOMPARE(b.value(0).toString(), QStringLiteral("outra"));
    QVERIFY(b.value(1).isNull());
}

void TestDbLayout::blankAndNullAreDifferentValues_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("read");
    QTest::addColumn<QVariant>("typed");
    // The first holds nothing at all and stands for NULL; the second holds a text without
    // characters. The test tells them apart by isNull().
    const QVariant null, blank(QString{});
    // Both directions for both types: a blank in a CHAR(3) comes back as three spaces, in a
    // VARCHAR as no characters, and neither may pass for NULL.
    QTest::newRow("CHAR nulo para branco") << "SIGLA" << null << blank;
    QTest::newRow("CHAR branco para nulo") << "SIGLA" << blank << null;
    QTest::newRow("VARCHAR nulo para vazio") << "NOME" << null << blank;
    QTest::newRow("VARCHAR vazio para nulo") << "NOME" << blank << null;
}

// A text column changed from NULL to blank, or back, is a change: it is written.
void TestDbLayout::blankAndNullAreDifferentValues() {
    QFETCH(QString, column);
    QFETCH(QVariant, read);
    QFETCH(QVariant, typed);
    ztest::TempDatabase fx(
        {QStringLiteral("CREATE TABLE SIG (COD INTEGER NOT NULL PRIMARY KEY, SIGLA CHAR(3), "
                        "NOME VARCHAR(20))")});
    // A column name cannot be a parameter, so it is put into the text; the value still goes as
    // one.
    fx.connection().Execute(QStringLiteral("INSERT INTO SIG (COD, %1) VALUES (1, ?)").arg(column),
                            {read});
    Query q;
    UpdateSql up;
    q.SetDatabase(&fx.connection());
    q.SetSQL({QStringLiteral("SELECT * FROM SIG")});
    DeclareFields(q, Sig);
    up.SetFromLayout(Sig);
    // No cached updates and no handlers here: Post itself has to write the change through the
    // update object.
    q.SetUpdateObject(&up);
    q.Open();
    // First the starting point: the field must already tell NULL from blank as read, or the change
    // below would prove nothing.
    QCOMPARE(q.FieldByName(column)->IsNull(), read.isNull());
    q.Edit();
    q.FieldByName(column)->SetValue(typed);
    q.Post();
    fx.transaction().CommitRetaining();
    // The server is asked whether the column is NULL, so the answer does not depend on how a field
    // or a QVariant shows a blank. If the edit had been taken for no change, the old state would
    // still be there.
    QCOMPARE(fx.connection()
                 .Execute(QStringLiteral("SELECT %1 IS NULL FROM SIG").arg(column))
                 .value(0)
                 .toBool(),
             typed.isNull());
}

QTEST_GUILESS_MAIN(TestDbLayout)
#include "tst_db_layout.moc"
