// Two workstations' data modules on one database through the loopback Firebird server.

#include "payroll/data/UDm.h"
#include "platform/db/Errors.h"
#include "tests/payroll/data/EstacaoTeste.h"
#include "tests/payroll/data/ModuloTeste.h"
#include "tests/support/FirebirdInstance.h"

#include <QApplication>
#include <QtTest>

#include <memory>

namespace {

// A record saved as the record screens and the movement dialogs save it, and cancelled as
// they cancel it.
void Grava(zdb::Query &q, const QString &campo, const QVariant &valor) {
    q.Edit();
    q.FieldByName(campo)->SetValue(valor);
    q.GetTransaction()->EnsureActive();
    q.Post();
    q.GetTransaction()->CommitRetaining();
}

void Cancela(zdb::Query &q) {
    q.GetTransaction()->EnsureActive();
    q.Cancel();
    q.GetTransaction()->RollbackRetaining();
}

struct Caso {
    zdb::Query TDm::*conjunto;
    const char *sql;
    const char *campoA;
    QVariant valorA;
    const char *campoB;
    QVariant valorB, valorA2;
};

const Caso Casos[] = {
    {&TDm::QFuncionarios, "select * from FUNCIONARIOS where CODFUNCIONARIO = 1", "ENDERECO",
     QStringLiteral("Rua das Palmeiras, 10"), "SALARIO", 2750.35, 3100.0},
    {&TDm::QMovFuncionarios, "select * from MOVFUNCIONARIO where CODMOVFUNCIONARIO = 1", "VALOR",
     195.5, "DESCRICAO", QStringLiteral("Horas extras do balanço"),
     QStringLiteral("Horas extras de sábado")},
    {&TDm::QTipoMovFunc, "select * from TIPOMOVFUNC where CODTIPOMOVFUNC = 3", "TIPO",
     QStringLiteral("$"), "DESCRICAO", QStringLiteral("INSS patronal"),
     QStringLiteral("INSS do empregado")},
};

} // namespace

class TstDmEstacoes : public QObject {
    Q_OBJECT

    std::unique_ptr<EstacaoTeste> estacao;

private slots:
    void initTestCase() {
        QString motivo;
        estacao = EstacaoTeste::NoServidor(&motivo);
        if (!estacao) {
            if (ztest::runningInCi())
                QFAIL(qPrintable(motivo));
            QSKIP(qPrintable(motivo));
        }
    }
    void cleanupTestCase() { estacao.reset(); }

    // Workstation A saves one column, B (which read the row before) another: both stay. A,
    // whose copy of B's column is now old, changes it: refused in Portuguese, the row back in
    // edit with the typed value; cancelling shows B's value, typing again saves.
    void gravacaoNaoDesfazOutraEstacao_data() {
        QTest::addColumn<int>("caso");
        QTest::newRow("funcionário") << 0;
        QTest::newRow("movimento") << 1;
        QTest::newRow("tipo de movimento") << 2;
    }
    void gravacaoNaoDesfazOutraEstacao() {
        QFETCH(int, caso);
        const Caso &c = Casos[caso];
        const QString campoA = QString::fromLatin1(c.campoA),
                      campoB = QString::fromLatin1(c.campoB);
        Dm = new TDm();
        const auto fim = qScopeGuard([] {
            delete Dm;
            Dm = nullptr;
        });
        TDm outra;
        QVERIFY(Dm->Db.DatabaseName().startsWith(ztest::testServer()));
        zdb::Query &a = Dm->*c.conjunto, &b = outra.*c.conjunto;
        for (zdb::Query *q : {&a, &b}) {
            q->Close();
            q->SetSQL({QString::fromLatin1(c.sql)});
            q->Open();
        }
        const QString banco = QStringLiteral("SELECT %1 FROM (%2)")
                                  .arg(QStringLiteral("%1"), QString::fromLatin1(c.sql));

        Grava(a, campoA, c.valorA);
        Grava(b, campoB, c.valorB);
        QCOMPARE(estacao->Valor(banco.arg(campoA)), c.valorA);
        QCOMPARE(estacao->Valor(banco.arg(campoB)), c.valorB);

        try {
            Grava(a, campoB, c.valorA2);
            QFAIL("a gravação desfez o que a outra estação gravou");
        } catch (const zdb::RowChanged &e) {
            QVERIFY2(e.message().contains(QStringLiteral("alterado em outra estação")),
                     qPrintable(e.message()));
            QVERIFY2(e.message().contains(a.FieldByName(campoB)->DisplayLabel()),
                     qPrintable(e.message()));
        }
        QCOMPARE(a.State(), zdb::DatasetState::Edit);
        QCOMPARE(a.FieldByName(campoB)->Value(), c.valorA2);
        QCOMPARE(estacao->Valor(banco.arg(campoB)), c.valorB);
        Cancela(a);
        QCOMPARE(a.FieldByName(campoB)->Value(), c.valorB);
        QCOMPARE(a.FieldByName(campoA)->Value(), c.valorA);
        Grava(a, campoB, c.valorA2);
        QCOMPARE(estacao->Valor(banco.arg(campoB)), c.valorA2);
        QCOMPARE(estacao->Valor(banco.arg(campoA)), c.valorA);
    }

    // The server drops this workstation's connection (its attachment ended from another
    // one) while an employee's salary is typed: F6 says in Portuguese that the connection was
    // lost, with the server's text, and keeps the typed value; the next F6 makes the
    // connection again and saves; the datasets are open again on the rows they were on.
    void conexaoPerdidaERefeita() {
        Dm = new TDm();
        const auto fim = qScopeGuard([] {
            delete Dm;
            Dm = nullptr;
        });
        zdb::Query &q = Dm->QFuncionarios;
        Dm->AbreQuery(q, true);
        q.SetRecNo(3);
        const int codigo = q.FieldByName(QStringLiteral("CODFUNCIONARIO"))->AsInteger();
        q.Edit();
        q.FieldByName(QStringLiteral("SALARIO"))->SetAsFloat(4321.5);

        const QVariant conexao =
            Dm->Ts.Execute(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).value(0);
        estacao->Executa(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"),
                         {conexao});

        const auto salva = [&] {
            Dm->Ts.EnsureActive();
            q.Post();
            Dm->Ts.CommitRetaining();
        };
        try {
            salva();
            QFAIL("gravou por uma conexão que não existe mais");
        } catch (const zdb::ConnectionLost &e) {
            QVERIFY2(e.message().startsWith(
                         QStringLiteral("A conexão com o banco de dados foi perdida.")),
                     qPrintable(e.message()));
            QVERIFY2(e.message().endsWith(e.serverText()) && !e.serverText().isEmpty(),
                     qPrintable(e.message()));
        }
        QCOMPARE(q.State(), zdb::DatasetState::Edit);
        QCOMPARE(q.FieldByName(QStringLiteral("SALARIO"))->AsFloat(), 4321.5);

        salva();
        QCOMPARE(
            estacao
                ->Valor(QStringLiteral("SELECT SALARIO FROM FUNCIONARIOS WHERE CODFUNCIONARIO = %1")
                            .arg(codigo))
                .toDouble(),
            4321.5);
        QVERIFY(Dm->Db.Connected());
        QCOMPARE(q.RecNo(), 3);
        QCOMPARE(q.FieldByName(QStringLiteral("CODFUNCIONARIO"))->AsInteger(), codigo);
        for (zdb::Query *aberto :
             {&Dm->QConfiguracoes, &Dm->QEmpresa, &Dm->QFiliais, &Dm->QConfEstacaoZelvora})
            QVERIFY(aberto->Active() && !aberto->IsEmpty());
        QCOMPARE(Dm->QEmpresa.FieldByName(QStringLiteral("CODEMPRESA"))->AsInteger(), 1);
        Dm->FechaQuery(q);
    }

    // The server itself goes away (a server of this test, killed) with a salary typed: F6
    // says the connection was lost and keeps the value, also while the server is still away;
    // once it is back, F6 saves and the datasets are open again where they were.
    void servidorParaEVolta() {
        ztest::FirebirdInstance servidor;
        QString motivo;
        std::unique_ptr<EstacaoTeste> propria;
        if (servidor.Start(&motivo))
            propria = EstacaoTeste::NoServidor(&motivo, servidor.Address());
        if (!propria) {
            if (ztest::runningInCi())
                QFAIL(qPrintable(motivo));
            QSKIP(qPrintable(motivo));
        }
        const auto volta =
            qScopeGuard([this] { estacao->GravaConfiguracao(ztest::testServerPassword()); });
        Dm = new TDm();
        const auto fim = qScopeGuard([] {
            delete Dm;
            Dm = nullptr;
        });
        QVERIFY(Dm->Db.DatabaseName().startsWith(servidor.Address()));
        zdb::Query &q = Dm->QFuncionarios;
        Dm->AbreQuery(q, true);
        q.SetRecNo(2);
        const int codigo = q.FieldByName(QStringLiteral("CODFUNCIONARIO"))->AsInteger();
        q.Edit();
        q.FieldByName(QStringLiteral("SALARIO"))->SetAsFloat(5555.55);
        const auto salva = [&] {
            Dm->Ts.EnsureActive();
            q.Post();
            Dm->Ts.CommitRetaining();
        };

        servidor.Kill();
        for (int tentativa = 0; tentativa < 2; ++tentativa) {
            try {
                salva();
                QFAIL("gravou sem servidor");
            } catch (const zdb::ConnectionLost &e) {
                QVERIFY2(e.message().startsWith(
                             QStringLiteral("A conexão com o banco de dados foi perdida.")),
                         qPrintable(e.message()));
            }
            QCOMPARE(q.State(), zdb::DatasetState::Edit);
            QCOMPARE(q.FieldByName(QStringLiteral("SALARIO"))->AsFloat(), 5555.55);
        }

        QVERIFY2(servidor.Start(&motivo), qPrintable(motivo));
        salva();
        QCOMPARE(
            propria
                ->Valor(QStringLiteral("SELECT SALARIO FROM FUNCIONARIOS WHERE CODFUNCIONARIO = %1")
                            .arg(codigo))
                .toDouble(),
            5555.55);
        QCOMPARE(q.RecNo(), 2);
        QCOMPARE(q.FieldByName(QStringLiteral("CODFUNCIONARIO"))->AsInteger(), codigo);
        for (zdb::Query *aberto :
             {&Dm->QConfiguracoes, &Dm->QEmpresa, &Dm->QFiliais, &Dm->QConfEstacaoZelvora})
            QVERIFY(aberto->Active() && !aberto->IsEmpty());
        Dm->FechaQuery(q);
        delete Dm;
        Dm = nullptr;
        propria.reset();
    }
};

QTEST_MAIN(TstDmEstacoes)
#include "tst_dm_estacoes.moc"
