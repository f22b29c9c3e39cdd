// TDm against a throwaway demo database, connected through the workstation's settings file.

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "platform/db/Errors.h"
#include "platform/forms/MessageBox.h"
#include "shared/Ufuncoes.h"
#include "tests/payroll/data/EstacaoTeste.h"
#include "tests/payroll/data/ModuloTeste.h"
#include "zelvora_build_config.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

using zforms::ScriptedPrompts;

// One station and its database serve the entire run, while init and cleanup give each case, and
// each data row of a case, a fresh TDm. Changes a case makes to the module's SQL or fields
// therefore end with it, but rows it commits stay for the cases after it unless it removes them.
// Checks on the module are made through Dm, and checks on what was stored go through estacao,
// which has a connection of its own.
class TstDm : public QObject {
    Q_OBJECT

    std::unique_ptr<EstacaoTeste> estacao;

    // Takes plain character names, so literals and the schema's name constants can be passed
    // alike.
    zdb::Field *Campo(zdb::Query &q, const char *nome) {
        return q.FieldByName(QString::fromLatin1(nome));
    }

    // Connects again from the settings file as it is now. Cases call it after changing rows the
    // module reads while it is being created, or after switching to another station. Deleting a
    // null Dm does nothing.
    void NovoDm() {
        delete Dm;
        Dm = new TDm();
    }

private slots:
    // The station must exist before the first init, because TDm connects through the settings file
    // the station writes.
    void initTestCase() {
        estacao = std::make_unique<EstacaoTeste>();
        // Users for the login and access cases: no rights row and no full access (the server
        // answers an empty PERMITIDO), and a login holding an apostrophe.
        estacao->Executa(QStringLiteral("INSERT INTO USUARIOS (CODUSUARIO, LOGIN, SENHA, "
                                        "ACESSOTOTAL) VALUES (7, 'SEMDIREITO', NULL, 'N')"));
        estacao->Executa(QStringLiteral("INSERT INTO USUARIOS (CODUSUARIO, LOGIN, SENHA, "
                                        "ACESSOTOTAL) VALUES (8, 'D''AVILA', NULL, 'S')"));
    }
    void init() { NovoDm(); }
    // Dm goes back to null so that the delete in the next NovoDm does not free the same module
    // twice. A case may also have deleted it already.
    void cleanup() {
        delete Dm;
        Dm = nullptr;
    }
    // By now cleanup has freed the last module, so nothing of the module is still connected when
    // the database goes away.
    void cleanupTestCase() { estacao.reset(); }

    // The location rule named DIR/zelvora/dados/zelvora.gdb; the four fixed datasets are open,
    // the branches those of the current company.
    void criacao() {
        QVERIFY(Dm->Db.Connected());
        QVERIFY(Dm->Db.DatabaseName().endsWith(QLatin1String("/zelvora/dados/zelvora.gdb")));
        for (zdb::Query *q :
             {&Dm->QConfiguracoes, &Dm->QEmpresa, &Dm->QFiliais, &Dm->QConfEstacaoZelvora})
            QVERIFY(q->Active());
        // These wait for a screen to ask for them; creation leaves them closed.
        for (zdb::Query *q :
             {&Dm->QFuncionarios, &Dm->QCargos, &Dm->QMovFuncionarios, &Dm->QUsuarioLogado})
            QVERIFY(!q->Active());
        // Fetches the rest of the rows first, so that the count and the loop cover the full
        // result.
        Dm->QFiliais.FetchAll();
        QCOMPARE(Dm->QFiliais.RecordCount(), 2);
        for (int i = 0; i < Dm->QFiliais.RecordCount(); ++i)
            QCOMPARE(Dm->QFiliais.RowValue(i, Campo(Dm->QFiliais, "CODEMPRESA")).toInt(), 1);
        // QMovFuncionarios is closed, as checked above, so its labels, masks and required flags
        // come from the module's own field definitions and not from a result set.
        QCOMPARE(Campo(Dm->QMovFuncionarios, "CODTIPOMOVFUNC")->DisplayLabel(),
                 QStringLiteral("Tipo"));
        QVERIFY(Campo(Dm->QMovFuncionarios, "CODTIPOMOVFUNC")->Required());
        QCOMPARE(Campo(Dm->QSpMov, "DESCTIPOMOV")->DisplayLabel(), QStringLiteral("Tipo de Mov."));
        QCOMPARE(Campo(Dm->QTotalMovFunc, "TOTALSALARIO")->DisplayFormat(),
                 QStringLiteral("###,##0.00"));
        QCOMPARE(Campo(Dm->QMovFuncionarios, "DATA")->EditMask(), QStringLiteral("!99/99/00;1;_"));
    }

    // Every money field of the data module takes only what the procedures compute with and
    // stores -0 as 0; the same checks whoever sets the value (a control or code).
    void camposMonetarios_data() {
        // The rotulo column is the field's display label, which the error message quotes in place
        // of the column name.
        QTest::addColumn<QString>("dataset");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("SALARIO") << "QFuncionarios"
                                 << "SALARIO"
                                 << "Salário";
        QTest::newRow("DESCONTOMAX") << "QFuncionarios"
                                     << "DESCONTOMAX"
                                     << "Des. Max.";
        QTest::newRow("COMISSAO") << "QFuncionarios"
                                  << "COMISSAO"
                                  << "Comissão";
        QTest::newRow("VALOR") << "QMovFuncionarios"
                               << "VALOR"
                               << "Valor";
    }
    void camposMonetarios() {
        QFETCH(QString, dataset);
        QFETCH(QString, campo);
        QFETCH(QString, rotulo);
        zdb::Query &q =
            dataset == QLatin1String("QFuncionarios") ? Dm->QFuncionarios : Dm->QMovFuncionarios;
        // The row appended here exists to give the field somewhere to store a value. It is
        // cancelled at the end and never posted.
        Dm->AbreQuery(q, false);
        q.Append();
        zdb::Field *f = q.FieldByName(campo);
        // One thousand million is a single cent above the largest accepted value, 999,999,999.99,
        // and its negative is a cent below the smallest. 1e22 stands for values far outside the
        // range.
        for (double fora : {1e22, 1000000000.0, -1000000000.0}) {
            try {
                f->SetAsFloat(fora);
                QFAIL(qPrintable(QStringLiteral("%1 aceito").arg(fora)));
            } catch (const zdb::DataError &e) {
                // The full text is compared, so the label and the limits, written with points for
                // thousands and a comma for cents, are part of the check.
                QCOMPARE(
                    e.message(),
                    QStringLiteral("O valor do campo \"%1\" deve estar entre -999.999.999,99 e "
                                   "999.999.999,99.")
                        .arg(rotulo));
            }
        }
        f->SetAsFloat(999999999.99);
        QCOMPARE(f->AsFloat(), 999999999.99);
        // -0.0 and 0.0 compare as equal, so a comparison of values would pass either way. The sign
        // bit tells whether the zero was really normalised.
        f->SetAsFloat(-0.0);
        QVERIFY(!std::signbit(f->AsFloat()));
        q.Cancel();
    }

    // Two opens and one close leave the query open; the second close closes and unprepares
    // it; an open query is not reopened.
    void contadorDeAberturas() {
        // Follows the open count through 1, 2, 1 and 0, and uses a row inserted from outside to
        // tell whether an open ran the query again.
        zdb::Query &q = Dm->QCargos;
        Dm->AbreQuery(q, true);
        // Opening with true leaves all the rows fetched, so linhas is the full count of the table
        // and not of a first batch.
        QVERIFY(q.AllFetched());
        const int linhas = q.RecordCount();
        estacao->Executa(
            QStringLiteral("INSERT INTO CARGOS (CODCARGO, DESCRICAO) VALUES (900, 'Temporário')"));
        // The table now has one row more than the list. If linhas is 12, running the query again
        // would show 13; the count staying at 12 shows that this open only raised the counter.
        Dm->AbreQuery(q, true);
        QCOMPARE(Dm->Aberturas(q), 2);
        QCOMPARE(q.RecordCount(), linhas);
        Dm->FechaQuery(q);
        QVERIFY(q.Active());
        QCOMPARE(Dm->Aberturas(q), 1);
        Dm->FechaQuery(q);
        QVERIFY(!q.Active());
        // The last close also drops the prepared statement, which Active alone would not show.
        QVERIFY(!q.Prepared());
        QCOMPARE(Dm->Aberturas(q), 0);
        // An unmatched close leaves no debt: the next open is closed by its own close.
        Dm->FechaQuery(q);
        Dm->AbreQuery(q, true);
        // Now the outside row appears, so the query did run again after its count had reached
        // zero.
        QCOMPARE(q.RecordCount(), linhas + 1);
        Dm->FechaQuery(q);
        QVERIFY(!q.Active());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // A new row draws its key at once (no change yet); a cancelled row has used its number;
    // a post is written at once and the retaining commit keeps the list open.
    void geradorELacuna() {
        // Two rows are appended and the first is cancelled, which shows that a number drawn from
        // the generator is not given back.
        zdb::Query &q = Dm->QCargos;
        Dm->AbreQuery(q, true);
        q.Append();
        const int primeiro = Campo(q, "CODCARGO")->AsInteger();
        QVERIFY(primeiro > 0);
        // Drawing the key must not count as an edit, otherwise a row the user never touched would
        // look changed.
        QVERIFY(!q.Modified());
        q.Cancel();
        q.Append();
        const int segundo = Campo(q, "CODCARGO")->AsInteger();
        // If the first row drew 12, this one draws 13 and 12 stays unused. The exact step of one
        // holds because nothing else draws from this generator in between.
        QCOMPARE(segundo, primeiro + 1);
        Campo(q, "DESCRICAO")->SetAsString(QStringLiteral("Conferente"));
        // The post writes through TsCadSimples, so that transaction has to be active before it.
        Dm->TsCadSimples.EnsureActive();
        q.Post();
        // Nothing is held back for a later apply: the row has reached the server, and the commit
        // is what makes it visible to others.
        QVERIFY(!q.UpdatesPending());
        Dm->TsCadSimples.CommitRetaining();
        QVERIFY(q.Active());
        // Read on the station's connection, so finding the description proves that the commit
        // happened and not just the post.
        QCOMPARE(estacao
                     ->Valor(QStringLiteral("SELECT DESCRICAO FROM CARGOS WHERE CODCARGO = :C"),
                             {segundo})
                     .toString(),
                 QStringLiteral("Conferente"));
        // The cancelled row never reached the table.
        QVERIFY(estacao
                    ->Valor(QStringLiteral("SELECT COUNT(*) FROM CARGOS WHERE CODCARGO = :C"),
                            {primeiro})
                    .toInt() == 0);
        Dm->FechaQuery(q);
    }

    // The values a new row starts with, and whether they count as a change.
    void valoresDeNovaLinha() {
        Dm->AbreQuery(Dm->QTipoMovFunc, true);
        Dm->QTipoMovFunc.Append();
        QCOMPARE(Campo(Dm->QTipoMovFunc, "TIPO")->AsString(), QStringLiteral("%"));
        QCOMPARE(Campo(Dm->QTipoMovFunc, "ACRESDESC")->AsString(), QStringLiteral("D"));
        QCOMPARE(Campo(Dm->QTipoMovFunc, "FOLHA")->AsString(), QStringLiteral("N"));
        // Unlike the key drawn in geradorELacuna, these starting values do mark the row as
        // changed.
        QVERIFY(Dm->QTipoMovFunc.Modified());
        Dm->QTipoMovFunc.Cancel();

        Dm->AbreQuery(Dm->QMovFuncionarios, false);
        // The list opens without rows when no employee has been chosen, and a row can still be
        // appended to it.
        QVERIFY(Dm->QMovFuncionarios.IsEmpty());
        Dm->QMovFuncionarios.Append();
        QCOMPARE(Campo(Dm->QMovFuncionarios, "DATA")->AsDate(), QDate::currentDate());
        QCOMPARE(Campo(Dm->QMovFuncionarios, "PAGO")->AsString(), QStringLiteral("N"));
        QVERIFY(!Campo(Dm->QMovFuncionarios, "CODMOVFUNCIONARIO")->IsNull());
        Dm->QMovFuncionarios.Cancel();

        Dm->AbreQuery(Dm->QFuncionarios, false);
        Dm->QFuncionarios.Append();
        QCOMPARE(Campo(Dm->QFuncionarios, "STATUS")->AsString(), QStringLiteral("A"));
        QCOMPARE(Campo(Dm->QFuncionarios, "LIXEIRA")->AsString(), QStringLiteral("N"));
        // The new employee gets the current company, which is 1 in the demo data.
        QCOMPARE(Campo(Dm->QFuncionarios, "CODEMPRESA")->AsInteger(), 1);
        Dm->QFuncionarios.Cancel();
    }

    // The movement takes the calculation mode of a type the filtered list holds; a type the
    // filter hides leaves it as it was.
    void modoDoTipoDeMovimento() {
        // The filter comes first because the movement looks its type up in this loaded list. Only
        // additions ("A") are left in it, so types 7 and 6 can be found and type 1, a discount,
        // cannot.
        Dm->FiltraTipoMov(QStringLiteral("A"));
        QVERIFY(Dm->QTipoMovFunc.AllFetched());
        QVERIFY(Dm->QTipoMovFunc.RecordCount() > 0);
        for (int i = 0; i < Dm->QTipoMovFunc.RecordCount(); ++i)
            QCOMPARE(Dm->QTipoMovFunc.RowValue(i, Campo(Dm->QTipoMovFunc, "ACRESDESC")).toString(),
                     QStringLiteral("A"));
        Dm->AbreQuery(Dm->QMovFuncionarios, false);
        Dm->QMovFuncionarios.Append();
        zdb::Field *tipoMov = Campo(Dm->QMovFuncionarios, "TIPOMOV");
        Campo(Dm->QMovFuncionarios, "CODTIPOMOVFUNC")->SetAsInteger(7); // Adicional Noturno, "%"
        QCOMPARE(tipoMov->AsString(), QStringLiteral("%"));
        // Type 1 has mode "$" in the table. Had it been copied, the next check would read "$"; it
        // still reads "%", left there by type 7.
        Campo(Dm->QMovFuncionarios, "CODTIPOMOVFUNC")->SetAsInteger(1); // Vale: a discount, "$"
        QCOMPARE(tipoMov->AsString(), QStringLiteral("%"));
        // A visible type after the hidden one shows that the field still follows the choice and
        // had not simply stopped at its first value.
        Campo(Dm->QMovFuncionarios, "CODTIPOMOVFUNC")->SetAsInteger(6); // Horas Extras, "$"
        QCOMPARE(tipoMov->AsString(), QStringLiteral("$"));
        Dm->QMovFuncionarios.Cancel();
    }

    void cidadeEFilialDoNovoFuncionario_data() {
        QTest::addColumn<QVariant>("filialEstacao"); // invalid: no configuration row
        QTest::addColumn<int>("cidade");
        QTest::addColumn<int>("filial");
        // Company 1 is in city 1; its branch 2 in city 6; FILIALPADRAO is set to 2 below;
        // branch 3 belongs to another company (city 5).
        QTest::newRow("estação sem filial") << QVariant(QMetaType(QMetaType::Int)) << 1 << 2;
        // The row above passes a null of type int, which is valid and inserts a configuration row
        // with CODFILIAL null. This one passes an invalid variant, so no configuration row is
        // inserted. Both fall back to FILIALPADRAO 2 and the company's city 1.
        QTest::newRow("sem configuração da estação") << QVariant() << 1 << 2;
        // Branch 2 belongs to company 1, so its own city, 6, replaces the company's.
        QTest::newRow("filial da empresa") << QVariant(2) << 6 << 2;
        // Branch 3 is kept as the employee's branch, but its city 5 is not used because it belongs
        // to company 2. The city stays that of company 1.
        QTest::newRow("filial de outra empresa") << QVariant(3) << 1 << 3;
    }
    void cidadeEFilialDoNovoFuncionario() {
        QFETCH(QVariant, filialEstacao);
        QFETCH(int, cidade);
        QFETCH(int, filial);
        estacao->Executa(QStringLiteral("UPDATE CONFIGURACOES SET FILIALPADRAO = 2"));
        // This runs again for each data row on the same database, where a plain insert would fail
        // on the key from the second time on.
        estacao->Executa(
            QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODFILIAL, CODEMPRESA, NOME, CODCIDADE) "
                           "VALUES (3, 2, 'Outra empresa', 5) MATCHING (CODFILIAL)"));
        // Clears the configuration left by the previous data row; the insert below uses the fixed
        // key 1.
        estacao->Executa(QStringLiteral("DELETE FROM CONFESTACAOZELVORA"));
        if (filialEstacao.isValid())
            estacao->Executa(
                QStringLiteral(
                    "INSERT INTO CONFESTACAOZELVORA (CODCONFESTACAOZELVORA, CODFILIAL, NOMEPC) "
                    "VALUES (1, ?, 'ESTACAO01')"),
                {filialEstacao});
        // The module made in init opened its configuration datasets before these updates. A new
        // one reads the rows just written.
        NovoDm();
        Dm->AbreQuery(Dm->QFuncionarios, false);
        Dm->QFuncionarios.Append();
        QCOMPARE(Campo(Dm->QFuncionarios, "CODCIDADE")->Value().toInt(), cidade);
        QCOMPARE(Campo(Dm->QFuncionarios, "CODFILIAL")->Value().toInt(), filial);
        Dm->QFuncionarios.Cancel();
    }

    // An empty mensagem means that no refusal text is compared for that row.
    void verificaAcesso_data() {
        QTest::addColumn<QString>("login"); // empty: nobody logged in
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<bool>("permitido");
        QTest::addColumn<QString>("mensagem");
        const QString folha = QStringLiteral("Folha de Pagamento");
        const QString acessar = QStringLiteral("Acessar");
        QTest::newRow("ninguém logado") << QString() << folha << acessar << true << QString();
        QTest::newRow("permitido")
            << QStringLiteral("ADMIN") << folha << acessar << true << QString();
        QTest::newRow("recusado")
            << QStringLiteral("CAIXA") << folha << acessar << false
            << QStringLiteral("Usuário não autorizado a  (Acessar)  (Folha de Pagamento)");
        // The text repeats the names exactly as the caller wrote them, although the server
        // receives them in capitals.
        QTest::newRow("recusado, caixa do chamador")
            << QStringLiteral("CAIXA") << QStringLiteral("folha de pagamento")
            << QStringLiteral("acessar") << false
            << QStringLiteral("Usuário não autorizado a  (acessar)  (folha de pagamento)");
        // This user has neither a rights row nor full access. The procedure then leaves PERMITIDO
        // empty, and that counts as allowed.
        QTest::newRow("PERMITIDO vazio")
            << QStringLiteral("SEMDIREITO") << folha << acessar << true << QString();
    }
    void verificaAcesso() {
        QFETCH(QString, login);
        QFETCH(QString, tabela);
        QFETCH(QString, acao);
        QFETCH(bool, permitido);
        QFETCH(QString, mensagem);
        // Set up before the calls, so that a message box opened by the access check would show up
        // in its messages.
        ScriptedPrompts caixas;
        // NINGUEM is not a login in the table. The query opens without a row, and that is how the
        // module knows that nobody is logged in.
        Dm->AbreUsuarioLogado(login.isEmpty() ? QStringLiteral("NINGUEM") : login,
                              QStringLiteral("LOGIN"));
        QCOMPARE(Dm->QUsuarioLogado.IsEmpty(), login.isEmpty());
        QCOMPARE(Dm->VerificaAcesso(tabela, acao), permitido);
        if (login.isEmpty()) {
            QVERIFY(!Dm->QVerificaAcesso.Active()); // the server was not asked
        } else {
            // The values are read back from the query's parameters after the call, which shows
            // what was really sent to the server.
            QCOMPARE(Dm->QVerificaAcesso.ParamByName(QStringLiteral("TABELA")).AsString(),
                     tabela.toUpper());
            QCOMPARE(Dm->QVerificaAcesso.ParamByName(QStringLiteral("ACAO")).AsString(),
                     acao.toUpper());
        }
        QVERIFY(caixas.messages.isEmpty()); // the screen that asked tells the user
        // AcessoNegado is static and builds the text from its two arguments alone, so a screen can
        // call it after receiving false.
        if (!mensagem.isEmpty())
            QCOMPARE(TDm::AcessoNegado(tabela, acao), mensagem);
    }

    // Only the letters a to z are upper-cased for the server; no answer row allows.
    void verificaAcessoNomesESemResposta() {
        Dm->AbreUsuarioLogado(QStringLiteral("CAIXA"), QStringLiteral("LOGIN"));
        // "Relatório" goes out as "RELATóRIO": the accented letter keeps its case while the plain
        // ones around it change. The same happens to "ação", which becomes "AçãO".
        Dm->VerificaAcesso(QStringLiteral("Relatório"), QStringLiteral("ação"));
        QCOMPARE(Dm->QVerificaAcesso.ParamByName(QStringLiteral("TABELA")).AsString(),
                 QStringLiteral("RELATóRIO"));
        QCOMPARE(Dm->QVerificaAcesso.ParamByName(QStringLiteral("ACAO")).AsString(),
                 QStringLiteral("AçãO"));
        // The condition is never true, so the query gives no row at all. This differs from
        // SEMDIREITO, where a row comes back with PERMITIDO empty. The altered SQL goes away with
        // this module in cleanup.
        Dm->QVerificaAcesso.SetSQL(
            {QStringLiteral("SELECT * FROM SPVERIFICAACESSO (:USUARIO, :TABELA, :ACAO)"),
             QStringLiteral("WHERE 1 = 0")});
        QVERIFY(
            Dm->VerificaAcesso(QStringLiteral("Folha de Pagamento"), QStringLiteral("Acessar")));
    }

    // The typed login reaches the server as a parameter value.
    void loginComApostrofo() {
        Dm->AbreUsuarioLogado(QStringLiteral("D'AVILA"), QStringLiteral("LOGIN"));
        QCOMPARE(Dm->QUsuarioLogado.RecordCount(), 1);
        QCOMPARE(Campo(Dm->QUsuarioLogado, "CODUSUARIO")->AsInteger(), 8);
        // Placed inside the statement, these apostrophes would close the literal and add a
        // condition of their own. As a parameter the text is compared whole and matches no login.
        Dm->AbreUsuarioLogado(QStringLiteral("X'OR'1'='1"), QStringLiteral("LOGIN"));
        QVERIFY(Dm->QUsuarioLogado.IsEmpty());
        // Without a login and a column there is no filter, so the list holds all four users: two
        // from the demo data and the two added in initTestCase.
        Dm->AbreUsuarioLogado(QString(), QString());
        Dm->QUsuarioLogado.FetchAll();
        QCOMPARE(Dm->QUsuarioLogado.RecordCount(), 4);
        // The second argument names the column to compare, which cannot travel as a parameter.
        // Text that is more than a column name is refused with DataError.
        QVERIFY_THROWS_EXCEPTION(
            zdb::DataError,
            Dm->AbreUsuarioLogado(QStringLiteral("ADMIN"), QStringLiteral("LOGIN=LOGIN OR 1")));
    }

    void registraLogin() {
        // The log may already have rows, so the case compares against the count before the call
        // and not against a fixed number.
        const int antes =
            estacao->Valor(QStringLiteral("SELECT COUNT(*) FROM LOGUSUARIOS")).toInt();
        Dm->RegistraLogin(1, QStringLiteral("S"));
        // Committed: another connection sees it.
        QCOMPARE(estacao->Valor(QStringLiteral("SELECT COUNT(*) FROM LOGUSUARIOS")).toInt(),
                 antes + 1);
        // Each use fills %1 with one column. Descending key order with ROWS 1 picks the newest
        // entry, which is the one just written.
        const QString ultimo =
            QStringLiteral("SELECT %1 FROM LOGUSUARIOS ORDER BY CODLOGUSUARIO DESC ROWS 1");
        QCOMPARE(estacao->Valor(ultimo.arg(QStringLiteral("CODUSUARIO"))).toInt(), 1);
        QCOMPARE(estacao->Valor(ultimo.arg(QStringLiteral("LOGADO"))).toString(),
                 QStringLiteral("S"));
        QCOMPARE(estacao->Valor(ultimo.arg(QStringLiteral("NOMEPC"))).toString(), NomeComputador());
        QCOMPARE(estacao->Valor(ultimo.arg(QStringLiteral("IP"))).toString(), IPComputador());
    }

    void calculaMovimentos() {
        const QDate inicio = estacao->Banco().demoMonth();
        // One month forward and one day back gives the last day of the month when inicio is the
        // first: from 1 May to 1 June, then 31 May.
        const QDate fim = inicio.addMonths(1).addDays(-1);
        Dm->CalculaMovimentos(1, inicio, fim);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        Dm->QSpMov.FetchAll();
        QVERIFY(Dm->QSpMov.RecordCount() > 0);
        for (int i = 0; i < Dm->QSpMov.RecordCount(); ++i) {
            QCOMPARE(Dm->QSpMov.RowValue(i, Campo(Dm->QSpMov, "CODFUNCIONARIO")).toInt(), 1);
            const QDate data = Dm->QSpMov.RowValue(i, Campo(Dm->QSpMov, "DATA")).toDate();
            // Both ends of the period are included, so a movement dated on the first or the last
            // day belongs to it.
            QVERIFY(data >= inicio && data <= fim);
        }
        Dm->QComissaoMov.FetchAll();
        for (int i = 0; i < Dm->QComissaoMov.RecordCount(); ++i)
            QCOMPARE(
                Dm->QComissaoMov.RowValue(i, Campo(Dm->QComissaoMov, "CODFUNCIONARIO")).toInt(), 1);
        // The totals come as exactly one row for the employee and the period.
        QCOMPARE(Dm->QTotalMovFunc.RecordCount(), 1);
        QVERIFY(Campo(Dm->QTotalMovFunc, "SALARIO")->AsFloat() > 0);
    }

    // Pay calculation on the suite's own database (the movement procedures with their two
    // inputs and the result columns the program relies on) gives what it gives on ours,
    // where the employee also goes to the procedures: employee 2's movements, commissions
    // and pay in the demo month (database/README.md).
    void calculaMovimentosNoBancoDaSuite_data() {
        QTest::addColumn<bool>("suite");
        QTest::newRow("nosso banco") << false;
        QTest::newRow("banco da suíte") << true;
    }
    void calculaMovimentosNoBancoDaSuite() {
        QFETCH(bool, suite);
        std::unique_ptr<EstacaoTeste> outra;
        if (suite) {
            // The suite's database needs a station of its own. Creating that station writes new
            // settings, and the NovoDm after it connects through them, so the rest of the case
            // runs unchanged on either database.
            delete Dm;
            Dm = nullptr;
            outra = std::make_unique<EstacaoTeste>(ztest::Content::Demo,
                                                   zdatabase::Procedures::ContractOnly);
            NovoDm();
        }
        // Our two procedures take the employee as an input and the suite's do not, so the expected
        // answer is the opposite of suite. The second name is in small letters because the lookup
        // ignores case.
        for (const char *procedimento : {"SPACRESDESCFUNC", "spcomissaomov"})
            QCOMPARE(Dm->ProcedimentoTemEntrada(QString::fromLatin1(procedimento),
                                                QStringLiteral("CODFUNC")),
                     !suite);
        QVERIFY(Dm->ProcedimentoTemEntrada(QStringLiteral("SPTOTALMOVFUNC"),
                                           QStringLiteral("codfuncionario")));
        // SALARIO is a column SPTOTALMOVFUNC returns, not one of its inputs, so asking for it
        // gives false.
        QVERIFY(!Dm->ProcedimentoTemEntrada(QStringLiteral("SPTOTALMOVFUNC"),
                                            QStringLiteral("SALARIO")));
        // An unknown procedure also gives false and raises no error.
        QVERIFY(!Dm->ProcedimentoTemEntrada(QStringLiteral("SPINEXISTENTE"),
                                            QStringLiteral("CODFUNC")));

        const QDate inicio = estacao->Banco().demoMonth();
        Dm->CalculaMovimentos(2, inicio, inicio.addMonths(1).addDays(-1));
        Dm->QSpMov.FetchAll();
        QList<double> valores;
        for (int i = 0; i < Dm->QSpMov.RecordCount(); ++i) {
            // On the suite's database the employee is not passed to the procedure, so this also
            // shows that the module narrows the rows to employee 2 itself.
            QCOMPARE(Dm->QSpMov.RowValue(i, Campo(Dm->QSpMov, "CODFUNCIONARIO")).toInt(), 2);
            valores << Dm->QSpMov.RowValue(i, Campo(Dm->QSpMov, "VALOR")).toDouble();
        }
        // Sorted because the check is about which values come back, not about the order of the
        // rows.
        std::sort(valores.begin(), valores.end());
        QCOMPARE(valores, (QList<double>{6.0, 8.0, 180.0, 300.0}));
        Dm->QComissaoMov.FetchAll();
        QCOMPARE(Dm->QComissaoMov.RecordCount(), 3);
        double comissoes = 0;
        for (int i = 0; i < Dm->QComissaoMov.RecordCount(); ++i) {
            QCOMPARE(
                Dm->QComissaoMov.RowValue(i, Campo(Dm->QComissaoMov, "CODFUNCIONARIO")).toInt(), 2);
            comissoes +=
                Dm->QComissaoMov.RowValue(i, Campo(Dm->QComissaoMov, "VALORCOMISSAO")).toDouble();
        }
        // The three commissions are added here and compared as a sum, so the case does not depend
        // on how each is listed.
        QCOMPARE(comissoes, 142.5);
        QCOMPARE(Campo(Dm->QTotalMovFunc, "TOTALSALARIO")->AsFloat(), 1914.5);

        // The module is freed before its database goes away with outra. Writing the settings again
        // points them back to estacao, because creating outra had redirected them and the next
        // init would otherwise look for a station that no longer exists.
        if (suite) {
            delete Dm;
            Dm = nullptr;
            outra.reset();
            estacao->GravaConfiguracao(QString::fromUtf8(zelvora::build::DefaultDatabasePassword));
        }
    }

    // Totals the procedures cannot compute to the cent (data written by another program,
    // before the 100 % rule) are refused with a message, not shown as a wrong figure.
    void calculaMovimentosForaDaFaixa_data() {
        // Each movement takes 999,999,999.99 % of a salary of 999,999,999.99, which is about
        // 10^16. Five give about 5 x 10^16 and eleven about 1.1 x 10^17.
        QTest::addColumn<int>("movimentos");
        QTest::newRow("soma que o servidor devolve") << 5; // 5 x 10^16: no exact cents
        QTest::newRow("soma que o servidor recusa") << 11; // its ROUND overflows
    }
    void calculaMovimentosForaDaFaixa() {
        QFETCH(int, movimentos);
        const QDate inicio(2031, 5, 1), fim(2031, 5, 31);
        // Kept as it was read, so that volta can put the same value back.
        const QVariant salario = estacao->Valor(
            QStringLiteral("SELECT SALARIO FROM FUNCIONARIOS WHERE CODFUNCIONARIO = 3"));
        estacao->Executa(QStringLiteral(
            "UPDATE FUNCIONARIOS SET SALARIO = 999999999.99 WHERE CODFUNCIONARIO = 3"));
        for (int i = 0; i < movimentos; ++i)
            estacao->Executa(QStringLiteral(
                "INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, CODTIPOMOVFUNC, "
                "DATA, DESCRICAO, PAGO, TIPO, TIPOMOV, VALOR) VALUES (NEXT VALUE FOR "
                "GEN_MOVFUNCIONARIO, 3, 3, '2031-05-10', 'FAIXA', 'N', 'D', '%', 999999999.99)"));
        // Runs on leaving the function, also when a check fails and returns early. Without it the
        // second data row would start with the five movements of the first and total sixteen
        // instead of eleven.
        const auto volta = qScopeGuard([&] {
            estacao->Executa(
                QStringLiteral("DELETE FROM MOVFUNCIONARIO WHERE DESCRICAO = 'FAIXA'"));
            estacao->Executa(QStringLiteral("UPDATE FUNCIONARIOS SET SALARIO = ? WHERE "
                                            "CODFUNCIONARIO = 3"),
                             {salario});
        });
        // Stays empty if no DataError arrives, and then the check below fails too.
        QString mensagem;
        try {
            Dm->CalculaMovimentos(3, inicio, fim);
        } catch (const zdb::DataError &e) {
            mensagem = e.message();
        }
        // Both data rows must end in the same message, whether the server returned the sum or
        // refused to compute it. A double holds exact cents up to about 9.007 x 10^13, just above
        // the limit quoted here.
        QVERIFY2(mensagem.contains(QStringLiteral("90.000.000.000.000,00")), qPrintable(mensagem));
        // The totals are left closed, so a screen bound to them has no figure to show.
        QVERIFY(!Dm->QTotalMovFunc.Active());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        // An ordinary month of the same employee computes again.
        const QDate mes = estacao->Banco().demoMonth();
        // The large salary and the FAIXA movements are still stored at this point, since volta
        // runs later. The calculation works again because the module recovered and not because the
        // data was put back.
        Dm->CalculaMovimentos(3, mes, mes.addMonths(1).addDays(-1));
        QVERIFY(Dm->QTotalMovFunc.Active());
    }

    // A calculation or an open that fails leaves nothing behind: no open counted, and no
    // hourglass (the screens show it, the data module never does).
    void ampulhetaRestauradaNoErro() {
        // The query does not return this column, so opening it fails in the middle of the
        // calculation.
        Dm->QSpMov.AddField(QStringLiteral("COLUNAINEXISTENTE"), zdb::FieldType::Integer);
        QVERIFY_THROWS_EXCEPTION(zdb::Error,
                                 Dm->CalculaMovimentos(1, QDate(2020, 1, 1), QDate(2020, 1, 31)));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        Dm->QCidades.SetSQL({QStringLiteral("select * from TABELAINEXISTENTE")});
        QVERIFY_THROWS_EXCEPTION(zdb::Error, Dm->AbreQuery(Dm->QCidades, true));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        // A failed open must not be counted, or a later successful open would need two closes
        // before the query really closed.
        QCOMPARE(Dm->Aberturas(Dm->QCidades), 0);
    }

    void filtraRelatorios() {
        Dm->FiltraRelatorios(QStringLiteral("FRelFolha"));
        QVERIFY(Dm->QRelatorios.AllFetched());
        QCOMPARE(Dm->QRelatorios.RecordCount(), 1);
        QCOMPARE(Campo(Dm->QRelatorios, "NOME")->AsString(), QStringLiteral("Folha Mensal"));
        // The filter opens the list through the same counter as AbreQuery, so it needs a matching
        // FechaQuery.
        QCOMPARE(Dm->Aberturas(Dm->QRelatorios), 1);
        // A name with an apostrophe finds nothing and raises no SQL error.
        Dm->FiltraRelatorios(QStringLiteral("FRel'Folha"));
        QVERIFY(Dm->QRelatorios.IsEmpty());
    }

    // A save writes each changed field to its own column, whatever order the statements
    // list the columns in: the employees' statements written from their layout with the
    // columns reversed, a change of three fields saved through the data module writes those
    // three columns, and the rest of the row stays as it was.
    void gravaAsColunasDosCamposAlterados() {
        namespace F = zelvora::schema::FUNCIONARIOS;
        // With columns A, B, C the statements now list C, B, A. Code that matched changed fields
        // to columns by position would write A's value into C. Being static, the list outlives
        // both this case and the module that is given it.
        static const std::vector<zdb::ColumnLayout> invertidas(std::rbegin(F::Columns),
                                                               std::rend(F::Columns));
        Dm->UpFuncionarios.SetFromLayout({F::Table, invertidas, F::KeyColumns, F::Generator});
        // Reads employee 1 column by column in the order of F::Columns, through the station's
        // connection, so it shows the committed row and does not depend on the module's
        // statements.
        const auto linha = [this] {
            QVariantList valores;
            for (const zdb::ColumnLayout &c : F::Columns)
                valores << estacao->Valor(
                    QStringLiteral("SELECT %1 FROM FUNCIONARIOS WHERE CODFUNCIONARIO = 1")
                        .arg(QLatin1String(c.name)));
            return valores;
        };
        QVariantList esperada = linha();
        // Gives the position of a column within F::Columns, which is also its place in the list
        // linha returns. A name that is not there would give the position past the end, so pass
        // only names from the schema.
        const auto coluna = [](const char *nome) {
            return int(std::find_if(std::begin(F::Columns), std::end(F::Columns),
                                    [nome](const zdb::ColumnLayout &c) {
                                        return std::string_view(c.name) == nome;
                                    }) -
                       std::begin(F::Columns));
        };
        // The expected row is the stored one with three values replaced, so the other columns are
        // compared with what they held before.
        esperada[coluna(F::NOME)] = QStringLiteral("Nome Trocado");
        esperada[coluna(F::SALARIO)] = 4321.5;
        esperada[coluna(F::SEXO)] = QStringLiteral("X");

        zdb::Query &q = Dm->QFuncionarios;
        Dm->AbreQuery(q, true);
        QVERIFY(q.Locate(QString::fromLatin1(F::CODFUNCIONARIO), 1));
        q.Edit();
        Campo(q, F::NOME)->SetAsString(QStringLiteral("Nome Trocado"));
        Campo(q, F::SALARIO)->SetAsFloat(4321.5);
        Campo(q, F::SEXO)->SetAsString(QStringLiteral("X"));
        q.Post();
        // Employees are saved through Ts and not through TsCadSimples, which the simple tables
        // use.
        Dm->Ts.CommitRetaining();
        Dm->FechaQuery(q);
        // Comparing the full row catches both a value written to the wrong column and an untouched
        // column that was overwritten.
        QCOMPARE(linha(), esperada);
    }

    // A post the server refuses (another workstation holds the row, without changing the
    // description) keeps the typed value in the edit; once the other commits, saving again
    // writes it.
    void postRecusadoMantemOsValores() {
        auto outra = estacao->Banco().connect();
        zdb::Transaction trava(outra.get());
        // Setting the description to itself changes no data but makes this transaction hold the
        // row until it ends.
        trava.Execute(QStringLiteral("UPDATE CARGOS SET DESCRICAO = DESCRICAO WHERE CODCARGO = 1"));

        zdb::Query &q = Dm->QCargos;
        Dm->AbreQuery(q, true);
        QVERIFY(q.Locate(QStringLiteral("CODCARGO"), 1));
        q.Edit();
        Campo(q, "DESCRICAO")->SetAsString(QStringLiteral("Gerente Geral"));
        Dm->TsCadSimples.EnsureActive();
        // The server refuses the write while trava holds the row, and the module passes that on as
        // a LockConflict.
        QVERIFY_THROWS_EXCEPTION(zdb::LockConflict, q.Post());
        // The dataset must still be in Edit. Had it gone back to browsing, the typed text would be
        // lost and the second Post would have nothing to write.
        QCOMPARE(q.State(), zdb::DatasetState::Edit);
        QCOMPARE(Campo(q, "DESCRICAO")->AsString(), QStringLiteral("Gerente Geral"));

        trava.Commit();
        // The same edit is posted again with nothing typed in between, so the text that gets
        // stored is the one kept since the refusal.
        q.Post();
        Dm->TsCadSimples.CommitRetaining();
        QCOMPARE(estacao->Valor(QStringLiteral("SELECT DESCRICAO FROM CARGOS WHERE CODCARGO = 1"))
                     .toString(),
                 QStringLiteral("Gerente Geral"));
        Dm->FechaQuery(q);
    }

    // Closing the module keeps what was written through its transactions and not committed
    // yet (the movement edit and a template's rename apply their change without a commit).
    void fechamentoGuardaOQueNaoFoiCommitado() {
        // One statement serves the three transactions; the different keys and logins tell their
        // rows apart.
        const QString insere = QStringLiteral(
            "INSERT INTO USUARIOS (CODUSUARIO, LOGIN, ACESSOTOTAL) VALUES (?, ?, 'N')");
        Dm->Ts.Execute(insere, {90, QStringLiteral("TS")});
        Dm->TsSimples.Execute(insere, {91, QStringLiteral("SIMPLES")});
        Dm->TsCadSimples.Execute(insere, {92, QStringLiteral("CADSIMPLES")});
        // Nothing has been committed so far. Destroying the module has to do it for all three
        // transactions.
        delete Dm;
        Dm = nullptr;
        // Counted on the station's connection, where uncommitted rows would not be visible.
        const QVariant gravados =
            estacao->Valor(QStringLiteral("SELECT COUNT(*) FROM USUARIOS WHERE CODUSUARIO >= 90"));
        // The rows are removed before the comparison, so that a failure does not leave them in the
        // shared database.
        estacao->Executa(QStringLiteral("DELETE FROM USUARIOS WHERE CODUSUARIO >= 90"));
        QCOMPARE(gravados.toInt(), 3);
    }
};

QTEST_MAIN(TstDm)
#include "tst_dm.moc"
