// The employee record on a Firebird server of the test's own, stopped and started again by
// its process id while a change waits on the screen: a save is shown as done only when the
// server holds it.

#include "payroll/data/UDm.h"
#include "payroll/registries/ULocFunc.h"
#include "payroll/registries/UPesqFuncionario.h"
#include "platform/db/Query.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/MessageBox.h"
#include "tests/payroll/data/EstacaoTeste.h"
#include "tests/payroll/data/ModuloTeste.h"
#include "tests/support/FirebirdInstance.h"
#include "tests/support/Telas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

using ztest::Controle;

class TstRegistriesServidor : public QObject {
    Q_OBJECT

    ztest::FirebirdInstance servidor;
    std::unique_ptr<EstacaoTeste> estacao;

    QString NomeNoServidor(int codigo) {
        return estacao
            ->Valor(QStringLiteral("SELECT NOME FROM FUNCIONARIOS WHERE CODFUNCIONARIO = :COD"),
                    {codigo})
            .toString();
    }

private slots:
    void initTestCase() {
        QString motivo;
        if (servidor.Start(&motivo))
            estacao = EstacaoTeste::NoServidor(&motivo, servidor.Address());
        if (!estacao) {
            if (ztest::runningInCi())
                QFAIL(qPrintable(motivo));
            QSKIP(qPrintable(motivo));
        }
    }
    void cleanupTestCase() { estacao.reset(); }

    // A letter typed after the name; the server goes away before F6 (F6 twice while it is
    // away) or between the write and its commit. Every F6 while the server does not hold the
    // name keeps the window open with the name typed and says the change was not saved; the
    // first F6 after the server is back closes the window, and the server then holds it.
    void ficha_servidor_para_e_volta_data() {
        QTest::addColumn<bool>("entreGravacaoECommit");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("parado antes do F6")
            << false << "A conexão com o banco de dados foi perdida.";
        QTest::newRow("parado entre a gravação e o commit")
            << true << "a alteração não foi gravada";
    }
    void ficha_servidor_para_e_volta() {
        QFETCH(bool, entreGravacaoECommit);
        QFETCH(QString, aviso);
        zforms::ScriptedPrompts caixas;
        Dm = new TDm();
        const auto fim = qScopeGuard([] {
            delete FLocFunc;
            delete Dm;
            Dm = nullptr;
        });
        QVERIFY(Dm->Db.DatabaseName().startsWith(servidor.Address()));
        zdb::Query &q = Dm->QFuncionarios;
        std::unique_ptr<TFPesqFuncionario> lista(new TFPesqFuncionario(*Dm, {}));
        lista->Show();
        QVERIFY(QTest::qWaitForWindowActive(lista.get()));
        auto *pesquisa = Controle<QLineEdit>(lista.get(), "EdPesquisa");
        QTest::keyClicks(pesquisa, QStringLiteral("ana"));
        QTest::keyClick(pesquisa, Qt::Key_Return);
        QVERIFY(!q.IsEmpty());
        const int codigo = q.FieldByName(QStringLiteral("CODFUNCIONARIO"))->AsInteger();
        const QString antes = NomeNoServidor(codigo);
        const QString digitado = antes + QLatin1Char('X');

        bool paraNaGravacao = entreGravacaoECommit;
        const auto gravacao = q.AfterPost;
        q.AfterPost = [&, gravacao](zdb::Query &d) {
            gravacao(d);
            if (std::exchange(paraNaGravacao, false))
                servidor.Kill();
        };
        QStringList avisos;
        QStringList nomesNaTela;
        bool abertaAteVoltar = true;
        int f6AposVolta = 0;
        QString motivo;
        ztest::QuandoAbrir([&](zforms::Form *ficha) {
            auto *nome = Controle<QLineEdit>(ficha, "EdNome");
            nome->setFocus();
            nome->end(false);
            QTest::keyClicks(nome, QStringLiteral("X"));
            if (!entreGravacaoECommit)
                servidor.Kill();
            for (int f6 = 0; f6 < (entreGravacaoECommit ? 1 : 2); ++f6) {
                QTest::keyClick(ficha->focusWidget(), Qt::Key_F6);
                abertaAteVoltar = abertaAteVoltar && ficha->isVisible();
                nomesNaTela << nome->text();
            }
            for (const zforms::MessageBoxRequest &m : caixas.messages)
                avisos << m.text;
            if (!servidor.Start(&motivo))
                return ficha->hide();
            // As a clerk would: F6 until the window closes.
            while (ficha->isVisible() && f6AposVolta < 3) {
                QTest::keyClick(ficha->focusWidget(), Qt::Key_F6);
                ++f6AposVolta;
            }
            if (ficha->isVisible())
                ficha->hide();
        });
        QTest::keyClick(pesquisa, Qt::Key_F4);
        QVERIFY2(motivo.isEmpty(), qPrintable(motivo));
        const int tentativas = entreGravacaoECommit ? 1 : 2;
        QCOMPARE(avisos.size(), tentativas);
        for (const QString &a : avisos)
            QVERIFY2(a.contains(aviso), qPrintable(a));
        QVERIFY(abertaAteVoltar);
        QCOMPARE(nomesNaTela, QStringList(tentativas, digitado));
        // The window closed as saved: the server holds the name, and it closed at the first F6.
        QCOMPARE(NomeNoServidor(codigo), digitado);
        QVERIFY2(f6AposVolta == 1, qPrintable(caixas.messages.value(tentativas).text));
        QCOMPARE(caixas.messages.size(), tentativas);
        QCOMPARE(q.State(), zdb::DatasetState::Browse);
        QCOMPARE(q.FieldByName(QStringLiteral("NOME"))->AsString(), digitado);

        // Saved for real: another workstation's change of the row meets no lock.
        estacao->Executa(
            QStringLiteral("UPDATE FUNCIONARIOS SET NOME = ? WHERE CODFUNCIONARIO = ?"),
            {antes, codigo});
        QCOMPARE(NomeNoServidor(codigo), antes);
    }
};

int main(int argc, char **argv) {
    zforms::Application app(argc, argv); // an error reaching the event loop is shown, as in remivo
    TstRegistriesServidor t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_registries_servidor.moc"
