/*
 * Builds the employee and city tables, fills them, and wires one query and one data source to
 * each, so that a test can attach controls and then open the data. Both queries share the default
 * transaction of the temporary database, and employee edits are written through a single update
 * object. Construction opens neither query; openEmployees() opens the employees and sets their
 * field formats, while the cities are left to the test. stored() reads outside that shared
 * transaction, to compare what the controls show with what was committed.
 */
#pragma once
// A throwaway embedded database (ztest::TempDatabase) with a small employee table and a city
// table, for the data-aware controls.

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"
#include "tests/support/TestDatabase.h"

namespace controlstest {

// The queries and data sources hold pointers to sibling members, so an instance has to outlive the
// controls bound to it.
class ControlsDb {
public:
    // `employees` rows in EMP (every seventh inactive), three cities.
    explicit ControlsDb(int employees)
        : file({QStringLiteral(
                    "CREATE TABLE EMP (CODFUNCIONARIO INTEGER NOT NULL PRIMARY KEY, NOME "
                    "VARCHAR(40),"
                    " STATUS CHAR(1), SALARIO DOUBLE PRECISION, COMISSAO DOUBLE PRECISION,"
                    " VALOR NUMERIC(18,2), DATAADMISSAO DATE, CODCIDADE INTEGER, TIPOCOMISSAO "
                    "CHAR(1), ACRESDESC CHAR(1), FOLHA CHAR(1))"),
                QStringLiteral("CREATE TABLE CIDADES (CODCIDADE INTEGER NOT NULL PRIMARY KEY, "
                               "DESCRICAO VARCHAR(40))")}),
          db(file.connection()), tr(file.transaction()) {
        db.Execute(QStringLiteral("INSERT INTO CIDADES VALUES (1, 'CAMPINAS')"));
        db.Execute(QStringLiteral("INSERT INTO CIDADES VALUES (2, 'JUNDIAÍ')"));
        db.Execute(QStringLiteral("INSERT INTO CIDADES VALUES (3, 'SÃO PAULO')"));
        // One server-side block inserts all the rows in a single call. Row 7, for example, becomes
        // 'FUNCIONARIO 000007' with status 'I', salary 1007 and city 1 + 7 mod 3 = 2. With
        // employees at 0 the loop never runs and the table stays empty. The lone '%' stored in
        // TIPOCOMISSAO survives arg(), which replaces only a percent sign followed by a digit.
        db.Execute(
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN"
                           " WHILE (I <= %1) DO BEGIN"
                           "  INSERT INTO EMP VALUES (:I, 'FUNCIONARIO ' || LPAD(:I, 6, '0'),"
                           "   IIF(MOD(:I, 7) = 0, 'I', 'A'), 1000 + :I, 1234.56, 1234.56,"
                           "   DATE '2005-02-01', 1 + MOD(:I, 3), '%', 'D', 'N');"
                           "  I = I + 1; END END")
                .arg(employees));

        // The key is matched by its old value and is not in the SET list, so an edit of
        // CODFUNCIONARIO is not written.
        update.SetModifySQL(
            {QStringLiteral("UPDATE EMP SET NOME = :NOME, STATUS = :STATUS, SALARIO = :SALARIO, "
                            "COMISSAO = :COMISSAO,"
                            " VALOR = :VALOR, DATAADMISSAO = :DATAADMISSAO, CODCIDADE = :CODCIDADE,"
                            " TIPOCOMISSAO = :TIPOCOMISSAO, ACRESDESC = :ACRESDESC, FOLHA = :FOLHA"
                            " WHERE CODFUNCIONARIO = :OLD_CODFUNCIONARIO")});
        // Only three columns are inserted; whatever else was typed into a new row is left NULL on
        // the server.
        update.SetInsertSQL({QStringLiteral("INSERT INTO EMP (CODFUNCIONARIO, NOME, STATUS) VALUES "
                                            "(:CODFUNCIONARIO, :NOME, :STATUS)")});
        update.SetDeleteSQL(
            {QStringLiteral("DELETE FROM EMP WHERE CODFUNCIONARIO = :OLD_CODFUNCIONARIO")});
        employees_.SetDatabase(&db);
        employees_.SetTransaction(&tr);
        employees_.SetUpdateObject(&update);
        employees_.SetSQL(
            {QStringLiteral("SELECT * FROM EMP"), QStringLiteral("ORDER BY CODFUNCIONARIO")});
        cities_.SetDatabase(&db);
        cities_.SetTransaction(&tr);
        cities_.SetSQL({QStringLiteral("SELECT * FROM CIDADES ORDER BY DESCRICAO")});
        dsEmployees.SetDataSet(&employees_);
        dsCities.SetDataSet(&cities_);
    }

    // Opens the employees with the presentation the screens give such fields.
    zdb::Query &openEmployees() {
        // Comes first because no fields are declared for this query: the lookups below rely on
        // those the opened result set provides.
        employees_.Open();
        employees_.FieldByName(QStringLiteral("COMISSAO"))
            ->SetDisplayFormat(QStringLiteral("###,##0.00"));
        // VALOR and COMISSAO both hold 1234.56 in the rows inserted at construction, so the two
        // presentations can be compared on the same number.
        employees_.FieldByName(QStringLiteral("VALOR"))->SetCurrency(true);
        employees_.FieldByName(QStringLiteral("DATAADMISSAO"))
            ->SetEditMask(QStringLiteral("!99/99/00;1;_"));
        employees_.FieldByName(QStringLiteral("CODFUNCIONARIO"))
            ->SetDisplayLabel(QStringLiteral("Código"));
        employees_.FieldByName(QStringLiteral("NOME"))->SetDisplayLabel(QStringLiteral("Nome"));
        return employees_;
    }
    zdb::Query &employees() { return employees_; }
    zdb::Query &cities() { return cities_; }

    // A value as stored on the server (read in a transaction of its own).
    QVariant stored(const QString &column, int code) {
        // Changes posted through the shared transaction but not yet committed are not visible
        // here, so commit before checking them.
        zdb::Transaction reader(&db);
        zdb::Query q;
        q.SetDatabase(&db);
        q.SetTransaction(&reader);
        // The column name is pasted into the text, since a parameter can stand only for a value;
        // the code is bound as one.
        q.SetSQL({QStringLiteral("SELECT %1 FROM EMP WHERE CODFUNCIONARIO = :CODE").arg(column)});
        q.ParamByName(QStringLiteral("CODE")).SetValue(code);
        q.Open();
        // Copied out before the query closes. An unknown code gives an invalid QVariant.
        const QVariant v = q.IsEmpty() ? QVariant() : q.Fields().at(0)->Value();
        q.Close();
        reader.Commit();
        return v;
    }

    // Must stay ahead of db and tr, which are bound to objects it owns: members are initialised in
    // declaration order.
    ztest::TempDatabase file;
    zdb::Database &db;
    zdb::Transaction &tr; // the default transaction
    zdb::UpdateSql update;
    zdb::DataSource dsEmployees;
    zdb::DataSource dsCities;

private:
    // Declared last, so the queries are destroyed first, while the transaction, database and
    // update object they were given still exist.
    zdb::Query employees_;
    zdb::Query cities_;
};

} // namespace controlstest
